/*
 * Checks that TList keeps the order given by Add, Insert and Move, finds, removes and packs
 * pointers to three globals, sorts with a comparator, and throws EListError for any out-of-range
 * index while leaving the list as it was.
 */
#include "platform/rtl/lists.h"

#include <gtest/gtest.h>

#include "platform/rtl/sysutils.h"

namespace {
int a, b, c;

TEST(List, OrderAndEditing) {
    TList l;
    l.Add(&a);
    l.Add(&b);
    l.Insert(0, &c);
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0], &c);
    EXPECT_EQ(l.IndexOf(&b), 2);
    // The order before is c, a, b; moving index 0 to 2 gives a, b, c, so a is then found at index
    // 0.
    l.Move(0, 2);
    EXPECT_EQ(l.Last(), &c);
    EXPECT_EQ(l.Remove(&a), 0);
    EXPECT_EQ(l.Remove(&a), -1);
    l.Add(nullptr);
    l.Pack();
    EXPECT_EQ(l.Count(), 2);
    l.Sort([](void* x, void* y) { return x < y ? 1 : (x > y ? -1 : 0); });
    EXPECT_GT(l[0], l[1]);
}

TEST(List, BadIndexRaisesInsteadOfTouchingMemory) {
    TList l;
    l.Add(&a);
    for (int i : {-1, 1, 100}) EXPECT_THROW(l.Get(i), EListError) << i;
    EXPECT_THROW(l.Insert(2, &b), EListError);
    EXPECT_THROW(l.Delete(1), EListError);
    EXPECT_THROW(l.Move(0, 5), EListError);
    EXPECT_THROW(TList().First(), EListError);
    EXPECT_EQ(l.Count(), 1);
}
}  // namespace
