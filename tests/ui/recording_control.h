// A custom control that writes every handler call it receives to a log, for
// tests that drive controls through real platform events.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/utf.h"
#include "platform/ui/custom_control.h"

namespace uifx {

// Lists the set flags in a fixed order, joined by "+" and placed in brackets. For example, Shift
// and Ctrl with the left button give "[Shift+Ctrl+Left]", and an empty set gives "[]".
inline std::string ShiftText(TShiftState Shift) {
    std::string text;
    for (auto [item, name] : {std::pair{ssShift, "Shift"}, std::pair{ssAlt, "Alt"}, std::pair{ssCtrl, "Ctrl"},
                              std::pair{ssMeta, "Meta"}, std::pair{ssLeft, "Left"}, std::pair{ssRight, "Right"},
                              std::pair{ssDouble, "Double"}})
        if (Shift.Contains(item)) text += std::string(text.empty() ? "" : "+") + name;
    return "[" + text + "]";
}

// Each handler override appends one line to Log. The public fields let a test steer the answers:
// Swallow, WheelHandled, HintText and TakeDrop.
class TRecordingControl : public TCustomControl {
    SX_CLASS(TRecordingControl, TCustomControl)
public:
    explicit TRecordingControl(TComponent* AOwner) : TCustomControl(AOwner) {}

    std::vector<std::string> Log;
    // Key codes KeyDown sets to 0 (swallows).
    std::vector<std::uint16_t> Swallow;
    // Returned by DoMouseWheel; false by default, so each wheel event is reported as unhandled.
    bool WheelHandled = false;
    std::string HintText;
    std::vector<std::vector<std::u16string>> DroppedFiles;
    // Returned by DragFilesDrop, so a test can refuse a drop.
    bool TakeDrop = true;
    // Holds only the latest Paint's rectangles, replaced on each call.
    std::vector<TRect> PaintedRects;

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        // A line reads, for example, "Down <button name> [Left] (3,4)".
        Log.push_back("Down " + EnumName(Button) + " " + ShiftText(Shift) + " " + Point(X, Y));
    }
    void MouseMove(TShiftState Shift, int X, int Y) override {
        Log.push_back("Move " + ShiftText(Shift) + " " + Point(X, Y));
    }
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        Log.push_back("Up " + EnumName(Button) + " " + ShiftText(Shift) + " " + Point(X, Y));
    }
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, const TPoint& MousePos) override {
        Log.push_back("Wheel " + std::to_string(WheelDelta));
        return WheelHandled;
    }
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override {
        Log.push_back("KeyDown " + std::to_string(Key) + " " + ShiftText(Shift));
        // The code is logged before swallowing, so the log shows the original key. Any listed code
        // that matches is set to 0.
        for (std::uint16_t k : Swallow)
            if (k == Key) Key = 0;
    }
    void UTF8KeyPress(std::string& UTF8Key) override {
        std::string units;
        // Logs each UTF-16 code unit in decimal, separated by commas. A character outside the
        // basic plane gives two numbers, one per surrogate.
        for (char16_t u : UTF8ToUTF16(UTF8Key)) units += (units.empty() ? "" : ",") + std::to_string(u);
        Log.push_back("Char " + units);
    }
    void KeyUp(std::uint16_t& Key, TShiftState Shift) override {
        Log.push_back("KeyUp " + std::to_string(Key) + " " + ShiftText(Shift));
    }
    // The hint shown is HintText, which is empty unless a test sets it.
    void DoShowHint(THintInfo& Info) override { Info.HintStr = HintText; }
    void DragFilesEnter() override { Log.push_back("DragEnter"); }
    void DragFilesOver(const std::vector<std::u16string>& Files, const TPoint& P) override {
        Log.push_back("DragOver " + std::to_string(Files.size()) + " " + Point(P.X, P.Y));
    }
    void DragFilesLeave() override { Log.push_back("DragLeave"); }
    bool DragFilesDrop(const std::vector<std::u16string>& Files, const TPoint& P) override {
        // Each drop appends one list of files, so repeated drops stay apart.
        DroppedFiles.push_back(Files);
        Log.push_back("Drop " + Point(P.X, P.Y));
        return TakeDrop;
    }
    void Paint(const TPaintInfo& Info) override {
        PaintedRects = Info.Rects;
        // Calls the base Paint after recording, so the control still paints normally.
        TCustomControl::Paint(Info);
    }

private:
    static std::string Point(int X, int Y) { return "(" + std::to_string(X) + "," + std::to_string(Y) + ")"; }
};

}  // namespace uifx
