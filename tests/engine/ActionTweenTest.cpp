// Property actions land exactly on their end values in the frame where their duration is reached.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::ActionInterval;
using engine::Node;
using engine::Vec2;

using Reading = std::vector<float>;

// These readers turn a property into a list of floats, so that one loop can check actions of
// different kinds.
Reading positionOf(const Node* n) { return {n->getPositionX(), n->getPositionY()}; }
Reading scaleOf(const Node* n) { return {n->getScaleX(), n->getScaleY()}; }
// The angle is read as it is, not wrapped: turning by 45 from 350 reads 395.
Reading rotationOf(const Node* n) { return {n->getRotation()}; }
Reading opacityOf(const Node* n) { return {static_cast<float>(n->getOpacity())}; }

class ActionTween : public testkit::EngineTest {};

TEST_F(ActionTween, EndValuesAreExactWhenTheDurationIsReachedInSteppedFrames) {
    // Every node starts at (3.3, 7.7), scale 1.5, rotation 350 and opacity 200.
    const Vec2 start(3.3f, 7.7f);
    // The end point comes first, then the two control points, as the halfway formula in the table
    // shows.
    const engine::BezierConfig curve{Vec2(50.5f, 60.25f), Vec2(0.f, 100.f), Vec2(80.f, -40.f)};
    struct Case {
        const char* name;
        int frames;  // at 1/60
        std::function<ActionInterval*()> make;
        std::function<Reading(const Node*)> read;
        Reading halfway;
        float halfwayTolerance;
        Reading end;
    };
    // Halfway values follow from the start values. "Scale by" goes from 1.5 to 1.5 * 2 = 3 and 1.5
    // * 0.5 = 0.75, so halfway is 2.25 and 1.125. "Rotate to" takes 350 as -10 and turns 20
    // degrees through 0. The bounce has covered 0.765625 of its way at half time, while the
    // elastic scale is still 0.015625 below its start.
    const std::vector<Case> cases = {
        {"move to", 30, [] { return engine::MoveTo::create(0.5, Vec2(100.1f, -20.3f)); }, positionOf,
         {51.7f, -6.3f}, 1e-3f, {100.1f, -20.3f}},
        {"move by", 18, [] { return engine::MoveBy::create(0.3, Vec2(10.f, 5.f)); }, positionOf,
         {8.3f, 10.2f}, 1e-3f, {start.x + 10.f, start.y + 5.f}},
        {"scale to", 30, [] { return engine::ScaleTo::create(0.5, 2.5f); }, scaleOf, {2.f, 2.f}, 1e-4f,
         {2.5f, 2.5f}},
        {"scale by", 30, [] { return engine::ScaleBy::create(0.5, 2.f, 0.5f); }, scaleOf, {2.25f, 1.125f}, 1e-4f,
         {3.f, 0.75f}},
        {"rotate to, the short way", 30, [] { return engine::RotateTo::create(0.5, 10.f); }, rotationOf, {0.f},
         1e-3f, {10.f}},
        {"rotate by", 30, [] { return engine::RotateBy::create(0.5, 45.f); }, rotationOf, {372.5f}, 1e-3f,
         {395.f}},
        // Halfway: (P0 + 3 P1 + 3 P2 + P3) / 8.
        {"bezier", 42, [curve] { return engine::BezierTo::create(0.7, curve); }, positionOf,
         {(3.3f + 0.f + 240.f + 50.5f) / 8.f, (7.7f + 300.f - 120.f + 60.25f) / 8.f}, 1e-3f, {50.5f, 60.25f}},
        {"fade to", 30, [] { return engine::FadeTo::create(0.5, 100); }, opacityOf, {150.f}, 1.f, {100.f}},
        {"fade in", 30, [] { return engine::FadeIn::create(0.5); }, opacityOf, {227.5f}, 1.f, {255.f}},
        {"fade out", 30, [] { return engine::FadeOut::create(0.5); }, opacityOf, {100.f}, 1.f, {0.f}},
        {"bounce-eased move", 30,
         [] { return engine::EaseBounceOut::create(engine::MoveTo::create(0.5, Vec2(100.1f, -20.3f))); },
         positionOf, {3.3f + 96.8f * 0.765625f, 7.7f - 28.f * 0.765625f}, 1e-3f, {100.1f, -20.3f}},
        {"elastic-eased scale", 30, [] { return engine::EaseElasticIn::create(engine::ScaleTo::create(0.5, 2.5f)); },
         scaleOf, {1.5f - 0.015625f, 1.5f - 0.015625f}, 1e-4f, {2.5f, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setPosition(start);
        node->setScale(1.5f);
        node->setRotation(350.f);
        node->setOpacity(200);
        scene()->addChild(node);
        node->runAction(c.make());
        // The frame counts in the table are even, so this is exactly half of the duration.
        step(c.frames / 2);
        const Reading halfway = c.read(node);
        ASSERT_EQ(halfway.size(), c.halfway.size());
        for (std::size_t i = 0; i < halfway.size(); ++i) EXPECT_NEAR(halfway[i], c.halfway[i], c.halfwayTolerance);
        // Goes to the frame before the last, where the action must still be running; the single
        // step after it has to finish it.
        step(c.frames - c.frames / 2 - 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        step(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // Exact equality on purpose: interpolating with a summed time could miss the end by a
        // rounding error, so the last step has to give the end value itself.
        EXPECT_EQ(c.read(node), c.end);
        node->removeFromParent();
    }
}

}  // namespace
