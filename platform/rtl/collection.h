// Collections: an ordered set of items of one class, each knowing its
// collection and index; streamed as the items' published properties.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/persistent.h"

class TCollection;

enum TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

class TCollectionItem : public TPersistent {
    SX_CLASS(TCollectionItem, TPersistent)
public:
    explicit TCollectionItem(TCollection* ACollection);
    ~TCollectionItem() override;

    TCollection* Collection() const { return FCollection; }
    // Moves the item between collections (nil detaches it).
    void SetCollection(TCollection* Value);
    int Index() const;
    // Moves the item to another position, clamped into the collection.
    virtual void SetIndex(int Value);
    int ID() const { return FID; }
    virtual std::string DisplayName() const { return ClassName(); }

    TPersistent* GetOwner() const override;
    std::string GetNamePath() const override;

protected:
    // Tells the collection the item changed (all items when AllItems).
    void Changed(bool AllItems);

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    int FID = 0;
};

class TCollection : public TPersistent {
    SX_CLASS(TCollection, TPersistent)
public:
    // ItemClass must be a TCollectionItem class with a (TCollection*) constructor.
    explicit TCollection(TClass ItemClass, TPersistent* Owner = nullptr);
    ~TCollection() override;

    TClass ItemClass() const { return FItemClass; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TCollectionItem* Items(int Index) const;  // EListError when out of range
    template <class T>
    T* ItemAs(int Index) const { return static_cast<T*>(Items(Index)); }

    TCollectionItem* Add();
    TCollectionItem* Insert(int Index);
    void Delete(int Index);
    void Clear();
    TCollectionItem* FindItemID(int ID) const;
    void Exchange(int Index1, int Index2);

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    void Assign(TPersistent* Source) override;
    TPersistent* GetOwner() const override { return FOwner; }
    std::string GetNamePath() const override;
    // Name under which the owner publishes this collection, for name paths.
    std::string PropName;

protected:
    // Called after a change of Item, or of the whole collection when Item is nil.
    virtual void Update(TCollectionItem* Item) {}
    virtual void Notify(TCollectionItem* Item, TCollectionNotification Action) {}
    void Changed();

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* Item);
    void RemoveItem(TCollectionItem* Item);
    void MoveItem(TCollectionItem* Item, int NewIndex);

    TClass FItemClass;
    TPersistent* FOwner;
    std::vector<TCollectionItem*> FItems;
    int FNextID = 0;
    int FUpdateCount = 0;
};
