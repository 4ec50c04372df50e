// The platform's pointer list: untyped, ordered, with index checks that raise
// EListError instead of touching memory outside the list.
#pragma once

#include <functional>
#include <vector>

#include "platform/rtl/object.h"

enum TListNotification { lnAdded, lnExtracted, lnDeleted };

class TList : public TObject {
    SX_CLASS(TList, TObject)
public:
    TList() = default;
    ~TList() override;

    int Count() const { return static_cast<int>(FItems.size()); }
    void SetCount(int NewCount);
    int Capacity() const { return static_cast<int>(FItems.capacity()); }
    void SetCapacity(int NewCapacity);

    void* Get(int Index) const;
    void Put(int Index, void* Item);
    void* operator[](int Index) const { return Get(Index); }
    template <class T>
    T* Items(int Index) const { return static_cast<T*>(Get(Index)); }

    int Add(void* Item);
    void Insert(int Index, void* Item);
    void Delete(int Index);
    // Index the item had, -1 when absent.
    int Remove(void* Item);
    void* Extract(void* Item);
    int IndexOf(const void* Item) const;
    bool Contains(const void* Item) const { return IndexOf(Item) >= 0; }
    void Clear();
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);
    void* First() const { return Get(0); }
    void* Last() const { return Get(Count() - 1); }
    // Drops nil entries.
    void Pack();
    // Compare returns <0, 0 or >0; the order of equal items is not kept.
    void Sort(const std::function<int(void*, void*)>& Compare);

    const std::vector<void*>& List() const { return FItems; }

protected:
    virtual void Notify(void* Ptr, TListNotification Action) {}

private:
    void CheckIndex(int Index) const;
    std::vector<void*> FItems;
};
