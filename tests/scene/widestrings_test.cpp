/*
 * Tests the wide string lists: TsxWideStringList, and TVectorStrings, a minimal subclass of the
 * abstract TsxWideStrings. Covered are splitting and joining text, UTF-16 and UTF-8 streams and
 * files, comparison that folds only ASCII case, sorted insertion under each Duplicates mode,
 * name=value access, the BeginUpdate/EndUpdate event bracket, index errors, copying to and from
 * TStringList, and the streamed property form. TextsOf and Fill move items in and out, and TEvents
 * counts one list's events. Index and edit rules run against both list kinds, so the base class's
 * own Put, Exchange and Move are checked too.
 */
#include "scene/sx_classes_widestrings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/typinfo.h"
#include "tests/scene/event_counter.h"
#include "tests/scene/recording_filer.h"

namespace {
using Texts = std::vector<std::u16string>;

// Copies items through operator[] so whole lists compare with a single EXPECT_EQ.
Texts TextsOf(const TsxWideStrings& list) {
    Texts texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list[i]);
    return texts;
}

// One Add per text, so a sorted list places each item separately and fires its events per call.
void Fill(TsxWideStrings& list, const Texts& texts) {
    for (const std::u16string& t : texts) list.Add(t);
}

// Builds byte strings containing zeros, which a char literal converted to std::string would cut
// short.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// Counts OnChanging and OnChange of one list.
struct TEvents {
    // Both events feed their own counters. Creating TEvents after filling keeps the filling out of
    // the counts.
    explicit TEvents(TsxWideStringList& list) {
        list.OnChanging = Method<&TEventCounter::Notify>(&Changing);
        list.OnChange = Method<&TEventCounter::Notify>(&Change);
    }
    TEventCounter Changing;
    TEventCounter Change;
};

// The smallest list on the abstract base, so that its own Put, Exchange and
// Move run.
class TVectorStrings : public TsxWideStrings {
public:
    // An out-of-range Get returns an empty string instead of raising; EditTest expects the same of
    // both kinds.
    std::u16string Get(int Index) const override {
        return Index >= 0 && Index < GetCount() ? Items[static_cast<size_t>(Index)].Str : std::u16string();
    }
    int GetCount() const override { return static_cast<int>(Items.size()); }
    TObject* GetObject(int Index) const override {
        CheckIndex(Index, GetCount());
        return Items[static_cast<size_t>(Index)].Obj;
    }
    // Only the object changes; the string at Index stays.
    void PutObject(int Index, TObject* AObject) override {
        CheckIndex(Index, GetCount());
        Items[static_cast<size_t>(Index)].Obj = AObject;
    }
    // Index == Count is allowed and appends; any other index outside 0..Count raises the list
    // index error.
    void Insert(int Index, const std::u16string& S) override {
        if (Index < 0 || Index > GetCount()) RaiseListIndexError(Index);
        Items.insert(Items.begin() + Index, {S, nullptr});
    }
    void Delete(int Index) override {
        CheckIndex(Index, GetCount());
        Items.erase(Items.begin() + Index);
    }
    void Clear() override { Items.clear(); }

    struct TItem {
        std::u16string Str;
        TObject* Obj;
    };
    // Each string and its object live in one element, so inserting, erasing or moving an item
    // carries its object along.
    std::vector<TItem> Items;
};

// --- Text ------------------------------------------------------------------

struct TextCase {
    const char* Name;
    std::u16string Text;
    Texts Items;
};

class SetTextStrTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(SetTextStrTest, SplitsIntoItems) {
    TsxWideStringList list;
    list.Add(u"old");
    // The list already holds "old", so every case also shows that SetTextStr replaces the content.
    list.SetTextStr(GetParam().Text);
    EXPECT_EQ(TextsOf(list), GetParam().Items);
}

// CRLF counts as one line end, but LF followed by CR counts as two, which produces an empty item.
// The null cases pass an explicit length, because the literal constructor would stop at the first
// U+0000.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetTextStrTest,
    ::testing::Values(TextCase{"MixedLineEnds", u"a\r\nb\n\nc", {u"a", u"b", u"", u"c"}},
                      TextCase{"FinalLineEndAddsNoItem", u"a\r\n", {u"a"}},
                      TextCase{"LineFeedThenReturnAreTwoEnds", u"a\n\rb", {u"a", u"", u"b"}},
                      TextCase{"ReturnAlone", u"a\rb", {u"a", u"b"}},
                      TextCase{"VerticalTabFormFeedAndUnicodeSeparators", u"a\vb\fc\u2028d\u2029e",
                               {u"a", u"b", u"c", u"d", u"e"}},
                      TextCase{"LoneLineEndIsOneEmptyItem", u"\r\n", {u""}},
                      TextCase{"EmptyTextClears", u"", {}},
                      // The text ends at U+0000, whatever follows it.
                      TextCase{"NullEndsTheText", std::u16string(u"a\nb\0c\nd", 7), {u"a", u"b"}},
                      TextCase{"NullAfterALineEnd", std::u16string(u"a\r\n\0b", 5), {u"a"}},
                      TextCase{"NullFirst", std::u16string(u"\0a\nb", 4), {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every item, the last included, is followed by CRLF; an empty list gives "". Reading the text
// back with SetText yields an equal list.
TEST(WideStrings, TextEndsEveryItemWithCrLf) {
    TsxWideStringList list;
    EXPECT_EQ(list.GetTextStr(), u"");
    Fill(list, {u"ab", u"", u"\u00E9"});
    EXPECT_EQ(list.GetTextStr(), u"ab\r\n\r\n\u00E9\r\n");
    TsxWideStringList copy;
    copy.SetText(list.GetTextStr().c_str());
    EXPECT_TRUE(copy.Equals(list));
}

// --- Streams and files -----------------------------------------------------

TEST(WideStrings, SaveToStreamWritesMarkAndLittleEndianText) {
    TsxWideStringList list;
    list.Add(u"ab");
    TMemoryStream stream;
    list.SaveToStream(stream);
    // The expected bytes are the FF FE mark, then 'a' 0 'b' 0, then CR LF, all as UTF-16
    // little-endian.
    EXPECT_EQ(stream.DataString(), Bytes({0xFF, 0xFE, 'a', 0, 'b', 0, '\r', 0, '\n', 0}));
}

struct LoadCase {
    const char* Name;
    std::string Data;
    Texts Items;
};

class LoadFromStreamTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadFromStreamTest, DecodesFromThePosition) {
    // Bytes before the position are not part of the text.
    TStringStream stream("\xFF\xFEzz" + GetParam().Data);
    stream.SetPosition(4);
    TsxWideStringList list;
    list.Add(u"old");
    list.LoadFromStream(stream);
    EXPECT_EQ(TextsOf(list), GetParam().Items);
    // Remaining 0 shows the load consumed everything to the end.
    EXPECT_EQ(stream.Remaining(), 0);
}

// The big-endian pair 0x20 0xAC gives U+20AC. Without a mark the bytes are read as UTF-8, so C3 A9
// becomes U+00E9. A single byte cannot hold a two-byte mark and is read as text.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFromStreamTest,
    ::testing::Values(
        LoadCase{"LittleEndianMark", Bytes({0xFF, 0xFE, 'A', 0, '\r', 0, '\n', 0, 'B', 0}), {u"A", u"B"}},
        LoadCase{"BigEndianMark", Bytes({0xFE, 0xFF, 0, 'A', 0, '\r', 0, '\n', 0, 'B', 0x20, 0xAC}),
                 {u"A", u"B\u20AC"}},
        LoadCase{"NoMarkIsUtf8", "A\nB\xC3\xA9", {u"A", u"B\u00E9"}},
        LoadCase{"OddLastByteIsDropped", Bytes({0xFF, 0xFE, 'A', 0, 'B'}), {u"A"}},
        LoadCase{"MarkOnly", Bytes({0xFF, 0xFE}), {}},
        LoadCase{"OneByteIsText", "A", {u"A"}},
        LoadCase{"NothingLeftClears", "", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Gives each test its own folder under the gtest temp dir, named after the test, and removes it
// with the fixture.
class WideStringFiles : public ::testing::Test {
protected:
    std::string PathOf(const char* name) const { return (Dir / name).string(); }
    ~WideStringFiles() override { std::filesystem::remove_all(Dir); }

    // The lambda runs during fixture construction, when current_test_info already names the
    // running test.
    std::filesystem::path Dir = [] {
        auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("widestrings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
};

TEST_F(WideStringFiles, Utf16FileRoundTrips) {
    TsxWideStringList list;
    // U+1F600 lies outside the 16-bit range, so the round trip also carries a surrogate pair.
    Fill(list, {u"plain", u"", u"\u00E9t\u00E9=\u20AC", u"\U0001F600 face"});
    list.SaveToFile(PathOf("lines.txt"));

    TMemoryStream raw;
    raw.LoadFromFile(PathOf("lines.txt"));
    EXPECT_EQ(raw.DataString().substr(0, 4), Bytes({0xFF, 0xFE, 'p', 0}));

    TsxWideStringList back;
    EXPECT_TRUE(back.LoadFromFile(PathOf("lines.txt")));
    EXPECT_TRUE(back.Equals(list)) << ::testing::PrintToString(TextsOf(back));
}

// A missing file and a folder both make LoadFromFile return false rather than raise. The items
// stay and no OnChange fires.
TEST_F(WideStringFiles, FailedLoadReportsAndKeepsTheList) {
    TsxWideStringList list;
    Fill(list, {u"keep", u"me"});
    TEvents events(list);
    EXPECT_FALSE(list.LoadFromFile(PathOf("missing.txt")));
    EXPECT_FALSE(list.LoadFromFile(Dir.string()));  // a folder is no file
    EXPECT_EQ(TextsOf(list), (Texts{u"keep", u"me"}));
    EXPECT_EQ(events.Change.Count, 0);
}

// Saving, unlike loading, raises: a path into a nonexistent folder throws EFCreateError.
TEST_F(WideStringFiles, SaveFailuresRaise) {
    TsxWideStringList list;
    list.Add(u"x");
    EXPECT_THROW(list.SaveToFile(PathOf("no-such-folder/lines.txt")), EFCreateError);
}

// No mark is written, é is written as its UTF-8 bytes C3 A9, and each line ends with LF alone.
TEST_F(WideStringFiles, AnsiFileHoldsUtf8LinesEndedByLineFeed) {
    TsxWideStringList list;
    Fill(list, {u"\u00E9", u"b"});
    list.SaveToAnsiFile(PathOf("ansi.txt"));
    TMemoryStream raw;
    raw.LoadFromFile(PathOf("ansi.txt"));
    EXPECT_EQ(raw.DataString(), "\xC3\xA9\nb\n");
}

// --- Comparison, sorting and search -----------------------------------------

struct CompareCase {
    const char* Name;
    std::u16string S1;
    std::u16string S2;
    bool CaseSensitive;
    int Sign;
};

class CompareStringsTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareStringsTest, ComparesUtf8Bytes) {
    const CompareCase& c = GetParam();
    TsxWideStringList list;
    list.SetCaseSensitive(c.CaseSensitive);
    const int result = list.CompareStrings(c.S1, c.S2);
    // (r > 0) - (r < 0) reduces any magnitude to -1, 0 or 1.
    EXPECT_EQ((result > 0) - (result < 0), c.Sign) << result;
}

// é and É differ even when case is ignored, because their UTF-8 second bytes are A9 and 89 and
// only ASCII is folded. '_' is 0x5F, between 'Z' at 0x5A and 'a' at 0x61.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareStringsTest,
    ::testing::Values(CompareCase{"AsciiCaseIgnored", u"abc", u"ABC", false, 0},
                      CompareCase{"AsciiCaseCounts", u"abc", u"ABC", true, 1},
                      CompareCase{"OtherLettersNotFolded", u"\u00E9", u"\u00C9", false, 1},
                      // Folding to upper case puts letters before the underscore.
                      CompareCase{"FoldedLetterBeforeUnderscore", u"a", u"_", false, -1},
                      CompareCase{"UnfoldedLetterAfterUnderscore", u"a", u"_", true, 1},
                      CompareCase{"ShorterPrefixFirst", u"ab", u"abc", true, -1},
                      CompareCase{"EmptyEqual", u"", u"", false, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

struct DuplicatesCase {
    const char* Name;
    TsxDuplicates Duplicates;
    int AddedIndex;
    Texts Items;
    int Events;
};

class SortedAddTest : public ::testing::TestWithParam<DuplicatesCase> {};

// "B" is added after "b" and "fig" is already present, so adding "FIG" meets an equal item in
// every mode.
TEST_P(SortedAddTest, ObeysDuplicates) {
    const DuplicatesCase& c = GetParam();
    TsxWideStringList list;
    list.Duplicates = c.Duplicates;
    list.SetSorted(true);
    Fill(list, {u"pear", u"b", u"fig", u"B"});
    TEvents events(list);
    EXPECT_EQ(list.Add(u"FIG"), c.AddedIndex);
    EXPECT_EQ(TextsOf(list), c.Items);
    EXPECT_EQ(events.Change.Count, c.Events);
    EXPECT_EQ(events.Changing.Count, c.Events);
}

// Under Ignore, "B" was never added, Add returns the index of "fig" and no events fire. Under
// Accept, each equal string goes before its match, so "FIG" lands at 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortedAddTest,
    ::testing::Values(DuplicatesCase{"IgnoreKeepsOneCopy", sxDupIgnore, 1, {u"b", u"fig", u"pear"}, 0},
                      DuplicatesCase{"AcceptInsertsBeforeEqualOnes", sxDupAccept, 2,
                                     {u"B", u"b", u"FIG", u"fig", u"pear"}, 1},
                      // The duplicate is reported silently and then accepted.
                      DuplicatesCase{"ErrorStillInserts", sxDupError, 2, {u"B", u"b", u"FIG", u"fig", u"pear"}, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

// Find folds only ASCII case: "ABC" matches at 0, while the accented upper-case form is not found.
TEST(WideStrings, SortedFindIgnoresAsciiCaseOnly) {
    TsxWideStringList list;
    list.SetSorted(true);
    Fill(list, {u"abc", u"\u00E9t\u00E9", u"xyz"});
    int index = -1;
    EXPECT_TRUE(list.Find(u"ABC", index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(list.IndexOf(u"XYZ"), 1);  // bytes above ASCII sort last
    EXPECT_FALSE(list.Find(u"\u00C9T\u00C9", index));
    EXPECT_FALSE(list.Find(u"m", index));
    // "m" sorts between "abc" and "xyz".
    EXPECT_EQ(index, 1);  // where it would go
}

// With Accept, Fill builds a, A, a, b, each equal string going in front of its match. Find then
// reports the first of the equal run.
TEST(WideStrings, FindUnderAcceptGivesTheFirstOfEqualItems) {
    TsxWideStringList list;
    list.Duplicates = sxDupAccept;
    list.SetSorted(true);
    Fill(list, {u"a", u"A", u"a", u"b"});
    int index = -1;
    EXPECT_TRUE(list.Find(u"a", index));
    EXPECT_EQ(index, 0);
    list.Duplicates = sxDupIgnore;  // stops at the first match it meets
    EXPECT_TRUE(list.Find(u"a", index));
    EXPECT_EQ(index, 1);
}

// An unsorted list appends duplicates, and IndexOf matches case-insensitively from the front.
TEST(WideStrings, UnsortedAddAppendsEvenWhenPresent) {
    TsxWideStringList list;
    Fill(list, {u"a", u"b"});
    EXPECT_EQ(list.Add(u"a"), 2);
    EXPECT_EQ(list.IndexOf(u"A"), 0);
}

// Turning Sorted on sorts all items inside a single Changing/Change pair.
TEST(WideStrings, SwitchingSortedOnSortsOnceWithOneEventPair) {
    TsxWideStringList list;
    Fill(list, {u"c", u"a", u"b"});
    TEvents events(list);
    list.SetSorted(true);
    EXPECT_EQ(TextsOf(list), (Texts{u"a", u"b", u"c"}));
    EXPECT_EQ(events.Changing.Count, 1);
    EXPECT_EQ(events.Change.Count, 1);
}

// With case counting, upper-case letters (0x41 onward) sort before lower-case ones. The list stays
// Sorted and IndexOf follows the new order.
TEST(WideStrings, ChangingCaseSensitiveResortsASortedList) {
    TsxWideStringList list;
    list.SetSorted(true);
    Fill(list, {u"b", u"B2", u"a", u"A2"});
    ASSERT_EQ(TextsOf(list), (Texts{u"a", u"A2", u"b", u"B2"}));
    list.SetCaseSensitive(true);
    EXPECT_EQ(TextsOf(list), (Texts{u"A2", u"B2", u"a", u"b"}));
    EXPECT_TRUE(list.Sorted());
    EXPECT_EQ(list.IndexOf(u"a"), 2);
    list.SetCaseSensitive(false);
    EXPECT_EQ(TextsOf(list), (Texts{u"a", u"A2", u"b", u"B2"}));
}

// Only 7 × 5 = 35 distinct strings are possible among 500 items, so equal runs are long. Every
// object must still sit next to the string it was added with, and the seen vector shows no object
// appears twice.
TEST(WideStrings, SortOrdersManyItemsAndKeepsEachWithItsObject) {
    constexpr int count = 500;
    std::unique_ptr<TObject[]> objects(new TObject[count]);
    Texts added;
    TsxWideStringList list;
    std::uint32_t seed = 12345;
    for (int i = 0; i < count; ++i) {
        // A fixed seed keeps the sequence the same on every run, and uint32_t arithmetic wraps
        // modulo 2^32.
        seed = seed * 1103515245u + 12345u;
        const std::u16string s{static_cast<char16_t>(u'a' + (seed >> 16) % 7), static_cast<char16_t>(u'A' + (seed >> 8) % 5)};
        list.AddObject(s, &objects[i]);
        added.push_back(s);
    }
    list.Sort();
    ASSERT_EQ(list.Count(), count);
    std::vector<bool> seen(count, false);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            EXPECT_LE(list.CompareStrings(list[i - 1], list[i]), 0) << i;
        }
        // The pointer difference recovers each object's original insertion index.
        const auto n = static_cast<size_t>(list.GetObject(i) - objects.get());
        ASSERT_LT(n, seen.size());
        EXPECT_FALSE(seen[n]);
        seen[n] = true;
        EXPECT_EQ(list[i], added[n]);
    }
}

// --- Name=value access -----------------------------------------------------

TEST(WideStrings, NameValueAccess) {
    // The name runs up to the first '=', so "Title=a=b" has the value "a=b". "plain" has no '='
    // and so no name, and names match case-insensitively.
    TsxWideStringList list;
    Fill(list, {u"plain", u"Title=a=b", u"Size=10"});
    EXPECT_EQ(list.GetName(0), u"");
    EXPECT_EQ(list.GetName(1), u"Title");
    EXPECT_EQ(list.GetValue(u"title"), u"a=b");
    EXPECT_EQ(list.IndexOfValue(u"10"), 2);
    EXPECT_EQ(list.GetValue(u"missing"), u"");

    // SetValue appends an unknown name, replaces an existing value, and deletes the item when
    // given an empty value.
    list.SetValue(u"key", u"v");
    EXPECT_EQ(list[3], u"key=v");
    list.SetValue(u"Size", u"12");
    EXPECT_EQ(list[2], u"Size=12");
    list.SetValue(u"key", u"");
    EXPECT_EQ(list.IndexOfName(u"key"), -1);
    EXPECT_EQ(list.Count(), 3);
}

// New names are inserted at their sorted place. Changing b's value keeps its object, which has
// moved to index 1 because a=0 now comes before it.
TEST(WideStrings, SetValueKeepsASortedListSorted) {
    TsxWideStringList list;
    list.SetSorted(true);
    Fill(list, {u"b=1", u"d=2"});
    TObject tag;
    list.PutObject(0, &tag);
    list.SetValue(u"e", u"5");
    list.SetValue(u"a", u"0");
    list.SetValue(u"c", u"3");
    list.SetValue(u"b", u"9");
    EXPECT_EQ(TextsOf(list), (Texts{u"a=0", u"b=9", u"c=3", u"d=2", u"e=5"}));
    EXPECT_EQ(list.GetObject(1), &tag);
    EXPECT_EQ(list.IndexOf(u"e=5"), 4);
}

// --- Updates and events -----------------------------------------------------

TEST(WideStrings, UpdateBracketFiresOnePairOfEvents) {
    // Nested brackets fire one pair of events, only at the outermost EndUpdate. An extra EndUpdate
    // does not stop later edits from firing.
    TsxWideStringList list;
    TEvents events(list);
    list.Add(u"x");
    EXPECT_EQ(events.Changing.Count, 1);
    EXPECT_EQ(events.Change.Count, 1);
    EXPECT_EQ(events.Change.LastSender, &list);

    list.BeginUpdate();
    list.BeginUpdate();
    Fill(list, {u"a", u"b", u"c"});
    list.EndUpdate();
    EXPECT_EQ(events.Change.Count, 1);
    list.EndUpdate();
    EXPECT_EQ(events.Changing.Count, 2);
    EXPECT_EQ(events.Change.Count, 2);

    list.EndUpdate();  // unbalanced: ignored, later edits still fire
    list.Delete(0);
    EXPECT_EQ(events.Change.Count, 3);
}

// Freeing clears the items, yet neither event fires.
TEST(WideStrings, FreeingFiresNothing) {
    TEventCounter counter;
    auto* list = new TsxWideStringList();
    list->Add(u"a");
    list->OnChange = Method<&TEventCounter::Notify>(&counter);
    list->OnChanging = Method<&TEventCounter::Notify>(&counter);
    list->Free();
    EXPECT_EQ(counter.Count, 0);
}

// --- Indexes ---------------------------------------------------------------

using ListFactory = std::function<std::unique_ptr<TsxWideStrings>()>;

struct BadIndexCase {
    const char* Name;
    std::function<void(TsxWideStrings&)> Operation;
    // The index the error message must name.
    int Index;
};

struct ListKind {
    const char* Name;
    ListFactory Make;
};

// Pairs the concrete list with TVectorStrings, whose Put, Exchange and Move come from the abstract
// base.
const ListKind ListKinds[] = {
    {"List", [] { return std::unique_ptr<TsxWideStrings>(new TsxWideStringList()); }},
    {"Base", [] { return std::unique_ptr<TsxWideStrings>(new TVectorStrings()); }},
};

// With three items, 3 is the first bad index for access, while Insert also accepts 3, so 4 is its
// first bad index.
const BadIndexCase BadIndexCases[] = {
    {"GetObject", [](TsxWideStrings& l) { l.GetObject(3); }, 3},
    {"Put", [](TsxWideStrings& l) { l.Put(3, u"x"); }, 3},
    {"PutNegative", [](TsxWideStrings& l) { l.Put(-1, u"x"); }, -1},
    {"PutObject", [](TsxWideStrings& l) { l.PutObject(3, nullptr); }, 3},
    {"Delete", [](TsxWideStrings& l) { l.Delete(3); }, 3},
    {"ExchangeFirst", [](TsxWideStrings& l) { l.Exchange(-1, 0); }, -1},
    {"ExchangeSecond", [](TsxWideStrings& l) { l.Exchange(0, 3); }, 3},
    {"InsertBeyondEnd", [](TsxWideStrings& l) { l.Insert(4, u"x"); }, 4},
    {"InsertNegative", [](TsxWideStrings& l) { l.Insert(-1, u"x"); }, -1},
    {"MoveFrom", [](TsxWideStrings& l) { l.Move(3, 0); }, 3},
    // After taking one item out only 0 to 2 remain.
    {"MoveTo", [](TsxWideStrings& l) { l.Move(0, 3); }, 3},
};

class BadIndexTest : public ::testing::TestWithParam<std::tuple<ListKind, BadIndexCase>> {};

// Contents, objects and an UpdateCount of 0 together show the refused call changed nothing and
// left no update open.
TEST_P(BadIndexTest, IsRefusedAndLeavesTheList) {
    const auto& [kind, c] = GetParam();
    std::unique_ptr<TsxWideStrings> list = kind.Make();
    TObject a, b, d;
    list->AddObject(u"a", &a);
    list->AddObject(u"b", &b);
    list->AddObject(u"d", &d);
    try {
        c.Operation(*list);
        ADD_FAILURE() << "no error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), FormatMsg(rtlmsg::ListIndexError, c.Index));
    }
    EXPECT_EQ(TextsOf(*list), (Texts{u"a", u"b", u"d"}));
    EXPECT_EQ(list->GetObject(0), &a);
    EXPECT_EQ(list->GetObject(2), &d);
    EXPECT_EQ(list->UpdateCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadIndexTest,
                         ::testing::Combine(::testing::ValuesIn(ListKinds), ::testing::ValuesIn(BadIndexCases)),
                         [](const auto& info) {
                             // Test names join kind and case, for example "ListGetObject".
                             return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).Name;
                         });

class EditTest : public ::testing::TestWithParam<ListKind> {};

// Tracing a, b, c: Put(0, "A") keeps object a, Exchange(0, 2) gives c, b, A, and Move(0, 1) gives
// b, c, A. The objects follow their strings.
TEST_P(EditTest, ItemsKeepTheirObjects) {
    std::unique_ptr<TsxWideStrings> list = GetParam().Make();
    TObject a, b, c;
    list->AddObject(u"a", &a);
    list->AddObject(u"b", &b);
    list->AddObject(u"c", &c);
    list->Put(0, u"A");
    EXPECT_EQ(list->GetObject(0), &a);
    list->Exchange(0, 2);
    list->Move(0, 1);
    EXPECT_EQ(TextsOf(*list), (Texts{u"b", u"c", u"A"}));
    EXPECT_EQ(list->GetObject(1), &c);
    EXPECT_EQ(list->GetObject(2), &a);
    EXPECT_EQ(list->Get(-1), u"");
    EXPECT_EQ(list->Get(3), u"");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditTest, ::testing::ValuesIn(ListKinds),
                         [](const auto& info) { return std::string(info.param.Name); });

// On a sorted list, Insert and Put store at the given index without re-sorting, so the order
// becomes z, a, c.
TEST(WideStrings, EditsAtAPositionOfASortedListAreStoredThere) {
    TsxWideStringList list;
    list.SetSorted(true);
    Fill(list, {u"b", u"c"});
    list.Insert(0, u"z");
    list.Put(1, u"a");
    EXPECT_EQ(TextsOf(list), (Texts{u"z", u"a", u"c"}));
}

// A capacity below Count raises and keeps the items; a capacity equal to Count is allowed and the
// list still grows on Add.
TEST(WideStrings, CapacityNeverDropsBelowCount) {
    TsxWideStringList list;
    Fill(list, {u"a", u"b", u"c"});
    EXPECT_THROW(list.SetCapacity(2), EListError);
    EXPECT_EQ(TextsOf(list), (Texts{u"a", u"b", u"c"}));
    list.SetCapacity(3);
    list.Add(u"d");
    EXPECT_EQ(list.Count(), 4);
}

// --- Copying ---------------------------------------------------------------

TEST(WideStrings, CopiesToAndFromPlatformStringLists) {
    // Assign from a TStringList reads its 8-bit strings as UTF-8, replaces the old content and
    // keeps the objects. Copying back encodes € as E2 82 AC.
    TObject tag;
    TStringList ansi;
    ansi.Add("x");
    ansi.AddObject("\xC3\xA9t\xC3\xA9", &tag);

    TsxWideStringList wide;
    wide.Add(u"gone");
    wide.Assign(&ansi);
    EXPECT_EQ(TextsOf(wide), (Texts{u"x", u"\u00E9t\u00E9"}));
    EXPECT_EQ(wide.GetObject(1), &tag);

    wide.Add(u"\u20AC");
    ansi.Assign(&wide);
    ASSERT_EQ(ansi.Count(), 3);
    EXPECT_EQ(ansi[2], "\xE2\x82\xAC");
    EXPECT_EQ(ansi.GetObject(1), &tag);
}

// Assigning into a sorted list sorts the copied items and fires one Change. Assigning a list to
// itself leaves it as is, while AddStrings of itself doubles it. A non-list source throws
// EConvertError and leaves all four items.
TEST(WideStrings, CopiesBetweenWideLists) {
    TsxWideStringList source;
    Fill(source, {u"b", u"a"});
    TsxWideStringList sorted;
    sorted.SetSorted(true);
    sorted.Add(u"old");
    TEvents events(sorted);
    sorted.Assign(&source);
    EXPECT_EQ(TextsOf(sorted), (Texts{u"a", u"b"}));
    EXPECT_EQ(events.Change.Count, 1);

    source.Assign(&source);
    EXPECT_EQ(TextsOf(source), (Texts{u"b", u"a"}));
    source.AddStrings(source);
    EXPECT_EQ(TextsOf(source), (Texts{u"b", u"a", u"b", u"a"}));

    TPersistent notAList;
    EXPECT_THROW(source.Assign(&notAList), EConvertError);
    EXPECT_EQ(source.Count(), 4);
}

// --- Stored form -----------------------------------------------------------

class TItemsHolder : public TComponent {
    // A component exposing a wide list as its Items property.
    SX_CLASS(TItemsHolder, TComponent)
public:
    using TComponent::TComponent;
    static void DeclareProperties(TPropertyList& p) {
        p.Object("Items", &TItemsHolder::GetItems, &TItemsHolder::SetItems);
    }
    TsxWideStringList* GetItems() const { return FItems.get(); }
    // The setter copies through Assign, so the holder keeps its own list rather than taking the
    // caller's.
    void SetItems(TsxWideStringList* Value) { FItems->Assign(Value); }

private:
    TOwned<TsxWideStringList> FItems{new TsxWideStringList()};
};

// The list defines a property named "strings" that has data only when the list is not empty.
// Against an ancestor, it is stored unless the ancestor is a wide list with equal items.
TEST(WideStrings, StoredOnlyWhenNotEmptyOrUnlikeTheAncestor) {
    TsxWideStringList list;
    EXPECT_EQ(DefinedBy(list).Name, "strings");
    EXPECT_FALSE(DefinedBy(list).HasData);
    list.Add(u"a");
    EXPECT_TRUE(DefinedBy(list).HasData);

    TsxWideStringList same;
    same.Add(u"a");
    TsxWideStringList other;
    TStringList ansi;
    EXPECT_FALSE(list.StoresStrings(&same));
    EXPECT_TRUE(list.StoresStrings(&other));
    EXPECT_TRUE(list.StoresStrings(&ansi));
}

// ASCII "a" and non-ASCII é are expected in different string forms. Reading back into a holder
// that already holds "old" must give an equal list.
TEST(WideStrings, StreamWritesAsciiAsStringsAndOthersAsWideStrings) {
    TItemsHolder holder(nullptr);
    Fill(*holder.GetItems(), {u"a", u"\u00E9"});
    TMemoryStream stream;
    TWriter writer(stream, 4096);
    writer.WriteRootComponent(&holder);

    const std::string expected = "\x0DItems.strings" + Bytes({1, 6, 1, 'a', 18, 1, 0, 0, 0, 0xE9, 0, 0});
    EXPECT_NE(stream.DataString().find(expected), std::string::npos);

    stream.SetPosition(0);
    TItemsHolder copy(nullptr);
    copy.GetItems()->Add(u"old");
    TReader reader(stream, 4096);
    reader.ReadRootComponent(&copy);
    EXPECT_TRUE(copy.GetItems()->Equals(*holder.GetItems()));
}

// A hand-built stream uses several string codes. Because the list is already sorted, the items
// come out ordered, with é last.
TEST(WideStrings, StreamReadsEveryStringCodeIntoASortedList) {
    const std::string stream_bytes = "TPF0" + Bytes({12}) + "TItemsHolder" + Bytes({0, 13}) + "Items.strings" +
                                     Bytes({1, 6, 1, 'c', 18, 1, 0, 0, 0, 'a', 0, 20, 2, 0, 0, 0, 0xC3, 0xA9, 12, 1, 0,
                                            0, 0, 'b', 21, 1, 0, 0, 0, 'd', 0, 0, 0, 0});
    TStringStream stream(stream_bytes);
    TItemsHolder holder(nullptr);
    holder.GetItems()->SetSorted(true);
    TReader reader(stream, 4096);
    reader.ReadRootComponent(&holder);
    EXPECT_EQ(TextsOf(*holder.GetItems()), (Texts{u"a", u"b", u"c", u"d", u"\u00E9"}));
}

// After registration both classes are found by name, and the list class's NewPersistent makes a
// TsxWideStringList that TOwned frees.
TEST(WideStrings, RegisteredForStreamingByName) {
    RegisterWideStringClasses();
    EXPECT_EQ(GetClass("TsxWideStrings"), TsxWideStrings::StaticClass());
    TClass list = GetClass("TsxWideStringList");
    ASSERT_EQ(list, TsxWideStringList::StaticClass());
    ASSERT_NE(list->NewPersistent, nullptr);
    TOwned<TPersistent> made(list->NewPersistent());
    EXPECT_TRUE(made->Is<TsxWideStringList>());
}
}  // namespace
