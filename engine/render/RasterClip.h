#pragma once
// Clips the active raster target, while it lives, to the axis-aligned box of a rectangle of a node's
// space; nothing without a target. Held on the stack around the drawing of a subtree.
#include "engine/base/Geometry.h"
#include "engine/base/Mat4.h"

namespace engine {

class RasterTarget;

class RasterClip {
public:
    RasterClip(const Rect& region, const Mat4& transform);
    ~RasterClip();
    RasterClip(const RasterClip&) = delete;
    RasterClip& operator=(const RasterClip&) = delete;

private:
    RasterTarget* _target;
};

}  // namespace engine
