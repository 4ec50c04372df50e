// What the run-time designer hook forwards to the designer a design-time host
// attaches to the owning form.
#include "platform/ui/forms.h"
#include "scene/sx_scene_designer_ide.h"
#include "scene/sx_scene_object.h"

namespace {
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
    const std::string_view base(BaseName);
    return host->CreateUniqueComponentName("T" + std::string(base.starts_with("Tsx") ? base.substr(3) : base));
}
