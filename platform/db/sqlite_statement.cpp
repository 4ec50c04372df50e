/*
 * Owns one sqlite3_stmt: Prepare replaces any earlier statement, Bind maps each TDBValue kind onto
 * SQLite's binding call, Step and Reset run it, and Column turns a row's value back into a
 * TDBValue of the stored kind. Finalize leaves FHandle null, and sqlite3_finalize takes null as a
 * no-op, so repeated calls and the destructor after a failed Prepare do nothing.
 */
#include "platform/db/sqlite_statement.h"

#include <sqlite3.h>

TSQLiteStatement::~TSQLiteStatement() { Finalize(); }

void TSQLiteStatement::Finalize() {
    sqlite3_finalize(FHandle);
    FHandle = nullptr;
}

bool TSQLiteStatement::Prepare(sqlite3* Db, const std::string& Sql, std::string& Error) {
    // Frees any earlier statement first, so preparing twice loses nothing.
    Finalize();
    if (sqlite3_prepare_v2(Db, Sql.c_str(), static_cast<int>(Sql.size()), &FHandle, nullptr) == SQLITE_OK) return true;
    // The message is read at once, before anything else runs on the connection and replaces it.
    Error = sqlite3_errmsg(Db);
    Finalize();
    return false;
}

void TSQLiteStatement::Bind(int Index, const TDBValue& Value) {
    if (const auto* i = std::get_if<std::int64_t>(&Value)) {
        sqlite3_bind_int64(FHandle, Index, *i);
    } else if (const auto* d = std::get_if<double>(&Value)) {
        sqlite3_bind_double(FHandle, Index, *d);
    } else if (const auto* s = std::get_if<std::string>(&Value)) {
        // SQLITE_TRANSIENT has SQLite copy the bytes, as Value may be gone before Step runs.
        sqlite3_bind_text64(FHandle, Index, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else if (const auto* b = std::get_if<TBlobBytes>(&Value)) {
        // A blob bound from no address would be stored as null.
        if (b->empty())
            sqlite3_bind_zeroblob(FHandle, Index, 0);
        else
            sqlite3_bind_blob64(FHandle, Index, b->data(), b->size(), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_null(FHandle, Index);
    }
}

int TSQLiteStatement::Step() { return sqlite3_step(FHandle); }

void TSQLiteStatement::Reset() {
    sqlite3_reset(FHandle);
    // sqlite3_reset alone keeps the bindings; clearing them sets every parameter back to null for
    // the next run.
    sqlite3_clear_bindings(FHandle);
}

int TSQLiteStatement::ColumnCount() const { return sqlite3_column_count(FHandle); }

std::string TSQLiteStatement::ColumnName(int Index) const {
    const char* name = sqlite3_column_name(FHandle, Index);
    return name ? name : "";
}

std::string TSQLiteStatement::ColumnDeclaredType(int Index) const {
    const char* type = sqlite3_column_decltype(FHandle, Index);
    return type ? type : "";
}

TDBValue TSQLiteStatement::Column(int Index) const {
    switch (sqlite3_column_type(FHandle, Index)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(FHandle, Index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(FHandle, Index);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FHandle, Index));
        // The length is taken after the text, so text with zero bytes inside keeps its full size.
        return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(FHandle, Index)));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(FHandle, Index));
        const auto count = static_cast<std::size_t>(sqlite3_column_bytes(FHandle, Index));
        // SQLite gives a null pointer for a zero-length blob; that becomes an empty TBlobBytes,
        // still a blob and not null.
        return bytes ? TBlobBytes(bytes, bytes + count) : TBlobBytes();
    }
    default:
        return {};
    }
}
