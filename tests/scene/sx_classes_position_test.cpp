/*
 * Tests TsxPosition, a point holder that keeps the default it was built with. The tests cover
 * whether Point counts as written data, which setters raise OnChange, and which sources Assign
 * accepts. Storing is read through DefinedBy and the text through sxPointToString. Events are
 * counted by a TEventCounter hooked to OnChange.
 */
#include "scene/sx_classes_position.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_classes_geometry_text.h"
#include "tests/scene/event_counter.h"
#include "tests/scene/recording_filer.h"

namespace {
struct StoredPointCase {
    const char* Name;
    TsxPoint Default;
    TsxPoint Value;
    bool Written;
    std::string Text;
};

class PositionStoredTest : public ::testing::TestWithParam<StoredPointCase> {};

// Written compares with the constructor's default, not with zero, so (1,1) against a (1,1) default
// stays unwritten. Fractions print with three places, so 0.5 shows as 0.500.
TEST_P(PositionStoredTest, PointIsWrittenOnlyWhenItDiffersFromTheDefault) {
    const StoredPointCase& c = GetParam();
    TsxPosition position(c.Default);
    position.SetPoint(c.Value);
    const auto definition = DefinedBy(position);
    EXPECT_EQ(definition.Name, "Point");
    EXPECT_EQ(definition.HasData, c.Written);
    EXPECT_EQ(sxPointToString(position.Point()), c.Text);
}

INSTANTIATE_TEST_SUITE_P(Cases, PositionStoredTest,
                         ::testing::Values(StoredPointCase{"Unchanged", {}, {}, false, "(0,0)"},
                                           StoredPointCase{"Moved", {}, {2, 2}, true, "(2,2)"},
                                           StoredPointCase{"ScaleDefaultKept", {1, 1}, {1, 1}, false, "(1,1)"},
                                           StoredPointCase{"ScaleHalved", {1, 1}, {1, 0.5f}, true, "(1,0.500)"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// An equal SetX or SetY stays silent, yet an equal SetPoint still notifies, so the count goes 0,
// 1, then 2.
TEST(Position, SetPointAlwaysFiresSetXAndSetYOnlyOnChange) {
    TEventCounter counter;
    TsxPosition position({3, 4});
    position.OnChange = Method<&TEventCounter::Notify>(&counter);
    position.SetX(3);
    position.SetY(4);
    EXPECT_EQ(counter.Count, 0);
    position.SetPoint({3, 4});
    EXPECT_EQ(counter.Count, 1);
    position.SetY(5);
    EXPECT_EQ(counter.Count, 2);
    EXPECT_EQ(position.Point(), (TsxPoint{3, 5}));
    for (const auto& p : TsxPosition::StaticClass()->Properties()) EXPECT_FALSE(IsStoredProp(&position, *p));
}

// Even an equal (0,0) source notifies once, because Assign goes through SetPoint; a bounds source
// raises EConvertError.
TEST(Position, AssignGoesThroughSetPoint) {
    TEventCounter counter;
    TsxPosition target;
    target.OnChange = Method<&TEventCounter::Notify>(&counter);
    TsxPosition same;
    target.Assign(&same);
    EXPECT_EQ(counter.Count, 1);
    TsxBounds unrelated;
    EXPECT_THROW(target.Assign(&unrelated), EConvertError);
}
}  // namespace
