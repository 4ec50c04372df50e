// The pixel block, its drawing context and canvas, and its size.
#include "scene/sx_classes_bitmap.h"

#include <algorithm>
#include <cstddef>

#include "scene/sx_bitmap_object.h"
#include "scene/sx_classes_canvas.h"

// Leaves width, height and pixels empty; only CreateFromStream uses it, so a failed decode leaves
// a 0 x 0 bitmap.
TsxBitmap::TsxBitmap() = default;

TsxBitmap::TsxBitmap(int AWidth, int AHeight) { Reallocate(AWidth, AHeight); }

// The bitmap stays owned while it loads, so an exception from the codec frees it; release hands it
// to the caller whether or not the load succeeded.
TsxBitmap* TsxBitmap::CreateFromStream(TStream& AStream) {
    TOwned<TsxBitmap> bitmap(new TsxBitmap());
    bitmap->LoadFromStream(AStream);
    return bitmap.release();
}

TsxBitmap::~TsxBitmap() {
    // The resource link goes first, then the canvas and the context; the pixels go with the
    // members.
    FLink.Link(nullptr);
    ReleaseSurface();
}

void TsxBitmap::DeclareProperties(TPropertyList& p) {
    p.Component("Resource", &TsxBitmap::Resource, &TsxBitmap::SetResource).Stored(false);
    p.String("ResourceName", &TsxBitmap::GetResourceName, &TsxBitmap::SetResourceName);
}

void TsxBitmap::ReleaseSurface() {
    // The canvas draws through the context, so it goes first.
    FCanvas.reset();
    // The hook runs while FHandle still holds the context it must release.
    if (OnDestroyHandle) OnDestroyHandle(this);
    FHandle = nullptr;
}

void TsxBitmap::Reallocate(int AWidth, int AHeight, bool Clear) {
    ReleaseSurface();
    // Sizes below 1 are raised: Reallocate(0, -3) gives a 1 x 1 block.
    FWidth = std::max(AWidth, 1);
    FHeight = std::max(AHeight, 1);
    // Freed first: the old and the new block never exist at once.
    FBits = {};
    // Both sides are widened before multiplying, so 50000 x 50000 gives 2500000000 instead of
    // overflowing int.
    const std::size_t count = static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight);
    if (Clear)
        FBits.assign(count, 0);
    else
        FBits.resize(count);
    FPixelsChanged = true;
}

void TsxBitmap::SetSize(int AWidth, int AHeight) {
    // The same size keeps pixels, canvas and context untouched.
    if (AWidth == FWidth && AHeight == FHeight) return;
    Reallocate(AWidth, AHeight);
}

void TsxBitmap::SetSizeForOverwrite(int AWidth, int AHeight) {
    if (AWidth == FWidth && AHeight == FHeight) return;
    Reallocate(AWidth, AHeight, false);
}

TsxCanvas* TsxBitmap::GetCanvas() {
    // Made only when a backend is installed, and started with no transform.
    if (!FCanvas && DefaultCanvasClass) {
        FCanvas.reset(DefaultCanvasClass->CreateFromBitmap(this));
        FCanvas->SetMatrix(IdentityMatrix);
    }
    return FCanvas.get();
}

// The backend locates the row; without one there is no scanline.
std::uint32_t* TsxBitmap::GetScanline(int Y) {
    return DefaultCanvasClass ? DefaultCanvasClass->GetBitmapScanline(this, Y) : nullptr;
}

void TsxBitmap::BitmapChanged() {
    FPixelsChanged = true;
    Changed();
}

void TsxBitmap::Changed() {
    if (OnChange) OnChange(this);
}
