// Building the scenes of the demo windows: objects placed on a parent and
// plain headings over them.
#pragma once

#include <string>

#include "scene/sx_objects_text.h"
#include "scene/sx_scene_object.h"

// An object of class T under Parent at (X, Y), W x H (its own size where a
// side is 0), styled at once so that states set next reach the style.
template <class T>
T* DemoAdd(TsxObject* Parent, float X, float Y, float W = 0, float H = 0) {
    T* obj = new T(nullptr);
    Parent->AddObject(obj);
    obj->SetBounds(X, Y, W > 0 ? W : obj->Width(), H > 0 ? H : obj->Height());
    obj->ApplyResource();
    return obj;
}

// A one-line caption at (X, Y) that takes no pointer hits.
inline TsxText* DemoHeading(TsxObject* Parent, float X, float Y, const std::u16string& Text,
                            TsxColor Color = 0xFF8C8C8C) {
    auto* text = DemoAdd<TsxText>(Parent, X, Y, 220, 16);
    text->SetText(Text);
    text->SetHorzTextAlign(sxTextAlignNear);
    text->SetWordWrap(false);
    text->Fill()->SetSolidColor(Color);
    text->SetHitTest(false);
    return text;
}

// An object of class T under Parent filling R, styled at once.
template <class T>
T* DemoPlace(TsxObject* Parent, const TsxRect& R) {
    return DemoAdd<T>(Parent, R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
}
