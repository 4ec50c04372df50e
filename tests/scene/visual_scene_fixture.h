// A small scene host for tests of visual objects: its roots are freed with it,
// it records the dirty rectangles and focus changes its objects ask for, and
// the switches a test needs (design time, update lock, design selection, the
// canvas and the dirty rectangles of a paint pass) are plain fields.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scene/isx_scene.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_visual.h"
#include "scene_object_fakes.h"

namespace visualfx {

// The recording scene of the object tree tests, with the switches and records
// that painting and invalidation need.
class TTestScene : public scenefx::TFakeScene {
    SX_CLASS(TTestScene, scenefx::TFakeScene)
public:
    explicit TTestScene(TComponent* AOwner = nullptr) : scenefx::TFakeScene(AOwner) {}

    void AddUpdateRect(const TsxRect& R) override { AddedRects.push_back(R); }
    bool GetDisableUpdate() override { return DisableUpdate; }
    void SetDisableUpdate(bool Value) override {
        DisableUpdate = Value;
        LockLog.push_back(Value);
    }
    bool GetDesignTime() override { return DesignTime; }
    TsxCanvas* GetCanvas() override { return Canvas; }
    TsxVisualObject* GetSelected() override { return Selected; }
    TsxVisualObject* GetDesignPlaceObject() override { return PlaceObject; }
    int GetUpdateRectsCount() override { return static_cast<int>(DirtyRects.size()); }
    TsxRect GetUpdateRect(int Index) override { return DirtyRects[static_cast<size_t>(Index)]; }
    void SetFocused(TsxVisualObject* Obj) override { Focused = Obj; }
    TsxVisualObject* GetFocused() override { return Focused; }
    void SetCaptured(TsxVisualObject* Obj) override { Captured = Obj; }
    TsxVisualObject* GetCaptured() override { return Captured; }

    bool DesignTime = false;
    bool DisableUpdate = false;
    TsxCanvas* Canvas = nullptr;
    TsxVisualObject* Selected = nullptr;
    TsxVisualObject* PlaceObject = nullptr;
    TsxVisualObject* Focused = nullptr;
    TsxVisualObject* Captured = nullptr;
    std::vector<TsxRect> DirtyRects;
    std::vector<TsxRect> AddedRects;
    // Every SetDisableUpdate value, in order.
    std::vector<bool> LockLog;
};

// A visual object whose focus state a test can set.
class TFocusableVisual : public TsxVisualObject {
    SX_CLASS(TFocusableVisual, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;
    void SetFocusState(bool CanFocused, bool IsFocused) {
        FCanFocused = CanFocused;
        FIsFocused = IsFocused;
    }

protected:
    ~TFocusableVisual() override = default;
};

// Stands for a styled control in hit tests.
class TControlVisual : public TsxVisualObject {
    SX_CLASS(TControlVisual, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;
    bool IsStyledControl() const override { return true; }

protected:
    ~TControlVisual() override = default;
};

// A named visual object of class T under Parent (a root of Scene without one),
// placed at (X, Y) with the given size.
template <class T = TsxVisualObject>
T* MakeVisual(TsxObject* Parent, const std::string& Name, float X, float Y, float W, float H,
              TTestScene* Scene = nullptr) {
    T* obj = new T(nullptr);
    obj->SetName(Name);
    if (Parent)
        Parent->AddObject(obj);
    else if (Scene)
        Scene->AddObject(obj);
    obj->SetBounds(X, Y, W, H);
    return obj;
}

inline bool Finite(const TsxPoint& P) { return std::isfinite(P.X) && std::isfinite(P.Y); }

// Checks that every scene object a test made was freed.
class VisualTest : public ::testing::Test {
protected:
    void SetUp() override { FLiveBefore = sxLiveObjectCount(); }
    void TearDown() override {
        FScene.reset();
        EXPECT_EQ(sxLiveObjectCount(), FLiveBefore) << "a scene object leaked";
    }
    TTestScene& Scene() { return *FScene; }

private:
    TOwned<TTestScene> FScene{new TTestScene()};
    int FLiveBefore = 0;
};

}  // namespace visualfx
