/*
 * Checks TsxBounds: when its rectangle is written on save, that its four published margin
 * properties are never stored on their own, and how often setters and Assign fire OnChange. It
 * also covers the margin-rect and emptiness helpers. Each stored case builds bounds with a
 * default, sets a value, and compares the Rect definition with the expected text form.
 */
#include "scene/sx_classes_bounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_geometry_text.h"
#include "scene/sx_classes_position.h"
#include "tests/scene/event_counter.h"
#include "tests/scene/recording_filer.h"

namespace {
struct StoredRectCase {
    const char* Name;
    TsxRect Default;
    TsxRect Value;
    bool Written;
    std::string Text;
};

class BoundsStoredTest : public ::testing::TestWithParam<StoredRectCase> {};

// The Rect definition has data only when the rectangle differs from the default passed to the
// constructor. Even a change of a quarter in Bottom counts, and it prints as 0.250.
TEST_P(BoundsStoredTest, RectIsWrittenOnlyWhenItDiffersFromTheDefault) {
    const StoredRectCase& c = GetParam();
    TsxBounds bounds(c.Default);
    bounds.SetRect(c.Value);
    const auto definition = DefinedBy(bounds);
    EXPECT_EQ(definition.Name, "Rect");
    EXPECT_EQ(definition.HasData, c.Written);
    EXPECT_EQ(sxRectToString(bounds.Rect()), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoundsStoredTest,
    ::testing::Values(StoredRectCase{"ZeroDefaultUnchanged", {}, {}, false, "(0,0,0,0)"},
                      StoredRectCase{"LeftChanged", {}, {2, 0, 0, 0}, true, "(2,0,0,0)"},
                      StoredRectCase{"OwnDefaultUnchanged", {2, 2, 2, 2}, {2, 2, 2, 2}, false, "(2,2,2,2)"},
                      StoredRectCase{"BackToZeroFromAnotherDefault", {2, 2, 2, 2}, {}, true, "(0,0,0,0)"},
                      StoredRectCase{"BottomChangedByAFraction", {}, {0, 0, 0, 0.25f}, true, "(0,0,0,0.250)"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The class must publish exactly Left, Top, Right and Bottom, in that order, and none of them may
// be stored.
TEST(Bounds, PublishedMarginsAreNeverStored) {
    TsxBounds bounds;
    std::vector<std::string> names;
    for (const auto& p : TsxBounds::StaticClass()->Properties()) {
        names.push_back(p->Name);
        EXPECT_FALSE(IsStoredProp(&bounds, *p)) << p->Name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Left", "Top", "Right", "Bottom"}));
}

// An equal rectangle or an equal single side fires nothing. Each real change fires once, with the
// bounds as sender.
TEST(Bounds, ChangesFireOnceAndEqualValuesNever) {
    TEventCounter counter;
    TsxBounds bounds({1, 2, 3, 4});
    bounds.OnChange = Method<&TEventCounter::Notify>(&counter);
    bounds.SetRect({1, 2, 3, 4});
    bounds.SetLeft(1);
    EXPECT_EQ(counter.Count, 0);
    bounds.SetRect({1, 2, 3, 5});
    EXPECT_EQ(counter.Count, 1);
    EXPECT_EQ(counter.LastSender, &bounds);
    bounds.SetTop(7);
    EXPECT_EQ(counter.Count, 2);
    EXPECT_EQ(bounds.Rect(), (TsxRect{1, 7, 3, 5}));
}

// Assign copies the rectangle with a single change but keeps the target's own zero default. A
// source that is not bounds raises EConvertError.
TEST(Bounds, AssignCopiesWithOneChange) {
    TEventCounter counter;
    TsxBounds target;
    target.OnChange = Method<&TEventCounter::Notify>(&counter);
    TsxBounds source({1, 2, 3, 4});
    target.Assign(&source);
    EXPECT_EQ(target.Rect(), source.Rect());
    EXPECT_EQ(counter.Count, 1);
    EXPECT_EQ(target.DefaultValue(), (TsxRect{}));
    TsxPosition unrelated;
    EXPECT_THROW(target.Assign(&unrelated), EConvertError);
}

// MarginRect insets each side by the margin, so the right edge is 100 - 4 = 96 and the bottom is
// 50 - 5 = 45. {5, 0, 5, 9} has zero width and counts as an empty rectangle.
TEST(Bounds, MarginRectAndEmptiness) {
    TsxBounds margins({2, 3, 4, 5});
    EXPECT_EQ(margins.MarginRect({0, 0, 100, 50}), (TsxRect{2, 3, 96, 45}));
    EXPECT_FALSE(margins.IsEmpty());
    EXPECT_FALSE(margins.IsRectEmpty());
    EXPECT_TRUE(TsxBounds().IsEmpty());
    EXPECT_TRUE(TsxBounds().IsRectEmpty());
    EXPECT_TRUE(TsxBounds({5, 0, 5, 9}).IsRectEmpty());
}
}  // namespace
