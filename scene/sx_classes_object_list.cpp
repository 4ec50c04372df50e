/*
 * Keeps object pointers in a vector whose size is the capacity, with FCount marking how many
 * entries are in use. Add and Insert grow it through Grow, Delete and Remove shift entries down,
 * and SetCapacity rebuilds the vector to an exact size. Every index check goes through Error,
 * which throws.
 */
#include "scene/sx_classes_object_list.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/sysutils.h"

namespace {
constexpr const char* ListIndexErrorText = "List index error";
}

TsxObjectList::~TsxObjectList() { Clear(); }

void TsxObjectList::Error() const { throw EListError(ListIndexErrorText); }

void TsxObjectList::Clear() {
    SetCount(0);
    SetCapacity(0);
}

void TsxObjectList::ClearAndFree() {
    // Frees first, since Clear drops the references that FreeItems walks.
    FreeItems();
    Clear();
}

void TsxObjectList::Grow() {
    // Grows only when full, by FDelta: at 16 entries the next Add raises the capacity to 32.
    if (FCount == Capacity()) SetCapacity(Capacity() + FDelta);
}

int TsxObjectList::Add(TObject* Item) {
    Grow();
    FList[static_cast<size_t>(FCount)] = Item;
    return FCount++;
}

void TsxObjectList::Insert(int Index, TObject* Item) {
    if (Index < 0 || Index > FCount) Error();
    Grow();
    auto at = FList.begin() + Index;
    // Grow left a spare slot at FCount, so shifting [Index, FCount) up one stays inside the
    // vector; inserting X at 1 in a, b, c gives a, X, b, c.
    std::move_backward(at, FList.begin() + FCount, FList.begin() + FCount + 1);
    *at = Item;
    ++FCount;
}

void TsxObjectList::Delete(int Index) {
    if (Index < 0 || Index >= FCount) Error();
    --FCount;
    // Shifts the entries after Index down one, over the deleted slot.
    std::move(FList.begin() + Index + 1, FList.begin() + FCount + 1, FList.begin() + Index);
}

int TsxObjectList::IndexOf(const TObject* Item) const {
    const auto end = FList.begin() + FCount;
    const auto found = std::find(FList.begin(), end, Item);
    return found == end ? -1 : static_cast<int>(found - FList.begin());
}

int TsxObjectList::Remove(const TObject* Item) {
    const int index = IndexOf(Item);
    if (index >= 0) Delete(index);
    return index;
}

TObject* TsxObjectList::GetItem(int Index) const {
    if (Index < 0 || Index >= FCount) Error();
    return FList[static_cast<size_t>(Index)];
}

void TsxObjectList::SetCapacity(int NewCapacity) {
    if (NewCapacity < 0) Error();
    if (NewCapacity == Capacity()) return;
    // Count is cut first, so that only live entries are copied.
    FCount = std::min(FCount, NewCapacity);
    if (NewCapacity == 0) {
        // Swapping with an empty vector releases the storage, which clear would keep.
        std::vector<TObject*>().swap(FList);
    } else {
        std::vector<TObject*> resized(FList.begin(), FList.begin() + FCount);
        resized.resize(static_cast<size_t>(NewCapacity), nullptr);
        FList.swap(resized);
    }
}

void TsxObjectList::SetCount(int NewCount) {
    if (NewCount < 0) Error();
    if (Capacity() < NewCount) SetCapacity(NewCount);
    // Entries between the old and new count get nullptr rather than leftovers.
    if (FCount < NewCount) std::fill(FList.begin() + FCount, FList.begin() + NewCount, nullptr);
    FCount = NewCount;
}

void TsxObjectList::FreeItems() {
    for (int i = FCount - 1; i >= 0; --i) {
        // The freed object's destructor may have shortened the list.
        if (i < FCount) FreeObject(FList[static_cast<size_t>(i)]);
    }
}

void TsxObjectList::Sort(TsxListSortCompare Compare) {
    if (FCount > 1) QuickSort(0, FCount - 1, Compare);
}

void TsxObjectList::QuickSort(int L, int R, TsxListSortCompare Compare) {
    // With a consistent Compare an entry stops I at R and J at L at the
    // latest, so the bounds checks change nothing; they keep an inconsistent
    // Compare inside the range and every pass making progress.
    int I;
    do {
        I = L;
        int J = R;
        // The pivot is copied by value, since swaps may move its slot.
        TObject* const P = FList[static_cast<size_t>((L + R) / 2)];
        do {
            while (I < R && Compare(FList[static_cast<size_t>(I)], P) < 0) ++I;
            while (J > L && Compare(FList[static_cast<size_t>(J)], P) > 0) --J;
            if (I <= J) {
                std::swap(FList[static_cast<size_t>(I)], FList[static_cast<size_t>(J)]);
                ++I;
                --J;
            }
        } while (I <= J);
        // Recurses on the left part and loops on the right one.
        if (L < J) QuickSort(L, J, Compare);
        L = I;
    } while (I < R);
}
