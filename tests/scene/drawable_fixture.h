// A test scene whose canvas records every call, for the tests of the
// drawables: objects are made as roots of the scene and painted one at a time.
#pragma once

#include <string>
#include <vector>

#include "recording_canvas.h"
#include "scene/sx_scene_visual.h"
#include "visual_scene_fixture.h"

namespace drawablefx {

// The names of the calls, without the matrix settings that restoring a state
// or making a canvas logs.
inline std::vector<std::string> DrawingNames(const TRecordingCanvas& Canvas) {
    std::vector<std::string> names;
    for (const TCanvasCall& c : Canvas.Calls)
        if (c.Name != "SetMatrix") names.push_back(c.Name);
    return names;
}

class DrawableTest : public visualfx::VisualTest {
protected:
    void SetUp() override {
        VisualTest::SetUp();
        Scene().Canvas = FCanvas.get();
    }

    // A root of the scene at (X, Y) of the given size.
    template <class T>
    T* Make(float W, float H, float X = 0, float Y = 0) {
        return visualfx::MakeVisual<T>(nullptr, "", X, Y, W, H, &Scene());
    }
    // A child of Parent.
    template <class T>
    T* MakeIn(TsxObject* Parent, float X, float Y, float W, float H) {
        return visualfx::MakeVisual<T>(Parent, "", X, Y, W, H);
    }

    TRecordingCanvas& Canvas() { return *FCanvas; }

    // The object's paint hooks alone, as the painting pass calls them, with
    // the record of what came before cleared.
    void Paint(TsxVisualObject& Object) {
        FCanvas->Calls.clear();
        Object.BeforePaint();
        Object.Paint();
        Object.AfterPaint();
    }

    // The calls of that name, in order.
    std::vector<TCanvasCall> Calls(const std::string& Name) const {
        std::vector<TCanvasCall> found;
        for (const TCanvasCall& c : FCanvas->Calls)
            if (c.Name == Name) found.push_back(c);
        return found;
    }

private:
    TRecordingCanvasScope FScope;
    TOwned<TRecordingCanvas> FCanvas = NewRecordingCanvas(400, 400);
};

}  // namespace drawablefx
