// Translation of whole texts. Controls pass their translatable texts through
// sxTranslate each time they apply their style and keep the result, so a
// change of language runs two passes over every scene: a reset pass that maps
// every translation a control holds back to its source text, then a pass with
// the new list. The same entry point can also collect every text that passes
// through it, for the language designer.
//
// The lists are process-wide and belong to this module; user-interface thread
// only.
#pragma once

#include <string>

class TsxWideStrings;
class TsxWideStringList;

// Empty for an empty text. While collecting, Text joins the collected texts
// (once). With a language applied: the translation of the first line
// name=translation whose name stands for Text exactly (case-sensitive; a
// name ends at its first "=", so a text holding "=" has a name of its own,
// sx_scene_lang_lines.h), and in the reset pass the source of the first line
// whose translation equals Text. Text itself when nothing is found, the
// translation is empty or Text is not translatable (it holds U+0000).
std::u16string sxTranslate(const std::u16string& Text);

// Applies a copy of Strings (lines source=translation; repeated lines are
// dropped): the texts of every scene go back to their sources, then are
// translated with the new list. Nothing happens for nullptr.
void sxLoadLangFromStrings(const TsxWideStrings* Strings);
// Maps every text of every scene back to its source and drops the list.
// Nothing while no language is applied.
void sxResetLang();
// Re-applies the style of every control of every scene.
void sxUpdateLang();
// Ends translation (sxResetLang) and collects every text passing through
// sxTranslate from now on; texts already collected stay.
void sxCollectLangStart();
// The collected texts, each once, sorted; the module keeps the list. nullptr
// while nothing is being collected.
const TsxWideStringList* sxCollectLangStrings();
void sxCollectLangFinish();

// The list in force, nullptr while no language is applied.
const TsxWideStringList* sxTranslationList();
// Frees both lists when the scene unit finalises.
void sxFreeLangLists();
