// A form being designed with a scene host filling it, a designer hook that
// records what the scene tells it, and boxes that log their design hooks, for
// tests that drive the design view through real platform events.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scene/sx_scene_designer.h"
#include "scene_host_fixture.h"

namespace designfx {

using hostfx::Log;
using hostfx::TColourBox;

// Records every call of the scene; names objects from their base name.
class TRecordingDesigner : public TsxDesigner {
    SX_CLASS(TRecordingDesigner, TsxDesigner)
public:
    using TsxDesigner::TsxDesigner;

    struct TSelection {
        TsxObject* Obj;
        std::vector<TsxObject*> Multi;
    };
    std::vector<TSelection> Selections;
    int ModifiedCount = 0;

    void SelectObject(TComponent* AOwner, TsxObject* AObject, const std::vector<TsxObject*>& Multi) override {
        Selections.push_back({AObject, Multi});
    }
    void Modified(TComponent* AOwner) override { ++ModifiedCount; }
    std::string UniqueName(TComponent* AOwner, const std::string& BaseName) override { return BaseName + "1"; }
    bool IsSelected(TComponent* AOwner, TsxObject* AObject) override { return false; }
};

// Keeps every rectangle the scene marks dirty.
class TRecordingScene : public TsxScene {
    SX_CLASS(TRecordingScene, TsxScene)
public:
    using TsxScene::TsxScene;

    std::vector<TsxRect> Dirty;
    void AddUpdateRect(const TsxRect& R) override {
        Dirty.push_back(R);
        TsxScene::AddUpdateRect(R);
    }
};

// A box that logs its design hooks.
class TDesignBox : public TColourBox {
    SX_CLASS(TDesignBox, TColourBox)
public:
    explicit TDesignBox(TComponent* AOwner) : TColourBox(AOwner) {}
    void DesignSelect() override { Log.push_back(Name() + " DesignSelect"); }
    void DesignClick() override { Log.push_back(Name() + " DesignClick"); }

protected:
    ~TDesignBox() override = default;
};

// A 400 x 400 form being designed, its scene filled by the root box "root",
// with the recording designer installed for the test's length.
class DesignSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostfx::RegisterHostClasses();
        Log.clear();
        FSavedDesigner = ActiveDesigner;
        ActiveDesigner = Designer.get();
        Form.reset(new TForm(nullptr));
        Form->SetDesigning(true);
        Form->SetBounds(100, 100, 400, 400);
        Scene = new TRecordingScene(Form.get());
        Scene->SetParent(Form.get());
        Scene->SetAlign(alClient);
        Root = new TDesignBox(Form.get());
        Root->SetName("root");
        Scene->AddObject(Root);
    }
    void TearDown() override {
        Form.reset();
        ActiveDesigner = FSavedDesigner;
    }

    TDesignBox* Box(TsxObject* Parent, const std::string& Name, float X, float Y, float W, float H) {
        auto* box = new TDesignBox(Form.get());
        box->SetName(Name);
        Parent->AddObject(box);
        box->SetBounds(X, Y, W, H);
        return box;
    }

    // A left drag from (X1, Y1) to (X2, Y2) in one move, with Shift held throughout.
    void Drag(int X1, int Y1, int X2, int Y2, TShiftState Shift = {}) {
        SendMouseDown(*Scene, mbLeft, Shift, X1, Y1);
        TShiftState moving = Shift;
        moving.Include(ssLeft);
        SendMouseMove(*Scene, moving, X2, Y2);
        SendMouseUp(*Scene, mbLeft, Shift, X2, Y2);
    }
    // Selects Obj by a click at the scene point (X, Y) and forgets what the
    // designer heard of it.
    void SelectAt(int X, int Y) {
        SendMouseDown(*Scene, mbLeft, {}, X, Y);
        SendMouseUp(*Scene, mbLeft, {}, X, Y);
        Designer->Selections.clear();
        Designer->ModifiedCount = 0;
        Log.clear();
    }

    TOwned<TRecordingDesigner> Designer{new TRecordingDesigner(nullptr)};
    TOwned<TForm> Form;
    TRecordingScene* Scene = nullptr;
    TDesignBox* Root = nullptr;

private:
    TsxDesigner* FSavedDesigner = nullptr;
};

}  // namespace designfx
