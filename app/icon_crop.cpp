#include "app/icon_crop.h"

#include <algorithm>
#include <cmath>

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"

namespace {

bool IsFinite(const TsxRect& R) {
    return std::isfinite(R.Left) && std::isfinite(R.Top) && std::isfinite(R.Right) && std::isfinite(R.Bottom);
}

}  // namespace

void CutSelection(TsxBitmap& Crop, const TIconSource& Source) {
    Crop.Clear(0);
    TsxBitmap* picture = Source.Picture;
    if (!picture || !picture->Bits() || !(Source.ViewWidth > 0) || !std::isfinite(Source.ViewWidth)) return;
    const float pw = static_cast<float>(picture->Width());
    const float ph = static_cast<float>(picture->Height());

    TsxRect s = Source.Selection;
    const float f = pw / Source.ViewWidth;
    sxMultiplyRect(s, f, f);
    if (!IsFinite(s) || sxIsRectEmpty(s)) return;

    // Fit the selection into the crop, then enlarge it until it covers the
    // crop: a square selection ends up as the whole crop.
    const TsxRect bounds{0, 0, static_cast<float>(Crop.Width()), static_cast<float>(Crop.Height())};
    TsxRect d = s;
    const float ratio = sxFitRect(d, bounds);
    if (sxIsRectEmpty(d)) return;
    const float k = std::max(sxRectWidth(bounds) / sxRectWidth(d), sxRectHeight(bounds) / sxRectHeight(d));
    d = {0, 0, sxRectWidth(d) * k, sxRectHeight(d) * k};
    sxRectCenter(d, bounds);

    // What lies outside the picture is not drawn, and its share of the crop stays clear.
    if (s.Left < 0) {
        d.Left += -s.Left / ratio;
        s.Left = 0;
    }
    if (s.Right > pw) {
        d.Right -= (s.Right - pw) / ratio;
        s.Right = pw;
    }
    if (s.Top < 0) {
        d.Top += -s.Top / ratio;
        s.Top = 0;
    }
    if (s.Bottom > ph) {
        d.Bottom -= (s.Bottom - ph) / ratio;
        s.Bottom = ph;
    }
    if (sxIsRectEmpty(s) || sxIsRectEmpty(d)) return;
    if (TsxCanvas* canvas = Crop.GetCanvas()) canvas->DrawBitmap(picture, s, d, 1, false);
}
