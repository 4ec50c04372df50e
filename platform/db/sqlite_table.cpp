/*
 * Gives TSQLiteTable a private connection that InternalOpen creates and InternalClose destroys;
 * every fetch and write override forwards to it. On construction the connection opens the file,
 * reads the table's columns, picks a rowid name no column uses and prepares five one-row cursor
 * statements (first, last, next after a key, prior to a key, by key), each reset right after use.
 * Post and Delete build their SQL per call, bind every value and run inside BEGIN IMMEDIATE; any
 * failed step, or a write that changed no row, rolls back and raises EDatabaseError.
 */
#include "platform/db/sqlite_table.h"

#include <sqlite3.h>

#include <array>

#include "platform/db/sqlite_statement.h"

namespace {

// How long a write waits for another connection's lock before it fails.
constexpr int BusyTimeoutMs = 300;

// FormatMsg fills the %s in order: the table name, for OpenFailed then the file name, and last the
// reason.
const char* const OpenFailed = "Cannot open table \"%s\" in \"%s\": %s";
const char* const ReadFailed = "Cannot read table \"%s\": %s";
const char* const PostFailed = "Cannot store the record in table \"%s\": %s";
const char* const DeleteFailed = "Cannot delete the record from table \"%s\": %s";
const char* const NoRowId = "the table has no rowid";
// A conflict clause or a trigger may have SQLite skip a write without an error.
const char* const ChangeIgnored = "the database ignored the change";

// A name as SQLite reads it back unchanged: in double quotes, each one
// inside doubled.
std::string QuoteName(const std::string& Name) {
    // Example: the name a"b becomes "a""b".
    std::string quoted = "\"";
    for (char c : Name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

// SQLite takes a name that starts with "file:" as a URI and ":memory:" as no
// file at all; a path with a folder part is only ever a file.
std::string PlainFilePath(const std::string& FileName) {
    // Example: "data.db" and "file:data.db" become "./data.db" and "./file:data.db";
    // "/var/data.db" stays as it is.
    return !FileName.empty() && FileName.front() == '/' ? FileName : "./" + FileName;
}

}  // namespace

// Owns FDb and the five cursor statements; a constructor that throws has already closed FDb
// through OpenError.
class TSQLiteTable::TConnection {
public:
    TConnection(const std::string& FileName, const std::string& TableName, bool ReadOnly)
        : FFileName(FileName), FTableName(TableName) {
        // Without SQLITE_OPEN_CREATE a missing file fails to open instead of being made empty.
        const int flags = ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        const int rc = sqlite3_open_v2(PlainFilePath(FileName).c_str(), &FDb, flags, nullptr);
        // A failed open may still hand back a handle that holds the message; without one
        // sqlite3_errstr names the code. OpenError throws, so the lines after run only on an open
        // connection.
        if (rc != SQLITE_OK) OpenError(FDb ? sqlite3_errmsg(FDb) : sqlite3_errstr(rc));
        sqlite3_extended_result_codes(FDb, 1);
        sqlite3_busy_timeout(FDb, BusyTimeoutMs);
        // ReadColumns must run first: PrepareCursor builds its SQL from FColumns and FRowId.
        ReadColumns();
        PrepareCursor();
    }
    ~TConnection() {
        // Statements first: the connection closes only without them.
        for (TSQLiteStatement* statement : {&FFirst, &FLast, &FNext, &FPrior, &FByKey}) statement->Finalize();
        sqlite3_close_v2(FDb);
    }

    struct TColumn {
        std::string Name;
        std::string DeclaredType;
    };
    const std::vector<TColumn>& Columns() const { return FColumns; }
    // Asks SQLite rather than the ReadOnly flag, since a read-write open falls back to read-only
    // when the file cannot be written.
    bool Writable() const { return sqlite3_db_readonly(FDb, "main") == 0; }

    bool FetchFirst(TDBRecord& Record) { return Fetch(FFirst, nullptr, Record); }
    bool FetchLast(TDBRecord& Record) { return Fetch(FLast, nullptr, Record); }
    bool FetchNext(std::int64_t Key, TDBRecord& Record) { return Fetch(FNext, &Key, Record); }
    bool FetchPrior(std::int64_t Key, TDBRecord& Record) { return Fetch(FPrior, &Key, Record); }
    bool FetchKey(std::int64_t Key, TDBRecord& Record) { return Fetch(FByKey, &Key, Record); }

    // Example: Edited {false, true, true} gives columns {1, 2}; an update binds them to ?1 and ?2
    // and the key to ?3, an insert binds them to ?1 and ?2. Entries of Edited beyond the table's
    // columns are ignored.
    std::int64_t Post(const TDBRecord& Record, const std::vector<bool>& Edited, bool Inserting) {
        std::vector<std::size_t> columns;
        for (std::size_t i = 0; i < Edited.size() && i < FColumns.size(); ++i)
            if (Edited[i]) columns.push_back(i);
        // An update with nothing edited writes nothing; an insert with nothing edited still adds a
        // row of defaults.
        if (columns.empty() && !Inserting) return Record.Key;
        const std::string sql = Inserting ? InsertSql(columns) : UpdateSql(columns);
        std::int64_t key = Record.Key;
        InTransaction(PostFailed, [&](std::string& Error) {
            TSQLiteStatement statement;
            if (!statement.Prepare(FDb, sql, Error)) return false;
            int parameter = 1;
            for (std::size_t i : columns) statement.Bind(parameter++, Record.Values[i]);
            // After the loop, parameter is columns.size() + 1, the placeholder UpdateSql puts in
            // the WHERE clause.
            if (!Inserting) statement.Bind(parameter, Record.Key);
            if (statement.Step() != SQLITE_DONE) return Failed(Error);
            // Zero changes fails the transaction; an insert has no key to look up, so it can only
            // report the change as ignored.
            if (sqlite3_changes(FDb) == 0) return Failed(Error, Inserting ? ChangeIgnored : WhyUnchanged(Record.Key));
            // An update keeps Record.Key; an insert returns the rowid SQLite gave the new row.
            if (Inserting) key = sqlite3_last_insert_rowid(FDb);
            return true;
        });
        return key;
    }

    void Delete(std::int64_t Key) {
        // FRowId goes in unquoted: it is always one of the three fixed alias words ReadColumns
        // picks.
        const std::string sql = "DELETE FROM " + QuoteName(FTableName) + " WHERE " + FRowId + " = ?1";
        InTransaction(DeleteFailed, [&](std::string& Error) {
            TSQLiteStatement statement;
            if (!statement.Prepare(FDb, sql, Error)) return false;
            statement.Bind(1, Key);
            if (statement.Step() != SQLITE_DONE) return Failed(Error);
            if (sqlite3_changes(FDb) == 0) return Failed(Error, WhyUnchanged(Key));
            return true;
        });
    }

private:
    // Reason is copied into a string at the call, before FDb closes, so a message from
    // sqlite3_errmsg stays readable.
    [[noreturn]] void OpenError(const std::string& Reason) {
        const std::string message = FormatMsg(OpenFailed, {FTableName, FFileName, Reason});
        // sqlite3_close_v2 waits for statements still prepared on the handle, which finalize as
        // the half-built object unwinds.
        sqlite3_close_v2(FDb);
        FDb = nullptr;
        throw EDatabaseError(message);
    }

    // The table's columns, from a statement that reads none of its rows.
    void ReadColumns() {
        TSQLiteStatement probe;
        std::string error;
        // A missing table, or a file that is no database, shows up when this statement is
        // prepared.
        if (!probe.Prepare(FDb, "SELECT * FROM " + QuoteName(FTableName), error)) OpenError(error);
        for (int i = 0; i < probe.ColumnCount(); ++i)
            FColumns.push_back({probe.ColumnName(i), probe.ColumnDeclaredType(i)});
        // A column may take the name of the rowid; one of its other names is then free.
        for (const char* name : {"rowid", "_rowid_", "oid"}) {
            bool taken = false;
            // Example: a table with a column named ROWID gets "_rowid_"; when all three names are
            // taken FRowId stays empty and opening fails.
            for (const TColumn& c : FColumns) taken = taken || SameText(c.Name, name);
            if (!taken) {
                FRowId = name;
                break;
            }
        }
        if (FRowId.empty() || !HasRowIds()) OpenError(NoRowId);
    }

    // A view reads a null rowid, a table made WITHOUT ROWID none at all.
    bool HasRowIds() {
        TSQLiteStatement probe;
        std::string error;
        // A table made WITHOUT ROWID cannot prepare this select, so it reports no rowids.
        if (!probe.Prepare(FDb, "SELECT " + FRowId + " FROM " + QuoteName(FTableName) + " LIMIT 0", error))
            return false;
        TSQLiteStatement view;
        if (!view.Prepare(FDb, "SELECT 1 FROM sqlite_schema WHERE type = 'view' AND name = ?1 COLLATE NOCASE", error))
            OpenError(error);
        view.Bind(1, FTableName);
        // No view of that name means the table's rowids are real.
        return view.Step() == SQLITE_DONE;
    }

    // Why a write by key changed no row: the row is gone, or SQLite was told to skip it.
    const char* WhyUnchanged(std::int64_t Key) {
        // Uses the by-key cursor and resets it afterwards; inside the write's transaction a row
        // still found means SQLite skipped the change.
        TSQLiteResetScope reset(FByKey);
        FByKey.Bind(1, Key);
        return FByKey.Step() == SQLITE_ROW ? ChangeIgnored : dbmsg::RecordGone;
    }

    void PrepareCursor() {
        std::string select = "SELECT " + FRowId;
        // The rowid is column 0 and table column i is column i + 1, the order Fetch reads back.
        for (const TColumn& c : FColumns) select += ", " + QuoteName(c.Name);
        select += " FROM " + QuoteName(FTableName);
        const std::string& id = FRowId;
        // Example: for table t with rowid name rowid and column a, FNext is SELECT rowid, "a" FROM
        // "t" WHERE rowid > ?1 ORDER BY rowid LIMIT 1.
        const std::array<std::pair<TSQLiteStatement*, std::string>, 5> statements = {{
            {&FFirst, select + " ORDER BY " + id + " LIMIT 1"},
            {&FLast, select + " ORDER BY " + id + " DESC LIMIT 1"},
            {&FNext, select + " WHERE " + id + " > ?1 ORDER BY " + id + " LIMIT 1"},
            {&FPrior, select + " WHERE " + id + " < ?1 ORDER BY " + id + " DESC LIMIT 1"},
            {&FByKey, select + " WHERE " + id + " = ?1"},
        }};
        std::string error;
        for (const auto& [statement, sql] : statements)
            if (!statement->Prepare(FDb, sql, error)) OpenError(error);
    }

    bool Fetch(TSQLiteStatement& Statement, const std::int64_t* Key, TDBRecord& Record) {
        // Reset at once, so no read stays open between two moves.
        TSQLiteResetScope reset(Statement);
        if (Key) Statement.Bind(1, *Key);
        const int rc = Statement.Step();
        if (rc == SQLITE_DONE) return false;
        // Any code other than a row or the end throws; the reset scope still runs as the exception
        // leaves.
        if (rc != SQLITE_ROW) throw EDatabaseError(FormatMsg(ReadFailed, {FTableName, sqlite3_errmsg(FDb)}));
        const TDBValue key = Statement.Column(0);
        // The cursor moves by integer key, so a null or other key is refused.
        if (!std::holds_alternative<std::int64_t>(key))
            throw EDatabaseError(FormatMsg(ReadFailed, {FTableName, NoRowId}));
        Record.Key = std::get<std::int64_t>(key);
        // Record ends with exactly one value per column, field i from statement column i + 1.
        Record.Values.clear();
        for (std::size_t i = 0; i < FColumns.size(); ++i) Record.Values.push_back(Statement.Column(int(i) + 1));
        return true;
    }

    // Example: columns {0, 2} of (a, b, c) give INSERT INTO "t" ("a", "c") VALUES (?1, ?2); no
    // columns give DEFAULT VALUES.
    std::string InsertSql(const std::vector<std::size_t>& Columns) const {
        std::string sql = "INSERT INTO " + QuoteName(FTableName);
        if (Columns.empty()) return sql + " DEFAULT VALUES";
        std::string names, values;
        for (std::size_t n = 0; n < Columns.size(); ++n) {
            names += (n ? ", " : "") + QuoteName(FColumns[Columns[n]].Name);
            values += (n ? ", ?" : "?") + IntToStr(static_cast<std::int64_t>(n) + 1);
        }
        return sql + " (" + names + ") VALUES (" + values + ")";
    }

    // Post calls this only with at least one column. Example: columns {1} give UPDATE "t" SET "b"
    // = ?1 WHERE rowid = ?2.
    std::string UpdateSql(const std::vector<std::size_t>& Columns) const {
        std::string sql = "UPDATE " + QuoteName(FTableName) + " SET ";
        for (std::size_t n = 0; n < Columns.size(); ++n)
            sql += (n ? ", " : "") + QuoteName(FColumns[Columns[n]].Name) + " = ?" +
                   IntToStr(static_cast<std::int64_t>(n) + 1);
        return sql + " WHERE " + FRowId + " = ?" + IntToStr(static_cast<std::int64_t>(Columns.size()) + 1);
    }

    // Keeps SQLite's reason (or the given one) for the error report; answers false.
    bool Failed(std::string& Error, const char* Reason = nullptr) {
        Error = Reason ? Reason : sqlite3_errmsg(FDb);
        return false;
    }

    // Runs Write between BEGIN and COMMIT; when either fails, rolls back and
    // raises Pattern with the reason.
    template <class F>
    void InTransaction(const char* Pattern, F&& Write) {
        std::string error;
        // BEGIN IMMEDIATE takes the write lock at once, waiting up to the busy timeout, so a lock
        // held elsewhere fails here before anything is written.
        if (sqlite3_exec(FDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw EDatabaseError(FormatMsg(Pattern, {FTableName, sqlite3_errmsg(FDb)}));
        bool written = Write(error);
        // A failed COMMIT turns a good write into a failure, with SQLite's reason.
        if (written && sqlite3_exec(FDb, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) written = Failed(error);
        if (written) return;
        // A failed COMMIT may have ended the transaction already.
        if (!sqlite3_get_autocommit(FDb)) sqlite3_exec(FDb, "ROLLBACK", nullptr, nullptr, nullptr);
        // Raised after the rollback, so the database is back as before the call.
        throw EDatabaseError(FormatMsg(Pattern, {FTableName, error}));
    }

    std::string FFileName;
    std::string FTableName;
    sqlite3* FDb = nullptr;
    std::vector<TColumn> FColumns;
    // One of rowid, _rowid_ or oid that no column uses.
    std::string FRowId;
    // Prepared once by PrepareCursor and reset after every use.
    TSQLiteStatement FFirst, FLast, FNext, FPrior, FByKey;
};

TSQLiteTable::TSQLiteTable(TComponent* AOwner) : TDataSet(AOwner) {}

// Defined here, where TConnection is complete, as unique_ptr needs that to delete it.
TSQLiteTable::~TSQLiteTable() = default;

void TSQLiteTable::DeclareProperties(TPropertyList& p) {
    using T = TSQLiteTable;
    p.String("FileName", &T::FileName, &T::SetFileName);
    p.String("TableName", &T::TableName, &T::SetTableName);
    p.Bool("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
}

void TSQLiteTable::SetFileName(const std::string& Value) {
    if (Value == FFileName) return;
    // Setting the same name returns early, so it does not raise even while the set is open.
    CheckInactive();
    FFileName = Value;
}

void TSQLiteTable::SetTableName(const std::string& Value) {
    if (Value == FTableName) return;
    CheckInactive();
    FTableName = Value;
}

void TSQLiteTable::InternalOpen() {
    // If the constructor throws, nothing is assigned and no fields are added.
    FConnection = std::make_unique<TConnection>(FFileName, FTableName, ReadOnly());
    // Fields are added in column order, so field i matches Record.Values[i] from Fetch.
    for (const TConnection::TColumn& column : FConnection->Columns())
        AddField(column.Name, FieldTypeOfDeclared(column.DeclaredType));
}

void TSQLiteTable::InternalClose() { FConnection.reset(); }

// These forwarders need FConnection, so they are only for an open set.
bool TSQLiteTable::FetchFirst(TDBRecord& Record) { return FConnection->FetchFirst(Record); }
bool TSQLiteTable::FetchLast(TDBRecord& Record) { return FConnection->FetchLast(Record); }
bool TSQLiteTable::FetchNext(std::int64_t Key, TDBRecord& Record) { return FConnection->FetchNext(Key, Record); }
bool TSQLiteTable::FetchPrior(std::int64_t Key, TDBRecord& Record) { return FConnection->FetchPrior(Key, Record); }
bool TSQLiteTable::FetchKey(std::int64_t Key, TDBRecord& Record) { return FConnection->FetchKey(Key, Record); }

std::int64_t TSQLiteTable::InternalPost(const TDBRecord& Record, const std::vector<bool>& Edited, bool Inserting) {
    return FConnection->Post(Record, Edited, Inserting);
}

void TSQLiteTable::InternalDelete(std::int64_t Key) { FConnection->Delete(Key); }

// False while closed, as there is no connection to ask.
bool TSQLiteTable::StorageWritable() const { return FConnection && FConnection->Writable(); }
