// The image control: its picture reduced into the style's image part, the
// open dialog of a click, picture files and image objects dropped on it, its
// data, files it cannot read; and which files count as picture files for a
// drop.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/sx_controls_image.h"
#include "controls/sx_picture_files.h"
#include "platform/rtl/utf.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_filter.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_scene_drag_object.h"
#include "scene/sx_scene_variant_refs.h"
#include "tests/controls/controls_fixture.h"
#include "tests/controls/temp_folder.h"

namespace {

using tempfx::TTempFolder;

// Each case pairs a path with the answer sxIsPictureFile must give. The lower-cased extension must
// match a codec entry in full, so ".j", ".pn" and ".jpgx" fail. Only the last extension counts, so
// "photo.jpg.txt" fails. A name that is only ".png" is refused. The path must also be an existing
// file, so folders named like pictures, and paths through them, fail.
TEST(PictureFiles, AreRegularFilesWhoseLowerCasedExtensionIsExactlyInTheCodecsList) {
    // Several cases rely on the default filter class listing "*.jpg". Asserting it first reports a
    // missing codec plainly instead of as a wrong case.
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
    // Streaming the path names the failing case among the fifteen.
    for (const Case& c : cases) EXPECT_EQ(sxIsPictureFile(c.Path), c.Accepted) << c.Path;
    // The name alone decides the extension test.
    EXPECT_TRUE(sxHasPictureExtension("/nowhere/missing.PNG"));
    // The same missing path passes the name test but fails sxIsPictureFile, which also needs the
    // file on disk.
    EXPECT_FALSE(sxIsPictureFile("/nowhere/missing.PNG"));
}

// The fixture places image controls through Add and counts each OnChange in Changes. It records
// the text of every message box in Told and answers it OK, so no test blocks on a dialog.
class ImageControlTest : public ctrlfx::ControlsTest {
protected:
    void SetUp() override {
        ctrlfx::ControlsTest::SetUp();
        // Only error boxes are expected, so any other type fails the test. Texts are kept in order
        // so a test can compare the whole list against NotRead strings.
        SetMessageBoxAnswerer([this](const TMessageBoxRequest& Request) {
            Told.push_back(Request.Text);
            EXPECT_EQ(Request.Type, mtError);
            return mrOk;
        });
    }
    void TearDown() override {
        // Both hooks are reset before the base teardown, so lambdas that capture this fixture or a
        // test's locals are not left installed.
        SetMessageBoxAnswerer({});
        SetFileDialogChooser({});
        ctrlfx::ControlsTest::TearDown();
    }
    // 108 x 58: the default style's image part, inset by 4, is 100 x 50.
    TsxImageControl* NewControl() {
        auto* control = Add<TsxImageControl>("image", 10, 10, 108, 58);
        // Changes counts from here on. Tests compare the count before and after a step rather than
        // its absolute value.
        control->OnChange = Changes.Handler();
        return control;
    }
    static TsxImage* Part(TsxImageControl& Control) {
        // The style's image part is looked up by the resource name "image". A null result is
        // reported here but still returned, so callers can ASSERT on it and stop.
        auto* part = dynamic_cast<TsxImage*>(Control.FindResource("image"));
        EXPECT_NE(part, nullptr);
        return part;
    }
    static TsxDragObject Files(std::initializer_list<std::string> Paths) {
        TsxDragObject data;
        // The paths are stored as UTF-16, the form in which drag data holds its file list.
        for (const std::string& p : Paths) data.Files.push_back(UTF8ToUTF16(p));
        return data;
    }

    // The file dropped on Control by the pointer, as the desktop drops it;
    // Vanish removes it after it was dragged over, before the drop.
    void DropFile(TsxImageControl& Control, const std::string& Path, bool Vanish = false) {
        const std::vector<std::string> urls{"file://" + Path};
        const TPoint at = At(Control, 30, 20);
        // The move comes one pixel after the enter, and the highlight is read after the move, as a
        // desktop drag delivers them.
        SendDragEnter(*Scene, urls, at.X, at.Y);
        SendDragMove(*Scene, urls, at.X + 1, at.Y);
        // Checking acceptance before the drop tells a file the control refused apart from one it
        // accepted but failed to load.
        EXPECT_TRUE(Control.IsDragOver()) << Path << " was not taken for a picture file";
        // Removing the file between the move and the drop gives a file that passed the drag check
        // but is gone when it is loaded.
        if (Vanish) std::filesystem::remove(Path);
        SendDrop(*Scene, urls, at.X + 1, at.Y);
    }
    // The file chosen in the open dialog of a click on Control; Vanish
    // removes it once chosen.
    void ChooseFile(TsxImageControl& Control, const std::string& Path, bool Vanish = false) {
        int asked = 0;
        SetFileDialogChooser([&](const TOpenDialog&) {
            // The count proves the click reached the dialog exactly once. It is checked after the
            // click.
            ++asked;
            if (Vanish) std::filesystem::remove(Path);
            // The answer names the path even when Vanish has just removed it, so the control gets
            // a name that no longer exists.
            return TFileDialogAnswer::Chosen(Path);
        });
        // A press followed by a release at the same point makes the click that opens the dialog.
        Press(Control, 30, 20);
        Release(Control, 30, 20);
        // The chooser captures this call's locals, so it is cleared before they go out of scope.
        SetFileDialogChooser({});
        EXPECT_EQ(asked, 1) << "the click opened no dialog";
    }
    // A picture cut in half: its header is whole, so only its decode tells.
    std::string PngCutInHalf(const std::string& Name) const {
        const std::string path = Temp.CutPicture(Name, 60, 40, 0);
        // Halving the size, say from 2000 to 1000 bytes, keeps the start of the file and drops the
        // rest of the data.
        std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
        return path;
    }
    // Bitmap is W x H of Pixel only.
    static void ExpectPicture(const TsxBitmap& Bitmap, int W, int H, std::uint32_t Pixel) {
        ASSERT_EQ(Bitmap.Width(), W);
        ASSERT_EQ(Bitmap.Height(), H);
        // An ASSERT in a helper returns only from the helper. It stops at the first wrong pixel,
        // so a bad picture gives one failure, not W x H.
        for (int i = 0; i < W * H; ++i) ASSERT_EQ(Bitmap.Bits()[i], Pixel) << "pixel " << i;
    }
    static std::string NotRead(const std::string& File, const std::string& Why) {
        // This is the exact text expected in Told for a file that fails to load, with the file
        // name quoted.
        return "The picture \"" + File + "\" could not be read: " + Why + ".";
    }

    ctrlfx::TClickRecorder Changes;
    TTempFolder Temp;
    std::vector<std::string> Told;
};

TEST_F(ImageControlTest, IsAFocusablePictureBoxWithAPlaceholderAndItsStyle) {
    TsxImageControl* control = NewControl();
    EXPECT_TRUE(control->CanFocused());
    // A new control holds a placeholder bitmap one pixel wide, not a null pointer.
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
    // The bitmap is still stored, 40 wide, but no OnChange fires when no part shows it.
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
    // The part is 100 x 50, and the scale is the smaller of 100 / W and 50 / H, capped at 1. For
    // 400 x 400 that is 0.125, giving 50 x 50. For 300 x 100 it is 1/3, giving 100 x 33. For 1000
    // x 10 it is 0.1, giving 100 x 1. Pictures of 20 x 10 and 100 x 50 keep their size.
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
        // The source is one uniform colour, so reducing it must leave that colour in the first
        // shown pixel.
        EXPECT_EQ(part->Bitmap()->Bits()[0], 0xFF3060C0u);
        // Each SetBitmap fires exactly one OnChange, whatever the size.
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
    // The new picture is all zero, so any trace of the blue one in the shown bitmap means it was
    // drawn over rather than replaced.
    control->SetBitmap(&clear);
    const TsxBitmap& shown = *part->Bitmap();
    ASSERT_EQ(shown.Width(), 40);
    // Every shown pixel must be exactly 0.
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
    // The chooser records each dialog's filter. While chosen is empty it cancels, and once chosen
    // is set it picks that file.
    SetFileDialogChooser([&](const TOpenDialog& Dialog) {
        EXPECT_FALSE(Dialog.IsSaveDialog());
        filters.push_back(Dialog.Filter());
        return chosen.empty() ? TFileDialogAnswer::Cancelled() : TFileDialogAnswer::Chosen(chosen);
    });
    // Click() is called directly. It both fires OnClick and opens the dialog.
    control->Click();
    EXPECT_EQ(clicks.Count(), 1);
    // Exactly one dialog was opened, and its filter is the default filter class's file types
    // unchanged.
    EXPECT_EQ(filters, std::vector<std::string>{DefaultFilterClass->GetFileTypes()});
    EXPECT_EQ(control->Bitmap()->Width(), 8);
    // A cancelled dialog leaves the 8 x 6 picture, fires no OnChange and shows no message.
    EXPECT_EQ(Changes.Count(), changesBefore);
    EXPECT_TRUE(Told.empty()) << "no file was chosen";

    // With a file chosen, the same click loads it as 30 x 12 and fires one OnChange.
    chosen = Temp.Picture("chosen.png", 30, 12, 0xFF00FF00);
    control->Click();
    EXPECT_EQ(control->Bitmap()->Width(), 30);
    EXPECT_EQ(control->Bitmap()->Height(), 12);
    EXPECT_EQ(Changes.Count(), changesBefore + 1);
}

TEST_F(ImageControlTest, AcceptsADraggedPictureFileOrImageObjectOnly) {
    TsxImageControl* control = NewControl();
    auto* image = new TsxImage(Form.get());
    // The image object is added to the scene before it serves as a drag source.
    Root->AddObject(image);
    TsxDragObject fromImage;
    fromImage.Source = image;
    struct Case {
        const char* What;
        TsxDragObject Data;
        bool Accepted;
    };
    // Only the first file of a list is judged, so a picture followed by a text file is accepted
    // and the reverse is refused. A drag that holds neither files nor a source is refused.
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
            // accept starts both false and true, so DragOver must set it either way rather than
            // only raise or only lower it.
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
        // The lambda is true only if the control was highlighted during the move and the scene
        // reported the drop handled.
        return SendDrop(*Scene, urls, 41, 30) && highlighted;
    };
    EXPECT_TRUE(drop(dropped));
    EXPECT_EQ(control->Bitmap()->Width(), 16);
    EXPECT_EQ(control->Bitmap()->Height(), 24);
    // The text file is refused, so the 16 x 24 picture stays.
    EXPECT_FALSE(drop(Temp.File("notes.txt")));
    EXPECT_EQ(control->Bitmap()->Width(), 16);

    auto* image = new TsxImage(Form.get());
    image->Bitmap()->SetSize(7, 5);
    TsxDragObject data;
    data.Source = image;
    // DragDrop is called directly with an image object as the source. The control takes its 7 x 5
    // bitmap before the test frees the object.
    control->DragDrop(data, {40, 30});
    EXPECT_EQ(control->Bitmap()->Width(), 7);
    EXPECT_EQ(control->Bitmap()->Height(), 5);
    image->Free();
}

TEST_F(ImageControlTest, ItsDataIsTheBitmapAndTakesABitmapOrAFileName) {
    TsxImageControl* control = NewControl();
    // GetData wraps the control's own bitmap object, not a copy of it.
    EXPECT_EQ(sxVariantToObject(control->GetData()), control->Bitmap());
    TsxBitmap picture(9, 4);
    control->SetData(sxObjectToVariant(&picture));
    EXPECT_EQ(control->Bitmap()->Width(), 9);
    // A string variant is taken as a file name and loaded, here giving height 11.
    control->SetData(Variant(Temp.Picture("data.png", 3, 11, 0xFF808080)));
    EXPECT_EQ(control->Bitmap()->Height(), 11);
}

// A file the user hands the box, by the open dialog of a click or by a drop,
// that it cannot read: one message with the file's name and why, as the other
// windows tell it, and the picture stays, shown as before.
TEST_F(ImageControlTest, AChosenFileItCannotReadIsToldWithWhyAndThePictureStays) {
    TsxImageControl* control = NewControl();
    TsxImage* part = Part(*control);
    ASSERT_NE(part, nullptr);
    Form->Show();
    using TWay = std::function<void(const std::string& File, bool Vanish)>;
    // Each case runs through both ways, the dialog and the drop, so each is checked to report the
    // failure alike.
    const std::pair<const char*, TWay> ways[] = {
        {"chosen in the dialog", [&](const std::string& File, bool Vanish) { ChooseFile(*control, File, Vanish); }},
        {"dropped", [&](const std::string& File, bool Vanish) { DropFile(*control, File, Vanish); }},
    };
    struct Case {
        const char* What;
        // Make builds the file when the case runs, so a file that Vanish removed in the first way
        // is made again for the second.
        std::function<std::string()> Make;
        // Empty: the picture loads.
        std::string Why;
        bool Vanish = false;
    };
    const Case cases[] = {
        {"a PNG cut in half", [&] { return PngCutInHalf("cut.png"); },
         "it is cut short or damaged (the data ends early)"},
        {"an empty file", [&] { return Temp.File("empty.jpg", ""); }, "it is empty"},
        {"a text file", [&] { return Temp.File("notes.PNG", "a text file named like a picture"); },
         "it is not a picture of any kind the program reads"},
        {"a file gone once chosen", [&] { return Temp.File("gone.png"); }, "it no longer exists", true},
        {"a whole picture", [&] { return Temp.Picture("whole.png", 20, 44, 0xFF00C000); }, ""},
    };
    for (const auto& [how, way] : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.What) + ", " + how);
            // Each case starts from a known 30 x 12 picture of 0xFF3060C0, so a failed load can be
            // shown to leave it pixel for pixel.
            TsxBitmap picture(30, 12);
            picture.Clear(0xFF3060C0);
            control->SetBitmap(&picture);
            const int changesBefore = Changes.Count();
            Told.clear();
            const std::string file = c.Make();
            way(file, c.Vanish);
            const TsxBitmap& shown = *part->Bitmap();
            if (c.Why.empty()) {
                EXPECT_TRUE(Told.empty());
                // The 20 x 44 picture fits the 100 x 50 part, so both the control and the part
                // show height 44.
                EXPECT_EQ(control->Bitmap()->Height(), 44);
                EXPECT_EQ(shown.Height(), 44);
                EXPECT_EQ(Changes.Count(), changesBefore + 1);
                continue;
            }
            // Exactly one message in the NotRead form, naming the file and the reason.
            EXPECT_EQ(Told, std::vector<std::string>{NotRead(file, c.Why)});
            ExpectPicture(*control->Bitmap(), 30, 12, 0xFF3060C0);
            ExpectPicture(shown, 30, 12, 0xFF3060C0);
            // A failed load fires no OnChange.
            EXPECT_EQ(Changes.Count(), changesBefore);
        }
    }
}

// Data given as a file name (a data-aware box's field moving to another
// record): a name it cannot read, or none, shows no picture rather than the
// previous record's, without a message, as no user asked for the file.
TEST_F(ImageControlTest, AsDataANameItCannotReadOrNoneShowsNoPictureSilently) {
    TsxImageControl* control = NewControl();
    TsxImage* part = Part(*control);
    ASSERT_NE(part, nullptr);
    struct TRecord {
        std::string File;
        int W, H;
    };
    // A picture of one pixel keeps the bitmap's size: only its pixel can go.
    const TRecord wide{Temp.Picture("wide.png", 30, 12, 0xFF3060C0), 30, 12},
        dot{Temp.Picture("dot.png", 1, 1, 0xFF3060C0), 1, 1};
    struct Case {
        const char* What;
        // Previous is the record shown before the case. The cases alternate between wide and dot,
        // so the check covers both a change of size and, for the 1 x 1 dot, a change of pixel
        // alone.
        const TRecord& Previous;
        Variant Data;
        int W, H;
        std::uint32_t Pixel;
    };
    const Case cases[] = {
        {"a PNG cut in half", wide, Variant(PngCutInHalf("cut.png")), 1, 1, 0},
        {"an empty file", dot, Variant(Temp.File("empty.png", "")), 1, 1, 0},
        {"a text file", wide, Variant(Temp.File("notes.txt", "a text file")), 1, 1, 0},
        {"a missing file", dot, Variant(Temp.Path("missing.png")), 1, 1, 0},
        {"a folder", wide, Variant(Temp.Folder("album.png")), 1, 1, 0},
        {"an empty name", wide, Variant(""), 1, 1, 0},
        {"a null field", dot, Variant(), 1, 1, 0},
        {"the next record's picture, as wide text", dot,
         Variant(UTF8ToUTF16(Temp.Picture("next.png", 5, 9, 0xFF00C000))), 5, 9, 0xFF00C000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Loading the previous record by name, and checking that it is shown, proves the case
        // starts from a visible picture.
        control->SetData(Variant(c.Previous.File));
        ExpectPicture(*part->Bitmap(), c.Previous.W, c.Previous.H, 0xFF3060C0);
        const int changesBefore = Changes.Count();
        Told.clear();
        // Even a name that cannot be read fires one OnChange and shows no message. Both the
        // control and the part drop to a 1 x 1 pixel of 0.
        control->SetData(c.Data);
        EXPECT_TRUE(Told.empty());
        EXPECT_EQ(Changes.Count(), changesBefore + 1);
        ExpectPicture(*control->Bitmap(), c.W, c.H, c.Pixel);
        ExpectPicture(*part->Bitmap(), c.W, c.H, c.Pixel);
    }
}

}  // namespace
