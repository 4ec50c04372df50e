// TsxLink<T>: the way to hold a scene object one does not own. It reads
// nullptr from the moment the object starts being freed, and then calls the
// optional callback, so a holder never keeps a dangling pointer.
//
//   class TsxVisual : public TPersistent {
//       TsxLink<TsxObject> FVisualObject;
//   };
//   TsxLink<TsxControl> FFollowed{[this] { FollowedGone(); }};
//
// Plain components use TComponent::FreeNotification; TWeakRef is for guarding
// a local pointer across a call that may free the object.
#pragma once

#include <functional>
#include <utility>

#include "scene/sx_scene_object_link.h"

template <class T>
class TsxLink final : private IsxObjectLink {
public:
    TsxLink() = default;
    // Called after the link has cleared itself because the object is being freed.
    explicit TsxLink(std::function<void()> OnFreed) : FOnFreed(std::move(OnFreed)) {}
    // The base leaves the watched object's list.
    ~TsxLink() = default;

    T* Get() const { return FObject; }
    T* operator->() const { return FObject; }
    explicit operator bool() const { return FObject != nullptr; }

    // Watches Value instead of the linked object (nil unlinks). False when
    // Value was linked already.
    bool Set(T* Value) {
        if (Value == FObject) return false;
        if (FObject) FObject->RemoveFreeNotify(this);
        FObject = Value;
        if (Value) Value->AddFreeNotify(this);
        return true;
    }

private:
    void ObjectFreed(TsxObject*) override {
        // Only the linked object is watched.
        FObject = nullptr;
        if (FOnFreed) FOnFreed();
    }

    T* FObject = nullptr;
    std::function<void()> FOnFreed;
};
