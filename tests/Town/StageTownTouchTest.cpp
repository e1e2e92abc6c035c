// The town stage's share of a touch, through the real dispatcher: what it refuses, the end of a touch
// with its one-shot callback and the guide arrows, the touched tile and the focus hand-over.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/Touch.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/MapObjects.h"
#include "tests/Town/Vec2Printer.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

// Screen positions. kGround and kElsewhere must lie over different tiles, which the touched-tile
// test asserts before it relies on them.
const Vec2 kGround(400.f, 250.f);
const Vec2 kElsewhere(100.f, 60.f);
const Vec2 kObjectAt(200.f, 100.f);
// Ten right and ten up of kObjectAt, so inside the 40 by 40 box at map scale 1. A further 20 to
// the right, as in the focus test, is still inside.
const Vec2 kOnObject(210.f, 110.f);

// A map object hit on its 40 by 40 box, recording what reaches it.
class Probe : public MapObject {
public:
    // isSelected measures against the content size, so a probe can be hit only once that is set.
    static Probe* create() {
        Probe* object = created(new Probe());
        object->setContentSize(engine::Size(40.f, 40.f));
        return object;
    }
    // The comma counts the call first and then returns true, so the probe reports the touch as
    // handled.
    bool quonTouchMoved(engine::Touch*) override { return ++moved, true; }
    bool quonTouchEnded(engine::Touch*) override { return ++ended, true; }
    void onTouchLost() override { ++lost; }
    void onTouched(engine::Touch*) override {}
    // The location is brought into the probe's own space first, so the map's scroll and scale are
    // already accounted for. At scale 1, kOnObject becomes (10, 10), inside the box from (0, 0) to
    // (40, 40).
    bool isSelected(const Vec2& location) override {
        return engine::Rect(Vec2(), getContentSize()).containsPoint(convertToNodeSpace(location));
    }
    int moved = 0;
    int ended = 0;
    int lost = 0;
};

// Each test drives the stage with injected fingers and reads the result from its focus, touch
// count, touched tile and guide-arrow flag, or from counters in probes and callbacks. A test that
// loops over cases has to bring the stage back to an idle, accepting state before the next case.
class StageTownTouchTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage = townStage(false);
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use the
        // map layer without checking it again.
        ASSERT_NE(stage->getTownMapLayer(), nullptr);
    }

    // A map object whose box starts at kObjectAt on the screen.
    Probe* placed() {
        Probe* object = Probe::create();
        // The probe goes on the map first, because the screen point is converted through its
        // parent. Two probes placed in one test cover the same box.
        testkit::putOnMap(stage->getTownMapLayer(), object);
        object->setPosition(object->getParent()->convertToNodeSpace(kObjectAt));
        return object;
    }

    // A callback that counts its runs and may do more.
    engine::CallFunc* counting(int& runs, std::function<void()> more = nullptr) {
        // The counter is captured by reference and has to outlive the action, while `more` is
        // copied into it. The count goes up before `more` runs, so a callback that arms another
        // one is already counted.
        return engine::CallFunc::create([&runs, more] {
            ++runs;
            if (more) more();
        });
    }

    StageTown* stage = nullptr;
};

// Each case arms a callback, blocks the stage, offers it a touch and lifts the block. The callback
// must still be waiting then, and the tap that follows runs it.
TEST_F(StageTownTouchTest, RefusedTouchesReachNothingAndRunNoEndCallback) {
    // `undo` takes back exactly what `refuse` did, so the tap after it is accepted and the next
    // case starts unblocked.
    struct Case {
        const char* label;
        std::function<void(StageTown*)> refuse;
        std::function<void(StageTown*)> undo;
    };
    const Case cases[] = {
        {"all touches locked", [](StageTown* s) { s->lockAllTouch(); }, [](StageTown* s) { s->unlockAllTouch(); }},
        {"tutorial layer shown", [](StageTown* s) { s->createTutorialLayer(); },
         [](StageTown* s) { s->removeTutorialLayer(); }},
        {"opening tutorial not done", [](StageTown*) { TutorialMgr::instance()->setOpeningCompleted(false); },
         [](StageTown*) { TutorialMgr::instance()->setOpeningCompleted(true); }},
    };
    int runs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        stage->setOnTouchEndEvent(counting(runs));
        c.refuse(stage);
        // The touch is built by hand and given straight to the stage, because the return value of
        // onTouchBegan is what shows the refusal.
        engine::RefPtr<engine::Touch> touch = engine::Touch::create();
        touch->setTouchInfo(0, kGround, kGround);
        EXPECT_FALSE(stage->onTouchBegan(touch.get(), nullptr));
        EXPECT_EQ(stage->getTouchCount(), 0);
        EXPECT_EQ(stage->getFocusedLayer(), nullptr);
        c.undo(stage);
        EXPECT_EQ(runs, 0);
        testkit::tapAt(kGround);
        EXPECT_EQ(runs, 1) << "the next accepted touch runs it";
        runs = 0;
        // An accepted tap leaves the map layer focused after the finger lifts. Without this reset
        // the next case would find that focus where it expects none.
        stage->resetFocusedLayer();
    }
    // This lock stays on. The log line shows that a tap sent through the dispatcher meets the same
    // refusal as the direct call above.
    stage->lockAllTouch();
    testkit::tapAt(kGround);
    EXPECT_TRUE(engineLogContains("All touch is locked."));
}

// The lock is a flag and not a count: after two locks and one unlock the tap is accepted and
// focuses the map layer.
TEST_F(StageTownTouchTest, OneUnlockEndsEveryLock) {
    stage->lockAllTouch();
    stage->lockAllTouch();
    stage->unlockAllTouch();
    EXPECT_FALSE(stage->isAllTouchLocked());
    testkit::tapAt(kGround);
    EXPECT_EQ(stage->getFocusedLayer(), stage->getTownMapLayer());
}

// `firstEnd` stops at the moment the callback is due, so the first check pins the time and not
// just the number. `rest` lifts what is still down, and one more tap shows that the callback does
// not run again.
TEST_F(StageTownTouchTest, EndCallbackRunsOnceAtTheEndOfTheNextTouch) {
    struct Case {
        const char* label;
        std::function<void()> firstEnd;  // ends with the moment the callback runs
        std::function<void()> rest;
    };
    const Case cases[] = {
        {"tap", [] { testkit::tapAt(kGround); }, [] {}},
        {"drag", [] { testkit::drag(kGround, kElsewhere); }, [] {}},
        // A pinch runs it when its first finger lifts.
        {"pinch",
         [] {
             testkit::touchDown(0, kGround);
             testkit::touchDown(1, kElsewhere);
             testkit::touchMove(1, kElsewhere + Vec2(30.f, 0.f));
             // Finger 1 is still down here, yet the count is already expected to be 1. Lifting
             // that finger in `rest` must not raise it to 2.
             testkit::touchUp(0);
         },
         [] { testkit::touchUp(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        int runs = 0;
        stage->setOnTouchEndEvent(counting(runs));
        stage->setOnTouchEndEvent(nullptr);  // keeps the stored one
        c.firstEnd();
        EXPECT_EQ(runs, 1);
        c.rest();
        testkit::tapAt(kGround);
        EXPECT_EQ(runs, 1);
    }
}

// The slot must be emptied before the stored action runs. Emptying it afterwards would wipe the
// action armed during the run, and `second` would stay 0.
TEST_F(StageTownTouchTest, CallbackThatArmsTheNextOneWhileItRunsKeepsIt) {
    int first = 0;
    int second = 0;
    // Nothing holds this action until the first one runs and stores it, so no step() may come in
    // between and drain the autorelease pool.
    engine::CallFunc* next = counting(second);
    stage->setOnTouchEndEvent(counting(first, [this, next] { stage->setOnTouchEndEvent(next); }));
    testkit::tapAt(kGround);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the new callback waits for the next touch";
    testkit::tapAt(kGround);
    EXPECT_EQ(second, 1);

    // One that arms itself again runs at every touch and outlives its own runs.
    int again = 0;
    engine::CallFunc* self = nullptr;
    // `self` is captured by reference because it is still null when the lambda is made. A copy
    // would pass that null to the stage, which keeps what it has and arms nothing.
    self = counting(again, [this, &self] { stage->setOnTouchEndEvent(self); });
    stage->setOnTouchEndEvent(self);
    for (int tap = 1; tap <= 3; ++tap) {
        step();  // the autorelease pool drains: only the slot holds it
        testkit::tapAt(kGround);
        EXPECT_EQ(again, tap);
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(StageTownTouchTest, PinchAndDragLeaveTheGuideArrowsAndATapTakesThemOff) {
    Probe* object = placed();
    // A plain node under the arrow's tag is enough, since the arrow is taken off by its tag. The
    // flag is separate state and is set on its own below.
    object->addChild(engine::Node::create(), 0, StageTown::kGuideArrowTag);
    stage->setGuideArrowsShown(true);

    testkit::pinch(kGround, 60.f, 120.f);
    EXPECT_TRUE(stage->isGuideArrowsShown());
    EXPECT_NE(object->getChildByTag(StageTown::kGuideArrowTag), nullptr);
    // The map layer itself tells a drag: it is still dragging when the finger lifts.
    testkit::drag(kGround, kElsewhere);
    step(120);  // the glide ends
    EXPECT_TRUE(stage->isGuideArrowsShown());
    EXPECT_NE(object->getChildByTag(StageTown::kGuideArrowTag), nullptr);

    testkit::tapAt(kElsewhere);
    EXPECT_FALSE(stage->isGuideArrowsShown());
    EXPECT_EQ(object->getChildByTag(StageTown::kGuideArrowTag), nullptr);
}

// The fingers start 60 apart, and the first move, to 70, only sets the span to compare with. Going
// to 120 zooms in. Going back to 90 zooms out again from there, although 90 is still wider than
// the starting 70.
TEST_F(StageTownTouchTest, PinchReachesTheMapFromItsFirstMoveOn) {
    TownMapLayer* map = stage->getTownMapLayer();
    const float before = map->getMapScale();
    testkit::touchDown(0, kGround);
    testkit::touchDown(1, kGround + Vec2(60.f, 0.f));
    testkit::touchMove(1, kGround + Vec2(70.f, 0.f));  // the pinch's starting span
    EXPECT_FLOAT_EQ(map->getMapScale(), before);
    testkit::touchMove(1, kGround + Vec2(120.f, 0.f));
    const float zoomed = map->getMapScale();
    EXPECT_GT(zoomed, before) << "fingers apart zoom in";
    testkit::touchMove(1, kGround + Vec2(90.f, 0.f));
    EXPECT_LT(map->getMapScale(), zoomed);
    testkit::touchUp(1);
    testkit::touchUp(0);
    EXPECT_FALSE(stage->isZooming());
}

TEST_F(StageTownTouchTest, TouchedTileIsTheTileUnderTheLatestFinger) {
    // The refresh returns true only when the tile changes. Calling it directly gives the expected
    // tiles without writing tile coordinates into the test.
    ASSERT_TRUE(stage->refreshTouchedTilePos(kGround));
    const Vec2 underGround = stage->getTouchedTilePos();
    EXPECT_FALSE(stage->refreshTouchedTilePos(kGround)) << "the same tile again";
    // This also leaves the stage on the other tile, so the first finger on kGround has a change to
    // make.
    ASSERT_TRUE(stage->refreshTouchedTilePos(kElsewhere));
    const Vec2 underElsewhere = stage->getTouchedTilePos();
    ASSERT_NE(underGround, underElsewhere);

    testkit::touchDown(0, kGround);
    EXPECT_EQ(stage->getTouchedTilePos(), underGround);
    testkit::touchDown(1, kElsewhere);
    testkit::touchDown(2, kGround);
    EXPECT_EQ(stage->getTouchedTilePos(), underGround) << "a third finger still sets it";
    EXPECT_EQ(stage->getTouchCount(), 3);
    // All three fingers are lifted before the stage leaves the scene, so the tap on the bare stage
    // begins with no finger down.
    for (int finger : {0, 1, 2}) testkit::touchUp(finger);

    // Without a map the tile stays as it was.
    StageTown* bare = StageTown::create();
    // The fixture's stage leaves first, so the tap goes to the bare one. `stage` must not be used
    // after this line.
    stage->removeFromParent();
    scene()->addChild(bare);
    testkit::tapAt(kGround);
    EXPECT_EQ(bare->getTouchedTilePos(), Vec2());
    EXPECT_FALSE(bare->refreshTouchedTilePos(kGround));
    EXPECT_TRUE(engineLogContains("m_mapLayer is nullptr."));
}

TEST_F(StageTownTouchTest, FocusHandedOverMidTouchTakesTheRestOfIt) {
    Probe* moving = placed();
    moving->setMovable();
    Probe* other = placed();
    other->setVisible(false);  // never hit by the search
    testkit::touchDown(0, kOnObject);
    // Both probes cover this point, but the hidden one is passed over, so the visible one takes
    // the focus.
    ASSERT_EQ(stage->getFocusedLayer(), moving);

    // The first argument has to be the current focus and the second the layer to take over. A call
    // that breaks either rule leaves the focus alone and does not tell the focused object that it
    // lost the touch.
    stage->replaceFocusedLayer(other, moving);  // not the focus: nothing changes
    stage->replaceFocusedLayer(moving, nullptr);
    EXPECT_TRUE(engineLogContains("newLayer is NULL"));
    EXPECT_EQ(stage->getFocusedLayer(), moving);
    EXPECT_EQ(moving->lost, 0);

    stage->replaceFocusedLayer(moving, other);
    EXPECT_EQ(stage->getFocusedLayer(), other);
    EXPECT_EQ(moving->lost, 1);
    // `other` is hidden and was never hit, yet it gets the move and the end: after the hand-over
    // the focus alone decides where the touch goes.
    testkit::touchMove(0, kOnObject + Vec2(20.f, 0.f));
    testkit::touchUp(0);
    EXPECT_EQ(other->moved, 1);
    EXPECT_EQ(other->ended, 1);
    EXPECT_EQ(moving->moved, 0);
    EXPECT_EQ(moving->ended, 0);
}

}  // namespace
