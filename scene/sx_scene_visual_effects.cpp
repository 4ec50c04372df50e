// TsxVisualObject: what its effect children ask of it and tell it.
#include "scene/sx_effects_base.h"
#include "scene/sx_scene_visual.h"

// Children in index order that are effects and are enabled; the list is built afresh on each call,
// as the two Has...Effect queries below do.
std::vector<TsxEffect*> TsxVisualObject::EnabledEffects() const {
    std::vector<TsxEffect*> result;
    for (int i = 0; i < GetChildrenCount(); ++i) {
        TsxEffect* effect = dynamic_cast<TsxEffect*>(GetChild(i));
        if (effect && effect->Enabled()) result.push_back(effect);
    }
    return result;
}

// Cached until HasEffectStale reports a change; an effect counts when enabled or when it has a
// trigger, and the scan stops at the first match.
bool TsxVisualObject::HasEffect() {
    if (HasEffectStale()) {
        FHasEffectCache = false;
        for (int i = 0; i < GetChildrenCount() && !FHasEffectCache; ++i) {
            TsxEffect* effect = dynamic_cast<TsxEffect*>(GetChild(i));
            FHasEffectCache = effect && (effect->Enabled() || !effect->Trigger().empty());
        }
        SetHasEffectStale(false);
    }
    return FHasEffectCache;
}

bool TsxVisualObject::HasDisablePaintEffect() {
    for (TsxEffect* effect : EnabledEffects())
        if (effect->DisablePaint()) return true;
    return false;
}

bool TsxVisualObject::HasAfterPaintEffect() {
    for (TsxEffect* effect : EnabledEffects())
        if (effect->AfterPaint()) return true;
    return false;
}

// First visual child with ClipParent set, in child order, or null.
TsxVisualObject* TsxVisualObject::GetClipParentChild() {
    for (int i = 0; i < GetChildrenCount(); ++i) {
        TsxVisualObject* child = GetChild(i)->AsVisual();
        if (child && child->ClipParent()) return child;
    }
    return nullptr;
}

// Does nothing unless this object has an effect; otherwise marks its own effect pictures stale and
// those of each ancestor that has one.
void TsxVisualObject::UpdateEffects() {
    if (!HasEffect()) return;
    FEffectsStale = true;
    for (TsxVisualObject* ancestor = VisualParent(); ancestor; ancestor = ancestor->VisualParent())
        if (ancestor->HasEffect()) ancestor->FEffectsStale = true;
}
