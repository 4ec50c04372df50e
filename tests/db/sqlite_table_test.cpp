// The SQLite table: files it refuses to open (and leaves untouched), writes
// SQLite refuses (rolled back, the edits kept), names that need quoting,
// blobs byte for byte, and what other connections see and do meanwhile.
// Stored data are read back with the sqlite3 program.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <functional>

#include "db_fixture.h"
#include "platform/rtl/utf.h"

using namespace dbfx;

namespace {

// Table makes an unopened table on File and keeps it in FOwned, so it lives until the test ends;
// Dir holds every file the tests make.
class SQLiteTable : public ::testing::Test {
protected:
    TSQLiteTable* Table(const std::string& File, const std::string& TableName = "people") {
        auto* table = new TSQLiteTable(nullptr);
        table->SetFileName(File);
        table->SetTableName(TableName);
        FOwned.emplace_back(table);
        return table;
    }

    TTempDir Dir;

private:
    std::vector<TOwned<TSQLiteTable>> FOwned;
};

// Gives the message of a refused Open, or a marker that matches no expected message.
std::string OpenErrorOf(TSQLiteTable& Table) {
    try {
        Table.Open();
    } catch (const EDatabaseError& e) {
        return e.what();
    }
    return "<opened>";
}

TEST_F(SQLiteTable, FilesThatCannotOpenAreNamedWithSQLitesReasonAndLeftUntouched) {
    const std::string people = MakePeopleFile(Dir, ThreePeople);
    const std::string text = Dir.File("notes.txt");
    std::ofstream(text) << "These are not the records you are looking for.\n";
    struct TCase {
        std::string File;
        std::string TableName;
        std::string Reason;
    };
    // A missing file, a text file, and a real database without the named table; each message ends
    // with SQLite's own reason.
    const TCase cases[] = {
        {Dir.File("missing.db"), "people", "unable to open database file"},
        {text, "people", "file is not a database"},
        {people, "ghosts", "no such table: ghosts"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File + " " + c.TableName);
        // For the missing file FileBytes reads nothing, so before and after are both empty.
        const std::string before = FileBytes(c.File);
        TSQLiteTable* table = Table(c.File, c.TableName);
        const std::string message = OpenErrorOf(*table);
        EXPECT_EQ(message, "Cannot open table \"" + c.TableName + "\" in \"" + c.File + "\": " + c.Reason);
        EXPECT_FALSE(table->Active());
        EXPECT_EQ(table->FieldCount(), 0);
        EXPECT_EQ(FileBytes(c.File), before);
    }
    EXPECT_FALSE(FileExists(Dir.File("missing.db"))) << "opening never makes a file";
}

TEST_F(SQLiteTable, TablesWithoutAnIntegerRowidStayClosedWithTheDataLayersReason) {
    struct TCase {
        const char* Name;
        const char* Sql;
        const char* TableName;
    };
    // Views, a WITHOUT ROWID table, and a table whose columns take all three rowid names; V in
    // upper case still finds v, since SQLite names ignore case.
    const TCase cases[] = {
        {"view", "CREATE TABLE t (a, b); INSERT INTO t VALUES (1, 2); CREATE VIEW v AS SELECT * FROM t;", "v"},
        {"empty view", "CREATE TABLE t (a, b); CREATE VIEW v AS SELECT * FROM t;", "V"},
        {"view with an instead-of trigger",
         "CREATE TABLE t (a); INSERT INTO t VALUES (1); CREATE VIEW v AS SELECT a FROM t;"
         "CREATE TRIGGER w INSTEAD OF INSERT ON v BEGIN INSERT INTO t VALUES (new.a); END;",
         "v"},
        {"without rowid", "CREATE TABLE w (k PRIMARY KEY, x) WITHOUT ROWID; INSERT INTO w VALUES (1, 2);", "w"},
        {"every rowid name taken", "CREATE TABLE t (rowid, oid, _rowid_); INSERT INTO t VALUES (1, 2, 3);", "t"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = Dir.File(std::string(c.Name) + ".db");
        Exec(file, c.Sql);
        const std::string before = FileBytes(file);
        TSQLiteTable* table = Table(file, c.TableName);
        EXPECT_EQ(OpenErrorOf(*table),
                  "Cannot open table \"" + std::string(c.TableName) + "\" in \"" + file + "\": the table has no rowid");
        EXPECT_FALSE(table->Active());
        EXPECT_EQ(table->FieldCount(), 0);
        // Refusing such a table writes nothing to the file.
        EXPECT_EQ(FileBytes(file), before);
    }
}

TEST_F(SQLiteTable, ATableReplacedByAViewWhileOpenRaisesWhenARowWithoutRowidIsRead) {
    const std::string file = MakePeopleFile(Dir, ThreePeople);
    TSQLiteTable* table = Table(file);
    table->Open();
    // Another connection swaps the table for a view of the same columns after Open has read Ann.
    Exec(file,
         "ALTER TABLE people RENAME TO old; CREATE VIEW people AS SELECT id, name, score, photo FROM old;");
    std::string message;
    try {
        // Reading the last row now finds it without a rowid, which raises.
        table->Last();
    } catch (const EDatabaseError& e) {
        message = e.what();
    }
    EXPECT_EQ(message, "Cannot read table \"people\": the table has no rowid");
    EXPECT_EQ(NameOf(*table), "Ann") << "still on the record read before";
}

TEST_F(SQLiteTable, AWriteSQLiteSkipsIsRefusedAndChangesNothing) {
    const std::string Ignored = "the database ignored the change";
    struct TCase {
        const char* Name;
        std::string Sql;
        std::function<void(TSQLiteTable&)> Write;
        TDataSetState StateAfter;
        // What the set shows afterwards: the values typed, or the record kept.
        const char* Field;
        const char* Shown;
    };
    // Builds the people table, with NameClause added to the name column.
    auto people = [](const std::string& NameClause) {
        return "CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT" + NameClause + ", score REAL);";
    };
    // Adds a trigger that, when its WHEN clause allows, makes SQLite skip the row change for Event
    // without an error.
    auto skipping = [&](const std::string& Event) {
        return people("") + "CREATE TRIGGER skip BEFORE " + Event + " BEGIN SELECT RAISE(IGNORE); END;";
    };
    auto insertNameless = [](TSQLiteTable& T) {
        T.Insert();
        T.FieldByName("score")->SetAsFloat(4);
        T.Post();
    };
    auto insertDee = [](TSQLiteTable& T) {
        T.Insert();
        T.FieldByName("name")->SetAsString("Dee");
        T.Post();
    };
    auto renameAnn = [](TSQLiteTable& T) {
        T.Edit();
        T.FieldByName("name")->SetAsString("Annie");
        T.Post();
    };
    const std::string storeFailed = "Cannot store the record in table \"people\": ";
    const std::string deleteFailed = "Cannot delete the record from table \"people\": ";
    // NOT NULL ON CONFLICT IGNORE drops an insert with no name; UNIQUE ON CONFLICT IGNORE drops
    // renaming Ann to the Annie already stored under id 9; the triggers drop their events. SQLite
    // reports none of these as an error.
    const TCase cases[] = {
        {"insert under NOT NULL ON CONFLICT IGNORE", people(" NOT NULL ON CONFLICT IGNORE"), insertNameless, dsInsert,
         "score", "4"},
        {"insert a trigger ignores", skipping("INSERT ON people WHEN new.name = 'Dee'"), insertDee, dsInsert, "name",
         "Dee"},
        {"update under UNIQUE ON CONFLICT IGNORE",
         people(" UNIQUE ON CONFLICT IGNORE") + "INSERT INTO people (id, name) VALUES (9, 'Annie');", renameAnn, dsEdit,
         "name", "Annie"},
        {"update a trigger ignores", skipping("UPDATE ON people"), renameAnn, dsEdit, "name", "Annie"},
        {"delete a trigger ignores", skipping("DELETE ON people"), [](TSQLiteTable& T) { T.Delete(); }, dsBrowse, "name",
         "Ann"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = Dir.File(std::string(c.Name) + ".db");
        // Ann and Bob get ids 7 and 8, so the record First returns to has id 7.
        Exec(file, c.Sql + "INSERT INTO people (id, name, score) VALUES (7, 'Ann', 1), (8, 'Bob', 2);");
        TSQLiteTable* table = Table(file);
        table->Open();
        // A write that SQLite does carry out first: its rowid is what SQLite
        // reports as the last insert until another is made.
        table->Insert();
        table->FieldByName("name")->SetAsString("Cy");
        table->Post();
        // Back on Ann, the record renameAnn and the delete case act on.
        table->First();
        // Taken after Cy is stored, so it holds every row the refused write must leave alone.
        const std::string before = Query(file, "SELECT * FROM people ORDER BY id");
        std::string message;
        try {
            c.Write(*table);
        } catch (const EDatabaseError& e) {
            message = e.what();
        }
        // Only the delete case ends in browse state, so it alone expects the delete message.
        EXPECT_EQ(message, (c.StateAfter == dsBrowse ? deleteFailed : storeFailed) + Ignored);
        EXPECT_EQ(table->State(), c.StateAfter);
        EXPECT_EQ(table->FieldByName(c.Field)->AsString(), c.Shown);
        // A new record has no id until it is stored; the others keep theirs.
        EXPECT_EQ(table->FieldByName("id")->AsString(), c.StateAfter == dsInsert ? "" : "7");
        // The file matches the snapshot row for row and passes SQLite's integrity check.
        EXPECT_EQ(Query(file, "SELECT * FROM people ORDER BY id"), before);
        EXPECT_EQ(Query(file, "PRAGMA integrity_check"), "ok\n");
    }
}

TEST_F(SQLiteTable, NamesThatLookLikeURIsOrSpecialDatabasesAreOnlyFiles) {
    MakePeopleFile(Dir, ThreePeople, "file:people.db");
    const std::filesystem::path before = std::filesystem::current_path();
    // Relative names now resolve in Dir, where file:people.db exists as a plain file; the working
    // directory is restored at the end.
    std::filesystem::current_path(Dir.Path());
    // A URI with a query, the in-memory name and the empty name are each refused rather than
    // opened as special databases.
    for (const char* name : {"file:people.db?mode=memory", ":memory:", ""}) {
        SCOPED_TRACE(name);
        EXPECT_NE(OpenErrorOf(*Table(name)).find("unable to open database file"), std::string::npos);
    }
    // The same name without the query opens the literal file.
    TSQLiteTable* plain = Table("file:people.db");
    plain->Open();
    EXPECT_EQ(NameOf(*plain), "Ann");
    std::filesystem::current_path(before);
}

TEST_F(SQLiteTable, ARefusedPostIsRolledBackAndKeepsEditingWithTheEdits) {
    struct TCase {
        const char* Name;
        std::function<void(TSQLiteTable&)> Change;
        // What another connection does before the post, and undoes after it.
        std::function<void(const std::string&, sqlite3*&)> Before;
        const char* Reason;
        const char* StoredAfter;
    };
    // A second connection takes the write lock with BEGIN IMMEDIATE, so the table's write finds
    // the database locked.
    auto lock = [](const std::string& File, sqlite3*& Other) {
        ASSERT_EQ(sqlite3_open(File.c_str(), &Other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(Other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    };
    // Clearing name breaks its NOT NULL; the lock blocks the write; in the last case Ann's row is
    // deleted before the post and stays deleted.
    const TCase cases[] = {
        {"constraint", [](TSQLiteTable& T) { T.FieldByName("name")->Clear(); }, nullptr,
         "NOT NULL constraint failed: people.name", "1|Ann\n2|Bob\n3|Cy\n"},
        {"locked", [](TSQLiteTable& T) { T.FieldByName("name")->SetAsString("Annie"); }, lock, "database is locked",
         "1|Ann\n2|Bob\n3|Cy\n"},
        {"row gone", [](TSQLiteTable& T) { T.FieldByName("name")->SetAsString("Annie"); },
         [](const std::string& File, sqlite3*&) { Exec(File, "DELETE FROM people WHERE id = 1"); },
         "The record no longer exists", "2|Bob\n3|Cy\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = MakePeopleFile(Dir, ThreePeople, std::string(c.Name) + ".db");
        TSQLiteTable* table = Table(file);
        table->Open();
        table->Edit();
        c.Change(*table);
        // Kept to show that the typed value survives the refused post.
        const TDBValue edited = table->FieldByName("name")->Value();
        sqlite3* other = nullptr;
        if (c.Before) c.Before(file, other);
        std::string message;
        try {
            table->Post();
        } catch (const EDatabaseError& e) {
            message = e.what();
        }
        if (other) sqlite3_close(other);  // ends its transaction
        EXPECT_EQ(message, std::string("Cannot store the record in table \"people\": ") + c.Reason);
        // Each refusal leaves the set editing, modified and holding the typed value.
        EXPECT_EQ(table->State(), dsEdit);
        EXPECT_TRUE(table->Modified());
        EXPECT_EQ(table->FieldByName("name")->Value(), edited);
        EXPECT_EQ(Query(file, "SELECT id, name FROM people ORDER BY id"), c.StoredAfter);
        EXPECT_EQ(Query(file, "PRAGMA integrity_check"), "ok\n");
    }
}

TEST_F(SQLiteTable, ADeleteRefusedByALockDeletesNothing) {
    const std::string file = MakePeopleFile(Dir, ThreePeople);
    TSQLiteTable* table = Table(file);
    table->Open();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // While the other connection holds the lock, the delete raises; the set stays on Ann and all
    // three rows remain.
    EXPECT_THROW(table->Delete(), EDatabaseError);
    sqlite3_close(other);
    EXPECT_EQ(NameOf(*table), "Ann");
    EXPECT_EQ(Query(file, "SELECT count(*) FROM people"), "3\n");
}

TEST_F(SQLiteTable, OnlyTheEditedColumnsAreWritten) {
    const std::string file = MakePeopleFile(Dir, ThreePeople);
    TSQLiteTable* table = Table(file);
    table->Open();
    table->Edit();
    table->FieldByName("score")->SetAsFloat(7);
    // Another program renames the person meanwhile.
    Exec(file, "UPDATE people SET name = 'Anna' WHERE id = 1");
    // Only score goes into the update, so the name Anna written in between survives.
    table->Post();
    // score is REAL, so the sqlite3 program prints 7 as 7.0.
    EXPECT_EQ(Query(file, "SELECT name, score FROM people WHERE id = 1"), "Anna|7.0\n");
    EXPECT_EQ(NameOf(*table), "Anna") << "the posted record is read back";
}

TEST_F(SQLiteTable, AnInsertLeavesUnwrittenColumnsToTheirDefaults) {
    const std::string file = MakePeopleFile(Dir, {});
    TSQLiteTable* table = Table(file);
    table->Open();
    table->Insert();
    // An insert with no value set stores a row of defaults: name nobody, score null, id 1.
    table->Post();
    table->Insert();
    table->FieldByName("score")->SetAsString("-2.5");
    table->Post();
    // The posted record is read back, so the default name shows in the set.
    EXPECT_EQ(NameOf(*table), "nobody");
    // The second row gets id 2, name nobody and -2.5 as score; the empty part after the last bar
    // is the null score.
    EXPECT_EQ(Query(file, "SELECT id, name, score FROM people"), "1|nobody|\n2|nobody|-2.5\n");
}

TEST_F(SQLiteTable, NamesWithQuotesAreNamesNotStatements) {
    const std::string file = Dir.File("odd.db");
    // The table name holds a quote, double quotes, a semicolon and DROP TABLE x; one column is
    // named rowid and another holds double quotes.
    Exec(file,
         "CREATE TABLE \"it's \"\"odd\"\"; DROP TABLE x\" (\"rowid\" TEXT, \"a \"\"b\"\"\" INTEGER);"
         "CREATE TABLE x (y);"
         "INSERT INTO \"it's \"\"odd\"\"; DROP TABLE x\" VALUES ('r', 1);");
    TSQLiteTable* table = Table(file, "it's \"odd\"; DROP TABLE x");
    table->Open();
    ASSERT_EQ(table->FieldCount(), 2);
    // Unlike the case where all three rowid names are taken, a table whose column takes only rowid
    // still opens.
    EXPECT_EQ(table->Fields(0)->FieldName(), "rowid") << "a column may take the rowid's name";
    EXPECT_EQ(table->Fields(1)->FieldName(), "a \"b\"");
    table->Edit();
    table->Fields(0)->SetAsString("it's");
    table->Fields(1)->SetAsInteger(2);
    table->Post();
    table->Insert();
    table->Fields(0)->SetAsString("new");
    table->Post();
    // Delete removes the row just inserted, so one updated row remains, and x still exists
    // afterwards.
    table->Delete();
    EXPECT_EQ(Query(file, "SELECT * FROM \"it's \"\"odd\"\"; DROP TABLE x\""), "it's|2\n");
    EXPECT_EQ(Query(file, "SELECT name FROM sqlite_schema WHERE name = 'x'"), "x\n");
}

TEST_F(SQLiteTable, BlobsRoundTripByteForByte) {
    const std::string file = MakePeopleFile(Dir, {{"Ann", 1}, {"Bob", 2}});
    TSQLiteTable* table = Table(file);
    table->Open();
    TBlobBytes bytes;
    // 300 bytes of i*7 wrapped into 0..255, then three zero bytes inserted at index 10: 303 bytes
    // in all.
    for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7));
    bytes.insert(bytes.begin() + 10, {0, 0, 0});
    table->Edit();
    table->FieldByName("photo")->SetAsBytes(bytes);
    table->Post();
    table->Next();
    table->Edit();
    // The second person gets an empty blob, which must come back as an empty blob rather than
    // null.
    table->FieldByName("photo")->SetAsBytes({});
    table->Post();
    // Closing and reopening reads both blobs back from the file.
    table->Close();
    table->Open();
    EXPECT_EQ(table->FieldByName("photo")->AsBytes(), bytes);
    table->Next();
    EXPECT_FALSE(table->FieldByName("photo")->IsNull()) << "an empty blob is no null";
    EXPECT_TRUE(std::holds_alternative<TBlobBytes>(table->FieldByName("photo")->Value()));
    EXPECT_EQ(Query(file, "SELECT length(photo), typeof(photo) FROM people ORDER BY id"), "303|blob\n0|blob\n");
    // substr counts from 1, so it starts at index 9: 9*7 = 63 = 3F, then the three inserted zeros,
    // then the old index 10: 70 = 46.
    EXPECT_EQ(Query(file, "SELECT hex(substr(photo, 10, 5)) FROM people WHERE id = 1"), "3F00000046\n");
}

TEST_F(SQLiteTable, ColumnTypesFollowTheDeclaredTypes) {
    const std::string file = Dir.File("types.db");
    Exec(file,
         "CREATE TABLE t (a INT, b BIGINT, c VARCHAR(10), d CLOB, e DOUBLE PRECISION, f FLOAT, g BLOB, h, i NUMERIC,"
         " j DATE);"
         "INSERT INTO t VALUES (1, 2, 'c', 'd', 0.5, 1e300, x'00ff', 'h', 3.0, '2024-01-02');");
    TSQLiteTable* table = Table(file, "t");
    table->Open();
    // INT and BIGINT give integers; VARCHAR, CLOB, no type, NUMERIC and DATE give strings; DOUBLE
    // PRECISION and FLOAT give floats; BLOB gives a blob.
    const TFieldType expected[] = {ftInteger, ftInteger, ftString, ftString, ftFloat,
                                   ftFloat,   ftBlob,    ftString, ftString, ftString};
    ASSERT_EQ(table->FieldCount(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(table->Fields(i)->DataType(), expected[i]) << i;
    // 1e300 comes back unchanged.
    EXPECT_EQ(table->FieldByName("f")->AsFloat(), 1e300);
    EXPECT_EQ(table->FieldByName("i")->DisplayText(), u"3") << "NUMERIC stores 3.0 as an integer";
    EXPECT_EQ(table->FieldByName("g")->DisplayText(), u"(BLOB)");
}

TEST_F(SQLiteTable, RefreshShowsWhatOthersWroteAndStepsOffARecordTheyDeleted) {
    const std::string file = MakePeopleFile(Dir, ThreePeople);
    TSQLiteTable* table = Table(file);
    table->Open();
    table->Next();
    Exec(file, "UPDATE people SET name = 'Bobby' WHERE id = 2");
    // Refresh rereads the current row, Bob, and shows the rename another connection made.
    table->Refresh();
    EXPECT_EQ(NameOf(*table), "Bobby");
    Exec(file, "DELETE FROM people WHERE id = 2");
    // With Bob deleted, Refresh moves on to Cy, the last record, so one Next reaches Eof.
    table->Refresh();
    EXPECT_EQ(NameOf(*table), "Cy");
    table->Next();
    EXPECT_TRUE(table->Eof());
}

// Runs Check in a child process, so that limits it sets go with it; as
// root, Unprivileged has the child give up root first.
bool PassesInChild(const std::function<bool()>& Check, bool Unprivileged) {
    // The child runs Check and exits 0 on a pass and 1 on a fail, or 2 when it must drop root to
    // uid and gid 65534 but cannot; the parent counts only a normal exit with 0, so a child killed
    // by a signal fails.
    const pid_t pid = fork();
    if (pid == 0) {
        if (Unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        _exit(Check() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SQLiteTable, ARecordTheDiskCannotTakeIsRolledBackAndKeepsEditing) {
    const std::string file = MakePeopleFile(Dir, ThreePeople);
    const std::string before = Query(file, "SELECT id, name, length(photo) FROM people");
    auto check = [&] {
        // Files may grow by a page at the most: a write beyond fails as on a full disk.
        const rlimit limit{static_cast<rlim_t>(FileBytes(file).size() + 4096), RLIM_INFINITY};
        // SIGXFSZ is ignored so a write past the limit fails with an error instead of killing the
        // child.
        signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        // The table is opened after the limit is set, so all its writes fall under it.
        TOwned<TSQLiteTable> table(new TSQLiteTable(nullptr));
        table->SetFileName(file);
        table->SetTableName("people");
        table->Open();
        table->Edit();
        // 256 KiB of sevens is far more than the one page the file may grow by.
        table->FieldByName("photo")->SetAsBytes(TBlobBytes(256 * 1024, 7));
        try {
            table->Post();
        } catch (const EDatabaseError& e) {
            // The write fails as the file would pass its limit, not on ENOSPC.
            return std::string(e.what()) == "Cannot store the record in table \"people\": disk I/O error" &&
                   table->State() == dsEdit && table->FieldByName("photo")->AsBytes().size() == 256 * 1024;
        }
        return false;
    };
    // Run in a child so the file size limit and the ignored signal do not stay with the test
    // process.
    EXPECT_TRUE(PassesInChild(check, false));
    // Back in the parent, the rows and their photo lengths are as before and the file passes the
    // integrity check.
    EXPECT_EQ(Query(file, "SELECT id, name, length(photo) FROM people"), before);
    EXPECT_EQ(Query(file, "PRAGMA integrity_check"), "ok\n");
}

// As root every file is writable: the check then runs without root.
bool OpensReadOnly(const std::string& File) {
    return PassesInChild(
        [&] {
            TOwned<TSQLiteTable> table(new TSQLiteTable(nullptr));
            table->SetFileName(File);
            table->SetTableName("people");
            table->Open();
            // Open must succeed with modification off and the first record readable.
            const bool readOnly = !table->CanModify() && NameOf(*table) == "Ann";
            try {
                table->Edit();
            } catch (const EDatabaseError&) {
                // Only a refused Edit after a read-only open counts as a pass.
                return readOnly;
            }
            return false;
        },
        true);
}

TEST_F(SQLiteTable, AnUnwritableFileOpensReadOnly) {
    const std::string file = MakePeopleFile(Dir, ThreePeople);
    // The directory is made readable and enterable by all so the child, running without root, can
    // reach the file; the file loses write permission for everyone.
    ASSERT_EQ(chmod(Dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    const std::string before = FileBytes(file);
    EXPECT_TRUE(OpensReadOnly(file));
    // Opening read-only leaves the file's bytes as they were.
    EXPECT_EQ(FileBytes(file), before);
}

}  // namespace
