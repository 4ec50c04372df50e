// The gradient editor: selecting, adding, dragging and removing stops with the
// pointer, the linked picker, a bar of no width, gradients assigned with
// fewer stops, and the strip painted as the stops are.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "controls/sx_colors_gradient.h"
#include "tests/controls/controls_fixture.h"

namespace {

// The editor (200 x 20) at (50, 150), its picker, quad and box linked, and
// the events it fires in the order they came: "select" and "change".
class GradientEditTest : public ctrlfx::ControlsTest {
protected:
    // Links box, quad and picker in a chain, then the editor to the picker, so the box's colour
    // shows the editor's current stop.
    void SetUp() override {
        ControlsTest::SetUp();
        Box = Add<TsxColorBox>("box", 10, 10, 40, 20);
        Quad = Add<TsxColorQuad>("quad", 60, 10, 100, 100);
        Picker = Add<TsxColorPicker>("picker", 170, 10, 20, 100);
        Quad->SetColorBox(Box);
        Picker->SetColorQuad(Quad);
        Edit = Add<TsxGradientEdit>("gradient", 50, 150, 200, 20);
        Edit->SetColorPicker(Picker);
        // Each handler records CurrentPoint as it is when the event fires, so the events show the
        // index after the editor changed it.
        Selects.OnEach = [this] { Events.push_back("select " + std::to_string(Edit->CurrentPoint())); };
        Changes.OnEach = [this] { Events.push_back("change " + std::to_string(Edit->CurrentPoint())); };
        Edit->OnSelectPoint = Selects.Handler();
        Edit->OnChange = Changes.Handler();
    }

    using TStops = std::initializer_list<std::pair<TsxColor, float>>;
    // Assigns a gradient of these stops: (colour, offset) pairs in index order.
    void AssignStops(TStops Stops) {
        // Clear empties the new gradient first, so it holds just the given stops.
        TsxGradient gradient;
        gradient.Points()->Clear();
        for (const auto& [color, offset] : Stops) {
            auto* stop = static_cast<TsxGradientPoint*>(gradient.Points()->Add());
            stop->SetIntColor(color);
            stop->SetOffset(offset);
        }
        // Assign goes through the editor's own gradient, so its select and change events fire and
        // land in Events.
        Edit->Gradient()->Assign(&gradient);
    }
    // The same, forgetting the events that came with it.
    void SetStops(TStops Stops) {
        AssignStops(Stops);
        Events.clear();
    }
    std::vector<float> Offsets() const {
        std::vector<float> offsets;
        const TsxGradientPoints& points = *Edit->Gradient()->Points();
        for (int i = 0; i < points.Count(); ++i) offsets.push_back(points.GetPoint(i)->Offset());
        return offsets;
    }
    TsxColor StopColor(int Index) const { return Edit->Gradient()->Points()->GetPoint(Index)->IntColor(); }
    // x of an offset on the 200-wide bar.
    static float XOf(float Offset) { return 10 + Offset * 180; }

    TsxColorBox* Box = nullptr;
    TsxColorQuad* Quad = nullptr;
    TsxColorPicker* Picker = nullptr;
    TsxGradientEdit* Edit = nullptr;
    ctrlfx::TClickRecorder Selects, Changes;
    std::vector<std::string> Events;
};

using EditEvents = std::vector<std::string>;

TEST_F(GradientEditTest, AClickInTheMiddleAddsAGreyStopThereAndSelectsIt) {
    // The default gradient's first stop is current, and it is black.
    EXPECT_EQ(Edit->CurrentPoint(), 0);
    EXPECT_EQ(Box->Color(), 0xFF000000u) << "the linked picker shows the current stop at once";
    // x 100 is offset (100 - 10) / 180 = 0.5, between the default stops at 0 and 1.
    Press(*Edit, 100, 5);
    Release(*Edit, 100, 5);
    ASSERT_EQ(Offsets(), (std::vector<float>{0, 0.5f, 1}));
    // The new stop takes the gradient's colour at 0.5: opaque, equal in its channels, about
    // halfway to 255.
    const TsxColor grey = StopColor(1);
    EXPECT_EQ(grey >> 24, 0xFFu);
    EXPECT_EQ(grey & 0xFF, (grey >> 8) & 0xFF);
    EXPECT_NEAR(static_cast<double>(grey & 0xFF), 127.5, 1);
    EXPECT_EQ(Edit->CurrentPoint(), 1);
    EXPECT_EQ(Box->Color(), grey) << "the picker shows the new stop";
    EXPECT_EQ(Events, (EditEvents{"select 1", "change 1"}));

    // Added, not pressed: moving on drags nothing.
    Press(*Edit, 60, 5);
    Drag(*Edit, 150, 5);
    Release(*Edit, 150, 5);
    EXPECT_EQ(Offsets().size(), 4u);
    EXPECT_FLOAT_EQ(Offsets()[1], (60 - 10) / 180.0f);
}

TEST_F(GradientEditTest, PressesThatMissAddNothingAndAMarkersEdgeSelects) {
    // Offset 0.6 lies at x 10 + 0.6 * 180 = 118. The hitting cases touch a marker 5 to the side of
    // its stop's x, or at its bottom, y 20, and each hit fires select on press and again on
    // release.
    SetStops({{0xFF000000, 0}, {0xFFFFFFFF, 0.6f}});
    struct Case {
        const char* What;
        TsxPoint At;
        std::size_t Stops;
        int Current;
        EditEvents Events;
    };
    const Case cases[] = {
        {"in the bar past the last stop", {XOf(0.8f), 5}, 2, 0, {}},
        {"below the bar between markers", {XOf(0.3f), 15}, 2, 0, {}},
        {"on the bar's top edge", {XOf(0.3f), 0}, 2, 0, {}},
        {"the right stop's left edge", {XOf(0.6f) - 5, 10}, 2, 1, {"select 1", "select 1"}},
        {"the left stop's bottom corner", {XOf(0) + 5, 20}, 2, 0, {"select 0", "select 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Events.clear();
        Edit->MouseDown(mbLeft, {}, c.At.X, c.At.Y);
        Edit->MouseUp(mbLeft, {}, c.At.X, c.At.Y);
        EXPECT_EQ(Offsets().size(), c.Stops);
        EXPECT_EQ(Edit->CurrentPoint(), c.Current);
        EXPECT_EQ(Events, c.Events);
    }
    // The current stop pressed again is selected again, once.
    Events.clear();
    // XOf(0) is x 10, the disc of stop 0, which the loop left current.
    Press(*Edit, XOf(0), 15);
    Release(*Edit, XOf(0), 15);
    EXPECT_EQ(Events, (EditEvents{"select 0"}));
}

TEST_F(GradientEditTest, ADraggedStopTradesPlacesWithTheNeighbourItPassesOncePerMove) {
    // The red stop at 0.5 is pressed and dragged to 0.8, past the green one at 0.75. The two trade
    // places, so red is now index 2.
    SetStops({{0xFF000000, 0}, {0xFFFF0000, 0.5f}, {0xFF00FF00, 0.75f}, {0xFFFFFFFF, 1}});
    Press(*Edit, XOf(0.5f), 15);
    ASSERT_EQ(Edit->CurrentPoint(), 1);
    Drag(*Edit, XOf(0.8f), 15);
    EXPECT_EQ(Edit->CurrentPoint(), 2);
    EXPECT_EQ(StopColor(2), 0xFFFF0000u) << "the dragged stop";
    EXPECT_EQ(Box->Color(), 0xFFFF0000u);
    // Dragged back to 0.4, it passes green again and returns to index 1.
    Drag(*Edit, XOf(0.4f), 15);
    EXPECT_EQ(Edit->CurrentPoint(), 1);
    EXPECT_EQ(Offsets(), (std::vector<float>{0, 0.4f, 0.75f, 1}));
    // x -50 pins the offset at 0. The stop reaches its black neighbour's offset but stays at index
    // 1.
    Drag(*Edit, -50, 15);
    EXPECT_EQ(Offsets(), (std::vector<float>{0, 0, 0.75f, 1})) << "pinned at 0; not past an equal neighbour";
    // x 300 pins it at 1. It passes green at 0.75 once, to index 2, and stays before the white
    // stop at the same offset 1.
    Drag(*Edit, 300, 15);
    EXPECT_EQ(Offsets(), (std::vector<float>{0, 0.75f, 1, 1})) << "pinned at 1, one place on";
    EXPECT_EQ(Edit->CurrentPoint(), 2);
    Release(*Edit, 300, 15);

    // Past two neighbours in one move: one place per move.
    SetStops({{0xFF000000, 0}, {0xFFFF0000, 0.2f}, {0xFF00FF00, 0.3f}, {0xFF0000FF, 0.4f}, {0xFFFFFFFF, 1}});
    Press(*Edit, XOf(0.2f), 15);
    // At 0.9 the red stop has passed both green at 0.3 and blue at 0.4, yet it moves only one
    // index. The next move, one pixel on, moves it one more.
    Drag(*Edit, XOf(0.9f), 15);
    EXPECT_EQ(Edit->CurrentPoint(), 2);
    Drag(*Edit, XOf(0.9f) + 1, 15);
    EXPECT_EQ(Edit->CurrentPoint(), 3);
    EXPECT_EQ(StopColor(3), 0xFFFF0000u);
    Release(*Edit, XOf(0.9f) + 1, 15);
}

TEST_F(GradientEditTest, OnlyAStopBetweenTheEndsReleasedWellBelowIsRemoved) {
    // The scene releases where the last move was.
    struct Case {
        // Y is where the pointer is dragged and released. The bar is 20 high, so y 31 is 11 below
        // it and y 30 is 10 below.
        const char* What;
        float Offset, Y;
        bool Marked;
        std::size_t Stops;
        int Current;
    };
    const Case cases[] = {
        {"middle, 11 below", 0.5f, 31, true, 2, 0},
        {"middle, 10 below", 0.5f, 30, false, 3, 1},
        {"middle, 11 above", 0.5f, -11, true, 3, 1},
        {"first, 11 below", 0, 31, false, 3, 0},
        {"last, 11 below", 1, 31, false, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SetStops({{0xFF000000, 0}, {0xFFFF0000, 0.5f}, {0xFFFFFFFF, 1}});
        Press(*Edit, XOf(c.Offset), 15);
        Drag(*Edit, XOf(c.Offset), c.Y);
        // Marking needs more than 10 pixels below or above the bar, and only stops between the
        // ends are marked.
        EXPECT_EQ(Edit->RemovalMarked(), c.Marked);
        const int changes = Changes.Count();
        // Only a release below removes the stop: the one marked above stays, leaving 3 stops.
        Release(*Edit, XOf(c.Offset), c.Y);
        EXPECT_FALSE(Edit->RemovalMarked()) << "shown again";
        EXPECT_EQ(Offsets().size(), c.Stops);
        EXPECT_EQ(Edit->CurrentPoint(), c.Current);
        // After a removal the stop before becomes current, and one change fires.
        if (c.Stops == 2) {
            EXPECT_EQ(Changes.Count(), changes + 1);
            EXPECT_EQ(Box->Color(), 0xFF000000u) << "the picker shows the stop before";
        }
    }
    // A lone stop is both first and last, so nothing removes it.
    SetStops({{0xFFFF0000, 0.5f}});
    Press(*Edit, XOf(0.5f), 15);
    Drag(*Edit, XOf(0.5f), 40);
    Release(*Edit, XOf(0.5f), 40);
    EXPECT_EQ(Offsets().size(), 1u) << "a single stop stays";
    EXPECT_EQ(Edit->CurrentPoint(), 0);
}

TEST_F(GradientEditTest, AStopLetGoWellBelowIsRemovedWhereverTheLastMoveLeftIt) {
    // The release may come further down than the last move reported (the
    // scene itself releases where the last move was).
    struct Case {
        const char* What;
        float Offset;
        std::vector<float> MovesY;
        float ReleaseY;
        std::size_t Stops;
    };
    const Case cases[] = {
        {"moved short of the mark", 0.5f, {28}, 35, 2},
        {"not moved at all", 0.5f, {}, 35, 2},
        {"marked above", 0.5f, {-11}, 35, 2},
        {"marked below, let go 10 below", 0.5f, {31}, 30, 3},
        {"the last stop, moved short of the mark", 1, {28}, 35, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SetStops({{0xFF000000, 0}, {0xFFFF0000, 0.5f}, {0xFFFFFFFF, 1}});
        // Direct calls, not through the scene, so the release can land at a y that the last move
        // never reported.
        Edit->MouseDown(mbLeft, {}, XOf(c.Offset), 15);
        for (float y : c.MovesY) Edit->MouseMove({ssLeft}, XOf(c.Offset), y, 0, 0);
        // The release's y decides. At 35, 15 below the bar, it removes the middle stop whether or
        // not a move marked it. At 30 it keeps the stop even though a move marked it.
        Edit->MouseUp(mbLeft, {}, XOf(c.Offset), c.ReleaseY);
        EXPECT_EQ(Offsets().size(), c.Stops);
    }
}

TEST_F(GradientEditTest, AReleaseThatWentElsewhereRemovesNothingAndShowsTheStopAgain) {
    SetStops({{0xFF000000, 0}, {0xFFFF0000, 0.5f}, {0xFFFFFFFF, 1}});
    Press(*Edit, XOf(0.5f), 15);
    Drag(*Edit, XOf(0.5f), 31);
    ASSERT_TRUE(Edit->RemovalMarked());
    // The release went to another window; the pointer comes back further down.
    const TPoint back = At(*Edit, XOf(0.5f), 40);
    // A move with no button held ends the drag: nothing is removed, the mark is cleared and the
    // capture is given up.
    SendMouseMove(*Scene, {}, back.X, back.Y);
    EXPECT_FALSE(Edit->RemovalMarked());
    EXPECT_EQ(Offsets().size(), 3u);
    EXPECT_EQ(Edit->CurrentPoint(), 1);
    EXPECT_EQ(Scene->GetCaptured(), nullptr);
}

TEST_F(GradientEditTest, ABarOfNoWidthAddsAndMovesNothing) {
    // Widths of 20 or less leave no room between the 10-pixel margins at each end.
    for (float width : {20.0f, 10.0f, 0.0f}) {
        SCOPED_TRACE(width);
        SetStops({{0xFF000000, 0}, {0xFFFF0000, 0.5f}, {0xFFFFFFFF, 1}});
        Edit->SetBounds(50, 150, width, 20);
        // A press in the middle of the bar adds no stop.
        Edit->MouseDown(mbLeft, {}, width / 2, 5);
        EXPECT_EQ(Offsets().size(), 3u);
        // The first stop's disc is at x 10 on any bar.
        Edit->MouseDown(mbLeft, {}, 10, 15);
        EXPECT_EQ(Edit->CurrentPoint(), 0);
        // Dragging the first stop to x 120 must leave every offset as it was.
        Edit->MouseMove({ssLeft}, 120, 15, 0, 0);
        Edit->MouseUp(mbLeft, {}, 120, 15);
        EXPECT_EQ(Offsets(), (std::vector<float>{0, 0.5f, 1}));
        // On such a bar the last stop's rect must still hold finite numbers.
        EXPECT_TRUE(std::isfinite(Edit->GetPointRect(2).Left));
    }
}

TEST_F(GradientEditTest, AGradientWithFewerStopsMovesTheSelectionToTheLastBeforeAnyoneHears) {
    SetStops({{0xFF000000, 0}, {0xFFFF0000, 0.5f}, {0xFF00FF00, 0.75f}, {0xFFFFFFFF, 1}});
    Edit->SetCurrentPoint(3);
    Events.clear();
    AssignStops({{0xFF000000, 0}, {0xFF0000FF, 1}});
    // The current index is moved to 1 before either event fires, so both report 1 and the box
    // already shows the new last stop, blue.
    EXPECT_EQ(Events, (EditEvents{"select 1", "change 1"}));
    EXPECT_EQ(Edit->CurrentPoint(), 1);
    EXPECT_EQ(Box->Color(), 0xFF0000FFu);

    Events.clear();
    TsxGradient none;
    none.Points()->Clear();
    // An empty gradient leaves nothing to select, so only change fires and CurrentPoint stays 1.
    Edit->Gradient()->Assign(&none);
    EXPECT_EQ(Events, (EditEvents{"change 1"})) << "no stop to move to";
    // The rect of a stop that does not exist is empty.
    EXPECT_EQ(Edit->GetPointRect(Edit->CurrentPoint()), TsxRect{});
    Form->Show();
    RenderControl(*Scene, {{0, 0, 400, 300}});
    // A press in the bar of the shown, painted editor adds no stop to an empty gradient.
    Edit->MouseDown(mbLeft, {}, 100, 5);
    Edit->MouseUp(mbLeft, {}, 100, 5);
    EXPECT_EQ(Edit->Gradient()->Points()->Count(), 0);
}

TEST_F(GradientEditTest, TheStripShowsTheStopsAsTheyAreAtEveryPaint) {
    Form->Show();
    // Renders the scene and reads the pixel at the editor's local (100, 5), the middle of the
    // strip.
    auto paintedAtMiddle = [&] {
        const TPoint p = At(*Edit, 100, 5);
        return RenderControl(*Scene, {{0, 0, 400, 300}}).Pixel(p.X, p.Y);
    };
    // Red at both ends paints red in the middle.
    SetStops({{0xFFFF0000, 0}, {0xFFFF0000, 1}});
    EXPECT_EQ(paintedAtMiddle(), 0xFFFF0000u);
    // Changed behind the gradient's back, with no change event.
    Edit->Gradient()->Points()->GetPoint(1)->SetIntColor(0xFF0000FF);
    Edit->Gradient()->Points()->GetPoint(0)->SetIntColor(0xFF0000FF);
    EXPECT_EQ(paintedAtMiddle(), 0xFF0000FFu);
    // A clear gradient shows the checkerboard: (100, 5) is a white square.
    Edit->Gradient()->Points()->GetPoint(1)->SetIntColor(0x000000FF);
    Edit->Gradient()->Points()->GetPoint(0)->SetIntColor(0x000000FF);
    EXPECT_EQ(paintedAtMiddle(), 0xFFFFFFFFu);
}

}  // namespace
