// TsxPropertyAnimation: what the animations that drive one published property
// share: the dotted PropertyName ("Fill.Color"), resolved from the parent
// when a run starts, and the StartFromCurrent switch. It publishes nothing
// itself; each animation publishes these in its own order.
//
// Resolution walks the segments before the last one: a segment naming an
// object property of the current object moves to that object, any other
// segment is passed over, and a segment whose object is nil leaves the
// animation without a target. The result is kept (weakly: a target that is
// freed is forgotten and resolved again at the next start).
#pragma once

#include <initializer_list>
#include <string>

#include "platform/rtl/object.h"
#include "platform/rtl/typinfo.h"
#include "scene/sx_scene_animation.h"

class TsxPropertyAnimation : public TsxAnimation {
    SX_CLASS(TsxPropertyAnimation, TsxAnimation)
public:
    explicit TsxPropertyAnimation(TComponent* AOwner) : TsxAnimation(AOwner) {}

    const std::string& PropertyName() const { return FPropertyName; }
    void SetPropertyName(const std::string& Value) { FPropertyName = Value; }
    bool StartFromCurrent() const { return FStartFromCurrent; }
    void SetStartFromCurrent(bool Value) { FStartFromCurrent = Value; }
    // The object owning the driven property; nullptr until resolved, and once freed.
    TObject* TargetObject() const { return FTargetObject.Get(); }
    // The driven property's name: the last segment of PropertyName.
    const std::string& TargetName() const { return FTargetName; }

protected:
    ~TsxPropertyAnimation() override = default;

    // Resolves the target unless one is held; needs a parent and a name.
    void ResolveTarget();
    // The driven property when the target is held and the property is of
    // one of Kinds; nullptr otherwise.
    const TPropInfo* TargetProperty(std::initializer_list<TTypeKind> Kinds) const;
    // The object held by the driven property when it is of class kind and
    // the object is a T.
    template <class T>
    T* TargetPropertyObject() const {
        const TPropInfo* prop = TargetProperty({tkClass});
        return prop ? dynamic_cast<T*>(GetObjectProp(TargetObject(), *prop)) : nullptr;
    }

private:
    std::string FPropertyName;
    bool FStartFromCurrent = false;
    TWeakRef<TObject> FTargetObject;
    std::string FTargetName;
    const TPropInfo* FTargetProperty = nullptr;
};
