// TsxVisualObject: the layout of the visual children by their Align.
//
// The remaining rectangle starts as the object's area inside its Margins and
// is consumed by the edge-aligned children; the kinds are placed in a fixed
// order of passes, so a vaMostTop child spans the full width while a vaTop
// child gets only what the vaMost... children left. A child's Padding is the
// space the parent keeps around it.
#include <algorithm>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene_visual.h"

namespace {
// Set by the first realignment that finds an aligned child, and never
// cleared; until then no realignment lays anything out.
bool AlignedChildSeen = false;

constexpr TsxAlign PassOrder[] = {vaMostTop,    vaMostBottom, vaMostLeft, vaMostRight,  vaTop,       vaBottom,
                                  vaLeft,       vaRight,      vaClient,   vaHorizontal, vaVertical,  vaContents,
                                  vaCenter,     vaHorzCenter, vaVertCenter, vaScale,    vaFit,       vaFitLeft,
                                  vaFitRight,   vaTopRight,   vaBottomLeft, vaBottomRight};

// Kinds whose child keeps its own outer width, whatever the remaining width.
bool KeepsOuterWidth(TsxAlign Kind) {
    switch (Kind) {
        case vaTopLeft: case vaTopRight: case vaBottomLeft: case vaBottomRight:
        case vaLeft: case vaRight: case vaMostLeft: case vaMostRight: case vaVertical:
            return true;
        default:
            return false;
    }
}

bool KeepsOuterHeight(TsxAlign Kind) {
    switch (Kind) {
        case vaTopLeft: case vaTopRight: case vaBottomLeft: case vaBottomRight:
        case vaTop: case vaBottom: case vaMostTop: case vaMostBottom: case vaHorizontal:
            return true;
        default:
            return false;
    }
}

// Top and left stacks follow the children's positions (ties keep child
// order); bottom and right stacks place the furthest far edge first, and
// among equal edges the later child first.
bool ComesBefore(TsxAlign Kind, TsxVisualObject& C, TsxVisualObject& E) {
    switch (Kind) {
        case vaTop: case vaMostTop:
            return C.Position()->Y() < E.Position()->Y();
        case vaBottom: case vaMostBottom:
            return C.Position()->Y() + C.Height() >= E.Position()->Y() + E.Height();
        case vaLeft: case vaMostLeft:
            return C.Position()->X() < E.Position()->X();
        case vaRight: case vaMostRight:
            return C.Position()->X() + C.Width() >= E.Position()->X() + E.Width();
        default:
            return false;
    }
}

float Truncated(float Value) { return static_cast<float>(Trunc(Value)); }
}  // namespace

float TsxVisualObject::OuterWidth() const { return FWidth + FPadding->Left() + FPadding->Right(); }
float TsxVisualObject::OuterHeight() const { return FHeight + FPadding->Top() + FPadding->Bottom(); }

void TsxVisualObject::Realign() {
    if (InState(csDestroying)) return;
    if ((FWidth > -2 && FWidth < 2) || (FHeight > -2 && FHeight < 2)) return;
    if (FAlignLock) return;
    if (InState(csLoading)) {
        FLastWidth = FWidth;
        FLastHeight = FHeight;
        return;
    }
    if (GetChildrenCount() == 0) return;

    TsxAlignLockScope lock(*this);
    // Gathered once for all the passes.
    std::vector<TsxVisualObject*> aligned;
    if (FMayHaveAlignedChild) {
        ForEachVisualChild([&](TsxVisualObject& child) {
            if (child.FAlign != vaNone) aligned.push_back(&child);
        });
        FMayHaveAlignedChild = !aligned.empty();
    }
    if (!aligned.empty()) AlignedChildSeen = true;
    if (!AlignedChildSeen) return;

    TsxRect remaining = FMargins->MarginRect({0, 0, FWidth, FHeight});
    if (!aligned.empty())
        for (TsxAlign kind : PassOrder) AlignPass(kind, remaining, aligned);
    // The effect pictures were made at the old size.
    if (FWidth != FLastWidth || FHeight != FLastHeight) FEffectsStale = true;
    FLastWidth = FWidth;
    FLastHeight = FHeight;
    Repaint();
}

void TsxVisualObject::AlignPass(TsxAlign Kind, TsxRect& Remaining, const std::vector<TsxVisualObject*>& Aligned) {
    // Hidden children are ordered at design time too, but never take space.
    const bool designTime = IsDesignTime();
    std::vector<TsxVisualObject*> pass;
    for (TsxVisualObject* child : Aligned) {
        if (child->FAlign != Kind || !(child->FVisible || designTime)) continue;
        auto before = std::find_if(pass.begin(), pass.end(),
                                   [&](TsxVisualObject* entry) { return ComesBefore(Kind, *child, *entry); });
        pass.insert(before, child);
    }
    for (TsxVisualObject* child : pass)
        if (child->FVisible) PlaceAligned(*child, Kind, Remaining);
}

void TsxVisualObject::PlaceAligned(TsxVisualObject& Child, TsxAlign Kind, TsxRect& Remaining) {
    const TsxBounds& padding = *Child.FPadding;
    TsxRect& r = Remaining;
    float aw = sxRectWidth(r);
    if (aw < 0 || KeepsOuterWidth(Kind)) aw = Child.OuterWidth();
    float ah = sxRectHeight(r);
    if (ah < 0 || KeepsOuterHeight(Kind)) ah = Child.OuterHeight();
    float ax = r.Left;
    float ay = r.Top;
    if (Kind == vaVertical) ax = Child.FPosition->X() - padding.Left();
    if (Kind == vaHorizontal) ay = Child.FPosition->Y() - padding.Top();

    switch (Kind) {
        case vaTop: case vaMostTop:
            r.Top += ah;
            break;
        case vaBottom: case vaMostBottom:
            r.Bottom -= ah;
            ay = r.Bottom;
            break;
        case vaLeft: case vaMostLeft:
            r.Left += aw;
            break;
        case vaRight: case vaMostRight:
            r.Right -= aw;
            ax = r.Right;
            break;
        case vaCenter:
            ax = r.Left + Truncated((aw - Child.OuterWidth()) / 2);
            ay = r.Top + Truncated((ah - Child.OuterHeight()) / 2);
            aw = Child.OuterWidth();
            ah = Child.OuterHeight();
            break;
        case vaHorzCenter:
            ax = r.Left + Truncated((aw - Child.OuterWidth()) / 2);
            aw = Child.OuterWidth();
            break;
        case vaVertCenter:
            ay = r.Top + Truncated((ah - Child.OuterHeight()) / 2);
            ah = Child.OuterHeight();
            break;
        case vaContents:
            PlaceContents(Child);
            return;
        case vaFit: case vaFitLeft: case vaFitRight:
            PlaceFit(Child, Kind);
            return;
        case vaScale:
            PlaceScaled(Child);
            return;
        case vaTopRight:
            Child.FPosition->SetX(Child.FPosition->X() + FWidth - FLastWidth);
            return;
        case vaBottomLeft:
            Child.FPosition->SetY(Child.FPosition->Y() + FHeight - FLastHeight);
            return;
        case vaBottomRight:
            Child.FPosition->SetPoint(
                {Child.FPosition->X() + FWidth - FLastWidth, Child.FPosition->Y() + FHeight - FLastHeight});
            return;
        default:  // vaClient, vaHorizontal, vaVertical overlap without consuming
            break;
    }

    SetPointSilently(*Child.FPosition, {ax + padding.Left(), ay + padding.Top()});
    const float width = aw - padding.Left() - padding.Right();
    const float height = ah - padding.Top() - padding.Bottom();
    if (Child.FWidth != width || Child.FHeight != height) {
        Child.FWidth = width;
        Child.FHeight = height;
        Child.Realign();
    }
    Child.MatrixChanged();

    // A child that ended up with another size (its own layout resized it)
    // hands the difference back; the vaMost... kinds keep what they took.
    const float dw = aw - Child.OuterWidth();
    const float dh = ah - Child.OuterHeight();
    if (dw == 0 && dh == 0) return;
    switch (Kind) {
        case vaTop: r.Top -= dh; break;
        case vaBottom: r.Bottom += dh; break;
        case vaLeft: r.Left -= dw; break;
        case vaRight: r.Right += dw; break;
        case vaClient:
            r.Right += dw;
            r.Bottom += dh;
            break;
        default: break;
    }
}

void TsxVisualObject::PlaceContents(TsxVisualObject& Child) {
    const TsxBounds& padding = *Child.FPadding;
    SetPointSilently(*Child.FPosition, {padding.Left(), padding.Top()});
    Child.FWidth = FWidth - padding.Left() - padding.Right();
    Child.FHeight = FHeight - padding.Top() - padding.Bottom();
    Child.MatrixChanged();
    Child.Realign();
}

void TsxVisualObject::PlaceFit(TsxVisualObject& Child, TsxAlign Kind) {
    const TsxBounds& padding = *Child.FPadding;
    const TsxRect area{FMargins->Left(), FMargins->Top(), FWidth - FMargins->Right(), FHeight - FMargins->Bottom()};
    const TsxPoint at = Child.FPosition->Point();
    TsxRect fitted{at.X - padding.Left(), at.Y - padding.Top(), at.X + Child.FWidth + padding.Right(),
                   at.Y + Child.FHeight + padding.Bottom()};
    const float ratio = sxFitRect(fitted, area);
    // A smaller child grows until it touches the area on its limiting axis.
    // A child without any extent (ratio 0) has nothing to grow and stays
    // centred instead of being divided into infinities.
    if (ratio < 1 && ratio > 0) {
        fitted = {fitted.Left / ratio, fitted.Top / ratio, fitted.Right / ratio, fitted.Bottom / ratio};
        sxRectCenter(fitted, area);
    }
    if (Kind == vaFitLeft) sxOffsetRect(fitted, area.Left - fitted.Left, 0);
    if (Kind == vaFitRight) sxOffsetRect(fitted, area.Right - fitted.Right, 0);
    SetPointSilently(*Child.FPosition, {fitted.Left + padding.Left(), fitted.Top + padding.Top()});
    Child.FWidth = sxRectWidth(fitted) - padding.Left() - padding.Right();
    Child.FHeight = sxRectHeight(fitted) - padding.Top() - padding.Bottom();
    Child.MatrixChanged();
    Child.Realign();
}

void TsxVisualObject::PlaceScaled(TsxVisualObject& Child) {
    if (!(FLastWidth > 0 && FLastHeight > 0 && FWidth > 0 && FHeight > 0)) return;
    // The growth since the previous layout, so repeated layouts compound.
    const float sx = FWidth / FLastWidth;
    const float sy = FHeight / FLastHeight;
    SetPointSilently(*Child.FPosition, {Child.FPosition->X() * sx, Child.FPosition->Y() * sy});
    Child.FWidth *= sx;
    Child.FHeight *= sy;
    Child.MatrixChanged();
    Child.Realign();
}
