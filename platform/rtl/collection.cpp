/*
 * Keeps an ordered list of items that each point back at their collection. An item joins in its
 * constructor through SetCollection and leaves in its destructor, so creating or freeing an item
 * is how the list grows and shrinks. Each insertion, removal or move ends in Changed, which calls
 * the virtual Update unless BeginUpdate calls are outstanding. EndUpdate then sends one Update for
 * the whole collection. Items get increasing IDs that stay with them when they move.
 */
#include "platform/rtl/collection.h"

#include <algorithm>

#include "platform/rtl/sysutils.h"

TCollectionItem::TCollectionItem(TCollection* ACollection) { SetCollection(ACollection); }

TCollectionItem::~TCollectionItem() {
    if (FCollection) FCollection->RemoveItem(this);
}

void TCollectionItem::SetCollection(TCollection* Value) {
    // Moving to the current collection is a no-op, so the item keeps its index and its ID.
    if (Value == FCollection) return;
    if (FCollection) FCollection->RemoveItem(this);
    if (Value) Value->InsertItem(this);
}

int TCollectionItem::Index() const {
    if (!FCollection) return -1;
    auto& items = FCollection->FItems;
    auto it = std::find(items.begin(), items.end(), this);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void TCollectionItem::SetIndex(int Value) {
    if (!FCollection) return;
    int cur = Index();
    // Clamped into range: with 3 items, 7 becomes 2 and -1 becomes 0; an item already at the
    // clamped position sends no Update.
    if (Value < 0) Value = 0;
    if (Value >= FCollection->Count()) Value = FCollection->Count() - 1;
    if (cur == Value) return;
    FCollection->MoveItem(this, Value);
    Changed(true);
}

TPersistent* TCollectionItem::GetOwner() const { return FCollection; }

std::string TCollectionItem::GetNamePath() const {
    if (!FCollection) return ClassName();
    return FCollection->GetNamePath() + "[" + IntToStr(Index()) + "]";
}

void TCollectionItem::Changed(bool AllItems) {
    // Nothing is reported during an update; the closing EndUpdate reports the whole collection
    // instead.
    if (!FCollection || FCollection->FUpdateCount != 0) return;
    FCollection->Update(AllItems ? nullptr : this);
}

TCollection::TCollection(TClass ItemClass, TPersistent* Owner) : FItemClass(ItemClass), FOwner(Owner) {}

TCollection::~TCollection() {
    // Free the items without notifying: the derived part is already gone.
    FUpdateCount = 1;
    while (!FItems.empty()) {
        TCollectionItem* item = FItems.back();
        FItems.pop_back();
        // Clearing the link first makes the item's destructor skip RemoveItem, so neither Notify
        // nor Update runs here.
        item->FCollection = nullptr;
        item->Free();
    }
}

TCollectionItem* TCollection::Items(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
    return FItems[static_cast<size_t>(Index)];
}

TCollectionItem* TCollection::Add() {
    if (!FItemClass || !FItemClass->NewItem)
        throw EInvalidOperation(std::string("Cannot create an item of ") + (FItemClass ? FItemClass->Name : "nil"));
    // The new item's constructor appends it through SetCollection, which also gives it its ID.
    TCollectionItem* item = FItemClass->NewItem(this);
    return item;
}

TCollectionItem* TCollection::Insert(int Index) {
    TCollectionItem* item = Add();
    // The index is clamped, so Insert(10) on two items leaves the new item last, at index 2.
    item->SetIndex(Index);
    return item;
}

// The item's destructor takes it out of the list.
void TCollection::Delete(int Index) { Items(Index)->Free(); }

void TCollection::Clear() {
    if (FItems.empty()) return;
    // Gives one Update for the whole clear instead of one per item; each Free erases the last
    // entry, so the loop ends when the list is empty.
    BeginUpdate();
    try {
        while (!FItems.empty()) FItems.back()->Free();
    } catch (...) {
        // Rebalances the update count before the exception leaves.
        EndUpdate();
        throw;
    }
    EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int ID) const {
    for (TCollectionItem* i : FItems)
        if (i->FID == ID) return i;
    return nullptr;
}

void TCollection::Exchange(int Index1, int Index2) {
    // Both calls only check the range, so a bad index throws before anything is swapped.
    Items(Index1);
    Items(Index2);
    std::swap(FItems[static_cast<size_t>(Index1)], FItems[static_cast<size_t>(Index2)]);
    Changed();
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate() {
    // Never drops below zero; only the call that brings the count to zero sends an Update, so
    // Begin, Begin, End, End gives one.
    if (FUpdateCount > 0) --FUpdateCount;
    Changed();
}

void TCollection::Changed() {
    if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::Assign(TPersistent* Source) {
    auto* src = dynamic_cast<TCollection*>(Source);
    if (!src) return TPersistent::Assign(Source);
    // Assigning a collection to itself would Clear the source before reading it.
    if (src == this) return;
    BeginUpdate();
    try {
        Clear();
        for (TCollectionItem* i : src->FItems) Add()->Assign(i);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

std::string TCollection::GetNamePath() const {
    if (!FOwner) return ClassName();
    std::string owner = FOwner->GetNamePath();
    if (owner.empty() || PropName.empty()) return ClassName();
    return owner + "." + PropName;
}

void TCollection::InsertItem(TCollectionItem* Item) {
    FItems.push_back(Item);
    Item->FCollection = this;
    // IDs are never reused: after IDs 0, 1 and 2, deleting 1 and adding an item gives ID 3.
    Item->FID = FNextID++;
    Notify(Item, cnAdded);
    Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item) {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    // Removing an item that is not listed does nothing.
    if (it == FItems.end()) return;
    Notify(Item, cnExtracting);
    FItems.erase(std::find(FItems.begin(), FItems.end(), Item));
    Item->FCollection = nullptr;
    Changed();
}

void TCollection::MoveItem(TCollectionItem* Item, int NewIndex) {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it == FItems.end()) return;
    FItems.erase(it);
    // No Changed here; SetIndex clamps NewIndex first and reports the move itself.
    FItems.insert(FItems.begin() + NewIndex, Item);
}
