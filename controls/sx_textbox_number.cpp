// The value of the numeric boxes and its texts, and TsxNumberBox with its
// dragging.
#include <cmath>

#include "controls/sx_textbox_numbers.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene_variant_refs.h"

namespace {
constexpr char16_t NumberChars[] = u"0123456789.,-+";
constexpr TsxColor DragBarColor = 0xAA505050;
// The drag bar's thickness and its inset from the box's edges.
constexpr float DragBarSize = 5;
constexpr float DragBarInset = 1;
// Every whole value below this truncates into 64 bits.
constexpr double TruncLimit = 9223372036854775808.0;
// The decimals that ask NumberText for the shortest form.
constexpr int ShortestForm = -1;

// Whole values (and every value of an integer box) as integers; others in
// fixed form with Decimals decimals, or in their shortest form when Decimals
// is negative. A value too large for an integer is written in general form.
std::u16string NumberText(float Value, TsxValueType Type, int Decimals) {
    if (!(std::fabs(Value) < TruncLimit)) return ASCIIToUTF16(SingleToStr(Value));
    if (std::trunc(Value) == Value || Type == sxValueInteger) return ASCIIToUTF16(IntToStr(Trunc(Value)));
    if (Decimals < 0) return ASCIIToUTF16(SingleToStr(Value));
    return ASCIIToUTF16(FloatToStrF(Value, Decimals));
}
}  // namespace

// TsxNumberValue ---------------------------------------------------------------------

TsxNumberValue::TsxNumberValue(TsxTextBox& Box) : FBox(Box) {
    Box.SetAllowedChars(NumberChars);
    Box.SetText(u"0");
}

float TsxNumberValue::Clamped(float V) const {
    if (V > FMax) V = FMax;
    if (V < FMin) V = FMin;
    return V;
}

void TsxNumberValue::SetValue(float V) {
    if (std::isnan(V) || V == FValue) return;
    FValue = Clamped(V);
    ShowValue();
}

void TsxNumberValue::ShowValue() {
    FBox.StoreText(NumberText(FValue, FValueType, std::max(FDecimalDigits, 0)));
    FBox.SetSelLength(0);
    FBox.RepaintText();
}

void TsxNumberValue::Commit() {
    double parsed = 0;
    float v = FValue;
    if (TryStrToFloat(UTF16ToUTF8(FBox.Text()), parsed) && !std::isnan(parsed)) v = DoubleToSingle(parsed);
    // Also a text that is no number: a new Min or Max may have left the value outside them.
    FValue = Clamped(v);
    TWeakRef<TsxTextBox> alive(&FBox);
    FBox.SetText(NumberText(FValue, FValueType, ShortestForm));
    if (!alive) return;
    FBox.RepaintText();
    FBox.TsxTextBox::Change();
}

bool TsxNumberValue::StepKey(std::uint16_t& Key, float Step) {
    if (Key != VK_UP && Key != VK_DOWN) return false;
    SetValue(FValue + (Key == VK_UP ? Step : -Step));
    Key = 0;
    return true;
}

void TsxNumberValue::SetValueData(const Variant& Data) {
    if (sxVariantIsEvent(Data))
        FBox.OnChange = sxVariantToEventOf<void(TObject*)>(Data);
    else
        SetValue(DoubleToSingle(Data.AsFloat()));
}

// TsxNumberBox -----------------------------------------------------------------------------

TsxNumberBox::TsxNumberBox(TComponent* AOwner) : TsxTextBox(AOwner), TsxNumberValue(static_cast<TsxTextBox&>(*this)) {
    SetAutoCapture(true);
}

void TsxNumberBox::DeclareProperties(TPropertyList& p) {
    using T = TsxNumberBox;
    p.Integer("DecimalDigits", &T::DecimalDigits, &T::SetDecimalDigits).Default(2);
    p.Float("Min", &T::Min, &T::SetMin);
    p.Float("Max", &T::Max, &T::SetMax).Default(10.0f);
    p.WideString("Text", &T::Text, &T::SetText);
    p.Bool("ShowCaret", &T::GetShowCaret, &T::SetShowCaret).Default(true);
    p.Float("Value", &T::Value, &T::SetValue);
    p.Enum("ValueType", &T::ValueType, &T::SetValueType).Default(sxValueInteger);
    p.Float("HorzIncrement", &T::HorzIncrement, &T::SetHorzIncrement).Default(1.0f);
    p.Float("VertIncrement", &T::VertIncrement, &T::SetVertIncrement).Default(5.0f);
}

void TsxNumberBox::Loaded() {
    TsxTextBox::Loaded();
    // ValueType is read after Value.
    ShowValue();
}

void TsxNumberBox::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    if (!StepKey(Key, FHorzIncrement)) TsxTextBox::KeyDown(Key, KeyChar, Shift);
}

void TsxNumberBox::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxNumberBox> alive(this);
    TsxTextBox::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != mbLeft) return;
    FDragPressed = true;
    FDragPos = {X, Y};
    FDragVertical = false;
}

void TsxNumberBox::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxNumberBox> alive(this);
    TsxTextBox::MouseMove(Shift, X, Y, Dx, Dy);
    if (!alive || !FDragPressed) return;
    const float across = std::fabs(X - FDragPos.X);
    const float upDown = std::fabs(Y - FDragPos.Y);
    // A move that went nowhere steps nothing.
    if (across == 0 && upDown == 0) return;
    FDragVertical = upDown > across;
    if (FDragVertical)
        SetValue(Value() + (Y < FDragPos.Y ? FVertIncrement : -FVertIncrement));
    else
        SetValue(Value() + (X > FDragPos.X ? FHorzIncrement : -FHorzIncrement));
    // So that the release fires OnChange.
    SetModified(true);
    FDragPos = {X, Y};
    Repaint();
}

// Also when the release went elsewhere: the moves have changed the value
// already, and the drag ends committing it, as a release would.
void TsxNumberBox::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxNumberBox> alive(this);
    TsxTextBox::MouseUp(Button, Shift, X, Y);
    if (!alive || !FDragPressed) return;
    FDragPressed = false;
    Change();
    if (alive) Repaint();
}

void TsxNumberBox::PaintChildren() {
    TsxTextBox::PaintChildren();
    TsxCanvas* canvas = Canvas();
    if (!FDragPressed || !canvas) return;
    canvas->SetMatrix(GetAbsoluteMatrix());
    TsxBrush bar(sxBrushSolid, DragBarColor);
    canvas->Fill()->Assign(&bar);
    TsxRect r = GetLocalRect();
    sxInflateRect(r, -DragBarInset, -DragBarInset);
    if (FDragVertical)
        r.Left = r.Right - DragBarSize;
    else
        r.Top = r.Bottom - DragBarSize;
    canvas->FillRect(r, 1, 1, AllCorners, GetAbsoluteOpacity(), sxCornerRound);
}
