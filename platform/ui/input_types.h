// Pointer buttons, modifier states, cursors and virtual key codes as the
// platform hands them to controls.
#pragma once

#include <cstdint>

#include "platform/rtl/typinfo.h"

// Which button a pointer event concerns.
SX_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle, mbExtra1, mbExtra2)

SX_ENUM(TShiftStateEnum, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble, ssMeta, ssSuper, ssHyper,
        ssAltGr, ssCaps, ssNum, ssScroll, ssTriple, ssQuad, ssExtra1, ssExtra2)
using TShiftState = TSet<TShiftStateEnum>;

// A cursor is a 16-bit number; the predefined ones are negative.
using TCursor = std::int16_t;
// crDefault is 0 and every other predefined cursor is negative; the values run from -1 down to
// -22, with -5 and -17 not named.
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

// Virtual key codes. Letters and digits are their upper-case characters
// ('A' is 0x41, '0' is 0x30).
constexpr std::uint16_t VK_BACK = 0x08;
// Codes below 0x20 match the ASCII control characters for those keys: tab 0x09, carriage return
// 0x0D, escape 0x1B.
constexpr std::uint16_t VK_TAB = 0x09;
constexpr std::uint16_t VK_CLEAR = 0x0C;
constexpr std::uint16_t VK_RETURN = 0x0D;
// The modifier keys as pressed keys, apart from the TShiftState flags a control also receives.
constexpr std::uint16_t VK_SHIFT = 0x10;
constexpr std::uint16_t VK_CONTROL = 0x11;
constexpr std::uint16_t VK_MENU = 0x12;
constexpr std::uint16_t VK_PAUSE = 0x13;
constexpr std::uint16_t VK_CAPITAL = 0x14;
constexpr std::uint16_t VK_ESCAPE = 0x1B;
constexpr std::uint16_t VK_SPACE = 0x20;
// The navigation block runs without gaps from 0x21 to 0x28.
constexpr std::uint16_t VK_PRIOR = 0x21;
constexpr std::uint16_t VK_NEXT = 0x22;
constexpr std::uint16_t VK_END = 0x23;
constexpr std::uint16_t VK_HOME = 0x24;
// The arrow keys are consecutive, in the order left, up, right, down.
constexpr std::uint16_t VK_LEFT = 0x25;
constexpr std::uint16_t VK_UP = 0x26;
constexpr std::uint16_t VK_RIGHT = 0x27;
constexpr std::uint16_t VK_DOWN = 0x28;
constexpr std::uint16_t VK_SNAPSHOT = 0x2C;
constexpr std::uint16_t VK_INSERT = 0x2D;
constexpr std::uint16_t VK_DELETE = 0x2E;
constexpr std::uint16_t VK_HELP = 0x2F;
// Only the ends of the digit range are named; digit d is VK_0 + d, so '7' is 0x37.
constexpr std::uint16_t VK_0 = 0x30;
constexpr std::uint16_t VK_9 = 0x39;
// Letters between these are their upper-case codes, so 'B' is 0x42; A, C, V, X and Z are named
// separately.
constexpr std::uint16_t VK_A = 0x41;
constexpr std::uint16_t VK_C = 0x43;
constexpr std::uint16_t VK_V = 0x56;
constexpr std::uint16_t VK_X = 0x58;
constexpr std::uint16_t VK_Z = 0x5A;
constexpr std::uint16_t VK_LWIN = 0x5B;  // the Command (Meta) key
constexpr std::uint16_t VK_APPS = 0x5D;  // the context-menu key
// Numeric-pad digit n is VK_NUMPAD0 + n, so 5 is 0x65.
constexpr std::uint16_t VK_NUMPAD0 = 0x60;
constexpr std::uint16_t VK_NUMPAD9 = 0x69;
constexpr std::uint16_t VK_MULTIPLY = 0x6A;
constexpr std::uint16_t VK_ADD = 0x6B;  // numeric-pad plus
constexpr std::uint16_t VK_SEPARATOR = 0x6C;
constexpr std::uint16_t VK_SUBTRACT = 0x6D;  // numeric-pad minus
constexpr std::uint16_t VK_DECIMAL = 0x6E;
constexpr std::uint16_t VK_DIVIDE = 0x6F;
// Function key n is VK_F1 + n - 1: F12 is 0x7B, and F24 (0x87) is the last.
constexpr std::uint16_t VK_F1 = 0x70;
constexpr std::uint16_t VK_F24 = 0x87;
constexpr std::uint16_t VK_NUMLOCK = 0x90;
constexpr std::uint16_t VK_SCROLL = 0x91;
// Punctuation keys are named by the character beside each; the codes sit in two runs, 0xBA to 0xC0
// and 0xDB to 0xDE.
constexpr std::uint16_t VK_OEM_1 = 0xBA;       // ';'
constexpr std::uint16_t VK_OEM_PLUS = 0xBB;    // '='
constexpr std::uint16_t VK_OEM_COMMA = 0xBC;   // ','
constexpr std::uint16_t VK_OEM_MINUS = 0xBD;   // '-'
constexpr std::uint16_t VK_OEM_PERIOD = 0xBE;  // '.'
constexpr std::uint16_t VK_OEM_2 = 0xBF;       // '/'
constexpr std::uint16_t VK_OEM_3 = 0xC0;       // '`'
constexpr std::uint16_t VK_OEM_4 = 0xDB;       // '['
constexpr std::uint16_t VK_OEM_5 = 0xDC;       // '\\'
constexpr std::uint16_t VK_OEM_6 = 0xDD;       // ']'
constexpr std::uint16_t VK_OEM_7 = 0xDE;       // quote
