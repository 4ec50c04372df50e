// The data-aware controls: the data navigator and the label, image and text
// box that show one field of the current record.
#pragma once

#include "controls/sx_dbctrls_image.h"
#include "controls/sx_dbctrls_label.h"
#include "controls/sx_dbctrls_navigator.h"
#include "controls/sx_dbctrls_textbox.h"

// The unit's initialisation: the data components become known to streams,
// the controls are listed under "DB-Aware", and the navigator's buttons are
// known to streams only.
void sxRegisterDBControls();
