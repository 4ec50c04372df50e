// The image control: its picture reduced into the style's image part, the
// open dialog of a click, picture files and image objects dropped on it, its
// data; and which files count as picture files for a drop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/sx_controls_image.h"
#include "controls/sx_picture_files.h"
#include "platform/rtl/utf.h"
#include "platform/ui/file_dialogs.h"
#include "scene/sx_classes_filter.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_scene_drag_object.h"
#include "scene/sx_scene_variant_refs.h"
#include "tests/controls/controls_fixture.h"
#include "tests/controls/temp_folder.h"

namespace {

using tempfx::TTempFolder;

TEST(PictureFiles, AreRegularFilesWhoseLowerCasedExtensionIsExactlyInTheCodecsList) {
    ASSERT_NE(DefaultFilterClass, nullptr);
    ASSERT_NE(DefaultFilterClass->GetFileTypes().find("*.jpg"), std::string::npos);
    TTempFolder temp;
    struct Case {
        std::string Path;
        bool Accepted;
    };
    const Case cases[] = {
        {temp.File("photo.jpg"), true},
        {temp.File("PHOTO.JPG"), true},
        {temp.File("scan.Tiff"), true},
        {temp.File("icon.icns"), true},
        {temp.File("photo"), false},
        {temp.File("photo.j"), false},
        {temp.File("photo.pn"), false},
        {temp.File("photo.jpgx"), false},
        {temp.File("photo.jpg.txt"), false},
        {temp.File("notes.txt"), false},
        {temp.File(".png"), false},
        {temp.Folder("x.png"), false},
        {temp.Folder("pictures.d") + "/readme", false},
        {temp.Folder("p.jpg") + "/missing.png", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(sxIsPictureFile(c.Path), c.Accepted) << c.Path;
    // The name alone decides the extension test.
    EXPECT_TRUE(sxHasPictureExtension("/nowhere/missing.PNG"));
    EXPECT_FALSE(sxIsPictureFile("/nowhere/missing.PNG"));
}

class ImageControlTest : public ctrlfx::ControlsTest {
protected:
    void TearDown() override {
        SetFileDialogChooser({});
        ctrlfx::ControlsTest::TearDown();
    }
    // 108 x 58: the default style's image part, inset by 4, is 100 x 50.
    TsxImageControl* NewControl() {
        auto* control = Add<TsxImageControl>("image", 10, 10, 108, 58);
        control->OnChange = Changes.Handler();
        return control;
    }
    static TsxImage* Part(TsxImageControl& Control) {
        auto* part = dynamic_cast<TsxImage*>(Control.FindResource("image"));
        EXPECT_NE(part, nullptr);
        return part;
    }
    static TsxDragObject Files(std::initializer_list<std::string> Paths) {
        TsxDragObject data;
        for (const std::string& p : Paths) data.Files.push_back(UTF8ToUTF16(p));
        return data;
    }

    ctrlfx::TClickRecorder Changes;
    TTempFolder Temp;
};

TEST_F(ImageControlTest, IsAFocusablePictureBoxWithAPlaceholderAndItsStyle) {
    TsxImageControl* control = NewControl();
    EXPECT_TRUE(control->CanFocused());
    EXPECT_EQ(control->Bitmap()->Width(), 1);
    EXPECT_EQ(control->Resource(), "");
    TsxImage* part = Part(*control);
    ASSERT_NE(part, nullptr);
    EXPECT_FLOAT_EQ(part->Width(), 100);
    EXPECT_FLOAT_EQ(part->Height(), 50);
}

TEST_F(ImageControlTest, WithItsStyleFreedWithoutFreeStyleANewPictureIsKeptAndShownNowhere) {
    TsxImageControl* control = NewControl();
    ASSERT_NE(Part(*control), nullptr);
    // The style clone goes with every other child, unannounced.
    control->DeleteChildren();
    TsxBitmap picture(40, 30);
    control->SetBitmap(&picture);
    EXPECT_EQ(control->Bitmap()->Width(), 40);
    EXPECT_EQ(Changes.Count(), 0) << "no part took the picture";
}

TEST_F(ImageControlTest, ThePartShowsThePictureFittedWithoutEnlargingIt) {
    TsxImageControl* control = NewControl();
    TsxImage* part = Part(*control);
    ASSERT_NE(part, nullptr);
    struct Case {
        int W, H;
        int ShownW, ShownH;
    };
    const Case cases[] = {
        {400, 400, 50, 50},
        {20, 10, 20, 10},
        {300, 100, 100, 33},
        {100, 50, 100, 50},
        {1000, 10, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + " x " + std::to_string(c.H));
        const int changesBefore = Changes.Count();
        TsxBitmap picture(c.W, c.H);
        picture.Clear(0xFF3060C0);
        control->SetBitmap(&picture);
        EXPECT_EQ(part->Bitmap()->Width(), c.ShownW);
        EXPECT_EQ(part->Bitmap()->Height(), c.ShownH);
        // The control keeps the whole picture.
        EXPECT_EQ(control->Bitmap()->Width(), c.W);
        EXPECT_EQ(control->Bitmap()->Height(), c.H);
        EXPECT_EQ(part->Bitmap()->Bits()[0], 0xFF3060C0u);
        EXPECT_EQ(Changes.Count(), changesBefore + 1);
    }
}

TEST_F(ImageControlTest, ATranslucentPictureNeverShowsThePreviousOneThroughIt) {
    TsxImageControl* control = NewControl();
    TsxImage* part = Part(*control);
    ASSERT_NE(part, nullptr);
    TsxBitmap opaque(40, 20);
    opaque.Clear(0xFF0000FF);
    control->SetBitmap(&opaque);
    // Same shown size: the part's bitmap is not reallocated.
    TsxBitmap clear(40, 20);
    clear.Clear(0);
    control->SetBitmap(&clear);
    const TsxBitmap& shown = *part->Bitmap();
    ASSERT_EQ(shown.Width(), 40);
    for (int i = 0; i < shown.Width() * shown.Height(); ++i) ASSERT_EQ(shown.Bits()[i], 0u) << "pixel " << i;
}

TEST_F(ImageControlTest, AClickAsksForAPictureAndACancelChangesNothing) {
    TsxImageControl* control = NewControl();
    ctrlfx::TClickRecorder clicks;
    control->OnClick = clicks.Handler();
    TsxBitmap picture(8, 6);
    control->SetBitmap(&picture);
    const int changesBefore = Changes.Count();

    std::vector<std::string> filters;
    std::string chosen;
    SetFileDialogChooser([&](const TOpenDialog& Dialog) {
        EXPECT_FALSE(Dialog.IsSaveDialog());
        filters.push_back(Dialog.Filter());
        return chosen.empty() ? TFileDialogAnswer::Cancelled() : TFileDialogAnswer::Chosen(chosen);
    });
    control->Click();
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_EQ(filters, std::vector<std::string>{DefaultFilterClass->GetFileTypes()});
    EXPECT_EQ(control->Bitmap()->Width(), 8);
    EXPECT_EQ(Changes.Count(), changesBefore);

    chosen = Temp.Picture("chosen.png", 30, 12, 0xFF00FF00);
    control->Click();
    EXPECT_EQ(control->Bitmap()->Width(), 30);
    EXPECT_EQ(control->Bitmap()->Height(), 12);
    EXPECT_EQ(Changes.Count(), changesBefore + 1);
}

TEST_F(ImageControlTest, AcceptsADraggedPictureFileOrImageObjectOnly) {
    TsxImageControl* control = NewControl();
    auto* image = new TsxImage(Form.get());
    Root->AddObject(image);
    TsxDragObject fromImage;
    fromImage.Source = image;
    struct Case {
        const char* What;
        TsxDragObject Data;
        bool Accepted;
    };
    const Case cases[] = {
        {"capitals", Files({Temp.File("SUNSET.JPG")}), true},
        {"the first file decides", Files({Temp.File("a.png"), Temp.File("b.txt")}), true},
        {"the first file decides", Files({Temp.File("b.txt"), Temp.File("a.png")}), false},
        {"no extension", Files({Temp.File("README")}), false},
        {"a folder", Files({Temp.Folder("folder.png")}), false},
        {"missing", Files({"/nowhere/missing.png"}), false},
        {"an image object", fromImage, true},
        {"nothing", TsxDragObject{}, false},
    };
    for (const Case& c : cases) {
        for (bool before : {false, true}) {
            bool accept = before;
            control->DragOver(c.Data, {20, 20}, accept);
            EXPECT_EQ(accept, c.Accepted) << c.What;
        }
    }
}

TEST_F(ImageControlTest, ADroppedFileLoadsAndADroppedImageIsCopied) {
    TsxImageControl* control = NewControl();
    Form->Show();
    const std::string dropped = Temp.Picture("dropped.PNG", 16, 24, 0xFFFF0000);
    auto drop = [&](const std::string& Path) {
        const std::vector<std::string> urls{"file://" + Path};
        SendDragEnter(*Scene, urls, 40, 30);
        SendDragMove(*Scene, urls, 41, 30);
        const bool highlighted = control->IsDragOver();
        return SendDrop(*Scene, urls, 41, 30) && highlighted;
    };
    EXPECT_TRUE(drop(dropped));
    EXPECT_EQ(control->Bitmap()->Width(), 16);
    EXPECT_EQ(control->Bitmap()->Height(), 24);
    EXPECT_FALSE(drop(Temp.File("notes.txt")));
    EXPECT_EQ(control->Bitmap()->Width(), 16);

    auto* image = new TsxImage(Form.get());
    image->Bitmap()->SetSize(7, 5);
    TsxDragObject data;
    data.Source = image;
    control->DragDrop(data, {40, 30});
    EXPECT_EQ(control->Bitmap()->Width(), 7);
    EXPECT_EQ(control->Bitmap()->Height(), 5);
    image->Free();
}

TEST_F(ImageControlTest, ItsDataIsTheBitmapAndTakesABitmapOrAFileName) {
    TsxImageControl* control = NewControl();
    EXPECT_EQ(sxVariantToObject(control->GetData()), control->Bitmap());
    TsxBitmap picture(9, 4);
    control->SetData(sxObjectToVariant(&picture));
    EXPECT_EQ(control->Bitmap()->Width(), 9);
    control->SetData(Variant(Temp.Picture("data.png", 3, 11, 0xFF808080)));
    EXPECT_EQ(control->Bitmap()->Height(), 11);
    // A file the codec cannot read leaves the picture alone.
    control->SetData(Variant(Temp.File("broken.png", "not a picture")));
    EXPECT_EQ(control->Bitmap()->Height(), 11);
}

}  // namespace
