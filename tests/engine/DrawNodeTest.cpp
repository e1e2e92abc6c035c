/*
 * Checks the draw node as a store of polygons that the renderer is told about when there is
 * something to draw. Vertices, colours and border width go in through drawPolygon, are read back
 * with getPolygons and vanish with clear. Bad input is refused with a line in the log. The last
 * test runs whole frames and looks for the node among the renderer's recorded draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Director.h"
#include "engine/draw/DrawNode.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color4F;
using engine::DrawNode;
using engine::Vec2;

class DrawNodeTest : public testkit::EngineTest {};

TEST_F(DrawNodeTest, KeepsCopiesOfItsPolygons) {
    DrawNode* node = DrawNode::create();
    Vec2 wedge[] = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10)};
    node->drawPolygon(wedge, 3, Color4F(1.f, 0.f, 0.f, 0.5f), 2.f, Color4F(0.f, 0.f, 1.f, 1.f));
    wedge[2] = Vec2(0, 10);  // the caller reuses its array for the next angle
    node->drawPolygon(wedge, 3, Color4F(0.f, 1.f, 0.f, 1.f), 0.f, Color4F(0.f, 0.f, 0.f, 0.f));

    const std::vector<DrawNode::Polygon>& polygons = node->getPolygons();
    ASSERT_EQ(polygons.size(), 2u);
    // The third vertex is still (10, 10), although the array has held (0, 10) there since the
    // second call.
    EXPECT_EQ(polygons[0].vertices, (std::vector<Vec2>{Vec2(0, 0), Vec2(10, 0), Vec2(10, 10)}));
    EXPECT_EQ(polygons[0].fillColor, Color4F(1.f, 0.f, 0.f, 0.5f));
    EXPECT_FLOAT_EQ(polygons[0].borderWidth, 2.f);
    EXPECT_EQ(polygons[0].borderColor, Color4F(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(polygons[1].vertices[2], Vec2(0, 10));

    node->clear();
    EXPECT_TRUE(node->getPolygons().empty());
}

TEST_F(DrawNodeTest, RefusesPolygonsOfFewerThanThreeVertices) {
    DrawNode* node = DrawNode::create();
    const Vec2 line[] = {Vec2(0, 0), Vec2(1, 1)};
    node->drawPolygon(line, 2, Color4F(), 1.f, Color4F());
    // A null array is refused even with a count of three, so the count alone is not trusted.
    node->drawPolygon(nullptr, 3, Color4F(), 1.f, Color4F());
    EXPECT_TRUE(node->getPolygons().empty());
    EXPECT_TRUE(engineLogContains("a polygon needs three vertices"));
}

// An empty node sits in the running scene and still records no draw; one polygon later it is
// recorded once per frame.
TEST_F(DrawNodeTest, IsRecordedOnlyWhileItHoldsShapes) {
    DrawNode* node = DrawNode::create();
    scene()->addChild(node);
    auto drawn = [node] {
        const auto nodes = engine::Director::getInstance()->getRenderer()->getDrawnNodes();
        return std::count(nodes.begin(), nodes.end(), node);
    };
    step();
    EXPECT_EQ(drawn(), 0);
    const Vec2 triangle[] = {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)};
    node->drawPolygon(triangle, 3, Color4F(), 0.f, Color4F());
    step();
    EXPECT_EQ(drawn(), 1);
}

}  // namespace
