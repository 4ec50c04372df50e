// The unit of the extra controls: image list boxes with their thumbnail
// loader, the image viewer, the dock bar, the drop target, the plot grid, the
// glossy button and the compound editors.
#pragma once

#include "controls/sx_extctrls_compound.h"
#include "controls/sx_extctrls_dockbar.h"
#include "controls/sx_extctrls_droptarget.h"
#include "controls/sx_extctrls_glossy_button.h"
#include "controls/sx_extctrls_imagelist.h"
#include "controls/sx_extctrls_plotgrid.h"
#include "controls/sx_extctrls_viewer.h"

// Files the unit's classes under their palette categories: "Ext. Controls",
// "Math", "HUD" and "Items". The dock bar is left to the design tools.
void sxRegisterExtControls();
