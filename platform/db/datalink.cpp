/*
 * TDataSource calls DataEvent, which dispatches each notice to a virtual operation. UpdateState
 * mirrors the data set's active and editing states into FActive and FEditing and calls
 * ActiveChanged and EditingChanged on a change. TFieldDataLink finds its field by name again
 * whenever the link's activity changes. It passes notices to its control through OnDataChange and
 * OnUpdateData.
 */
#include "platform/db/datalink.h"

// TDataLink ----------------------------------------------------------------------------

TDataLink::~TDataLink() {
    if (FDataSource) FDataSource->RemoveDataLink(this);
}

void TDataLink::SetDataSource(TDataSource* Value) {
    if (Value == FDataSource) return;
    if (FDataSourceFixed) throw EDatabaseError(dbmsg::DataSourceFixed);
    if (FDataSource) FDataSource->RemoveDataLink(this);
    FDataSource = Value;
    if (FDataSource) FDataSource->AddDataLink(this);
    UpdateState(true);
}

void TDataLink::UpdateState(bool SourceReplaced) {
    // ActiveChanged may destroy the link, so the weak reference is checked before members are
    // touched again.
    TWeakRef<TDataLink> alive(this);
    TDataSet* set = DataSet();
    const bool active = set && set->Active();
    const bool editing = active && (set->State() == dsEdit || set->State() == dsInsert);
    // With a replaced source, a link that stays active is still told again, because its data now
    // come from another set.
    if (active != FActive || (SourceReplaced && (active || FActive))) {
        FActive = active;
        ActiveChanged();
        if (!alive) return;
    }
    if (editing != FEditing) {
        FEditing = editing;
        EditingChanged();
    }
}

void TDataLink::DataEvent(TDataEvent Event, TField* Field) {
    switch (Event) {
    case deUpdateState:
        return UpdateState(false);
    case deDataSetChange:
        if (FActive) DataSetChanged();
        return;
    case deRecordChange:
    case deFieldChange:
        // FUpdating keeps the link from hearing the field notice caused by its own write in
        // UpdateRecord.
        if (FActive && !FUpdating) RecordChanged(Field);
        return;
    case deUpdateRecord:
        if (FActive) UpdateRecord();
        return;
    }
}

bool TDataLink::Edit() {
    TDataSet* set = DataSet();
    if (set && set->State() == dsBrowse && set->CanModify() && !set->IsEmpty()) set->Edit();
    return FEditing;
}

void TDataLink::UpdateRecord() {
    TWeakRef<TDataLink> alive(this);
    FUpdating = true;
    try {
        UpdateData();
    } catch (...) {
        // The flag is cleared on both paths, but only when the link has survived the write.
        if (alive) FUpdating = false;
        throw;
    }
    if (alive) FUpdating = false;
}

void TDataLink::HandOverPendingEdits(TPendingEdits& Edits) {
    TWeakRef<TDataSet> set(DataSet());
    if (!set) return;
    // Edits are written only while the link is both active and editing; the set is added to Edits
    // either way.
    if (FActive && FEditing) UpdateRecord();
    Edits.AddHolder(set.Get());
}

// TFieldDataLink -------------------------------------------------------------------------

void TFieldDataLink::SetFieldName(const std::string& Value) {
    if (Value == FFieldName) return;
    FFieldName = Value;
    UpdateField();
}

void TFieldDataLink::UpdateField() {
    TDataSet* set = Active() ? DataSet() : nullptr;
    // The field is found again each time, and is nullptr while inactive or when no name is set.
    FField.Reset(set && !FFieldName.empty() ? set->FindField(FFieldName) : nullptr);
    RecordChanged(nullptr);
}

bool TFieldDataLink::CanModify() const {
    TField* field = Field();
    return field && field->CanModify();
}

bool TFieldDataLink::Edit() { return CanModify() && TDataLink::Edit(); }

void TFieldDataLink::Reset() { RecordChanged(nullptr); }

void TFieldDataLink::ActiveChanged() { UpdateField(); }

void TFieldDataLink::EditingChanged() {
    if (!Editing()) FModified = false;
}

void TFieldDataLink::RecordChanged(TField* Field) {
    // A notice about another field is ignored; nullptr stands for every field.
    if (Field && Field != FField.Get()) return;
    FModified = false;
    if (OnDataChange) OnDataChange(this);
}

void TFieldDataLink::UpdateData() {
    if (!FModified) return;
    TWeakRef<TFieldDataLink> alive(this);
    // Without a field or a handler nothing is written, but the mark is still dropped.
    if (Field() && OnUpdateData) OnUpdateData(this);
    if (alive) FModified = false;
}
