// The candy factory on a town on the stepped clock, read from its packaged layout: its state timelines by
// picture step, the completion icon (none in a friend's town), the collect that pays only when it went out,
// the scaffold over its upgrades and the finish-now operations of its construction and upgrade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "CandyFactory/CandyFactoryEditUI.h"
#include "CandyFactory/CandyFactoryGauge.h"
#include "CandyFactory/CandyFactoryIcon.h"
#include "Comm/Comm.h"
#include "Data/InventoryMgr.h"
#include "Frame/SafeJson.h"
#include "Tutorial/TutorialMgr.h"
#include "Util/NodeUtil.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/AnimationManager.h"
#include "tests/support/CommFixture.h"
#include "tests/MapEdit/EditFlowFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"

namespace candy_test {
namespace {

using Manager = CandyFactoryDataManager;
// Has to match the object id in the rows below, from which the factories are placed.
constexpr int kFactoryObject = 4001;
// Server times in the records are written relative to this moment, and SetUp() sets the clock to
// it.
constexpr int64_t kNow = 1700000000;

// Fetched anew on each call, because some tests destroy the manager and construct another.
Manager* manager() { return Manager::instance(); }

// The factory's record ("build_time" 100 s, "flash_gem" 10), its levels (level 2 takes 3600 s or 30 gems at
// once) and the small candy (10 candy and 2 experience in 60 s).
void addFactoryRows() {
    DataMgr* data = DataMgr::instance();
    data->setTbObject(testkit::json(R"([{"object_id": 4001, "object_type": "CANDY_FACTORY",
        "object_resource_code": "candy_factory", "build_time": 100, "flash_gem": 10}])"));
    // Level 2's 3600 s and 30 gems are the numbers the finish-now prices are worked out from; the
    // picture step equals the level here, so an upgrade to level 2 shows as "step_02".
    data->setTbObjectUpgrade(testkit::json(R"([
        {"object_id": 4001, "object_level": 1, "object_image_step": 1},
        {"object_id": 4001, "object_level": 2, "object_image_step": 2, "upgrade_time": 3600, "upgrade_exp": 30,
         "currency_type_id": 2, "currency_value": 100, "flash_currency_type_id": 1, "flash_currency_value": 30,
         "unlock_level": 1, "flash_upgrade_gem": 7},
        {"object_id": 4001, "object_level": 3, "object_image_step": 3, "upgrade_time": 7200,
         "currency_type_id": 2, "currency_value": 300, "flash_currency_value": 60, "unlock_level": 1}])"));
    data->setTbCandyProductList(testkit::json(R"([{"product_id": 301, "product_code": "candy_small",
        "make_exp": 2, "candy_amount": 10, "flash_gem": 1, "unlock_factory_level": 1, "currency_type": "COIN",
        "currency_value": 20, "currency_type_id": 2, "make_time": 60}])"));
    // Level 50 is the maximum, which is why tests use 10 to see the reward balloon and 50 to
    // suppress it.
    data->loadFactor(testkit::json(R"({"USER_MAX_CURRENCY": 1000000, "USER_MAX_LEVEL": 50})"));
}

std::string factoryTimeline(const MapObject* factory) {
    engine::AnimationManager* animations = factory->getAnimationManager();
    const char* name = animations ? animations->getRunningSequenceName() : nullptr;
    // Empty when there is no animation manager or nothing is running; building a string from a
    // null pointer would be undefined.
    return name ? name : "";
}

CandyFactoryIcon* iconOf(CandyFactory* factory) {
    // The icon is attached under the layout's UI position node; null means that none has been made
    // there.
    return testkit::firstChildOf<CandyFactoryIcon>(factory->getUiPosNode());
}

// The production list's answer naming one production of the small candy, done or still running.
Json::Value productionOf(int64_t clientActionId, bool done) {
    Json::Value entry;
    entry["client_action_id"] = static_cast<Json::Int64>(clientActionId);
    entry["object_id"] = kFactoryObject;
    entry["product_id"] = 301;
    // Both forms span the candy's 60 s: done runs from 100 s ago to 40 s ago, running from 10 s
    // ago to 50 s ahead.
    entry["start_time"] = static_cast<Json::Int64>(kNow - (done ? 100 : 10));
    entry["complete_time"] = static_cast<Json::Int64>(kNow + (done ? -40 : 50));
    Json::Value answer;
    answer["result_list"][0]["result"] = true;
    answer["result_list"][0]["candy_produce_list"].append(entry);
    return answer;
}

// Counts the upgrade-end hook.
class CountingFactory : public CandyFactory {
public:
    // Gives the subclass its own create function, so the loader builds this class instead of the
    // plain factory.
    MAP_OBJECT_CREATE_FUNC(CountingFactory)
    void upgradeEnd() override {
        // Counts first and then passes on, so the factory's own behaviour at the end of an upgrade
        // stays under test.
        ++ends;
        CandyFactory::upgradeEnd();
    }
    int ends = 0;

protected:
    CountingFactory() = default;
};

// Factories go through the real town map and inventory, and requests are read from the queue
// instead of being sent. Time moves in two ways: setCurrentTime() jumps the game clock that
// remaining times are computed from, while stepSeconds() runs the frames that drive timelines and
// the per-second step. A timed end needs both.
class CandyFactoryTest : public mapedit_test::EditFlowFixture {
protected:
    void SetUp() override {
        EditFlowFixture::SetUp();
        addFactoryRows();
        STR::setLangInfo(testkit::json(R"({"langinfo": [
            {"id": "GEM_LACK_POPUP", "name": "%d more gems needed.", "type": "UI"}]})"));
        EnvMgr::instance()->setCurrentTime(kNow);
        // Below the maximum of 50, so a finished upgrade can show its balloon.
        InventoryMgr::instance()->setLevel(10);
        TutorialMgr::instance()->setOpeningCompleted(true);
        // Constructed before the stage, so the manager is there for whatever the stage builds.
        Singleton<Manager>::construct<Manager>();
        buildStage();
        // Cleared last, so sounds from building the stage do not show in the lists the tests
        // compare.
        engine::SimpleAudioEngine::getInstance()->clearCallLog();
    }
    void TearDown() override {
        // Destroyed here on every run, so a test that takes the manager away has to put one back
        // before it ends.
        Singleton<Manager>::destruct();
        EditFlowFixture::TearDown();
    }

    // Placed from the server's record, opened unless the state says otherwise.
    CandyFactory* place(const Json::Value& state = testkit::json(R"({"is_open": true, "openable_time": 100,
                                                                      "opened_time": 100})"),
                        int level = 1) {
        auto* factory = dynamic_cast<CandyFactory*>(
            _stage->getTownMapLayer()->addMapObject(DataMgr::instance()->getTbObject(kFactoryObject), level));
        if (!factory) return nullptr;
        Json::Value record = state;
        // A fresh id for each placement, so productions and requests of one factory are not taken
        // for those of another in the same test.
        record["client_action_id"] = static_cast<Json::Int64>(++_nextClientActionId);
        record["reg_time"] = static_cast<Json::Int64>(kNow - 10);
        record["object_level"] = level;
        record["pos_x"] = 13;
        record["pos_y"] = 50;
        // The record is applied after the factory is on the map; it brings the id, level, tile and
        // open or upgrade state.
        factory->deserialize(record);
        return factory;
    }
    // Bought from the shop and placed now: under construction for 100 s.
    CandyFactory* bought() {
        auto* factory = dynamic_cast<CandyFactory*>(
            _stage->getTownMapLayer()->addMapObject(DataMgr::instance()->getTbObject(kFactoryObject), 1));
        if (!factory) return nullptr;
        factory->setTilePos(13, 50);
        // Takes the shop's path: buy mode, a move, then its confirmation. The construction starts
        // at the confirmation, so the 100 s count from the current clock.
        factory->setBuyMode(true);
        factory->setMovable();
        EXPECT_TRUE(factory->confirmMovable());
        return factory;
    }
    // Opened and upgrading to level 2, the upgrade ending that many seconds from now.
    CandyFactory* upgrading(int64_t remaining) {
        Json::Value state = testkit::json(R"({"is_open": true, "openable_time": 100, "opened_time": 100,
                                              "is_upgrade": true})");
        // A negative value puts the end in the past, which loads a factory whose upgrade is
        // already complete.
        state["upgradable_time"] = static_cast<Json::Int64>(kNow + remaining);
        return place(state);
    }
    static std::vector<std::string> sounds() { return engine::SimpleAudioEngine::getInstance()->getCallLog(); }
    static void setGems(int gems) { InventoryMgr::instance()->setCurrency(CURRENCY_GEM, gems, 0); }
    static int gems() { return InventoryMgr::instance()->getCurrency(CURRENCY_GEM); }
    static int candy() { return InventoryMgr::instance()->getCurrency(CURRENCY_CANDY); }
};

TEST_F(CandyFactoryTest, ThePackagedLayoutReadsWithItsAnchorsAndEveryStepTimeline) {
    CandyFactory* factory = place();
    ASSERT_NE(factory, nullptr);
    EXPECT_FALSE(engineLogContains("candy_factory.ccbi")) << "read without a complaint";
    EXPECT_NE(factory->getTopNode(), nullptr);
    EXPECT_NE(factory->getUiPosNode(), nullptr);
    EXPECT_NE(factory->getCoinEffectPosNode(), nullptr);
    // The tile size comes from the packaged layout, so a change there alters the ground the
    // factory takes.
    EXPECT_EQ(factory->getTileSize(), engine::Vec2(2, 2));
    for (const char* step : {"step_01", "step_02", "step_03"}) {
        for (const char* state : {"", "_work", "_done"}) {
            const std::string name = std::string(step) + state;
            // Three steps with three states make nine timelines. An id below 0 means that the
            // layout has no sequence of that name.
            EXPECT_GE(factory->getAnimationManager()->getSequenceId(name), 0) << name;
        }
    }
}

TEST_F(CandyFactoryTest, TheTimelineFollowsThePictureStepWithinOneToThreeAndTheState) {
    // The step is clamped to 1 to 3: 0 and -2 read as 1, and 5 reads as 3. Idle and the unknown
    // initial state share the timeline without a suffix.
    const struct {
        const char* name;
        int imageStep;
        Manager::State state;
        const char* timeline;
    } cases[] = {
        {"step 0 counts as 1, idle", 0, Manager::IDLE, "step_01"},
        {"a negative step counts as 1", -2, Manager::PRODUCING, "step_01_work"},
        {"step 1 done", 1, Manager::DONE, "step_01_done"},
        {"step 2 producing", 2, Manager::PRODUCING, "step_02_work"},
        {"step 3, not yet known", 3, Manager::INITIAL, "step_03"},
        {"step 5 counts as 3, done", 5, Manager::DONE, "step_03_done"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value row;
        row["object_id"] = kFactoryObject;
        row["object_level"] = 1;
        row["object_image_step"] = c.imageStep;
        Json::Value rows(Json::arrayValue);
        rows.append(row);
        // Replaced before placing, because the factory takes its picture step from this level row.
        DataMgr::instance()->setTbObjectUpgrade(rows);
        CandyFactory* factory = place();
        ASSERT_NE(factory, nullptr);
        factory->setState(c.state);
        EXPECT_EQ(factoryTimeline(factory), c.timeline);
        // The timeline loops for as long as the state lasts.
        stepSeconds(2.5);
        EXPECT_EQ(factoryTimeline(factory), c.timeline);
        // Frees the tile, since place() puts each factory on the same spot.
        factory->removeFromMap();
    }
}

TEST_F(CandyFactoryTest, TheIconPopsUpWhenDoneClosesOnTheCollectAndShowsNowhereInAFriendsTown) {
    CandyFactory* factory = place();
    EXPECT_EQ(iconOf(factory), nullptr) << "made on the first state change";
    // Zero stands for "no icon" here, so callers can ask for the position before the first state
    // change.
    EXPECT_EQ(factory->getCompleteIconPos(), engine::Vec2::ZERO);
    factory->setState(Manager::DONE);
    CandyFactoryIcon* icon = iconOf(factory);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->getIconState(), Manager::DONE);
    EXPECT_NE(factory->getCompleteIconPos(), engine::Vec2::ZERO);
    EXPECT_EQ(factory->getCompleteIconPos(), icon->getIconPos());
    factory->setState(Manager::IDLE);
    // The icon is kept and reused when the factory turns idle, not removed, so a pointer to it
    // stays valid through the cycle.
    EXPECT_EQ(iconOf(factory), icon) << "one icon per factory";
    // Half a second covers the closing timeline; the icon hides at its end and not at the state
    // change itself.
    stepSeconds(0.5);
    EXPECT_FALSE(icon->isVisible()) << "closed after its closing timeline";

    // Visiting: the state shows in the factory's own timeline only.
    EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId() + 1);
    CandyFactory* friends = place();
    friends->setState(Manager::DONE);
    EXPECT_EQ(factoryTimeline(friends), "step_01_done");
    EXPECT_EQ(iconOf(friends), nullptr);
    friends->setState(Manager::PRODUCING);
    EXPECT_EQ(factoryTimeline(friends), "step_01_work");
    EXPECT_EQ(iconOf(friends), nullptr);
    // Back to the own town, so the shared environment does not stay in the visiting state.
    EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
}

TEST_F(CandyFactoryTest, TurningDoneConfirmsAPendingMove) {
    CandyFactory* factory = place();
    factory->setState(Manager::PRODUCING);
    factory->setMovable();
    // Setting the same working state again must leave the move open, which separates this from the
    // change to done below.
    factory->setState(Manager::PRODUCING);
    EXPECT_TRUE(factory->inMovable()) << "only done confirms the move";
    factory->setState(Manager::DONE);
    EXPECT_FALSE(factory->inMovable());
    // Confirmed where the factory stands, so the tile is the one it was placed on.
    EXPECT_EQ(factory->getTilePos(), engine::Vec2(13, 50));
}

TEST_F(CandyFactoryTest, AFactoryWhoseLayoutHasNoUiPositionKeepsNoIcon) {
    Json::Value rows = testkit::json(R"([{"object_id": 4002, "object_type": "CANDY_FACTORY",
                                          "object_resource_code": "test_bare_factory"}])");
    DataMgr::instance()->setTbObject(rows);
    // A made-up layout with a size of 2 by 2 tiles and no UI position node for an icon to hang
    // from.
    testkit::addMapObjectLayout("test_bare_factory", "CandyFactory", 2, 2);
    auto* factory =
        dynamic_cast<CandyFactory*>(_stage->getTownMapLayer()->addMapObject(DataMgr::instance()->getTbObject(4002), 1));
    ASSERT_NE(factory, nullptr);
    // Each change would reach an icon that nothing held past the frame.
    for (Manager::State state : {Manager::DONE, Manager::IDLE, Manager::DONE}) {
        factory->setState(state);
        // Two frames let objects that nothing retains be released, so a stale icon pointer would
        // be used on the next change.
        step(2);
    }
    EXPECT_EQ(factory->getCompleteIconPos(), engine::Vec2::ZERO);
}

TEST_F(CandyFactoryTest, TheTouchSoundTellsAWorkingFactoryFromAnIdleOne) {
    CandyFactory* factory = place();
    factory->setState(Manager::PRODUCING);
    factory->playTouchSound();
    factory->setState(Manager::IDLE);
    factory->playTouchSound();
    factory->setState(Manager::INITIAL);
    factory->playTouchSound();
    // Producing has its own sound; idle and the unknown initial state share the normal one.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"playEffect(candy_factory_working.mp3) -> 1",
                                                  "playEffect(candy_factory_normal.mp3) -> 2",
                                                  "playEffect(candy_factory_normal.mp3) -> 3"}));
}

TEST_F(CandyFactoryTest, ACollectPaysOneProductionOnlyWhenItWentOut) {
    InventoryMgr::instance()->setCurrency(CURRENCY_CANDY, 5, 0);
    const int64_t exp = InventoryMgr::instance()->getExp();
    CandyFactory* done = place();
    CandyFactory* working = place();
    // The state comes through the manager and not from setState(), because the collect needs the
    // production on record there to have something to send.
    manager()->resCandyProduceState(productionOf(done->getClientActionId(), true));
    ASSERT_EQ(done->getState(), Manager::DONE);

    // Sent: one production's candy and experience, the factory idle at once.
    done->receiveCandy();
    EXPECT_EQ(queued("tb_candy_receive").size(), 1u);
    // 5 held plus 10 from the one production make 15; the 2 experience come from the same product
    // row.
    EXPECT_EQ(candy(), 15);
    EXPECT_EQ(InventoryMgr::instance()->getExp(), exp + 2);
    EXPECT_EQ(done->getState(), Manager::IDLE);
    EXPECT_TRUE(engineLogContains("StageTown::showUpIcon CURRENCY 8 +10"));

    // Not sent, the collect still outstanding or the factory still producing: nothing is paid.
    const struct {
        const char* name;
        CandyFactory* factory;
        const Json::Value productions;
    } unsent[] = {
        {"the same production again", done, Json::Value()},
        {"a factory still producing", working, productionOf(working->getClientActionId(), false)},
    };
    for (const auto& c : unsent) {
        SCOPED_TRACE(c.name);
        if (!c.productions.isNull()) manager()->resCandyProduceState(c.productions);
        // Cleared so that the "+0" found below was logged by this collect and not by an earlier
        // one.
        engine::engineLog().clear();
        const std::size_t before = queuedCount();
        c.factory->receiveCandy();
        EXPECT_EQ(queuedCount(), before);
        EXPECT_EQ(candy(), 15);
        EXPECT_EQ(InventoryMgr::instance()->getExp(), exp + 2);
        EXPECT_TRUE(engineLogContains("StageTown::showUpIcon CURRENCY 8 +0"));
    }
    // The refused collect must not drop the running production, or its candy could never be
    // collected later.
    EXPECT_NE(manager()->getProduceState(working->getClientActionId()), nullptr) << "the production goes on";
}

TEST_F(CandyFactoryTest, WithoutTheProductionManagerACollectShowsZeroAndSendsNothingAndATapIsTheBuildings) {
    CandyFactory* factory = place();
    // Done is set while the manager still exists; the factory keeps its state after the manager is
    // destroyed.
    factory->setState(Manager::DONE);
    Singleton<Manager>::destruct();
    InventoryMgr::instance()->setCurrency(CURRENCY_CANDY, 5, 0);
    const int64_t exp = InventoryMgr::instance()->getExp();
    const std::size_t before = queuedCount();
    engine::engineLog().clear();
    factory->receiveCandy();
    EXPECT_TRUE(engineLogContains("StageTown::showUpIcon CURRENCY 8 +0"));
    EXPECT_EQ(candy(), 5);
    EXPECT_EQ(InventoryMgr::instance()->getExp(), exp);
    EXPECT_EQ(queuedCount(), before);

    // A tap on the done factory is an ordinary one: its sound and the edit bar, whose refresh redraws the done
    // factory, which confirms the move at once where it stands: nothing is sent.
    factory->onTouched(nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"playEffect(candy_factory_normal.mp3) -> 1"});
    EXPECT_EQ(_stage->getCandyFactoryEditUI()->getMapObject(), factory);
    EXPECT_FALSE(factory->inMovable());
    EXPECT_EQ(queuedCount(), before);
    // TearDown() destroys the manager, so there has to be one again.
    Singleton<Manager>::construct<Manager>();
}

TEST_F(CandyFactoryTest, TheUpgradeFinishNowPriceFallsFromTheFullPriceToZeroAndIsPaidOnce) {
    // The price is the full 30 gems times the remaining share of 3600 s, rounded up: 1200 s gives
    // 10, 1800 s gives 15, and 1 s gives 30 / 3600, which becomes 1. With 7200 s left the formula
    // would give 60, but the price is capped at 30.
    const struct {
        const char* name;
        int64_t remaining;
        int price;
    } cases[] = {
        {"just started: the full price", 3600, 30},
        {"F 30, T 3600, r 1200", 1200, 10},
        {"half way", 1800, 15},
        {"one second left", 1, 1},
        {"a clock behind the start never asks more", 7200, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setGems(100);
        CandyFactory* factory = upgrading(c.remaining);
        ASSERT_NE(factory, nullptr);
        ASSERT_FALSE(factory->isUpgradeComplete());
        EXPECT_EQ(scaffoldTimeline(factory), "build_new");
        EXPECT_EQ(factory->getUpgradeFlashGem(), c.price);
        // The queue keeps the requests of earlier cases, so each case checks the growth and then
        // reads the last entry.
        const std::size_t before = queued("tb_object_upgrade_cost").size();

        factory->upgradeFinishCost();
        EXPECT_EQ(gems(), 100 - c.price);
        // Paying completes the upgrade locally at once: the balloon and the completed scaffold
        // show before any answer from the server.
        EXPECT_TRUE(factory->isUpgradeComplete());
        EXPECT_TRUE(balloonShown(factory));
        EXPECT_EQ(scaffoldTimeline(factory), "complete_change");
        const std::vector<Json::Value> costs = queued("tb_object_upgrade_cost");
        ASSERT_EQ(costs.size(), before + 1);
        const Json::Value& body = costs.back();
        EXPECT_EQ(SafeJson::getInt(body, "flash_gem"), c.price);
        EXPECT_TRUE(SafeJson::getBool(body, "is_flash_upgrade"));
        EXPECT_TRUE(SafeJson::getBool(body, "is_upgrading"));
        // The level being upgraded to, not the current level 1.
        EXPECT_EQ(SafeJson::getInt(body, "upgrade_level"), 2);

        // Finished already: a second call neither pays nor sends.
        factory->upgradeFinishCost();
        // The completed state guards the payment, so a repeated press costs nothing and the queue
        // stays at one new request.
        EXPECT_EQ(gems(), 100 - c.price);
        EXPECT_EQ(queued("tb_object_upgrade_cost").size(), before + 1);
        factory->removeFromMap();
    }
}

TEST_F(CandyFactoryTest, AnUpgradeFinishNowShortOfGemsOffersTheShortfallOnly) {
    // One gem below the price of 10 for 1200 s, so the message has to name 1.
    setGems(9);
    CandyFactory* factory = upgrading(1200);  // 10 gems
    const std::size_t before = queuedCount();
    factory->upgradeFinishCost();
    EXPECT_EQ(lackMessage(), "1 more gems needed.");
    EXPECT_EQ(gems(), 9);
    EXPECT_FALSE(factory->isUpgradeComplete());
    EXPECT_FALSE(balloonShown(factory));
    EXPECT_EQ(scaffoldTimeline(factory), "build_new");
    EXPECT_EQ(queuedCount(), before);
    // The town is still the same stage; a refused payment does not rebuild it.
    EXPECT_EQ(StageTown::instance(), _stage);
}

TEST_F(CandyFactoryTest, ATimedUpgradeStandsUnderTheScaffoldAndItsEndRunsOnce) {
    // Exactly what the upgrade to level 2 costs.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 100, 0);
    // At the maximum level no balloon shows, so the per-second step keeps looking for one.
    InventoryMgr::instance()->setLevel(50);
    // Loaded from the packaged layout as the counting subclass, then given its object row and put
    // on the map by hand before its record is read.
    auto* factory = MapObject::load<CountingFactory>("CandyFactory", "candy_factory.ccbi");
    ASSERT_NE(factory, nullptr);
    factory->setObject(DataMgr::instance()->getTbObject(kFactoryObject));
    testkit::putOnMap(_stage->getTownMapLayer(), factory);
    factory->deserialize(testkit::json(R"({"client_action_id": 900, "reg_time": 100, "is_open": true,
        "openable_time": 100, "opened_time": 100, "object_level": 1, "pos_x": 13, "pos_y": 50})"));
    factory->setState(Manager::IDLE);
    // A timed upgrade, not a finish-now one: the scaffold goes up and the factory's own picture is
    // hidden beneath it.
    ASSERT_TRUE(factory->upgrade(false));
    EXPECT_EQ(scaffoldTimeline(factory), "build_new");
    EXPECT_TRUE(scaffoldOf(factory)->isVisible());
    EXPECT_FALSE(factory->getTopNode()->isVisible());
    EXPECT_NE(factory->getUiPosNode(), nullptr) << "the icon's anchor stays while the scaffold stands";

    // Exactly the upgrade time of 3600 s, so the end counts as reached when the clock equals it.
    EnvMgr::instance()->setCurrentTime(kNow + 3600);
    // A little over a second, so the per-second step runs once and notices the end.
    stepSeconds(1.1);
    EXPECT_EQ(scaffoldTimeline(factory), "complete_change");
    stepSeconds(4.0);
    EXPECT_EQ(scaffoldTimeline(factory), "complete_idle") << "the completion plays once";
    // The per-second step ran several more times in those 4 s with no balloon to stop it, so a
    // count of 1 shows that the end is handled once.
    EXPECT_EQ(factory->ends, 1);
    EXPECT_FALSE(balloonShown(factory));

    // The tap takes the upgrade: one level up, the scaffold gone, the next picture step.
    factory->onTouched(nullptr);
    EXPECT_EQ(factory->getLevel(), 2);
    // The scaffold has to be gone and not just hidden, as the new level's picture takes its place.
    EXPECT_EQ(scaffoldOf(factory), nullptr);
    EXPECT_EQ(factoryTimeline(factory), "step_02");
    EXPECT_EQ(queued("tb_object_upgrade_finish").size(), 1u);
}

TEST_F(CandyFactoryTest, AFactoryLoadedWithItsUpgradeDoneShowsTheCompletedScaffoldAndTheBalloon) {
    const struct {
        const char* name;
        int playerLevel;
        bool balloon;
    } cases[] = {{"below the maximum level", 10, true}, {"at the maximum level", 50, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryMgr::instance()->setLevel(c.playerLevel);
        // The upgrade ended 10 s before the load, so the completed look has to come from reading
        // the record, without a timed end being seen.
        CandyFactory* factory = upgrading(-10);
        ASSERT_TRUE(factory->isUpgradeComplete());
        EXPECT_EQ(scaffoldTimeline(factory), "complete_change");
        // At the maximum level the balloon stays away, while the scaffold's completion plays the
        // same in both cases.
        EXPECT_EQ(balloonShown(factory), c.balloon);
        stepSeconds(3.0);
        EXPECT_EQ(scaffoldTimeline(factory), "complete_idle");
        factory->removeFromMap();
    }
}

TEST_F(CandyFactoryTest, FinishingTheConstructionWithExactlyEnoughGemsLeavesNoneAndWaitsForTheOpeningTap) {
    CandyFactory* factory = bought();
    ASSERT_NE(factory, nullptr);
    ASSERT_EQ(scaffoldTimeline(factory), "build_new");
    EnvMgr::instance()->setCurrentTime(kNow + 55);
    // After 55 of the 100 s, 45 are left: 10 x 45 / 100 is 4.5, asked as 5.
    const int price = factory->getFlashGem();
    ASSERT_EQ(price, 5);
    setGems(price);
    // Opens the edit bar with a move pending; finishing has to close both.
    factory->setMovable();
    ASSERT_TRUE(_stage->getCandyFactoryEditUI()->isVisible());

    factory->openFinishCost(price);
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(scaffoldTimeline(factory), "complete_change");
    EXPECT_TRUE(factory->isConstructionDone());
    // Finishing ends the construction but does not open the factory; that waits for the next tap.
    EXPECT_FALSE(factory->isOpened());
    EXPECT_FALSE(factory->inMovable());
    EXPECT_FALSE(_stage->getCandyFactoryEditUI()->isVisible());
    const std::vector<Json::Value> unlocks = queued("tb_object_unlock_build_time_cost");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(SafeJson::getInt64(unlocks[0], "client_action_id"), factory->getClientActionId());
    EXPECT_EQ(SafeJson::getInt(unlocks[0], "build_gem"), 5);
    // The opening time moves from 100 s after the purchase to the current moment, 55 s after it,
    // which is what makes the construction done.
    EXPECT_EQ(SafeJson::getInt64(unlocks[0], "openable_time"), kNow + 55);
    // A second finish (the popup's buy after the bar's) has nothing left to pay for.
    setGems(price);
    factory->openFinishCost(price);
    EXPECT_EQ(gems(), price);
    EXPECT_EQ(queued("tb_object_unlock_build_time_cost").size(), 1u);

    // The completion stays; the next tap opens the factory.
    stepSeconds(3.0);
    EXPECT_EQ(scaffoldTimeline(factory), "complete_idle");
    // A tap on the finished scaffold opens the factory and queues the opening request.
    factory->onTouched(nullptr);
    EXPECT_TRUE(factory->isOpened());
    EXPECT_EQ(queued("tb_object_open").size(), 1u);
}

TEST_F(CandyFactoryTest, FinishingTheConstructionShortOfGemsReturnsTheFactoryAndOffersTheShortfall) {
    CandyFactory* factory = bought();
    // Taken before the move, as the place the factory has to return to.
    const engine::Vec2 tile = factory->getTilePos();
    setGems(3);
    factory->setMovable();
    // Moved but not confirmed, so the refusal has a pending position to throw away.
    factory->setTilePos(17, 54);
    const std::size_t before = queuedCount();
    // The price is the caller's, not computed again: 10 asked with 3 held leaves 7 short.
    factory->openFinishCost(10);
    EXPECT_EQ(lackMessage(), "7 more gems needed.");
    EXPECT_EQ(gems(), 3);
    EXPECT_FALSE(factory->inMovable());
    EXPECT_EQ(factory->getTilePos(), tile) << "back where it stood";
    EXPECT_FALSE(_stage->getCandyFactoryEditUI()->isVisible());
    EXPECT_FALSE(factory->isConstructionDone());
    EXPECT_NE(scaffoldTimeline(factory), "complete_change");
    EXPECT_EQ(queuedCount(), before);
}

TEST_F(CandyFactoryTest, AFinishedProductionHidesTheStagesGauge) {
    CandyFactory* factory = place();
    // A running production with 50 s to go gives the gauge something to count down.
    manager()->resCandyProduceState(productionOf(factory->getClientActionId(), false));
    CandyFactoryGauge* gauge = CandyFactoryGauge::createByCCB();
    ASSERT_NE(gauge, nullptr);
    // The factory is handed no pointer to the gauge; it finds it on the stage by this tag.
    _stage->addChild(gauge, 0, StageTag::kCandyFactoryGauge);
    gauge->setNodePos(factory->getUiPosNode());
    gauge->setBuilding(factory);
    gauge->start(factory->getClientActionId());
    ASSERT_TRUE(gauge->isRunning());
    factory->hideGaugePopup();
    // The gauge has to stop as well as hide, so it does not go on counting for a production that
    // is over.
    EXPECT_FALSE(gauge->isRunning());
    EXPECT_FALSE(gauge->isVisible());
}

// Against the development server: the production list, the collect and both finish-now actions.
class CandyFactoryServerThread : public comm_test::CommFixture {
protected:
    static constexpr int64_t kDone = 200011;     // done in the server's production list
    static constexpr int64_t kWorking = 200012;  // producing in it

    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        addFactoryRows();
        InventoryMgr::instance()->setLevel(10);
        // The manager exists before the login builds the stage, as in the other fixture.
        Singleton<Manager>::construct<Manager>();
        stage = logInAsDeveloper();
        // Makes the town the player's own; in a friend's town the factory shows no completion
        // icon.
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
    }
    void TearDown() override {
        Singleton<Manager>::destruct();
        CommFixture::TearDown();
    }

    CandyFactory* place(int64_t clientActionId, Json::Value state) {
        auto* factory = dynamic_cast<CandyFactory*>(
            stage->getTownMapLayer()->addMapObject(DataMgr::instance()->getTbObject(kFactoryObject), 1));
        if (!factory) return nullptr;
        state["client_action_id"] = static_cast<Json::Int64>(clientActionId);
        state["reg_time"] = static_cast<Json::Int64>(now() - 10);
        state["object_level"] = 1;
        // The last digit of the id sets the column: 200011 goes to 14 and 200012 to 18, far enough
        // apart for factories two tiles wide.
        state["pos_x"] = 10 + static_cast<int>(clientActionId % 10) * 4;
        state["pos_y"] = 50;
        factory->deserialize(state);
        // Where the finger finds it, as a loaded home's objects stand.
        factory->onPlaced();
        return factory;
    }
    CandyFactory* opened(int64_t clientActionId) {
        return place(clientActionId, json(R"({"is_open": true, "openable_time": 100, "opened_time": 100})"));
    }
    static int64_t now() { return EnvMgr::instance()->getCurrentTime(); }
    bool posted(const char* name) {
        // Sends the queued requests now and then ticks until one of that name has been posted;
        // false means that the wait ran out.
        Comm::instance()->flush();
        return tickUntil([this, name] { return !postedActions(name).empty(); });
    }
    // The map scrolled so that the factory's own tile lies in the middle of the screen; that tile's point.
    engine::Vec2 centreOn(CandyFactory* factory) {
        TownMapLayer* map = stage->getTownMapLayer();
        const engine::Size screen = engine::Director::getInstance()->getWinSize();
        const engine::Vec2 middle(screen.width * 0.5f, screen.height * 0.5f);
        const int column = static_cast<int>(factory->getTilePos().x);
        const int row = static_cast<int>(factory->getTilePos().y);
        // Evaluated once before the scroll, for the distance to the middle, and again after it, so
        // the tap point is where the tile really lies on screen.
        const auto tilePoint = [&] { return testkit::screenOfTile(map, column, row); };
        map->setMapPosition(map->getMapPosition() + middle - tilePoint());
        return tilePoint();
    }

    comm_test::CountingStage* stage = nullptr;
};

TEST_F(CandyFactoryServerThread, ADoneFactoryTappedTwiceBeforeTheAnswerCollectsOnceAndTheSecondTapIsOrdinary) {
    // Both factories are placed before init() asks for the production list, so the answer finds
    // them on the map to set their states.
    CandyFactory* done = opened(kDone);
    CandyFactory* working = opened(kWorking);
    ASSERT_NE(done, nullptr);
    manager()->init();
    // The state comes from the server's answer, so the test waits for it before tapping.
    ASSERT_TRUE(tickUntil([done] { return done->getState() == Manager::DONE; }));
    EXPECT_EQ(working->getState(), Manager::PRODUCING);
    InventoryMgr::instance()->setCurrency(CURRENCY_CANDY, 5, 0);
    const int64_t exp = InventoryMgr::instance()->getExp();
    engine::SimpleAudioEngine::getInstance()->clearCallLog();

    const engine::Vec2 point = centreOn(done);
    testkit::tapAt(point);
    // The first tap collects: the factory turns idle without waiting for the answer, its id is
    // remembered as outstanding, and no move starts.
    EXPECT_EQ(done->getState(), Manager::IDLE);
    EXPECT_TRUE(manager()->hasReceivedClientActionID(kDone));
    EXPECT_EQ(manager()->getCurClientActionID(), kDone);
    EXPECT_FALSE(done->inMovable());
    // The same point before any answer: the factory is idle now, so the tap plays its sound and
    // starts a move. The single sound in the log is from this tap, as the collect plays none.
    testkit::tapAt(point);
    EXPECT_TRUE(done->inMovable());
    EXPECT_EQ(engine::SimpleAudioEngine::getInstance()->getCallLog(),
              std::vector<std::string>{"playEffect(candy_factory_normal.mp3) -> 1"});

    ASSERT_TRUE(posted("tb_candy_receive"));
    // The answer clears the outstanding mark, after which a later production of this factory can
    // be collected.
    ASSERT_TRUE(tickUntil([] { return !manager()->hasReceivedClientActionID(kDone); }));
    const std::vector<Json::Value> sent = postedActions("tb_candy_receive");
    ASSERT_EQ(sent.size(), 1u);
    const Json::Value& collected = sent[0]["data"]["candy_receive_list"][0];
    EXPECT_EQ(SafeJson::getInt64(collected, "client_action_id"), kDone);
    // 5 plus 10, paid when the collect went out; the server's answer does not pay it a second
    // time.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_CANDY), 15);
    EXPECT_EQ(InventoryMgr::instance()->getExp(), exp + 2);
    EXPECT_EQ(StageTown::instance(), stage);
}

TEST_F(CandyFactoryServerThread, FinishingTheConstructionPostsItsGemsWithTheOpenableTime) {
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 3, 0);
    Json::Value state = json(R"({"is_open": false})");
    state["openable_time"] = static_cast<Json::Int64>(now() + 50);
    CandyFactory* factory = place(7001, state);
    // Read just before the finish, since the request has to carry this moment as the opening time
    // and not the original one 50 s ahead.
    const int64_t finishedAt = now();
    factory->openFinishCost(3);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 0);
    ASSERT_TRUE(posted("tb_object_unlock_build_time_cost"));
    // Indexing the first request is safe after the assertion above, which waited for at least one.
    const Json::Value record = postedActions("tb_object_unlock_build_time_cost")[0]["data"]["object_list"][0];
    EXPECT_EQ(SafeJson::getInt64(record, "client_action_id"), 7001);
    EXPECT_EQ(SafeJson::getInt(record, "build_gem"), 3);
    EXPECT_EQ(SafeJson::getInt64(record, "openable_time"), finishedAt);
    // Waits for the server to accept the request, so a record it would reject fails here and not
    // just in the checks of its fields.
    EXPECT_TRUE(tickUntil([this] { return logged("TbObjectUnlockBuildTimeCost success."); }));
    EXPECT_EQ(StageTown::instance(), stage);
}

TEST_F(CandyFactoryServerThread, FinishingTheUpgradePostsItsPriceAndTheBalloonTapItsCompletion) {
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 50, 0);
    Json::Value state = json(R"({"is_open": true, "openable_time": 100, "opened_time": 100, "is_upgrade": true})");
    state["upgradable_time"] = static_cast<Json::Int64>(now() + 1200);
    CandyFactory* factory = place(7002, state);
    factory->upgradeFinishCost();
    // 1200 of 3600 s left cost 10 of the full 30 gems, so 50 fall to 40.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 40);
    ASSERT_TRUE(posted("tb_object_upgrade_cost"));
    const Json::Value record = postedActions("tb_object_upgrade_cost")[0]["data"]["object_list"][0];
    EXPECT_EQ(SafeJson::getInt64(record, "client_action_id"), 7002);
    EXPECT_EQ(SafeJson::getInt(record, "flash_gem"), 10);
    EXPECT_TRUE(SafeJson::getBool(record, "is_flash_upgrade"));
    EXPECT_TRUE(SafeJson::getBool(record, "is_upgrading"));
    // Paying shows the balloon at once; the tap below depends on it to take the finished upgrade.
    ASSERT_TRUE(factory->getRewardBalloon() && factory->getRewardBalloon()->isVisible());
    factory->onTouched(nullptr);
    // The level rises with the tap, before the completion is posted.
    EXPECT_EQ(factory->getLevel(), 2);
    ASSERT_TRUE(posted("tb_object_upgrade_finish"));
    EXPECT_TRUE(tickUntil([this] { return logged("processTbObjectUpgradeFinish"); }));
    // A few more ticks after the answer, so that a change of stage caused by it would show in the
    // last check.
    tick(3);
    EXPECT_EQ(StageTown::instance(), stage);
}

}  // namespace
}  // namespace candy_test
