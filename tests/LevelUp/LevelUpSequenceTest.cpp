// The town's level-up: the notice an experience fly-in opens, its close, the unlock and reward popups that
// follow by what the new level holds, the rewards they grant, the store-review offer and the list's row.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "LevelUp/LevelUpNotice.h"
#include "LevelUp/LevelUpRewardPopup.h"
#include "LevelUp/LevelUpTable.h"
#include "LevelUp/LevelUpTableItem.h"
#include "LevelUp/LevelUpTableView.h"
#include "LevelUp/LevelUpUnlockPopup.h"
#include "Setting/StoreReviewPopup.h"
#include "Util/CommonUtil.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/platform/FileUtils.h"
#include "tests/Hud/FrameClock.h"
#include "tests/Town/HudLayouts.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;
using testkit::json;

constexpr int kShowcase = 1001;      // a listable object
constexpr int kCandyFactory = 4001;  // a listable object
constexpr int kDecoration = 3002;    // a listable object
// An obstacle or an expansion gives no entry in the unlock list, so a level that holds nothing
// else opens no unlock popup.
constexpr int kObstacle = 5001;
constexpr int kExpansion = 8001;
// The toy ball is passed in the same item list as the item, yet it gives no entry there.
constexpr int kRedBlock = 701;      // an item
constexpr int kBearBall = 501;      // a toy ball

class LevelUpSequenceTest : public town_test::StageFixture {
protected:
    // Fills the data tables and the player's state before the stage is made. The totals, the
    // level, the experience and the coins set here are the base of the numbers in the tests, so a
    // change to one of them shifts several expectations.
    void SetUp() override {
        StageFixture::SetUp();
        Json::Value base;
        // A fatal failure here leaves SetUp at once, and gtest then skips the test body, so no
        // test runs with a null stage.
        ASSERT_TRUE(SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"), base));
        DataMgr* data = DataMgr::instance();
        data->loadFactor(base["factor_list"]);
        // Lifts the currency cap far above the sums used here, so that a grant such as 1500 coins
        // is not cut by it.
        data->getTbFactor()->maxCurrency = 999999999;
        data->setTbItem(base["tb_base_item"]);
        data->setTbObject(base["tb_object"]);
        data->setTbObjectBalance(base["tb_object_balance_list"]);
        // The totals are cumulative, the first one ending level 1: 120 experience passes 100 and
        // gives level 2, 350 passes 100 and 300 and gives level 3.
        data->setLevels(json(R"([{"total_exp": 100}, {"total_exp": 300}, {"total_exp": 600}, {"total_exp": 1000},
                                 {"total_exp": 1500}, {"total_exp": 2100}, {"total_exp": 2800}, {"total_exp": 3600},
                                 {"total_exp": 4500}, {"total_exp": 5500}, {"total_exp": 6600}])"));
        // Both lists start without a row, so a test that adds one kind of row gets the popup of
        // that kind alone.
        data->setTbTownUnlockList(Json::Value(Json::arrayValue));
        data->setTbTownRewardList(Json::Value(Json::arrayValue));
        InventoryMgr* inventory = InventoryMgr::instance();
        inventory->setLevel(1);
        inventory->setExp(0);
        // The coin sums below start from these 100: a grant of 1500 ends at 1600, a grant of 5 at
        // 105.
        inventory->setCurrency(CURRENCY_COIN, 100, 0);
        town_test::addHudLayouts();
        stage = townStage(true);
    }

    // The level's unlock row: object count entries, objects, items.
    static void unlockAt(int level, const std::vector<int>& counted, const std::vector<int>& objects,
                         const std::vector<int>& items) {
        Json::Value row;
        row["level"] = level;
        row["tb_object_count_list"] = Json::arrayValue;
        row["tb_object_list"] = Json::arrayValue;
        row["tb_item_list"] = Json::arrayValue;
        // A counted object is a record with its own level and limit, while plain objects and items
        // are bare ids. The limit of 30 is the number the list's row shows as its maximum.
        for (int id : counted) {
            Json::Value count;
            count["object_id"] = id;
            count["town_level"] = level;
            count["object_limit"] = 30;
            row["tb_object_count_list"].append(count);
        }
        for (int id : objects) row["tb_object_list"].append(id);
        for (int id : items) row["tb_item_list"].append(id);
        Json::Value rows;
        rows.append(row);
        // The list handed over holds this one row, so a test that calls the helper again works
        // with the latest level and ids.
        DataMgr::instance()->setTbTownUnlockList(rows);
    }

    // The level's reward row: up to four (type, id, value) slots.
    static void rewardAt(int level, const std::vector<std::tuple<const char*, int, int>>& slots) {
        Json::Value row;
        row["level"] = level;
        // Writes all four slots whatever the caller gave. With two slots given, 1 and 2 get a
        // type, an id and a value, and 3 and 4 get the type "NONE" with no other key. A fifth slot
        // would be dropped, as the loop ends at 4.
        for (int n = 1; n <= 4; ++n) {
            const std::string index = std::to_string(n);
            if (n > static_cast<int>(slots.size())) {
                row["rewardType" + index] = "NONE";
                continue;
            }
            // The keys count from 1 and the vector from 0, hence n - 1.
            row["rewardType" + index] = std::get<0>(slots[n - 1]);
            row["rewardId" + index] = std::get<1>(slots[n - 1]);
            row["rewardValue" + index] = std::get<2>(slots[n - 1]);
        }
        Json::Value rows;
        rows.append(row);
        DataMgr::instance()->setTbTownRewardList(rows);
    }

    template <class T>
    std::vector<T*> onStage() const {
        return testkit::childrenOf<T>(stage);
    }
    template <class T>
    T* only() const {
        // The tests read a null result as "not open", so check it before using the popup.
        return testkit::onlyChildOf<T>(stage);
    }

    // Experience from the map that arrives at the HUD and opens the notice.
    LevelUpNotice* gainExperience(int exp) {
        // The effect has to be launched before the clock runs, because the notice opens when the
        // fly-in arrives. The lookup after 1.5 s comes late enough for that and returns null if no
        // level was crossed.
        stage->showExpEffect(Vec2(200, 100), exp, 0.f);
        clock.start();
        clock.at(1.5);
        return only<LevelUpNotice>();
    }
    // A tap beside the notice's board, then its "close" timeline played out.
    void dismissNotice() {
        // The point lies near the screen's corner, clear of the board around (284, 160). The 0.5 s
        // that follow outlast the close timeline of 0.3 s, so the next popup is already open when
        // this returns.
        testkit::tapAt(Vec2(10, 10));
        stepSeconds(0.5);
    }
    // An elastic button calls back a frame after its release.
    void pressClose(engine::Node* popup) {
        engine::Node* button = CommonUtil::getChildByName<engine::Node>(popup, "btn_close");
        // A fatal assertion in a helper leaves the helper and not the test. The caller goes on and
        // meets the failure again in its own checks of the popup.
        ASSERT_NE(button, nullptr);
        testkit::tap(button);
        step(2);
    }

    // Set at the end of SetUp; the lookups above read its children, so they work from the test
    // body on.
    StageTown* stage = nullptr;
    // The clock advances the game through the fixture's own step(), so time spent on the clock and
    // time spent in stepSeconds() drive the same frames.
    hud_test::FrameClock clock{[this] { step(); }};
};

// 350 experience passes the totals 100 and 300 and stays below 600, so the level goes from 1 to 3
// in one arrival. One notice stands for both levels and shows the last one.
TEST_F(LevelUpSequenceTest, TwoLevelsCrossedOpenOneNoticeOfTheHigherLevelThatLocksTheTown) {
    LevelUpNotice* notice = gainExperience(350);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(InventoryMgr::instance()->getLevel(), 3);
    EXPECT_TRUE(notice->isOpen());
    EXPECT_EQ(testkit::labelText(notice, "level"), "3");
    EXPECT_TRUE(stage->isAllTouchLocked());
    const std::vector<std::string>& calls = engine::SimpleAudioEngine::getInstance()->getCallLog();
    // Searches for the file name inside each logged call, so whatever else the entry holds does
    // not matter.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.find("town_level_up.mp3") != std::string::npos; }));
}

TEST_F(LevelUpSequenceTest, TheNoticeClosesOnceAndGivesTheTownItsTouchesBackBeforeThePopupOpens) {
    // With an unlock row and no reward row, the popup that follows the close can be told apart
    // from a reward.
    unlockAt(2, {kShowcase}, {}, {});
    LevelUpNotice* notice = gainExperience(120);
    ASSERT_NE(notice, nullptr);
    // A tap on the board does nothing; two taps beside it start one close.
    testkit::tapAt(Vec2(284, 160));
    EXPECT_FALSE(notice->isClosing());
    testkit::tapAt(Vec2(10, 10));
    EXPECT_TRUE(notice->isClosing());
    // A close already under way refuses another one by returning false, which is what keeps the
    // next popup from opening twice.
    EXPECT_FALSE(notice->close());
    testkit::tapAt(Vec2(10, 10));
    // The close step comes at the timeline's end (0.3 s), well before 2.4 s.
    stepSeconds(0.5);
    EXPECT_TRUE(onStage<LevelUpNotice>().empty());
    // The notice holds the lock for as long as it is open. If it were still held here, the popup
    // that has just opened would stand over a locked town.
    EXPECT_FALSE(stage->isAllTouchLocked());
    ASSERT_NE(only<LevelUpUnlockPopup>(), nullptr);
    // The 2.4 s bound finds nothing left to do.
    stepSeconds(2.5);
    // About 3 s after the tap both the timeline's end and the bound have passed. A bound that ran
    // the close step again would leave a second popup here.
    EXPECT_EQ(onStage<LevelUpUnlockPopup>().size(), 1u);
}

TEST_F(LevelUpSequenceTest, ANoticeWithoutACloseTimelineMovesOnAfterTheBound) {
    rewardAt(2, {{"CURRENCY", CURRENCY_COIN, 10}});
    // This layout has a board but no timelines, so no timeline end can report the close and the
    // bound has to do it. It must be in place before the notice is created. The board is 480x260
    // around (284, 160), which leaves (10, 10) outside.
    testkit::addLayoutFile(LevelUpNotice::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer", "class": "LevelUpNotice",
        "size": [568, 320], "children": [{"kind": "Scale9Sprite", "member": "board", "texture": "dummy.png",
        "position": [284, 160], "size": [480, 260]}]}})");
    ASSERT_NE(gainExperience(120), nullptr);
    testkit::tapAt(Vec2(10, 10));
    // 2.3 s is just short of the 2.4 s bound, so the notice is still there; another 0.2 s makes
    // 2.5 s and takes it past.
    stepSeconds(2.3);
    EXPECT_EQ(onStage<LevelUpNotice>().size(), 1u);
    stepSeconds(0.2);
    EXPECT_TRUE(onStage<LevelUpNotice>().empty());
    EXPECT_NE(only<LevelUpRewardPopup>(), nullptr);
}

TEST_F(LevelUpSequenceTest, WhatTheNewLevelHoldsChoosesThePopupsInOrder) {
    // The three id lists go to unlockAt() and reward says whether level 2 has a reward row. The
    // last two flags tell which popups must come. When both do, the unlock popup is first and its
    // button opens the reward.
    struct Case {
        const char* label;
        std::vector<int> counted, objects, items;
        bool reward;
        bool unlockPopup, rewardPopup;
    };
    const Case cases[] = {
        {"an object count and a reward", {kShowcase}, {}, {}, true, true, true},
        {"an object, no reward", {}, {kDecoration}, {}, false, true, false},
        {"items only, a reward", {}, {}, {kRedBlock}, true, false, true},
        {"expansions and obstacles only, a reward", {kExpansion}, {kObstacle}, {}, true, false, true},
        {"an unknown object only, no reward", {}, {999999}, {}, false, false, false},
        {"nothing", {}, {}, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case has to cross into level 2 anew. Without the reset the second case would go
        // from 120 to 240 experience, still below 300, and no notice would open.
        InventoryMgr::instance()->setLevel(1);
        InventoryMgr::instance()->setExp(0);
        unlockAt(2, c.counted, c.objects, c.items);
        if (c.reward) {
            rewardAt(2, {{"CURRENCY", CURRENCY_COIN, 10}});
        } else {
            // Clears the row an earlier case may have left, which would otherwise bring a reward
            // popup into a case that expects none.
            DataMgr::instance()->setTbTownRewardList(Json::Value(Json::arrayValue));
        }
        ASSERT_NE(gainExperience(120), nullptr);
        dismissNotice();
        EXPECT_TRUE(onStage<LevelUpNotice>().empty());
        // Read after the notice has closed, since the choice of the next popup is made at that
        // moment. A null here means the sequence went past the unlocks.
        LevelUpUnlockPopup* unlock = only<LevelUpUnlockPopup>();
        EXPECT_EQ(unlock != nullptr, c.unlockPopup);
        if (unlock) {
            // A tap beside its board leaves it open; its button hands on.
            testkit::tapAt(Vec2(10, 10));
            EXPECT_TRUE(unlock->isOpen());
            pressClose(unlock);
            EXPECT_TRUE(onStage<LevelUpUnlockPopup>().empty());
        }
        // Looked up only now because the reward waits for the unlock popup's button. Where no
        // unlock popup came, the notice itself has led here.
        LevelUpRewardPopup* reward = only<LevelUpRewardPopup>();
        EXPECT_EQ(reward != nullptr, c.rewardPopup);
        if (reward) pressClose(reward);
        EXPECT_TRUE(onStage<LevelUpRewardPopup>().empty());
        // Level 2 is not a tenth level, so closing the last popup ends the sequence without a
        // review offer.
        EXPECT_TRUE(onStage<StoreReviewPopup>().empty());
    }
}

TEST_F(LevelUpSequenceTest, TheRewardButtonGrantsEverySlotOnceInTheInventory) {
    // One slot of each kind that grants something: coins, an item, an object and, as "ETC" with id
    // 1, experience.
    rewardAt(2, {{"CURRENCY", CURRENCY_COIN, 1500}, {"ITEM", kRedBlock, 2}, {"OBJECT", kDecoration, 1}, {"ETC", 1, 50}});
    ASSERT_NE(gainExperience(120), nullptr);
    dismissNotice();
    LevelUpRewardPopup* popup = only<LevelUpRewardPopup>();
    ASSERT_NE(popup, nullptr);
    // The button's place is taken before the first tap, because the popup is gone by the second
    // one and can no longer be asked.
    const engine::Vec2 button =
        CommonUtil::getChildByName<engine::Node>(popup, "btn_close")->convertToWorldSpaceAR(engine::Vec2::ZERO);
    testkit::tapAt(button);
    step(2);
    testkit::tapAt(button);
    step(2);
    InventoryMgr* inventory = InventoryMgr::instance();
    // 100 coins plus 1500. A second grant would show as 3100 coins, 4 blocks and 2 decorations.
    EXPECT_EQ(inventory->getCurrency(CURRENCY_COIN), 1600);
    EXPECT_EQ(inventory->getItemCount(kRedBlock), 2);
    // The call fills all three counts; the granted decoration appears as one that can still be
    // placed on the map.
    int mapped = 0, mappable = 0, max = 0;
    ASSERT_TRUE(inventory->getObjectCount(kDecoration, 1, mapped, mappable, max));
    EXPECT_EQ(mappable, 1);
    // Silent experience: no fly-in, no level check.
    EXPECT_EQ(inventory->getExp(), 170);
    EXPECT_EQ(inventory->getLevel(), 2);
    EXPECT_TRUE(onStage<LevelUpRewardPopup>().empty());
    EXPECT_TRUE(onStage<LevelUpNotice>().empty());
}

TEST_F(LevelUpSequenceTest, SlotsOfOtherKindsGrantNothingAndTheRestStillComes) {
    // The three slots that grant nothing stand before the coins on purpose: the 5 coins arrive
    // only if the loop goes on past each of them.
    rewardAt(2, {{"TOY", 11, 1}, {"ETC", 2, 40}, {"RESIDENT", 1, 1}, {"CURRENCY", CURRENCY_COIN, 5}});
    // Both functions are static and are called without a popup. An object id that no table knows
    // must end in a log line and not in a grant.
    LevelUpRewardPopup::takeAttach({PRODUCT_OBJECT, 999999, 1});
    // The rewards are those of the player's current level, so it has to match the row before
    // getReward() is called.
    InventoryMgr::instance()->setLevel(2);
    LevelUpRewardPopup::getReward();
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 105);
    EXPECT_EQ(InventoryMgr::instance()->getExp(), 0);
    EXPECT_TRUE(engineLogContains("Unknown attach etc type."));
    EXPECT_TRUE(engineLogContains("Unknown mail attach type in LevelUpRewardPopup::takeAttach."));
}

TEST_F(LevelUpSequenceTest, TheStoreReviewIsOfferedAtEveryTenthLevelWhileNotDone) {
    struct Case {
        const char* label;
        int level;
        bool reviewDone;
        bool offered;
    };
    // Level 10 is tried with the review open and done, and its neighbours 9 and 11 show that
    // neither side of the tenth level counts.
    const Case cases[] = {
        {"level 10", 10, false, true},
        {"level 10, review done", 10, true, false},
        {"level 9", 9, false, false},
        {"level 11", 11, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // An offer opened by the case before stays on the stage and would be taken for this one's.
        // The loop runs over a returned vector, so removing children does not disturb it.
        for (StoreReviewPopup* offer : onStage<StoreReviewPopup>()) offer->removeFromParent();
        EnvMgr::instance()->setStoreReviewComplete(c.reviewDone);
        InventoryMgr::instance()->setLevel(c.level);
        rewardAt(c.level, {{"CURRENCY", CURRENCY_COIN, 10}});
        // Opens the popup directly from the level and its row, without experience or a notice,
        // which makes the level free to choose.
        ASSERT_TRUE(LevelUpRewardPopup::createPopup());
        // The offer is made when the reward popup closes, so nothing can be expected before this
        // press.
        pressClose(only<LevelUpRewardPopup>());
        EXPECT_TRUE(onStage<LevelUpRewardPopup>().empty());
        StoreReviewPopup* offer = only<StoreReviewPopup>();
        EXPECT_EQ(offer != nullptr, c.offered);
        if (offer) {
            EXPECT_EQ(offer->getName(), "StoreReviewPopup");
            EXPECT_TRUE(offer->isOpen());
        }
    }
}

// The offer hangs on the reward popup's close. With no reward row that popup does not open, and
// closing the unlock popup makes no offer of its own, even at level 10.
TEST_F(LevelUpSequenceTest, ATenthLevelWithUnlocksButNoRewardOffersNoReview) {
    InventoryMgr::instance()->setLevel(10);
    unlockAt(10, {}, {kDecoration}, {});
    ASSERT_TRUE(LevelUpUnlockPopup::createPopup());
    pressClose(only<LevelUpUnlockPopup>());
    EXPECT_TRUE(onStage<LevelUpUnlockPopup>().empty());
    EXPECT_TRUE(onStage<StoreReviewPopup>().empty());
}

// --- the list ------------------------------------------------------------------------------------------------

class LevelUpTableTest : public LevelUpSequenceTest {
protected:
    // Null both when the popup is missing and when it has no table, so a test asserts the result
    // once.
    LevelUpTable* unlockTable() {
        LevelUpUnlockPopup* popup = only<LevelUpUnlockPopup>();
        return popup ? popup->getTable() : nullptr;
    }
    // Returns the entries of the cells in use, not of the whole list: a wide row has more entries
    // than this. The table view must exist. A cell without an entry gives a null, which
    // visibleCount() skips.
    static std::vector<LevelUpTableItem*> itemsInView(LevelUpTable* table) {
        std::vector<LevelUpTableItem*> items;
        for (engine::TableViewCell* cell : table->getTableView()->getUsedCell()) {
            items.push_back(dynamic_cast<LevelUpTableItem*>(cell->getChildByTag(LevelUpTable::kItemTag)));
        }
        return items;
    }
    static int visibleCount(const std::vector<LevelUpTableItem*>& items) {
        int shown = 0;
        for (LevelUpTableItem* item : items) shown += item && item->isVisible() ? 1 : 0;
        return shown;
    }
};

TEST_F(LevelUpTableTest, ARowThatFitsIsCentredAppearsInTurnAndNeverScrolls) {
    InventoryMgr::instance()->setLevel(2);
    // A toy ball, an obstacle and an unknown item give no entry.
    unlockAt(2, {kShowcase}, {kDecoration, kObstacle}, {kRedBlock, kBearBall, 999999});
    ASSERT_TRUE(LevelUpUnlockPopup::createPopup());
    LevelUpTable* table = unlockTable();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->getTableView(), nullptr);
    EXPECT_FALSE(table->hasSpacer());
    const float cell = table->getCellRect().size.width;
    const float width = table->getContentSize().width;
    // The space left beside the three cells is split evenly. In a list 400 wide with cells of 100,
    // the row would start at 50.
    EXPECT_FLOAT_EQ(table->getTableView()->getPositionX(), (width - 3 * cell) / 2);
    std::vector<LevelUpTableItem*> items = itemsInView(table);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(table->getTableView()->isTouchLocked());
    // The entries are created hidden; one frame brings the first, and two waits of 0.05 s bring
    // the other two.
    step();
    EXPECT_EQ(visibleCount(items), 1) << "the first at once, the others 0.05 s apart";
    stepSeconds(0.05);
    EXPECT_EQ(visibleCount(items), 2);
    stepSeconds(0.05);
    EXPECT_EQ(visibleCount(items), 3);
    EXPECT_TRUE(table->getTableView()->isTouchLocked()) << "a row that fits stays still";

    // The object count, the object, the item, with their looks.
    EXPECT_EQ(items[0]->getLook(), LevelUpTableItem::ITEM_MAP);
    EXPECT_EQ(testkit::labelText(items[0], "name2"), STR::getObjectNameText(kShowcase));
    // The limit of 30 from the count record appears here. The plain object beside it has the same
    // look but no limit to show, so its label stays hidden.
    EXPECT_TRUE(testkit::shown(items[0], "max_num"));
    EXPECT_EQ(testkit::labelText(items[0], "max_num"), std::string(STR::getUIText("MAXIMUM_NUMBER")) + ": 30");
    EXPECT_EQ(items[1]->getLook(), LevelUpTableItem::ITEM_MAP);
    EXPECT_FALSE(testkit::shown(items[1], "max_num"));
    EXPECT_EQ(items[2]->getLook(), LevelUpTableItem::ITEM_GOODS);
    EXPECT_EQ(testkit::labelText(items[2], "name1"), STR::getItemNameText(kRedBlock));
}

TEST_F(LevelUpTableTest, ARowWiderThanTheListStartsWithAHiddenSpacerAndScrollsOnceOpened) {
    InventoryMgr::instance()->setLevel(2);
    // Two counted objects and five plain ones make seven entries. The spacer takes index 0 and
    // moves them to 1 to 7, so index 7 is the last cell.
    unlockAt(2, {kShowcase, kCandyFactory}, {kDecoration, 3001, 3003, 3101, 2001}, {});
    ASSERT_TRUE(LevelUpUnlockPopup::createPopup());
    LevelUpTable* table = unlockTable();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->hasSpacer());
    const float cell = table->getCellRect().size.width;
    EXPECT_FLOAT_EQ(table->getTableView()->getPositionX(), 0.f);
    // The spacer's cell is 56 narrower than the others and the last one 25 wider. The size depends
    // on the index here, so no table view is passed.
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(nullptr, 0).width, cell - 56);
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(nullptr, 1).width, cell);
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(nullptr, 7).width, cell + 25);
    std::vector<LevelUpTableItem*> items = itemsInView(table);
    ASSERT_GE(items.size(), 2u);
    EXPECT_TRUE(table->getTableView()->isTouchLocked());
    // Waits one interval of 0.05 s for each cell in view, the spacer included, so that the whole
    // opening has run.
    stepSeconds(0.05 * static_cast<double>(items.size()));
    EXPECT_FALSE(items[0]->isVisible()) << "the spacer";
    EXPECT_EQ(visibleCount(items), static_cast<int>(items.size()) - 1);
    // The lock covers the opening alone when the row is wider than the list; a row that fits keeps
    // it.
    EXPECT_FALSE(table->getTableView()->isTouchLocked());
}

TEST_F(LevelUpTableTest, RewardEntriesShowTheAmountFromTwoOn) {
    InventoryMgr::instance()->setLevel(2);
    // Amounts on both sides of the limit: 1500 is written " x1,500" and 2 is written " x2", while
    // a single block shows its bare name.
    rewardAt(2, {{"CURRENCY", CURRENCY_COIN, 1500}, {"ITEM", kRedBlock, 1}, {"OBJECT", kDecoration, 2}, {"ETC", 1, 50}});
    ASSERT_TRUE(LevelUpRewardPopup::createPopup());
    LevelUpRewardPopup* popup = only<LevelUpRewardPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getTable(), nullptr);
    std::vector<LevelUpTableItem*> items = itemsInView(popup->getTable());
    ASSERT_EQ(items.size(), 4u);
    // Four entries 0.05 s apart are all out by then, which the check of the last one's visibility
    // needs.
    stepSeconds(0.3);
    EXPECT_EQ(testkit::labelText(items[0], "name1"), std::string(STR::getCurrencyText(CURRENCY_COIN)) + " x1,500");
    EXPECT_EQ(testkit::labelText(items[1], "name1"), STR::getItemNameText(kRedBlock));
    EXPECT_EQ(testkit::labelText(items[2], "name2"), std::string(STR::getObjectNameText(kDecoration)) + " x2");
    // Experience: a visible entry whose picture and names the slot does not set.
    EXPECT_EQ(items[3]->getLook(), LevelUpTableItem::ITEM_NONE);
    EXPECT_TRUE(items[3]->isVisible());
    for (LevelUpTableItem* item : items) EXPECT_FALSE(testkit::shown(item, "max_num"));
}

TEST_F(LevelUpTableTest, AnUnreadableEntryLayoutLeavesAnEmptyListAndTheSequenceGoesOn) {
    // The root names no class, so it does not give a LevelUpTableItem and the entry fails to load.
    // It has to be set before the popup builds its table.
    testkit::addLayoutFile(LevelUpTableItem::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    InventoryMgr::instance()->setLevel(2);
    unlockAt(2, {}, {kDecoration}, {});
    ASSERT_TRUE(LevelUpUnlockPopup::createPopup());
    EXPECT_TRUE(engineLogContains("Failed to load level_up_item."));
    LevelUpTable* table = unlockTable();
    ASSERT_NE(table, nullptr);
    // The table object itself exists without a view, so code that reads getTableView() must allow
    // for null.
    EXPECT_EQ(table->getTableView(), nullptr);
    // The button does not depend on the list, so the player can still leave the popup.
    pressClose(only<LevelUpUnlockPopup>());
    EXPECT_TRUE(onStage<LevelUpUnlockPopup>().empty());
}

}  // namespace
