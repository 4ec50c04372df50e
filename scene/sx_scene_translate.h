// Translation of whole texts: controls pass their translatable texts through
// sxTranslate each time they apply their style and keep the result.
#pragma once

#include <string>

// The translation of Text in the language applied; Text itself while no
// language is applied or the language has no translation for it.
std::u16string sxTranslate(const std::u16string& Text);
