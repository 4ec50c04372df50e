// The language designer's files: the template of the originals, importing
// translations from text files, language files loaded and saved, and what the
// user is told when a file cannot be read, decoded or written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/rtl/streams.h"
#include "platform/rtl/utf.h"
#include "lang_designer_fixture.h"

using namespace langfx;

namespace {

void WriteBytes(const std::string& FileName, const std::string& Bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement. The
    // file is therefore complete before any later read or click uses it.
    std::ofstream(FileName, std::ios::binary) << Bytes;
}

std::string ReadBytes(const std::string& FileName) {
    std::ifstream in(FileName, std::ios::binary);
    // Reads the whole file as raw bytes. A missing file gives an empty string because the stream
    // fails at once.
    return {std::istreambuf_iterator<char>(in), {}};
}

// Prepends the little-endian UTF-16 byte order mark FF FE to the encoded text. The template is
// written in this form, and it is one of the forms the import reads.
std::string Utf16File(const std::u16string& Text) { return "\xFF\xFE" + EncodeUTF16LE(Text); }

// The language data of a component with originals Open and Save and the
// language fr translating Open.
std::string LanguageData() {
    // This component is separate from the fixture's Lang, so the returned bytes hold exactly two
    // originals and the one language fr.
    TOwned<TsxLang> lang(new TsxLang(nullptr));
    lang->SourceTexts()->Add(u"Open");
    lang->SourceTexts()->Add(u"Save");
    lang->AddLang(u"fr");
    lang->GetLang(u"fr")->Add(u"Open=Ouvrir");
    TMemoryStream stream;
    lang->WriteResources(stream);
    // These bytes are what btnLoadLngClick is expected to read from a .lng file.
    return stream.DataString();
}

TEST_F(LangDesignerTest, TemplateHoldsEveryOriginalWithAnEqualsSignAfterTheMark) {
    SetOriginals({u"Open", u"Save"});
    Open();
    // The fixture's dialog chooser returns Answer, so the click saves here without a real dialog.
    Answer = Folder.File("template.txt");
    Designer->btnCreateTemplateClick(nullptr);
    // Expected content: the byte order mark, then one CRLF-ended line per original in component
    // order, each original followed by '=' and an empty translation.
    EXPECT_EQ(ReadBytes(Answer), Utf16File(u"Open=\r\nSave=\r\n"));
    // No message box was shown, so the save counted as a success.
    EXPECT_TRUE(Messages.empty());
}

TEST_F(LangDesignerTest, ImportFillsTheTypedLanguageAndLaterValuesWin) {
    SetOriginals({u"Open", u"Save"});
    Open();
    // The import goes into the language whose code is typed here. Without a code the click stops
    // before any dialog, as a later test shows.
    Designer->inputLang->SetText(u"fr");
    Answer = Folder.File("fr.txt");
    WriteBytes(Answer, Utf16File(u"Open=Ouvrir\r\n"));
    Designer->btnLoadTxtClick(nullptr);
    // The typed code became a new language and is chosen in the selector, and the window switched
    // from the add row to the select row.
    EXPECT_EQ(LinesOf(Lang->Languages()), (Texts{u"fr"}));
    EXPECT_EQ(Designer->langList->Text(), u"fr");
    EXPECT_TRUE(Designer->layoutSelect->Visible());
    ASSERT_NE(BoxOf(u"Open"), nullptr);
    EXPECT_EQ(BoxOf(u"Open")->Text(), u"Ouvrir");

    // These are plain bytes without a byte order mark and with LF endings. The line without '='
    // and the repeated Save check how each such line is kept.
    WriteBytes(Answer, "Open=Ouvrir!\nSave=Sauver\nSave=Enregistrer\nNew line\n");
    Designer->btnLoadTxtClick(nullptr);
    EXPECT_EQ(BoxOf(u"Open")->Text(), u"Ouvrir!");
    EXPECT_EQ(BoxOf(u"Save")->Text(), u"Enregistrer") << "the later line wins";
    // The language holds one line per name, in sorted order. Save appears once with its last
    // value, and the line lacking '=' is kept as it is.
    EXPECT_EQ(LinesOf(Lang->GetLang(u"fr")), (Texts{u"New line", u"Open=Ouvrir!", u"Save=Enregistrer"}));
    EXPECT_EQ(LinesOf(Lang->SourceTexts()), (Texts{u"Open", u"Save"})) << "the originals stay";
    EXPECT_TRUE(Messages.empty());
}

TEST_F(LangDesignerTest, OriginalsHoldingEqualsComeBackThroughTheTemplateAndALanguageFile) {
    SetOriginals({u"1+1", u"1+1=2", u"Open"});
    Open();
    Answer = Folder.File("template.txt");
    Designer->btnCreateTemplateClick(nullptr);
    // Each template line is the whole original plus one '='. So '1+1=2' becomes '1+1=2=', and the
    // split point is not the first '='.
    EXPECT_EQ(ReadBytes(Answer), Utf16File(u"1+1=\r\n1+1=2=\r\nOpen=\r\n"));
    // The translator fills the template in; "1+1=2=1+1=deux" also starts with "1+1=".
    WriteBytes(Answer, Utf16File(u"1+1=deux\r\n1+1=2=1+1=deux\r\nOpen=Ouvrir\r\n"));
    Designer->inputLang->SetText(u"fr");
    Designer->btnLoadTxtClick(nullptr);
    // Splitting at the first '=' would give 1+1 the value '2=1+1=deux'. The import must instead
    // match that line to the original 1+1=2.
    const Texts translated{u"deux", u"1+1=deux", u"Ouvrir"};
    auto shown = [&] {
        Texts texts;
        for (const char16_t* original : {u"1+1", u"1+1=2", u"Open"})
            texts.push_back(BoxOf(original) ? BoxOf(original)->Text() : u"(no box)");
        return texts;
    };
    EXPECT_EQ(shown(), translated) << "imported";

    Answer = Folder.File("fr.lng");
    Designer->btnSaveLngClick(nullptr);
    TOwned<TsxLang> fresh(new TsxLang(nullptr));
    // Set the same way the fixture sets Lang, so both components load under the same setting.
    fresh->SetAutoSelect(false);
    // From here on the window edits fresh, while Lang keeps the originals and translations set
    // above.
    Designer->SetLang(fresh.get());
    Designer->btnLoadLngClick(nullptr);
    EXPECT_EQ(LinesOf(fresh->SourceTexts()), (Texts{u"1+1", u"1+1=2", u"Open"}));
    EXPECT_EQ(shown(), translated) << "loaded from the language file";
    EXPECT_TRUE(Messages.empty());
    // The window points at fresh, which is a local. Freeing the window here keeps it from
    // outliving that component, since TearDown would only free it after fresh is gone.
    Designer.reset();
}

TEST_F(LangDesignerTest, ImportThatCannotBeReadOrDecodedAddsNoLanguage) {
    struct Case {
        const char* What;
        bool Exists;
        std::string Bytes;
    };
    // Each case must leave the languages empty and show exactly one message naming the file. The
    // cases are a stray byte after UTF-16 text, a C3 byte not followed by a continuation byte, the
    // three-byte UTF-8 form of a surrogate, and no file at all.
    for (const Case& c : {Case{"odd-length UTF-16", true, Utf16File(u"Open=Ouvrir") + "x"},
                          Case{"bad UTF-8", true, "Open=Ouvr\xC3\x28r\n"},
                          Case{"a surrogate in UTF-8", true, "Open=\xED\xA0\x80\n"},
                          Case{"a missing file", false, ""}}) {
        SCOPED_TRACE(c.What);
        Messages.clear();
        // Each case gets a fresh component and window, so a language left by an earlier case
        // cannot satisfy or break the checks.
        NewLang();
        SetOriginals({u"Open"});
        Open();
        Designer->inputLang->SetText(u"fr");
        Answer = Folder.File("import.txt");
        // Removed first so that the missing-file case really finds no file left from the previous
        // pass.
        std::filesystem::remove(Answer);
        if (c.Exists) WriteBytes(Answer, c.Bytes);
        Designer->btnLoadTxtClick(nullptr);
        EXPECT_EQ(Lang->Languages()->Count(), 0);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find("import.txt"), std::string::npos) << Messages[0];
        // The add row still showing confirms that the window never switched to the selector.
        EXPECT_TRUE(Designer->layoutAdd->Visible()) << "the rows did not switch";
    }
}

TEST_F(LangDesignerTest, ImportWithoutALanguageCodeAsksForOneFirst) {
    SetOriginals({u"Open"});
    Open();
    Answer = Folder.File("fr.txt");
    WriteBytes(Answer, "Open=Ouvrir\n");
    Designer->btnLoadTxtClick(nullptr);
    EXPECT_EQ(Lang->Languages()->Count(), 0);
    // The missing code is reported before the open dialog would be shown, so Answer is never used.
    EXPECT_EQ(DialogsShown, 0);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find("language"), std::string::npos) << Messages[0];
}

TEST_F(LangDesignerTest, LanguageFileSavedAndLoadedIntoAFreshComponentIsTheSame) {
    SetOriginals({u"Open", u"Save"});
    AddLanguage(u"de", {u"Open=Öffnen", u"Save=Sichern"});
    AddLanguage(u"fr", {u"Open=Ouvrir"});
    Open();
    Answer = Folder.File("app.lng");
    Designer->btnSaveLngClick(nullptr);
    // Messages[0] is streamed only when the assertion fails, which is exactly when a message
    // exists.
    ASSERT_TRUE(Messages.empty()) << Messages[0];

    TOwned<TsxLang> fresh(new TsxLang(nullptr));
    fresh->SetAutoSelect(false);
    Designer->SetLang(fresh.get());
    Designer->btnLoadLngClick(nullptr);
    // The round trip keeps the originals in order, both languages, and each language's lines.
    EXPECT_EQ(LinesOf(fresh->SourceTexts()), LinesOf(Lang->SourceTexts()));
    EXPECT_EQ(LinesOf(fresh->Languages()), (Texts{u"de", u"fr"}));
    for (const char16_t* code : {u"de", u"fr"}) EXPECT_EQ(LinesOf(fresh->GetLang(code)), LinesOf(Lang->GetLang(code)));
    EXPECT_EQ(LinesOf(Designer->langList->Items()), (Texts{u"de", u"fr"})) << "the loaded languages can be chosen";
    EXPECT_TRUE(Designer->layoutSelect->Visible());
    // A loaded language is selected, not just listed.
    EXPECT_NE(Designer->langList->ItemIndex(), -1);
    // Freed while fresh still exists, for the same reason as in the test above.
    Designer.reset();
}

TEST_F(LangDesignerTest, LoadedLanguageReplacesTheOneOfItsNameAndOthersStay) {
    SetOriginals({u"Quit"});
    AddLanguage(u"fr", {u"Quit=Quitter"});
    AddLanguage(u"it", {u"Quit=Esci"});
    // it becomes the chosen language before the load.
    Lang->SetLang("it");
    Open();
    Answer = Folder.File("data.lng");
    WriteBytes(Answer, LanguageData());
    Designer->btnLoadLngClick(nullptr);
    // The file's fr replaced the existing fr instead of adding a second entry. The language it,
    // which is absent from the file, stayed.
    EXPECT_EQ(LinesOf(Lang->Languages()), (Texts{u"fr", u"it"})) << "no name is held twice";
    EXPECT_EQ(LinesOf(Lang->GetLang(u"fr")), (Texts{u"Open=Ouvrir"}));
    EXPECT_EQ(LinesOf(Lang->GetLang(u"it")), (Texts{u"Quit=Esci"}));
    EXPECT_EQ(Designer->langList->Text(), u"it") << "the chosen language stays chosen";
    // The originals are taken from the file, so the rows now show Open and Save instead of Quit.
    EXPECT_EQ(RowTexts(), (Texts{u"Open", u"Save"}));
}

TEST_F(LangDesignerTest, DamagedLanguageFileIsRefusedAndTheListKept) {
    const std::string good = LanguageData();
    std::string forged = good;
    // The count of languages follows the originals' record (4 + 2 * 12 bytes).
    ASSERT_GT(forged.size(), 32u);
    // Two bytes at the count's offset are overwritten. The file keeps its full length but declares
    // a count its data cannot satisfy.
    forged[28] = '\x7F';
    forged[31] = '\x7F';
    struct Case {
        const char* What;
        std::string Bytes;
    };
    // The cases are the good data cut short by five bytes, the forged count, and a zero-byte file.
    for (const Case& c : {Case{"truncated", good.substr(0, good.size() - 5)},
                          Case{"forged count", forged},
                          Case{"empty", ""}}) {
        SCOPED_TRACE(c.What);
        Messages.clear();
        // Each case starts from a component with the original Keep and the chosen language de,
        // which a refused load must leave intact.
        NewLang();
        SetOriginals({u"Keep"});
        AddLanguage(u"de", {u"Keep=Behalten"});
        Lang->SetLang("de");
        Open();
        Answer = Folder.File("bad.lng");
        WriteBytes(Answer, c.Bytes);
        Designer->btnLoadLngClick(nullptr);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find("bad.lng"), std::string::npos) << Messages[0];
        // Nothing is half-loaded: the originals, languages, rows and the shown translation all
        // match the state before the click.
        EXPECT_EQ(LinesOf(Lang->SourceTexts()), (Texts{u"Keep"}));
        EXPECT_EQ(LinesOf(Lang->Languages()), (Texts{u"de"}));
        EXPECT_EQ(RowTexts(), (Texts{u"Keep"}));
        EXPECT_EQ(BoxOf(u"Keep")->Text(), u"Behalten");
    }
}

TEST_F(LangDesignerTest, FailedSaveTellsTheUserAndKeepsWhatWasThere) {
    SetOriginals({u"Open"});
    AddLanguage(u"fr", {u"Open=Ouvrir"});
    Open();
    // A regular file used as a folder in a path below, so saving into it fails.
    const std::string blocker = Folder.File("not-a-folder");
    WriteBytes(blocker, "a file");
    const std::string existing = Folder.File("kept.lng");
    // An unrelated file whose contents must survive every failed save.
    WriteBytes(existing, "old");
    struct Case {
        const char* What;
        // A pointer to the member click handler, so one loop can drive both save buttons.
        void (TsxLangDesigner::*Click)(TObject*);
        std::string Target, Why;
    };
    for (const Case& c : {Case{"template into a file's place", &TsxLangDesigner::btnCreateTemplateClick,
                               blocker + "/t.txt", "\"" + blocker + "\" is a file, not a folder."},
                          Case{"language file into a missing folder", &TsxLangDesigner::btnSaveLngClick,
                               Folder.File("missing/app.lng"), "No such file or directory."}}) {
        SCOPED_TRACE(c.What);
        Messages.clear();
        Answer = c.Target;
        (Designer.get()->*c.Click)(nullptr);
        // The message is compared exactly: the target path in quotes, then the reason. Exactly one
        // message is shown.
        EXPECT_EQ(Messages, std::vector<std::string>{"The file could not be saved to \"" + c.Target + "\": " + c.Why});
        // A failed save leaves nothing at the target.
        EXPECT_FALSE(std::filesystem::exists(c.Target));
    }
    // Over an existing file that cannot be replaced: a folder where the file should go.
    std::filesystem::create_directory(Folder.File("taken.lng"));
    Messages.clear();
    Answer = Folder.File("taken.lng");
    Designer->btnSaveLngClick(nullptr);
    EXPECT_EQ(Messages,
              std::vector<std::string>{"The file could not be saved to \"" + Answer + "\": Is a directory."});
    // The directory standing in the target's place is left as it was.
    EXPECT_TRUE(std::filesystem::is_directory(Answer));
    EXPECT_EQ(ReadBytes(existing), "old");
    std::vector<std::string> names = Folder.Names();
    // Sorted because the test relies on no particular order from Names.
    std::sort(names.begin(), names.end());
    // The folder holds only the three entries made above, so no failed save left a file behind.
    EXPECT_EQ(names, (std::vector<std::string>{"kept.lng", "not-a-folder", "taken.lng"})) << "no partial file left";
}

}  // namespace
