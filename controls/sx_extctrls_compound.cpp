/*
 * Registers all eight compound editor classes in a single sxRegisterObjects call under the
 * "Compound" category, in the order they are listed.
 */
#include "controls/sx_extctrls_compound.h"

#include "scene/sx_scene_registry.h"

void sxRegisterCompounds() {
    sxRegisterObjects("Compound", {
        TsxCompoundTrackBar::StaticClass(),
        TsxCompoundAngleBar::StaticClass(),
        TsxCompoundTextBox::StaticClass(),
        TsxCompoundMemo::StaticClass(),
        TsxCompoundNumberBox::StaticClass(),
        TsxCompoundPopupBox::StaticClass(),
        TsxCompoundColorButton::StaticClass(),
        TsxCompoundImage::StaticClass(),
    });
}
