// The glyphs of the navigator's buttons, as path text.
#pragma once

#include "controls/sx_dbctrls_navigator.h"

const char* sxNavButtonGlyph(TsxNavigateBtn Index);
