// Closing what holds a record being edited: the data set itself, freeing it
// or its owner, and closing or freeing the window that owns it. An edit that
// can be stored is stored first, as moving to another record would, with
// the text typed into a box; one that cannot be stored is raised or shown,
// keeps what can stay open, and stores nothing. Stored data are read back
// with the sqlite3 program.
#include <gtest/gtest.h>

#include <functional>

#include "controls/sx_dbctrls.h"
#include "platform/db/datasource.h"
#include "platform/ui/event_loop_timer.h"
#include "platform/ui/message_box.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"
#include "tests/db/db_fixture.h"
#include "textbox_fixture.h"

using namespace dbfx;

namespace {

const char* const StoredBefore = "1|Ann\n2|Bob\n3|Cy\n";
const char* const NotNull = "Cannot store the record in table \"people\": NOT NULL constraint failed: people.name";

// A window on the people of an SQLite file: a name box over a table that a
// holder component owned by the window owns.
struct TPeopleWindow {
    explicit TPeopleWindow(const std::string& File) {
        Form.reset(new TForm(nullptr));
        Form->SetBounds(100, 100, 300, 100);
        auto* scene = new TsxScene(Form.get());
        scene->SetParent(Form.get());
        scene->SetAlign(alClient);
        Scene = scene;
        Holder = new TComponent(Form.get());
        Table = new TSQLiteTable(Holder.Get());
        Table->SetName("people");
        Table->SetFileName(File);
        Table->SetTableName("people");
        auto* source = new TDataSource(Form.get());
        source->SetDataSet(Table.Get());
        NameBox = new TsxDBTextBox(Form.get());
        scene->AddObject(NameBox);
        NameBox->SetBounds(10, 10, 150, 21);
        NameBox->ApplyResource();
        NameBox->SetDataSource(source);
        NameBox->SetDataField("name");
        Table->Open();
    }

    TOwned<TForm> Form;
    TsxScene* Scene = nullptr;
    TWeakRef<TComponent> Holder;
    TWeakRef<TSQLiteTable> Table;
    TsxDBTextBox* NameBox = nullptr;
};

class DBClosing : public ::testing::Test {
protected:
    void SetUp() override {
        sxLoadDefaultStyle();
        SetMessageBoxAnswerer([this](const TMessageBoxRequest& Request) {
            Reported.push_back((Request.Type == mtError ? "shown " : "asked ") + Request.Text);
            return mrOk;
        });
    }
    void TearDown() override { SetMessageBoxAnswerer({}); }

    // Runs F; what it raises is reported as "raised <message>".
    void Run(const std::function<void()>& F) {
        try {
            F();
        } catch (const EDatabaseError& e) {
            Reported.push_back(std::string("raised ") + e.what());
        }
    }

    TTempDir Dir;
    std::vector<std::string> Reported;
};

// The name box gets "Annie" over "Ann", typed, without Return: the box holds
// it, the record not yet.
void TypeAnnie(TPeopleWindow& W) {
    W.NameBox->SetFocus();
    W.NameBox->SelectAll();
    textfx::Type(*W.Scene, u"Annie");
    ASSERT_EQ(W.Table->FieldByName("name")->AsString(), "Ann");
}

// A new record whose name is null, which the table refuses.
void InsertNameless(TPeopleWindow& W) {
    W.Table->Insert();
    W.Table->FieldByName("name")->Clear();
    W.Table->FieldByName("score")->SetAsFloat(4);
}

TEST_F(DBClosing, AnEditIsStoredBeforeWhatHoldsItClosesOrIsReportedAndKept) {
    enum TAfter { SetClosed, SetGone, WindowHidden };
    struct TCase {
        const char* Name;
        std::function<void(TPeopleWindow&)> End;
        TAfter After;
        // How a refused edit reaches the user.
        const char* Reporting;
    };
    const TCase cases[] = {
        {"Close", [](TPeopleWindow& W) { W.Table->Close(); }, SetClosed, "raised "},
        {"free the set", [](TPeopleWindow& W) { W.Table->Free(); }, SetGone, "shown "},
        {"free its owner", [](TPeopleWindow& W) { W.Holder->Free(); }, SetGone, "shown "},
        {"close the window", [](TPeopleWindow& W) { SendCloseRequest(*W.Form); }, WindowHidden, "shown "},
        {"free the window", [](TPeopleWindow& W) { W.Form.reset(); }, SetGone, "shown "},
    };
    for (const TCase& c : cases) {
        for (const bool storable : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (storable ? ", storable edit" : ", refused insert"));
            Reported.clear();
            const std::string file = MakePeopleFile(Dir, ThreePeople, std::string(c.Name) + (storable ? "1" : "2"));
            TPeopleWindow window(file);
            window.Form->Show();
            if (storable)
                TypeAnnie(window);
            else
                InsertNameless(window);

            Run([&] { c.End(window); });

            const std::string stored = Query(file, "SELECT id, name FROM people ORDER BY id");
            if (storable) {
                EXPECT_EQ(stored, "1|Annie\n2|Bob\n3|Cy\n");
                EXPECT_EQ(Reported, std::vector<std::string>{});
            } else {
                EXPECT_EQ(stored, StoredBefore);
                EXPECT_EQ(Reported, std::vector<std::string>{c.Reporting + std::string(NotNull)});
            }
            if (c.After == SetGone) {
                EXPECT_FALSE(window.Table) << "freed all the same";
                continue;
            }
            ASSERT_TRUE(window.Table);
            if (storable) {
                EXPECT_EQ(window.Table->State(), c.After == SetClosed ? dsInactive : dsBrowse);
            } else {
                EXPECT_EQ(window.Table->State(), dsInsert) << "the user can fix or cancel";
                EXPECT_EQ(window.Table->FieldByName("score")->AsString(), "4");
                window.Table->Cancel();
            }
            if (c.After == WindowHidden) EXPECT_EQ(window.Form->Visible(), !storable);
        }
    }
}

TEST_F(DBClosing, AModalWindowWhoseEditIsRefusedStaysInItsLoopUntilTheEditIsCancelled) {
    const std::string file = MakePeopleFile(Dir, ThreePeople);
    TPeopleWindow window(file);
    InsertNameless(window);
    struct TScript {
        TPeopleWindow* Window;
        std::vector<bool> ModalAtTick;
    } script{&window, {}};
    // OK at each tick; from the second one on, the insert is cancelled first.
    const TEventLoopTimerRef timer = InstallEventLoopTimer(
        0.005, 0.005,
        [](TEventLoopTimerRef, void* Data) {
            auto& s = *static_cast<TScript*>(Data);
            s.ModalAtTick.push_back(s.Window->Form->IsModal());
            if (s.ModalAtTick.size() == 2) s.Window->Table->Cancel();
            if (s.ModalAtTick.size() <= 2) s.Window->Form->SetModalResult(mrOk);
        },
        &script);
    EXPECT_EQ(window.Form->ShowModal(), mrOk);
    RemoveEventLoopTimer(timer);
    EXPECT_EQ(script.ModalAtTick, (std::vector<bool>{true, true})) << "the first OK was refused";
    EXPECT_EQ(Reported, std::vector<std::string>{"shown " + std::string(NotNull)});
    EXPECT_EQ(window.Table->State(), dsBrowse);
    EXPECT_EQ(Query(file, "SELECT id, name FROM people ORDER BY id"), StoredBefore);
}

}  // namespace
