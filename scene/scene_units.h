// Registers the units of the scene graph core.
#pragma once

void RegisterSceneUnits();
