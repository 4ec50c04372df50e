/*
 * Shared behaviour of the bitmap effects: the published Enabled and Trigger properties, the
 * default picture area and origin, and trigger evaluation. The setters and ApplyTrigger end in
 * UpdateParentEffects, which marks the parent visual's effects and update area stale and repaints
 * it. The two helpers give the area and origin for effects whose picture spreads evenly around the
 * object.
 */
#include "scene/sx_effects_base.h"

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene_trigger_condition.h"
#include "scene/sx_scene_visual.h"
#include "scene/sx_utils_tokens.h"

TsxEffect::TsxEffect(TComponent* AOwner) : TsxObject(AOwner) {}

void TsxEffect::DeclareProperties(TPropertyList& p) {
    p.Bool("Enabled", &TsxEffect::Enabled, &TsxEffect::SetEnabled).Default(true);
    p.String("Trigger", &TsxEffect::Trigger, &TsxEffect::SetTrigger);
}

TsxRect TsxEffect::GetRect(const TsxRect& ARect) { return ARect; }

TsxPoint TsxEffect::GetOffset() { return {}; }

void TsxEffect::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    // Only switching the effect on marks the parent's has-effect flag stale.
    if (Value && Parent() && Parent()->IsVisual()) Parent()->SetHasEffectStale(true);
    UpdateParentEffects();
}

void TsxEffect::UpdateParentEffects() {
    // Nothing is marked while loading, without a parent, or when the parent is not visual.
    if (InState(csLoading) || !Parent()) return;
    TsxVisualObject* parent = Parent()->AsVisual();
    if (!parent) return;
    parent->SetEffectsStale(true);
    parent->SetUpdateRectStale();
    // Repaint over the picture's area even when the effect was just switched off.
    const bool enabled = FEnabled;
    FEnabled = true;
    parent->Repaint();
    FEnabled = enabled;
}

void TsxEffect::ApplyTrigger(TsxObject* Instance, const std::string& Trigger) {
    if (FTrigger.empty() || !Instance) return;
    // The Trigger name must occur in the trigger text, ignoring case. Otherwise the effect is left
    // as it is.
    if (LowerCase(FTrigger).find(LowerCase(Trigger)) == std::string::npos) return;
    // The last condition that names a Boolean property of Instance decides.
    bool result = false;
    std::string conditions = FTrigger;
    while (!conditions.empty())
        if (std::optional<bool> holds = sxTriggerConditionHolds(*Instance, GetToken(conditions, ";"))) result = *holds;
    SetEnabled(result);
}

TsxRect sxEffectArea(const TsxRect& ARect, int Margin) {
    TsxRect area = ARect;
    sxInflateRect(area, static_cast<float>(Margin), static_cast<float>(Margin));
    return area;
}

TsxPoint sxEffectOrigin(int Margin) { return {static_cast<float>(Margin), static_cast<float>(Margin)}; }
