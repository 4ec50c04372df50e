// Saving from the main window: the proposed names, a cancelled dialog, the
// three formats as the previews show them, and failures told to the user
// with no file left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_popupbox.h"
#include "scene/sx_objects_image.h"
#include "tests/app/main_form_fixture.h"

using namespace mainform;
using namespace icontest;

namespace {

enum { fmIcns, fmIco, fmPng };

class SavingTest : public MainFormTest {
protected:
    // The window with every preview as a composed style would leave it.
    TfrmMain& OpenComposed() {
        TfrmMain& f = OpenWith(64, 64);
        const std::pair<TsxImage*, int> previews[] = {{f.image16, 16}, {f.image32, 32},   {f.image48, 48},
                                                      {f.image64, 64}, {f.image128, 128}, {f.image256, 256}};
        for (const auto& [image, size] : previews) {
            TOwned<TsxBitmap> icon(new TsxBitmap(size, size));
            icon->Clear(0xFF3366CC);
            image->SetBitmap(icon.get());
        }
        return f;
    }
    std::vector<std::uint8_t> Read(const std::string& FileName) {
        std::ifstream file(FileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_F(SavingTest, EachFormatProposesMyiconWithItsExtensionOnEveryClick) {
    TfrmMain& f = OpenComposed();
    for (int format : {fmIcns, fmIco, fmIco, fmPng}) {
        f.popupFormat->SetItemIndex(format);
        f.icoSave->SetFileName("earlier.ico");
        f.btnSaveClick(f.btnSave);
    }
    EXPECT_EQ(Proposed, (std::vector<std::string>{"myicon.icns", "myicon.ico", "myicon.ico", "myicon.png"}));
    EXPECT_TRUE(Work.Names().empty()) << "every dialog was cancelled";
    EXPECT_TRUE(Messages.empty());
}

TEST_F(SavingTest, TheFirstSaveAfterStartUpIsAnIcnsFileWithEverySize) {
    TfrmMain& f = OpenComposed();
    NextAnswer = TFileDialogAnswer::Chosen(Work.File("out.icns"));
    f.btnSaveClick(f.btnSave);
    ASSERT_EQ(Proposed, std::vector<std::string>{"myicon.icns"});
    const std::vector<std::uint8_t> bytes = Read(Work.File("out.icns"));
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(FourCC(bytes, 0), "icns");
    EXPECT_EQ(ReadBE32(bytes, 4), bytes.size());
    EXPECT_TRUE(Messages.empty());
}

TEST_F(SavingTest, IcoAndPngFilesHoldThePreviewsAsShown) {
    TfrmMain& f = OpenComposed();
    f.popupFormat->SetItemIndex(fmIco);
    NextAnswer = TFileDialogAnswer::Chosen(Work.File("out.ico"));
    f.btnSaveClick(f.btnSave);
    const std::vector<std::uint8_t> ico = Read(Work.File("out.ico"));
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(ReadLE16(ico, 2), 1);
    EXPECT_EQ(ReadLE16(ico, 4), 6);

    f.popupFormat->SetItemIndex(fmPng);
    NextAnswer = TFileDialogAnswer::Chosen(Work.File("out.png"));
    f.btnSaveClick(f.btnSave);
    TOwned<TsxBitmap> png(new TsxBitmap(1, 1));
    ASSERT_TRUE(png->LoadFromFile(Work.File("out.png")));
    EXPECT_EQ(png->Width(), 256);
    EXPECT_EQ(png->Height(), 256);
    EXPECT_EQ(PixelAt(*png, 128, 128), PixelAt(*f.image256->Bitmap(), 128, 128));
    EXPECT_TRUE(Messages.empty());
}

TEST_F(SavingTest, FailuresAreToldAndLeaveNoFile) {
    TfrmMain& f = OpenComposed();
    struct TCase {
        int Format;
        std::string FileName;
    };
    const std::string noFolder = Work.File("missing/out");
    for (const TCase& c : {TCase{fmPng, Work.File("out.xyz")}, TCase{fmPng, Work.File("out")},
                           TCase{fmPng, noFolder + ".png"}, TCase{fmIcns, noFolder + ".icns"},
                           TCase{fmIco, noFolder + ".ico"}}) {
        Messages.clear();
        f.popupFormat->SetItemIndex(c.Format);
        NextAnswer = TFileDialogAnswer::Chosen(c.FileName);
        f.btnSaveClick(f.btnSave);
        EXPECT_EQ(Messages.size(), 1u) << c.FileName;
        EXPECT_FALSE(std::filesystem::exists(c.FileName)) << c.FileName;
    }
    EXPECT_TRUE(Work.Names().empty());
}

TEST_F(SavingTest, WithoutComposedPreviewsNothingIsWrittenAndTheUserIsTold) {
    TfrmMain& f = OpenWith(64, 64);
    for (int format : {fmIcns, fmIco, fmPng}) {
        Messages.clear();
        f.popupFormat->SetItemIndex(format);
        NextAnswer = TFileDialogAnswer::Chosen(Work.File("out"));
        f.btnSaveClick(f.btnSave);
        EXPECT_EQ(Messages.size(), 1u);
    }
    EXPECT_TRUE(Proposed.empty()) << "no dialog is shown";
    EXPECT_TRUE(Work.Names().empty());
}

}  // namespace
