// IsxObjectLink: something that refers to a scene object it does not own (a
// brush painting a named object, a path or bitmap linked to a named resource
// object, a control following another control's data).
//
//   class TsxPathData : public TPersistent, public IsxObjectLink {
//       void ObjectFreed(TsxObject* Obj) override { if (Obj == FResource) FResource = nullptr; }
//   };
//   Resource->AddFreeNotify(this);     // when the link is made
//   Resource->RemoveFreeNotify(this);  // when it is dropped
//
// The object calls ObjectFreed on each registered link, in registration order,
// first thing when it is freed. A link that goes first leaves every list it is
// still registered with (its destructor does so as a last resort).
#pragma once

#include <vector>

class TsxObject;

class IsxObjectLink {
public:
    IsxObjectLink(const IsxObjectLink&) = delete;
    IsxObjectLink& operator=(const IsxObjectLink&) = delete;

    // Obj is being freed: drop every reference to it.
    virtual void ObjectFreed(TsxObject* Obj) = 0;

protected:
    IsxObjectLink() = default;
    ~IsxObjectLink();
    // Leaves the free-notification list of every object this link watches.
    void UnlinkFromAll();

private:
    friend class TsxObject;
    std::vector<TsxObject*> FWatched;
};
