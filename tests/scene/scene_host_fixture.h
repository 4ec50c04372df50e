// A form with a scene host filling it, and boxes that paint one colour and
// write every input call they receive to a shared log, for tests that drive
// the host through real platform events.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/utf.h"
#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_visual.h"

namespace hostfx {

// Every box in every test appends here in the order its handlers run, and SetUp empties it, so a
// test can compare the whole log with the exact sequence it expects.
inline std::vector<std::string> Log;

// Each coordinate is truncated toward zero by the int cast, so (12.7, -3.9) prints as "(12,-3)"
// and sub-pixel moves within one pixel give equal text.
inline std::string PointText(float X, float Y) {
    return "(" + std::to_string(static_cast<int>(X)) + "," + std::to_string(static_cast<int>(Y)) + ")";
}

// Only Shift, Ctrl, Meta and Double are shown, always in that order and joined with "+", whatever
// order they were set in. Any other flag in the set is dropped. An empty set gives "[]", and Ctrl
// with Double gives "[Ctrl+Double]".
inline std::string ShiftText(TShiftState Shift) {
    std::string text;
    for (auto [item, name] : {std::pair{ssShift, "Shift"}, std::pair{ssCtrl, "Ctrl"}, std::pair{ssMeta, "Meta"},
                              std::pair{ssDouble, "Double"}})
        if (Shift.Contains(item)) text += std::string(text.empty() ? "" : "+") + name;
    return "[" + text + "]";
}

// A visual object painting its local rectangle in one colour; it logs the
// input it receives and then reacts as every visual object does.
class TColourBox : public TsxVisualObject {
    SX_CLASS(TColourBox, TsxVisualObject)
public:
    explicit TColourBox(TComponent* AOwner) : TsxVisualObject(AOwner) {}
    // Publishes TabOrder with default -1 and CanFocused with default false, so that a box can be
    // put into or kept out of keyboard focus through its properties.
    static void DeclareProperties(TPropertyList& p) {
        p.Integer("TabOrder", &TColourBox::GetTabOrder, &TColourBox::SetTabOrder).Default(-1);
        p.Bool("CanFocused", &TColourBox::CanFocused, &TColourBox::SetCanFocused).Default(false);
    }

    // Paint uses this fill, and Box overwrites it with the colour it is given.
    TsxColor Colour = 0xFF808080;
    // Set Handled in MouseWheel; accept drags.
    bool HandlesWheel = false;
    bool AcceptsDrags = false;

    // Corner radii of 0 make the fill cover the whole local rectangle with square corners, even
    // though the corner style is round.
    void Paint() override {
        TsxCanvas* canvas = Canvas();
        canvas->Fill()->SetStyle(sxBrushSolid);
        canvas->Fill()->SetSolidColor(Colour);
        canvas->FillRect(GetLocalRect(), 0, 0, AllCorners, 1, sxCornerRound);
    }
    // Each input override logs before calling the base, so the box's own entry comes ahead of
    // anything the base handling sets off.
    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override {
        Log.push_back(Name() + " Down " + EnumName(Button) + " " + ShiftText(Shift) + " " + PointText(X, Y));
        TsxVisualObject::MouseDown(Button, Shift, X, Y);
    }
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override {
        Log.push_back(Name() + " Move " + PointText(X, Y));
        TsxVisualObject::MouseMove(Shift, X, Y, Dx, Dy);
    }
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override {
        Log.push_back(Name() + " Up " + PointText(X, Y));
        TsxVisualObject::MouseUp(Button, Shift, X, Y);
    }
    // The base runs first, and then HandlesWheel can only force Handled to true. When HandlesWheel
    // is false, Handled keeps whatever the base left in it.
    void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override {
        Log.push_back(Name() + " Wheel " + std::to_string(WheelDelta));
        TsxVisualObject::MouseWheel(Shift, WheelDelta, Handled);
        if (HandlesWheel) Handled = true;
    }
    void MouseEnter() override {
        Log.push_back(Name() + " Enter");
        TsxVisualObject::MouseEnter();
    }
    void MouseLeave() override {
        Log.push_back(Name() + " Leave");
        TsxVisualObject::MouseLeave();
    }
    void Click() override {
        Log.push_back(Name() + " Click");
        TsxVisualObject::Click();
    }
    void DblClick() override {
        Log.push_back(Name() + " DblClick");
        TsxVisualObject::DblClick();
    }
    // Key and KeyChar are both logged as numbers, because std::to_string promotes the char16_t. A
    // typed 'A' therefore appears as 65, and a key with no character appears as 0.
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override {
        Log.push_back(Name() + " KeyDown " + std::to_string(Key) + " " + std::to_string(KeyChar) + " " +
                      ShiftText(Shift));
        TsxVisualObject::KeyDown(Key, KeyChar, Shift);
    }
    void KeyUp(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override {
        Log.push_back(Name() + " KeyUp " + std::to_string(Key) + " " + std::to_string(KeyChar) + " " +
                      ShiftText(Shift));
        TsxVisualObject::KeyUp(Key, KeyChar, Shift);
    }
    void DialogKey(std::uint16_t& Key, TShiftState Shift) override {
        Log.push_back(Name() + " DialogKey " + std::to_string(Key));
        TsxVisualObject::DialogKey(Key, Shift);
    }
    void EnterFocus() override {
        Log.push_back(Name() + " EnterFocus");
        TsxVisualObject::EnterFocus();
    }
    void KillFocus() override {
        Log.push_back(Name() + " KillFocus");
        TsxVisualObject::KillFocus();
    }
    // DragOver is the one drag hook that writes nothing to the log. After the base has decided,
    // AcceptsDrags can turn Accept on but never off.
    void DragOver(const TsxDragObject& Data, const TsxPoint& Point, bool& Accept) override {
        TsxVisualObject::DragOver(Data, Point, Accept);
        if (AcceptsDrags) Accept = true;
    }
    void DragEnter(const TsxDragObject& Data, const TsxPoint& Point) override {
        Log.push_back(Name() + " DragEnter " + FilesText(Data));
        TsxVisualObject::DragEnter(Data, Point);
    }
    void DragDrop(const TsxDragObject& Data, const TsxPoint& Point) override {
        Log.push_back(Name() + " DragDrop " + FilesText(Data) + " " + PointText(Point.X, Point.Y));
        TsxVisualObject::DragDrop(Data, Point);
    }
    void DragLeave() override {
        Log.push_back(Name() + " DragLeave");
        TsxVisualObject::DragLeave();
    }

    // File names are converted from UTF-16 to UTF-8 and joined with "|", then the drag data is
    // added as a string. Files a.txt and b.txt give "[a.txt|b.txt] data=" followed by that string;
    // no files give "[] data=".
    static std::string FilesText(const TsxDragObject& Data) {
        std::string text;
        for (const std::u16string& f : Data.Files) text += (text.empty() ? "" : "|") + UTF16ToUTF8(f);
        return "[" + text + "] data=" + Data.Data.AsString();
    }

protected:
    // Because the destructor is protected, code outside the class cannot delete a box directly.
    // Box gives every box the form as owner, so resetting the form in TearDown frees them.
    ~TColourBox() override = default;
};

// A box that counts as the size grip of its window.
class TGripBox : public TColourBox, public IsxSizeGrip {
    // Differs from TColourBox only in also implementing IsxSizeGrip; it paints, logs and reacts in
    // the same way.
    SX_CLASS(TGripBox, TColourBox)
public:
    explicit TGripBox(TComponent* AOwner) : TColourBox(AOwner) {}

protected:
    ~TGripBox() override = default;
};

inline void RegisterHostClasses() {
    for (TClass c : {TColourBox::StaticClass(), TGripBox::StaticClass()}) RegisterClass(c);
}

// A 300 x 200 form whose client area is a scene with one root box "root".
class SceneHostTest : public ::testing::Test {
protected:
    // The live-object count is taken after the log is cleared and before the form, scene or root
    // exist, so TearDown can check that every object made afterwards was freed.
    void SetUp() override {
        RegisterHostClasses();
        Log.clear();
        FLiveBefore = sxLiveObjectCount();
        Form.reset(new TForm(nullptr));
        Form->SetBounds(100, 100, 300, 200);
        Scene = new TsxScene(Form.get());
        Scene->SetParent(Form.get());
        Scene->SetAlign(alClient);
        // With no parent, Box skips SetBounds, so the zero position and size given here are never
        // applied to the root.
        Root = Box(nullptr, "root", 0, 0, 0, 0, 0xFF202020);
    }
    void TearDown() override {
        // The form is released before counting because it owns the scene and every box.
        Form.reset();
        EXPECT_EQ(sxLiveObjectCount(), FLiveBefore) << "a scene object leaked";
    }

    // A box under Parent, or a root of the scene without one.
    template <class T = TColourBox>
    T* Box(TsxObject* Parent, const std::string& Name, float X, float Y, float W, float H,
           TsxColor Colour = 0xFF808080) {
        // The box is owned by the form for freeing, but it sits in the scene's tree under Parent,
        // or as a scene root when no parent is given.
        T* box = new T(Form.get());
        box->SetName(Name);
        box->Colour = Colour;
        if (Parent)
            Parent->AddObject(box);
        else
            Scene->AddObject(box);
        // Bounds are applied only after the box has joined its parent, and never to a root.
        if (Parent) box->SetBounds(X, Y, W, H);
        return box;
    }

    TOwned<TForm> Form;
    TsxScene* Scene = nullptr;
    TColourBox* Root = nullptr;

private:
    int FLiveBefore = 0;
};

}  // namespace hostfx
