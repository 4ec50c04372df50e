// Translations: the look-up, the reset pass, collecting, the language
// component and its data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_scene_lang.h"
#include "scene/sx_scene_lang_lines.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_translate.h"
#include "tests/scene/null_scene.h"

namespace {

// A scene standing for its controls: each style pass translates the texts it holds.
class TTranslatingScene : public TNullScene {
    // Tests the shared translation state: sxTranslate looks a text up in the list loaded by
    // sxLoadLangFromStrings, sxResetLang maps translated texts back to their sources, and the
    // collect calls gather every text the scenes hold. TTranslatingScene registers itself with
    // sxAddScene, and its UpdateStyle translates each of its texts in place, so the contents of
    // Texts after each step show which pass ran and what it produced. Later tests cover TsxLang,
    // which holds named lists, chooses one by SetLang or the locale variables, and writes and
    // reads them as binary data, files and form text. The Translations fixture resets the language
    // and ends collecting after each test, so no state carries over into the next.
    SX_CLASS(TTranslatingScene, TNullScene)
public:
    // Registering in the constructor and unregistering in the destructor keeps the global passes
    // from reaching a scene that is gone.
    TTranslatingScene() { sxAddScene(this); }
    ~TTranslatingScene() override { sxRemoveScene(this); }
    void UpdateStyle() override {
        // Each text is translated in place; the results below show that a text already translated
        // is first mapped back to its source, so one pass never stacks two translations.
        for (std::u16string& text : Texts) text = sxTranslate(text);
    }
    std::vector<std::u16string> Texts;
};


class Translations : public ::testing::Test {
protected:
    void TearDown() override {
        // Both calls run after every test, because the translation and the collection are shared
        // by all tests in the process.
        sxResetLang();
        sxCollectLangFinish();
    }
    void Load(std::initializer_list<const char16_t*> Items) {
        TsxWideStringList list;
        for (const char16_t* item : Items) list.Add(item);
        // Loading a list also runs a style pass over every registered scene, which is why Texts
        // changes right after Load.
        sxLoadLangFromStrings(&list);
    }
};

TEST_F(Translations, ATextIsTranslatedOnlyByALineWhoseSourceEqualsItExactly) {
    Load({u"Open=Öffnen", u"Empty=", u"a=b=c", u"Save=Sichern"});
    struct TCase {
        std::u16string Text, Expected;
    } cases[] = {
        {u"Open", u"Öffnen"},
        {u"", u""},
        {u"open", u"open"},    // case-sensitive
        {u"Empty", u"Empty"},  // an empty translation leaves the text
        {u"a=b", u"a=b"},      // a source ends at its first "="
        {u"a", u"b=c"},
        {u"Close", u"Close"},
    };
    // The narrowed copy of the text serves only to label a failing case.
    for (const TCase& c : cases) EXPECT_EQ(sxTranslate(c.Text), c.Expected) << std::string(c.Text.begin(), c.Text.end());
}

TEST_F(Translations, AChangeOfLanguageMapsEveryTextBackToItsSourceBeforeTranslatingAgain) {
    TTranslatingScene scene;
    scene.Texts = {u"Open", u"Save", u"Other"};
    Load({u"Open=Öffnen", u"Save=Sichern"});
    // Load alone restyled the scene; texts with no line, such as Other, stay as they are.
    EXPECT_EQ(scene.Texts, (std::vector<std::u16string>{u"Öffnen", u"Sichern", u"Other"}));
    Load({u"Open=Ouvrir", u"Save=Enregistrer"});
    // Öffnen has no French line, so the French results show each text went back to Open before
    // being translated again.
    EXPECT_EQ(scene.Texts, (std::vector<std::u16string>{u"Ouvrir", u"Enregistrer", u"Other"}));
    sxResetLang();
    EXPECT_EQ(scene.Texts, (std::vector<std::u16string>{u"Open", u"Save", u"Other"}));
    // After a reset no list is in force any more.
    EXPECT_EQ(sxTranslationList(), nullptr);
    // Nothing to load keeps what is in force.
    Load({u"Open=Öffnen"});
    // A null list changes nothing, so the German translation loaded just before stays in force.
    sxLoadLangFromStrings(nullptr);
    EXPECT_EQ(scene.Texts[0], u"Öffnen");
}

TEST_F(Translations, TwoSourcesSharingATranslationResetToTheOneThatSortsFirst) {
    TTranslatingScene scene;
    scene.Texts = {u"Quit", u"Exit"};
    Load({u"Quit=Beenden", u"Exit=Beenden"});
    EXPECT_EQ(scene.Texts, (std::vector<std::u16string>{u"Beenden", u"Beenden"}));
    sxResetLang();
    // Both texts read Beenden, which maps back to a single source: Exit, which sorts before Quit,
    // so Quit is not restored.
    EXPECT_EQ(scene.Texts, (std::vector<std::u16string>{u"Exit", u"Exit"}));
}

TEST_F(Translations, CollectingGathersEveryTextOnceAndEndsTheTranslation) {
    TTranslatingScene scene;
    // The texts include one already translated, a duplicate and an empty one, to check each case
    // of collection.
    scene.Texts = {u"Öffnen", u"Save", u"Save", u""};
    Load({u"Open=Öffnen"});
    sxCollectLangStart();
    // Starting collection first runs the reset pass, so the collected texts are sources.
    EXPECT_EQ(scene.Texts[0], u"Open") << "the reset pass ran";
    // The update pass gathers each text as the scene hands it to sxTranslate.
    sxUpdateLang();
    const TsxWideStringList* collected = sxCollectLangStrings();
    ASSERT_NE(collected, nullptr);
    EXPECT_EQ(collected->GetTextStr(), u"Open\r\nSave\r\n") << "the empty text is never collected";
    // A list loaded while collecting is used as usual.
    Load({u"Save=Sichern"});
    EXPECT_EQ(scene.Texts[1], u"Sichern");
    sxCollectLangFinish();
    EXPECT_EQ(sxCollectLangStrings(), nullptr);
}

TEST_F(Translations, SourcesHoldingEqualsAreTranslatedAndResetWithoutTouchingTheirPrefixes) {
    TsxWideStringList list;
    // sxSetLangTranslation stores a source holding "=" so that it is matched whole, unlike a line
    // added as plain text.
    sxSetLangTranslation(list, u"1+1=2", u"1+1=deux");
    sxSetLangTranslation(list, u"a==", u"b");
    sxSetLangTranslation(list, u"1+1", u"un plus un");
    // A line of an earlier list keeps its meaning: the source ends at its first "=".
    list.Add(u"x=y=z");
    TTranslatingScene scene;
    scene.Texts = {u"1+1=2", u"a==", u"1+1", u"a", u"x", u"x=y"};
    sxLoadLangFromStrings(&list);
    // Traced: "x" takes "y=z" from the plain line x=y=z, "x=y" matches no source and stays, and
    // "a" stays because "a==" is a source in its own right and not a line for "a".
    EXPECT_EQ(scene.Texts, (std::vector<std::u16string>{u"1+1=deux", u"b", u"un plus un", u"a", u"y=z", u"x=y"}));
    sxResetLang();
    EXPECT_EQ(scene.Texts, (std::vector<std::u16string>{u"1+1=2", u"a==", u"1+1", u"a", u"x", u"x=y"}));
}

// "=" is kept as U+0000 in a name: a source holding U+0000 would take the
// translation of the one holding "=" there.
TEST_F(Translations, SourcesHoldingU0000AreNotTranslatableAndTouchNoOtherTranslation) {
    // The length 3 is given explicitly because a literal would end at its U+0000.
    const std::u16string nul(u"a\0b", 3), equals = u"a=b";
    TsxWideStringList list;
    ASSERT_TRUE(sxSetLangTranslation(list, equals, u"a égal b"));
    struct TCase {
        const char* Name;
        std::u16string Source;
        bool Translatable;
    } cases[] = {
        {"holding U+0000 between letters", nul, false},
        {"only U+0000", std::u16string(1, u'\0'), false},
        {"U+0000 at the end", std::u16string(u"a=b\0", 4), false},
        {"holding \"=\"", equals, true},
        {"plain", u"ab", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(sxIsTranslatable(c.Source), c.Translatable);
        if (c.Translatable) continue;
        // Storing a source that holds U+0000 is refused, and looking it up yields nothing, so no
        // line can shadow the source holding "=".
        EXPECT_FALSE(sxSetLangTranslation(list, c.Source, u"overwritten"));
        EXPECT_EQ(sxLangTranslation(list, c.Source), u"");
    }
    // Only the line for "a=b" is in the list after all the refused attempts.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(sxLangTranslation(list, equals), u"a égal b") << "the original holding \"=\" keeps its translation";

    TTranslatingScene scene;
    scene.Texts = {nul, equals};
    sxLoadLangFromStrings(&list);
    // The text holding U+0000 is neither translated nor confused with "a=b".
    EXPECT_EQ(scene.Texts, (std::vector<std::u16string>{nul, u"a égal b"}));
    sxResetLang();
    EXPECT_EQ(scene.Texts, (std::vector<std::u16string>{nul, equals}));
}

// The language component -------------------------------------------------------------

TOwned<TsxLang> LangWith(std::initializer_list<std::pair<const char16_t*, std::initializer_list<const char16_t*>>> Langs) {
    TOwned<TsxLang> lang(new TsxLang(nullptr));
    // AutoSelect is off, so only explicit SetLang calls choose a language and the locale variables
    // play no part.
    lang->SetAutoSelect(false);
    for (const auto& [name, lines] : Langs) {
        // Each pair adds one named list and fills it with its lines.
        lang->AddLang(name);
        for (const char16_t* line : lines) lang->GetLang(name)->Add(line);
    }
    return lang;
}

TEST_F(Translations, SetLangEnRestoresTheSourcesWhileCapitalsApplyTheEnList) {
    TTranslatingScene scene;
    scene.Texts = {u"Open"};
    TOwned<TsxLang> lang = LangWith({{u"de", {u"Open=Öffnen"}}, {u"en", {u"Open=Open file"}}});
    lang->SetLang("de");
    EXPECT_EQ(scene.Texts[0], u"Öffnen");
    lang->SetLang("en");
    EXPECT_EQ(scene.Texts[0], u"Open") << "en means the sources, even with an en list";
    lang->SetLang("EN");
    EXPECT_EQ(scene.Texts[0], u"Open file") << "names match without regard to case";
    lang->SetLang("DE");
    EXPECT_EQ(scene.Texts[0], u"Öffnen");
    // A code without a list, or none, leaves the translation in force.
    lang->SetLang("fr");
    EXPECT_EQ(scene.Texts[0], u"Öffnen");
    lang->SetLang("");
    EXPECT_EQ(scene.Texts[0], u"Öffnen");
    // The component goes; its translation stays.
    lang.reset();
    EXPECT_EQ(sxTranslate(u"Open"), u"Öffnen");
}

// Sets the three locale variables for one test and puts them back.
class LocaleScope {
public:
    explicit LocaleScope(std::initializer_list<std::pair<const char*, const char*>> Values) {
        // All three variables are saved and then unset, so only the values the test passes are
        // seen; an absent variable is saved as nullopt so it can be unset again afterwards.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            FSaved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(name);
        }
        for (const auto& [name, value] : Values) setenv(name, value, 1);
    }
    ~LocaleScope() {
        // Restores each variable to its saved value, or unsets it when it had none.
        for (const auto& [name, value] : FSaved)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> FSaved;
};

TEST_F(Translations, TheSystemLanguageIsTheStartOfTheFirstLocaleVariableSet) {
    struct TCase {
        std::initializer_list<std::pair<const char*, const char*>> Env;
        std::string Expected;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "fr"},
        {{{"LC_ALL", "it_IT"}, {"LANG", "de_DE"}}, "it"},
        {{{"LANG", "C"}}, "C"},
        {{}, ""},
    };
    for (const TCase& c : cases) {
        LocaleScope scope(c.Env);
        EXPECT_EQ(TsxLang::GetSystemLang(), c.Expected);
    }
}

TEST_F(Translations, LoadingTakesTheSystemLanguageOrKeepsTheStoredOne) {
    TTranslatingScene scene;
    scene.Texts = {u"Open"};
    // Two rounds: LANG de_AT.ISO-8859-1 should select de at Loaded, while no locale variables
    // should keep the stored fr.
    for (const auto& [env, expected] : {std::pair<const char*, const char*>{"de_AT.ISO-8859-1", "de"}, {nullptr, "fr"}}) {
        LocaleScope locale(env ? std::initializer_list<std::pair<const char*, const char*>>{{"LANG", env}}
                               : std::initializer_list<std::pair<const char*, const char*>>{});
        TOwned<TsxLang> lang = LangWith({{u"de", {u"Open=Öffnen"}}, {u"fr", {u"Open=Ouvrir"}}});
        lang->SetAutoSelect(true);
        lang->SetComponentStateFlag(csLoading, true);
        // While loading, SetLang only stores the name, which is why the scene still reads Open.
        lang->SetLang("fr");
        EXPECT_EQ(scene.Texts[0], u"Open") << "only stored while loading";
        lang->SetComponentStateFlag(csLoading, false);
        lang->Loaded();
        EXPECT_EQ(lang->Lang(), expected);
        // Resetting at the end of each round keeps the first round's translation out of the
        // second.
        sxResetLang();
    }
}

// Language data ------------------------------------------------------------------------

std::vector<std::uint8_t> DataOf(const TsxLang& Lang) {
    TMemoryStream stream;
    // WriteResources writes the binary form into a memory stream, whose bytes the tests then
    // compare or damage.
    Lang.WriteResources(stream);
    return stream.Bytes();
}

bool Read(TsxLang& Lang, const std::vector<std::uint8_t>& Bytes) {
    TMemoryStream stream;
    // Empty data writes nothing, and the rewind lets ReadResources start from the first byte.
    if (!Bytes.empty()) stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    stream.SetPosition(0);
    return Lang.ReadResources(stream);
}

TEST_F(Translations, TheWideRecordOfAbIsItsCountThenItsCodeUnits) {
    TOwned<TsxLang> lang = LangWith({{u"ab", {}}});
    EXPECT_EQ(DataOf(*lang), (std::vector<std::uint8_t>{0, 0, 0, 0,                  // no source texts
                                                          1, 0, 0, 0,                  // one language
                                                          2, 0, 0, 0, 0x61, 0, 0x62, 0,  // "ab"
                                                          0, 0, 0, 0}));               // no lines
}

TEST_F(Translations, WrittenDataReadsBackWithTheSameTextsAndLanguagesInOrder) {
    TOwned<TsxLang> lang = LangWith({{u"fr", {u"Save=Enregistrer", u"Open=Ouvrir"}}, {u"de", {u"Open=Öffnen"}}});
    // Source texts are written ahead of the languages, as the first count in the byte table above
    // shows.
    lang->SourceTexts()->Add(u"Open");
    lang->SourceTexts()->Add(u"Save");
    TOwned<TsxLang> copy(new TsxLang(nullptr));
    ASSERT_TRUE(Read(*copy, DataOf(*lang)));
    EXPECT_EQ(copy->SourceTexts()->GetTextStr(), u"Open\r\nSave\r\n");
    ASSERT_EQ(copy->Languages()->Count(), 2);
    EXPECT_EQ(copy->Languages()->Get(0), u"fr");
    EXPECT_EQ(copy->Languages()->Get(1), u"de");
    // The fr lines were added with Save first, yet they come back sorted by source.
    EXPECT_EQ(copy->GetLang(u"fr")->GetTextStr(), u"Open=Ouvrir\r\nSave=Enregistrer\r\n") << "sorted";
    // Equal sizes show that writing the copy again yields data of the same length.
    EXPECT_EQ(DataOf(*copy).size(), DataOf(*lang).size());
}

TEST_F(Translations, ReadingALanguageAlreadyPresentReplacesIt) {
    TOwned<TsxLang> older = LangWith({{u"de", {u"Open=Öffnen"}}});
    // The newer data names the list DE, which matches de without regard to case and so replaces
    // it.
    TOwned<TsxLang> newer = LangWith({{u"DE", {u"Open=Oeffnen", u"Save=Sichern"}}, {u"fr", {u"Open=Ouvrir"}}});
    TOwned<TsxLang> lang(new TsxLang(nullptr));
    ASSERT_TRUE(Read(*lang, DataOf(*older)));
    ASSERT_TRUE(Read(*lang, DataOf(*newer)));
    // Reading the same data twice checks that a repeated read replaces the lists instead of adding
    // copies.
    ASSERT_TRUE(Read(*lang, DataOf(*newer)));
    EXPECT_EQ(lang->Languages()->Count(), 2) << "no shadowed copies";
    EXPECT_EQ(lang->GetLang(u"de")->GetTextStr(), u"Open=Oeffnen\r\nSave=Sichern\r\n");
}

TEST_F(Translations, BadDataLoadsNothingAndReportsFailure) {
    TOwned<TsxLang> good = LangWith({{u"de", {u"Open=Öffnen"}}});
    good->SourceTexts()->Add(u"Open");
    const std::vector<std::uint8_t> data = DataOf(*good);
    // Returns a copy of the good data with the given bytes written over it at offset At.
    auto with = [&](size_t At, std::vector<std::uint8_t> Count) {
        std::vector<std::uint8_t> bad = data;
        std::copy(Count.begin(), Count.end(), bad.begin() + static_cast<long>(At));
        return bad;
    };
    // A four-byte count followed by "Open\r\n", six code units of two bytes each: 4 + 12 = 16,
    // where the language count begins.
    const size_t languageCount = 4 + 2 * 6;  // after "Open\r\n"
    struct TCase {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
    } cases[] = {
        {"empty", {}},
        {"cut inside the first count", {6, 0}},
        {"cut before the language count", std::vector<std::uint8_t>(data.begin(), data.begin() + languageCount)},
        {"cut inside the last text", std::vector<std::uint8_t>(data.begin(), data.end() - 1)},
        {"a text longer than the data", with(0, {0xFF, 0xFF, 0, 0})},
        {"a negative text length", with(0, {0xFE, 0xFF, 0xFF, 0xFF})},
        {"more languages than the data holds", with(languageCount, {0xFF, 0xFF, 0xFF, 0x7F})},
    };
    for (const TCase& c : cases) {
        // Each case starts from existing data, so a failed read must leave it untouched, showing
        // the read is all or nothing.
        TOwned<TsxLang> lang = LangWith({{u"fr", {u"Open=Ouvrir"}}});
        lang->SourceTexts()->Add(u"Keep");
        EXPECT_FALSE(Read(*lang, c.Bytes)) << c.Name;
        EXPECT_EQ(lang->SourceTexts()->GetTextStr(), u"Keep\r\n") << c.Name;
        EXPECT_EQ(lang->Languages()->Count(), 1) << c.Name;
    }
    // A count of zero or below holds no languages.
    TOwned<TsxLang> lang(new TsxLang(nullptr));
    // Zero source texts followed by a negative language count is accepted and yields no languages.
    EXPECT_TRUE(Read(*lang, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(lang->Languages()->Count(), 0);
}

// Originals holding "=" with their translations, beside an ordinary one.
TOwned<TsxLang> LangWithEqualsSources() {
    // The de list starts empty and receives only the line for a source holding "=".
    TOwned<TsxLang> lang = LangWith({{u"fr", {u"Open=Ouvrir"}}, {u"de", {}}});
    lang->SetName("lang");
    for (const char16_t* source : {u"1+1=2", u"=", u"Open"}) lang->SourceTexts()->Add(source);
    sxSetLangTranslation(*lang->GetLang(u"fr"), u"1+1=2", u"1+1=deux");
    sxSetLangTranslation(*lang->GetLang(u"fr"), u"=", u"égal");
    sxSetLangTranslation(*lang->GetLang(u"de"), u"1+1=2", u"1+1=zwei");
    return lang;
}

TEST_F(Translations, SourcesHoldingEqualsComeBackFromDataFilesAndForms) {
    // Registering the class lets TReader create a TsxLang when it reads the form text.
    RegisterClass(TsxLang::StaticClass());
    const TOwned<TsxLang> lang = LangWithEqualsSources();
    // The process id keeps the file name apart from test processes running at the same time.
    const std::string file = "translate_equals_" + std::to_string(getpid()) + ".lng";
    struct TCase {
        const char* Name;
        std::function<void(TsxLang& Into)> CopyInto;
    } cases[] = {
        {"data", [&](TsxLang& Into) { ASSERT_TRUE(Read(Into, DataOf(*lang))); }},
        {"language file",
         [&](TsxLang& Into) {
             lang->SaveToFile(file);
             ASSERT_TRUE(Into.LoadFromFile(file));
             std::remove(file.c_str());
         }},
        {"form",
         [&](TsxLang& Into) {
             TMemoryStream stream;
             TWriter(stream, 4096).WriteRootComponent(lang.get());
             stream.SetPosition(0);
             TReader(stream, 4096).ReadRootComponent(&Into);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOwned<TsxLang> copy(new TsxLang(nullptr));
        c.CopyInto(*copy);
        EXPECT_EQ(copy->SourceTexts()->GetTextStr(), u"1+1=2\r\n=\r\nOpen\r\n");
        ASSERT_EQ(copy->Languages()->Count(), 2);
        const TsxWideStringList& fr = *copy->GetLang(u"fr");
        EXPECT_EQ(sxLangTranslation(fr, u"1+1=2"), u"1+1=deux");
        EXPECT_EQ(sxLangTranslation(fr, u"="), u"égal");
        EXPECT_EQ(sxLangTranslation(fr, u"Open"), u"Ouvrir");
        EXPECT_EQ(sxLangTranslation(fr, u"1+1"), u"") << "no prefix of an original is translated";
        EXPECT_EQ(fr.Count(), 3);
        EXPECT_EQ(sxLangTranslation(*copy->GetLang(u"de"), u"1+1=2"), u"1+1=zwei");
        // Data written again from the copy equals the original's byte for byte, in all three ways
        // of copying.
        EXPECT_EQ(DataOf(*copy), DataOf(*lang));
    }
}

TEST_F(Translations, EarlierDataReadsAsItAlwaysDid) {
    // A translation stored before sources could hold "=": its line splits at
    // the first "=", and nothing follows the languages but what a container adds.
    const std::vector<std::uint8_t> earlier = DataOf(*LangWith({{u"fr", {u"1+1=2=1+1=deux", u"Open=Ouvrir"}}}));
    TMemoryStream stream;
    stream.WriteBuffer(earlier.data(), static_cast<std::int64_t>(earlier.size()));
    const std::uint8_t after[] = {2, 0, 0, 0, 0x41, 0, 0x42, 0};
    // Eight trailing bytes stand for whatever a container appends after the language data.
    stream.WriteBuffer(after, sizeof after);
    stream.SetPosition(0);
    TOwned<TsxLang> lang(new TsxLang(nullptr));
    ASSERT_TRUE(lang->ReadResources(stream));
    // The read stops at the end of the languages and leaves the trailing bytes for the caller.
    EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(earlier.size())) << "what follows is left unread";
    const TsxWideStringList& fr = *lang->GetLang(u"fr");
    EXPECT_EQ(fr.GetTextStr(), u"1+1=2=1+1=deux\r\nOpen=Ouvrir\r\n");
    EXPECT_EQ(sxLangTranslation(fr, u"1+1"), u"2=1+1=deux");
    // The whole text "1+1=2" has no line of its own in this data, so it is not translated.
    EXPECT_EQ(sxLangTranslation(fr, u"1+1=2"), u"");
}

TEST_F(Translations, DamagedLineRecordsLoadNothing) {
    const std::vector<std::uint8_t> data = DataOf(*LangWithEqualsSources());
    std::vector<std::uint8_t> mark;
    // The marker is written as UTF-16 code units, low byte first, the way the data stores texts,
    // so std::search can find it among the bytes.
    for (char16_t c : std::u16string(u"lines holding U+0000")) {
        mark.push_back(static_cast<std::uint8_t>(c & 0xFF));
        mark.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    // std::search finds the first occurrence of the marker, the one belonging to the first
    // language.
    const auto markAt = std::search(data.begin(), data.end(), mark.begin(), mark.end());
    ASSERT_NE(markAt, data.end());
    // The first language's count of lines follows the mark.
    const auto firstCount = markAt + static_cast<long>(mark.size());
    auto withFirstCount = [&](std::vector<std::uint8_t> Count) {
        std::vector<std::uint8_t> bad = data;
        std::copy(Count.begin(), Count.end(), bad.begin() + (firstCount - data.begin()));
        return bad;
    };
    struct TCase {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
    } cases[] = {
        {"cut inside the last line", std::vector<std::uint8_t>(data.begin(), data.end() - 1)},
        {"cut after the mark", std::vector<std::uint8_t>(data.begin(), firstCount)},
        {"more lines than the data holds", withFirstCount({0xFF, 0xFF, 0, 0})},
        {"a negative count of lines", withFirstCount({0xFF, 0xFF, 0xFF, 0xFF})},
    };
    for (const TCase& c : cases) {
        // A list already present shows that a damaged read leaves the existing languages and lines
        // as they were.
        TOwned<TsxLang> lang = LangWith({{u"fr", {u"Keep=Garder"}}});
        EXPECT_FALSE(Read(*lang, c.Bytes)) << c.Name;
        EXPECT_EQ(lang->GetLang(u"fr")->GetTextStr(), u"Keep=Garder\r\n") << c.Name;
        EXPECT_EQ(lang->Languages()->Count(), 1) << c.Name;
    }
}

TEST_F(Translations, ResourcesBinIsStoredOnlyWithALanguageAndReadBackFromTheForm) {
    RegisterClass(TsxLang::StaticClass());
    TOwned<TsxLang> lang = LangWith({});
    lang->SetName("lang");
    lang->SourceTexts()->Add(u"Open");
    // Saves the component as form text, so each call reflects the component's current settings.
    auto saved = [&] {
        TMemoryStream stream;
        TWriter(stream, 4096).WriteRootComponent(lang.get());
        return stream.DataString();
    };
    // Source texts alone, with no language, are not written as ResourcesBin.
    EXPECT_EQ(saved().find("ResourcesBin"), std::string::npos) << "no language, no data";
    lang->AddLang(u"de");
    lang->GetLang(u"de")->Add(u"Open=Öffnen");
    TStringStream stream(saved());
    EXPECT_NE(stream.DataString().find("ResourcesBin"), std::string::npos);
    TOwned<TsxLang> read(new TsxLang(nullptr));
    TReader(stream, 4096).ReadRootComponent(read.get());
    ASSERT_NE(read->GetLang(u"de"), nullptr);
    EXPECT_EQ(read->GetLang(u"de")->GetTextStr(), u"Open=Öffnen\r\n");
    // With StoreInForm off, no data is written even though a language exists.
    lang->SetStoreInForm(false);
    EXPECT_EQ(saved().find("ResourcesBin"), std::string::npos);
}

TEST_F(Translations, ALanguageFileBesideTheExecutableIsReadWhenTheComponentIsLoaded) {
    const std::string name = "translate_test_" + std::to_string(getpid()) + ".lng";
    // The file is written beside the executable, while the component is given only the bare name
    // below.
    const std::string path = ExtractFilePath(ExecutableFileName()) + name;
    LangWith({{u"de", {u"Open=Aus der Datei"}}})->SaveToFile(path);
    TOwned<TsxLang> lang = LangWith({{u"de", {u"Open=Aus dem Formular"}}});
    lang->SetFileName(name);
    lang->SetComponentStateFlag(csLoading, true);
    // While loading, SetLang only stores de, and Loaded later applies it after reading the file.
    lang->SetLang("de");
    lang->SetComponentStateFlag(csLoading, false);
    // Loaded reads the named file from beside the executable, and its de list replaces the one set
    // up in code.
    lang->Loaded();
    // The file is removed before the check: the translation was already in force once Loaded
    // returned.
    std::remove(path.c_str());
    EXPECT_EQ(sxTranslate(u"Open"), u"Aus der Datei");
    // With the file gone, LoadFromFile reports failure by returning false.
    EXPECT_FALSE(lang->LoadFromFile(path)) << "a missing file";
}

}  // namespace
