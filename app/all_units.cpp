/*
 * Registers the canvas, controls and designer units, in that order.
 */
#include "app/all_units.h"

#include "canvas_quartz/canvas_units.h"
#include "controls/controls_units.h"
#include "designers/designers_units.h"

void RegisterAllUnits() {
    RegisterCanvasUnits();
    RegisterControlsUnits();
    RegisterDesignerUnits();
}
