#pragma once
// A rectangle clipping node laid out in a layout file: when loaded it clips to its own content size.
#include "UI/LayoutLoader.h"
#include "engine/clipping/ClippingRectangleNode.h"
#include "engine/layout/NodeLoaderListener.h"

class CustomClippingRectangleNode : public engine::ClippingRectangleNode, public engine::NodeLoaderListener {
public:
    ENGINE_CREATE_FUNC(CustomClippingRectangleNode)
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    CustomClippingRectangleNode() = default;
};

// Makes the layout class "ClippingRectangleNode" of the game's loader library.
using CustomClippingRectangleNodeLoader = LayoutLoader<CustomClippingRectangleNode, engine::NodeLoader>;
