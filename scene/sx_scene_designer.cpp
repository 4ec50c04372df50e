/*
 * Keeps the list of scenes registered with a designer. The list is created on the first
 * registration and dropped when its last scene is removed, so Scenes() answers nullptr exactly
 * while none is registered.
 */
#include "scene/sx_scene_designer.h"

#include <algorithm>

TsxDesigner* ActiveDesigner = nullptr;

void TsxDesigner::AddScene(IsxScene* Scene) {
    if (!FScenes) FScenes = std::make_unique<std::vector<TsxSceneRef>>();
    auto same = [Scene](const TsxSceneRef& Ref) { return Ref.Get() == Scene; };
    if (std::none_of(FScenes->begin(), FScenes->end(), same)) FScenes->push_back(TsxSceneRef(Scene));
}

void TsxDesigner::RemoveScene(IsxScene* Scene) {
    if (!FScenes) return;
    std::erase_if(*FScenes, [Scene](const TsxSceneRef& Ref) { return Ref.Get() == Scene; });
    if (FScenes->empty()) FScenes.reset();
}
