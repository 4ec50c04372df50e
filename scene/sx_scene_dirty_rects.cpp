#include "scene/sx_scene_dirty_rects.h"

#include "scene/sx_classes_rects.h"

namespace {
// Beyond this, the search over every pair for every join costs more than
// painting the union saves.
constexpr size_t MaxRectsToJoin = 64;
// A join may add at most 1 / GrowthDivisor of the two rectangles' own area.
constexpr double GrowthDivisor = 8;

double Area(const TsxRect& R) { return static_cast<double>(sxRectWidth(R)) * sxRectHeight(R); }
}  // namespace

void sxJoinNeighbourRects(std::vector<TsxRect>& Rects) {
    if (Rects.size() > MaxRectsToJoin) return;
    while (Rects.size() > 1) {
        size_t bestI = 0, bestJ = 0;
        double bestGrowth = 0;
        bool found = false;
        for (size_t i = 0; i < Rects.size(); ++i)
            for (size_t j = i + 1; j < Rects.size(); ++j) {
                const double own = Area(Rects[i]) + Area(Rects[j]);
                const double growth = Area(sxUnionRect(Rects[i], Rects[j])) - own;
                if (growth * GrowthDivisor > own || (found && growth >= bestGrowth)) continue;
                bestI = i;
                bestJ = j;
                bestGrowth = growth;
                found = true;
            }
        if (!found) return;
        Rects[bestI] = sxUnionRect(Rects[bestI], Rects[bestJ]);
        Rects.erase(Rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}
