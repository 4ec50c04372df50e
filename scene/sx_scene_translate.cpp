#include "scene/sx_scene_translate.h"

// Languages are not applied by anything yet, so every text stays as it is;
// the language component fills this in with its list of translations.
std::u16string sxTranslate(const std::u16string& Text) { return Text; }
