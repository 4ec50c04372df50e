// The brush designer window: its stored form, the gradient direction both
// ways, the brush list, "Make a Resource", the Resource tab, typed colours,
// and links to what is freed under it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/sx_colors_gradient.h"
#include "controls/sx_controls_anglebutton.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_listbox.h"
#include "controls/sx_tabcontrol.h"
#include "controls/sx_textbox.h"
#include "controls/sx_textbox_numbers.h"
#include "platform/rtl/utf.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_classes_brush_resource.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene_default_style.h"
#include "brush_design_fixture.h"

using namespace brushfx;

namespace {

// Returns the text of the entry's first label child, or an empty string when it has none.
std::u16string EntryText(TsxListBoxItem& Item) {
    for (TsxObject* child : Item.ChildObjects())
        if (auto* label = dynamic_cast<TsxLabel*>(child)) return label->Text();
    return {};
}

// Looks only at direct children of Root, in child order, which is where made resources are
// expected to go.
std::vector<TsxBrushObject*> BrushObjectsIn(TsxObject& Root) {
    std::vector<TsxBrushObject*> found;
    for (TsxObject* child : Root.ChildObjects())
        if (auto* object = dynamic_cast<TsxBrushObject*>(child)) found.push_back(object);
    return found;
}

// Change() is called after SetText so the designer reacts as it would to typed text.
void Type(TsxTextBox& Box, const std::u16string& Text) {
    Box.SetText(Text);
    Box.Change();
}

// Beyond the window's look, this checks the stored links. The solid quad sits in the solid tab's
// layout, the other tabs' layouts start hidden, and the angle label starts matching the knob's
// -90.
TEST_F(BrushDesignTest, TheStoredFormMakesABorderlessHudWindowOnTheSolidTab) {
    EXPECT_EQ(Design->Caption(), "Brush Designer");
    EXPECT_EQ(Design->BorderStyle(), bsNone);
    EXPECT_EQ(Design->Constraints()->MinWidth(), 350);
    EXPECT_EQ(Design->Constraints()->MinHeight(), 420);
    EXPECT_EQ(Design->brushTabControl->SelectedTab(), Design->tabSolid);
    EXPECT_EQ(Design->tabSolid->Layout(), Design->solidQuad->Parent());
    for (TsxTabItem* tab : {Design->tabGradient, Design->tabBitmap, Design->tabRes}) {
        SCOPED_TRACE(tab->Name());
        ASSERT_NE(tab->Layout(), nullptr);
        EXPECT_FALSE(tab->Layout()->Visible());
    }
    EXPECT_FALSE(Design->btnOK->Visible());
    EXPECT_FALSE(Design->btnCancel->Visible());
    EXPECT_TRUE(Design->btnMakeRes->Visible());
    EXPECT_FLOAT_EQ(Design->gradAngle->Value(), -90);
    EXPECT_EQ(Design->gradAngleLabel->Text(), u"-90") << "the knob's stored angle";
    EXPECT_EQ(Design->gradEditor->ColorPicker(), Design->gradPicker);
    EXPECT_EQ(Design->solidPicker->ColorQuad(), Design->solidQuad);
}

// The knob's style draws a dot at its centre and a tick turning round it: the
// angle text stands clear of both, whichever way the tick points.
TEST_F(BrushDesignTest, TheAngleTextStandsClearOfTheKnobsDotAndTick) {
    // The design is recreated after the default style loads so the knob is built with that style.
    // Selecting the gradient tab and applying the resource builds the dot and tick now.
    sxLoadDefaultStyle();
    Design.reset(NewDesign());
    TsxAngleButton& knob = *Design->gradAngle;
    Design->tabGradient->SetIsSelected(true);
    knob.ApplyResource();
    TsxVisualObject* dot = nullptr;
    // Depth-first search for the first centre-aligned ellipse. Once one is found, each loop below
    // stops at its next check.
    std::function<void(TsxObject&)> find = [&](TsxObject& Object) {
        for (int i = 0; i < Object.GetChildrenCount() && !dot; ++i) {
            auto* ellipse = dynamic_cast<TsxEllipse*>(Object.GetChild(i));
            if (ellipse && ellipse->Align() == vaCenter) dot = ellipse;
            find(*Object.GetChild(i));
        }
    };
    find(knob);
    ASSERT_NE(dot, nullptr) << "the knob's style has its centre dot";
    // The tick's bar: the rectangle inside the turning part.
    TsxObject* turning = knob.FindResource("tick");
    ASSERT_NE(turning, nullptr);
    // The turning part must hold exactly one child with exactly one child of its own, the bar.
    // Otherwise the indexing below would pick something else.
    ASSERT_EQ(turning->GetChildrenCount(), 1);
    ASSERT_EQ(turning->GetChild(0)->GetChildrenCount(), 1);
    auto* tick = dynamic_cast<TsxVisualObject*>(turning->GetChild(0)->GetChild(0));
    ASSERT_NE(tick, nullptr);
    const auto absolute = [](TsxVisualObject& Object) { return Object.LocalToAbsoluteRect(Object.GetLocalRect()); };
    // Sharing area, not only an edge.
    const auto meet = [](const TsxRect& A, const TsxRect& B) {
        TsxRect common;
        return sxIntersectRect(common, A, B);
    };
    const auto inside = [](const TsxRect& A, const TsxRect& B) {
        return A.Left >= B.Left && A.Top >= B.Top && A.Right <= B.Right && A.Bottom <= B.Bottom;
    };
    TsxLabel& label = *Design->gradAngleLabel;
    // The sweep covers both ends, -180 and 180, and 10 degrees, which is not a multiple of 45, so
    // every way the tick can point is tried.
    for (float angle : {-180.0f, -135.0f, -90.0f, -45.0f, 0.0f, 10.0f, 45.0f, 90.0f, 135.0f, 180.0f}) {
        SCOPED_TRACE(angle);
        knob.SetValue(angle);
        const TsxRect text = absolute(label);
        EXPECT_FALSE(meet(text, absolute(*dot))) << "the dot";
        EXPECT_FALSE(meet(text, absolute(*tick))) << "the tick";
        EXPECT_TRUE(inside(text, absolute(knob))) << "inside the knob";
    }
}

TEST_F(BrushDesignTest, ALinearGradientsDirectionIsReadBackIntoTheAngleButton) {
    struct Case {
        const char* What;
        TsxPoint Start, Stop;
        float AngleBefore, Angle;
        TsxPoint NewStart, NewStop;
    };
    // The expected angles fit -atan2(dy, dx). For (0,0)-(1,0.6667), atan gives 33.69, so -33.69
    // rounds to -35. Rewriting it puts y at 0.5 ± tan(35)/2 = 0.5 ± 0.3501, giving 0.1499 and
    // 0.8501. A vertical gradient leaves the knob at its earlier 30 and the points untouched.
    const Case cases[] = {
        {"diagonal", {0, 0}, {1, 1}, -90, -45, {0, 0}, {1, 1}},
        {"rounded to 5 degrees and written anew", {0, 0}, {1, 0.6667f}, -90, -35, {0, 0.1499f}, {1, 0.8501f}},
        {"vertical keeps the angle", {0.5f, 0}, {0.5f, 1}, 30, 30, {0.5f, 0}, {0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The knob is set first so each case shows whether reading the brush moved it.
        Design->gradAngle->SetValue(c.AngleBefore);
        TsxBrush brush(sxBrushGradient, 0);
        brush.SetStyle(sxBrushGradient);
        brush.Gradient()->StartPosition()->SetPoint(c.Start);
        brush.Gradient()->StopPosition()->SetPoint(c.Stop);
        Design->SetBrush(&brush);
        EXPECT_FLOAT_EQ(Design->gradAngle->Value(), c.Angle);
        EXPECT_NEAR(brush.Gradient()->StartPosition()->X(), c.NewStart.X, 0.002);
        EXPECT_NEAR(brush.Gradient()->StartPosition()->Y(), c.NewStart.Y, 0.002);
        EXPECT_NEAR(brush.Gradient()->StopPosition()->X(), c.NewStop.X, 0.002);
        EXPECT_NEAR(brush.Gradient()->StopPosition()->Y(), c.NewStop.Y, 0.002);
        EXPECT_EQ(Design->brushTabControl->SelectedTab(), Design->tabGradient);
        // The brush lives on the stack, so the design is made to let go of it before it is
        // destroyed.
        Design->SetBrush(nullptr);
    }
}

TEST_F(BrushDesignTest, TheAngleLabelShowsTheGradientsAngleBeforeAnyDrag) {
    struct Case {
        const char* What;
        TsxPoint Start, Stop;
        std::u16string Label;
    };
    const Case cases[] = {
        {"the knob's own angle", {0.5f, 0}, {0.5f, 1}, u"-90"},
        {"another angle", {0, 0}, {1, 1}, u"-45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A new design each time, so the label starts at the knob's stored -90 and any other text
        // can only come from the brush.
        Design.reset(NewDesign());
        TsxBrush brush(sxBrushGradient, 0);
        brush.SetStyle(sxBrushGradient);
        brush.Gradient()->StartPosition()->SetPoint(c.Start);
        brush.Gradient()->StopPosition()->SetPoint(c.Stop);
        Design->SetBrush(&brush);
        EXPECT_EQ(Design->brushTabControl->SelectedTab(), Design->tabGradient);
        EXPECT_EQ(Design->gradAngleLabel->Text(), c.Label);
        Design->SetBrush(nullptr);
    }
}

// The positions fit a line through the centre with x running 0..1 and y = 0.5 ∓ tan(angle)/2. For
// 30, tan(30)/2 = 0.2887 gives 0.789 and 0.211; for 45 it gives 1 and 0. At -90 the line stands
// vertical at x 0.5.
TEST_F(BrushDesignTest, AnAngleSetsTheGradientPositions) {
    TsxBrush brush(sxBrushGradient, 0);
    brush.SetStyle(sxBrushGradient);
    Design->SetBrush(&brush);
    struct Case {
        float Angle;
        TsxPoint Start, Stop;
    };
    const Case cases[] = {
        {-90, {0.5f, 0}, {0.5f, 1}},
        {0, {0, 0.5f}, {1, 0.5f}},
        {45, {0, 1}, {1, 0}},
        {30, {0, 0.789f}, {1, 0.211f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Angle);
        // Setting a value 5 degrees away first makes the next call a real change, including -90,
        // which the knob already holds.
        Design->gradAngle->SetValue(c.Angle + 5);
        Design->gradAngle->SetValue(c.Angle);
        const TsxGradient& g = *brush.Gradient();
        EXPECT_NEAR(g.StartPosition()->X(), c.Start.X, 0.002);
        EXPECT_NEAR(g.StartPosition()->Y(), c.Start.Y, 0.002);
        EXPECT_NEAR(g.StopPosition()->X(), c.Stop.X, 0.002);
        EXPECT_NEAR(g.StopPosition()->Y(), c.Stop.Y, 0.002);
        // The label shows the angle as whole-number text, so -90 reads "-90".
        EXPECT_EQ(Design->gradAngleLabel->Text(), UTF8ToUTF16(std::to_string(static_cast<int>(c.Angle))));
    }
}

// The rectangle's two brush properties are listed in the order Fill, Stroke. The first becomes
// current, and the scene is found from the component.
TEST_F(BrushDesignTest, AComponentsBrushPropertiesAreListedAndTheFirstBecomesCurrent) {
    Design->SetComponent(Shape);
    ASSERT_EQ(Design->brushList->GetCount(), 2);
    EXPECT_EQ(EntryText(*Design->brushList->ItemByIndex(0)), u"Fill");
    EXPECT_EQ(EntryText(*Design->brushList->ItemByIndex(1)), u"Stroke");
    EXPECT_EQ(Design->Brush(), Shape->Fill());
    EXPECT_EQ(Design->Scene(), static_cast<IsxScene*>(Scene));
    Design->brushList->SetItemIndex(1);
    EXPECT_EQ(Design->Brush(), Shape->Stroke());
}

// With Answer unset, each proposal is accepted, so the names come from this window's own count.
// The new objects sit under Root, owned by the form, and copy the fill colour at the time of the
// click.
TEST_F(BrushDesignTest, MakeAResourceNamesByTheWindowsOwnCount) {
    Design->SetComponent(Shape);
    Shape->Fill()->SetSolidColor(0xFF336699);
    Design->btnMakeRes->Click();
    Design->btnMakeRes->Click();
    EXPECT_EQ(Proposed, (std::vector<std::string>{"Brush1", "Brush2"}));
    const std::vector<TsxBrushObject*> made = BrushObjectsIn(*Root);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->ResourceName(), "Brush1");
    EXPECT_EQ(made[0]->Name(), "Brush1");
    EXPECT_EQ(made[0]->Owner(), Form.get());
    EXPECT_EQ(made[1]->Brush()->GetSolidColor(), 0xFF336699u);

    // A second window proposes Brush1 again although Brush1 exists, because the count belongs to
    // the window, not to the scene.
    TOwned<TsxBrushDesign> other(NewDesign());
    other->SetComponent(Shape);
    Answer = "Other";
    other->btnMakeRes->Click();
    EXPECT_EQ(Proposed.back(), "Brush1");
}

TEST_F(BrushDesignTest, AnUnusableResourceNameIsReportedAndNothingIsMade) {
    Design->SetComponent(Shape);
    // A name starting with a digit, the name the rectangle already uses, and an empty name each
    // give exactly one message and make nothing.
    for (const char* name : {"1 bad", "Shape", ""}) {
        SCOPED_TRACE(name);
        Told.clear();
        Answer = name;
        Design->btnMakeRes->Click();
        EXPECT_EQ(Told.size(), 1u);
        EXPECT_TRUE(BrushObjectsIn(*Root).empty());
    }
}

TEST_F(BrushDesignTest, TheResourceTabListsTheScenesBrushObjectsAndChoosingOneLinksTheBrush) {
    Design->SetComponent(Shape);
    Answer = "Blue";
    Shape->Fill()->SetSolidColor(0xFF0000FF);
    Design->btnMakeRes->Click();
    Design->SelectTab(Design->tabRes);
    // On the Resource tab the make button is hidden. The one entry shows the name and a swatch
    // whose fill refers to the resource.
    EXPECT_FALSE(Design->btnMakeRes->Visible());
    ASSERT_EQ(Design->resList->GetCount(), 1);
    TsxListBoxItem& entry = *Design->resList->ItemByIndex(0);
    EXPECT_EQ(EntryText(entry), u"Blue");
    TsxRectangle* swatch = nullptr;
    for (TsxObject* child : entry.ChildObjects())
        if (auto* r = dynamic_cast<TsxRectangle*>(child)) swatch = r;
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->Fill()->Style(), sxBrushResource);
    // Moving to -1 first makes choosing entry 0 a change, even if it was already selected.
    Design->resList->SetItemIndex(-1);
    Design->resList->SetItemIndex(0);
    EXPECT_EQ(Shape->Fill()->Style(), sxBrushResource);
    EXPECT_EQ(Shape->Fill()->Resource()->Resource(), BrushObjectsIn(*Root).at(0));
}

TEST_F(BrushDesignTest, AColourTypedIntoTheBoxesIsKeptByteForByte) {
    // Typing 100, 150, 200 and 255 gives bytes 0x64, 0x96, 0xC8 and 0xFF. With alpha as the top
    // byte, that is 0xFF6496C8, so both routes must give the same value with nothing lost to
    // rounding.
    constexpr TsxColor Typed = 0xFF6496C8;
    struct Case {
        const char* What;
        std::function<void(TsxBrushDesign&)> TypeIt;
    };
    const Case cases[] = {
        {"hex", [](TsxBrushDesign& d) { Type(*d.textSolidHex, u"#FF6496C8"); }},
        {"R, G, B, A",
         [](TsxBrushDesign& d) {
             Type(*d.textSolidR, u"100");
             Type(*d.textSolidG, u"150");
             Type(*d.textSolidB, u"200");
             Type(*d.textSolidA, u"255");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TsxBrush brush(sxBrushSolid, 0xFF000000);
        Design->SetBrush(&brush);
        c.TypeIt(*Design);
        EXPECT_EQ(brush.GetSolidColor(), Typed);
        EXPECT_EQ(Design->textSolidHex->Text(), u"#FF6496C8");
        EXPECT_FLOAT_EQ(Design->textSolidG->Value(), 150);
        Design->SetBrush(nullptr);
        Design->SetBrush(&brush);
        EXPECT_EQ(brush.GetSolidColor(), Typed) << "showing a brush never changes it";
        Design->SetBrush(nullptr);
    }

    TsxBrush gradient(sxBrushGradient, 0);
    gradient.SetStyle(sxBrushGradient);
    Design->SetBrush(&gradient);
    Type(*Design->textGradHex, u"#FF6496C8");
    // The current stop index is checked to be valid before that stop is read.
    ASSERT_GT(gradient.Gradient()->Points()->Count(), Design->gradEditor->CurrentPoint());
    EXPECT_EQ(gradient.Gradient()->Points()->GetPoint(Design->gradEditor->CurrentPoint())->IntColor(), Typed);
}

TEST_F(BrushDesignTest, EachColourBoxSetsOnlyItsOwnByte) {
    constexpr TsxColor Start = 0xFF102030;
    struct Case {
        const char* Box;
        // Member pointers let one loop drive the matching solid and gradient boxes.
        TsxNumberBox* TsxBrushDesign::*Solid;
        TsxNumberBox* TsxBrushDesign::*Grad;
        TsxColor Expected;
    };
    // Typing 100 (0x64) must replace just one byte of 0xFF102030. For R that gives 0xFF642030, and
    // for A it gives 0x64102030.
    const Case cases[] = {
        {"R", &TsxBrushDesign::textSolidR, &TsxBrushDesign::textGradR, 0xFF642030},
        {"G", &TsxBrushDesign::textSolidG, &TsxBrushDesign::textGradG, 0xFF106430},
        {"B", &TsxBrushDesign::textSolidB, &TsxBrushDesign::textGradB, 0xFF102064},
        {"A", &TsxBrushDesign::textSolidA, &TsxBrushDesign::textGradA, 0x64102030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Box);
        TsxBrush solid(sxBrushSolid, Start);
        Design->SetBrush(&solid);
        Type(*(Design.get()->*c.Solid), u"100");
        EXPECT_EQ(solid.GetSolidColor(), c.Expected) << "solid";
        Design->SetBrush(nullptr);

        TsxBrush gradient(sxBrushGradient, 0);
        gradient.SetStyle(sxBrushGradient);
        TsxGradientPoints& stops = *gradient.Gradient()->Points();
        // Every stop gets the start colour, so whichever stop the editor makes current begins from
        // a known value.
        for (int i = 0; i < stops.Count(); ++i) stops.GetPoint(i)->SetIntColor(Start);
        Design->SetBrush(&gradient);
        Type(*(Design.get()->*c.Grad), u"100");
        const int current = Design->gradEditor->CurrentPoint();
        ASSERT_GE(current, 0);
        ASSERT_LT(current, stops.Count());
        EXPECT_EQ(stops.GetPoint(current)->IntColor(), c.Expected) << "gradient stop";
        Design->SetBrush(nullptr);
    }
}

TEST_F(BrushDesignTest, ColourTextThatIsNoColourIsRefusedAndTheBoxShowsTheColourAgain) {
    constexpr TsxColor Kept = 0xFF102030;
    for (bool onGradient : {false, true}) {
        // Malformed hex, plain words and empty text are all refused. The colour stays, and the box
        // shows #FF102030 again, with G at 0x20 = 32.
        for (const char16_t* text : {u"#zz12", u"no colour", u""}) {
            SCOPED_TRACE(std::string(onGradient ? "gradient " : "solid ") + UTF16ToUTF8(text));
            TsxBrush brush(onGradient ? sxBrushGradient : sxBrushSolid, Kept);
            brush.SetStyle(onGradient ? sxBrushGradient : sxBrushSolid);
            TsxGradientPoints& stops = *brush.Gradient()->Points();
            for (int i = 0; i < stops.Count(); ++i) stops.GetPoint(i)->SetIntColor(Kept);
            Design->SetBrush(&brush);
            TsxTextBox& hex = onGradient ? *Design->textGradHex : *Design->textSolidHex;
            Type(hex, text);
            const int current = Design->gradEditor->CurrentPoint();
            ASSERT_GE(current, 0);
            ASSERT_LT(current, stops.Count());
            EXPECT_EQ(onGradient ? stops.GetPoint(current)->IntColor() : brush.GetSolidColor(), Kept);
            EXPECT_EQ(hex.Text(), u"#FF102030");
            EXPECT_FLOAT_EQ((onGradient ? Design->textGradG : Design->textSolidG)->Value(), 0x20);
            Design->SetBrush(nullptr);
        }
    }
    // Transparent black is a colour like any other.
    TsxBrush brush(sxBrushSolid, Kept);
    Design->SetBrush(&brush);
    // An all-zero colour is accepted, so zero is not mistaken for a failed parse.
    Type(*Design->textSolidHex, u"#00000000");
    EXPECT_EQ(brush.GetSolidColor(), 0u);
}

TEST_F(BrushDesignTest, WhatIsFreedUnderTheWindowIsLetGoAndNeverTouched) {
    Design->SetComponent(Shape);
    // Freeing the rectangle must clear the design's brush and component. The handlers and buttons
    // called directly below must then do nothing with the freed objects.
    Shape->Free();
    EXPECT_EQ(Design->Brush(), nullptr);
    EXPECT_EQ(Design->Component(), nullptr);
    Design->solidQuadChange(nullptr);
    Type(*Design->textSolidHex, u"#FF112233");
    Design->gradAngle->SetValue(10);
    Design->tileModeListChange(nullptr);
    Design->btnMakeRes->Click();
    EXPECT_TRUE(Proposed.empty()) << "nothing is made without a brush";

    Answer = "Res";
    auto* shape = new TsxRectangle(Form.get());
    Root->AddObject(shape);
    Design->SetComponent(shape);
    Design->btnMakeRes->Click();
    TsxBrushObject* made = BrushObjectsIn(*Root).at(0);
    // The brush shown belongs to the resource object, so freeing that object must clear it too.
    Design->SetBrush(made->Brush());
    made->Free();
    EXPECT_EQ(Design->Brush(), nullptr) << "a resource freed by the style designer closing";
    Design->SetBrush(shape->Fill());
    // The fixture gave the form ownership of the scene, root and shapes, so this frees them all
    // under the window. The list refill and change handlers below run with nothing left to show.
    Form.reset();
    EXPECT_EQ(Design->Scene(), nullptr);
    EXPECT_EQ(Design->Brush(), nullptr);
    Design->FillResourceList();
    Design->brushListChange(Design->brushList->ItemByIndex(0));
    Design->resListChange(nullptr);
}

}  // namespace
