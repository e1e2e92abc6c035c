/*
 * Keeps polygons by value and, while it holds any, records itself with the renderer rather than
 * painting here.
 */
#include "engine/draw/DrawNode.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!vertices || count < 3) {
        // A null array is logged as 0 vertices, whatever count was passed.
        log("DrawNode: a polygon needs three vertices (%d given)", vertices ? count : 0);
        return;
    }
    // The points are copied, so the caller's array need not outlive the call.
    _polygons.push_back(Polygon{std::vector<Vec2>(vertices, vertices + count), fillColor, borderWidth, borderColor});
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (renderer && !_polygons.empty()) renderer->addCommand(this, transform, drawnGlobalZOrder());
}

}  // namespace engine
