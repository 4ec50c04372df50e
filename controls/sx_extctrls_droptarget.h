// TsxDropTarget: a captioned area ("droptargetstyle") that takes every drag,
// whatever its OnDragOver says, and reports each drop through OnDroped.
// Filter is kept for the caller; the control does not consult it.
#pragma once

#include <string>

#include "controls/sx_controls_text.h"
#include "scene/sx_scene_visual_types.h"

class TsxDropTarget : public TsxTextControl {
    SX_CLASS(TsxDropTarget, TsxTextControl)
public:
    // 120 x 120, without the scene's drag-over frame (the style shows it).
    explicit TsxDropTarget(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    const std::string& Filter() const { return FFilter; }
    void SetFilter(const std::string& Value) { FFilter = Value; }

    // The inherited handling (OnDragOver), then Accept.
    void DragOver(const TsxDragObject& Data, const TsxPoint& Point, bool& Accept) override;
    // The inherited handling (the drag-over state ends, OnDragDrop), then OnDroped.
    void DragDrop(const TsxDragObject& Data, const TsxPoint& Point) override;

    TsxDragDropEvent OnDroped;

protected:
    ~TsxDropTarget() override = default;

private:
    std::string FFilter;
};
