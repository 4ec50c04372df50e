/*
 * Translates Qt's key codes, modifiers, mouse buttons and cursor shapes to the platform's values
 * and back, using small tables searched linearly in both directions. Where several Qt values share
 * one platform value, the first matching row wins on the way back, so a round trip can return a
 * different Qt value.
 */
#include "platform/ui/qt_input.h"

#include <array>
#include <utility>

namespace {
// One row of a key table; several Qt keys may share one code.
struct TKeyPair {
    int QtKey;
    std::uint16_t Vk;
};

// Keys whose code is not their character; one table serves both directions.
constexpr std::array<TKeyPair, 46> KeyTable{{
    {Qt::Key_Backspace, VK_BACK},     {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},        {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},        {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},        {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},        {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},            {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},              {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Print, VK_SNAPSHOT},     {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Help, VK_HELP},          {Qt::Key_Meta, VK_LWIN},       {Qt::Key_Super_L, VK_LWIN},
    {Qt::Key_Menu, VK_APPS},          {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Semicolon, VK_OEM_1},    {Qt::Key_Colon, VK_OEM_1},     {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS},      {Qt::Key_Comma, VK_OEM_COMMA}, {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS},    {Qt::Key_Underscore, VK_OEM_MINUS}, {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Slash, VK_OEM_2},        {Qt::Key_QuoteLeft, VK_OEM_3}, {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_Backslash, VK_OEM_5},    {Qt::Key_BracketRight, VK_OEM_6}, {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_QuoteDbl, VK_OEM_7},
}};

// The numeric pad, when Qt marks the key with KeypadModifier.
constexpr std::array<TKeyPair, 6> KeypadTable{{
    {Qt::Key_Asterisk, VK_MULTIPLY},
    {Qt::Key_Plus, VK_ADD},
    {Qt::Key_Comma, VK_SEPARATOR},
    {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},
    {Qt::Key_Slash, VK_DIVIDE},
}};

struct TModifierPair {
    Qt::KeyboardModifier Qt;
    TShiftStateEnum Shift;
};
// KeypadModifier has no row, so it is dropped from any TShiftState made here.
constexpr std::array<TModifierPair, 4> ModifierTable{{
    {Qt::ShiftModifier, ssShift},
    {Qt::AltModifier, ssAlt},
    {Qt::ControlModifier, ssCtrl},
    {Qt::MetaModifier, ssMeta},
}};

struct TButtonPair {
    Qt::MouseButton Qt;
    TMouseButton Button;
    TShiftStateEnum Shift;
};
// Each button has both a TMouseButton name and a shift-state flag for being held.
constexpr std::array<TButtonPair, 5> ButtonTable{{
    {Qt::LeftButton, mbLeft, ssLeft},
    {Qt::RightButton, mbRight, ssRight},
    {Qt::MiddleButton, mbMiddle, ssMiddle},
    {Qt::BackButton, mbExtra1, ssExtra1},
    {Qt::ForwardButton, mbExtra2, ssExtra2},
}};
}  // namespace

std::uint16_t VirtualKeyFromQt(int Key, Qt::KeyboardModifiers Modifiers) {
    // Pad keys are tried first: Key_5 with KeypadModifier gives VK_NUMPAD0 + 5, and Key_Plus gives
    // VK_ADD. A pad key with no pad code, such as Key_Enter, falls through to the general rules
    // below.
    if (Modifiers & Qt::KeypadModifier) {
        if (Key >= Qt::Key_0 && Key <= Qt::Key_9) return static_cast<std::uint16_t>(VK_NUMPAD0 + (Key - Qt::Key_0));
        for (const TKeyPair& k : KeypadTable)
            if (k.QtKey == Key) return k.Vk;
    }
    if ((Key >= Qt::Key_0 && Key <= Qt::Key_9) || (Key >= Qt::Key_A && Key <= Qt::Key_Z))
        return static_cast<std::uint16_t>(Key);  // Qt uses the same codes
    // Relies on both function-key ranges being contiguous: Key_F3 gives VK_F1 + 2.
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24) return static_cast<std::uint16_t>(VK_F1 + (Key - Qt::Key_F1));
    // Key_Backtab and Key_Tab both give VK_TAB; a key in no table gives 0.
    for (const TKeyPair& k : KeyTable)
        if (k.QtKey == Key) return k.Vk;
    return 0;
}

// Keypad is reset first, so it stays false for every code not on the pad.
int QtKeyFromVirtualKey(std::uint16_t Key, bool& Keypad) {
    Keypad = false;
    // The reverse of the digit and letter rule: the codes are equal.
    if ((Key >= VK_0 && Key <= VK_9) || (Key >= VK_A && Key <= VK_Z)) return Key;
    if (Key >= VK_F1 && Key <= VK_F24) return Qt::Key_F1 + (Key - VK_F1);
    if (Key >= VK_NUMPAD0 && Key <= VK_NUMPAD9) {
        Keypad = true;
        return Qt::Key_0 + (Key - VK_NUMPAD0);
    }
    // The pad table is searched before the main one. VK_ADD therefore gives Key_Plus with Keypad
    // set, while VK_OEM_PLUS, found in the main table, gives its first row, Key_Equal. So Key_Plus
    // without the pad modifier comes back as Key_Equal.
    for (const TKeyPair& k : KeypadTable)
        if (k.Vk == Key) {
            Keypad = true;
            return k.QtKey;
        }
    for (const TKeyPair& k : KeyTable)
        if (k.Vk == Key) return k.QtKey;
    return Qt::Key_unknown;
}

// Modifiers and held buttons merge into one set; the two functions below split it again.
TShiftState ShiftStateFromQt(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
    TShiftState shift;
    for (const TModifierPair& m : ModifierTable)
        if (Modifiers & m.Qt) shift.Include(m.Shift);
    for (const TButtonPair& b : ButtonTable)
        if (Buttons & b.Qt) shift.Include(b.Shift);
    return shift;
}

Qt::KeyboardModifiers QtModifiersFromShift(TShiftState Shift) {
    Qt::KeyboardModifiers modifiers;
    for (const TModifierPair& m : ModifierTable)
        if (Shift.Contains(m.Shift)) modifiers |= m.Qt;
    return modifiers;
}

Qt::MouseButtons QtButtonsFromShift(TShiftState Shift) {
    Qt::MouseButtons buttons;
    for (const TButtonPair& b : ButtonTable)
        if (Shift.Contains(b.Shift)) buttons |= b.Qt;
    return buttons;
}

// Result is left untouched when false is returned.
bool MouseButtonFromQt(Qt::MouseButton Button, TMouseButton& Result) {
    for (const TButtonPair& b : ButtonTable)
        if (b.Qt == Button) {
            Result = b.Button;
            return true;
        }
    return false;
}

// NoButton for a TMouseButton with no row.
Qt::MouseButton QtMouseButton(TMouseButton Button) {
    for (const TButtonPair& b : ButtonTable)
        if (b.Button == Button) return b.Qt;
    return Qt::NoButton;
}

namespace {
// The first pair of a shape gives it back for CursorFromQt.
constexpr std::pair<TCursor, Qt::CursorShape> CursorShapes[] = {
    {crNone, Qt::BlankCursor},          {crArrow, Qt::ArrowCursor},         {crCross, Qt::CrossCursor},
    {crIBeam, Qt::IBeamCursor},         {crSizeNESW, Qt::SizeBDiagCursor}, {crSizeNS, Qt::SizeVerCursor},
    {crSizeNWSE, Qt::SizeFDiagCursor},  {crSizeWE, Qt::SizeHorCursor},     {crUpArrow, Qt::UpArrowCursor},
    {crHourGlass, Qt::WaitCursor},      {crDrag, Qt::DragCopyCursor},      {crNoDrop, Qt::ForbiddenCursor},
    {crHSplit, Qt::SplitHCursor},       {crVSplit, Qt::SplitVCursor},      {crMultiDrag, Qt::DragCopyCursor},
    {crNo, Qt::ForbiddenCursor},        {crAppStart, Qt::BusyCursor},      {crHelp, Qt::WhatsThisCursor},
    {crHandPoint, Qt::PointingHandCursor}, {crSizeAll, Qt::SizeAllCursor},
};
}  // namespace

// crDefault has no row, so it falls through to the arrow.
Qt::CursorShape QtCursorShape(TCursor Cursor) {
    for (const auto& [cursor, shape] : CursorShapes)
        if (cursor == Cursor) return shape;
    return Qt::ArrowCursor;
}

// The first match wins: DragCopyCursor gives crDrag, never crMultiDrag, and ForbiddenCursor gives
// crNoDrop, never crNo.
TCursor CursorFromQt(Qt::CursorShape Shape) {
    for (const auto& [cursor, shape] : CursorShapes)
        if (shape == Shape) return cursor;
    return crDefault;
}
