// The brush designer in tests: a form with a scene whose root holds a
// rectangle (two brush properties, Fill and Stroke), a designer window read
// from its stored form, and the input query and message boxes answered.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "designers/sx_dsgn.h"
#include "platform/ui/forms.h"
#include "platform/ui/input_query.h"
#include "platform/ui/message_box.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_background.h"

namespace brushfx {

class BrushDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form.reset(new TForm(nullptr));
        Form->SetBounds(0, 0, 300, 200);
        Scene = new TsxScene(Form.get());
        Scene->SetName("Scene1");
        Scene->SetParent(Form.get());
        Root = new TsxBackground(Form.get());
        Root->SetName("Root");
        Scene->AddObject(Root);
        Shape = new TsxRectangle(Form.get());
        Shape->SetName("Shape");
        Root->AddObject(Shape);
        Design.reset(NewDesign());
        SetInputQueryAnswerer([this](const TInputQueryRequest& Request) -> std::optional<std::string> {
            Proposed.push_back(Request.Value);
            if (Answer) return *Answer;
            return Request.Value;
        });
        SetMessageBoxAnswerer([this](const TMessageBoxRequest& Request) {
            Told.push_back(Request.Text);
            return mrOk;
        });
    }
    void TearDown() override {
        SetInputQueryAnswerer({});
        SetMessageBoxAnswerer({});
        Design.reset();
        Form.reset();
    }
    static TsxBrushDesign* NewDesign() { return CreateForm<TsxBrushDesign>(nullptr, "sx_dsgn"); }

    TOwned<TForm> Form;
    TsxScene* Scene = nullptr;
    TsxBackground* Root = nullptr;
    TsxRectangle* Shape = nullptr;
    TOwned<TsxBrushDesign> Design;
    // What the input query proposed; what it answers (the proposal when unset).
    std::vector<std::string> Proposed;
    std::optional<std::string> Answer;
    std::vector<std::string> Told;
};

}  // namespace brushfx
