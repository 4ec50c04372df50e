// Data links: what a control holds to follow a data source.
//
// TDataLink hears its source's notices as the virtual operations below:
// active (the set opened or closed, or the source changed), data set (the
// current record is another one, or the data changed), editing (edit or
// insert mode began or ended), record (values of the record changed; Field
// names the one field, or nullptr for all) and update data (write the
// control's edits into the record). A link that is writing its own edits does
// not hear the record notice its write causes.
//
// TFieldDataLink follows one field by name and tells its control through
// OnDataChange (show the field) and OnUpdateData (write the field), keeping
// a mark of whether the control holds edits not yet written.
#pragma once

#include <string>

#include "platform/db/datasource.h"
#include "platform/rtl/events.h"
#include "platform/rtl/pending_edits.h"
#include "platform/rtl/persistent.h"

class TDataLink : public TPersistent {
    SX_CLASS(TDataLink, TPersistent)
public:
    TDataLink() = default;
    // Leaves its data source.
    ~TDataLink() override;

    TDataSource* DataSource() const { return FDataSource; }
    // EDatabaseError while DataSourceFixed. Hears ActiveChanged when it is
    // active before or after.
    void SetDataSource(TDataSource* Value);
    bool DataSourceFixed() const { return FDataSourceFixed; }
    void SetDataSourceFixed(bool Value) { FDataSourceFixed = Value; }
    bool Active() const { return FActive; }
    bool Editing() const { return FEditing; }
    TDataSet* DataSet() const { return FDataSource ? FDataSource->DataSet() : nullptr; }

    // Puts the data set into edit mode when it can be edited now (open,
    // modifiable, browsing a record); answers whether the link is editing.
    virtual bool Edit();
    // Writes the control's edits (UpdateData) without hearing its own write.
    void UpdateRecord();
    // Before the control's window closes: writes the control's edits while
    // the set is being edited, and adds the set to Edits. Raises, keeping
    // them, when the field refuses them.
    void HandOverPendingEdits(TPendingEdits& Edits);

protected:
    virtual void ActiveChanged() {}
    virtual void DataSetChanged() {}
    virtual void EditingChanged() {}
    virtual void RecordChanged(TField* Field) {}
    virtual void UpdateData() {}

private:
    friend class TDataSource;

    void DataEvent(TDataEvent Event, TField* Field);
    // Reads active and editing from the source. SourceReplaced: the link is
    // told it is active also when it already was, since its data are others.
    void UpdateState(bool SourceReplaced);

    TDataSource* FDataSource = nullptr;
    bool FDataSourceFixed = false;
    bool FActive = false;
    bool FEditing = false;
    bool FUpdating = false;
};

class TFieldDataLink : public TDataLink {
    SX_CLASS(TFieldDataLink, TDataLink)
public:
    TFieldDataLink() = default;

    // The control the link serves; not owned.
    TComponent* Control() const { return FControl.Get(); }
    void SetControl(TComponent* Value) { FControl.Reset(Value); }
    const std::string& FieldName() const { return FFieldName; }
    // Looks the field up again and tells the control.
    void SetFieldName(const std::string& Value);
    // nullptr without an open set holding a field of that name.
    TField* Field() const { return FField.Get(); }
    // The field exists and its data set could be edited.
    bool CanModify() const;
    bool Edit() override;

    // The control holds edits not yet written.
    bool IsModified() const { return FModified; }
    void Modified() { FModified = true; }
    // Shows the field again (OnDataChange) and drops the mark.
    void Reset();

    TNotifyEvent OnDataChange;
    TNotifyEvent OnUpdateData;

protected:
    void ActiveChanged() override;
    void DataSetChanged() override { RecordChanged(nullptr); }
    void EditingChanged() override;
    void RecordChanged(TField* Field) override;
    // While marked: OnUpdateData, then the mark is dropped (kept when the
    // write raises, so the edits are not forgotten).
    void UpdateData() override;

private:
    void UpdateField();

    TWeakRef<TComponent> FControl;
    std::string FFieldName;
    TWeakRef<TField> FField;
    bool FModified = false;
};
