/*
 * Holds an X and Y pair that fires OnChange when set, and stores it as one "Point" text property
 * rather than as two floats.
 */
#include "scene/sx_classes_position.h"

#include "platform/rtl/update_field.h"
#include "scene/sx_classes_geometry_text.h"
#include "scene/sx_classes_stored_text.h"

TsxPosition::TsxPosition(const TsxPoint& ADefaultValue)
    : FDefaultValue(ADefaultValue), FX(ADefaultValue.X), FY(ADefaultValue.Y) {}

void TsxPosition::DeclareProperties(TPropertyList& p) {
    p.Float("X", &TsxPosition::FX, &TsxPosition::SetX).Stored(false);
    p.Float("Y", &TsxPosition::FY, &TsxPosition::SetY).Stored(false);
}

void TsxPosition::Assign(TPersistent* Source) {
    if (auto* position = dynamic_cast<TsxPosition*>(Source)) {
        SetPoint(position->Point());
        return;
    }
    TPersistent::Assign(Source);
}

void TsxPosition::DefineProperties(TFiler& Filer) {
    // The last argument decides storing: only a point that differs from FDefaultValue is written,
    // and reading goes through SetPoint.
    sxDefineTextProperty(
        Filer, "Point", [this] { return sxPointToString(Point()); },
        [this](const std::string& Text) { SetPoint(sxStringToPoint(Text)); }, Point() != FDefaultValue);
}

void TsxPosition::Changed() {
    if (OnChange) OnChange(this);
}

void TsxPosition::SetX(float Value) {
    // Fires only when UpdateField reports a change.
    if (UpdateField(FX, Value)) Changed();
}
void TsxPosition::SetY(float Value) {
    if (UpdateField(FY, Value)) Changed();
}

void TsxPosition::SetPoint(const TsxPoint& Value) {
    // No comparison here, unlike SetX and SetY.
    FX = Value.X;
    FY = Value.Y;
    Changed();
}
