// The zoom of the picture view: best fit, 1:1, the zoom steps and the zoom
// box, and laying the view out for the scale.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/main_form.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_scrollbox.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_geometry_text.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_selection.h"

namespace {
constexpr float ZoomStepIn = 1.1f;
constexpr float ZoomStepOut = 0.9f;
constexpr float LargestScale = 4;
constexpr float SmallestScale = 0.05f;

TsxScrollBar* IfVisible(TsxScrollBar* Bar) { return Bar && Bar->Visible() ? Bar : nullptr; }

TsxRect Scaled(const TsxRect& R, float K) { return {R.Left * K, R.Top * K, R.Right * K, R.Bottom * K}; }

// The zoom box shows Text: its entry when it has one, else the text itself
// with no entry selected (a pop-up box alone would show nothing then). Its
// style is applied first: applied at its first paint, it would show the
// selected entry again, that is nothing.
void ShowZoom(TsxPopupBox& Box, const std::u16string& Text) {
    Box.ApplyResource();
    Box.SetText(Text);
    if (Box.ItemIndex() < 0) Box.TsxCustomButton::SetText(Text);
}
}  // namespace

void TfrmMain::ZoomTo(float Value) {
    FBestFit = false;
    FScale = Value;
    ApplyScale();
}

TsxPoint TfrmMain::PictureAreaSize() const { return {scrollSource->Width(), scrollSource->Height()}; }

void TfrmMain::Resize() {
    TForm::Resize();
    // The scene has laid itself out for the window's new size by now.
    if (FBestFit && PictureAreaSize() != FBestFitArea) btnFitClick(this);
}

void TfrmMain::btnFitClick(TObject* Sender) {
    const float pw = PictureWidth(), ph = PictureHeight();
    TsxRect picture{0, 0, pw, ph};
    const TsxRect box = scrollSource->GetLocalRect();
    const float ratio = sxFitRect(picture, box);
    // Best fit never enlarges.
    float scale = std::min(1 / ratio, 1.0f);
    // 1 / ratio may lift the view a rounding error past the box, which would
    // bring up a scroll bar for nothing.
    for (int step = 0; step < 8 && (pw * scale > sxRectWidth(box) || ph * scale > sxRectHeight(box)); ++step)
        scale = std::nextafter(scale, 0.0f);
    ZoomTo(scale);
    FBestFit = true;
    FBestFitArea = PictureAreaSize();
    if (FScale != 1) ShowZoom(*labelScale, u"Best Fit");
}

void TfrmMain::btnOriginalClick(TObject* Sender) { ZoomTo(1); }

void TfrmMain::btnZoomOutClick(TObject* Sender) { ZoomTo(std::max(FScale * ZoomStepOut, SmallestScale)); }

void TfrmMain::btnZoomInClick(TObject* Sender) { ZoomTo(std::min(FScale * ZoomStepIn, LargestScale)); }

void TfrmMain::labelScaleChange(TObject* Sender) {
    std::string text = UTF16ToUTF8(labelScale->Text());
    if (!text.empty()) text.pop_back();
    std::int64_t percent;
    // A text that is not a percentage changes nothing.
    if (!TryStrToInt(text, percent)) return;
    ZoomTo(static_cast<float>(percent) / 100);
}

void TfrmMain::ApplyScale() {
    const float oldWidth = imageSource->Width();
    const float w = PictureWidth() * FScale;
    const float h = PictureHeight() * FScale;
    const TsxRect box = scrollSource->GetLocalRect();
    const float boxWidth = sxRectWidth(box);
    const float boxHeight = sxRectHeight(box);
    // A view as large as the box fits it too.
    const bool fits = boxWidth >= w && boxHeight >= h;
    // Placed first and centred only once the box has taken the view's extent:
    // centred in the extent the content had before, the view could land
    // beyond the box and bring up scroll bars.
    imageSource->SetAlign(vaNone);
    // Bars that a larger view brought up leave a viewport smaller than the
    // box, which a view that fits the box would still outgrow: they go first.
    if (fits && (IfVisible(scrollSource->HScrollBar()) || IfVisible(scrollSource->VScrollBar()))) {
        imageSource->SetBounds(0, 0, 0, 0);
        scrollSource->Realign();
    }
    imageSource->SetBounds(boxWidth > w ? (boxWidth - w) / 2 : 0, boxHeight > h ? (boxHeight - h) / 2 : 0, w, h);
    scrollSource->ApplyResource();
    scrollSource->Realign();
    // It stays in the middle as the window changes size.
    if (fits) imageSource->SetAlign(vaCenter);

    const float k = oldWidth > 0 ? imageSource->Width() / oldWidth : 1;
    ShowZoom(*labelScale, UTF8ToUTF16(IntToStr(Round(static_cast<double>(FScale) * 100)) + "%"));
    // The selection and every size's own rectangle keep covering the same
    // part of the picture.
    selectionSource->SetBounds(selectionSource->Position()->X() * k, selectionSource->Position()->Y() * k,
                               selectionSource->Width() * k, selectionSource->Height() * k);
    for (int i = 0; i < 7; ++i) {
        TsxLabel* container = SizeContainer(i);
        if (!container->TagString().empty())
            container->SetTagString(sxRectToString(Scaled(sxStringToRect(container->TagString()), k)));
    }

    // The selection's centre to the middle of the visible area, as far as the bars allow.
    if (TsxScrollBar* bar = IfVisible(scrollSource->HScrollBar()))
        bar->SetValue(selectionSource->Position()->X() + selectionSource->Width() / 2 - boxWidth / 2);
    if (TsxScrollBar* bar = IfVisible(scrollSource->VScrollBar()))
        bar->SetValue(selectionSource->Position()->Y() + selectionSource->Height() / 2 - boxHeight / 2);
}
