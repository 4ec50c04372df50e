// TsxResourceLink<T>: what a value keeps of the named resource object it
// stands for (a bitmap's TsxBitmapObject, a brush's TsxBrushObject, a path's
// TsxPathObject): the linked object, and the name by which the object is
// found again after loading or after it was freed.
//
//   class TsxBitmap : public TPersistent {
//       TsxResourceLink<TsxBitmapObject> FLink;
//   };
//
// The value decides what a change fires; the link only reports whether one happened.
#pragma once

#include <string>

#include "scene/sx_scene_link.h"
#include "scene/sx_scene_registry.h"

template <class T>
class TsxResourceLink {
public:
    T* Object() const { return FObject.Get(); }
    // Watches Value instead of the linked object and takes over its
    // ResourceName (nil keeps the name). False when Value was linked already.
    bool Link(T* Value) {
        if (!FObject.Set(Value)) return false;
        if (Value) Name = Value->ResourceName();
        return true;
    }
    // The linked object; unlinked, the newest live T whose ResourceName is
    // Name, which the caller links. nullptr when there is none.
    T* Find() const {
        if (FObject || Name.empty()) return FObject.Get();
        // Looked up again on every call until an object of that name exists.
        return dynamic_cast<T*>(sxFindResourceObject(Name));
    }

    // Kept when the linked object is freed, so the value links again once an
    // object of that name exists.
    std::string Name;

private:
    TsxLink<T> FObject;
};
