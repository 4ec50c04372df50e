// IsxScene: what every scene object reaches its scene host through, and the
// weak reference by which objects hold it.
//
// The host component (a TComponent that also derives from IsxScene) does not
// count references: objects keep a TsxSceneRef, which reads nil once the host
// has gone, so an object that outlives its host (a detached subtree, an object
// owned elsewhere) never calls into a freed one.
#pragma once

#include <memory>
#include <string>

#include "platform/rtl/component.h"
#include "scene/sx_classes_geometry.h"

class IsxScene;
class TsxObject;
class TsxVisualObject;
class TsxControl;
class TsxCanvas;
class TsxResources;

// Shared between a host and the references to it; the host clears it when it goes.
struct TsxSceneBlock {
    IsxScene* Scene = nullptr;
};

class TsxSceneRef {
public:
    TsxSceneRef() = default;
    TsxSceneRef(IsxScene* Scene);
    IsxScene* Get() const { return FBlock ? FBlock->Scene : nullptr; }
    IsxScene* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::shared_ptr<TsxSceneBlock> FBlock;
};

class IsxScene {
public:
    IsxScene(const IsxScene&) = delete;
    IsxScene& operator=(const IsxScene&) = delete;

    virtual void AddObject(TsxObject* Obj) = 0;
    virtual void RemoveObject(TsxObject* Obj) = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void EndUpdateNoInvalidate() = 0;
    virtual void BeginWindowDrag() = 0;
    virtual void BeginWindowResize() = 0;
    virtual void AddUpdateRect(const TsxRect& R) = 0;
    virtual void InsertObject(const std::string& ClassName) = 0;
    virtual TsxControl* GetActiveControl() = 0;
    virtual bool GetDisableUpdate() = 0;
    virtual void SetDisableUpdate(bool Value) = 0;
    virtual bool GetDesignTime() = 0;
    virtual TsxCanvas* GetCanvas() = 0;
    virtual TsxObject* GetRoot() = 0;
    // The host's own owner. A host that is a TComponent overrides this
    // non-const overload beside the component's const GetOwner.
    virtual TComponent* GetOwner() = 0;
    // The host component itself.
    virtual TComponent* GetComponent() = 0;
    virtual TsxResources* GetStyle() = 0;
    virtual void SetStyle(TsxResources* Value) = 0;
    virtual bool GetTransparency() = 0;
    virtual void UpdateStyle() = 0;
    // A host that is a TComponent overrides the component's Notification and
    // this slot with one function.
    virtual void Notification(TComponent* AComponent, TOperation Operation) = 0;
    virtual TsxVisualObject* GetSelected() = 0;
    virtual TsxVisualObject* GetDesignPlaceObject() = 0;
    virtual int GetUpdateRectsCount() = 0;
    virtual TsxRect GetUpdateRect(int Index) = 0;
    virtual void SetCaptured(TsxVisualObject* Obj) = 0;
    virtual TsxVisualObject* GetCaptured() = 0;
    virtual void SetFocused(TsxVisualObject* Obj) = 0;
    virtual TsxVisualObject* GetFocused() = 0;
    virtual void SetDesignClicked(TsxObject* Obj) = 0;
    virtual TsxPoint GetMousePos() = 0;
    virtual TsxPoint LocalToScreen(const TsxPoint& P) = 0;
    virtual void BeginPlatformDrag(TsxVisualObject* Source) = 0;
    virtual void DesignSelectObject(TsxObject* Obj) = 0;
    virtual bool GetAnimatedCaret() = 0;
    // Obj and its subtree leave the scene (detached, moved to another scene
    // or freed): the host drops every hold it keeps on one of them for input,
    // the capture (with the platform's), the focus, the hover and the drag
    // target. A focused object that is not being freed loses the focus as a
    // hidden one does.
    virtual void ForgetObjects(TsxObject* Obj) = 0;

    const std::shared_ptr<TsxSceneBlock>& SceneBlock() const { return FSceneBlock; }

protected:
    IsxScene() : FSceneBlock(std::make_shared<TsxSceneBlock>(TsxSceneBlock{this})) {}
    // Runs after the host's own destructor and before its component part goes,
    // so the objects that component still frees see no scene.
    ~IsxScene() { RevokeSceneRefs(); }
    // Every TsxSceneRef to this host reads nil from now on. A host may call it
    // earlier in its destructor, once it no longer serves its objects.
    void RevokeSceneRefs() { FSceneBlock->Scene = nullptr; }

private:
    std::shared_ptr<TsxSceneBlock> FSceneBlock;
};

inline TsxSceneRef::TsxSceneRef(IsxScene* Scene) : FBlock(Scene ? Scene->SceneBlock() : nullptr) {}
