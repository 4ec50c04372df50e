// TsxCustomScene: snapping the design selection to its visual siblings. While
// the selection is dragged it lines up with a sibling's edges and centres;
// a dragged grip is pulled onto the edges of those siblings; the siblings it
// matched are the guides, between which the drawing pass draws guide lines.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_matrix.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_design_geometry.h"
#include "scene/sx_scene_visual.h"

namespace {
// A whole move snaps to a sibling closer than this; a grip point to a guide
// closer than PointSnapDistance.
constexpr float LineSnapDistance = 2;
constexpr float PointSnapDistance = 4;
// Each guide line is repainted with this much room on either side.
constexpr float GuideLineRoom = 1;

// Position and size of an object in its parent's coordinates.
struct TSnapBox {
    float X, Y, W, H;
};

TSnapBox SnapBoxOf(TsxVisualObject& Obj) { return {Obj.Position()->X(), Obj.Position()->Y(), Obj.Width(), Obj.Height()}; }

enum TSnapAxis { saX, saY };

// A guide value of the sibling, the selection's value compared with it, and
// the coordinate the selection takes when the two are close.
struct TSnapRule {
    TSnapAxis Axis;
    float Guide;
    float Own;
    float Target;
};

// Centres first, then matching edges, then edge against opposite edge.
std::array<TSnapRule, 10> SnapRules(const TSnapBox& S, const TSnapBox& Sel) {
    return {{
        {saY, S.Y + sxHalfRounded(S.H), Sel.Y + sxHalfRounded(Sel.H), S.Y + sxHalfRounded(S.H) - sxHalfRounded(Sel.H)},
        {saX, S.X + sxHalfRounded(S.W), Sel.X + sxHalfRounded(Sel.W), S.X + sxHalfRounded(S.W) - sxHalfRounded(Sel.W)},
        {saX, S.X, Sel.X, S.X},
        {saY, S.Y, Sel.Y, S.Y},
        {saX, S.X, Sel.X + Sel.W, S.X - Sel.W},
        {saY, S.Y, Sel.Y + Sel.H, S.Y - Sel.H},
        {saX, S.X + S.W, Sel.X, S.X + S.W},
        {saY, S.Y + S.H, Sel.Y, S.Y + S.H},
        {saX, S.X + S.W, Sel.X + Sel.W, S.X + S.W - Sel.W},
        {saY, S.Y + S.H, Sel.Y + Sel.H, S.Y + S.H - Sel.H},
    }};
}

// The first rule that matches, nullptr for none.
const TSnapRule* MatchingRule(const std::array<TSnapRule, 10>& Rules) {
    const auto found = std::find_if(Rules.begin(), Rules.end(),
                                    [](const TSnapRule& R) { return std::fabs(R.Guide - R.Own) < LineSnapDistance; });
    return found == Rules.end() ? nullptr : &*found;
}

// Pulls Value onto Guide when it is close.
void PullOnto(float& Value, float Guide) {
    if (std::fabs(Value - Guide) < PointSnapDistance) Value = Guide;
}

// The rectangles spanning the guide lines between the selection and one guide
// (in the parent's coordinates, not yet normalised).
std::array<TsxRect, 7> GuideLineRects(const TSnapBox& Sel, const TSnapBox& G) {
    const float d = GuideLineRoom;
    const float selCX = Sel.X + Sel.W / 2, selCY = Sel.Y + Sel.H / 2;
    const float gCX = G.X + G.W / 2, gCY = G.Y + G.H / 2, gR = G.X + G.W, gB = G.Y + G.H;
    return {{
        {Sel.X - d, selCY - d, G.X + d, gCY + d},
        {selCX - d, Sel.Y - d, gCX + d, G.Y + d},
        {Sel.X - d, Sel.Y - d, G.X + d, G.Y + d},
        {G.X - d, Sel.Y - d, G.X + d, G.Y + d},
        {Sel.X - d, G.Y - d, G.X + d, G.Y + d},
        {gR - d, Sel.Y - d, gR + d, G.Y + d},
        {Sel.X - d, gB - d, G.X + d, gB + d},
    }};
}
}  // namespace

std::vector<TsxVisualObject*> TsxCustomScene::SnapLines() const { return sxLiveObjects(FSnapLines); }

void TsxCustomScene::SnapSelectionToLines(bool Move) {
    TsxVisualObject* selected = FSelected.Get();
    TsxObject* parent = selected ? selected->Parent() : nullptr;
    if (FDesignSnapToLines && parent) {
        for (TsxObject* child : parent->ChildObjects()) {
            TsxVisualObject* sibling = child->AsVisual();
            if (!sibling || sibling == selected) continue;
            // The selection as it stands now: an earlier sibling may have moved it.
            const std::array<TSnapRule, 10> rules = SnapRules(SnapBoxOf(*sibling), SnapBoxOf(*selected));
            const TSnapRule* rule = MatchingRule(rules);
            if (!rule) continue;
            if (Move) {
                TsxPosition& position = *selected->Position();
                if (rule->Axis == saX) {
                    const float old = position.X();
                    position.SetX(rule->Target);
                    FMousePos.X += position.X() - old;
                } else {
                    const float old = position.Y();
                    position.SetY(rule->Target);
                    FMousePos.Y += position.Y() - old;
                }
            }
            const bool listed = std::any_of(FSnapLines.begin(), FSnapLines.end(),
                                            [&](const TsxHostRef<TsxVisualObject>& e) { return e.Refers(sibling); });
            if (!listed) {
                FSnapLines.emplace_back();
                FSnapLines.back().Reset(sibling);
            }
        }
    }
    InvalidateSnapLines();
}

TsxPoint TsxCustomScene::SnapPointToLines(const TsxPoint& P) {
    TsxVisualObject* selected = FSelected.Get();
    if (!FDesignSnapToLines || !selected || !selected->Parent()) return P;
    SnapSelectionToLines(false);
    // The guides' positions are in the parent's coordinates, which only a
    // visual parent has.
    TsxVisualObject* parent = selected->VisualParent();
    const std::vector<TsxVisualObject*> guides = SnapLines();
    if (!parent || guides.empty()) return P;
    TsxPoint q = parent->AbsoluteToLocal(selected->LocalToAbsolute(P));
    for (TsxVisualObject* guide : guides) {
        const TSnapBox g = SnapBoxOf(*guide);
        PullOnto(q.X, g.X);
        PullOnto(q.Y, g.Y);
        PullOnto(q.X, g.X + g.W);
        PullOnto(q.Y, g.Y + g.H);
    }
    return selected->AbsoluteToLocal(parent->LocalToAbsolute(q));
}

void TsxCustomScene::InvalidateSnapLines() {
    TsxVisualObject* selected = FSelected.Get();
    if (!FDesignTime || !selected || selected->NoDesignFrame() || !DesignMovingOrResizing()) return;
    TsxVisualObject* parent = selected->VisualParent();
    const std::vector<TsxVisualObject*> guides = SnapLines();
    if (!parent || guides.empty()) return;
    std::vector<TsxRect> added;
    for (TsxVisualObject* guide : guides) {
        for (const TsxRect& line : GuideLineRects(SnapBoxOf(*selected), SnapBoxOf(*guide))) {
            const TsxRect area = parent->LocalToAbsoluteRect(sxNormalizeRectCorners(line));
            if (std::find(added.begin(), added.end(), area) != added.end()) continue;
            added.push_back(area);
            AddUpdateRect(area);
        }
    }
}

bool TsxCustomScene::DesignMovingOrResizing() const {
    return std::any_of(FDesignDragState.begin(), FDesignDragState.begin() + ddRotate, [](bool Flag) { return Flag; });
}
