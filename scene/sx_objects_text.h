// TsxText: a piece of text drawn inside the object's rectangle, aligned both
// ways, wrapped at the rectangle's width or not, optionally stretched to fill
// the rectangle, and optionally sizing the object to the text. The fill brush
// is the text colour. The object's data is its text.
#pragma once

#include <string>

#include "scene/sx_classes_font.h"
#include "scene/sx_objects_shape.h"

class TsxText : public TsxShape {
    SX_CLASS(TsxText, TsxShape)
public:
    // Black text, no stroke, Tahoma 11, centred both ways, wrapped.
    explicit TsxText(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);
    void Paint() override;
    // The rectangle the text is laid out in (the local one, or the room
    // around a stretched text, scaled as it is), with the canvas's text
    // overhang around it.
    TsxPaintArea GetPaintArea() override;
    // The inherited realignment, then AdjustSize when AutoSize.
    void Realign() override;
    // The text, as a wide string.
    Variant GetData() override;
    void SetData(const Variant& Value) override;

    const std::u16string& Text() const { return FText; }
    void SetText(const std::u16string& Value);
    TsxFont* Font() const { return FFont.get(); }
    void SetFont(TsxFont* Value);
    TsxTextAlign HorzTextAlign() const { return FHorzTextAlign; }
    void SetHorzTextAlign(TsxTextAlign Value) { ChangePicture(FHorzTextAlign, Value); }
    TsxTextAlign VertTextAlign() const { return FVertTextAlign; }
    void SetVertTextAlign(TsxTextAlign Value) { ChangePicture(FVertTextAlign, Value); }
    // Changes the picture only; an auto-sized text is measured again at the
    // next change of its text, font or layout.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value) { ChangePicture(FWordWrap, Value); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    // Switching it on switches AutoSize off.
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);

    // With AutoSize, a canvas and some text: an unwrapped text takes its
    // measured width plus half the font size, and a text not centred
    // vertically its measured height; then the parent realigns.
    void AdjustSize();

protected:
    ~TsxText() override;

    virtual void FontChanged(TObject* Sender);

private:
    // A stretched text is laid out unwrapped in Rect, which Scale maps so
    // that the measured text fills the object.
    struct TStretchedLayout {
        TsxRect Rect;
        TsxMatrix Scale;
    };
    TStretchedLayout LayOutStretched(TsxCanvas& Canvas);
    void PaintStretched(TsxCanvas& Canvas, float Opacity);

    std::u16string FText;
    TOwned<TsxFont> FFont;
    TsxTextAlign FVertTextAlign = sxTextAlignCenter;
    TsxTextAlign FHorzTextAlign = sxTextAlignCenter;
    bool FWordWrap = true;
    bool FAutoSize = false;
    bool FStretch = false;
};
