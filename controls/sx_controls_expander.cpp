/*
 * Builds the expander around an inner content object that takes the user's children and sits below
 * a fixed-height header. The style's button collapses and expands it. The height swaps between the
 * button's height when collapsed and the content height plus the header when expanded. IsChecked
 * and the style's check box mirror each other, and both enable or disable the content.
 * FApplyingResource routes the style's clone to the expander itself, and FRealigning stops
 * realigning from re-entering placement.
 */
#include "controls/sx_controls_expander.h"

#include "controls/sx_controls_checkbox.h"
#include "platform/rtl/filer_scopes.h"
#include "platform/rtl/update_field.h"
#include "scene/sx_classes_float_text.h"
#include "scene/sx_classes_stored_text.h"

namespace {
constexpr float HeaderHeight = 25;
}

TsxExpander::TsxExpander(TComponent* AOwner) : TsxTextControl(AOwner) {
    SetWidth(130);
    SetHeight(130);
    SetAutoTranslate(true);
    // FContent is still empty here, so AddObject adds the content to the expander itself rather
    // than into the content.
    auto* content = new TsxContent(this);
    AddObject(content);
    content->SetClipChildren(false);
    content->SetHitTest(false);
    content->SetLocked(true);
    // Not stored: the constructor recreates it, and its height travels in "ContentSize" instead.
    content->SetStored(false);
    // The top padding is the header height that PlaceContent reads back: a 130 x 130 expander puts
    // its content at y 25, 105 high.
    content->Padding()->SetTop(HeaderHeight);
    FContent.Reset(content);
    // Where realigning puts it, so that a fresh expander stores the content
    // height it reads back.
    PlaceContent(*content);
}

void TsxExpander::DeclareProperties(TPropertyList& p) {
    using T = TsxExpander;
    p.Object("Font", &T::Font, &T::SetFont);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign);
    p.WideString("Text", &T::Text, &T::SetText);
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(true);
    p.Bool("IsExpanded", &T::IsExpanded, &T::SetIsExpanded).Default(true);
    p.Bool("IsChecked", &T::IsChecked, &T::SetIsChecked).Default(true);
    p.Bool("ShowCheck", &T::ShowCheck, &T::SetShowCheck).NoDefault();
    p.Event("OnCheckChange", &T::OnCheckChange);
}

void TsxExpander::DefineProperties(TFiler& Filer) {
    TsxTextControl::DefineProperties(Filer);
    TsxContent* content = FContent.Get();
    if (!content) return;
    // Written through the content itself, so a collapsed expander still stores the height that
    // expanding will restore.
    sxDefineTextProperty(
        Filer, "ContentSize", [content] { return sxFloatToStr(content->Height()); },
        [content](const std::string& Text) { content->SetHeight(sxStrToFloat(Text)); }, true);
}

// Children ------------------------------------------------------------------------------

void TsxExpander::AddObject(TsxObject* Object) {
    TsxContent* content = FContent.Get();
    // Before the content exists, as during construction, every object goes to the expander.
    if (content && Object != content && !FApplyingResource)
        content->AddObject(Object);
    else
        TsxTextControl::AddObject(Object);
}

void TsxExpander::ApplyResource() {
    // Only the style's clone joins the expander itself meanwhile.
    TScopedValue<bool> styling(FApplyingResource, true);
    TsxTextControl::ApplyResource();
}

void TsxExpander::Realign() {
    TsxTextControl::Realign();
    TsxContent* content = FContent.Get();
    // A collapsed expander leaves its content's size alone, and during loading placement would
    // overwrite the height read from ContentSize; FRealigning stops the nested Realign that
    // SetBounds may cause.
    if (!content || !FIsExpanded || FRealigning || InState(csLoading)) return;
    TScopedValue<bool> guard(FRealigning, true);
    PlaceContent(*content);
}

void TsxExpander::PlaceContent(TsxContent& Content) {
    const float top = Content.Padding()->Top();
    Content.SetBounds(0, top, Width(), Height() - top);
}

// State -----------------------------------------------------------------------------------

void TsxExpander::SetIsExpanded(bool Value) {
    if (Value == FIsExpanded) return;
    // Without a style there is no button to take the collapsed height from, so the style is
    // applied first.
    if (!StyleObject()) ApplyResource();
    FIsExpanded = Value;
    TsxCustomButton* button = FButton.Get();
    TsxContent* content = FContent.Get();
    if (FIsExpanded) {
        if (content) content->SetVisible(true);
        // The header is the content's top padding: whatever the button's
        // height, collapsing and expanding again gives the same height.
        if (button && content) SetHeight(content->Height() + content->Padding()->Top());
        Repaint();
    } else {
        Repaint();
        if (content) content->SetVisible(false);
        // Collapsed height is the button's: a 25-high button gives a 25-high expander, while the
        // content keeps its own height for expanding later.
        if (button) SetHeight(button->Height());
    }
    StartExpandedTriggers();
}

void TsxExpander::StartExpandedTriggers() {
    // The expander's own trigger animation may free it; the button's animation runs only while it
    // is still alive.
    TWeakRef<TsxExpander> alive(this);
    StartTriggerAnimation(this, "IsExpanded");
    if (!alive) return;
    if (TsxCustomButton* button = FButton.Get()) button->StartTriggerAnimation(this, "IsExpanded");
}

void TsxExpander::SetIsChecked(bool Value) {
    // When UpdateField reports no change, neither the content nor the check box is touched.
    if (!UpdateField(FIsChecked, Value)) return;
    if (TsxContent* content = FContent.Get()) content->SetEnabled(FIsChecked);
    // The check box's OnChange is CheckBoxChange, so OnCheckChange fires from here only while a
    // style's check box is bound and differs.
    if (TsxCheckBox* check = FCheckBox.Get()) check->SetIsChecked(FIsChecked);
}

void TsxExpander::SetShowCheck(bool Value) {
    if (!UpdateField(FShowCheck, Value)) return;
    if (TsxCheckBox* check = FCheckBox.Get()) check->SetVisible(FShowCheck);
}

void TsxExpander::DesignClick() {
    TsxTextControl::DesignClick();
    SetIsExpanded(!FIsExpanded);
}

// Style -------------------------------------------------------------------------------------

void TsxExpander::ApplyStyle() {
    TsxTextControl::ApplyStyle();
    // The check box is set to the current state before its OnChange is hooked, so syncing it here
    // fires no OnCheckChange.
    if (auto* check = dynamic_cast<TsxCheckBox*>(FindResource("checkbox"))) {
        FCheckBox.Reset(check);
        check->SetVisible(FShowCheck);
        check->SetIsChecked(FIsChecked);
        check->OnChange = Method<&TsxExpander::CheckBoxChange>(this);
    }
    if (auto* button = dynamic_cast<TsxCustomButton*>(FindResource("button"))) {
        FButton.Reset(button);
        button->OnClick = Method<&TsxExpander::ButtonClick>(this);
        button->ApplyResource();
        button->StartTriggerAnimation(this, "IsExpanded");
        button->SetCanFocused(false);
    }
    StartTriggerAnimation(this, "IsExpanded");
}

void TsxExpander::FreeStyle() {
    TsxTextControl::FreeStyle();
    FButton.Reset();
    FCheckBox.Reset();
}

void TsxExpander::ButtonClick(TObject* Sender) { SetIsExpanded(!FIsExpanded); }

void TsxExpander::CheckBoxChange(TObject* Sender) {
    TsxCheckBox* check = FCheckBox.Get();
    if (!check) return;
    // Reads the check box's state instead of toggling FIsChecked, so the two cannot drift apart.
    FIsChecked = check->IsChecked();
    if (TsxContent* content = FContent.Get()) content->SetEnabled(FIsChecked);
    if (OnCheckChange) OnCheckChange(this);
}

// The header button ---------------------------------------------------------------------------

TsxExpanderButton::TsxExpanderButton(TComponent* AOwner) : TsxCustomButton(AOwner) { SetCanFocused(false); }

void TsxExpanderButton::DeclareProperties(TPropertyList& p) {
    // Default(false) matches the constructor, which makes the header button unfocusable.
    p.Bool("CanFocused", &TsxExpanderButton::CanFocused, &TsxExpanderButton::SetCanFocused).Default(false);
}
