// The drag of a control inside the program (TControl::BeginDrag): one at a
// time, driven by the pointer events that reach any control of the program.
// Kept apart from files dragged in from other programs (AcceptFiles).
#pragma once

class TControl;

// Starts (or, for a drag that is not Immediate, arms) the drag of Source,
// cancelling one that runs.
void StartControlDrag(TControl& Source, bool Immediate, int Threshold);
// Ends the drag that runs: with Drop, on the control under the pointer when
// its last DragOver accepted; the source hears DoEndDrag either way.
void StopControlDrag(bool Drop);
// The control being dragged (also while it waits for its threshold);
// nullptr when none.
TControl* ControlDragSource();
