/*
 * Keeps records in a vector sorted by ascending key, with field types taken from "Name=Type" lines
 * when the set opens. New keys are one above FLastKey, which only grows, so appending keeps the
 * order and a deleted key is never handed out again. Every cursor read finds its place by binary
 * search (LowerBound), and a post changes a record in place or appends a new one.
 */
#include "platform/db/memory_dataset.h"

#include <algorithm>

TMemoryDataSet::TMemoryDataSet(TComponent* AOwner) : TDataSet(AOwner), FFieldDefs(new TStringList()) {}

TMemoryDataSet::~TMemoryDataSet() = default;

void TMemoryDataSet::DeclareProperties(TPropertyList& p) {
    using T = TMemoryDataSet;
    p.Object("FieldDefs", &T::FieldDefs, &T::SetFieldDefs);
    p.Bool("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
}

// Only while closed, because InternalOpen makes the fields from these lines.
void TMemoryDataSet::SetFieldDefs(TStrings* Value) {
    CheckInactive();
    FFieldDefs->Assign(Value);
}

void TMemoryDataSet::AddFieldDef(const std::string& Name, const std::string& Type) {
    CheckInactive();
    FFieldDefs->Add(Name + "=" + Type);
}

void TMemoryDataSet::AppendRecord(std::vector<TDBValue> Values) {
    FRecords.push_back({++FLastKey, std::move(Values)});
}

void TMemoryDataSet::InternalOpen() {
    for (int i = 0; i < FFieldDefs->Count(); ++i)
        AddField(FFieldDefs->Names(i), FieldTypeOfDeclared(FFieldDefs->ValueFromIndex(i)));
}

bool TMemoryDataSet::FetchFirst(TDBRecord& Record) {
    if (FRecords.empty()) return false;
    Record = FRecords.front();
    return true;
}

bool TMemoryDataSet::FetchLast(TDBRecord& Record) {
    if (FRecords.empty()) return false;
    Record = FRecords.back();
    return true;
}

std::vector<TDBRecord>::iterator TMemoryDataSet::LowerBound(std::int64_t Key) {
    return std::lower_bound(FRecords.begin(), FRecords.end(), Key,
                            [](const TDBRecord& r, std::int64_t k) { return r.Key < k; });
}

// Works whether or not Key still exists: with keys 1, 3 and 5, Key 3 gives 5 and a deleted Key 2
// gives 3.
bool TMemoryDataSet::FetchNext(std::int64_t Key, TDBRecord& Record) {
    auto it = LowerBound(Key);
    if (it != FRecords.end() && it->Key == Key) ++it;
    if (it == FRecords.end()) return false;
    Record = *it;
    return true;
}

// The lower bound, then one back: with keys 1, 3 and 5, Key 3 gives 1 and a deleted Key 4 gives 3.
bool TMemoryDataSet::FetchPrior(std::int64_t Key, TDBRecord& Record) {
    auto it = LowerBound(Key);
    if (it == FRecords.begin()) return false;
    Record = *--it;
    return true;
}

bool TMemoryDataSet::FetchKey(std::int64_t Key, TDBRecord& Record) {
    auto it = LowerBound(Key);
    if (it == FRecords.end() || it->Key != Key) return false;
    Record = *it;
    return true;
}

TDBRecord& TMemoryDataSet::RecordOfKey(std::int64_t Key) {
    auto it = LowerBound(Key);
    if (it == FRecords.end() || it->Key != Key) throw EDatabaseError(dbmsg::RecordGone);
    return *it;
}

// A new record is built apart and appended, with FLastKey advanced, only after its values are set;
// its unmarked fields stay null, while an edited record keeps its stored values in unmarked
// fields.
std::int64_t TMemoryDataSet::InternalPost(const TDBRecord& Record, const std::vector<bool>& Edited, bool Inserting) {
    TDBRecord fresh{FLastKey + 1, {}};
    TDBRecord& target = Inserting ? fresh : RecordOfKey(Record.Key);
    target.Values.resize(Record.Values.size());
    for (std::size_t i = 0; i < Record.Values.size(); ++i)
        if (Edited[i]) target.Values[i] = Record.Values[i];
    if (Inserting) {
        FRecords.push_back(std::move(fresh));
        ++FLastKey;
    }
    return Inserting ? FLastKey : Record.Key;
}

// RecordOfKey raises RecordGone before anything is erased.
void TMemoryDataSet::InternalDelete(std::int64_t Key) {
    TDBRecord& record = RecordOfKey(Key);
    FRecords.erase(FRecords.begin() + (&record - FRecords.data()));
}
