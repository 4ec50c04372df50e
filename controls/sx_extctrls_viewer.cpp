/*
 * Shows one bitmap inside a scroll box at an adjustable scale. The constructor puts two unstored,
 * locked children into the content: a hidden background rectangle first, then a stretching image.
 * GetContentBounds does the layout. It sizes the image to the bitmap's size times FBitmapScale,
 * centres it where it is smaller than the viewport, and lays the background under it. The image
 * subclass calls Realign on each bitmap change, and SetBitmapScale, which the wheel also uses,
 * calls Realign too. The bitmap and fill properties forward to those two children; the getters
 * return nullptr and the setters do nothing once the links are empty.
 */
#include "controls/sx_extctrls_viewer.h"

#include <cmath>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/update_field.h"
#include "platform/ui/input_types.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene_variant_refs.h"

namespace {
// These are the bounds SetBitmapScale clamps into after its NaN check, so a stored 0 or a negative
// scale becomes 0.01 and 25 becomes 10.
constexpr float MinBitmapScale = 0.01f;
constexpr float MaxBitmapScale = 10;
// This is the scale change per notch of wheel travel: a delta of 240 adds 240 / 120 * 0.04 = 0.08,
// and a delta of -60 subtracts 0.02.
constexpr float ScalePerNotch = 0.04f;
// A wheel notch, as the platform reports it.
constexpr float ViewerWheelNotch = 120;

// The viewer's image: every change of its bitmap lays the viewer out.
class TsxViewerImage : public TsxImage {
    SX_CLASS(TsxViewerImage, TsxImage)
public:
    using TsxImage::TsxImage;

protected:
    ~TsxViewerImage() override = default;

    // The base reaction runs first, then the owning viewer is asked to lay out. The weak reference
    // covers the base handler freeing this image, and the destroying checks stop a viewer that is
    // being torn down from laying out. Owner is cast, not assumed, so an image owned by anything
    // else keeps only the base behaviour.
    void BitmapChanged(TObject* Sender) override {
        TWeakRef<TsxViewerImage> alive(this);
        TsxImage::BitmapChanged(Sender);
        if (!alive || InState(csDestroying)) return;
        if (auto* viewer = dynamic_cast<TsxImageViewer*>(Owner()); viewer && !viewer->InState(csDestroying))
            viewer->Realign();
    }
};
}  // namespace

// The background is added before the image so that it lies under it. Stored false keeps both
// children out of saved forms, since this constructor makes them anew. Turning off hit testing
// leaves presses to the scroll box itself.
TsxImageViewer::TsxImageViewer(TComponent* AOwner) : TsxScrollBox(AOwner) {
    PresetResource("framedscrollboxstyle");
    SetMouseTracking(true);
    SetCursor(crHandPoint);
    auto* background = new TsxRectangle(this);
    background->SetHitTest(false);
    background->SetLocked(true);
    background->SetStored(false);
    // Only the fill is drawn, so the rectangle covers exactly the image's area with no outline.
    background->Stroke()->SetStyle(sxBrushNone);
    background->SetVisible(false);
    AddObject(background);
    FBackground.Set(background);
    auto* image = new TsxViewerImage(this);
    image->SetHitTest(false);
    image->SetLocked(true);
    image->SetStored(false);
    // Stretch makes the bitmap fill whatever bounds GetContentBounds gives the image, which is how
    // the scale shows on screen.
    image->SetWrapMode(sxImageStretch);
    AddObject(image);
    FImage.Set(image);
}

TsxImageViewer::~TsxImageViewer() = default;

void TsxImageViewer::DeclareProperties(TPropertyList& p) {
    using T = TsxImageViewer;
    p.Object("Bitmap", &T::Bitmap, &T::SetBitmap);
    p.Float("BitmapScale", &T::BitmapScale, &T::SetBitmapScale).Default(1);
    p.Bool("MouseScaling", &T::MouseScaling, &T::SetMouseScaling).Default(true);
    p.Bool("ShowBackground", &T::ShowBackground, &T::SetShowBackground).Default(false);
    p.Object("BackgroundFill", &T::BackgroundFill, &T::SetBackgroundFill);
    p.Bool("MouseTracking", &T::MouseTracking, &T::SetMouseTracking).Default(true);
    p.Integer("Cursor", &T::Cursor, &T::SetCursor).Default(crHandPoint);
}

TsxBitmap* TsxImageViewer::Bitmap() const {
    TsxImage* image = FImage.Get();
    return image ? image->Bitmap() : nullptr;
}

void TsxImageViewer::SetBitmap(TsxBitmap* Value) {
    if (TsxImage* image = FImage.Get()) image->SetBitmap(Value);
}

void TsxImageViewer::SetBitmapScale(float Value) {
    // UpdateField stores the raw value and reports whether it changed, and the clamps then correct
    // the stored field. NaN is refused before this point because it would fail both clamp
    // comparisons and stay stored.
    if (std::isnan(Value) || !UpdateField(FBitmapScale, Value)) return;
    if (FBitmapScale < MinBitmapScale) FBitmapScale = MinBitmapScale;
    if (FBitmapScale > MaxBitmapScale) FBitmapScale = MaxBitmapScale;
    // Realign can run handlers that free the viewer, so Center runs only if the viewer survived.
    // It comes after Realign so the bars are centred in their new range.
    TWeakRef<TsxImageViewer> alive(this);
    Realign();
    if (alive) Center();
}

void TsxImageViewer::SetShowBackground(bool Value) {
    if (!UpdateField(FShowBackground, Value)) return;
    if (TsxRectangle* background = FBackground.Get()) background->SetVisible(Value);
}

TsxBrush* TsxImageViewer::BackgroundFill() const {
    TsxRectangle* background = FBackground.Get();
    return background ? background->Fill() : nullptr;
}

void TsxImageViewer::SetBackgroundFill(TsxBrush* Value) {
    if (TsxRectangle* background = FBackground.Get()) background->SetFill(Value);
}

Variant TsxImageViewer::GetData() { return sxObjectToVariant(Bitmap()); }

// Without a bitmap the value is dropped, so no bitmap is ever created here. In the object branch,
// an object that is not a TPersistent is ignored, and the branch returns either way so it never
// falls through to a file load.
void TsxImageViewer::SetData(const Variant& Value) {
    TsxBitmap* bitmap = Bitmap();
    if (!bitmap) return;
    if (sxVariantIsObject(Value)) {
        if (auto* source = dynamic_cast<TPersistent*>(sxVariantToObject(Value))) bitmap->Assign(source);
        return;
    }
    // Decoded apart: a failed load must not touch the picture, and a
    // translucent one must not be drawn over it.
    TsxBitmap loaded(0, 0);
    if (loaded.LoadFromFile(Value.AsString(), 0)) bitmap->Assign(&loaded);
}

// The scale changes before the base handler runs, and Handled is already true when it is passed
// on. The weak reference skips the base call if the relayout freed the viewer.
void TsxImageViewer::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    TWeakRef<TsxImageViewer> alive(this);
    if (FMouseScaling) {
        SetBitmapScale(FBitmapScale + static_cast<float>(WheelDelta) / ViewerWheelNotch * ScalePerNotch);
        Handled = true;
    }
    if (alive) TsxScrollBox::MouseWheel(Shift, WheelDelta, Handled);
}

TsxRect TsxImageViewer::GetContentBounds() {
    TsxImage* image = FImage.Get();
    TsxBitmap* bitmap = Bitmap();
    if (!image || !bitmap) return TsxScrollBox::GetContentBounds();
    // The size comes from the bitmap's pixels: a 200 x 100 bitmap at scale 1.5 gives a 300 x 150
    // image placed at (0, 0).
    image->SetBounds(0, 0, static_cast<float>(bitmap->Width()) * FBitmapScale,
                     static_cast<float>(bitmap->Height()) * FBitmapScale);
    // Centring needs the viewport's size, so it is skipped without a content part or content. On
    // an axis where the image is at least as large as the viewport, the position stays 0. For
    // example, a viewport 400 wide and an image 300 wide give X = 50, rounded to a whole unit.
    if (TsxVisualObject* viewport = ContentPart(); viewport && Content()) {
        if (image->Width() < viewport->Width())
            image->Position()->SetX(static_cast<float>(Round32((viewport->Width() - image->Width()) / 2)));
        if (image->Height() < viewport->Height())
            image->Position()->SetY(static_cast<float>(Round32((viewport->Height() - image->Height()) / 2)));
    }
    // The background takes the image's rectangle in parent coordinates, so it sits exactly under
    // the placed image.
    const TsxRect placed = image->GetParentedRect();
    if (TsxRectangle* background = FBackground.Get())
        background->SetBounds(placed.Left, placed.Top, sxRectWidth(placed), sxRectHeight(placed));
    return sxUnionRect({0, 0, 0, 0}, placed);
}
