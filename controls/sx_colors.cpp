/*
 * Implements a colour box, a saturation-lightness square and a hue strip that together make up a
 * colour picker. TsxColorPicker holds a hue and passes it to its linked TsxColorQuad. The quad
 * holds hue, saturation, lightness and alpha. On each change it sets its linked TsxColorBox to the
 * resulting colour, with alpha in the top byte, and then calls OnChange. The quad and the picker
 * each cache a gradient bitmap (FSquare, FStrip) that is built on first paint. Because listeners
 * may free a control, each call made after one is guarded by a weak reference.
 */
#include "controls/sx_colors.h"

#include <algorithm>
#include <cmath>

#include "controls/sx_colors_gradient.h"
#include "controls/sx_colors_paint.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene_registry.h"

namespace {
// Room for the marker where it overhangs the control.
constexpr float MarkerReach = 5;

// Saturation and lightness of the picker's strip and marker.
constexpr float StripSat = 0.9f;
constexpr float StripLum = 0.5f;

// Stores Value clamped to 0..1 when it differs from Field. The comparison
// comes first, so 2 over a stored 1 still counts as a change. NaN is refused.
bool StoreClamped(float& Field, float Value) {
    if (std::isnan(Value) || Field == Value) return false;
    Field = std::clamp(Value, 0.0f, 1.0f);
    return true;
}
}  // namespace

// TsxColorBox -----------------------------------------------------------------------

void TsxColorBox::SetColor(TsxColor Value) {
    // An unchanged colour returns before the repaint.
    if (FColor == Value) return;
    FColor = Value;
    Repaint();
}

void TsxColorBox::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    const float opacity = GetAbsoluteOpacity();
    const TsxRect local = GetLocalRect();
    // The checkerboard is painted under the colour, so a partly transparent colour shows it
    // through.
    sxPaintCheckerboard(*canvas, local, opacity);
    canvas->Fill()->SetSolidColor(FColor);
    canvas->FillRect(local, 0, 0, AllCorners, opacity, sxCornerRound);
}

// TsxColorQuad ----------------------------------------------------------------------

TsxColorQuad::TsxColorQuad(TComponent* AOwner) : TsxControl(AOwner) { SetAutoCapture(true); }

TsxColorQuad::~TsxColorQuad() = default;

void TsxColorQuad::DeclareProperties(TPropertyList& p) {
    using T = TsxColorQuad;
    p.Float("Hue", &T::Hue, &T::SetHue);
    p.Float("Sat", &T::Sat, &T::SetSat);
    p.Float("Lum", &T::Lum, &T::SetLum);
    p.Float("Alpha", &T::Alpha, &T::SetAlpha);
    p.Component("ColorBox", &T::ColorBox, &T::SetColorBox);
    p.Event("OnChange", &T::OnChange);
}

TsxColor TsxColorQuad::QuadColor() const { return sxHSLtoRGB(FHue, FSat, FLum); }

void TsxColorQuad::SetHue(float Value) {
    if (!StoreClamped(FHue, Value)) return;
    // The square's pixels depend on the hue alone, so only a hue change drops the cache. The next
    // Paint rebuilds it.
    FSquare.reset();
    ValueChanged(true);
}

void TsxColorQuad::SetSat(float Value) {
    if (StoreClamped(FSat, Value)) ValueChanged(true);
}

void TsxColorQuad::SetLum(float Value) {
    if (StoreClamped(FLum, Value)) ValueChanged(true);
}

void TsxColorQuad::SetAlpha(float Value) {
    // The quad's own painting does not use alpha, so ValueChanged skips the repaint here.
    if (StoreClamped(FAlpha, Value)) ValueChanged(false);
}

void TsxColorQuad::ValueChanged(bool RepaintQuad) {
    if (TsxColorBox* box = FColorBox.Get()) {
        // Example: alpha 0.25 gives 63.75, which rounds to 64; alpha 1 gives 255.
        const auto alpha = static_cast<TsxColor>(Round32(255.0 * FAlpha));
        // The low 24 bits come from the quad's colour, and the top byte is replaced by the alpha.
        box->SetColor((QuadColor() & 0x00FFFFFFu) | alpha << 24);
    }
    // OnChange may free the quad, so the weak reference is checked before Repaint touches it.
    TWeakRef<TsxColorQuad> alive(this);
    if (OnChange) OnChange(this);
    if (alive && RepaintQuad) Repaint();
}

TsxRect TsxColorQuad::GetAbsoluteRect() {
    TsxRect r = TsxControl::GetAbsoluteRect();
    // The rectangle is inflated on every side, since the marker can sit on any edge of the square.
    sxInflateRect(r, MarkerReach, MarkerReach);
    return r;
}

void TsxColorQuad::PickAt(float X, float Y) {
    TWeakRef<TsxColorQuad> alive(this);
    // Y 0 gives lightness 1 and Y = Height gives 0. Example: Y 30 of 120 gives 0.75. Points
    // outside the control are clamped by the setter.
    if (Height() != 0) SetLum(1 - Y / Height());
    // SetLum's listeners may free the quad, so the weak reference is checked before SetSat.
    if (alive && Width() != 0) SetSat(X / Width());
}

void TsxColorQuad::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxColorQuad> alive(this);
    TsxControl::MouseMove(Shift, X, Y, Dx, Dy);
    // The quad picks only while the left button is held.
    if (alive && Shift.Contains(ssLeft)) PickAt(X, Y);
}

void TsxColorQuad::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxColorQuad> alive(this);
    TsxControl::MouseUp(Button, Shift, X, Y);
    // A release that went elsewhere picks nothing.
    if (alive && !ReleaseLost()) PickAt(X, Y);
}

void TsxColorQuad::MakeSquare() {
    FSquare.reset(new TsxBitmap(Trunc32(Width()), Trunc32(Height())));
    const int w = FSquare->Width(), h = FSquare->Height();
    std::uint32_t* pixel = FSquare->Bits();
    for (int j = 0; j < h; ++j) {
        // Row j gets lightness 1 - j/h, so the top row is 1 and the bottom row stays just above 0.
        const float lum = 1 - static_cast<float>(j) / h;
        // Column i gets saturation i/w, matching X / Width in PickAt.
        for (int i = 0; i < w; ++i) *pixel++ = sxSwapRedBlue(sxHSLtoRGB(FHue, static_cast<float>(i) / w, lum));
    }
}

void TsxColorQuad::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    if (!FSquare) MakeSquare();
    const float opacity = GetAbsoluteOpacity();
    sxPaintStretched(*canvas, *FSquare, GetLocalRect(), opacity);
    // The marker sits at saturation across and lightness down, the inverse of PickAt.
    sxPaintColorMarker(*canvas, {Width() * FSat, (1 - FLum) * Height()}, QuadColor(), opacity);
}

// TsxColorPicker --------------------------------------------------------------------

TsxColorPicker::TsxColorPicker(TComponent* AOwner) : TsxControl(AOwner) { SetAutoCapture(true); }

TsxColorPicker::~TsxColorPicker() = default;

void TsxColorPicker::DeclareProperties(TPropertyList& p) {
    using T = TsxColorPicker;
    p.Float("Hue", &T::Hue, &T::SetHue);
    p.Component("ColorQuad", &T::ColorQuad, &T::SetColorQuad);
}

void TsxColorPicker::SetHue(float Value) {
    if (!StoreClamped(FHue, Value)) return;
    TWeakRef<TsxColorPicker> alive(this);
    // The quad receives the clamped hue. Its setter updates the colour box and calls the quad's
    // OnChange.
    if (TsxColorQuad* quad = FColorQuad.Get()) quad->SetHue(FHue);
    if (alive) Repaint();
}

void TsxColorPicker::SetColor(TsxColor Value) {
    float h, s, l;
    sxRGBtoHSL(Value, h, s, l);
    TWeakRef<TsxColorPicker> alive(this);
    // When the picker already holds h, this call returns early and never reaches the quad. The
    // quad->SetHue(h) below covers that case.
    SetHue(h);
    // Each change reaches the quad's listeners, which may unlink or free it.
    auto quad = [&] { return alive ? FColorQuad.Get() : nullptr; };
    // The top byte becomes alpha: 0xFF gives 1, 0x80 gives about 0.502.
    if (quad()) quad()->SetAlpha(static_cast<float>((Value >> 24) / 255.0));
    if (quad()) quad()->SetHue(h);
    if (quad()) quad()->SetSat(s);
    if (quad()) quad()->SetLum(l);
}

TsxRect TsxColorPicker::GetAbsoluteRect() {
    TsxRect r = TsxControl::GetAbsoluteRect();
    // The rectangle is inflated only vertically, since the marker moves only up and down the
    // strip.
    sxInflateRect(r, 0, MarkerReach);
    return r;
}

void TsxColorPicker::PickAt(float Y) {
    // Example: Y 45 of 90 gives hue 0.5. Out-of-range values are clamped by SetHue.
    if (Height() != 0) SetHue(Y / Height());
}

void TsxColorPicker::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxColorPicker> alive(this);
    TsxControl::MouseMove(Shift, X, Y, Dx, Dy);
    if (alive && Shift.Contains(ssLeft)) PickAt(Y);
}

void TsxColorPicker::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxColorPicker> alive(this);
    TsxControl::MouseUp(Button, Shift, X, Y);
    // A release that went elsewhere picks nothing.
    if (alive && !ReleaseLost()) PickAt(Y);
}

void TsxColorPicker::MakeStrip() {
    FStrip.reset(new TsxBitmap(Trunc32(Width()), Trunc32(Height())));
    const int w = FStrip->Width(), h = FStrip->Height();
    std::uint32_t* pixel = FStrip->Bits();
    for (int j = 0; j < h; ++j) {
        // Row j gets hue j/h at the strip's fixed saturation and lightness, so each row is a
        // single colour.
        const std::uint32_t hue = sxSwapRedBlue(sxHSLtoRGB(static_cast<float>(j) / h, StripSat, StripLum));
        // fill_n returns the end of what it filled, which moves pixel on to the next row.
        pixel = std::fill_n(pixel, w, hue);
    }
}

void TsxColorPicker::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    if (!FStrip) MakeStrip();
    const float opacity = GetAbsoluteOpacity();
    sxPaintStretched(*canvas, *FStrip, GetLocalRect(), opacity);
    // The marker takes the strip's colour at this hue, not the quad's colour.
    sxPaintColorMarker(*canvas, {Width() / 2, Height() * FHue}, sxHSLtoRGB(FHue, StripSat, StripLum), opacity);
}

// Registration ------------------------------------------------------------------------

void sxRegisterColors() {
    // The four classes are filed under "Colors" in this order.
    sxRegisterObjects("Colors", {
                                    TsxColorQuad::StaticClass(),
                                    TsxColorPicker::StaticClass(),
                                    TsxGradientEdit::StaticClass(),
                                    TsxColorBox::StaticClass(),
                                });
}
