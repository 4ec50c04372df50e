// TsxControl: finding the style object, cloning it into the control and
// re-applying it.
#include "scene/isx_scene.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_resources.h"
#include "scene/sx_scene_translate.h"

namespace {
// The class name less its three-letter prefix, plus "style": TsxButton gives
// "Buttonstyle", which finds "buttonstyle" as names are compared without case.
std::string ClassStyleName(TClass Class) {
    const std::string name = Class->Name;
    return (name.size() > 3 ? name.substr(3) : std::string()) + "style";
}

// The object named Name in Root's tree when it is visual: an object of any
// other kind counts as not found.
TsxVisualObject* FindVisualStyle(TsxObject* Root, const std::string& Name) {
    if (!Root || Name.empty()) return nullptr;
    TsxObject* found = Root->FindResource(Name);
    return found ? found->AsVisual() : nullptr;
}

TsxVisualObject* CloneVisual(TsxVisualObject* Source, TComponent* Owner) {
    return Source->Clone(Owner)->AsVisual();
}

// Restores the scene's update lock however the application ends.
class TUpdateLockScope {
public:
    TUpdateLockScope(IsxScene* Scene, bool Lock) : FScene(Scene) {
        if (!FScene || !Lock) return;
        FSaved = FScene->GetDisableUpdate();
        FScene->SetDisableUpdate(true);
        FLocked = true;
    }
    ~TUpdateLockScope() {
        if (FLocked) FScene->SetDisableUpdate(FSaved);
    }
    TUpdateLockScope(const TUpdateLockScope&) = delete;
    TUpdateLockScope& operator=(const TUpdateLockScope&) = delete;

private:
    IsxScene* FScene;
    bool FSaved = false;
    bool FLocked = false;
};
}  // namespace

TsxObject* TsxControl::SceneStyleRoot() const {
    IsxScene* scene = Scene();
    TsxResources* style = scene ? scene->GetStyle() : nullptr;
    return style ? style->StyleRoot() : nullptr;
}

TsxVisualObject* TsxControl::GetResourceObject() {
    TsxObject* sceneStyle = SceneStyleRoot();

    // An explicit name: the scene's style, the default style when it is
    // loaded, then the live resource objects; the clone forgets the name.
    if (!FResource.empty()) {
        TsxObject* found = sceneStyle ? sceneStyle->FindResource(FResource) : nullptr;
        if (!found && DefaultStyle()) found = DefaultStyle()->FindResource(FResource);
        if (!found) found = sxFindResourceObject(FResource);
        if (TsxVisualObject* visual = found ? found->AsVisual() : nullptr) {
            TsxVisualObject* clone = CloneVisual(visual, this);
            clone->SetResourceName("");
            return clone;
        }
    }

    sxLoadDefaultStyle();
    const std::string ownName = ClassStyleName(ClassType());
    TsxVisualObject* style = FindVisualStyle(sceneStyle, FResource);
    if (!style) style = FindVisualStyle(sceneStyle, ownName);
    // The parent class's style only in the default style.
    if (!style) style = FindVisualStyle(DefaultStyle(), FResource);
    if (!style) style = FindVisualStyle(DefaultStyle(), ownName);
    if (!style && ClassType()->Parent)
        style = FindVisualStyle(DefaultStyle(), ClassStyleName(ClassType()->Parent));
    return style ? CloneVisual(style, this) : nullptr;
}

void TsxControl::SetResource(const std::string& Value) {
    FResource = Value;
    FNeedStyle = true;
    if (!InState(csLoading)) ApplyResource();
}

void TsxControl::ApplyResource() {
    TsxVisualObject::ApplyResource();
    if (!FNeedStyle) return;
    FNeedStyle = false;
    try {
        // Held until it is handed over, so a clone that fails to load goes.
        TOwned<TsxVisualObject> fresh(GetResourceObject());
        if (!fresh) return;
        if (fresh->InState(csLoading)) fresh->LoadedRecursive();
        TUpdateLockScope lock(Scene(), InState(csLoading));
        ReplaceStyleObject(fresh.release());
        SetEffectsStale(true);
    } catch (...) {
        // The control keeps whatever style it had.
    }
}

void TsxControl::ReplaceStyleObject(TsxVisualObject* Fresh) {
    try {
        // Set while the clone has no parent, so nothing realigns yet.
        Fresh->SetAlign(vaContents);
        Fresh->SetDesignHide(false);
        // Always the control's own child, wherever the control puts others.
        TsxObject::AddObject(Fresh);
        // Painted first, behind every other child, and hit last.
        Fresh->SetIndex(0);
        Fresh->SetStored(false);
        Fresh->LockRecursive();
    } catch (...) {
        Fresh->Free();
        throw;
    }
    // The old clone goes only once the new one is in place and bound; a
    // failure on the way puts the old one back.
    TsxVisualObject* old = FStyleObject;
    if (old) {
        FreeStyle();
        // Out of the children meanwhile, so that a part the new style lacks
        // is never found in the old one, which goes next.
        TsxObject::RemoveObject(old);
    }
    FStyleObject = Fresh;
    try {
        ApplyStyle();
    } catch (...) {
        FreeStyle();
        Fresh->Free();
        FStyleObject = old;
        if (old) {
            TsxObject::AddObject(old);
            old->SetIndex(0);
            ApplyStyle();
        }
        throw;
    }
    if (old) old->Free();
}

void TsxControl::UpdateStyle() {
    if (InState(csLoading) || InState(csDestroying)) return;
    TsxObject::UpdateStyle();
    FNeedStyle = true;
    ApplyResource();
}

TsxObject* TsxControl::FindResource(const std::string& Name) {
    if (FStyleObject)
        if (TsxObject* found = FStyleObject->FindResource(Name)) return found;
    return TsxObject::FindResource(Name);
}

void TsxControl::BeforePaint() {
    TsxVisualObject::BeforePaint();
    ApplyResource();
}

void TsxControl::EnterFocus() {
    ApplyResource();
    TsxVisualObject::EnterFocus();
}

void TsxControl::ApplyStyle() {
    if (IsFocused() && CanFocused()) {
        // The focus enlarges the update rectangle; the new style shows its
        // focused look at once.
        SetUpdateRectStale();
        Repaint();
        StartTriggerAnimation(this, "IsFocused");
        ApplyTriggerEffect(this, "IsFocused");
    }
    if (FAutoTranslate && ShowHint() && !Hint().empty()) {
        const std::u16string translated = sxTranslate(Hint());
        IsxScene* scene = Scene();
        if (scene && !scene->GetDesignTime()) SetHint(translated);
    }
}
