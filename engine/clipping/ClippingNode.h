#pragma once
// A node whose children are meant to show only where its stencil draws. The stencil is not a child: it is
// held with a reference, enters and exits with the clipping node, and is swapped with retain and release.
// Stencils are kept, not rasterised; the drawing is recorded.
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);

    // --- stencil ------------------------------------------------------------------------------------
    // The old stencil exits (when running) and is released; the new one is retained and enters.
    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil.get(); }
    // Stencil pixels with alpha above the threshold clip; 1 keeps the whole stencil shape.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    // Shows the children outside the stencil instead.
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }

    // --- life cycle ---------------------------------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // Records the clipping node with the renderer.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ClippingNode() = default;

private:
    RefPtr<Node> _stencil;
    float _alphaThreshold = 1.f;
    bool _inverted = false;
};

}  // namespace engine
