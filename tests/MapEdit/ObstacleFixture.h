#pragma once
// A town stage with its removal panel read from the game's own layout, obstacles of the game's layouts
// (with their "remove" timeline) and of a bare one (without it), an expansion area of 4 x 4 tiles, and the
// taps on the panel and its question.
#include <string>

#include <json/value.h>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "MapEdit/MapObjectDeleteUI.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "TownObject/Obstacle.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MapObjects.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace mapedit_test {

enum ObstacleId : int {
    kStone = 5001,       // 30 gems, reward 5 gems, 5 experience
    kStump = 5002,       // 20 coins then 12 gems, reward 7 coins
    kBare = 5003,        // no prices, no "remove" timeline
    kLocked = 5004,      // unlock level 9
    kPlot = 8001,        // an expansion area, 4 x 4
    kPictured = 8002,    // an expansion area of the game's layout, with its pictures
};

class ObstacleFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        Json::Value rows;
        SafeJson::parse(R"([
            {"object_id": 5001, "object_type": "OBSTACLE", "object_resource_code": "obstacle_stone", "unlock_level": 1, "open_exp": 5},
            {"object_id": 5002, "object_type": "OBSTACLE", "object_resource_code": "obstacle_tree_stump", "unlock_level": 1},
            {"object_id": 5003, "object_type": "OBSTACLE", "object_resource_code": "obstacle_bare", "unlock_level": 1},
            {"object_id": 5004, "object_type": "OBSTACLE", "object_resource_code": "obstacle_stone", "unlock_level": 9},
            {"object_id": 8001, "object_type": "EXPAND", "object_resource_code": "plot_test", "unlock_level": 1},
            {"object_id": 8002, "object_type": "EXPAND", "object_resource_code": "map_expand_01", "unlock_level": 1}])",
                        rows);
        DataMgr::instance()->setTbObject(rows);
        testkit::addMapObjectLayout("obstacle_bare", "Obstacle");
        testkit::addMapObjectLayout("plot_test", "map_expand", 4, 4);
        record(kStone)->addDeletePrice({1, CURRENCY_GEM, 30});
        record(kStone)->addDeleteReward({1, CURRENCY_GEM, 5});
        record(kStump)->addDeletePrice({1, CURRENCY_COIN, 20});
        record(kStump)->addDeletePrice({1, CURRENCY_GEM, 12});
        record(kStump)->addDeleteReward({1, CURRENCY_COIN, 7});
        InventoryMgr::instance()->setLevel(3);
        Json::Value factors;
        factors["USER_MAX_CURRENCY"] = 1000000;
        DataMgr::instance()->loadFactor(factors);
        Json::Value texts;
        SafeJson::parse(R"({"langinfo": [
            {"id": "GEM_LACK_POPUP", "name": "%d more gems are needed.", "type": "UI"},
            {"id": "COIN_LACK_POPUP", "name": "%d more coins are needed.", "type": "UI"}]})",
                        texts);
        STR::setLangInfo(texts);
    }

    // The stage with its map and removal panel.
    StageTown* buildStage() {
        _stage = townStage(false);
        _stage->createMapObjectDeleteUI();
        _panel = _stage->getMapObjectDeleteUI();
        return _stage;
    }

    // Where a finger finds the tile's centre on the screen, as the map stands now.
    engine::Vec2 screenOfTile(const engine::Vec2& tile) const {
        TownMapLayer* map = _stage->getTownMapLayer();
        const engine::Size size = map->aTileSize();
        const float scale = engine::Director::getInstance()->getContentScaleFactor();
        const engine::Vec2 onMap = map->positionAt(tile) + engine::Vec2(size.width * 0.5f / scale, size.height * 0.5f / scale);
        return map->getMapNode()->convertToWorldSpace(onMap);
    }

    static TbObject* record(int id) { return DataMgr::instance()->getTbObject(id); }

    // The factory's object of the record, registered and standing at the tile.
    template <class Kind = Obstacle>
    Kind* place(int id, int column, int row, int64_t parentClientActionId = 0) {
        MapObject* object = _stage->addMapObject(false, record(id), {}, nullptr, 0, false);
        Json::Value state;
        state["client_action_id"] = static_cast<Json::Int64>(++_nextClientActionId);
        state["reg_time"] = 100;
        state["pos_x"] = column;
        state["pos_y"] = row;
        state["parent_client_action_id"] = static_cast<Json::Int64>(parentClientActionId);
        if (object) object->deserialize(state);
        return dynamic_cast<Kind*>(object);
    }

    static void setGems(int gems) { InventoryMgr::instance()->setCurrency(CURRENCY_GEM, gems, 0); }
    static void setCoins(int coins) { InventoryMgr::instance()->setCurrency(CURRENCY_COIN, coins, 0); }
    static int gems() { return InventoryMgr::instance()->getCurrency(CURRENCY_GEM); }
    static int coins() { return InventoryMgr::instance()->getCurrency(CURRENCY_COIN); }

    std::string text(const char* member) const {
        auto* label = dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(_panel, member));
        return label ? label->getString() : "<none>";
    }
    bool shown(const char* member) const {
        engine::Node* node = CommonUtil::findNodeByNameRecursive(_panel, member);
        return node && node->isVisible();
    }

    // The newest message box on the stage; null for none.
    MsgBox* messageBox() const { return testkit::lastChildOf<MsgBox>(_stage); }
    int messageBoxes() const { return static_cast<int>(testkit::childrenOf<MsgBox>(_stage).size()); }

    // The panel's OK, then the question's OK when one opened.
    void confirm() {
        _panel->onOk(nullptr);
        MsgBox* box = messageBox();
        ASSERT_NE(box, nullptr);
        pressOk(box);
    }
    void pressOk(MsgBox* box) {
        engine::Node* ok = testkit::messageBoxButton(box, 0);
        ASSERT_NE(ok, nullptr);
        testkit::tap(ok);
        step(2);
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    }

    StageTown* _stage = nullptr;
    MapObjectDeleteUI* _panel = nullptr;
    int64_t _nextClientActionId = 300;
};

}  // namespace mapedit_test
