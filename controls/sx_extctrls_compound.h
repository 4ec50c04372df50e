// The compound editors of the extra controls' unit: a caption beside a track
// bar, angle button, text box, memo, number box, pop-up box, colour button or
// image, the rows a property panel is made of.
#pragma once

#include "controls/sx_extctrls_compound_bars.h"
#include "controls/sx_extctrls_compound_editors.h"

// Files the eight compound editors under "Compound"; runs after the unit's
// other registrations.
void sxRegisterCompounds();
