/*
 * Holds a path as a flat vector of kind-and-point records, built by the appending calls, streamed
 * as one binary block and copied with Assign. GetBounds scans the records for the box used when
 * the path is mapped onto a rectangle. Each move-to records the figure start that a later close
 * record carries. The building calls never fire OnChanged; Assign and Clear fire it through
 * Changed once the records or the link are replaced.
 */
#include "scene/sx_path_data.h"

#include "platform/rtl/filer.h"
#include "scene/sx_path_object.h"

namespace {
// A width or height of exactly 0 would be divided by when the path is mapped
// onto a rectangle.
constexpr float MinExtent = 0.001f;
}  // namespace

void TsxPathData::DeclareProperties(TPropertyList& p) {
    // Data and Resource are not stored; the records are saved through the binary Path property and
    // the link through ResourceName.
    p.String("Data", &TsxPathData::GetData, &TsxPathData::SetData).Stored(false);
    p.Component("Resource", &TsxPathData::Resource, &TsxPathData::SetResource).Stored(false);
    p.String("ResourceName", &TsxPathData::GetResourceName, &TsxPathData::SetResourceName);
}

void TsxPathData::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TsxPathData*>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    // A source whose resource still resolves hands over its link rather than its records.
    if (source->GetResourcePath()) {
        SetResource(source->Resource());
        // The name is copied after SetResource has run, so the source's own name is the one kept.
        FLink.Name = source->FLink.Name;
    } else {
        FPathPoints = source->FPathPoints;
    }
    Changed();
}

void TsxPathData::DefineProperties(TFiler& Filer) {
    // The Path block is written only when there is at least one record.
    Filer.DefineBinaryProperty(
        "Path", [this](TStream& Stream) { ReadPath(Stream); }, [this](TStream& Stream) { WritePath(Stream); },
        !IsEmpty());
}

void TsxPathData::Changed() {
    if (OnChanged) OnChanged(this);
}

void TsxPathData::Append(TsxPathPointKind Kind, const TsxPoint& P) { FPathPoints.push_back({Kind, P}); }

TsxPoint TsxPathData::LastPoint() const { return FPathPoints.empty() ? TsxPoint{} : FPathPoints.back().Point; }

void TsxPathData::GetBounds(TsxRect& Rect) const {
    if (FPathPoints.empty()) {
        Rect = {};
        return;
    }
    // Paths made only of close records keep these inverted bounds.
    Rect = {65535, 65535, -65535, -65535};
    bool first = true;
    for (const TsxPathPoint& record : FPathPoints) {
        // Close records repeat the figure start and are left out of the bounds.
        if (record.Kind == sxPathPointClose) continue;
        const TsxPoint& p = record.Point;
        if (first) {
            // Starting from the first point keeps paths beyond +/-65535 whole.
            Rect = {p.X, p.Y, p.X, p.Y};
            first = false;
            continue;
        }
        if (p.X < Rect.Left) Rect.Left = p.X;
        if (p.X > Rect.Right) Rect.Right = p.X;
        if (p.Y < Rect.Top) Rect.Top = p.Y;
        if (p.Y > Rect.Bottom) Rect.Bottom = p.Y;
    }
    // Example: points all at X = 5 give Left 5 and Right 5.001, so the width is never zero.
    if (Rect.Right - Rect.Left == 0) Rect.Right = Rect.Left + MinExtent;
    if (Rect.Bottom - Rect.Top == 0) Rect.Bottom = Rect.Top + MinExtent;
}

void TsxPathData::MoveTo(const TsxPoint& P) {
    Append(sxPathPointMoveTo, P);
    // Only MoveTo updates the start point that ClosePath later appends.
    FStartPoint = P;
}

// The relative forms read LastPoint before appending, whatever the kind of the last record.
void TsxPathData::MoveToRel(const TsxPoint& P) { MoveTo(sxAddPoint(LastPoint(), P)); }

void TsxPathData::LineTo(const TsxPoint& P) { Append(sxPathPointLineTo, P); }

void TsxPathData::LineToRel(const TsxPoint& P) { LineTo(sxAddPoint(LastPoint(), P)); }

void TsxPathData::HLineTo(float X) { LineTo({X, LastPoint().Y}); }

void TsxPathData::HLineToRel(float DX) { HLineTo(LastPoint().X + DX); }

void TsxPathData::VLineTo(float Y) { LineTo({LastPoint().X, Y}); }

void TsxPathData::VLineToRel(float DY) { VLineTo(LastPoint().Y + DY); }

void TsxPathData::CurveTo(const TsxPoint& C1, const TsxPoint& C2, const TsxPoint& P) {
    Append(sxPathPointCurveTo, C1);
    Append(sxPathPointCurveTo, C2);
    Append(sxPathPointCurveTo, P);
}

void TsxPathData::CurveToRel(const TsxPoint& C1, const TsxPoint& C2, const TsxPoint& P) {
    const TsxPoint last = LastPoint();
    CurveTo(sxAddPoint(last, C1), sxAddPoint(last, C2), sxAddPoint(last, P));
}

TsxPoint TsxPathData::SmoothFirstControl(const TsxPoint& C2) const {
    // With two records or fewer there is no earlier point to mirror.
    if (FPathPoints.size() <= 2) return C2;
    // The kinds are not looked at: whatever came before is mirrored.
    const TsxPoint last = LastPoint();
    const TsxPoint& before = FPathPoints[FPathPoints.size() - 2].Point;
    // Example: a last point of (10,0) after (5,5) gives (15,-5).
    return {2 * last.X - before.X, 2 * last.Y - before.Y};
}

void TsxPathData::SmoothCurveTo(const TsxPoint& C2, const TsxPoint& P) { CurveTo(SmoothFirstControl(C2), C2, P); }

void TsxPathData::SmoothCurveToRel(const TsxPoint& C2, const TsxPoint& P) {
    const TsxPoint last = LastPoint();
    const TsxPoint c2 = sxAddPoint(last, C2);
    CurveTo(SmoothFirstControl(c2), c2, sxAddPoint(last, P));
}

// The close record carries the point of the last MoveTo.
void TsxPathData::ClosePath() { Append(sxPathPointClose, FStartPoint); }

void TsxPathData::Clear() {
    FPathPoints.clear();
    // Clearing fires OnChanged, unlike the building calls.
    Changed();
}
