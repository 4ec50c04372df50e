/*
 * Keeps three process-wide lists, each created on first use: registered object classes ordered by
 * category, live objects keyed by a growing serial, and scene hosts held without duplicates.
 * Before a list exists, the accessors return a static empty list. sxFreeSceneLists deletes only
 * the containers and leaves the objects they point to alone.
 */
#include "scene/sx_scene_registry.h"

#include <algorithm>
#include <map>

#include "platform/rtl/sysutils.h"
#include "scene/sx_scene_object.h"

namespace {
// Plain pointers: created on first use, so nothing depends on the order of
// static initialisation, and freed by the unit's finalisation.
std::vector<TsxObjectClassEntry>* ObjectClassList = nullptr;
// Keyed by a serial that only grows, so iterating backwards gives the newest first.
std::map<std::uint64_t, TsxObject*>* LiveObjectList = nullptr;
// Not reset by sxFreeSceneLists, so serials keep growing even if the live list is created again.
std::uint64_t LastLiveSerial = 0;
std::vector<IsxScene*>* SceneList = nullptr;

template <class T>
void FreeList(T*& List) {
    delete List;
    List = nullptr;
}
}  // namespace

void sxRegisterObject(const std::string& Category, TClass ObjectClass) {
    if (!ObjectClassList) ObjectClassList = new std::vector<TsxObjectClassEntry>();
    // Inserting at the front and then stable-sorting puts the newest entry first within its
    // category. Example: registering A and then B under "Shapes" lists B before A.
    ObjectClassList->insert(ObjectClassList->begin(), {Category, ObjectClass});
    std::stable_sort(ObjectClassList->begin(), ObjectClassList->end(),
                     [](const TsxObjectClassEntry& A, const TsxObjectClassEntry& B) {
                         return CompareText(A.Category, B.Category) < 0;
                     });
}

void sxRegisterObjects(const std::string& Category, std::initializer_list<TClass> Classes) {
    for (TClass c : Classes) {
        sxRegisterObject(Category, c);
        RegisterClass(c);
    }
}

const std::vector<TsxObjectClassEntry>& sxObjectClassList() {
    static const std::vector<TsxObjectClassEntry> none;
    return ObjectClassList ? *ObjectClassList : none;
}

std::uint64_t sxAddObjectToList(TsxObject* Obj) {
    if (!LiveObjectList) LiveObjectList = new std::map<std::uint64_t, TsxObject*>();
    // Pre-increment makes the first serial 1, so serial 0 is never handed out.
    std::uint64_t serial = ++LastLiveSerial;
    LiveObjectList->emplace(serial, Obj);
    return serial;
}

void sxRemoveObjectFromList(std::uint64_t Serial) {
    if (LiveObjectList) LiveObjectList->erase(Serial);
}

int sxLiveObjectCount() { return LiveObjectList ? static_cast<int>(LiveObjectList->size()) : 0; }

TsxObject* sxFindResourceObject(const std::string& Name) {
    if (!LiveObjectList) return nullptr;
    // A linear scan, so its cost grows with the number of live objects.
    for (auto it = LiveObjectList->rbegin(); it != LiveObjectList->rend(); ++it) {
        TsxObject* obj = it->second;
        if (obj->Stored() && SameText(obj->ResourceName(), Name)) return obj;
    }
    return nullptr;
}

void sxAddScene(IsxScene* Scene) {
    if (!SceneList) SceneList = new std::vector<IsxScene*>();
    if (std::find(SceneList->begin(), SceneList->end(), Scene) == SceneList->end()) SceneList->push_back(Scene);
}

void sxRemoveScene(IsxScene* Scene) {
    if (!SceneList) return;
    // Erase-remove drops every occurrence; a scene that is not listed leaves the list unchanged.
    SceneList->erase(std::remove(SceneList->begin(), SceneList->end(), Scene), SceneList->end());
}

const std::vector<IsxScene*>& sxSceneList() {
    static const std::vector<IsxScene*> none;
    return SceneList ? *SceneList : none;
}

// Each pointer is reset to null, so a later registration builds a fresh, empty list.
void sxFreeSceneLists() {
    FreeList(ObjectClassList);
    FreeList(LiveObjectList);
    FreeList(SceneList);
}
