// An owner of one prepared SQLite statement for the table data set: bound
// values in, column values out, finalised with its owner.
#pragma once

#include <cstdint>
#include <string>

#include "platform/db/db_value.h"

struct sqlite3;
struct sqlite3_stmt;

class TSQLiteStatement {
public:
    TSQLiteStatement() = default;
    ~TSQLiteStatement();
    TSQLiteStatement(const TSQLiteStatement&) = delete;
    TSQLiteStatement& operator=(const TSQLiteStatement&) = delete;

    // Frees the statement; Prepare may make another.
    void Finalize();
    // False, with SQLite's reason in Error, when Sql does not prepare.
    bool Prepare(sqlite3* Db, const std::string& Sql, std::string& Error);
    // Parameters count from 1. An empty blob stays a blob, not null.
    void Bind(int Index, const TDBValue& Value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Ends the statement's run (and with it any read it holds open) and
    // clears its bindings.
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int Index) const;
    // "" for an expression or a column declared without a type.
    std::string ColumnDeclaredType(int Index) const;
    // The value of the current row's column, in the kind it is stored as.
    TDBValue Column(int Index) const;

private:
    sqlite3_stmt* FHandle = nullptr;
};

// Resets a statement when the scope ends, also by an exception.
class TSQLiteResetScope {
public:
    explicit TSQLiteResetScope(TSQLiteStatement& Statement) : FStatement(Statement) {}
    ~TSQLiteResetScope() { FStatement.Reset(); }
    TSQLiteResetScope(const TSQLiteResetScope&) = delete;
    TSQLiteResetScope& operator=(const TSQLiteResetScope&) = delete;

private:
    TSQLiteStatement& FStatement;
};
