// What the data-aware label, image and text box share: the field link each
// owns, with the control's DataSource and DataField properties behind it.
#pragma once

#include <string>

#include "platform/db/datalink.h"

class TsxVisualObject;

class TsxFieldLink {
public:
    // The link serves Control, which the helper belongs to.
    explicit TsxFieldLink(TsxVisualObject& Control);
    TsxFieldLink(const TsxFieldLink&) = delete;
    TsxFieldLink& operator=(const TsxFieldLink&) = delete;

    TFieldDataLink& Link() { return *FLink; }
    TField* Field() const { return FLink->Field(); }

    TDataSource* DataSource() const { return FLink->DataSource(); }
    // Unless the link's source is fixed while the control loads; a source set
    // tells the control when it is freed.
    void SetDataSource(TDataSource* Value);
    const std::string& DataField() const { return FLink->FieldName(); }
    void SetDataField(const std::string& Value) { FLink->SetFieldName(Value); }
    // The control's IPendingEditsEditor: writes its edits into the field
    // while the record is being edited and adds the data set.
    void HandOverPendingEdits(TPendingEdits& Edits) { FLink->HandOverPendingEdits(Edits); }
    // Call from the control's Notification: a data source freed is dropped.
    void Notification(TComponent* AComponent, TOperation Operation);

    // The field's display text; without a field the control's name at design
    // time, else nothing.
    std::u16string FieldText() const;
    // The control's scene is in design mode, or the control is being designed.
    bool DesignTime() const;

private:
    TsxVisualObject& FControl;
    TOwned<TFieldDataLink> FLink;
};
