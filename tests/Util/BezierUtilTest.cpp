/*
 * Runs the flights made by BezierUtil on a node in the scene and compares the sampled positions
 * with a cubic Bezier curve worked out here. The tests pin the control points of both kinds of
 * flight at rate 1, the acceleration at rate 2, and the null result for a missing node.
 */
#include "Util/BezierUtil.h"

#include "engine/actions/ActionInterval.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Vec2;

// The four weights add up to 1 for any t. The reward flight below at t = 0.5 gives (230, 443.75).
Vec2 cubic(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t) {
    const float u = 1.f - t;
    return p0 * (u * u * u) + p1 * (3.f * u * u * t) + p2 * (3.f * u * t * t) + p3 * (t * t * t);
}

class BezierUtilTest : public testkit::GameTest {
protected:
    engine::Node* nodeAt(const Vec2& position) {
        engine::Node* node = engine::Node::create();
        node->setPosition(position);
        scene()->addChild(node);
        return node;
    }
    // Runs the one-second flight and samples the node's position every quarter second.
    std::vector<Vec2> flight(engine::Node* node, engine::ActionInterval* action) {
        node->runAction(action);
        std::vector<Vec2> samples;
        for (int i = 0; i < 4; ++i) {
            // One step of 0.25 s per sample, so samples[1] is at half time and samples[3] at the
            // end of the flight.
            step(1, 0.25f);
            samples.push_back(node->getPosition());
        }
        return samples;
    }
};

struct FlightCase {
    const char* name;
    bool getEffect;
    Vec2 firstControl;
    Vec2 secondControl;
};

TEST_F(BezierUtilTest, ControlPointsFollowTheTarget) {
    const Vec2 start(100.f, 50.f);
    const Vec2 target(300.f, 500.f);
    // From start to target is 200 across and 450 up. The reward flight has its control points at
    // 0.6 and 0.8 of the way across, at the target's height; the get effect has them at 0.7 and
    // 0.925, at the start's height.
    const FlightCase cases[] = {
        {"reward flight", false, Vec2(220.f, 500.f), Vec2(260.f, 500.f)},
        {"icon get effect", true, Vec2(240.f, 50.f), Vec2(285.f, 50.f)},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* node = nodeAt(start);
        engine::ActionInterval* action = c.getEffect ? BezierUtil::accelBezierToGetEffect(node, 1.f, target, 1.f)
                                                     : BezierUtil::accelBezierTo(node, 1.f, target, 1.f);
        ASSERT_NE(action, nullptr);
        const std::vector<Vec2> samples = flight(node, action);
        // Rate 1 leaves time linear, so elapsed seconds serve directly as the curve's t.
        for (int i = 0; i < 4; ++i) {
            const Vec2 expected = cubic(start, c.firstControl, c.secondControl, target, 0.25f * (i + 1));
            EXPECT_TRUE(samples[i].equals(expected, 1e-2f))
                << "at " << 0.25f * (i + 1) << ": " << samples[i].x << "," << samples[i].y;
        }
    }
}

TEST_F(BezierUtilTest, RateAcceleratesTheFlight) {
    const Vec2 start(100.f, 50.f);
    const Vec2 target(300.f, 500.f);
    engine::Node* node = nodeAt(start);
    const std::vector<Vec2> samples = flight(node, BezierUtil::accelBezierTo(node, 1.f, target, 2.f));
    // Half the time gone is a quarter of the curve with an ease-in of rate 2.
    EXPECT_TRUE(samples[1].equals(cubic(start, Vec2(220.f, 500.f), Vec2(260.f, 500.f), target, 0.25f), 1e-2f));
    // The rate changes the pace only: the node still arrives after one second.
    EXPECT_TRUE(samples[3].equals(target));
}

TEST_F(BezierUtilTest, NoNodeGivesNoAction) {
    EXPECT_EQ(BezierUtil::accelBezierTo(nullptr, 1.f, Vec2(1.f, 1.f), 2.f), nullptr);
    EXPECT_EQ(BezierUtil::accelBezierToGetEffect(nullptr, 1.f, Vec2(1.f, 1.f), 2.f), nullptr);
}

}  // namespace
