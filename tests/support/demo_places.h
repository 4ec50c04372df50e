// Where a demo's controls are, written for the end-to-end tests that click
// them, in the coordinates of the scene's window:
//   at NAME X Y            the centre of the object
//   frame NAME L T R B     its rectangle
#pragma once

#include <cstdio>
#include <string>

#include "scene/sx_scene_visual.h"

// Object's rectangle in the window.
inline TsxRect DemoPlaceOf(TsxVisualObject& Object) { return Object.LocalToAbsoluteRect(Object.GetLocalRect()); }

inline void DemoSayAt(const std::string& Name, TsxVisualObject& Object) {
    const TsxRect r = DemoPlaceOf(Object);
    std::printf("at %s %.0f %.0f\n", Name.c_str(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    std::fflush(stdout);
}

inline void DemoSayFrame(const std::string& Name, const TsxRect& R) {
    std::printf("frame %s %.0f %.0f %.0f %.0f\n", Name.c_str(), R.Left, R.Top, R.Right, R.Bottom);
    std::fflush(stdout);
}

inline void DemoSayFrame(const std::string& Name, TsxVisualObject& Object) { DemoSayFrame(Name, DemoPlaceOf(Object)); }
