// In-scene windows: a captioned frame whose style shows a close button
// ("close") and a size grip ("sizegrip"), so that a scene in a borderless
// native window looks and behaves like a window.
//
//   TsxWindow     the frame; with OnCloseClick assigned the close part only
//                 calls it, and the owner decides what closing means.
//   TsxHudWindow  the translucent dark form, whose fill, stroke, caption
//                 bar and close button side are properties pushed into the
//                 style parts "back", "stroke", "caption", "text", "close"
//                 and "shadow".
#pragma once

#include "controls/sx_controls_text.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas_types.h"

SX_ENUM(TsxCloseAlign, sxButtonAlignLeft, sxButtonAlignRight)

class TsxWindow : public TsxTextControl {
    SX_CLASS(TsxWindow, TsxTextControl)
public:
    // 200 x 200, translated, its caption near the left, taking no hits
    // itself; close button and size grip shown.
    explicit TsxWindow(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    bool ShowCloseButton() const { return FShowCloseButton; }
    bool ShowSizeGrip() const { return FShowSizeGrip; }
    // Each applies the whole style again.
    void SetShowCloseButton(bool Value);
    void SetShowSizeGrip(bool Value);

    TNotifyEvent OnCloseClick;

protected:
    ~TsxWindow() override = default;
    void ApplyStyle() override;

    // The style part Name when it is a visual object.
    TsxVisualObject* VisualPart(const char* Name);

private:
    bool FShowCloseButton = true;
    bool FShowSizeGrip = true;
};

class TsxHudWindow : public TsxWindow {
    SX_CLASS(TsxHudWindow, TsxWindow)
public:
    // A bold caption on a $EA2F2F2F fill with a $5B000000 stroke.
    explicit TsxHudWindow(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxBrush* Fill() const { return FFill.get(); }
    // Copies Value.
    void SetFill(TsxBrush* Value) { FFill->Assign(Value); }
    TsxBrush* Stroke() const { return FStroke.get(); }
    // Copies Value.
    void SetStroke(TsxBrush* Value) { FStroke->Assign(Value); }
    float StrokeThickness() const { return FStrokeThickness; }
    void SetStrokeThickness(float Value) { ChangeStyled(FStrokeThickness, Value); }
    TsxStrokeCap StrokeCap() const { return FStrokeCap; }
    void SetStrokeCap(TsxStrokeCap Value) { ChangeStyled(FStrokeCap, Value); }
    TsxStrokeDash StrokeDash() const { return FStrokeDash; }
    void SetStrokeDash(TsxStrokeDash Value) { ChangeStyled(FStrokeDash, Value); }
    TsxStrokeJoin StrokeJoin() const { return FStrokeJoin; }
    void SetStrokeJoin(TsxStrokeJoin Value) { ChangeStyled(FStrokeJoin, Value); }
    TsxCloseAlign ButtonAlign() const { return FButtonAlign; }
    void SetButtonAlign(TsxCloseAlign Value) { ChangeStyled(FButtonAlign, Value); }
    bool ShowCaption() const { return FShowCaption; }
    // Hides the caption bar, its text and the close button, also while designing.
    void SetShowCaption(bool Value) { ChangeStyled(FShowCaption, Value); }
    bool DisableShadowOnOSX() const { return FDisableShadowOnOSX; }
    // Hides the style's own shadow; applies the whole style again.
    void SetDisableShadowOnOSX(bool Value);

protected:
    ~TsxHudWindow() override;
    void ApplyStyle() override;

private:
    // Stores a changed value and, unless loading, pushes it into the style.
    template <class V>
    void ChangeStyled(V& Field, V Value) {
        if (Field == Value) return;
        Field = Value;
        if (!InState(csLoading)) ApplyStyle();
    }
    void BrushChanged(TObject* Sender);
    void PlaceCloseButton();
    void PaintFrame();
    void ShowCaptionPart(TsxVisualObject& Part);

    TOwned<TsxBrush> FFill;
    TOwned<TsxBrush> FStroke;
    float FStrokeThickness = 1;
    TsxStrokeCap FStrokeCap = sxCapFlat;
    TsxStrokeDash FStrokeDash = sxDashSolid;
    TsxStrokeJoin FStrokeJoin = sxJoinMiter;
    TsxCloseAlign FButtonAlign = sxButtonAlignLeft;
    bool FShowCaption = true;
    bool FDisableShadowOnOSX = true;
};
