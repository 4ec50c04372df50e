/*
 * Draws graph paper centred on the object. Paint sets the canvas stroke from LineFill and calls
 * PaintLines once for the vertical lines and once for the horizontal ones. PaintLines walks lines
 * k = 0, 1, 2 and so on outwards from a centre rounded to a whole unit, setting thickness and
 * colour for each line, until the offset reaches half the extent.
 */
#include "controls/sx_extctrls_plotgrid.h"

#include <cmath>
#include <cstdint>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/update_field.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas.h"

namespace {
constexpr float MinFrequency = 0.001f;
constexpr TsxColor DefaultLineColor = 0xFF505050;
// The part of LineFill's opacity the lines between majors get.
constexpr float MinorLineOpacity = 0.4f;
constexpr float AxisThickness = 2;
constexpr float LineThickness = 1;

bool IsWhole(double Value) { return std::isfinite(Value) && std::floor(Value) == Value; }
}  // namespace

TsxPlotGrid::TsxPlotGrid(TComponent* AOwner)
    : TsxVisualObject(AOwner), FLineFill(new TsxBrush(sxBrushSolid, DefaultLineColor)) {
    FLineFill->OnChanged = Method<&TsxPlotGrid::LineFillChanged>(this);
}

TsxPlotGrid::~TsxPlotGrid() = default;

void TsxPlotGrid::DeclareProperties(TPropertyList& p) {
    using T = TsxPlotGrid;
    p.Float("Frequency", &T::Frequency, &T::SetFrequency).Default(5);
    p.Float("Marks", &T::Marks, &T::SetMarks).Default(25);
    p.Object("LineFill", &T::LineFill, &T::SetLineFill);
}

void TsxPlotGrid::SetFrequency(float Value) {
    if (!UpdateField(FFrequency, Value)) return;
    // The clamp applies to the stored value, so 0 becomes 0.001, which also keeps the paint loop
    // finite.
    if (FFrequency < MinFrequency) FFrequency = MinFrequency;
    Repaint();
}

void TsxPlotGrid::SetMarks(float Value) {
    if (UpdateField(FMarks, Value)) Repaint();
}

void TsxPlotGrid::SetLineFill(TsxBrush* Value) { FLineFill->Assign(Value); }

template <class TDraw>
void TsxPlotGrid::PaintLines(float Extent, float Centre, TDraw Draw) {
    TsxCanvas* canvas = Canvas();
    const TsxColor color = FLineFill->GetSolidColor();
    // Counted, not summed: a running sum of a fraction drifts off the marks.
    for (std::int64_t k = 0;; ++k) {
        const float x = static_cast<float>(k) * FFrequency;
        // A width of 200 with Frequency 5 draws k = 0 to 19 on each side; k = 20 reaches 100 and
        // stops the loop.
        if (!(x < Extent / 2)) break;
        const bool major = FMarks != 0 && IsWhole(x) && IsWhole(static_cast<double>(k) / FMarks);
        const float thickness = k == 0 ? AxisThickness : LineThickness;
        canvas->SetStrokeThickness(thickness);
        canvas->Stroke()->SetSolidColor(k == 0 || major ? color : sxColorWithOpacity(color, MinorLineOpacity));
        Draw(Centre + x + thickness / 2);
        if (k > 0) Draw(Centre - x + thickness / 2);
    }
}

void TsxPlotGrid::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    const float w = Width(), h = Height();
    const float opacity = GetAbsoluteOpacity();
    canvas->Stroke()->Assign(FLineFill.get());
    PaintLines(w, static_cast<float>(Round32(w / 2)),
               [&](float X) { canvas->DrawLine({X, 0}, {X, h}, opacity); });
    PaintLines(h, static_cast<float>(Round32(h / 2)),
               [&](float Y) { canvas->DrawLine({0, Y}, {w, Y}, opacity); });
}
