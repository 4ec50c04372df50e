// Buttons with a glyph beside their caption: a bitmap (TsxBitmapButton, and
// the tool-bar form TsxToolButton) or a vector path (TsxPathButton, and
// TsxToolPathButton). The glyph is shown by the style part "image" (a TsxImage)
// or inside the part "pathowner" (the path drawn by the part "path"), laid out
// against the caption by alignment. And the rounded-corner button, which
// shapes its style's part "Background".
#pragma once

#include "controls/sx_controls_button.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas_types.h"
#include "scene/sx_path_data.h"

SX_ENUM(TsxButtonLayout, sxGlyphLeft, sxGlyphRight, sxGlyphTop, sxGlyphBottom, sxGlyphCenter)

class TsxBitmapButton : public TsxCustomButton {
    SX_CLASS(TsxBitmapButton, TsxCustomButton)
public:
    // 50 x 60 with a 1 x 1 placeholder bitmap, glyph left, 32 wide.
    explicit TsxBitmapButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxBitmap* Bitmap() const { return FBitmap.get(); }
    // Copies Value; the style is applied again.
    void SetBitmap(TsxBitmap* Value) { FBitmap->Assign(Value); }
    TsxButtonLayout BitmapLayout() const { return FBitmapLayout; }
    void SetBitmapLayout(TsxButtonLayout Value);
    float BitmapSpacing() const { return FBitmapSpacing; }
    void SetBitmapSpacing(float Value);
    float BitmapSize() const { return FBitmapSize; }
    void SetBitmapSize(float Value);
    float BitmapPadding() const { return FBitmapPadding; }
    void SetBitmapPadding(float Value);

    // Also takes the action's picture from its list's TsxImageList while the
    // button still shows the placeholder.
    void ActionChange(TObject* Sender, bool CheckDefaults) override;

protected:
    ~TsxBitmapButton() override;

    // Puts the bitmap into the part "image" and lays the glyph out.
    void ApplyStyle() override;

private:
    void BitmapChanged(TObject* Sender);

    TOwned<TsxBitmap> FBitmap;
    TsxButtonLayout FBitmapLayout = sxGlyphLeft;
    float FBitmapSpacing = 0;
    float FBitmapSize = 32;
    float FBitmapPadding = 2;
};

class TsxToolButton : public TsxBitmapButton {
    SX_CLASS(TsxToolButton, TsxBitmapButton)
public:
    // Glyph above the caption, not focusable.
    explicit TsxToolButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

protected:
    ~TsxToolButton() override = default;
};

class TsxPathButton : public TsxCustomButton {
    SX_CLASS(TsxPathButton, TsxCustomButton)
public:
    // 50 x 60, no path, glyph left, 32 wide, white fill, black stroke of 1.
    explicit TsxPathButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxPathData* Path() const { return FPath.get(); }
    void SetPath(TsxPathData* Value) { FPath->Assign(Value); }
    TsxButtonLayout PathLayout() const { return FPathLayout; }
    void SetPathLayout(TsxButtonLayout Value);
    float PathSpacing() const { return FPathSpacing; }
    void SetPathSpacing(float Value);
    float PathSize() const { return FPathSize; }
    void SetPathSize(float Value);
    float PathPadding() const { return FPathPadding; }
    void SetPathPadding(float Value);
    TsxBrush* PathFill() const { return FPathFill.get(); }
    void SetPathFill(TsxBrush* Value) { FPathFill->Assign(Value); }
    TsxBrush* PathStroke() const { return FPathStroke.get(); }
    void SetPathStroke(TsxBrush* Value) { FPathStroke->Assign(Value); }
    float PathStrokeThickness() const { return FPathStrokeThickness; }
    void SetPathStrokeThickness(float Value);
    TsxStrokeCap PathStrokeCap() const { return FPathStrokeCap; }
    void SetPathStrokeCap(TsxStrokeCap Value);
    TsxStrokeDash PathStrokeDash() const { return FPathStrokeDash; }
    void SetPathStrokeDash(TsxStrokeDash Value);
    TsxStrokeJoin PathStrokeJoin() const { return FPathStrokeJoin; }
    void SetPathStrokeJoin(TsxStrokeJoin Value);

protected:
    ~TsxPathButton() override;

    // Puts the path and its paint into the part "path" and lays out the part
    // "pathowner".
    void ApplyStyle() override;

private:
    void GlyphChanged(TObject* Sender);
    bool IsPathStrokeThicknessStored() const { return FPathStrokeThickness != 1; }

    TOwned<TsxPathData> FPath;
    TsxButtonLayout FPathLayout = sxGlyphLeft;
    float FPathSpacing = 0;
    float FPathSize = 32;
    float FPathPadding = 2;
    TOwned<TsxBrush> FPathFill;
    TOwned<TsxBrush> FPathStroke;
    float FPathStrokeThickness = 1;
    TsxStrokeCap FPathStrokeCap = sxCapFlat;
    TsxStrokeDash FPathStrokeDash = sxDashSolid;
    TsxStrokeJoin FPathStrokeJoin = sxJoinMiter;
};

class TsxToolPathButton : public TsxPathButton {
    SX_CLASS(TsxToolPathButton, TsxPathButton)
public:
    // Glyph above the caption, not focusable.
    explicit TsxToolPathButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

protected:
    ~TsxToolPathButton() override = default;
};

class TsxCornerButton : public TsxCustomButton {
    SX_CLASS(TsxCornerButton, TsxCustomButton)
public:
    // All four corners round with radius 3.
    explicit TsxCornerButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    float xRadius() const { return FxRadius; }
    void SetxRadius(float Value);
    float yRadius() const { return FyRadius; }
    void SetyRadius(float Value);
    TsxCorners Corners() const { return FCorners; }
    void SetCorners(TsxCorners Value);
    TsxCornerType CornerType() const { return FCornerType; }
    void SetCornerType(TsxCornerType Value);

protected:
    ~TsxCornerButton() override = default;

    // Shapes the part "Background" (a TsxRectangle).
    void ApplyStyle() override;

private:
    bool IsCornersStored() const { return FCorners != AllCorners; }

    float FxRadius = 3;
    float FyRadius = 3;
    TsxCorners FCorners = AllCorners;
    TsxCornerType FCornerType = sxCornerRound;
};

class TsxHudCornerButton : public TsxCornerButton {
    SX_CLASS(TsxHudCornerButton, TsxCornerButton)
public:
    using TsxCornerButton::TsxCornerButton;

protected:
    ~TsxHudCornerButton() override = default;
};
