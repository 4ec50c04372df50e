// Components: an owner that frees what it owns, names unique among the owner's
// components, state flags, and free notifications so that a component holding
// a reference to another hears when that one is freed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"

SX_ENUM(TOperation, opInsert, opRemove)
SX_ENUM(TComponentStateItem, csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor, csUpdating,
        csFixups, csFreeNotification, csInline, csDesignInstance)
using TComponentState = TSet<TComponentStateItem>;

SX_ENUM(TComponentStyleItem, csInheritable, csCheckPropAvail, csSubComponent, csTransient)
using TComponentStyle = TSet<TComponentStyleItem>;

class TComponent;
using TGetChildProc = std::function<void(TComponent*)>;

class TComponent : public TPersistent {
    SX_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    static void DeclareProperties(TPropertyList& p);

    // Marks the component and its owned ones as being destroyed, and tells every
    // component that asked for free notification while this one is still whole.
    void BeforeDestruction() override;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const;
    int ComponentIndex() const;
    const std::vector<TComponent*>& ComponentList() const { return FComponents; }
    // Direct owned component by name, ASCII case ignored; nullptr when absent.
    TComponent* FindComponent(std::string_view AName) const;
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    // Frees every owned component, last first.
    void DestroyComponents();
    // Frees Components, owned by this one, last first, as Free would one at a
    // time, except that they no longer hear of one another going; this
    // component and its other ones still hear of every one. For many
    // components that refer to none of the others (the items of a list),
    // whose telling each other would cost the square of their number. One
    // freed meanwhile by another is passed over; one of another owner is
    // freed as Free would.
    void FreeComponentsTogether(const std::vector<TComponent*>& Components);
    void Destroying();

    const std::string& Name() const { return FName; }
    // EComponentError for a name that is not an identifier or is taken in the owner.
    virtual void SetName(const std::string& NewName);
    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t Value) { FTag = Value; }

    TComponentState ComponentState() const { return FComponentState; }
    bool InState(TComponentStateItem s) const { return FComponentState.Contains(s); }
    TComponentStyle ComponentStyle() const { return FComponentStyle; }
    void SetSubComponent(bool Value);
    void SetDesigning(bool Value, bool SetChildren = true);

    // Asks both components to tell each other when one is freed.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // Component streaming hooks.
    virtual void GetChildren(const TGetChildProc& Proc, TComponent* Root) {}
    virtual TComponent* GetChildOwner() { return nullptr; }
    virtual TComponent* GetChildParent() { return this; }
    virtual void SetChildOrder(TComponent* Child, int Order) {}
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual bool HasParent() const { return false; }
    virtual void SetParentComponent(TComponent* Value) {}
    // Reads or writes this component's record; the base calls Reader.ReadData /
    // Writer.WriteData.
    virtual void ReadState(TReader& Reader);
    virtual void WriteState(TWriter& Writer);

    // Called on every object of a stream once the whole root has been read.
    virtual void Loaded();
    // Called on this component when AComponent is inserted or removed below its
    // owner, or when a component it asked for free notification is freed.
    // The owner passes what it hears on only to the components that can act
    // on it: those whose class overrides Notification (declared with SX_CLASS),
    // that own components, or that asked for free notification. A class is
    // told apart once its object is whole, so a constructor that makes or
    // frees components of its own owner may be passed over meanwhile.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

    std::string GetNamePath() const override;
    TPersistent* GetOwner() const override { return FOwner; }

    // Used by the component reader while it reads.
    void SetComponentStateFlag(TComponentStateItem s, bool on);

protected:
    // Whether what the owner hears of its other components reaches this one
    // and its own components. A component that refers to none of those
    // others, nor do its own components (a list's item), answers false, so
    // that an owner of many such components tells an insertion or removal
    // only to the few that care. Asked at the first notice the owner passes on.
    virtual bool HearsOwnerNotices() const { return true; }
    virtual void ValidateRename(TComponent* AComponent, const std::string& CurName, const std::string& NewName);
    virtual void ValidateContainer(TComponent* AComponent) {}
    virtual void ValidateInsert(TComponent* AComponent) {}
    virtual void ChangeName(const std::string& NewName) { FName = NewName; }

private:
    // Whether an owned component hears what its owner hears.
    enum class THearing : std::uint8_t { Unknown, Hears, Deaf };

    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    void RemoveNotification(TComponent* AComponent);
    void SendFreeNotifications();
    // AComponent, one of ours, can act on notices from now on.
    void Hear(TComponent* AComponent);
    // The owner's notices reach this component: telling it apart by its class.
    bool ActsOnNotices() const;

    TComponent* FOwner = nullptr;
    std::string FName;
    std::intptr_t FTag = 0;
    std::vector<TComponent*> FComponents;
    // The owned components that hear what this one hears, or are not told
    // apart yet, in the order of FComponents (by their insertion serials).
    std::vector<TComponent*> FHearers;
    std::uint64_t FNextSerial = 0;
    std::uint64_t FSerial = 0;
    THearing FHearing = THearing::Unknown;
    std::vector<TComponent*>* FFreeNotifies = nullptr;
    TComponentState FComponentState;
    TComponentStyle FComponentStyle{csInheritable};
};
