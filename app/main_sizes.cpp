// The size panel: which size is current, its own selection rectangle, and
// which sizes show the style.
#include "app/main_form.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_label.h"
#include "scene/sx_classes_geometry_text.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_objects_shapes.h"

void TfrmMain::selectionSourceChange(TObject* Sender) {
    // Nothing is composed without a current style, and the style list is
    // not part of the window yet.
}

void TfrmMain::listStyleChange(TObject* Sender) {
    FUpdateAllSizes = true;
    selectionSourceChange(Sender);
}

void TfrmMain::image64MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y) {
    auto* image = dynamic_cast<TsxObject*>(Sender);
    TsxObject* target = image ? image->Parent() : nullptr;
    TsxObject* current = iconCurrentRect->Parent();
    if (!target || target == current) return;
    const std::string stored = sxRectToString(selectionSource->GetParentedRect());
    current->SetTagString(stored);
    if (current->AsVisual()) current->AsVisual()->Repaint();
    // Leaving "All Sizes" hands its rectangle to every size.
    if (current == iconAllSizes)
        for (int i = 1; i < 7; ++i) SizeContainer(i)->SetTagString(stored);
    iconCurrentRect->SetParent(target);
    if (!target->TagString().empty()) {
        const TsxRect r = sxStringToRect(target->TagString());
        selectionSource->SetBounds(r.Left, r.Top, sxRectWidth(r), sxRectHeight(r));
    }
    selectionSourceChange(Sender);
}

void TfrmMain::checkAllSizesChange(TObject* Sender) {
    if (FSyncingChecks) return;
    TsxCheckBox* const sizes[] = {check16, check32, check48, check64, check128, check256};
    auto* box = dynamic_cast<TsxCheckBox*>(Sender);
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
    FUpdateAllSizes = true;
    selectionSourceChange(Sender);
}
