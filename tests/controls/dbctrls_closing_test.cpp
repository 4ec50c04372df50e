// Closing what holds a record being edited: the data set itself, freeing it,
// its data source or their owner, and closing or freeing the window that
// owns it or shows it. An edit that can be stored is stored first, as moving
// to another record would, with the text typed into a box; one that cannot be
// stored is raised or shown (once events run when it was found while
// something was being destroyed), keeps what can stay open, and stores
// nothing. Stored data are read back with the
// sqlite3 program.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "controls/sx_dbctrls.h"
#include "platform/db/datasource.h"
#include "platform/ui/application.h"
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

// The table of people of an SQLite file, owned by Owner, and a data source
// over it owned by SourceOwner; not open.
TDataSource* NewPeopleSource(TComponent* Owner, TComponent* SourceOwner, const std::string& File) {
    auto* table = new TSQLiteTable(Owner);
    table->SetName("people");
    table->SetFileName(File);
    table->SetTableName("people");
    auto* source = new TDataSource(SourceOwner);
    source->SetDataSet(table);
    return source;
}

// A name box over Source inside a panel of a new scene filling Form.
TsxDBTextBox* AddNameBox(TForm& Form, TDataSource* Source) {
    Form.SetBounds(100, 100, 300, 100);
    auto* scene = new TsxScene(&Form);
    scene->SetParent(&Form);
    scene->SetAlign(alClient);
    auto* panel = new TsxVisualObject(&Form);
    scene->AddObject(panel);
    panel->SetBounds(0, 0, 300, 100);
    auto* box = new TsxDBTextBox(&Form);
    panel->AddObject(box);
    box->SetBounds(10, 10, 150, 21);
    box->ApplyResource();
    box->SetDataSource(Source);
    box->SetDataField("name");
    return box;
}

// A window on the people of an SQLite file: a name box over a table that a
// holder component owned by the window owns.
struct TPeopleWindow {
    explicit TPeopleWindow(const std::string& File) {
        Form.reset(new TForm(nullptr));
        Holder = new TComponent(Form.get());
        TDataSource* source = NewPeopleSource(Holder.Get(), Form.get(), File);
        Table = static_cast<TSQLiteTable*>(source->DataSet());
        NameBox = AddNameBox(*Form, source);
        Scene = dynamic_cast<TsxScene*>(NameBox->Scene());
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
        RecordBoxes();
    }
    // Every message box answered OK and added to Reported.
    void RecordBoxes() {
        SetMessageBoxAnswerer([this](const TMessageBoxRequest& Request) {
            Reported.push_back((Request.Type == mtError ? "shown " : "asked ") + Request.Text);
            return mrOk;
        });
    }
    void TearDown() override { SetMessageBoxAnswerer({}); }

    // Runs F, then the events, which show what it reported; what it raises
    // is reported as "raised <message>".
    void Run(const std::function<void()>& F) {
        try {
            F();
        } catch (const EDatabaseError& e) {
            Reported.push_back(std::string("raised ") + e.what());
        }
        Application()->ProcessMessages();
    }

    TTempDir Dir;
    std::vector<std::string> Reported;
};

// The name box gets "Annie" over "Ann", typed, without Return: the box holds
// it, the record not yet.
void TypeAnnie(TsxDBTextBox& Box) {
    Box.SetFocus();
    Box.SelectAll();
    auto* scene = dynamic_cast<TsxScene*>(Box.Scene());
    ASSERT_TRUE(scene);
    textfx::Type(*scene, u"Annie");
    ASSERT_EQ(Box.DataLink().DataSet()->FieldByName("name")->AsString(), "Ann");
}
void TypeAnnie(TPeopleWindow& W) { TypeAnnie(*W.NameBox); }

// "1..5" typed over the score in Box: a text its field refuses.
const char* const ScoreRefused = "\"1..5\" is not a valid number for field \"score\"";
void TypeRefusedScore(TsxDBTextBox& Box) {
    Box.SetDataField("score");
    Box.SetFocus();
    Box.SelectAll();
    auto* scene = dynamic_cast<TsxScene*>(Box.Scene());
    ASSERT_TRUE(scene);
    textfx::Type(*scene, u"1..5");
}

// A new record whose name is null, which the table refuses.
void InsertNameless(TDataSet& Table) {
    Table.Insert();
    Table.FieldByName("name")->Clear();
    Table.FieldByName("score")->SetAsFloat(4);
}
void InsertNameless(TPeopleWindow& W) { InsertNameless(*W.Table.Get()); }

// The people's set owned by a data module (a component that outlives the
// windows), or by a first window; a name box over it on a window of its own,
// which the program frees when it is closed.
struct TSetElsewhere {
    enum TPlace { DataModule, FirstWindow };

    TSetElsewhere(TPlace Place, const std::string& File) {
        TComponent* owner = Place == DataModule ? new TComponent(nullptr) : new TForm(nullptr);
        Owner = owner;
        TDataSource* source = NewPeopleSource(owner, owner, File);
        Source = source;
        Table = static_cast<TSQLiteTable*>(source->DataSet());
        if (auto* first = dynamic_cast<TForm*>(owner)) {
            AddNameBox(*first, source);
            first->Show();
        }
        auto* window = new TForm(Application());
        window->OnClose = Method<&TCloser::FreeOnClose>(&Closer);
        NameBox = AddNameBox(*window, source);
        window->Show();
        Window = window;
        Table->Open();
    }
    // What is still there goes: the window, then the owner.
    ~TSetElsewhere() {
        if (Window) Window->Free();
        if (Owner) Owner->Free();
    }

    struct TCloser : TObject {
        void FreeOnClose(TObject* Sender, TCloseAction& Action) { Action = caFree; }
    } Closer;
    // The data module or the first window.
    TWeakRef<TComponent> Owner;
    TWeakRef<TDataSource> Source;
    TWeakRef<TSQLiteTable> Table;
    TWeakRef<TForm> Window;
    TWeakRef<TsxDBTextBox> NameBox;
};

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
            if (c.After == WindowHidden) {
                EXPECT_EQ(window.Form->Visible(), !storable);
            }
        }
    }
}

// Text typed into a window over a set owned elsewhere reaches the file
// whatever goes first: the window stores the sets its boxes edit, a box freed
// alone or a data source freed under it writes the text into the field
// first, and the set posts as it closes or is freed. Then the rest goes.
TEST_F(DBClosing, TextTypedOverASetOwnedElsewhereIsStoredWhateverIsFreedFirst) {
    struct TCase {
        const char* Name;
        std::function<void(TSetElsewhere&)> End;
        // The file holds the text before the set is closed.
        bool StoredAtOnce;
        bool WindowGoes;
    };
    const TCase cases[] = {
        {"close the window", [](TSetElsewhere& W) { SendCloseRequest(*W.Window.Get()); }, true, true},
        {"free the window", [](TSetElsewhere& W) { W.Window->Free(); }, true, true},
        {"free the box", [](TSetElsewhere& W) { W.NameBox->Free(); }, false, false},
        {"free the data source", [](TSetElsewhere& W) { W.Source->Free(); }, false, false},
        {"free the data set", [](TSetElsewhere& W) { W.Table->Free(); }, true, false},
        // A data module frees its data source before its set.
        {"free the owner of the set and its source", [](TSetElsewhere& W) { W.Owner->Free(); }, true, false},
    };
    for (const auto place : {TSetElsewhere::DataModule, TSetElsewhere::FirstWindow}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (place == TSetElsewhere::DataModule ? ", data module" : ", first window"));
            Reported.clear();
            const std::string file = MakePeopleFile(Dir, ThreePeople, c.Name + std::to_string(place));
            std::optional<TSetElsewhere> set(std::in_place, place, file);
            TypeAnnie(*set->NameBox.Get());

            Run([&] { c.End(*set); });
            EXPECT_EQ(!set->Window, c.WindowGoes);
            EXPECT_EQ(Query(file, "SELECT name FROM people WHERE id = 1"), c.StoredAtOnce ? "Annie\n" : "Ann\n");
            if (set->Table) Run([&] { set->Table->Close(); });
            set.reset();

            EXPECT_EQ(Query(file, "SELECT id, name FROM people ORDER BY id"), "1|Annie\n2|Bob\n3|Cy\n");
            EXPECT_EQ(Reported, std::vector<std::string>{});
        }
    }
}

// A window over a set owned elsewhere whose edit the set refuses shows why
// and stays open, the edit kept for the user to fix or cancel.
TEST_F(DBClosing, AWindowOverASetOwnedElsewhereThatRefusesItsEditShowsWhyAndStaysOpen) {
    for (const auto place : {TSetElsewhere::DataModule, TSetElsewhere::FirstWindow}) {
        SCOPED_TRACE(place == TSetElsewhere::DataModule ? "data module" : "first window");
        Reported.clear();
        const std::string file = MakePeopleFile(Dir, ThreePeople, "refused" + std::to_string(place));
        TSetElsewhere set(place, file);
        InsertNameless(*set.Table.Get());

        SendCloseRequest(*set.Window.Get());

        EXPECT_EQ(Reported, std::vector<std::string>{"shown " + std::string(NotNull)});
        EXPECT_TRUE(set.Window && set.Window->Visible()) << "the window stays open";
        EXPECT_EQ(set.Table->State(), dsInsert);
        EXPECT_EQ(Query(file, "SELECT id, name FROM people ORDER BY id"), StoredBefore);
        set.Table->Cancel();
    }
}

// A text its field refuses, in a box over a set owned elsewhere: closing the
// window shows why and keeps it open with the text; a box freed with it
// reports why. Nothing is stored.
TEST_F(DBClosing, ATextItsFieldRefusesIsShownWhenItsWindowClosesOrItsBoxGoes) {
    struct TCase {
        const char* Name;
        std::function<void(TSetElsewhere&)> End;
        // The window stays open with the box.
        bool BoxKept;
    };
    const TCase cases[] = {
        {"close the window", [](TSetElsewhere& W) { SendCloseRequest(*W.Window.Get()); }, true},
        {"free the box", [](TSetElsewhere& W) { W.NameBox->Free(); }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // What the row before reported as its window went with the text.
        Application()->ProcessMessages();
        Reported.clear();
        const std::string file = MakePeopleFile(Dir, ThreePeople, std::string("refused text ") + c.Name);
        TSetElsewhere set(TSetElsewhere::DataModule, file);
        TypeRefusedScore(*set.NameBox.Get());

        Run([&] { c.End(set); });

        EXPECT_EQ(Reported, std::vector<std::string>{"shown " + std::string(ScoreRefused)});
        EXPECT_EQ(Query(file, "SELECT score FROM people WHERE id = 1"), "1.5\n");
        EXPECT_TRUE(set.Window);
        if (c.BoxKept && set.Window) {
            EXPECT_TRUE(set.Window->Visible());
            EXPECT_EQ(set.NameBox->Text(), u"1..5") << "the user can mend it";
        }
    }
}

// A text its field refuses, in a box over a set owned elsewhere, whatever is
// freed first: why is shown once, and only after the freeing is over, so
// that an answer that frees the box's window frees nothing twice. Nothing is
// stored.
TEST_F(DBClosing, ATextItsFieldRefusesIsShownOnceAfterWhateverIsFreedFirst) {
    struct TCase {
        const char* Name;
        std::function<TObject*(TSetElsewhere&)> Going;
    };
    const TCase cases[] = {
        {"free the window", [](TSetElsewhere& W) -> TObject* { return W.Window.Get(); }},
        {"free the box", [](TSetElsewhere& W) -> TObject* { return W.NameBox.Get(); }},
        {"free the data source", [](TSetElsewhere& W) -> TObject* { return W.Source.Get(); }},
        {"free the data set", [](TSetElsewhere& W) -> TObject* { return W.Table.Get(); }},
        {"free the owner of the set and its source", [](TSetElsewhere& W) -> TObject* { return W.Owner.Get(); }},
    };
    for (const auto place : {TSetElsewhere::DataModule, TSetElsewhere::FirstWindow}) {
        for (const TCase& c : cases) {
            for (const bool answerFreesWindow : {false, true}) {
                SCOPED_TRACE(std::string(c.Name) + (place == TSetElsewhere::DataModule ? ", data module" : ", first window") +
                             (answerFreesWindow ? ", the answer frees the window" : ""));
                const std::string file = MakePeopleFile(
                    Dir, ThreePeople, c.Name + std::to_string(place) + std::to_string(answerFreesWindow));
                std::optional<TSetElsewhere> set(std::in_place, place, file);
                TypeRefusedScore(*set->NameBox.Get());
                TWeakRef<TObject> going(c.Going(*set));
                std::vector<std::string> shown;
                SetMessageBoxAnswerer([&](const TMessageBoxRequest& Request) {
                    shown.push_back(Request.Text + (going ? " while it was being freed" : ""));
                    if (answerFreesWindow && set->Window) set->Window->Free();
                    return mrOk;
                });

                going->Free();
                Application()->ProcessMessages();
                set.reset();
                RecordBoxes();

                EXPECT_EQ(shown, std::vector<std::string>{ScoreRefused});
                EXPECT_EQ(Query(file, "SELECT id, score FROM people ORDER BY id"), "1|1.5\n2|2.0\n3|3.25\n");
            }
        }
    }
}

// A data source that is not freed but destroyed where it stands (a member
// of another object, or on the stack) writes the box's refused text as it
// goes: why is shown once, after it is gone, never from inside its destructor.
TEST_F(DBClosing, ARefusedTextOfADataSourceDestroyedWhereItStandsIsShownOnceItIsGone) {
    const std::string file = MakePeopleFile(Dir, ThreePeople, "source destroyed where it stands");
    TOwned<TComponent> module(new TComponent(nullptr));
    TOwned<TForm> window(new TForm(nullptr));
    std::optional<TDataSource> source(std::in_place, nullptr);
    auto* table = new TSQLiteTable(module.get());
    table->SetFileName(file);
    table->SetTableName("people");
    source->SetDataSet(table);
    TsxDBTextBox* box = AddNameBox(*window, &*source);
    table->Open();
    TypeRefusedScore(*box);
    TWeakRef<TDataSource> alive(&*source);
    std::vector<std::string> shown;
    SetMessageBoxAnswerer([&](const TMessageBoxRequest& Request) {
        shown.push_back(Request.Text + (alive ? " while it was being destroyed" : ""));
        return mrOk;
    });

    source.reset();
    Application()->ProcessMessages();
    RecordBoxes();

    EXPECT_EQ(shown, std::vector<std::string>{ScoreRefused});
    window.reset();
    module.reset();
    EXPECT_EQ(Query(file, "SELECT id, score FROM people ORDER BY id"), "1|1.5\n2|2.0\n3|3.25\n");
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
