// The SQLite table on a generated table of 100,000 rows: opening it, which
// reads no row beyond the first, and single moves: next and prior from the
// first and from the last record, and the moves that find nothing at either
// end.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>

#include "platform/db/sqlite_table.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int Rows = 100000;

// One file for the whole run, made on first use.
const std::string& TableFile() {
    static TTempDir dir;
    static std::string file;
    if (!file.empty()) return file;
    file = dir.File("people.db");
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, score REAL, photo BLOB);"
                 "INSERT INTO people (name, score, photo) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                 "FROM n WHERE x < 100000) SELECT 'Person ' || x, x * 0.5, randomblob(64) FROM n;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return file;
}

TOwned<TSQLiteTable> OpenTable() {
    TOwned<TSQLiteTable> table(new TSQLiteTable(nullptr));
    table->SetFileName(TableFile());
    table->SetTableName("people");
    table->Open();
    return table;
}

void BM_Open(benchmark::State& S) {
    TOwned<TSQLiteTable> table(new TSQLiteTable(nullptr));
    table->SetFileName(TableFile());
    table->SetTableName("people");
    for (auto _ : S) {
        table->Open();
        S.PauseTiming();
        table->Close();
        S.ResumeTiming();
    }
    S.counters["rows"] = Rows;
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

enum TStart { FromFirst, FromLast };

// One move per iteration: away from the end and back again.
void BM_NextPrior(benchmark::State& S) {
    TOwned<TSQLiteTable> table = OpenTable();
    const bool fromLast = S.range(0) == FromLast;
    if (fromLast) table->Last();
    bool away = true;
    for (auto _ : S) {
        if (away == fromLast)
            table->Prior();
        else
            table->Next();
        away = !away;
    }
    S.SetLabel(fromLast ? "from the last record" : "from the first record");
}
BENCHMARK(BM_NextPrior)->Arg(FromFirst)->Arg(FromLast)->Unit(benchmark::kMicrosecond);

// A move that finds no record: prior at the first record, next at the last.
void BM_MoveAtEnd(benchmark::State& S) {
    TOwned<TSQLiteTable> table = OpenTable();
    const bool atLast = S.range(0) == FromLast;
    if (atLast) table->Last();
    for (auto _ : S) {
        if (atLast)
            table->Next();
        else
            table->Prior();
    }
    S.SetLabel(atLast ? "next after the last record" : "prior before the first record");
}
BENCHMARK(BM_MoveAtEnd)->Arg(FromFirst)->Arg(FromLast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
