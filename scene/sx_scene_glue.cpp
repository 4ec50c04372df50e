// TsxCustomScene: what the widget's paint and file-drag events become: the
// dirty rectangles and the drawing context of the drawing pass, and the drag
// events of the objects the files are dragged over.
#include "scene/sx_classes_canvas.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_visual.h"

void TsxCustomScene::Paint(const TPaintInfo& Info) {
    TCustomControl::Paint(Info);
    // Bottom-right first, as the region's own order runs from the top left.
    FUpdateRects.clear();
    for (auto r = Info.Rects.rbegin(); r != Info.Rects.rend(); ++r)
        FUpdateRects.push_back({static_cast<float>(r->Left), static_cast<float>(r->Top), static_cast<float>(r->Right),
                                static_cast<float>(r->Bottom)});
    if (!FCanvas) {
        FUpdateRects.clear();
        return;
    }
    // The context is the event's: the canvas lets go of it however the pass ends.
    struct TContextBack {
        TWeakRef<TsxCustomScene> Scene;
        ~TContextBack() {
            if (TsxCustomScene* scene = Scene.Get(); scene && scene->FCanvas) scene->FCanvas->SetContext(nullptr);
        }
    } contextBack{TWeakRef<TsxCustomScene>(this)};
    FCanvas->SetContext(Info.Context);
    Draw();
}

TsxDragObject TsxCustomScene::FilesDragObject(const std::vector<std::u16string>& Files) {
    TsxDragObject data;
    data.Files = Files;
    if (!Files.empty()) data.Data = Variant(Files.front());
    return data;
}

void TsxCustomScene::DragFilesOver(const std::vector<std::u16string>& Files, const TPoint& P) {
    TsxObject* root = GetRoot();
    if (!root) return;
    const TsxDragObject data = FilesDragObject(Files);
    const TsxPoint point{static_cast<float>(P.X), static_cast<float>(P.Y)};
    TsxVisualObject* visualRoot = root->AsVisual();
    TWeakRef<TsxVisualObject> target(visualRoot ? visualRoot->FindDragTarget(point, data) : nullptr);
    TsxVisualObject* current = sxCurrentDragTarget();
    if (target.Get() == current) return;
    // DragLeave may free the new target: it is asked for again afterwards.
    if (current) current->DragLeave();
    sxSetCurrentDragTarget(target.Get());
    if (TsxVisualObject* entered = target.Get()) entered->DragEnter(data, point);
}

void TsxCustomScene::DragFilesLeave() {
    TsxVisualObject* current = sxCurrentDragTarget();
    sxSetCurrentDragTarget(nullptr);
    if (current) current->DragLeave();
}

bool TsxCustomScene::DragFilesDrop(const std::vector<std::u16string>& Files, const TPoint& P) {
    if (!GetRoot()) return false;
    TsxVisualObject* current = sxCurrentDragTarget();
    sxSetCurrentDragTarget(nullptr);
    if (current)
        current->DragDrop(FilesDragObject(Files), {static_cast<float>(P.X), static_cast<float>(P.Y)});
    return true;
}
