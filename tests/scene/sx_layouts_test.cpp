// Layouts: the grid's cells and its wrap, the scaled layout's matrix, the
// design frame, the native-control follower and the registration.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/rtl/streams.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/forms.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_timer.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene_registry.h"
#include "tests/scene/recording_canvas.h"
#include "tests/scene/visual_scene_fixture.h"
#include "tests/ui/pump.h"

namespace {

using visualfx::MakeVisual;

// Scene() comes from the visualfx fixture, and the layouts here are built in it.
class Layouts : public visualfx::VisualTest {};

// Grid ------------------------------------------------------------------------------

struct TGridCase {
    const char* Name;
    TsxOrientation Orientation;
    float Width, Height, MarginLeft, MarginRight;
    // The expected top-left corner of each child, in creation order; its length also sets how many
    // children the case makes.
    std::vector<TsxPoint> Cells;
};

// With the default 64 cell, a horizontal row of 200 fits x = 0, 64 and 128, and wraps because 192
// + 64 > 200. A vertical grid 150 high fits y = 0 and 64, then starts the next column at x = 64.
TEST_F(Layouts, TheGridPlacesEveryChildInTheNextCellAndWrapsAsItsSizeLessBothMarginsSays) {
    const TGridCase cases[] = {
        {"three cells to a 200 row", sxHorizontal, 200, 300, 0, 0, {{0, 0}, {64, 0}, {128, 0}, {0, 64}}},
        // 136 + 64 = 200 exceeds 200 - 8: the row wraps although a third cell would end at the edge.
        {"left margin 8", sxHorizontal, 200, 300, 8, 0, {{8, 0}, {72, 0}, {8, 64}, {72, 64}}},
        {"vertical columns", sxVertical, 300, 150, 0, 0, {{0, 0}, {0, 64}, {64, 0}, {64, 64}}},
    };
    for (const TGridCase& c : cases) {
        // Each case builds its own grid and frees it at the end, so no case sees another's
        // children.
        auto* grid = MakeVisual<TsxGridLayout>(nullptr, "grid", 0, 0, c.Width, c.Height, &Scene());
        grid->SetOrientation(c.Orientation);
        grid->Margins()->SetLeft(c.MarginLeft);
        grid->Margins()->SetRight(c.MarginRight);
        std::vector<TsxVisualObject*> cells;
        for (size_t i = 0; i < c.Cells.size(); ++i)
            cells.push_back(MakeVisual(grid, "cell" + std::to_string(i), 500, 500, 10, 10));
        // A hidden child still takes its cell, whatever its Align.
        cells[1]->SetVisible(false);
        cells[2]->SetAlign(vaClient);
        grid->Realign();
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->Position()->Point(), c.Cells[i]) << c.Name << " cell " << i;
            // Every child takes the item width of 64, not the 10 it was made with, hidden or not.
            EXPECT_EQ(cells[i]->Width(), 64) << c.Name;
        }
        grid->Free();
    }
}

// The second cell starts at x = 64, so padding 2 puts the child at (66, 2) with size 64 - 4 = 60.
TEST_F(Layouts, AGridChildsPaddingShrinksItInsideItsCell) {
    auto* grid = MakeVisual<TsxGridLayout>(nullptr, "grid", 0, 0, 200, 200, &Scene());
    MakeVisual(grid, "first", 0, 0, 10, 10);
    auto* padded = MakeVisual(grid, "padded", 0, 0, 10, 10);
    padded->Padding()->SetRect({2, 2, 2, 2});
    grid->Realign();
    EXPECT_EQ(padded->Position()->Point(), (TsxPoint{66, 2}));
    EXPECT_EQ(padded->Width(), 60);
    EXPECT_EQ(padded->Height(), 60);
    // A new item size places the children again at once.
    grid->SetItemWidth(100);
    EXPECT_EQ(padded->Position()->Point(), (TsxPoint{102, 2}));
    EXPECT_EQ(padded->Width(), 96);
}

TEST_F(Layouts, ANewGridHasItsCellSizeAndTakesHits) {
    // Made without a scene or parent and owned by TOwned, so only the defaults are checked.
    TOwned<TsxGridLayout> grid(new TsxGridLayout(nullptr));
    EXPECT_EQ(grid->ItemWidth(), 64);
    EXPECT_EQ(grid->ItemHeight(), 64);
    EXPECT_EQ(grid->Orientation(), sxHorizontal);
    EXPECT_TRUE(grid->HitTest());
    TOwned<TsxSplitLayout> split(new TsxSplitLayout(nullptr));
    // Unlike the grid, the split layout takes no hits.
    EXPECT_FALSE(split->HitTest());
}

// Scaled layout -------------------------------------------------------------------

TEST_F(Layouts, AScaledLayoutDesignedAt100ShownAt200By50DrawsA10SquareAs20By5) {
    // The design size does not come from the 100x100 bounds passed in, so the test sets it to
    // 100x100 itself.
    auto* scaled = MakeVisual<TsxScaledLayout>(nullptr, "scaled", 0, 0, 100, 100, &Scene());
    EXPECT_EQ(scaled->OriginalWidth(), 50) << "the size it was made with";
    scaled->SetOriginalWidth(100);
    scaled->SetOriginalHeight(100);
    auto* square = MakeVisual(scaled, "square", 10, 10, 10, 10);
    // The scales become 200/100 = 2 across and 50/100 = 0.5 down. The square at (10, 10), size 10,
    // then maps to (20, 5), size 20x5.
    scaled->SetWidth(200);
    scaled->SetHeight(50);
    const TsxRect r = square->GetAbsoluteRect();
    EXPECT_FLOAT_EQ(r.Right - r.Left, 20);
    EXPECT_FLOAT_EQ(r.Bottom - r.Top, 5);
    EXPECT_FLOAT_EQ(r.Left, 20);
    EXPECT_FLOAT_EQ(r.Top, 5);
    // The design size never drops below 1, so the matrix never divides by zero.
    scaled->SetOriginalWidth(0);
    EXPECT_EQ(scaled->OriginalWidth(), 1);
    EXPECT_FLOAT_EQ(scaled->GetChildrenMatrix().m11, 200);
}

TEST_F(Layouts, AtDesignTimeTheScaledLayoutsDesignSizeFollowsItsSize) {
    // DesignTime is set before the layout is made, so it is in force from creation on.
    Scene().DesignTime = true;
    auto* scaled = MakeVisual<TsxScaledLayout>(nullptr, "scaled", 0, 0, 100, 100, &Scene());
    auto* square = MakeVisual(scaled, "square", 0, 0, 10, 10);
    // The new width also becomes the design width, so the scale stays 1 and the 10-wide square
    // stays 10 wide.
    scaled->SetWidth(300);
    EXPECT_EQ(scaled->OriginalWidth(), 300);
    const TsxRect r = square->GetAbsoluteRect();
    EXPECT_FLOAT_EQ(r.Right - r.Left, 10) << "the designer sees the children at scale 1";
}

// A parent standing for a scroll box inside its update bracket.
class THeldParent : public TsxVisualObject {
    SX_CLASS(THeldParent, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;
    // Held lets a test turn the parent's layout lock on and off between realigns.
    bool LayoutUpdateLocked() const override { return Held; }
    bool Held = true;

protected:
    ~THeldParent() override = default;
};

TEST_F(Layouts, AScaledLayoutInsideAScrollBoxBeingUpdatedIgnoresRealign) {
    auto* box = MakeVisual<THeldParent>(nullptr, "box", 0, 0, 300, 300, &Scene());
    auto* scaled = MakeVisual<TsxScaledLayout>(box, "scaled", 0, 0, 100, 100);
    auto* client = MakeVisual(scaled, "client", 0, 0, 10, 10);
    client->SetAlign(vaClient);
    // While the parent reports a lock, Realign leaves the client-aligned child at its own width of
    // 10. Once unlocked, it fills the scaled layout's 100.
    scaled->Realign();
    EXPECT_EQ(client->Width(), 10) << "held";
    box->Held = false;
    scaled->Realign();
    EXPECT_EQ(client->Width(), 100);
}

// Design frame ---------------------------------------------------------------------

class LayoutFrames : public Layouts {
protected:
    void SetUp() override {
        Layouts::SetUp();
        // Scene painting goes to the recording canvas, so the frame's DrawRect calls can be
        // counted.
        Scene().Canvas = FCanvas.get();
    }
    // Sets an unusual stroke colour and thickness before painting and checks both afterwards, so a
    // frame drawn with other settings must put them back. Returns the number of DrawRect calls.
    int Frames(TsxVisualObject& Layout) {
        FCanvas->Calls.clear();
        FCanvas->Stroke()->SetSolidColor(0xFF123456);
        FCanvas->SetStrokeThickness(3);
        Layout.Paint();
        // The canvas is left as it was found.
        EXPECT_EQ(FCanvas->Stroke()->GetSolidColor(), 0xFF123456u);
        EXPECT_EQ(FCanvas->StrokeThickness(), 3);
        return static_cast<int>(std::count_if(FCanvas->Calls.begin(), FCanvas->Calls.end(),
                                              [](const TCanvasCall& c) { return c.Name == "DrawRect"; }));
    }

    // Members are built in declaration order, so FScope exists before FCanvas is made and is
    // destroyed after it.
    TRecordingCanvasScope FScope;
    TOwned<TRecordingCanvas> FCanvas = NewRecordingCanvas(400, 400);
};

TEST_F(LayoutFrames, TheDesignFrameIsDrawnOnlyInTheDesignerForUnlockedLayoutsPaintedInTheScene) {
    auto* plain = MakeVisual<TsxLayout>(nullptr, "plain", 0, 0, 40, 20, &Scene());
    auto* scaled = MakeVisual<TsxScaledLayout>(nullptr, "scaled", 0, 0, 40, 20, &Scene());
    auto* grid = MakeVisual<TsxGridLayout>(nullptr, "grid", 0, 0, 40, 20, &Scene());
    // The plain and scaled layouts go through the same four states. The grid is checked only once,
    // at the end.
    for (TsxVisualObject* layout : {static_cast<TsxVisualObject*>(plain), static_cast<TsxVisualObject*>(scaled)}) {
        Scene().DesignTime = false;
        EXPECT_EQ(Frames(*layout), 0) << layout->Name() << " at run time";
        Scene().DesignTime = true;
        EXPECT_EQ(Frames(*layout), 1) << layout->Name();
        layout->SetLocked(true);
        EXPECT_EQ(Frames(*layout), 0) << layout->Name() << " locked";
        layout->SetLocked(false);
        // Per the message, SetInPaintTo marks painting into an effect bitmap, which must not carry
        // the frame.
        layout->SetInPaintTo(true);
        EXPECT_EQ(Frames(*layout), 0) << layout->Name() << " rendered into an effect bitmap";
        layout->SetInPaintTo(false);
    }
    // DesignTime is still true from the loop's last pass, so the grid's zero is not a run-time
    // effect.
    EXPECT_EQ(Frames(*grid), 0) << "the grid has no frame";
}

// Native control follower -----------------------------------------------------------

class NativeLayout : public Layouts {
protected:
    void SetUp() override {
        Layouts::SetUp();
        Form.reset(new TForm(nullptr));
        Form->SetBounds(0, 0, 300, 300);
        // The native control is parented to a real form, so its BoundsRect is in the form's whole
        // pixels.
        Native = new TCustomControl(Form.get());
        Native->SetParent(Form.get());
    }
    void TearDown() override {
        // Resetting the form frees it, and the form owns Native, before the base teardown runs.
        Form.reset();
        Layouts::TearDown();
    }
    TOwned<TForm> Form;
    TCustomControl* Native = nullptr;
};

TEST_F(NativeLayout, TheControlIsPlacedOverTheLayoutsAbsoluteRectangleRounded) {
    // The absolute rect is (15.4, 25.6) to (66.0, 55.8), which rounds to {15, 26, 66, 56}.
    auto* panel = MakeVisual(nullptr, "panel", 10.4f, 20.6f, 200, 200, &Scene());
    auto* layout = MakeVisual<TsxNonSXLayout>(panel, "layout", 5, 5, 50.6f, 30.2f);
    EXPECT_FALSE(layout->HitTest());
    layout->SetNonSXControl(Native);
    EXPECT_EQ(Native->BoundsRect(), (TRect{15, 26, 66, 56}));
    // With the panel at (10.4, 20.6), bounds (30, 30, 40, 40) give (40.4, 50.6) to (80.4, 90.6),
    // which rounds to {40, 51, 80, 91}.
    layout->SetBounds(30, 30, 40, 40);
    EXPECT_EQ(Native->BoundsRect(), (TRect{40, 51, 80, 91}));
    // It follows its ancestors' moves and a realignment that only resizes it.
    panel->Position()->SetX(100.4f);
    // Moving the panel to x = 100.4 shifts the left edge to 130.4, which rounds to 130, and the
    // right edge to 170.4, which rounds to 170.
    EXPECT_EQ(Native->BoundsRect(), (TRect{130, 51, 170, 91}));
    layout->SetAlign(vaClient);
    panel->SetBounds(100.4f, 20.6f, 300, 250);
    // A client-aligned layout fills the 300x250 panel: 100.4, 20.6, 400.4, 270.6 round to {100,
    // 21, 400, 271}.
    EXPECT_EQ(Native->BoundsRect(), (TRect{100, 21, 400, 271}));
}

TEST_F(NativeLayout, HidingAnAncestorHidesTheControlWithinATenthOfASecondAndAPaintShowsItAgain) {
    auto* panel = MakeVisual(nullptr, "panel", 0, 0, 200, 200, &Scene());
    auto* layout = MakeVisual<TsxNonSXLayout>(panel, "layout", 0, 0, 50, 50);
    layout->SetNonSXControl(Native);
    // ASSERT stops the test here, because the hiding checks below depend on the timer running.
    ASSERT_TRUE(layout->VisibilityTimer()->Enabled()) << "the timer watches while the control shows";
    EXPECT_EQ(layout->VisibilityTimer()->Interval(), 100u);
    panel->SetVisible(false);
    // Hiding the panel does not hide the control at once; the 100 ms timer does. So messages are
    // pumped for up to a second until it does.
    EXPECT_TRUE(PumpUntil([&] { return !Native->Visible(); }, std::chrono::milliseconds(1000)));
    EXPECT_FALSE(layout->VisibilityTimer()->Enabled()) << "and stops with it";
    panel->SetVisible(true);
    // A repaint after the panel is shown again makes the control visible at once, with no pumping.
    layout->Repaint();
    EXPECT_TRUE(Native->Visible());
}

TEST_F(NativeLayout, AControlFreedElsewhereIsForgottenAndNeverTouched) {
    auto* layout = MakeVisual<TsxNonSXLayout>(nullptr, "layout", 0, 0, 50, 50, &Scene());
    layout->SetNonSXControl(Native);
    Native->Free();
    Native = nullptr;
    // Freeing the control elsewhere clears the layout's reference. The hide, visibility check and
    // realign that follow must run with no control.
    EXPECT_EQ(layout->NonSXControl(), nullptr);
    layout->SetVisible(false);
    EXPECT_FALSE(layout->CheckParentVisible());
    layout->Realign();
}

// Registration ------------------------------------------------------------------------

class TFakeScrollBox : public TsxVisualObject {
    SX_CLASS(TFakeScrollBox, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;

protected:
    ~TFakeScrollBox() override = default;
};

// Collects, in registry order, the names of every class listed under Category.
std::vector<std::string> ClassesIn(const std::string& Category) {
    std::vector<std::string> names;
    for (const TsxObjectClassEntry& e : sxObjectClassList())
        if (e.Category == Category) names.push_back(e.ObjectClass->Name);
    return names;
}

TEST(LayoutRegistration, TheLayoutClassesAreListedUnderLayoutAndReadableFromStreams) {
    const std::vector<std::string> layouts = ClassesIn("Layout");
    for (const char* name : {"TsxLayout", "TsxScaledLayout", "TsxGridLayout", "TsxSplitLayout", "TsxNonSXLayout",
                             "TsxFrame"}) {
        EXPECT_NE(std::find(layouts.begin(), layouts.end(), name), layouts.end()) << name;
        // GetClass finding the name is what lets a stream create the class from its stored name.
        EXPECT_NE(GetClass(name), nullptr) << name;
    }
    // The scroll boxes are handed over by the controls; after start-up they register at once.
    EXPECT_EQ(GetClass("TFakeScrollBox"), nullptr);
    // After sxSetScrollBoxClasses the class is listed under "Controls", not "Layout", and can be
    // found by name.
    sxSetScrollBoxClasses({TFakeScrollBox::StaticClass()});
    const std::vector<std::string> controls = ClassesIn("Controls");
    EXPECT_NE(std::find(controls.begin(), controls.end(), "TFakeScrollBox"), controls.end());
    EXPECT_NE(GetClass("TFakeScrollBox"), nullptr);
}

}  // namespace
