// TsxIPhoneButton: the glossy button, a bitmap button ("iphonebuttonstyle")
// whose style part "background" takes a brush of the button's own. In the
// default style that part is a rounded rectangle under a glossy overlay.
#pragma once

#include "controls/sx_controls_glyph_buttons.h"

class TsxBrush;

class TsxIPhoneButton : public TsxBitmapButton {
    SX_CLASS(TsxIPhoneButton, TsxBitmapButton)
public:
    // Background solid $FF808080.
    explicit TsxIPhoneButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxBrush* Background() const { return FBackground.get(); }
    // Copies Value.
    void SetBackground(TsxBrush* Value);

protected:
    ~TsxIPhoneButton() override;

    // The inherited binding, then the part "background", when it is a
    // shape, gets a copy of Background as its fill.
    void ApplyStyle() override;

private:
    // Copies Background into the part; without an applied style the copy
    // waits for ApplyStyle.
    void BackgroundChanged(TObject* Sender);

    TOwned<TsxBrush> FBackground;
};
