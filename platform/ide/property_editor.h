// Property editors: what a design-time host's object inspector calls on the
// property it shows. The host makes one editor per shown property from the
// registered editor class (registry.h), binds it to the components being
// edited and to the property, then asks for attributes and the displayed
// value, offers the listed values, stores typed text and runs Edit for the
// edit button. Editors hold no state of their own between calls.
//
//   class TsxThingProperty : public TClassPropertyEditor {
//       SX_CLASS(TsxThingProperty, TClassPropertyEditor)
//   public:
//       TPropertyAttributes GetAttributes() override { return {paDialog, paReadOnly}; }
//       std::string GetValue() override { return "(Thing)"; }
//       void Edit() override;  // opens a window on GetObjectValue(), then Modified()
//   };
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/metaclass.h"
#include "platform/rtl/object.h"
#include "platform/rtl/typinfo.h"

class TPersistent;
class TPropertyEditor;

// How the inspector treats a property: a drop-down of offered values, the
// value's own properties listed below it, an edit button, working while
// several components are selected, no typing in the value field, revertable
// to the inherited value.
SX_ENUM(TPropertyAttribute, paValueList, paSubProperties, paDialog, paMultiSelect, paReadOnly, paRevertable)
using TPropertyAttributes = TSet<TPropertyAttribute>;

// The host side of an editor: told when the editor changed the value, so the
// host can mark the form as changed.
class TPropertyEditorHook {
public:
    virtual ~TPropertyEditorHook() = default;
    virtual void Modified(TPropertyEditor* Sender) = 0;
};

class TPropertyEditor : public TObject {
    SX_CLASS(TPropertyEditor, TObject)
public:
    TPropertyEditor() = default;

    // Set by the host before any other call: the edited components (the
    // first is the one the value is read from; values are written to all),
    // the property, and the hook (may be nil: modified then goes nowhere).
    void Bind(std::vector<TPersistent*> Components, const TPropInfo& Prop, TPropertyEditorHook* Hook);

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    // EListError for an index outside 0 .. ComponentCount() - 1.
    TPersistent* GetComponent(int Index) const;
    // Nil before Bind.
    const TPropInfo* PropInfo() const { return FProp; }
    std::string GetName() const;

    virtual TPropertyAttributes GetAttributes() { return {paRevertable}; }
    // The text the inspector shows in the value field.
    virtual std::string GetValue() { return {}; }
    // The values offered in the drop-down list (paValueList), in order.
    virtual std::vector<std::string> GetValues() { return {}; }
    // Stores text typed into the value field.
    virtual void SetValue(const std::string& Value) {}
    // The edit button or a double click.
    virtual void Edit() {}

    // Tells the hook that the value changed.
    void Modified();

protected:
    // The property of the first component; of every component when writing.
    std::string GetStrValue() const;
    void SetStrValue(const std::string& Value);
    TObject* GetObjectValue() const;

private:
    std::vector<TPersistent*> FComponents;
    const TPropInfo* FProp = nullptr;
    TPropertyEditorHook* FHook = nullptr;
};

// Editors of properties that hold a persistent sub-object: the object's own
// properties are listed below it, and the value field shows the class name.
class TClassPropertyEditor : public TPropertyEditor {
    SX_CLASS(TClassPropertyEditor, TPropertyEditor)
public:
    TPropertyAttributes GetAttributes() override { return {paMultiSelect, paSubProperties, paReadOnly}; }
    // "(" + the value's class name + ")"; "" when the value is nil.
    std::string GetValue() override;
};

// Editors of 8-bit string properties: the value field shows and takes the text.
class TStringPropertyEditor : public TPropertyEditor {
    SX_CLASS(TStringPropertyEditor, TPropertyEditor)
public:
    TPropertyAttributes GetAttributes() override { return {paMultiSelect, paRevertable}; }
    std::string GetValue() override { return GetStrValue(); }
    // Writes the text to every edited component, then Modified().
    void SetValue(const std::string& Value) override;
};

// A registered editor class: its name, and new instances for the host.
using TPropertyEditorClass = const TMetaclass<TPropertyEditor>*;
