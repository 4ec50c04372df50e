/*
 * Wires a window's style parts to its properties. TsxWindow shows or hides the parts "close" and
 * "sizegrip", and when OnCloseClick is set it stops the close button from closing its form and has
 * it call that handler instead. TsxHudWindow then pushes its fill and stroke brushes, stroke
 * settings, caption visibility and close-button side into the parts "back", "stroke", "caption",
 * "text", "close" and "shadow". Setters and brush changes apply the style again, and each
 * application looks the parts up by name, skipping any that are missing or of another class.
 */
#include "controls/sx_controls_window.h"

#include "controls/sx_controls_window_parts.h"
#include "platform/rtl/update_field.h"
#include "scene/sx_objects_shape.h"

TsxWindow::TsxWindow(TComponent* AOwner) : TsxTextControl(AOwner) {
    SetAutoTranslate(true);
    SetHitTest(false);
    SetTextAlign(sxTextAlignNear);
    SetWidth(200);
    SetHeight(200);
}

void TsxWindow::DeclareProperties(TPropertyList& p) {
    using T = TsxWindow;
    p.Bool("HitTest", &T::HitTest, &T::SetHitTest).Default(false);
    p.Bool("ShowCloseButton", &T::ShowCloseButton, &T::SetShowCloseButton).Default(true);
    p.Bool("ShowSizeGrip", &T::ShowSizeGrip, &T::SetShowSizeGrip).Default(true);
    p.Event("OnCloseClick", &T::OnCloseClick);
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(true);
    p.Object("Font", &T::Font, &T::SetFont);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign);
    p.WideString("Text", &T::Text, &T::SetText);
}

void TsxWindow::SetShowCloseButton(bool Value) {
    if (UpdateField(FShowCloseButton, Value)) SetResource(Resource());
}

void TsxWindow::SetShowSizeGrip(bool Value) {
    if (UpdateField(FShowSizeGrip, Value)) SetResource(Resource());
}

// AsVisual filters out parts that are not visual objects, so callers only need a null check.
TsxVisualObject* TsxWindow::VisualPart(const char* Name) {
    TsxObject* part = FindResource(Name);
    return part ? part->AsVisual() : nullptr;
}

// The inherited application runs first, so the text part already holds caption, font and alignment
// before the frame parts are touched.
void TsxWindow::ApplyStyle() {
    TsxTextControl::ApplyStyle();
    if (TsxVisualObject* close = VisualPart("close")) {
        close->SetVisible(FShowCloseButton);
        auto* button = dynamic_cast<TsxCloseButton*>(close);
        // The handler is copied into the button only here, so an OnCloseClick assigned later takes
        // effect at the next style application.
        if (button && OnCloseClick) {
            button->SetCloseForm(false);
            button->OnClick = OnCloseClick;
        }
    }
    if (TsxVisualObject* grip = VisualPart("sizegrip")) grip->SetVisible(FShowSizeGrip);
}

// The HUD window ---------------------------------------------------------------------------

TsxHudWindow::TsxHudWindow(TComponent* AOwner)
    : TsxWindow(AOwner),
      FFill(new TsxBrush(sxBrushSolid, 0xEA2F2F2F)),
      FStroke(new TsxBrush(sxBrushSolid, 0x5B000000)) {
    // Any change inside either brush applies the whole style again, which repaints the frame parts
    // through PaintFrame.
    FFill->OnChanged = Method<&TsxHudWindow::BrushChanged>(this);
    FStroke->OnChanged = Method<&TsxHudWindow::BrushChanged>(this);
    // The bold style reaches the text part through the inherited font-change path.
    Font()->SetStyle(sxFontBold);
}

TsxHudWindow::~TsxHudWindow() = default;

void TsxHudWindow::DeclareProperties(TPropertyList& p) {
    using T = TsxHudWindow;
    p.Object("Fill", &T::Fill, &T::SetFill);
    p.Object("Stroke", &T::Stroke, &T::SetStroke);
    p.Float("StrokeThickness", &T::StrokeThickness, &T::SetStrokeThickness).Default(1.0f);
    p.Enum("StrokeCap", &T::StrokeCap, &T::SetStrokeCap).Default(sxCapFlat);
    p.Enum("StrokeDash", &T::StrokeDash, &T::SetStrokeDash).Default(sxDashSolid);
    p.Enum("StrokeJoin", &T::StrokeJoin, &T::SetStrokeJoin).Default(sxJoinMiter);
    p.Enum("ButtonAlign", &T::ButtonAlign, &T::SetButtonAlign).Default(sxButtonAlignLeft);
    p.Bool("ShowCaption", &T::ShowCaption, &T::SetShowCaption).Default(true);
    p.Bool("DisableShadowOnOSX", &T::DisableShadowOnOSX, &T::SetDisableShadowOnOSX).Default(true);
}

void TsxHudWindow::SetDisableShadowOnOSX(bool Value) {
    if (UpdateField(FDisableShadowOnOSX, Value)) SetResource(Resource());
}

// While loading, brush changes do not apply the style.
void TsxHudWindow::BrushChanged(TObject* Sender) {
    if (!InState(csLoading)) ApplyStyle();
}

void TsxHudWindow::ShowCaptionPart(TsxVisualObject& Part) {
    Part.SetVisible(FShowCaption);
    // Design-hiding as well keeps a caption part out of view in the designer.
    Part.SetDesignHide(!FShowCaption);
}

void TsxHudWindow::PlaceCloseButton() {
    auto* close = dynamic_cast<TsxCloseButton*>(FindResource("close"));
    if (!close) return;
    // Only sxButtonAlignRight docks the button right; any other value docks it left.
    close->SetAlign(FButtonAlign == sxButtonAlignRight ? vaRight : vaLeft);
    // A button the window hides stays hidden whatever the caption does.
    if (close->Visible()) ShowCaptionPart(*close);
}

void TsxHudWindow::PaintFrame() {
    if (auto* back = dynamic_cast<TsxShape*>(FindResource("back"))) back->SetFill(FFill.get());
    auto* stroke = dynamic_cast<TsxShape*>(FindResource("stroke"));
    if (!stroke) return;
    stroke->SetStroke(FStroke.get());
    stroke->SetStrokeThickness(FStrokeThickness);
    stroke->SetStrokeCap(FStrokeCap);
    stroke->SetStrokeDash(FStrokeDash);
    stroke->SetStrokeJoin(FStrokeJoin);
    const float t = FStrokeThickness;
    // The stroke shape is inset on every side by its own thickness.
    stroke->Margins()->SetRect({t, t, t, t});
}

void TsxHudWindow::ApplyStyle() {
    TsxWindow::ApplyStyle();
    // The shadow is only ever hidden here; nothing in this method shows it again.
    if (TsxVisualObject* shadow = VisualPart("shadow"); shadow && FDisableShadowOnOSX) shadow->SetVisible(false);
    // This runs after TsxWindow::ApplyStyle, so the close button's Visible already reflects
    // ShowCloseButton when the caption rule is added on top.
    PlaceCloseButton();
    PaintFrame();
    const float t = FStrokeThickness;
    if (TsxVisualObject* caption = VisualPart("caption")) {
        // The bar grows with the stroke and is padded by it on the top and sides only: thickness 1
        // gives a height of 21 with padding 1, 1, 1, 0.
        caption->SetHeight(20 + t);
        caption->Padding()->SetRect({t, t, t, 0});
        ShowCaptionPart(*caption);
    }
    if (TsxVisualObject* text = VisualPart("text")) ShowCaptionPart(*text);
}
