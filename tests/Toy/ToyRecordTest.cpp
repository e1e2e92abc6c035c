// The toy's record: steps, levels and experience, the building link and the hourly coins.
#include <gtest/gtest.h>

#include "Data/InventoryMgr.h"
#include "platform/PlatformReset.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "ToyBox/ToyBox.h"
#include "tests/Toy/ToyTestFixture.h"

namespace {

using toy_test::kBear;
using toy_test::kPlain;

// Adds nothing to the fixture and only gives these tests their own suite name. They set a toy's
// level, experience, building or coin start time and read back what the toy derives from it. The
// gathers compare that start time with the fixture's now().
class ToyRecordTest : public toy_test::ToyFixture {};

TEST_F(ToyRecordTest, TheStepFollowsTheLevelAndPicksTheAnimationSet) {
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    const struct {
        int level;
        int step;
    } cases[] = {{1, 1}, {3, 1}, {4, 2}, {9, 2}, {10, 3}, {30, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        toy->setLevel(c.level);
        EXPECT_EQ(toy->getStep(), c.step);
        // The walk is started again after each level change, because the check reads the animation
        // that is playing; level 4 gives "grade2_walk".
        toy->animateWalk();
        EXPECT_EQ(toy->getSkeleton()->getCurrent()->animationName, "grade" + std::to_string(c.step) + "_walk");
    }
}

TEST_F(ToyRecordTest, ExperienceRaisesEveryLevelItReachesAndStopsWhereTheTableEnds) {
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    toy->addExp(35);
    EXPECT_EQ(toy->getLevel(), 3) << "two thresholds at once";
    EXPECT_EQ(toy->getExp(), 35);
    // The experience is far beyond the last threshold, so only the end of the table stops the
    // climb, at level 5.
    toy->addExp(1000);
    EXPECT_EQ(toy->getLevel(), 5) << "no entry for level 6: levelling stops";
    EXPECT_FALSE(engineLogContains("Assert failed")) << "a missing next entry stops without a message";
}

TEST_F(ToyRecordTest, OneFeedingGivesTheNextLevelsCandyAndNothingAtTheMaximum) {
    Toy* toy = add(1, kBear, 3);
    ASSERT_NE(toy, nullptr);
    toy->setExp(30);
    EXPECT_EQ(toy->getRequiredCandy(), 15);
    // Without an argument, addExp adds the required candy: 30 + 15 = 45. That lies midway between
    // the total of level 3 and that of level 4, hence the 0.5.
    toy->addExp();
    EXPECT_EQ(toy->getExp(), 45);
    EXPECT_FLOAT_EQ(toy->getExpPercent(), 0.5f);

    // The bear's main colour is red: its listed maximum wins over "TOY_MAX_LEVEL".
    ToyMgr::instance()->deserializeMaxLevel(toy_test::json(R"([{"toy_color": "RED", "max_level": 3}])"));
    // The toy stands at level 3, now the limit for red. No candy is required, so feeding leaves
    // the experience at 45.
    EXPECT_EQ(toy->getRequiredCandy(), 0);
    toy->addExp();
    EXPECT_EQ(toy->getExp(), 45);
}

TEST_F(ToyRecordTest, ProgressIsNeverNegativeAndMissingLevelsAreLoggedAsZero) {
    Toy* toy = add(1, kBear, 3);
    ASSERT_NE(toy, nullptr);
    toy->setExp(5);  // below the level's own total
    EXPECT_FLOAT_EQ(toy->getExpPercent(), 0.f);
    // Level 5 has no next level to measure against, so both the progress and the candy come back
    // as zero.
    toy->setLevel(5);
    EXPECT_FLOAT_EQ(toy->getExpPercent(), 0.f);
    EXPECT_EQ(toy->getRequiredCandy(), 0);
    EXPECT_TRUE(engineLogContains("Assert failed: can't find this level data in requiredCandyByToyLevelMap"));
}

TEST_F(ToyRecordTest, TheServerRecordsLastKeysSetLockTypeAndLab) {
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    const struct {
        const char* record;
        bool locked;
        bool inLab;
    } cases[] = {
        {R"({"is_locked": true, "map_object_type": "TOWN_HALL", "status": "COMPOSITE"})", true, true},
        {R"({"is_locked": false, "status": "NONE"})", false, false},
        {R"({"is_locked": "yes", "status": 3})", false, false},
        {R"({})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        toy->setAddData(toy_test::json(c.record));
        EXPECT_EQ(toy->isLock(), c.locked);
        EXPECT_EQ(toy->isInToyLab(), c.inLab);
    }
    EXPECT_EQ(toy->getMapObjectType(), "");
}

TEST_F(ToyRecordTest, TheBuildingDecidesCrossingAndBusiness) {
    TownMapLayer* map = mapWithStart(false);
    Toy* toy = add(1, kBear, 5);
    ASSERT_NE(toy, nullptr);
    EXPECT_TRUE(toy->isBusy()) << "no building";
    EXPECT_EQ(toy->getBuildingObjectType(), 0);
    EXPECT_TRUE(toy->isCrossAvailable());
    TownHall* hall = hallOn(map);
    toy->setBuilding(hall);
    EXPECT_FALSE(toy->isBusy());
    EXPECT_EQ(toy->getShowcase(), nullptr);
    ToyBox* box = testkit::makeKind<ToyBox>(DataMgr::instance()->getTbObject(7));
    // The box is not put on the map, so this reference keeps it alive while the toy points at it.
    const engine::RefPtr<ToyBox> holdBox(box);
    toy->setBuilding(box);
    EXPECT_FALSE(toy->isCrossAvailable()) << "not from the toy box";
    // The box is taken away first, so that only the level can forbid crossing; without a building
    // it was allowed at level 5.
    toy->setBuilding(nullptr);
    toy->setLevel(4);
    EXPECT_FALSE(toy->isCrossAvailable()) << "below the crossing level";
}

// rate = 15 * 0.1 * (base + n * 4 * (level - 1)), base = 3 + 4 + 30 = 37, n = round(37 / 12) = 3.
TEST_F(ToyRecordTest, TheHourlyRateFollowsTheLevelNotTheTable) {
    Toy* toy = add(1, kBear, 1);
    ASSERT_NE(toy, nullptr);
    // At level 1 the last term is zero: 1.5 * 37 = 55.5. Level 2 adds 3 * 4 = 12 to the base: 1.5
    // * 49 = 73.5.
    EXPECT_FLOAT_EQ(toy->calcAutogenCoinPerHour(), 55.5f);
    toy->setLevel(2);
    EXPECT_FLOAT_EQ(toy->calcAutogenCoinPerHour(), 73.5f);
    DataMgr::instance()->getTbFactor()->loadFactor(toy_test::json(R"({"BALANCE_CONSTANT_COIN_SCALE": 30,
        "BALANCE_CONSTANT_COIN_PRODUCTION": 12})"));
    EXPECT_FLOAT_EQ(toy->calcAutogenCoinPerHour(), 73.5f) << "cached until the level changes";
    // Half an hour at 73.5 is 36.75, cut to 36. The gather pays the same amount and restarts the
    // clock at the moment it was given.
    EXPECT_EQ(toy->calcCurAutogenCoin(now() + 1800), 36);
    EXPECT_EQ(toy->gatherCurAutogenCoin(now() + 1800), 36);
    EXPECT_EQ(toy->getAutogenStartTime(), now() + 1800);
}

TEST_F(ToyRecordTest, AGatherGivesOneHourOnceTheHourHasPassed) {
    // The recorder is emptied first, because the events are counted at the end.
    platform::resetPlatform();
    TownMapLayer* map = mapWithStart(false);
    TownHall* hall = hallOn(map);
    const struct {
        long elapsed;
        bool given;
    } cases[] = {{3599, false}, {3600, true}, {10000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        Toy* toy = add(static_cast<int64_t>(c.elapsed), kBear, 1);
        ASSERT_NE(toy, nullptr);
        toy->setBuilding(hall);
        // One second short of the hour gives nothing. From 3600 seconds on, the payment is one
        // hour's 55.5 cut to 55, and after 10000 seconds the other 6400 are lost as the clock
        // restarts at now.
        toy->setAutogenStartTime(now() - c.elapsed);
        const int before = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
        EXPECT_EQ(toy->gatherAutogenCoin(true), c.given);
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN) - before, c.given ? 55 : 0) << "never more than an hour";
        EXPECT_EQ(toy->getAutogenStartTime(), c.given ? now() : now() - c.elapsed) << "no time carried over";
    }
    // Each gather reports the town-hall coins with the balance after them.
    const auto gains = platform::analyticsRecorder().eventsNamed("resource_get");
    // Of the three cases two pay out, so there are two events. The last belongs to the final
    // gather, which is why its balance equals the current one.
    ASSERT_EQ(gains.size(), 2u);
    const Json::Value& entry = gains.back()["properties"]["resource_info"][0];
    EXPECT_EQ(entry["item_id"].asString(), "COIN");
    EXPECT_EQ(entry["change_num"].asInt(), 55);
    EXPECT_EQ(entry["after_num"].asInt(), InventoryMgr::instance()->getCurrency(CURRENCY_COIN));
}

TEST_F(ToyRecordTest, NoCoinsNoHourWithoutARateOrWithoutTheMap) {
    Toy* plain = add(1, kPlain, 1);
    Toy* bear = add(2, kBear, 1);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(bear, nullptr);
    plain->setAutogenStartTime(now() - 7200);
    bear->setAutogenStartTime(now() - 7200);
    // No stage: the coins could only travel with their fly-in, so nothing happens.
    EXPECT_FALSE(bear->gatherAutogenCoin(false));
    // A refused gather leaves the start time alone, so the waiting hours are not lost: the same
    // bear is paid once the map exists.
    EXPECT_EQ(bear->getAutogenStartTime(), now() - 7200);
    mapWithStart(false);
    EXPECT_FALSE(plain->gatherAutogenCoin(false)) << "a rate below one coin";
    EXPECT_EQ(plain->getAutogenStartTime(), now() - 7200);
    EXPECT_TRUE(bear->gatherAutogenCoin(false));
    EXPECT_EQ(bear->getAutogenStartTime(), now());
}

TEST_F(ToyRecordTest, TheBalloonShowsOnceTheHourHasPassedAndTheGatherHidesIt) {
    mapWithStart(true);
    Toy* toy = add(1, kBear, 1);
    ASSERT_NE(toy, nullptr);
    // The toy has to be placed first, since its own steps on the map bring up the balloon.
    ToyMgr::instance()->pollToy(toy, false);
    toy->setAutogenStartTime(now() - 3000);
    step(2);
    EXPECT_EQ(toy->getCoinBalloon(), nullptr);
    // One second past the hour is enough. Before that no balloon exists at all, and after the
    // gather it is only hidden, so the pointer can still be used below.
    toy->setAutogenStartTime(now() - 3601);
    step(2);
    ASSERT_NE(toy->getCoinBalloon(), nullptr);
    EXPECT_TRUE(toy->getCoinBalloon()->isVisible());
    EXPECT_TRUE(toy->gatherAutogenCoin(false));
    stepSeconds(2.0);
    EXPECT_FALSE(toy->getCoinBalloon()->isVisible());
}

}  // namespace
