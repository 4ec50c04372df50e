// A panel holding one of each compound editor, filled in as a property panel
// would be, for demos and end-to-end tests. The compounds are named
// "compoundTrackBar", "compoundAngleBar", "compoundTextBox", "compoundMemo",
// "compoundNumberBox", "compoundPopupBox", "compoundColorButton" and
// "compoundImage", and owned by Owner so that a test can find them by name.
#pragma once

#include "controls/sx_controls_panels.h"

class TComponent;
class TsxObject;

// A 300 x 360 panel at (X, Y) on Parent, styled, its rows stacked from the
// top; Owner (which may be nil) owns the panel and the compounds.
TsxPanel* BuildCompoundPanel(TComponent* Owner, TsxObject* Parent, float X, float Y);
