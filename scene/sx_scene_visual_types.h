// Enumerations and event types of visual objects.
#pragma once

#include "platform/rtl/events.h"
#include "platform/rtl/typinfo.h"
#include "platform/ui/input_types.h"
#include "scene/sx_classes_geometry.h"
#include "scene/sx_scene_drag_object.h"

class TsxCanvas;

// How a parent places a child; the parent's realignment processes the kinds in
// a fixed order of its own, not in this one.
SX_ENUM(TsxAlign, vaNone, vaTopLeft, vaTopRight, vaBottomLeft, vaBottomRight, vaTop, vaLeft, vaRight, vaBottom,
        vaMostTop, vaMostBottom, vaMostLeft, vaMostRight, vaClient, vaContents, vaCenter, vaVertCenter, vaHorzCenter,
        vaHorizontal, vaVertical, vaScale, vaFit, vaFitLeft, vaFitRight)

SX_ENUM(TsxDragMode, sxDragManual, sxDragAutomatic)

// The direction in which grids, bars, lists, range controls and splitters run.
SX_ENUM(TsxOrientation, sxHorizontal, sxVertical)

// The area an object's own painting may cover: a local rectangle, and scene
// pixels past it whatever the transform (a hairline's width, smoothed edges).
struct TsxPaintArea {
    TsxRect Local;
    float Pixels = 0;
};

// Fired after the object and its children were painted; ARect is the object's
// local rectangle and Canvas is set to its absolute matrix.
using TOnPaintEvent = TEvent<void(TObject* Sender, TsxCanvas* Canvas, const TsxRect& ARect)>;
// Point in scene coordinates; Accept arrives False.
using TsxDragOverEvent = TEvent<void(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point, bool& Accept)>;

// Mouse coordinates are local to the object.
using TsxMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y)>;
using TsxMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, float X, float Y, float Dx, float Dy)>;
using TsxMouseWheelEvent =
    TEvent<void(TObject* Sender, TShiftState Shift, int WheelDelta, const TsxPoint& MousePos, bool& Handled)>;
// Key and KeyChar may be changed (set to 0 to swallow them).
using TsxKeyEvent = TEvent<void(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift)>;
// Drag points are scene coordinates.
using TsxDragEnterEvent = TEvent<void(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point)>;
using TsxDragDropEvent = TEvent<void(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point)>;
using TsxDragLeaveEvent = TEvent<void(TObject* Sender)>;
