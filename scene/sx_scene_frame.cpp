/*
 * At run time SetSceneObject passes the chosen scene to AdoptRoot, which reparents its root under
 * the frame and records the frame on the scene. GiveRootBack later returns the frame's first child
 * to that scene. LinkScene keeps FSceneObject and its free notification in step, so Notification
 * can clear the link. A scene already hosted elsewhere sets FPendingCopy, and the next run-time
 * Paint builds a form copy and adopts that copy's root. At design time Paint renders the root into
 * FSnapshot.
 */
#include "scene/sx_scene_frame.h"

#include "platform/ui/forms.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_scene.h"

TsxFrame::TsxFrame(TComponent* AOwner) : TsxVisualObject(AOwner) {}

TsxFrame::~TsxFrame() = default;

void TsxFrame::DeclareProperties(TPropertyList& p) {
    p.Component("SceneObject", &TsxFrame::SceneObject, &TsxFrame::SetSceneObject);
}

void TsxFrame::BeforeDestruction() {
    // At design time the root was never taken over, so only a run-time frame gives it back and
    // frees any form copy.
    if (TsxCustomScene* scene = FSceneObject; scene && RunTime()) GiveRootBack(*scene, true);
    LinkScene(nullptr);
    TsxVisualObject::BeforeDestruction();
}

void TsxFrame::Notification(TComponent* AComponent, TOperation Operation) {
    TsxVisualObject::Notification(AComponent, Operation);
    // Clearing through SetSceneObject gives the root back before the link is cut.
    if (Operation == opRemove && AComponent && AComponent == FSceneObject) SetSceneObject(nullptr);
}

bool TsxFrame::RunTime() {
    IsxScene* scene = Scene();
    // A frame not yet in any scene counts as run time.
    return !scene || !scene->GetDesignTime();
}

void TsxFrame::LinkScene(TsxCustomScene* Value) {
    // The old scene stops notifying before the new one starts, so only the held scene can report
    // its removal.
    if (FSceneObject == Value) return;
    if (FSceneObject) RemoveFreeNotification(FSceneObject);
    FSceneObject = Value;
    if (Value) FreeNotification(Value);
}

void TsxFrame::SetSceneObject(TsxCustomScene* Value) {
    if (Value == FSceneObject) return;
    // Showing the frame's own host inside itself is refused, and the held scene stays unchanged.
    if (IsxScene* own = Scene(); Value && own && own->GetComponent() == Value) return;
    const bool runTime = RunTime();
    // When the old scene is already being destroyed, its form copy is not freed from here.
    if (TsxCustomScene* old = FSceneObject; old && runTime)
        GiveRootBack(*old, !old->InState(csDestroying));
    LinkScene(Value);
    // Any copy still awaited for the previous scene is dropped.
    FPendingCopy = false;
    if (Value && runTime) {
        // A scene whose root another frame holds is shown through a copy made at the next paint,
        // not taken from that frame.
        if (Value->HostFrame())
            FPendingCopy = true;
        else
            AdoptRoot(*Value);
    }
    // At design time the new scene's snapshot is drawn at once.
    if (!runTime) Repaint();
}

void TsxFrame::AdoptRoot(TsxCustomScene& Scene) {
    TsxObject* root = Scene.GetRoot();
    if (!root) return;
    // The scene records this frame, which is what GiveRootBack checks before returning the root.
    Scene.SetHostFrame(this);
    root->SetParent(this);
    // The whole subtree paints and invalidates in the frame's scene from now on.
    root->SetSceneRecursive(this->Scene());
    if (TsxVisualObject* visual = root->AsVisual()) visual->SetAlign(vaClient);
    Realign();
}

void TsxFrame::GiveRootBack(TsxCustomScene& Scene, bool FreeCopy) {
    // A frame still waiting for its copy shows nothing of the scene.
    if (Scene.HostFrame() != this) return;
    if (TsxObject* root = GetChild(0)) {
        Scene.AddObject(root);
        root->SetSceneRecursive(&Scene);
    }
    Scene.SetHostFrame(nullptr);
    // The copy is read after the host link is cleared; with no copy, or with FreeCopy false, the
    // scene keeps the copy it records.
    TComponent* copy = Scene.HostFrameForm();
    if (!copy || !FreeCopy) return;
    Scene.SetHostFrameForm(nullptr);
    // The copy owns the scene: the frame forgets it before it goes.
    if (FSceneObject == &Scene) LinkScene(nullptr);
    copy->Free();
}

void TsxFrame::MakeCopy() {
    TsxCustomScene* shown = FSceneObject;
    if (!shown || !shown->HostFrame()) return;
    // The scene is found by name in a copy of its owning form; an owner that is not a form leaves
    // the frame with no scene.
    auto* form = dynamic_cast<TCustomForm*>(shown->Owner());
    TCustomForm* copy = form ? CreateFormCopy(*form) : nullptr;
    auto* scene = copy ? dynamic_cast<TsxCustomScene*>(copy->FindComponent(shown->Name())) : nullptr;
    LinkScene(scene);
    if (!scene) {
        // A copy without the scene would stay with the application for nothing.
        if (copy) copy->Free();
        return;
    }
    // Recorded on its scene so that GiveRootBack frees the copy along with the root.
    scene->SetHostFrameForm(copy);
}

void TsxFrame::Paint() {
    if (RunTime()) {
        // At run time Paint only finishes a pending copy and draws nothing itself.
        if (!FPendingCopy) return;
        FPendingCopy = false;
        MakeCopy();
        // A failed copy leaves FSceneObject null, and nothing is adopted.
        if (TsxCustomScene* scene = FSceneObject; scene && !scene->HostFrame() && scene->GetRoot())
            AdoptRoot(*scene);
        return;
    }
    PaintSnapshot();
}

void TsxFrame::PaintSnapshot() {
    TsxObject* rootObject = FSceneObject ? FSceneObject->GetRoot() : nullptr;
    TsxVisualObject* root = rootObject ? rootObject->AsVisual() : nullptr;
    TsxCanvas* canvas = Canvas();
    if (!root || !canvas) return;
    // The snapshot size is the frame size in whole pixels, so a 120.7 x 80.2 frame gives 120 x 80.
    const int w = Trunc32(Width()), h = Trunc32(Height());
    if (!FSnapshot)
        FSnapshot.reset(new TsxBitmap(w, h));
    else
        FSnapshot->SetSize(w, h);
    FSnapshot->Clear(0);
    // The parented rectangle is saved as edges, and the restore turns it back into width
    // Right-Left and height Bottom-Top.
    const TsxRect kept = root->GetParentedRect();
    root->SetBounds(0, 0, Width(), Height());
    // The root keeps its own bounds whatever painting does.
    struct TRestoreBounds {
        TsxVisualObject& Root;
        TsxRect Kept;
        ~TRestoreBounds() { Root.SetBounds(Kept.Left, Kept.Top, Kept.Right - Kept.Left, Kept.Bottom - Kept.Top); }
    } restore{*root, kept};
    root->PaintTo(FSnapshot->GetCanvas(), GetLocalRect(), nullptr);
    const float sw = static_cast<float>(FSnapshot->Width()), sh = static_cast<float>(FSnapshot->Height());
    // For a 120 x 80 snapshot the rectangles are 0,0,120,80 and 0,0,119,79, drawn with opacity
    // argument 1.
    canvas->DrawBitmap(FSnapshot.get(), {0, 0, sw, sh}, {0, 0, sw - 1, sh - 1}, 1, false);
}
