// Town figures: how they come out of a layout file or around a skeleton, their cross-fade groups, batch
// node, touch box and depth, and a toy walking a found route one tile at a time.
#include "engine/platform/FileUtils.h"
#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "Town/Actor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Town/ActionInPath.h"
#include "Town/ActorLoader.h"
#include "Town/PathFinder.h"
#include "Town/TownMapLayer.h"
#include "TownObject/Car.h"
#include "Toy/Toy.h"
#include "engine/core/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"
#include "tests/Town/StageFixture.h"
#include "tests/Town/Vec2Printer.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"

using engine::Vec2;

namespace {

// A car's layout with two sprites under its top node, a batch sheet when one is named.
std::string carLayout(const std::string& batchSprite) {
    // With no sheet named, the "custom" list is left out altogether rather than given an empty
    // value. The fragment ends in a comma because it is spliced in right before "children".
    const std::string custom = batchSprite.empty()
                                   ? std::string()
                                   : R"("custom": [{"name": "batch_sprite", "type": "string", "value": ")" +
                                         batchSprite + R"("}, {"name": "tint", "type": "string", "value": "x"}],)";
    // The top node holds a plain Node between its two sprites, so a test can tell moving the
    // sprites from moving every child. The "bound" node sits beside the top node, not under it.
    return R"({"layout": 1, "root": {"kind": "Layer", "class": "Car", )" + custom + R"( "children": [
        {"kind": "Node", "member": "node_top", "children": [
            {"kind": "Sprite", "texture": "map_bg_car_01.png"},
            {"kind": "Node"},
            {"kind": "Sprite", "texture": "map_bg_car_01.png"}]},
        {"kind": "Node", "member": "bound", "position": [-32, 0], "size": [64, 48]}]},
        "timelines": [{"name": "idle", "duration": 0.5}]})";
}

// Tests that need tiles or depths first call townStage(false) for a map; the others use a toy on
// its own, with no stage built.
class ActorTest : public town_test::StageFixture {
protected:
    Toy* bear() { return Actor::loadSpine<Toy>("bear.json", "bear.atlas"); }

    // A toy standing on the tile's centre of the stage's map.
    Toy* toyOnTile(TownMapLayer* map, float column, float row, const Vec2& offset = Vec2()) {
        Toy* toy = bear();
        map->addObject(toy);
        toy->setPosition(centre(map, column, row) + offset);
        return toy;
    }

    // positionAt() is taken as the tile's corner, and half a tile is added to reach the centre.
    // The tile size is divided by the content scale factor first: a 128 by 64 tile at factor 2
    // adds (32, 16).
    static Vec2 centre(TownMapLayer* map, float column, float row) {
        const engine::Size tile = map->aTileSize();
        const float scale = engine::Director::getInstance()->getContentScaleFactor();
        return map->positionAt(column, row) + Vec2(tile.width / 2.f / scale, tile.height / 2.f / scale);
    }
};

TEST_F(ActorTest, ALayoutActorMovesItsTopSpritesIntoABatchNodeOnlyWhenASheetIsNamed) {
    // The third sheet is named but does not exist: the car must still load and keep its sprites
    // where they were, just as if no sheet had been named.
    const struct {
        const char* sheet;
        bool batched;
    } cases[] = {{"", false}, {"map_bg_car_01.png", true}, {"no_such_sheet.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        // The layout is registered again under the same name in each round, so the load below has
        // to read this case's text.
        testkit::addLayoutFile("test_car.ccbi", carLayout(c.sheet));
        Car* car = Actor::load<Car>("Car", "test_car.ccbi");
        ASSERT_NE(car, nullptr);
        engine::Node* top = car->getTopNode();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(car->getBatchNode() != nullptr && car->getBatchNode()->getParent() == top, c.batched);
        // Only direct children count here: batched sprites become children of the batch node and
        // so leave the top node with none.
        EXPECT_EQ(testkit::childrenOf<engine::Sprite>(top).size(), c.batched ? 0u : 2u);
        if (c.batched) {
            // Two, not three: the plain Node from the layout is not moved along with the sprites.
            EXPECT_EQ(car->getBatchNode()->getChildrenCount(), 2u);
        }
        // Timelines play on the top node, not on the car itself.
        EXPECT_EQ(car->getAnimationManager()->getRootNode(), top);
        EXPECT_EQ(car->getBoundNode()->getName(), "bound");
    }
}

TEST_F(ActorTest, ALayoutThatGivesNoActorOrNoTopNodeIsRefusedOrLogged) {
    // A valid layout whose root is of another class gives null, and so does a file that does not
    // exist; the message checked below may come from either load.
    testkit::addLayoutFile("test_not_a_car.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "Other"}})");
    EXPECT_EQ(Actor::load<Car>("Car", "test_not_a_car.ccbi"), nullptr);
    EXPECT_EQ(Actor::load<Car>("Car", "missing_car.ccbi"), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Actor init failure."));

    // A missing top node is milder than a wrong class: the car is still returned, the lack is
    // logged, and the animation manager is left without a root.
    testkit::addLayoutFile("test_topless_car.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "Car"}})");
    Car* topless = Actor::load<Car>("Car", "test_topless_car.ccbi");
    ASSERT_NE(topless, nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: m_topNode is NULL."));
    EXPECT_EQ(topless->getAnimationManager()->getRootNode(), nullptr);
}

TEST_F(ActorTest, ASkeletonMixesTheAnimationsOfOneNumberAndLeavesShortOnesOut) {
    Toy* toy = bear();
    ASSERT_NE(toy, nullptr);
    engine::SkeletonAnimation* skeleton = toy->getSkeleton();
    ASSERT_NE(skeleton, nullptr);
    // idle1 and walk1 share the number 1, so they mix over 0.25 both ways. idle1 and idle2 differ
    // in number, click has none, and idle2 to itself has no mix either, so these all stay at 0.
    const struct {
        const char* from;
        const char* to;
        float mix;
    } pairs[] = {{"idle1", "walk1", 0.25f}, {"walk1", "idle1", 0.25f}, {"idle1", "idle2", 0.f},
                 {"idle2", "walk1", 0.f},   {"click", "idle1", 0.f},   {"idle1", "click", 0.f},
                 {"idle2", "idle2", 0.f}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(p.from) + " -> " + p.to);
        EXPECT_FLOAT_EQ(skeleton->getMix(p.from, p.to), p.mix);
    }
    // An animation too short for the mix is reported in the log and does not stop the toy from
    // loading.
    EXPECT_TRUE(engineLogContains("duration is shorter than interpolation time."));
}

TEST_F(ActorTest, ASkeletonActorsTouchBoxIsItsSkeletonsAndItsBoundsFollowThePose) {
    Toy* toy = bear();
    ASSERT_NE(toy, nullptr);
    engine::Node* bound = toy->getBoundNode();
    ASSERT_NE(bound, nullptr);
    // The touch box is a child of the skeleton, so it follows the skeleton's own position and
    // scale. Its x of -50 is minus half the width of 100.
    EXPECT_EQ(bound->getParent(), toy->getSkeleton());
    EXPECT_FLOAT_EQ(bound->getPositionX(), -50.f);
    EXPECT_EQ(bound->getContentSize(), engine::Size(100.f, 70.f));
    EXPECT_EQ(toy->getSkeletonRect().size, engine::Size(100.f, 70.f));
    // Scaling the skeleton alone must show in the toy's bounds: 100 by 70 at scale 2 gives 200 by
    // 140.
    toy->getSkeleton()->setScale(2.f);
    EXPECT_EQ(toy->getBoundingBox().size, engine::Size(200.f, 140.f));
}

TEST_F(ActorTest, AMissingSkeletonGivesNoActor) {
    EXPECT_EQ(Actor::loadSpine<Toy>("missing.json", "missing.atlas"), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Actor spine init failure."));
}

TEST_F(ActorTest, LowerInARowIsDrawnInFrontAndARowDownAboutAThousandMore) {
    TownMapLayer* map = townStage(false)->getTownMapLayer();
    ASSERT_NE(map, nullptr);
    // Both toys stand on the same tile, 6 points above and below its centre. Up is positive y, so
    // the one at -6 is lower on the screen and needs the greater depth.
    Toy* high = toyOnTile(map, 10, 40, Vec2(0.f, 6.f));
    Toy* low = toyOnTile(map, 10, 40, Vec2(0.f, -6.f));
    Toy* rowDown = toyOnTile(map, 10, 41);
    EXPECT_GT(low->calcZOrder(), high->calcZOrder());
    // The row step is measured between two toys on exact tile centres, hence a fourth toy on row
    // 40: the two above are off centre, which would shift the difference.
    const int step = rowDown->calcZOrder() - toyOnTile(map, 10, 40)->calcZOrder();
    EXPECT_GT(step, 900);
    EXPECT_LT(step, 1100);
    EXPECT_FALSE(engineLogContains("yDiff fault."));
}

TEST_F(ActorTest, WithoutTheStagesMapTheDepthIsZero) { EXPECT_EQ(bear()->calcZOrder(), 0); }

TEST_F(ActorTest, AToyWalksAFoundRouteOneStepPerTile) {
    TownMapLayer* map = townStage(false)->getTownMapLayer();
    ASSERT_NE(map, nullptr);
    // The finder is one shared instance, so the wall has to be set before findPath() is asked. It
    // closes column 12 from row 36 to 44, across the straight way along row 40 from column 10 to
    // 14.
    PathFinder* finder = PathFinder::instance();
    // A wall across the way makes the route go round it.
    for (int row = 36; row <= 44; ++row) finder->setTerrain(12, row, false);
    std::vector<std::pair<int, int>> route;
    ASSERT_TRUE(finder->findPath(10, 40, 14, 40, route));
    // Guards the walk below, which a route of one or two tiles would hardly test.
    ASSERT_GT(route.size(), 2u);

    Toy* toy = toyOnTile(map, 10, 40);
    // Empties the queue first, so the toy walks the route's steps and nothing queued earlier.
    toy->removeAllPath();
    for (const auto& tile : route) {
        ActionInPath* step = ActionInPath::create();
        step->m_actionName = "walk";
        step->m_position = centre(map, static_cast<float>(tile.first), static_cast<float>(tile.second));
        step->m_speed = 60.f;
        toy->insertPath(step);
    }
    toy->startPath();

    std::size_t reached = 0;
    // The limit of 3600 frames makes a toy that stops short fail at the count below instead of
    // looping forever.
    for (int frame = 0; frame < 60 * 60 && reached < route.size(); ++frame) {
        step();
        const auto& next = route[reached];
        // The comparison is exact, which works because the step's target came from the same
        // centre() call. Only the next tile in order is looked for, so a skipped tile keeps the
        // count from ever reaching the end.
        if (toy->getPosition() == centre(map, static_cast<float>(next.first), static_cast<float>(next.second))) ++reached;
    }
    EXPECT_EQ(reached, route.size()) << "every tile of the route is stood on, in order";
    ASSERT_NE(toy->getSkeleton()->getCurrent(), nullptr);
    // The step's action name "walk" ends up as the skeleton animation "grade1_walk", still current
    // when the last tile is reached.
    EXPECT_EQ(toy->getSkeleton()->getCurrent()->animationName, "grade1_walk");
    for (const auto& tile : route) {
        EXPECT_FALSE(tile.first == 12 && tile.second >= 36 && tile.second <= 44) << "a wall tile is never walked";
    }
}

TEST_F(ActorTest, TheRegistryKeepsItsToysPastTheFrame) {
    engine::FileUtils::getInstance()->addSearchPath("ccbi");  // the toys' skeletons
    Json::Value rows;
    ASSERT_TRUE(SafeJson::parse(R"([{"toy_id": 11, "toy_resource_code": "bear"}])", rows));
    // The table goes in before addToy(), whose second argument, 11, matches this row's toy_id.
    DataMgr::instance()->setTbToy(rows);
    ToyMgr* toys = ToyMgr::instance();
    Toy* toy = toys->addToy(7, 11, 0, 2, -1, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(toy, nullptr);
    // Lets two frames pass before the lookup, so that a toy kept alive only for the frame it was
    // made in would be gone by then.
    step(2);
    EXPECT_EQ(toys->getToyFromClientActionId(7), toy);
    EXPECT_EQ(toy->getLevel(), 2);
}

}  // namespace
