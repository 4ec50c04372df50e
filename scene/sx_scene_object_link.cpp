#include "scene/sx_scene_object_link.h"

#include "scene/sx_scene_object.h"

IsxObjectLink::~IsxObjectLink() { UnlinkFromAll(); }

void IsxObjectLink::UnlinkFromAll() {
    // RemoveFreeNotify takes the entry off FWatched.
    while (!FWatched.empty()) FWatched.back()->RemoveFreeNotify(this);
}
