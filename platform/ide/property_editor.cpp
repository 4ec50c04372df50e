/*
 * Gives every property editor its binding and the shared reads and writes. Reads come from the
 * first bound component, writes go to all of them, and the hook hears of changes through Modified.
 */
#include "platform/ide/property_editor.h"

#include "platform/rtl/persistent.h"
#include "platform/rtl/sysutils.h"

void TPropertyEditor::Bind(std::vector<TPersistent*> Components, const TPropInfo& Prop, TPropertyEditorHook* Hook) {
    FComponents = std::move(Components);
    // Keeps only the address, so Prop must outlive the editor's use of it.
    FProp = &Prop;
    FHook = Hook;
}

TPersistent* TPropertyEditor::GetComponent(int Index) const {
    if (Index < 0 || Index >= ComponentCount()) RaiseListIndexError(Index);
    return FComponents[static_cast<std::size_t>(Index)];
}

std::string TPropertyEditor::GetName() const { return FProp ? FProp->Name : std::string(); }

void TPropertyEditor::Modified() {
    if (FHook) FHook->Modified(this);
}

// Raises through GetComponent when no component is bound.
std::string TPropertyEditor::GetStrValue() const { return GetStrProp(GetComponent(0), *FProp); }

void TPropertyEditor::SetStrValue(const std::string& Value) {
    for (TPersistent* component : FComponents) SetStrProp(component, *FProp, Value);
}

TObject* TPropertyEditor::GetObjectValue() const { return GetObjectProp(GetComponent(0), *FProp); }

std::string TClassPropertyEditor::GetValue() {
    TObject* value = GetObjectValue();
    return value ? "(" + value->ClassName() + ")" : std::string();
}

// Writes first, so that when the hook hears of the change every component already holds the new
// value.
void TStringPropertyEditor::SetValue(const std::string& Value) {
    SetStrValue(Value);
    Modified();
}
