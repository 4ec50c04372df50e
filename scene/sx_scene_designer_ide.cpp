/*
 * Owns the one run-time designer and the style editor hook. Installing again keeps the existing
 * designer. Removing clears ActiveDesigner only while it still points at that designer, and then
 * frees it.
 */
#include "scene/sx_scene_designer_ide.h"

#include <utility>

namespace {
TsxIDEDesigner* InstalledDesigner = nullptr;
TsxStyleEditor StyleEditor = nullptr;
}  // namespace

void TsxIDEDesigner::EditStyle(TsxResources* Resources, const std::string& StyleName) {
    TsxDesigner::EditStyle(Resources, StyleName);
    if (StyleEditor) StyleEditor(Resources, StyleName);
}

TsxStyleEditor sxSetStyleEditor(TsxStyleEditor Editor) { return std::exchange(StyleEditor, Editor); }

void sxInstallIDEDesigner() {
    if (InstalledDesigner) return;
    InstalledDesigner = new TsxIDEDesigner(nullptr);
    ActiveDesigner = InstalledDesigner;
}

void sxRemoveIDEDesigner() {
    if (ActiveDesigner == InstalledDesigner) ActiveDesigner = nullptr;
    FreeAndNil(InstalledDesigner);
}
