// Snapping the design selection to its siblings while it is dragged, the
// grip points pulled onto the guides, the guide lines marked dirty, and the
// stored snap settings.
#include <gtest/gtest.h>

#include <algorithm>

#include "design_scene_fixture.h"
#include "stream_text.h"

using namespace designfx;

namespace {

using Guides = std::vector<TsxVisualObject*>;

using DesignSnapTest = DesignSceneTest;

// a's left edge starts at X and the sibling's at 100; a move of 4 puts it at X + 4. For 98 that is
// 102, exactly 2 off, so it stays at 102 with no guide. For 97.99 it is 101.99, 1.99 off, so it
// snaps to 100 and the sibling becomes a guide. The pointer shifts by the same -1.99, to 107.01.
TEST_F(DesignSnapTest, AnEdgeSnapsCloserThanTwoAndNotAtTwo) {
    TDesignBox* sibling = Box(Root, "sibling", 100, 10, 40, 30);
    TDesignBox* a = Box(Root, "a", 0, 120, 20, 20);
    struct Case {
        float X;  // after a move of 4 the left edges differ by 2 or 1.99
        float Expected;
        bool Guided;
    };
    for (const Case& c : {Case{98, 102, false}, Case{97.99f, 100, true}}) {
        SCOPED_TRACE(c.X);
        a->SetBounds(c.X, 120, 20, 20);
        SendMouseDown(*Scene, mbLeft, {}, 105, 125);
        SendMouseMove(*Scene, {ssLeft}, 109, 125);
        EXPECT_FLOAT_EQ(a->Position()->X(), c.Expected);
        EXPECT_FLOAT_EQ(a->Position()->Y(), 120);
        EXPECT_EQ(Scene->SnapLines(), c.Guided ? Guides{sibling} : Guides{});
        // The pointer keeps its place on the selection.
        EXPECT_FLOAT_EQ(Scene->GetMousePos().X, 109 + c.Expected - (c.X + 4));
        SendMouseUp(*Scene, mbLeft, {}, 109, 125);
        EXPECT_TRUE(Scene->SnapLines().empty()) << "the release forgets the guides";
    }
}

// Half of 25 is 12.5, which rounds to 12, so the sibling's centre is at 112. Half of 27 is 13.5,
// which rounds to 14, so the centre is at 114. The selection's centre reaches 114 after its
// one-unit move. It snaps back by 2 to a top or left of 102 in the first case, and the second case
// already matches, so it stays at 104.
TEST_F(DesignSnapTest, CentresUseHalfSizesRoundedToEven) {
    struct Case {
        bool Vertical;
        float Size;
        float Expected;
    };
    for (const Case& c : {Case{true, 25, 102}, Case{true, 27, 104}, Case{false, 25, 102}, Case{false, 27, 104}}) {
        SCOPED_TRACE(std::string(c.Vertical ? "height " : "width ") + std::to_string(c.Size));
        // The sibling's centre lies at 100 plus half its size; the selection's
        // (20 units) is at 113 once it moves one unit the other way.
        TDesignBox* sibling = c.Vertical ? Box(Root, "sibling", 200, 100, 40, c.Size)
                                         : Box(Root, "sibling", 100, 200, c.Size, 40);
        TDesignBox* a = c.Vertical ? Box(Root, "a", 10, 103, 20, 20) : Box(Root, "a", 103, 10, 20, 20);
        const int x = c.Vertical ? 15 : 110, y = c.Vertical ? 110 : 15;
        SendMouseDown(*Scene, mbLeft, {}, x, y);
        SendMouseMove(*Scene, {ssLeft}, c.Vertical ? x + 1 : x, c.Vertical ? y : y + 1);
        EXPECT_FLOAT_EQ(c.Vertical ? a->Position()->Y() : a->Position()->X(), c.Expected);
        SendMouseUp(*Scene, mbLeft, {}, x, y);
        // Both boxes are freed so that the next case starts without this case's sibling.
        a->Free();
        sibling->Free();
    }
}

// The sibling's vertical centre is 100 + 15 = 115. After the move, a's top is 105 and its centre
// is 105 + 10 = 115, so the centres match. That rule wins, and the left edge at 101, one off the
// sibling's 100, is not pulled to 100.
TEST_F(DesignSnapTest, OnlyTheFirstMatchingRuleOfASiblingApplies) {
    Box(Root, "sibling", 100, 100, 40, 30);
    TDesignBox* a = Box(Root, "a", 101, 104, 20, 20);
    SendMouseDown(*Scene, mbLeft, {}, 105, 110);
    SendMouseMove(*Scene, {ssLeft}, 105, 111);
    // Centres line up (115); the left edges, one apart, are left alone.
    EXPECT_EQ(a->Position()->Point(), (TsxPoint{101, 105}));
    SendMouseUp(*Scene, mbLeft, {}, 105, 111);
}

// The left edges are equal from the start, so each of the four moves matches the same sibling
// again, yet it is listed once.
TEST_F(DesignSnapTest, ASiblingMatchedByManyStepsIsOneGuide) {
    TDesignBox* sibling = Box(Root, "sibling", 100, 10, 40, 30);
    Box(Root, "a", 100, 120, 20, 20);
    SendMouseDown(*Scene, mbLeft, {}, 105, 125);
    for (int y = 126; y < 130; ++y) SendMouseMove(*Scene, {ssLeft}, 105, y);
    EXPECT_EQ(Scene->SnapLines(), (Guides{sibling}));
    SendMouseUp(*Scene, mbLeft, {}, 105, 130);
}

// Called with false, the snap only collects guides: a's left edge at 101 is one off the sibling's
// 100, but the box stays at 101 and the pointer keeps its place.
TEST_F(DesignSnapTest, SnappingWithoutMoveListsGuidesAndMovesNothing) {
    TDesignBox* sibling = Box(Root, "sibling", 100, 10, 40, 30);
    TDesignBox* a = Box(Root, "a", 101, 120, 20, 20);
    SelectAt(105, 125);
    const TsxPoint mouse = Scene->GetMousePos();
    Scene->SnapSelectionToLines(false);
    EXPECT_EQ(a->Position()->Point(), (TsxPoint{101, 120}));
    EXPECT_EQ(Scene->GetMousePos(), mouse);
    EXPECT_EQ(Scene->SnapLines(), (Guides{sibling}));
}

// The press at (300, 300) hits no box, so Root is selected. Snapping a point then returns it
// unchanged, and snapping the selection finds no guides.
TEST_F(DesignSnapTest, ARootIsNeverSnappedAndItsGripPointsComeBackUnchanged) {
    Box(Root, "sibling", 100, 10, 40, 30);
    SelectAt(300, 300);
    ASSERT_EQ(Scene->GetSelected(), Root);
    EXPECT_EQ(Scene->SnapPointToLines({3.5f, 4}), (TsxPoint{3.5f, 4}));
    Scene->SnapSelectionToLines(true);
    EXPECT_TRUE(Scene->SnapLines().empty());
}

// The tops line up at 10, which makes the sibling a guide with edges at x 100 and 140. The
// bottom-right grip goes from (60, 60) to (X, 63). 97 is 3 from 100 and snaps, giving width 90; 96
// is 4 away and stays, giving width 86; 103 is 3 away and snaps back to 100, giving width 90.
TEST_F(DesignSnapTest, AGripSnapsToAGuideEdgeCloserThanFour) {
    Box(Root, "sibling", 100, 10, 40, 40);  // tops line up: a guide
    TDesignBox* a = Box(Root, "a", 10, 10, 50, 50);
    SelectAt(30, 30);
    struct Case {
        int X;
        float Width;
    };
    for (const Case& c : {Case{97, 90}, Case{96, 86}, Case{103, 90}}) {
        SCOPED_TRACE(c.X);
        a->SetBounds(10, 10, 50, 50);
        Drag(60, 60, c.X, 63);
        EXPECT_FLOAT_EQ(a->Width(), c.Width);
        EXPECT_FLOAT_EQ(a->Height(), 53) << "no guide edge near";
    }
}

// With snapping to lines off, a one-unit move takes 98.5 to 99.5 even though the sibling's edge is
// at 100. Snapping a point returns it unchanged.
TEST_F(DesignSnapTest, SnapOffLeavesMovesAndGripsAlone) {
    Scene->SetDesignSnapToLines(false);
    Box(Root, "sibling", 100, 10, 40, 30);
    TDesignBox* a = Box(Root, "a", 98.5f, 120, 20, 20);
    Drag(105, 125, 106, 125);
    EXPECT_EQ(a->Position()->X(), 99.5f) << "half a unit from the sibling's edge";
    EXPECT_EQ(Scene->SnapPointToLines({99, 1}), (TsxPoint{99, 1}));
    EXPECT_TRUE(Scene->SnapLines().empty());
}

TEST_F(DesignSnapTest, TheGuideLinesOfADragAreMarkedDirtyOnceEach) {
    // Two siblings in the same place give the same lines: each rectangle once.
    TDesignBox* first = Box(Root, "first", 100, 10, 40, 30);
    TDesignBox* second = Box(Root, "second", 100, 10, 40, 30);
    Box(Root, "a", 100, 120, 20, 20);
    SendMouseDown(*Scene, mbLeft, {}, 105, 125);
    SendMouseMove(*Scene, {ssLeft}, 105, 126);
    ASSERT_EQ(Scene->SnapLines(), (Guides{first, second}));
    Scene->Dirty.clear();
    Scene->InvalidateSnapLines();
    const std::vector<TsxRect> dirty = Scene->Dirty;
    // Seven rectangles per guide, of which two coincide here: the left edges line up.
    EXPECT_EQ(dirty.size(), 6u);
    // Each rectangle appears exactly once, so the identical lines of the second sibling add
    // nothing.
    for (const TsxRect& r : dirty) EXPECT_EQ(std::count(dirty.begin(), dirty.end(), r), 1);
    // The line along the common left edge, from the guide's top to the selection's.
    EXPECT_NE(std::find(dirty.begin(), dirty.end(), TsxRect{99, 11, 101, 120}), dirty.end());

    // After the release no drag is running, so marking the guide lines marks nothing.
    SendMouseUp(*Scene, mbLeft, {}, 105, 126);
    Scene->Dirty.clear();
    Scene->InvalidateSnapLines();
    EXPECT_TRUE(Scene->Dirty.empty()) << "no drag, no lines";
}

// The guides are collected while no drag runs. The press at (110, 110) lands 10 above the top of
// a, on the centre line of a at x 110, which is the rotation handle. While turning, marking the
// guide lines marks nothing.
TEST_F(DesignSnapTest, TurningTheSelectionMarksNoGuideLines) {
    Box(Root, "sibling", 100, 10, 40, 30);
    Box(Root, "a", 100, 120, 20, 20);
    SelectAt(105, 125);
    Scene->SnapSelectionToLines(false);
    ASSERT_FALSE(Scene->SnapLines().empty());
    SendMouseDown(*Scene, mbLeft, {}, 110, 110);  // the rotation handle
    ASSERT_TRUE(Scene->DesignDragState(ddRotate));
    Scene->SnapSelectionToLines(false);
    Scene->Dirty.clear();
    Scene->InvalidateSnapLines();
    EXPECT_TRUE(Scene->Dirty.empty());
    SendMouseUp(*Scene, mbLeft, {}, 110, 110);
}

// The stored settings -------------------------------------------------------------

std::string StoredScene(bool GridShow, bool ToGrid, bool ToLines) {
    // Builds the text form of a scene that stores the three snap settings as True or False, in the
    // order shown, writing, then grid, then lines.
    auto word = [](bool Value) { return std::string(Value ? "True" : "False"); };
    return "object sxScene1: TsxScene\n  DesignSnapGridShow = " + word(GridShow) +
           "\n  DesignSnapToGrid = " + word(ToGrid) + "\n  DesignSnapToLines = " + word(ToLines) + "\nend\n";
}

// Going by the cases, a stored True for the grid snap survives only when the line snap is off, and
// the grid is shown only on a form being designed. The line snap is kept as stored.
TEST(DesignSnapSettingsTest, ReadingKeepsOneSnapModeAndTheGridOnlyWhileDesigning) {
    hostfx::RegisterHostClasses();
    struct Case {
        bool Designing;
        bool Stored[3];    // grid shown, to grid, to lines
        bool Expected[3];
    };
    for (const Case& c : {Case{true, {true, true, true}, {true, false, true}},
                          Case{false, {true, true, true}, {false, false, true}},
                          Case{false, {true, true, false}, {false, true, false}},
                          Case{true, {false, false, false}, {false, false, false}}}) {
        SCOPED_TRACE(StoredScene(c.Stored[0], c.Stored[1], c.Stored[2]) + (c.Designing ? "designing" : "running"));
        TOwned<TForm> form(new TForm(nullptr));
        form->SetDesigning(c.Designing);
        auto* scene = new TsxScene(form.get());
        LoadFromText(*scene, StoredScene(c.Stored[0], c.Stored[1], c.Stored[2]));
        EXPECT_EQ(scene->DesignSnapGridShow(), c.Expected[0]);
        EXPECT_EQ(scene->DesignSnapToGrid(), c.Expected[1]);
        EXPECT_EQ(scene->DesignSnapToLines(), c.Expected[2]);
    }
}

// The grid snap is written even though it is False, and the three settings appear in the order
// show, grid, lines.
TEST(DesignSnapSettingsTest, ADesignedSceneWritesAllThreeInOrderAlways) {
    hostfx::RegisterHostClasses();
    TOwned<TForm> form(new TForm(nullptr));
    form->SetDesigning(true);
    auto* scene = new TsxScene(form.get());
    scene->SetName("sxScene1");
    scene->SetDesignSnapGridShow(true);
    scene->SetDesignSnapToLines(false);
    const std::string written = SaveAsText(*scene);
    const size_t show = written.find("DesignSnapGridShow = True");
    const size_t grid = written.find("DesignSnapToGrid = False");
    const size_t lines = written.find("DesignSnapToLines = False");
    ASSERT_NE(show, std::string::npos) << written;
    ASSERT_NE(grid, std::string::npos) << written;
    ASSERT_NE(lines, std::string::npos) << written;
    EXPECT_LT(show, grid);
    EXPECT_LT(grid, lines);
}

}  // namespace
