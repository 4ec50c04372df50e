// Controls in tests: a 400 x 300 form whose client area is a scene host with
// the default style, a root object to put controls on, and a recorder of the
// clicks (and of whatever else a handler should do) that controls fire.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_visual.h"

namespace ctrlfx {

// Records every click with the time the test's clock shows, and runs an
// optional action inside the handler.
class TClickRecorder : public TObject {
    SX_CLASS(TClickRecorder, TObject)
public:
    void Clicked(TObject* Sender) {
        Times.push_back(*Now);
        if (OnEach) OnEach();
    }
    TNotifyEvent Handler() { return Method<&TClickRecorder::Clicked>(this); }
    int Count() const { return static_cast<int>(Times.size()); }

    std::vector<int> Times;
    int Zero = 0;
    const int* Now = &Zero;
    std::function<void()> OnEach;
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        sxLoadDefaultStyle();
        FLiveBefore = sxLiveObjectCount();
        Form.reset(new TForm(nullptr));
        Form->SetBounds(100, 100, 400, 300);
        Scene = new TsxScene(Form.get());
        Scene->SetParent(Form.get());
        Scene->SetAlign(alClient);
        Root = new TsxVisualObject(Form.get());
        Scene->AddObject(Root);
        Root->SetBounds(0, 0, 400, 300);
        Root->SetHitTest(false);
    }
    void TearDown() override {
        Form.reset();
        EXPECT_EQ(sxLiveObjectCount(), FLiveBefore) << "a scene object leaked";
    }

    // A control of class T on the root, owned by the form, its style applied.
    template <class T>
    T* Add(const std::string& Name, float X, float Y, float W, float H) {
        T* control = new T(Form.get());
        control->SetName(Name);
        Root->AddObject(control);
        control->SetBounds(X, Y, W, H);
        control->ApplyResource();
        return control;
    }

    // The visual part Name of Obj's style; nullptr, and the test failed,
    // when there is none. Callers ASSERT on it before using it.
    static TsxVisualObject* StylePart(TsxObject& Obj, const std::string& Name) {
        TsxObject* part = Obj.FindResource(Name);
        TsxVisualObject* visual = part ? part->AsVisual() : nullptr;
        if (!visual) ADD_FAILURE() << "the style has no visual part " << Name;
        return visual;
    }

    // Client point of a local point of Obj.
    static TPoint At(TsxVisualObject& Obj, float X, float Y) {
        const TsxPoint p = Obj.LocalToAbsolute({X, Y});
        return {static_cast<int>(p.X), static_cast<int>(p.Y)};
    }
    void Press(TsxVisualObject& Obj, float X = 5, float Y = 5, TShiftState Shift = {}) {
        const TPoint p = At(Obj, X, Y);
        SendMouseDown(*Scene, mbLeft, Shift, p.X, p.Y);
    }
    void Drag(TsxVisualObject& Obj, float X, float Y) {
        const TPoint p = At(Obj, X, Y);
        SendMouseMove(*Scene, {ssLeft}, p.X, p.Y);
    }
    void Release(TsxVisualObject& Obj, float X = 5, float Y = 5) {
        const TPoint p = At(Obj, X, Y);
        SendMouseUp(*Scene, mbLeft, {}, p.X, p.Y);
    }

    TOwned<TForm> Form;
    TsxScene* Scene = nullptr;
    TsxVisualObject* Root = nullptr;

private:
    int FLiveBefore = 0;
};

// A painted ARGB colour within 2 of the expected one in every channel.
inline bool NearColor(std::uint32_t Painted, std::uint32_t Expected) {
    for (int shift : {0, 8, 16, 24})
        if (std::abs(static_cast<int>((Painted >> shift) & 0xFF) - static_cast<int>((Expected >> shift) & 0xFF)) > 2)
            return false;
    return true;
}

}  // namespace ctrlfx
