// A scene host that does nothing: every IsxScene operation is empty and
// every query answers nil, zero or false (no design time, an animated caret).
// Test scenes override what they record; benchmarks use it as it is.
#pragma once

#include <string>

#include "platform/rtl/component.h"
#include "scene/isx_scene.h"
#include "scene/sx_scene_object.h"

// TNullScene is both a component, so it can be owned and receives notifications, and an IsxScene
// whose queries answer nullptr, zero, false or an empty point or rect. Two answers differ:
// GetAnimatedCaret answers true, and LocalToScreen hands back its point unchanged.
class TNullScene : public TComponent, public IsxScene {
    SX_CLASS(TNullScene, TComponent)
public:
    explicit TNullScene(TComponent* AOwner = nullptr) : TComponent(AOwner) {}

    // Setting the object's back-pointer is all that happens: the scene keeps no list of objects,
    // so GetRoot stays nullptr and ForgetObjects has nothing to drop. Obj is dereferenced, so it
    // must not be null.
    void AddObject(TsxObject* Obj) override { Obj->SetScene(this); }
    void RemoveObject(TsxObject* Obj) override { Obj->SetScene(nullptr); }
    // Passing on to TComponent keeps the base component bookkeeping running; a test scene
    // overriding this can call it the same way.
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
    }
    TComponent* GetOwner() override { return Owner(); }
    // Callers holding only the IsxScene interface reach the component side through this.
    TComponent* GetComponent() override { return this; }
    TsxObject* GetRoot() override { return nullptr; }

    void BeginUpdate() override {}
    void EndUpdate() override {}
    void EndUpdateNoInvalidate() override {}
    void BeginWindowDrag() override {}
    void BeginWindowResize() override {}
    void AddUpdateRect(const TsxRect&) override {}
    void InsertObject(const std::string&) override {}
    TsxControl* GetActiveControl() override { return nullptr; }
    bool GetDisableUpdate() override { return false; }
    void SetDisableUpdate(bool) override {}
    bool GetDesignTime() override { return false; }
    TsxCanvas* GetCanvas() override { return nullptr; }
    TsxResources* GetStyle() override { return nullptr; }
    void SetStyle(TsxResources*) override {}
    bool GetTransparency() override { return false; }
    void UpdateStyle() override {}
    TsxVisualObject* GetSelected() override { return nullptr; }
    TsxVisualObject* GetDesignPlaceObject() override { return nullptr; }
    // With a count of zero, a caller looping up to the count never asks GetUpdateRect, which would
    // only give a default TsxRect.
    int GetUpdateRectsCount() override { return 0; }
    TsxRect GetUpdateRect(int) override { return {}; }
    void SetCaptured(TsxVisualObject*) override {}
    TsxVisualObject* GetCaptured() override { return nullptr; }
    void SetFocused(TsxVisualObject*) override {}
    TsxVisualObject* GetFocused() override { return nullptr; }
    void SetDesignClicked(TsxObject*) override {}
    TsxPoint GetMousePos() override { return {}; }
    // Scene and screen coordinates are the same here, so any point maps to itself.
    TsxPoint LocalToScreen(const TsxPoint& P) override { return P; }
    void BeginPlatformDrag(TsxVisualObject*) override {}
    void DesignSelectObject(TsxObject*) override {}
    bool GetAnimatedCaret() override { return true; }
    void ForgetObjects(TsxObject*) override {}
};
