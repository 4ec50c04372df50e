#include "controls/sx_colors_gradient.h"

#include <algorithm>
#include <cmath>

#include "controls/sx_colors_paint.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"

namespace {
// Room at either side of the bar for the end stops' discs.
constexpr float SideRoom = 10;
// The row of discs under the bar.
constexpr float StopRow = 10;
constexpr float DiscRadius = 5;
// How far off the control a dragged stop is marked for removal.
constexpr float RemovalDistance = 10;
constexpr TsxColor DiscRing = 0xFF757575;
constexpr TsxColor CurrentRing = 0xFFFFFFFF;
// How far past what can show the strip is still made, so that its cut edges
// stay out of sight.
constexpr double StripMargin = 10;
}  // namespace

TsxGradientEdit::TsxGradientEdit(TComponent* AOwner)
    : TsxControl(AOwner), FGradient(new TsxGradient()), FStrip(new TsxBitmap(1, 1)) {
    FGradient->OnChanged = Method<&TsxGradientEdit::GradientChanged>(this);
    SetWidth(200);
    SetHeight(20);
    SetAutoCapture(true);
}

TsxGradientEdit::~TsxGradientEdit() = default;

void TsxGradientEdit::DeclareProperties(TPropertyList& p) {
    using T = TsxGradientEdit;
    p.Component("ColorPicker", &T::ColorPicker, &T::SetColorPicker);
    p.Event("OnChange", &T::OnChange);
    p.Event("OnSelectPoint", &T::OnSelectPoint);
}

TsxGradientPoint* TsxGradientEdit::Stop(int Index) const {
    const TsxGradientPoints& points = *FGradient->Points();
    return Index >= 0 && Index < points.Count() ? points.GetPoint(Index) : nullptr;
}

// Selection and the picker -------------------------------------------------------------

void TsxGradientEdit::SetCurrentPoint(int Index) {
    if (FCurrentPoint == Index) return;
    FCurrentPoint = Index;
    TWeakRef<TsxGradientEdit> alive(this);
    if (OnSelectPoint) OnSelectPoint(this);
    if (!alive) return;
    UpdateColorPicker();
    if (alive) Repaint();
}

void TsxGradientEdit::SetColorPicker(TsxColorPicker* Value) {
    FColorPicker.Set(Value);
    UpdateColorPicker();
}

void TsxGradientEdit::UpdateColorPicker() {
    TsxColorPicker* picker = FColorPicker.Get();
    const TsxGradientPoint* stop = Stop(FCurrentPoint);
    if (picker && stop) picker->SetColor(stop->IntColor());
}

void TsxGradientEdit::GradientChanged(TObject* Sender) {
    TWeakRef<TsxGradientEdit> alive(this);
    // A gradient with fewer stops was assigned: the last one becomes current.
    const int count = FGradient->Points()->Count();
    if (count > 0 && FCurrentPoint >= count) {
        FCurrentPoint = count - 1;
        if (OnSelectPoint) OnSelectPoint(this);
        if (!alive) return;
    }
    if (OnChange) OnChange(this);
    if (!alive) return;
    UpdateColorPicker();
    if (alive) Repaint();
}

// Geometry -----------------------------------------------------------------------------

TsxRect TsxGradientEdit::BarRect() const { return {SideRoom, 0, Width() - SideRoom, Height() - StopRow}; }

bool TsxGradientEdit::BarHasWidth() const { return Width() > 2 * SideRoom; }

float TsxGradientEdit::OffsetAt(float X) const {
    return std::clamp((X - SideRoom) / (Width() - 2 * SideRoom), 0.0f, 1.0f);
}

TsxRect TsxGradientEdit::GetPointRect(int Index) const {
    const TsxGradientPoint* stop = Stop(Index);
    if (!stop) return {};
    const float x = SideRoom + stop->Offset() * (Width() - 2 * SideRoom);
    return {x - DiscRadius, Height() - StopRow, x + DiscRadius, Height()};
}

// Pointer ------------------------------------------------------------------------------

void TsxGradientEdit::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxGradientEdit> alive(this);
    TsxControl::MouseDown(Button, Shift, X, Y);
    if (!alive) return;
    FMoving = false;
    if (Button != mbLeft || SelectStopAt(X, Y)) return;
    if (0 < Y && Y < Height() - StopRow) AddStopAt(X);
}

bool TsxGradientEdit::SelectStopAt(float X, float Y) {
    for (int i = 0; i < FGradient->Points()->Count(); ++i) {
        if (!sxPtInRect({X, Y}, GetPointRect(i))) continue;
        TWeakRef<TsxGradientEdit> alive(this);
        SetCurrentPoint(i);
        // Once more, also when the stop was current already.
        if (alive && OnSelectPoint) OnSelectPoint(this);
        if (!alive) return true;
        FMoving = true;
        Repaint();
        return true;
    }
    return false;
}

void TsxGradientEdit::AddStopAt(float X) {
    if (!BarHasWidth()) return;
    const float offset = OffsetAt(X);
    TsxGradientPoints& points = *FGradient->Points();
    // Before the first stop that lies further on; none past the last.
    for (int i = 1; i < points.Count(); ++i) {
        if (!(offset < points.GetPoint(i)->Offset())) continue;
        const TsxColor color = FGradient->InterpolateColor(offset);
        auto* stop = static_cast<TsxGradientPoint*>(points.Insert(i));
        // In place before anyone hears of it.
        stop->SetIntColor(color);
        stop->SetOffset(offset);
        TWeakRef<TsxGradientEdit> alive(this);
        SetCurrentPoint(i);
        if (alive) GradientChanged(FGradient.get());
        return;
    }
}

void TsxGradientEdit::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxGradientEdit> alive(this);
    TsxControl::MouseMove(Shift, X, Y, Dx, Dy);
    if (alive && Shift.Contains(ssLeft) && FMoving) DragCurrentTo(X, Y);
}

void TsxGradientEdit::DragCurrentTo(float X, float Y) {
    const int count = FGradient->Points()->Count();
    FRemovalMark = (Y < -RemovalDistance || Y > Height() + RemovalDistance) && count > 1 && FCurrentPoint != 0 &&
                   FCurrentPoint != count - 1;
    TsxGradientPoint* stop = Stop(FCurrentPoint);
    if (!stop || !BarHasWidth()) return Repaint();
    stop->SetOffset(OffsetAt(X));
    // One place at most per move: the stop trades places with the neighbour it passed.
    TWeakRef<TsxGradientEdit> alive(this);
    const TsxGradientPoint* next = Stop(FCurrentPoint + 1);
    const TsxGradientPoint* previous = Stop(FCurrentPoint - 1);
    if (next && stop->Offset() > next->Offset()) {
        stop->SetIndex(FCurrentPoint + 1);
        SetCurrentPoint(FCurrentPoint + 1);
    } else if (previous && stop->Offset() < previous->Offset()) {
        stop->SetIndex(FCurrentPoint - 1);
        SetCurrentPoint(FCurrentPoint - 1);
    }
    if (alive) GradientChanged(FGradient.get());
}

void TsxGradientEdit::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxGradientEdit> alive(this);
    TsxControl::MouseUp(Button, Shift, X, Y);
    if (!alive) return;
    // A stop between the ends let go well below, marked or not (the last
    // move may have stopped short of the mark); a release that went
    // elsewhere removes nothing.
    const int count = FGradient->Points()->Count();
    const bool remove = FMoving && !ReleaseLost() && Y > Height() + RemovalDistance && FCurrentPoint > 0 &&
                        FCurrentPoint < count - 1;
    FRemovalMark = false;
    FMoving = false;
    if (remove)
        RemoveCurrent();
    else
        Repaint();
}

void TsxGradientEdit::RemoveCurrent() {
    FGradient->Points()->Delete(FCurrentPoint);
    TWeakRef<TsxGradientEdit> alive(this);
    SetCurrentPoint(FCurrentPoint - 1);
    if (alive) GradientChanged(FGradient.get());
}

// Painting -----------------------------------------------------------------------------

void TsxGradientEdit::MakeStrip(int Columns, int First, int Last) {
    FStrip->SetSize(Last - First, Trunc32(Height() - StopRow));
    const int w = FStrip->Width(), h = FStrip->Height();
    std::uint32_t* row = FStrip->Bits();
    for (int i = 0; i < w; ++i)
        row[i] = sxSwapRedBlue(
            sxPremultiplyAlpha(FGradient->InterpolateColor(static_cast<float>(First + i) / Columns)));
    for (int j = 1; j < h; ++j) std::copy_n(row, w, row + static_cast<std::size_t>(j) * w);
}

void TsxGradientEdit::PaintStrip(TsxCanvas& Canvas, const TsxRect& Bar, float Opacity) {
    // The whole picture has a column per unit of the control's width,
    // stretched over the bar. Only the columns that can show are made and
    // drawn where the whole picture would put them, with a margin that the
    // smooth stretching blends in at the cut edges.
    const int columns = std::max(Trunc32(Width()), 1);
    const double barWidth = static_cast<double>(Bar.Right) - Bar.Left;
    // The canvas draws nothing into an endless bar.
    if (!std::isfinite(barWidth)) return;
    const double perColumn = barWidth / columns;
    int first = 0, last = columns;
    if (perColumn > 0) {
        const TsxRect bounds = Canvas.ClipBounds();
        const double margin = StripMargin + perColumn;
        first = std::clamp(Floor32((bounds.Left - margin - Bar.Left) / perColumn), 0, columns);
        last = std::clamp(Ceil32((bounds.Right + margin - Bar.Left) / perColumn), first, columns);
        if (first == last) return;
    }
    MakeStrip(columns, first, last);
    const TsxRect target{first == 0 ? Bar.Left : static_cast<float>(Bar.Left + first * perColumn), Bar.Top,
                         last == columns ? Bar.Right : static_cast<float>(Bar.Left + last * perColumn), Bar.Bottom};
    sxPaintStretched(Canvas, *FStrip, target, Opacity);
}

void TsxGradientEdit::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    const float opacity = GetAbsoluteOpacity();
    const TsxRect bar = BarRect();
    sxPaintCheckerboard(*canvas, bar, opacity);
    // Made again at every paint, so it always shows the stops as they are.
    PaintStrip(*canvas, bar, opacity);

    canvas->Stroke()->SetStyle(sxBrushSolid);
    canvas->SetStrokeThickness(1);
    canvas->Fill()->SetStyle(sxBrushSolid);
    for (int i = 0; i < FGradient->Points()->Count(); ++i) {
        if (FRemovalMark && i == FCurrentPoint) continue;
        TsxRect disc = GetPointRect(i);
        sxInflateRect(disc, -1, -1);
        canvas->Stroke()->SetSolidColor(DiscRing);
        canvas->Fill()->SetSolidColor(Stop(i)->IntColor());
        canvas->FillEllipse(disc, opacity);
        canvas->DrawEllipse(disc, opacity);
        if (i != FCurrentPoint) continue;
        sxInflateRect(disc, 1, 1);
        canvas->Stroke()->SetSolidColor(CurrentRing);
        canvas->DrawEllipse(disc, opacity);
    }
}
