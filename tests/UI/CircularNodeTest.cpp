#include "UI/CircularNode.h"

#include <cmath>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/draw/DrawNode.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vec2;

constexpr float kRadius = 50.f;
constexpr const char* kDegeneratePolygonLog = "a polygon needs three vertices";

class CircularNodeTest : public testkit::EngineTest {
protected:
    CircularNode* addWipe() {
        CircularNode* wipe = CircularNode::create(kRadius, engine::Node::create());
        if (wipe) scene()->addChild(wipe);
        return wipe;
    }
    static engine::CallFunc* counter(int& calls) {
        return engine::CallFunc::create([&calls] { ++calls; });
    }
    // The stencil's outline; empty when it draws nothing.
    static std::vector<Vec2> sector(CircularNode* wipe) {
        auto* stencil = dynamic_cast<engine::DrawNode*>(wipe->getStencil());
        if (!stencil || stencil->getPolygons().empty()) return {};
        return stencil->getPolygons().front().vertices;
    }
    // The arc point of the given degree clockwise from twelve o'clock.
    static Vec2 arcPoint(int degree) {
        const double theta = (90 - degree) * 0.017453292519943295;
        return Vec2(static_cast<float>(std::cos(theta) * kRadius), static_cast<float>(std::sin(theta) * kRadius));
    }
    static void expectSector(CircularNode* wipe, int degrees) {
        const std::vector<Vec2> points = sector(wipe);
        ASSERT_EQ(points.size(), static_cast<std::size_t>(degrees) + 2);
        EXPECT_EQ(points[0], Vec2(0.f, 0.f));
        EXPECT_EQ(points[1], Vec2(0.f, 0.f));
        for (int degree : {0, degrees / 2, degrees - 1}) {
            SCOPED_TRACE(degree);
            EXPECT_NEAR(points[degree + 2].x, arcPoint(degree).x, 1e-3f);
            EXPECT_NEAR(points[degree + 2].y, arcPoint(degree).y, 1e-3f);
        }
        auto* stencil = dynamic_cast<engine::DrawNode*>(wipe->getStencil());
        EXPECT_EQ(stencil->getLineWidth(), 2.f);
        EXPECT_EQ(stencil->getPolygons().front().fillColor, engine::Color4F(0.f, 1.f, 0.f, 1.f));
        EXPECT_EQ(stencil->getPolygons().front().borderWidth, 1.f);
    }
};

TEST_F(CircularNodeTest, ForwardSweepGrowsClockwiseFromTwelveToTheFullCircleAndCallsBackOnce) {
    CircularNode* wipe = addWipe();
    ASSERT_NE(wipe, nullptr);
    EXPECT_TRUE(sector(wipe).empty());  // nothing shows before a sweep
    int calls = 0;
    wipe->start(1.f, false, counter(calls));
    step(1, 0.033f);
    expectSector(wipe, 11);
    EXPECT_GT(sector(wipe).back().x, 0.f);  // clockwise: towards three o'clock
    stepSeconds(1.0);
    expectSector(wipe, 360);
    EXPECT_NEAR(sector(wipe).back().x, arcPoint(359).x, 1e-3f);
    EXPECT_EQ(calls, 1);
    stepSeconds(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sector(wipe).size(), 362u);
}

TEST_F(CircularNodeTest, ReverseSweepShrinksToHalfAfterHalfTheTime) {
    CircularNode* wipe = addWipe();
    ASSERT_NE(wipe, nullptr);
    wipe->start(2.f, true, nullptr);
    step(2, 0.5f);
    expectSector(wipe, 180);
    EXPECT_NEAR(sector(wipe).back().y, -kRadius, 0.01f);  // reaches six o'clock
}

// Nothing swept must clip the content away entirely, never hand the draw node a shape of the centre alone.
TEST_F(CircularNodeTest, NothingSweptIsAnEmptyStencil) {
    struct Case {
        const char* name;
        float totalTime;
        bool reverse;
        float stepTime;
        int frames;
        int callbacks;
    };
    const Case cases[] = {
        {"finished reverse sweep", 1.f, true, 0.5f, 3, 1},
        {"reverse sweep of no time", 0.f, true, 0.033f, 1, 1},
        {"first step of a long forward sweep", 100.f, false, 0.033f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CircularNode* wipe = addWipe();
        ASSERT_NE(wipe, nullptr);
        int calls = 0;
        wipe->start(c.totalTime, c.reverse, counter(calls));
        step(c.frames, c.stepTime);
        ASSERT_NE(dynamic_cast<engine::DrawNode*>(wipe->getStencil()), nullptr);
        EXPECT_TRUE(sector(wipe).empty());
        EXPECT_FALSE(engineLogContains(kDegeneratePolygonLog));
        EXPECT_EQ(calls, c.callbacks);
        wipe->removeFromParent();
    }
}

TEST_F(CircularNodeTest, ForwardSweepOfNoTimeShowsTheFullCircleAtOnce) {
    CircularNode* wipe = addWipe();
    ASSERT_NE(wipe, nullptr);
    int calls = 0;
    wipe->start(0.f, false, counter(calls));
    step(1, 0.033f);
    expectSector(wipe, 360);
    EXPECT_EQ(calls, 1);
}

TEST_F(CircularNodeTest, RestartBeginsAgainAndDropsTheEarlierCallbackUnrun) {
    CircularNode* wipe = addWipe();
    ASSERT_NE(wipe, nullptr);
    int first = 0;
    int second = 0;
    engine::RefPtr<engine::CallFunc> earlier(counter(first));
    wipe->start(1.f, false, earlier.get());
    step(10, 0.033f);
    wipe->start(1.f, false, counter(second));
    EXPECT_EQ(earlier->getReferenceCount(), 1u);  // only this test holds it now
    step(1, 0.033f);
    expectSector(wipe, 11);
    stepSeconds(1.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CircularNodeTest, CallbackMayRemoveTheNodeAndStartANewSweep) {
    CircularNode* removed = addWipe();
    ASSERT_NE(removed, nullptr);
    removed->start(0.f, false, engine::CallFunc::create([removed] { removed->removeFromParent(); }));
    step(1, 0.033f);
    EXPECT_TRUE(scene()->getChildren().empty());

    CircularNode* again = addWipe();
    ASSERT_NE(again, nullptr);
    int calls = 0;
    engine::RefPtr<engine::CallFunc> onSecondEnd(counter(calls));
    again->start(0.f, false,
                 engine::CallFunc::create([again, onSecondEnd] { again->start(1.f, false, onSecondEnd.get()); }));
    step(1, 0.033f);
    EXPECT_TRUE(sector(again).empty());  // the new sweep starts from nothing
    stepSeconds(1.1);
    EXPECT_EQ(calls, 1);
}

// Leaving the scene with cleanup drops every timer; coming back restarts only an unfinished forward sweep.
TEST_F(CircularNodeTest, ReenteringTheSceneResumesOnlyAnUnfinishedForwardSweep) {
    engine::RefPtr<CircularNode> forward(addWipe());
    engine::RefPtr<CircularNode> reverse(addWipe());
    ASSERT_TRUE(forward && reverse);
    forward->start(2.f, false, nullptr);
    reverse->start(2.f, true, nullptr);
    step(1, 0.25f);
    expectSector(forward.get(), 45);
    expectSector(reverse.get(), 315);
    forward->removeFromParentAndCleanup(true);
    reverse->removeFromParentAndCleanup(true);
    step(4, 0.25f);
    scene()->addChild(forward.get());
    scene()->addChild(reverse.get());
    step(1, 0.25f);
    expectSector(forward.get(), 90);  // went on from where it stood
    expectSector(reverse.get(), 315);
}

TEST_F(CircularNodeTest, ASecondContentKeepsTheFirstAsAChild) {
    CircularNode* wipe = addWipe();
    ASSERT_NE(wipe, nullptr);
    engine::Node* first = wipe->getClipNode();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), wipe);
    const unsigned int heldFirst = first->getReferenceCount();
    engine::Node* second = engine::Node::create();
    wipe->setClipNode(second);
    EXPECT_EQ(wipe->getClipNode(), second);
    EXPECT_EQ(first->getParent(), wipe);
    EXPECT_EQ(second->getParent(), wipe);
    EXPECT_EQ(first->getReferenceCount(), heldFirst - 1);  // let go, kept by the tree alone
}

}  // namespace
