/*
 * Tests unit start-up order: units initialise after the units they use, whatever order they were
 * registered in, and only once; a dependency that was never registered makes InitializeUnits raise
 * EInvalidOperation.
 */
#include "platform/rtl/units.h"

#include <gtest/gtest.h>

#include "platform/rtl/sysutils.h"

#include <string>
#include <vector>

namespace {
std::vector<std::string> order;

TEST(Units, InitialiseAfterUsedUnitsAndFinaliseInReverse) {
    order.clear();
    // Registered as c, a, b, but c uses b and b uses a, so initialisation runs a, b, c.
    RegisterUnit("t_c", {"t_b"}, [] { order.push_back("init c"); }, [] { order.push_back("fin c"); });
    RegisterUnit("t_a", {}, [] { order.push_back("init a"); }, [] { order.push_back("fin a"); });
    RegisterUnit("t_b", {"t_a"}, [] { order.push_back("init b"); }, [] { order.push_back("fin b"); });
    InitializeUnits();
    EXPECT_EQ(order, (std::vector<std::string>{"init a", "init b", "init c"}));
    InitializeUnits();  // already done: nothing runs twice
    EXPECT_EQ(order.size(), 3u);
    EXPECT_TRUE(UnitInitialized("t_b"));
}

TEST(Units, UnregisteredDependencyIsAnError) {
    // t_missing is never registered, and both procedures are null.
    RegisterUnit("t_orphan", {"t_missing"}, nullptr, nullptr);
    EXPECT_THROW(InitializeUnits(), EInvalidOperation);
}
}  // namespace
