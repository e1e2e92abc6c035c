/*
 * Checks a layer filled with one colour: what its create calls make of a four-byte colour and a
 * size, and how later size changes show. The second test also puts the layer in the scene and runs
 * a step before it looks through the renderer's drawn nodes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/LayerColor.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::LayerColor;
using engine::Size;

class LayerColorTest : public testkit::EngineTest {};

TEST_F(LayerColorTest, ColourBytesAndAlphaBecomeColourAndOpacity) {
    struct Case {
        const char* what;
        LayerColor* layer;
        Color3B color;
        uint8_t opacity;
        Size size;
    };
    // The first three bytes become the colour and the fourth the opacity. Without arguments the
    // layer is black with opacity 0, and without a size it measures 568 by 320.
    const Case cases[] = {
        {"default", LayerColor::create(), Color3B(0, 0, 0), 0, Size(568, 320)},
        {"colour", LayerColor::create(Color4B(10, 20, 30, 128)), Color3B(10, 20, 30), 128, Size(568, 320)},
        {"colour and size", LayerColor::create(Color4B(1, 2, 3, 4), 50, 40), Color3B(1, 2, 3), 4, Size(50, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.layer, nullptr);
        EXPECT_EQ(c.layer->getColor(), c.color);
        EXPECT_EQ(c.layer->getOpacity(), c.opacity);
        EXPECT_EQ(c.layer->getContentSize(), c.size);
        EXPECT_TRUE(c.layer->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(c.layer->getBlendFunc(), engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    }
}

TEST_F(LayerColorTest, ChangesSizeAndIsDrawn) {
    LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 255));
    layer->changeWidthAndHeight(30, 20);
    // Must leave the width alone: 30 by 20 becomes 30 by 25.
    layer->changeHeight(25);
    EXPECT_EQ(layer->getContentSize(), Size(30, 25));
    scene()->addChild(layer);
    step();
    const auto nodes = engine::Director::getInstance()->getRenderer()->getDrawnNodes();
    // A count of one rules out both a layer left undrawn and one drawn twice.
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), layer), 1);
}

}  // namespace
