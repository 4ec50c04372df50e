// TsxImageViewer: a framed scroll box ("framedscrollboxstyle") showing one
// bitmap at a chosen scale. The picture is centred on each axis on which it
// is smaller than the viewport, and scrolls by dragging or by the bars on
// each axis on which it is larger; the wheel zooms it by 0.04 a notch. An
// optional rectangle of its own lies under it.
#pragma once

#include "controls/sx_scrollbox.h"

class TsxBitmap;
class TsxBrush;
class TsxImage;
class TsxRectangle;

class TsxImageViewer : public TsxScrollBox {
    SX_CLASS(TsxImageViewer, TsxScrollBox)
public:
    // Scale 1, draggable, hand cursor; makes its background and its image,
    // which live in the content, the background under the image.
    explicit TsxImageViewer(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // The shown image's own bitmap; every change of it lays the viewer out.
    TsxBitmap* Bitmap() const;
    // Copies Value.
    void SetBitmap(TsxBitmap* Value);
    float BitmapScale() const { return FBitmapScale; }
    // A new value (NaN is refused) is held to 0.01 .. 10, then the viewer lays
    // out and both bars go to the middle of their range.
    void SetBitmapScale(float Value);
    // The wheel zooms instead of scrolling.
    bool MouseScaling() const { return FMouseScaling; }
    void SetMouseScaling(bool Value) { FMouseScaling = Value; }
    bool ShowBackground() const { return FShowBackground; }
    void SetShowBackground(bool Value);
    // The background rectangle's fill; setting it copies.
    TsxBrush* BackgroundFill() const;
    void SetBackgroundFill(TsxBrush* Value);

    TsxImage* Image() const { return FImage.Get(); }
    TsxRectangle* Background() const { return FBackground.Get(); }

    // The bitmap, as an object reference.
    Variant GetData() override;
    // An object reference to a persistent object is copied into the bitmap;
    // any other value names a picture file, decoded apart and then copied in,
    // so a file that cannot be read leaves the picture as it was.
    void SetData(const Variant& Value) override;
    // With MouseScaling a notch (120) adds 0.04 to the scale and the event is
    // handled; otherwise the scroll box scrolls.
    void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;
    // The image at its scaled size, centred on each axis on which it is
    // smaller than the viewport, and the background under it; the extent
    // runs from (0, 0) to the image's far corner.
    TsxRect GetContentBounds() override;

protected:
    ~TsxImageViewer() override;

private:
    float FBitmapScale = 1;
    bool FMouseScaling = true;
    bool FShowBackground = false;
    TsxLink<TsxRectangle> FBackground;
    TsxLink<TsxImage> FImage;
};
