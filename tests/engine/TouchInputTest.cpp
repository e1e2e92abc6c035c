// Touches entering the engine: host pixels through the GL view, design points from the test kit, and the
// touch objects that follow each finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/EventTouch.h"
#include "engine/events/TouchInput.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Event;
using engine::EventListenerTouchOneByOne;
using engine::EventTouch;
using engine::Node;
using engine::Touch;
using engine::TouchInput;
using engine::Vec2;

// What one began, move or end showed of its touch.
struct Seen {
    // 'b' for began, 'm' for moved and 'e' for ended, so a test can read the order of the
    // callbacks.
    char code;
    int id;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
    Vec2 delta;
    Vec2 inView;
    // Kept only to compare identity between callbacks; the tests do not dereference it, so the
    // object need not outlive its callback.
    const Touch* touch;
};

class TouchInputTest : public testkit::EngineTest {
protected:
    // A claiming listener on a node; it claims only touches inside the node's box when `onlyInside`.
    Node* watchedNode(bool onlyInside) {
        Node* node = Node::create();
        scene()->addChild(node);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, node, onlyInside](Touch* t, Event*) {
            // A refused touch records nothing, and the listener gets no move or end for it, so
            // `seen` stays empty when a touch lands outside the box.
            if (onlyInside && !node->getBoundingBox().containsPoint(t->getLocation())) return false;
            see('b', t);
            return true;
        };
        listener->onTouchMoved = [this](Touch* t, Event*) { see('m', t); };
        listener->onTouchEnded = [this](Touch* t, Event*) { see('e', t); };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    // Copies the values during the callback, because one Touch object serves a finger from down to
    // up and would later show only its last state.
    void see(char code, const Touch* t) {
        seen.push_back({code, t->getID(), t->getLocation(), t->getPreviousLocation(), t->getStartLocation(),
                        t->getDelta(), t->getLocationInView(), t});
    }

    // Feeds in raw host pixels, with y counted down from the top, where the kit's touch helpers
    // take design points with y counted up.
    static void pixels(EventTouch::EventCode code, int finger, const Vec2& pixel) {
        TouchInput::getInstance()->touchesInPixels(code, {{finger, pixel}});
    }

    std::vector<Seen> seen;
};

// The view halves the pixels and flips y, so a point is x / 2 and 320 - y / 2: pixel (200, 100)
// gives 100 and 320 - 50 = 270.
struct PixelCase {
    const char* name;
    Vec2 pixel;
    Vec2 point;
};

class TouchPixelTable : public TouchInputTest, public ::testing::WithParamInterface<PixelCase> {};

// The kit's view: a 1136x640 frame over a 568x320 design, scale 2 on both axes.
TEST_P(TouchPixelTable, AHostPixelTouchReachesTheNodeAtItsDesignPoint) {
    Node* node = watchedNode(true);
    // With the anchor in the middle the box reaches 2 units to each side of the expected point, so
    // a touch converted without the flip or the scale misses it and is not claimed.
    node->setContentSize(engine::Size(4.f, 4.f));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(GetParam().point);

    pixels(EventTouch::EventCode::BEGAN, 0, GetParam().pixel);

    // Must stop the test when nothing was claimed, since the lines below index `seen[0]`.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].location.equals(GetParam().point));
    EXPECT_EQ(seen[0].inView, GetParam().pixel);
}

INSTANTIATE_TEST_SUITE_P(Touch, TouchPixelTable,
                         ::testing::Values(PixelCase{"TopLeft", Vec2(2.f, 2.f), Vec2(1.f, 319.f)},
                                           PixelCase{"BottomRight", Vec2(1134.f, 638.f), Vec2(567.f, 1.f)},
                                           PixelCase{"Inside", Vec2(200.f, 100.f), Vec2(100.f, 270.f)}),
                         testkit::CaseName());

TEST_F(TouchInputTest, DesignPointTouchesGetTheirViewPixels) {
    watchedNode(false);

    // The conversion the other way: x is 100 * 2 = 200 and y is (320 - 270) * 2 = 100.
    testkit::touchDown(0, Vec2(100.f, 270.f));

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].inView.equals(Vec2(200.f, 100.f)));
}

TEST_F(TouchInputTest, AFingerKeepsOneTouchWithItsStartPreviousAndDelta) {
    watchedNode(false);

    // Five callbacks follow, and the indices below count them: 0 is the down, 1 and 2 the moves, 3
    // the up, 4 the second down.
    testkit::touchDown(3, Vec2(10.f, 10.f));
    testkit::touchMove(3, Vec2(20.f, 10.f));
    testkit::touchMove(3, Vec2(30.f, 15.f));
    testkit::touchUp(3);
    testkit::touchDown(3, Vec2(50.f, 50.f));

    ASSERT_EQ(seen.size(), 5u);
    // The second down at index 4 is left out: it begins a new touch, and nothing here depends on
    // which object that gets.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(seen[i].touch, seen[0].touch);
    EXPECT_EQ(seen[0].id, 3);
    // A down has no earlier position, so its previous location is its own.
    EXPECT_EQ(seen[0].previous, Vec2(10.f, 10.f));
    EXPECT_EQ(seen[2].previous, Vec2(20.f, 10.f));
    EXPECT_EQ(seen[2].start, Vec2(10.f, 10.f));
    // Delta is measured from the previous event, (30 - 20, 15 - 10), and not from the start, which
    // would give (20, 5).
    EXPECT_EQ(seen[2].delta, Vec2(10.f, 5.f));
    // The up is sent without a point, so it reports where the last move left the finger.
    EXPECT_EQ(seen[3].location, Vec2(30.f, 15.f));
    EXPECT_EQ(seen[4].start, Vec2(50.f, 50.f));
    EXPECT_EQ(seen[4].previous, Vec2(50.f, 50.f));
    // The first up freed the finger and the second down took it again, so one is held at this
    // point.
    EXPECT_EQ(TouchInput::getInstance()->getFingersDown(), 1u);
}

TEST_F(TouchInputTest, EventsForAFingerInTheWrongStateAreIgnoredWithALog) {
    watchedNode(false);

    testkit::touchMove(4, Vec2(10.f, 10.f));
    testkit::touchDown(4, Vec2(10.f, 10.f));
    testkit::touchDown(4, Vec2(20.f, 20.f));
    testkit::touchUp(4);
    testkit::touchUp(4);

    // Only the first down and the first up get through. The end is still at (10, 10), which shows
    // that the refused second down did not move the touch.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].code, 'b');
    EXPECT_EQ(seen[1].code, 'e');
    EXPECT_EQ(seen[1].location, Vec2(10.f, 10.f));
    EXPECT_TRUE(engineLogContains("touch moved for finger 4, which is not down"));
    EXPECT_TRUE(engineLogContains("touch began for finger 4, which is already down"));
    EXPECT_TRUE(engineLogContains("touch ended for finger 4, which is not down"));
}

TEST_F(TouchInputTest, TapHitsTheWorldCentreOfANode) {
    watchedNode(false);
    Node* parent = Node::create();
    parent->setPosition(Vec2(100.f, 100.f));
    parent->setScale(2.f);
    scene()->addChild(parent);
    Node* target = Node::create();
    target->setPosition(Vec2(10.f, 10.f));
    target->setContentSize(engine::Size(20.f, 10.f));
    parent->addChild(target);

    testkit::tap(target);

    ASSERT_EQ(seen.size(), 2u);
    // The target's centre is (10 + 20 / 2, 10 + 10 / 2) = (20, 15) in its parent; scaled by 2 and
    // moved by 100 it becomes (140, 130).
    EXPECT_TRUE(seen[0].location.equals(Vec2(140.f, 130.f)));
}

TEST_F(TouchInputTest, APinchMovesTwoFingersApartTogether) {
    watchedNode(false);

    // The distance grows from 100 to 200 in two steps, by way of 150. Half of it lies on each side
    // of x = 284, so finger 0 goes 234, 209, 184 and finger 1 goes 334, 359, 384.
    testkit::pinch(Vec2(284.f, 160.f), 100.f, 200.f, 2);

    std::vector<std::string> trace;
    for (const Seen& s : seen) {
        // Each entry is code, finger, '@' and whole x, for example "m0@209"; y is not part of the
        // trace.
        trace.push_back(std::string(1, s.code) + std::to_string(s.id) + "@" +
                        std::to_string(static_cast<int>(s.location.x)));
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"b0@234", "b1@334", "m0@209", "m1@359", "m0@184", "m1@384",
                                               "e0@184", "e1@384"}));
}

}  // namespace
