// The size panel: which size is current, its own selection rectangle, and
// which sizes show the style.
#include "app/icon_composer.h"
#include "app/main_form.h"
#include "app/style_item.h"
#include "controls/sx_listbox_variants.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_label.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_geometry_text.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_objects_shapes.h"

namespace {
// The styled icon and the plain crop the previews are scaled from.
constexpr int IconSize = 256;

// Preview's bitmap becomes N x N, cleared, with the icon's 256 x 256 region
// drawn over it scaled.
void DrawPreview(TsxImage& Preview, int N, TsxBitmap& Icon) {
    TsxBitmap& bitmap = *Preview.Bitmap();
    bitmap.SetSize(N, N);
    bitmap.Clear(0);
    const float n = static_cast<float>(N);
    // When the bitmap gives no canvas, the preview stays cleared at N x N.
    if (TsxCanvas* canvas = bitmap.GetCanvas())
        canvas->DrawBitmap(&Icon, sxRect(0, 0, IconSize, IconSize), sxRect(0, 0, n, n), 1, false);
    bitmap.BitmapChanged();
    Preview.Repaint();
}
}  // namespace

// Index 0 is "All Sizes" and 1 to 6 are 16 to 256 pixels; nothing is checked beyond 0 to 6.
TsxCheckBox* TfrmMain::SizeCheck(int Index) const {
    TsxCheckBox* const checks[] = {checkAllSizes, check16, check32, check48, check64, check128, check256};
    return checks[Index];
}

TsxImage* TfrmMain::SizePreview(int Index) const {
    TsxImage* const previews[] = {Image2, image16, image32, image48, image64, image128, image256};
    return previews[Index];
}

int TfrmMain::SizePixels(int Index) {
    // "All Sizes" has no pixel size of its own, hence 0.
    constexpr int pixels[] = {0, 16, 32, 48, 64, 128, 256};
    return pixels[Index];
}

// The recompute after every change: every style's thumbnail and the styled
// icon of the current style, then the previews the change concerns.
void TfrmMain::selectionSourceChange(TObject* Sender) {
    auto* current = dynamic_cast<TsxStyleItem*>(listStyle->GetSelected());
    // With no style selected, nothing is composed and the previews keep what they show.
    if (!current) return;
    // The moved selection makes the held crops stale, so ComposeIcon cuts them again.
    FComposer->SetSourceDirty();
    for (int i = 0, count = listStyle->GetCount(); i < count; ++i)
        if (TsxStyleItem* item = StyleItem(i)) ComposeIcon(*item->Thumbnail(), *item, cpThumbnail);
    // Made on the first recompute that has a style, which is why Styled256 is nullptr before it.
    if (!FStyled256) FStyled256.reset(new TsxBitmap(IconSize, IconSize));
    ComposeIcon(*FStyled256, *current, cpIcon);

    TsxObject* shown = iconCurrentRect->Parent();
    for (int i = 6; i >= 1; --i) {
        // Only the current size's preview is redrawn unless FUpdateAllSizes is set or "All Sizes"
        // is current; with the 48 container current, only i = 3 is drawn.
        if (!FUpdateAllSizes && shown != iconAllSizes && shown != SizeContainer(i)) continue;
        // An unchecked size previews the plain crop instead of the styled icon.
        TsxBitmap* source = SizeCheck(i)->IsChecked() ? FStyled256.get() : Source256();
        DrawPreview(*SizePreview(i), SizePixels(i), *source);
    }
    // The next selection drag again redraws only the previews it concerns.
    FUpdateAllSizes = false;
}

void TfrmMain::listStyleChange(TObject* Sender) {
    // A new style changes every checked preview, not just the current one.
    FUpdateAllSizes = true;
    selectionSourceChange(Sender);
}

void TfrmMain::image64MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y) {
    auto* image = dynamic_cast<TsxObject*>(Sender);
    // The clicked preview's parent is the size container that becomes current.
    TsxObject* target = image ? image->Parent() : nullptr;
    TsxObject* current = iconCurrentRect->Parent();
    if (!target || target == current) return;
    // The container being left keeps the selection, as a rectangle string in its tag.
    const std::string stored = sxRectToString(selectionSource->GetParentedRect());
    current->SetTagString(stored);
    if (current->AsVisual()) current->AsVisual()->Repaint();
    // Leaving "All Sizes" hands its rectangle to every size.
    if (current == iconAllSizes)
        for (int i = 1; i < 7; ++i) SizeContainer(i)->SetTagString(stored);
    iconCurrentRect->SetParent(target);
    // A container with no stored rectangle leaves the selection where it is.
    if (!target->TagString().empty()) {
        const TsxRect r = sxStringToRect(target->TagString());
        selectionSource->SetBounds(r.Left, r.Top, sxRectWidth(r), sxRectHeight(r));
    }
    selectionSourceChange(Sender);
}

void TfrmMain::checkAllSizesChange(TObject* Sender) {
    // Setting check boxes below can call this handler again; while syncing, those calls return at
    // once.
    if (FSyncingChecks) return;
    TsxCheckBox* const sizes[] = {check16, check32, check48, check64, check128, check256};
    auto* box = dynamic_cast<TsxCheckBox*>(Sender);
    // The flag is cleared on leaving the scope, even if setting a box throws.
    struct TSyncing {
        bool& Flag;
        explicit TSyncing(bool& F) : Flag(F) { Flag = true; }
        ~TSyncing() { Flag = false; }
    };
    if (box == checkAllSizes) {
        TSyncing syncing(FSyncingChecks);
        for (TsxCheckBox* size : sizes) size->SetIsChecked(checkAllSizes->IsChecked());
    } else if (box && !box->IsChecked()) {
        TSyncing syncing(FSyncingChecks);
        checkAllSizes->SetIsChecked(false);
    }
    // A changed check can alter any preview, so all six are redrawn.
    FUpdateAllSizes = true;
    selectionSourceChange(Sender);
}
