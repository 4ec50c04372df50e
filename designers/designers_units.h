// Registers the units of the design-time editors (and those they use). Each
// editor unit has a registration function of its own in its header, called
// from RegisterDesignerUnits.
#pragma once

void RegisterDesignerUnits();
