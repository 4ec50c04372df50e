// The size panel: which previews a recompute redraws, each size's own
// selection rectangle, the check boxes choosing styled or plain previews, and
// a picture dropped on the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/icon_bitmaps.h"
#include "app/style_item.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_listbox_variants.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_classes_geometry_text.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene.h"
#include "tests/app/main_form_fixture.h"

using namespace mainform;

namespace {

namespace fs = std::filesystem;

// Folder of shipped style files, taken from a build-time macro; OpenPanel copies two of them into
// the test's styles folder.
const fs::path Shipped(GLYPHARY_STYLES_DIR);

// A 512 x 512 quarters picture shown 1:1, so view units are picture pixels;
// the plain style first, a glossy tile second.
class SizePanelTest : public MainFormTest {
protected:
    TfrmMain& OpenPanel() {
        // Styles are listed in file-name order, so "1.wisp" puts the plain style first and the
        // glossy tile second at index 1.
        fs::copy_file(Shipped / "01-plain.wisp", Styles.File("1.wisp"));
        fs::copy_file(Shipped / "02-glossy-tile.wisp", Styles.File("2.wisp"));
        // OpenWith(512, 512) starts on the 512 x 512 quarters picture: red top-left, green
        // top-right, blue bottom-left, white bottom-right.
        TfrmMain& f = OpenWith(512, 512);
        // At scale 1 a selection bound is a picture pixel, so MoveSelection(F, 256, 0) covers
        // exactly the green quarter.
        EXPECT_EQ(f.Scale(), 1);
        return f;
    }

    // The selection set to the 256-pixel square at (X, Y), as after a drag.
    static void MoveSelection(TfrmMain& F, float X, float Y) {
        // SetBounds alone does not recompute anything, as the unreleased moves later in this file
        // show; the change handler on the next line does that, as a released drag would.
        F.selectionSource->SetBounds(X, Y, 256, 256);
        F.selectionSourceChange(F.selectionSource);
    }
    // The mouse-up handler on a preview is what makes that preview's size current; the point (1,
    // 1) is inside the preview.
    static void Click(TfrmMain& F, TsxImage* Preview) { F.image64MouseUp(Preview, mbLeft, {}, 1, 1); }
    // The rectangle is Left, Top, Right, Bottom in picture units, so SetBounds(0, 256, 256, 256)
    // reads back as {0, 256, 256, 512}.
    static TsxRect Selection(TfrmMain& F) { return F.selectionSource->GetParentedRect(); }
    // The current-size marker is reparented into the container of the current size, so its parent
    // tells which size is current.
    static TsxObject* Current(TfrmMain& F) { return F.iconCurrentRect->Parent(); }

    // The colour in the middle of a preview.
    static std::uint32_t Middle(TsxImage* Preview) {
        // The middle of a 256-pixel selection of one quarter is that quarter's colour at every
        // preview size, e.g. (8, 8) for 16 and (128, 128) for 256.
        TsxBitmap& b = *Preview->Bitmap();
        return PixelAt(b, b.Width() / 2, b.Height() / 2);
    }
    static std::vector<TsxImage*> Previews(TfrmMain& F) {
        // Same order as the sizes 16 to 256 in the first test, so index i pairs with sizes[i].
        return {F.image16, F.image32, F.image48, F.image64, F.image128, F.image256};
    }
};

TEST_F(SizePanelTest, EverySizeIsDrawnAtItsOwnSizeFromTheStyledIcon) {
    TfrmMain& f = OpenPanel();
    const int sizes[] = {16, 32, 48, 64, 128, 256};
    std::vector<TsxImage*> previews = Previews(f);
    ASSERT_NE(f.Styled256(), nullptr);
    for (size_t i = 0; i < previews.size(); ++i) {
        ASSERT_EQ(previews[i]->Bitmap()->Width(), sizes[i]);
        ASSERT_EQ(previews[i]->Bitmap()->Height(), sizes[i]);
        // Each preview must match the styled 256 icon scaled down to that size, compared at pixel
        // (1, 1).
        TOwned<TsxBitmap> expected = MakeIconImage(*f.Styled256(), sizes[i]);
        EXPECT_EQ(PixelAt(*previews[i]->Bitmap(), 1, 1), PixelAt(*expected, 1, 1)) << sizes[i];
    }
    // The plain style's corners are the quarters the start selection lies across.
    TsxBitmap& icon = *f.image256->Bitmap();
    // The start selection is the 256 square centred on the picture (128 to 384), so its four
    // corners fall in the four quarters.
    EXPECT_EQ(PixelAt(icon, 0, 0), Red);
    EXPECT_EQ(PixelAt(icon, 255, 0), Green);
    EXPECT_EQ(PixelAt(icon, 0, 255), Blue);
    EXPECT_EQ(PixelAt(icon, 255, 255), White);
}

TEST_F(SizePanelTest, AMoveRedrawsAllSixWithAllSizesCurrentAndOnlyTheCurrentSizeOtherwise) {
    TfrmMain& f = OpenPanel();
    // All Sizes is current at start, so a recompute reaches every preview.
    ASSERT_EQ(Current(f), f.iconAllSizes);
    // The top-left quarter is red, so all six previews turn red.
    MoveSelection(f, 0, 0);
    for (TsxImage* preview : Previews(f)) EXPECT_EQ(Middle(preview), Red) << preview->Name();

    Click(f, f.image64);
    ASSERT_EQ(Current(f), f.icon64);
    // With 64 current only its preview takes the white bottom-right quarter; the other five keep
    // the red from before.
    MoveSelection(f, 256, 256);
    for (TsxImage* preview : Previews(f)) EXPECT_EQ(Middle(preview), preview == f.image64 ? White : Red) << preview->Name();
}

TEST_F(SizePanelTest, ANewPictureRedrawsEverySizeEvenWithOneSizeCurrent) {
    TfrmMain& f = OpenPanel();
    Click(f, f.image64);
    ASSERT_EQ(Current(f), f.icon64);
    WritePlainPicture(Work.File("grey.jpg"), 512, 512);
    // A new picture is not tied to one size, so all six previews are redrawn from it.
    ASSERT_TRUE(f.LoadPicture(Work.File("grey.jpg"), 0));
    // No preview keeps a piece of the quarters picture.
    for (TsxImage* preview : Previews(f)) {
        const std::uint32_t middle = Middle(preview);
        // White would pass the grey checks below, so it is excluded first: a white middle would be
        // the old quarters picture.
        EXPECT_NE(middle, White) << preview->Name();
        // The low three bytes of the pixel must be equal, which makes the colour a grey.
        EXPECT_EQ(middle & 0xFF, (middle >> 8) & 0xFF) << preview->Name();
        EXPECT_EQ(middle & 0xFF, (middle >> 16) & 0xFF) << preview->Name();
    }
}

TEST_F(SizePanelTest, LeavingAllSizesHandsItsRectangleToEverySizeAndRedrawsOnlyTheNewOne) {
    TfrmMain& f = OpenPanel();
    // A released move while All Sizes is current: all six show the green top-right quarter.
    MoveSelection(f, 256, 0);
    f.selectionSource->SetBounds(0, 256, 256, 256);  // moved, not yet released
    // Leaving All Sizes hands the unreleased bottom-left rectangle to every size, and only the 48
    // preview is recomputed from it (blue); the rest keep green.
    Click(f, f.image48);
    EXPECT_EQ(Current(f), f.icon48);
    const std::string handed = sxRectToString({0, 256, 256, 512});
    for (TsxLabel* size : {f.icon16, f.icon32, f.icon48, f.icon64, f.icon128, f.icon256})
        EXPECT_EQ(size->TagString(), handed) << size->Name();
    EXPECT_EQ(Selection(f), (TsxRect{0, 256, 256, 512}));
    for (TsxImage* preview : Previews(f)) EXPECT_EQ(Middle(preview), preview == f.image48 ? Blue : Green) << preview->Name();
}

TEST_F(SizePanelTest, EachSizeGetsItsOwnRectangleBackAndClickingTheCurrentSizeChangesNothing) {
    TfrmMain& f = OpenPanel();
    // 16 gets the bottom-right square and 32 gets the top-left square; going back to 16 must bring
    // its own square back.
    Click(f, f.image16);
    MoveSelection(f, 256, 256);
    Click(f, f.image32);
    MoveSelection(f, 0, 0);
    Click(f, f.image16);
    EXPECT_EQ(Selection(f), (TsxRect{256, 256, 512, 512}));
    EXPECT_EQ(f.icon32->TagString(), sxRectToString({0, 0, 256, 256}));

    // An unreleased move, followed by a click on the size that is already current.
    f.selectionSource->SetBounds(10, 10, 256, 256);
    const std::string kept = f.icon16->TagString();
    Click(f, f.image16);
    EXPECT_EQ(f.icon16->TagString(), kept);
    // Clicking the current size neither restores its stored square nor recomputes, so 16 still
    // shows the white of its earlier released move.
    EXPECT_EQ(Selection(f), (TsxRect{10, 10, 266, 266})) << "not brought back";
    EXPECT_EQ(Middle(f.image16), White) << "not recomputed";
}

TEST_F(SizePanelTest, AnUncheckedSizeShowsThePlainCropAndUnchecksAllSizes) {
    TfrmMain& f = OpenPanel();
    // The tile looks different from a plain crop, so the styled and plain pixels compared below
    // can be told apart.
    f.listStyle->SetItemIndex(1);  // the tile, unlike the crop
    Click(f, f.image64);
    // Unchecking one size also unchecks All Sizes but leaves the other sizes checked.
    f.check32->SetIsChecked(false);
    EXPECT_FALSE(f.checkAllSizes->IsChecked());
    EXPECT_TRUE(f.check16->IsChecked());
    ASSERT_TRUE(f.Source256() && f.Styled256());
    ASSERT_EQ(f.image32->Bitmap()->Width(), 32);
    ASSERT_EQ(f.image16->Bitmap()->Width(), 16);
    // The expected unchecked 32 preview is the unstyled 256 crop scaled to 32.
    TOwned<TsxBitmap> plain = MakeIconImage(*f.Source256(), 32);
    TOwned<TsxBitmap> styled = MakeIconImage(*f.Styled256(), 16);
    EXPECT_EQ(PixelAt(*f.image32->Bitmap(), 1, 1), PixelAt(*plain, 1, 1));
    EXPECT_NE(PixelAt(*plain, 1, 1), PixelAt(*MakeIconImage(*f.Styled256(), 32), 1, 1));
    EXPECT_EQ(PixelAt(*f.image16->Bitmap(), 1, 1), PixelAt(*styled, 1, 1)) << "all six redrawn, 16 still styled";

    // Checking the size again does not check All Sizes again.
    f.check32->SetIsChecked(true);
    EXPECT_FALSE(f.checkAllSizes->IsChecked()) << "checking a size leaves All Sizes as it is";
}

TEST_F(SizePanelTest, AllSizesChecksAndUnchecksEverySize) {
    TfrmMain& f = OpenPanel();
    f.listStyle->SetItemIndex(1);
    std::vector<TsxCheckBox*> sizes{f.check16, f.check32, f.check48, f.check64, f.check128, f.check256};
    // Unchecking All Sizes unchecks all six sizes, so the 256 preview shows the plain crop.
    f.checkAllSizes->SetIsChecked(false);
    for (TsxCheckBox* box : sizes) EXPECT_FALSE(box->IsChecked()) << box->Name();
    ASSERT_TRUE(f.Source256() && f.Styled256());
    ASSERT_EQ(f.image256->Bitmap()->Width(), 256);
    // At 256 no scaling takes place, so the preview's pixel equals the plain crop's own pixel.
    EXPECT_EQ(PixelAt(*f.image256->Bitmap(), 1, 1), PixelAt(*f.Source256(), 1, 1));
    f.checkAllSizes->SetIsChecked(true);
    for (TsxCheckBox* box : sizes) EXPECT_TRUE(box->IsChecked()) << box->Name();
    EXPECT_EQ(PixelAt(*f.image256->Bitmap(), 1, 1), PixelAt(*f.Styled256(), 1, 1));
}

TEST_F(SizePanelTest, AnotherStyleRedrawsAllSixWhateverSizeIsCurrent) {
    TfrmMain& f = OpenPanel();
    // 128 is made current first, to show that a style change still reaches all six previews.
    Click(f, f.image128);
    f.listStyle->SetItemIndex(1);
    ASSERT_NE(f.Styled256(), nullptr);
    for (TsxImage* preview : Previews(f)) {
        // A width of at least 2 makes sure pixel (1, 1) exists before it is read.
        ASSERT_GE(preview->Bitmap()->Width(), 2) << preview->Name();
        TOwned<TsxBitmap> expected = MakeIconImage(*f.Styled256(), preview->Bitmap()->Width());
        EXPECT_EQ(PixelAt(*preview->Bitmap(), 1, 1), PixelAt(*expected, 1, 1)) << preview->Name();
    }
    EXPECT_FALSE(f.UpdateAllSizes());
}

TEST_F(SizePanelTest, APictureDroppedOnTheViewIsLoadedAndComposed) {
    TfrmMain& f = OpenPanel();
    const std::string dropped = Work.File("blue.png");
    {
        // The whole picture is blue, so any selection gives a blue middle in every preview; the
        // scope frees the bitmap once it has been saved.
        TOwned<TsxBitmap> picture(new TsxBitmap(300, 300));
        picture->Clear(Blue);
        ASSERT_TRUE(picture->SaveToFile(dropped));
    }
    const TsxRect view = f.scrollSource->GetAbsoluteRect();
    // The drop point is the centre of the picture view in absolute coordinates.
    const int x = static_cast<int>((view.Left + view.Right) / 2), y = static_cast<int>((view.Top + view.Bottom) / 2);
    // Each drop is a whole drag: it enters 10 pixels up and to the left, then moves and drops at
    // the centre, with the file given as a file URL.
    auto drop = [&](const std::string& File) {
        const std::vector<std::string> urls{"file://" + File};
        SendDragEnter(*f.sxScene1, urls, x - 10, y - 10);
        SendDragMove(*f.sxScene1, urls, x, y);
        SendDrop(*f.sxScene1, urls, x, y);
    };
    const std::string started = f.ImageFileName();
    const std::string notes = Work.File("notes.txt");
    // A text file with a picture-like drop must be refused, leaving the loaded picture's name
    // unchanged.
    std::ofstream(notes) << "not a picture";
    drop(notes);
    EXPECT_EQ(f.ImageFileName(), started) << "refused";
    drop(dropped);
    EXPECT_EQ(f.ImageFileName(), dropped);
    for (TsxImage* preview : Previews(f)) EXPECT_EQ(Middle(preview), Blue) << preview->Name();
}

}  // namespace
