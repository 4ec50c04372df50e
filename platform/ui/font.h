// The platform's font record: a face name, a height in pixels (negative: the
// character height, positive: the cell height) and a style set.
#pragma once

#include <string>

#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"

SX_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TSet<TFontStyle>;

// A persistent font description with no platform font behind it; each setter only stores its
// value.
class TFont : public TPersistent {
    SX_CLASS(TFont, TPersistent)
public:
    TFont() = default;

    static void DeclareProperties(TPropertyList& p) {
        // Height and Style declare defaults of 0 and the empty set; Name declares none.
        p.Integer("Height", &TFont::FHeight, &TFont::SetHeight).Default(0);
        p.String("Name", &TFont::FName, &TFont::SetName);
        p.Set("Style", &TFont::FStyle, &TFont::SetStyle).Default(TFontStyles{});
    }

    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value) { FName = Value; }
    int Height() const { return FHeight; }
    void SetHeight(int Value) { FHeight = Value; }
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value) { FStyle = Value; }

    // Copies all three fields from another TFont; any other kind of source is passed to the base
    // Assign.
    void Assign(TPersistent* Source) override {
        if (auto* font = dynamic_cast<TFont*>(Source)) {
            FName = font->FName;
            FHeight = font->FHeight;
            FStyle = font->FStyle;
            return;
        }
        TPersistent::Assign(Source);
    }

private:
    // A new font has the face name "default", a height of 0 and no styles.
    std::string FName = "default";
    int FHeight = 0;
    TFontStyles FStyle;
};
