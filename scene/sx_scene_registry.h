// The process-wide lists of the scene unit: the scene object classes by
// palette category, every live scene object, and every live scene host.
// They come into being on first use and are freed (not their contents) when
// the scene unit finalises. User-interface thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/rtl/object.h"

class IsxScene;
class TsxObject;

struct TsxObjectClassEntry {
    std::string Category;
    TClass ObjectClass = nullptr;
};

// Inserts the pair at the front, then orders the list by category (ASCII case
// ignored); a class registered twice is listed twice.
void sxRegisterObject(const std::string& Category, TClass ObjectClass);
// sxRegisterObject for each class in order, and each one joins the streaming
// class registry.
void sxRegisterObjects(const std::string& Category, std::initializer_list<TClass> Classes);
// Empty before the first registration.
const std::vector<TsxObjectClassEntry>& sxObjectClassList();

// Called by the TsxObject constructor and destructor: the object joins the
// live objects under a serial number that orders them by creation.
std::uint64_t sxAddObjectToList(TsxObject* Obj);
void sxRemoveObjectFromList(std::uint64_t Serial);
int sxLiveObjectCount();
// The newest live object whose Stored flag is set and whose ResourceName
// equals Name (ASCII case ignored); nullptr when none.
TsxObject* sxFindResourceObject(const std::string& Name);

// Called by each scene host when it is made and destroyed; an entry is kept once.
void sxAddScene(IsxScene* Scene);
void sxRemoveScene(IsxScene* Scene);
// Empty before the first host.
const std::vector<IsxScene*>& sxSceneList();

// Frees the three lists when the scene unit finalises.
void sxFreeSceneLists();
