/*
 * Runs a cursor over storage reached through the virtual Internal and Fetch operations. Open
 * builds the fields and fetches the first record; MoveToEnd, Step and Refresh move the current
 * record and the Bof and Eof flags. Edit, Insert, Post, Cancel and Delete manage FRecord, with
 * FSavedRecord holding what Cancel restores. Attached sources hear changes through DataEvent, and
 * SetState notifies them of each state change. A notice may free the set, so several methods check
 * a weak reference before going on.
 */
#include "platform/db/dataset.h"

#include <algorithm>

#include "platform/db/datasource.h"
#include "platform/db/notify_each.h"
#include "platform/rtl/exception_report.h"

TDataSet::TDataSet(TComponent* AOwner) : TComponent(AOwner) {}

TDataSet::~TDataSet() {
    // A set deleted without Free: its sources let go of it while its lists
    // still exist.
    while (!FDataSources.empty()) FDataSources.back()->SetDataSet(nullptr);
}

void TDataSet::DeclareProperties(TPropertyList& p) {
    p.Bool("Active", &TDataSet::Active, &TDataSet::SetActive).Default(false);
}

void TDataSet::BeforeDestruction() {
    try {
        // If Close raises while posting pending edits, the error is reported and the cursor is
        // closed anyway.
        Close();
    } catch (...) {
        ReportException(this);
        CloseCursor();
    }
    // Sources still attached hear of the set's end through the free
    // notification and let go of it.
    TComponent::BeforeDestruction();
}

void TDataSet::Loaded() {
    TComponent::Loaded();
    // An Active value read while loading is applied only here. An open failure is kept in
    // FOpenError rather than raised from Loaded.
    if (!FStreamedActive) return;
    FStreamedActive = false;
    try {
        Open();
    } catch (const Exception& e) {
        FOpenError = e.Message();
    }
}

// Errors and checks -----------------------------------------------------------------

void TDataSet::DatabaseError(const char* Pattern, std::string_view Arg) const {
    // Messages name the set, or its class when it has no name.
    const std::string name = Name().empty() ? ClassName() : Name();
    throw EDatabaseError(FormatMsg(Pattern, {name, Arg}));
}

void TDataSet::CheckActive() const {
    if (!Active()) DatabaseError(dbmsg::NotActive);
}

void TDataSet::CheckInactive() const {
    if (Active()) DatabaseError(dbmsg::MustBeClosed);
}

void TDataSet::CheckCanModify() const {
    if (!CanModify()) DatabaseError(dbmsg::ReadOnly);
}

bool TDataSet::CanModify() const { return Active() && !FReadOnly && StorageWritable(); }

void TDataSet::SetReadOnly(bool Value) {
    if (Value == FReadOnly) return;
    // Read-only may change only while the set is closed.
    CheckInactive();
    FReadOnly = Value;
}

// Opening and closing ---------------------------------------------------------------------

void TDataSet::SetActive(bool Value) {
    // While loading, Active is only recorded, and Loaded opens the set.
    if (InState(csLoading)) {
        FStreamedActive = Value;
        return;
    }
    if (Value)
        Open();
    else
        Close();
}

void TDataSet::Open() {
    if (Active()) return;
    // Fields start empty, so the only fields are those added while opening through AddField.
    FFields.clear();
    try {
        InternalOpen();
        TDBRecord first;
        const bool found = FetchFirst(first);
        // An empty set stands at both Bof and Eof; otherwise the set stands at Bof on the first
        // record.
        SetCurrent(found ? &first : nullptr, true, !found);
    } catch (...) {
        // A failed open closes whatever InternalOpen opened and leaves no fields.
        InternalClose();
        FFields.clear();
        throw;
    }
    FOpenError.clear();
    // Links hear of the browse state only after the first record is in place.
    SetState(dsBrowse);
}

void TDataSet::Close() {
    if (!Active()) return;
    TWeakRef<TDataSet> alive(this);
    // Pending edits are posted or cancelled first; if that raises, the set stays open.
    CheckBrowseMode();
    if (alive) CloseCursor();
}

void TDataSet::CloseCursor() {
    if (!Active()) return;
    TWeakRef<TDataSet> alive(this);
    // Links hear the set close while its fields still exist.
    SetState(dsInactive);
    // A link's notice may have freed the set.
    if (!alive) return;
    InternalClose();
    ClearRecordBuffer();
    FFields.clear();
    FBof = FEof = true;
}

void TDataSet::AddField(const std::string& FieldName, TFieldType DataType) {
    // A field's index is its position in FFields, and it selects the field's value in
    // FRecord.Values.
    const int index = FieldCount();
    FFields.emplace_back(new TField(*this, FieldName, DataType, index));
}

TField* TDataSet::Fields(int Index) const {
    // An out-of-range index raises instead of returning nullptr.
    if (Index < 0 || Index >= FieldCount()) RaiseListIndexError(Index);
    return FFields[static_cast<std::size_t>(Index)].get();
}

TField* TDataSet::FindField(const std::string& FieldName) const {
    for (const auto& field : FFields)
        if (SameText(field->FieldName(), FieldName)) return field.get();
    return nullptr;
}

TField* TDataSet::FieldByName(const std::string& FieldName) const {
    TField* field = FindField(FieldName);
    if (!field) DatabaseError(dbmsg::FieldNotFound, FieldName);
    return field;
}

// The current record --------------------------------------------------------------------

void TDataSet::ClearRecordBuffer() {
    FRecord = {};
    // Keeps one default value per field, so FieldValue and SetFieldValue can index by field.
    FRecord.Values.resize(FFields.size());
    FHasRecord = false;
}

void TDataSet::SetCurrent(const TDBRecord* Record, bool Bof, bool Eof) {
    if (Record) {
        FRecord = *Record;
        // The values are padded or trimmed to the field count, so indexing by field stays in
        // range.
        FRecord.Values.resize(FFields.size());
        FHasRecord = true;
    } else {
        ClearRecordBuffer();
    }
    FBof = Bof;
    FEof = Eof;
}

const TDBValue& TDataSet::FieldValue(const TField& Field) const {
    static const TDBValue null;
    const auto index = static_cast<std::size_t>(Field.Index());
    // An index outside the record gets a shared empty value.
    return index < FRecord.Values.size() ? FRecord.Values[index] : null;
}

void TDataSet::SetFieldValue(const TField& Field, const TDBValue& Value) {
    if (FState != dsEdit && FState != dsInsert) DatabaseError(dbmsg::NotEditing);
    const auto index = static_cast<std::size_t>(Field.Index());
    FRecord.Values[index] = Value;
    FEdited[index] = true;
    FModified = true;
    // Links hear a field notice for this field; the link that is writing it ignores the notice
    // while FUpdating is set.
    DataEvent(deFieldChange, const_cast<TField*>(&Field));
}

// Notices ---------------------------------------------------------------------------------

void TDataSet::AddDataSource(TDataSource* Source) {
    // A source is added only once, so each source hears a notice once.
    if (std::find(FDataSources.begin(), FDataSources.end(), Source) == FDataSources.end())
        FDataSources.push_back(Source);
}

void TDataSet::RemoveDataSource(TDataSource* Source) { std::erase(FDataSources, Source); }

void TDataSet::DataEvent(TDataEvent Event, TField* Field) {
    // The predicate passes only sources that still point at this set, since a notice may detach a
    // source.
    NotifyEach(
        this, FDataSources, [this](TDataSource& Source) { return Source.DataSet() == this; },
        [&](TDataSource& Source) { Source.DataEvent(Event, Field); });
}

void TDataSet::SetState(TDataSetState Value) {
    if (Value == FState) return;
    FState = Value;
    DataEvent(deUpdateState);
}

// Moving ----------------------------------------------------------------------------------

void TDataSet::StorePendingEdits() {
    // Writes or drops the edits in progress, and does nothing while browsing.
    if (FState == dsEdit || FState == dsInsert) CheckBrowseMode();
}

void TDataSet::CheckBrowseMode() {
    CheckActive();
    if (FState != dsEdit && FState != dsInsert) return;
    // Links first write their controls' edits into the record; FModified then decides between
    // posting and cancelling.
    UpdateRecord();
    if (FModified)
        Post();
    else
        Cancel();
}

void TDataSet::Scrolled(bool Moved, bool Bof, bool Eof) {
    const bool flagsChanged = Bof != FBof || Eof != FEof;
    FBof = Bof;
    FEof = Eof;
    // Links hear deDataSetChange only when the record or a flag changed. For example, Next at the
    // last record moves nothing but sets Eof, which counts as a change.
    if (Moved || flagsChanged) DataEvent(deDataSetChange);
}

void TDataSet::MoveToEnd(bool ToLast) {
    CheckBrowseMode();
    TDBRecord record;
    const bool found = ToLast ? FetchLast(record) : FetchFirst(record);
    // A move counts only when the found record's key differs from the current one, or when there
    // was no current record.
    const bool moved = found && (!FHasRecord || record.Key != FRecord.Key);
    SetCurrent(found ? &record : nullptr, FBof, FEof);
    // First sets Bof, Last sets Eof, and when nothing is found both are set.
    Scrolled(moved, !ToLast || !found, ToLast || !found);
}

void TDataSet::Step(bool Forward) {
    CheckBrowseMode();
    TDBRecord record;
    // Without a current record nothing is fetched.
    const bool found = FHasRecord && (Forward ? FetchNext(FRecord.Key, record) : FetchPrior(FRecord.Key, record));
    if (found) SetCurrent(&record, FBof, FEof);
    // A step that finds nothing stands at its end.
    Scrolled(found, !found && (!Forward || !FHasRecord), !found && (Forward || !FHasRecord));
}

void TDataSet::First() { MoveToEnd(false); }
void TDataSet::Last() { MoveToEnd(true); }
void TDataSet::Next() { Step(true); }
void TDataSet::Prior() { Step(false); }

// For the record with Key now gone, the set moves to the next record. Failing that it takes the
// prior record at Eof, and failing both it is empty at both ends.
void TDataSet::MoveOffKey(std::int64_t Key) {
    TDBRecord record;
    if (FetchNext(Key, record))
        SetCurrent(&record, false, false);
    else if (FetchPrior(Key, record))
        SetCurrent(&record, false, true);
    else
        SetCurrent(nullptr, true, true);
}

void TDataSet::Refresh() {
    CheckBrowseMode();
    TDBRecord record;
    // The current record is fetched again by key, and if it has gone the set moves off it. Without
    // a current record the set tries the first one.
    if (FHasRecord && FetchKey(FRecord.Key, record))
        SetCurrent(&record, FBof, FEof);
    else if (FHasRecord)
        MoveOffKey(FRecord.Key);
    else if (FetchFirst(record))
        SetCurrent(&record, true, false);
    // Links are notified even when nothing changed.
    DataEvent(deDataSetChange);
}

// Editing ---------------------------------------------------------------------------------

void TDataSet::Edit() {
    CheckActive();
    if (FState == dsEdit || FState == dsInsert) return;
    CheckCanModify();
    if (!FHasRecord) DatabaseError(dbmsg::Empty, "edit");
    // The record is kept for Cancel to restore.
    FSavedRecord = FRecord;
    FEdited.assign(FFields.size(), false);
    FModified = false;
    TWeakRef<TDataSet> alive(this);
    SetState(dsEdit);
    // Links hear a record notice only after the state has become dsEdit.
    if (alive) DataEvent(deRecordChange);
}

void TDataSet::Insert() {
    CheckBrowseMode();
    CheckCanModify();
    FSavedRecord = FRecord;
    // The record, and whether there was one, and the flags are saved so Cancel can return to them.
    FSavedHasRecord = FHasRecord;
    FSavedBof = FBof;
    FSavedEof = FEof;
    // The new record starts empty and stands between the ends.
    SetCurrent(nullptr, false, false);
    FEdited.assign(FFields.size(), false);
    FModified = false;
    TWeakRef<TDataSet> alive(this);
    SetState(dsInsert);
    if (alive) DataEvent(deDataSetChange);
}

void TDataSet::UpdateRecord() {
    if (FState != dsEdit && FState != dsInsert) DatabaseError(dbmsg::NotEditing);
    DataEvent(deUpdateRecord);
}

void TDataSet::Post() {
    CheckActive();
    if (FState != dsEdit && FState != dsInsert) return;
    TWeakRef<TDataSet> alive(this);
    UpdateRecord();
    // A link's write may have freed the set or already posted or cancelled it, leaving nothing to
    // post.
    if (!alive || (FState != dsEdit && FState != dsInsert)) return;
    const bool inserting = FState == dsInsert;
    // Only edited fields go to storage. An edit that changed no field posts nothing, while an
    // insert is always posted.
    const bool anyEdited = std::find(FEdited.begin(), FEdited.end(), true) != FEdited.end();
    if (anyEdited || inserting) {
        const std::int64_t key = InternalPost(FRecord, FEdited, inserting);
        TDBRecord stored;
        // The storage's own form of the values (defaults, conversions).
        if (FetchKey(key, stored)) {
            SetCurrent(&stored, FBof, FEof);
        } else {
            FRecord.Key = key;
            FHasRecord = true;
        }
    }
    FModified = false;
    SetState(dsBrowse);
    if (alive) DataEvent(deDataSetChange);
}

void TDataSet::Cancel() {
    if (FState != dsEdit && FState != dsInsert) return;
    // An insert returns to the saved record and position, while an edit only restores the values.
    if (FState == dsInsert)
        SetCurrent(FSavedHasRecord ? &FSavedRecord : nullptr, FSavedBof, FSavedEof);
    else
        FRecord = FSavedRecord;
    FModified = false;
    TWeakRef<TDataSet> alive(this);
    SetState(dsBrowse);
    if (alive) DataEvent(deDataSetChange);
}

void TDataSet::Delete() {
    CheckActive();
    // Deleting during an insert just cancels the new record.
    if (FState == dsInsert) return Cancel();
    CheckCanModify();
    if (!FHasRecord) DatabaseError(dbmsg::Empty, "delete");
    // Edits are dropped only once the record is gone.
    const std::int64_t key = FRecord.Key;
    // If InternalDelete raises, the set keeps its record and its state.
    InternalDelete(key);
    MoveOffKey(key);
    FModified = false;
    TWeakRef<TDataSet> alive(this);
    SetState(dsBrowse);
    if (alive) DataEvent(deDataSetChange);
}
