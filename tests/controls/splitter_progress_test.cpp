// The splitter resizing its edge-aligned neighbour between MinSize and
// MaxSize, and the progress bar sizing its indicator within its track.
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_progressbar.h"
#include "controls/sx_controls_splitter.h"
#include "tests/controls/controls_fixture.h"

namespace {

using ctrlfx::ControlsTest;

// Each test builds its panel and splitter with Split, which also keeps the panel in Neighbour for
// the checks.
class SplitterTest : public ControlsTest {
protected:
    // A panel of the given size and alignment with a splitter of the same
    // alignment beside it, on the 400 x 300 root.
    TsxSplitter* Split(TsxAlign Align, float Size) {
        Neighbour = Add<TsxPanel>("panel", 0, 0, Size, Size);
        Neighbour->SetAlign(Align);
        TsxSplitter* splitter = Add<TsxSplitter>("splitter", 0, 0, 5, 5);
        splitter->SetAlign(Align);
        // Aligned siblings keep the order of their places: the splitter
        // starts on the panel's inner side, 5 thick.
        switch (Align) {
            // For Size 100, a left splitter starts at x 100. A right one starts at 400 - 5 - 100 =
            // 295, against the panel at 300.
            case vaLeft: case vaMostLeft: splitter->SetBounds(Size, 0, 5, 5); break;
            case vaRight: case vaMostRight: splitter->SetBounds(395 - Size, 0, 5, 5); break;
            case vaTop: case vaMostTop: splitter->SetBounds(0, Size, 5, 5); break;
            // The bottom alignments go to 300 - 5 - Size from the top.
            default: splitter->SetBounds(0, 295 - Size, 5, 5); break;
        }
        return splitter;
    }
    // Presses the splitter at its middle and drags the pointer by (Dx, Dy) in steps.
    void DragBy(TsxSplitter& Splitter, float Dx, float Dy) {
        // Pressing at the splitter's middle, in root coordinates, keeps the press on the splitter
        // whatever its size.
        const TsxPoint start = Splitter.LocalToAbsolute({Splitter.Width() / 2, Splitter.Height() / 2});
        const TPoint from{static_cast<int>(start.X), static_cast<int>(start.Y)};
        SendMouseDown(*Scene, mbLeft, {}, from.X, from.Y);
        // Four moves each go a quarter of the way, truncated to whole pixels, before the release
        // at the full offset.
        for (int step = 1; step <= 4; ++step)
            SendMouseMove(*Scene, {ssLeft}, from.X + static_cast<int>(Dx * step / 4),
                          from.Y + static_cast<int>(Dy * step / 4));
        SendMouseUp(*Scene, mbLeft, {}, from.X + static_cast<int>(Dx), from.Y + static_cast<int>(Dy));
    }

    TsxPanel* Neighbour = nullptr;
};

TEST_F(SplitterTest, DraggingALeftSplitterResizesItsPanelWithinMinSizeAndMaxSize) {
    struct Case {
        float Dx, Width;
    };
    // The root is 400 wide: the panel may take all but the splitter and MinSize.
    for (Case c : {Case{30, 130}, Case{-500, 20}, Case{1000, 375}}) {
        TsxSplitter* splitter = Split(vaLeft, 100);
        ASSERT_FLOAT_EQ(splitter->Position()->X(), 100);
        DragBy(*splitter, c.Dx, 0);
        // A drag of 30 gives 130. -500 shows the floor of 20, and 1000 the ceiling of 400 - 5 - 20
        // = 375.
        EXPECT_FLOAT_EQ(Neighbour->Width(), c.Width) << "dragged by " << c.Dx;
        EXPECT_FLOAT_EQ(splitter->Position()->X(), c.Width) << "the splitter follows the panel's edge";
        // The splitter holds its neighbour only from press to release.
        EXPECT_EQ(splitter->Neighbour(), nullptr) << "forgotten at the release";
        splitter->Free();
        Neighbour->Free();
    }
}

TEST_F(SplitterTest, ADragAfterTheNeighbourWasResizedInCodeStartsFromItsNewSize) {
    TsxSplitter* splitter = Split(vaLeft, 100);
    DragBy(*splitter, 30, 0);
    ASSERT_FLOAT_EQ(Neighbour->Width(), 130);
    // Resizing in code, back to 100, must be picked up at the next press.
    Neighbour->SetWidth(100);
    // In one move, to the size the last drag ended at.
    const TsxPoint start = splitter->LocalToAbsolute({2, 2});
    const TPoint from{static_cast<int>(start.X), static_cast<int>(start.Y)};
    SendMouseDown(*Scene, mbLeft, {}, from.X, from.Y);
    // One move of 30 from 100 gives 130, the same as the first drag.
    SendMouseMove(*Scene, {ssLeft}, from.X + 30, from.Y);
    SendMouseUp(*Scene, mbLeft, {}, from.X + 30, from.Y);
    EXPECT_FLOAT_EQ(Neighbour->Width(), 130);
}

TEST_F(SplitterTest, MaxSizeCountsEverySiblingOfTheAxisAndTheParentsMargins) {
    Root->Margins()->SetRect({10, 0, 10, 0});
    auto* other = Add<TsxPanel>("other", 0, 0, 50, 50);
    other->SetAlign(vaRight);
    other->Padding()->SetRect({2, 0, 3, 0});
    TsxSplitter* splitter = Split(vaLeft, 100);
    const TsxPoint start = splitter->LocalToAbsolute({2, 2});
    // MaxSize and Neighbour are taken at the press, so they are checked before the release.
    SendMouseDown(*Scene, mbLeft, {}, static_cast<int>(start.X), static_cast<int>(start.Y));
    // 400 - 20 - 10 - 10, less 55 for the right panel, 100 for this one and
    // 5 for the splitter, plus this one's 100.
    EXPECT_FLOAT_EQ(splitter->MaxSize(), 300);
    EXPECT_EQ(splitter->Neighbour(), Neighbour);
    SendMouseUp(*Scene, mbLeft, {}, static_cast<int>(start.X), static_cast<int>(start.Y));
}

TEST_F(SplitterTest, ARightAlignedNeighbourKeepsItsRightEdge) {
    TsxSplitter* splitter = Split(vaRight, 100);
    // A right panel 100 wide on the 400-wide root starts at 300.
    ASSERT_FLOAT_EQ(Neighbour->Position()->X(), 300);
    // Dragging left grows the panel: its left edge moves to 270, and the splitter to 265, just
    // outside it.
    DragBy(*splitter, -30, 0);
    EXPECT_FLOAT_EQ(Neighbour->Width(), 130);
    EXPECT_FLOAT_EQ(Neighbour->Position()->X(), 270);
    EXPECT_FLOAT_EQ(splitter->Position()->X(), 265);
}

TEST_F(SplitterTest, TopAndBottomSplittersResizeHeightsWithTheVerticalCursor) {
    struct Case {
        TsxAlign Align;
        float Dy, Height, Top;
    };
    // Dragging 20 toward the middle grows each 80-high panel to 100, and a bottom panel then
    // starts at 300 - 100 = 200.
    for (Case c : {Case{vaTop, 20, 100, 0}, Case{vaBottom, -20, 100, 200}, Case{vaMostTop, 20, 100, 0},
                   Case{vaMostBottom, -20, 100, 200}}) {
        TsxSplitter* splitter = Split(c.Align, 80);
        // Only vaTop and vaBottom are expected to give crVSplit, while vaMostTop and vaMostBottom
        // give crHSplit.
        EXPECT_EQ(splitter->Cursor(), c.Align == vaTop || c.Align == vaBottom ? crVSplit : crHSplit);
        DragBy(*splitter, 0, c.Dy);
        EXPECT_FLOAT_EQ(Neighbour->Height(), c.Height) << "alignment " << static_cast<int>(c.Align);
        EXPECT_FLOAT_EQ(Neighbour->Position()->Y(), c.Top) << "alignment " << static_cast<int>(c.Align);
        splitter->Free();
        Neighbour->Free();
    }
}

TEST_F(SplitterTest, ASplitterWithoutAnEdgeAlignmentDoesNothing) {
    TsxSplitter* loose = Split(vaLeft, 100);
    // Taken off the edge alignment and moved away from the panel, the splitter finds no neighbour,
    // and a drag leaves the panel at 100.
    loose->SetAlign(vaNone);
    loose->SetBounds(100, 100, 5, 50);
    DragBy(*loose, 30, 0);
    EXPECT_FLOAT_EQ(Neighbour->Width(), 100);
}

TEST_F(SplitterTest, ShowGripShowsTheGripPart) {
    TsxSplitter* splitter = Split(vaLeft, 100);
    TsxVisualObject* grip = StylePart(*splitter, "grip");
    ASSERT_NE(grip, nullptr);
    EXPECT_TRUE(grip->Visible());
    splitter->SetShowGrip(false);
    EXPECT_FALSE(grip->Visible());
    splitter->SetShowGrip(true);
    EXPECT_TRUE(grip->Visible());
}

class ProgressBarTest : public ControlsTest {
protected:
    // A bar whose tracks have no insets, so the indicator's room is the bar's size.
    TsxProgressBar* MakeBar(float Width, float Height) {
        // Zeroed track margins make the indicator's room the whole width or height of the bar.
        TsxProgressBar* bar = Add<TsxProgressBar>("progress", 0, 0, Width, Height);
        for (const char* name : {"htrack", "vtrack"})
            if (TsxVisualObject* track = StylePart(*bar, name)) track->Margins()->SetRect({0, 0, 0, 0});
        bar->Realign();
        return bar;
    }
};

TEST_F(ProgressBarTest, TheIndicatorTakesTheValuesShareOfTheTrackAndHidesWhenNarrow) {
    struct Case {
        float Value, Width;
        bool Visible;
    };
    // Outside the range the indicator stays within the track; Value stays as set.
    for (Case c : {Case{50, 100, true}, Case{1, 2, false}, Case{100, 200, true}, Case{150, 200, true},
                   Case{-10, 0, false}}) {
        TsxProgressBar* bar = MakeBar(200, 20);
        bar->SetValue(c.Value);
        TsxVisualObject* indicator = StylePart(*bar, "hindicator");
        TsxVisualObject* vtrack = StylePart(*bar, "vtrack");
        ASSERT_TRUE(indicator && vtrack);
        // On the 200-wide bar the width is 200 times the value's share of 100. 50 gives 100, 1
        // gives 2, narrow enough to be hidden, 150 is held at 200 and -10 at 0.
        EXPECT_FLOAT_EQ(indicator->Width(), c.Width) << "value " << c.Value;
        EXPECT_EQ(indicator->Visible(), c.Visible) << "value " << c.Value;
        EXPECT_FLOAT_EQ(bar->Value(), c.Value);
        // A horizontal bar keeps its vertical track hidden.
        EXPECT_FALSE(vtrack->Visible());
        bar->Free();
    }
}

TEST_F(ProgressBarTest, RangeAndOrientationChangesRealignLikeAValueChange) {
    TsxProgressBar* bar = MakeBar(200, 100);
    TsxVisualObject* htrack = StylePart(*bar, "htrack");
    TsxVisualObject* hindicator = StylePart(*bar, "hindicator");
    TsxVisualObject* vtrack = StylePart(*bar, "vtrack");
    TsxVisualObject* vindicator = StylePart(*bar, "vindicator");
    ASSERT_TRUE(htrack && hindicator && vtrack && vindicator);
    bar->SetValue(50);
    bar->SetMax(200);
    // A value of 50 in a range of 0 to 200 fills a quarter, 50 of 200.
    EXPECT_FLOAT_EQ(hindicator->Width(), 50);
    bar->SetMin(100);
    EXPECT_FALSE(hindicator->Visible()) << "below the new minimum";
    bar->SetMin(0);
    bar->SetOrientation(sxVertical);
    EXPECT_FALSE(htrack->Visible());
    EXPECT_TRUE(vtrack->Visible());
    // Turned vertical, the same quarter of the 100-high bar is 25.
    EXPECT_FLOAT_EQ(vindicator->Height(), 25);
    EXPECT_TRUE(vindicator->Visible());
}

TEST_F(ProgressBarTest, AnEmptyRangeLeavesTheIndicatorAlone) {
    TsxProgressBar* bar = MakeBar(200, 20);
    bar->SetValue(50);
    // Max 0 leaves the range empty, so the indicator keeps its earlier width of 100.
    bar->SetMax(0);
    TsxVisualObject* indicator = StylePart(*bar, "hindicator");
    ASSERT_NE(indicator, nullptr);
    EXPECT_FLOAT_EQ(indicator->Width(), 100);
    // Data carries the value as a float: setting it changes Value, and GetData reads it back.
    bar->SetData(Variant(75.0));
    EXPECT_FLOAT_EQ(bar->Value(), 75);
    EXPECT_FLOAT_EQ(bar->GetData().AsFloat(), 75);
}

}  // namespace
