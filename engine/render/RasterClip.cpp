/*
 * Pushes a clip box on the active raster target in the constructor and pops it in the destructor,
 * so nested clips unwind in reverse order.
 */
#include "engine/render/RasterClip.h"

#include "engine/core/Director.h"
#include "engine/render/Raster.h"

namespace engine {

namespace {

// The region's box in the pixels of the raster.
Rect regionInPixels(const Rect& region, const Mat4& transform) {
    const Vec2 corners[4] = {
        transform.transformPoint(Vec2(region.getMinX(), region.getMinY())),
        transform.transformPoint(Vec2(region.getMaxX(), region.getMinY())),
        transform.transformPoint(Vec2(region.getMinX(), region.getMaxY())),
        transform.transformPoint(Vec2(region.getMaxX(), region.getMaxY())),
    };
    // Starting from a corner rather than from a rect at the origin keeps the origin out of the
    // box.
    Rect box(corners[0], Size::ZERO);
    for (const Vec2& corner : corners) box = box.unionWithRect(Rect(corner, Size::ZERO));
    const float scale = Director::getInstance()->getContentScaleFactor();
    return Rect(box.origin * scale, box.size * scale);
}

}  // namespace

RasterClip::RasterClip(const Rect& region, const Mat4& transform) : _target(Raster::getActiveTarget()) {
    if (_target) _target->pushClip(regionInPixels(region, transform));
}

RasterClip::~RasterClip() {
    // This is the target remembered at construction, so push and pop pair up even if another
    // target has become active since.
    if (_target) _target->popClip();
}

}  // namespace engine
