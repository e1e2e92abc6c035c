// A run of three roads bought from the shop against the loopback development server: each placed piece
// brings the next one beside it, the three link and draw the pictures of their links, and the server
// receives one make action per piece with its tile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Shop/ShopUI.h"
#include "Town/TownMapLayer.h"
#include "TownObject/Road.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/TownObject/LinkFixture.h"

namespace mapedit_test {
namespace {

constexpr int kStoneRoad = 3201;

class RoadRunThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        DataMgr::instance()->setTbObject(json(R"([{"object_id": 3201, "object_type": "DECORATION_LINK",
            "object_resource_code": "deco_road_stone", "deco_category": "ROADFENCE", "is_storable": true,
            "is_sellable": true}])"));
        DataMgr::instance()->getTbObject(kStoneRoad)->addMakePrice({1, CURRENCY_COIN, 10});
        DataMgr::instance()->loadFactor(json(R"({"USER_MAX_CURRENCY": 1000000})"));
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 100, 0);
        stage = logInAsDeveloper();
        ASSERT_NE(stage, nullptr);
        stage->createMapObjectEditUI();
        EnvMgr::instance()->setLoginId(1001);
        EnvMgr::instance()->setUserId(1001);
    }

    Road* focusedRoad() const { return dynamic_cast<Road*>(stage->getFocusedLayer()); }

    // The make actions the server received, in order.
    std::vector<Json::Value> makes() const {
        std::vector<Json::Value> found;
        for (const Json::Value& body : bodiesTo("/api/actions")) {
            for (const Json::Value& action : body["actions"])
                if (action["name"].asString() == "tb_deco_object_make") found.push_back(action["data"]["object_list"][0]);
        }
        return found;
    }

    comm_test::CountingStage* stage = nullptr;
};

TEST_F(RoadRunThread, ThreeRoadsFromTheShopLinkAndReachTheServerOneMakeEach) {
    TownMapLayer* map = stage->getTownMapLayer();
    ASSERT_NE(map, nullptr);
    // Under the screen point of a free tile of the town.
    const engine::Size tile = map->aTileSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const engine::Vec2 point = map->getMapNode()->convertToWorldSpace(
        map->positionAt(6.f, 50.f) + engine::Vec2(tile.width * 0.5f / scale, tile.height * 0.5f / scale));
    ShopUI::create()->placeObject(kStoneRoad, point);

    std::vector<Road*> run;
    for (int piece = 0; piece < 3; ++piece) {
        Road* road = focusedRoad();
        ASSERT_NE(road, nullptr) << piece;
        ASSERT_FALSE(road->isInvalidPos()) << piece;
        if (piece == 0) {
            EXPECT_EQ(road->getTilePos(), engine::Vec2(6.f, 50.f));
        }
        ASSERT_TRUE(road->confirmMovable()) << piece;
        run.push_back(road);
    }
    // The fourth piece that follows is cancelled and leaves the map.
    engine::RefPtr<Road> fourth(focusedRoad());
    ASSERT_NE(fourth.get(), nullptr);
    fourth->revertMovable();
    EXPECT_EQ(fourth->getParent(), nullptr);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 70);

    // The middle piece holds both ends; each end only the middle.
    EXPECT_EQ(run[1]->getLinkedRoad(run[0]).first, run[0]);
    EXPECT_EQ(run[1]->getLinkedRoad(run[2]).first, run[2]);
    EXPECT_EQ(run[0]->getLinkedRoad(nullptr).first, run[1]);
    EXPECT_EQ(run[2]->getLinkedRoad(nullptr).first, run[1]);
    using Pictures = std::vector<std::string>;
    const std::vector<Pictures> pictures = {townobject_test::shown(run[0]), townobject_test::shown(run[1]),
                                            townobject_test::shown(run[2])};
    // Each piece went down-left of the one before.
    EXPECT_EQ(pictures, (std::vector<Pictures>{{"wall_up mirrored"}, {"cross mirrored"}, {"wall_down"}}));

    // The makes wait for the client's periodic wake, five seconds of frames.
    tick(Comm::kWakeEveryTicks);
    ASSERT_TRUE(tickUntil([this] { return makes().size() >= 3; }));
    const std::vector<Json::Value> sent = makes();
    ASSERT_EQ(sent.size(), 3u);
    for (std::size_t i = 0; i < run.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i]["client_action_id"].asInt64(), run[i]->getClientActionId());
        EXPECT_EQ(sent[i]["object_id"].asInt(), kStoneRoad);
        EXPECT_EQ(sent[i]["pos_x"].asInt(), static_cast<int>(run[i]->getTilePos().x));
        EXPECT_EQ(sent[i]["pos_y"].asInt(), static_cast<int>(run[i]->getTilePos().y));
    }
    // The accepted answers change nothing of the run.
    ASSERT_TRUE(tickUntil([] { return Comm::viewQueues().responses.empty(); }));
    tick(3);
    EXPECT_FALSE(logged("restartWithMsg"));
    EXPECT_EQ(townobject_test::shown(run[1]), Pictures{"cross mirrored"});
}

}  // namespace
}  // namespace mapedit_test
