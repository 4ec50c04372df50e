// TsxFrame: shows the content of another scene host (usually on another form)
// inside its own scene. At run time it takes that scene's root over as its
// own client-aligned child, so the root lives, paints and takes input inside
// the frame; letting the scene go gives the root back. At design time the
// other scene is left alone and the frame paints a picture of its root.
// A scene already shown by another frame is shown through a fresh copy of
// its form, made at the frame's first paint and freed with the frame.
#pragma once

#include "platform/rtl/object.h"
#include "scene/sx_scene_visual.h"

class TsxBitmap;
class TsxCustomScene;

class TsxFrame : public TsxVisualObject {
    SX_CLASS(TsxFrame, TsxVisualObject)
public:
    explicit TsxFrame(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // Gives the adopted root back while the frame is whole.
    void BeforeDestruction() override;
    // The adopted root is never stored with the frame.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override {}
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TsxCustomScene* SceneObject() const { return FSceneObject; }
    // The frame's own scene host is refused.
    void SetSceneObject(TsxCustomScene* Value);
    // The scene was shown elsewhere when chosen: the next run-time paint copies its form.
    bool PendingCopy() const { return FPendingCopy; }
    // The design-time picture of the shown root; nullptr before the first one.
    TsxBitmap* Snapshot() const { return FSnapshot.get(); }

    void Paint() override;

protected:
    ~TsxFrame() override;

private:
    bool RunTime();
    // Watches Value instead of the scene held.
    void LinkScene(TsxCustomScene* Value);
    // Takes the scene's root over, when it has one.
    void AdoptRoot(TsxCustomScene& Scene);
    // The first child goes back to Scene, which forgets this frame; the form
    // copy the scene was made in is freed unless FreeCopy is false.
    void GiveRootBack(TsxCustomScene& Scene, bool FreeCopy);
    // Shows a new copy of the chosen scene's form instead.
    void MakeCopy();
    void PaintSnapshot();

    bool FPendingCopy = false;
    TsxCustomScene* FSceneObject = nullptr;
    TOwned<TsxBitmap> FSnapshot;
};
