// Saving from the main window: the proposed names, a cancelled dialog, the
// three formats as the previews show them, and failures told to the user
// with no file left behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_popupbox.h"
#include "scene/sx_objects_image.h"
#include "tests/app/main_form_fixture.h"
#include "tests/support/file_modes_bind.h"
#include "tests/support/file_size_limit.h"

using namespace mainform;
using namespace icontest;

namespace {

enum { fmIcns, fmIco, fmPng };

// Each size's preview in a colour of its own (pixels in memory order R, G, B,
// A read as one number), so that a size written in another's place shows.
const std::map<int, std::uint32_t> SizeColours = {{16, mainform::Red},  {32, mainform::Green},
                                                  {48, mainform::Blue}, {64, 0xFF00FFFF},
                                                  {128, 0xFFFF00FF},    {256, 0xFFFFFF00}};

std::uint32_t BgraToPixel(const std::vector<std::uint8_t>& Bytes, std::size_t At) {
    return Bytes.at(At + 2) | std::uint32_t{Bytes.at(At + 1)} << 8 | std::uint32_t{Bytes.at(At)} << 16 |
           std::uint32_t{Bytes.at(At + 3)} << 24;
}

class SavingTest : public MainFormTest {
protected:
    // The window with every preview as a composed style would leave it.
    TfrmMain& OpenComposed() {
        TfrmMain& f = OpenWith(64, 64);
        const std::pair<TsxImage*, int> previews[] = {{f.image16, 16}, {f.image32, 32},   {f.image48, 48},
                                                      {f.image64, 64}, {f.image128, 128}, {f.image256, 256}};
        for (const auto& [image, size] : previews) {
            TOwned<TsxBitmap> icon(new TsxBitmap(size, size));
            icon->Clear(SizeColours.at(size));
            image->SetBitmap(icon.get());
        }
        return f;
    }
    void SaveAs(TfrmMain& F, int Format, const std::string& FileName) {
        F.popupFormat->SetItemIndex(Format);
        NextAnswer = TFileDialogAnswer::Chosen(FileName);
        F.btnSaveClick(F.btnSave);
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

TEST_F(SavingTest, TheFirstSaveAfterStartUpIsAnIcnsFileWithEverySizeInItsPlace) {
    TfrmMain& f = OpenComposed();
    NextAnswer = TFileDialogAnswer::Chosen(Work.File("out.icns"));
    f.btnSaveClick(f.btnSave);
    ASSERT_EQ(Proposed, std::vector<std::string>{"myicon.icns"});
    const std::vector<std::uint8_t> bytes = Read(Work.File("out.icns"));
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(FourCC(bytes, 0), "icns");
    EXPECT_EQ(ReadBE32(bytes, 4), bytes.size());
    EXPECT_TRUE(Messages.empty());

    // Every element as an outside tool reads it: the 64-pixel preview has no place.
    const TToolRun run = RunTool("icns2png", {"-x", "out.icns"}, Work.Path());
    ASSERT_TRUE(run.Started) << "icns2png is missing (scripts/install-deps.sh installs icnsutils)";
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    for (int size : {16, 32, 48, 128, 256}) {
        const std::string n = std::to_string(size);
        TOwned<TsxBitmap> element(new TsxBitmap(1, 1));
        ASSERT_TRUE(element->LoadFromFile(Work.File("out_" + n + "x" + n + "x32.png"))) << n << ":\n" << run.Output;
        ASSERT_EQ(element->Width(), size);
        EXPECT_EQ(PixelAt(*element, size / 2, size / 2), SizeColours.at(size)) << n;
    }
}

TEST_F(SavingTest, IcoAndPngFilesHoldThePreviewsAsShown) {
    TfrmMain& f = OpenComposed();
    SaveAs(f, fmIco, Work.File("out.ico"));
    const std::vector<std::uint8_t> ico = Read(Work.File("out.ico"));
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(ReadLE16(ico, 2), 1);
    ASSERT_EQ(ReadLE16(ico, 4), 6);
    std::set<int> sizes;
    for (std::size_t entry = 6; entry < 6 + 6 * 16; entry += 16) {
        const int size = ico.at(entry) ? ico.at(entry) : 256;
        sizes.insert(size);
        // The first pixel written is the bottom row's first: blue, green, red, alpha.
        EXPECT_EQ(BgraToPixel(ico, ReadLE32(ico, entry + 12) + 40), SizeColours.at(size)) << size;
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 48, 64, 128, 256}));

    SaveAs(f, fmPng, Work.File("out.png"));
    TOwned<TsxBitmap> png(new TsxBitmap(1, 1));
    ASSERT_TRUE(png->LoadFromFile(Work.File("out.png")));
    ASSERT_EQ(png->Width(), 256);
    ASSERT_EQ(png->Height(), 256);
    EXPECT_EQ(PixelAt(*png, 128, 128), PixelAt(*f.image256->Bitmap(), 128, 128));
    EXPECT_TRUE(Messages.empty());
}

// A translucent preview shows whether the file kept its alpha channel.
TEST_F(SavingTest, APngImageIsPngWhateverTheNameEndsIn) {
    TfrmMain& f = OpenComposed();
    TOwned<TsxBitmap> translucent(new TsxBitmap(256, 256));
    translucent->Clear(0x80402010);
    f.image256->SetBitmap(translucent.get());
    struct TCase {
        std::string Typed, Written;
    };
    for (const TCase& c : {TCase{"a.jpg", "a.jpg.png"}, TCase{"b.bmp", "b.bmp.png"}, TCase{"c", "c.png"},
                           TCase{"d.PNG", "d.PNG"}, TCase{"e.png", "e.png"}}) {
        SaveAs(f, fmPng, Work.File(c.Typed));
        EXPECT_FALSE(c.Typed != c.Written && std::filesystem::exists(Work.File(c.Typed))) << c.Typed;
        const std::vector<std::uint8_t> bytes = Read(Work.File(c.Written));
        ASSERT_GE(bytes.size(), 8u) << c.Written;
        EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG") << c.Written;
        TOwned<TsxBitmap> png(new TsxBitmap(1, 1));
        ASSERT_TRUE(png->LoadFromFile(Work.File(c.Written))) << c.Written;
        ASSERT_EQ(png->Width(), 256);
        EXPECT_EQ(PixelAt(*png, 5, 5), PixelAt(*translucent, 5, 5)) << c.Written;
        EXPECT_EQ(PixelAt(*png, 5, 5) >> 24, 0x80u) << c.Written << ": alpha kept";
    }
    EXPECT_TRUE(Messages.empty());
}

// The format a file's first bytes say it is in; -1 for none of them.
int WrittenFormat(const std::vector<std::uint8_t>& Bytes) {
    if (Bytes.size() < 8) return -1;
    if (FourCC(Bytes, 0) == "icns") return fmIcns;
    if (ReadLE16(Bytes, 0) == 0 && ReadLE16(Bytes, 2) == 1) return fmIco;
    if (std::string(Bytes.begin() + 1, Bytes.begin() + 4) == "PNG") return fmPng;
    return -1;
}

// A name ending in another format's extension is asked about: Yes writes the
// chosen format under it, No brings the dialog back with it. Other names are
// not asked about.
TEST_F(SavingTest, ANameEndingInAnotherFormatsExtensionIsWrittenOnlyWhenTheUserSaysSo) {
    TfrmMain& f = OpenComposed();
    const std::string formatNames[] = {"Mac OS X Icon", "Windows Icon", "PNG Image"};
    struct TCase {
        int Format;
        std::string Typed;
        TModalResult Answer;  // mrNone: no question is expected
        std::string Written;  // empty: nothing is written
    };
    for (const TCase& c : {TCase{fmIcns, "a.png", mrYes, "a.png"}, TCase{fmIcns, "b.ICO", mrNo, ""},
                           TCase{fmIco, "c.icns", mrYes, "c.icns"}, TCase{fmIco, "d.Png", mrNo, ""},
                           TCase{fmPng, "e.ico", mrYes, "e.ico"}, TCase{fmPng, "f.icns", mrNo, ""},
                           TCase{fmIcns, "g", mrNone, "g.icns"}, TCase{fmIco, "h", mrNone, "h.ico"},
                           TCase{fmIcns, "i.ICNS", mrNone, "i.ICNS"}, TCase{fmIco, "j.txt", mrNone, "j.txt"},
                           TCase{fmIcns, "k.jpg", mrNone, "k.jpg"}}) {
        SCOPED_TRACE(c.Typed);
        std::vector<std::string> asked, proposed;
        SetMessageBoxAnswerer([&](const TMessageBoxRequest& Request) {
            asked.push_back(Request.Text);
            return c.Answer;
        });
        // The typed name, then a cancel should the dialog come back.
        SetFileDialogChooser([&](const TOpenDialog& Dialog) {
            proposed.push_back(Dialog.FileName());
            return proposed.size() == 1 ? TFileDialogAnswer::Chosen(Work.File(c.Typed))
                                        : TFileDialogAnswer::Cancelled();
        });
        SaveAs(f, c.Format, Work.File(c.Typed));

        if (c.Answer == mrNone) {
            EXPECT_TRUE(asked.empty()) << asked.front();
        } else {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0], "\"" + c.Typed + "\" ends in the extension of another format. Save it as " +
                                    formatNames[c.Format] + " anyway?");
        }
        ASSERT_EQ(proposed.size(), c.Answer == mrNo ? 2u : 1u);
        if (c.Answer == mrNo) {
            EXPECT_EQ(proposed[1], Work.File(c.Typed)) << "the name comes back to be mended";
        }
        if (c.Written.empty()) {
            EXPECT_TRUE(Work.Names().empty());
        } else {
            EXPECT_EQ(Work.Names(), std::vector<std::string>{c.Written});
            EXPECT_EQ(WrittenFormat(Read(Work.File(c.Written))), c.Format);
            std::filesystem::remove(Work.File(c.Written));
        }
    }
}

TEST_F(SavingTest, AnAppendedNameThatExistsIsReplacedOnlyWhenTheUserSaysSo) {
    TfrmMain& f = OpenComposed();
    std::ofstream(Work.File("kept.jpg.png")) << "older";
    SaveAs(f, fmPng, Work.File("kept.jpg"));  // the answerer says OK, not Yes
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find("kept.jpg.png"), std::string::npos) << Messages[0];
    EXPECT_EQ(Read(Work.File("kept.jpg.png")).size(), 5u);
    SetMessageBoxAnswerer([](const TMessageBoxRequest&) { return mrYes; });
    SaveAs(f, fmPng, Work.File("kept.jpg"));
    EXPECT_GT(Read(Work.File("kept.jpg.png")).size(), 5u);
}

// HOME set to Folder while it lives.
class TScopedHome {
public:
    explicit TScopedHome(const std::string& Folder) {
        if (const char* home = std::getenv("HOME")) FSaved = home;
        setenv("HOME", Folder.c_str(), 1);
    }
    ~TScopedHome() { FSaved ? setenv("HOME", FSaved->c_str(), 1) : unsetenv("HOME"); }
    TScopedHome(const TScopedHome&) = delete;
    TScopedHome& operator=(const TScopedHome&) = delete;

private:
    std::optional<std::string> FSaved;
};

// Where a bare name typed into the save dialog lands after what the user did
// before: the folder of the last save, else the loaded picture's, else home
// (the start-up sample's folder is the program's own). A save wins over a
// picture loaded after it: the user chose that folder last.
TEST_F(SavingTest, ATypedNameLandsInTheFolderOfTheLastSaveElseOfThePictureElseAtHome) {
    struct TStep {
        char Kind;           // 'L'oad a picture from Folder, 'S'ave into Folder, 'R'emove Folder
        std::string Folder;  // under the case's own folder
        int Format = fmPng;
    };
    struct TCase {
        const char* Name;
        std::vector<TStep> Steps;
        int Format;           // of the save whose dialog gets the bare name
        std::string LandsIn;  // empty: the home folder
    };
    const TCase cases[] = {
        {"the sample", {}, fmPng, ""},
        {"a loaded picture", {{'L', "pictures"}}, fmIco, "pictures"},
        {"a save after loading", {{'L', "pictures"}, {'S', "icons", fmIcns}}, fmIcns, "icons"},
        {"a save of another format", {{'S', "icons", fmPng}}, fmIco, "icons"},
        {"a picture loaded after a save", {{'S', "icons", fmIco}, {'L', "pictures"}}, fmPng, "icons"},
        {"two saves", {{'L', "pictures"}, {'S', "icons", fmIco}, {'S', "more", fmPng}}, fmIcns, "more"},
        {"the last save's folder gone",
         {{'L', "pictures"}, {'S', "icons", fmPng}, {'R', "icons"}},
         fmPng,
         "pictures"},
        {"the last save's folder gone, the sample shown", {{'S', "icons", fmIcns}, {'R', "icons"}}, fmIco, ""},
        {"the picture's folder gone", {{'L', "pictures"}, {'R', "pictures"}}, fmIcns, ""},
    };
    const char* extensions[] = {".icns", ".ico", ".png"};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir root, home;
        const TScopedHome homeSet(home.Path());
        TfrmMain& f = OpenComposed();
        for (const TStep& step : c.Steps) {
            const std::string folder = root.File(step.Folder);
            if (step.Kind == 'L') {
                std::filesystem::create_directories(folder);
                WriteQuartersPicture(folder + "/photo.png", 40, 30);
                ASSERT_TRUE(f.LoadPicture(folder + "/photo.png", 0));
            } else if (step.Kind == 'S') {
                std::filesystem::create_directories(folder);
                SaveAs(f, step.Format, folder + "/saved");
                ASSERT_TRUE(std::filesystem::exists(folder + "/saved" + extensions[step.Format]));
            } else {
                std::filesystem::remove_all(folder);
            }
        }
        SaveAs(f, c.Format, "typed");
        const std::string expected = c.LandsIn.empty() ? home.Path() : root.File(c.LandsIn);
        ASSERT_FALSE(StartFolders.empty());
        EXPECT_EQ(StartFolders.back(), expected + "/");
        EXPECT_TRUE(std::filesystem::exists(expected + "/typed" + extensions[c.Format]));
        EXPECT_TRUE(Messages.empty()) << Messages.front();
    }
}

// Each failure names the file once and says why after it, in a sentence of
// its own: the system's reason, or for a path through a file, that part.
TEST_F(SavingTest, FailuresAreToldWithTheSystemsReasonAndLeaveNoFile) {
    TfrmMain& f = OpenComposed();
    std::filesystem::create_directory(Work.File("locked"));
    ::chmod(Work.File("locked").c_str(), 0555);
    std::ofstream(Work.File("plain")) << "a file, not a folder";
    struct TCase {
        int Format;
        std::string FileName;
        std::string Failure;  // after the sentence
        bool Denied = false;  // refused by the folder's mode
        rlim_t MostBytes = RLIM_INFINITY;
    };
    const std::string noFolder = Work.File("missing/out"), notFolder = Work.File("plain/out");
    const std::string locked = Work.File("locked/out");
    const std::string plainIsAFile = "\"" + Work.File("plain") + "\" is a file, not a folder.";
    const TCase cases[] = {
        {fmPng, noFolder + ".png", "No such file or directory."},
        {fmIcns, noFolder + ".icns", "No such file or directory."},
        {fmIco, noFolder + ".ico", "No such file or directory."},
        {fmIco, notFolder + ".ico", plainIsAFile},
        {fmPng, Work.File("plain/deeper/out.png"), plainIsAFile},
        // The disk takes no more than the first 64 bytes.
        {fmPng, Work.File("large.png"), "File too large.", false, 64},
        {fmIcns, Work.File("large.icns"), "File too large.", false, 64},
        {fmIcns, locked + ".icns", "Permission denied.", true},
    };
    bool modesBind = true;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FileName);
        Messages.clear();
        {
            const TFileModesBind modes;
            if (c.Denied && !modes.Binds()) {
                modesBind = false;
                continue;
            }
            const TFileSizeLimit limit(c.MostBytes);
            ASSERT_TRUE(limit.Set());
            SaveAs(f, c.Format, c.FileName);
        }
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0], "The icon could not be saved to \"" + c.FileName + "\": " + c.Failure);
        EXPECT_FALSE(std::filesystem::exists(c.FileName));
    }
    std::vector<std::string> names = Work.Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"locked", "plain"}));
    EXPECT_TRUE(std::filesystem::is_empty(Work.File("locked")));
    ::chmod(Work.File("locked").c_str(), 0755);
    if (!modesBind) GTEST_SKIP() << "a folder's mode cannot refuse this process: the locked folder's row was left out";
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
