/*
 * Wraps a Qt image held as premultiplied RGBA 8888 behind a shared implementation that nothing
 * here writes to. GfxImageFromQt converts its input to that format, so Bits and BytesPerRow
 * describe 4-byte RGBA pixels. FromPixels copies the caller's buffer through that same path.
 * SubImage makes views into a parent's rows without copying. Each view keeps the image that owns
 * the memory alive through Whole.
 */
#include "platform/gfx/image.h"

#include <cmath>

#include "platform/gfx/qt_bridge.h"

TGfxImage::TGfxImage() = default;

TGfxImage::TGfxImage(std::shared_ptr<const TImpl> Impl) : FImpl(std::move(Impl)) {}

TGfxImage GfxImageFromQt(QImage Image) {
    // A null input gives the empty image, whose accessors return 0 or null.
    if (Image.isNull()) return {};
    if (Image.format() != QImage::Format_RGBA8888_Premultiplied)
        Image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    if (Image.isNull()) return {};  // the conversion could not get its memory
    auto impl = std::make_shared<TGfxImage::TImpl>();
    impl->Pixels = std::move(Image);
    return TGfxImage(std::move(impl));
}

const QImage& GfxQtImage(const TGfxImage& Image) {
    static const QImage none;
    return Image.Impl() ? Image.Impl()->Pixels : none;
}

TGfxImage TGfxImage::FromPixels(const void* Pixels, int Width, int Height, int BytesPerRow) {
    // Rows shorter than Width 4-byte pixels are rejected: a width of 10 needs BytesPerRow of at
    // least 40.
    if (!Pixels || Width <= 0 || Height <= 0 || BytesPerRow / 4 < Width) return {};
    const QImage view(static_cast<const uchar*>(Pixels), Width, Height, BytesPerRow,
                      QImage::Format_RGBA8888_Premultiplied);
    return GfxImageFromQt(view.copy());  // the caller's buffer may change or go away
}

int TGfxImage::Width() const { return FImpl ? FImpl->Pixels.width() : 0; }
int TGfxImage::Height() const { return FImpl ? FImpl->Pixels.height() : 0; }
const std::uint8_t* TGfxImage::Bits() const { return FImpl ? FImpl->Pixels.constBits() : nullptr; }
int TGfxImage::BytesPerRow() const { return FImpl ? static_cast<int>(FImpl->Pixels.bytesPerLine()) : 0; }

TGfxImage TGfxImage::SubImage(const TGfxRect& R) const {
    if (!FImpl) return {};
    const TGfxRect bounds{0, 0, static_cast<double>(Width()), static_cast<double>(Height())};
    // Non-finite input would make the rounding and the intersection meaningless, so it gives an
    // empty image.
    if (!std::isfinite(R.X) || !std::isfinite(R.Y) || !std::isfinite(R.Width) || !std::isfinite(R.Height))
        return {};
    // Rounds outward, then clips to the image: (1.5, 0, 2, 2) on a 4 × 4 image becomes columns 1
    // to 3 of rows 0 and 1.
    const TGfxRect part = GfxIntersectRect(GfxIntegralRect(R), bounds);
    if (GfxIsEmptyRect(part)) return {};
    // A part that covers the whole image shares this image instead of making a view.
    if (part.Width == bounds.Width && part.Height == bounds.Height) return *this;
    // A view of the part's rows, read-only, so nothing ever writes through it.
    const QImage& whole = FImpl->Pixels;
    // Address of the part's first pixel: row offset plus 4 bytes per column. The view keeps the
    // parent's stride, so its rows line up with the parent's memory.
    const uchar* first = whole.constBits() + static_cast<qsizetype>(part.Y) * whole.bytesPerLine() +
                         static_cast<qsizetype>(part.X) * 4;
    auto impl = std::make_shared<TImpl>();
    impl->Pixels = QImage(first, static_cast<int>(part.Width), static_cast<int>(part.Height), whole.bytesPerLine(),
                          QImage::Format_RGBA8888_Premultiplied);
    // Points at the owner of the pixel memory: a view of a view refers to the original image, so
    // the buffer lives as long as any view of it.
    impl->Whole = FImpl->Whole ? FImpl->Whole : FImpl;
    return TGfxImage(std::move(impl));
}
