// Data sources and links: free notifications both ways, what a field link
// tells its control and when it writes, and the data components read from a
// stored form and written back.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/db/db_classes.h"
#include "tests/scene/stream_text.h"

using namespace dbfx;

namespace {

// Counts what a field link asks of its control.
class TControlStandIn : public TComponent {
    // Stands in for a data-aware control. Shown counts DataChange calls and Written counts
    // UpdateData calls.
    SX_CLASS(TControlStandIn, TComponent)
public:
    using TComponent::TComponent;
    void DataChange(TObject*) { ++Shown; }
    // UpdateData throws when Raise is set. Otherwise it writes Text into the link's field. The
    // Sender is cast without a check, so only a TFieldDataLink may call it.
    void UpdateData(TObject* Sender) {
        ++Written;
        if (Raise) throw EConvertError("refused");
        auto* link = static_cast<TFieldDataLink*>(Sender);
        link->Field()->SetAsString(Text);
    }
    int Shown = 0;
    int Written = 0;
    bool Raise = false;
    std::string Text;
};

class DataLinks : public ::testing::Test {
protected:
    // The set is made but not opened. The link gets its control, field name and handlers before
    // its data source, so attaching the source is the last step.
    void SetUp() override {
        Set = Sets.Make(TKind::Memory, ThreePeople);
        Source = new TDataSource(nullptr);
        Source->SetDataSet(Set);
        Link.SetControl(&Control);
        Link.SetFieldName("name");
        Link.OnDataChange = Method<&TControlStandIn::DataChange>(&Control);
        Link.OnUpdateData = Method<&TControlStandIn::UpdateData>(&Control);
        Link.SetDataSource(Source);
    }
    // The link is detached before the source is freed.
    void TearDown() override {
        Link.SetDataSource(nullptr);
        FreeObject(Source);
    }

    TPeopleSets Sets;
    TDataSet* Set = nullptr;
    TDataSource* Source = nullptr;
    TControlStandIn Control{nullptr};
    TFieldDataLink Link;
};

TEST_F(DataLinks, AFieldLinkFollowsItsFieldWhileTheSetIsOpen) {
    // While the set is closed the link has no field. Opening resolves "name" and shows the control
    // once.
    EXPECT_EQ(Link.Field(), nullptr);
    const int shown = Control.Shown;
    Set->Open();
    ASSERT_NE(Link.Field(), nullptr);
    EXPECT_EQ(Link.Field()->FieldName(), "name");
    EXPECT_EQ(Control.Shown, shown + 1);
    EXPECT_EQ(Link.Control(), &Control);
    // An unknown field name leaves no field, and then editing is refused.
    Link.SetFieldName("nickname");
    EXPECT_EQ(Link.Field(), nullptr);
    EXPECT_FALSE(Link.CanModify());
    EXPECT_FALSE(Link.Edit()) << "no field: no editing";
    Link.SetFieldName("score");
    EXPECT_EQ(Link.Field(), Set->FieldByName("score"));
    Set->Close();
    EXPECT_EQ(Link.Field(), nullptr);
}

// Edit puts the set in dsEdit only when it has records and is not read-only. Otherwise the set
// stays in dsBrowse.
TEST_F(DataLinks, EditStartsEditingOnlyWhereTheSetCanBeEdited) {
    struct TCase {
        const char* Name;
        std::vector<TPerson> People;
        bool ReadOnly;
        bool Editing;
    };
    const TCase cases[] = {
        {"records", ThreePeople, false, true},
        {"read-only", ThreePeople, true, false},
        {"empty", {}, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDataSet* set = Sets.Make(TKind::Memory, c.People);
        set->SetReadOnly(c.ReadOnly);
        set->Open();
        // Each case attaches a new set to the same source, and the link follows it.
        Source->SetDataSet(set);
        EXPECT_EQ(Link.Edit(), c.Editing);
        EXPECT_EQ(set->State(), c.Editing ? dsEdit : dsBrowse);
    }
}

TEST_F(DataLinks, TheLinkWritesOnlyWhileMarkedAndNeverHearsItsOwnWrite) {
    Set->Open();
    ASSERT_TRUE(Link.Edit());
    // The link is in edit mode but not marked as modified, so the post does not call UpdateData
    // and the name stays "Ann".
    Control.Text = "Anne";
    Set->Post();
    EXPECT_EQ(Control.Written, 0) << "not marked";
    EXPECT_EQ(NameOf(*Set), "Ann");

    Link.Edit();
    // Once marked, UpdateRecord writes once and clears the mark. The control's write does not
    // trigger a DataChange on itself.
    Link.Modified();
    const int shown = Control.Shown;
    Link.UpdateRecord();
    EXPECT_EQ(Control.Written, 1);
    EXPECT_EQ(Control.Shown, shown) << "its own write is not shown back";
    EXPECT_FALSE(Link.IsModified());
    // The post after the write does not call UpdateData a second time.
    Set->Post();
    EXPECT_EQ(Control.Written, 1);
    EXPECT_EQ(NameOf(*Set), "Anne");
}

TEST_F(DataLinks, AWriteThatFailsKeepsTheMarkAndThePostFails) {
    Set->Open();
    Link.Edit();
    Link.Modified();
    // The failing write propagates out of Post. The mark stays set and the set stays in dsEdit, so
    // a retry can post "Anita".
    Control.Raise = true;
    EXPECT_THROW(Set->Post(), EConvertError);
    EXPECT_TRUE(Link.IsModified());
    EXPECT_EQ(Set->State(), dsEdit);
    Control.Raise = false;
    Control.Text = "Anita";
    Set->Post();
    EXPECT_EQ(NameOf(*Set), "Anita");
    // Reset clears a mark without writing.
    Link.Modified();
    Link.Reset();
    EXPECT_FALSE(Link.IsModified());
}

TEST_F(DataLinks, FreeingEitherSideLetsGoOfTheOther) {
    Set->Open();
    TNoticeLog second;
    second.SetDataSource(Source);
    {
        // The link destroyed here had been attached. The Next below would reach it if it had not
        // detached itself.
        TNoticeLog gone;
        gone.SetDataSource(Source);
    }
    Set->Next();  // reaches the links still attached only
    second.Notices.clear();
    // Freeing the set clears the source's DataSet, and each attached link hears "inactive".
    Set->Free();
    EXPECT_EQ(Source->DataSet(), nullptr);
    EXPECT_EQ(second.Notices, (std::vector<std::string>{"inactive"}));
    EXPECT_EQ(Link.Field(), nullptr);
    // The set was already freed above, so it is released from Sets without being freed a second
    // time.
    Sets.Owned.front().release();

    TDataSet* other = Sets.Make(TKind::Memory, ThreePeople);
    other->Open();
    Source->SetDataSet(other);
    EXPECT_TRUE(Link.Active());
    // With the source fixed, the link refuses to change it and throws EDatabaseError.
    Link.SetDataSourceFixed(true);
    EXPECT_THROW(Link.SetDataSource(nullptr), EDatabaseError);
    // Freeing the source detaches every link from it, even the fixed one, and leaves them
    // inactive.
    FreeAndNil(Source);
    EXPECT_EQ(Link.DataSource(), nullptr);
    EXPECT_EQ(second.DataSource(), nullptr);
    EXPECT_FALSE(Link.Active());
    other->Close();  // hears no source any more
}

class TDBHolder : public TComponent {
    SX_CLASS(TDBHolder, TComponent)
public:
    using TComponent::TComponent;
    // Passes every owned component to Proc, so saving writes them as child objects and loading can
    // find them again by name.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override {
        for (TComponent* c : ComponentList()) Proc(c);
    }
};

TEST(DataComponentsStored, AFormWhoseSetCannotOpenStillLoadsAndWritesBack) {
    RegisterDBClasses();
    TTempDir dir;
    const std::string missing = dir.File("missing.db");
    const std::string views = dir.File("views.db");
    // Creates a file holding a table and a view on it. The "view" component below names the view.
    Exec(views, "CREATE TABLE t (a); INSERT INTO t VALUES (1); CREATE VIEW v AS SELECT a FROM t;");
    const std::string text = "object Holder: TDBHolder\n"
                             "  object people: TSQLiteTable\n"
                             "    Active = True\n"
                             "    FileName = '" + missing + "'\n"
                             "    TableName = 'people'\n"
                             "  end\n"
                             "  object view: TSQLiteTable\n"
                             "    Active = True\n"
                             "    FileName = '" + views + "'\n"
                             "    TableName = 'v'\n"
                             "  end\n"
                             "  object memory: TMemoryDataSet\n"
                             "    Active = True\n"
                             "    FieldDefs.Strings = (\n"
                             "      'id=integer'\n"
                             "      'name=text')\n"
                             "    ReadOnly = True\n"
                             "  end\n"
                             "  object source: TDataSource\n"
                             "    DataSet = memory\n"
                             "  end\n"
                             "end\n";
    TOwned<TDBHolder> holder(new TDBHolder(nullptr));
    LoadFromText(*holder, text);
    auto* people = dynamic_cast<TSQLiteTable*>(holder->FindComponent("people"));
    auto* memory = dynamic_cast<TMemoryDataSet*>(holder->FindComponent("memory"));
    auto* source = dynamic_cast<TDataSource*>(holder->FindComponent("source"));
    ASSERT_TRUE(people && memory && source);
    // Neither table could open, one for a missing file and one for a view with no rowid. Loading
    // still goes on and keeps the reason in OpenError, while the memory set and the source load
    // normally.
    EXPECT_FALSE(people->Active());
    EXPECT_NE(people->OpenError().find(missing), std::string::npos) << people->OpenError();
    auto* view = dynamic_cast<TSQLiteTable*>(holder->FindComponent("view"));
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->Active());
    EXPECT_EQ(view->OpenError(), "Cannot open table \"v\" in \"" + views + "\": the table has no rowid");
    EXPECT_TRUE(memory->Active());
    EXPECT_EQ(memory->FieldCount(), 2);
    EXPECT_FALSE(memory->CanModify());
    EXPECT_EQ(source->DataSet(), memory);

    // Loading the written text into a new holder and writing it again gives the same text. The
    // source still refers to the memory set by name.
    const std::string written = SaveAsText(*holder);
    TOwned<TDBHolder> again(new TDBHolder(nullptr));
    LoadFromText(*again, written);
    EXPECT_EQ(SaveAsText(*again), written);
    EXPECT_NE(written.find("DataSet = memory"), std::string::npos) << written;
}

}  // namespace
