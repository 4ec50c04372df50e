// TsxVisualObject: the text caret of editors.
#include "platform/rtl/sysutils.h"
#include "scene/sx_ani_float.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene_visual.h"

namespace {
// Name given to the blink animation, by which ShowCaret finds it again.
constexpr char CaretBinding[] = "caret";
constexpr TsxColor CaretColor = 0xFF0000FF;

// Fades the caret out and in again, over and over.
void AddBlink(TsxVisualObject& Editor, TsxVisualObject& Caret) {
    // Constructed with the editor but parented to the caret, it fades Opacity from 1 to 0 over 0.1
    // s and back, looping, and is left disabled until ShowCaret calls Start.
    auto* blink = new TsxFloatAnimation(&Editor);
    blink->SetBindingName(CaretBinding);
    blink->SetParent(&Caret);
    blink->SetStartValue(1);
    blink->SetStopValue(0);
    blink->SetDuration(0.1f);
    blink->SetPropertyName("Opacity");
    blink->SetAutoReverse(true);
    blink->SetLoop(true);
    blink->SetEnabled(false);
}
}  // namespace

TsxRectangle* TsxVisualObject::Caret() const { return FCaret.Get(); }

void TsxVisualObject::CreateCaret() {
    // Each caret method but HideCaret calls this first, so the rectangle is built once and later
    // calls keep its size, position and colour.
    if (FCaret) return;
    auto* caret = new TsxRectangle(this);
    FCaret.Reset(caret);
    caret->SetParent(this);
    caret->SetWidth(3);
    caret->SetHeight(20);
    caret->SetStored(false);
    caret->SetHitTest(false);
    caret->SetLocked(true);
    caret->Fill()->SetColor(sxColorToStr(CaretColor));
    caret->Stroke()->SetStyle(sxBrushNone);
    // The blink is added only here, so a caret first created while the object has no scene, or
    // while animated carets are off, never blinks.
    if (IsxScene* scene = Scene(); scene && scene->GetAnimatedCaret()) AddBlink(*this, *caret);
    caret->SetVisible(false);
}

void TsxVisualObject::ShowCaret() {
    CreateCaret();
    TsxRectangle* caret = Caret();
    caret->SetVisible(true);
    // FindBinding gives nothing when no blink was added; a blink that is already running is left
    // alone.
    if (auto* blink = dynamic_cast<TsxAnimation*>(caret->FindBinding(CaretBinding)); blink && !blink->Running())
        blink->Start();
}

void TsxVisualObject::HideCaret() {
    if (TsxRectangle* caret = Caret()) caret->SetVisible(false);
}

void TsxVisualObject::SetCaretPos(const TsxPoint& P) {
    CreateCaret();
    Caret()->Position()->SetPoint({static_cast<float>(Round(P.X)), static_cast<float>(Round(P.Y))});
}

void TsxVisualObject::SetCaretSize(const TsxPoint& P) {
    CreateCaret();
    Caret()->SetWidth(P.X);
    Caret()->SetHeight(P.Y);
}

void TsxVisualObject::SetCaretColor(TsxColor Color) {
    CreateCaret();
    TsxBrush* fill = Caret()->Fill();
    fill->SetStyle(sxBrushSolid);
    fill->SetSolidColor(Color);
}
