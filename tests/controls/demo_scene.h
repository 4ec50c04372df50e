// What the control demos build their scenes with: objects placed and styled
// at once, and grey headings over groups of controls.
#pragma once

#include "scene/sx_objects_text.h"
#include "scene/sx_scene_object.h"

namespace demo {

// A T inside Parent at (X, Y), of its own size where W or H is 0, styled at
// once so that the states set next reach the style.
template <class T>
T* Add(TsxObject* Parent, float X, float Y, float W = 0, float H = 0) {
    T* obj = new T(nullptr);
    Parent->AddObject(obj);
    obj->SetBounds(X, Y, W > 0 ? W : obj->Width(), H > 0 ? H : obj->Height());
    obj->ApplyResource();
    return obj;
}

inline void Heading(TsxObject* Parent, float X, float Y, const char16_t* Text, TsxColor Color = 0xFF8C8C8C) {
    auto* text = Add<TsxText>(Parent, X, Y, 200, 16);
    text->SetText(Text);
    text->SetHorzTextAlign(sxTextAlignNear);
    text->SetWordWrap(false);
    text->Fill()->SetSolidColor(Color);
    text->SetHitTest(false);
}

}  // namespace demo
