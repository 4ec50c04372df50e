#include "canvas_quartz/canvas_units.h"

#include "scene/scene_units.h"

void RegisterCanvasUnits() { RegisterSceneUnits(); }
