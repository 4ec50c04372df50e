/*
 * Keeps TList's untyped pointers in a vector and reports membership changes to the virtual Notify:
 * a non-null pointer entering gets lnAdded, one leaving through Put, Delete or Clear gets
 * lnDeleted, and Extract gives lnExtracted. Exchange, Move, Pack and Sort only reorder and report
 * nothing.
 */
#include "platform/rtl/lists.h"

#include <algorithm>

#include "platform/rtl/sysutils.h"

// A virtual call made from the base destructor reaches TList's own empty Notify, not a derived
// override.
TList::~TList() { Clear(); }

void TList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
}

// Shrinking deletes from the end one by one so each non-null item is reported; growing pads with
// nullptr, which reports nothing.
void TList::SetCount(int NewCount) {
    if (NewCount < 0) throw EListError(FormatMsg(rtlmsg::ListCapacityError, NewCount));
    while (Count() > NewCount) Delete(Count() - 1);
    FItems.resize(static_cast<size_t>(NewCount), nullptr);
}

void TList::SetCapacity(int NewCapacity) {
    if (NewCapacity < Count()) throw EListError(FormatMsg(rtlmsg::ListCapacityError, NewCapacity));
    FItems.reserve(static_cast<size_t>(NewCapacity));
}

void* TList::Get(int Index) const {
    CheckIndex(Index);
    return FItems[static_cast<size_t>(Index)];
}

void TList::Put(int Index, void* Item) {
    CheckIndex(Index);
    void* old = FItems[static_cast<size_t>(Index)];
    if (old == Item) return;
    FItems[static_cast<size_t>(Index)] = Item;
    if (old) Notify(old, lnDeleted);
    if (Item) Notify(Item, lnAdded);
}

int TList::Add(void* Item) {
    FItems.push_back(Item);
    if (Item) Notify(Item, lnAdded);
    return Count() - 1;
}

void TList::Insert(int Index, void* Item) {
    // Count itself is allowed here, so Insert(Count(), p) appends.
    if (Index < 0 || Index > Count()) RaiseListIndexError(Index);
    FItems.insert(FItems.begin() + Index, Item);
    if (Item) Notify(Item, lnAdded);
}

void TList::Delete(int Index) {
    CheckIndex(Index);
    void* old = FItems[static_cast<size_t>(Index)];
    FItems.erase(FItems.begin() + Index);
    if (old) Notify(old, lnDeleted);
}

int TList::Remove(void* Item) {
    int i = IndexOf(Item);
    if (i >= 0) Delete(i);
    return i;
}

void* TList::Extract(void* Item) {
    int i = IndexOf(Item);
    if (i < 0) return nullptr;
    FItems.erase(FItems.begin() + i);
    Notify(Item, lnExtracted);
    return Item;
}

int TList::IndexOf(const void* Item) const {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

// Deleting from the end reports each item and avoids shifting the rest.
void TList::Clear() {
    while (!FItems.empty()) Delete(Count() - 1);
    FItems.shrink_to_fit();
}

void TList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    std::swap(FItems[static_cast<size_t>(Index1)], FItems[static_cast<size_t>(Index2)]);
}

void TList::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) return;
    CheckIndex(CurIndex);
    CheckIndex(NewIndex);
    void* item = FItems[static_cast<size_t>(CurIndex)];
    FItems.erase(FItems.begin() + CurIndex);
    // NewIndex was checked against the old count, which is at most the new size, so the insert
    // stays in range: [A,B,C] with Move(0,2) becomes [B,C], then [B,C,A].
    FItems.insert(FItems.begin() + NewIndex, item);
}

void TList::Pack() { FItems.erase(std::remove(FItems.begin(), FItems.end(), nullptr), FItems.end()); }

void TList::Sort(const std::function<int(void*, void*)>& Compare) {
    std::sort(FItems.begin(), FItems.end(), [&](void* a, void* b) { return Compare(a, b) < 0; });
}
