/*
 * Resolves the dotted PropertyName once against the parent into a held object and property record,
 * which subclasses then read filtered by type kind.
 */
#include "scene/sx_ani_property.h"

#include <algorithm>

#include "scene/sx_utils_tokens.h"

void TsxPropertyAnimation::ResolveTarget() {
    if (FTargetObject || !Parent() || FPropertyName.empty()) return;
    TObject* target = Parent();
    std::string name = FPropertyName;
    // GetToken takes off the leading segment. For Fill.Color, Fill is looked up on the parent and
    // followed when it holds an object, leaving Color; a nil object ends the walk with no target.
    while (target && name.find('.') != std::string::npos) {
        const TPropInfo* prop = GetPropInfo(target, GetToken(name, "."));
        if (prop && prop->Kind == tkClass) target = GetObjectProp(target, *prop);
    }
    FTargetObject.Reset(target);
    FTargetName = name;
    // Property tables never change, so the lookup is made once per target.
    FTargetProperty = target ? GetPropInfo(target, name) : nullptr;
}

const TPropInfo* TsxPropertyAnimation::TargetProperty(std::initializer_list<TTypeKind> Kinds) const {
    const TPropInfo* prop = FTargetProperty;
    // A property whose kind is not in Kinds counts as absent.
    if (!TargetObject() || !prop || std::find(Kinds.begin(), Kinds.end(), prop->Kind) == Kinds.end()) return nullptr;
    return prop;
}
