// The window's style list: one item per readable style file in name order,
// each with its thumbnail, the first chosen by the first picture, and an
// empty list leaving the previews alone; what the user is told about a
// styles folder that gives no style or holds damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/style_item.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_listbox_variants.h"
#include "platform/rtl/streams.h"
#include "scene/sx_objects_image.h"
#include "style_artwork.h"
#include "style_file_writer.h"
#include "tests/app/main_form_fixture.h"
#include "tests/codec/uniform_pictures.h"
#include "tests/support/captured_stderr.h"

using namespace mainform;

namespace {

namespace fs = std::filesystem;

// Folders of shipped styles and of damaged style files, both taken from build-time macros.
const fs::path Shipped(GLYPHARY_STYLES_DIR);
const fs::path Damaged(GLYPHARY_FAULT_STYLES_DIR);

class StyleListTest : public MainFormTest {
protected:
    // The target name sets the list order, since items follow file-name order.
    void AddStyle(const fs::path& From, const std::string& As) { fs::copy_file(From, Styles.File(As)); }
    void AddStyle(const TStyleFileContent& Content, const std::string& As) {
        // WriteStyleFile turns the content into file bytes, which are written in binary mode so no
        // byte is translated.
        const std::vector<std::uint8_t> bytes = WriteStyleFile(Content);
        std::ofstream(Styles.File(As), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// Samples two pixels in from each corner, e.g. (2, 2) and (45, 45) on a 48-pixel bitmap, away from
// the very edge.
void ExpectQuarters(TsxBitmap& B) {
    const int a = 2, b = B.Width() - 3;
    EXPECT_EQ(PixelAt(B, a, a), Red);
    EXPECT_EQ(PixelAt(B, b, a), Green);
    EXPECT_EQ(PixelAt(B, a, b), Blue);
    EXPECT_EQ(PixelAt(B, b, b), White);
}

TEST_F(StyleListTest, WithoutStyleFilesTheListIsEmptyAndThePreviewsKeepTheirStoredPixel) {
    TfrmMain& f = OpenWith(512, 512);
    EXPECT_EQ(f.listStyle->GetCount(), 0);
    // With no items the list has no chosen index, so no styled icon exists and every preview keeps
    // its 1 x 1 bitmap.
    EXPECT_LT(f.listStyle->ItemIndex(), 0);
    EXPECT_EQ(f.Styled256(), nullptr);
    for (TsxImage* preview : {f.image16, f.image32, f.image48, f.image64, f.image128, f.image256}) {
        EXPECT_EQ(preview->Bitmap()->Width(), 1);
        EXPECT_EQ(preview->Bitmap()->Height(), 1);
    }
}

// The user is told once, with the folder to put style files in, and whether
// it is there at all.
TEST_F(StyleListTest, AFolderWithoutAReadableStyleIsToldOnceNamingIt) {
    struct TCase {
        const char* Name;
        std::vector<fs::path> Files;
        bool Missing;
    };
    const std::string holdsNone = "\" holds no style file that can be read, so no icon can be made or saved.";
    const std::string isMissing = "\" is missing, so no icon can be made or saved.";
    // The three cases are an empty folder, a folder path that does not exist, and a folder holding
    // only an unreadable file.
    for (const TCase& c : {TCase{"empty", {}, false}, TCase{"missing", {}, true},
                           TCase{"only damaged", {Damaged / "older-signature.wisp"}, false}}) {
        icontest::TTempDir folder;
        // The damaged file keeps its own name, so the message can be checked for it.
        for (const fs::path& file : c.Files) fs::copy_file(file, folder.File(file.filename().string()));
        const std::string path = c.Missing ? folder.File("nowhere") : folder.Path();
        // The folder is set before Open, which is when the list is filled and the start-up message
        // is made.
        TfrmMain::SetStylesFolder(path);
        TfrmMain& f = Open();
        EXPECT_EQ(f.listStyle->GetCount(), 0) << c.Name;
        ASSERT_EQ(StartupMessages.size(), 1u) << c.Name;
        const std::string& message = StartupMessages[0];
        EXPECT_EQ(message.find("No icon style is installed"), 0u) << c.Name << ": " << message;
        // The folder is quoted with a trailing slash, followed by the tail that fits the case.
        EXPECT_NE(message.find("\"" + path + "/" + (c.Missing ? isMissing : holdsNone)), std::string::npos)
            << c.Name << ": " << message;
        // The damaged file is named only in the case that holds it.
        EXPECT_EQ(message.find("older-signature.wisp") != std::string::npos, !c.Files.empty()) << c.Name << ": " << message;
        // The window is closed so that the next case's Open builds a new one that reads its own
        // folder.
        Form.reset();
    }
}

TEST_F(StyleListTest, SaveSaysNoIconStyleIsInstalledWhenThatIsWhyThereIsNoIcon) {
    struct TCase {
        bool WithStyle;
        bool Missing;  // no styles folder at all
        std::string Expected;
    };
    const std::string missing = Styles.File("nowhere");
    for (const TCase& c : {TCase{false, false, "no icon style is installed (the styles folder \"" + Styles.Path() +
                                                   "/\" holds none that can be read)."},
                           TCase{false, true, "no icon style is installed (the styles folder \"" + missing +
                                                  "/\" is missing)."},
                           TCase{true, false, "no icon style has been applied"}}) {
        // Only the third case copies a style, so the copy never meets an existing file.
        if (c.WithStyle) AddStyle(Shipped / "01-plain.wisp", "plain.wisp");
        TfrmMain::SetStylesFolder(c.Missing ? missing : Styles.Path());
        // No start-up picture, so nothing is composed even with a style.
        TfrmMain& f = Open();
        f.btnSaveClick(f.btnSave);
        ASSERT_EQ(Messages.size(), 1u) << c.Expected;
        EXPECT_NE(Messages[0].find(c.Expected), std::string::npos) << Messages[0];
        // The styles folder is named only when the missing style is the reason there is no icon.
        EXPECT_EQ(Messages[0].find(Styles.Path()) != std::string::npos, !c.WithStyle) << Messages[0];
        Form.reset();
    }
}

TEST_F(StyleListTest, ReadableFilesMakeItemsInNameOrderAndDamagedOnesAreSkipped) {
    // Only c.wisp and e.wisp can be read; the damaged ones take the names around them to test both
    // skipping and ordering.
    AddStyle(Shipped / "07-tilted-card.wisp", "c.wisp");
    AddStyle(Damaged / "older-signature.wisp", "a.wisp");
    AddStyle(Damaged / "cut-at-236.wisp", "b.wisp");
    AddStyle(Damaged / "count-at-628-huge.wisp", "d.wisp");
    AddStyle(Shipped / "01-plain.wisp", "e.wisp");
    TStyleFileContent undecodable;
    // Record 6, layer 2 holds bytes that are not an image, so decoding the layer fails.
    undecodable.Records[6].Layers[2] = TStyleFileLayer{"style", {'n', 'o', 't', ' ', 'p', 'n', 'g'}};
    AddStyle(undecodable, "f.wisp");
    // Layers whose decoders would print about them on the terminal.
    TStyleFileContent damagedPng;
    damagedPng.Records[6].Layers[0] = TStyleFileLayer{"texture", MakePngWithBrokenStream(48, 48, 8, 6, {1, 2, 3, 4})};
    AddStyle(damagedPng, "g.wisp");
    TStyleFileContent cutJpeg;
    TsxBitmap noise(64, 64);
    // The seed gives the same pseudo-random pixels on every run, with alpha forced opaque.
    std::uint32_t seed = 5;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) noise.GetScanline(y)[x] = (seed = seed * 1664525u + 1013904223u) | 0xFF000000u;
    TMemoryStream jpeg;
    ASSERT_TRUE(noise.SaveToStream(jpeg));
    std::vector<std::uint8_t> jpegBytes = jpeg.Bytes();
    // Half of the saved bytes are kept, so the layer is cut short partway through its data.
    jpegBytes.resize(jpegBytes.size() / 2);
    cutJpeg.Records[6].Layers[1] = TStyleFileLayer{"mask", jpegBytes};
    AddStyle(cutJpeg, "h.wisp");
    // Stderr is captured during Open to check that the decoders of the broken layers print
    // nothing.
    TCapturedStderr terminal;
    TfrmMain& f = OpenWith(512, 512);
    EXPECT_EQ(terminal.Stop(), "") << "the box tells of them";
    ASSERT_EQ(f.listStyle->GetCount(), 2);
    // Placement kind 1 belongs to the tilted card (c.wisp) and kind 0 to the plain style (e.wisp),
    // which shows that name order was kept.
    EXPECT_EQ(f.StyleItem(0)->Style().Placement.Kind, 1) << "c.wisp comes first";
    EXPECT_EQ(f.StyleItem(1)->Style().Placement.Kind, 0);
    EXPECT_EQ(f.listStyle->ItemIndex(), 0) << "the first picture chooses the first style";
    // The damaged files together in one box, in name order, the good ones not at all.
    ASSERT_EQ(StartupMessages.size(), 1u);
    // One message lists every skipped file in name order and names no readable one.
    EXPECT_EQ(StartupMessages[0], "These style files in \"" + Styles.Path() +
                                      "/\" could not be read and are left out: a.wisp, b.wisp, d.wisp, f.wisp, "
                                      "g.wisp, h.wisp.");
}

TEST_F(StyleListTest, AnItemIsSixtyWideAndShowsItsStyleOfTheSelectionAt48Pixels) {
    AddStyle(Shipped / "01-plain.wisp", "plain.wisp");
    AddStyle(Shipped / "02-glossy-tile.wisp", "tile.wisp");
    TfrmMain& f = OpenWith(512, 512);
    ASSERT_EQ(f.listStyle->GetCount(), 2);
    TsxStyleItem& plain = *f.StyleItem(0);
    EXPECT_EQ(plain.Width(), TsxStyleItem::ItemWidth);
    EXPECT_FALSE(plain.Stored());
    ASSERT_EQ(plain.ResultImage()->ResourceName(), "result");
    // With hit testing off on the thumbnail, a click on it selects the list item.
    EXPECT_FALSE(plain.ResultImage()->HitTest()) << "clicks reach the list";
    // The thumbnail fills the item but for a margin of 4 on every side.
    const TsxImage& result = *plain.ResultImage();
    // The item must be taller than the two 4-pixel margins for the thumbnail to have a positive
    // height.
    ASSERT_GT(plain.Height(), 8);
    EXPECT_EQ(result.Position()->Point(), (TsxPoint{4, 4}));
    EXPECT_EQ(result.Width(), plain.Width() - 8);
    EXPECT_EQ(result.Height(), plain.Height() - 8);
    TsxBitmap& thumbnail = *plain.Thumbnail();
    EXPECT_EQ(thumbnail.Width(), 48);
    EXPECT_EQ(thumbnail.Height(), 48);
    // The start selection sits on the middle of the picture, across its quarters.
    ExpectQuarters(thumbnail);
    // Pixel (24, 2) lies on the top edge of the thumbnail, where the tile's look differs from the
    // plain crop.
    EXPECT_NE(PixelAt(*f.StyleItem(1)->Thumbnail(), 24, 2), PixelAt(thumbnail, 24, 2)) << "the tile's own look";
}

TEST_F(StyleListTest, ThumbnailsAreComposedAt48PixelsAndTheIconAt256WhateverTheTargetsWidth) {
    AddStyle(Shipped / "01-plain.wisp", "plain.wisp");
    TfrmMain& f = OpenWith(512, 512);
    TsxStyleItem& plain = *f.StyleItem(0);
    TsxBitmap target(48, 48);
    // The icon pass resizes a 48-wide target to 256.
    f.ComposeIcon(target, plain, cpIcon);
    EXPECT_EQ(target.Width(), 256) << "the icon pass, though the target was 48 wide";
    ExpectQuarters(target);
    TsxBitmap wide(300, 300);
    // The thumbnail pass resizes a 300-wide target to 48.
    f.ComposeIcon(wide, plain, cpThumbnail);
    EXPECT_EQ(wide.Width(), 48);
    ExpectQuarters(wide);
}

TEST_F(StyleListTest, ALayerOfAnotherSizeShowsWholeInTheIconAndEveryPreview) {
    // A 512-pixel top layer, clear but for its opaque blue bottom-right quarter.
    TsxBitmap top(512, 512);
    // Clear to 0 so the layer is transparent except for the quarter painted below.
    top.Clear(0);
    for (int y = 256; y < 512; ++y)
        for (int x = 256; x < 512; ++x) top.GetScanline(y)[x] = mainform::Blue;
    TStyleFileContent content;
    // A 512-pixel layer, twice the 256 icon, stored as PNG in the top layer slot of record 6.
    content.Records[6].Layers[3] = TStyleFileLayer{"top", artwork::EncodePng(top)};
    AddStyle(content, "large.wisp");
    TfrmMain& f = OpenWith(512, 512);
    ASSERT_EQ(f.listStyle->GetCount(), 1);
    for (TsxImage* preview : {f.image16, f.image32, f.image48, f.image64, f.image128, f.image256}) {
        TsxBitmap& icon = *preview->Bitmap();
        ASSERT_GE(icon.Width(), 16) << preview->Name();
        ASSERT_EQ(icon.Height(), icon.Width()) << preview->Name();
        const int n = icon.Width();
        // At a quarter of the width the crop shows through; at three quarters the layer's blue
        // corner is scaled into the icon, e.g. (4, 4) and (12, 12) at 16 pixels.
        EXPECT_EQ(PixelAt(icon, n / 4, n / 4), mainform::Red) << preview->Name() << ": the crop";
        EXPECT_EQ(PixelAt(icon, n * 3 / 4, n * 3 / 4), mainform::Blue) << preview->Name() << ": the layer's corner";
    }
}

}  // namespace
