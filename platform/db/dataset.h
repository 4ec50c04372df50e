// TDataSet: a cursor over the records of some storage, with one current
// record that can be edited, posted, cancelled and deleted, and the notices
// that keep data sources and their links up to date.
//
// States: inactive (closed), browse, edit (the current record is being
// changed) and insert (a new record is being made). Moving, refreshing,
// inserting and closing leave edit and insert mode first: a modified record
// is posted, an unmodified one cancelled. Post first lets every link write
// what its control holds. So does freeing the set, and closing a window that
// owns it or shows it in a data-aware control (IPendingEdits).
//
// BOF and EOF: First sets BOF, Last sets EOF; a move clears both, and one that
// finds no record sets the flag of its end; an empty set has both.
//
// Every failure raises EDatabaseError (or EConvertError for a text that does
// not convert) and leaves the data, the state and the edits as they were.
//
// Subclasses supply the storage: the fields and a cursor by record key
// (ascending), and the writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/db_value.h"
#include "platform/db/field.h"
#include "platform/rtl/component.h"
#include "platform/rtl/pending_edits.h"

class TDataSource;

SX_ENUM(TDataSetState, dsInactive, dsBrowse, dsEdit, dsInsert)

// What a data set tells its data sources and their links.
SX_ENUM(TDataEvent,
        deUpdateState,    // the state changed: links check active and editing
        deDataSetChange,  // the current record is another one, or the data changed
        deRecordChange,   // the record's values may have changed (Edit)
        deFieldChange,    // one field's value changed
        deUpdateRecord)   // links write their controls' edits into the record

class TDataSet : public TComponent, public IPendingEdits {
    SX_CLASS(TDataSet, TComponent)
public:
    explicit TDataSet(TComponent* AOwner);
    ~TDataSet() override;
    static void DeclareProperties(TPropertyList& p);

    // Closes while the set is still whole. When the record being edited
    // cannot be posted, the reason is reported (ReportException) and the
    // edits are dropped: the set is freed all the same.
    void BeforeDestruction() override;
    // Opens a set stored as active. One that cannot open stays closed and
    // keeps the reason in OpenError: the form holding it still loads.
    void Loaded() override;

    bool Active() const { return FState != dsInactive; }
    // While loading, remembered for Loaded.
    void SetActive(bool Value);
    void Open();
    // Posts a modified record first, as a move does; when that post raises,
    // the set stays open in its state with the edits.
    void Close();
    TDataSetState State() const { return FState; }
    // The message of the last open that failed while the set was loaded; ""
    // once it opens.
    const std::string& OpenError() const { return FOpenError; }

    bool ReadOnly() const { return FReadOnly; }
    // Only while closed.
    void SetReadOnly(bool Value);

    void First();
    void Prior();
    void Next();
    void Last();
    // A new, empty record; Post stores it, Cancel drops it.
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    // Deletes the current record (in insert mode: drops the new one); the next
    // record becomes current, else the prior one.
    void Delete();
    // Reads the current record again (posting or cancelling first).
    void Refresh();
    // Lets every link write its control's edits into the record.
    void UpdateRecord();
    // In edit or insert mode: leaves it as a move does (posts a modified
    // record, cancels another). Raises when the post fails.
    void StorePendingEdits() override;

    // EOF is a macro of the C library, so both flags take this spelling.
    bool Bof() const { return FBof; }
    bool Eof() const { return FEof; }
    bool IsEmpty() const { return FState == dsBrowse && !FHasRecord; }
    // Open, not read-only and writable storage.
    virtual bool CanModify() const;
    // A value was written since Edit or Insert.
    bool Modified() const { return FModified; }

    int FieldCount() const { return static_cast<int>(FFields.size()); }
    TField* Fields(int Index) const;
    // nullptr when absent; names compared without regard to ASCII case.
    TField* FindField(const std::string& FieldName) const;
    // EDatabaseError naming the field when absent.
    TField* FieldByName(const std::string& FieldName) const;

protected:
    // The storage, implemented by each kind of data set. InternalOpen calls
    // AddField for every column; a failure raises and leaves nothing open.
    virtual void InternalOpen() = 0;
    virtual void InternalClose() = 0;
    // Cursor reads by key: the first or last record, the record after or
    // before a key, the record of a key. False when there is none.
    virtual bool FetchFirst(TDBRecord& Record) = 0;
    virtual bool FetchLast(TDBRecord& Record) = 0;
    virtual bool FetchNext(std::int64_t Key, TDBRecord& Record) = 0;
    virtual bool FetchPrior(std::int64_t Key, TDBRecord& Record) = 0;
    virtual bool FetchKey(std::int64_t Key, TDBRecord& Record) = 0;
    // Stores the values of the fields marked in Edited (all of a record
    // being inserted that were written) in one step; answers the record's
    // key. Raises with nothing stored.
    virtual std::int64_t InternalPost(const TDBRecord& Record, const std::vector<bool>& Edited, bool Inserting) = 0;
    virtual void InternalDelete(std::int64_t Key) = 0;
    // The storage takes writes.
    virtual bool StorageWritable() const { return true; }

    void AddField(const std::string& FieldName, TFieldType DataType);
    // EDatabaseError of Pattern, whose first %s is the set's name and the
    // second Arg.
    [[noreturn]] void DatabaseError(const char* Pattern, std::string_view Arg = {}) const;
    void CheckInactive() const;

private:
    friend class TField;
    friend class TDataSource;

    const TDBValue& FieldValue(const TField& Field) const;
    void SetFieldValue(const TField& Field, const TDBValue& Value);

    void AddDataSource(TDataSource* Source);
    void RemoveDataSource(TDataSource* Source);
    // Tells every data source (and through it every link); stops once the set is freed.
    void DataEvent(TDataEvent Event, TField* Field = nullptr);
    void SetState(TDataSetState Value);

    void CheckActive() const;
    void CheckCanModify() const;
    // Closes without posting: the edits are dropped.
    void CloseCursor();
    // Leaves edit or insert mode: posts a modified record, cancels another.
    void CheckBrowseMode();
    // The current record becomes Record (or none), with the end flags given.
    void SetCurrent(const TDBRecord* Record, bool Bof, bool Eof);
    // After the current record went: the next one, else the prior one, else none.
    void MoveOffKey(std::int64_t Key);
    // First or last record.
    void MoveToEnd(bool ToLast);
    // Next or prior record.
    void Step(bool Forward);
    void ClearRecordBuffer();
    void Scrolled(bool Moved, bool Bof, bool Eof);

    TDataSetState FState = dsInactive;
    bool FReadOnly = false;
    bool FStreamedActive = false;
    std::string FOpenError;
    std::vector<TOwned<TField>> FFields;
    std::vector<TDataSource*> FDataSources;

    TDBRecord FRecord;
    bool FHasRecord = false;
    bool FBof = true;
    bool FEof = true;
    // Edit and insert mode: the written fields, and what Cancel puts back.
    std::vector<bool> FEdited;
    bool FModified = false;
    TDBRecord FSavedRecord;
    bool FSavedHasRecord = false;
    bool FSavedBof = true;
    bool FSavedEof = true;
};
