// The bitmap editor: its stored form, zoom, cropping at full resolution,
// clearing, resizing, and what loading, saving and a stray crop frame do
// when they go wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_track.h"
#include "controls/sx_textbox_numbers.h"
#include "designers/sx_dsgn_bmp.h"
#include "platform/rtl/utf.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_visual.h"
#include "../support/oversized_picture.h"
#include "../support/temp_dir.h"

namespace {

// Each pixel tells where it lies: red the column, green the row (mod 256).
TOwned<TsxBitmap> Picture(int Width, int Height) {
    // Each pixel is 0xFF000000 with the row mod 256 in the second byte and the column mod 256 in
    // the low byte. For example, column 300 and row 20 give 0xFF00142C (300 % 256 = 44 = 0x2C, 20
    // = 0x14). This lets a test read back where a cropped result started.
    TOwned<TsxBitmap> bitmap(new TsxBitmap(Width, Height));
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            bitmap->GetScanline(y)[x] = 0xFF000000u | static_cast<std::uint32_t>(y % 256) << 8 |
                                        static_cast<std::uint32_t>(x % 256);
    return bitmap;
}

// Reads the whole file as raw bytes. If the file cannot be opened, the stream fails at once and
// the result is an empty string.
std::string FileText(const std::string& FileName) {
    std::ifstream in(FileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets a fresh editor built from the stored form, its own temporary folder, and a record
// of every message box the editor shows.
class BitmapEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The form is created with no owner, so TOwned alone decides when it is freed; tests that
        // reset it rely on that.
        Editor.reset(CreateForm<TsxBitmapEditor>(nullptr, "sx_dsgn_bmp"));
        // Every message box is answered OK and its text is appended to Told, so tests can compare
        // the exact reports in order.
        SetMessageBoxAnswerer([this](const TMessageBoxRequest& Request) {
            Told.push_back(Request.Text);
            return mrOk;
        });
    }
    // The answerer lambdas capture this fixture. Clearing them here keeps a later test from
    // calling into a destroyed fixture.
    void TearDown() override {
        SetMessageBoxAnswerer({});
        SetFileDialogChooser({});
    }
    // A 400 x 200 picture written as PNG and loaded.
    std::string LoadSample(int Width = 400, int Height = 200) {
        // EXPECT rather than ASSERT lets a test go on after a failed save or load. The path is
        // returned so tests can check it against FileName().
        const std::string file = Dir.File("sample.png");
        EXPECT_TRUE(Picture(Width, Height)->SaveToFile(file));
        EXPECT_TRUE(Editor->LoadPicture(file));
        return file;
    }
    // The 1 x 1 starting size is only a placeholder. The crop and clipping tests expect the output
    // to take the size the editor writes into it.
    TOwned<TsxBitmap> Result() {
        TOwned<TsxBitmap> out(new TsxBitmap(1, 1));
        Editor->AssignToBitmap(out.get());
        return out;
    }

    TOwned<TsxBitmapEditor> Editor;
    TTempDir Dir;
    // Texts of the message boxes shown, in order. Tests clear it before the step they check.
    std::vector<std::string> Told;
};

// The stored window starts with only a 1-pixel working bitmap, which is why the edit controls and
// Ok start disabled.
TEST_F(BitmapEditorTest, TheStoredFormMakesTheWindowWithItsControlsAsStored) {
    EXPECT_EQ(Editor->Caption(), "Bitmap Editor");
    EXPECT_EQ(Editor->Width(), 600);
    EXPECT_EQ(Editor->Height(), 508);
    EXPECT_EQ(Editor->Position(), poScreenCenter);
    EXPECT_FALSE(Editor->editControl->Enabled());
    EXPECT_FALSE(Editor->btnOk->Enabled());
    EXPECT_FALSE(Editor->btnPaste->Visible());
    EXPECT_FALSE(Editor->resizeLayout->Visible());
    EXPECT_EQ(Editor->SaveDialog1->Filter(), "PNG Image|*.png|JPEG Image|*.jpeg|BMP Image|*.bmp");
    EXPECT_EQ(Editor->SaveDialog1->DefaultExt(), ".png");
    EXPECT_EQ(Editor->labelScale->Text(), u"Scale: 100%");
    EXPECT_FLOAT_EQ(Editor->Zoom(), 1);
    ASSERT_NE(Editor->WorkingBitmap(), nullptr);
    EXPECT_EQ(Editor->WorkingBitmap()->Width(), 1);
    EXPECT_EQ(Editor->cropImage->Bitmap()->Width(), 16) << "the crop glyph is drawn";
}

// On the 400 x 200 sample, the middle 80 percent is 320 x 160 starting at column 40 (10% of 400)
// and row 20 (10% of 200). The tolerance allows for rounding.
TEST_F(BitmapEditorTest, CropTakesTheMiddleEightyPercentAtFullResolutionWhateverTheZoom) {
    LoadSample();
    for (float zoom : {1.0f, 0.35f, 2.5f}) {
        SCOPED_TRACE(zoom);
        // The frame is always placed at zoom 1. Only afterwards is the zoom changed, so the result
        // shows whether the crop is taken from picture pixels rather than screen pixels.
        Editor->SetZoom(1);
        // The crop button toggles: the first click makes a frame and relabels the button "Full";
        // the second click, at the end of the loop, removes the frame.
        Editor->cropButton->Click();
        ASSERT_NE(Editor->CropFrame(), nullptr);
        EXPECT_EQ(Editor->cropButton->Text(), u"Full");
        Editor->SetZoom(zoom);
        TOwned<TsxBitmap> out = Result();
        EXPECT_NEAR(out->Width(), 320, 2);
        EXPECT_NEAR(out->Height(), 160, 2);
        const std::uint32_t first = out->GetScanline(0)[0];
        EXPECT_NEAR(static_cast<int>(first & 0xFF), 40, 1) << "from column 40 of the picture";
        EXPECT_NEAR(static_cast<int>(first >> 8 & 0xFF), 20, 1) << "from row 20 of the picture";
        Editor->cropButton->Click();
        EXPECT_EQ(Editor->CropFrame(), nullptr);
        EXPECT_EQ(Editor->cropButton->Text(), u"Crop");
    }
}

// With the track at its maximum the zoom is 3, and the label shows the zoom times 100 as a
// percentage.
TEST_F(BitmapEditorTest, TheZoomTrackEndsAtThreeAndTheLabelFollows) {
    Editor->trackScale->SetValue(Editor->trackScale->Max());
    EXPECT_FLOAT_EQ(Editor->Zoom(), 3);
    EXPECT_EQ(Editor->labelScale->Text(), u"Scale: 300%");
    Editor->btnOriginal->Click();
    EXPECT_EQ(Editor->labelScale->Text(), u"Scale: 100%");
}

// A 40 x 20 picture is far smaller than the 600 x 508 window, so fitting it must zoom in.
TEST_F(BitmapEditorTest, FitEnlargesASmallPicture) {
    TOwned<TsxBitmap> small = Picture(40, 20);
    Editor->AssignFromBitmap(small.get());
    Editor->btnFit->Click();
    EXPECT_GT(Editor->Zoom(), 1);
}

// Clearing while a crop frame exists drops the frame too. Ok stays enabled, so clearing can be
// confirmed, and the result is one pixel of value 0, whose alpha byte is zero.
TEST_F(BitmapEditorTest, ClearThenOkGivesOneTransparentPixel) {
    LoadSample();
    Editor->cropButton->Click();
    Editor->Button3->Click();
    EXPECT_FALSE(Editor->editControl->Enabled());
    EXPECT_TRUE(Editor->btnOk->Enabled());
    EXPECT_EQ(Editor->CropFrame(), nullptr);
    TOwned<TsxBitmap> out = Result();
    ASSERT_EQ(out->Width(), 1);
    ASSERT_EQ(out->Height(), 1);
    EXPECT_EQ(out->GetScanline(0)[0], 0u);
}

// The proposed height keeps the 2:1 shape: 100 * 200 / 400 = 50. Button4 applies the new size
// without touching the file name and hides the resize panel.
TEST_F(BitmapEditorTest, ResizingProposesTheOtherSideAndKeepsTheFileName) {
    const std::string file = LoadSample();
    Editor->btnResize->Click();
    EXPECT_TRUE(Editor->resizeLayout->Visible());
    EXPECT_FLOAT_EQ(Editor->newWidth->Value(), 400);
    Editor->newWidth->SetText(u"100");
    Editor->newWidth->Change();
    EXPECT_FLOAT_EQ(Editor->newHeight->Value(), 50);
    Editor->Button4->Click();
    EXPECT_EQ(Editor->WorkingBitmap()->Width(), 100);
    EXPECT_EQ(Editor->WorkingBitmap()->Height(), 50);
    EXPECT_EQ(Editor->FileName(), file);
    EXPECT_FALSE(Editor->resizeLayout->Visible());
}

// Heights 1 and 50 both keep everything disabled, so a one-pixel width alone is enough, not only a
// 1 x 1 picture.
TEST_F(BitmapEditorTest, APictureOnePixelWideLeavesTheEditControlsAndOkDisabled) {
    for (int height : {1, 50}) {
        SCOPED_TRACE(height);
        TOwned<TsxBitmap> thin = Picture(1, height);
        Editor->AssignFromBitmap(thin.get());
        EXPECT_FALSE(Editor->editControl->Enabled());
        EXPECT_FALSE(Editor->btnOk->Enabled());
    }
}

// Three kinds of bad file are tried: text that is no picture, a picture over the size limit, and a
// file that is gone. Each must give exactly one message and leave picture, name, zoom and controls
// as they were.
TEST_F(BitmapEditorTest, AnUnreadablePictureIsReportedAndChangesNothing) {
    const std::string broken = Dir.File("broken.png");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // any load.
    std::ofstream(broken) << "not a picture";
    const std::string large = Dir.File("large.png");
    ASSERT_TRUE(WriteOversizedPng(large));
    struct TCase {
        std::string File;
        std::string Told;
    } cases[] = {
        {broken, "The picture \"" + broken + "\" could not be read: it is not a picture of any kind the program reads."},
        {large, "The picture \"" + large +
                    "\" could not be read: it is 20000 x 20000 pixels, and the program reads pictures of at most "
                    "8192 x 8192 pixels (or as many in another shape)."},
        {Dir.File("gone.png"), "The picture \"" + Dir.File("gone.png") + "\" could not be read: it no longer exists."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        // A good picture and zoom 2 are set up afresh each time, so the checks below can tell
        // whether the failed open changed anything.
        const std::string good = LoadSample();
        Editor->SetZoom(2);
        Told.clear();
        // The chooser captures c by reference, which is valid because it is used only within this
        // iteration.
        SetFileDialogChooser([&](const TOpenDialog&) { return TFileDialogAnswer::Chosen(c.File); });
        Editor->Button1->Click();
        EXPECT_EQ(Told, std::vector<std::string>{c.Told});
        EXPECT_EQ(Editor->WorkingBitmap()->Width(), 400);
        EXPECT_EQ(Editor->WorkingBitmap()->Height(), 200);
        EXPECT_EQ(Editor->FileName(), good);
        EXPECT_FLOAT_EQ(Editor->Zoom(), 2);
        EXPECT_TRUE(Editor->editControl->Enabled());
    }
}

// The crop frame is active while saving, yet a written file must be the full 400 x 200 picture.
TEST_F(BitmapEditorTest, SaveWritesTheUncroppedPictureOrNothingAtAll) {
    LoadSample();
    Editor->cropButton->Click();
    const std::string kept = Dir.File("kept.xyz");
    // This content is checked at the end, to show that a refused save over an existing file leaves
    // it untouched.
    std::ofstream(kept) << "keep me";
    struct Case {
        const char* What;
        std::string File;
        bool Written;
        // When Why is empty, the test checks only that some message was shown, not its wording.
        std::string Why = {};  // after the sentence naming the file; empty: anything
    };
    const Case cases[] = {
        {"a format the codec writes", Dir.File("out.png"), true},
        {"an extension the codec does not write, over a file", kept, false,
         "the format of its extension is not written."},
        {"no extension", Dir.File("plain"), false},
        {"a folder that does not exist", Dir.File("missing/out.png"), false, "No such file or directory."},
        {"a path through a file", Dir.File("kept.xyz/out.png"), false,
         "\"" + kept + "\" is a file, not a folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Told.clear();
        SetFileDialogChooser([&](const TOpenDialog&) { return TFileDialogAnswer::Chosen(c.File); });
        Editor->btnSave->Click();
        // A successful save shows no message. Every refused save shows at least one.
        EXPECT_EQ(Told.empty(), c.Written);
        if (!c.Why.empty()) {
            EXPECT_EQ(Told, std::vector<std::string>{"The picture could not be saved as \"" + c.File + "\": " + c.Why});
        }
        if (c.Written) {
            TsxBitmap saved(1, 1);
            ASSERT_TRUE(saved.LoadFromFile(c.File));
            EXPECT_EQ(saved.Width(), 400);
            EXPECT_EQ(saved.Height(), 200);
        }
    }
    EXPECT_EQ(FileText(kept), "keep me");
    // Only three names may be left. A save refused for no extension or a missing folder must not
    // leave a partial file behind.
    EXPECT_EQ(Dir.Names().size(), 3u) << "sample, out.png and kept.xyz; no partial file";
}

TEST_F(BitmapEditorTest, ACropFrameReachingPastThePictureIsClippedToIt) {
    LoadSample();
    Editor->cropButton->Click();
    Editor->SetZoom(1);
    TsxSelection* frame = Editor->CropFrame();
    ASSERT_NE(frame, nullptr);
    struct Case {
        const char* What;
        TsxRect Frame;
        int Width, Height, FirstColumn, FirstRow;
    };
    const Case cases[] = {
        {"over the right and bottom edges", {350, 150, 550, 350}, 50, 50, 350 % 256, 150},
        {"over the left and top edges", {-30, -20, 70, 80}, 70, 80, 0, 0},
        {"wholly beside the picture", {500, 300, 600, 400}, 400, 200, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // SetBounds takes left, top, width and height, so the width and height are derived from
        // the rectangle's corners.
        frame->SetBounds(c.Frame.Left, c.Frame.Top, c.Frame.Right - c.Frame.Left, c.Frame.Bottom - c.Frame.Top);
        TOwned<TsxBitmap> out = Result();
        ASSERT_EQ(out->Width(), c.Width);
        ASSERT_EQ(out->Height(), c.Height);
        EXPECT_EQ(static_cast<int>(out->GetScanline(0)[0] & 0xFF), c.FirstColumn);
        EXPECT_EQ(static_cast<int>(out->GetScanline(0)[0] >> 8 & 0xFF), c.FirstRow);
    }
    // A frame left from the larger picture after a smaller one came in.
    frame->SetBounds(40, 20, 320, 160);
    TOwned<TsxBitmap> smaller = Picture(100, 50);
    Editor->AssignFromBitmap(smaller.get());
    TOwned<TsxBitmap> out = Result();
    // The frame left at 40,20 with size 320 x 160 is clipped to the new 100 x 50 picture: 100 - 40
    // = 60 and 50 - 20 = 30.
    EXPECT_EQ(out->Width(), 60);
    EXPECT_EQ(out->Height(), 30);
}

// Passing nullptr either way must leave the 1-pixel working bitmap as it was. Freeing the window
// the unit variable points at must reset that variable to nullptr.
TEST_F(BitmapEditorTest, TheUnitVariableClearsWhenItsWindowIsFreedAndNilIsIgnored) {
    BitmapEditor = Editor.get();
    Editor->AssignFromBitmap(nullptr);
    Editor->AssignToBitmap(nullptr);
    EXPECT_EQ(Editor->WorkingBitmap()->Width(), 1);
    Editor.reset();
    EXPECT_EQ(BitmapEditor, nullptr);
}

}  // namespace
