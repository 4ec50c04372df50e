// Loading pictures into bitmaps: files, thumbnails and streams.
#include "canvas_quartz/sx_filter_macos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "canvas_quartz/sx_canvas_macos_gfx.h"
#include "platform/codec/codec.h"
#include "platform/gfx/context.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_matrix.h"
#include "scene/sx_classes_rects.h"

namespace {

// Gives the bitmap the size Width x Height and draws the image into it, from
// (0, 0) at the image's own size in the y-up device space, placed by Place.
// The picture replaces the old pixels, also when the size stays.
bool DrawIntoBitmap(const TGfxImage& Image, TsxBitmap& Bitmap, int Width, int Height,
                    const TAffineTransform& Place) {
    Bitmap.SetSizeForOverwrite(Width, Height);
    auto context = TDrawContext::CreateBitmapContext(Bitmap.Bits(), Bitmap.Width(), Bitmap.Height());
    if (!context) {
        std::fill_n(Bitmap.Bits(), static_cast<std::size_t>(Bitmap.Width()) * Bitmap.Height(), 0u);
        return false;
    }
    context->ClearRect({0, 0, double(Bitmap.Width()), double(Bitmap.Height())});
    context->ConcatCTM(Place);
    context->DrawImage({0, 0, double(Image.Width()), double(Image.Height())}, Image);
    return true;
}

// Turned about its centre by -Rotate degrees in the y-up space, which is
// clockwise as seen, and centred in the bounds of the turned corners.
bool DrawRotatedIntoBitmap(const TGfxImage& Image, TsxBitmap& Bitmap, float Rotate) {
    const auto w = static_cast<float>(Image.Width()), h = static_cast<float>(Image.Height());
    TsxMatrix m = IdentityMatrix;
    m.m31 = -w / 2;
    m.m32 = -h / 2;
    m = sxMatrixMultiply(m, sxCreateRotationMatrix(sxDegToRad(-Rotate)));
    std::array<TsxPoint, 4> corners;
    const std::array<TsxPoint, 4> unturned = {TsxPoint{0, 0}, TsxPoint{w, 0}, TsxPoint{w, h}, TsxPoint{0, h}};
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = sxPointFromVector(sxVectorTransform(sxVectorFromPoint(unturned[i], 1), m));
    const TsxRect bounds = sxNormalizeRect(corners);
    TsxMatrix centre = IdentityMatrix;
    centre.m31 = sxRectWidth(bounds) / 2;
    centre.m32 = sxRectHeight(bounds) / 2;
    m = sxMatrixMultiply(m, centre);
    return DrawIntoBitmap(Image, Bitmap, Trunc32(sxRectWidth(bounds)), Trunc32(sxRectHeight(bounds)),
                          AffineFromMatrix(m));
}

}  // namespace

std::string TsxFilterQuartz::GetFileTypes() {
    return "*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.psd;*.jp2;*.png;*.bmp;*.tga;*.icns";
}

TOpenedImage& TsxFilterQuartz::Opened(const std::string& FileName) {
    if (!FOpened || FileName != FOpenedFileName) {
        FOpened.reset();
        FOpened = std::make_unique<TOpenedImage>(TImageSource::FromFile(FileName).Open());
        FOpenedFileName = FileName;
    }
    return *FOpened;
}

TsxPoint TsxFilterQuartz::GetImageSize(const std::string& FileName) {
    int width = 0, height = 0;
    if (!Opened(FileName).GetImageSize(width, height)) return {0, 0};
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool TsxFilterQuartz::LoadFromFile(const std::string& FileName, float Rotate, TsxBitmap& Bitmap) {
    // No picture can be turned by such an angle; it would come out as one empty pixel.
    if (!std::isfinite(Rotate)) return false;
    const TGfxImage image = Opened(FileName).CreateImage();
    if (image.IsNull()) return false;
    if (Rotate == 0) return DrawIntoBitmap(image, Bitmap, image.Width(), image.Height(), {});
    return DrawRotatedIntoBitmap(image, Bitmap, Rotate);
}

bool TsxFilterQuartz::LoadThumbnailFromFile(const std::string& FileName, float FitWidth, float FitHeight,
                                            bool UseEmbedded, TsxBitmap& Bitmap) {
    const int longerSide = FitWidth > FitHeight ? Trunc32(FitWidth) : Trunc32(FitHeight);
    const TGfxImage thumbnail = Opened(FileName).CreateThumbnail(longerSide);
    if (thumbnail.IsNull()) return false;
    return DrawIntoBitmap(thumbnail, Bitmap, thumbnail.Width(), thumbnail.Height(), {});
}

std::string TsxFilterQuartz::GetSizeRefusal(const TsxPoint& Size) {
    const std::int64_t width = Trunc(Size.X), height = Trunc(Size.Y);
    if (width <= 0 || height <= 0 || PixelCountAllowed(width, height)) return {};
    // The limit counts pixels; the square of that count is the easiest to picture.
    const std::string side = IntToStr(Trunc(std::sqrt(static_cast<double>(MaxDecodedPixels))));
    return "it is " + IntToStr(width) + " x " + IntToStr(height) + " pixels, and the program reads pictures of at most " +
           side + " x " + side + " pixels (or as many in another shape)";
}

std::string TsxFilterQuartz::GetLoadFailure(const std::string& FileName) {
    std::string refusal = GetSizeRefusal(GetImageSize(FileName));
    return refusal.empty() ? Opened(FileName).Failure() : refusal;
}

bool TsxFilterQuartz::LoadFromStream(TStream& Stream, TsxBitmap& Bitmap) {
    const std::int64_t count = Stream.Remaining();
    if (count <= 0) return false;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    Stream.ReadBuffer(bytes.data(), count);
    const TGfxImage image = TImageSource::FromData(std::move(bytes)).CreateImage();
    if (image.IsNull()) return false;
    return DrawIntoBitmap(image, Bitmap, image.Width(), image.Height(), {});
}
