// Toys walking the town: the home's toys step out by the start object and wander only where toys may go,
// their depth following them on the map node and nowhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Town/ActionInPath.h"
#include "engine/core/Layer.h"
#include "tests/Toy/ToyTestFixture.h"

namespace {

using toy_test::kBear;
using toy_test::kCat;

// Adds nothing of its own: the helpers used below (mapWithStart, add, step, scene and the rest)
// come from the base fixture, and the empty subclass gives these tests their own suite name.
class ToyWalkTest : public toy_test::ToyFixture {};

TEST_F(ToyWalkTest, TownHallToysStepOutAndOver600FramesStandOnlyOnAllowedTiles) {
    TownMapLayer* map = mapWithStart(true, 22, 72);
    TownHall* hall = hallOn(map);
    std::vector<Toy*> walking;
    for (int64_t id = 1; id <= 5; ++id) {
        Toy* toy = add(id, id % 2 ? kBear : kCat, static_cast<int>(id * 2));
        // The fatal form stops the test here, so the loops below never meet a null toy.
        ASSERT_NE(toy, nullptr);
        ASSERT_TRUE(hall->addToy(toy, false));
        walking.push_back(toy);
    }
    EXPECT_EQ(ToyMgr::instance()->getDisposeToyCount(), 5);
    // Taken before the first step, so that the final positions can be compared with them.
    std::vector<engine::Vec2> starts;
    for (Toy* toy : walking) starts.push_back(toy->getPosition());
    for (int frame = 0; frame < 600; ++frame) {
        step();
        for (Toy* toy : walking) {
            const std::pair<float, float> tile = toy->getTilePosition();
            // The cast drops the fraction, so a toy between tiles is judged by the tile it has
            // entered: 22.9 counts as 22.
            const int x = static_cast<int>(tile.first);
            const int y = static_cast<int>(tile.second);
            // A toy coming out may still stand on the start object, whose tile need not be
            // allowed, so either answer will do. Five toys over 600 frames make 3000 checks, and
            // the first miss ends the test with its frame and tile.
            ASSERT_TRUE(map->isAllowableTilePos("toy", x, y, start) || map->getMapObject(engine::Vec2(tile.first, tile.second), true) == start)
                << "frame " << frame << " tile " << x << "," << y;
            ASSERT_EQ(toy->getParent(), map->getMapNode());
        }
    }
    // Compares only the end with the start, so a toy that walked and came back counts as unmoved.
    // Two of the five may therefore end where they began.
    int moved = 0;
    for (std::size_t i = 0; i < walking.size(); ++i) moved += walking[i]->getPosition() != starts[i] ? 1 : 0;
    EXPECT_GE(moved, 3) << "the toys wander";
    for (Toy* toy : walking) {
        // A call with no elapsed time comes before the comparison, so the depth is read after an
        // update at the toy's last position.
        toy->updatePos(0.f);
        EXPECT_EQ(toy->getLocalZOrder(), toy->calcZOrder()) << "the depth follows the toy on the map node";
    }
}

// A toy that stands keeps the depth it took; one moved in front of it, beside it or behind it takes its own,
// and the map draws the two in the order of their depths.
TEST_F(ToyWalkTest, AToyStandingStillKeepsItsDepthRightWhileANeighbourMovesAroundIt) {
    TownMapLayer* map = mapWithStart(false);
    Toy* standing = add(1);
    Toy* moving = add(2, kCat);
    ASSERT_NE(standing, nullptr);
    ASSERT_NE(moving, nullptr);
    for (Toy* toy : {standing, moving}) map->getMapNode()->addChild(toy);
    standing->setPositionWithTile(20, 60);
    // The same moving toy visits the places in turn, so each case starts from the one before. From
    // row 64 to row 56, for example, it passes from one side of the standing toy at row 60 to the
    // other.
    const struct {
        const char* where;
        int column;
        int row;
    } places[] = {{"in front", 20, 64}, {"behind", 20, 56}, {"beside, the same row", 22, 60},
                  {"a row off, a column over", 21, 61}, {"on the same tile", 20, 60}, {"in front again", 19, 63}};
    step();
    // Taken once, from the calculation and not from the node. The check in the loop then shows
    // both that the node got this depth and that no later move changed it.
    const int standingDepth = standing->calcZOrder();
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        moving->setPositionWithTile(place.column, place.row);
        step();
        EXPECT_EQ(standing->getLocalZOrder(), standingDepth);
        EXPECT_EQ(moving->getLocalZOrder(), moving->calcZOrder());
        const std::vector<engine::Node*>& drawn = map->getMapNode()->getChildren();
        // Gives a toy's index among the map node's children. The list is read after the step, when
        // the new depth is already in place.
        const auto at = [&](Toy* toy) { return std::find(drawn.begin(), drawn.end(), toy) - drawn.begin(); };
        // Equal depths say nothing about which toy is drawn first, so the order is checked only
        // when they differ.
        if (standingDepth != moving->getLocalZOrder()) {
            EXPECT_EQ(at(standing) < at(moving), standingDepth < moving->getLocalZOrder()) << "the drawing order";
        }
    }
}

TEST_F(ToyWalkTest, AToyShownInAScreenKeepsTheScreensOrder) {
    mapWithStart(false);
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    engine::Layer* screen = engine::Layer::create();
    scene()->addChild(screen);
    // The parent is a screen and not the map node, so the 7 given here must survive the frames
    // below.
    screen->addChild(toy, 7);
    toy->setPosition(engine::Vec2(300.f, 200.f));
    step(3);
    EXPECT_EQ(toy->getLocalZOrder(), 7);
}

// The art faces left at a positive body scale: a toy walking left, right, then left again turns before
// the second and the third walk and plays the walk of the way it faces.
TEST_F(ToyWalkTest, AWalkingToyTurnsToFaceEachWayAndPlaysThatWaysWalk) {
    mapWithStart(false);
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    scene()->addChild(toy);  // the skeleton keeps time only on the running scene
    toy->setPosition(engine::Vec2(300.f, 200.f));
    // Clears whatever path the toy already had, so the three legs below are the only ones it
    // walks.
    toy->removeAllPath();
    // From x 300 the toy goes 100 left to 200, 200 right to 400, then 150 left to 250. The height
    // stays at 200, so only the horizontal direction can decide the facing.
    const struct {
        float x;
        bool facesRight;
        const char* walk;
    } legs[] = {{200.f, false, "grade1_walk"}, {400.f, true, "grade1_walk_r"}, {250.f, false, "grade1_walk"}};
    for (const auto& leg : legs) {
        ActionInPath* walk = ActionInPath::create();
        walk->m_actionName = "walk";
        walk->m_position = engine::Vec2(leg.x, 200.f);
        walk->m_speed = 120.f;
        toy->insertPath(walk);
    }
    toy->startPath();
    for (const auto& leg : legs) {
        SCOPED_TRACE(leg.walk);
        step(2);  // the step turns the toy, then its named action plays in the next frame
        // The art faces left, so a mirrored body, with a negative scale, is one that faces right.
        EXPECT_EQ(toy->getTopNode()->getScaleX() < 0.f, leg.facesRight);
        const engine::TrackEntry* playing = toy->getSkeleton()->getCurrent(0);
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(playing->animationName, leg.walk);
        // The exact comparison needs the walk to end precisely on its target. The limit of 600
        // frames keeps a stuck toy from hanging the test, and the assertion after it turns that
        // into a failure. The next leg is judged from this point on.
        for (int frame = 0; frame < 600 && toy->getPositionX() != leg.x; ++frame) step();
        ASSERT_EQ(toy->getPositionX(), leg.x);
    }
    EXPECT_TRUE(engineLogContains("toy 1 faces right"));
    EXPECT_TRUE(engineLogContains("toy 1 faces left"));
}

TEST_F(ToyWalkTest, AToyGreetsOnce) {
    mapWithStart(true);
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    // The poll makes the toy greet, so the direct call after it has to be turned down.
    ToyMgr::instance()->pollToy(toy, true);
    EXPECT_FALSE(toy->sayHello(0.f, true)) << "it already greeted";
}

}  // namespace

namespace {

class ToyLineTest : public toy_test::ToyFixture {};

TEST_F(ToyLineTest, TheToysLineUpBehindTheLeaderNearestFirst) {
    mapWithStart(true, 22, 72);
    std::vector<Toy*> placed;
    for (int64_t id = 1; id <= 3; ++id) {
        Toy* toy = toy_test::ToyFixture::add(id);
        ASSERT_NE(toy, nullptr);
        toy->setWaitHello(false);
        ToyMgr::instance()->pollToy(toy, false);
        placed.push_back(toy);
    }
    Toy::TilePath line;
    // The path is still empty here and no places are asked for.
    EXPECT_FALSE(placed[0]->setLinePos(0, {22, 72}, IsometricMapUtil::UP_RIGHT, line)) << "no line of nothing";
    line = {{22, 72}};
    EXPECT_TRUE(placed[0]->setLinePos(1, {22, 72}, IsometricMapUtil::UP_RIGHT, line)) << "one toy: at once";
    EXPECT_EQ(line.size(), 1u);
    // The path already holds the leader's tile, so two more are added behind it to make three.
    EXPECT_TRUE(placed[0]->setLinePos(3, {22, 72}, IsometricMapUtil::UP_RIGHT, line));
    ASSERT_EQ(line.size(), 3u);
    EXPECT_NE(line[1], line[2]);
    // Toy 3 stands 1 unit from the leader and toy 2 stands 300 away, so the order by distance
    // differs from the order by id.
    placed[2]->setPosition(placed[0]->getPosition() + engine::Vec2(1.f, 0.f));
    placed[1]->setPosition(placed[0]->getPosition() + engine::Vec2(300.f, 0.f));
    ToyMgr::instance()->makeLine(1, line);
    EXPECT_EQ(placed[0]->getLineIndex(), 0);
    EXPECT_EQ(placed[2]->getLineIndex(), 1) << "the nearest to the leader";
    EXPECT_EQ(placed[1]->getLineIndex(), 2);
    stepSeconds(20.0);
    for (int index = 0; index < 3; ++index) {
        // Maps a place in the line to its toy: places 0, 1 and 2 belong to toys 1, 3 and 2.
        Toy* toy = placed[index == 0 ? 0 : index == 1 ? 2 : 1];
        const std::pair<float, float> tile = toy->getTilePosition();
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::pair<int, int>{static_cast<int>(tile.first), static_cast<int>(tile.second)}), line[index]) << index;
    }
}

}  // namespace
