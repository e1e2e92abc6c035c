#pragma once
// A node whose children show only inside a rectangle of its own space. The CPU raster clips to the
// rectangle's axis-aligned box in the target while the node's subtree is drawn.
#include "engine/core/Node.h"

namespace engine {

class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    void setClippingRegion(const Rect& region) { _clippingRegion = region; }
    const Rect& getClippingRegion() const { return _clippingRegion; }
    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    using Node::visit;

protected:
    ClippingRectangleNode() = default;

private:
    Rect _clippingRegion;
    bool _clippingEnabled = true;
};

}  // namespace engine
