/*
 * Registers the data classes, then the four data-aware controls in one group, and the navigator's
 * button class for streaming alone, since the navigator creates its buttons itself.
 */
#include "controls/sx_dbctrls.h"

#include "platform/db/db_classes.h"
#include "scene/sx_scene_registry.h"

void sxRegisterDBControls() {
    RegisterDBClasses();
    sxRegisterObjects("DB-Aware", {
        TsxDBNavigator::StaticClass(),
        TsxDBLabel::StaticClass(),
        TsxDBImage::StaticClass(),
        TsxDBTextBox::StaticClass(),
    });
    RegisterClass(TsxNavButton::StaticClass());
}
