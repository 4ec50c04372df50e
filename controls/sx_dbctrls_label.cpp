/*
 * Binds a label's caption to a field through a field link. Each data change sets the text from the
 * field's display text, and ApplyStyle sets it again before styling, so the caption is current
 * when the style lays it out.
 */
#include "controls/sx_dbctrls_label.h"

TsxDBLabel::TsxDBLabel(TComponent* AOwner) : TsxLabel(AOwner), FFieldLink(*this) {
    // The caption is field data, not a string to translate.
    SetAutoTranslate(false);
    SetTextAlign(sxTextAlignNear);
    SetResource("labelstyle");
    // Only data changes are handled: the label writes nothing back, so it sets no OnUpdateData.
    FFieldLink.Link().OnDataChange = Method<&TsxDBLabel::DataChange>(this);
}

TsxDBLabel::~TsxDBLabel() = default;

void TsxDBLabel::DeclareProperties(TPropertyList& p) {
    using T = TsxDBLabel;
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(false);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign).Default(sxTextAlignNear);
    p.WideString("Text", &T::Text, &T::SetText).Stored(false);
    p.Component("DataSource", &T::DataSource, &T::SetDataSource);
    p.String("DataField", &T::DataField, &T::SetDataField);
}

void TsxDBLabel::Notification(TComponent* AComponent, TOperation Operation) {
    TsxLabel::Notification(AComponent, Operation);
    FFieldLink.Notification(AComponent, Operation);
}

void TsxDBLabel::DataChange(TObject* Sender) { SetText(FFieldLink.FieldText()); }

void TsxDBLabel::ApplyStyle() {
    // The caption's own setter, so a label sizing itself measures once.
    TsxTextControl::SetText(FFieldLink.FieldText());
    TsxLabel::ApplyStyle();
}
