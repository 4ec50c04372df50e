/*
 * Moves a visual parent along a path each frame. Start rebuilds the flattened polygon and the
 * spline through it, then records the parent as the target and its position as the origin.
 * ProcessAnimation samples the spline at the animation's normalised time, adds that origin and,
 * with Rotate, passes the step just taken to TurnTowards. Without a scene canvas, a visual parent
 * or two polygon points, a frame changes nothing. TsxPathSwitcher only sets its short duration and
 * publishes its strings.
 */
#include "scene/sx_ani_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene/sx_path_data.h"
#include "scene/sx_scene_visual.h"
#include "scene/sx_utils_spline.h"

namespace {
// Tolerance handed to FlattenToPolygon when the path's curves become straight segments.
constexpr float PathFlatness = 0.25f;
// The switcher's duration in seconds, set by its constructor and declared as the property default.
constexpr float PathSwitcherDuration = 0.001f;
}  // namespace

// Path animation ----------------------------------------------------------------

TsxPathAnimation::TsxPathAnimation(TComponent* AOwner) : TsxAnimation(AOwner), FPath(new TsxPathData()) {}

TsxPathAnimation::~TsxPathAnimation() = default;

void TsxPathAnimation::DeclareProperties(TPropertyList& p) {
    p.Object("Path", &TsxPathAnimation::Path, &TsxPathAnimation::SetPath);
    p.Bool("Rotate", &TsxPathAnimation::Rotate, &TsxPathAnimation::SetRotate).Default(false);
}

void TsxPathAnimation::SetPath(TsxPathData* Value) { FPath->Assign(Value); }

TsxVisualObject* TsxPathAnimation::TargetObject() const { return FTargetObject.Get(); }

void TsxPathAnimation::Start() {
    TsxAnimation::Start();
    BuildPolygon();
    TsxVisualObject* target = Parent() ? Parent()->AsVisual() : nullptr;
    FTargetObject.Set(target);
    // Without a visual parent the previous start position stays.
    if (target) FStartPosition = target->Position()->Point();
}

void TsxPathAnimation::BuildPolygon() {
    FSpline.reset();
    FPolygon.clear();
    IsxScene* scene = Scene();
    // Here the polygon stays empty and the spline absent, so ProcessAnimation returns early.
    if (!scene || !scene->GetCanvas()) return;
    FPath->FlattenToPolygon(FPolygon, PathFlatness);
    // The spline runs through one figure after another: a figure's closing
    // marker stands still at the point before it.
    for (size_t i = 1; i < FPolygon.size(); ++i)
        if (FPolygon[i] == ClosePolygon) FPolygon[i] = FPolygon[i - 1];
    FSpline.reset(new TsxSpline(FPolygon));
}

void TsxPathAnimation::ProcessAnimation() {
    TsxVisualObject* target = TargetObject();
    // A single point gives no direction to move along.
    if (FPolygon.size() < 2 || !FSpline || !target) return;
    // Read before moving, so TurnTowards gets this frame's step.
    const TsxPoint old = target->Position()->Point();
    const float t = NormalizedTime();
    float x, y;
    // The spline parameter runs from 0 at the first point to size - 1 at the last: with 5 points
    // and t = 0.5 it asks for 2.0.
    FSpline->SplineXY(t * static_cast<float>(FPolygon.size() - 1), x, y);
    target->Position()->SetX(x + FStartPosition.X);
    target->Position()->SetY(y + FStartPosition.Y);
    // At t of exactly 0 or 1 the angle is left as it was.
    if (FRotate && t != 0 && t != 1) TurnTowards(old, target->Position()->Point());
}

void TsxPathAnimation::TurnTowards(const TsxPoint& From, const TsxPoint& To) {
    // Only a move along both axes turns the object.
    if (To.X == From.X || To.Y == From.Y) return;
    const float dx = To.X - From.X;
    const float dy = To.Y - From.Y;
    // The angle between the direction of travel and straight down, 0 to 180.
    const float cosine = std::clamp(dy / std::hypot(dx, dy), -1.0f, 1.0f);
    const float theta = std::acos(cosine) * 180 / std::numbers::pi_v<float>;
    float angle;
    if (Inverse())
        angle = dx < 0 ? theta + 180 : 180 - theta;
    else
        angle = dx < 0 ? theta : -theta;
    TargetObject()->SetRotateAngle(angle);
}

// Path switcher -----------------------------------------------------------------

TsxPathSwitcher::TsxPathSwitcher(TComponent* AOwner) : TsxAnimation(AOwner) { SetDuration(PathSwitcherDuration); }

void TsxPathSwitcher::DeclareProperties(TPropertyList& p) {
    p.Float("Duration", &TsxPathSwitcher::Duration, &TsxPathSwitcher::SetDuration).Default(PathSwitcherDuration);
    p.String("PathTrue", &TsxPathSwitcher::PathTrue, &TsxPathSwitcher::SetPathTrue);
    p.String("PathFalse", &TsxPathSwitcher::PathFalse, &TsxPathSwitcher::SetPathFalse);
    p.String("PropertyName", &TsxPathSwitcher::PropertyName, &TsxPathSwitcher::SetPropertyName);
}
