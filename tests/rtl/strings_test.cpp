/*
 * Tests TStringList. It covers splitting and rejoining text at line ends, name=value lookups,
 * sorted insertion under each duplicates setting, and how case sensitivity affects lookup and
 * order. It also checks change events around batched updates, comma text quoting, freeing of owned
 * objects, and a save-then-load round trip through a memory stream.
 */
#include "platform/rtl/strings.h"

#include <gtest/gtest.h>

#include "platform/rtl/sysutils.h"

#include "platform/rtl/streams.h"

namespace {
TEST(StringList, TextSplitsEveryLineEnd) {
    TStringList l;
    // CR LF, a lone CR and a lone LF each end a line, giving four items. Text rejoins them with LF
    // and ends every line, the last included, with one LF.
    l.SetText("a\r\nb\rc\nd");
    ASSERT_EQ(l.Count(), 4);
    EXPECT_EQ(l[1], "b");
    EXPECT_EQ(l[3], "d");
    EXPECT_EQ(l.Text(), "a\nb\nc\nd\n");
    l.SetText("x\n\ny\n");
    EXPECT_EQ(l.Count(), 3);  // the empty line stays, the final break adds none
}

TEST(StringList, NameValueAccess) {
    TStringList l;
    l.Add("Width=10");
    l.Add("Title=a=b");
    l.Add("plain");
    // Name lookup ignores case, and the value is everything after the first '=', so "a=b" stays
    // whole.
    EXPECT_EQ(l.Values("width"), "10");
    EXPECT_EQ(l.Values("Title"), "a=b");
    // An item without '=' has an empty name.
    EXPECT_EQ(l.Names(2), "");
    l.SetValue("Height", "5");
    EXPECT_EQ(l[3], "Height=5");
    // Setting an empty value removes the entry rather than leaving "Width=".
    l.SetValue("Width", "");
    EXPECT_EQ(l.IndexOfName("Width"), -1);
}

TEST(StringList, SortedAddObeysDuplicates) {
    struct Case {
        TDuplicates dup;
        int expectedCount;
        bool raises;
    } cases[] = {{dupIgnore, 3, false}, {dupAccept, 4, false}, {dupError, 3, true}};
    for (const auto& c : cases) {
        TStringList l;
        l.SetSorted(true);
        l.Duplicates = c.dup;
        l.Add("pear");
        l.Add("Apple");
        l.Add("fig");
        if (c.raises)
            EXPECT_THROW(l.Add("APPLE"), EStringListError);
        else
            l.Add("APPLE");
        EXPECT_EQ(l.Count(), c.expectedCount);
        // Whichever spelling of apple was kept sorts ahead of fig and pear.
        EXPECT_TRUE(SameText(l[0], "apple"));
        EXPECT_EQ(l[l.Count() - 1], "pear");
        int i;
        EXPECT_TRUE(l.Find("FIG", i));
        EXPECT_FALSE(l.Find("grape", i));
        EXPECT_EQ(l[i], "pear");  // where grape would go
        // A sorted list refuses insertion at a chosen index.
        EXPECT_THROW(l.Insert(0, "x"), EStringListError);
    }
}

TEST(StringList, CaseSensitivityChangesLookupAndOrder) {
    TStringList l;
    l.Add("b");
    l.Add("B");
    l.Add("a");
    // Without case sensitivity, "b" at index 0 already matches "B".
    EXPECT_EQ(l.IndexOf("B"), 0);
    l.SetCaseSensitive(true);
    EXPECT_EQ(l.IndexOf("B"), 1);
    l.SetSorted(true);
    EXPECT_EQ(l[0], "B");  // upper case sorts first by code
}

TEST(StringList, ChangeEventsAroundUpdates) {
    struct Counter : TObject {
        int changes = 0, changing = 0;
        void OnChange(TObject*) { ++changes; }
        void OnChanging(TObject*) { ++changing; }
    } counter;
    TStringList l;
    l.OnChange = Method<&Counter::OnChange>(&counter);
    l.OnChanging = Method<&Counter::OnChanging>(&counter);
    l.Add("a");
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(counter.changing, 1);
    // The two adds inside BeginUpdate and EndUpdate raise one OnChanging and one OnChange in
    // total, so each count goes from 1 to 2.
    l.BeginUpdate();
    l.Add("b");
    l.Add("c");
    l.EndUpdate();
    EXPECT_EQ(counter.changes, 2);
    EXPECT_EQ(counter.changing, 2);
}

TEST(StringList, CommaTextQuotesWhatNeedsIt) {
    TStringList l;
    l.Add("a b");
    l.Add("c");
    l.Add("say \"hi\"");
    l.Add("");
    std::string t = l.CommaText();
    // Items containing a space or a quote, and the empty item, are wrapped in double quotes with
    // inner quotes doubled. The plain "c" stays bare.
    EXPECT_EQ(t, "\"a b\",c,\"say \"\"hi\"\"\",\"\"");
    TStringList back;
    back.SetCommaText(t);
    EXPECT_TRUE(back.Equals(l));
}

TEST(StringList, OwnsObjectsFreesThem) {
    TStringList l;
    l.OwnsObjects = true;
    auto* o = new TStringList();
    // The weak reference reads null once o is freed, which shows that Delete freed the object the
    // list owned.
    TWeakRef<TObject> w(o);
    l.AddObject("x", o);
    l.Delete(0);
    EXPECT_EQ(w.Get(), nullptr);
}

TEST(StringList, StreamRoundTrip) {
    TStringList l;
    l.SetText("one\ntwo");
    TMemoryStream m;
    l.SaveToStream(m);
    m.SetPosition(0);
    TStringList back;
    back.LoadFromStream(m);
    EXPECT_TRUE(back.Equals(l));
}
}  // namespace
