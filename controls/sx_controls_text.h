// TsxTextControl: the base of every styled control that shows a caption.
//
// It draws nothing itself: its text, font, alignment and foreground brush are
// pushed into the style part "text" (a TsxText), and the foreground brush is
// taken from the style part "foreground" (a TsxBrushObject). A missing part, or
// one of another class, is skipped. The parts are looked up again at each use.
// Each subclass publishes the properties it shows.
#pragma once

#include <string>

#include "scene/isx_text_control.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas_types.h"
#include "scene/sx_classes_font.h"
#include "scene/sx_scene_control.h"

class TsxText;

class TsxTextControl : public TsxControl, public IsxTextControl {
    SX_CLASS(TsxTextControl, TsxControl)
public:
    explicit TsxTextControl(TComponent* AOwner);

    // The stored text, as IsxTextControl hands it to actions.
    std::u16string GetText() const override { return FText; }
    const std::u16string& Text() const { return FText; }
    // Stores the text and shows it in the part "text", else in a style root
    // that is a TsxText; otherwise only repaints.
    void SetText(const std::u16string& Value) override;

    TsxFont* Font() const { return FFont.get(); }
    // Copies Value; the change reaches the part "text" through FontChanged.
    void SetFont(TsxFont* Value) { FFont->Assign(Value); }
    TsxTextAlign TextAlign() const { return FTextAlign; }
    void SetTextAlign(TsxTextAlign Value);
    TsxTextAlign VertTextAlign() const { return FVertTextAlign; }
    void SetVertTextAlign(TsxTextAlign Value);
    // The caption's paint, taken from the part "foreground"; solid black at first.
    TsxBrush* Foreground() const { return FForeground.get(); }

    // The text.
    Variant GetData() override;
    void SetData(const Variant& Value) override;

protected:
    ~TsxTextControl() override;

    // The inherited binding; then the foreground brush of the part
    // "foreground", and the text, alignment and font pushed into the new
    // style; then, when AutoTranslate and not designing, the translated text
    // replaces Text, once per application: a style applied again while the
    // translated text is being set (an auto-sized label measuring it)
    // translates nothing, so a language that maps two texts onto each other
    // cannot recurse.
    void ApplyStyle() override;
    // Copies Font into the part "text".
    virtual void FontChanged(TObject* Sender);

    // The style part "text" when it is a TsxText.
    TsxText* TextPart();

private:
    void ForegroundChanged(TObject* Sender);

    std::u16string FText;
    TOwned<TsxFont> FFont;
    TsxTextAlign FTextAlign = sxTextAlignCenter;
    TsxTextAlign FVertTextAlign = sxTextAlignCenter;
    TOwned<TsxBrush> FForeground;
    bool FTranslating = false;
};
