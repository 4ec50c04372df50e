// TsxDBTextBox: a text box showing one field of the current record and
// writing what the user types back into it.
//
// The box edits only while its link can edit the record: a key that would
// change the text starts editing first and is dropped when the record cannot
// be edited (no field, a read-only set, an empty one), as is a character the
// field does not take. Each change the user makes marks the link modified, so
// a post from elsewhere (the navigator) writes the text even while the box
// keeps the focus. Return and leaving the box write it at once; Escape shows
// the field's value again and selects it. Gaining or losing the focus shows
// the field's value. A text the field refuses raises an error naming the
// field and the text; the box keeps it.
#pragma once

#include "controls/sx_dbctrls_field_link.h"
#include "controls/sx_textbox.h"

class TsxDBTextBox : public TsxTextBox, public IPendingEditsEditor {
    SX_CLASS(TsxDBTextBox, TsxTextBox)
public:
    // The text box style.
    explicit TsxDBTextBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // A modified text goes into the field while the box is whole, as leaving
    // the box would; a text the field refuses is reported.
    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Writes a modified text into the field, as leaving the box does, and
    // adds the data set.
    void HandOverPendingEdits(TPendingEdits& Edits) override { FFieldLink.HandOverPendingEdits(Edits); }

    TDataSource* DataSource() const { return FFieldLink.DataSource(); }
    void SetDataSource(TDataSource* Value) { FFieldLink.SetDataSource(Value); }
    const std::string& DataField() const { return FFieldLink.DataField(); }
    void SetDataField(const std::string& Value) { FFieldLink.SetDataField(Value); }
    TFieldDataLink& DataLink() { return FFieldLink.Link(); }

    // A change by the user or by code: only while the record can be edited,
    // and then marked for writing.
    void SetText(const std::u16string& Value) override;
    // Writes a modified text into the field while the record is edited.
    void Change() override;
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;
    void EnterFocus() override;
    void KillFocus() override;

protected:
    ~TsxDBTextBox() override;

    // Shows the field's text (or, at design time, the box's name) first.
    void ApplyStyle() override;

private:
    void DataChange(TObject* Sender);
    void UpdateData(TObject* Sender);
    // Key or KeyChar would change the text.
    static bool EditsText(std::uint16_t Key, char16_t KeyChar, TShiftState Shift);

    TsxFieldLink FFieldLink;
    // The text shown is the field's, not an edit.
    bool FShowingField = false;
};
