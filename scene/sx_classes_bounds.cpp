/*
 * Keeps four float margins together with the default they were created from, and reports each
 * change through OnChange. The four single setters and SetRect update the fields first and then
 * call Changed, so listeners read the new values. Streaming goes through the text property "Rect"
 * instead of the four published floats.
 */
#include "scene/sx_classes_bounds.h"

#include "platform/rtl/update_field.h"
#include "scene/sx_classes_geometry_text.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_classes_stored_text.h"

TsxBounds::TsxBounds(const TsxRect& ADefaultValue)
    : FDefaultValue(ADefaultValue),
      FLeft(ADefaultValue.Left),
      FTop(ADefaultValue.Top),
      FRight(ADefaultValue.Right),
      FBottom(ADefaultValue.Bottom) {}

// The four floats are published for editing only; Stored(false) keeps them out of the stream, so
// the margins are written once, as "Rect".
void TsxBounds::DeclareProperties(TPropertyList& p) {
    p.Float("Left", &TsxBounds::FLeft, &TsxBounds::SetLeft).Stored(false);
    p.Float("Top", &TsxBounds::FTop, &TsxBounds::SetTop).Stored(false);
    p.Float("Right", &TsxBounds::FRight, &TsxBounds::SetRight).Stored(false);
    p.Float("Bottom", &TsxBounds::FBottom, &TsxBounds::SetBottom).Stored(false);
}

void TsxBounds::Assign(TPersistent* Source) {
    if (auto* bounds = dynamic_cast<TsxBounds*>(Source)) {
        SetRect(bounds->Rect());
        return;
    }
    TPersistent::Assign(Source);
}

// For example, with a default of {0, 0, 0, 0} and Left set to 2, "Rect" is written as the text of
// {2, 0, 0, 0}. Reading it back goes through SetRect, so at most one OnChange fires.
void TsxBounds::DefineProperties(TFiler& Filer) {
    sxDefineTextProperty(
        Filer, "Rect", [this] { return sxRectToString(Rect()); },
        [this](const std::string& Text) { SetRect(sxStringToRect(Text)); }, Rect() != FDefaultValue);
}

void TsxBounds::Changed() {
    if (OnChange) OnChange(this);
}

void TsxBounds::SetLeft(float Value) {
    if (UpdateField(FLeft, Value)) Changed();
}
void TsxBounds::SetTop(float Value) {
    if (UpdateField(FTop, Value)) Changed();
}
void TsxBounds::SetRight(float Value) {
    if (UpdateField(FRight, Value)) Changed();
}
void TsxBounds::SetBottom(float Value) {
    if (UpdateField(FBottom, Value)) Changed();
}

void TsxBounds::SetRect(const TsxRect& Value) {
    // Comparing the whole rectangle first means an unchanged value fires nothing. Writing the
    // fields directly, not through the four setters, keeps a change of several margins to one
    // OnChange.
    if (Rect() == Value) return;
    FLeft = Value.Left;
    FTop = Value.Top;
    FRight = Value.Right;
    FBottom = Value.Bottom;
    Changed();
}

// Each edge moves inward: R {0, 0, 100, 50} with margins {5, 5, 5, 5} gives {5, 5, 95, 45}.
// Nothing clamps the result.
TsxRect TsxBounds::MarginRect(const TsxRect& R) const {
    return {R.Left + FLeft, R.Top + FTop, R.Right - FRight, R.Bottom - FBottom};
}

bool TsxBounds::IsEmpty() const { return FLeft == 0 && FTop == 0 && FRight == 0 && FBottom == 0; }

bool TsxBounds::IsRectEmpty() const { return sxIsRectEmpty(Rect()); }
