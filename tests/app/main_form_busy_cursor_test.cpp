// The busy pointer while the main window loads a picture or saves an icon:
// shown during the work, back afterwards, and back before a failure is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "canvas_quartz/sx_filter_macos.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_scrollbox.h"
#include "platform/rtl/utf.h"
#include "platform/ui/busy_cursor.h"
#include "scene/sx_objects_image.h"
#include "tests/app/main_form_fixture.h"

using namespace mainform;

namespace {

namespace probe {
// The pointer each decode from a file and each encode saw.
inline std::vector<TCursor> Seen;
// Every decode and encode raises instead.
inline bool Raise = false;
}  // namespace probe

class TCursorProbeCodec : public TsxFilterQuartz {
    SX_CLASS(TCursorProbeCodec, TsxFilterQuartz)
public:
    // Note runs before the call is handed on, so a decode that fails or throws still leaves one
    // entry in probe::Seen.
    bool LoadFromFile(const std::string& FileName, float Rotate, TsxBitmap& Bitmap) override {
        Note();
        return TsxFilterQuartz::LoadFromFile(FileName, Rotate, Bitmap);
    }
    // Asked why a load failed.
    TsxPoint GetImageSize(const std::string& FileName) override {
        // The load path asks for the size only after a decode has failed, so a failed load leaves
        // two entries here: the decode and then this query.
        Note();
        return TsxFilterQuartz::GetImageSize(FileName);
    }
    // This is the encode path the Save button reaches; saving one PNG icon leaves one entry in
    // probe::Seen.
    bool SaveToStream(TStream& Stream, TsxBitmap& Bitmap, const std::string& Format,
                      const std::string& Params) override {
        Note();
        return TsxFilterQuartz::SaveToStream(Stream, Bitmap, Format, Params);
    }

private:
    // The pointer is recorded before the throw, so a raising call still counts as seen. The
    // Exception then leaves the codec in place of a result, which the tests expect to pass out of
    // LoadPicture or to be told by Save.
    static void Note() {
        probe::Seen.push_back(ScreenCursor());
        if (probe::Raise) throw Exception("The codec failed.");
    }
};

// BusyCursorTest puts the probe codec in as the default filter class and records the pointer at
// each message box; TearDown puts back the class that was in force before.
class BusyCursorTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        // Set after the base SetUp, this answerer replaces the base one. It still fills Messages,
        // so Open can keep moving start-up messages into StartupMessages.
        SetMessageBoxAnswerer([this](const TMessageBoxRequest& Request) {
            Messages.push_back(Request.Text);
            AtMessage.push_back(ScreenCursor());
            return mrOk;
        });
        // The probe's state is inline globals shared by every test in this file, so entries and a
        // Raise left by an earlier test are cleared here.
        probe::Seen.clear();
        probe::Raise = false;
    }
    void TearDown() override {
        // The class is put back before the base TearDown destroys the form, so later tests decode
        // with the filter the fixture found even when this test failed part way.
        DefaultFilterClass = SavedCodec;
        MainFormTest::TearDown();
    }
    // The window with its previews composed in the plain style, the probe as
    // its codec from then on (the start-up picture decodes on a worker).
    TfrmMain& OpenProbed() {
        // A style in the folder makes start-up compose the previews; the width check on image256
        // shows that this happened.
        std::filesystem::copy_file(std::filesystem::path(GLYPHARY_STYLES_DIR) / "01-plain.wisp", Styles.File("1.wisp"));
        TfrmMain& f = OpenWith(300, 300);
        EXPECT_TRUE(Messages.empty());
        EXPECT_EQ(f.image256->Bitmap()->Width(), 256) << "no style was composed";
        // The swap comes only after Open, so the start-up picture, decoded on a worker, leaves no
        // entry in probe::Seen.
        DefaultFilterClass = sxFilterClass<TCursorProbeCodec>();
        return f;
    }

    // The member is initialised when the fixture is built, before SetUp, so it holds the class in
    // force before any swap.
    TsxFilterClass SavedCodec = DefaultFilterClass;
    // The pointer while each message box was up.
    std::vector<TCursor> AtMessage;
};

TEST_F(BusyCursorTest, APictureLoadsUnderTheBusyPointerFromTheDialogADropOrATurn) {
    TfrmMain& f = OpenProbed();
    const std::string picture = Work.File("picture.png");
    WriteQuartersPicture(picture, 40, 30);
    // The turn comes last because it reads again the file the two earlier routes loaded, so the
    // ImageFileName check still expects picture.
    const std::pair<const char*, std::function<void()>> loads[] = {
        {"dialog",
         [&] {
             NextAnswer = TFileDialogAnswer::Chosen(picture);
             f.btnLoadClick(f.btnLoad);
         }},
        {"drop",
         [&] {
             TsxDragObject drop;
             drop.Files.push_back(UTF8ToUTF16(picture));
             f.scrollSourceDragDrop(f.scrollSource, drop, {0, 0});
         }},
        {"turn", [&] { f.btnRotateRightClick(f.btnRotateRight); }},
    };
    for (const auto& [how, load] : loads) {
        // The entries are cleared on each round, so each route must decode exactly once under
        // crHourGlass, with crDefault back afterwards.
        probe::Seen.clear();
        load();
        EXPECT_EQ(probe::Seen, std::vector<TCursor>{crHourGlass}) << how;
        EXPECT_EQ(ScreenCursor(), crDefault) << how;
        EXPECT_EQ(f.ImageFileName(), picture) << how;
    }
    EXPECT_TRUE(Messages.empty());
}

TEST_F(BusyCursorTest, AFailedLoadFindsWhyUnderTheBusyPointerAndGivesItBackBeforeItIsToldAndARaisedOneToo) {
    TfrmMain& f = OpenProbed();
    const std::string broken = Work.File("broken.png");
    std::ofstream(broken) << "not a picture";
    // The broken file makes the decode fail and the size query follow, both under the hourglass.
    // The one message box that tells the failure must see crDefault.
    EXPECT_FALSE(f.LoadPicture(broken, 0));
    EXPECT_EQ(probe::Seen, (std::vector<TCursor>{crHourGlass, crHourGlass})) << "the load, then its size for why";
    ASSERT_EQ(AtMessage.size(), 1u);
    EXPECT_EQ(AtMessage[0], crDefault) << "the user answers the box with the busy pointer";
    EXPECT_EQ(ScreenCursor(), crDefault);

    WriteQuartersPicture(Work.File("picture.png"), 40, 30);
    // With Raise set, the decode throws instead of failing; the pointer must still be back to
    // crDefault after the exception has passed out of LoadPicture.
    probe::Raise = true;
    EXPECT_THROW(f.LoadPicture(Work.File("picture.png"), 0), Exception);
    EXPECT_EQ(ScreenCursor(), crDefault);
}

TEST_F(BusyCursorTest, AnIconIsSavedUnderTheBusyPointerAndAFailureIsToldWithThePointerBack) {
    TfrmMain& f = OpenProbed();
    // These are the item indexes of popupFormat as this test uses them: 0, 1 and 2.
    enum { fmIcns, fmIco, fmPng };
    f.popupFormat->SetItemIndex(fmPng);
    NextAnswer = TFileDialogAnswer::Chosen(Work.File("icon.png"));
    f.btnSaveClick(f.btnSave);
    EXPECT_EQ(probe::Seen, std::vector<TCursor>{crHourGlass});
    EXPECT_EQ(ScreenCursor(), crDefault);
    // One successful PNG save writes only icon.png into Work.
    EXPECT_EQ(Work.Names(), std::vector<std::string>{"icon.png"});

    struct TCase {
        int Format;
        std::string FileName;
        bool Raise;
    };
    // The folder "missing" does not exist, so each of the three formats fails at its path and must
    // tell that with exactly one box, shown with the pointer back.
    const std::string noFolder = Work.File("missing/icon");
    // The last case fails inside the codec instead of at the path, and it must be told the same
    // way.
    for (const TCase& c : {TCase{fmIcns, noFolder + ".icns", false}, TCase{fmIco, noFolder + ".ico", false},
                           TCase{fmPng, noFolder + ".png", false}, TCase{fmPng, Work.File("raised.png"), true}}) {
        AtMessage.clear();
        probe::Raise = c.Raise;
        f.popupFormat->SetItemIndex(c.Format);
        NextAnswer = TFileDialogAnswer::Chosen(c.FileName);
        f.btnSaveClick(f.btnSave);
        ASSERT_EQ(AtMessage.size(), 1u) << c.FileName;
        EXPECT_EQ(AtMessage[0], crDefault) << c.FileName;
        EXPECT_EQ(ScreenCursor(), crDefault) << c.FileName;
    }
    // No failed case leaves a file behind.
    EXPECT_EQ(Work.Names(), std::vector<std::string>{"icon.png"});
}

}  // namespace
