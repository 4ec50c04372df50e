// The font description of the scene graph: family, size in canvas units,
// style and subpixel smoothing. Converts from and to the platform's TFont.
#pragma once

#include <string>

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"

// One value, not a set.
SX_ENUM(TsxFontStyle, sxFontRegular, sxFontBold, sxFontItalic, sxFontBoldItalic, sxFontUnderline, sxFontStrikeout)

class TsxFont : public TPersistent {
    SX_CLASS(TsxFont, TPersistent)
public:
    TsxFont() = default;

    static void DeclareProperties(TPropertyList& p);
    // From a TsxFont: copies all four, then OnChanged once. From a TFont:
    // name, absolute height and the style it can express (a style set with
    // underline or strike-out leaves Style alone); ClearType is kept.
    void Assign(TPersistent* Source) override;

    bool ClearType() const { return FClearType; }
    void SetClearType(bool Value);
    const std::string& Family() const { return FFamily; }
    void SetFamily(const std::string& Value);
    float Size() const { return FSize; }
    void SetSize(float Value);
    TsxFontStyle Style() const { return FStyle; }
    void SetStyle(TsxFontStyle Value);

    TNotifyEvent OnChanged;

protected:
    // Into a TFont: name, height -Round(Size) and the style set of the first
    // four styles (underline and strike-out leave the set alone); no event.
    void AssignTo(TPersistent* Dest) override;

private:
    bool IsFamilyStored() const;
    template <class T>
    void Change(T& Field, const T& Value);
    void Changed();

    bool FClearType = true;
    std::string FFamily = "Tahoma";
    float FSize = 11;
    TsxFontStyle FStyle = sxFontRegular;
};
