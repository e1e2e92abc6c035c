#pragma once
// A stencil clipping node laid out in a layout file: its child with tag 9999, a sprite, gives the stencil
// shape. When loaded the sprite is hidden and a new sprite on its texture (with its anchor point, scale
// and position) becomes the stencil; pixels under alpha 0.05 clip away.
#include "UI/LayoutLoader.h"
#include "engine/clipping/ClippingNode.h"
#include "engine/layout/NodeLoaderListener.h"

class CustomClippingNode : public engine::ClippingNode, public engine::NodeLoaderListener {
public:
    static constexpr int kStencilSpriteTag = 9999;
    static constexpr float kAlphaThreshold = 0.05f;

    ENGINE_CREATE_FUNC(CustomClippingNode)
    // Without a usable stencil sprite it logs the failed check and clips nothing.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    CustomClippingNode() = default;
};

// Makes the layout class "ClippingNode" of the game's loader library.
using CustomClippingNodeLoader = LayoutLoader<CustomClippingNode, engine::NodeLoader>;
