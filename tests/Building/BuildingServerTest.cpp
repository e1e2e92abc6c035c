// A timed building in a logged-in town against the development server: the opening tap and the balloon
// tap post their actions, a confirmed completion reaches the building, and every refusal ends at the title.
#include <gtest/gtest.h>

#include <string>

#include "Building/Building.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Title/Start.h"
#include "Town/MapObjectLoader.h"
#include "Town/ObjectBalloon.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MapObjects.h"

namespace {

// Drives a building's real calls through the client's queue to a server whose answers can be
// scripted, and waits for evidence in the posted actions, the log or the current stage. The
// fixture logs in first, then supplies the records, funds and layout, and place() puts a building
// on the map from a chosen saved state. A test taps or upgrades that building, and posted()
// flushes the queue before it waits for the action. The refusal suite reuses the fixture and
// scripts its refusal before making the call that sends the action.
constexpr int kFactory = 41;
constexpr int64_t kNow = 1700000000;

// Counts the confirmed completions.
class ConfirmedBuilding : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(ConfirmedBuilding)
    void resCommObjectUpgradeFinish() override { ++confirmed; }
    // The override doesn't call the base version, so a rise to 1 shows that the confirmation
    // arrived and nothing more.
    int confirmed = 0;

protected:
    ConfirmedBuilding() = default;
};

class BuildingServerThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        TutorialMgr::instance()->setOpeningCompleted(true);
        stage = logInAsDeveloper();
        // A user id equal to the login id makes this the player's own town; a different one would
        // make it a visit.
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        // The saved states below are timed around this second: 1699999000 is 1000 s in the past,
        // 1700000090 is 90 s ahead.
        EnvMgr::instance()->setCurrentTime(kNow);
        DataMgr* data = DataMgr::instance();
        data->setTbObject(json(R"([{"object_id": 41, "object_type": "CANDY_FACTORY",
            "object_resource_code": "test_factory", "build_time": 100, "flash_gem": 10}])"));
        data->setTbObjectUpgrade(json(R"([{"object_id": 41, "object_level": 2, "upgrade_time": 60,
            "currency_type_id": 2, "currency_value": 100, "flash_upgrade_gem": 7, "unlock_level": 1}])"));
        Json::Value factors;
        factors["USER_MAX_CURRENCY"] = 1000000;
        factors["USER_MAX_LEVEL"] = 50;
        data->loadFactor(factors);
        // Level 10 passes the upgrade row's unlock level 1, and the funds cover its prices of 100
        // coins and 7 gems, so both kinds of upgrade get past the local checks and are sent.
        InventoryMgr::instance()->setLevel(10);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 1000, 0);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 100, 0);
        testkit::addMapObjectLayout("test_factory", "test_building", 2, 2);
    }

    // Attaches the record, reads the saved state, then puts the object on the map. The state is
    // copied before the id and registration time are added, so the caller's value stays as it was.
    // Returns null when the layout doesn't load.
    ConfirmedBuilding* place(const Json::Value& state) {
        auto* object = MapObject::load<ConfirmedBuilding>("test_building", "test_factory.ccbi");
        if (!object) return nullptr;
        object->setObject(DataMgr::instance()->getTbObject(kFactory));
        Json::Value full = state;
        full["client_action_id"] = 7001;
        full["reg_time"] = static_cast<Json::Int64>(kNow);
        object->deserialize(full);
        testkit::putOnMap(stage->getTownMapLayer(), object);
        object->setTilePos(13, 50);
        return object;
    }
    ConfirmedBuilding* builtNotOpened() {
        return place(json(R"({"is_open": false, "openable_time": 1699999000, "object_level": 1})"));
    }
    // Gives an opening time along with is_open, because a load where the two disagree is logged as
    // a mismatch.
    ConfirmedBuilding* opened() {
        return place(json(R"({"is_open": true, "openable_time": 1, "opened_time": 1, "object_level": 1})"));
    }
    // The flush comes first, so the wait is for an action already on its way. False means the wait
    // ran out, and then there is no first record to index.
    bool posted(const char* name) {
        Comm::instance()->flush();
        return tickUntil([this, name] { return !postedActions(name).empty(); });
    }

    comm_test::CountingStage* stage = nullptr;
};

TEST_F(BuildingServerThread, TheOpeningTapPostsTheOpenAction) {
    ConfirmedBuilding* factory = builtNotOpened();
    ASSERT_NE(factory, nullptr);
    factory->onTouched(nullptr);
    ASSERT_TRUE(posted("tb_object_open"));
    const Json::Value record = postedActions("tb_object_open")[0]["data"]["object_list"][0];
    EXPECT_EQ(SafeJson::getInt64(record, "client_action_id"), 7001);
    // A lower bound and not an equality, as the clock may move on between SetUp and the tap.
    EXPECT_GE(SafeJson::getInt64(record, "opened_time"), kNow);
    EXPECT_TRUE(tickUntil([this] { return logged("TbObjectOpen success."); }));
    EXPECT_EQ(StageTown::instance(), stage);
}

TEST_F(BuildingServerThread, TheCompletedUpgradePostsItsFinishAndTheConfirmationReachesTheBuilding) {
    ConfirmedBuilding* factory = opened();
    // An upgrade at once needs no 60 s wait, so its balloon is up straight away and the tap below
    // completes it.
    ASSERT_TRUE(factory->upgrade(true));
    ASSERT_TRUE(posted("tb_object_upgrade_cost"));
    ASSERT_TRUE(factory->getRewardBalloon() && factory->getRewardBalloon()->isVisible());
    factory->onTouched(nullptr);
    ASSERT_TRUE(posted("tb_object_upgrade_finish"));
    const Json::Value record = postedActions("tb_object_upgrade_finish")[0]["data"]["object_list"][0];
    EXPECT_EQ(SafeJson::getInt(record, "upgrade_level"), 2);
    EXPECT_TRUE(tickUntil([factory] { return factory->confirmed == 1; }));
    EXPECT_EQ(StageTown::instance(), stage);
}

struct Refusal {
    const char* action;
    const char* failure;
};

class BuildingRefusalThread : public BuildingServerThread, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BuildingRefusalThread, EndsAtTheTitle) {
    const Refusal& refusal = GetParam();
    // Scripted by action name, so in the finish case the cost action sent before it still
    // succeeds.
    server.scriptAction(refusal.action, devserver::ScriptedReply::refusal("REFUSED"));
    const std::string action = refusal.action;
    if (action == "tb_object_open") {
        builtNotOpened()->onTouched(nullptr);
    } else if (action == "tb_object_unlock_build_time_cost") {
        // With 90 s left the construction is still running; the price of 3 gems is the caller's
        // and isn't worked out here.
        place(json(R"({"is_open": false, "openable_time": 1700000090, "object_level": 1})"))->unlock(true, 3);
    } else if (action == "tb_object_upgrade") {
        opened()->upgrade(false);
    } else if (action == "tb_object_upgrade_cost") {
        opened()->upgrade(true);
    } else {
        // Takes every action not named above, so a new case needs its own branch. The finish can
        // only be sent once an upgrade is complete, hence the upgrade before the tap.
        ConfirmedBuilding* factory = opened();
        factory->upgrade(true);
        factory->onTouched(nullptr);
    }
    Comm::instance()->flush();
    ASSERT_TRUE(tickUntil([this, &refusal] { return logged(std::string("ERRMSG CLIENT:") + refusal.failure); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:REFUSED"));
    // Both halves matter: the title has to exist and the town has to be gone.
    ASSERT_TRUE(tickUntil([] { return Start::g_start != nullptr && StageTown::instance() == nullptr; }));
}

// Cases are named by index, 0 to 4, so inserting one renames those after it.
INSTANTIATE_TEST_SUITE_P(
    EachAction, BuildingRefusalThread,
    ::testing::Values(Refusal{"tb_object_open", "TbObjectOpen failure."},
                      Refusal{"tb_object_unlock_build_time_cost", "TbObjectUnlockBuildTimeCost failure."},
                      Refusal{"tb_object_upgrade", "TbObjectUpgrade failure."},
                      Refusal{"tb_object_upgrade_cost", "TbObjectUpgradeCost failure."},
                      Refusal{"tb_object_upgrade_finish", "TbObjectUpgradeFinish failure."}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::to_string(info.index); });

}  // namespace
