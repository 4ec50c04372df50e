// TsxResourceLink<T>: what a value keeps of the named resource object it
// stands for (a bitmap's TsxBitmapObject, a brush's TsxBrushObject): the
// linked object, watched through the value's IsxObjectLink, and the name by
// which the object is found again after loading or after it was freed.
//
//   class TsxBitmap : public TPersistent, public IsxObjectLink {
//       TsxResourceLink<TsxBitmapObject> FLink{*this};
//       void ObjectFreed(TsxObject* Obj) override { FLink.Forget(Obj); }
//   };
//
// The value decides what a change fires; the link only reports whether one happened.
#pragma once

#include <string>

#include "scene/sx_scene_object_link.h"
#include "scene/sx_scene_registry.h"

template <class T>
class TsxResourceLink {
public:
    explicit TsxResourceLink(IsxObjectLink& Watcher) : FWatcher(Watcher) {}
    ~TsxResourceLink() {
        if (FObject) FObject->RemoveFreeNotify(&FWatcher);
    }
    TsxResourceLink(const TsxResourceLink&) = delete;
    TsxResourceLink& operator=(const TsxResourceLink&) = delete;

    T* Object() const { return FObject; }
    // Watches Value instead of the linked object and takes over its
    // ResourceName (nil keeps the name). False when Value was linked already.
    bool Link(T* Value) {
        if (Value == FObject) return false;
        if (FObject) FObject->RemoveFreeNotify(&FWatcher);
        FObject = Value;
        if (Value) {
            Name = Value->ResourceName();
            Value->AddFreeNotify(&FWatcher);
        }
        return true;
    }
    // The linked object; unlinked, the newest live T whose ResourceName is
    // Name, which the caller links. nullptr when there is none.
    T* Find() const {
        if (FObject || Name.empty()) return FObject;
        // Looked up again on every call until an object of that name exists.
        return dynamic_cast<T*>(sxFindResourceObject(Name));
    }
    // Obj is being freed: the link goes, the name stays, so the value links
    // again once an object of that name exists.
    void Forget(TsxObject* Obj) {
        if (Obj == FObject) FObject = nullptr;
    }

    std::string Name;

private:
    IsxObjectLink& FWatcher;
    T* FObject = nullptr;
};
