// Scroll boxes: the bars following the content, scrolling by the bars, the
// wheel, dragging and flicks, and where the children go.
#include <string>
#include <vector>

#include "platform/rtl/streams.h"
#include "scene/sx_effects.h"
#include "tests/controls/scroll_fixture.h"

namespace {

using scrollfx::ScrollTest;

// A style tree holding one style object named Name with the given parts.
std::string StyleWith(const std::string& Name, const std::string& Parts) {
    // The outer layout holds the style tree. The inner one is the named style object the box looks
    // up, with Parts spliced in as its children.
    return "object TsxLayout\n"
           "  object TsxLayout\n"
           "    ResourceName = '" + Name + "'\n" + Parts +
           "  end\n"
           "end\n";
}

// A part of a box's style: a bar of class Class along the right or bottom edge.
std::string BarPart(const std::string& Class, const std::string& Name, bool Vertical) {
    // A vertical bar hugs the right edge 16 wide. A horizontal one hugs the bottom 16 high and
    // keeps the default orientation.
    return "    object " + Class + "\n"
           "      ResourceName = '" + Name + "'\n" +
           (Vertical ? "      Align = vaRight\n      Width = 16.0\n      Orientation = sxVertical\n"
                     : "      Align = vaBottom\n      Height = 16.0\n") +
           "    end\n";
}

// The client-aligned layout named content is the viewport. Without it the box has no ContentPart
// and leaves its bars as the style made them.
const char* const ViewportPart =
    "    object TsxLayout\n"
    "      ResourceName = 'content'\n"
    "      Align = vaClient\n"
    "    end\n";

class ScrollBoxTest : public ScrollTest {
protected:
    // A 200 x 150 box whose content is a 500 x 400 block.
    TsxScrollBox* TallAndWide() {
        TsxScrollBox* box = MakeBox(200, 150);
        Block(*box, 0, 0, 500, 400);
        return box;
    }
    // Delta is in wheel units, where -120 is one notch down. The box must mark the wheel handled
    // whenever it scrolls.
    static void Wheel(TsxScrollBox& Box, int Delta) {
        bool handled = false;
        Box.MouseWheel({}, Delta, handled);
        EXPECT_TRUE(handled);
    }
};

TEST_F(ScrollBoxTest, TheStyleGivesAViewportAndBothBars) {
    TsxScrollBox* box = MakeBox(200, 150);
    ASSERT_NE(box->ContentPart(), nullptr);
    ASSERT_NE(box->VScrollBar(), nullptr);
    ASSERT_NE(box->HScrollBar(), nullptr);
    EXPECT_EQ(box->StyleObject()->Parent(), box) << "the style stays the box's own child";
    EXPECT_EQ(box->Content()->Parent(), box);
}

TEST_F(ScrollBoxTest, ContentThatFitsDisablesAndHidesTheBarsAtZero) {
    TsxScrollBox* box = TallAndWide();
    // Scrolling first shows that disabling a bar also resets its value to 0. The resize between
    // BeginUpdate and EndUpdate is measured at EndUpdate.
    box->VScrollBar()->SetValue(100);
    box->BeginUpdate();
    box->Content()->GetChild(0)->AsVisual()->SetBounds(0, 0, 50, 50);
    box->EndUpdate();
    for (TsxScrollBar* bar : {box->VScrollBar(), box->HScrollBar()}) {
        EXPECT_FALSE(bar->Enabled());
        EXPECT_FALSE(bar->Visible());
        EXPECT_EQ(bar->Value(), 0);
    }
    // With the value back at 0, the content's top lines up with the viewport's top again.
    EXPECT_EQ(box->Content()->Position()->Y(), box->ViewportRect().Top) << "scrolled back";
}

TEST_F(ScrollBoxTest, WithoutAutoHideTheBarsStayVisibleButDisabled) {
    TsxScrollBox* box = MakeBox(200, 150);
    // With AutoHide off, a bar that has nothing to scroll stays shown and is only disabled.
    box->SetAutoHide(false);
    // Bars as a fresh style shows them.
    box->SetResource(box->Resource());
    Block(*box, 0, 0, 50, 50);
    for (TsxScrollBar* bar : {box->VScrollBar(), box->HScrollBar()}) {
        EXPECT_FALSE(bar->Enabled());
        EXPECT_TRUE(bar->Visible());
    }
}

TEST_F(ScrollBoxTest, ContentLargerThanTheViewportEnablesTheBarsOverItsExtent) {
    TsxScrollBox* box = TallAndWide();
    TsxScrollBar* v = box->VScrollBar();
    TsxScrollBar* h = box->HScrollBar();
    ASSERT_TRUE(v->Visible() && v->Enabled());
    ASSERT_TRUE(h->Visible() && h->Enabled());
    const TsxRect viewport = box->ViewportRect();
    // Max takes the content's extent, ViewportSize the viewport's, and SmallChange a fifth of the
    // viewport; a viewport 130 high, for example, would give steps of 26.
    EXPECT_FLOAT_EQ(v->Max(), 400);
    EXPECT_FLOAT_EQ(v->ViewportSize(), sxRectHeight(viewport));
    EXPECT_FLOAT_EQ(v->SmallChange(), sxRectHeight(viewport) / 5);
    EXPECT_FLOAT_EQ(h->Max(), 500);
    EXPECT_FLOAT_EQ(h->ViewportSize(), sxRectWidth(viewport));
    EXPECT_FLOAT_EQ(sxRectWidth(viewport), 200 - v->Width()) << "the vertical bar narrows the viewport";
    EXPECT_FLOAT_EQ(h->Padding()->Right(), v->Width()) << "the corner stays free";
}

TEST_F(ScrollBoxTest, TheHorizontalBarKeepsTheCornerOnlyWhileTheVerticalBarTakesPart) {
    TsxScrollBox* box = MakeBox(200, 150);
    Block(*box, 0, 0, 500, 50);
    EXPECT_FALSE(box->VScrollBar()->Enabled());
    EXPECT_TRUE(box->HScrollBar()->Enabled());
    // Here only the horizontal bar is needed, so with the vertical bar disabled the horizontal
    // bar's padding gives up the corner.
    EXPECT_EQ(box->HScrollBar()->Padding()->Right(), 0);
}

TEST_F(ScrollBoxTest, TheBarsMoveTheContentAndRememberTheOffset) {
    TsxScrollBox* box = TallAndWide();
    const TsxRect viewport = box->ViewportRect();
    box->VScrollBar()->SetValue(120);
    box->HScrollBar()->SetValue(30);
    // The content is shifted up and left by the bar values: a value of 120 puts its top at
    // viewport.Top - 120.
    EXPECT_FLOAT_EQ(box->Content()->Position()->Y(), viewport.Top - 120);
    EXPECT_FLOAT_EQ(box->Content()->Position()->X(), viewport.Left - 30);
    EXPECT_FLOAT_EQ(box->VScrollOffset(), 120);
    // Resizing the box lays it out again. The bar keeps 120, and the content is placed again from
    // that value.
    box->SetBounds(0, 0, 210, 160);
    EXPECT_FLOAT_EQ(box->VScrollBar()->Value(), 120) << "a relayout keeps the place";
    EXPECT_FLOAT_EQ(box->Content()->Position()->Y(), box->ViewportRect().Top - 120);
    // The visible part of the content is the viewport.
    const TsxRect clip = box->Content()->GetClipRect();
    // In content coordinates the clip starts at the scrolled offsets, 30 across and 120 down.
    EXPECT_FLOAT_EQ(clip.Top, 120);
    EXPECT_FLOAT_EQ(clip.Left, 30);
}

TEST_F(ScrollBoxTest, OnlyPointsInsideTheViewportHitTheContent) {
    TsxScrollBox* box = TallAndWide();
    auto* button = new TsxVisualObject(nullptr);
    box->AddObject(button);
    button->SetBounds(0, 0, 500, 400);
    const TsxRect viewport = box->ViewportRect();
    // Points within the viewport reach the child through the content.
    EXPECT_EQ(box->ObjectAtPoint(viewport.Left + 10, viewport.Top + 10), button);
    // Over the vertical bar the content lies underneath but is not hit.
    EXPECT_NE(box->ObjectAtPoint(viewport.Right + 5, viewport.Top + 10), button);
}

TEST_F(ScrollBoxTest, ShowScrollBarsOffMovesTheBarsOutButStillScrolls) {
    TsxScrollBox* box = TallAndWide();
    // Without animation the wheel sets the value at once, so it can be read right after.
    box->SetAnimated(false);
    box->SetShowScrollBars(false);
    TsxScrollBar* v = box->VScrollBar();
    TsxScrollBar* h = box->HScrollBar();
    // Hidden bars are made transparent, unaligned and parked 100 past the box's right or bottom
    // edge. They stay Visible, and the wheel and dragging still scroll through them.
    EXPECT_EQ(v->Opacity(), 0);
    EXPECT_EQ(v->Align(), vaNone);
    EXPECT_FLOAT_EQ(v->Position()->X(), box->Width() + 100);
    EXPECT_EQ(h->Opacity(), 0);
    EXPECT_FLOAT_EQ(h->Position()->Y(), box->Height() + 100);
    EXPECT_TRUE(v->Visible());
    EXPECT_FLOAT_EQ(sxRectWidth(box->ViewportRect()), 200) << "the viewport takes the whole box";

    Wheel(*box, -120);
    EXPECT_GT(v->Value(), 0) << "the wheel";
    box->SetMouseTracking(true);
    const float before = h->Value();
    // Dragging the pointer 20 to the left scrolls the content 20 to the right, which raises the
    // horizontal value by 20.
    Drag(*box, {100, 100}, {{80, 100}});
    EXPECT_FLOAT_EQ(h->Value(), before + 20) << "dragging";

    box->SetShowScrollBars(true);
    EXPECT_EQ(v->Opacity(), 1);
    EXPECT_EQ(v->Align(), vaRight) << "back to the alignment the style gave it";
}

TEST_F(ScrollBoxTest, ABarTheStyleDoesNotAlignComesBackToItsPlaceWithShowScrollBars) {
    const std::string parts = std::string(ViewportPart) +
                              "    object TsxScrollBar\n"
                              "      ResourceName = 'vscrollbar'\n"
                              "      Position.Point = '(170,10)'\n"
                              "      Width = 16.0\n"
                              "      Height = 120.0\n"
                              "      Orientation = sxVertical\n"
                              "    end\n";
    stylefx::SetStyleText(Resources(), StyleWith("unalignedbarstyle", parts));
    TsxScrollBox* box = TallAndWide();
    // This style's bar has an explicit Position and no alignment.
    box->SetResource("unalignedbarstyle");
    TsxScrollBar* v = box->VScrollBar();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->Align(), vaNone);
    box->SetShowScrollBars(false);
    EXPECT_FLOAT_EQ(v->Position()->X(), box->Width() + 100);
    box->SetShowScrollBars(true);
    // Turning the bars back on restores the position the style gave, (170, 10), since there is no
    // alignment to return to.
    EXPECT_FLOAT_EQ(v->Position()->X(), 170);
    EXPECT_FLOAT_EQ(v->Position()->Y(), 10);
    EXPECT_EQ(v->Opacity(), 1);
}

TEST_F(ScrollBoxTest, HiddenChildrenTakeNoPartInTheExtent) {
    TsxScrollBox* box = MakeBox(200, 150);
    // The hidden 500 x 400 block would need both bars if it counted.
    Block(*box, 0, 0, 500, 400)->SetVisible(false);
    // Added last, so the extent is measured with both.
    Block(*box, 0, 0, 50, 50);
    // Only the visible 50 x 50 block counts, and it fits.
    for (TsxScrollBar* bar : {box->VScrollBar(), box->HScrollBar()}) EXPECT_FALSE(bar->Enabled());
}

TEST_F(ScrollBoxTest, AWheelNotchMovesThreeSmallChanges) {
    struct TCase {
        int Delta;
        float Steps;
    };
    // The step scales with the delta: -120 gives 3 small changes, -240 gives 6 and -60 gives 1.5.
    for (const TCase& c : {TCase{-120, 3}, TCase{-240, 6}, TCase{-60, 1.5f}}) {
        TsxScrollBox* box = TallAndWide();
        box->SetAnimated(false);
        TsxScrollBar* v = box->VScrollBar();
        Wheel(*box, c.Delta);
        EXPECT_FLOAT_EQ(v->Value(), c.Steps * v->SmallChange()) << c.Delta;
        // Freeing the box each round leaves one box per case.
        box->Free();
    }
}

TEST_F(ScrollBoxTest, TheWheelScrollsHorizontallyWithoutAVerticalBar) {
    TsxScrollBox* box = MakeBox(200, 150);
    // The block is 500 wide but only 50 high, so there is no vertical scrolling and the wheel
    // drives the horizontal bar instead.
    Block(*box, 0, 0, 500, 50);
    box->SetAnimated(false);
    Wheel(*box, -120);
    EXPECT_FLOAT_EQ(box->HScrollBar()->Value(), 3 * box->HScrollBar()->SmallChange());
}

TEST_F(ScrollBoxTest, TheWheelIsLeftAloneWhenDisabledOrWithNothingToScroll) {
    TsxScrollBox* box = MakeBox(200, 150);
    bool handled = false;
    // With no content there is nothing to scroll, so the wheel stays unhandled.
    box->MouseWheel({}, -120, handled);
    EXPECT_FALSE(handled) << "nothing to scroll";
    Block(*box, 0, 0, 500, 400);
    // Even with content to scroll, DisableMouseWheel keeps the wheel unhandled and the value at 0.
    box->SetDisableMouseWheel(true);
    box->MouseWheel({}, -120, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(box->VScrollBar()->Value(), 0);
}

TEST_F(ScrollBoxTest, AnAnimatedWheelStepRunsToItsTarget) {
    TsxScrollBox* box = TallAndWide();
    TsxScrollBar* v = box->VScrollBar();
    // Animation is on by default, so the notch starts an animation on the vertical bar rather than
    // setting the value.
    Wheel(*box, -120);
    TsxFloatAnimation* animation = box->VScrollAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->Running());
    EXPECT_EQ(animation->Parent(), v);
    EXPECT_FLOAT_EQ(animation->StopValue(), 3 * v->SmallChange());
    // Partway through, the value lies between 0 and the target. By 0.75 seconds in all it has
    // arrived, and the animation has stopped.
    Tick(0.35);
    EXPECT_GT(v->Value(), 0);
    EXPECT_LT(v->Value(), 3 * v->SmallChange());
    Tick(0.4);
    EXPECT_FLOAT_EQ(v->Value(), 3 * v->SmallChange());
    EXPECT_FALSE(animation->Running());
}

TEST_F(ScrollBoxTest, ADragScrollsAndItsReleaseFlicksSevenTimesTheLastMove) {
    // This style has a viewport and only the vertical bar, for the case without a horizontal bar.
    stylefx::SetStyleText(Resources(),
                          StyleWith("verticalonlystyle", ViewportPart + BarPart("TsxScrollBar", "vscrollbar", true)));
    struct Case {
        const char* Name;
        const char* Style;            // nullptr for the default
        std::vector<TsxPoint> Moves;  // from (50, 100)
        TsxPoint Scrolled, Flicked;   // the bars' values; 0 for a bar the style lacks
    };
    // Each vertical move is a step of 10, so two steps up scroll 20, and the release flicks 7
    // times the last step further: 20 + 70 = 90. Across, steps of 5 scroll 10 and flick to 10 + 35
    // = 45.
    const Case cases[] = {
        {"up", nullptr, {{50, 90}, {50, 80}}, {0, 20}, {0, 20 + 7 * 10}},
        // Unlike steps across and down, so that the bars cannot be mixed up.
        {"up and to the left", nullptr, {{45, 90}, {40, 80}}, {10, 20}, {10 + 7 * 5, 20 + 7 * 10}},
        {"up and to the left without a horizontal bar", "verticalonlystyle", {{45, 90}, {40, 80}}, {0, 20},
         {0, 20 + 7 * 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxScrollBox* box = TallAndWide();
        if (c.Style) box->SetResource(c.Style);
        box->SetMouseTracking(true);
        TsxScrollBar* v = box->VScrollBar();
        TsxScrollBar* h = box->HScrollBar();
        // The custom style is exactly the case without a horizontal bar.
        ASSERT_EQ(h == nullptr, c.Style != nullptr);
        Drag(*box, {50, 100}, c.Moves);
        EXPECT_FLOAT_EQ(v->Value(), c.Scrolled.Y);
        EXPECT_FLOAT_EQ(h ? h->Value() : 0, c.Scrolled.X);
        // LastDelta is the last move's pointer step, 80 - 90 = -10, not the whole drag.
        EXPECT_FLOAT_EQ(box->LastDelta().Y, -10);
        TsxFloatAnimation* flick = box->VScrollAnimation();
        ASSERT_NE(flick, nullptr);
        EXPECT_TRUE(flick->Running());
        EXPECT_FLOAT_EQ(flick->StopValue(), c.Flicked.Y);
        // One second lets the flick run to its end.
        Tick(1);
        EXPECT_FLOAT_EQ(v->Value(), c.Flicked.Y);
        EXPECT_FLOAT_EQ(h ? h->Value() : 0, c.Flicked.X);
        box->Free();
    }
}

TEST_F(ScrollBoxTest, AReleaseAfterAStillDragStartsNoFlick) {
    TsxScrollBox* box = TallAndWide();
    box->SetMouseTracking(true);
    // The second move repeats the first point, so the last step is zero and the release starts no
    // flick. The first move still scrolled 10.
    Drag(*box, {50, 100}, {{50, 90}, {50, 90}});
    EXPECT_TRUE(box->VScrollAnimation() == nullptr || !box->VScrollAnimation()->Running());
    EXPECT_FLOAT_EQ(box->VScrollBar()->Value(), 10);
    // A press and release with no move in between also starts no flick.
    Drag(*box, {50, 100}, {});
    EXPECT_TRUE(box->VScrollAnimation() == nullptr || !box->VScrollAnimation()->Running());
}

TEST_F(ScrollBoxTest, WithoutMouseTrackingAPressDragsNothing) {
    TsxScrollBox* box = TallAndWide();
    // Mouse tracking is off by default, so the press starts no drag.
    Drag(*box, {50, 100}, {{50, 50}});
    EXPECT_FALSE(box->Dragging());
    EXPECT_EQ(box->VScrollBar()->Value(), 0);
}

TEST_F(ScrollBoxTest, APressStopsARunningScrollWhereItIs) {
    TsxScrollBox* box = TallAndWide();
    box->SetMouseTracking(true);
    TsxScrollBar* v = box->VScrollBar();
    Wheel(*box, -120);
    // After 0.2 seconds the wheel animation is partway to its target.
    Tick(0.2);
    const float reached = v->Value();
    ASSERT_GT(reached, 0);
    // The press stops the animation at the value it reached, and later ticks leave that value
    // alone.
    box->MouseDown(mbLeft, {}, 50, 50);
    EXPECT_FALSE(box->VScrollAnimation()->Running());
    Tick(0.5);
    EXPECT_FLOAT_EQ(v->Value(), reached);
    // Releasing ends the press, so the box is not left dragging.
    box->MouseUp(mbLeft, {}, 50, 50);
}

TEST_F(ScrollBoxTest, ANewStyleForgetsTheScrollAnimationsWithTheBars) {
    TsxScrollBox* box = TallAndWide();
    box->SetMouseTracking(true);
    Wheel(*box, -120);
    ASSERT_NE(box->VScrollAnimation(), nullptr);
    // Applying another style rebuilds the bars, and the animations that lived on the old bars go
    // with them.
    box->SetResource("framedscrollboxstyle");
    EXPECT_EQ(box->VScrollAnimation(), nullptr);
    // A press stops running animations; the freed one is never reached.
    box->MouseDown(mbLeft, {}, 50, 50);
    box->MouseUp(mbLeft, {}, 50, 50);
    // The next wheel step makes a new animation.
    Wheel(*box, -120);
    EXPECT_NE(box->VScrollAnimation(), nullptr);
    EXPECT_EQ(box->VScrollAnimation()->Parent(), box->VScrollBar()) << "made anew on the new bar";
}

TEST_F(ScrollBoxTest, SmallBarsReplaceTheNormalOnes) {
    TsxScrollBox* box = TallAndWide();
    // The small bars are the parts named vsmallscrollbar and hsmallscrollbar, and the normal
    // vertical bar is hidden.
    box->SetUseSmallScrollBars(true);
    EXPECT_EQ(box->VScrollBar(), box->FindResource("vsmallscrollbar"));
    EXPECT_EQ(box->HScrollBar(), box->FindResource("hsmallscrollbar"));
    EXPECT_FALSE(box->FindResource("vscrollbar")->AsVisual()->Visible());
    EXPECT_TRUE(box->VScrollBar()->Visible());
}

TEST_F(ScrollBoxTest, AStyleWithOneSmallBarUsesTheNormalBarsForBothAxes) {
    const std::string parts = ViewportPart + BarPart("TsxScrollBar", "vscrollbar", true) +
                              BarPart("TsxScrollBar", "hscrollbar", false) +
                              BarPart("TsxSmallScrollBar", "vsmallscrollbar", true);
    stylefx::SetStyleText(Resources(), StyleWith("onesmallstyle", parts));
    TsxScrollBox* box = TallAndWide();
    box->SetUseSmallScrollBars(true);
    // The style has a small bar for only one axis, so the box keeps the normal pair.
    box->SetResource("onesmallstyle");
    EXPECT_EQ(box->VScrollBar(), box->FindResource("vscrollbar"));
    EXPECT_EQ(box->HScrollBar(), box->FindResource("hscrollbar"));
    EXPECT_FALSE(box->FindResource("vsmallscrollbar")->AsVisual()->Visible());
}

TEST_F(ScrollBoxTest, WithoutAViewportTheBoxNeverTouchesItsBars) {
    stylefx::SetStyleText(Resources(), StyleWith("noviewportstyle", BarPart("TsxScrollBar", "vscrollbar", true)));
    TsxScrollBox* box = TallAndWide();
    box->SetResource("noviewportstyle");
    EXPECT_EQ(box->ContentPart(), nullptr);
    ASSERT_NE(box->VScrollBar(), nullptr);
    // The bar keeps the state the style made it with: enabled, with Max 100.
    EXPECT_TRUE(box->VScrollBar()->Enabled());
    EXPECT_EQ(box->VScrollBar()->Max(), 100) << "as the style made it";
    // Without a viewport the content is not clipped to one, so its clip spans its full width.
    EXPECT_EQ(box->Content()->GetClipRect().Right, box->Content()->Width());
}

// Its content has no extent at all.
class TEmptyBox : public TsxScrollBox {
    SX_CLASS(TEmptyBox, TsxScrollBox)
public:
    using TsxScrollBox::TsxScrollBox;
    // A width of zero with a height of 30 gives content with no area.
    TsxRect GetContentBounds() override { return {0, 0, 0, 30}; }

protected:
    ~TEmptyBox() override = default;
};

TEST_F(ScrollBoxTest, ContentWithoutAnAreaLeavesTheBarsAsTheyWere) {
    auto* box = MakeBox<TEmptyBox>(200, 150);
    // With no area to measure, the bars keep the state the style gave them.
    EXPECT_TRUE(box->VScrollBar()->Visible()) << "as the style shows it";
    EXPECT_EQ(box->VScrollBar()->Max(), 100);
}

TEST_F(ScrollBoxTest, UpdatesAreMeasuredOnceAtTheLastEnd) {
    TsxScrollBox* box = MakeBox(200, 150);
    // Updates nest, and measuring waits for the outermost EndUpdate.
    box->BeginUpdate();
    box->BeginUpdate();
    Block(*box, 0, 0, 500, 400);
    EXPECT_FALSE(box->VScrollBar()->Visible()) << "not measured inside the update";
    box->EndUpdate();
    EXPECT_FALSE(box->VScrollBar()->Visible());
    box->EndUpdate();
    EXPECT_TRUE(box->VScrollBar()->Visible());
    // An EndUpdate with no matching BeginUpdate changes nothing.
    box->EndUpdate();
    EXPECT_FALSE(box->IsUpdating()) << "an extra end changes nothing";
}

TEST_F(ScrollBoxTest, ChildrenGoIntoTheContentButEffectsAndAnimationsStay) {
    TsxScrollBox* box = MakeBox(200, 150);
    TsxVisualObject* block = Block(*box, 0, 0, 10, 10);
    auto* glow = new TsxGlowEffect(nullptr);
    // Effects and animations added to the box stay its direct children, while visual children move
    // into Content.
    box->AddObject(glow);
    auto* animation = new TsxFloatAnimation(nullptr);
    box->AddObject(animation);
    EXPECT_EQ(block->Parent(), box->Content());
    EXPECT_EQ(glow->Parent(), box);
    EXPECT_EQ(animation->Parent(), box);
}

TEST_F(ScrollBoxTest, AFreedChildShrinksTheExtent) {
    TsxScrollBox* box = MakeBox(200, 150);
    TsxVisualObject* block = Block(*box, 0, 0, 500, 400);
    ASSERT_TRUE(box->VScrollBar()->Visible());
    block->Free();
    // Freeing the block measures the content again, so the vertical bar hides.
    EXPECT_FALSE(box->VScrollBar()->Visible());
}

TEST_F(ScrollBoxTest, StoredFormsHoldTheChildrenAsTheBoxsOwn) {
    TsxScrollBox* box = MakeBox(200, 150);
    Block(*box, 0, 0, 500, 400)->SetName("block");
    TMemoryStream stream;
    // The saved text lists the block as the box's child and leaves out the content object, which
    // the box makes itself.
    box->SaveToTextStream(stream);
    const std::string text = stream.DataString();
    EXPECT_NE(text.find("object block: TsxVisualObject"), std::string::npos) << text;
    EXPECT_EQ(text.find("TsxScrollContent"), std::string::npos) << "the content is made, never stored";

    // The clone builds its own content and puts the copied block back into it.
    TOwned<TsxObject> copy(box->Clone(nullptr));
    auto* copied = dynamic_cast<TsxScrollBox*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Content()->GetChildrenCount(), 1);
}

TEST_F(ScrollBoxTest, CenterPutsEachVisibleBarInTheMiddle) {
    TsxScrollBox* box = TallAndWide();
    box->Center();
    TsxScrollBar* v = box->VScrollBar();
    // Center sets each visible bar to half its free range, (Max - ViewportSize) / 2.
    EXPECT_FLOAT_EQ(v->Value(), (v->Max() - v->ViewportSize()) / 2);
}

TEST_F(ScrollBoxTest, AVerticalBoxKeepsItsContentAsWideAsTheViewport) {
    auto* box = MakeBox<TsxVertScrollBox>(200, 150);
    // The vertical box uses the ordinary scrollboxstyle.
    EXPECT_EQ(box->Resource(), "scrollboxstyle");
    TsxVisualObject* row = Block(*box, 0, 0, 10, 40);
    row->SetAlign(vaTop);
    for (int i = 0; i < 5; ++i) Block(*box, 0, 0, 10, 40)->SetAlign(vaTop);
    // Six rows 40 high make 240, more than the 150-high box, so only vertical scrolling is needed.
    EXPECT_TRUE(box->VScrollBar()->Visible());
    EXPECT_FALSE(box->HScrollBar()->Visible());
    // Top-aligned rows stretch to the content's width, and the vertical box keeps that width equal
    // to the viewport's.
    EXPECT_FLOAT_EQ(row->Width(), sxRectWidth(box->ViewportRect()));
}

TEST_F(ScrollBoxTest, TheFramedFormsFindTheirStyle) {
    auto* framed = Make<TsxFramedScrollBox>("framed");
    auto* framedVert = Make<TsxFramedVertScrollBox>("framedvert");
    // Both framed forms use framedscrollboxstyle, whose background part is the frame.
    EXPECT_EQ(framedVert->Resource(), "framedscrollboxstyle");
    for (TsxScrollBox* box : {static_cast<TsxScrollBox*>(framed), static_cast<TsxScrollBox*>(framedVert)}) {
        ASSERT_NE(box->StyleObject(), nullptr);
        EXPECT_NE(box->FindResource("background"), nullptr) << "the frame";
        EXPECT_NE(box->ContentPart(), nullptr);
    }
}

TEST_F(ScrollBoxTest, TheSizeGripShowsOnlyWhenAskedFor) {
    TsxScrollBox* box = MakeBox(200, 150);
    // The sizegrip part is in the default style but stays hidden until SetShowSizeGrip(true).
    EXPECT_FALSE(box->FindResource("sizegrip")->AsVisual()->Visible());
    box->SetShowSizeGrip(true);
    EXPECT_TRUE(box->FindResource("sizegrip")->AsVisual()->Visible());
}

}  // namespace
