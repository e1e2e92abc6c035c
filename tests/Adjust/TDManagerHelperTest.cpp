#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adjust/TDManagerHelper.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Util/ProductType.h"
#include "platform/PlatformReset.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/GameTest.h"

namespace {

class TDManagerHelperTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        platform::resetPlatform();
    }
    std::size_t tracked() const { return platform::analyticsRecorder().callsNamed("track").size(); }
};

TEST_F(TDManagerHelperTest, ReasonsByObjectTypeAndCurrency) {
    struct Case {
        int objectType;
        int gemCost, otherCost, speedUp;
    };
    const std::vector<Case> cases{{TbObject::SHOWCASE, 37, 36, 38},     {TbObject::TOY_FACTORY, 45, 45, 56},
                                  {TbObject::CANDY_FACTORY, 40, 39, 41}, {TbObject::TOY_TOWER, 43, 42, 44},
                                  {TbObject::TOWN_HALL, 56, 56, 56},     {TbObject::TOY_BOX, 56, 56, 56}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectType);
        EXPECT_EQ(TDManagerHelper::upgradeCostReason(c.objectType, CURRENCY_GEM), c.gemCost);
        EXPECT_EQ(TDManagerHelper::upgradeCostReason(c.objectType, CURRENCY_COIN), c.otherCost);
        EXPECT_EQ(TDManagerHelper::upgradeSpeedUpReason(c.objectType), c.speedUp);
    }
}

TEST_F(TDManagerHelperTest, APaidSpeedUpIsAGemCostWithTheBalanceAfter) {
    TDManagerHelper::trackBuildingOpenSpeedUp(TbObject::DECORATION, 12, 88);
    TDManagerHelper::trackBuildingUpgradeCost(TbObject::SHOWCASE, 300, 700, CURRENCY_COIN);
    const auto costs = platform::analyticsRecorder().eventsNamed("resource_cost");
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[0]["properties"]["change_reason"].asString(), "건물 건설시간 단축");
    const Json::Value& gem = costs[0]["properties"]["resource_info"][0];
    EXPECT_EQ(gem["item_id"].asString(), "GEM");
    EXPECT_EQ(gem["change_num"].asInt(), 12);
    EXPECT_EQ(gem["after_num"].asInt(), 88);
    EXPECT_EQ(costs[1]["properties"]["resource_info"][0]["item_id"].asString(), "COIN");
    EXPECT_EQ(costs[1]["properties"]["change_reason"].asString(), "스테이지 업그레이드 비용");
}

TEST_F(TDManagerHelperTest, RewardsGiveOneEntryEachAndUnsupportedOnesNone) {
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 30, 20);
    TDManagerHelper::trackRewardGet({{PRODUCT_CURRENCY, CURRENCY_GEM, 5}, {PRODUCT_TOY, 3, 1}, {PRODUCT_ITEM, 777, 2}},
                                    TDManager::REASON_GACHA_PRIZE);
    const auto gains = platform::analyticsRecorder().eventsNamed("resource_get");
    ASSERT_EQ(gains.size(), 1u);
    const Json::Value& entries = gains[0]["properties"]["resource_info"];
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["item_id"].asString(), "GEM");
    EXPECT_EQ(entries[0]["change_num"].asInt(), 5);
    EXPECT_EQ(entries[0]["after_num"].asInt(), InventoryMgr::instance()->getCurrency(CURRENCY_GEM));
    // An item the table lacks keeps its place with an empty entry.
    EXPECT_EQ(entries[1]["item_id"].asString(), "");
    EXPECT_EQ(entries[1]["change_num"].asInt(), 0);
    EXPECT_TRUE(engineLogContains("Unsupported reward type in TDManagerHelper::trackRewardGet (5)"));
}

TEST_F(TDManagerHelperTest, NoSupportedRewardSendsNothing) {
    TDManagerHelper::trackRewardGet(std::vector<TDManagerHelper::RewardData>{}, TDManager::REASON_LEVEL_UP_REWARD);
    TDManagerHelper::trackRewardGet({PRODUCT_TOY, 1, 1}, TDManager::REASON_LEVEL_UP_REWARD);
    EXPECT_EQ(tracked(), 0u);
}

}  // namespace
