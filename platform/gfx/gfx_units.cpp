/*
 * Registers the "gfx" unit, passing empty and null for the remaining arguments.
 */
#include "platform/gfx/gfx_units.h"

#include "platform/rtl/units.h"

void RegisterGfxUnits() { RegisterUnit("gfx", {}, nullptr, nullptr); }
