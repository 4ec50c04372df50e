// TsxCustomScene: the drawing pass of a paint event, with the design overlays.
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "platform/ui/forms.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_design_geometry.h"
#include "scene/sx_scene_dirty_rects.h"
#include "scene/sx_scene_visual.h"

namespace {
// More dirty rectangles than this are painted as their union.
constexpr size_t MaxDirtyRects = 20;

constexpr TsxColor GripColor = 0xFFFFFFFF;
constexpr TsxColor HotGripColor = 0xFFFF0000;
constexpr TsxColor SelectionColor = 0xFF1072C5;
constexpr TsxColor PlaceTargetColor = 0xFF5B91DE;
constexpr TsxColor PlaceTextColor = 0xFFFFFFFF;
// The selection frame lies half a pixel inside the object.
constexpr float SelectionInset = -0.5f;
// Narrower (lower) selections show no middle grips on those edges.
constexpr float MiddleGripMinSize = 12;
constexpr float SnapLineOffset = 0.5f;
constexpr float PlaceLabelWidth = 160;
constexpr float PlaceLabelHeight = 19;
constexpr float PlaceLabelFontSize = 9;
constexpr float PlaceLabelTextInset = -2;

void FillRectPlain(TsxCanvas& Canvas, const TsxRect& R) { Canvas.FillRect(R, 0, 0, AllCorners, 1, sxCornerRound); }
void DrawRectPlain(TsxCanvas& Canvas, const TsxRect& R) { Canvas.DrawRect(R, 0, 0, AllCorners, 1, sxCornerRound); }

void SetFillColor(TsxCanvas& Canvas, TsxColor Color) {
    Canvas.Fill()->SetStyle(sxBrushSolid);
    Canvas.Fill()->SetSolidColor(Color);
}

void SetStrokeColor(TsxCanvas& Canvas, TsxColor Color) {
    Canvas.Stroke()->SetStyle(sxBrushSolid);
    Canvas.Stroke()->SetSolidColor(Color);
}

// The guide lines between the dragged selection S and a sibling O that lines up with it.
void DrawSnapLines(TsxCanvas& Canvas, TsxVisualObject& S, TsxVisualObject& O) {
    const float sx = S.Position()->X(), sy = S.Position()->Y(), sw = S.Width(), sh = S.Height();
    const float ox = O.Position()->X(), oy = O.Position()->Y(), ow = O.Width(), oh = O.Height();
    const float d = SnapLineOffset;
    const auto line = [&](float X1, float Y1, float X2, float Y2) { Canvas.DrawLine({X1, Y1}, {X2, Y2}, 1); };
    // Uses the same rounded halves as the centre rule of SnapRules, so a selection the snap set
    // onto this centre compares exactly equal. Every test here is exact float equality, so a line
    // appears only once the snap has moved the selection onto the guide.
    if (sxHalfRounded(sh) + sy == sxHalfRounded(oh) + oy) {
        // Horizontal line at the shared centre height, from the sibling's left edge to the
        // selection's left edge; with sy = 10 and sh = 20 it lies at y = 20.5.
        const float y = static_cast<float>(Round(sh / 2 + sy)) + d;
        line(ox + d, y, sx + d, y);
    }
    if (sxHalfRounded(sw) + sx == sxHalfRounded(ow) + ox)
        line(static_cast<float>(Round(ow / 2 + ox)) + d, oy + d, static_cast<float>(Round(sw / 2 + sx)) + d, sy + d);
    // Matching left or top edges: one segment from corner to corner, vertical when the lefts
    // match, horizontal when the tops match.
    if (ox == sx || oy == sy) line(ox + d, oy + d, sx + d, sy + d);
    // The selection's right edge touches the sibling's left edge: a vertical line at that edge,
    // from the sibling's top to the selection's top.
    if (ox == sx + sw) line(ox + d, oy + d, ox + d, sy + d);
    if (oy == sy + sh) line(ox + d, oy + d, sx + d, oy + d);
    if (sx == ox + ow) line(ox + ow + d, oy + d, ox + ow + d, sy + d);
    if (sy == oy + oh) line(ox + d, oy + oh + d, sx + d, oy + oh + d);
    // Matching right edges draw the same segment as the test above for the selection's left
    // against the sibling's right.
    if (sx + sw == ox + ow) line(ox + ow + d, oy + d, ox + ow + d, sy + d);
    if (sy + sh == oy + oh) line(ox + d, oy + oh + d, sx + d, oy + oh + d);
}
}  // namespace

void TsxCustomScene::Draw() {
    // A scene whose root a frame shows elsewhere does not paint itself at run time.
    if ((!FDesignTime && FHostFrame.Get()) || FDrawing || FUpdateRects.empty()) return;
    // Set before any painter runs, so a Draw reached from inside painting returns at the guard
    // above instead of nesting.
    FDrawing = true;
    // Whatever a painter throws, the rectangles are used up and the guard drops.
    struct TPassEnd {
        TsxCustomScene& Scene;
        ~TPassEnd() {
            Scene.FUpdateRects.clear();
            Scene.FDrawing = false;
        }
    } passEnd{*this};

    // Too many: first the pieces of one rectangle and close neighbours are
    // joined, so that what changed is painted rather than the whole union.
    if (FUpdateRects.size() > MaxDirtyRects) sxJoinNeighbourRects(FUpdateRects);
    // Still too many after joining: for example, 30 rectangles joined down to 25 become the single
    // union of all 25.
    if (FUpdateRects.size() > MaxDirtyRects) {
        TsxRect all = FUpdateRects.front();
        for (size_t i = 1; i < FUpdateRects.size(); ++i) all = sxUnionRect(all, FUpdateRects[i]);
        FUpdateRects.assign(1, all);
    }
    // Without a canvas, passEnd still discards the pending rectangles.
    if (!FCanvas) return;
    if (FCanvas->BeginScene()) {
        // The clip is reset and the matrix set to identity before clipping, because the dirty
        // rectangles are in scene coordinates.
        FCanvas->ResetClipRect();
        FCanvas->SetMatrix(IdentityMatrix);
        FCanvas->SetClipRects(FUpdateRects);
        DrawBackground();
        // Stroke and fill defaults are set once before the roots, so every root and the overlays
        // start from the same state.
        FCanvas->SetStrokeThickness(1);
        FCanvas->SetStrokeCap(sxCapFlat);
        FCanvas->SetStrokeJoin(sxJoinMiter);
        FCanvas->SetStrokeDash(sxDashSolid);
        FCanvas->Stroke()->SetStyle(sxBrushSolid);
        FCanvas->Fill()->SetStyle(sxBrushSolid);
        DrawRoots();
        DrawDesignOverlays();
        FCanvas->EndScene();
    }
    // Each dirty rectangle is copied out of the buffer separately, after EndScene; this runs even
    // when BeginScene failed.
    for (size_t i = 0; i < FUpdateRects.size(); ++i) FCanvas->FlushBufferRect(0, 0, FUpdateRects[i]);
}

void TsxCustomScene::DrawBackground() {
    // One pixel beyond every side, so the edges of the scene are fully covered.
    const TsxRect whole{-1, -1, static_cast<float>(Width() + 1), static_cast<float>(Height() + 1)};
    const auto fillWhole = [&] {
        FCanvas->Fill()->Assign(FFill);
        FillRectPlain(*FCanvas, whole);
    };
    // A scene placed directly on a form takes the branch below even when FTransparency is set.
    const bool onForm = dynamic_cast<TCustomForm*>(Parent()) != nullptr;
    // A transparent scene not on a form clears nothing; it only fills when its brush has a style.
    if (FTransparency && !onForm) {
        if (FFill->Style() != sxBrushNone) fillWhole();
        return;
    }
    const TsxColor color = FFill->GetSolidColor();
    // Nothing to paint when there is no brush, or when the brush is solid and the top byte of its
    // colour is zero.
    const bool clearOnly = FFill->Style() == sxBrushNone || (FFill->Style() == sxBrushSolid && (color >> 24) == 0);
    if (!clearOnly) {
        fillWhole();
        return;
    }
    // Clearing touches only the dirty rectangles, while the fill covers the whole scene and relies
    // on the clip rectangles set in Draw.
    for (size_t i = 0; i < FUpdateRects.size(); ++i)
        FCanvas->ClearRect(FUpdateRects[i], FTransparency ? 0 : (color & 0x00FFFFFF));
}

void TsxCustomScene::DrawRoots() {
    const int count = GetChildrenCount();
    for (int i = 0; i < count; ++i) {
        TsxObject* obj = GetChild(i);
        TsxVisualObject* root = obj ? obj->AsVisual() : nullptr;
        if (!root || !root->Visible()) continue;
        const TsxRect area = root->GetUpdateRect();
        bool meets = false;
        // A root whose update rectangle meets none of the dirty rectangles is not painted at all.
        for (size_t r = 0; r < FUpdateRects.size() && !meets; ++r) meets = sxRectIntersects(area, FUpdateRects[r]);
        if (!meets) continue;
        // A painter may free the root; nothing more is asked of it then.
        TWeakRef<TsxVisualObject> alive(root);
        FCanvas->SetMatrix(root->GetAbsoluteMatrix());
        root->BeforePaint();
        if (alive) root->Paint();
        if (alive) root->AfterPaint();
        if (alive) root->PaintChildren();
        if (alive && root->OnPaint) {
            // Set again so OnPaint draws in the root's own coordinates, whatever the children's
            // painting left on the canvas.
            FCanvas->SetMatrix(root->GetAbsoluteMatrix());
            root->OnPaint(root, FCanvas, root->GetLocalRect());
        }
    }
}

void TsxCustomScene::DrawDesignOverlays() {
    TsxCanvas& canvas = *FCanvas;
    if (FDesignSnapGridShow && FSnapGridSize != 0) {
        canvas.SetMatrix(IdentityMatrix);
        canvas.Stroke()->SetStyle(sxBrushSolid);
        canvas.SetStrokeThickness(1);
    }
    TsxVisualObject* selected = FSelected.Get();
    if (!selected || selected->NoDesignFrame()) return;

    SetFillColor(canvas, GripColor);
    canvas.SetStrokeThickness(1);
    SetStrokeColor(canvas, SelectionColor);
    // The frame and grips are drawn in the selection's own coordinates, so they follow its
    // rotation and scale.
    canvas.SetMatrix(selected->GetAbsoluteMatrix());
    TsxRect b = selected->GetBoundsRect();
    sxInflateRect(b, SelectionInset, SelectionInset);
    canvas.SetStrokeDash(sxDashDash);
    DrawRectPlain(canvas, b);
    canvas.SetStrokeDash(sxDashSolid);

    // The middle-grip positions come from the inset frame, but the choice to show them uses the
    // object's own size.
    const float cx = (b.Left + b.Right) / 2, w = b.Right - b.Left, h = b.Bottom - b.Top;
    const auto setGripFill = [&](TsxGrip Grip) { SetFillColor(canvas, FGripHot[Grip] ? HotGripColor : GripColor); };
    const auto circle = [&](TsxGrip Grip, float X, float Y) {
        setGripFill(Grip);
        canvas.FillEllipse(sxGripSquare(X, Y), 1);
        canvas.DrawEllipse(sxGripSquare(X, Y), 1);
    };
    const auto square = [&](TsxGrip Grip, float X, float Y) {
        setGripFill(Grip);
        canvas.FillRect(sxGripSquare(X, Y), 0, 0, {}, 1, sxCornerRound);
        canvas.DrawRect(sxGripSquare(X, Y), 0, 0, {}, 1, sxCornerRound);
    };
    // The rotation handle sits sxRotationHandleDistance above the middle of the top edge and is
    // joined to that edge by a line.
    canvas.DrawLine({cx, b.Top}, {cx, b.Top - sxRotationHandleDistance}, 1);
    circle(grRotate, cx, b.Top - sxRotationHandleDistance);
    circle(grTopLeft, b.Left, b.Top);
    circle(grTopRight, b.Right, b.Top);
    circle(grBottomLeft, b.Left, b.Bottom);
    circle(grBottomRight, b.Right, b.Bottom);
    // A selection exactly 12 wide gets no top or bottom grips, since the test is strictly greater.
    if (selected->Width() > MiddleGripMinSize) {
        square(grTop, b.Left + w / 2, b.Top);
        square(grBottom, b.Left + w / 2, b.Bottom);
    }
    if (selected->Height() > MiddleGripMinSize) {
        square(grLeft, b.Left, b.Top + h / 2);
        square(grRight, b.Right, b.Top + h / 2);
    }

    TsxVisualObject* parent = selected->VisualParent();
    const std::vector<TsxVisualObject*> guides = SnapLines();
    // Guides are shown only while a move or resize is under way, and are drawn with the parent's
    // matrix because their positions are in the parent's coordinates.
    if (DesignMovingOrResizing() && !guides.empty() && parent) {
        canvas.SetMatrix(parent->GetAbsoluteMatrix());
        canvas.SetStrokeDash(sxDashDash);
        for (TsxVisualObject* guide : guides) DrawSnapLines(canvas, *selected, *guide);
        canvas.SetStrokeDash(sxDashSolid);
    }

    TsxVisualObject* target = FDesignPlaceObject.Get();
    if (!target) return;
    // The place target is outlined in absolute coordinates, taken from GetAbsoluteRect with the
    // identity matrix.
    canvas.SetMatrix(IdentityMatrix);
    const TsxRect r = target->GetAbsoluteRect();
    SetStrokeColor(canvas, PlaceTargetColor);
    DrawRectPlain(canvas, r);
    canvas.Font()->SetFamily("Tahoma");
    canvas.Font()->SetStyle(sxFontRegular);
    canvas.Font()->SetSize(PlaceLabelFontSize);
    // The label is a band PlaceLabelWidth wide and PlaceLabelHeight high, resting on the target's
    // top edge and starting at its left edge.
    TsxRect label{r.Left, r.Top - PlaceLabelHeight, r.Left + PlaceLabelWidth, r.Top};
    SetFillColor(canvas, PlaceTargetColor);
    FillRectPlain(canvas, label);
    SetFillColor(canvas, PlaceTextColor);
    sxInflateRect(label, PlaceLabelTextInset, PlaceLabelTextInset);
    // An unnamed target is shown by its class name.
    const std::string name = target->Name().empty() ? target->ClassName() : target->Name();
    canvas.FillText(label, label, UTF8ToUTF16("ALT-drag to place into [" + name + "]"), false, 1, sxTextAlignNear,
                    sxTextAlignCenter);
}
