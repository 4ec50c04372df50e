// A growable list of object references. It grows by Delta entries at a time
// and never shrinks except through Clear or SetCapacity; it owns only its
// array, not the objects (ClearAndFree frees them).
#pragma once

#include <vector>

#include "platform/rtl/persistent.h"

// Negative when Item1 sorts before Item2, 0 when equal, positive after.
using TsxListSortCompare = int (*)(TObject* Item1, TObject* Item2);

class TsxObjectList : public TPersistent {
    SX_CLASS(TsxObjectList, TPersistent)
public:
    TsxObjectList() = default;
    ~TsxObjectList() override;

    // Raises EListError "List index error"; also what a bad index or size leads to.
    [[noreturn]] virtual void Error() const;
    virtual void Clear();
    virtual void ClearAndFree();

    int Add(TObject* Item);
    // Index from 0 to Count.
    void Insert(int Index, TObject* Item);
    // Index from 0 to Count - 1; the capacity is kept.
    void Delete(int Index);
    // The first index that holds Item, -1 when absent.
    int IndexOf(const TObject* Item) const;
    // Deletes the first occurrence; returns its index, -1 when absent.
    int Remove(const TObject* Item);
    TObject* GetItem(int Index) const;
    TObject* operator[](int Index) const { return GetItem(Index); }
    template <class T>
    T* Items(int Index) const { return static_cast<T*>(GetItem(Index)); }

    int Count() const { return FCount; }
    // Zero-fills the entries it brings into use.
    void SetCount(int NewCount);
    int Capacity() const { return static_cast<int>(FList.size()); }
    // Exactly NewCapacity entries; Count is cut to it.
    void SetCapacity(int NewCapacity);
    int Delta() const { return FDelta; }
    // nullptr while the capacity is 0.
    TObject* const* List() const { return FList.empty() ? nullptr : FList.data(); }

    // Frees the items from the last to the first; a freed item may take
    // itself or others off the list.
    void FreeItems();
    // Not stable: equal items may change places.
    void Sort(TsxListSortCompare Compare);

private:
    void Grow();
    void QuickSort(int L, int R, TsxListSortCompare Compare);

    std::vector<TObject*> FList;  // size is the capacity
    int FCount = 0;
    int FDelta = 16;
};
