// The image list designer: its stored form, the pictures it shows and adds,
// Delete and Clear, and what OK and Cancel leave in the image list, also
// before the box has loaded the pictures of its files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "controls/sx_actions.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_window.h"
#include "controls/sx_extctrls_imagelist.h"
#include "designers/sx_dsgn_imglist.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_filter.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"
#include "tests/support/oversized_picture.h"
#include "tests/support/temp_dir.h"

namespace {

// Tests compare pixels read back from the list or the box with these values; only their equality
// matters.
constexpr std::uint32_t Red = 0xFF0000FFu;
constexpr std::uint32_t Blue = 0xFFFF0000u;

// A Side x Side picture file of one opaque colour.
std::string PictureFile(const TTempDir& Folder, const std::string& Name, int Side, std::uint32_t Colour) {
    TsxBitmap picture(Side, Side);
    // Every pixel gets Colour, and BitmapChanged comes before the save. A failed save fails the
    // test, yet the path is still returned.
    std::fill(picture.Bits(), picture.Bits() + Side * Side, Colour);
    picture.BitmapChanged();
    const std::string file = Folder.File(Name);
    EXPECT_TRUE(picture.SaveToFile(file));
    return file;
}

// A Side x Side picture file of noise, whose coded pixels outweigh its header.
std::string NoiseFile(const TTempDir& Folder, const std::string& Name, int Side = 64) {
    TsxBitmap picture(Side, Side);
    // The seed is fixed, so this linear congruential step gives the same noise on every run and
    // the files are cut at the same data each time.
    std::uint32_t seed = 7;
    for (int i = 0; i < Side * Side; ++i) {
        seed = seed * 1664525u + 1013904223u;
        picture.Bits()[i] = seed | 0xFF000000u;
    }
    picture.BitmapChanged();
    const std::string file = Folder.File(Name);
    EXPECT_TRUE(picture.SaveToFile(file));
    return file;
}

std::uint32_t PixelAt(const TsxBitmap& Bitmap, int X, int Y) {
    // Bits is row-major with Width pixels per row; the cast makes Y * Width a size_t product. In a
    // 32-wide picture, (5, 5) is index 5 * 32 + 5 = 165.
    return Bitmap.Bits()[static_cast<std::size_t>(Y) * Bitmap.Width() + X];
}

class ImageListDesignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sxLoadDefaultStyle();
        List.reset(new TsxImageList(nullptr));
        // Records the filter and the multi-select option it is shown, then answers with Chosen; an
        // empty Chosen answers as a cancelled dialog.
        SetFileDialogChooser([this](const TOpenDialog& Dialog) {
            SeenFilter = Dialog.Filter();
            SeenMultiSelect = Dialog.Options().Contains(ofAllowMultiSelect);
            return TFileDialogAnswer{!Chosen.empty(), Chosen, 0};
        });
        // Every message box is recorded in Told and answered OK, so no real box is shown.
        SetMessageBoxAnswerer([this](const TMessageBoxRequest& Request) {
            Told.push_back(Request.Text);
            return mrOk;
        });
    }
    void TearDown() override {
        // The window is freed before both hooks are reset to empty.
        Window.reset();
        SetFileDialogChooser({});
        SetMessageBoxAnswerer({});
    }

    TfrmDsgnImageList& Open() {
        // Replaces any earlier window with one built from the stored form "frmdsgnimagelist" and
        // loads List's pictures into its box. The reference holds until the next Open or TearDown.
        Window.reset(CreateForm<TfrmDsgnImageList>(nullptr, "frmdsgnimagelist"));
        Window->ShowPictures(*List);
        return *Window;
    }
    TsxImageListBox& Box() { return *Window->ImageList; }
    void AddBitmap(int Side, std::uint32_t Colour) {
        // Adds a solid picture to List directly, bypassing the designer.
        TsxBitmap picture(Side, Side);
        std::fill(picture.Bits(), picture.Bits() + Side * Side, Colour);
        List->AddBitmap(&picture);
    }

    TOwned<TsxImageList> List;
    TOwned<TfrmDsgnImageList> Window;
    TTempDir Folder;
    std::vector<std::string> Chosen;
    std::string SeenFilter;
    bool SeenMultiSelect = false;
    std::vector<std::string> Told;
};

TEST_F(ImageListDesignerTest, StoredFormIsABorderlessCentredHudWindowAroundTheBox) {
    TfrmDsgnImageList& form = Open();
    EXPECT_EQ(form.Width(), 501);
    EXPECT_EQ(form.Height(), 361);
    EXPECT_EQ(form.BorderStyle(), bsNone);
    EXPECT_EQ(form.Position(), poScreenCenter);
    EXPECT_EQ(form.Caption(), "ImageList Designer");
    EXPECT_TRUE(form.sxScene1->Transparency());
    EXPECT_EQ(form.HudWindow1->Text(), u"ImageList Designer");
    TsxImageListBox& box = Box();
    EXPECT_EQ(box.Position()->Point(), (TsxPoint{26, 77}));
    EXPECT_EQ(box.Width(), 451);
    EXPECT_EQ(box.Height(), 225);
    EXPECT_EQ(box.Resource(), "listboxstyle");
    EXPECT_EQ(box.Columns(), 4);
    EXPECT_FALSE(box.ShowFileName());
    EXPECT_FALSE(box.UseThumbnails());
    EXPECT_TRUE(box.DisableFocusEffect());
    EXPECT_EQ(form.HudButton1->ModalResult(), mrOk);
    EXPECT_TRUE(form.HudButton1->Default());
    EXPECT_EQ(form.btnCancel->ModalResult(), mrCancel);
    EXPECT_TRUE(form.btnCancel->Cancel());
}

TEST_F(ImageListDesignerTest, ShowsTheListsPicturesInItemsOfItsSize) {
    AddBitmap(32, Red);
    AddBitmap(32, Blue);
    Open();
    // Items take the list's 32 x 32 size and keep the order of adding, so item 1 is the picture
    // added second.
    ASSERT_EQ(Box().GetCount(), 2);
    EXPECT_EQ(Box().ItemWidth(), 32);
    EXPECT_EQ(Box().ItemHeight(), 32);
    ASSERT_NE(Box().ItemImage(1), nullptr);
    const TsxBitmap& shown = *Box().ItemImage(1)->Bitmap();
    ASSERT_EQ(shown.Width(), 32);
    EXPECT_EQ(PixelAt(shown, 5, 5), Blue);
}

TEST_F(ImageListDesignerTest, OkOnAnEmptyListLeavesItAndItsPlatformImagesEmpty) {
    // The one entry is 32 * 32 * 4 bytes of 0xFF in raw pixels. Storing the box opened on this
    // list must bring both BitmapCount and Count back to 0.
    List->Add(TImageListPixels(32 * 32 * 4, 0xFF));
    ASSERT_EQ(List->Count(), 1);
    Open().StorePictures(*List);
    EXPECT_EQ(List->BitmapCount(), 0);
    EXPECT_EQ(List->Count(), 0);
}

TEST_F(ImageListDesignerTest, AddedFilesAreFittedIntoTheListSizeOnOkBeforeTheyLoaded) {
    // notes.txt is only a path and is never written. Of the three chosen paths, only the two
    // picture files become items.
    Chosen = {PictureFile(Folder, "large.png", 64, Red), Folder.File("notes.txt"),
              PictureFile(Folder, "small.png", 16, Blue)};
    Open().btnAddFilesClick(nullptr);
    EXPECT_TRUE(SeenMultiSelect);
    // The dialog allows several files and offers the default filter class's file types.
    EXPECT_EQ(SeenFilter, DefaultFilterClass->GetFileTypes());
    ASSERT_EQ(Box().GetCount(), 2) << "only picture files";
    auto* first = dynamic_cast<TsxImageListBoxItem*>(Box().ItemByIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->LoadPending()) << "never painted, so never loaded";

    // Storing before any paint forces the pending loads. The 64 picture is scaled down to 32, so
    // red reaches both corners. The 16 picture is placed unscaled at offset (32 - 16) / 2 = 8, so
    // pixels 8 to 23 are blue and 7 and 24 stay 0.
    Window->StorePictures(*List);
    ASSERT_EQ(List->BitmapCount(), 2);
    const TsxBitmap& large = *List->GetBitmap(0);
    ASSERT_EQ(large.Width(), 32);
    ASSERT_EQ(large.Height(), 32);
    EXPECT_EQ(PixelAt(large, 0, 0), Red);
    EXPECT_EQ(PixelAt(large, 31, 31), Red);
    const TsxBitmap& small = *List->GetBitmap(1);
    ASSERT_EQ(small.Width(), 32);
    ASSERT_EQ(small.Height(), 32);
    EXPECT_EQ(PixelAt(small, 16, 16), Blue) << "centred";
    EXPECT_EQ(PixelAt(small, 8, 8), Blue);
    EXPECT_EQ(PixelAt(small, 7, 7), 0u) << "transparent around it";
    EXPECT_EQ(PixelAt(small, 24, 24), 0u);
}

// Each file of an Add whose picture cannot be read is left out, leaving no
// slot, and named with why, as the main window tells it: a sentence each, in
// the dialog's order, in one message. Pictures cut short have a sound header:
// only their decode tells.
TEST_F(ImageListDesignerTest, FilesWhosePictureCannotBeReadAreNamedWithWhyAndNotAdded) {
    const std::string good = PictureFile(Folder, "good.png", 16, Red);
    const std::string fake = Folder.File("fake.png");
    std::ofstream(fake) << "a text file named like a picture";
    const std::string empty = Folder.File("empty.jpg");
    // The temporary stream creates a file of length zero.
    std::ofstream{empty};
    const std::string fourBytes = Folder.File("four bytes.png");
    // Binary mode and an explicit length write all four bytes, zero bytes included.
    std::ofstream(fourBytes, std::ios::binary).write("\0\0\3\0", 4);
    const std::string cutPng = NoiseFile(Folder, "cut.png"), cutJpeg = NoiseFile(Folder, "cut.jpg");
    // Noise makes the pixel data outweigh the header, so cutting the PNG to half and the JPEG to
    // three quarters leaves a header that still reads as sound.
    std::filesystem::resize_file(cutPng, std::filesystem::file_size(cutPng) / 2);
    std::filesystem::resize_file(cutJpeg, std::filesystem::file_size(cutJpeg) * 3 / 4);
    // This path is never created.
    const std::string missing = Folder.File("missing.png");
    const std::string notAPicture = "it is not a picture of any kind the program reads";
    auto told = [](const std::string& File, const std::string& Why) {
        return "The picture \"" + File + "\" could not be read: " + Why + ".";
    };
    struct Case {
        const char* What;
        std::vector<std::string> Files;
        std::string Told;
    };
    for (const Case& c : {
             Case{"a text file", {fake, good}, told(fake, notAPicture)},
             Case{"an empty file", {good, empty}, told(empty, "it is empty")},
             Case{"a file gone since it was chosen", {missing, good}, told(missing, "it no longer exists")},
             Case{"a PNG cut short", {cutPng, good}, told(cutPng, "it is cut short or damaged (the data ends early)")},
             Case{"a JPEG cut short", {good, cutJpeg},
                  told(cutJpeg, "it is cut short or damaged (Corrupt JPEG data: premature end of data segment)")},
             Case{"a header of 3 x 0 pixels", {fourBytes, good}, told(fourBytes, notAPicture)},
             Case{"three of them", {cutPng, good, fake, empty},
                  told(cutPng, "it is cut short or damaged (the data ends early)") + "\n" + told(fake, notAPicture) +
                      "\n" + told(empty, "it is empty")},
         }) {
        // Each case gets a fresh list and an empty Told, so only this Add's messages count. Open
        // replaces the previous case's window.
        SCOPED_TRACE(c.What);
        Told.clear();
        List.reset(new TsxImageList(nullptr));
        Chosen = c.Files;
        Open().btnAddFilesClick(nullptr);
        ASSERT_EQ(Box().GetCount(), 1) << "only the picture";
        auto* item = dynamic_cast<TsxImageListBoxItem*>(Box().ItemByIndex(0));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->FileName(), good);
        // One message per Add: its sentences are joined with "\n" in the dialog's order, as the
        // three-file case shows.
        EXPECT_EQ(Told, std::vector<std::string>{c.Told}) << "one message for all";
        Window->StorePictures(*List);
        // Failed files leave no slot behind: only the good picture is stored.
        EXPECT_EQ(List->BitmapCount(), 1);
    }
}

TEST_F(ImageListDesignerTest, PicturesTooLargeToLoadAreNamedWithTheirSizeAndNotAdded) {
    const std::string large = Folder.File("large.png");
    // The expected message carries the oversized picture's dimensions and the loader's limit.
    ASSERT_TRUE(WriteOversizedPng(large));
    const std::string good = PictureFile(Folder, "good.png", 16, Red);
    Chosen = {large, good};
    Open().btnAddFilesClick(nullptr);
    ASSERT_EQ(Box().GetCount(), 1) << "only the picture that loads";
    auto* item = dynamic_cast<TsxImageListBoxItem*>(Box().ItemByIndex(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->FileName(), good);
    EXPECT_EQ(Told, std::vector<std::string>{"The picture \"" + large +
                                             "\" could not be read: it is 20000 x 20000 pixels, and the program reads "
                                             "pictures of at most 8192 x 8192 pixels (or as many in another shape)."});
}

TEST_F(ImageListDesignerTest, APictureUndecodableByOkStaysAsATransparentOne) {
    const std::string broken = PictureFile(Folder, "broken.png", 16, Red);
    Chosen = {broken};
    Open().btnAddFilesClick(nullptr);
    // Spoilt after it was added, before it was ever shown.
    std::ofstream(broken) << "not a picture";
    Window->StorePictures(*List);
    ASSERT_EQ(List->BitmapCount(), 1);
    const TsxBitmap& stored = *List->GetBitmap(0);
    ASSERT_EQ(stored.Width(), 32);
    // The failed picture is still stored, as 32 x 32 with all 32 * 32 pixels zero, rather than
    // dropped.
    EXPECT_TRUE(std::all_of(stored.Bits(), stored.Bits() + 32 * 32, [](std::uint32_t P) { return P == 0; }));
}

TEST_F(ImageListDesignerTest, DeleteTakesOnlyTheChosenPictureAndClearTakesAll) {
    AddBitmap(32, Red);
    AddBitmap(32, Blue);
    Open();
    // Index -1 means no selection, and Delete then leaves both items.
    Box().SetItemIndex(-1);
    Window->btnDeleteClick(nullptr);
    EXPECT_EQ(Box().GetCount(), 2) << "nothing without a selection";
    Box().SetItemIndex(0);
    Window->btnDeleteClick(nullptr);
    ASSERT_EQ(Box().GetCount(), 1);
    Window->StorePictures(*List);
    ASSERT_EQ(List->BitmapCount(), 1);
    // Deleting index 0 removed the red picture, so the blue one is what remains.
    EXPECT_EQ(PixelAt(*List->GetBitmap(0), 3, 3), Blue);
    // Clear acts on the box only. The list keeps what StorePictures gave it.
    Window->btnClearClick(nullptr);
    EXPECT_EQ(Box().GetCount(), 0);
}

// Name labels the instance, Result is the modal result the window is closed with, and CountAfter
// is List's expected BitmapCount afterwards.
struct EndCase {
    const char* Name;
    TModalResult Result;
    int CountAfter;
};

class ImageListDesignerEnds : public ImageListDesignerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ImageListDesignerEnds, OnlyOkReplacesThePicturesAndTheWindowIsForgotten) {
    AddBitmap(32, Red);
    AddBitmap(32, Blue);
    TfrmDsgnImageList* seen = nullptr;
    // QueueCall runs the lambda from the modal loop of ShowImageListDesigner. An ASSERT failure
    // there leaves only the lambda, and the EXPECT_NE after the call catches a lambda that never
    // ran.
    QueueCall([&] {
        seen = ImageListDesigner;
        ASSERT_NE(seen, nullptr);
        EXPECT_TRUE(seen->IsModal());
        seen->ImageList->SetItemIndex(0);
        // One of the two pictures is deleted, so OK stores 1 and Cancel leaves the list's 2.
        seen->btnDeleteClick(nullptr);
        seen->SetModalResult(GetParam().Result);
    });
    ShowImageListDesigner(List.get());
    EXPECT_NE(seen, nullptr);
    // Once the modal call returns, the global no longer points to the freed window.
    EXPECT_EQ(ImageListDesigner, nullptr);
    EXPECT_EQ(List->BitmapCount(), GetParam().CountAfter);
}

// The third argument names each instance after its Name field, "Ok" or "Cancel".
INSTANTIATE_TEST_SUITE_P(Ends, ImageListDesignerEnds,
                         ::testing::Values(EndCase{"Ok", mrOk, 1}, EndCase{"Cancel", mrCancel, 2}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ImageListDesignerTest, PicturesStillLoadingAreReadOnOkAndDroppedWithTheWindow) {
    for (int i = 0; i < 6; ++i) Chosen.push_back(PictureFile(Folder, "p" + std::to_string(i) + ".png", 64, Red));
    Open().btnAddFilesClick(nullptr);
    // Painting the whole 501 x 361 form starts the items' loaders, so LoadPending is false before
    // the store.
    RenderControl(*Window->sxScene1, {{0, 0, 501, 361}});
    auto* first = dynamic_cast<TsxImageListBoxItem*>(Box().ItemByIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->LoadPending()) << "painted: its loader has started";
    // StorePictures still yields all six pictures at 32 x 32, with red at the centre.
    Window->StorePictures(*List);
    ASSERT_EQ(List->BitmapCount(), 6);
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(List->GetBitmap(i)->Width(), 32);
        EXPECT_EQ(PixelAt(*List->GetBitmap(i), 16, 16), Red) << i;
    }
    Window.reset();
    // The loaders' hand-overs come in after the window has gone.
    for (int i = 0; i < 20; ++i) Application()->ProcessMessages();
    SUCCEED();
}

}  // namespace
