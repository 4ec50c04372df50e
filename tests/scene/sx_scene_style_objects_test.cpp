// What style trees are built from besides the drawables: the background,
// the content area and the plain layout; and the default style itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "recording_canvas.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_content.h"
#include "styled_scene_fixture.h"
#include "tests/support/default_style_names.h"

using namespace stylefx;

namespace {

// A style part that paints its whole area.
class TsxProbeSwatch : public TsxVisualObject {
    // Tests the style parts that draw nothing of their own kind: TsxBackground painted over a
    // style part named backgroundstyle, TsxContent realigning its control and being left out of
    // saved text, TsxLayout with its hit testing and its designer frame, and the default style
    // from sxLoadDefaultStyle. PaintedStyle registers TsxProbeSwatch, points the fixture scene at
    // a recording canvas with one 1000 by 1000 dirty rectangle, and sets a style whose only part
    // is a swatch under that name. PaintedFills runs a background's paint steps and keeps the
    // colour of each FillRect in order. TsxCountingHolder counts its Realign calls so the content
    // test can see how often its control is realigned.
    SX_CLASS(TsxProbeSwatch, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;
    void Paint() override {
        // Each swatch fills its whole local rectangle with one solid colour, so every swatch
        // painted shows up as exactly one FillRect in the recording.
        Canvas()->Fill()->SetSolidColor(0xFF00FF00);
        Canvas()->FillRect(GetLocalRect(), 0, 0, AllCorners, 1, sxCornerRound);
    }

protected:
    ~TsxProbeSwatch() override = default;
};

// A style with one swatch under the name of the background's style.
const char* SwatchStyle =
    "object TsxLayout\n"
    "  object TsxProbeSwatch\n"
    "    ResourceName = 'backgroundstyle'\n"
    "  end\n"
    "end\n";

class PaintedStyle : public StyledTest {
protected:
    void SetUp() override {
        StyledTest::SetUp();
        // The class is registered before SetStyleText, so the style text naming TsxProbeSwatch can
        // be built into a tree.
        RegisterClass(TsxProbeSwatch::StaticClass());
        Scene().Canvas = FCanvas.get();
        // The one dirty rectangle covers the whole canvas, marking every part for painting.
        Scene().DirtyRects = {{0, 0, 1000, 1000}};
        SetStyleText(Resources(), SwatchStyle);
    }
    // The colours the background's painting filled with, in order.
    std::vector<TsxColor> PaintedFills(TsxBackground& Background) {
        // The recording is cleared so that only this call's painting is counted.
        FCanvas->Calls.clear();
        // BeforePaint, Paint and PaintChildren are run in turn; the results below show the style
        // or the background's own fill first, and then its children.
        Background.BeforePaint();
        Background.Paint();
        Background.PaintChildren();
        std::vector<TsxColor> fills;
        for (const TCanvasCall& call : FCanvas->Calls)
            if (call.Name == "FillRect") fills.push_back(call.FillColor);
        return fills;
    }

    TRecordingCanvasScope FScope;
    TOwned<TRecordingCanvas> FCanvas = NewRecordingCanvas(1000, 1000);
};

TEST_F(PaintedStyle, AFilledBackgroundHidesItsStyleGraphics) {
    auto* background = MakeControl<TsxBackground>("background");
    // The background's own 10 by 10 swatch child adds a second fill after the style's.
    visualfx::MakeVisual<TsxProbeSwatch>(background, "own", 0, 0, 10, 10);
    // No fill: the style paints, then the background's own child.
    EXPECT_EQ(PaintedFills(*background), (std::vector<TsxColor>{0xFF00FF00, 0xFF00FF00}));

    // With a solid fill the background paints its own colour in place of the style swatch, while
    // its child's swatch still follows.
    background->Fill()->SetStyle(sxBrushSolid);
    background->Fill()->SetSolidColor(0xFF2B2B2B);
    EXPECT_EQ(PaintedFills(*background), (std::vector<TsxColor>{0xFF2B2B2B, 0xFF00FF00}));
    // Hidden for the painting only.
    EXPECT_TRUE(background->StyleObject()->Visible());
}

TEST_F(PaintedStyle, TheRootOfATransparentSceneShowsOnlyItsChildren) {
    auto* background = MakeControl<TsxBackground>("background");
    visualfx::MakeVisual<TsxProbeSwatch>(background, "own", 0, 0, 10, 10);
    Scene().Transparent = true;
    // As the root of a transparent scene the background skips both its style and its fill, leaving
    // the child's swatch as the one fill.
    EXPECT_EQ(PaintedFills(*background).size(), 1u);

    // Below a parent it is no longer the scene's root.
    auto* inner = visualfx::MakeVisual<TsxBackground>(background, "inner", 0, 0, 10, 10);
    EXPECT_EQ(PaintedFills(*inner).size(), 1u);
}

TEST_F(PaintedStyle, AFillChangeRepaints) {
    auto* background = MakeControl<TsxBackground>("background");
    Scene().AddedRects.clear();
    // Setting the fill colour from a string must add a repaint rectangle to the scene.
    background->Fill()->SetColor("#FF102030");
    EXPECT_FALSE(Scene().AddedRects.empty());
}

// Content ----------------------------------------------------------------------------

// Counts its layouts.
class TsxCountingHolder : public TsxVisualObject {
    SX_CLASS(TsxCountingHolder, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;
    void Realign() override {
        // Counts before calling the base Realign, so every call is counted whatever the base does.
        ++Realigns;
        TsxVisualObject::Realign();
    }
    int Realigns = 0;

protected:
    ~TsxCountingHolder() override = default;
};

class ContentArea : public StyledTest {};

TEST_F(ContentArea, RealigningAContentAreaRealignsItsControlOnce) {
    auto* holder = MakeControl<TsxCountingHolder>("holder");
    auto* content = visualfx::MakeVisual<TsxContent>(holder, "content", 0, 0, 10, 10);
    // The content area fills its holder, and the inner child below fills the content, so inner
    // ends up with the holder's area.
    content->SetAlign(vaClient);
    auto* inner = visualfx::MakeVisual(content, "inner", 0, 0, 10, 10);
    inner->SetAlign(vaClient);
    // The counter is reset after setup, because creating and aligning the children may already
    // have realigned the holder.
    holder->Realigns = 0;

    // Realigning the content area realigns its control exactly once, without a second pass back
    // through the content.
    content->Realign();
    EXPECT_EQ(holder->Realigns, 1);
    // 100 by 40 is the area the holder gives its client-aligned content, which passes it on to the
    // client-aligned inner child.
    EXPECT_EQ(inner->Width(), 100);
    EXPECT_EQ(inner->Height(), 40);
}

TEST_F(ContentArea, ChildrenInsideAContentAreaAreStoredAsTheControlsOwn) {
    auto* holder = MakeControl<TsxProbeButton>("holder");
    auto* content = visualfx::MakeVisual<TsxContent>(holder, "content", 0, 0, 10, 10);
    // The content area is kept out of the saved text, so its child must be written as if it
    // belonged to the holder.
    content->SetStored(false);
    visualfx::MakeVisual(content, "inner", 0, 0, 10, 10);
    TMemoryStream text;
    holder->SaveToTextStream(text);
    // Two spaces of indent mark inner as a direct child inside the holder's object.
    EXPECT_NE(text.DataString().find("  object inner: TsxVisualObject"), std::string::npos) << text.DataString();
    EXPECT_EQ(text.DataString().find("TsxContent"), std::string::npos) << text.DataString();
}

// Layout ------------------------------------------------------------------------------

class Layout : public PaintedStyle {};

TEST_F(Layout, TakesNoHitsAndStoresThatAsItsDefault) {
    // A layout ignores hits by default, and since false is its stored default, the HitTest
    // property is written only once it is set to true.
    TOwned<TsxLayout> layout(new TsxLayout(nullptr));
    EXPECT_FALSE(layout->HitTest());
    TMemoryStream text;
    layout->SaveToTextStream(text);
    EXPECT_EQ(text.DataString().find("HitTest"), std::string::npos);
    layout->SetHitTest(true);
    TMemoryStream changed;
    layout->SaveToTextStream(changed);
    EXPECT_NE(changed.DataString().find("HitTest = True"), std::string::npos);
}

TEST_F(Layout, DrawsItsDashedFrameOnlyInTheDesigner) {
    // A 40 by 20 layout inside the fixture scene, whose DesignTime flag decides whether a frame is
    // drawn.
    auto* layout = visualfx::MakeVisual<TsxLayout>(nullptr, "layout", 0, 0, 40, 20, &Scene());
    auto frames = [&] {
        FCanvas->Calls.clear();
        // A known stroke colour is set before each paint so the check below can see that painting
        // restores it.
        FCanvas->Stroke()->SetSolidColor(0xFF123456);
        layout->Paint();
        int count = 0;
        for (const TCanvasCall& call : FCanvas->Calls)
            if (call.Name == "DrawRect") {
                ++count;
                // The frame lies half a unit inside each edge: 0.5 to 39.5 across a width of 40,
                // and 0.5 to 19.5 across a height of 20.
                EXPECT_EQ(call.Rect, (TsxRect{0.5f, 0.5f, 39.5f, 19.5f}));
                EXPECT_EQ(call.StrokeColor, 0xA0909090u);
            }
        // The canvas is left as it was found.
        EXPECT_EQ(FCanvas->Stroke()->GetSolidColor(), 0xFF123456u);
        EXPECT_EQ(FCanvas->StrokeDash(), sxDashSolid);
        return count;
    };
    EXPECT_EQ(frames(), 0) << "at run time";
    Scene().DesignTime = true;
    EXPECT_EQ(frames(), 1);
    // A locked layout counts as a style part and gets no frame even in the designer.
    layout->SetLocked(true);
    EXPECT_EQ(frames(), 0) << "a style part";
    layout->SetLocked(false);
    // While the layout is rendered by PaintTo, no frame is drawn.
    layout->SetInPaintTo(true);
    EXPECT_EQ(frames(), 0) << "rendered elsewhere";
    layout->SetInPaintTo(false);
}

// The default style -----------------------------------------------------------------------

// Every style object name, in the order the default style holds them.
const auto& StyleNames = DefaultStyleNames;

TEST(DefaultStyle, IsADarkBackgroundHoldingNamedStyleObjectsInTheirOrder) {
    TsxObject* root = sxLoadDefaultStyle();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root, DefaultStyle());
    // A second call returns the same root, so the default style is read only once and then kept.
    EXPECT_EQ(sxLoadDefaultStyle(), root) << "read once";
    auto* background = dynamic_cast<TsxBackground*>(root);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->Width(), 548);
    EXPECT_EQ(background->Height(), 547);
    EXPECT_EQ(background->Fill()->Style(), sxBrushSolid);
    EXPECT_EQ(background->Fill()->GetSolidColor(), 0xFF2B2B2Bu);

    // Each style object under a name of the list, in the list's order, and
    // hidden in the designer except the brush object.
    const auto* next = std::begin(StyleNames);
    for (int i = 0; i < root->GetChildrenCount(); ++i) {
        TsxObject* style = root->GetChild(i);
        next = std::find(next, std::end(StyleNames), style->ResourceName());
        ASSERT_NE(next, std::end(StyleNames)) << style->ResourceName() << " is out of place or not a style name";
        // Moving past the match means a name repeated in the style fails the assertion above.
        ++next;
        // Every visual style object must be hidden in the designer; the only non-visual child
        // allowed is the brush object named grad.
        if (TsxVisualObject* visual = style->AsVisual())
            EXPECT_TRUE(visual->DesignHide()) << style->ResourceName();
        else
            EXPECT_EQ(style->ResourceName(), "grad");
    }
    auto* grad = dynamic_cast<TsxBrushObject*>(root->FindResource("grad"));
    ASSERT_NE(grad, nullptr);
    EXPECT_EQ(grad->Brush()->Style(), sxBrushGradient);
    // Freeing the default style clears the pointer returned by DefaultStyle.
    sxFreeDefaultStyle();
    EXPECT_EQ(DefaultStyle(), nullptr);
}

}  // namespace
