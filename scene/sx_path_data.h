// Vector paths: move-to, line-to, cubic curve and close records in the path's
// own coordinates. A path is a value object copied with Assign; it may instead
// link to a named TsxPathObject, whose path its users then draw.
//
// A cubic segment is three consecutive curve records (first control point,
// second control point, end point) starting at the record before them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"
#include "scene/sx_classes_geometry.h"
#include "scene/sx_scene_resource_link.h"

class TStream;
class TsxPathObject;

SX_ENUM(TsxPathPointKind, sxPathPointMoveTo, sxPathPointLineTo, sxPathPointCurveTo, sxPathPointClose)

// Stored as is: 32-bit kind, then X and Y.
struct TsxPathPoint {
    TsxPathPointKind Kind = sxPathPointMoveTo;
    TsxPoint Point;
    bool operator==(const TsxPathPoint&) const = default;
};
static_assert(sizeof(TsxPathPoint) == 12);

class TsxPathData : public TPersistent {
    SX_CLASS(TsxPathData, TPersistent)
public:
    TsxPathData();
    ~TsxPathData() override;

    static void DeclareProperties(TPropertyList& p);
    // A source whose resource path resolves copies its link and name (the own
    // records stay); any other path copies its records (link, name and start
    // point stay). Fires OnChanged either way.
    void Assign(TPersistent* Source) override;
    // The binary property "Path", stored when there is a record.
    void DefineProperties(TFiler& Filer) override;

    const std::vector<TsxPathPoint>& PathPoints() const { return FPathPoints; }
    int Count() const { return static_cast<int>(FPathPoints.size()); }
    bool IsEmpty() const { return FPathPoints.empty(); }
    // The point of the last record, whatever its kind; (0,0) for an empty path.
    TsxPoint LastPoint() const;
    // The point of the last MoveTo made through this object, which the next
    // close record carries.
    TsxPoint StartPoint() const { return FStartPoint; }
    // Bounds of every point but the close records, control points included;
    // (0,0,0,0) for an empty path. A zero width or height is widened to 0.001.
    void GetBounds(TsxRect& Rect) const;

    // Building: each appends complete records and fires nothing. Relative forms
    // add LastPoint as it was before the call.
    void MoveTo(const TsxPoint& P);
    void MoveToRel(const TsxPoint& P);
    void LineTo(const TsxPoint& P);
    void LineToRel(const TsxPoint& P);
    void HLineTo(float X);
    void HLineToRel(float DX);
    void VLineTo(float Y);
    void VLineToRel(float DY);
    void CurveTo(const TsxPoint& C1, const TsxPoint& C2, const TsxPoint& P);
    void CurveToRel(const TsxPoint& C1, const TsxPoint& C2, const TsxPoint& P);
    // The first control point mirrors the one before LastPoint about LastPoint;
    // with two records or fewer it equals the second control point.
    void SmoothCurveTo(const TsxPoint& C2, const TsxPoint& P);
    void SmoothCurveToRel(const TsxPoint& C2, const TsxPoint& P);
    void ClosePath();
    // Empties the records and fires OnChanged; start point and link stay.
    void Clear();

    // Replaces the path with straight segments: every close adds the figure
    // start and ClosePolygon. Returns the size of the bounds; (0,0) and an
    // empty polygon for an empty path.
    TsxPoint FlattenToPolygon(TsxPolygon& Polygon, float Flatness) const;
    // Arcs as cubic segments of at most a quarter turn; angles in degrees,
    // a positive sweep turning clockwise on screen. AddArc first adds a move-to
    // (empty path) or line-to to the arc's start; AddArcContinued starts at the
    // current point.
    void AddArc(const TsxPoint& Center, const TsxPoint& Radius, float StartAngle, float SweepAngle);
    void AddArcContinued(const TsxPoint& Center, const TsxPoint& Radius, float StartAngle, float SweepAngle);
    // One segment: radians, |SweepAngle| at most a quarter turn and not 0.
    void AddArcSegment(bool First, float CX, float CY, float RX, float RY, float StartAngle, float SweepAngle);
    // The elliptic arc from From (the current point) to To, rotated by
    // XAxisRotation degrees. Radii too small to reach To are scaled up; a zero
    // radius draws a line to To; equal end points add nothing.
    void AddArcTo(const TsxPoint& From, const TsxPoint& Radius, float XAxisRotation, bool LargeArc, bool Sweep,
                  const TsxPoint& To);

    // The path as text ("M 0,0 L 10,0 Z "), and parsed from text; SetData
    // replaces the records and fires OnChanged once.
    std::string GetData() const;
    void SetData(const std::string& Value);

    // The "Path" block: a 32-bit record count, then the records.
    void ReadPath(TStream& Stream);
    void WritePath(TStream& Stream) const;

    TsxPathObject* Resource() const { return FLink.Object(); }
    // Links Value (nil unlinks) and fires OnChanged; takes over Value's
    // ResourceName, or empties the name when unlinking.
    void SetResource(TsxPathObject* Value);
    const std::string& GetResourceName() const { return FLink.Name; }
    // Stores the name and fires OnChanged when it differs; the link stays.
    void SetResourceName(const std::string& Value);
    // The linked object's path; unlinked with a name, links the TsxPathObject
    // found by that name first. nullptr when there is none.
    // When the linked object is freed the link goes, the name stays and nothing fires.
    TsxPathData* GetResourcePath();

    TNotifyEvent OnChanged;

private:
    void Changed();
    void Append(TsxPathPointKind Kind, const TsxPoint& P);
    TsxPoint SmoothFirstControl(const TsxPoint& C2) const;

    TsxResourceLink<TsxPathObject> FLink;
    TsxPoint FStartPoint;
    std::vector<TsxPathPoint> FPathPoints;
};
