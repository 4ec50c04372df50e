// TsxTextBox: its properties, the text and the selection, editing, the
// clipboard, data, focus and the style parts.
#include "controls/sx_textbox.h"

#include <algorithm>

#include "controls/sx_textbox_numbers.h"
#include "platform/rtl/update_field.h"
#include "platform/rtl/utf.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/menus.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_scene_content.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_variant_refs.h"

namespace {
constexpr TsxColor TextBoxTextColor = 0xFF000000;
constexpr TsxColor TextBoxSelectionColor = 0x802A8ADF;
}  // namespace

TsxTextBox::TsxTextBox(TComponent* AOwner)
    : TsxControl(AOwner),
      FTextFill(new TsxBrush(sxBrushSolid, TextBoxTextColor)),
      FFont(new TsxFont()),
      FEditMenu(new TPopupMenu(nullptr)),
      FSelectionBrush(new TsxBrush(sxBrushSolid, TextBoxSelectionColor)) {
    FFont->OnChanged = Method<&TsxTextBox::DoFontChanged>(this);
    FTextFill->OnChanged = Method<&TsxTextBox::TextFillChanged>(this);
    SetCanFocused(true);
    SetCursor(crIBeam);
    SetAutoCapture(true);
    SetWidth(100);
    SetHeight(21);
    BuildEditMenu();
}

TsxTextBox::~TsxTextBox() = default;

void TsxTextBox::DeclareProperties(TPropertyList& p) {
    using T = TsxTextBox;
    p.Object("Font", &T::Font, &T::SetFont);
    p.Bool("Password", &T::Password, &T::SetPassword).Default(false);
    p.WideString("Text", &T::Text, &T::SetText);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign).Default(sxTextAlignNear);
    p.Bool("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
    p.Event("OnChange", &T::OnChange);
    p.Event("OnChangeTracking", &T::OnChangeTracking);
    p.Event("OnTyping", &T::OnTyping);
    p.Integer("Cursor", &T::Cursor, &T::SetCursor).Default(crIBeam);
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(true);
    p.Bool("DisableFocusEffect", &T::DisableFocusEffect, &T::SetDisableFocusEffect).Default(false);
    p.Component("BindingSource", &T::BindingSource, &T::SetBindingSource);
}

// Text ----------------------------------------------------------------------------------

void TsxTextBox::SetText(const std::u16string& Value) {
    if (Value == FText) return;
    FText = Value;
    DropLine();
    TWeakRef<TsxTextBox> alive(this);
    // Past the new end, or between the halves of a pair the new text has there.
    if (Length() < FCaretIndex || CharStart(FCaretIndex) != FCaretIndex) SetCaretIndex(FCaretIndex);
    ScrollBack();
    if (!InState(csLoading) && OnChangeTracking) OnChangeTracking(this);
    if (!alive) return;
    FModified = true;
    RepaintText();
}

void TsxTextBox::StoreText(const std::u16string& Value) {
    FText = Value;
    DropLine();
    FCaretIndex = CharStart(std::min(FCaretIndex, Length()));
    FLeftmostChar = std::clamp(FLeftmostChar, 1, std::max(1, FCaretIndex));
    // The character before the caret may be wider than the room.
    ScrollOnToCaret();
    ScrollBack();
}

void TsxTextBox::Change() {
    if (!FModified) return;
    TWeakRef<TsxTextBox> alive(this);
    if (!BindingObjects().empty()) ToBindingObjects();
    if (alive && OnChange) OnChange(this);
}

void TsxTextBox::FontChanged(TObject* Sender) {
    DropLine();
    KeepInView();
    Repaint();
}

void TsxTextBox::SetTextAlign(TsxTextAlign Value) {
    if (!UpdateField(FTextAlign, Value)) return;
    KeepInView();
    Repaint();
}

void TsxTextBox::SetPassword(bool Value) {
    if (!UpdateField(FPassword, Value)) return;
    KeepInView();
    Repaint();
}

// Characters ----------------------------------------------------------------------------

int TsxTextBox::CharStart(int P) const {
    if (P > 0 && P < Length() && IsLowSurrogate(FText[P]) && IsHighSurrogate(FText[P - 1])) return P - 1;
    return P;
}

int TsxTextBox::CharBefore(int P) const { return P <= 0 ? P - 1 : CharStart(P - 1); }

int TsxTextBox::CharAfter(int P) const {
    if (P >= 0 && P + 1 < Length() && IsHighSurrogate(FText[P]) && IsLowSurrogate(FText[P + 1])) return P + 2;
    return P + 1;
}

// Selection -------------------------------------------------------------------------------

TsxTextBox::TSpan TsxTextBox::Selection() const {
    const int a = FSelLength == 0 ? FCaretIndex : FSelStart;
    const int b = FSelLength == 0 ? FCaretIndex : FSelStart + FSelLength;
    return {std::clamp(std::min(a, b), 0, Length()), std::clamp(std::max(a, b), 0, Length())};
}

int TsxTextBox::SelStart() const { return Selection().Begin; }

int TsxTextBox::SelLength() const { return Selection().Length(); }

std::u16string TsxTextBox::SelText() const {
    const TSpan s = Selection();
    return FText.substr(static_cast<size_t>(s.Begin), static_cast<size_t>(s.Length()));
}

void TsxTextBox::SetSelStart(int Value) {
    // The stored start alone does not tell: a click or Select All may have left
    // it at Value with the caret elsewhere or a selection from it.
    if (Value == FSelStart && Value == FCaretIndex && FSelLength == 0) return;
    SetSelLength(0);
    FSelStart = Value;
    SetCaretIndex(Value);
    RepaintText();
}

void TsxTextBox::SetSelLength(int Value) {
    if (UpdateField(FSelLength, Value)) RepaintText();
}

void TsxTextBox::SelectAll() {
    // The anchor at the start and the caret at the end, so that Shift and an
    // arrow shrink the selection from the end.
    SetSelLength(0);
    SetCaretIndex(Length());
    FSelStart = Length();
    SetSelLength(-Length());
    RepaintText();
}

// Editing ---------------------------------------------------------------------------------

void TsxTextBox::InsertText(const std::u16string& S) {
    if (FReadOnly) return;
    const TSpan s = Selection();
    std::u16string result = FText;
    result.replace(static_cast<size_t>(s.Begin), static_cast<size_t>(s.Length()), S);
    TWeakRef<TsxTextBox> alive(this);
    if (FMaxLength <= 0 || static_cast<int>(result.size()) <= FMaxLength) {
        SetText(result);
        if (!alive) return;
        SetCaretIndex(s.Begin + static_cast<int>(S.size()));
    }
    SetSelLength(0);
}

void TsxTextBox::DeleteSelection() {
    if (FReadOnly) return;
    const TSpan s = Selection();
    std::u16string result = FText;
    result.erase(static_cast<size_t>(s.Begin), static_cast<size_t>(s.Length()));
    TWeakRef<TsxTextBox> alive(this);
    SetCaretIndex(s.Begin);
    SetText(result);
    if (alive) SetSelLength(0);
}

void TsxTextBox::CopyToClipboard() {
    // A password never leaves the box.
    if (FPassword) return;
    const std::u16string selected = SelText();
    if (!selected.empty()) Clipboard().SetAsText(UTF16ToUTF8(selected));
}

void TsxTextBox::CutToClipboard() {
    TWeakRef<TsxTextBox> alive(this);
    CopyToClipboard();
    if (alive) DeleteSelection();
}

void TsxTextBox::PasteFromClipboard() {
    if (!FReadOnly) InsertText(UTF8ToUTF16(Clipboard().AsText()));
}

// Data, focus and style ------------------------------------------------------------------

Variant TsxTextBox::GetData() { return Variant(FText); }

void TsxTextBox::SetData(const Variant& Value) {
    if (sxVariantIsEvent(Value))
        OnChange = sxVariantToEventOf<void(TObject*)>(Value);
    else
        SetText(Value.AsWideString());
}

void TsxTextBox::EnterFocus() {
    TWeakRef<TsxTextBox> alive(this);
    TsxControl::EnterFocus();
    if (!alive) return;
    FModified = false;
    if (FShowCaret) ShowCaret();
    SelectAll();
}

void TsxTextBox::KillFocus() {
    TWeakRef<TsxTextBox> alive(this);
    if (FShowCaret) HideCaret();
    TsxControl::KillFocus();
    if (alive) Change();
}

void TsxTextBox::Realign() {
    TsxControl::Realign();
    KeepInView();
}

void TsxTextBox::ApplyStyle() {
    TsxControl::ApplyStyle();
    TsxObject* content = FindResource("content");
    if (auto* area = dynamic_cast<TsxContent*>(content)) area->OnPaint = Method<&TsxTextBox::ContentPaint>(this);
    FContentPart.Set(content ? content->AsVisual() : nullptr);
    if (auto* selection = dynamic_cast<TsxBrushObject*>(FindResource("selection")))
        FSelectionBrush->Assign(selection->Brush());
    if (auto* foreground = dynamic_cast<TsxBrushObject*>(FindResource("foreground")))
        FTextFill->Assign(foreground->Brush());
}

void TsxTextBox::FreeStyle() {
    TsxControl::FreeStyle();
    FContentPart.Set(nullptr);
}

// Registration ------------------------------------------------------------------------------

void sxRegisterTextBoxes() {
    sxRegisterObjects("Text Edits", {TsxTextBox::StaticClass(), TsxRoundTextBox::StaticClass(),
                                     TsxNumberBox::StaticClass(), TsxSpinBox::StaticClass()});
    sxRegisterObjects("HUD", {TsxHudTextBox::StaticClass(), TsxHudNumberBox::StaticClass(),
                              TsxHudRoundTextBox::StaticClass(), TsxHudSpinBox::StaticClass()});
}
