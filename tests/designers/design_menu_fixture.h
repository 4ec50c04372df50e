// The design menu in tests: a 400 x 300 form being designed, its scene host
// filled by a root background, a designer hook that names objects by counting
// and records what it hears, and the user's menu choices scripted by caption.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_designer.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_resources.h"
#include "scene/sx_scene_visual.h"
#include "tests/support/menu_chooser.h"

namespace dmenufx {

// Names "TsxButton" as "TsxButton1", "TsxButton2", ... and logs every call in order.
class TCountingDesigner : public TsxDesigner {
    SX_CLASS(TCountingDesigner, TsxDesigner)
public:
    using TsxDesigner::TsxDesigner;

    void SelectObject(TComponent* AOwner, TsxObject* AObject, const std::vector<TsxObject*>& Multi) override {
        Log.push_back("select " + (AObject ? AObject->Name() : std::string("nil")));
        Selected.push_back(AObject);
        LastMulti = Multi;
    }
    void Modified(TComponent* AOwner) override { Log.push_back("modified"); }
    std::string UniqueName(TComponent* AOwner, const std::string& BaseName) override {
        const std::string name = BaseName + std::to_string(++Counts[BaseName]);
        Log.push_back("name " + name);
        return name;
    }
    bool IsSelected(TComponent* AOwner, TsxObject* AObject) override { return false; }
    void EditStyle(TsxResources* Resources, const std::string& StyleName) override {
        Log.push_back("edit " + StyleName);
        EditedStyle = Resources;
    }

    std::vector<std::string> Log;
    std::vector<TsxObject*> Selected;
    std::vector<TsxObject*> LastMulti;
    std::map<std::string, int> Counts;
    TsxResources* EditedStyle = nullptr;
};

// The children of Parent of class T, in order (a control's style clone is left out).
template <class T>
std::vector<T*> ChildrenOf(TsxObject* Parent) {
    std::vector<T*> found;
    for (TsxObject* child : Parent->ChildObjects())
        if (auto* obj = dynamic_cast<T*>(child)) found.push_back(obj);
    return found;
}

class DesignMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        sxLoadDefaultStyle();
        FSavedDesigner = ActiveDesigner;
        ActiveDesigner = Designer.get();
        Form = MakeForm(100, 100);
        Scene = SceneOf(*Form);
        Root = static_cast<TsxBackground*>(Scene->GetRoot());
    }
    void TearDown() override {
        Form.reset();
        ActiveDesigner = FSavedDesigner;
    }

    // A 400 x 300 form at (Left, Top) being designed, with a scene host and
    // a root background named "Root".
    static TOwned<TForm> MakeForm(int Left, int Top) {
        TOwned<TForm> form(new TForm(nullptr));
        form->SetDesigning(true);
        form->SetBounds(Left, Top, 400, 300);
        auto* scene = new TsxScene(form.get());
        scene->SetParent(form.get());
        scene->SetAlign(alClient);
        auto* root = new TsxBackground(form.get());
        root->SetName("Root");
        scene->AddObject(root);
        return form;
    }
    static TsxScene* SceneOf(TForm& Form) {
        for (int i = 0; i < Form.ComponentCount(); ++i)
            if (auto* scene = dynamic_cast<TsxScene*>(Form.Components(i))) return scene;
        return nullptr;
    }

    // A new object of class T in Parent, owned by the form.
    template <class T>
    T* Add(TsxObject* Parent, const std::string& Name, float X = 0, float Y = 0, float W = 80, float H = 24) {
        T* obj = new T(Form.get());
        if (!Name.empty()) obj->SetName(Name);
        Parent->AddObject(obj);
        obj->SetBounds(X, Y, W, H);
        return obj;
    }

    // Makes Hook (kept until the form has gone) the designer hook in force.
    template <class D>
    D* InstallDesigner(D* Hook) {
        FOtherDesigners.emplace_back(Hook);
        ActiveDesigner = Hook;
        return Hook;
    }

    void Select(TsxVisualObject* Obj) { Scene->DesignSelectObject(Obj); }
    // The menu as it opens for the present selection, dismissed.
    const TMenuEntry& ShowMenu() {
        return Menus.Show([&] { Scene->PopupDesignMenu(); });
    }
    // Opens the menu and picks the entry at Path.
    void Choose(const std::vector<std::string>& Path) {
        Menus.Choose(Path, [&] { Scene->PopupDesignMenu(); });
    }
    // The menu opened by a right click at the scene point (X, Y), as a user
    // opens it, with the entry at Path picked.
    void RightClickChoose(int X, int Y, const std::vector<std::string>& Path) {
        Menus.Choose(Path, [&] {
            SendMouseDown(*Scene, mbRight, {}, X, Y);
            SendMouseUp(*Scene, mbRight, {}, X, Y);
        });
    }

    TOwned<TCountingDesigner> Designer{new TCountingDesigner(nullptr)};
    TOwned<TForm> Form;
    TsxScene* Scene = nullptr;
    TsxBackground* Root = nullptr;
    TMenuChooser Menus;

private:
    TsxDesigner* FSavedDesigner = nullptr;
    std::vector<TOwned<TsxDesigner>> FOtherDesigners;
};

}  // namespace dmenufx
