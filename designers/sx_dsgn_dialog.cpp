// The two ways of reaching the brush designer: the shared modeless window
// and the modal TsxBrushDialog, with the gradient dialog and the colour
// buttons' brush-colour dialog built on it.
#include <cmath>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_colorbutton.h"
#include "controls/sx_controls_window.h"
#include "controls/sx_listbox.h"
#include "controls/sx_tabcontrol.h"
#include "designers/sx_dsgn.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_object.h"

namespace {
// The solid colour the dialog's own brush starts with.
constexpr TsxColor DialogBrushColor = 0xFF808080;
constexpr const char* BrushDesignForm = "sx_dsgn";

// The Application owns each designer, which is built from the stored form named by
// BrushDesignForm.
TsxBrushDesign* NewBrushDesign() { return CreateForm<TsxBrushDesign>(Application(), BrushDesignForm); }
}  // namespace

void ShowBrushDialog(TPersistent* Subject, TComponent* Component) {
    // The shared modeless designer is created on first use and reused after that.
    if (!BrushDesign) BrushDesign = NewBrushDesign();
    TsxBrushDesign& design = *BrushDesign;
    if (!Subject) {
        design.SetComponent(nullptr);
        design.SetBrush(nullptr);
    } else if (auto* brush = dynamic_cast<TsxBrush*>(Subject)) {
        design.SetComponent(Component);
        design.SetBrush(brush);
    } else if (auto* object = dynamic_cast<TsxObject*>(Subject)) {
        design.SetComponent(object);
        design.SetBrush(nullptr);
    }
    design.Show();
    design.BringToFront();
}

TsxBrushDialog::TsxBrushDialog(TComponent* AOwner)
    : TComponent(AOwner),
      FShowStyles{sxBrushNone, sxBrushSolid, sxBrushGradient, sxBrushBitmap, sxBrushResource},
      FBrush(new TsxBrush(sxBrushSolid, DialogBrushColor)) {}

void TsxBrushDialog::DeclareProperties(TPropertyList& p) {
    using T = TsxBrushDialog;
    p.Set("ShowStyles", &T::ShowStyles, &T::SetShowStyles).NoDefault();
    p.Bool("ShowBrushList", &T::ShowBrushList, &T::SetShowBrushList).Default(true);
    p.Bool("ShowMakeResource", &T::ShowMakeResource, &T::SetShowMakeResource).NoDefault();
}

bool TsxBrushDialog::Execute() {
    // Each Execute builds a new designer that TOwned frees on return, so the shared window is
    // never touched.
    TOwned<TsxBrushDesign> design(NewBrushDesign());
    TsxBrushDesign& d = *design;
    d.brushList->SetVisible(FShowBrushList);
    // Without a component the brush list stays hidden, even when ShowBrushList is set.
    if (TComponent* component = Component())
        d.SetComponent(component);
    else
        d.brushList->SetVisible(false);
    // The tab selection is cleared before tabs are hidden, and Realign then lays out the visible
    // ones.
    d.brushTabControl->SetItemIndex(-1);
    for (TsxBrushStyle style : {sxBrushNone, sxBrushSolid, sxBrushGradient, sxBrushBitmap, sxBrushResource})
        d.TabOf(style)->SetVisible(FShowStyles.Contains(style));
    d.brushTabControl->Realign();
    d.btnOK->SetVisible(true);
    d.btnCancel->SetVisible(true);
    // The designer edits the dialog's own brush directly. Callers read the result from Brush()
    // after OK.
    d.SetBrush(FBrush.get());
    d.makeResLayout->SetVisible(FShowMakeResource);
    d.dsgnRoot->SetHeight(d.dsgnRoot->Height() - 1);
    const TsxRect margins = d.HudWindow1->Margins()->Rect();
    // Fits the client height to Layout6's bottom edge plus the window's top and bottom margins,
    // rounded.
    d.SetClientHeight(static_cast<int>(Round(d.Layout6->Position()->Y() + d.Layout6->Height() +
                                                   margins.Top + margins.Bottom)));
    return d.ShowModal() == mrOk;
}

bool ShowGradientDialog(TsxGradient* Gradient) {
    // A null gradient returns false without showing anything.
    if (!Gradient) return false;
    TOwned<TsxBrushDialog> dialog(new TsxBrushDialog(nullptr));
    dialog->Brush()->SetStyle(sxBrushGradient);
    dialog->Brush()->Gradient()->Assign(Gradient);
    dialog->SetShowStyles({sxBrushGradient});
    dialog->SetShowBrushList(false);
    if (!dialog->Execute()) return false;
    // Only OK copies the result back; after cancel the caller's gradient is unchanged.
    Gradient->Assign(dialog->Brush()->Gradient());
    return true;
}

bool ShowSolidColorDialog(TsxColor& Color) {
    TOwned<TsxBrushDialog> dialog(new TsxBrushDialog(nullptr));
    dialog->SetShowStyles({sxBrushSolid});
    dialog->SetShowBrushList(false);
    dialog->Brush()->SetSolidColor(Color);
    if (!dialog->Execute()) return false;
    // Color is written only on OK.
    Color = dialog->Brush()->GetSolidColor();
    return true;
}

namespace {

void InitializeBrushDesignerUnit() {
    RegisterClass(TsxBrushDialog::StaticClass());
    // Installs ShowSolidColorDialog as the brush-colour dialog used by colour buttons.
    // Finalization removes it first.
    sxSetBrushColorDialog(&ShowSolidColorDialog);
}

void FinalizeBrushDesignerUnit() {
    sxSetBrushColorDialog({});
    // A shared designer still open goes before the units it uses.
    if (BrushDesign) BrushDesign->Free();
    UnRegisterClass(TsxBrushDialog::StaticClass());
}
}  // namespace

void RegisterBrushDesignerUnit() {
    // Lists sx_dsgn_bmp among the dependencies because the bitmap page opens TsxBitmapEditor.
    RegisterUnit("sx_dsgn", {"sx_scene", "sx_controls", "sx_textbox", "sx_colors", "sx_tabcontrol", "sx_dsgn_bmp"},
                 &InitializeBrushDesignerUnit, &FinalizeBrushDesignerUnit);
}
