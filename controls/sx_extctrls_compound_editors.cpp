/*
 * Implements the six compound editors that have no value label. Each constructor adds one editor
 * via AddEditor in one of three ways: inside a client-aligned holder, vertically centred (text,
 * number and pop-up boxes), in a 60-wide left holder (colour button), or directly on the compound
 * filling the client area (memo, image). Value and SetValue forward to the editor through two
 * helpers that take member-function pointers and tolerate a missing editor. Reads then fall back
 * to an empty string, 0 or -1, and writes are dropped. The image compound has no Value.
 */
#include "controls/sx_extctrls_compound_editors.h"

namespace {
// The editor's value, or Fallback once the editor is gone.
template <class Editor, class Get, class Result>
Result ValueOf(const TsxLink<Editor>& Link, Get Getter, Result Fallback) {
    Editor* editor = Link.Get();
    // The getter's result is converted to the fallback's type, so the fallback also fixes the
    // return type: 0.0f makes it float, -1 makes it int.
    return editor ? Result((editor->*Getter)()) : Fallback;
}

template <class Editor, class Set, class V>
void SetValueOf(const TsxLink<Editor>& Link, Set Setter, const V& Value) {
    // Without an editor the value is discarded and, since no editor setter runs, no OnChange
    // fires.
    if (Editor* editor = Link.Get()) (editor->*Setter)(Value);
}
}  // namespace

// Text box -------------------------------------------------------------------------------

TsxCompoundTextBox::TsxCompoundTextBox(TComponent* AOwner) : TsxCustomCompound(AOwner, 200, 21) {
    FTextBox.Set(AddEditor<TsxTextBox>("TextBox", *AddHolder(vaClient), vaVertCenter));
}

void TsxCompoundTextBox::DeclareProperties(TPropertyList& p) {
    using T = TsxCompoundTextBox;
    p.Object("TextBox", &T::TextBox, nullptr);
    p.WideString("Value", &T::Value, &T::SetValue);
}

std::u16string TsxCompoundTextBox::Value() const { return ValueOf(FTextBox, &TsxTextBox::Text, std::u16string()); }

void TsxCompoundTextBox::SetValue(const std::u16string& V) { SetValueOf(FTextBox, &TsxTextBox::SetText, V); }

// Memo -----------------------------------------------------------------------------------

TsxCompoundMemo::TsxCompoundMemo(TComponent* AOwner) : TsxCustomCompound(AOwner, 200, 60) {
    // Put on the compound itself rather than in a holder, and client-aligned, so the memo takes
    // all the space the 70-wide caption leaves.
    FMemo.Set(AddEditor<TsxMemo>("Memo", *this, vaClient));
}

void TsxCompoundMemo::DeclareProperties(TPropertyList& p) {
    using T = TsxCompoundMemo;
    p.Object("Memo", &T::Memo, nullptr);
    p.WideString("Value", &T::Value, &T::SetValue);
}

std::u16string TsxCompoundMemo::Value() const { return ValueOf(FMemo, &TsxMemo::Text, std::u16string()); }

void TsxCompoundMemo::SetValue(const std::u16string& V) { SetValueOf(FMemo, &TsxMemo::SetText, V); }

// Number box -----------------------------------------------------------------------------

TsxCompoundNumberBox::TsxCompoundNumberBox(TComponent* AOwner) : TsxCustomCompound(AOwner, 200, 21) {
    FNumberBox.Set(AddEditor<TsxNumberBox>("NumberBox", *AddHolder(vaClient), vaVertCenter));
}

void TsxCompoundNumberBox::DeclareProperties(TPropertyList& p) {
    using T = TsxCompoundNumberBox;
    p.Object("NumberBox", &T::NumberBox, nullptr);
    p.Float("Value", &T::Value, &T::SetValue);
}

float TsxCompoundNumberBox::Value() const { return ValueOf(FNumberBox, &TsxNumberBox::Value, 0.0f); }

void TsxCompoundNumberBox::SetValue(float V) { SetValueOf(FNumberBox, &TsxNumberBox::SetValue, V); }

// Pop-up box -----------------------------------------------------------------------------

TsxCompoundPopupBox::TsxCompoundPopupBox(TComponent* AOwner) : TsxCustomCompound(AOwner, 200, 21) {
    FPopupBox.Set(AddEditor<TsxPopupBox>("PopupBox", *AddHolder(vaClient), vaVertCenter));
}

void TsxCompoundPopupBox::DeclareProperties(TPropertyList& p) {
    using T = TsxCompoundPopupBox;
    p.Object("PopupBox", &T::PopupBox, nullptr);
    // The default -1 is also what Value returns when the pop-up box is gone, so a missing box
    // reads as the default.
    p.Integer("Value", &T::Value, &T::SetValue).Default(-1);
}

int TsxCompoundPopupBox::Value() const { return ValueOf(FPopupBox, &TsxPopupBox::ItemIndex, -1); }

void TsxCompoundPopupBox::SetValue(int V) { SetValueOf(FPopupBox, &TsxPopupBox::SetItemIndex, V); }

// Colour button --------------------------------------------------------------------------

TsxCompoundColorButton::TsxCompoundColorButton(TComponent* AOwner) : TsxCustomCompound(AOwner, 200, 21) {
    TsxControl* holder = AddHolder(vaLeft);
    // The holder keeps a fixed 60 width on the left, and the button is vertically centred inside
    // it instead of stretching with the row.
    holder->SetWidth(60);
    FColorButton.Set(AddEditor<TsxColorButton>("ColorButton", *holder, vaVertCenter));
}

void TsxCompoundColorButton::DeclareProperties(TPropertyList& p) {
    using T = TsxCompoundColorButton;
    p.Object("ColorButton", &T::ColorButton, nullptr);
    p.String("Value", &T::Value, &T::SetValue);
}

std::string TsxCompoundColorButton::Value() const {
    // An empty string when the button is gone.
    return ValueOf(FColorButton, &TsxColorButton::Color, std::string());
}

void TsxCompoundColorButton::SetValue(const std::string& V) { SetValueOf(FColorButton, &TsxColorButton::SetColor, V); }

// Image ----------------------------------------------------------------------------------

TsxCompoundImage::TsxCompoundImage(TComponent* AOwner) : TsxCustomCompound(AOwner, 200, 60) {
    FImage.Set(AddEditor<TsxImageControl>("Image", *this, vaClient));
}

void TsxCompoundImage::DeclareProperties(TPropertyList& p) {
    using T = TsxCompoundImage;
    // Only the image part is published; unlike the other compounds there is no Value property to
    // stream.
    p.Object("Image", &T::Image, nullptr);
}
