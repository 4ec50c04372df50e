// The data navigator driven through real platform events: which buttons are
// enabled in each state of the data set, the actions with BeforeAction and
// OnClick around them, the delete question, hints, the repeating prior and
// next buttons (on a clock the test advances) and the row's layout.
#include <gtest/gtest.h>

#include <functional>

#include "controls/sx_dbctrls.h"
#include "dbctrls_fixture.h"
#include "platform/rtl/utf.h"
#include "platform/ui/message_box.h"
#include "repeat_clock.h"

using namespace dbctrlfx;

namespace {

// Records the navigator's events as "before next", "click next".
class TNavEvents : public TObject {
    SX_CLASS(TNavEvents, TObject)
public:
    // EnumName(Button).substr(2) drops the two-letter prefix, so nbNext is logged as "before
    // Next".
    void Before(TObject* Sender, TsxNavigateBtn Button) { Log.push_back("before " + EnumName(Button).substr(2)); }
    void Clicked(TObject* Sender, TsxNavigateBtn Button) {
        Log.push_back("click " + EnumName(Button).substr(2));
        // OnEach lets a test act from inside OnClick, for example by freeing the navigator in the
        // middle of a click.
        if (OnEach) OnEach();
    }
    std::vector<std::string> Log;
    std::function<void()> OnEach;
};

class DBNavigatorTest : public DBControlsTest {
protected:
    void TearDown() override {
        // The answerer set by a test captures that test's locals, so it is cleared before the
        // fixture goes away.
        SetMessageBoxAnswerer({});
        DBControlsTest::TearDown();
    }

    TsxDBNavigator* Navigator(TDataSource* Source = nullptr) {
        // Every navigator made this way is 241 by 25 at (10, 10). The layout tests build their own
        // instead.
        auto* navigator = Add<TsxDBNavigator>("navigator", 10, 10, 241, 25);
        navigator->BeforeAction = Method<&TNavEvents::Before>(&Events);
        navigator->OnClick = Method<&TNavEvents::Clicked>(&Events);
        // A null Source leaves the navigator with no data source, which some tests need.
        navigator->SetDataSource(Source);
        return navigator;
    }
    // The buttons enabled now, as their names without the prefix.
    static std::string EnabledButtons(TsxDBNavigator& Nav) {
        std::string names;
        // Buttons are visited in enumeration order from nbFirst to nbRefresh, so the names come
        // out in row order. For example, the first of two records gives "Next Last Insert Delete
        // Edit Refresh".
        for (int i = nbFirst; i <= nbRefresh; ++i)
            if (Nav.Buttons(static_cast<TsxNavigateBtn>(i))->Enabled())
                names += (names.empty() ? "" : " ") + EnumName(static_cast<TsxNavigateBtn>(i)).substr(2);
        return names;
    }
    void Click(TsxNavButton& Button) {
        // A click is a press followed by a release of the same button. The repeat tests show that
        // Next already moves on the press.
        Press(Button);
        Release(Button);
    }

    TNavEvents Events;
};

TEST_F(DBNavigatorTest, ButtonsAreEnabledByTheDataSetsState) {
    struct TCase {
        const char* Name;
        std::function<void()> Arrange;
        const char* Enabled;
    };
    // The read-only case sets ReadOnly before opening, which leaves only the moving buttons
    // enabled. The editing case shows Edit disabled while Post and Cancel are enabled.
    const TCase cases[] = {
        {"no data source", [this] { Source->SetDataSet(nullptr); }, ""},
        {"closed", [] {}, ""},
        {"empty", [this] { OpenWith({}); }, "Insert Edit Refresh"},
        {"first record", [this] { OpenWith({"Ann", "Bob"}); },
         "Next Last Insert Delete Edit Refresh"},
        {"middle", [this] { OpenWith({"Ann", "Bob", "Cy"}), People->Next(); },
         "First Prior Next Last Insert Delete Edit Refresh"},
        {"last record", [this] { OpenWith({"Ann", "Bob"}), People->Last(); },
         "First Prior Insert Delete Edit Refresh"},
        {"editing", [this] { OpenWith({"Ann", "Bob"}), People->Next(), People->Edit(); },
         "First Prior Next Last Insert Delete Post Cancel Refresh"},
        {"read-only", [this] { People->SetReadOnly(true), OpenWith({"Ann", "Bob"}); },
         "Next Last"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case rebuilds the fixture so it starts from a fresh form and data set. The
        // framework's own TearDown then cleans up after the last case.
        TearDown();
        SetUp();
        c.Arrange();
        TsxDBNavigator* nav = Navigator(Source);
        EXPECT_EQ(EnabledButtons(*nav), c.Enabled);
        // Disabling the navigator disables every button.
        if (*c.Enabled) {
            nav->SetEnabled(false);
            // Enabling is recomputed by ActiveChanged, so it is called after SetEnabled(false) and
            // before the check.
            nav->ActiveChanged();
            EXPECT_EQ(EnabledButtons(*nav), "");
        }
    }
}

// The navigator is never told directly. Each change of state in the data set alone updates the
// buttons.
TEST_F(DBNavigatorTest, EnablingFollowsTheDataSetAsItChanges) {
    TsxDBNavigator* nav = Navigator(Source);
    EXPECT_EQ(EnabledButtons(*nav), "");
    OpenWith({"Ann", "Bob"});
    EXPECT_EQ(EnabledButtons(*nav), "Next Last Insert Delete Edit Refresh");
    // While inserting, First through Last stay enabled, Post and Cancel turn on, and Edit turns
    // off.
    People->Insert();
    EXPECT_EQ(EnabledButtons(*nav), "First Prior Next Last Insert Delete Post Cancel Refresh");
    People->Cancel();
    People->Last();
    EXPECT_EQ(EnabledButtons(*nav), "First Prior Insert Delete Edit Refresh");
    People->Close();
    EXPECT_EQ(EnabledButtons(*nav), "");
}

TEST_F(DBNavigatorTest, ANavigatorMadeInCodeStartsWithEveryButtonDisabled) {
    // No data source was ever set, so nothing but the constructor set the buttons.
    auto* nav = Add<TsxDBNavigator>("navigator", 10, 10, 241, 25);
    // No data source is ever set here, so whatever the constructor leaves must already be all off.
    EXPECT_EQ(EnabledButtons(*nav), "");
}

TEST_F(DBNavigatorTest, WithoutAnOpenDataSetAClickFiresOnlyOnClick) {
    TsxDBNavigator* nav = Navigator();
    // Without a data source, and then with a closed one, BtnClick fires OnClick but not
    // BeforeAction. Insert does not open the set.
    nav->BtnClick(nbNext);
    nav->SetDataSource(Source);
    nav->BtnClick(nbInsert);
    EXPECT_EQ(Events.Log, (std::vector<std::string>{"click Next", "click Insert"}));
    EXPECT_FALSE(People->Active());
}

TEST_F(DBNavigatorTest, EachButtonActsBetweenBeforeActionAndOnClick) {
    OpenWith({"Ann", "Bob", "Cy"});
    TsxDBNavigator* nav = Navigator(Source);
    // Confirmation is off so the Delete step below raises no message box.
    nav->SetConfirmDelete(false);
    struct TStep {
        TsxNavigateBtn Button;
        const char* Current;
        TDataSetState State;
    };
    // The steps run in order on one data set starting at Ann. Cancel keeps Ann, and Insert and
    // Post leave an empty-named record current. Delete removes that record, leaving Cy current and
    // the count back at 3.
    const TStep steps[] = {
        {nbLast, "Cy", dsBrowse},    {nbFirst, "Ann", dsBrowse}, {nbNext, "Bob", dsBrowse},
        {nbPrior, "Ann", dsBrowse},  {nbEdit, "Ann", dsEdit},    {nbCancel, "Ann", dsBrowse},
        {nbInsert, "", dsInsert},    {nbPost, "", dsBrowse},     {nbDelete, "Cy", dsBrowse},
        {nbRefresh, "Cy", dsBrowse},
    };
    for (const TStep& s : steps) {
        const std::string name = EnumName(s.Button).substr(2);
        SCOPED_TRACE(name);
        Events.Log.clear();
        Click(*nav->Buttons(s.Button));
        EXPECT_EQ(Current(), s.Current);
        EXPECT_EQ(People->State(), s.State);
        // Each click logs exactly one BeforeAction followed by one OnClick, both for the button
        // that was clicked.
        EXPECT_EQ(Events.Log, (std::vector<std::string>{"before " + name, "click " + name}));
    }
    EXPECT_EQ(People->RecordCount(), 3) << "one inserted, the inserted one deleted";
}

TEST_F(DBNavigatorTest, DeleteAsksFirstWhileConfirmDelete) {
    OpenWith({"Ann", "Bob", "Cy"});
    TsxDBNavigator* nav = Navigator(Source);
    std::vector<std::string> questions;
    TModalResult answer = mrNo;
    // Every message box the navigator raises is answered here. The lambda records the text, checks
    // for a Yes/No confirmation and returns answer.
    SetMessageBoxAnswerer([&](const TMessageBoxRequest& R) {
        questions.push_back(R.Text);
        EXPECT_EQ(R.Type, mtConfirmation);
        EXPECT_EQ(R.Buttons, (TMsgDlgButtons{mbYes, mbNo}));
        return answer;
    });
    // Answering No keeps Ann. Answering Yes deletes Ann, leaving Bob. With confirmation off, Bob
    // is deleted without a question, leaving Cy. That gives two questions and one record.
    Click(*nav->Buttons(nbDelete));
    EXPECT_EQ(Current(), "Ann") << "answered No";
    answer = mrYes;
    Click(*nav->Buttons(nbDelete));
    EXPECT_EQ(Current(), "Bob");
    nav->SetConfirmDelete(false);
    Click(*nav->Buttons(nbDelete));
    EXPECT_EQ(Current(), "Cy");
    EXPECT_EQ(questions, (std::vector<std::string>{"Delete the record?", "Delete the record?"}));
    EXPECT_EQ(People->RecordCount(), 1);
}

TEST_F(DBNavigatorTest, LineIOfHintsIsTheHintOfButtonI) {
    TsxDBNavigator* nav = Navigator();
    // Line i of the text is the hint of button i. The empty third line gives nbNext no hint and no
    // ShowHint, and buttons past the last line get an empty hint.
    nav->Hints()->SetText("First record\nPrevious record\n\nLast record");
    EXPECT_EQ(nav->Buttons(nbFirst)->Hint(), u"First record");
    EXPECT_EQ(nav->Buttons(nbPrior)->Hint(), u"Previous record");
    EXPECT_EQ(nav->Buttons(nbNext)->Hint(), u"");
    EXPECT_FALSE(nav->Buttons(nbNext)->ShowHint());
    EXPECT_EQ(nav->Buttons(nbLast)->Hint(), u"Last record");
    EXPECT_TRUE(nav->Buttons(nbLast)->ShowHint());
    EXPECT_EQ(nav->Buttons(nbRefresh)->Hint(), u"");
    // Clearing Hints empties each button's hint and turns its ShowHint off again.
    nav->Hints()->Clear();
    EXPECT_EQ(nav->Buttons(nbLast)->Hint(), u"");
    EXPECT_FALSE(nav->Buttons(nbLast)->ShowHint());
}

// Repeating -----------------------------------------------------------------------------

class DBNavigatorRepeatTest : public DBNavigatorTest {
protected:
    // Next is pressed and left held. The clock is tied to that button and restarted after the
    // press, so Advance counts from the press.
    TsxNavButton* HoldNext(const std::vector<std::string>& Names) {
        OpenWith(Names);
        Nav = Navigator(Source);
        TsxNavButton* next = Nav->Buttons(nbNext);
        Press(*next);
        Clock.reset(new TRepeatClock(*next));
        Clock->Restart();
        return next;
    }
    std::vector<std::string> Seen;
    TsxDBNavigator* Nav = nullptr;
    std::unique_ptr<TRepeatClock> Clock;
};

TEST_F(DBNavigatorRepeatTest, NextHeldMovesAtOnceThenEveryHundredMillisecondsAfterFourHundredAndStopsAtTheEnd) {
    TsxNavButton* next = HoldNext({"A", "B", "C", "D", "E"});
    EXPECT_EQ(Current(), "B") << "at once";
    // The press itself moved A to B. The first repeat is due at 400 ms, so 399 ms changes nothing.
    Clock->Advance(399);
    EXPECT_EQ(Current(), "B");
    Clock->Advance(1);
    EXPECT_EQ(Current(), "C");
    Clock->Advance(100);
    EXPECT_EQ(Current(), "D");
    Clock->Advance(100);
    EXPECT_EQ(Current(), "E");
    Clock->Advance(100);
    // At E the next step reaches Eof without moving, which disables the Next button.
    EXPECT_TRUE(People->Eof());
    EXPECT_FALSE(next->Enabled());
    Clock->Advance(100);
    // Once disabled, the button stops its timer, drops its pressed look and gives up the capture.
    // The later release then moves nothing.
    EXPECT_FALSE(next->RepeatTimer()->Enabled()) << "a disabled button stops repeating";
    EXPECT_FALSE(next->IsPressed());
    EXPECT_NE(Scene->GetCaptured(), next);
    Release(*next);
    EXPECT_EQ(Current(), "E");
}

TEST_F(DBNavigatorRepeatTest, ReleasedBeforeTheDelayTheButtonMovedOnceOnly) {
    TsxNavButton* next = HoldNext({"A", "B", "C"});
    // 200 ms is below the 400 ms delay, so only the press moved, and one Before/click pair is
    // logged.
    Clock->Advance(200);
    Release(*next);
    EXPECT_EQ(Current(), "B");
    EXPECT_FALSE(next->RepeatTimer()->Enabled());
    EXPECT_EQ(Events.Log, (std::vector<std::string>{"before Next", "click Next"}));
}

TEST_F(DBNavigatorRepeatTest, RepeatingStopsWhenTheButtonCanNoLongerHearItsRelease) {
    TOwned<TForm> other(new TForm(nullptr));
    // A separate 50 by 50 window, so that a mouse up can arrive outside the navigator's scene.
    other->SetBounds(0, 0, 50, 50);
    struct TCase {
        const char* Name;
        std::function<void()> Interrupt;
    };
    const TCase cases[] = {
        {"released", [this] { Release(*Nav->Buttons(nbNext)); }},
        {"navigator disabled", [this] { Nav->SetEnabled(false); }},
        {"navigator hidden", [this] { Nav->SetVisible(false); }},
        {"capture taken", [this] { Scene->SetCaptured(nullptr); }},
        {"released over another window", [&] { SendMouseUp(*other, mbLeft, {}, 5, 5); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        TsxNavButton* next = HoldNext({"A", "B", "C", "D", "E", "F", "G", "H"});
        // By 450 ms the press has moved A to B and the repeat at 400 ms has moved B to C. The next
        // repeat would come at 500 ms.
        Clock->Advance(450);
        ASSERT_EQ(Current(), "C");
        c.Interrupt();
        // Another 1000 ms would be ten more steps if repeating had continued, yet the record stays
        // at C.
        Clock->Advance(1000);
        EXPECT_EQ(Current(), "C");
        EXPECT_FALSE(next->RepeatTimer()->Enabled());
        EXPECT_FALSE(next->IsPressed());
        EXPECT_NE(Scene->GetCaptured(), next);
    }
}

TEST_F(DBNavigatorRepeatTest, AClickThatFreesTheNavigatorNeverReturnsIntoIt) {
    struct TCase {
        const char* Name;
        TsxNavigateBtn Button;
        int FreeAtClick;
    };
    // FreeAtClick 1 frees the navigator during the first OnClick, which for Next happens on the
    // press. FreeAtClick 2 frees it during the repeat at 400 ms.
    for (const TCase c : {TCase{"plain button", nbLast, 1}, TCase{"first step", nbNext, 1},
                          TCase{"repeated step", nbNext, 2}}) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        OpenWith({"A", "B", "C", "D"});
        TsxDBNavigator* nav = Navigator(Source);
        // The weak reference turns false once the navigator is freed. The test reads it instead of
        // nav afterwards.
        TWeakRef<TsxDBNavigator> alive(nav);
        int clicks = 0;
        Events.OnEach = [&] {
            if (++clicks == c.FreeAtClick) nav->Free();
        };
        TsxNavButton* button = nav->Buttons(c.Button);
        // The point is taken before the press, while the button surely still exists.
        const TPoint at = At(*button, 5, 5);
        TRepeatClock clock(*button);
        Press(*button);
        clock.Restart();
        clock.Advance(500);
        // The mouse up goes to the scene at the saved point, not to the button, which may already
        // be freed.
        SendMouseUp(*Scene, mbLeft, {}, at.X, at.Y);
        EXPECT_FALSE(alive);
        // No click follows the one that freed the navigator.
        EXPECT_EQ(clicks, c.FreeAtClick);
    }
}

// Layout ----------------------------------------------------------------------------------

class DBNavigatorLayoutTest : public DBNavigatorTest {
protected:
    // The navigator filling a holder of W x 25, or placed alone at W when not Aligned.
    TsxDBNavigator* Row(float W, bool Aligned, TsxNavButtonSet Visible = AllNavButtons) {
        // When aligned, the navigator fills a W by 25 layout through vaClient. Otherwise it sits
        // directly in Root with no alignment.
        TsxVisualObject* holder = Root;
        if (Aligned) {
            holder = new TsxLayout(Form.get());
            Root->AddObject(holder);
            holder->SetBounds(0, 0, W, 25);
        }
        auto* nav = new TsxDBNavigator(Form.get());
        holder->AddObject(nav);
        // Visible buttons are set before the bounds, so the layout done for the bounds already
        // uses them.
        nav->SetVisibleButtons(Visible);
        nav->SetAlign(Aligned ? vaClient : vaNone);
        nav->SetBounds(0, 0, W, 25);
        return nav;
    }
    struct TPlace {
        float X, Width;
    };
    static std::vector<TPlace> Places(TsxDBNavigator& Nav) {
        std::vector<TPlace> places;
        for (int i = nbFirst; i <= nbRefresh; ++i) {
            TsxNavButton* b = Nav.Buttons(static_cast<TsxNavigateBtn>(i));
            if (b->Visible()) places.push_back({b->Position()->X(), b->Width()});
        }
        return places;
    }
};

TEST_F(DBNavigatorLayoutTest, AnAlignedRowOf241HasButtonsOf24AndTheSixthOf25) {
    TsxDBNavigator* nav = Row(241, true);
    const std::vector<TPlace> places = Places(*nav);
    ASSERT_EQ(places.size(), 10u);
    float x = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].X, x) << i;
        // 241 across ten buttons is 24 each with one pixel left over. That pixel goes to the sixth
        // button, index 5, and the X positions add up to 241.
        EXPECT_EQ(places[i].Width, i == 5 ? 25 : 24) << i;
        x += places[i].Width;
    }
    EXPECT_EQ(nav->Buttons(nbFirst)->Height(), 25);
}

TEST_F(DBNavigatorLayoutTest, AnUnalignedRowIsCutToWholeButtons) {
    TsxDBNavigator* nav = Row(241, false);
    const std::vector<TPlace> places = Places(*nav);
    ASSERT_EQ(places.size(), 10u);
    for (const TPlace& p : places) EXPECT_EQ(p.Width, 24);
    // Without alignment, 241 / 10 gives ten buttons of 24, so the row is cut to 240.
    EXPECT_EQ(places.back().X + places.back().Width, 240);
    nav->SetVisibleButtons(AllNavButtons - nbRefresh);
    // Hiding Refresh relays the 240: 240 / 9 is 26.67, so nine buttons of 26 make 234.
    EXPECT_EQ(nav->Width(), 234) << "nine buttons of 26";
    EXPECT_EQ(nav->Buttons(nbRefresh)->Position()->X(), 235) << "a hidden button waits past the right edge";
}

TEST_F(DBNavigatorLayoutTest, TwoVisibleButtonsShareTheWidthAndRoundTheOuterCorners) {
    TsxDBNavigator* nav = Row(241, true, {nbPrior, nbNext});
    const std::vector<TPlace> places = Places(*nav);
    ASSERT_EQ(places.size(), 2u);
    // Only the sum of the two widths is checked, so it must cover all 241.
    EXPECT_EQ(places[0].Width + places[1].Width, 241);
    EXPECT_EQ(places[1].X, places[0].Width);
    EXPECT_EQ(nav->Buttons(nbPrior)->Corners(), (TsxCorners{sxCornerTopLeft, sxCornerBottomLeft}));
    EXPECT_EQ(nav->Buttons(nbNext)->Corners(), (TsxCorners{sxCornerTopRight, sxCornerBottomRight}));
    // With only the top corners set, each outer button keeps just the ones on its own side. For
    // Prior that is the top left corner.
    nav->SetCorners({sxCornerTopLeft, sxCornerTopRight});
    EXPECT_EQ(nav->Buttons(nbPrior)->Corners(), (TsxCorners{sxCornerTopLeft}));
    // Radius and corner type set on the navigator are passed on to its buttons.
    nav->SetxRadius(7);
    nav->SetCornerType(sxCornerBevel);
    EXPECT_EQ(nav->Buttons(nbNext)->xRadius(), 7);
    EXPECT_EQ(nav->Buttons(nbNext)->CornerType(), sxCornerBevel);
}

TEST_F(DBNavigatorLayoutTest, MiddleButtonsHaveNoRoundCorners) {
    TsxDBNavigator* nav = Row(241, true);
    EXPECT_EQ(nav->Buttons(nbFirst)->Corners(), (TsxCorners{sxCornerTopLeft, sxCornerBottomLeft}));
    // With all ten buttons visible, Next is a middle button, so it gets no rounded corners.
    EXPECT_TRUE(nav->Buttons(nbNext)->Corners().Empty());
    EXPECT_EQ(nav->Buttons(nbRefresh)->Corners(), (TsxCorners{sxCornerTopRight, sxCornerBottomRight}));
}

}  // namespace
