// TsxResources: a component holding one style tree for a form, and the scenes
// that take their style from it.
//
// The tree is kept in three forms: the root object itself (StyleRoot), its
// text form in Resource (every change rebuilds the root), and, in stored
// forms, the binary property "ResourcesBin" holding the root as a binary
// component stream. FileName names a text style file, read from the
// executable's folder first, else from the path itself, once the form is read.
// Every replacement of the tree asks the registered scenes to re-style.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/strings.h"

class IsxScene;
class TStream;
class TsxObject;

class TsxResources : public TComponent {
    SX_CLASS(TsxResources, TComponent)
public:
    explicit TsxResources(TComponent* AOwner);
    ~TsxResources() override;

    static void DeclareProperties(TPropertyList& p);
    // Loads the style file once the form is read.
    void Loaded() override;
    // "ResourcesBin", written only while there is a tree.
    void DefineProperties(TFiler& Filer) override;

    // The root of the style tree; nullptr when empty.
    TsxObject* StyleRoot() const { return FStyleRoot.get(); }
    // Takes Root (an object without owner) as the whole tree, freeing the old
    // one; the scenes re-style. Resource keeps its text until UpdateResource.
    void SetStyleRoot(TsxObject* Root);
    // The text form of the tree.
    TStrings* Resource() const { return FResource.get(); }
    void SetResource(TStrings* Value) { FResource->Assign(Value); }
    const std::string& FileName() const { return FFileName; }
    // A new name loads the file at once, unless the form is being read.
    void SetFileName(const std::string& Value);
    // Refills Resource with the text form of the tree (which rebuilds it);
    // used by the style editor to hand back an edited tree.
    void UpdateResource();

    // Scenes whose Style is this component; they register and leave themselves.
    // A scene may be registered more than once, and is then re-styled as often.
    void AddSceneRef(IsxScene* Scene);
    // Removes every entry of Scene.
    void RemoveSceneRef(IsxScene* Scene);
    // Asks every registered scene, first to last, to update its style.
    void UpdateScenes();

private:
    void ResourceChanged(TObject* Sender);
    // The new tree replaces the old one only once it was read.
    void RebuildFromText();
    void ReadResources(TStream& Stream);
    void WriteResources(TStream& Stream);
    void LoadStyleFile();
    // Clears DesignHide on a visual root and its visual descendants.
    static void ShowInDesigner(TsxObject* Root);

    TOwned<TStringList> FResource;
    TOwned<TsxObject> FStyleRoot;
    std::vector<IsxScene*> FSceneRefs;
    std::string FFileName;
};
