/*
 * TsxObject's place in the object tree and its lifetime. The constructor registers the object in a
 * global list under a serial. BeforeDestruction runs ReleaseFromTree, which tells the scene,
 * notifies links, leaves the global list and the parent or scene, and frees the children.
 * SetParent and AddObject first take the object out of its current parent or scene
 * (LeaveCurrentPlace) and then set the scene reference on the whole subtree. Free notification is
 * two-sided: FFreeNotifyList on the watched object and FWatched on each link are kept in step.
 */
#include "scene/sx_scene_object.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/update_field.h"
#include "scene/sx_effects_base.h"
#include "scene/sx_scene_registry.h"

// FLiveSerial is the key that ReleaseFromTree passes to sxRemoveObjectFromList.
TsxObject::TsxObject(TComponent* AOwner) : TComponent(AOwner) { FLiveSerial = sxAddObjectToList(this); }

TsxObject::~TsxObject() = default;

void TsxObject::DeclareProperties(TPropertyList& p) {
    p.Integer("Index", &TsxObject::GetIndex, &TsxObject::SetIndex).Stored(false);
    p.Component("Parent", &TsxObject::Parent, &TsxObject::SetParent).Stored(false);
    p.String("BindingName", &TsxObject::BindingName, &TsxObject::SetBindingName);
    p.String("ResourceName", &TsxObject::ResourceName, &TsxObject::SetResourceName);
}

void TsxObject::BeforeDestruction() {
    inherited::BeforeDestruction();
    // This runs before any destructor, so the scene and the links are told while the object is
    // still fully built.
    ReleaseFromTree();
}

void TsxObject::ReleaseFromTree() {
    if (IsxScene* scene = Scene()) scene->Notification(this, opRemove);
    NotifyLinks();
    UnlinkFromAll();
    sxRemoveObjectFromList(FLiveSerial);
    LeaveCurrentPlace();
    FScene = TsxSceneRef();
    DeleteChildren();
    FScene = TsxSceneRef();
}

void TsxObject::NotifyLinks() {
    // One entry at a time from the front: a link told may unregister others.
    while (!FFreeNotifyList.empty()) {
        IsxObjectLink* link = FFreeNotifyList.front();
        FFreeNotifyList.erase(FFreeNotifyList.begin());
        // The object is dropped from the link's FWatched before the link is called, so the link no
        // longer lists an object that is being freed.
        std::erase(link->FWatched, this);
        link->ObjectFreed(this);
    }
}

// Tree ------------------------------------------------------------------------

void TsxObject::LeaveCurrentPlace(IsxScene* Next) {
    // FStaysInScene is true during the removal only when the object moves within its own scene,
    // which makes LeaveScene skip ForgetObjects. std::exchange keeps the old value so it can be
    // restored afterwards.
    const bool stays = std::exchange(FStaysInScene, Next && Next == Scene());
    if (FParent) {
        FParent->RemoveObject(this);
    } else if (IsxScene* scene = Scene()) {
        scene->RemoveObject(this);
    }
    FStaysInScene = stays;
}

bool TsxObject::IsSelfOrAncestorOf(const TsxObject* Obj) const {
    // The walk goes up from Obj. Example: with A over B over C, A.IsSelfOrAncestorOf(C) visits C,
    // B, A and answers true.
    for (; Obj; Obj = Obj->FParent)
        if (Obj == this) return true;
    return false;
}

void TsxObject::SetParent(TsxObject* Value) {
    // A parent that is the object itself or one of its descendants would make a cycle, so it is
    // refused.
    if (Value == FParent || IsSelfOrAncestorOf(Value)) return;
    // Passing the new scene lets the removal know whether the object stays in the same scene.
    LeaveCurrentPlace(Value ? Value->Scene() : nullptr);
    FParent = Value;
    if (Value) {
        Value->AddObject(this);
        ParentChanged();
    }
}

void TsxObject::AddObject(TsxObject* Child) {
    // Nil, a child that is already here, and a child that is this object or one of its ancestors
    // are all ignored.
    if (!Child || (FChildren && FChildren->IndexOf(Child) >= 0) || Child->IsSelfOrAncestorOf(this)) return;
    // An object lives in one list only: a child taken from elsewhere leaves it
    // (SetParent has already made it leave and names this object its parent).
    if (Child->FParent != this) Child->LeaveCurrentPlace(Scene());
    if (!FChildren) FChildren.reset(new TsxObjectList());
    FChildren->Add(Child);
    Child->FParent = this;
    Child->SetSceneRecursive(Scene());
    Child->PlaceChanged();
    Child->ParentChanged();
    // Only an effect child changes what HasEffect finds.
    if (dynamic_cast<TsxEffect*>(Child)) FHasEffectStale = true;
    ChildAdded(Child);
    // While loading, opacity is not recalculated for each child as it is added.
    if (!InState(csLoading)) Child->RecalcOpacity();
}

// A child is in the list once: looked for from the end, where many children
// going go last first.
int TsxObject::ChildPlace(const TsxObject* Child) const {
    if (!Child || !FChildren) return -1;
    for (int i = FChildren->Count() - 1; i >= 0; --i)
        if (FChildren->List()[i] == Child) return i;
    return -1;
}

void TsxObject::RemoveObject(TsxObject* Child) {
    if (ChildPlace(Child) < 0) return;
    // While the child is still in place: the area it leaves.
    Child->Repaint();
    Child->LeaveScene();
    // The index is looked up again after LeaveScene; if the child has left the list by then,
    // nothing more is done.
    const int index = ChildPlace(Child);
    if (index < 0) return;
    ChildRemoved(Child);
    Child->FParent = nullptr;
    FChildren->Delete(index);
    Child->PlaceChanged();
    if (dynamic_cast<TsxEffect*>(Child)) FHasEffectStale = true;
}

void TsxObject::DeleteChildren() {
    while (FChildren && FChildren->Count() > 0) {
        // Each child is taken out of the list and its parent cleared before Free, so its own
        // ReleaseFromTree finds no FParent to remove it from.
        TsxObject* child = FChildren->Items<TsxObject>(0);
        FChildren->Delete(0);
        child->FParent = nullptr;
        child->Free();
    }
    FChildren.reset();
}

int TsxObject::GetChildrenCount() const { return FChildren ? FChildren->Count() : 0; }

TsxObject* TsxObject::GetChild(int Index) const {
    // An index out of range gives nullptr.
    if (Index < 0 || Index >= GetChildrenCount()) return nullptr;
    return FChildren->Items<TsxObject>(Index);
}

int TsxObject::GetIndex() const {
    if (!FParent || !FParent->FChildren) return -1;
    return FParent->FChildren->IndexOf(this);
}

void TsxObject::MoveInParent(int NewIndex) {
    // FParent is not checked here; each caller returns early when GetIndex is negative. After
    // Remove there is one sibling fewer, so NewIndex is clamped to that count. For example, with 5
    // siblings and index 9, removal leaves 4 and the object goes to the end at 4.
    TsxObjectList* siblings = FParent->FChildren.get();
    siblings->Remove(this);
    siblings->Insert(std::clamp(NewIndex, 0, siblings->Count()), this);
}

void TsxObject::SetIndex(int Value) {
    if (GetIndex() < 0) return;
    MoveInParent(Value);
}

void TsxObject::BringToFront() {
    if (GetIndex() < 0) return;
    // The count still includes this object, but MoveInParent removes it first, so the clamp puts
    // it last.
    MoveInParent(FParent->FChildren->Count());
    Repaint();
}

void TsxObject::SendToBack() {
    if (GetIndex() < 0) return;
    MoveInParent(0);
    FParent->Realign();
}

void TsxObject::Sort(TsxListSortCompare Compare) {
    if (FChildren) FChildren->Sort(Compare);
}

void TsxObject::AddObjectsToList(std::vector<TsxObject*>& List) {
    List.push_back(this);
    for (TsxObject* child : ChildObjects()) child->AddObjectsToList(List);
}

void TsxObject::AddControlsToList(std::vector<TsxObject*>& List) {
    if (IsStyledControl()) List.push_back(this);
    for (TsxObject* child : ChildObjects()) child->AddControlsToList(List);
}

void TsxObject::SetStored(bool Value) {
    // Children are visited only when UpdateField reports a change.
    if (!UpdateField(FStored, Value)) return;
    for (TsxObject* child : ChildObjects()) child->SetStored(Value);
}

// Scene reference -------------------------------------------------------------

void TsxObject::SetSceneRecursive(IsxScene* Value) {
    FScene = TsxSceneRef(Value);
    for (TsxObject* child : ChildObjects()) child->SetSceneRecursive(Value);
}

void TsxObject::LeaveScene() {
    // ForgetObjects is skipped while the object moves within its own scene.
    if (IsxScene* scene = Scene(); scene && !FStaysInScene) scene->ForgetObjects(this);
    SetSceneRecursive(nullptr);
}

void TsxObject::FixupScene() {
    // A missing scene reference is filled from the parent, top down, so a whole subtree takes its
    // root's scene.
    if (!Scene() && FParent) FScene = FParent->FScene;
    for (TsxObject* child : ChildObjects()) child->FixupScene();
}

// Free notification -----------------------------------------------------------

void TsxObject::AddFreeNotify(IsxObjectLink* Link) {
    // A nil or duplicate link is ignored, and each registration is recorded on both sides.
    if (!Link || std::find(FFreeNotifyList.begin(), FFreeNotifyList.end(), Link) != FFreeNotifyList.end()) return;
    FFreeNotifyList.push_back(Link);
    Link->FWatched.push_back(this);
}

void TsxObject::RemoveFreeNotify(IsxObjectLink* Link) {
    auto it = std::find(FFreeNotifyList.begin(), FFreeNotifyList.end(), Link);
    if (it == FFreeNotifyList.end()) return;
    FFreeNotifyList.erase(it);
    std::erase(Link->FWatched, this);
}

// As a link, an object hears that a watched object is being freed through its component
// Notification with opRemove.
void TsxObject::ObjectFreed(TsxObject* Obj) { Notification(Obj, opRemove); }
