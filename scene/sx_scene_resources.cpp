/*
 * Keeps one style tree in step between its text form in FResource, its object form in FStyleRoot
 * and a binary stream property. A change to the text list reaches ResourceChanged, which rebuilds
 * the root and then asks every registered scene to restyle. Reading the binary property and
 * SetStyleRoot replace the root directly. UpdateResource works the other way: it writes the tree
 * as text into the list, which goes back through the same rebuild.
 */
#include "scene/sx_scene_resources.h"

#include <algorithm>

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "scene/isx_scene.h"
#include "scene/sx_scene_create.h"
#include "scene/sx_scene_visual.h"

TsxResources::TsxResources(TComponent* AOwner) : TComponent(AOwner), FResource(new TStringList()) {
    FResource->OnChange = Method<&TsxResources::ResourceChanged>(this);
}

TsxResources::~TsxResources() {
    FStyleRoot.reset();
    // Unhooked before the members are destroyed, so nothing reaches ResourceChanged while the
    // component is being torn down.
    FResource->OnChange = nullptr;
}

void TsxResources::DeclareProperties(TPropertyList& p) {
    p.Object("Resource", &TsxResources::Resource, &TsxResources::SetResource);
    p.String("FileName", &TsxResources::FileName, &TsxResources::SetFileName);
}

void TsxResources::Loaded() {
    TComponent::Loaded();
    LoadStyleFile();
}

void TsxResources::SetFileName(const std::string& Value) {
    if (Value == FFileName) return;
    FFileName = Value;
    // While loading, the file is read later in Loaded, once every property has been set.
    if (!InState(csLoading)) LoadStyleFile();
}

void TsxResources::LoadStyleFile() {
    if (FFileName.empty()) return;
    const std::string besideExecutable = ExtractFilePath(ExecutableFileName()) + FFileName;
    if (FileExists(besideExecutable))
        FResource->LoadFromFile(besideExecutable);
    else if (FileExists(FFileName))
        FResource->LoadFromFile(FFileName);
}

void TsxResources::DefineProperties(TFiler& Filer) {
    TComponent::DefineProperties(Filer);
    Filer.DefineBinaryProperty(
        "ResourcesBin", [this](TStream& Stream) { ReadResources(Stream); },
        [this](TStream& Stream) { WriteResources(Stream); }, FStyleRoot != nullptr);
}

void TsxResources::ShowInDesigner(TsxObject* Root) {
    if (TsxVisualObject* visual = Root ? Root->AsVisual() : nullptr) visual->SetDesignHideRecursive(false);
}

void TsxResources::ReadResources(TStream& Stream) {
    // Unlike RebuildFromText, the old tree is freed before reading. A read that throws or yields
    // nothing therefore leaves no tree, and when it yields nothing the scenes are not told.
    FStyleRoot.reset();
    FStyleRoot.reset(sxCreateObjectFromBinStream(nullptr, Stream));
    if (!FStyleRoot) return;
    ShowInDesigner(FStyleRoot.get());
    UpdateScenes();
}

void TsxResources::WriteResources(TStream& Stream) {
    if (FStyleRoot) FStyleRoot->SaveToBinStream(Stream);
}

void TsxResources::ResourceChanged(TObject* Sender) {
    // The scenes hear of every attempt, also of one that raised.
    try {
        RebuildFromText();
    } catch (...) {
        UpdateScenes();
        throw;
    }
    UpdateScenes();
}

void TsxResources::RebuildFromText() {
    TMemoryStream text;
    FResource->SaveToStream(text);
    // An empty text clears the tree; ResourceChanged still notifies the scenes afterwards.
    if (text.Size() == 0) {
        FStyleRoot.reset();
        return;
    }
    text.SetPosition(0);
    // A text that yields no tree leaves the old one in place.
    TOwned<TsxObject> root(sxCreateObjectFromStream(nullptr, text));
    if (!root) return;
    ShowInDesigner(root.get());
    FStyleRoot = std::move(root);
}

void TsxResources::SetStyleRoot(TsxObject* Root) {
    // Setting the current root again must do nothing, because reset would otherwise free the very
    // object being set.
    if (Root == FStyleRoot.get()) return;
    FStyleRoot.reset(Root);
    UpdateScenes();
}

void TsxResources::UpdateResource() {
    if (!FStyleRoot) return;
    TMemoryStream text;
    FStyleRoot->SaveToTextStream(text);
    text.SetPosition(0);
    FResource->LoadFromStream(text);
}

void TsxResources::AddSceneRef(IsxScene* Scene) { FSceneRefs.push_back(Scene); }

void TsxResources::RemoveSceneRef(IsxScene* Scene) { std::erase(FSceneRefs, Scene); }

void TsxResources::UpdateScenes() {
    // A scene may leave the list while it restyles; walk a copy.
    const std::vector<IsxScene*> scenes = FSceneRefs;
    // The membership check skips any scene that an earlier scene's restyle removed from
    // FSceneRefs; a scene entered twice appears twice in the copy.
    for (IsxScene* scene : scenes)
        if (std::find(FSceneRefs.begin(), FSceneRefs.end(), scene) != FSceneRefs.end()) scene->UpdateStyle();
}
