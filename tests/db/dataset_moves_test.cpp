// Moving through a data set, on both kinds: the current record and the BOF and
// EOF flags after each move, empty and one-record sets, and Refresh.
#include <gtest/gtest.h>

#include "db_fixture.h"

using namespace dbfx;

namespace {

// Each call makes a fresh set of the current kind and opens it; Sets keeps it alive for the test.
class DataSetMoves : public ::testing::TestWithParam<TKind> {
protected:
    TDataSet* Open(const std::vector<TPerson>& People) {
        TDataSet* set = Sets.Make(GetParam(), People);
        set->Open();
        return set;
    }
    TPeopleSets Sets;
};

enum TMove { mvFirst, mvPrior, mvNext, mvLast };

// Maps a step's move to the matching call; each call returns void, so returning it is allowed.
void Move(TDataSet& Set, TMove M) {
    switch (M) {
    case mvFirst: return Set.First();
    case mvPrior: return Set.Prior();
    case mvNext: return Set.Next();
    case mvLast: return Set.Last();
    }
}

// The record name and both flags expected right after Move.
struct TStep {
    TMove Move;
    const char* Name;  // "" for no record
    bool Bof;
    bool Eof;
};

// Steps are numbered from 1 in the trace, so a failure names its step.
void Walk(TDataSet& Set, const std::vector<TStep>& Steps) {
    int n = 0;
    for (const TStep& s : Steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        Move(Set, s.Move);
        EXPECT_EQ(NameOf(Set), s.Name);
        EXPECT_EQ(Set.Bof(), s.Bof);
        EXPECT_EQ(Set.Eof(), s.Eof);
    }
}

TEST_P(DataSetMoves, BofAndEofAfterEachMoveThroughThreeRecords) {
    TDataSet* set = Open(ThreePeople);
    EXPECT_EQ(NameOf(*set), "Ann");
    EXPECT_TRUE(set->Bof()) << "opening moves to the first record";
    EXPECT_FALSE(set->Eof());
    // Next on the last record sets Eof but stays on Cy, and Prior then clears Eof; First sets Bof,
    // and Prior there stays on Ann; Last sets Eof without leaving the last record.
    Walk(*set, {
                   {mvNext, "Bob", false, false},
                   {mvNext, "Cy", false, false},
                   {mvNext, "Cy", false, true},
                   {mvNext, "Cy", false, true},
                   {mvPrior, "Bob", false, false},
                   {mvFirst, "Ann", true, false},
                   {mvPrior, "Ann", true, false},
                   {mvNext, "Bob", false, false},
                   {mvLast, "Cy", false, true},
                   {mvPrior, "Bob", false, false},
                   {mvLast, "Cy", false, true},
                   {mvFirst, "Ann", true, false},
               });
}

TEST_P(DataSetMoves, EmptyAndOneRecordSets) {
    TDataSet* empty = Open({});
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_TRUE(empty->Bof() && empty->Eof());
    // With no record, every move keeps both flags set and the name reads as empty.
    Walk(*empty, {{mvNext, "", true, true}, {mvPrior, "", true, true}, {mvLast, "", true, true}, {mvFirst, "", true, true}});

    TDataSet* one = Open({{"Solo", 1}});
    // On one record, Next and Last set only Eof, First and Prior only Bof, and every move stays on
    // Solo.
    Walk(*one, {
                   {mvNext, "Solo", false, true},
                   {mvFirst, "Solo", true, false},
                   {mvLast, "Solo", false, true},
                   {mvPrior, "Solo", true, false},
               });
}

TEST_P(DataSetMoves, AMoveThatChangesNothingSendsNoNotice) {
    TDataSet* set = Open(ThreePeople);
    TDataSource source(nullptr);
    source.SetDataSet(set);
    TNoticeLog log;
    log.SetDataSource(&source);
    // Drops whatever attaching logged, so only the moves below are counted.
    log.Notices.clear();
    set->Prior();  // at BOF already
    EXPECT_TRUE(log.Notices.empty());
    set->Last();
    set->Next();  // EOF set already by Last
    // The one notice comes from Last; neither Prior at Bof nor Next at Eof sends one.
    EXPECT_EQ(log.Notices, (std::vector<std::string>{"data set"}));
    // Detaches the log from the source before both go out of scope.
    log.SetDataSource(nullptr);
}

TEST_P(DataSetMoves, RefreshKeepsTheCurrentRecordAndItsFlags) {
    TDataSet* set = Open(ThreePeople);
    set->Next();
    // Refresh leaves the set on Bob with neither flag set, and later on Cy with Eof kept.
    set->Refresh();
    EXPECT_EQ(NameOf(*set), "Bob");
    EXPECT_FALSE(set->Bof() || set->Eof());
    set->Last();
    set->Refresh();
    EXPECT_EQ(NameOf(*set), "Cy");
    EXPECT_TRUE(set->Eof());
}

TEST_P(DataSetMoves, ClosingDropsTheFieldsAndReopeningStartsAtTheFirstRecord) {
    TDataSet* set = Open(ThreePeople);
    set->Last();
    set->Close();
    EXPECT_FALSE(set->Active());
    // Closing drops the fields and makes moves raise; reopening gives back the four columns and
    // starts at Ann.
    EXPECT_EQ(set->FieldCount(), 0);
    EXPECT_THROW(set->Next(), EDatabaseError);
    set->Open();
    EXPECT_EQ(set->FieldCount(), 4);
    EXPECT_EQ(NameOf(*set), "Ann");
}

INSTANTIATE_TEST_SUITE_P(BothKinds, DataSetMoves, ::testing::Values(TKind::Memory, TKind::SQLite), KindName);

}  // namespace
