#include "app/icon_bitmaps.h"

#include "app/icns_writer.h"
#include "app/ico_writer.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_geometry.h"

TOwned<TsxBitmap> MakeIconImage(TsxBitmap& Source, int N) {
    TOwned<TsxBitmap> image(new TsxBitmap(N, N));
    image->Clear(0);
    if (TsxCanvas* canvas = image->GetCanvas()) {
        const float w = static_cast<float>(Source.Width());
        const float h = static_cast<float>(Source.Height());
        const float n = static_cast<float>(N);
        canvas->DrawBitmap(&Source, sxRect(0, 0, w, h), sxRect(0, 0, n, n), 1, false);
    }
    return image;
}

namespace {
// The N x N image of a preview while the writer reads its pixels: the
// preview's own pixels when it has that size (drawing it onto a cleared
// bitmap of its size would copy them unchanged), else a scaled copy.
class TIconImage {
public:
    TIconImage(TsxBitmap* Source, int N) : FSource(Source) {
        if (Source->Width() != N || Source->Height() != N || !Source->Bits()) FScaled = MakeIconImage(*Source, N);
    }
    TIconPixels Pixels() const {
        const TsxBitmap& image = FScaled ? *FScaled : *FSource;
        return {image.Width(), image.Height(), reinterpret_cast<const std::uint8_t*>(image.Bits())};
    }

private:
    TsxBitmap* FSource;
    TOwned<TsxBitmap> FScaled;
};
}  // namespace

void SaveIcns(TsxBitmap* B16, TsxBitmap* B32, TsxBitmap* B48, TsxBitmap* B128, TsxBitmap* B256,
              const std::string& FileName) {
    TIconImage i16(B16, 16), i32(B32, 32), i48(B48, 48), i128(B128, 128), i256(B256, 256);
    std::string error;
    if (!WriteIcnsFile(i16.Pixels(), i32.Pixels(), i48.Pixels(), i128.Pixels(), i256.Pixels(), FileName, error))
        throw Exception(error);
}

void SaveIco(TsxBitmap* B16, TsxBitmap* B32, TsxBitmap* B48, TsxBitmap* B64, TsxBitmap* B128, TsxBitmap* B256,
             const std::string& FileName) {
    TIconImage i16(B16, 16), i32(B32, 32), i48(B48, 48), i64(B64, 64), i128(B128, 128), i256(B256, 256);
    std::string error;
    if (!WriteIcoFile(i16.Pixels(), i32.Pixels(), i48.Pixels(), i64.Pixels(), i128.Pixels(), i256.Pixels(), FileName,
                      error))
        throw Exception(error);
}
