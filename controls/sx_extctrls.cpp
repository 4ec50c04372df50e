/*
 * Registers the extra controls with the scene registry, one sxRegisterObjects call per palette
 * category, each passing the list of class objects filed under that category.
 */
#include "controls/sx_extctrls.h"

#include "scene/sx_scene_registry.h"

void sxRegisterExtControls() {
    sxRegisterObjects("Ext. Controls", {
        TsxIPhoneButton::StaticClass(),
        TsxImageListBox::StaticClass(),
        TsxHorzImageListBox::StaticClass(),
        TsxDropTarget::StaticClass(),
        TsxImageViewer::StaticClass(),
    });
    sxRegisterObjects("Math", {TsxPlotGrid::StaticClass()});
    sxRegisterObjects("HUD", {TsxHudImageListBox::StaticClass(), TsxHudHorzImageListBox::StaticClass()});
    sxRegisterObjects("Items", {TsxImageListBoxItem::StaticClass()});
}
