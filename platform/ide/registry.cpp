/*
 * Keeps registrations in lists, in the order they were made, and answers a host's lookups over
 * them. The Find methods score each matching registration and keep the best, with the later one
 * winning ties. The Create methods make a new editor of the found class and bind it. Clear empties
 * the lists except the packages and unregisters only the classes RegisterComponents made known.
 */
#include "platform/ide/registry.h"

#include <algorithm>

#include "platform/rtl/component.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/sysutils.h"

namespace {
// Steps from Derived up to Base; -1 when Derived is not of Base.
int Distance(TClass Derived, TClass Base) {
    // Counts parent links from Derived until Base: a grandchild of Base gives 2 and Base itself
    // gives 0. A nil Derived, or one not of Base, gives -1.
    int steps = 0;
    for (TClass c = Derived; c; c = c->Parent, ++steps)
        if (c == Base) return steps;
    return -1;
}

// How far the property's type is from the registered one; -1 when it is not of it.
int TypeDistance(const TPropertyType& Type, const TPropInfo& Prop) {
    // Non-class kinds match on kind alone, at distance 0. A class registration matches when the
    // property's class is Type.Class or a descendant of it. A nil class on either side never
    // matches.
    if (Type.Kind != Prop.Kind) return -1;
    if (Type.Kind != tkClass) return 0;
    return Prop.PropClass ? Distance(Prop.PropClass, Type.Class) : -1;
}
}  // namespace

std::string TPropertyType::Name() const {
    if (Kind == tkClass) return Class ? Class->Name : std::string();
    switch (Kind) {
    case tkString: return "string";
    case tkWString: return "widestring";
    case tkInteger: return "integer";
    case tkBool: return "boolean";
    case tkFloat: return "float";
    case tkEnumeration: return "enumeration";
    case tkSet: return "set";
    case tkMethod: return "method";
    default: return "unknown";
    }
}

void TIDERegistry::RegisterComponents(const std::string& Page, const std::vector<TClass>& Classes) {
    for (TClass c : Classes) {
        // Only classes not yet known are registered and recorded in FMadeKnown, so Clear
        // unregisters just those. The palette entry is added either way, even for a repeat.
        if (!GetClass(c->Name)) {
            RegisterClass(c);
            FMadeKnown.push_back(c);
        }
        FComponents.push_back({Page, c});
    }
}

void TIDERegistry::RegisterNoIcon(const std::vector<TClass>& Classes) { RegisterComponents({}, Classes); }

void TIDERegistry::RegisterComponentEditor(TClass ComponentClass, TComponentEditorClass Editor) {
    FComponentEditors.push_back({ComponentClass, Editor});
}

void TIDERegistry::RegisterPropertyEditor(const TPropertyType& Type, TClass ComponentClass,
                                          const std::string& PropertyName, TPropertyEditorClass Editor) {
    FPropertyEditors.push_back({Type, ComponentClass, PropertyName, Editor});
}

void TIDERegistry::RegisterPackage(const std::string& Package, const std::string& Unit, void (*Register)()) {
    FPackages.push_back({Package, Unit, Register});
}

TPropertyEditorClass TIDERegistry::FindPropertyEditor(TClass ComponentClass, const TPropInfo& Prop) const {
    TPropertyEditorClass best = nullptr;
    int bestLevel = -1, bestDistance = 0;
    for (const TPropertyEditorRegistration& r : FPropertyEditors) {
        int distance = TypeDistance(r.Type, Prop);
        if (distance < 0) continue;
        // A class-bound registration needs the component's class to inherit from its class, so
        // with a nil ComponentClass only class-free registrations are left.
        if (r.ComponentClass && (!ComponentClass || !ComponentClass->InheritsFrom(r.ComponentClass))) continue;
        if (!r.PropertyName.empty() && !SameText(r.PropertyName, Prop.Name)) continue;
        // Class binding outweighs name binding: class and name give 3, class alone 2, name alone
        // 1, neither 0. Within a level the smaller type distance wins, and a tie goes to the later
        // registration. How near the component's class is to the registered class is not weighed.
        int level = (r.ComponentClass ? 2 : 0) + (r.PropertyName.empty() ? 0 : 1);
        if (level > bestLevel || (level == bestLevel && distance <= bestDistance)) {
            best = r.Editor;
            bestLevel = level;
            bestDistance = distance;
        }
    }
    return best;
}

TComponentEditorClass TIDERegistry::FindComponentEditor(TClass ComponentClass) const {
    TComponentEditorClass best = nullptr;
    int bestDistance = -1;
    for (const TComponentEditorRegistration& r : FComponentEditors) {
        int distance = Distance(ComponentClass, r.ComponentClass);
        if (distance < 0) continue;
        // bestDistance < 0 takes the first match, and <= lets a later one at the same distance
        // replace it.
        if (bestDistance < 0 || distance <= bestDistance) {
            best = r.Editor;
            bestDistance = distance;
        }
    }
    return best;
}

TOwned<TPropertyEditor> TIDERegistry::CreatePropertyEditor(const std::vector<TPersistent*>& Components,
                                                           const TPropInfo& Prop, TPropertyEditorHook* Hook) const {
    // The first component's class decides the editor, and Bind gets its own copy of the whole
    // list.
    if (Components.empty() || !Components.front()) return nullptr;
    TPropertyEditorClass editorClass = FindPropertyEditor(Components.front()->ClassType(), Prop);
    if (!editorClass) return nullptr;
    TOwned<TPropertyEditor> editor(editorClass->Create());
    editor->Bind(Components, Prop, Hook);
    return editor;
}

TOwned<TComponentEditor> TIDERegistry::CreateComponentEditor(TComponent* Component) const {
    if (!Component) return nullptr;
    TComponentEditorClass editorClass = FindComponentEditor(Component->ClassType());
    if (!editorClass) return nullptr;
    TOwned<TComponentEditor> editor(editorClass->Create());
    editor->Bind(Component);
    return editor;
}

void TIDERegistry::Clear() {
    for (TClass c : FMadeKnown) UnRegisterClass(c);
    FMadeKnown.clear();
    FComponents.clear();
    FComponentEditors.clear();
    FPropertyEditors.clear();
}

TIDERegistry& IDERegistry() {
    // Made at the first call and kept for the rest of the process.
    static TIDERegistry registry;
    return registry;
}
