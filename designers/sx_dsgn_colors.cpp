// The brush designer's editing handlers: the solid colour, the gradient
// (stops, kind, direction) and the bitmap page.
#include <cmath>
#include <numbers>

#include "controls/sx_colors.h"
#include "controls/sx_colors_gradient.h"
#include "controls/sx_controls_anglebutton.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_textbox.h"
#include "controls/sx_textbox_numbers.h"
#include "designers/sx_dsgn.h"
#include "designers/sx_dsgn_bmp.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush_bitmap.h"
#include "scene/sx_classes_colors.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_scene_visual.h"

namespace {
// The widest stretch of the direction kept inside the painted rectangle.
constexpr double LargestStretch = 1.42;

// A box's value as a colour byte: truncated toward zero, the low 8 bits.
std::uint32_t ByteOf(const TsxNumberBox& Box) {
    // A value that is not finite (NaN or infinity) gives 0. Otherwise, for example, 300.7
    // truncates to 300 and keeps its low byte, 44.
    const float value = Box.Value();
    if (!std::isfinite(value)) return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(value))) & 0xFFu;
}

// Packs the four boxes as alpha, red, green, blue from the top byte down. For example A 255, R 16,
// G 32, B 48 gives 0xFF102030.
TsxColor ColorOfBoxes(const TsxNumberBox& A, const TsxNumberBox& R, const TsxNumberBox& G, const TsxNumberBox& B) {
    return ByteOf(A) << 24 | ByteOf(R) << 16 | ByteOf(G) << 8 | ByteOf(B);
}

// Splits a colour in the same byte layout that ColorOfBoxes builds, so a colour shown here and
// read back by ColorOfBoxes comes out unchanged.
void ShowInBoxes(TsxColor Color, TsxNumberBox& R, TsxNumberBox& G, TsxNumberBox& B, TsxNumberBox& A,
                 TsxTextBox& Hex) {
    R.SetValue(static_cast<float>(Color >> 16 & 0xFF));
    G.SetValue(static_cast<float>(Color >> 8 & 0xFF));
    B.SetValue(static_cast<float>(Color & 0xFF));
    A.SetValue(static_cast<float>(Color >> 24));
    Hex.SetText(UTF8ToUTF16(sxColorToStr(Color)));
}

// The stretch along one axis: |1 / Part| when it lies within 1 .. 1.42.
double Stretch(double Part) {
    // A zero part would divide by zero, so it counts as no stretch.
    if (Part == 0) return 1;
    // At 45 degrees cos is 0.7071, so k is 1.4142 and is kept. A part of 0.5 gives 2, which is
    // above the limit and falls back to 1.
    const double k = std::abs(1 / Part);
    return k >= 1 && k <= LargestStretch ? k : 1;
}

// Alpha of Own with the RGB of the quad's hue, saturation and lightness.
TsxColor QuadColorWithAlpha(const TsxColorQuad& Quad, TsxColor Own) {
    // The quad's own alpha is not used; only the top byte of Own survives.
    return (Own & 0xFF000000u) | (sxHSLtoRGB(Quad.Hue(), Quad.Sat(), Quad.Lum()) & 0x00FFFFFFu);
}

// Counts the designer's own updates for the life of a scope. The count goes down again even when
// an exception leaves the scope, and nested guards stack. Change handlers that see a nonzero count
// return early.
class TShowing {
public:
    explicit TShowing(int& Count) : FCount(Count) { ++FCount; }
    ~TShowing() { --FCount; }
    TShowing(const TShowing&) = delete;
    TShowing& operator=(const TShowing&) = delete;

private:
    int& FCount;
};
}  // namespace

void TsxBrushDesign::ShowInPicker(TsxColorPicker& Picker, TsxColor Color) {
    // The picker's change event fired by SetColor finds the count raised and is ignored.
    TShowing showing(FShowing);
    Picker.SetColor(Color);
}

void TsxBrushDesign::ShowSolidValues(TsxColor Color) {
    TShowing showing(FShowing);
    ShowInBoxes(Color, *textSolidR, *textSolidG, *textSolidB, *textSolidA, *textSolidHex);
    solidColorRect->SetColor(Color);
}

void TsxBrushDesign::ShowGradValues(TsxColor Color) {
    TShowing showing(FShowing);
    ShowInBoxes(Color, *textGradR, *textGradG, *textGradB, *textGradA, *textGradHex);
    gradColorRect->SetColor(Color);
}

void TsxBrushDesign::UpdateGradPicker() {
    TShowing showing(FShowing);
    gradEditor->UpdateColorPicker();
}

void TsxBrushDesign::ShowGradient() {
    TShowing showing(FShowing);
    // Runs gradQuadChange under the guard. There it copies the gradient to the brush and refreshes
    // the boxes, but does not overwrite the stop with the quad's colour.
    gradQuadChange(this);
}

void TsxBrushDesign::RepaintComponent() {
    // Components that are not visual objects get no repaint.
    if (auto* visual = dynamic_cast<TsxVisualObject*>(Component())) visual->Repaint();
}

void TsxBrushDesign::solidQuadChange(TObject* Sender) {
    TsxBrush* brush = Brush();
    // The designer's own updates of the picker show a colour; they never
    // write it back through HSL.
    if (!brush || FShowing) return;
    const TsxColor own = brush->GetSolidColor();
    {
        TShowing showing(FShowing);
        // Copies the brush's alpha into the quad under a guard, so the quad's resulting change
        // event does nothing. For example 0x80FF0000 gives 128/255, about 0.502.
        solidQuad->SetAlpha(static_cast<float>(own >> 24) / 255);
    }
    const TsxColor color = QuadColorWithAlpha(*solidQuad, own);
    brush->SetSolidColor(color);
    ShowSolidValues(color);
}

void TsxBrushDesign::textSolidRChange(TObject* Sender) {
    TsxBrush* brush = Brush();
    if (!brush || FShowing) return;
    // Reads all four boxes, not only R, and builds one ARGB colour from them.
    const TsxColor color = ColorOfBoxes(*textSolidA, *textSolidR, *textSolidG, *textSolidB);
    brush->SetSolidColor(color);
    ShowInPicker(*solidPicker, color);
    // Rewrites the boxes and the hex text too; the guard keeps their change events quiet.
    ShowSolidValues(color);
}

void TsxBrushDesign::textSolidHexChange(TObject* Sender) {
    TsxBrush* brush = Brush();
    if (!brush || FShowing) return;
    TsxColor color;
    if (!sxTryStrToColor(UTF16ToUTF8(textSolidHex->Text()), color)) {
        // Refused: the box shows the colour that stays.
        ShowSolidValues(brush->GetSolidColor());
        return;
    }
    brush->SetSolidColor(color);
    ShowInPicker(*solidPicker, color);
    ShowSolidValues(color);
}

void TsxBrushDesign::gradQuadChange(TObject* Sender) {
    TsxBrush* brush = Brush();
    if (!brush) return;
    TsxGradient& gradient = *gradEditor->Gradient();
    const int current = gradEditor->CurrentPoint();
    // An index of -1 or one past the last stop means no stop. The brush still receives the
    // gradient and the editor repaints, but no boxes are refreshed.
    TsxGradientPoint* stop = current >= 0 && current < gradient.Points()->Count() ? gradient.Points()->GetPoint(current)
                                                                                   : nullptr;
    // Only a change made by the user writes the quad's colour into the stop, and the stop's alpha
    // is kept.
    if (stop && !FShowing) stop->SetIntColor(QuadColorWithAlpha(*gradQuad, stop->IntColor()));
    // The editor holds the working gradient; the brush gets a copy of it.
    brush->Gradient()->Assign(&gradient);
    if (stop) ShowGradValues(stop->IntColor());
    gradEditor->Repaint();
}

void TsxBrushDesign::textGradRChange(TObject* Sender) {
    if (!Brush() || FShowing) return;
    TsxGradient& gradient = *gradEditor->Gradient();
    const int current = gradEditor->CurrentPoint();
    // With no stop selected, a box edit is ignored.
    if (current < 0 || current >= gradient.Points()->Count()) return;
    gradient.Points()->GetPoint(current)->SetIntColor(ColorOfBoxes(*textGradA, *textGradR, *textGradG, *textGradB));
    // The picker moves to the new stop colour under a guard, then ShowGradient passes the gradient
    // to the brush.
    UpdateGradPicker();
    ShowGradient();
}

void TsxBrushDesign::textGradHexChange(TObject* Sender) {
    if (!Brush() || FShowing) return;
    TsxGradient& gradient = *gradEditor->Gradient();
    const int current = gradEditor->CurrentPoint();
    if (current < 0 || current >= gradient.Points()->Count()) return;
    TsxGradientPoint& stop = *gradient.Points()->GetPoint(current);
    TsxColor color;
    if (!sxTryStrToColor(UTF16ToUTF8(textGradHex->Text()), color)) {
        // Invalid text is replaced by the stop's current colour, and the stop is left as it was.
        ShowGradValues(stop.IntColor());
        return;
    }
    stop.SetIntColor(color);
    UpdateGradPicker();
    ShowGradient();
}

void TsxBrushDesign::gradEditorChange(TObject* Sender) {
    if (TsxBrush* brush = Brush()) brush->Gradient()->Assign(gradEditor->Gradient());
}

void TsxBrushDesign::gradKindChange(TObject* Sender) {
    if (!Brush()) return;
    // SetStyle may run other handlers. The weak reference is checked afterwards, so nothing below
    // runs on a freed designer.
    TWeakRef<TsxBrushDesign> alive(this);
    // Item 1 selects style 1; any other index, including -1, selects style 0.
    gradEditor->Gradient()->SetStyle(static_cast<TsxGradientStyle>(gradKind->ItemIndex() == 1 ? 1 : 0));
    if (!alive) return;
    UpdateGradPicker();
    // The angle knob is shown only for a linear gradient.
    gradAngle->SetVisible(gradEditor->Gradient()->Style() == sxLinearGradient);
}

void TsxBrushDesign::ShowAngleLabel() {
    const float angle = gradAngle->Value();
    // Truncates toward zero, so 89.9 shows as "89".
    gradAngleLabel->SetText(UTF8ToUTF16(IntToStr(static_cast<std::int64_t>(std::trunc(angle)))));
    // The knob's tick turns round its centre dot: the reading stands in the
    // half the tick does not point into.
    const bool tickUp = std::sin(angle * std::numbers::pi / 180) > 0;
    gradAngleLabel->SetAlign(tickUp ? vaBottom : vaTop);
    gradAngleLabel->Padding()->SetRect(tickUp ? TsxRect{0, 0, 0, 2} : TsxRect{0, 2, 0, 0});
}

void TsxBrushDesign::gradAngleChange(TObject* Sender) {
    // The label is the knob's own reading, with or without a brush.
    ShowAngleLabel();
    if (!Brush()) return;
    const double a = gradAngle->Value() * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    // Half the larger stretch of the two axes.
    const double k = 0.5 * std::max(Stretch(c), Stretch(s));
    TsxGradient& gradient = *gradEditor->Gradient();
    // Start and stop lie symmetric around the centre (0.5, 0.5), with y flipped. At 0 degrees k is
    // 0.5, giving (0, 0.5) to (1, 0.5). At 45 degrees k is 0.7071, giving (0, 1) to (1, 0), corner
    // to corner.
    gradient.StartPosition()->SetPoint({static_cast<float>(0.5 - k * c), static_cast<float>(0.5 + k * s)});
    gradient.StopPosition()->SetPoint({static_cast<float>(0.5 + k * c), static_cast<float>(0.5 - k * s)});
    UpdateGradPicker();
}

void TsxBrushDesign::btnSelectBitmapClick(TObject* Sender) {
    if (!Brush()) return;
    TOwned<TsxBitmapEditor> editor(CreateForm<TsxBitmapEditor>(nullptr, "sx_dsgn_bmp"));
    // Points the shared global at this editor. TOwned frees it at the end of the scope.
    BitmapEditor = editor.get();
    editor->AssignFromBitmap(bitmapImage->Bitmap());
    TWeakRef<TsxBrushDesign> alive(this);
    const bool confirmed = editor->ShowModal() == mrOk;
    // The designer may be freed while the modal loop runs, so the weak reference is checked first.
    // Cancel leaves every bitmap unchanged.
    if (!alive || !confirmed) return;
    editor->AssignToBitmap(bitmapImage->Bitmap());
    // Brush() is read again after the modal loop. The preview bitmap changes even when no brush is
    // left to receive it.
    if (TsxBrush* brush = Brush()) {
        brush->Bitmap()->Bitmap()->Assign(bitmapImage->Bitmap());
        RepaintComponent();
    }
    bitmapImage->Repaint();
}

void TsxBrushDesign::tileModeListChange(TObject* Sender) {
    TsxBrush* brush = Brush();
    // Without a selection nothing changes. The item index is used directly as a TsxWrapMode, so
    // the list's order has to follow the enum's order.
    if (!brush || tileModeList->ItemIndex() < 0) return;
    brush->Bitmap()->SetWrapMode(static_cast<TsxWrapMode>(tileModeList->ItemIndex()));
    RepaintComponent();
}
