/*
 * Owns path data whose changes call PictureChanged. Paint draws the linked resource path when
 * there is one, else the own data, skipping an empty path, and then puts the design outline on
 * top. PaintPath fills and strokes the path into a rectangle chosen by WrapMode, clipping to the
 * local rectangle where the path may spill past it. PointInObject tests the path stretched over
 * the shape rectangle, and falls back to the base hit test in the design view or when there is no
 * canvas.
 */
#include "scene/sx_objects_path.h"

#include "platform/rtl/update_field.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_design_outline.h"
#include "scene/sx_objects_tiling.h"
#include "scene/sx_path_data.h"

TsxPath::TsxPath(TComponent* AOwner) : TsxShape(AOwner), FData(new TsxPathData()) {
    FData->OnChanged = Method<&TsxPath::DataChanged>(this);
}

TsxPath::~TsxPath() = default;

void TsxPath::DeclareProperties(TPropertyList& p) {
    p.Object("Data", &TsxPath::Data, &TsxPath::SetData);
    DeclareFill(p);
    DeclareStroke(p);
    p.Enum("WrapMode", &TsxPath::WrapMode, &TsxPath::SetWrapMode).Default(sxPathStretch);
}

void TsxPath::SetData(TsxPathData* Value) { FData->Assign(Value); }

void TsxPath::SetWrapMode(TsxPathWrap Value) {
    if (!UpdateField(FWrapMode, Value)) return;
    Repaint();
}

TsxPathData& TsxPath::PaintedPath() {
    TsxPathData* resource = FData->GetResourcePath();
    return resource ? *resource : *FData;
}

void TsxPath::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    const TsxPathData& path = PaintedPath();
    if (!path.IsEmpty()) PaintPath(*canvas, path);
    if (sxShowsDesignOutline(*this)) sxDrawDesignOutline(*this, *canvas);
}

void TsxPath::PaintPath(TsxCanvas& Canvas, const TsxPathData& Path) {
    // The path is drawn into the shape rectangle, while the local rectangle bounds the clip.
    const TsxRect s = GetShapeRect();
    const TsxRect local = GetLocalRect();
    const float opacity = GetAbsoluteOpacity();
    TsxRect bounds;
    Path.GetBounds(bounds);
    auto draw = [&](const TsxRect& R) {
        Canvas.FillPath(Path, R, opacity);
        Canvas.DrawPath(Path, R, opacity);
    };
    switch (FWrapMode) {
        // The path keeps the size of its own bounds, moved by the shape rectangle's top-left
        // offset.
        case sxPathOriginal: {
            const int state = Canvas.SaveState();
            Canvas.IntersectClipRect(local);
            TsxRect r = bounds;
            sxOffsetRect(r, s.Left, s.Top);
            draw(r);
            Canvas.RestoreState(state);
            break;
        }
        // The path's bounds are scaled into the shape rectangle by sxFitRect.
        case sxPathFit: {
            TsxRect r = bounds;
            sxFitRect(r, s);
            draw(r);
            break;
        }
        case sxPathStretch:
            draw(s);
            break;
        case sxPathTile: {
            const int state = Canvas.SaveState();
            Canvas.IntersectClipRect(local);
            const float tileWidth = sxRectWidth(bounds), tileHeight = sxRectHeight(bounds);
            const TsxTileRange tiles = sxTileRange(Width(), Height(), tileWidth, tileHeight);
            for (int i = 0; i <= tiles.LastColumn; ++i)
                for (int j = 0; j <= tiles.LastRow; ++j) {
                    TsxRect r = bounds;
                    sxOffsetRect(r, s.Left + static_cast<float>(i) * (tileWidth + 2 * s.Left),
                                 s.Top + static_cast<float>(j) * (tileHeight + 2 * s.Top));
                    draw(r);
                }
            Canvas.RestoreState(state);
            break;
        }
    }
}

bool TsxPath::PointInObject(float X, float Y) {
    if (sxShowsDesignOutline(*this)) return TsxShape::PointInObject(X, Y);
    TsxCanvas* canvas = Canvas();
    if (!canvas) return TsxShape::PointInObject(X, Y);
    // Always the stretched placement, whatever WrapMode says.
    const TsxPathData* resource = FData->GetResourcePath();
    // The resource path is tested only when it has more than one record; otherwise the own data is
    // tested, and one record or fewer falls back to the base rectangle test.
    const TsxPathData* path = resource && resource->Count() > 1 ? resource : FData.get();
    if (path->Count() <= 1) return TsxShape::PointInObject(X, Y);
    return canvas->PtInPath(AbsoluteToLocal({X, Y}), GetShapeRect(), *path);
}
