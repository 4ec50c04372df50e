#include "scene/sx_scene_resources.h"

#include <algorithm>

#include "scene/isx_scene.h"
#include "scene/sx_scene_object.h"

TsxResources::TsxResources(TComponent* AOwner) : TComponent(AOwner) {}

TsxResources::~TsxResources() { FreeAndNil(FStyleRoot); }

void TsxResources::AddSceneRef(IsxScene* Scene) { FSceneRefs.push_back(Scene); }

void TsxResources::RemoveSceneRef(IsxScene* Scene) { std::erase(FSceneRefs, Scene); }

void TsxResources::UpdateScenes() {
    // A scene may leave the list while it restyles; walk a copy.
    const std::vector<IsxScene*> scenes = FSceneRefs;
    for (IsxScene* scene : scenes)
        if (std::find(FSceneRefs.begin(), FSceneRefs.end(), scene) != FSceneRefs.end()) scene->UpdateStyle();
}
