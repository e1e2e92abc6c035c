/*
 * Creates an IntroLayer for a layout node through createNode(), leaving the rest of loading to the
 * engine's LayerLoader.
 */
#pragma once
// Makes the layout class "IntroLayer".
#include "Intro/IntroLayer.h"
#include "engine/layout/LayerLoader.h"

class IntroLayerLoader : public engine::LayerLoader {
public:
    ENGINE_CREATE_FUNC(IntroLayerLoader)
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return IntroLayer::create(); }

protected:
    IntroLayerLoader() = default;
};
