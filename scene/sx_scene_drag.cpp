// TsxCustomScene: the bridge between the platform's drag of controls and the
// drag operations of scene objects.
#include "platform/ui/custom_control.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_visual.h"

// The hidden, zero-sized control that the platform drags while a scene object
// is dragged; it names the object, and forgets it once the object is freed.
class TsxDragProxy : public TCustomControl {
    SX_CLASS(TsxDragProxy, TCustomControl)
public:
    explicit TsxDragProxy(TComponent* AOwner) : TCustomControl(AOwner) {}
    TWeakRef<TsxVisualObject> Dragged;
};

TsxVisualObject* TsxCustomScene::DraggedObject() const {
    TsxDragProxy* proxy = FDragProxy.Get();
    return proxy ? proxy->Dragged.Get() : nullptr;
}

void TsxCustomScene::BeginPlatformDrag(TsxVisualObject* Source) {
    if (!Source) return;
    TsxDragProxy* proxy = FDragProxy.Get();
    if (!proxy) {
        proxy = new TsxDragProxy(this);
        proxy->SetVisible(false);
        proxy->SetParent(this);
        proxy->SetBounds(0, 0, 0, 0);
        proxy->OnEndDrag = Method<&TsxCustomScene::DragEndHandler>(this);
        FDragProxy.Reset(proxy);
    }
    proxy->Dragged.Reset(Source);
    proxy->BeginDrag(true, -1);
}

void TsxCustomScene::ForgetDraggedObject() {
    TsxDragProxy* proxy = FDragProxy.Get();
    if (!proxy) return;
    TsxVisualObject* dragged = proxy->Dragged.Get();
    proxy->Dragged.Reset();
    // The drag took the release that would have ended the press on the object.
    if (dragged && FCaptured.Get() == dragged) SetCaptured(nullptr);
}

void TsxCustomScene::DragEndHandler(TObject* Sender, TObject* Target, int X, int Y) { ForgetDraggedObject(); }

TsxDragObject TsxCustomScene::PlatformDragObject(TObject* Source) const {
    TsxDragObject data;
    const bool fromProxy = Source && Source == FDragProxy.Get();
    data.Source = fromProxy ? DraggedObject() : Source;
    return data;
}

void TsxCustomScene::DragOverHandler(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    Accept = false;
    TsxObject* root = GetRoot();
    if (!root) return;
    const TsxDragObject data = PlatformDragObject(Source);
    const TsxPoint point{static_cast<float>(X), static_cast<float>(Y)};
    TsxVisualObject* visualRoot = root->AsVisual();
    TWeakRef<TsxVisualObject> target(visualRoot ? visualRoot->FindDragTarget(point, data) : nullptr);
    // Only a scene object being dragged can be over itself.
    if (TsxVisualObject* dragged = DraggedObject(); dragged && dragged == target.Get()) return;
    if (TsxVisualObject* current = sxCurrentDragTarget()) current->DragOver(data, point, Accept);
    if (target.Get() != sxCurrentDragTarget()) {
        // DragLeave may free the new target: it is asked for again afterwards.
        if (TsxVisualObject* old = sxCurrentDragTarget()) old->DragLeave();
        sxSetCurrentDragTarget(target.Get());
        if (TsxVisualObject* entered = target.Get()) entered->DragEnter(data, point);
    }
    if (!sxCurrentDragTarget()) Accept = false;
}

void TsxCustomScene::DragDropHandler(TObject* Sender, TObject* Source, int X, int Y) {
    TsxVisualObject* current = sxCurrentDragTarget();
    const TsxDragObject data = PlatformDragObject(Source);
    ForgetDraggedObject();
    sxSetCurrentDragTarget(nullptr);
    if (current) current->DragDrop(data, {static_cast<float>(X), static_cast<float>(Y)});
}
