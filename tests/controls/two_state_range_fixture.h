// Check boxes, radio buttons, pop-up boxes, tracks and scroll bars in a test
// scene styled by the default style, with a log of the change events they
// fire and helpers that press, drag and release the pointer on an object.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/sx_scene_variant_refs.h"
#include "tests/scene/styled_scene_fixture.h"

namespace rangefx {

// Records the name of every sender, in order.
class TChangeLog : public TObject {
    SX_CLASS(TChangeLog, TObject)
public:
    void Notify(TObject* Sender) {
        auto* component = dynamic_cast<TComponent*>(Sender);
        Senders.push_back(component ? component->Name() : std::string("?"));
    }
    TNotifyEvent Handler() { return Method<&TChangeLog::Notify>(this); }
    int Count() const { return static_cast<int>(Senders.size()); }

    std::vector<std::string> Senders;
};

class ControlsTest : public stylefx::StyledTest {
protected:
    // A control of class T with its default size and its style applied,
    // named Name, under Parent or else a root of the scene.
    template <class T>
    T* Make(const std::string& Name, TsxObject* Parent = nullptr) {
        T* control = new T(nullptr);
        control->SetName(Name);
        if (Parent)
            Parent->AddObject(control);
        else
            Scene().AddObject(control);
        control->ApplyResource();
        return control;
    }

    // A left press and release at the local point (X, Y).
    static void Click(TsxVisualObject& Obj, float X, float Y) {
        Obj.MouseDown(mbLeft, {}, X, Y);
        Obj.MouseUp(mbLeft, {}, X, Y);
    }
    // Presses at From, moves to each point with the left button held and
    // releases at the last one (local coordinates of Obj).
    static void Drag(TsxVisualObject& Obj, TsxPoint From, const std::vector<TsxPoint>& Through) {
        Obj.MouseDown(mbLeft, {}, From.X, From.Y);
        TsxPoint last = From;
        for (const TsxPoint& p : Through) {
            Obj.MouseMove({ssLeft}, p.X, p.Y, p.X - last.X, p.Y - last.Y);
            last = p;
        }
        Obj.MouseUp(mbLeft, {}, last.X, last.Y);
    }
    static void Key(TsxVisualObject& Obj, std::uint16_t Key) {
        char16_t none = 0;
        Obj.KeyDown(Key, none, {});
    }

    TChangeLog Changes;
};

}  // namespace rangefx
