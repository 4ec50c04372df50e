/*
 * Registers the controls units first, then each design-time editor unit in turn, through the
 * registration function that each editor's header declares.
 */
#include "designers/designers_units.h"

#include "controls/controls_units.h"
#include "designers/sx_dsgn.h"
#include "designers/sx_dsgn_bmp.h"
#include "designers/sx_dsgn_imglist.h"
#include "designers/sx_dsgn_lang.h"
#include "designers/sx_dsgn_path.h"
#include "designers/sx_dsgn_styles.h"
#include "designers/sx_inspector.h"
#include "designers/sx_scenedesign.h"

void RegisterDesignerUnits() {
    RegisterControlsUnits();
    RegisterSceneDesignUnit();
    RegisterBitmapEditorUnit();
    RegisterBrushDesignerUnit();
    RegisterLangDesignerUnit();
    RegisterImageListDesignerUnit();
    RegisterPathDesignerUnit();
    RegisterInspectorUnit();
    RegisterStyleDesignerUnit();
}
