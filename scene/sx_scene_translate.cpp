/*
 * Keeps two process-wide lists, both sorted and case-sensitive: the translation list in force and
 * the collected texts. sxTranslate records each text while collecting. It then maps the text
 * forward through the translation list, or backward from translation to source while ResettingLang
 * is set. Changing language first resets with the old list, then installs a copy of the new one
 * and restyles every scene.
 */
#include "scene/sx_scene_translate.h"

#include <algorithm>
#include <vector>

#include "scene/isx_scene.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_scene_lang_lines.h"
#include "scene/sx_scene_registry.h"

namespace {
TsxWideStringList* TranslationList = nullptr;
TsxWideStringList* CollectLangList = nullptr;
// True only during sxResetLang's pass over the scenes.
bool ResettingLang = false;

TsxWideStringList* NewSortedList() {
    auto* list = new TsxWideStringList();
    list->SetSorted(true);
    list->SetCaseSensitive(true);
    return list;
}
}  // namespace

std::u16string sxTranslate(const std::u16string& Text) {
    if (Text.empty()) return Text;
    if (CollectLangList) CollectLangList->Add(Text);
    if (!TranslationList) return Text;
    std::u16string result;
    if (!ResettingLang) {
        result = sxLangTranslation(*TranslationList, Text);
    } else if (const int i = TranslationList->IndexOfValue(Text); i >= 0) {
        // IndexOfValue finds the line whose translation is Text, and that line's name is turned
        // back into the source text.
        result = sxLangLineSource(TranslationList->GetName(i));
    }
    return result.empty() ? Text : result;
}

void sxLoadLangFromStrings(const TsxWideStrings* Strings) {
    if (!Strings) return;
    sxResetLang();
    if (!TranslationList) TranslationList = NewSortedList();
    TranslationList->Assign(const_cast<TsxWideStrings*>(Strings));
    sxUpdateLang();
}

void sxResetLang() {
    if (!TranslationList) return;
    // Its destructor clears the flag and frees the list even if a scene's restyle throws.
    struct TEndReset {
        ~TEndReset() {
            ResettingLang = false;
            FreeAndNil(TranslationList);
        }
    } endReset;
    ResettingLang = true;
    sxUpdateLang();
}

void sxUpdateLang() {
    // A style change may make or free scenes: each one is looked up again before its turn.
    const std::vector<IsxScene*> scenes = sxSceneList();
    for (IsxScene* scene : scenes) {
        const std::vector<IsxScene*>& now = sxSceneList();
        if (std::find(now.begin(), now.end(), scene) != now.end()) scene->UpdateStyle();
    }
}

void sxCollectLangStart() {
    sxResetLang();
    if (!CollectLangList) CollectLangList = NewSortedList();
}

const TsxWideStringList* sxCollectLangStrings() { return CollectLangList; }

void sxCollectLangFinish() { FreeAndNil(CollectLangList); }

const TsxWideStringList* sxTranslationList() { return TranslationList; }

void sxFreeLangLists() {
    FreeAndNil(CollectLangList);
    FreeAndNil(TranslationList);
}
