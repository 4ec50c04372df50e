// The lines of a translation list: "name=translation", the name standing for
// a source text. A name ends at its first "=", so a source that holds "=" is
// kept under a name with every "=" turned into U+0000: no line read from a
// text can hold that code unit (a text ends at its first U+0000), so the
// lines of earlier lists keep their meaning, and a source without "=" is its
// own name as it always was. A source that holds U+0000 itself would share
// its name with one holding "=" there: it is not translatable.
//
//   sxSetLangTranslation(*lang->GetLang(u"fr"), u"1+1=2", u"1+1=deux");
//   sxLangTranslation(*lang->GetLang(u"fr"), u"1+1=2");   // u"1+1=deux"
#pragma once

#include <string>

class TsxWideStrings;

// False for a source holding U+0000.
bool sxIsTranslatable(const std::u16string& Source);

// The name under which Source's translation is kept.
std::u16string sxLangLineName(const std::u16string& Source);
// The source a name stands for.
std::u16string sxLangLineSource(const std::u16string& Name);

// The translation of Source in List; empty when it has none or is not
// translatable.
std::u16string sxLangTranslation(const TsxWideStrings& List, const std::u16string& Source);
// Source's translation in List := Translation; an empty one removes it.
// False, and List unchanged, for a source that is not translatable.
bool sxSetLangTranslation(TsxWideStrings& List, const std::u16string& Source, const std::u16string& Translation);
