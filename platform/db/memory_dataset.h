// TMemoryDataSet: a data set whose records live in memory, for tests and for
// code that needs a table without a file. Its fields are declared as lines
// "name=type" (the type as a column would declare it: "integer", "real",
// "text", "blob"); its records stay while it is closed.
#pragma once

#include <vector>

#include "platform/db/dataset.h"
#include "platform/rtl/strings.h"

class TMemoryDataSet : public TDataSet {
    SX_CLASS(TMemoryDataSet, TDataSet)
public:
    explicit TMemoryDataSet(TComponent* AOwner);
    ~TMemoryDataSet() override;
    static void DeclareProperties(TPropertyList& p);

    // Read when the set opens.
    TStrings* FieldDefs() const { return FFieldDefs.get(); }
    // Only while closed.
    void SetFieldDefs(TStrings* Value);
    void AddFieldDef(const std::string& Name, const std::string& Type);

    // Adds a record at the end of the storage, values in the order of the
    // field definitions (missing ones null). An open set meets it at its next
    // read.
    void AppendRecord(std::vector<TDBValue> Values);
    int RecordCount() const { return static_cast<int>(FRecords.size()); }

protected:
    void InternalOpen() override;
    void InternalClose() override {}
    bool FetchFirst(TDBRecord& Record) override;
    bool FetchLast(TDBRecord& Record) override;
    bool FetchNext(std::int64_t Key, TDBRecord& Record) override;
    bool FetchPrior(std::int64_t Key, TDBRecord& Record) override;
    bool FetchKey(std::int64_t Key, TDBRecord& Record) override;
    std::int64_t InternalPost(const TDBRecord& Record, const std::vector<bool>& Edited, bool Inserting) override;
    void InternalDelete(std::int64_t Key) override;

private:
    // The first record whose key is not below Key.
    std::vector<TDBRecord>::iterator LowerBound(std::int64_t Key);
    // The record of Key; EDatabaseError when it is gone.
    TDBRecord& RecordOfKey(std::int64_t Key);

    TOwned<TStringList> FFieldDefs;
    // Ordered by key.
    std::vector<TDBRecord> FRecords;
    std::int64_t FLastKey = 0;
};
