// Small stand-ins for the classes that build on TsxObject, each overriding
// only the hooks the object tree asks of it, and a scene host that records
// what its objects ask of it. Everything they see goes to one log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "scene/isx_animation.h"
#include "scene/isx_effect.h"
#include "scene/isx_scene.h"
#include "scene/sx_scene_object.h"
#include "scene/sx_scene_registry.h"
#include "tests/scene/null_scene.h"

namespace scenefx {

inline std::vector<std::string> Log;

inline std::string Tagged(TComponent* C) { return C ? C->Name() : std::string("nil"); }

// A visual object: repaints, realigns and passes triggers when locked and not hit-testing.
class TFakeVisual : public TsxObject {
    SX_CLASS(TFakeVisual, TsxObject)
public:
    using TsxObject::TsxObject;
    static void DeclareProperties(TPropertyList& p) {
        p.Bool("Locked", &TFakeVisual::Locked, &TFakeVisual::Locked).Default(false);
        p.Bool("HitTest", &TFakeVisual::HitTest, &TFakeVisual::HitTest).Default(true);
    }
    bool ForwardsTriggers() const override { return Locked && !HitTest; }
    void Repaint() override { Log.push_back("Repaint " + Name()); }
    void Realign() override { Log.push_back("Realign " + Name()); }
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TsxObject::Notification(AComponent, Operation);
        if (Operation == opRemove) Log.push_back("Notification " + Name() + " of " + Tagged(AComponent));
    }

    bool Locked = false;
    bool HitTest = true;

protected:
    ~TFakeVisual() override = default;

    void ChildRemoved(TsxObject* Child) override { Log.push_back("ChildRemoved " + Name() + " " + Tagged(Child)); }
};

// A styled control: resource searches from above stop at it.
class TFakeControl : public TFakeVisual {
    SX_CLASS(TFakeControl, TFakeVisual)
public:
    using TFakeVisual::TFakeVisual;
    bool IsStyledControl() const override { return true; }

protected:
    ~TFakeControl() override = default;
};

// The content holder of a control's style.
class TFakeContent : public TFakeVisual {
    SX_CLASS(TFakeContent, TFakeVisual)
public:
    using TFakeVisual::TFakeVisual;
    bool IsStreamContent() const override { return true; }

protected:
    ~TFakeContent() override = default;
};

// The list of a combo box's drop-down.
class TFakeComboList : public TsxObject {
    SX_CLASS(TFakeComboList, TsxObject)
public:
    using TsxObject::TsxObject;
    bool IsSkippedStreamParent() const override { return true; }

protected:
    ~TFakeComboList() override = default;
};

class TFakeAnimation : public TsxObject, public IsxAnimation {
    SX_CLASS(TFakeAnimation, TsxObject)
public:
    using TsxObject::TsxObject;
    void Start() override {
        FRunning = true;
        Log.push_back("Start " + Name());
    }
    void Stop() override {
        FRunning = false;
        Log.push_back("Stop " + Name());
    }
    void StartTrigger(TsxObject* Instance, const std::string& Trigger) override {
        Log.push_back("StartTrigger " + Name() + " " + Tagged(Instance) + " " + Trigger);
    }
    bool Running() const override { return FRunning; }
    std::string Trigger() const override { return TriggerText; }

    std::string TriggerText;
    bool FRunning = false;

protected:
    ~TFakeAnimation() override = default;
};

class TFakeEffect : public TsxObject, public IsxEffect {
    SX_CLASS(TFakeEffect, TsxObject)
public:
    using TsxObject::TsxObject;
    void ApplyTrigger(TsxObject* Instance, const std::string& Trigger) override {
        Log.push_back("ApplyTrigger " + Name() + " " + Tagged(Instance) + " " + Trigger);
    }

protected:
    ~TFakeEffect() override = default;
};

// A value object holding a link to a scene object.
class TFakeLink : public TObject, public IsxObjectLink {
    SX_CLASS(TFakeLink, TObject)
public:
    explicit TFakeLink(std::string AName) : Name(std::move(AName)) {}
    void Link(TsxObject* Obj) {
        Target = Obj;
        Obj->AddFreeNotify(this);
    }
    void ObjectFreed(TsxObject* Obj) override {
        Log.push_back("ObjectFreed " + Name + " " + Tagged(Obj));
        if (Obj == Target) Target = nullptr;
    }
    std::string Name;
    TsxObject* Target = nullptr;
};

// A scene host that keeps its roots as the real one does and records the
// calls its objects make.
class TFakeScene : public TNullScene {
    SX_CLASS(TFakeScene, TNullScene)
public:
    explicit TFakeScene(TComponent* AOwner) : TNullScene(AOwner) {}
    ~TFakeScene() override {
        while (!FRoots.empty()) {
            TsxObject* root = FRoots.front();
            FRoots.erase(FRoots.begin());
            root->SetScene(nullptr);
            root->Free();
        }
    }

    void AddObject(TsxObject* Obj) override {
        if (!Obj) return;
        if (Obj->Parent()) Obj->SetParent(nullptr);
        FRoots.push_back(Obj);
        Obj->SetScene(this);
        Log.push_back("Scene.AddObject " + Obj->Name());
    }
    void RemoveObject(TsxObject* Obj) override {
        Log.push_back("Scene.RemoveObject " + Obj->Name());
        Obj->LeaveScene();
        Notification(Obj, opRemove);
        std::erase(FRoots, Obj);
    }
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove) Log.push_back("Scene.Notification " + Tagged(AComponent));
    }
    void ForgetObjects(TsxObject* Obj) override { Log.push_back("Scene.ForgetObjects " + Obj->Name()); }
    TsxObject* GetRoot() override { return FRoots.empty() ? nullptr : FRoots.front(); }
    const std::vector<TsxObject*>& Roots() const { return FRoots; }

private:
    std::vector<TsxObject*> FRoots;
};

// Makes a named object of class T, parented under Parent when given; owned by Owner.
template <class T>
T* Make(TComponent* Owner, const std::string& Name, TsxObject* Parent = nullptr) {
    T* obj = new T(Owner);
    obj->SetName(Name);
    if (Parent) Parent->AddObject(obj);
    return obj;
}

inline void RegisterFakeClasses() {
    for (TClass c : {TFakeVisual::StaticClass(), TFakeControl::StaticClass(), TFakeContent::StaticClass(),
                     TFakeComboList::StaticClass(), TFakeAnimation::StaticClass(), TFakeEffect::StaticClass()})
        RegisterClass(c);
}

// Names of a parent's children, in order.
inline std::vector<std::string> ChildNames(TsxObject* Parent) {
    std::vector<std::string> names;
    for (int i = 0; i < Parent->GetChildrenCount(); ++i) names.push_back(Parent->GetChild(i)->Name());
    return names;
}

// Clears the log, and checks that every scene object a test made was freed once.
class SceneObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFakeClasses();
        Log.clear();
        FLiveBefore = sxLiveObjectCount();
    }
    void TearDown() override { EXPECT_EQ(sxLiveObjectCount(), FLiveBefore) << "a scene object leaked"; }

private:
    int FLiveBefore = 0;
};

}  // namespace scenefx
