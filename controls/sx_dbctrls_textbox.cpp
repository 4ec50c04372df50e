#include "controls/sx_dbctrls_textbox.h"

#include "platform/db/field.h"
#include "platform/rtl/exception_report.h"

namespace {
constexpr char16_t BackspaceChar = 8;
constexpr char16_t EscapeChar = 27;
// The text the Delete key types, never inserted.
constexpr char16_t DeleteChar = 0x7F;

bool IsAsciiLetter(char16_t C) { return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z'); }

// Ctrl with a letter is a shortcut of the box, not a typed character.
bool IsShortcut(char16_t KeyChar, TShiftState Shift) { return Shift == TShiftState{ssCtrl} && IsAsciiLetter(KeyChar); }

// Sets Flag for as long as the scope lasts, also when it ends by an exception.
class TFlagScope {
public:
    explicit TFlagScope(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TFlagScope() { FFlag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
};
}  // namespace

TsxDBTextBox::TsxDBTextBox(TComponent* AOwner) : TsxTextBox(AOwner), FFieldLink(*this) {
    SetResource("textboxstyle");
    FFieldLink.Link().OnDataChange = Method<&TsxDBTextBox::DataChange>(this);
    FFieldLink.Link().OnUpdateData = Method<&TsxDBTextBox::UpdateData>(this);
}

TsxDBTextBox::~TsxDBTextBox() = default;

void TsxDBTextBox::DeclareProperties(TPropertyList& p) {
    using T = TsxDBTextBox;
    // The text is the field's.
    p.WideString("Text", &T::Text, &T::SetText).Stored(false);
    p.Component("DataSource", &T::DataSource, &T::SetDataSource);
    p.String("DataField", &T::DataField, &T::SetDataField);
}

void TsxDBTextBox::BeforeDestruction() {
    try {
        TFieldDataLink& link = FFieldLink.Link();
        if (link.Editing()) link.UpdateRecord();
    } catch (...) {
        ReportException(this);
    }
    TsxTextBox::BeforeDestruction();
}

void TsxDBTextBox::Notification(TComponent* AComponent, TOperation Operation) {
    TsxTextBox::Notification(AComponent, Operation);
    FFieldLink.Notification(AComponent, Operation);
}

void TsxDBTextBox::ApplyStyle() {
    // At design time a box without a field shows its name.
    if (!FFieldLink.Field()) StoreText(FFieldLink.FieldText());
    TsxTextBox::ApplyStyle();
}

// Field to box -----------------------------------------------------------------------------

void TsxDBTextBox::DataChange(TObject* Sender) {
    TWeakRef<TsxDBTextBox> alive(this);
    {
        TFlagScope showing(FShowingField);
        TsxTextBox::SetText(FFieldLink.FieldText());
    }
    // The box holds the field's own text: nothing to write.
    if (alive) SetModified(false);
}

// Box to field -----------------------------------------------------------------------------

void TsxDBTextBox::SetText(const std::u16string& Value) {
    if (FShowingField || InState(csLoading)) return TsxTextBox::SetText(Value);
    if (Value == Text()) return;
    TFieldDataLink& link = FFieldLink.Link();
    TWeakRef<TsxDBTextBox> alive(this);
    // A text the record cannot take is not shown as if it could.
    if (!link.Edit() || !alive) return;
    TsxTextBox::SetText(Value);
    // Marked at each edit, so that a post made elsewhere writes it.
    if (alive) link.Modified();
}

void TsxDBTextBox::Change() {
    if (!Modified()) return;
    TWeakRef<TsxDBTextBox> alive(this);
    TsxTextBox::Change();
    TFieldDataLink& link = FFieldLink.Link();
    if (!alive || !link.Editing()) return;
    link.Modified();
    link.UpdateRecord();
    // Written: leaving the box after Return writes nothing more.
    if (alive) SetModified(false);
}

void TsxDBTextBox::UpdateData(TObject* Sender) {
    if (TField* field = FFieldLink.Field()) field->SetText(Text());
}

// Keys and focus ---------------------------------------------------------------------------

bool TsxDBTextBox::EditsText(std::uint16_t Key, char16_t KeyChar, TShiftState Shift) {
    if (Key == VK_BACK || Key == VK_DELETE || (Key == VK_INSERT && Shift == TShiftState{ssShift})) return true;
    if (KeyChar == BackspaceChar) return true;
    // The codes of Ctrl+V and Ctrl+X reach the box as letters; with Shift or
    // Alt held too they stay codes, and the box neither pastes nor cuts.
    if (KeyChar < 32 || KeyChar == DeleteChar) return false;
    if (IsShortcut(KeyChar, Shift)) return KeyChar == u'v' || KeyChar == u'V' || KeyChar == u'x' || KeyChar == u'X';
    return true;
}

void TsxDBTextBox::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    TFieldDataLink& link = FFieldLink.Link();
    TWeakRef<TsxDBTextBox> alive(this);
    if (Key == VK_ESCAPE || KeyChar == EscapeChar) {
        link.Reset();
        if (!alive) return;
        SelectAll();
        Key = 0;
        KeyChar = 0;
    }
    if (KeyChar >= 32 && KeyChar != DeleteChar && !IsShortcut(KeyChar, Shift)) {
        TField* field = link.Field();
        if (field && !field->IsValidChar(KeyChar)) KeyChar = 0;
    }
    if (EditsText(Key, KeyChar, Shift)) {
        const bool editing = link.Edit();
        if (!alive) return;
        if (!editing) {
            Key = 0;
            KeyChar = 0;
        }
    }
    TsxTextBox::KeyDown(Key, KeyChar, Shift);
}

void TsxDBTextBox::EnterFocus() {
    TWeakRef<TsxDBTextBox> alive(this);
    TsxTextBox::EnterFocus();
    if (alive) FFieldLink.Link().Reset();
}

void TsxDBTextBox::KillFocus() {
    TWeakRef<TsxDBTextBox> alive(this);
    // A text the field refuses raises here and stays in the box.
    TsxTextBox::KillFocus();
    if (alive) FFieldLink.Link().Reset();
}
