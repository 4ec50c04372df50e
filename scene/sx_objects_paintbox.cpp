/*
 * Paints the base object, then passes its canvas to OnPaint when both exist.
 */
#include "scene/sx_objects_paintbox.h"

void TsxPaintBox::DeclareProperties(TPropertyList& p) { p.Event("OnPaint", &TsxPaintBox::OnPaint); }

void TsxPaintBox::Paint() {
    TsxVisualObject::Paint();
    TsxCanvas* canvas = Canvas();
    if (OnPaint && canvas) OnPaint(this, canvas);
}
