// Fewer dirty rectangles for a drawing pass that got too many of them.
#pragma once

#include <vector>

#include "scene/sx_classes_geometry.h"

// Joins rectangles whose bounding rectangle is barely larger than the two
// together, the closest pair first, until no pair is left that would: the
// pieces a region cuts one rectangle into, or a row of neighbours with narrow
// gaps. The area grows by at most an eighth of each joined pair; lists longer
// than a few dozen rectangles are left as they are.
void sxJoinNeighbourRects(std::vector<TsxRect>& Rects);
