#pragma once
// A node that keeps the shapes drawn on it: each polygon is a copy of its vertices with fill colour,
// border width and border colour. Its drawing is recorded, and the CPU raster fills and borders the
// polygons (RasterShapes.h).
#include <vector>

#include "engine/base/Color.h"
#include "engine/core/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    struct Polygon {
        std::vector<Vec2> vertices;
        Color4F fillColor;
        float borderWidth = 0.f;
        Color4F borderColor;
    };

    ENGINE_CREATE_FUNC(DrawNode)

    // Fewer than three vertices draw nothing.
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    const std::vector<Polygon>& getPolygons() const { return _polygons; }
    void clear() { _polygons.clear(); }

    void setLineWidth(float width) { _lineWidth = width; }
    float getLineWidth() const { return _lineWidth; }

    // Records the node with the renderer when it holds shapes.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    DrawNode() = default;

private:
    std::vector<Polygon> _polygons;
    float _lineWidth = 1.f;
};

}  // namespace engine
