// TsxThumb: dragging a track's value.
#include "controls/sx_controls_track.h"

TsxThumb::TsxThumb(TComponent* AOwner) : TsxControl(AOwner) {
    SetCanFocused(false);
    SetAutoCapture(true);
}

void TsxThumb::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    // The weak reference notices when the inherited handler frees the thumb, so no field is
    // touched afterwards.
    TWeakRef<TsxThumb> alive(this);
    TsxControl::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != mbLeft || !GetAbsoluteEnabled()) return;
    FPressing = true;
    // The press point, in the thumb's own coordinates, is what MouseMove subtracts on a scroll
    // track so the thumb keeps its offset from the pointer.
    FPressPos = {X, Y};
    if (TsxCustomTrack* track = Track()) track->SetFocus();
}

void TsxThumb::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxThumb> alive(this);
    TsxControl::MouseMove(Shift, X, Y, Dx, Dy);
    TsxCustomTrack* track = Track();
    if (!alive || !FPressing || !track || !GetAbsoluteEnabled() || !VisualParent()) return;
    const bool vertical = track->Orientation() == sxVertical;
    // Only the coordinate along the track is kept; the other is zeroed before the point is carried
    // into the track's coordinates.
    TsxPoint p = track->AbsoluteToLocal(LocalToAbsolute(vertical ? TsxPoint{0, Y} : TsxPoint{X, 0}));
    // A slider's value follows the pointer; a scroll thumb's leading edge does.
    if (track->ViewportSize() != 0) p = {p.X - FPressPos.X, p.Y - FPressPos.Y};
    if (const std::optional<float> value = track->ValueAt(p)) track->SetValue(*value);
}

void TsxThumb::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxThumb> alive(this);
    TsxControl::MouseUp(Button, Shift, X, Y);
    if (!alive) return;
    TsxCustomTrack* track = Track();
    // With Tracking on, every move has already reported; with it off, the release sends the final
    // value once.
    if (FPressing && track && !track->Tracking() && track->OnChange) {
        track->ReportValue();
        if (!alive) return;
    }
    FPressing = false;
}
