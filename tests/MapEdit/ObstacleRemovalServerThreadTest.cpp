// An obstacle cleared against the development server: the removal it receives, what the player pays and
// earns, and the restart when the server refuses the removal.
#include <gtest/gtest.h>

#include "Data/TbObject.h"
#include "MapEdit/MapObjectDeleteUI.h"
#include "TownObject/Obstacle.h"
#include "UI/MsgBox.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

// The tests find the obstacle's removal among the posted actions by this id, so it must equal the
// client_action_id that SetUp deserializes into the stone.
constexpr int64_t kStoneId = 200103;

class ObstacleRemovalServerThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        paths.push_back("ccbi/");
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        DataMgr::instance()->setTbObject(json(R"([{"object_id": 5001, "object_type": "OBSTACLE",
            "object_resource_code": "obstacle_stone", "unlock_level": 1}])"));
        // The price and reward go on the record before an obstacle is made from it: 30 gems to
        // pay, 5 gems back. The question's text and the balances below rest on these two numbers.
        TbObject* stone = DataMgr::instance()->getTbObject(5001);
        stone->addDeletePrice({1, CURRENCY_GEM, 30});
        stone->addDeleteReward({1, CURRENCY_GEM, 5});
        STR::setLangInfo(json(R"({"langinfo": [{"id": "GEM_LACK_POPUP", "name": "%d more gems are needed.", "type": "UI"}]})"));
        // Level 3 is above the stone's unlock level of 1, so the panel offers the removal instead
        // of the locked state.
        InventoryMgr::instance()->setLevel(3);
        Json::Value factors;
        factors["USER_MAX_CURRENCY"] = 1000000;
        DataMgr::instance()->loadFactor(factors);
        _stage = logInAsDeveloper();
        _stage->createMapObjectDeleteUI();
        _panel = _stage->getMapObjectDeleteUI();
        ASSERT_NE(_panel, nullptr);
        _stone = dynamic_cast<Obstacle*>(_stage->addMapObject(false, stone, {}, nullptr, 0, false));
        ASSERT_NE(_stone, nullptr);
        _stone->deserialize(json(R"({"client_action_id": 200103, "reg_time": 100, "pos_x": 12, "pos_y": 72})"));
    }

    MsgBox* newestBox() const { return testkit::lastChildOf<MsgBox>(_stage); }

    // A tap on the obstacle, the panel's OK and the question's OK.
    void tapAndConfirm() {
        _stone->onTouched(nullptr);
        ASSERT_TRUE(_panel->isVisible());
        _panel->onOk(nullptr);
        MsgBox* question = newestBox();
        ASSERT_NE(question, nullptr);
        ASSERT_EQ(question->getMessage(), "Clear it for 30? You get 5 back as a reward.");
        // Button 0 is the question's OK. Everything before this tap only opens the panel and the
        // question; the paying starts here.
        testkit::tap(testkit::messageBoxButton(question, 0));
        step(2);
        // Work queued for the main thread has to finish first, or the callers would read balances
        // and boxes too early.
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    }

    static int gems() { return InventoryMgr::instance()->getCurrency(CURRENCY_GEM); }

    CountingStage* _stage = nullptr;
    MapObjectDeleteUI* _panel = nullptr;
    Obstacle* _stone = nullptr;
};

TEST_F(ObstacleRemovalServerThread, ClearedWithEnoughGemsAndOfferedGemsWithout) {
    // 20 gems against a price of 30 leaves 10 missing, the number in the offer. The remaining
    // checks show that a refused payment leaves balance, obstacle and panel as they were.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 20, 0);
    tapAndConfirm();
    ASSERT_NE(newestBox(), nullptr);
    EXPECT_EQ(newestBox()->getMessage(), "10 more gems are needed.");
    EXPECT_EQ(gems(), 20);
    EXPECT_EQ(_stone->getRemoveState(), 0);
    EXPECT_TRUE(_panel->isVisible());
    // A removal could still wait in the client's queue or already have been posted, so both places
    // are checked.
    for (const _INPUT_DATA& queued : Comm::viewQueues().requests) EXPECT_NE(queued.action["name"].asString(), "tb_object_delete");
    EXPECT_TRUE(postedActionWithClientId(kStoneId).isNull());
    // The offer is taken away so that the second attempt starts without a leftover box on the
    // stage.
    newestBox()->removeFromParent();

    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 40, 0);
    tapAndConfirm();
    EXPECT_TRUE(logged("StageTown::showInput 1 -30 after 0.0 s"));
    // The reward is credited along with the payment, before the server's answer is waited for: 40
    // - 30 + 5 = 15.
    EXPECT_EQ(gems(), 40 - 30 + 5);
    EXPECT_FALSE(_panel->isVisible());
    ASSERT_TRUE(waitForActionWithClientId(kStoneId));
    const Json::Value posted = postedActionWithClientId(kStoneId);
    EXPECT_EQ(posted["name"].asString(), "tb_object_delete");
    EXPECT_EQ(posted["data"]["object_list"][0]["object_id"].asInt(), 5001);
    // The success line depends on the server's reply, which takes frames to arrive, hence the
    // ticking instead of a direct check.
    ASSERT_TRUE(tickUntil([this] { return logged("TbObjectDelete success."); }));
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

TEST_F(ObstacleRemovalServerThread, ARefusedRemovalRestartsTheGame) {
    // The refusal is scripted before the tap, so it is in place when the removal reaches the
    // server.
    server.scriptAction("tb_object_delete", devserver::ScriptedReply::refusal("no such obstacle"));
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 40, 0);
    tapAndConfirm();
    // The client's own failure line is the one waited for; the server's reason is then expected to
    // be in the log already.
    ASSERT_TRUE(tickUntil([this] { return logged("ERRMSG CLIENT:TbObjectDelete failure."); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:no such obstacle"));
}

}  // namespace
}  // namespace comm_test
