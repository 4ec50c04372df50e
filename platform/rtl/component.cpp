#include "platform/rtl/component.h"

#include <algorithm>
#include <iterator>

#include "platform/rtl/filer.h"
#include "platform/rtl/sysutils.h"

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    // A component on the stack or inside another object: what its freeing
    // of its own components reports waits until it is gone.
    DestructionBegins();
    // Free has done this already; only a component deleted without it gets here
    // unnotified, and is then heard of as the base part it has become.
    Destroying();
    SendFreeNotifications();
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DeclareProperties(TPropertyList& p) {
    p.String("Name", &TComponent::FName, &TComponent::SetName).Stored(false);
    p.Integer("Tag", &TComponent::FTag, &TComponent::SetTag).Default(0);
}

void TComponent::BeforeDestruction() {
    Destroying();
    SendFreeNotifications();
}

void TComponent::SendFreeNotifications() {
    // Take entries off one at a time: a notified component may change the list.
    while (FFreeNotifies && !FFreeNotifies->empty()) {
        TComponent* c = FFreeNotifies->back();
        FFreeNotifies->pop_back();
        c->Notification(this, opRemove);
    }
    delete FFreeNotifies;
    FFreeNotifies = nullptr;
}

void TComponent::Destroying() {
    if (FComponentState.Contains(csDestroying)) return;
    FComponentState.Include(csDestroying);
    for (TComponent* c : FComponents) c->Destroying();
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount()) RaiseListIndexError(Index);
    return FComponents[static_cast<size_t>(Index)];
}

int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    auto& list = FOwner->FComponents;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
    if (AName.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, AName)) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent) {
    AComponent->ValidateContainer(this);
    ValidateRename(AComponent, "", AComponent->FName);
    Insert(AComponent);
    // An owner passes what it hears on to its components.
    if (FOwner) FOwner->Hear(this);
    if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    Notification(AComponent, opRemove);
    Remove(AComponent);
    AComponent->SetDesigning(false);
}

void TComponent::Insert(TComponent* AComponent) {
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    AComponent->FSerial = ++FNextSerial;
    AComponent->FHearing = THearing::Unknown;
    FHearers.push_back(AComponent);
}

void TComponent::Remove(TComponent* AComponent) {
    AComponent->FOwner = nullptr;
    // From the end: an owner frees its components last first.
    auto it = std::find(FComponents.rbegin(), FComponents.rend(), AComponent);
    if (it != FComponents.rend()) FComponents.erase(std::next(it).base());
    if (AComponent->FHearing != THearing::Deaf) std::erase(FHearers, AComponent);
}

void TComponent::Hear(TComponent* AComponent) {
    if (AComponent->FHearing == THearing::Hears || !AComponent->HearsOwnerNotices()) return;
    if (AComponent->FHearing == THearing::Deaf) {
        auto at = std::lower_bound(FHearers.begin(), FHearers.end(), AComponent->FSerial,
                                   [](const TComponent* c, std::uint64_t serial) { return c->FSerial < serial; });
        FHearers.insert(at, AComponent);
    }
    AComponent->FHearing = THearing::Hears;
}

bool TComponent::ActsOnNotices() const {
    return HearsOwnerNotices() && (ClassType()->HearsNotifications || !FComponents.empty() || FFreeNotifies);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* c = FComponents.back();
        Remove(c);
        c->Free();
    }
}

void TComponent::FreeComponentsTogether(const std::vector<TComponent*>& Components) {
    std::vector<TWeakRef<TComponent>> going;
    going.reserve(Components.size());
    for (TComponent* c : Components) {
        if (!c) continue;
        going.emplace_back(c);
        if (c->FOwner == this) c->FHearing = THearing::Deaf;
    }
    // Off the hearers in one pass; a component that asks for a free
    // notification meanwhile hears again (Hear).
    std::erase_if(FHearers, [](const TComponent* c) { return c->FHearing == THearing::Deaf; });
    try {
        for (auto it = going.rbegin(); it != going.rend(); ++it)
            if (TComponent* c = it->Get()) c->Free();
    } catch (...) {
        // Those that stay hear again.
        for (const TWeakRef<TComponent>& ref : going)
            if (TComponent* c = ref.Get(); c && c->FOwner == this) Hear(c);
        throw;
    }
}

void TComponent::SetName(const std::string& NewName) {
    if (FName == NewName) return;
    if (!NewName.empty() && !IsValidIdent(NewName)) throw EComponentError(FormatMsg(rtlmsg::InvalidName, {NewName}));
    if (FOwner)
        FOwner->ValidateRename(this, FName, NewName);
    else
        ValidateRename(nullptr, FName, NewName);
    ChangeName(NewName);
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName, const std::string& NewName) {
    if (AComponent && !SameText(CurName, NewName) && !NewName.empty()) {
        TComponent* other = FindComponent(NewName);
        if (other && other != AComponent) throw EComponentError(FormatMsg(rtlmsg::DuplicateName, {NewName}));
    }
}

void TComponent::SetSubComponent(bool Value) {
    if (Value)
        FComponentStyle.Include(csSubComponent);
    else
        FComponentStyle.Exclude(csSubComponent);
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
    SetComponentStateFlag(csDesigning, Value);
    if (SetChildren)
        for (TComponent* c : FComponents) c->SetDesigning(Value, true);
}

void TComponent::SetComponentStateFlag(TComponentStateItem s, bool on) {
    if (on)
        FComponentState.Include(s);
    else
        FComponentState.Exclude(s);
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    if (FOwner && AComponent == FOwner) return;
    if (!FFreeNotifies) {
        FFreeNotifies = new std::vector<TComponent*>();
        if (FOwner) FOwner->Hear(this);
    }
    if (std::find(FFreeNotifies->begin(), FFreeNotifies->end(), AComponent) == FFreeNotifies->end()) {
        FFreeNotifies->push_back(AComponent);
        FComponentState.Include(csFreeNotification);
        AComponent->FreeNotification(this);
    }
}

void TComponent::RemoveNotification(TComponent* AComponent) {
    if (!FFreeNotifies) return;
    auto it = std::find(FFreeNotifies->begin(), FFreeNotifies->end(), AComponent);
    if (it != FFreeNotifies->end()) FFreeNotifies->erase(it);
    if (FFreeNotifies->empty()) {
        delete FFreeNotifies;
        FFreeNotifies = nullptr;
        FComponentState.Exclude(csFreeNotification);
    }
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    RemoveNotification(AComponent);
    AComponent->RemoveNotification(this);
}

void TComponent::ReadState(TReader& Reader) { Reader.ReadData(this); }

void TComponent::WriteState(TWriter& Writer) { Writer.WriteData(this); }

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent) RemoveNotification(AComponent);
    // Owned components hear of every insertion and removal below the owner,
    // unless nothing they are could act on it. A handler may free components,
    // so the bound is read again on every step.
    size_t i = 0;
    while (i < FHearers.size()) {
        TComponent* c = FHearers[i];
        // The component the notice is about may still be in its constructor,
        // answering as a base class: it is told apart at a later notice.
        if (c->FHearing == THearing::Unknown && c != AComponent) {
            if (!c->ActsOnNotices()) {
                c->FHearing = THearing::Deaf;
                FHearers.erase(FHearers.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            c->FHearing = THearing::Hears;
        }
        c->Notification(AComponent, Operation);
        ++i;
    }
}

std::string TComponent::GetNamePath() const { return FName; }
