// An experience flight that ends in a level-up: the notice, then the missions and events asked again,
// through the real client and the development server.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hud/OutputIcon.h"
#include "LevelUp/LevelUpNotice.h"
#include "UI/LayersAndTags.h"
#include "engine/platform/FileUtils.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/CommFixture.h"
#include "tests/Town/HudLayouts.h"
#include "tests/support/NodeReads.h"

namespace comm_test {
namespace {

class LevelUpRequestsThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        DataMgr::instance()->loadFactor(json(R"({"USER_MAX_LEVEL": 5, "USER_MAX_CURRENCY": 999999})"));
        DataMgr::instance()->setLevels(json(R"([{"total_exp": 100}, {"total_exp": 300}, {"total_exp": 600}])"));
        InventoryMgr::instance()->setLevel(1);
        InventoryMgr::instance()->setExp(0);
        TutorialMgr::instance()->setOpeningCompleted(true);
        town_test::addHudLayouts();
    }

    std::vector<std::string> postedNames() const {
        std::vector<std::string> names;
        for (const Json::Value& body : bodiesTo("/api/actions")) {
            for (const Json::Value& action : body["actions"]) names.push_back(action["name"].asString());
        }
        return names;
    }

    static std::vector<LevelUpNotice*> notices(engine::Node* stage) {
        return testkit::childrenOf<LevelUpNotice>(stage);
    }
};

TEST_F(LevelUpRequestsThread, AnExperienceFlightEndsInTheNoticeAndThreeRequests) {
    CountingStage* stage = logInAsDeveloper();
    stage->initUI();
    // What the HUDs ask for as they come (the shown town's friend status) goes first, on the worker's time.
    ASSERT_TRUE(tickUntil([] { return Comm::viewQueues().requests.empty(); }));
    const std::size_t before = postedNames().size();

    stage->showExpEffect(engine::Vec2(200, 100), 150, 0.f);
    EXPECT_EQ(InventoryMgr::instance()->getExp(), 150);
    step(70);  // 1.17 s: still in flight
    EXPECT_TRUE(notices(stage).empty());
    EXPECT_EQ(postedNames().size(), before);
    step(5);  // past the arrival at 1.22 s
    EXPECT_EQ(InventoryMgr::instance()->getLevel(), 2);
    std::vector<LevelUpNotice*> shown = notices(stage);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_TRUE(shown[0]->isOpen());
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_levelup").size(), 1u);

    const std::vector<std::string> expected = {"tb_achieve_mission_get", "tb_daily_mission_get",
                                               "tb_user_event_all_get"};
    ASSERT_TRUE(tickUntil([&] { return postedNames().size() >= before + expected.size(); }));
    std::vector<std::string> sent = postedNames();
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(sent, expected);
    // Their answers come to no handler yet: logged and dropped, the stage goes on.
    ASSERT_TRUE(tickUntil([] { return Comm::viewQueues().responses.empty(); }));
    stepSeconds(1.5);
    EXPECT_EQ(notices(stage).size(), 1u);
}

}  // namespace
}  // namespace comm_test
