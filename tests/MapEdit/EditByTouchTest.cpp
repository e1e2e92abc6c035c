// Move mode driven by real touches through the stage's dispatcher on the real map: what the edit bar is
// told while an object is dragged, what a tap on the map does to it, and the flip test on that map.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "TownObject/Decoration.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/InfoUI.h"
#include "tests/MapEdit/EditFlowFixture.h"
#include "tests/Town/MapObjectFixtures.h"
#include "tests/Town/Vec2Printer.h"
#include "tests/support/TouchInjector.h"

namespace mapedit_test {
namespace {

using engine::Vec2;
using mapobject_test::TestObject;

class EditByTouchTest : public EditFlowFixture {
protected:
    void SetUp() override {
        EditFlowFixture::SetUp();
        // Until the opening tutorial is done the town takes no touch.
        TutorialMgr::instance()->setOpeningCompleted(true);
        buildStage();
        _map = _stage->getTownMapLayer();
        _bar = _stage->getMapObjectEditUI();
        ASSERT_NE(_map, nullptr);
        ASSERT_NE(_bar, nullptr);
    }

    // A decoration with a picture the finger can hit, standing at the tile; registered unless `fresh`.
    TestObject* stand(int column, int row, int width = 1, int height = 1, bool fresh = false) {
        TestObject* object = TestObject::withTopNode(kDecoration, width, height);
        testkit::putOnMap(_map, object);
        if (fresh) {
            object->setTilePos(column, row);
            return object;
        }
        EXPECT_TRUE(object->deserialize(testkit::placedAt(++_nextClientActionId, column, row)));
        return object;
    }

    Vec2 screenOfTile(int column, int row) const { return testkit::screenOfTile(_map, column, row); }

    // Enters move mode and lets the map finish centring, which holds every touch while it eases.
    void pickUp(MapObject* object) {
        object->setMovable();
        stepSeconds(1.0);
        ASSERT_FALSE(_stage->isAllTouchLocked());
    }

    TownMapLayer* _map = nullptr;
    MapObjectEditUI* _bar = nullptr;
};

TEST_F(EditByTouchTest, DraggingTellsTheBarOfTheMoveAndWhetherEachPlaceIsFree) {
    stand(5, 50);
    TestObject* bench = stand(9, 50);
    pickUp(bench);
    ASSERT_EQ(_bar->getMapObject(), bench);
    EXPECT_TRUE(okEnabled(_bar));

    // Onto the taken tile: the bar plays its drag look, OK goes off and the object marks its place.
    testkit::touchDown(0, screenOfTile(9, 50));
    testkit::touchMove(0, screenOfTile(7, 50));
    testkit::touchMove(0, screenOfTile(5, 50));
    EXPECT_EQ(bench->getTilePos(), Vec2(5, 50));
    EXPECT_TRUE(bench->isMoving());
    EXPECT_EQ(running(_bar), "move_deco_object");
    EXPECT_TRUE(bench->isInvalidPos());
    EXPECT_FALSE(okEnabled(_bar));

    // On to a free one: OK comes back with the place; the drag look is not played again.
    _bar->getAnimationManager()->runAnimationsForSequenceNamed("deco_basic");
    testkit::touchMove(0, screenOfTile(13, 50));
    testkit::touchUp(0);
    EXPECT_EQ(bench->getTilePos(), Vec2(13, 50));
    EXPECT_FALSE(bench->isInvalidPos());
    EXPECT_TRUE(okEnabled(_bar));
    EXPECT_EQ(running(_bar), "deco_basic");
    EXPECT_TRUE(bench->inMovable());
    EXPECT_TRUE(_bar->isVisible());
}

TEST_F(EditByTouchTest, MapTapSettlesOnlyARegisteredObjectOnAFreePlace) {
    stand(5, 50);
    TestObject* bench = stand(9, 50);
    pickUp(bench);
    testkit::drag(screenOfTile(9, 50), screenOfTile(5, 50));
    ASSERT_EQ(bench->getTilePos(), Vec2(5, 50));
    ASSERT_EQ(_stage->getFocusedLayer(), bench);

    // On the taken place a tap on open ground changes nothing.
    testkit::tapAt(screenOfTile(13, 54));
    EXPECT_TRUE(_bar->isVisible());
    EXPECT_TRUE(bench->inMovable());
    EXPECT_EQ(bench->getTilePos(), Vec2(5, 50));
    EXPECT_TRUE(InfoUI::g_InfoUIs.empty());

    // On a free place the tap presses OK: the object stays there and the bar goes.
    testkit::drag(screenOfTile(5, 50), screenOfTile(13, 50));
    testkit::tapAt(screenOfTile(9, 54));
    EXPECT_FALSE(_bar->isVisible());
    EXPECT_FALSE(bench->inMovable());
    EXPECT_EQ(bench->getTilePos(), Vec2(13, 50));

    // A new object on a free place keeps its bar: it waits for OK.
    TestObject* fresh = stand(17, 50, 1, 1, true);
    fresh->setActionAfterMove(engine::CallFunc::create([] {}));
    pickUp(fresh);
    _stage->setFocusedLayer(fresh);
    ASSERT_TRUE(okEnabled(_bar));
    testkit::tapAt(screenOfTile(9, 54));
    EXPECT_TRUE(_bar->isVisible());
    EXPECT_EQ(_bar->getMapObject(), fresh);
    EXPECT_TRUE(fresh->inMovable());
    EXPECT_TRUE(fresh->isBeforeReg());
}

TEST_F(EditByTouchTest, FlipIsOfferedOnlyWhereTheTurnedFootprintFits) {
    // A 2 x 1 bench turned covers 1 x 2 tiles: a neighbour on a tile only the turned footprint covers
    // leaves no room to turn, though the bench itself still stands free.
    TestObject* bench = stand(9, 50, 2, 1);
    EXPECT_TRUE(bench->isFlippable());
    const TownMapLayer::Cells own = _map->tileArrayAt(Vec2(9, 50), Vec2(2, 1));
    const TownMapLayer::Cells turned = _map->tileArrayAt(Vec2(9, 50), Vec2(1, 2));
    std::pair<int, int> onlyTurned{-1, -1};
    for (const auto& cell : turned)
        if (std::find(own.begin(), own.end(), cell) == own.end()) onlyTurned = cell;
    ASSERT_NE(onlyTurned.first, -1);
    TestObject* neighbour = stand(onlyTurned.first, onlyTurned.second);
    EXPECT_TRUE(_map->isEnablePos(bench));
    EXPECT_FALSE(bench->isFlippable());
    EXPECT_EQ(bench->getTileSize(), Vec2(2, 1));

    neighbour->removeFromMap();
    EXPECT_TRUE(bench->isFlippable());
}

}  // namespace
}  // namespace mapedit_test
