// The in-process registry standing in for a design-time host: what a
// package's Register puts on the component palette and which editors it
// installs, kept in order, with the lookup a host makes when its inspector
// shows a property or the user double-clicks a component.
#pragma once

#include <string>
#include <vector>

#include "platform/ide/component_editor.h"
#include "platform/ide/property_editor.h"
#include "platform/rtl/object.h"
#include "platform/rtl/typinfo.h"

class TPersistent;

// The property type a property-editor registration is for: a kind of value,
// or (for class-typed properties) a class, which also covers its descendants.
struct TPropertyType {
    TTypeKind Kind = tkUnknown;
    TClass Class = nullptr;

    static TPropertyType String() { return {tkString, nullptr}; }
    static TPropertyType Of(TClass AClass) { return {tkClass, AClass}; }
    // The class name, or the kind's name ("string" for 8-bit strings).
    std::string Name() const;
    bool operator==(const TPropertyType&) const = default;
};

struct TPaletteRegistration {
    std::string Page;  // empty: registered without a palette button
    TClass ComponentClass = nullptr;
};

struct TComponentEditorRegistration {
    TClass ComponentClass = nullptr;
    TComponentEditorClass Editor = nullptr;
};

struct TPropertyEditorRegistration {
    TPropertyType Type;
    TClass ComponentClass = nullptr;  // nil: any class
    std::string PropertyName;         // empty: any property
    TPropertyEditorClass Editor = nullptr;
};

struct TPackageRecord {
    std::string Package;
    std::string Unit;
    void (*Register)() = nullptr;
};

class TIDERegistry {
public:
    TIDERegistry() = default;
    TIDERegistry(const TIDERegistry&) = delete;
    TIDERegistry& operator=(const TIDERegistry&) = delete;

    // Puts the classes, in order, on the palette page; registering a
    // component class also makes it known for streaming, as a host does.
    void RegisterComponents(const std::string& Page, const std::vector<TClass>& Classes);
    // Components without a palette button image.
    void RegisterNoIcon(const std::vector<TClass>& Classes);
    void RegisterComponentEditor(TClass ComponentClass, TComponentEditorClass Editor);
    // ComponentClass nil and PropertyName empty mean any.
    void RegisterPropertyEditor(const TPropertyType& Type, TClass ComponentClass, const std::string& PropertyName,
                                TPropertyEditorClass Editor);
    void RegisterPackage(const std::string& Package, const std::string& Unit, void (*Register)());

    const std::vector<TPaletteRegistration>& Components() const { return FComponents; }
    const std::vector<TComponentEditorRegistration>& ComponentEditors() const { return FComponentEditors; }
    const std::vector<TPropertyEditorRegistration>& PropertyEditors() const { return FPropertyEditors; }
    const std::vector<TPackageRecord>& Packages() const { return FPackages; }

    // The editor a host would use for the property of components of
    // ComponentClass: the most specific registration (property name and
    // class, then class, then name, then any; within those an exact type
    // before an ancestor of it), the later one among equals. Nil when none.
    TPropertyEditorClass FindPropertyEditor(TClass ComponentClass, const TPropInfo& Prop) const;
    // The registration for the nearest class of the component's ancestry,
    // the later one among equals. Nil when none.
    TComponentEditorClass FindComponentEditor(TClass ComponentClass) const;

    // A new editor bound to the components (the first one's class decides)
    // and the property; nil when no editor is registered for it.
    TOwned<TPropertyEditor> CreatePropertyEditor(const std::vector<TPersistent*>& Components,
                                                 const TPropInfo& Prop, TPropertyEditorHook* Hook) const;
    // A new editor bound to the component; nil when none is registered.
    TOwned<TComponentEditor> CreateComponentEditor(TComponent* Component) const;

    // Drops the palette and editor registrations (package records stay) and
    // makes unknown for streaming again the classes that only this registry
    // made known, as a host does when it unloads a package.
    void Clear();

private:
    std::vector<TPaletteRegistration> FComponents;
    std::vector<TComponentEditorRegistration> FComponentEditors;
    std::vector<TPropertyEditorRegistration> FPropertyEditors;
    std::vector<TPackageRecord> FPackages;
    std::vector<TClass> FMadeKnown;
};

// The registry of this process.
TIDERegistry& IDERegistry();
