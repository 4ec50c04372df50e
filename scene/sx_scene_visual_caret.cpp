// TsxVisualObject: the text caret of editors.
#include "platform/rtl/sysutils.h"
#include "scene/sx_ani_float.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_scene_visual.h"

namespace {
// The caret is a rectangle shape; the shapes build on visual objects, so
// their class is found by name.
constexpr char CaretClassName[] = "TsxRectangle";
constexpr char CaretBinding[] = "caret";
constexpr TsxColor CaretColor = 0xFF0000FF;

TsxVisualObject* NewCaretShape(TComponent* Owner) {
    TClass shape = GetClass(CaretClassName);
    if (!shape || !shape->InheritsFrom(TsxVisualObject::StaticClass()) || !shape->NewComponent) return nullptr;
    return static_cast<TsxVisualObject*>(shape->CreateComponent(Owner));
}

TsxBrush* BrushOf(TsxVisualObject& Shape, const char* Name) {
    const TPropInfo* prop = GetPropInfo(&Shape, Name);
    return prop && prop->Kind == tkClass ? dynamic_cast<TsxBrush*>(GetObjectProp(&Shape, *prop)) : nullptr;
}

// Fades the caret out and in again, over and over.
void AddBlink(TsxVisualObject& Editor, TsxVisualObject& Caret) {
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

void TsxVisualObject::CreateCaret() {
    if (FCaret) return;
    TsxVisualObject* caret = NewCaretShape(this);
    if (!caret) return;
    FCaret.Reset(caret);
    caret->SetParent(this);
    caret->SetWidth(3);
    caret->SetHeight(20);
    caret->SetStored(false);
    caret->SetHitTest(false);
    caret->SetLocked(true);
    if (TsxBrush* fill = BrushOf(*caret, "Fill")) fill->SetColor(sxColorToStr(CaretColor));
    if (TsxBrush* stroke = BrushOf(*caret, "Stroke")) stroke->SetStyle(sxBrushNone);
    if (IsxScene* scene = Scene(); scene && scene->GetAnimatedCaret()) AddBlink(*this, *caret);
    caret->SetVisible(false);
}

void TsxVisualObject::ShowCaret() {
    CreateCaret();
    TsxVisualObject* caret = Caret();
    if (!caret) return;
    caret->SetVisible(true);
    if (auto* blink = dynamic_cast<TsxAnimation*>(caret->FindBinding(CaretBinding)); blink && !blink->Running())
        blink->Start();
}

void TsxVisualObject::HideCaret() {
    if (TsxVisualObject* caret = Caret()) caret->SetVisible(false);
}

void TsxVisualObject::SetCaretPos(const TsxPoint& P) {
    CreateCaret();
    if (TsxVisualObject* caret = Caret())
        caret->Position()->SetPoint({static_cast<float>(Round(P.X)), static_cast<float>(Round(P.Y))});
}

void TsxVisualObject::SetCaretSize(const TsxPoint& P) {
    CreateCaret();
    if (TsxVisualObject* caret = Caret()) {
        caret->SetWidth(P.X);
        caret->SetHeight(P.Y);
    }
}

void TsxVisualObject::SetCaretColor(TsxColor Color) {
    CreateCaret();
    TsxVisualObject* caret = Caret();
    if (TsxBrush* fill = caret ? BrushOf(*caret, "Fill") : nullptr) {
        fill->SetStyle(sxBrushSolid);
        fill->SetSolidColor(Color);
    }
}
