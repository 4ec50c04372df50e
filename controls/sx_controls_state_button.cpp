/*
 * Paints a button from three owned pictures, choosing one by the pressed and hover state at each
 * paint. A change inside any picture, entering or leaving with the pointer, and a trigger whose
 * name contains "IsPressed" each lead to Repaint. The next Paint then chooses the picture anew.
 */
#include "controls/sx_controls_state_button.h"

#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"

TsxBitmapStateButton::TsxBitmapStateButton(TComponent* AOwner)
    : TsxCustomButton(AOwner),
      FBitmap(new TsxBitmap(1, 1)),
      FBitmapHot(new TsxBitmap(1, 1)),
      FBitmapDown(new TsxBitmap(1, 1)) {
    // Each picture reports its own changes here, and the handler repaints whatever the current
    // state.
    for (TsxBitmap* picture : {FBitmap.get(), FBitmapHot.get(), FBitmapDown.get()})
        picture->OnChange = Method<&TsxBitmapStateButton::PictureChanged>(this);
    SetWidth(64);
    SetHeight(64);
}

TsxBitmapStateButton::~TsxBitmapStateButton() = default;

void TsxBitmapStateButton::DeclareProperties(TPropertyList& p) {
    using T = TsxBitmapStateButton;
    p.Object("Bitmap", &T::Bitmap, &T::SetBitmap);
    p.Object("BitmapHot", &T::BitmapHot, &T::SetBitmapHot);
    p.Object("BitmapDown", &T::BitmapDown, &T::SetBitmapDown);
}

void TsxBitmapStateButton::PictureChanged(TObject* Sender) { Repaint(); }

TsxBitmap* TsxBitmapStateButton::CurrentBitmap() const {
    // Pressed outranks hover: pressing while the pointer is over the button shows BitmapDown.
    if (IsPressed()) return FBitmapDown.get();
    if (IsMouseOver()) return FBitmapHot.get();
    return FBitmap.get();
}

void TsxBitmapStateButton::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    TsxBitmap* picture = CurrentBitmap();
    const TsxRect whole{0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};
    const TsxRect local = GetLocalRect();
    TsxRect target = whole;
    if (sxFitRect(target, local) <= 1) {
        // Small enough: its own pixels, not resampled.
        target = whole;
        sxRectCenter(target, local);
    }
    // The whole picture is the source, drawn into target at the control's absolute opacity.
    canvas->DrawBitmap(picture, whole, target, GetAbsoluteOpacity(), false);
}

void TsxBitmapStateButton::MouseEnter() {
    TsxCustomButton::MouseEnter();
    Repaint();
}

void TsxBitmapStateButton::MouseLeave() {
    TsxCustomButton::MouseLeave();
    Repaint();
}

void TsxBitmapStateButton::StartTriggerAnimation(TsxObject* Instance, const std::string& Trigger) {
    TWeakRef<TsxBitmapStateButton> alive(this);
    TsxCustomButton::StartTriggerAnimation(Instance, Trigger);
    // The base call may destroy the button, so alive is checked before repainting.
    if (alive && Trigger.find("IsPressed") != std::string::npos) Repaint();
}
