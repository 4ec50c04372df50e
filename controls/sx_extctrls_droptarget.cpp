/*
 * Makes a 120 x 120 text control that accepts every drag and reports each drop through OnDroped
 * after the inherited drop handling.
 */
#include "controls/sx_extctrls_droptarget.h"

TsxDropTarget::TsxDropTarget(TComponent* AOwner) : TsxTextControl(AOwner) {
    SetDragDisableHighlight(true);
    SetWidth(120);
    SetHeight(120);
}

void TsxDropTarget::DeclareProperties(TPropertyList& p) {
    using T = TsxDropTarget;
    p.String("Filter", &T::Filter, &T::SetFilter);
    p.Object("Font", &T::Font, &T::SetFont);
    p.WideString("Text", &T::Text, &T::SetText);
    p.Event("OnDroped", &T::OnDroped);
    p.Bool("DragDisableHighlight", &T::DragDisableHighlight, &T::SetDragDisableHighlight).Default(true);
}

void TsxDropTarget::DragOver(const TsxDragObject& Data, const TsxPoint& Point, bool& Accept) {
    TsxTextControl::DragOver(Data, Point, Accept);
    // Set after the inherited call, so an OnDragOver that refuses is overruled.
    Accept = true;
}

void TsxDropTarget::DragDrop(const TsxDragObject& Data, const TsxPoint& Point) {
    TWeakRef<TsxDropTarget> alive(this);
    TsxTextControl::DragDrop(Data, Point);
    // The inherited handling can free the control; OnDroped fires only while it still exists.
    if (alive && OnDroped) OnDroped(this, Data, Point);
}
