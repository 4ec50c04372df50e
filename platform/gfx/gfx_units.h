// Registers the units of the graphics layer.
#pragma once

void RegisterGfxUnits();
