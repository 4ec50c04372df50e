// TsxColorButton: a push button showing a colour in its style's part "fill"
// (a shape, whose fill takes the colour). A click lets the user choose
// another: through the platform colour dialog, which knows no alpha, so the
// chosen colour is opaque; or, with UseStandardDialog off, through the brush
// colour dialog the design tools install, which keeps the alpha.
//
// The controls never call the design tools themselves: the design tools hand
// their dialog in with sxSetBrushColorDialog. Without one the platform colour
// dialog stands in.
#pragma once

#include <functional>
#include <string>

#include "controls/sx_controls_button.h"
#include "scene/sx_scene_link.h"

class TsxShape;

// Shows Color for choosing; true, with the chosen colour (alpha kept) in
// Color, when the user confirmed; false leaves Color as it was.
using TsxBrushColorDialog = std::function<bool(TsxColor& Color)>;
// Installs the brush colour dialog; an empty one removes it.
void sxSetBrushColorDialog(TsxBrushColorDialog Dialog);

class TsxColorButton : public TsxCustomButton {
    SX_CLASS(TsxColorButton, TsxCustomButton)
public:
    // Not translated; opaque black; the platform colour dialog.
    explicit TsxColorButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // "#AARRGGBB".
    std::string Color() const { return sxColorToStr(FColor); }
    // Any colour text (sxStrToColor: text that is no colour is 0). Shows it
    // in the swatch and, unless loading, fires OnChange, also for the same
    // colour.
    void SetColor(const std::string& Value);
    TsxColor IntColor() const { return FColor; }
    bool UseStandardDialog() const { return FUseStandardDialog; }
    void SetUseStandardDialog(bool Value) { FUseStandardDialog = Value; }
    // The style part showing the colour; nullptr without one.
    TsxShape* Swatch() const { return FSwatch.Get(); }

    // The inherited click (modal result, OnClick), then the dialog; a
    // confirmed colour is set. Nothing more once the button is freed.
    void Click() override;

    TNotifyEvent OnChange;

protected:
    ~TsxColorButton() override = default;

    // Binds the part "fill" when it is a shape and shows the colour in it.
    void ApplyStyle() override;
    void FreeStyle() override;

private:
    void ShowColor();
    // The platform colour dialog for Color: true with the chosen (opaque)
    // colour in it.
    static bool ChooseStandardColor(TsxColor& Color);

    TsxColor FColor = 0xFF000000;
    bool FUseStandardDialog = true;
    TsxLink<TsxShape> FSwatch;
};
