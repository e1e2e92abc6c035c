/*
 * Checks when a town map object is drawn and what its idle loop does while it is off the screen.
 * The tests place objects on a map layer, move them by world or screen points, run whole frames
 * and then count the draws of a child node or compare animation poses. The first fixture covers
 * the drawing decision under zoom, rotation, flips and late children. The second covers parking: a
 * looping timeline out of view stops moving its nodes, and on return has to match a twin that
 * stayed in view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "Town/ActionLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"
#include "tests/Town/TownMapFixture.h"

namespace town_test {
namespace {

// A drawn node that counts its draws.
class DrawCounter : public engine::Node {
public:
    static DrawCounter* create() {
        auto* node = new DrawCounter();
        node->init();
        node->autorelease();
        return node;
    }
    // Paints nothing; it only records that the frame got as far as this node, so an object that is
    // skipped adds nothing to the count.
    void draw(engine::Renderer*, const engine::Mat4&, uint32_t) override { ++draws; }
    int draws = 0;
};

// Gives each test one object on the map with a counter of known size under its top node. The
// members are plain pointers and keep nothing alive.
class MapObjectCullingTest : public TownMapFixture {
protected:
    void SetUp() override {
        TownMapFixture::SetUp();
        useObjectRecords();
        layer = makeMapLayer();
        ASSERT_NE(layer, nullptr);
        object = place(layer, 1, 10, 40, 900);
        ASSERT_NE(object, nullptr);
        counter = DrawCounter::create();
        counter->setContentSize(engine::Size(40.f, 60.f));
        engine::Node* top = object->getChildByName("node_top");
        ASSERT_NE(top, nullptr);
        top->addChild(counter);
    }
    // The object stands with its origin at the world point.
    void standAt(const engine::Vec2& world) { object->setPosition(object->getParent()->convertToNodeSpace(world)); }
    // The counter's box on the screen.
    engine::Rect counterOnScreen() const {
        const engine::Size& size = counter->getContentSize();
        // All four corners are needed because a turned box may have its extremes at any of them.
        // At zoom 0.5 and a quarter turn, with no other scaling, the 40 by 60 counter covers 30 by
        // 20 on the screen.
        const engine::Vec2 corners[] = {counter->convertToWorldSpace({0.f, 0.f}), counter->convertToWorldSpace({size.width, 0.f}),
                                        counter->convertToWorldSpace({0.f, size.height}),
                                        counter->convertToWorldSpace({size.width, size.height})};
        // The search starts from a real corner, not from zero: a box lying wholly at negative
        // coordinates would otherwise be stretched to the origin.
        engine::Vec2 low = corners[0];
        engine::Vec2 high = corners[0];
        for (const engine::Vec2& c : corners) {
            low = engine::Vec2(std::min(low.x, c.x), std::min(low.y, c.y));
            high = engine::Vec2(std::max(high.x, c.x), std::max(high.y, c.y));
        }
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    // Moves the object by a distance on the screen.
    void shiftOnScreen(const engine::Vec2& delta) {
        // The distance is added in world space and the sum converted back, because the map may be
        // zoomed or turned. At zoom 0.5 a shift of 100 screen points is 200 units in the map.
        engine::Node* map = object->getParent();
        object->setPosition(map->convertToNodeSpace(map->convertToWorldSpace(object->getPosition()) + delta));
    }
    int drawsOfOneFrame() {
        const int before = counter->draws;
        engine::Director::getInstance()->mainLoop(1.f / 60.f);
        return counter->draws - before;
    }

    TownMapLayer* layer = nullptr;
    MapObject* object = nullptr;
    DrawCounter* counter = nullptr;
};

TEST_F(MapObjectCullingTest, AnObjectIsDrawnWhileAnyOfItsDrawnAreaIsOnTheScreen) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    struct Case {
        const char* where;
        engine::Vec2 world;
        int draws;
    };
    // At a scale of 1 a counter that begins at x = -30 and is 40 wide ends at x = 10, so part of
    // it still shows.
    const Case cases[] = {
        {"in the middle", {visible.width / 2.f, visible.height / 2.f}, 1},
        {"its drawn area reaching in over the left edge", {-30.f, visible.height / 2.f}, 1},
        {"its drawn area reaching in over the top edge", {visible.width / 2.f, visible.height - 20.f}, 1},
        {"far to the right", {visible.width + 400.f, visible.height / 2.f}, 0},
        {"far below", {visible.width / 2.f, -400.f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        standAt(c.world);
        EXPECT_EQ(drawsOfOneFrame(), c.draws);
    }
}

// Whatever the zoom and however the object or the map is turned, a drawing that reaches one point onto the screen is
// drawn, and one far off it is not.
TEST_F(MapObjectCullingTest, AtAnyZoomWhatReachesOntoTheScreenIsDrawnAndWhatLiesFarOffIsNot) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    // The order must match the edges array below, which is indexed by these values for the failure
    // message.
    enum Edge { kLeft, kRight, kBottom, kTop };
    struct Case {
        float zoom;
        float degrees;
        Edge edge;
        float beyond;  // screen points past the edge; below 0 the counter reaches in by that much
        int draws;
        float mapDegrees = 0.f;
    };
    // With beyond at -1 one point of the counter stays inside the edge; with 2000 it is far
    // outside. Nothing in between is tested, so these rows leave culling free to keep an object
    // that is only slightly off the screen. The last three rows turn the map instead of the
    // object; the others leave mapDegrees at 0.
    const Case cases[] = {
        {0.5f, 0.f, kRight, -1.f, 1},   {0.5f, 0.f, kLeft, -1.f, 1},     {0.5f, 0.f, kTop, -1.f, 1},
        {0.5f, 0.f, kBottom, -1.f, 1},  {0.5f, 0.f, kRight, 2000.f, 0},  {0.5f, 0.f, kBottom, 2000.f, 0},
        {1.6f, 0.f, kRight, -1.f, 1},   {1.6f, 0.f, kLeft, -1.f, 1},     {1.6f, 0.f, kTop, -1.f, 1},
        {1.6f, 0.f, kBottom, -1.f, 1},  {1.6f, 0.f, kLeft, 2000.f, 0},   {1.6f, 0.f, kTop, 2000.f, 0},
        {1.6f, 30.f, kRight, -1.f, 1},  {1.6f, 30.f, kBottom, -1.f, 1},  {0.5f, 90.f, kLeft, -1.f, 1},
        {0.5f, 90.f, kTop, -1.f, 1},    {1.6f, 30.f, kRight, 2000.f, 0}, {0.5f, 90.f, kTop, 2000.f, 0},
        {1.f, 0.f, kRight, -1.f, 1, 20.f}, {1.f, 0.f, kTop, -1.f, 1, 20.f}, {1.f, 0.f, kLeft, 2000.f, 0, 20.f},
    };
    const char* edges[] = {"left", "right", "bottom", "top"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << ", turned " << c.degrees << ", " << edges[c.edge] << " edge, "
                                        << c.beyond << " beyond, the map turned " << c.mapDegrees);
        layer->setMapScale(c.zoom);
        layer->getMapNode()->setRotation(c.mapDegrees);
        object->setRotation(c.degrees);
        // The object is first shown in the middle. That frame proves it can be drawn with these
        // settings, so a later count of 0 comes from its place alone, and it gives a known
        // position to measure the counter's box from.
        standAt({origin.x + visible.width / 2.f, origin.y + visible.height / 2.f});
        ASSERT_EQ(drawsOfOneFrame(), 1) << "in the middle";
        const engine::Rect box = counterOnScreen();
        // Only one axis is shifted. For kRight with beyond -1, a visible width of 960 from origin
        // 0 and a box starting at x = 460, the shift is 960 - 1 - 460 = 499; the box then starts
        // at 959, one point inside the edge. kLeft and kBottom measure from the box's far side and
        // subtract beyond, as outward is negative there.
        switch (c.edge) {
            case kLeft: shiftOnScreen({origin.x - c.beyond - box.getMaxX(), 0.f}); break;
            case kRight: shiftOnScreen({origin.x + visible.width + c.beyond - box.getMinX(), 0.f}); break;
            case kBottom: shiftOnScreen({0.f, origin.y - c.beyond - box.getMaxY()}); break;
            case kTop: shiftOnScreen({0.f, origin.y + visible.height + c.beyond - box.getMinY()}); break;
        }
        EXPECT_EQ(drawsOfOneFrame(), c.draws);
    }
}

TEST_F(MapObjectCullingTest, WhatIsAddedLaterCountsAtOnceAndAFlippedObjectKeepsItsArea) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    standAt({visible.width + 400.f, visible.height / 2.f});
    ASSERT_EQ(drawsOfOneFrame(), 0);
    // A balloon over the object, wide enough to reach the screen from there.
    engine::Node* balloon = engine::Node::create();
    // At a scale of 1 the balloon spans from 600 points inside the right edge to 400 beyond it. It
    // paints nothing itself: the draw counted next is that of the counter, still off the screen,
    // because the object is drawn or skipped as a whole.
    balloon->setContentSize(engine::Size(1000.f, 40.f));
    balloon->setPosition(-1000.f, 0.f);
    object->addChild(balloon);
    EXPECT_EQ(drawsOfOneFrame(), 1);
    balloon->removeFromParent();
    EXPECT_EQ(drawsOfOneFrame(), 0);

    // Just beyond the right edge its mirrored area reaches back in: a flip never hides it.
    standAt({visible.width + 20.f, visible.height / 2.f});
    // At a scale of 1 the counter lay 20 to 60 points beyond the edge; mirrored about the top
    // node's origin it runs from 20 points inside to 20 beyond.
    object->getChildByName("node_top")->setScaleX(-1.f);
    EXPECT_EQ(drawsOfOneFrame(), 1);
}

}  // namespace
}  // namespace town_test

namespace town_test {
namespace {

// Two decorations whose idle loop moves and turns a lamp, one always in view and one that goes out of view
// and comes back: the parked loop must show what the watched one shows.
class ParkedIdleLoopTest : public TownMapFixture {
protected:
    void SetUp() override {
        TownMapFixture::SetUp();
        useObjectRecords();
        // The idle timeline names itself as next and so loops each second; click has no next and
        // ends after 0.3 s. The keys are spaced unevenly and their poses differ, so a loop resumed
        // at the wrong phase shows in the lamp.
        testkit::addLayoutFile("test_deco_1x1.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "map_deco",
            "custom": [{"name": "width", "type": "int", "value": 1}, {"name": "height", "type": "int", "value": 1}],
            "children": [{"kind": "Node", "member": "node_top", "children": [
                {"kind": "Node", "id": "lamp", "name": "lamp", "size": [20, 40]}]}]},
            "timelines": [
                {"name": "idle", "duration": 1.0, "next": "idle", "keys": [
                    {"at": 0.0, "node": "lamp", "position": [0, 0], "rotation": 0},
                    {"at": 0.3, "node": "lamp", "position": [6, 0]},
                    {"at": 0.65, "node": "lamp", "position": [6, 3], "rotation": 15},
                    {"at": 0.9, "node": "lamp", "position": [2, 1]}]},
                {"name": "click", "duration": 0.3}]})");
        layer = makeMapLayer();
        ASSERT_NE(layer, nullptr);
        // The two are placed back to back, because the tests compare poses for equality and need
        // both loops in the same phase.
        watched = place(layer, 1, 10, 40, 901);
        roaming = place(layer, 1, 12, 40, 902);
        ASSERT_NE(watched, nullptr);
        ASSERT_NE(roaming, nullptr);
        standAt(watched, middle());
        standAt(roaming, middle() + engine::Vec2(30.f, 0.f));
    }
    static engine::Vec2 middle() {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
        return {origin.x + visible.width / 2.f, origin.y + visible.height / 2.f};
    }
    static void standAt(MapObject* object, const engine::Vec2& world) {
        object->setPosition(object->getParent()->convertToNodeSpace(world));
    }
    static engine::Node* lamp(MapObject* object) { return object->getChildByName("node_top")->getChildByName("lamp"); }
    static std::string pose(MapObject* object) {
        const engine::Node* node = lamp(object);
        return testing::PrintToString(std::make_tuple(node->getPositionX(), node->getPositionY(), node->getRotation()));
    }
    static std::string running(MapObject* object) {
        // The name may be null when nothing runs, and a string cannot be built from null.
        const char* name = object->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }

    TownMapLayer* layer = nullptr;
    MapObject* watched = nullptr;
    MapObject* roaming = nullptr;
};

TEST_F(ParkedIdleLoopTest, AnIdleLoopOutOfViewWaitsAndComesBackWhereTheWatchedOneIs) {
    struct Case {
        const char* what;
        int framesAway;
        float dt;
    };
    const Case cases[] = {
        {"within one round", 11, 1.f / 60.f},
        {"many rounds at a steady rate", 437, 1.f / 60.f},
        {"many rounds at an uneven rate", 211, 0.0371f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        step(5, c.dt);
        ASSERT_EQ(running(roaming), "idle");
        standAt(roaming, middle() + engine::Vec2(5000.f, 0.f));
        // One frame out of view passes before the pose is noted, so that the loop is parked by
        // then and the pose must not change any more.
        step(1, c.dt);
        const std::string parkedPose = pose(roaming);
        bool watchedMoved = false;
        for (int frame = 0; frame < c.framesAway; ++frame) {
            const std::string before = pose(watched);
            // Steps alternate between half and full length. A loop that counted frames instead of
            // the time passed would come back at the wrong phase.
            step(1, frame % 2 ? c.dt : c.dt * 0.5f);
            watchedMoved = watchedMoved || pose(watched) != before;
            ASSERT_EQ(pose(roaming), parkedPose) << "its keys wait out of view, frame " << frame;
            ASSERT_EQ(running(roaming), "idle");
        }
        // In the first row about 0.23 s are stepped: 6 frames of 1/60 s, then 11 frames worth 8
        // full ones. That falls short of the key at 0.3 s, so even the watched lamp stays put. The
        // other rows spend more than five seconds away, or five rounds, and must see it move.
        EXPECT_EQ(watchedMoved, c.framesAway > 20);
        // Back in view beside the watched one: from its first frame there it shows what the watched one shows.
        standAt(roaming, middle() + engine::Vec2(30.f, 0.f));
        for (int frame = 0; frame < 150; ++frame) {
            // The 150 frames, a third of them very short, make at least 1.88 s, so the comparison
            // also passes the point where the loop starts again.
            step(1, frame % 3 ? c.dt : 0.0043f);
            ASSERT_EQ(pose(roaming), pose(watched)) << "frame " << frame << " back in view";
            ASSERT_EQ(roaming->getAnimationManager()->getLastCompletedSequenceName(),
                      watched->getAnimationManager()->getLastCompletedSequenceName());
        }
    }
}

// However an object away comes back into view (it moves, the camera moves, it or its top node gains a child
// reaching the screen), it is drawn on that frame and its loops play again; undone, it is away again.
TEST_F(ParkedIdleLoopTest, WhatBringsAnObjectBackIntoViewDrawsItAndUnparksItsLoopsThatFrame) {
    DrawCounter* counter = DrawCounter::create();
    counter->setContentSize(engine::Size(20.f, 40.f));
    roaming->getChildByName("node_top")->addChild(counter);
    const engine::Vec2 away = middle() + engine::Vec2(700.f, 0.f);
    // Wide enough to reach the screen from there.
    auto reachingBack = [] {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(2000.f, 40.f));
        node->setPosition(-2000.f, 0.f);
        return node;
    };
    struct Case {
        const char* what;
        std::function<std::function<void()>()> bringIn;  // gives what undoes it
    };
    const Case cases[] = {
        {"it moves in",
         [&] {
             standAt(roaming, middle() + engine::Vec2(30.f, 0.f));
             return std::function<void()>([&] { standAt(roaming, away); });
         }},
        {"the camera moves to it",
         [&] {
             // Copied into the undo function below, since this local is gone once bringIn has
             // returned; the rows after it copy their node pointer for the same reason.
             const engine::Vec2 before = layer->getMapPosition();
             // The object keeps its place on the map; moving the map 700 points to the left brings
             // it to the middle.
             layer->setMapPosition(before - engine::Vec2(700.f, 0.f));
             return std::function<void()>([this, before] { layer->setMapPosition(before); });
         }},
        {"its top node gains a child reaching the screen",
         [&] {
             engine::Node* node = reachingBack();
             roaming->getChildByName("node_top")->addChild(node);
             return std::function<void()>([node] { node->removeFromParent(); });
         }},
        {"it gains a child reaching the screen",
         [&] {
             engine::Node* node = reachingBack();
             roaming->addChild(node);
             return std::function<void()>([node] { node->removeFromParent(); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standAt(roaming, away);
        step(2);
        ASSERT_TRUE(roaming->getAnimationManager()->isParked());
        int draws = counter->draws;
        const std::function<void()> undo = c.bringIn();
        step(1);
        EXPECT_EQ(counter->draws, draws + 1);
        EXPECT_FALSE(roaming->getAnimationManager()->isParked());
        undo();
        // One frame passes after the undo before the count is taken, so only the frame after that
        // has to draw nothing.
        step(1);
        draws = counter->draws;
        step(1);
        EXPECT_EQ(counter->draws, draws);
        EXPECT_TRUE(roaming->getAnimationManager()->isParked());
    }
}

// A walking figure standing in an object, as a toy in a showcase.
class Figure : public ActionLayer {
public:
    ENGINE_CREATE_FUNC(Figure)
    bool quonTouchBegan(engine::Touch*) override { return false; }
    bool quonTouchMoved(engine::Touch*) override { return false; }
    bool quonTouchEnded(engine::Touch*) override { return false; }
    bool quonTouchCancelled(engine::Touch*) override { return false; }
};

TEST_F(ParkedIdleLoopTest, AWalkingFigureInAnObjectOutOfViewKeepsItsLoopInTheActionStep) {
    // The figure plays the decoration's idle loop on its own root.
    engine::Node* file = testkit::readLayout("test_deco_1x1.ccbi");
    ASSERT_NE(file, nullptr);
    // The layout's root carries its manager as user object. The manager is then moved over to the
    // figure from both sides: the figure carries it, and its root node becomes the figure, so the
    // loop plays there and not on the file's own root.
    auto* manager = dynamic_cast<engine::AnimationManager*>(file->getUserObject());
    ASSERT_NE(manager, nullptr);
    Figure* figure = Figure::create();
    figure->setUserObject(manager);
    manager->setRootNode(figure);
    roaming->getChildByName("node_top")->addChild(figure);
    manager->runAnimationsForSequenceNamed("idle");
    step(2);
    standAt(roaming, middle() + engine::Vec2(5000.f, 0.f));
    step(2);
    ASSERT_TRUE(roaming->getAnimationManager()->isParked());
    EXPECT_FALSE(manager->isParked()) << "it may walk off to the map while the object is away";
}

TEST_F(ParkedIdleLoopTest, ATimelinePlayedOutOfViewOrAnObjectTakenOffTheMapPlaysInTheActionStep) {
    standAt(roaming, middle() + engine::Vec2(5000.f, 0.f));
    step(3);
    ASSERT_TRUE(roaming->getAnimationManager()->isParked());
    // A tap's click, say, while away: it plays at once and is not parked (it does not loop).
    roaming->getAnimationManager()->runAnimationsForSequenceNamed("click");
    EXPECT_FALSE(roaming->getAnimationManager()->isParked());
    // Thirty frames have to outlast the 0.3 s of click; at 1/60 s each they make 0.5 s.
    step(30);
    EXPECT_EQ(roaming->getAnimationManager()->getLastCompletedSequenceName(), "click");

    // Parked again, then off the map and onto it: its loop goes on in the action step in the meantime.
    roaming->getAnimationManager()->runAnimationsForSequenceNamed("idle");
    standAt(roaming, middle());
    step(1);
    standAt(roaming, middle() + engine::Vec2(5000.f, 0.f));
    step(1);
    ASSERT_TRUE(roaming->getAnimationManager()->isParked());
    // Taken off with the one in view: both end as an object in view does.
    const engine::RefPtr<MapObject> keepRoaming(roaming);
    // These references keep both objects alive once removeFromParent has let go of them, since the
    // checks after it still read their managers.
    const engine::RefPtr<MapObject> keepWatched(watched);
    roaming->removeFromParent();
    watched->removeFromParent();
    EXPECT_FALSE(roaming->getAnimationManager()->isParked());
    // Compared with each other and not with a fixed name: having been parked must make no
    // difference to what an object is left playing.
    EXPECT_EQ(running(roaming), running(watched));
}

}  // namespace
}  // namespace town_test
