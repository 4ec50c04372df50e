// Component editors: what a design-time host runs when the user double-clicks
// a component on the form it edits (or picks the editor's command).
//
//   class TsxThingEditor : public TComponentEditor {
//       SX_CLASS(TsxThingEditor, TComponentEditor)
//   public:
//       void Edit() override;  // opens a designer on GetComponent()
//   };
#pragma once

#include "platform/rtl/component.h"
#include "platform/rtl/metaclass.h"
#include "platform/rtl/object.h"

class TComponentEditor : public TObject {
    SX_CLASS(TComponentEditor, TObject)
public:
    TComponentEditor() = default;

    // Set by the host before Edit.
    void Bind(TComponent* AComponent) { FComponent.Reset(AComponent); }
    // Nil before Bind, or once the component is freed.
    TComponent* GetComponent() const { return FComponent.Get(); }

    virtual void Edit() {}

private:
    TWeakRef<TComponent> FComponent;
};

using TComponentEditorClass = const TMetaclass<TComponentEditor>*;
