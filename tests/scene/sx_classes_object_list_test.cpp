/*
 * Tests TsxObjectList, a growable array of TObject pointers. Capacity grows in steps of sixteen,
 * bad indexes and sizes raise EListError, Remove takes the first match, and Sort orders items with
 * a compare callback. Clear and Delete leave the items alive, while ClearAndFree frees them. The
 * fixture owns every item it creates and frees them at teardown, so the lists in the tests only
 * borrow them.
 */
#include "scene/sx_classes_object_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/sysutils.h"

namespace {
// Records its freeing; may also take itself off a list, as a scene child does.
class TTracked : public TObject {
    SX_CLASS(TTracked, TObject)
public:
    // Log and Home may be null; Home is the list the destructor takes this object off.
    TTracked(int Id, std::vector<int>* Log, TsxObjectList* Home = nullptr) : FId(Id), FLog(Log), FHome(Home) {}
    // Taking itself off the list while ClearAndFree runs checks that freeing copes with the list
    // shrinking under it.
    ~TTracked() override {
        if (FLog) FLog->push_back(FId);
        if (FHome) FHome->Remove(this);
    }
    int Id() const { return FId; }

private:
    int FId;
    std::vector<int>* FLog;
    TsxObjectList* FHome;
};

class ObjectListTest : public ::testing::Test {
protected:
    // Frees every object a test created; each test's lists are locals and are already gone by
    // then.
    ~ObjectListTest() override {
        for (TTracked* t : Items) t->Free();
    }
    // n objects owned by the fixture, added in order.
    void Fill(TsxObjectList& list, int n) {
        for (int i = 0; i < n; ++i) {
            Items.push_back(new TTracked(i, nullptr));
            list.Add(Items.back());
        }
    }
    // Reads the items back through the typed accessor, so order can be compared by Id.
    static std::vector<int> Ids(const TsxObjectList& list) {
        std::vector<int> ids;
        for (int i = 0; i < list.Count(); ++i) ids.push_back(list.Items<TTracked>(i)->Id());
        return ids;
    }
    std::vector<TTracked*> Items;
};

// 17 items need a second block of 16, which gives 32. Delete does not shrink the array, while
// Clear releases it and resets capacity to 0.
TEST_F(ObjectListTest, GrowsBySixteenAndClearFreesTheArray) {
    TsxObjectList list;
    EXPECT_EQ(list.List(), nullptr);
    Fill(list, 17);
    EXPECT_EQ(list.Count(), 17);
    EXPECT_EQ(list.Capacity(), 32);
    list.Delete(0);
    EXPECT_EQ(list.Capacity(), 32);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_EQ(list.List(), nullptr);
}

// Inserting into a full list of 16 grows it to 32, and inserting at index Count appends.
TEST_F(ObjectListTest, InsertAppendsAtCountAndGrowsAFullList) {
    TsxObjectList list;
    Fill(list, 16);
    Items.push_back(new TTracked(100, nullptr));
    list.Insert(0, Items.back());
    EXPECT_EQ(list.Capacity(), 32);
    Items.push_back(new TTracked(200, nullptr));
    list.Insert(list.Count(), Items.back());
    const std::vector<int> ids = Ids(list);
    EXPECT_EQ(ids.size(), 18u);
    EXPECT_EQ(ids.front(), 100);
    EXPECT_EQ(ids[1], 0);
    EXPECT_EQ(ids[16], 15);
    EXPECT_EQ(ids.back(), 200);
}

// Items[1] is in the list twice. Remove returns the index it removed, or -1 when the object is
// absent, and leaves the later duplicate, now at index 2.
TEST_F(ObjectListTest, RemoveTakesOnlyTheFirstOccurrence) {
    TsxObjectList list;
    Fill(list, 3);
    list.Add(Items[1]);
    TTracked absent(9, nullptr);
    EXPECT_EQ(list.Remove(&absent), -1);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Remove(Items[1]), 1);
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(list.IndexOf(Items[1]), 2);
}

// Lowering capacity below the count drops the trailing entries. Raising the count past capacity
// grows capacity to exactly the count and fills the new slots with nullptr.
TEST_F(ObjectListTest, CapacityCutsTheCountAndCountZeroFills) {
    TsxObjectList list;
    Fill(list, 8);
    list.SetCapacity(5);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Capacity(), 5);
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 1, 2, 3, 4}));
    list.SetCount(7);
    EXPECT_EQ(list.Capacity(), 7);
    EXPECT_EQ(list[5], nullptr);
    EXPECT_EQ(list[6], nullptr);
}

// Access and Delete take indexes 0..Count-1, and Insert takes 0..Count. Negative sizes also raise,
// and after every failure the list is unchanged.
TEST_F(ObjectListTest, BadIndexOrSizeRaisesInsteadOfTouchingMemory) {
    TsxObjectList list;
    Fill(list, 2);
    EXPECT_THROW(list.GetItem(2), EListError);
    EXPECT_THROW(list.GetItem(-1), EListError);
    EXPECT_THROW(list.Delete(2), EListError);
    EXPECT_THROW(list.Insert(3, Items[0]), EListError);
    EXPECT_THROW(list.SetCount(-1), EListError);
    EXPECT_THROW(list.SetCapacity(-1), EListError);
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 1}));
}

// Negative, zero or positive as a's id is below, equal to or above b's.
int CompareIds(TObject* a, TObject* b) {
    return static_cast<TTracked*>(a)->Id() - static_cast<TTracked*>(b)->Id();
}
// Each test that reads it resets it first.
int CompareCalls = 0;
int CountingCompare(TObject* a, TObject* b) {
    ++CompareCalls;
    return CompareIds(a, b);
}
// Claims every pair is out of order, which no consistent order allows.
int Inconsistent(TObject*, TObject*) { return -1; }

// An empty or single-item list never calls the compare. Duplicate ids both stay after the sort.
TEST_F(ObjectListTest, SortOrdersAndSkipsShortLists) {
    TsxObjectList list;
    CompareCalls = 0;
    list.Sort(&CountingCompare);
    Fill(list, 1);
    list.Sort(&CountingCompare);
    EXPECT_EQ(CompareCalls, 0);

    list.Clear();
    for (int id : {5, 3, 9, 1, 7, 3}) {
        Items.push_back(new TTracked(id, nullptr));
        list.Add(Items.back());
    }
    list.Sort(&CompareIds);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 3, 5, 7, 9}));
}

// Only the count is checked: the sort must finish within the list and still hold nine items.
TEST_F(ObjectListTest, InconsistentCompareStaysInsideTheList) {
    TsxObjectList list;
    Fill(list, 9);
    list.Sort(&Inconsistent);
    EXPECT_EQ(list.Count(), 9);
}

// Each item takes itself off the list in its destructor. Freeing runs last to first, so each
// removal takes the final entry.
TEST(ObjectList, ClearAndFreeFreesLastToFirstWhileItemsLeave) {
    std::vector<int> log;
    TsxObjectList list;
    for (int i = 0; i < 4; ++i) list.Add(new TTracked(i, &log, &list));
    list.ClearAndFree();
    EXPECT_EQ(log, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(list.Count(), 0);
}
}  // namespace
