// TsxImage: shows a bitmap, placed by WrapMode, or as a nine-slice picture
// when BitmapMargins is set: the corners keep their natural size and the edges
// and the centre stretch to the object's size. Margins are in bitmap pixels,
// which are also the object's local units. The object's data is its bitmap.
#pragma once

#include "scene/sx_classes_bounds.h"
#include "scene/sx_scene_visual.h"

class TsxBitmap;
class TsxCanvas;

SX_ENUM(TsxImageWrap, sxImageOriginal, sxImageFit, sxImageStretch, sxImageTile)

class TsxImage : public TsxVisualObject {
    SX_CLASS(TsxImage, TsxVisualObject)
public:
    // A transparent 1 x 1 bitmap, fitted.
    explicit TsxImage(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);
    void Paint() override;
    // The bitmap itself, as an object reference.
    Variant GetData() override;
    // An object reference to a persistent object is copied into the bitmap (a
    // reference to anything else is ignored); any other value names a picture
    // file to load.
    void SetData(const Variant& Value) override;

    TsxBitmap* Bitmap() const { return FBitmap.get(); }
    // Copies Value's contents into the own bitmap.
    void SetBitmap(TsxBitmap* Value);
    // Changing the margins, DisableInterpolation or OnBitmapLoaded does not
    // repaint; they show at the next repaint.
    TsxBounds* BitmapMargins() const { return FBitmapMargins.get(); }
    void SetBitmapMargins(TsxBounds* Value) { FBitmapMargins->Assign(Value); }
    TsxImageWrap WrapMode() const { return FWrapMode; }
    void SetWrapMode(TsxImageWrap Value);
    // Fit and stretch only: natural size, tiles and slices never interpolate.
    bool DisableInterpolation() const { return FDisableInterpolation; }
    void SetDisableInterpolation(bool Value) { FDisableInterpolation = Value; }

    // Fired after a picture was loaded into the bitmap.
    TNotifyEvent OnBitmapLoaded;

protected:
    ~TsxImage() override;

    // Every change of the bitmap's pixels.
    virtual void BitmapChanged(TObject* Sender);

private:
    void BitmapLoaded(TObject* Sender);
    // The own bitmap, or the resource bitmap it is linked to.
    TsxBitmap& PaintedBitmap();
    void PaintNineSlice(TsxCanvas& Canvas, TsxBitmap& Picture, float Opacity);
    void PaintWrapped(TsxCanvas& Canvas, TsxBitmap& Picture, float Opacity);

    TOwned<TsxBitmap> FBitmap;
    TOwned<TsxBounds> FBitmapMargins;
    TsxImageWrap FWrapMode = sxImageFit;
    bool FDisableInterpolation = false;
};
