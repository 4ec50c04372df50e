// The zoom of the picture view: best fit, 1:1, the zoom steps and the zoom
// box, and laying the view out for the scale.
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
}  // namespace

void TfrmMain::ZoomTo(float Value) {
    FScale = Value;
    ApplyScale();
}

void TfrmMain::btnFitClick(TObject* Sender) {
    TsxRect picture{0, 0, PictureWidth(), PictureHeight()};
    const float ratio = sxFitRect(picture, scrollSource->GetLocalRect());
    // Best fit never enlarges.
    ZoomTo(std::min(1 / ratio, 1.0f));
    if (FScale != 1) labelScale->SetText(u"Best Fit");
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
    if (boxWidth > w && boxHeight > h) {
        TsxRect view{0, 0, w, h};
        sxFitRect(view, box);
        imageSource->SetAlign(vaCenter);
        imageSource->SetBounds(view.Left, view.Top, w, h);
    } else {
        imageSource->SetAlign(vaNone);
        imageSource->SetBounds(boxWidth > w ? (boxWidth - w) / 2 : 0, boxHeight > h ? (boxHeight - h) / 2 : 0, w, h);
    }
    scrollSource->ApplyResource();
    scrollSource->Realign();

    const float k = oldWidth > 0 ? imageSource->Width() / oldWidth : 1;
    labelScale->SetText(UTF8ToUTF16(IntToStr(Round(static_cast<double>(FScale) * 100)) + "%"));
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
