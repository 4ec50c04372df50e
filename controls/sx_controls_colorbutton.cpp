#include "controls/sx_controls_colorbutton.h"

#include <utility>

#include "platform/ui/color_dialog.h"
#include "scene/sx_objects_shape.h"

namespace {
TsxBrushColorDialog gBrushColorDialog;

// $AARRGGBB to the platform's $00BBGGRR, alpha dropped.
TColor ToPlatformColor(TsxColor Color) { return static_cast<TColor>(sxSwapRedBlue(Color) & 0x00FFFFFFu); }

// The platform's $00BBGGRR to an opaque $FFRRGGBB.
TsxColor FromPlatformColor(TColor Color) {
    return sxSwapRedBlue(static_cast<TsxColor>(Color) & 0x00FFFFFFu) | 0xFF000000u;
}
}  // namespace

void sxSetBrushColorDialog(TsxBrushColorDialog Dialog) { gBrushColorDialog = std::move(Dialog); }

TsxColorButton::TsxColorButton(TComponent* AOwner) : TsxCustomButton(AOwner) { SetAutoTranslate(false); }

void TsxColorButton::DeclareProperties(TPropertyList& p) {
    using T = TsxColorButton;
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(false);
    p.String("Color", &T::Color, &T::SetColor);
    p.Bool("UseStandardDialog", &T::UseStandardDialog, &T::SetUseStandardDialog).Default(true);
    p.Event("OnChange", &T::OnChange);
}

void TsxColorButton::SetColor(const std::string& Value) {
    FColor = sxStrToColor(Value);
    ShowColor();
    if (!InState(csLoading) && OnChange) OnChange(this);
}

void TsxColorButton::ShowColor() {
    if (TsxShape* swatch = FSwatch.Get()) swatch->Fill()->SetSolidColor(FColor);
}

void TsxColorButton::ApplyStyle() {
    TsxCustomButton::ApplyStyle();
    FSwatch.Set(dynamic_cast<TsxShape*>(FindResource("fill")));
    ShowColor();
}

void TsxColorButton::FreeStyle() {
    FSwatch.Set(nullptr);
    TsxCustomButton::FreeStyle();
}

bool TsxColorButton::ChooseStandardColor(TsxColor& Color) {
    TOwned<TColorDialog> dialog(new TColorDialog(nullptr));
    dialog->SetColor(ToPlatformColor(Color));
    if (!dialog->Execute()) return false;
    Color = FromPlatformColor(dialog->Color());
    return true;
}

void TsxColorButton::Click() {
    TWeakRef<TsxColorButton> alive(this);
    TsxCustomButton::Click();
    // Freed by OnClick, or with a form its modal result closed: no dialog.
    if (!alive) return;
    TsxColor chosen = FColor;
    // A copy: the dialog may install another while it is open.
    const TsxBrushColorDialog brushDialog = FUseStandardDialog ? nullptr : gBrushColorDialog;
    const bool confirmed = brushDialog ? brushDialog(chosen) : ChooseStandardColor(chosen);
    // Freed while the dialog was open: the answer has nowhere to go.
    if (alive && confirmed) SetColor(sxColorToStr(chosen));
}
