/*
 * Maps a source text to its translation-list name by turning each "=" into U+0000, and back again.
 * Translations are read and written under that name. Sources that already hold U+0000 are refused,
 * because their name would clash with a source that holds "=" at the same place.
 */
#include "scene/sx_scene_lang_lines.h"

#include <algorithm>

#include "scene/sx_classes_widestrings.h"

namespace {
constexpr char16_t Equals = u'=';
constexpr char16_t EscapedEquals = u'\0';

std::u16string Replaced(std::u16string Text, char16_t From, char16_t To) {
    std::replace(Text.begin(), Text.end(), From, To);
    return Text;
}
}  // namespace

bool sxIsTranslatable(const std::u16string& Source) { return Source.find(EscapedEquals) == std::u16string::npos; }

// For example, u"a=b" becomes a, U+0000, b, and sxLangLineSource turns that back into u"a=b".
std::u16string sxLangLineName(const std::u16string& Source) { return Replaced(Source, Equals, EscapedEquals); }

std::u16string sxLangLineSource(const std::u16string& Name) { return Replaced(Name, EscapedEquals, Equals); }

std::u16string sxLangTranslation(const TsxWideStrings& List, const std::u16string& Source) {
    return sxIsTranslatable(Source) ? List.GetValue(sxLangLineName(Source)) : std::u16string();
}

bool sxSetLangTranslation(TsxWideStrings& List, const std::u16string& Source, const std::u16string& Translation) {
    if (!sxIsTranslatable(Source)) return false;
    List.SetValue(sxLangLineName(Source), Translation);
    return true;
}
