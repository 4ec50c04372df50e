// TsxExpander: a captioned container whose content collapses to its header
// through the button part of its style ("button"), and which a check box in
// the header ("checkbox", shown with ShowCheck) can enable and disable.
// Children added to it go into an inner content object, so the style and the
// user's content stay apart; the content's top padding is the header height.
// The stored property "ContentSize" keeps the expanded content height
// across a collapsed state.
//
// TsxExpanderButton: the unfocusable button kind the header uses.
#pragma once

#include "controls/sx_controls_button.h"
#include "controls/sx_controls_text.h"
#include "scene/sx_scene_content.h"

class TsxCheckBox;

class TsxExpander : public TsxTextControl {
    SX_CLASS(TsxExpander, TsxTextControl)
public:
    // 130 x 130, translated, expanded and checked; the content below a
    // 25-unit header.
    explicit TsxExpander(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);
    void DefineProperties(TFiler& Filer) override;

    bool IsExpanded() const { return FIsExpanded; }
    // Shows or hides the content; the height becomes the header's (the
    // button's) or the content's height below the header.
    virtual void SetIsExpanded(bool Value);
    bool IsChecked() const { return FIsChecked; }
    // Enables or disables the content and checks the header check box,
    // which fires OnCheckChange.
    void SetIsChecked(bool Value);
    bool ShowCheck() const { return FShowCheck; }
    void SetShowCheck(bool Value);

    // nullptr once freed.
    TsxContent* Content() const { return FContent.Get(); }

    // Into the content, except the content itself and the style.
    void AddObject(TsxObject* Object) override;
    // Applies the style with the flag up that keeps its clone out of the content.
    void ApplyResource() override;
    // An expanded expander places its content below the header.
    void Realign() override;
    void DesignClick() override;

    TNotifyEvent OnCheckChange;

protected:
    ~TsxExpander() override = default;
    void ApplyStyle() override;
    void FreeStyle() override;

private:
    void ButtonClick(TObject* Sender);
    void CheckBoxChange(TObject* Sender);
    void StartExpandedTriggers();
    // Below the header (the content's top padding), over the rest of the expander.
    void PlaceContent(TsxContent& Content);

    bool FIsExpanded = true;
    bool FIsChecked = true;
    bool FShowCheck = false;
    TWeakRef<TsxContent> FContent;
    TWeakRef<TsxCustomButton> FButton;
    TWeakRef<TsxCheckBox> FCheckBox;
    bool FApplyingResource = false;
    bool FRealigning = false;
};

class TsxExpanderButton : public TsxCustomButton {
    SX_CLASS(TsxExpanderButton, TsxCustomButton)
public:
    explicit TsxExpanderButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

protected:
    ~TsxExpanderButton() override = default;
};
