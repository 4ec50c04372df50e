/*
 * Holds a scene font's four properties, declares how they are stored, and converts them to and
 * from the platform TFont. Every setter goes through Change, which compares first and calls
 * OnChanged only on a real change. Assign, from another font or from a TFont, writes the fields
 * directly and then calls OnChanged once. The stored defaults declared here must match the
 * header's initial values.
 */
#include "scene/sx_classes_font.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/rtl/sysutils.h"
#include "platform/ui/font.h"

namespace {
// Must equal FFamily's initial value, or a fresh font would write its family, or a changed family
// would be skipped.
constexpr const char* DefaultFamily = "Tahoma";
constexpr float DefaultSize = 11;

const TFontStyles BoldItalic{fsBold, fsItalic};
}  // namespace

void TsxFont::DeclareProperties(TPropertyList& p) {
    // A value equal to its Default is left out when storing; Family, a string, uses a Stored
    // predicate instead.
    p.Bool("ClearType", &TsxFont::FClearType, &TsxFont::SetClearType).Default(true);
    p.String("Family", &TsxFont::FFamily, &TsxFont::SetFamily).Stored(&TsxFont::IsFamilyStored);
    p.Float("Size", &TsxFont::FSize, &TsxFont::SetSize).Default(DefaultSize);
    p.Enum("Style", &TsxFont::FStyle, &TsxFont::SetStyle).Default(sxFontRegular);
}

bool TsxFont::IsFamilyStored() const { return FFamily != DefaultFamily; }

void TsxFont::Changed() {
    if (OnChanged) OnChanged(this);
}

template <class T>
void TsxFont::Change(T& Field, const T& Value) {
    if (Field == Value) return;
    Field = Value;
    Changed();
}

void TsxFont::SetClearType(bool Value) { Change(FClearType, Value); }
void TsxFont::SetFamily(const std::string& Value) { Change(FFamily, Value); }
void TsxFont::SetSize(float Value) { Change(FSize, Value); }
void TsxFont::SetStyle(TsxFontStyle Value) { Change(FStyle, Value); }

void TsxFont::Assign(TPersistent* Source) {
    if (auto* font = dynamic_cast<TsxFont*>(Source)) {
        FFamily = font->FFamily;
        FSize = font->FSize;
        FStyle = font->FStyle;
        FClearType = font->FClearType;
        Changed();
        return;
    }
    if (auto* font = dynamic_cast<TFont*>(Source)) {
        FFamily = font->Name();
        // Height may be negative for a character height or positive for a cell height; both become
        // a positive size, so -11 and 11 both give 11.
        FSize = static_cast<float>(std::llabs(font->Height()));
        const TFontStyles style = font->Style();
        if (style.Empty())
            FStyle = sxFontRegular;
        else if (style == TFontStyles{fsBold})
            FStyle = sxFontBold;
        else if (style == TFontStyles{fsItalic})
            FStyle = sxFontItalic;
        else if (style == BoldItalic)
            FStyle = sxFontBoldItalic;
        // Fires even when the copied values equal the old ones.
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

void TsxFont::AssignTo(TPersistent* Dest) {
    auto* font = dynamic_cast<TFont*>(Dest);
    if (!font) return TPersistent::AssignTo(Dest);
    font->SetName(FFamily);
    // Negative: the size is the character height, not the cell height.
    const std::int64_t height = -static_cast<std::int64_t>(Round32(FSize));
    font->SetHeight(static_cast<int>(std::clamp<std::int64_t>(height, INT32_MIN, INT32_MAX)));
    switch (FStyle) {
        case sxFontRegular:
            font->SetStyle({});
            break;
        case sxFontBold:
            font->SetStyle({fsBold});
            break;
        case sxFontItalic:
            font->SetStyle({fsItalic});
            break;
        case sxFontBoldItalic:
            font->SetStyle(BoldItalic);
            break;
        default:
            break;
    }
}
