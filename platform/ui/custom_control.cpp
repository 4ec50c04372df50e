/*
 * Mirrors the opaque-paint flag onto the widget's Qt attribute, and routes each paint to OnPaint.
 */
#include "platform/ui/custom_control.h"

#include "platform/ui/widget_handle.h"

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

void TCustomControl::SetOpaquePaint(bool Value) {
    FOpaquePaint = Value;
    if (TWidgetHandle* widget = Handle()) widget->setAttribute(Qt::WA_OpaquePaintEvent, Value);
}

void TCustomControl::Paint(const TPaintInfo& Info) {
    if (OnPaint) OnPaint(this, Info);
}

void TCustomControl::CreateHandle() {
    // The handle must exist first; a flag set before the handle was made is applied here.
    TWinControl::CreateHandle();
    if (TWidgetHandle* widget = Handle()) widget->setAttribute(Qt::WA_OpaquePaintEvent, FOpaquePaint);
}
