#include "scene/sx_scene_designer_ide.h"

#include "platform/ui/forms.h"
#include "scene/sx_scene_object.h"

namespace {
TsxIDEDesigner* InstalledDesigner = nullptr;

// The host's designer of the form AOwner is; nil for anything else and for
// every form of a running program.
THostFormDesigner* HostDesignerOf(TComponent* AOwner) {
    auto* form = As<TCustomForm>(AOwner);
    return form ? form->Designer() : nullptr;
}
}  // namespace

void TsxIDEDesigner::SelectObject(TComponent* AOwner, TsxObject* AObject, const std::vector<TsxObject*>&) {
    if (THostFormDesigner* host = HostDesignerOf(AOwner)) host->SelectOnlyThisComponent(AObject);
}

void TsxIDEDesigner::Modified(TComponent* AOwner) {
    if (THostFormDesigner* host = HostDesignerOf(AOwner)) host->Modified();
}

std::string TsxIDEDesigner::UniqueName(TComponent* AOwner, const std::string& BaseName) {
    THostFormDesigner* host = HostDesignerOf(AOwner);
    if (!host) return {};
    const std::string_view rest = std::string_view(BaseName).starts_with("Tsx") ? std::string_view(BaseName).substr(3)
                                                                                 : std::string_view(BaseName);
    return host->CreateUniqueComponentName("T" + std::string(rest));
}

void sxInstallIDEDesigner() {
    if (InstalledDesigner) return;
    InstalledDesigner = new TsxIDEDesigner(nullptr);
    ActiveDesigner = InstalledDesigner;
}

void sxRemoveIDEDesigner() {
    if (ActiveDesigner == InstalledDesigner) ActiveDesigner = nullptr;
    FreeAndNil(InstalledDesigner);
}
