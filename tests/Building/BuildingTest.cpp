// A timed building on a town on the stepped clock: construction under the scaffold, the finish-now price,
// the opening tap, upgrades timed and at once and their completion from the reward balloon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Building/Building.h"
#include "Building/UnderConstruction.h"
#include "Comm/Comm.h"
#include "Data/InventoryMgr.h"
#include "Frame/SafeJson.h"
#include "Town/ObjectBalloon.h"
#include "UI/MsgBox.h"
#include "Util/NodeUtil.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/IconUtil.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/MapEdit/EditFlowFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"

namespace building_test {
namespace {

// Takes a building through construction, opening and upgrading by moving the clock and stepping
// frames, then checks its state, its scaffold or balloon, the player's funds and the queued
// actions. Buildings arrive in two ways: loaded() and opened() start from a saved state, while
// bought() goes through the shop's move mode and confirmation. Moving the clock steps no frames,
// so tests of what is shown do both. Requests are read from the queue without waiting for an
// answer. The tests that loop over cases remove each building before the next, because all of them
// are placed on the same tile.
constexpr int kFactory = 41;     // 2 x 2, build time 100 s, "flash_gem" 10
constexpr int kNoUpgrade = 42;   // no upgrade rows
constexpr int64_t kNow = 1700000000;

// Counts the upgrade hooks.
class CountingBuilding : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(CountingBuilding)
    void upgradeStart() override { ++starts; }
    // Like upgradeStart() above, this replaces the hook without calling the base, so tests see how
    // often it fires and none of its own work.
    void upgradeEnd() override { ++ends; }
    using Building::showOpenEffect;
    // A timed upgrade raises starts when it begins and ends when its time is up; an upgrade at
    // once raises only ends.
    int starts = 0;
    int ends = 0;

protected:
    CountingBuilding() = default;
};

class BuildingTest : public mapedit_test::EditFlowFixture {
protected:
    // Records, texts, limits and the clock are set before buildStage(), so the stage is built with
    // them in place.
    void SetUp() override {
        EditFlowFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        // Object 42 has no build time and no finish price. Object 43 has format specifiers in its
        // resource code, which the cutscene path test needs; it gets no layout below because it is
        // only swapped in with setObject().
        data->setTbObject(json(R"([
            {"object_id": 41, "object_type": "CANDY_FACTORY", "object_resource_code": "test_factory",
             "build_time": 100, "flash_gem": 10, "open_exp": 3},
            {"object_id": 42, "object_type": "CANDY_FACTORY", "object_resource_code": "test_plain"},
            {"object_id": 43, "object_type": "CANDY_FACTORY", "object_resource_code": "x%s%n"}])"));
        testkit::addMapObjectLayout("test_factory", "test_building", 2, 2);
        testkit::addMapObjectLayout("test_plain", "test_building", 2, 2);
        // Level 2 has three prices: 100 coins for the timed upgrade, 7 gems (flash_upgrade_gem)
        // for one made at once, and 12 (flash_currency_value) as the full price of finishing a
        // running one, which falls with the time left.
        data->setTbObjectUpgrade(json(R"([
            {"object_id": 41, "object_level": 1, "object_image_step": 1},
            {"object_id": 41, "object_level": 2, "object_image_step": 2, "upgrade_time": 60, "upgrade_exp": 30,
             "currency_type_id": 2, "currency_value": 100, "flash_currency_type_id": 1,
             "flash_currency_value": 12, "unlock_level": 5, "flash_upgrade_gem": 7, "is_slot_extend": true}])"));
        data->setTbObjectBalance(json(R"([{"object_id": 41, "object_level": 2, "slot_count": 6}])"));
        Json::Value factors;
        factors["USER_MAX_CURRENCY"] = 1000000;
        factors["USER_MAX_LEVEL"] = 50;
        data->loadFactor(factors);
        Json::Value texts;
        for (const char* key : {"GEM_LACK_POPUP", "COIN_LACK_POPUP"}) {
            Json::Value entry;
            entry["id"] = key;
            // The first letter of the key picks the noun, and %d takes the amount missing, as in
            // "3 more gems needed."
            entry["name"] = std::string("%d more ") + (key[0] == 'G' ? "gems" : "coins") + " needed.";
            entry["type"] = "UI";
            texts["langinfo"].append(entry);
        }
        STR::setLangInfo(texts);
        // The balloon's experience icon, by its frame name.
        expIcon = engine::SpriteFrame::create("dummy.png", engine::Rect(0, 0, 40, 40));
        // balloonIcon() recognises the icon by this very frame, so it has to be in the cache
        // before a balloon is built.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(expIcon, IconUtil::getFromType("ETC", 1, nullptr, false));
        EnvMgr::instance()->setCurrentTime(kNow);
        // Above the upgrade's unlock level 5 and below the maximum of 50, at which the balloon
        // would stay hidden.
        InventoryMgr::instance()->setLevel(10);
        // Until the opening tutorial is done the town takes no touch.
        TutorialMgr::instance()->setOpeningCompleted(true);
        buildStage();
        // Drops any sound made while the stage was built, so a test can compare the whole log with
        // its own effects.
        engine::SimpleAudioEngine::getInstance()->clearCallLog();
    }
    static constexpr auto json = &testkit::json;

    // Placed from the server's record.
    CountingBuilding* loaded(const Json::Value& state, int objectId = kFactory) {
        auto* object = MapObject::load<CountingBuilding>("test_building", record(objectId)->getResourceCode() + ".ccbi");
        if (!object) return nullptr;
        object->setObject(record(objectId));
        Json::Value full = state;
        // Each building gets a fresh id, overwriting one in the given state, so a queued action
        // can be matched to its building.
        full["client_action_id"] = static_cast<Json::Int64>(++_nextClientActionId);
        object->deserialize(full);
        testkit::putOnMap(_stage->getTownMapLayer(), object);
        object->setTilePos(13, 50);
        return object;
    }
    // The zeros are placeholders: loaded() replaces the id and moves the building to the common
    // tile.
    CountingBuilding* opened(int level = 1) {
        Json::Value state = testkit::placedAt(0, 0, 0);
        state["object_level"] = level;
        return loaded(state);
    }
    // Bought and placed now: under construction for the record's build time.
    CountingBuilding* bought() {
        auto* object = MapObject::load<CountingBuilding>("test_building", "test_factory.ccbi");
        if (!object) return nullptr;
        object->setObject(record(kFactory));
        object->setClientActionId(++_nextClientActionId);
        testkit::putOnMap(_stage->getTownMapLayer(), object);
        object->setTilePos(13, 50);
        // Bought as the shop places it: move mode, then OK pays and registers it.
        object->setBuyMode(true);
        object->setMovable();
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(object->confirmMovable());
        return object;
    }
    // Counts from the current time, which stepSeconds() moves too. Tests that need an exact second
    // set the clock directly instead.
    static void advance(int64_t seconds) { EnvMgr::instance()->setCurrentTime(EnvMgr::instance()->getCurrentTime() + seconds); }
    // The middle of the balloon's experience icon, on the screen.
    engine::Vec2 balloonIcon(Building* building) const {
        // Walks the balloon's subtree with an explicit stack. The building must already have a
        // balloon, as the root is used without a null check.
        std::vector<engine::Node*> open{building->getRewardBalloon()};
        while (!open.empty()) {
            engine::Node* node = open.back();
            open.pop_back();
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            if (sprite && sprite->isFrameDisplayed(expIcon)) return NodeUtil::worldPositionOf(sprite);
            for (engine::Node* child : node->getChildren()) open.push_back(child);
        }
        // Far off the screen, so a missing icon fails the caller's distance check instead of
        // giving a point that could be tapped.
        return engine::Vec2(-1000.f, -1000.f);
    }
    engine::SpriteFrame* expIcon = nullptr;  // held by the frame cache
};

TEST_F(BuildingTest, ABoughtBuildingIsBuiltShowsItsCompletionOnceAndOpensOnATap) {
    CountingBuilding* factory = bought();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->getOpenableTime(), kNow + 100);
    EXPECT_EQ(scaffoldTimeline(factory), "build_new");
    EXPECT_FALSE(factory->getTopNode()->isVisible());
    EXPECT_EQ(factory->getUiPosNode(), nullptr);

    // Still building: the sound and move mode, never the opening (the stepped clock runs on too).
    advance(96);
    // 96 s and 1.1 s of frames leave just under 3 s of the 100; the assertion below catches a
    // clock that ran past the end and would void the checks after it.
    stepSeconds(1.1);
    ASSERT_LT(EnvMgr::instance()->getCurrentTime(), kNow + 100);
    factory->onTouched(nullptr);
    EXPECT_FALSE(factory->isOpened());
    EXPECT_TRUE(factory->inMovable());
    EXPECT_EQ(engine::SimpleAudioEngine::getInstance()->getCallLog(),
              std::vector<std::string>{"playEffect(build_construction.mp3) -> 1"});
    // Leaves the move mode that the tap started, so the next tap meets a building at rest.
    factory->revertMovable();

    EnvMgr::instance()->setCurrentTime(kNow + 100);
    stepSeconds(1.1);
    EXPECT_EQ(scaffoldTimeline(factory), "complete_change");
    stepSeconds(3.0);
    EXPECT_EQ(scaffoldTimeline(factory), "complete_idle") << "the completion plays once";

    // Read just before the tap with no frames between, so the queued opening time can be compared
    // exactly.
    const int64_t tapped = EnvMgr::instance()->getCurrentTime();
    factory->onTouched(nullptr);
    EXPECT_TRUE(factory->isOpened());
    EXPECT_EQ(scaffoldTimeline(factory), "complete_click");
    const std::vector<Json::Value> opens = queued("tb_object_open");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(SafeJson::getInt64(opens[0], "client_action_id"), factory->getClientActionId());
    EXPECT_EQ(SafeJson::getInt64(opens[0], "opened_time"), tapped);
    // The scaffold is still there for the click timeline; only after it has played is the scaffold
    // gone and the building visible.
    stepSeconds(1.0);
    EXPECT_EQ(scaffoldOf(factory), nullptr);
    EXPECT_TRUE(factory->getTopNode()->isVisible());
}

// The price is the full price times the time left over the build time, rounded up and capped at
// the full price. After 55 of 100 s, 10 * 45 / 100 = 4.5 gives 5; with 1 s left, 0.1 gives 1. With
// the clock 50 s behind, 10 * 150 / 100 = 15 is cut to 10.
TEST_F(BuildingTest, TheFinishNowPriceFallsWithTheBuildTimeWithinZeroAndTheFullPrice) {
    const struct {
        const char* name;
        int objectId;
        int64_t elapsed;
        int price;
    } cases[] = {
        {"just bought", kFactory, 0, 10},
        {"10/100/55 costs 5", kFactory, 55, 5},
        {"one second before the end", kFactory, 99, 1},
        {"done", kFactory, 100, 0},
        {"a clock behind the purchase never asks more", kFactory, -50, 10},
        {"no build time: the full price of the record", kNoUpgrade, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before each purchase, because the purchase fixes the openable time from the
        // current clock.
        EnvMgr::instance()->setCurrentTime(kNow);
        CountingBuilding* factory = bought();
        // Swapped after the purchase, since bought() always uses the factory's record. The new
        // record has no build time to divide by, so its full price applies, and that is 0.
        if (c.objectId != kFactory) factory->setObject(record(c.objectId));
        advance(c.elapsed);
        EXPECT_EQ(factory->getFlashGem(), c.price);
        factory->removeFromMap();
    }
}

TEST_F(BuildingTest, ABuildingFinishedForGemsCountsAsBuiltAndOpensOnTheNextTap) {
    CountingBuilding* factory = bought();
    advance(55);
    // 45 s of the 100 are left, so the price passed in is 5 gems.
    factory->unlock(true, factory->getFlashGem());
    const std::vector<Json::Value> unlocks = queued("tb_object_unlock_build_time_cost");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(SafeJson::getInt(unlocks[0], "build_gem"), 5);
    // Paying pulls the openable time from kNow + 100 back to the present second. That is why the
    // building counts as built and costs nothing more although no further time has passed.
    EXPECT_EQ(SafeJson::getInt64(unlocks[0], "openable_time"), kNow + 55);
    EXPECT_TRUE(factory->isConstructionDone());
    EXPECT_EQ(factory->getFlashGem(), 0);
    stepSeconds(1.1);
    EXPECT_EQ(scaffoldTimeline(factory), "complete_change");
    // Tapped while complete_change is still the timeline, so opening doesn't depend on reaching
    // complete_idle.
    factory->onTouched(nullptr);
    EXPECT_TRUE(factory->isOpened());
    EXPECT_EQ(queued("tb_object_open").size(), 1u);
}

TEST_F(BuildingTest, ALoadShowsTheStateItsFieldsGive) {
    // is_open decides the state even when opened_time contradicts it; the contradiction is only
    // logged. A building loaded after its time is up goes straight to complete_idle, without the
    // change that plays when construction ends in view.
    const struct {
        const char* name;
        const char* state;
        bool open;
        const char* timeline;
        bool mismatch;
    } cases[] = {
        {"opened", R"({"is_open": true, "openable_time": 100, "opened_time": 200})", true, "", false},
        {"still building", R"({"is_open": false, "openable_time": 1700000050})", false, "build_idle", false},
        {"built, not opened", R"({"is_open": false, "openable_time": 1699999000})", false, "complete_idle", false},
        {"open without an opening time", R"({"is_open": true, "openable_time": 100})", true, "", true},
        {"closed with an opening time", R"({"is_open": false, "openable_time": 1700000050, "opened_time": 5})", false,
         "build_idle", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or a mismatch logged by an earlier one would be found again.
        engine::engineLog().clear();
        CountingBuilding* factory = loaded(json(c.state));
        ASSERT_NE(factory, nullptr);
        EXPECT_EQ(factory->isOpened(), c.open);
        EXPECT_EQ(scaffoldTimeline(factory), c.timeline);
        EXPECT_EQ(engineLogContains("Building open info mismatch."), c.mismatch);
        factory->removeFromMap();
    }
}

TEST_F(BuildingTest, ATimedUpgradePaysWaitsShowsItsBalloonOnceAndTheBalloonTapCompletesIt) {
    // 150 coins less the price of 100 leave the 50 checked below.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 150, 0);
    CountingBuilding* factory = opened();
    ASSERT_TRUE(factory->upgrade(false));
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 50);
    EXPECT_TRUE(factory->isUpgrading());
    EXPECT_FALSE(factory->isUpgradeComplete());
    EXPECT_EQ(factory->getUpgradableTime(), kNow + 60);
    EXPECT_EQ(factory->getTotalTime(), 60);
    EXPECT_EQ(factory->starts, 1);
    const std::vector<Json::Value> upgrades = queued("tb_object_upgrade");
    ASSERT_EQ(upgrades.size(), 1u);
    const Json::Value body = json(R"({"client_action_id": )" + std::to_string(factory->getClientActionId()) +
                                  R"(, "object_id": 41, "upgrade_level": 2, "request_time": 1700000000,
                                  "is_flash_upgrade": false, "is_upgrading": false, "flash_gem": 0})");
    // Compares the whole body, so a missing or additional field fails as well as a wrong value.
    EXPECT_TRUE(upgrades[0] == body) << upgrades[0].toStyledString();

    // Its finish-now price falls with the upgrade time.
    advance(30);
    // Half of the 60 s is left, so half of the full price of 12 is asked: 12 * 30 / 60 = 6.
    EXPECT_EQ(factory->getUpgradeFlashGem(), 6);
    advance(26);
    // 30 + 26 + 1.1 s is about 57 of the 60, close to the end but with no balloon due yet.
    stepSeconds(1.1);
    ASSERT_LT(EnvMgr::instance()->getCurrentTime(), kNow + 60);
    EXPECT_FALSE(balloonShown(factory));
    EXPECT_EQ(factory->ends, 0);
    EnvMgr::instance()->setCurrentTime(kNow + 60);
    stepSeconds(1.1);
    ASSERT_TRUE(balloonShown(factory));
    // Keeps the finished upgrade waiting for several seconds, during which a hook fired on every
    // check would count above 1.
    stepSeconds(5.0);
    EXPECT_EQ(factory->ends, 1) << "the end hook once per upgrade";
    EXPECT_EQ(factory->getUpgradeFlashGem(), 0);

    const int64_t expBefore = InventoryMgr::instance()->getExp();
    const int64_t tapped = EnvMgr::instance()->getCurrentTime();
    // The balloon scrolled to the middle of the screen, then tapped there.
    TownMapLayer* map = _stage->getTownMapLayer();
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 middle(screen.width * 0.5f, screen.height * 0.5f);
    // Shifting the map by the gap between the screen's middle and the icon carries the icon to the
    // middle.
    map->setMapPosition(map->getMapPosition() + middle - balloonIcon(factory));
    const engine::Vec2 icon = balloonIcon(factory);
    // The position is read again after the scroll; a map that stopped short at an edge would leave
    // the icon elsewhere and the tap would miss it.
    ASSERT_LT(icon.distance(middle), 2.f);
    testkit::tapAt(icon);
    EXPECT_EQ(factory->getLevel(), 2);
    EXPECT_FALSE(factory->isUpgrading());
    EXPECT_FALSE(balloonShown(factory));
    EXPECT_EQ(factory->getSlotCount(), 6);
    // The level and slots change with the tap itself, while the experience is checked after 3 s of
    // frames. The gain of 30 is the row's upgrade_exp.
    stepSeconds(3.0);
    EXPECT_EQ(InventoryMgr::instance()->getExp(), expBefore + 30);
    const std::vector<Json::Value> finishes = queued("tb_object_upgrade_finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(SafeJson::getInt(finishes[0], "upgrade_level"), 2);
    EXPECT_EQ(SafeJson::getInt64(finishes[0], "finish_time"), tapped);
}

TEST_F(BuildingTest, AnUpgradeAtOnceTakesTheGemsAndWaitsForItsBalloon) {
    // Exactly the price of an upgrade at once, so ending at 0 shows that 7 gems were taken.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 7, 0);
    CountingBuilding* factory = opened();
    ASSERT_TRUE(factory->upgrade(true));
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 0);
    EXPECT_TRUE(factory->isUpgradeComplete());
    EXPECT_TRUE(balloonShown(factory));
    EXPECT_EQ(factory->ends, 1);
    // Nothing is started and waited for, so only the end hook fires, already within the call to
    // upgrade().
    EXPECT_EQ(factory->starts, 0);
    const std::vector<Json::Value> costs = queued("tb_object_upgrade_cost");
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_TRUE(SafeJson::getBool(costs[0], "is_flash_upgrade"));
    EXPECT_FALSE(SafeJson::getBool(costs[0], "is_upgrading"));
    EXPECT_TRUE(queued("tb_object_upgrade").empty());
    // More frames with the upgrade complete but not collected, to show that the end hook isn't
    // fired a second time.
    stepSeconds(3.0);
    EXPECT_EQ(factory->ends, 1);

    // A tap on the building itself takes the reward too.
    factory->onTouched(nullptr);
    EXPECT_EQ(factory->getLevel(), 2);
    EXPECT_EQ(queued("tb_object_upgrade_finish").size(), 1u);
}

TEST_F(BuildingTest, AnUpgradeThatCannotStartSendsPaysAndChangesNothing) {
    // The shortages follow from the prices: 7 - 4 = 3 gems and 100 - 99 = 1 coin. Player level 4
    // is below the unlock level 5, and a building at level 2 has no row for level 3; those cases
    // fail without a message even with ample funds.
    const struct {
        const char* name;
        int playerLevel;
        int coins;
        int gems;
        bool now;
        int level;
        const char* message;
    } cases[] = {
        {"three gems short", 10, 0, 4, true, 1, "3 more gems needed."},
        {"one coin short", 10, 99, 0, false, 1, "1 more coins needed."},
        {"below the next level's unlock level", 4, 1000, 1000, false, 1, ""},
        {"below the unlock level, at once", 4, 1000, 1000, true, 1, ""},
        {"no row of the next level", 10, 1000, 1000, false, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryMgr::instance()->setLevel(c.playerLevel);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, c.coins, 0);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, c.gems, 0);
        CountingBuilding* factory = opened(c.level);
        // Counted after the building is placed, so only what upgrade() queues can change it.
        const std::size_t before = queuedCount();
        EXPECT_FALSE(factory->upgrade(c.now));
        EXPECT_FALSE(factory->isUpgrading());
        EXPECT_EQ(queuedCount(), before);
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), c.coins);
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), c.gems);
        EXPECT_EQ(lackMessage(), c.message);
        EXPECT_EQ(StageTown::instance(), _stage) << "no restart";
        // The stage is shared by the cases, so a box left open could be read as the next case's
        // message.
        for (MsgBox* box : testkit::childrenOf<MsgBox>(_stage)) box->removeFromParentAndCleanup(true);
        factory->removeFromMap();
    }
}

TEST_F(BuildingTest, AtTheMaximumLevelOrVisitingNoBalloonShowsAndTheBuildingTapCompletes) {
    const struct {
        const char* name;
        bool visiting;
    } cases[] = {{"at the maximum player level", false}, {"in a neighbour's town", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 50 is the USER_MAX_LEVEL set in SetUp; the visiting case stays at 10 so that only the
        // visit can hide the balloon.
        InventoryMgr::instance()->setLevel(c.visiting ? 10 : 50);
        if (c.visiting) EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId() + 1);
        // The upgrade ended 10 s before kNow, so it is already complete when loaded and no start
        // is involved.
        CountingBuilding* factory =
            loaded(json(R"({"is_open": true, "openable_time": 1, "opened_time": 1, "object_level": 1,
                            "is_upgrade": true, "upgradable_time": 1699999990})"));
        ASSERT_TRUE(factory->isUpgradeComplete());
        stepSeconds(4.0);
        EXPECT_FALSE(balloonShown(factory));
        // The end hook still fires once, so it doesn't depend on the balloon being shown.
        EXPECT_EQ(factory->ends, 1);
        // The player is back home before the tap, so the visiting case covers the hidden balloon
        // and not a tap made during a visit.
        if (c.visiting) EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        factory->onTouched(nullptr);
        EXPECT_EQ(factory->getLevel(), 2);
        EXPECT_FALSE(factory->isUpgrading());
        factory->removeFromMap();
    }
}

TEST_F(BuildingTest, TheOpeningBurstIsTheFootprintsLargerSideFirst) {
    const struct {
        const char* name;
        int width;
        int height;
        const char* timeline;
    } cases[] = {{"2 x 2", 2, 2, "eff_complete_2x2"}, {"1 x 2", 1, 2, "eff_complete_2x1"},
                 {"2 x 1", 2, 1, "eff_complete_2x1"}, {"4 x 4", 4, 4, "eff_complete_4x4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CountingBuilding* factory = opened();
        // The footprint is changed on a building already placed, which is enough because the
        // effect is chosen when showOpenEffect() is called. 1 x 2 and 2 x 1 share one timeline,
        // named with the larger side first.
        factory->setTileWidth(c.width);
        factory->setTileHeight(c.height);
        const std::size_t before = factory->getChildrenCount();
        factory->showOpenEffect();
        ASSERT_EQ(factory->getChildrenCount(), before + 1) << "the effect's layout reads";
        // The count has just risen by one, so the last child is the new effect.
        engine::Node* effect = factory->getChildren().back();
        const char* running = LayoutFile::animationManagerOf(effect)->getRunningSequenceName();
        EXPECT_EQ(std::string(running ? running : ""), c.timeline);
        // One second is enough for the effect to finish and take itself off the building.
        stepSeconds(1.0);
        EXPECT_EQ(factory->getChildrenCount(), before) << "a one-shot effect";
        factory->removeFromMap();
    }
}

// The resource code goes in as plain text and the path's own %s is left for a later step. With
// code x%s%n, both specifiers come out unchanged; read as a format, they would consume arguments.
TEST_F(BuildingTest, TheCutscenePathKeepsItsPlaceholderAndTakesTheCodeAsText) {
    CountingBuilding* factory = opened();
    EXPECT_EQ(factory->getOpenCutscenePath(), "build_cutscene/test_factory_%s.json");
    factory->setObject(record(43));
    EXPECT_EQ(factory->getOpenCutscenePath(), "build_cutscene/x%s%n_%s.json");
    // Without a record there is no code to build a path from, so the result is empty.
    factory->setObject(nullptr);
    EXPECT_EQ(factory->getOpenCutscenePath(), "");
    // Gives the building a record again before the fixture is torn down.
    factory->setObject(record(kFactory));
}

}  // namespace
}  // namespace building_test
