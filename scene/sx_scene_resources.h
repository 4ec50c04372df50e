// TsxResources: a component holding one style tree for a form, stored as the
// binary property "ResourcesBin" or loaded from a text style file, and the
// scenes that take their style from it.
//
// Only the scene registration is here so far; the tree, its storage and the
// style file arrive with the styled control base.
#pragma once

#include <vector>

#include "platform/rtl/component.h"

class IsxScene;
class TsxObject;

class TsxResources : public TComponent {
    SX_CLASS(TsxResources, TComponent)
public:
    explicit TsxResources(TComponent* AOwner);
    ~TsxResources() override;

    // The root of the style tree; nullptr when empty.
    TsxObject* StyleRoot() const { return FStyleRoot; }

    // Scenes whose Style is this component; they register and leave themselves.
    void AddSceneRef(IsxScene* Scene);
    // Removes every entry of Scene.
    void RemoveSceneRef(IsxScene* Scene);
    // Asks every registered scene, first to last, to update its style.
    void UpdateScenes();

private:
    TsxObject* FStyleRoot = nullptr;
    std::vector<IsxScene*> FSceneRefs;
};
