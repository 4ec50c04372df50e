/*
 * Connects the demo window's zoom box, scroll bars and tool buttons to one picture view. A zoom
 * entry sets FScale, and Layout then sizes both bars and places the picture. Bar moves only call
 * Layout again. The mirror and turn buttons change the bitmap itself and end in PictureChanged,
 * which lays the picture out, repaints it, prints a line and fires OnPictureChange. The
 * constructor runs ZoomChanged once, so the entry already selected in the box takes effect before
 * any user input.
 */
#include "tests/app/theme_demo_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "controls/sx_controls_popupbox.h"
#include "controls/sx_controls_scrollbar.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_image.h"

namespace {
// The scroll bars' thickness, which the picture does not take.
constexpr float BarSide = 16;
// What a click on a bar's step button moves the picture by.
constexpr float PanStep = 40;

// std::lround rounds halves away from zero, so a shown width of 412.5 prints as 413.
int RoundToInt(float Value) { return static_cast<int>(std::lround(Value)); }
}  // namespace

TThemeDemoPicture::TThemeDemoPicture(TsxLayout& View, TsxImage& Picture, TsxVisualObject& Frame, TsxScrollBar& HBar,
                                     TsxScrollBar& VBar, TsxPopupBox& Zoom)
    : FView(View), FPicture(Picture), FFrame(Frame), FHBar(HBar), FVBar(VBar), FZoom(Zoom) {
    // Both bars share the Pan handler, since either one only calls for a new layout.
    for (TsxScrollBar* bar : {&FHBar, &FVBar}) {
        bar->SetSmallChange(PanStep);
        bar->OnChange = Method<&TThemeDemoPicture::Pan>(this);
    }
    FZoom.OnChange = Method<&TThemeDemoPicture::ZoomChanged>(this);
    // If no entry is selected, EntryPercent gives 0 and ZoomChanged returns early, so FScale keeps
    // its initial 1 and nothing is laid out yet.
    ZoomChanged(&FZoom);
}

TIconSource TThemeDemoPicture::Source() const {
    const float x = FFrame.Position()->X(), y = FFrame.Position()->Y();
    // The frame lies in the picture's own units, one to a pixel.
    return {FPicture.Bitmap(), FPicture.Width(), {x, y, x + FFrame.Width(), y + FFrame.Height()}};
}

float TThemeDemoPicture::AreaWidth() const { return FView.Width() - BarSide; }
float TThemeDemoPicture::AreaHeight() const { return FView.Height() - BarSide; }

int TThemeDemoPicture::EntryPercent(int Index) const {
    // An index of -1, meaning no entry is selected, or any index past the end gives 0, which
    // callers treat as no scale.
    if (Index < 0 || Index >= FZoom.Items()->Count()) return 0;
    // "150%": the digits before the sign.
    return std::atoi(UTF16ToUTF8(FZoom.Items()->Get(Index)).c_str());
}

void TThemeDemoPicture::SelectEntry(int Index) {
    // Clamping keeps the steps at the ends: "+" on the last entry selects the last entry again.
    FZoom.SetItemIndex(std::clamp(Index, 0, FZoom.Items()->Count() - 1));
}

void TThemeDemoPicture::ZoomOut(TObject*) { SelectEntry(FZoom.ItemIndex() - 1); }
void TThemeDemoPicture::ZoomIn(TObject*) { SelectEntry(FZoom.ItemIndex() + 1); }

void TThemeDemoPicture::BestFit(TObject*) {
    // The entry kept is the last one in list order at which the scaled picture fits both ways, or
    // entry 0 if none fits. For example, with an 800x600 picture and a 584x400 area, 50% gives
    // 400x300 and fits, but 75% gives 600x450 and does not.
    int best = 0;
    for (int i = 0; i < FZoom.Items()->Count(); ++i) {
        const float scale = EntryPercent(i) / 100.0f;
        if (FPicture.Width() * scale <= AreaWidth() && FPicture.Height() * scale <= AreaHeight())
            best = i;
    }
    SelectEntry(best);
}

void TThemeDemoPicture::Original(TObject*) {
    // If no entry reads 100, nothing is selected. If several do, the last one wins.
    for (int i = 0; i < FZoom.Items()->Count(); ++i)
        if (EntryPercent(i) == 100) SelectEntry(i);
}

void TThemeDemoPicture::ZoomChanged(TObject*) {
    const int percent = EntryPercent(FZoom.ItemIndex());
    // An entry without a leading number parses to 0 and leaves the current scale and layout as
    // they are.
    if (percent <= 0) return;
    FScale = percent / 100.0f;
    FPicture.Scale()->SetPoint({FScale, FScale});
    Layout();
    std::printf("zoom %d%% %dx%d\n", percent, RoundToInt(FPicture.Width() * FScale),
                RoundToInt(FPicture.Height() * FScale));
    std::fflush(stdout);
}

void TThemeDemoPicture::Layout() {
    const float w = FPicture.Width() * FScale, h = FPicture.Height() * FScale;
    const float areaW = AreaWidth(), areaH = AreaHeight();
    // A bar spans the picture where it is larger than the view, else the
    // view; its range first, which bounds the part shown.
    FHBar.SetMax(std::max(w, areaW));
    FHBar.SetViewportSize(areaW);
    FVBar.SetMax(std::max(h, areaH));
    FVBar.SetViewportSize(areaH);
    // A picture narrower than the area is centred: 400 wide in 584 gives x = 92. A wider one is
    // shifted left by the bar's value.
    const float x = w <= areaW ? (areaW - w) / 2 : -FHBar.Value();
    const float y = h <= areaH ? (areaH - h) / 2 : -FVBar.Value();
    FPicture.Position()->SetPoint({x, y});
}

void TThemeDemoPicture::Pan(TObject*) { Layout(); }

void TThemeDemoPicture::MirrorAcross(TObject*) {
    FPicture.Bitmap()->FlipHorizontal();
    PictureChanged();
}

void TThemeDemoPicture::MirrorDown(TObject*) {
    FPicture.Bitmap()->FlipVertical();
    PictureChanged();
}

void TThemeDemoPicture::TurnLeft(TObject*) { Turn(false); }
void TThemeDemoPicture::TurnRight(TObject*) { Turn(true); }

void TThemeDemoPicture::Turn(bool Clockwise) {
    TsxBitmap& picture = *FPicture.Bitmap();
    const int w = picture.Width(), h = picture.Height();
    // Width and height swap places in the turned bitmap.
    TsxBitmap turned(h, w);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = picture.GetScanline(y);
        for (int x = 0; x < w; ++x) {
            // Clockwise the left column becomes the top row, read upwards.
            const int tx = Clockwise ? h - 1 - y : y;
            const int ty = Clockwise ? x : w - 1 - x;
            turned.GetScanline(ty)[tx] = row[x];
        }
    }
    picture.Assign(&turned);
    // The bounds take the new unscaled size, because the zoom is applied separately through Scale.
    FPicture.SetBounds(0, 0, static_cast<float>(h), static_cast<float>(w));
    // The marked square stays inside the turned picture.
    const float side = FFrame.Width();
    // The max with 0 keeps the clamp's upper limit from going negative when the frame is larger
    // than the turned picture, which pins the frame at 0.
    FFrame.Position()->SetPoint({std::clamp(FFrame.Position()->X(), 0.0f, std::max(0.0f, h - side)),
                                 std::clamp(FFrame.Position()->Y(), 0.0f, std::max(0.0f, w - side))});
    PictureChanged();
}

void TThemeDemoPicture::PictureChanged() {
    // The bitmap is flagged as changed before layout and repaint, so the new pixels are the ones
    // drawn.
    FPicture.Bitmap()->BitmapChanged();
    Layout();
    FPicture.Repaint();
    std::printf("picture %dx%d\n", FPicture.Bitmap()->Width(), FPicture.Bitmap()->Height());
    std::fflush(stdout);
    // Listeners run last, so they see the final bitmap and layout.
    if (OnPictureChange) OnPictureChange(this);
}
