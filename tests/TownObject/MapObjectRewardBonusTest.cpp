/*
 * Drives a reward bubble over a placed decoration frame by frame and checks what it counts, shows,
 * pays out and records. The fixture owns the reward definition and the timer source that points to
 * it; a bubble is handed that source, set running and stepped, and each step can count one overdue
 * reward. Tests steer it by choosing when the first reward was due, then read the count, the next
 * due time, the gems, the log and the record. Stopping a bubble detaches the definition from the
 * shared source, so it is attached again for each new bubble.
 */
#include "TownObject/MapObjectRewardBonus.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Town/MapObject.h"
#include "Town/ObjectItem.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "engine/core/Director.h"
#include "engine/events/Touch.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/LayoutFiles.h"

namespace {

using engine::Vec2;

// Repeated as 41 in the JSON row of SetUp; the two have to match for the object to be found.
constexpr int kObjectId = 41;
constexpr int64_t kClientActionId = 7001;
constexpr int64_t kHour = 3600;

class MapObjectRewardBonusTest : public town_test::StageFixture {
protected:
    // Places one decoration with a known client action id, then defines a reward of 10 gems an
    // hour with at most three waiting.
    void SetUp() override {
        StageFixture::SetUp();
        Json::Value rows;
        SafeJson::parse(R"([{"object_id": 41, "object_type": "DECORATION", "object_resource_code": "test_deco"}])", rows);
        DataMgr::instance()->setTbObject(rows);
        testkit::addMapObjectLayout("test_deco", "map_deco");
        stage = townStage(false);
        object = stage->getTownMapLayer()->addMapObject(DataMgr::instance()->getTbObject(kObjectId), 0);
        ASSERT_NE(object, nullptr);
        Json::Value placed;
        placed["client_action_id"] = static_cast<Json::Int64>(kClientActionId);
        placed["reg_time"] = Json::Int64{1700000000};
        object->deserialize(placed);
        object->setTilePos(10, 20);

        info.objectId = kObjectId;
        info.interval = kHour;
        info.reward.type = "CURRENCY";
        info.reward.id = CURRENCY_GEM;
        info.reward.value = 10;
        info.maxCount = 3;
        // The source keeps the address, not a copy: changes a test makes to info later are seen by
        // the bubble.
        source.setInfo(&info);
        // Read once; the tests compare times with it exactly, even after stepping frames.
        now = EnvMgr::instance()->getCurrentTime();
    }

    // The notice layout's bubble in the scene, counting from a next reward due at `due`.
    MapObjectRewardBonus* runningBubble(int64_t due) {
        MapObjectRewardBonus* bubble = MapObjectRewardBonus::createByCCB("MapObjectReward", "map_expand_noti.ccbi");
        if (!bubble) return nullptr;
        scene()->addChild(bubble);
        bubble->setPosition(Vec2(200.f, 150.f));
        source.setInfo(&info);
        // Takes the start of a period, and the end falls one interval later. For a reward due at
        // now + 1 h it is passed now, and getEndTime() then reads now + 1 h.
        source.resetEndTime(static_cast<long>(due - info.interval));
        bubble->setReward(&source);
        bubble->run();
        return bubble;
    }

    static engine::Sprite* member(MapObjectRewardBonus* bubble, const char* name) {
        return CommonUtil::getChildByName<engine::Sprite>(bubble, name);
    }

    // Asks the bubble directly, without the dispatcher, so the result is the bubble's own hit test
    // even while it is hidden.
    static bool tapAt(MapObjectRewardBonus* bubble, const Vec2& point) {
        engine::RefPtr<engine::Touch> touch = engine::Touch::create();
        touch->setTouchInfo(0, point, point);
        return bubble->isRewardTouch(touch.get());
    }

    StageTown* stage = nullptr;
    MapObject* object = nullptr;
    // Declared before source, so it is destroyed after the object that points to it.
    MapObjectAutoGenRewardInfo info;
    MapObjectAutoGenReward source;
    int64_t now = 0;
};

// With the first reward due two hours ago, three are owed at once, yet each frame adds only one
// and moves the due time by an hour. At the maximum of three the due time stays at now, and a
// fourth frame changes nothing.
TEST_F(MapObjectRewardBonusTest, CountsOneOverdueRewardPerFrameUpToTheMaximumThenStops) {
    MapObjectRewardBonus* bubble = runningBubble(now - 2 * kHour);
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(member(bubble, "icon")->getTexture(),
              engine::Director::getInstance()->getTextureCache()->addImage("common_icon_gem.png"));

    const struct {
        int count;
        int64_t next;
    } frames[] = {{1, now - kHour}, {2, now}, {3, now}, {3, now}};
    for (const auto& frame : frames) {
        step();
        EXPECT_EQ(bubble->getCount(), frame.count);
        EXPECT_EQ(bubble->getNextTime(), frame.next);
    }
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_TRUE(bubble->isShown());
}

TEST_F(MapObjectRewardBonusTest, RewardOfAnotherKindKeepsTheLayoutIconAndStillCounts) {
    info.reward.type = "OBJECT";
    // Due exactly now, which already counts as due in the next frame.
    MapObjectRewardBonus* bubble = runningBubble(now);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Add To Reward type."));
    EXPECT_EQ(member(bubble, "icon")->getTexture(),
              engine::Director::getInstance()->getTextureCache()->addImage("common_icon_gem.png"));
    step();
    EXPECT_EQ(bubble->getCount(), 1);
}

// A hit and a payout are separate results: with nothing waiting the tap still returns true but
// leaves the gems at 5. Measured in content widths right of the centre, 0.9 is a hit and 1.5 a
// miss.
TEST_F(MapObjectRewardBonusTest, TapPaysOutOnlyOnAShownBubbleAndOnlyInsideTheUnscaledBackground) {
    MapObjectRewardBonus* bubble = runningBubble(now + kHour);
    ASSERT_NE(bubble, nullptr);
    engine::Sprite* bg = member(bubble, "bg");
    bg->setScale(2.f);
    const Vec2 centre = NodeUtil::worldPositionOf(bg);
    const float halfWidth = bg->getContentSize().width;  // drawn at scale 2
    Json::Value factors;
    factors["USER_MAX_CURRENCY"] = 1000000;
    DataMgr::instance()->loadFactor(factors);
    InventoryMgr* inventory = InventoryMgr::instance();
    inventory->setCurrency(CURRENCY_GEM, 5, 0);

    // Nothing waits yet: a hit, without a payout.
    EXPECT_TRUE(tapAt(bubble, centre));
    EXPECT_FALSE(tapAt(bubble, centre + Vec2(halfWidth * 1.5f, 0.f))) << "inside the scaled box laid from the origin";
    EXPECT_EQ(inventory->getCurrency(CURRENCY_GEM), 5);
    EXPECT_FALSE(engineLogContains("StageTown::showUpIcon"));

    // Two rewards wait, the third is due in half an hour; a tap pays both out and starts over.
    source.resetEndTime(static_cast<long>(now - 2 * kHour - kHour / 2));
    // Handed over again so the bubble takes up the new times. The first reward is due at now - 1.5
    // h, so two frames count two and leave the third due at now + 0.5 h. The payout is 2 x 10,
    // taking 5 gems to 25.
    bubble->setReward(&source);
    step(2);
    ASSERT_EQ(bubble->getCount(), 2);
    stepSeconds(0.5);  // "open" scales the background
    // Set again because the opening timeline has just changed it.
    bg->setScale(2.f);
    EXPECT_TRUE(tapAt(bubble, centre + Vec2(halfWidth * 0.9f, 0.f)));
    EXPECT_EQ(inventory->getCurrency(CURRENCY_GEM), 25);
    EXPECT_TRUE(engineLogContains("StageTown::showUpIcon CURRENCY 1 +20"));
    EXPECT_EQ(bubble->getCount(), 0);
    EXPECT_FALSE(bubble->isShown());
    EXPECT_FALSE(bubble->isVisible());
    step();
    EXPECT_EQ(bubble->getCount(), 0);
    EXPECT_EQ(bubble->getNextTime(), now + kHour / 2) << "the running period keeps its due time";
}

TEST_F(MapObjectRewardBonusTest, ShownAgainItOpensOnlyOnce) {
    MapObjectRewardBonus* bubble = MapObjectRewardBonus::createByCCB("MapObjectReward", "map_expand_noti.ccbi");
    ASSERT_NE(bubble, nullptr);
    scene()->addChild(bubble);
    engine::AnimationManager* manager = bubble->getAnimationManager();
    bubble->showReward();
    EXPECT_STREQ(manager->getRunningSequenceName(), "open");
    stepSeconds(0.5);
    bubble->showReward();
    // Null means no timeline is running, so the second call left the open bubble as it was.
    EXPECT_EQ(manager->getRunningSequenceName(), nullptr);
    EXPECT_TRUE(bubble->isVisible());
}

// The first case keeps its running period, next due at now + 0.5 h. The full bubble's due time had
// stopped at now, so recording starts a whole new hour for it.
TEST_F(MapObjectRewardBonusTest, RecordMovesTheTimersOnlyWhenItsObjectIsFound) {
    struct Case {
        const char* name;
        int64_t firstDue;
        int frames;
        int64_t nextAfter;  // kept for a period under way; a whole interval from now for a full bubble
    } cases[] = {
        {"one waiting, next due in half an hour", now - kHour / 2, 1, now + kHour / 2},
        {"full", now - 2 * kHour, 3, now + kHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapObjectRewardBonus* bubble = runningBubble(c.firstDue);
        ASSERT_NE(bubble, nullptr);
        step(c.frames);
        Json::Value record;
        bubble->serialize(record);
        EXPECT_EQ(record["client_action_id"].asInt64(), kClientActionId);
        EXPECT_EQ(record["object_id"].asInt(), kObjectId);
        EXPECT_EQ(record["reg_time"].asInt64(), now);
        EXPECT_EQ(record["coin"].asInt(), 10 * bubble->getCount());
        EXPECT_EQ(bubble->getNextTime(), c.nextAfter);
        EXPECT_EQ(source.getEndTime(), now + kHour);
        // Ends this bubble's counting before the next case shares the same source.
        bubble->stop();
    }

    MapObjectRewardBonus* bubble = runningBubble(now + kHour);
    ASSERT_NE(bubble, nullptr);
    // With the object gone the record stays null and both times stay at now + 1 h, so a failed
    // record costs no waiting time.
    object->removeFromMap();
    step();
    Json::Value record;
    bubble->serialize(record);
    EXPECT_TRUE(engineLogContains("Assert failed: Obejct Reward Bouns target(mapObject) is nullptr."));
    EXPECT_TRUE(record.isNull());
    EXPECT_EQ(bubble->getNextTime(), now + kHour);
    EXPECT_EQ(source.getEndTime(), now + kHour);

    // The table has no row 99, so the lookup fails at the object's definition, with a message of
    // its own.
    info.objectId = 99;
    bubble->serialize(record);
    EXPECT_TRUE(engineLogContains("Assert failed: Obejct Reward Bouns target(TownObject) is nullptr."));
}

TEST_F(MapObjectRewardBonusTest, StopHidesEndsTheCountAndDetachesTheDefinition) {
    MapObjectRewardBonus* bubble = runningBubble(now - kHour);
    ASSERT_NE(bubble, nullptr);
    step();
    ASSERT_EQ(bubble->getCount(), 1);
    bubble->stop();
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(source.getInfo(), nullptr);
    // A second reward is due at now, so a bubble still counting would reach 2 in the first of
    // these frames.
    step(3);
    EXPECT_EQ(bubble->getCount(), 1);
    // Even hidden and stopped, the bubble reports the hit, and the waiting count is kept because
    // nothing was paid.
    EXPECT_TRUE(tapAt(bubble, NodeUtil::worldPositionOf(member(bubble, "bg"))));
    EXPECT_EQ(bubble->getCount(), 1) << "nothing to pay without a definition";
}

}  // namespace
