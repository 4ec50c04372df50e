#include "scene/sx_scene_designer_ide.h"

namespace {
TsxIDEDesigner* InstalledDesigner = nullptr;
}  // namespace

void sxInstallIDEDesigner() {
    if (InstalledDesigner) return;
    InstalledDesigner = new TsxIDEDesigner(nullptr);
    ActiveDesigner = InstalledDesigner;
}

void sxRemoveIDEDesigner() {
    if (ActiveDesigner == InstalledDesigner) ActiveDesigner = nullptr;
    FreeAndNil(InstalledDesigner);
}
