/*
 * Covers the two clipping nodes and the scroll view, from ownership to pixels. The stencil tests
 * follow reference counts and enter/exit state, since a stencil is held by its clipping node
 * without being added as a child. The raster tests draw a large red layer through a clip onto a
 * blue render texture, then sample pixels just inside and just outside the expected edges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/clipping/ClippingNode.h"
#include "engine/clipping/ClippingRectangleNode.h"
#include "engine/core/Director.h"
#include "engine/extensions/ScrollView.h"
#include "engine/render/RenderTexture.h"
#include "engine/sprites/LayerColor.h"
#include "tests/engine/RasterFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::ClippingNode;
using engine::ClippingRectangleNode;
using engine::Node;
using engine::Rect;
using engine::RefPtr;
using rasterfixtures::kBlue;
using rasterfixtures::kRed;
using rasterfixtures::readPixel;

class ClippingTest : public testkit::EngineTest {};

TEST_F(ClippingTest, StencilIsSwappedWithRetainAndRelease) {
    RefPtr<Node> first(Node::create());
    RefPtr<Node> second(Node::create());
    // Taken as a baseline so that the checks don't depend on how many references the pool and the
    // RefPtr hold. No frame is stepped in this test, as a pool drain would shift the counts.
    const unsigned int alone = first->getReferenceCount();

    ClippingNode* clipping = ClippingNode::create(first.get());
    EXPECT_EQ(clipping->getStencil(), first.get());
    EXPECT_EQ(first->getReferenceCount(), alone + 1);
    clipping->setStencil(second.get());
    EXPECT_EQ(first->getReferenceCount(), alone);
    EXPECT_EQ(second->getReferenceCount(), alone + 1);
    // Setting the same stencil again must leave the count balanced, neither leaking a reference
    // nor dropping one.
    clipping->setStencil(second.get());
    EXPECT_EQ(second->getReferenceCount(), alone + 1);
    clipping->setStencil(nullptr);
    EXPECT_EQ(second->getReferenceCount(), alone);
    EXPECT_EQ(clipping->getStencil(), nullptr);
}

TEST_F(ClippingTest, StencilEntersAndExitsWithItsClippingNode) {
    Node* stencil = Node::create();
    Node* stencilChild = Node::create();
    stencil->addChild(stencilChild);
    ClippingNode* clipping = ClippingNode::create(stencil);
    EXPECT_FALSE(stencil->isRunning());

    scene()->addChild(clipping);
    EXPECT_TRUE(stencil->isRunning());
    EXPECT_TRUE(stencilChild->isRunning());

    Node* next = Node::create();
    clipping->setStencil(next);  // swapped while running: the old one exits, the new one enters
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(next->isRunning());

    // Holds a reference of its own, so the node can still be queried after its parent lets go of
    // it.
    RefPtr<ClippingNode> kept(clipping);
    clipping->removeFromParent();
    EXPECT_FALSE(next->isRunning());
    // Leaving the tree makes the stencil exit but does not detach it.
    EXPECT_EQ(clipping->getStencil(), next);
}

TEST_F(ClippingTest, RectangleCutsTheRaster) {
    // With a scale factor of 1, one point is one pixel, so the tables below can list pixel
    // coordinates directly.
    engine::Director::getInstance()->setContentScaleFactor(1.f);
    struct Case {
        const char* what;
        bool enabled;
        float parentScale;
        std::vector<std::pair<int, int>> inside;
        std::vector<std::pair<int, int>> outside;
    };
    // The region (2, 2, 3, 3) of the clipping node, which stands at (1, 1) in its parent.
    const Case cases[] = {
        {"enabled", true, 1.f, {{3, 3}, {5, 5}}, {{2, 2}, {6, 6}, {3, 6}}},
        {"under a parent scaled by 2", true, 2.f, {{6, 6}, {11, 11}}, {{5, 5}, {12, 12}}},
        {"disabled", false, 1.f, {{1, 1}, {7, 7}}, {{0, 0}}},
    };
    // In the first case the region starts at 1 + 2 = 3 and ends before 6, so pixels 3 to 5 are
    // red. A parent scale of 2 doubles this to 6 up to 12, so 11 is the last red pixel. When
    // disabled, the layer shows from the node's position (1, 1) onwards and only (0, 0) stays
    // blue.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* parent = Node::create();
        parent->setScale(c.parentScale);
        ClippingRectangleNode* clipping = ClippingRectangleNode::create(Rect(2, 2, 3, 3));
        clipping->setClippingEnabled(c.enabled);
        clipping->setPosition(1.f, 1.f);
        parent->addChild(clipping);
        clipping->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 20, 20));

        engine::RenderTexture* target = engine::RenderTexture::create(16, 16);
        target->beginWithClear(0.f, 0.f, 1.f, 1.f);
        parent->visit();
        // Pixels are read before end(), while the texture is still the one being drawn to.
        for (const auto& [x, y] : c.inside) EXPECT_EQ(readPixel(x, y), kRed) << x << "," << y;
        for (const auto& [x, y] : c.outside) EXPECT_EQ(readPixel(x, y), kBlue) << x << "," << y;
        // Drawing after the clipping node is not clipped.
        engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 1, 1)->visit();
        // This pixel lies outside the clip region in every case, so it would stay blue if the clip
        // outlived the node's visit.
        EXPECT_EQ(readPixel(0, 0), kRed);
        target->end();
    }
}

TEST_F(ClippingTest, AScrollViewShowsItsContentOnlyInsideItsView) {
    engine::Director::getInstance()->setContentScaleFactor(1.f);
    // A view of 4 x 3 at (2, 2) onto a container of 20 x 20 moved by (-1, -1): the content covers the
    // whole target, the view only its own window.
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(4, 3));
    view->setPosition(2.f, 2.f);
    view->getContainer()->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 20, 20));
    view->setContentSize(engine::Size(20, 20));
    view->setContentOffset(engine::Vec2(-1.f, -1.f));

    engine::RenderTexture* target = engine::RenderTexture::create(16, 16);
    target->beginWithClear(0.f, 0.f, 1.f, 1.f);
    view->visit();
    // The window covers x from 2 to 5 and y from 2 to 4, so these are its opposite corners.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{2, 2}, {5, 4}}) {
        EXPECT_EQ(readPixel(x, y), kRed) << x << "," << y;
    }
    // The moved content begins at (1, 1) and spans 20 points, so it reaches all of these pixels.
    // They stay blue only because the view clips.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {6, 2}, {2, 5}, {10, 10}}) {
        EXPECT_EQ(readPixel(x, y), kBlue) << x << "," << y;
    }
    target->end();
}

}  // namespace
