/*
 * Each Edit casts the edited component to the class it expects and opens that class's designer
 * only when the cast succeeds.
 */
#include "designers/sx_reg_component_editors.h"

#include "controls/sx_actions.h"
#include "designers/sx_dsgn_imglist.h"
#include "designers/sx_dsgn_lang.h"
#include "scene/sx_scene_lang.h"

void TsxImgListEditor::Edit() {
    if (auto* list = As<TsxImageList>(GetComponent())) ShowImageListDesigner(list);
}

void TsxLangEditor::Edit() {
    if (auto* lang = As<TsxLang>(GetComponent())) ShowLangDesigner(lang);
}
