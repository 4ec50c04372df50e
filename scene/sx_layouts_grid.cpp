// TsxGridLayout: children in cells of one size, row by row or column by column.
#include "platform/rtl/update_field.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_layouts.h"

TsxGridLayout::TsxGridLayout(TComponent* AOwner) : TsxVisualObject(AOwner) {
    SetItemHeight(64);
    SetItemWidth(64);
}

void TsxGridLayout::DeclareProperties(TPropertyList& p) {
    // Both sizes are set to 64 in the constructor, so no default is declared for either.
    p.Float("ItemHeight", &TsxGridLayout::ItemHeight, &TsxGridLayout::SetItemHeight).NoDefault();
    p.Float("ItemWidth", &TsxGridLayout::ItemWidth, &TsxGridLayout::SetItemWidth).NoDefault();
    p.Enum("Orientation", &TsxGridLayout::Orientation, &TsxGridLayout::SetOrientation).Default(sxHorizontal);
}

void TsxGridLayout::SetItemWidth(float Value) {
    if (UpdateField(FItemWidth, Value)) Realign();
}

void TsxGridLayout::SetItemHeight(float Value) {
    if (UpdateField(FItemHeight, Value)) Realign();
}

void TsxGridLayout::SetOrientation(TsxOrientation Value) {
    if (UpdateField(FOrientation, Value)) Realign();
}

void TsxGridLayout::Realign() {
    // A Realign started while the lock scope below is alive, for instance from a child's
    // SetBounds, returns here at once.
    if (AlignLock()) return;
    TsxAlignLockScope lock(*this);
    const TsxBounds& margins = *Margins();
    TsxPoint p{margins.Left(), margins.Top()};
    ForEachVisualChild([&](TsxVisualObject& child) {
        const TsxBounds& padding = *child.Padding();
        // The padding shrinks the child inside its cell and does not move the cell.
        child.SetBounds(p.X + padding.Left(), p.Y + padding.Top(), FItemWidth - padding.Left() - padding.Right(),
                        FItemHeight - padding.Top() - padding.Bottom());
        if (FOrientation == sxHorizontal) {
            p.X += FItemWidth;
            // With Width 200, no margins and 64-wide cells, children go at x 0, 64 and 128. After
            // the third, p.X is 192 and 192 + 64 = 256 > 200, so the next child starts a new row.
            if (p.X + FItemWidth > Width() - margins.Left() - margins.Right()) {
                p.X = margins.Left();
                p.Y += FItemHeight;
            }
        } else {
            p.Y += FItemHeight;
            if (p.Y + FItemHeight > Height() - margins.Top() - margins.Bottom()) {
                p.Y = margins.Top();
                p.X += FItemWidth;
            }
        }
    });
}
