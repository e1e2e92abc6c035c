// The town stage over its real map layer: the camera centring an object, the edit bars settled when the
// application leaves or comes back, and the toy labs redrawn.
#include <gtest/gtest.h>

#include <json/value.h>

#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "MapEdit/MapObjectEditUI.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Frame/EnvMgr.h"
#include "ToyLab/ToyLab.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "tests/Town/StageFixture.h"
#include "tests/Town/Vec2Printer.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MapObjects.h"

namespace {

using engine::Vec2;

// Above the tile the map centres on at the start, so that no scroll limit stops a camera move.
constexpr int kColumn = 22;
// Together with the column this is the tile most tests here use; other objects are placed a few
// tiles away from it.
constexpr int kRow = 72;

class StageTownMapTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        Json::Value rows;
        SafeJson::parse(R"([{"object_id": 1, "object_type": "DECORATION", "object_resource_code": "test_deco_1x1"}])",
                        rows);
        // The object's record and the layout named by its resource code must both be there before
        // addMapObject() can make a decoration from them.
        DataMgr::instance()->setTbObject(rows);
        testkit::addMapObjectLayout("test_deco_1x1", "map_deco");
        stage = townStage(true);
        ASSERT_NE(stage->getTownMapLayer(), nullptr);
        ASSERT_NE(stage->getMapObjectEditUI(), nullptr);
    }

    // A decoration on the tile; registered with the server unless `fresh`.
    MapObject* decoration(int column, int row, bool fresh = false) {
        MapObject* object = stage->getTownMapLayer()->addMapObject(DataMgr::instance()->getTbObject(1), 0);
        if (!object) return nullptr;
        if (!fresh) {
            Json::Value state;
            // The id comes from the column alone: column 22 gives 722 and column 23 gives 723. Two
            // registered decorations in one column would share an id, and a lookup by id could not
            // tell them apart.
            state["client_action_id"] = Json::Int64{700 + column};
            state["reg_time"] = Json::Int64{1700000000};
            object->deserialize(state);
        }
        object->setTilePos(column, row);
        return object;
    }

    static Vec2 designCentre() {
        const engine::Size design = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
        return Vec2(design.width / 2.f, design.height / 2.f);
    }
    // An object's position is relative to its parent, so it is converted through the parent. The
    // object must be on the map, or there is no parent to ask.
    static Vec2 onScreen(MapObject* object) { return object->getParent()->convertToWorldSpace(object->getPosition()); }

    StageTown* stage = nullptr;
};

TEST_F(StageTownMapTest, CentringGlidesTheObjectToTheMiddleWithTouchesLocked) {
    MapObject* object = decoration(kColumn, kRow);
    ASSERT_NE(object, nullptr);
    // The object has to start well away from the middle, or the later check for being within half
    // a point would pass without any move.
    ASSERT_GT(onScreen(object).distance(designCentre()), 20.f);
    stage->centerMapPos(object, Vec2::ZERO, StageTown::kCenterSeconds);
    EXPECT_TRUE(stage->isAllTouchLocked());
    step(12);  // 0.2 s
    EXPECT_TRUE(stage->isAllTouchLocked());
    EXPECT_GT(onScreen(object).distance(designCentre()), 1.f) << "still on its way";
    // 12 and 8 frames make 20, or 0.33 s. By then the glide is over and the touches are free
    // again.
    step(8);
    EXPECT_LT(onScreen(object).distance(designCentre()), 0.5f);
    EXPECT_FALSE(stage->isAllTouchLocked());

    // By its client action id.
    MapObject* other = decoration(kColumn + 1, kRow + 4);
    stage->centerMapPos(other->getClientActionId(), Vec2::ZERO, StageTown::kCenterSeconds);
    step(20);
    EXPECT_LT(onScreen(other).distance(designCentre()), 0.5f);

    // Nothing moves for an object off the map or an unknown id.
    const Vec2 map = stage->getTownMapLayer()->getMapPosition();
    // Held by a reference, because leaving the map would otherwise free the object before it is
    // passed on.
    engine::RefPtr<MapObject> loose(decoration(kColumn + 2, kRow));
    loose->removeFromParent();
    stage->centerMapPos(loose.get(), Vec2::ZERO, StageTown::kCenterSeconds);
    // The ids given out here are 700 plus a column, so 9999 belongs to no object.
    stage->centerMapPos(9999L, Vec2::ZERO, StageTown::kCenterSeconds);
    step(30);
    EXPECT_EQ(stage->getTownMapLayer()->getMapPosition(), map);
    EXPECT_FALSE(stage->isAllTouchLocked());
}

TEST_F(StageTownMapTest, LeavingOrComingBackSettlesTheBarButNotAPurchaseBeingPlaced) {
    MapObject* placed = decoration(kColumn, kRow);
    ASSERT_NE(placed, nullptr);
    // Making the object movable is what brings up the edit bar and ties it to this object.
    placed->setMovable();
    MapObjectEditUI* bar = stage->getMapObjectEditUI();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->getMapObject(), placed);
    stage->enteredBackground();
    EXPECT_TRUE(engineLogContains("StageTown::enteredBackground : closeMapObjectEditUIMapTouch()"));
    EXPECT_FALSE(placed->inMovable());
    // The object was picked up but never dragged, so settling it must leave it on its old tile.
    EXPECT_EQ(placed->getTilePos(), Vec2(kColumn, kRow));
    EXPECT_FALSE(bar->isVisible());

    // A bought object not yet registered keeps its bar through both hooks.
    MapObject* bought = stage->addMapObjectByTilePos(DataMgr::instance()->getTbObject(1), Vec2(kColumn, kRow + 4),
                                                     nullptr, 0, true);
    ASSERT_NE(bought, nullptr);
    ASSERT_TRUE(bar->isVisible());
    // This mode marks a purchase still being placed, and it is what makes both hooks leave the bar
    // alone.
    ASSERT_TRUE(bar->getRegMode());
    stage->enteredBackground();
    stage->enteringForeground();
    EXPECT_TRUE(engineLogContains("StageTown::enteringForeground : closeMapObjectEditUIMapTouch()"));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bought->inMovable());
    // The argument forces the close, which the two hooks don't do; only so does the bar of an
    // unregistered purchase go.
    stage->closeMapObjectEditUIMapTouch(true);
    EXPECT_FALSE(bar->isVisible()) << "unless forced";
}

// A toy lab opened or not, crossing from now on for a minute.
class CrossingLab : public ToyLab {
public:
    static CrossingLab* make(bool opened) {
        CrossingLab* lab = created(new CrossingLab());
        lab->_opened = opened;
        ToyCrossInfo cross;
        // The crossing is measured on the game's clock and runs from now for 60 s, so it is still
        // under way when the labs are redrawn.
        cross.startTime = EnvMgr::instance()->getCurrentTime();
        cross.completeTime = cross.startTime + 60;
        lab->setCrossInfo(cross);
        return lab;
    }
    bool isOpened() const override { return _opened; }

private:
    bool _opened = false;
};

TEST_F(StageTownMapTest, EveryOpenedToyLabIsRedrawn) {
    CrossingLab* labs[] = {CrossingLab::make(true), CrossingLab::make(false), CrossingLab::make(true)};
    for (CrossingLab* lab : labs) testkit::putOnMap(stage->getTownMapLayer(), lab);
    // A plain decoration stands among the labs, so the redraw has to pick the labs out of the
    // map's objects.
    decoration(kColumn, kRow);
    for (CrossingLab* lab : labs) EXPECT_EQ(lab->getCrossGauge(), nullptr) << "the record alone shows nothing";
    stage->refreshToyLab();
    EXPECT_NE(labs[0]->getCrossGauge(), nullptr) << "a crossing lab's gauge once redrawn";
    EXPECT_EQ(labs[1]->getCrossGauge(), nullptr) << "not yet opened";
    EXPECT_NE(labs[2]->getCrossGauge(), nullptr);
}

}  // namespace
