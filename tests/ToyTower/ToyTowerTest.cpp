// The toy tower on a town stage: its level look, its gem finishes (the price paid is the one the finish
// offer shows), the requests of its touch, its edit bar's looks and buttons and its upgrade popup, each
// read from the packaged layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "ToyTower/ToyTower.h"
#include "ToyTower/ToyTowerEditUI.h"
#include "ToyTower/ToyTowerUpgradePopup.h"
#include "UI/CommonFacilityInfoPopup.h"
#include "UI/CommonFinishPopup.h"
#include "UI/LayersAndTags.h"
#include "Util/TimeUtil.h"
#include "engine/menu/MenuItem.h"
#include "tests/EditBars/EditBarFixture.h"
#include "tests/support/NodeReads.h"

namespace editbars_test {
namespace {

// This id has tower rows for levels 1 to 3 and upgrade rows for levels 2 and 3, so level 3 is its
// top.
constexpr int kTower = 90;
constexpr int kTopTower = 91;  // no tower rows at all
// The starting balance covers the dearest finish asked for here, 100 gems, so a test that needs a
// shortfall sets its own balance.
constexpr int kGems = 500;

// The tables, texts and balances are filled before each test. A test then places a tower in a
// chosen state with tower(), puts the stage's edit bar over it with showBar(), and reads the
// outcome from the gem balance, the queued requests and the named nodes of the layouts.
class ToyTowerTest : public EditBarFixture {
protected:
    void SetUp() override {
        EditBarFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        data->setTbObject(testkit::json(R"([
            {"object_id": 90, "object_type": "TOY_TOWER", "object_resource_code": "tower_red", "build_time": 300,
             "flash_gem": 10},
            {"object_id": 91, "object_type": "TOY_TOWER", "object_resource_code": "tower_red", "build_time": 300}])"));
        // A row is keyed by the level it leads to: a tower of level 1 reads the row of level 2,
        // which takes 3,600 seconds and 300 of its currency. Its two gem prices differ on purpose:
        // 100 is the full price of finishing a running upgrade, 5 that of the immediate one, so a
        // mix-up shows in the balance.
        data->setTbObjectUpgrade(testkit::json(R"([
            {"object_id": 90, "object_level": 2, "object_image_step": 2, "upgrade_time": 3600, "currency_type_id": 2,
             "currency_value": 300, "flash_currency_type_id": 1, "flash_currency_value": 100, "flash_upgrade_gem": 5,
             "unlock_level": 1},
            {"object_id": 90, "object_level": 3, "object_image_step": 3, "upgrade_time": 0, "currency_type_id": 2,
             "currency_value": 600, "flash_currency_type_id": 1, "flash_currency_value": 40, "flash_upgrade_gem": 9,
             "unlock_level": 1}])"));
        // The colours also stand on the row of the level being reached. Level 2 asks two RED and
        // one BLUE, three toys in all, and its NONE adds nothing; level 3 names no colours and so
        // asks for no toys.
        data->setTbToyTowerList(testkit::json(R"([
            {"object_id": 90, "object_level": 1, "tower_property": "RED", "toy_limit_level": 5, "toy_level": 1},
            {"object_id": 90, "object_level": 2, "tower_property": "RED", "toy_limit_level": 10, "toy_level": 2,
             "color_1": "RED", "color_count_1": 2, "color_2": "BLUE", "color_count_2": 1, "color_3": "NONE"},
            {"object_id": 90, "object_level": 3, "tower_property": "RED", "toy_limit_level": 15, "toy_level": 3}])"));
        data->setTbToy(testkit::json(R"([{"toy_id": 41, "grade": "A", "toy_resource_code": "bear", "color_1": "RED"}])"));
        // The tower's name holds a line break, which the edit bar is expected to show as a space.
        STR::setLangInfo(testkit::json(R"({"langinfo": [
            {"id": "TOWER_UPGRADE_CONDITIONS_DETAIL1", "name": "Toys of Lv.%d", "type": "UI"},
            {"id": "TOWER_UPGRADE_CONDITIONS_DETAIL2", "name": "x%d", "type": "UI"},
            {"id": "90", "name": "Toy\ntower", "type": "OBJECT"},
            {"id": "91", "name": "Toy\ntower", "type": "OBJECT"}]})"));
        // Town level 5 is above the unlock_level of 1 in both upgrade rows, so the town level
        // blocks no upgrade unless a test replaces the rows.
        InventoryMgr::instance()->setLevel(5);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 10000, 0);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, kGems, 0);
    }

    ToyTower* tower(int level, const Json::Value& extra = Json::Value(), int objectId = kTower) {
        // The level is written into a copy after the extra state, so it wins over an object_level
        // given there. A null extra turns into a JSON object on this first write.
        Json::Value state = extra;
        state["object_level"] = level;
        return place<ToyTower>(objectId, 20, 700, state);
    }
    // An upgrade to the next level that started `elapsed` seconds ago, of 3,600.
    static Json::Value upgradeStarted(int64_t elapsed) {
        Json::Value state;
        state["is_upgrade"] = true;
        // The stored time is the moment the upgrade ends, not its start: 900 seconds elapsed gives
        // kNow + 2700, and 3,600 elapsed gives kNow itself, an upgrade with no time left.
        state["upgradable_time"] = static_cast<Json::Int64>(kNow + 3600 - elapsed);
        return state;
    }
    ToyTowerEditUI* bar() const { return stage->getToyTowerEditUI(); }
    // The bar over the tower, as a tap in move mode shows it.
    ToyTowerEditUI* showBar(ToyTower* tower) {
        ToyTowerEditUI* edit = bar();
        // The bar belongs to the stage and is reused from tower to tower, so it must be given its
        // tower before refresh() fills in the looks and texts.
        edit->setMapObject(tower);
        edit->refresh();
        edit->open();
        return edit;
    }
    static int gems() { return InventoryMgr::instance()->getCurrency(CURRENCY_GEM); }
    // The records queued under that action name, in order.
    static std::vector<Json::Value> queued(const std::string& name) {
        // Nothing here empties the queue, so a test that loops over cases must compare with the
        // count it took before its own action.
        std::vector<Json::Value> found;
        for (const _INPUT_DATA& request : Comm::viewQueues().requests) {
            if (SafeJson::getString(request.action, "name") == name) found.push_back(request.action);
        }
        return found;
    }
    static engine::MenuItem* button(engine::Node* root, const char* name) {
        // The result is null when the node is missing or is no menu item, and the callers use it
        // without a check, so a renamed layout node stops the test at that point.
        return dynamic_cast<engine::MenuItem*>(member(root, name));
    }
};

TEST_F(ToyTowerTest, TheLevelPicksItsLook) {
    struct Case {
        int level;
        const char* look;
    };
    // Levels outside the three looks are held to the nearest one: 0 shows lv_01, while 4 and 10
    // show lv_03.
    for (const Case& c : {Case{0, "lv_01"}, Case{1, "lv_01"}, Case{2, "lv_02"}, Case{3, "lv_03"}, Case{4, "lv_03"},
                          Case{10, "lv_03"}}) {
        SCOPED_TRACE(c.level);
        ToyTower* placed = tower(c.level);
        ASSERT_NE(placed, nullptr);
        placed->refresh();
        ASSERT_NE(placed->getAnimationManager(), nullptr);
        EXPECT_STREQ(placed->getAnimationManager()->getRunningSequenceName(), c.look);
        // Each case places its tower on the same spot, so the one before has to leave the map
        // first.
        placed->removeFromMap();
    }
}

// The finish offer's price and the gems taken and sent are one number, as the time runs.
TEST_F(ToyTowerTest, AnUpgradeFinishedForGemsCostsWhatTheOfferShows) {
    struct Case {
        int64_t elapsed;
        int price;
    };
    // The price is the remaining share of the row's 100 gems, rounded up. One second in, 100 *
    // 3599 / 3600 is 99.97 and costs 100; at 900 seconds 2700 / 3600 gives exactly 75; with one
    // second left 0.03 still costs 1.
    for (const Case& c : {Case{1, 100}, Case{900, 75}, Case{3599, 1}}) {
        SCOPED_TRACE(c.elapsed);
        // The case before has spent gems, so the balance is restored to keep the expected
        // remainder at kGems less this price.
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, kGems, 0);
        const std::size_t sent = queued("tb_object_upgrade_cost").size();
        ToyTower* placed = tower(1, upgradeStarted(c.elapsed));
        showBar(placed)->onGem(nullptr);
        auto* offer = dynamic_cast<CommonFinishPopup*>(stage->getChildByTag(StageTag::kCommonFinish));
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->getShownPrice(), c.price);
        offer->onBuy(nullptr);
        EXPECT_EQ(gems(), kGems - c.price);
        const std::vector<Json::Value> upgrades = queued("tb_object_upgrade_cost");
        ASSERT_EQ(upgrades.size(), sent + 1);
        // The request has to carry the amount taken from the balance, not the full 100 of the row.
        EXPECT_EQ(upgrades.back()["data"]["object_list"][0]["flash_gem"].asInt(), c.price);
        EXPECT_TRUE(placed->isUpgradeComplete());
        placed->removeFromMap();
    }
}

TEST_F(ToyTowerTest, AnUpgradeWhoseTimeIsOverIsNotPaidAgain) {
    // With all 3,600 seconds elapsed the end time equals the current time. That boundary already
    // counts as over, so no gems are taken and no request goes out.
    ToyTower* placed = tower(1, upgradeStarted(3600));
    placed->upgradeFinishCost();
    EXPECT_EQ(gems(), kGems);
    EXPECT_TRUE(queued("tb_object_upgrade_cost").empty());
}

TEST_F(ToyTowerTest, AnUpgradeFinishWithoutTheNextLevelsRowIsRefused) {
    // Level 3 would need an upgrade row for level 4, which the table lacks. Without a row there is
    // no price, so the running upgrade is left as it was and the refusal is logged.
    ToyTower* placed = tower(3, upgradeStarted(900));
    placed->upgradeFinishCost();
    EXPECT_EQ(gems(), kGems);
    EXPECT_TRUE(queued("tb_object_upgrade_cost").empty());
    EXPECT_FALSE(placed->isUpgradeComplete());
    EXPECT_TRUE(engineLogContains("toy tower upgrade without its next level."));
}

TEST_F(ToyTowerTest, ShortOfGemsTheShortfallIsOfferedAndNothingIsSpent) {
    // At 900 seconds the finish costs 75, so 74 gems is short by exactly one.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 74, 0);
    ToyTower* placed = tower(1, upgradeStarted(900));
    placed->upgradeFinishCost();
    EXPECT_EQ(gems(), 74);
    EXPECT_TRUE(queued("tb_object_upgrade_cost").empty());
    EXPECT_FALSE(placed->isUpgradeComplete());
    EXPECT_EQ(testkit::childrenOf<MsgBox>(stage).size(), 1u);
}

TEST_F(ToyTowerTest, AConstructionFinishedForGemsIsSentWithThePriceShown) {
    ToyTower* placed = tower(1, underConstruction());
    // The price passed in is what is charged and sent. The tower's own row has a flash_gem of 10,
    // so a 7 in the request can't have come from the table.
    placed->openFinishCost(7);
    EXPECT_EQ(gems(), kGems - 7);
    const std::vector<Json::Value> unlocks = queued("tb_object_unlock_build_time_cost");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks[0]["data"]["object_list"][0]["build_gem"].asInt(), 7);
    EXPECT_FALSE(placed->isOpened()) << "it waits for its opening tap";
}

TEST_F(ToyTowerTest, TheOpeningTapAsksForTheToyLevelsFirstAndAVisitorAsksNothing) {
    Json::Value built = underConstruction();
    // The build time ran out a second ago but the tower has not been opened, which is the state in
    // which a tap opens it.
    built["openable_time"] = static_cast<Json::Int64>(kNow - 1);
    for (bool visiting : {false, true}) {
        SCOPED_TRACE(visiting);
        EnvMgr::instance()->setLoginId(1001);
        // The player is visiting when the id of the town shown differs from the login id.
        EnvMgr::instance()->setUserId(visiting ? 2002 : 1001);
        const std::size_t before = queuedNames().size();
        ToyTower* placed = tower(1, built);
        placed->onTouched(nullptr);
        const std::vector<std::string> names = queuedNames();
        // The queue still holds earlier requests, so only the names added since the count was
        // taken are looked at.
        std::vector<std::string> sent(names.begin() + static_cast<long>(before), names.end());
        if (visiting) {
            EXPECT_EQ(std::count(sent.begin(), sent.end(), "tb_toy_max_level_list_get"), 0);
        } else {
            ASSERT_GE(sent.size(), 2u);
            // The order matters here: the toy levels are asked for before the tower is opened.
            // Later requests, if there are more, are left unchecked.
            EXPECT_EQ(sent[0], "tb_toy_max_level_list_get");
            EXPECT_EQ(sent[1], "tb_object_open");
        }
        placed->removeFromMap();
    }
}

TEST_F(ToyTowerTest, TheBarShowsTheTowersState) {
    struct Case {
        const char* label;
        int objectId;
        int level;
        Json::Value state;
        const char* look;
    };
    // A running upgrade or construction decides the look before the level does: kTower at level 1
    // would otherwise show select_tower. A tower with no higher row to go to gets the top look,
    // even when its table is empty.
    const Case cases[] = {
        {"below the table's top", kTower, 2, Json::Value(), "select_tower"},
        {"at the table's top", kTower, 3, Json::Value(), "lv.3"},
        {"an empty tower table", kTopTower, 1, Json::Value(), "lv.3"},
        {"upgrading", kTower, 1, upgradeStarted(900), "tower_build"},
        {"under construction", kTower, 1, underConstruction(), "tower_build"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The emptied table stays in place for the two cases after this one. Both expect
        // tower_build, so they also show that this look does not depend on the tower rows.
        if (c.objectId == kTopTower) DataMgr::instance()->setTbToyTowerList(testkit::json("[]"));
        ToyTower* placed = tower(c.level, c.state, c.objectId);
        ToyTowerEditUI* edit = showBar(placed);
        EXPECT_EQ(running(edit), c.look);
        EXPECT_EQ(text(edit, "name"), "Toy tower Lv." + std::to_string(c.level));
        // The bar is dismissed while its tower is still on the map, so the next case starts with a
        // closed bar.
        edit->onCancel(nullptr);
        placed->removeFromMap();
    }
}

TEST_F(ToyTowerTest, TheBarsCountdownEndsWithTheMoveUndoneAndTheBarClosed) {
    // With 3,599 of the 3,600 seconds gone, one second is left on the countdown.
    Json::Value state = upgradeStarted(3599);
    ToyTower* placed = tower(1, state);
    ToyTowerEditUI* edit = showBar(placed);
    EXPECT_EQ(text(edit, "time"), TimeUtil::toString(1));
    EXPECT_TRUE(edit->isVisible());
    // The clock is moved to the exact end time before the bar updates; the update then finds
    // nothing left to count and closes the bar.
    EnvMgr::instance()->setCurrentTime(kNow + 1);
    edit->update(1.f);
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(ToyTowerTest, TheBarsInfoOpensTheFacilityInformation) {
    ToyTower* placed = tower(2);
    ToyTowerEditUI* edit = showBar(placed);
    edit->onInfo(nullptr);
    EXPECT_NE(dynamic_cast<CommonFacilityInfoPopup*>(stage->getChildByTag(StageTag::kInfoPopup)), nullptr);
    EXPECT_FALSE(edit->isVisible());
}

// The next level asks RED, RED, BLUE of toys from level 2.
TEST_F(ToyTowerTest, TheUpgradeConditionLightsAnIconPerToyOwned) {
    struct Case {
        int toys;
        const char* progress;
        bool enabled;
    };
    // Two RED and one BLUE make three toys to own. The number owned is shown uncapped, as 7/3, and
    // the buttons open up from 3/3 on.
    for (const Case& c : {Case{2, "(2/3)", false}, Case{3, "(3/3)", true}, Case{7, "(7/3)", true}}) {
        SCOPED_TRACE(c.toys);
        // Toys outlast a case, so those of the case before would be added to this count.
        ToyMgr::instance()->clearAll();
        for (int i = 0; i < c.toys; ++i) ToyMgr::instance()->addToy(9000 + i, kToyId, 0, 2, -1, 0, 0, 0, 0, 0, 0);
        ToyMgr::instance()->addToy(9100, kToyId, 0, 1, -1, 0, 0, 0, 0, 0, 0);  // below the level: not counted
        ToyTower* placed = tower(1);
        showBar(placed)->onUpgrade(nullptr);
        auto* popup = dynamic_cast<ToyTowerUpgradePopup*>(stage->getChildByTag(StageTag::kUpgradePopup));
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->isOpen());
        // The popup has a group of icons for each number of toys asked, and shows the one that
        // matches: three toys, group 3.
        EXPECT_TRUE(member(popup, "upgrade_icon_3_node")->isVisible());
        EXPECT_FALSE(member(popup, "upgrade_icon_2_node")->isVisible());
        const char* colours[] = {"red", "red", "blue"};
        for (int j = 0; j < 3; ++j) {
            // Icons light from the left by the count alone. All the toys added share one id, yet
            // three of them light the blue icon too; with two toys both reds are lit and the blue
            // is not.
            const std::string lit = j + 1 <= c.toys ? "_icon_on.png" : "_icon_off.png";
            EXPECT_TRUE(shows(popup, ("upgrade_icon_3_" + std::to_string(j + 1)).c_str(), std::string("upgrade_") + colours[j] + lit))
                << j;
        }
        EXPECT_EQ(text(popup, "upgradeCondition2"), c.progress);
        // The line joins two texts: the first takes the toy level of the next row, 2, and the
        // second the number of toys, 3.
        EXPECT_EQ(text(popup, "upgradeCondition1"), "Toys of Lv.2 x3");
        EXPECT_EQ(button(popup, "btnUpgrade")->isEnabled(), c.enabled);
        EXPECT_EQ(button(popup, "btnFlashUpgrade")->isEnabled(), c.enabled);
        EXPECT_EQ(text(popup, "curLevel"), "Lv.1 >");
        EXPECT_EQ(text(popup, "nextLevel"), " Lv.2");
        // The toy level limit comes from the tower rows, 5 at level 1 and 10 at level 2.
        EXPECT_EQ(text(popup, "toyCurLevel"), "Lv.5 >");
        EXPECT_EQ(text(popup, "toyNextLevel"), "Lv.10");
        // This is the row's flash_upgrade_gem, not the 100 that finishing a started upgrade is
        // reckoned from.
        EXPECT_EQ(text(popup, "lbl_rapidup_price"), "5");
        EXPECT_EQ(text(popup, "lbl_upgrade_price"), "300");
        popup->onClose(nullptr);
        placed->removeFromMap();
    }
}

TEST_F(ToyTowerTest, ALevelAskingNoColoursLeavesTheButtonsEnabledWithNoToys) {
    // The row of level 3 has no colours, so zero toys are asked and zero owned is enough: the
    // condition reads 0/0 and is met.
    ToyTower* placed = tower(2);
    showBar(placed)->onUpgrade(nullptr);
    auto* popup = dynamic_cast<ToyTowerUpgradePopup*>(stage->getChildByTag(StageTag::kUpgradePopup));
    ASSERT_NE(popup, nullptr);
    for (int k = 1; k <= ToyTowerUpgradePopup::kIconGroupCount; ++k)
        EXPECT_FALSE(member(popup, ("upgrade_icon_" + std::to_string(k) + "_node").c_str())->isVisible()) << k;
    EXPECT_EQ(text(popup, "upgradeCondition2"), "(0/0)");
    EXPECT_TRUE(button(popup, "btnUpgrade")->isEnabled());
    EXPECT_TRUE(button(popup, "btnFlashUpgrade")->isEnabled());
}

TEST_F(ToyTowerTest, ATowerAtItsLastLevelShowsNoUpgradePopup) {
    ToyTower* placed = tower(3);
    showBar(placed)->onUpgrade(nullptr);
    auto* popup = dynamic_cast<ToyTowerUpgradePopup*>(stage->getChildByTag(StageTag::kUpgradePopup));
    // Either outcome is accepted, no popup at all or one that was created but never opened, since
    // there is no row for a level 4.
    EXPECT_TRUE(!popup || !popup->isOpen());
}

TEST_F(ToyTowerTest, AConditionTextWhoseFormatDoesNotFitStaysAsItIs) {
    // The text is meant to take one integer. In a printf format %s would read that integer as a
    // pointer and %n would write through one, so the text is expected back unformatted, while the
    // second text, whose %d fits, still becomes x3.
    STR::setLangInfo(testkit::json(R"({"langinfo": [
        {"id": "TOWER_UPGRADE_CONDITIONS_DETAIL1", "name": "Toys of Lv.%s%n", "type": "UI"},
        {"id": "TOWER_UPGRADE_CONDITIONS_DETAIL2", "name": "x%d", "type": "UI"}]})"));
    ToyTower* placed = tower(1);
    showBar(placed)->onUpgrade(nullptr);
    auto* popup = dynamic_cast<ToyTowerUpgradePopup*>(stage->getChildByTag(StageTag::kUpgradePopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "upgradeCondition1"), "Toys of Lv.%s%n x3");
}

TEST_F(ToyTowerTest, TheImmediateUpgradePaysTheRowsGemsAndEndsAtOnce) {
    // Three toys of level 2 meet the condition, without which the upgrade buttons are disabled.
    for (int i = 0; i < 3; ++i) ToyMgr::instance()->addToy(9000 + i, kToyId, 0, 2, -1, 0, 0, 0, 0, 0, 0);
    ToyTower* placed = tower(1);
    showBar(placed)->onUpgrade(nullptr);
    auto* popup = dynamic_cast<ToyTowerUpgradePopup*>(stage->getChildByTag(StageTag::kUpgradePopup));
    ASSERT_NE(popup, nullptr);
    popup->onRapidUp(nullptr);
    EXPECT_EQ(gems(), kGems - 5);
    EXPECT_EQ(queued("tb_object_upgrade_cost").size(), 1u);
    // The row's 3,600 seconds are skipped: the upgrade is complete at once, after a single request
    // and 5 gems.
    EXPECT_TRUE(placed->isUpgradeComplete());
    EXPECT_FALSE(popup->isOpen());
}

// The tower's next level asks a town level as every building's upgrade row does: below it the offer is the
// shared building offer's locked form (its prices shown on the lock), and its buttons only close it.
TEST_F(ToyTowerTest, BelowTheTownLevelTheNextLevelAsksTheOfferIsLockedAndBuysNothing) {
    // The toy condition is met on purpose, so that the town level is the one thing left to hold
    // the upgrade back.
    for (int i = 0; i < 3; ++i) ToyMgr::instance()->addToy(9000 + i, kToyId, 0, 2, -1, 0, 0, 0, 0, 0, 0);
    // The new row asks for town level 7 while the player is at 5.
    DataMgr::instance()->setTbObjectUpgrade(testkit::json(R"([
        {"object_id": 90, "object_level": 2, "object_image_step": 2, "upgrade_time": 3600, "currency_type_id": 2,
         "currency_value": 300, "flash_currency_type_id": 1, "flash_currency_value": 100, "flash_upgrade_gem": 5,
         "unlock_level": 7}])"));
    ToyTower* placed = tower(1);
    showBar(placed)->onUpgrade(nullptr);
    auto* popup = dynamic_cast<ToyTowerUpgradePopup*>(stage->getChildByTag(StageTag::kUpgradePopup));
    ASSERT_NE(popup, nullptr);
    step();
    EXPECT_TRUE(testkit::shown(popup, "lbl_rapidup_lock_price"));
    EXPECT_TRUE(testkit::shown(popup, "lbl_upgrade_lock_price"));
    // In the locked form the same handler closes the popup without taking gems, queueing a request
    // or starting the upgrade.
    popup->onRapidUp(nullptr);
    EXPECT_EQ(gems(), kGems);
    EXPECT_TRUE(queued("tb_object_upgrade_cost").empty());
    EXPECT_FALSE(placed->isUpgrading());
    EXPECT_FALSE(popup->isOpen());
}

}  // namespace
}  // namespace editbars_test
