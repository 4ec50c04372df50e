// TSQLiteTable: a data set over one table of an SQLite database file, read
// and written in process.
//
// It opens an existing file only, and opens it read-only when it cannot be
// written. Records are read one at a time by rowid, as the cursor moves:
// never the whole table. Each Post or Delete writes by rowid in a
// transaction of its own, only the columns that were edited, and is rolled
// back as a whole when any part of it fails, also when it changed no row (a
// conflict clause or a trigger had SQLite skip it). Table and column names go into
// the statements quoted as names; every value is bound, never spliced into a
// statement's text.
//
// Column types follow the declared type (FieldTypeOfDeclared).
#pragma once

#include <memory>
#include <string>

#include "platform/db/dataset.h"

class TSQLiteTable : public TDataSet {
    SX_CLASS(TSQLiteTable, TDataSet)
public:
    explicit TSQLiteTable(TComponent* AOwner);
    ~TSQLiteTable() override;
    static void DeclareProperties(TPropertyList& p);

    const std::string& FileName() const { return FFileName; }
    // Only while closed.
    void SetFileName(const std::string& Value);
    const std::string& TableName() const { return FTableName; }
    // Only while closed.
    void SetTableName(const std::string& Value);

protected:
    // EDatabaseError naming the table and the file, with SQLite's reason,
    // when the file is missing, is no database or has no such table, and
    // when the table has no integer rowid to move by (a view, a table made
    // WITHOUT ROWID).
    void InternalOpen() override;
    void InternalClose() override;
    bool FetchFirst(TDBRecord& Record) override;
    bool FetchLast(TDBRecord& Record) override;
    bool FetchNext(std::int64_t Key, TDBRecord& Record) override;
    bool FetchPrior(std::int64_t Key, TDBRecord& Record) override;
    bool FetchKey(std::int64_t Key, TDBRecord& Record) override;
    std::int64_t InternalPost(const TDBRecord& Record, const std::vector<bool>& Edited, bool Inserting) override;
    void InternalDelete(std::int64_t Key) override;
    bool StorageWritable() const override;

private:
    class TConnection;

    std::string FFileName;
    std::string FTableName;
    std::unique_ptr<TConnection> FConnection;
};
