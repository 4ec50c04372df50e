/*
 * Key-frame animations. A TsxKeys collection holds keys whose times are clamped into 0 to 1. On
 * each frame, TsxKeyAnimation::CurrentKeys finds the neighbouring pair of keys around the eased
 * progress and rescales the progress between them. The colour and float subclasses then
 * interpolate those two keys' values into the target property. With StartFromCurrent, Start
 * overwrites the first key's value with the target's current value.
 */
#include "scene/sx_ani_keys.h"

#include <algorithm>

#include "scene/sx_ani_color.h"
#include "scene/sx_classes_interpolation.h"

// Keys --------------------------------------------------------------------------

TsxKey::TsxKey(TCollection* ACollection) : TCollectionItem(ACollection) {}

void TsxKey::DeclareProperties(TPropertyList& p) { p.Float("Key", &TsxKey::Key, &TsxKey::SetKey); }

// The clamp keeps each key inside the 0 to 1 range that the progress covers: 1.5 becomes 1 and
// -0.2 becomes 0.
void TsxKey::SetKey(float Value) { FKey = std::clamp(Value, 0.0f, 1.0f); }

TsxColorKey::TsxColorKey(TCollection* ACollection) : TsxKey(ACollection) {}

void TsxColorKey::DeclareProperties(TPropertyList& p) {
    p.String("Value", &TsxColorKey::Value, &TsxColorKey::SetValue);
}

// A source of another class goes to the base Assign. A matching source's key passes through
// SetKey, so it is clamped again.
void TsxColorKey::Assign(TPersistent* Source) {
    auto* key = dynamic_cast<TsxColorKey*>(Source);
    if (!key) return TsxKey::Assign(Source);
    SetKey(key->Key());
    FValue = key->FValue;
}

TsxFloatKey::TsxFloatKey(TCollection* ACollection) : TsxKey(ACollection) {}

void TsxFloatKey::DeclareProperties(TPropertyList& p) {
    p.Float("Value", &TsxFloatKey::Value, &TsxFloatKey::SetValue);
}

void TsxFloatKey::Assign(TPersistent* Source) {
    auto* key = dynamic_cast<TsxFloatKey*>(Source);
    if (!key) return TsxKey::Assign(Source);
    SetKey(key->Key());
    FValue = key->FValue;
}

TsxKeys::TsxKeys(TClass ItemClass, TPersistent* AOwner) : TCollection(ItemClass, AOwner) {}

// Scans neighbouring pairs in collection order and returns the first match. For keys 0, 0.5, 1 and
// Time 0.5, it returns the pair 0 and 0.5. Unsorted keys can leave times unmatched: with keys 0,
// 0.8, 0.4, Time 0.9 finds no pair.
bool TsxKeys::FindKeys(float Time, TsxKey*& Key1, TsxKey*& Key2) const {
    for (int i = 0; i + 1 < Count(); ++i) {
        TsxKey* first = GetKey(i);
        TsxKey* second = GetKey(i + 1);
        if (first->Key() <= Time && Time <= second->Key()) {
            Key1 = first;
            Key2 = second;
            return true;
        }
    }
    return false;
}

// Key-frame animations ----------------------------------------------------------

TsxKeyAnimation::TsxKeyAnimation(TComponent* AOwner, TClass KeyClass)
    : TsxPropertyAnimation(AOwner), FKeys(new TsxKeys(KeyClass, this)) {
    FKeys->PropName = "Keys";
}

TsxKeyAnimation::~TsxKeyAnimation() = default;

// Example: keys 0.2 and 0.6 with t = 0.5 give Progress (0.5 - 0.2) / (0.6 - 0.2) = 0.75. Two keys
// at the same time return false before the division, which would otherwise divide by zero. On
// false, Progress is not written.
bool TsxKeyAnimation::CurrentKeys(TsxKey*& Key1, TsxKey*& Key2, float& Progress) const {
    const float t = NormalizedTime();
    if (!FKeys->FindKeys(t, Key1, Key2) || Key2->Key() == Key1->Key()) return false;
    Progress = (t - Key1->Key()) / (Key2->Key() - Key1->Key());
    return true;
}

TsxColorKeyAnimation::TsxColorKeyAnimation(TComponent* AOwner)
    : TsxKeyAnimation(AOwner, TsxColorKey::StaticClass()) {}

void TsxColorKeyAnimation::DeclareProperties(TPropertyList& p) {
    p.String("PropertyName", &TsxColorKeyAnimation::PropertyName, &TsxColorKeyAnimation::SetPropertyName);
    p.Object("Keys", &TsxColorKeyAnimation::Keys, &TsxColorKeyAnimation::SetKeys);
    p.Bool("StartFromCurrent", &TsxColorKeyAnimation::StartFromCurrent,
           &TsxColorKeyAnimation::SetStartFromCurrent);
}

void TsxColorKeyAnimation::Start() {
    ResolveTarget();
    TsxColor current;
    const TPropInfo* prop = TargetProperty(ColorKinds);
    // The read's result is checked, so an unreadable colour leaves the first key alone. The colour
    // is stored as text, the same form the keys are parsed from.
    if (StartFromCurrent() && Keys()->Count() > 0 && prop && sxGetColorProp(TargetObject(), *prop, current))
        Keys()->ItemAs<TsxColorKey>(0)->SetValue(sxColorToStr(current));
    TsxAnimation::Start();
}

// Key values are parsed from text on every frame. The casts rely on the collection holding
// TsxColorKey items, the key class the constructor passes.
void TsxColorKeyAnimation::ProcessAnimation() {
    const TPropInfo* prop = TargetProperty(ColorKinds);
    TsxKey *key1, *key2;
    float progress;
    if (!prop || !CurrentKeys(key1, key2, progress)) return;
    const TsxColor from = sxStrToColor(static_cast<TsxColorKey*>(key1)->Value());
    const TsxColor to = sxStrToColor(static_cast<TsxColorKey*>(key2)->Value());
    sxSetColorProp(TargetObject(), *prop, sxInterpolateColor(from, to, progress));
}

TsxFloatKeyAnimation::TsxFloatKeyAnimation(TComponent* AOwner)
    : TsxKeyAnimation(AOwner, TsxFloatKey::StaticClass()) {}

void TsxFloatKeyAnimation::DeclareProperties(TPropertyList& p) {
    p.String("PropertyName", &TsxFloatKeyAnimation::PropertyName, &TsxFloatKeyAnimation::SetPropertyName);
    p.Object("Keys", &TsxFloatKeyAnimation::Keys, &TsxFloatKeyAnimation::SetKeys);
    p.Bool("StartFromCurrent", &TsxFloatKeyAnimation::StartFromCurrent,
           &TsxFloatKeyAnimation::SetStartFromCurrent);
}

void TsxFloatKeyAnimation::Start() {
    ResolveTarget();
    const TPropInfo* prop = TargetProperty({tkFloat});
    if (StartFromCurrent() && Keys()->Count() > 0 && prop)
        Keys()->ItemAs<TsxFloatKey>(0)->SetValue(static_cast<float>(GetFloatProp(TargetObject(), *prop)));
    TsxAnimation::Start();
}

// With no float property, fewer than two keys, or progress outside the span of the keys, nothing
// is written and the property keeps its last value.
void TsxFloatKeyAnimation::ProcessAnimation() {
    const TPropInfo* prop = TargetProperty({tkFloat});
    TsxKey *key1, *key2;
    float progress;
    if (!prop || !CurrentKeys(key1, key2, progress)) return;
    const float from = static_cast<TsxFloatKey*>(key1)->Value();
    const float to = static_cast<TsxFloatKey*>(key2)->Value();
    SetFloatProp(TargetObject(), *prop, sxInterpolateSingle(from, to, progress));
}
