/*
 * Lays the bar's visible children out as a centred row of squares on its bottom edge. MouseMove
 * and MouseLeave store the mouse position and call Realign, which reads it: an X of 0 gives a flat
 * row at MinSize, and any other X lets the child found under it grow, with its neighbours growing
 * by distance, before the wider row is centred again.
 */
#include "controls/sx_extctrls_dockbar.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
// Children within this many MaxSize of the mouse grow.
constexpr float ReachInMaxSizes = 1.5f;

bool ContainsHorizontally(const TsxVisualObject& Child, float X) {
    const float left = Child.Position()->X();
    return left <= X && X <= left + Child.Width();
}
}  // namespace

TsxDockBar::TsxDockBar(TComponent* AOwner) : TsxControl(AOwner) {}

void TsxDockBar::DeclareProperties(TPropertyList& p) {
    using T = TsxDockBar;
    p.Float("MinSize", &T::MinSize, &T::SetMinSize).Default(32);
    p.Float("MaxSize", &T::MaxSize, &T::SetMaxSize).Default(64);
}

void TsxDockBar::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    // The inherited handler can leave the bar freed; the weak reference stops the method before it
    // touches its fields.
    TWeakRef<TsxDockBar> alive(this);
    TsxControl::MouseMove(Shift, X, Y, Dx, Dy);
    if (!alive) return;
    FMousePos = {X, Y};
    Realign();
}

void TsxDockBar::MouseLeave() {
    TWeakRef<TsxDockBar> alive(this);
    TsxControl::MouseLeave();
    if (!alive) return;
    FMousePos = {0, 0};
    Realign();
}

void TsxDockBar::Realign() {
    TsxControl::Realign();
    if (GetChildrenCount() == 0 || AlignLock() || InState(csDestroying)) return;
    TsxAlignLockScope lock(*this);
    std::vector<TsxVisualObject*> row;
    ForEachVisualChild([&](TsxVisualObject& child) {
        if (child.Visible() && &child != StyleObject()) row.push_back(&child);
    });
    // Sorting by the X of the previous layout keeps each child in its place from one pass to the
    // next.
    std::stable_sort(row.begin(), row.end(), [](TsxVisualObject* A, TsxVisualObject* B) {
        return A->Position()->X() < B->Position()->X();
    });
    const float s = FMinSize, m = FMaxSize;
    const float mx = FMousePos.X;
    // With 3 children and MinSize 32, total starts at 96 and later gains each child's growth.
    float total = static_cast<float>(row.size()) * s;
    if (mx == 0) {
        float x = Width() / 2 - total / 2;
        for (TsxVisualObject* child : row) {
            child->SetBounds(x, Height() - s, s, s);
            x += s;
        }
        return;
    }
    const float reach = ReachInMaxSizes * m;
    const bool hit =
        std::any_of(row.begin(), row.end(), [&](TsxVisualObject* c) { return ContainsHorizontally(*c, mx); });
    for (TsxVisualObject* child : row) {
        float side = s;
        if (ContainsHorizontally(*child, mx)) {
            side = m;
        } else {
            // With MinSize 32, MaxSize 64 and reach 96, a child whose centre is 48 from the mouse
            // gets 32 + 32 x cos(pi/4), about 54.6.
            const float d = child->Position()->X() + child->Width() / 2 - mx;
            if (std::fabs(d) < reach && hit)
                side = s + (m - s) * std::cos(std::numbers::pi_v<float> / 2 * d / reach);
        }
        child->SetWidth(side);
        child->SetHeight(side);
        total += side - s;
    }
    float x = Width() / 2 - total / 2;
    for (TsxVisualObject* child : row) {
        child->Position()->SetY(Height() - child->Height() - 1);
        child->Position()->SetX(x);
        x += child->Height();
    }
}
