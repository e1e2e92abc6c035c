/*
 * Turns a node about a pivot and checks both its new position and its angle. The cases run through
 * one loop, each on a new node that starts at 30 degrees.
 */
#include "Util/RotateUtil.h"

#include "engine/core/Node.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Vec2;

class RotateUtilTest : public testkit::GameTest {};

struct RotationCase {
    Vec2 start;
    Vec2 pivot;
    float angle;
    Vec2 expected;
};

TEST_F(RotateUtilTest, TurnsClockwiseAboutThePivotAndSetsTheAngle) {
    // Only the offset from the pivot turns: (15, 5) is 10 right of (5, 5), so half a turn puts it
    // 10 left, at (-5, 5). A node on the pivot stays where it is but still takes the angle.
    const RotationCase cases[] = {
        {Vec2(10.f, 0.f), Vec2(0.f, 0.f), 90.f, Vec2(0.f, -10.f)},
        {Vec2(10.f, 0.f), Vec2(0.f, 0.f), -90.f, Vec2(0.f, 10.f)},
        {Vec2(15.f, 5.f), Vec2(5.f, 5.f), 180.f, Vec2(-5.f, 5.f)},
        {Vec2(3.f, 4.f), Vec2(3.f, 4.f), 45.f, Vec2(3.f, 4.f)},
    };
    for (const RotationCase& c : cases) {
        engine::Node* node = engine::Node::create();
        node->setPosition(c.start);
        node->setRotation(30.f);
        RotateUtil::rotateAroundPoint(node, c.pivot, c.angle);
        EXPECT_TRUE(node->getPosition().equals(c.expected, 1e-3f))
            << c.angle << ": " << node->getPosition().x << "," << node->getPosition().y;
        // Absolute, not added to the 30 it had.
        EXPECT_EQ(node->getRotation(), c.angle);
    }
    // A null node is ignored.
    RotateUtil::rotateAroundPoint(nullptr, Vec2(0.f, 0.f), 90.f);
}

}  // namespace
