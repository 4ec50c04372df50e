/*
 * Provides the frame shared by every compound editor. The constructor sizes the control and adds
 * the caption label on the left. The protected helpers build further parts for subclasses.
 * AdoptPart names a part, locks it, keeps it out of storage and marks it a sub-component before
 * placing it on a parent. AddHolder adds an unnamed layout container, and AddValueLabel puts a
 * value label inside a right-aligned holder.
 */
#include "controls/sx_extctrls_compound_base.h"

#include "platform/rtl/object.h"

TsxCustomCompound::TsxCustomCompound(TComponent* AOwner, float Width, float Height) : TsxControl(AOwner) {
    SetWidth(Width);
    SetHeight(Height);
    auto* label = new TsxLabel(this);
    AdoptPart(*label, "TextLabel", *this);
    label->SetAlign(vaLeft);
    label->SetWidth(70);
    label->SetText(u"Caption");
    label->SetTextAlign(sxTextAlignFar);
    label->SetWordWrap(false);
    // The margins reach only the label's style, which covers the whole
    // label; the padding keeps the caption off the editor.
    label->Margins()->SetRight(5);
    label->Padding()->SetRight(5);
    FTextLabel.Set(label);
}

void TsxCustomCompound::DeclareProperties(TPropertyList& p) {
    using T = TsxCustomCompound;
    p.Object("TextLabel", &T::TextLabel, nullptr);
    p.Event("OnChange", &T::OnChange);
}

void TsxCustomCompound::AdoptPart(TsxVisualObject& Part, const char* Name, TsxVisualObject& Parent) {
    Part.SetName(Name);
    Part.SetLocked(true);
    Part.SetStored(false);
    Part.SetSubComponent(true);
    Parent.AddObject(&Part);
}

TsxControl* TsxCustomCompound::AddHolder(TsxAlign Align) {
    // Unlike the parts, a holder gets no name and is not made a sub-component; it is only locked,
    // kept out of storage and aligned.
    auto* holder = new TsxControl(this);
    holder->SetLocked(true);
    holder->SetStored(false);
    holder->SetAlign(Align);
    AddObject(holder);
    return holder;
}

TsxValueLabel* TsxCustomCompound::AddValueLabel() {
    TsxControl* holder = AddHolder(vaRight);
    auto* label = new TsxValueLabel(this);
    AdoptPart(*label, "ValueLabel", *holder);
    label->SetAlign(vaVertCenter);
    label->SetText(u"0");
    // As the caption's: the padding keeps the value off the editor.
    label->Margins()->SetLeft(5);
    label->Padding()->SetLeft(5);
    return label;
}

void TsxCustomCompound::EditorChange(TObject* Sender) {
    // Nothing happens when no handler is assigned; Sender is passed through unchanged, so handlers
    // see the editor, not the compound.
    if (OnChange) OnChange(Sender);
}
