// TsxDesigner: the hook through which scene code talks to the form designer
// that edits it (an IDE, or the style editor), and ActiveDesigner, the hook
// in force. Scene code calls it only while ActiveDesigner is set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/events.h"
#include "scene/isx_scene.h"

class TsxObject;
class TsxResources;

class TsxDesigner : public TComponent {
    SX_CLASS(TsxDesigner, TComponent)
public:
    explicit TsxDesigner(TComponent* AOwner) : TComponent(AOwner) {}

    // Selects AObject (MultiSelection is further objects) in the designer of AOwner.
    virtual void SelectObject(TComponent* AOwner, TsxObject* AObject,
                              const std::vector<TsxObject*>& MultiSelection) = 0;
    // AOwner's form changed.
    virtual void Modified(TComponent* AOwner) = 0;
    // A component name not yet used on AOwner's form.
    virtual std::string UniqueName(TComponent* AOwner, const std::string& BaseName) = 0;
    // The paint pass asks this for every object it paints, also at run time:
    // keep it cheap.
    virtual bool IsSelected(TComponent* AOwner, TsxObject* AObject) = 0;
    // Registering a scene twice keeps one entry.
    virtual void AddScene(IsxScene* Scene);
    // An unregistered scene changes nothing.
    virtual void RemoveScene(IsxScene* Scene);
    virtual void EditStyle(TsxResources* Resources, const std::string& StyleName) {}
    virtual TMethod GetMethodByName(const std::string& Name) { return {}; }
    virtual std::string GetMethodName(const TMethod& Method) { return {}; }

    // nullptr while no scene is registered.
    const std::vector<TsxSceneRef>* Scenes() const { return FScenes.get(); }

private:
    std::unique_ptr<std::vector<TsxSceneRef>> FScenes;
};

// nil until the design-time registration installs its hook.
extern TsxDesigner* ActiveDesigner;
