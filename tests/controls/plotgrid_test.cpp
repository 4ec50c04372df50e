// The plot grid: its lines counted out from the centre lines, the major
// lines on whole units every Marks lines, and the limits of its values.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "controls/sx_extctrls_plotgrid.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_colors.h"
#include "tests/scene/recording_canvas.h"
#include "tests/scene/visual_scene_fixture.h"

namespace {

constexpr TsxColor LineColor = 0xFF505050;

// The vertical lines a paint draws: where each runs, with its colour and
// thickness.
struct TLine {
    float X;
    TsxColor Color;
    float Thickness;
};

class PlotGridTest : public visualfx::VisualTest {
protected:
    TsxPlotGrid* Grid(float W, float H) {
        return visualfx::MakeVisual<TsxPlotGrid>(nullptr, "grid", 0, 0, W, H, &Scene());
    }
    static std::vector<TLine> VerticalLines(TsxPlotGrid& Grid) {
        TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(800, 600);
        Grid.SetTempCanvas(canvas.get());
        Grid.Paint();
        Grid.SetTempCanvas(nullptr);
        std::vector<TLine> lines;
        for (const TCanvasCall& c : canvas->Calls)
            if (c.Name == "DrawLine" && c.P1.X == c.P2.X) {
                EXPECT_EQ(c.P1.Y, 0);
                EXPECT_EQ(c.P2.Y, Grid.Height());
                lines.push_back({c.P1.X, c.StrokeColor, c.StrokeThickness});
            }
        return lines;
    }
    // The places of the lines drawn in the full colour, besides the centre line.
    static std::vector<float> Majors(const std::vector<TLine>& Lines) {
        std::vector<float> majors;
        for (const TLine& l : Lines)
            if (l.Color == LineColor && l.Thickness == 1) majors.push_back(l.X);
        std::sort(majors.begin(), majors.end());
        return majors;
    }
};

TEST_F(PlotGridTest, WithTheDefaultsMajorLinesFallEvery125UnitsFromTheCentreLine) {
    TsxPlotGrid* grid = Grid(600, 400);
    EXPECT_EQ(grid->Frequency(), 5);
    EXPECT_EQ(grid->Marks(), 25);
    const std::vector<TLine> lines = VerticalLines(*grid);
    // x = 0, 5, ... 295 on both sides of the centre, the centre line once.
    ASSERT_EQ(lines.size(), 119u);
    EXPECT_EQ(lines[0].X, 301) << "the centre line, 2 thick, drawn half its thickness on";
    EXPECT_EQ(lines[0].Thickness, 2);
    EXPECT_EQ(lines[0].Color, LineColor);
    EXPECT_EQ(Majors(lines), (std::vector<float>{50.5f, 175.5f, 425.5f, 550.5f}));
    const TsxColor faint = sxColorWithOpacity(LineColor, 0.4f);
    const auto minors = std::count_if(lines.begin(), lines.end(), [&](const TLine& l) { return l.Color == faint; });
    EXPECT_EQ(minors, 114);
}

TEST_F(PlotGridTest, LinesAreCountedOutSoFractionalStepsStillMeetWholeMarks) {
    TsxPlotGrid* grid = Grid(60, 20);
    grid->SetFrequency(0.1f);
    grid->SetMarks(10);
    // Majors on every whole unit: 29 on each side of the centre line at 30.
    const std::vector<float> majors = Majors(VerticalLines(*grid));
    ASSERT_EQ(majors.size(), 58u);
    EXPECT_EQ(majors.front(), 30.5f - 29);
    EXPECT_EQ(majors.back(), 30.5f + 29);
}

TEST_F(PlotGridTest, MarksZeroDrawsNoMajorLines) {
    TsxPlotGrid* grid = Grid(300, 200);
    grid->SetMarks(0);
    const std::vector<TLine> lines = VerticalLines(*grid);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(Majors(lines).empty());
    EXPECT_EQ(lines[0].Thickness, 2) << "the centre line stays";
}

TEST_F(PlotGridTest, AFrequencyBelowAThousandthBecomesAThousandth) {
    TsxPlotGrid* grid = Grid(2, 2);
    for (float value : {0.0f, -5.0f, 0.0005f}) {
        grid->SetFrequency(5);
        grid->SetFrequency(value);
        EXPECT_FLOAT_EQ(grid->Frequency(), 0.001f) << value;
    }
    // 1000 lines each side of the centre of a 2-unit grid.
    EXPECT_EQ(VerticalLines(*grid).size(), 1999u);
}

TEST_F(PlotGridTest, TheLineBrushIsCopiedAndItsChangesRepaint) {
    TsxPlotGrid* grid = Grid(100, 100);
    TsxBrush red(sxBrushSolid, 0xFFFF0000);
    grid->SetLineFill(&red);
    EXPECT_NE(grid->LineFill(), &red);
    EXPECT_EQ(grid->LineFill()->GetSolidColor(), 0xFFFF0000u);
    Scene().AddedRects.clear();
    grid->LineFill()->SetSolidColor(0xFF00FF00);
    EXPECT_FALSE(Scene().AddedRects.empty());
    EXPECT_EQ(VerticalLines(*grid)[0].Color, 0xFF00FF00u);
}

}  // namespace
