// Refused operations, on both kinds: each raises a clear error and changes
// nothing, neither the data nor the state nor the edits.
#include <gtest/gtest.h>

#include <functional>

#include "db_fixture.h"

using namespace dbfx;

namespace {

// Runs every test once per kind, as listed in the instantiation at the end; Sets owns each data
// set it makes, so the sets stay alive until the test ends.
class DataSetErrors : public ::testing::TestWithParam<TKind> {
protected:
    // Every record as "name score", read through a fresh open of the set.
    std::vector<std::string> Stored(TDataSet& Set) {
        // Closing and reopening reads the rows anew from the first record, so the result shows
        // what the set holds rather than where the cursor was; callers leave edit mode first.
        Set.Close();
        Set.Open();
        std::vector<std::string> rows;
        for (Set.First(); !Set.Eof(); Set.Next())
            rows.push_back(NameOf(Set) + " " + Set.FieldByName("score")->AsString());
        return rows;
    }

    TPeopleSets Sets;
};

const std::vector<std::string> ThreeStored = {"Ann 1.5", "Bob 2", "Cy 3.25"};

// Returns what() of an E thrown by Run; an exception of another type escapes and fails the test,
// and no exception gives a marker that none of the expected fragments match.
template <class E>
std::string MessageOf(const std::function<void()>& Run) {
    try {
        Run();
    } catch (const E& e) {
        return e.what();
    }
    return "<nothing raised>";
}

TEST_P(DataSetErrors, TextThatIsNoNumberIsRefusedNamingFieldAndText) {
    TDataSet* set = Sets.Make(GetParam(), ThreePeople);
    set->Open();
    set->Edit();
    struct TCase {
        const char* Field;
        const char* Text;
    };
    // Letters and a fraction are refused for the integer id; a decimal comma and nan are refused
    // for the float score.
    for (const TCase c : {TCase{"id", "abc"}, TCase{"id", "1.5"}, TCase{"score", "1,5"}, TCase{"score", "nan"}}) {
        SCOPED_TRACE(std::string(c.Field) + " " + c.Text);
        TField* field = set->FieldByName(c.Field);
        // Kept to show that a refused conversion leaves the old value in place.
        const std::string before = field->AsString();
        const std::string message = MessageOf<EConvertError>([&] { field->SetAsString(c.Text); });
        // The message must quote both the refused text and the field name, each in double quotes.
        EXPECT_NE(message.find(std::string("\"") + c.Text + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(std::string("\"") + c.Field + "\""), std::string::npos) << message;
        EXPECT_EQ(field->AsString(), before);
    }
    // The four refusals leave the record unmodified and the set still in edit mode.
    EXPECT_FALSE(set->Modified());
    EXPECT_EQ(set->State(), dsEdit);
    set->Cancel();
    EXPECT_EQ(Stored(*set), ThreeStored);
}

TEST_P(DataSetErrors, RefusedOperationsChangeNothing) {
    struct TCase {
        const char* Name;
        std::vector<TPerson> People;
        bool ReadOnly;
        std::function<void(TDataSet&)> Run;
        const char* Message;
    };
    const TCase cases[] = {
        {"write while browsing", ThreePeople, false, [](TDataSet& S) { S.FieldByName("name")->SetAsString("X"); },
         "is not in edit or insert mode"},
        {"edit an empty set", {}, false, [](TDataSet& S) { S.Edit(); }, "has no record to edit"},
        {"delete from an empty set", {}, false, [](TDataSet& S) { S.Delete(); }, "has no record to delete"},
        {"edit a read-only set", ThreePeople, true, [](TDataSet& S) { S.Edit(); }, "is read-only"},
        {"insert into a read-only set", ThreePeople, true, [](TDataSet& S) { S.Insert(); }, "is read-only"},
        {"delete from a read-only set", ThreePeople, true, [](TDataSet& S) { S.Delete(); }, "is read-only"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDataSet* set = Sets.Make(GetParam(), c.People);
        // Read-only is set before Open, since an open set refuses the change.
        set->SetReadOnly(c.ReadOnly);
        set->Open();
        EXPECT_EQ(set->CanModify(), !c.ReadOnly);
        const std::string message = MessageOf<EDatabaseError>([&] { c.Run(*set); });
        // Each message opens with the set's name in quotes, which TPeopleSets::Make sets to
        // people.
        EXPECT_NE(message.find("\"people\" " + std::string(c.Message)), std::string::npos) << message;
        EXPECT_EQ(set->State(), dsBrowse);
        std::vector<std::string> expected;
        // FloatToStr gives the form AsString shows, for example 2 as 2 and 3.25 as 3.25, so these
        // rows compare equal to Stored.
        for (const TPerson& p : c.People) expected.push_back(p.Name + std::string(" ") + FloatToStr(p.Score));
        EXPECT_EQ(Stored(*set), expected);
    }
}

TEST_P(DataSetErrors, AnOpenSetKeepsItsSettings) {
    TDataSet* set = Sets.Make(GetParam(), ThreePeople);
    set->Open();
    // Settings are fixed once the set is open: the change raises and ReadOnly stays false.
    EXPECT_THROW(set->SetReadOnly(true), EDatabaseError);
    EXPECT_FALSE(set->ReadOnly());
    EXPECT_THROW(set->FieldByName("age"), EDatabaseError);
    // NAME finds name, the second of the four fields.
    EXPECT_EQ(set->FindField("NAME"), set->Fields(1)) << "names ignore case";
}

INSTANTIATE_TEST_SUITE_P(BothKinds, DataSetErrors, ::testing::Values(TKind::Memory, TKind::SQLite), KindName);

}  // namespace
