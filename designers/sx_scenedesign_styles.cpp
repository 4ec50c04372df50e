#include "designers/sx_scenedesign_styles.h"

#include <string>
#include <vector>

#include "scene/isx_scene.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_designer.h"
#include "scene/sx_scene_resources.h"

namespace {
// A name the designer makes unique on Owner's form; Fallback without a designer.
std::string DesignerName(TComponent* Owner, const std::string& BaseName, const std::string& Fallback) {
    return ActiveDesigner ? ActiveDesigner->UniqueName(Owner, BaseName) : Fallback;
}

// An empty style tree, named by the designer when there is one.
TsxObject* NewStyleRoot(TComponent* Owner) {
    auto* root = new TsxBackground(nullptr);
    if (ActiveDesigner) root->SetName(ActiveDesigner->UniqueName(Owner, root->ClassName()));
    return root;
}

// The scene's style resources; when it has none, new ones owned by the
// scene's owner, holding an empty tree, become its style.
TsxResources& SceneStyle(IsxScene& Scene) {
    if (TsxResources* style = Scene.GetStyle()) return *style;
    TComponent* owner = Scene.GetOwner();
    auto* style = new TsxResources(owner);
    style->SetStyleRoot(new TsxBackground(nullptr));
    if (ActiveDesigner) style->SetName(ActiveDesigner->UniqueName(owner, style->ClassName()));
    Scene.SetStyle(style);
    return *style;
}

TsxObject& StyleRootOf(TsxResources& Style, TComponent* Owner) {
    if (!Style.StyleRoot()) Style.SetStyleRoot(NewStyleRoot(Owner));
    return *Style.StyleRoot();
}

// The name a control finds its style by when Resource is empty: TsxButton
// gives "ButtonStyle".
std::string ClassStyleName(const TsxControl& Control) { return (Control.ClassName() + "Style").substr(3); }

// A copy of the style Control uses now, free to move and put into Root. The
// copy belongs to Root's tree alone: it must not go when Control does.
TsxVisualObject* CopyStyleInto(TsxControl& Control, TsxObject& Root) {
    TsxVisualObject* copy = Control.GetResourceObject();
    if (!copy) return nullptr;
    if (TComponent* owner = copy->Owner()) owner->RemoveComponent(copy);
    copy->SetAlign(vaNone);
    copy->SetParent(&Root);
    return copy;
}

// The controls inside a copied style, the copy first when it is one.
std::vector<TsxControl*> ControlsWithin(TsxObject& Copy) {
    std::vector<TsxObject*> objects;
    Copy.AddControlsToList(objects);
    std::vector<TsxControl*> controls;
    for (TsxObject* obj : objects)
        if (TsxControl* control = obj->AsControl()) controls.push_back(control);
    return controls;
}
}  // namespace

void sxEditDefaultStyle(TsxControl& Control) {
    IsxScene* scene = Control.Scene();
    if (!scene) return;
    TComponent* owner = scene->GetOwner();
    TsxResources& style = SceneStyle(*scene);
    const std::string name = Control.Resource().empty() ? ClassStyleName(Control) : Control.Resource();
    TsxObject& root = StyleRootOf(style, owner);
    if (!root.FindResource(name)) {
        if (TsxVisualObject* copy = CopyStyleInto(Control, root)) {
            // A style found by an explicit name comes without one.
            if (copy->ResourceName().empty()) copy->SetResourceName(name);
            for (TsxControl* inner : ControlsWithin(*copy)) {
                const std::string innerName = inner->Resource().empty() ? ClassStyleName(*inner) : inner->Resource();
                if (root.FindResource(innerName)) continue;
                if (TsxVisualObject* innerCopy = CopyStyleInto(*inner, root)) innerCopy->SetResourceName(innerName);
            }
        }
    }
    if (ActiveDesigner) ActiveDesigner->EditStyle(&style, name);
}

void sxEditCustomStyle(TsxControl& Control) {
    IsxScene* scene = Control.Scene();
    if (!scene) return;
    TComponent* owner = scene->GetOwner();
    TsxResources& style = SceneStyle(*scene);
    if (Control.Resource().empty() && ActiveDesigner)
        Control.SetResource(ActiveDesigner->UniqueName(owner, Control.Name() + "Style"));
    TsxObject& root = StyleRootOf(style, owner);
    if (!root.FindResource(Control.Resource())) {
        if (TsxVisualObject* copy = CopyStyleInto(Control, root)) {
            const std::string name = DesignerName(owner, Control.Name() + "Style", Control.Name());
            copy->SetResourceName(name);
            Control.SetResource(name);
            for (TsxControl* inner : ControlsWithin(*copy)) {
                if (root.FindResource(inner->Resource())) continue;
                TsxVisualObject* innerCopy = CopyStyleInto(*inner, root);
                if (!innerCopy || !ActiveDesigner) continue;
                const std::string innerName = ActiveDesigner->UniqueName(owner, Control.Name() + inner->ResourceName());
                innerCopy->SetResourceName(innerName);
                inner->SetResource(innerName);
            }
        }
    }
    if (ActiveDesigner) ActiveDesigner->EditStyle(&style, Control.Resource());
}
