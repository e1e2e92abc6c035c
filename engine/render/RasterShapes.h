#pragma once
// A draw node's polygons in the CPU raster: each filled (even-odd) in its fill colour, then its border, the
// band within half the border width of its edges, in the border colour; colours with the node's displayed
// opacity, blended as sprites are.
#include "engine/base/Mat4.h"
#include "engine/render/RasterTarget.h"

namespace engine {

class DrawNode;

void drawShapes(RasterTarget& target, const Mat4& transform, const DrawNode& node);

}  // namespace engine
