/*
 * Drives a town stage with simulated fingers and checks which touch target gets the focus, which
 * callbacks reach it and when a pinch takes over. Probe targets laid over the game's touch classes
 * count the callbacks and give answers the test can script, so one test can make a target refuse
 * and see who is asked next. The fixture puts a stage with one building into the scene; the tests
 * then press, move and lift fingers by id and read the stage's focus and the counters. The opening
 * tutorial has to be marked complete before the first touch, or the town refuses it.
 */
#include "UI/LayerTouchDispatcher.h"

#include <utility>
#include <vector>

#include "engine/events/Touch.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/UILayer.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

// What reached a probe target, and what it answers.
struct TargetProbe {
    // A probe accepts everything by default, so a test sets only the answer it wants refused.
    bool began = true;  // the answers
    bool moved = true;
    bool ended = true;
    int beganCalls = 0;  // the calls
    int movedCalls = 0;
    int endedCalls = 0;
    int cancelledCalls = 0;
    int lostCalls = 0;
    // Counted by ProbeObject alone, and only for calls that turn the selection off.
    int deselected = 0;
    bool removeSelfOnBegan = false;
};

// The node's own box holds the world location.
bool boxHolds(const engine::Node* node, const Vec2& location) {
    // Converting into the node's own space takes in the scale and offset of its parents, so the
    // box can start at the local origin with the unscaled content size.
    return engine::Rect(Vec2(), node->getContentSize()).containsPoint(node->convertToNodeSpace(location));
}

// Answers from the probe without calling the base handler, so the base class's own touch handling
// does not run and cannot disturb the counts.
template <class Base>
class Probe : public Base {
public:
    TargetProbe probe;

    bool quonTouchBegan(engine::Touch*) override {
        ++probe.beganCalls;
        // The next line still reads a member after this removal, so the caller must hold a
        // reference to the target throughout the callback.
        if (probe.removeSelfOnBegan) this->removeFromParent();
        return probe.began;
    }
    bool quonTouchMoved(engine::Touch*) override {
        ++probe.movedCalls;
        return probe.moved;
    }
    bool quonTouchEnded(engine::Touch*) override {
        ++probe.endedCalls;
        return probe.ended;
    }
    bool quonTouchCancelled(engine::Touch*) override {
        ++probe.cancelledCalls;
        return true;
    }
    void onTouchLost() override { ++probe.lostCalls; }
};

// A building on the map, hit on its 40x40 box.
class ProbeObject : public Probe<MapObject> {
public:
    static ProbeObject* create(const Vec2& at) {
        ProbeObject* object = created(new ProbeObject());
        object->setContentSize(engine::Size(40.f, 40.f));
        object->setPosition(at);
        return object;
    }
    // The call is passed on after counting, so the object's real selection state stays in step.
    void setSelected(bool selected) override {
        if (!selected) ++probe.deselected;
        MapObject::setSelected(selected);
    }
    // Left empty so that a tap on the probe sets off none of the building's own reaction.
    void onTouched(engine::Touch*) override {}
    bool isSelected(const Vec2& location) override { return boxHolds(this, location); }
};

// A touch target directly on the stage, hit on its box.
class ProbeTarget : public Probe<LayerTouch> {
public:
    // The new target belongs to the autorelease pool, so a test has to add it to a parent to keep
    // it.
    static ProbeTarget* create(const engine::Rect& box) {
        auto* target = new ProbeTarget();
        target->init();
        target->autorelease();
        target->setContentSize(box.size);
        target->setPosition(box.origin);
        return target;
    }
    bool isSelected(const Vec2& location) override { return boxHolds(this, location); }
};

// Does not replace the hit test, unlike the other two probes: UILayer's own decides whether the
// screen is hit.
class ProbeScreen : public Probe<UILayer> {
public:
    ENGINE_CREATE_FUNC(ProbeScreen)
};

// The town stage, recording its pinch.
class ZoomStage : public StageTown {
public:
    ENGINE_CREATE_FUNC(ZoomStage)
    std::vector<std::pair<int, int>> zooms;  // finger ids of each onZoom
    int zoomEnds = 0;
    // Records the pair without calling the base, so the map keeps its scale and the building stays
    // under the same stage location.
    void onZoom(engine::Touch* first, engine::Touch* second) override {
        zooms.emplace_back(first->getID(), second->getID());
    }
    void onZoomEnd() override { ++zoomEnds; }
};

// Clear of the building, whose box starts at (100, 100), while the point for hitting it lies 20
// units in from that corner on both axes.
const Vec2 kGround(500.f, 300.f);
const Vec2 kBuildingAt(100.f, 100.f);
const Vec2 kOnBuilding(120.f, 120.f);

// The town stage starts the server client's worker thread.
class TouchDispatcherThread : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        // Before the opening tutorial ends the town takes no touch.
        TutorialMgr::instance()->setOpeningCompleted(true);
        stage = ZoomStage::create();
        stage->initTownMap();
        scene()->addChild(stage);
        map = stage->getTownMapLayer();
        // The position given here is provisional. The final one is converted through the
        // building's parent, which exists only after addObject().
        building = ProbeObject::create(kBuildingAt);
        map->addObject(building);
        // The map node is scaled: place the building so that its box starts at kBuildingAt on the stage.
        building->setPosition(building->getParent()->convertToNodeSpace(kBuildingAt));
    }

    // These are plain pointers that own nothing. A test that calls initTownMap() again must fetch
    // the new map from the stage, because this one is not updated.
    ZoomStage* stage = nullptr;
    TownMapLayer* map = nullptr;
    ProbeObject* building = nullptr;
};

// A plain dispatcher refuses a touch both when called directly and when it sits in the scene, and
// counts neither. The stage is removed first so that it cannot take the injected finger itself.
TEST_F(TouchDispatcherThread, OnlyTheTownStageRoutes) {
    LayerTouchDispatcher* plain = LayerTouchDispatcher::create();
    stage->removeFromParent();
    scene()->addChild(plain);
    engine::RefPtr<engine::Touch> touch = engine::Touch::create();
    EXPECT_FALSE(plain->onTouchBegan(touch.get(), nullptr));
    EXPECT_EQ(plain->getTouchCount(), 0);
    testkit::touchDown(0, kGround);
    EXPECT_EQ(plain->getTouchCount(), 0);
    testkit::touchUp(0);
}

TEST_F(TouchDispatcherThread, EmptyGroundFocusesTheMapAndTellsTheOldFocusOnce) {
    testkit::tapAt(kOnBuilding);
    ASSERT_EQ(stage->getFocusedLayer(), building);
    // The building kept the focus after its own tap ended, so this tap is what takes it away, and
    // the loss is reported exactly once.
    testkit::tapAt(kGround);
    EXPECT_EQ(stage->getFocusedLayer(), map);
    EXPECT_EQ(building->probe.lostCalls, 1);
}

// The building is a child of the map, so the search has to reach children before their parent. A
// single tap gives the building one began and one ended.
TEST_F(TouchDispatcherThread, BuildingIsFoundBeforeTheMapBelowIt) {
    testkit::tapAt(kOnBuilding);
    EXPECT_EQ(stage->getFocusedLayer(), building);
    EXPECT_EQ(building->probe.beganCalls, 1);
    EXPECT_EQ(building->probe.endedCalls, 1);
}

// No frame runs between the additions and the tap, so the children are not sorted for drawing yet.
TEST_F(TouchDispatcherThread, TargetDrawnOnTopWinsBeforeAFrameSortsTheChildren) {
    const engine::Rect wholeStage(0.f, 0.f, 568.f, 320.f);
    ProbeTarget* top = ProbeTarget::create(wholeStage);
    // Added first but with the higher z-order: going by insertion order alone would pick the other
    // target, so only the z-order can make this one win.
    stage->addChild(top, 2);
    ProbeTarget* below = ProbeTarget::create(wholeStage);
    stage->addChild(below, 1);
    testkit::tapAt(kOnBuilding);
    EXPECT_EQ(stage->getFocusedLayer(), top);
    EXPECT_EQ(below->probe.beganCalls, 0);
}

TEST_F(TouchDispatcherThread, RebuiltMapStaysBeneathTheStagesOtherChildren) {
    ProbeTarget* hud = ProbeTarget::create(engine::Rect(0.f, 0.f, 568.f, 320.f));
    stage->addChild(hud);
    // The new map is added after the hud, yet has to stay below it. The tap is made once before a
    // frame and once after, since sorting the children must not change the answer.
    stage->initTownMap();
    ProbeObject* rebuilt = ProbeObject::create(kBuildingAt);
    stage->getTownMapLayer()->addObject(rebuilt);
    rebuilt->setPosition(rebuilt->getParent()->convertToNodeSpace(kBuildingAt));
    testkit::tapAt(kOnBuilding);
    EXPECT_EQ(stage->getFocusedLayer(), hud);
    EXPECT_EQ(rebuilt->probe.beganCalls, 0);
    step();
    testkit::tapAt(kOnBuilding);
    EXPECT_EQ(stage->getFocusedLayer(), hud);
}

// Open screens are asked before ordinary targets, whatever the z-order: the screen at 1 takes the
// touch and the target at 2 never hears of it.
TEST_F(TouchDispatcherThread, OpenScreenThatTakesTheTouchWinsOverATargetDrawnAboveIt) {
    ProbeScreen* screen = ProbeScreen::create();
    stage->addChild(screen, 1);
    ProbeTarget* above = ProbeTarget::create(engine::Rect(0.f, 0.f, 568.f, 320.f));
    stage->addChild(above, 2);
    screen->open();
    testkit::tapAt(kOnBuilding);
    EXPECT_EQ(stage->getFocusedLayer(), screen);
    EXPECT_EQ(screen->probe.beganCalls, 1);
    EXPECT_EQ(above->probe.beganCalls, 0);
}

TEST_F(TouchDispatcherThread, ScreensThatAreClosedRefusingOrNotDispatchableAreSkipped) {
    // The expected count tells the reasons apart: a closed or undispatchable screen is passed over
    // without being asked (0), while a refusing one is asked once and the search goes on to the
    // building.
    const struct {
        const char* name;
        bool open;
        bool takes;
        bool dispatchable;
        int beganCalls;
    } cases[] = {
        {"closed", false, true, true, 0},
        {"refuses", true, false, true, 1},
        {"not dispatchable", true, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeScreen* screen = ProbeScreen::create();
        stage->addChild(screen, 1);
        if (c.open) screen->open();
        screen->probe.began = c.takes;
        screen->setDispatchable(c.dispatchable);
        testkit::tapAt(kOnBuilding);
        EXPECT_EQ(screen->probe.beganCalls, c.beganCalls);
        EXPECT_EQ(stage->getFocusedLayer(), building);
        // Removed so that the next case meets only its own screen.
        screen->removeFromParent();
    }
}

TEST_F(TouchDispatcherThread, SecondFingerDropsTheFocusAndPinches) {
    testkit::touchDown(0, kOnBuilding);
    testkit::touchDown(1, kGround);
    EXPECT_TRUE(stage->isZooming());
    // The second finger takes the focus from the building and tells it so, which is why the later
    // moves and lifts do not reach it.
    EXPECT_EQ(stage->getFocusedLayer(), nullptr);
    EXPECT_EQ(building->probe.lostCalls, 1);

    testkit::touchMove(1, kGround + Vec2(10.f, 0.f));
    testkit::touchMove(0, kOnBuilding - Vec2(10.f, 0.f));
    // The pair comes in finger order whichever finger moved: finger 1 moved first and finger 0
    // second, and both calls give {0, 1}.
    EXPECT_EQ(stage->zooms, (std::vector<std::pair<int, int>>{{0, 1}, {0, 1}}));
    EXPECT_EQ(building->probe.movedCalls, 0);

    // Going from two fingers to one ends the pinch. The finger left over neither zooms when it
    // moves nor ends the pinch a second time when it lifts.
    testkit::touchUp(0);
    EXPECT_EQ(stage->zoomEnds, 1);
    testkit::touchMove(1, kGround);
    EXPECT_EQ(stage->zooms.size(), 2u);
    testkit::touchUp(1);
    EXPECT_FALSE(stage->isZooming());
    EXPECT_EQ(stage->zoomEnds, 1);
    EXPECT_EQ(building->probe.endedCalls, 0);

    // With all fingers up, a single touch is routed as usual again; the one ended call comes from
    // this tap.
    testkit::tapAt(kOnBuilding);
    EXPECT_EQ(stage->getFocusedLayer(), building);
    EXPECT_EQ(building->probe.endedCalls, 1);
}

// An object being moved is the exception to the rule that a second finger drops the focus: the
// pinch starts, but the object stays focused and is not told of any loss.
TEST_F(TouchDispatcherThread, MovingObjectKeepsTheFocusThroughASecondFinger) {
    building->setMovable();
    stage->setFocusedLayer(building);
    testkit::touchDown(0, kOnBuilding);
    testkit::touchDown(1, kGround);
    EXPECT_TRUE(stage->isZooming());
    EXPECT_EQ(stage->getFocusedLayer(), building);
    EXPECT_EQ(building->probe.lostCalls, 0);
    testkit::touchUp(0);
    testkit::touchUp(1);
}

TEST_F(TouchDispatcherThread, ThreeFingersPinchOnlyOnceTwoAreLeft) {
    testkit::touchDown(0, kGround);
    testkit::touchDown(1, kGround + Vec2(20.f, 0.f));
    testkit::touchDown(2, kGround + Vec2(40.f, 0.f));
    // With three fingers down a move gives no zoom at all.
    testkit::touchMove(2, kGround);
    EXPECT_TRUE(stage->zooms.empty());
    testkit::touchUp(0);
    // Going from three fingers to two does not count as the end of a pinch; the next move starts
    // reporting one.
    EXPECT_EQ(stage->zoomEnds, 0);
    testkit::touchMove(2, kGround + Vec2(30.f, 0.f));
    // The finger that lifted first is gone; the pinch takes the two still down, in finger order.
    EXPECT_EQ(stage->zooms, (std::vector<std::pair<int, int>>{{1, 2}}));
    testkit::touchUp(1);
    testkit::touchUp(2);
}

TEST_F(TouchDispatcherThread, RefusedMoveLetsTheFocusGoAndTheNextAcceptingTargetTakesIt) {
    ProbeTarget* first = ProbeTarget::create(engine::Rect(0.f, 0.f, 10.f, 10.f));
    ProbeTarget* second = ProbeTarget::create(engine::Rect(0.f, 0.f, 10.f, 10.f));
    first->probe.moved = false;
    stage->addChild(first);
    stage->addChild(second);
    building->probe.moved = false;

    testkit::touchDown(0, kOnBuilding);
    ASSERT_EQ(stage->getFocusedLayer(), building);
    // The refusal clears the focus without a lost call, since the target gave the touch up itself.
    testkit::touchMove(0, kOnBuilding + Vec2(5.f, 0.f));
    EXPECT_EQ(stage->getFocusedLayer(), nullptr);
    EXPECT_EQ(building->probe.lostCalls, 0);

    // Forward order, children before parents: the building (refusing), the map (accepting).
    testkit::touchMove(0, kOnBuilding + Vec2(10.f, 0.f));
    EXPECT_EQ(building->probe.movedCalls, 2);
    EXPECT_EQ(stage->getFocusedLayer(), map);
    // The map comes before the targets added later and accepts, so the walk stops there.
    EXPECT_EQ(first->probe.movedCalls, 0);
    testkit::touchUp(0);
}

TEST_F(TouchDispatcherThread, ForwardWalkRunsFirstChildFirst) {
    // A visible map would come first in the walk and accept the move, as in the test above, and
    // neither target would be asked.
    map->setVisible(false);
    ProbeTarget* first = ProbeTarget::create(engine::Rect(0.f, 0.f, 10.f, 10.f));
    ProbeTarget* second = ProbeTarget::create(engine::Rect(0.f, 0.f, 10.f, 10.f));
    first->probe.moved = false;
    stage->addChild(first);
    stage->addChild(second);
    stage->setFocusedLayer(first);
    testkit::touchDown(0, kGround);  // hits nothing: the hidden map takes the focus
    // Clears the focus while the finger is still down, so the next move finds no focused target
    // and has to walk the children.
    stage->resetFocusedLayer();
    // The move at (505, 300) is far outside both 10x10 boxes, yet both targets are asked: this
    // walk does not go by the hit test.
    testkit::touchMove(0, kGround + Vec2(5.f, 0.f));
    EXPECT_EQ(first->probe.movedCalls, 1);
    EXPECT_EQ(second->probe.movedCalls, 1);
    EXPECT_EQ(stage->getFocusedLayer(), second);
    testkit::touchUp(0);
    EXPECT_EQ(second->probe.endedCalls, 1);
}

// With a movable object focused, a touch on the ground deselects it instead of beginning on it.
// Its refusal of the move, and then of the end, leaves the focus where it was.
TEST_F(TouchDispatcherThread, MovingObjectThatRefusesAMoveStaysFocusedWhileTheMapPans) {
    building->setMovable();
    building->probe.moved = false;
    building->probe.ended = false;
    stage->setFocusedLayer(building);
    testkit::touchDown(0, kGround);
    EXPECT_EQ(building->probe.beganCalls, 0);
    EXPECT_EQ(building->probe.deselected, 1);
    testkit::touchMove(0, kGround + Vec2(5.f, 0.f));
    testkit::touchUp(0);
    EXPECT_EQ(building->probe.movedCalls, 1);
    EXPECT_EQ(stage->getFocusedLayer(), building);

    // the building moved with the map
    testkit::tap(building);
    EXPECT_EQ(building->probe.beganCalls, 1);
}

// Lifting the finger keeps the focus for later, while a cancelled touch clears it. The target gets
// the cancelled call and no lost call on top.
TEST_F(TouchDispatcherThread, EndKeepsTheFocusAndCancelLetsItGo) {
    testkit::tapAt(kOnBuilding);
    EXPECT_EQ(stage->getFocusedLayer(), building);
    testkit::touchDown(0, kOnBuilding);
    testkit::touchCancel(0);
    EXPECT_EQ(building->probe.cancelledCalls, 1);
    EXPECT_EQ(stage->getFocusedLayer(), nullptr);
    EXPECT_EQ(building->probe.lostCalls, 0);
}

TEST_F(TouchDispatcherThread, SetFocusedLayerHoldsOnlyTheLastTargetAndTellsNoOne) {
    const unsigned int buildingRefs = building->getReferenceCount();
    ProbeTarget* other = ProbeTarget::create(engine::Rect(0.f, 0.f, 10.f, 10.f));
    stage->addChild(other);
    // Taken after addChild(), so the parent's reference is already included and the extra one seen
    // below is the focus's own.
    const unsigned int otherRefs = other->getReferenceCount();
    stage->setFocusedLayer(building);
    // Replacing the focus has to give back the reference on the building as well as take one on
    // the new target.
    stage->setFocusedLayer(other);
    EXPECT_EQ(building->getReferenceCount(), buildingRefs);
    EXPECT_EQ(other->getReferenceCount(), otherRefs + 1);
    EXPECT_EQ(building->probe.lostCalls, 0);
    stage->resetFocusedLayer();
    EXPECT_EQ(other->getReferenceCount(), otherRefs);
    EXPECT_EQ(other->probe.lostCalls, 0);
}

TEST_F(TouchDispatcherThread, SearchThatHitsNothingFocusesTheMapOrNothing) {
    testkit::tapAt(kOnBuilding);
    building->setVisible(false);
    map->setVisible(false);
    testkit::tapAt(kOnBuilding);
    // The map gets the focus as the fallback even though it is hidden and was not hit.
    EXPECT_EQ(stage->getFocusedLayer(), map);
    EXPECT_EQ(building->probe.beganCalls, 1);

    // A stage without a map layer keeps no focus.
    ZoomStage* bare = ZoomStage::create();
    // Only one stage may be in the scene here, so that the tap reaches the bare one, on which
    // initTownMap() was never called.
    stage->removeFromParent();
    scene()->addChild(bare);
    testkit::tapAt(kOnBuilding);
    EXPECT_EQ(bare->getFocusedLayer(), nullptr);
}

TEST_F(TouchDispatcherThread, LockedStageRefusesEveryTouch) {
    stage->lockAllTouch();
    testkit::touchDown(0, kOnBuilding);
    // A refused touch is not counted either, so it cannot later pass for the first finger of a
    // pinch.
    EXPECT_EQ(stage->getTouchCount(), 0);
    EXPECT_EQ(building->probe.beganCalls, 0);
    testkit::touchUp(0);
    stage->unlockAllTouch();
    testkit::tapAt(kOnBuilding);
    EXPECT_EQ(building->probe.beganCalls, 1);
}

// A target that removes itself from its began: it is released only after the dispatcher is done with it.
TEST_F(TouchDispatcherThread, TargetMayRemoveItselfFromItsOwnCallback) {
    building->probe.removeSelfOnBegan = true;
    testkit::touchDown(0, kOnBuilding);
    EXPECT_EQ(building->getParent(), nullptr);
    // The building has no parent any more, so the reference held by the focus is what keeps this
    // pointer valid.
    ASSERT_EQ(stage->getFocusedLayer(), building);
    testkit::touchUp(0);
    // Gives up the focus's reference; the building must not be used after this.
    stage->resetFocusedLayer();
    step();
}

}  // namespace
