// TsxScaledLayout: content designed at one size and stretched to another.
#include <algorithm>

#include "scene/sx_layouts.h"

namespace {
bool DesignTimeOf(const TsxVisualObject& Obj) {
    IsxScene* scene = Obj.Scene();
    return scene && scene->GetDesignTime();
}
}  // namespace

// The size at construction becomes the design size, so a fresh layout starts unscaled.
TsxScaledLayout::TsxScaledLayout(TComponent* AOwner)
    : TsxVisualObject(AOwner), FOriginalWidth(Width()), FOriginalHeight(Height()) {}

void TsxScaledLayout::DeclareProperties(TPropertyList& p) {
    p.Float("OriginalWidth", &TsxScaledLayout::OriginalWidth, &TsxScaledLayout::SetOriginalWidth).NoDefault();
    p.Float("OriginalHeight", &TsxScaledLayout::OriginalHeight, &TsxScaledLayout::SetOriginalHeight).NoDefault();
}

void TsxScaledLayout::SetOriginalWidth(float Value) {
    if (FOriginalWidth == Value) return;
    // The floor of 1 keeps GetChildrenMatrix from dividing by zero; the equality test runs on the
    // raw value, so 0 against a stored 1 still stores 1 and recalculates.
    FOriginalWidth = std::max(Value, 1.0f);
    RecalcAbsolute();
}

void TsxScaledLayout::SetOriginalHeight(float Value) {
    if (FOriginalHeight == Value) return;
    FOriginalHeight = std::max(Value, 1.0f);
    RecalcAbsolute();
}

void TsxScaledLayout::SetWidth(float Value) {
    TsxVisualObject::SetWidth(Value);
    // In the design view the design size follows the width, which keeps the scale at 1; at run
    // time the design size stays and only the matrix is recomputed.
    if (DesignTimeOf(*this))
        SetOriginalWidth(Width());
    else
        RecalcAbsolute();
}

void TsxScaledLayout::SetHeight(float Value) {
    TsxVisualObject::SetHeight(Value);
    if (DesignTimeOf(*this))
        SetOriginalHeight(Height());
    else
        RecalcAbsolute();
}

TsxMatrix TsxScaledLayout::GetChildrenMatrix() {
    if (DesignTimeOf(*this)) {
        // The fields alone: the children's matrices are being computed from this one.
        FOriginalWidth = std::max(Width(), 1.0f);
        FOriginalHeight = std::max(Height(), 1.0f);
    }
    TsxMatrix m = IdentityMatrix;
    // A design width of 200 shown 300 wide gives a horizontal scale of 300 / 200 = 1.5.
    m.m11 = Width() / FOriginalWidth;
    m.m22 = Height() / FOriginalHeight;
    return m;
}

void TsxScaledLayout::Paint() { sxPaintLayoutDesignFrame(*this); }

void TsxScaledLayout::Realign() {
    // While the parent holds layout updates nothing is done, and in design mode the base realign
    // is all that runs.
    if (TsxObject* parent = Parent(); parent && parent->LayoutUpdateLocked()) return;
    TsxVisualObject::Realign();
    if (DesignTimeOf(*this)) return;
    RecalcAbsolute();
    RecalcUpdateRect();
}
