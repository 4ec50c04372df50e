// Registration of the units of the widget-set stand-in.
#pragma once

// Registers the unit "ui"; its finalisation removes the event-loop timers still installed.
void RegisterUiUnits();
