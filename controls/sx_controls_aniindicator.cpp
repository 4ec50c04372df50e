/*
 * Builds the busy indicator's animation and paints the indicator. The constructor adds a holder
 * child that is locked, unstored, not hit-tested and fills the control. On that holder it puts a
 * looping animation that runs the holder's RotateAngle from 0 to 360 over 10 s. SetEnabled starts
 * and stops the animation, and Paint starts it late when it was enabled before a running scene
 * existed. The spokes and dots stay in place: the angle is only read as Phase, which decides how
 * dark each element's highlight is drawn over its grey base.
 */
#include "controls/sx_controls_aniindicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/update_field.h"
#include "scene/sx_classes_canvas.h"

namespace {
constexpr TsxColor SpokeColor = 0xFFBABABA;
constexpr TsxColor HighlightColor = 0xFF000000;

// Angle 0 points along +X. Because Y grows downwards, positive degrees run clockwise on screen.
TsxPoint OnCircle(const TsxPoint& Centre, float Radius, float Degrees) {
    const double radians = Degrees * std::numbers::pi / 180;
    return {Centre.X + Radius * static_cast<float>(std::cos(radians)),
            Centre.Y + Radius * static_cast<float>(std::sin(radians))};
}
}  // namespace

TsxAniIndicator::TsxAniIndicator(TComponent* AOwner) : TsxControl(AOwner) {
    auto* holder = new TsxVisualObject(this);
    AddObject(holder);
    holder->SetAlign(vaContents);
    holder->SetLocked(true);
    holder->SetHitTest(false);
    // Unstored, so a saved form does not carry the holder, and the one the constructor makes stays
    // the only one.
    holder->SetStored(false);
    auto* animation = new TsxFloatAnimation(this);
    holder->AddObject(animation);
    animation->SetLoop(true);
    animation->SetStartValue(0);
    animation->SetStopValue(360);
    animation->SetDuration(10);
    // The animation drives the holder's RotateAngle, which Phase reads back.
    animation->SetPropertyName("RotateAngle");
    // Kept as weak references, so Phase, SetEnabled and Paint see nullptr once these objects are
    // freed.
    FHolder.Reset(holder);
    FAnimation.Reset(animation);
}

void TsxAniIndicator::DeclareProperties(TPropertyList& p) {
    using T = TsxAniIndicator;
    p.Bool("Enabled", &T::Enabled, &T::SetEnabled).NoDefault();
    p.Enum("Style", &T::Style, &T::SetStyle).NoDefault();
}

void TsxAniIndicator::SetEnabled(bool Value) {
    if (!UpdateField(FEnabled, Value)) return;
    if (TsxFloatAnimation* animation = FAnimation.Get()) {
        if (FEnabled)
            animation->Start();
        else
            animation->Stop();
    }
    Repaint();
}

void TsxAniIndicator::SetStyle(TsxAniIndicatorStyle Value) {
    if (UpdateField(FStyle, Value)) Repaint();
}

int TsxAniIndicator::Phase() const {
    const TsxVisualObject* holder = FHolder.Get();
    return holder ? Trunc32(holder->RotateAngle()) : 0;
}

float TsxAniIndicator::Highlight(int Step, int Steps) const {
    // Each element sits at Step * 30 / Steps on a 0..29 scale, and Phase is added to that modulo
    // 30. The highlight therefore goes round once per 30 degrees of holder turn. With 12 steps and
    // Phase 0, step 0 gives k 0 and a highlight of 1, while step 2 gives 30 - 5 = 25 and 1 - 25/30
    // ≈ 0.17. With Phase 100, step 0 gives 130 % 30 = 10 and ≈ 0.67.
    const int k = (30 - Trunc32(Step * 30.0 / Steps) + Phase()) % 30;
    return 1 - k / 30.0f;
}

void TsxAniIndicator::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    // Spinning was switched on outside a scene (created in code, or read
    // from a stored form): the clock takes the animation once it can.
    IsxScene* scene = Scene();
    TsxFloatAnimation* animation = FAnimation.Get();
    // The designer never starts the animation.
    if (FEnabled && animation && !animation->Running() && scene && !scene->GetDesignTime()) animation->Start();
    const float outer = std::min(Width(), Height()) / 2;
    // For a 30 x 40 control, outer is 15, thickness ≈ 4.05 and the drawing radius ≈ 10.95. A dot
    // of that radius therefore reaches out exactly to outer.
    const float thickness = outer / 3.7f;
    const TsxPoint centre{Width() / 2, Height() / 2};
    if (FStyle == sxAniIndicatorLine)
        PaintLines(*canvas, centre, outer - thickness, thickness);
    else
        PaintDots(*canvas, centre, outer - thickness, thickness);
}

void TsxAniIndicator::PaintLines(TsxCanvas& Canvas, const TsxPoint& Centre, float Radius, float Thickness) {
    const float opacity = Opacity();
    Canvas.Stroke()->SetStyle(sxBrushSolid);
    // Spokes are drawn at half the thickness.
    Canvas.SetStrokeThickness(Thickness / 2);
    for (int i = 0; i < 12; ++i) {
        const TsxPoint outer = OnCircle(Centre, Radius, i * 30.0f);
        // Each spoke runs from the full radius in to half of it, one every 30 degrees.
        const TsxPoint inner = OnCircle(Centre, Radius / 2, i * 30.0f);
        Canvas.Stroke()->SetSolidColor(SpokeColor);
        Canvas.DrawLine(outer, inner, opacity);
        // A stopped indicator shows only the grey base.
        if (!FEnabled) continue;
        Canvas.Stroke()->SetSolidColor(HighlightColor);
        Canvas.DrawLine(outer, inner, Highlight(i, 12) * opacity);
    }
}

void TsxAniIndicator::PaintDots(TsxCanvas& Canvas, const TsxPoint& Centre, float Radius, float Thickness) {
    const float opacity = Opacity();
    Canvas.Stroke()->SetStyle(sxBrushNone);
    Canvas.Fill()->SetStyle(sxBrushSolid);
    for (int i = 0; i < 8; ++i) {
        const TsxPoint dot = OnCircle(Centre, Radius, i * 45.0f);
        // The square of side 2 * Thickness around the point gives a dot of radius Thickness.
        const TsxRect r{dot.X - Thickness, dot.Y - Thickness, dot.X + Thickness, dot.Y + Thickness};
        Canvas.Fill()->SetSolidColor(SpokeColor);
        Canvas.FillEllipse(r, opacity);
        if (!FEnabled) continue;
        Canvas.Fill()->SetSolidColor(HighlightColor);
        Canvas.FillEllipse(r, Highlight(i, 8) * opacity);
    }
}
