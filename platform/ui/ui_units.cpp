/*
 * Registers the unit "ui", whose initialisation registers the form, menu, action, image-list and
 * dialog classes with RegisterClass and whose finalisation removes the event-loop timers still
 * installed.
 */
#include "platform/ui/ui_units.h"

#include "platform/rtl/units.h"
#include "platform/ui/actions.h"
#include "platform/ui/color_dialog.h"
#include "platform/ui/event_loop_timer.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/forms.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menus.h"

namespace {
void InitializeUi() {
    // Each listed class is registered once, each time the unit initialises.
    for (TClass c : {TForm::StaticClass(), TPopupMenu::StaticClass(), TMenuItem::StaticClass(), TAction::StaticClass(),
                     TActionList::StaticClass(), TImageList::StaticClass(), TOpenDialog::StaticClass(),
                     TSaveDialog::StaticClass(), TColorDialog::StaticClass(), TFontDialog::StaticClass()})
        RegisterClass(c);
}
// No timer may call back into code whose units are already finalised.
void FinalizeUi() { RemoveAllEventLoopTimers(); }
}  // namespace

void RegisterUiUnits() { RegisterUnit("ui", {}, &InitializeUi, &FinalizeUi); }
