// Editing a data set, on both kinds: states and the notices its links hear,
// in order; posting, cancelling, inserting and deleting; moves that leave edit
// mode; the links writing their edits first.
#include <gtest/gtest.h>

#include <functional>

#include "db_fixture.h"

using namespace dbfx;

namespace {

// Each test runs once on a memory set and once on an SQLite set.
class DataSetEditing : public ::testing::TestWithParam<TKind> {
protected:
    // The log is attached before the set opens, so it hears every notice from the first Open on.
    void SetUp() override {
        Set = Sets.Make(GetParam(), ThreePeople);
        Source.SetDataSet(Set);
        Log.SetDataSource(&Source);
    }
    void TearDown() override { Log.SetDataSource(nullptr); }

    // The names of all records, first to last, read by moving through the set.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (Set->First(); !Set->Eof(); Set->Next()) names.push_back(NameOf(*Set));
        return names;
    }

    TPeopleSets Sets;
    TDataSet* Set = nullptr;
    TDataSource Source{nullptr};
    TNoticeLog Log;
};

TEST_P(DataSetEditing, StatesAndNoticesInOrder) {
    struct TCase {
        const char* Action;
        std::function<void(TDataSet&)> Run;
        TDataSetState State;
        std::vector<std::string> Notices;
    };
    // The cases run in order on one set, each starting from the state the one before left. The log
    // is cleared before every step.
    const TCase cases[] = {
        {"open", [](TDataSet& S) { S.Open(); }, dsBrowse, {"active", "show name"}},
        {"next", [](TDataSet& S) { S.Next(); }, dsBrowse, {"data set", "show name"}},
        {"edit", [](TDataSet& S) { S.Edit(); }, dsEdit, {"editing", "record", "show name"}},
        {"write", [](TDataSet& S) { S.FieldByName("name")->SetAsString("Bo"); }, dsEdit, {"record name", "show name"}},
        {"write another", [](TDataSet& S) { S.FieldByName("score")->SetAsString("4"); }, dsEdit, {"record score"}},
        {"post", [](TDataSet& S) { S.Post(); }, dsBrowse, {"update data", "browsing", "data set", "show name"}},
        {"insert", [](TDataSet& S) { S.Insert(); }, dsInsert, {"editing", "data set", "show name"}},
        {"cancel", [](TDataSet& S) { S.Cancel(); }, dsBrowse, {"browsing", "data set", "show name"}},
        {"edit again", [](TDataSet& S) { S.Edit(); }, dsEdit, {"editing", "record", "show name"}},
        {"close", [](TDataSet& S) { S.Close(); }, dsInactive,
         {"update data", "browsing", "data set", "show name", "inactive", "show name"}},
    };
    // A field link shows its field again for every notice that may change it.
    TFieldDataLink fieldLink;
    fieldLink.SetFieldName("name");
    fieldLink.SetDataSource(&Source);
    fieldLink.OnDataChange = TNotifyEvent(
        [](TObject* Self, TObject*) { static_cast<TNoticeLog*>(Self)->Notices.push_back("show name"); }, &Log);
    // The "write another" case logs no "show name", because the link follows only the "name"
    // field. Closing while editing first posts, so its notices begin with "update data".
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Action);
        Log.Notices.clear();
        c.Run(*Set);
        EXPECT_EQ(Set->State(), c.State);
        EXPECT_EQ(Log.Notices, c.Notices);
    }
    fieldLink.SetDataSource(nullptr);
}

// The post survives closing and reopening. The cancelled edit of the second record leaves it as
// "Bob".
TEST_P(DataSetEditing, PostStoresTheEditsAndCancelPutsTheRecordBack) {
    Set->Open();
    Set->Edit();
    Set->FieldByName("name")->SetAsString("Annie");
    Set->FieldByName("score")->SetAsString("9.5");
    EXPECT_TRUE(Set->Modified());
    Set->Post();
    Set->Next();
    Set->Edit();
    Set->FieldByName("name")->SetAsString("Robert");
    Set->Cancel();
    EXPECT_EQ(NameOf(*Set), "Bob");
    Set->Close();
    Set->Open();
    EXPECT_EQ(NameOf(*Set), "Annie");
    EXPECT_EQ(Set->FieldByName("score")->AsFloat(), 9.5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Annie", "Bob", "Cy"}));
}

// The insert is made while the second record is current. The blank record is stored at the end,
// and a cancel returns to the record that was current before.
TEST_P(DataSetEditing, AnInsertedRecordIsStoredAtTheEndAndACancelledOneNowhere) {
    Set->Open();
    Set->Next();
    Set->Insert();
    EXPECT_TRUE(Set->FieldByName("name")->IsNull());
    EXPECT_FALSE(Set->Bof() || Set->Eof());
    Set->Cancel();
    EXPECT_EQ(NameOf(*Set), "Bob") << "back on the record current before";
    EXPECT_FALSE(Set->Bof() || Set->Eof());

    Set->Insert();
    Set->FieldByName("name")->SetAsString("Dee");
    Set->Post();
    EXPECT_EQ(NameOf(*Set), "Dee");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob", "Cy", "Dee"}));
}

// A move posts an edit that has changes and cancels one that has none. The insert followed by
// First adds no empty record.
TEST_P(DataSetEditing, AMoveWhileEditingPostsAModifiedRecordAndCancelsAnother) {
    Set->Open();
    Set->Edit();
    Set->FieldByName("name")->SetAsString("Ana");
    Set->Next();
    EXPECT_EQ(Set->State(), dsBrowse);
    Set->Edit();
    Set->Next();
    Set->Insert();
    Set->First();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ana", "Bob", "Cy"})) << "no empty record inserted";
}

// Close posts a modified record and discards an untouched insert.
TEST_P(DataSetEditing, CloseLeavesEditModeAsAMoveDoesAndStaysOpenWhenThePostFails) {
    Set->Open();
    Set->Edit();
    Set->FieldByName("name")->SetAsString("Annie");
    Set->Close();
    Set->Open();
    Set->Insert();
    Set->Close();
    Set->Open();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Annie", "Bob", "Cy"})) << "posted, and no empty record inserted";

    Set->Edit();
    Set->FieldByName("name")->SetAsString("Zed");
    // When a write throws during Close, the set stays open in dsEdit and keeps the edit until
    // Cancel.
    Log.OnWrite = [] { throw EDatabaseError("refused"); };
    EXPECT_THROW(Set->Close(), EDatabaseError);
    Log.OnWrite = {};
    EXPECT_TRUE(Set->Active());
    EXPECT_EQ(Set->State(), dsEdit);
    EXPECT_EQ(NameOf(*Set), "Zed") << "the edit is kept";
    Set->Cancel();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Annie", "Bob", "Cy"}));
}

// Post calls the link's OnUpdateData before storing, so the value the link writes is the one
// saved. Post also clears the link's mark.
TEST_P(DataSetEditing, PostLetsEveryLinkWriteFirst) {
    Set->Open();
    TFieldDataLink link;
    link.SetFieldName("name");
    link.SetDataSource(&Source);
    TDataSet* set = Set;
    link.OnUpdateData =
        TNotifyEvent([](TObject* Self, TObject*) { static_cast<TDataSet*>(Self)->FieldByName("name")->SetAsString("Zed"); }, set);
    ASSERT_TRUE(link.Edit());
    link.Modified();
    Set->Post();
    EXPECT_EQ(NameOf(*Set), "Zed");
    EXPECT_FALSE(link.IsModified());
    Set->Close();
    Set->Open();
    EXPECT_EQ(NameOf(*Set), "Zed");
    link.SetDataSource(nullptr);
}

// After deleting "Bob" the set moves to "Cy", the next record. After deleting "Cy", "Ann" is
// current with Eof set. The last delete leaves the set empty, and it stays empty after reopening.
TEST_P(DataSetEditing, DeleteMovesToTheNextRecordElseThePriorElseNone) {
    Set->Open();
    Set->Next();
    Set->Delete();
    EXPECT_EQ(NameOf(*Set), "Cy");
    EXPECT_FALSE(Set->Bof() || Set->Eof());
    Set->Delete();
    EXPECT_EQ(NameOf(*Set), "Ann");
    EXPECT_TRUE(Set->Eof()) << "nothing after it";
    Set->Delete();
    EXPECT_TRUE(Set->IsEmpty());
    EXPECT_TRUE(Set->Bof() && Set->Eof());
    Set->Close();
    Set->Open();
    EXPECT_TRUE(Set->IsEmpty());
}

// Deleting in insert mode drops only the new record and returns to dsBrowse.
TEST_P(DataSetEditing, DeleteInInsertModeDropsOnlyTheNewRecord) {
    Set->Open();
    Set->Insert();
    Set->Delete();
    EXPECT_EQ(Set->State(), dsBrowse);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
}

// KindName gives each instance its name in the test output.
INSTANTIATE_TEST_SUITE_P(BothKinds, DataSetEditing, ::testing::Values(TKind::Memory, TKind::SQLite), KindName);

}  // namespace
