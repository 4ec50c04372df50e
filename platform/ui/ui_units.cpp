#include "platform/ui/ui_units.h"

#include "platform/rtl/units.h"
#include "platform/ui/event_loop_timer.h"

namespace {
// No timer may call back into code whose units are already finalised.
void FinalizeUi() { RemoveAllEventLoopTimers(); }
}  // namespace

void RegisterUiUnits() { RegisterUnit("ui", {}, nullptr, &FinalizeUi); }
