/*
 * Owns a bitmap and its nine-slice margins; the bitmap's change event marks effects stale and
 * repaints, and its load event fires OnBitmapLoaded. Paint draws the design outline first and
 * takes the linked resource bitmap when there is one. It then either cuts the picture into nine
 * slices when any margin is set, or places it whole by WrapMode. GetData and SetData expose the
 * bitmap, copying an object in or loading a file by name.
 */
#include "scene/sx_objects_image.h"

#include "platform/rtl/update_field.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_design_outline.h"
#include "scene/sx_objects_tiling.h"
#include "scene/sx_scene_variant_refs.h"

TsxImage::TsxImage(TComponent* AOwner)
    : TsxVisualObject(AOwner), FBitmap(new TsxBitmap(1, 1)), FBitmapMargins(new TsxBounds()) {
    FBitmap->OnChange = Method<&TsxImage::BitmapChanged>(this);
    FBitmap->OnLoad = Method<&TsxImage::BitmapLoaded>(this);
}

// The margins go before the bitmap.
TsxImage::~TsxImage() { FBitmapMargins.reset(); }

void TsxImage::DeclareProperties(TPropertyList& p) {
    using T = TsxImage;
    p.Object("Bitmap", &T::Bitmap, &T::SetBitmap);
    p.Object("BitmapMargins", &T::BitmapMargins, &T::SetBitmapMargins);
    p.Enum("WrapMode", &T::WrapMode, &T::SetWrapMode);
    p.Bool("DisableInterpolation", &T::DisableInterpolation, &T::SetDisableInterpolation).Default(false);
    p.Event("OnBitmapLoaded", &T::OnBitmapLoaded);
}

void TsxImage::SetBitmap(TsxBitmap* Value) {
    FBitmap->Assign(Value);
    Repaint();
}

void TsxImage::SetWrapMode(TsxImageWrap Value) {
    if (!UpdateField(FWrapMode, Value)) return;
    Repaint();
}

void TsxImage::BitmapChanged(TObject* Sender) {
    SetEffectsStale(true);
    Repaint();
}

void TsxImage::BitmapLoaded(TObject* Sender) {
    if (OnBitmapLoaded) OnBitmapLoaded(this);
    // OnBitmapLoaded may start freeing the image, so the repaint waits until the destroying state
    // is clear.
    if (!InState(csDestroying)) Repaint();
}

Variant TsxImage::GetData() { return sxObjectToVariant(FBitmap.get()); }

void TsxImage::SetData(const Variant& Value) {
    if (sxVariantIsObject(Value)) {
        // A reference whose object is not a TPersistent is dropped by the failed cast, and the
        // return keeps it from being read as a file name.
        if (auto* source = dynamic_cast<TPersistent*>(sxVariantToObject(Value))) FBitmap->Assign(source);
        return;
    }
    FBitmap->LoadFromFile(Value.AsString(), 0);
}

TsxBitmap& TsxImage::PaintedBitmap() {
    TsxBitmap* resource = FBitmap->GetResourceBitmap();
    return resource ? *resource : *FBitmap;
}

void TsxImage::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    if (sxShowsDesignOutline(*this)) sxDrawDesignOutline(*this, *canvas);
    TsxBitmap& picture = PaintedBitmap();
    const float opacity = GetAbsoluteOpacity();
    if (!FBitmapMargins->IsEmpty())
        PaintNineSlice(*canvas, picture, opacity);
    else
        PaintWrapped(*canvas, picture, opacity);
}

// For a 30 x 30 bitmap with every margin 10, drawn on a 100 x 50 object, the source edges are 0,
// 10, 20, 30 each way. The target edges are 0, 10, 90, 100 across and 0, 10, 40, 50 down, so the
// corners stay 10 x 10 and the centre grows from 10 x 10 to 80 x 30.
void TsxImage::PaintNineSlice(TsxCanvas& Canvas, TsxBitmap& Picture, float Opacity) {
    const float bw = static_cast<float>(Picture.Width()), bh = static_cast<float>(Picture.Height());
    const float w = Width(), h = Height();
    const TsxRect m = FBitmapMargins->Rect();
    // Column and row edges of the slices, in the picture and in the object.
    const float srcX[4] = {0, m.Left, bw - m.Right, bw};
    const float srcY[4] = {0, m.Top, bh - m.Bottom, bh};
    const float dstX[4] = {0, m.Left, w - m.Right, w};
    const float dstY[4] = {0, m.Top, h - m.Bottom, h};
    // Row by row, left to right.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            Canvas.DrawBitmap(&Picture, {srcX[col], srcY[row], srcX[col + 1], srcY[row + 1]},
                              {dstX[col], dstY[row], dstX[col + 1], dstY[row + 1]}, Opacity, true);
}

void TsxImage::PaintWrapped(TsxCanvas& Canvas, TsxBitmap& Picture, float Opacity) {
    const float bw = static_cast<float>(Picture.Width()), bh = static_cast<float>(Picture.Height());
    const TsxRect whole{0, 0, bw, bh};
    const TsxRect local = GetLocalRect();
    switch (FWrapMode) {
        // Natural size from the top-left corner, with the clip cutting away whatever lies past the
        // object.
        case sxImageOriginal: {
            const int state = Canvas.SaveState();
            Canvas.IntersectClipRect(local);
            Canvas.DrawBitmap(&Picture, whole, whole, Opacity, true);
            Canvas.RestoreState(state);
            break;
        }
        case sxImageFit: {
            TsxRect fitted = whole;
            sxFitRect(fitted, local);
            Canvas.DrawBitmap(&Picture, whole, fitted, Opacity, FDisableInterpolation);
            break;
        }
        case sxImageStretch:
            Canvas.DrawBitmap(&Picture, whole, local, Opacity, FDisableInterpolation);
            break;
        // LastColumn and LastRow are inclusive indexes, hence the <= loops; the clip trims the
        // tiles that run past the right and bottom edges.
        case sxImageTile: {
            const int state = Canvas.SaveState();
            Canvas.IntersectClipRect(local);
            const TsxTileRange tiles = sxTileRange(Width(), Height(), bw, bh);
            for (int i = 0; i <= tiles.LastColumn; ++i)
                for (int j = 0; j <= tiles.LastRow; ++j) {
                    const float x = static_cast<float>(i) * bw, y = static_cast<float>(j) * bh;
                    Canvas.DrawBitmap(&Picture, whole, {x, y, x + bw, y + bh}, Opacity, true);
                }
            Canvas.RestoreState(state);
            break;
        }
    }
}
