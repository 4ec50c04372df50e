// The data layer in tests: SQLite files made through SQLite's own library and
// read back with the sqlite3 program, and the same small table of people as
// an SQLite table and as an in-memory data set, so that one test runs on both.
#pragma once

#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/datalink.h"
#include "platform/db/memory_dataset.h"
#include "platform/db/sqlite_table.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace dbfx {

// Runs Sql on the file through SQLite's library; fails the test on an error.
inline void Exec(const std::string& File, const std::string& Sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, Sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// What the sqlite3 program prints for Sql on the file (read-only), one line
// per row, columns separated by "|".
inline std::string Query(const std::string& File, const std::string& Sql) {
    int out[2];
    if (pipe(out) != 0) return "<no pipe>";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {"sqlite3", "-batch", "-readonly", File, Sql};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "sqlite3", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (rc != 0) return "<sqlite3 did not start>";
    int status = 0;
    waitpid(pid, &status, 0);
    return text;
}

inline std::string FileBytes(const std::string& File) {
    std::ifstream in(File, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The people table: id, name (not null), score, photo.
inline const char* PeopleSchema =
    "CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT 'nobody', score REAL, photo BLOB);";

struct TPerson {
    const char* Name;
    double Score;
};
inline const std::vector<TPerson> ThreePeople = {{"Ann", 1.5}, {"Bob", 2}, {"Cy", 3.25}};

// A file with the people table holding People, ids from 1.
inline std::string MakePeopleFile(const TTempDir& Dir, const std::vector<TPerson>& People,
                                  const std::string& Name = "people.db") {
    const std::string file = Dir.File(Name);
    std::string sql = PeopleSchema;
    for (const TPerson& p : People)
        sql += std::string("INSERT INTO people (name, score) VALUES ('") + p.Name + "', " + std::to_string(p.Score) +
               ");";
    Exec(file, sql);
    return file;
}

enum class TKind { Memory, SQLite };
inline std::string KindName(const ::testing::TestParamInfo<TKind>& Info) {
    return Info.param == TKind::Memory ? "Memory" : "SQLite";
}

// The people as a data set of the given kind, owned by the test, not yet open.
class TPeopleSets {
public:
    TDataSet* Make(TKind Kind, const std::vector<TPerson>& People) {
        if (Kind == TKind::SQLite) {
            auto* table = new TSQLiteTable(nullptr);
            table->SetName("people");
            table->SetFileName(MakePeopleFile(Dir, People, "people" + std::to_string(Owned.size()) + ".db"));
            table->SetTableName("people");
            Owned.emplace_back(table);
            return table;
        }
        auto* memory = new TMemoryDataSet(nullptr);
        memory->SetName("people");
        for (const char* def : {"id=INTEGER", "name=TEXT", "score=REAL", "photo=BLOB"}) {
            const std::string line = def;
            memory->AddFieldDef(line.substr(0, line.find('=')), line.substr(line.find('=') + 1));
        }
        std::int64_t id = 0;
        for (const TPerson& p : People) memory->AppendRecord({++id, std::string(p.Name), p.Score, {}});
        Owned.emplace_back(memory);
        return memory;
    }

    TTempDir Dir;
    std::vector<TOwned<TDataSet>> Owned;
};

// A link that writes down every notice it hears, and runs an optional action
// when asked to write its edits.
class TNoticeLog : public TDataLink {
    SX_CLASS(TNoticeLog, TDataLink)
public:
    std::vector<std::string> Notices;
    std::function<void()> OnWrite;

protected:
    void ActiveChanged() override { Notices.push_back(Active() ? "active" : "inactive"); }
    void DataSetChanged() override { Notices.push_back("data set"); }
    void EditingChanged() override { Notices.push_back(Editing() ? "editing" : "browsing"); }
    void RecordChanged(TField* Field) override {
        Notices.push_back(Field ? "record " + Field->FieldName() : "record");
    }
    void UpdateData() override {
        Notices.push_back("update data");
        if (OnWrite) OnWrite();
    }
};

inline std::string NameOf(TDataSet& Set) { return Set.FieldByName("name")->AsString(); }

}  // namespace dbfx
