// TsxDBLabel: a label showing the display text of one field of the current
// record. Its text is the field's, so it is neither stored nor translated.
#pragma once

#include "controls/sx_controls_label.h"
#include "controls/sx_dbctrls_field_link.h"

class TsxDBLabel : public TsxLabel, public IPendingEditsEditor {
    SX_CLASS(TsxDBLabel, TsxLabel)
public:
    // Text aligned near, the label style.
    explicit TsxDBLabel(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Adds the data set: the label edits nothing itself.
    void HandOverPendingEdits(TPendingEdits& Edits) override { FFieldLink.HandOverPendingEdits(Edits); }

    TDataSource* DataSource() const { return FFieldLink.DataSource(); }
    void SetDataSource(TDataSource* Value) { FFieldLink.SetDataSource(Value); }
    const std::string& DataField() const { return FFieldLink.DataField(); }
    void SetDataField(const std::string& Value) { FFieldLink.SetDataField(Value); }
    TFieldDataLink& DataLink() { return FFieldLink.Link(); }

protected:
    ~TsxDBLabel() override;

    // Shows the field's text (or, at design time, the label's name) first.
    void ApplyStyle() override;

private:
    void DataChange(TObject* Sender);

    TsxFieldLink FFieldLink;
};
