/*
 * Sets each container's default size, alignment and focus or hit behaviour in its constructor,
 * with property defaults declared to match. Only the status bar reads its style, for the size
 * grip, and only the selection item changes how it paints.
 */
#include "controls/sx_controls_panels.h"

#include "platform/rtl/update_field.h"

TsxGroupBox::TsxGroupBox(TComponent* AOwner) : TsxTextControl(AOwner) {
    SetAutoTranslate(true);
    SetCanFocused(false);
    SetWidth(120);
    SetHeight(100);
}

void TsxGroupBox::DeclareProperties(TPropertyList& p) {
    using T = TsxGroupBox;
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(true);
    p.Object("Font", &T::Font, &T::SetFont);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign);
    p.WideString("Text", &T::Text, &T::SetText);
}

TsxPanel::TsxPanel(TComponent* AOwner) : TsxControl(AOwner) {
    SetWidth(120);
    SetHeight(100);
}

TsxToolBar::TsxToolBar(TComponent* AOwner) : TsxControl(AOwner) {
    SetHeight(40);
    SetAlign(vaTop);
}

void TsxToolBar::DeclareProperties(TPropertyList& p) {
    p.Enum("Align", &TsxToolBar::Align, &TsxToolBar::SetAlign).Default(vaTop);
}

TsxStatusBar::TsxStatusBar(TComponent* AOwner) : TsxControl(AOwner) {
    SetHeight(22);
    SetAlign(vaBottom);
}

void TsxStatusBar::DeclareProperties(TPropertyList& p) {
    using T = TsxStatusBar;
    p.Enum("Align", &T::Align, &T::SetAlign).Default(vaBottom);
    p.Bool("ShowSizeGrip", &T::ShowSizeGrip, &T::SetShowSizeGrip);
}

void TsxStatusBar::SetShowSizeGrip(bool Value) {
    // Setting the current style again applies it again, so ApplyStyle shows or hides the grip.
    if (UpdateField(FShowSizeGrip, Value)) SetResource(Resource());
}

void TsxStatusBar::ApplyStyle() {
    TsxControl::ApplyStyle();
    TsxObject* part = FindResource("sizegrip");
    // A part that is missing or not visual leaves the style as it is.
    TsxVisualObject* grip = part ? part->AsVisual() : nullptr;
    if (!grip) return;
    grip->SetVisible(FShowSizeGrip);
    IsxScene* scene = Scene();
    // At design time, or without a scene, the grip keeps the style's locking and hit testing.
    if (scene && !scene->GetDesignTime()) {
        grip->SetLocked(false);
        grip->SetHitTest(true);
    }
}

TsxSelectionItem::TsxSelectionItem(TComponent* AOwner) : TsxControl(AOwner) { SetHitTest(false); }

void TsxSelectionItem::DeclareProperties(TPropertyList& p) {
    p.Bool("HitTest", &TsxSelectionItem::HitTest, &TsxSelectionItem::SetHitTest).Default(false);
}

void TsxSelectionItem::PaintChildren() {
    TComponent* owner = Owner();
    // With no owner the children are painted.
    if (owner && owner->InState(csDesigning)) return;
    TsxControl::PaintChildren();
}
