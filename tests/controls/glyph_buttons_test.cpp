// Buttons with a bitmap or path glyph, their action pictures, and the
// rounded-corner button.
#include <gtest/gtest.h>

#include "controls/sx_actions.h"
#include "controls/sx_controls_glyph_buttons.h"
#include "controls_fixture.h"
#include "platform/ui/actions.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_shapes.h"

using namespace ctrlfx;

namespace {

using GlyphButtonsTest = ControlsTest;

// A named part of the control's style, or null when the style has no such part or the part is not
// visual.
TsxVisualObject* Part(TsxControl& Control, const char* Name) {
    TsxObject* part = Control.FindResource(Name);
    return part ? part->AsVisual() : nullptr;
}

TEST_F(GlyphButtonsTest, APlaceholderBitmapLeavesTheImageUnalignedAndAPictureIsLaidOutByTheLayout) {
    auto* button = Add<TsxBitmapButton>("bitmap", 10, 10, 80, 80);
    TsxVisualObject* image = Part(*button, "image");
    ASSERT_NE(image, nullptr);
    // A new button holds a 1-pixel placeholder bitmap, and while it does the image part is left
    // unaligned.
    EXPECT_EQ(button->Bitmap()->Width(), 1);
    EXPECT_EQ(image->Align(), vaNone);

    struct TCase {
        TsxButtonLayout Layout;
        TsxAlign Align;
    };
    // Each layout, paired with the alignment the image part must take for it.
    const TCase cases[] = {{sxGlyphTop, vaTop},
                           {sxGlyphLeft, vaLeft},
                           {sxGlyphRight, vaRight},
                           {sxGlyphBottom, vaBottom},
                           {sxGlyphCenter, vaCenter}};
    TsxBitmap picture(32, 32);
    picture.Clear(0xFF3080E0);
    button->SetBitmap(&picture);
    button->SetBitmapSize(24);
    button->SetBitmapSpacing(3);
    for (const TCase& c : cases) {
        button->SetBitmapLayout(c.Layout);
        EXPECT_EQ(image->Align(), c.Align) << EnumName(c.Layout);
        const bool vertical = c.Layout == sxGlyphTop || c.Layout == sxGlyphBottom;
        const bool horizontal = c.Layout == sxGlyphLeft || c.Layout == sxGlyphRight;
        // Top and Bottom fix the image's height at BitmapSize, Left and Right fix its width, and
        // Center fixes both.
        if (vertical || c.Layout == sxGlyphCenter) {
            EXPECT_EQ(image->Height(), 24) << EnumName(c.Layout);
        }
        if (horizontal || c.Layout == sxGlyphCenter) {
            EXPECT_EQ(image->Width(), 24) << EnumName(c.Layout);
        }
    }
    // The loop ended on sxGlyphCenter.
    EXPECT_EQ(image->Padding()->Rect(), (TsxRect{3, 3, 3, 3})) << "centred: the spacing on all sides";
    button->SetBitmapLayout(sxGlyphTop);
    EXPECT_EQ(image->Padding()->Rect(), (TsxRect{2, 2, 2, 3})) << "padding, and the spacing towards the caption";
    EXPECT_EQ(Part(*button, "text")->Padding()->Rect(), (TsxRect{2, 2, 2, 2}));
    // The part shows the picture itself: its bitmap keeps 32 pixels even though the part is sized
    // to 24.
    auto* shown = dynamic_cast<TsxImage*>(image);
    EXPECT_EQ(shown->Bitmap()->Width(), 32);
}

TEST_F(GlyphButtonsTest, ThePathButtonPutsItsPathAndPaintIntoThePartPath) {
    auto* button = Add<TsxPathButton>("path", 10, 10, 80, 80);
    TsxVisualObject* owner = Part(*button, "pathowner");
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->Align(), vaNone) << "no path yet";

    // Path, fill and stroke are set on the button, then read back on the part "path".
    button->Path()->SetData("M 0 0 L 10 0 L 5 8 Z");
    button->PathFill()->SetSolidColor(0xFF40C040);
    button->SetPathStrokeThickness(2);
    auto* path = dynamic_cast<TsxPath*>(button->FindResource("path"));
    ASSERT_NE(path, nullptr);
    // The same element count shows that the part's path follows the button's.
    EXPECT_EQ(path->Data()->Count(), button->Path()->Count());
    EXPECT_EQ(path->Fill()->GetSolidColor(), 0xFF40C040u);
    EXPECT_EQ(path->StrokeThickness(), 2);
    // Once a path exists, the owner part is aligned left at 32 wide.
    EXPECT_EQ(owner->Align(), vaLeft);
    EXPECT_EQ(owner->Width(), 32);

    auto* tool = Add<TsxToolPathButton>("tool", 100, 10, 80, 80);
    tool->Path()->SetData("M 0 0 L 10 10");
    // The tool variant aligns the path part to the top and takes no focus.
    EXPECT_EQ(Part(*tool, "pathowner")->Align(), vaTop);
    EXPECT_FALSE(tool->CanFocused());
}

TEST_F(GlyphButtonsTest, AnActionWithAnImageIndexGivesThePlaceholderButtonItsPicture) {
    auto* images = new TsxImageList(Form.get());
    images->SetWidth(24);
    images->SetHeight(24);
    TsxBitmap red(24, 24);
    red.Clear(0xFFFF0000);
    // The action's image list holds one red 24 x 24 picture, at index 0.
    images->AddBitmap(&red);
    auto* actions = new TActionList(Form.get());
    actions->SetImages(images);
    auto* action = new TAction(Form.get());
    action->SetActionList(actions);
    action->SetCaption("Open");
    action->SetImageIndex(0);

    auto* tool = Add<TsxToolButton>("tool", 10, 10, 60, 60);
    // Setting the action gives the tool button its caption and the list's picture. BitmapSize
    // becomes the picture's 24, and the image part is aligned to the top.
    tool->SetAction(action);
    EXPECT_EQ(tool->Text(), u"Open");
    EXPECT_EQ(tool->Bitmap()->Width(), 24);
    EXPECT_EQ(tool->BitmapSize(), 24);
    EXPECT_EQ(Part(*tool, "image")->Align(), vaTop);

    // A button that already shows a picture keeps it; an index outside the
    // list gives none.
    TsxBitmap own(8, 8);
    auto* kept = Add<TsxBitmapButton>("kept", 100, 10, 60, 60);
    kept->SetBitmap(&own);
    // Because the button already has its own 8-pixel bitmap, the action leaves that bitmap in
    // place.
    kept->SetAction(action);
    EXPECT_EQ(kept->Bitmap()->Width(), 8);
    // Index 5 lies past the one picture in the list, so the next button keeps its 1-pixel
    // placeholder.
    action->SetImageIndex(5);
    auto* none = Add<TsxBitmapButton>("none", 180, 10, 60, 60);
    none->SetAction(action);
    EXPECT_EQ(none->Bitmap()->Width(), 1);
}

TEST_F(GlyphButtonsTest, TheCornerButtonShapesItsBackground) {
    auto* button = Add<TsxCornerButton>("corner", 10, 10, 80, 22);
    auto* background = dynamic_cast<TsxRectangle*>(button->FindResource("Background"));
    ASSERT_NE(background, nullptr);
    // The background part starts at radius 3, and each setter below must reach it.
    EXPECT_EQ(background->xRadius(), 3);
    button->SetxRadius(8);
    button->SetyRadius(6);
    button->SetCorners({sxCornerTopLeft, sxCornerBottomLeft});
    button->SetCornerType(sxCornerBevel);
    EXPECT_EQ(background->xRadius(), 8);
    EXPECT_EQ(background->yRadius(), 6);
    EXPECT_EQ(background->Corners(), (TsxCorners{sxCornerTopLeft, sxCornerBottomLeft}));
    EXPECT_EQ(background->CornerType(), sxCornerBevel);
}

// Each kind of glyph button, the HUD corner button among them, must load a style of its own.
TEST_F(GlyphButtonsTest, GlyphButtonsFindTheirOwnDefaultStyles) {
    TsxCustomButton* buttons[] = {
        Add<TsxBitmapButton>("a", 0, 0, 50, 60),   Add<TsxToolButton>("b", 0, 0, 50, 60),
        Add<TsxPathButton>("c", 0, 0, 50, 60),     Add<TsxToolPathButton>("d", 0, 0, 50, 60),
        Add<TsxCornerButton>("e", 0, 0, 80, 22),   Add<TsxHudCornerButton>("f", 0, 0, 80, 22),
    };
    for (TsxCustomButton* button : buttons) {
        ASSERT_NE(button->StyleObject(), nullptr) << button->ClassName();
        // The expected style name is the class name without its first three letters, lower-cased,
        // plus "style": TsxToolPathButton gives "toolpathbuttonstyle". SameText compares it
        // without regard to case.
        const std::string own = LowerCase(button->ClassName().substr(3)) + "style";
        EXPECT_TRUE(SameText(button->StyleObject()->ResourceName(), own)) << own;
    }
}

}  // namespace
