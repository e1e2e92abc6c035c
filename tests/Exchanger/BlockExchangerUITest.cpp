// The block combine screen on its packaged layout: the held counts per slot, the combine count's bounds,
// the price against the currency held, the slot and colour choice and the preselected block; taps go
// through the real dispatcher.
#include <gtest/gtest.h>

#include <string>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Exchanger/BlockExchangerMenu.h"
#include "Exchanger/BlockExchangerProgress.h"
#include "Exchanger/BlockExchangerUI.h"
#include "Exchanger/ExchangerDataManager.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using testkit::labelText;
using testkit::shown;

// Red 701 to 704 (each made of 10 of the size below for 100, 200 and 300 coins), green 731 and 732 only.
constexpr const char* kBlocks = R"([
    {"block_id": 701, "block_type": "RED", "block_level": 1, "block_level_type": "TINY"},
    {"block_id": 702, "block_type": "RED", "block_level": 2, "block_level_type": "SMALL", "combine_sub_block_count": 10,
     "combine_currency_type": "COIN", "combine_currency_value": 100},
    {"block_id": 703, "block_type": "RED", "block_level": 3, "block_level_type": "MEDIUM", "combine_sub_block_count": 10,
     "combine_currency_type": "COIN", "combine_currency_value": 200},
    {"block_id": 704, "block_type": "RED", "block_level": 4, "block_level_type": "LARGE", "combine_sub_block_count": 10,
     "combine_currency_type": "COIN", "combine_currency_value": 300},
    {"block_id": 731, "block_type": "GREEN", "block_level": 1, "block_level_type": "TINY"},
    {"block_id": 732, "block_type": "GREEN", "block_level": 2, "block_level_type": "SMALL", "combine_sub_block_count": 2,
     "combine_currency_type": "COIN", "combine_currency_value": 10}])";

// Runs the combine screen without a server, on a small block table whose numbers are easy to
// check. Tests set the held blocks and coins first, then open the screen, and read the result from
// its labels, buttons and getters. Where a server answer matters, a test changes the inventory
// itself and calls resCombine.
class BlockExchangerUITest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        data->loadFactor(testkit::json(R"({"USER_MAX_CURRENCY": 100000000})"));
        // Registers every block of the table above as an item of type BLOCK.
        data->setTbItem(testkit::json(R"([{"item_id": 701, "type": "BLOCK"}, {"item_id": 702, "type": "BLOCK"},
            {"item_id": 703, "type": "BLOCK"}, {"item_id": 704, "type": "BLOCK"}, {"item_id": 731, "type": "BLOCK"},
            {"item_id": 732, "type": "BLOCK"}])"));
        // Built for each test and destructed in TearDown, so a screen registered in one test
        // cannot be seen by the next.
        Singleton<ExchangerDataManager>::construct<ExchangerDataManager>();
        data->setBlockAssemblyInfo(testkit::json(kBlocks));
        data->setBlockExchangeInfo(testkit::json("[]"));
        // Enough coins that the blocks, not the price, limit the combine unless a test sets less.
        setCoins(100000);
    }
    void TearDown() override {
        Singleton<ExchangerDataManager>::destruct();
        StageFixture::TearDown();
    }
    // Sets the count outright instead of adding to it, so a loop can reuse a block without
    // clearing it first.
    static void hold(int blockId, int count) { InventoryMgr::instance()->setItemCount(blockId, count, 0); }
    static void setCoins(int coins) { InventoryMgr::instance()->setCurrency(CURRENCY_COIN, coins, 0); }
    // The screen on the scene, opened: red, the second slot chosen.
    BlockExchangerUI* openScreen() {
        BlockExchangerUI* screen = BlockExchangerUI::createByCCB();
        if (!screen) return nullptr;
        scene()->addChild(screen);
        // Opened only after it is on the scene, followed by one frame, so that a test reads a
        // screen that has been drawn.
        screen->open();
        step();
        return screen;
    }
    static engine::MenuItem* button(BlockExchangerUI* screen, const std::string& name) {
        return CommonUtil::getChildByName<engine::MenuItem>(screen, name);
    }
    static bool enabled(BlockExchangerUI* screen, const std::string& name) {
        engine::MenuItem* item = button(screen, name);
        // A button missing from the layout reads as not enabled.
        return item && item->isEnabled();
    }
    void tapButton(BlockExchangerUI* screen, const std::string& name) {
        ASSERT_NE(button(screen, name), nullptr) << name;
        testkit::tap(button(screen, name));
        step();
    }
};

TEST_F(BlockExchangerUITest, HeldCountsReadWithSeparatorsUpToTheLimit) {
    // Above 9999 the label stops at "9,999+", while exactly 9999 is shown in full without the
    // plus.
    hold(701, 12345);
    hold(702, 9999);
    hold(703, 1200);
    BlockExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(labelText(screen, "block_cnt1"), "9,999+");
    EXPECT_EQ(labelText(screen, "block_cnt2"), "9,999");
    EXPECT_EQ(labelText(screen, "block_cnt3"), "1,200");
    // 704 was never given a count, so an unheld block reads "0" instead of being left blank.
    EXPECT_EQ(labelText(screen, "block_cnt4"), "0");
    EXPECT_EQ(labelText(screen, "lbl_title"), "Block combine");
    EXPECT_EQ(labelText(screen, "lbl_combine"), "Combine");
}

// One row of the count test: what is held, an optional tap, and what the panel must show
// afterwards.
struct CountCase {
    const char* what;
    int sourceHeld;
    int coins;
    const char* afterTap;  // a count button tapped once, or null
    int count;
    // The number of combines the source blocks allow. Coins do not lower it; they only decide
    // whether the button is enabled.
    int maximum;
    bool combine;
    // True while the count is above 1.
    bool lower;   // "btn_min" and "btn_minus"
    // True while the count is below the maximum.
    bool higher;  // "btn_plus" and "btn_max"
    // The count times the 10 blocks each combine takes, as in "x20" for a count of 2.
    const char* sourceAmount;
    const char* targetAmount;
};

TEST_F(BlockExchangerUITest, TheCountStaysWithinWhatTheSourceBlocksAndTheCurrencyPay) {
    // The maximum is the held blocks divided by 10, rounded down: 25 give 2, 9 give 0 and 12000
    // give 1200. The count starts at 1 and never drops below it, even with a maximum of 0, so a
    // tap on the minus button at 1 changes nothing. With 30 blocks and 200 coins the count can
    // still go to 3, but 3 x 100 coins cannot be paid and the combine button goes off; at 2 it is
    // on.
    const CountCase cases[] = {
        {"25 held make at most 2", 25, 100000, nullptr, 1, 2, true, false, true, "x10", "x1"},
        {"the most", 25, 100000, "btn_max", 2, 2, true, true, false, "x20", "x2"},
        {"one more", 25, 100000, "btn_plus", 2, 2, true, true, false, "x20", "x2"},
        {"one less than the most", 25, 100000, "btn_minus", 1, 2, true, false, true, "x10", "x1"},
        {"9 held make none, whatever the coins", 9, 100000, nullptr, 1, 0, false, false, false, "x10", "x1"},
        {"blocks for 3, coins for 2, at 3", 30, 200, "btn_max", 3, 3, false, true, false, "x30", "x3"},
        {"blocks for 3, coins for 2, at 2", 30, 200, "btn_plus", 2, 3, true, true, true, "x20", "x2"},
        {"1200 held", 12000, 1000000, "btn_max", 1200, 1200, true, true, false, "x12,000", "x1,200"},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Blocks and coins are set before the screen opens, since each case checks the state it is
        // first drawn with.
        hold(701, c.sourceHeld);
        setCoins(c.coins);
        BlockExchangerUI* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        if (c.afterTap) tapButton(screen, c.afterTap);
        EXPECT_EQ(screen->getCombineCount(), c.count);
        EXPECT_EQ(screen->getMaxCount(), c.maximum);
        // The button, its effect and the pass mark follow one condition: at least one combine is
        // possible and the coins cover the chosen count.
        EXPECT_EQ(enabled(screen, "btn_combine"), c.combine);
        EXPECT_EQ(shown(screen, "combine_effect"), c.combine);
        EXPECT_EQ(shown(screen, "sp_after_pass"), c.combine);
        EXPECT_EQ(enabled(screen, "btn_min"), c.lower);
        EXPECT_EQ(enabled(screen, "btn_minus"), c.lower);
        EXPECT_EQ(enabled(screen, "btn_plus"), c.higher);
        EXPECT_EQ(enabled(screen, "btn_max"), c.higher);
        EXPECT_EQ(labelText(screen, "lbl_before_cnt"), c.sourceAmount);
        EXPECT_EQ(labelText(screen, "lbl_after_cnt"), c.targetAmount);
        auto* made = CommonUtil::getChildByName<engine::Label>(screen, "lbl_after_cnt");
        ASSERT_NE(made, nullptr);
        // The colour depends on the maximum alone: with blocks for 3 but coins for 2 the label
        // keeps the colour of a possible combine.
        const engine::Color4B expected = c.maximum != 0 ? engine::Color4B{254, 253, 135, 255}
                                                        : engine::Color4B{235, 255, 255, 255};
        EXPECT_EQ(made->getTextColor(), expected);
        // Closed in every pass, so the next one opens a new screen with the count back at 1.
        screen->close();
        step();
    }
}

TEST_F(BlockExchangerUITest, TheUpgradeMarkShowsWhereTheSlotBelowHoldsEnough) {
    // A slot's mark depends on the block one size below: 100 of 701 light slot 2, 9 of 702 are one
    // short for slot 3, and 10 of 703 are just enough for slot 4.
    hold(701, 100);
    hold(702, 9);
    hold(703, 10);
    BlockExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(shown(screen, "block_upgrade1")) << "the smallest block is never made";
    EXPECT_TRUE(shown(screen, "block_upgrade2"));
    EXPECT_FALSE(shown(screen, "block_upgrade3")) << "9 of the 10 it takes";
    EXPECT_TRUE(shown(screen, "block_upgrade4"));
}

TEST_F(BlockExchangerUITest, ASlotButtonFillsThePanelAndTheSmallestSlotHasNone) {
    hold(702, 40);
    BlockExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(enabled(screen, "btn_block1"));
    // Slots count from 0 in the code and from 1 in the layout's names, so slot 1 here is
    // "block_select2" and "btn_block2".
    EXPECT_EQ(screen->getSelectedSlot(), 1);
    EXPECT_TRUE(shown(screen, "block_select2"));

    // The panel now works from the size below, 702: 40 / 10 = 4 combines, at 200 coins for a count
    // of 1.
    tapButton(screen, "btn_block3");
    EXPECT_EQ(screen->getSelectedSlot(), 2);
    EXPECT_TRUE(shown(screen, "block_select3"));
    EXPECT_FALSE(shown(screen, "block_select2"));
    EXPECT_EQ(screen->getMaxCount(), 4) << "40 small blocks make 4 medium ones";
    EXPECT_EQ(labelText(screen, "lbl_objectPrice"), "200");
    auto* chosen = CommonUtil::getChildByName<engine::Label>(screen, "block_cnt3");
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->getColor(), (engine::Color3B{67, 67, 67}));

    // Selecting the smallest slot moves the highlight only. That block cannot be made, so the
    // panel has nothing new to show and stays on slot 2.
    screen->selectedIdx(0);
    EXPECT_TRUE(shown(screen, "block_select1"));
    EXPECT_EQ(screen->getSelectedSlot(), 2) << "the panel keeps the last combine";
    EXPECT_EQ(screen->getMaxCount(), 4);
}

TEST_F(BlockExchangerUITest, AColourOfTwoSizesFillsItsTwoSlotsOnly) {
    // Green takes 2 blocks for each combine, so 7 give 3 with one left over. The 55 red blocks
    // must not count once the colour has changed.
    hold(731, 7);
    hold(701, 55);
    BlockExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getColorMenu(), nullptr);
    EXPECT_TRUE(shown(screen->getColorMenu(), "node_red_on"));
    EXPECT_EQ(labelText(screen, "block_cnt1"), "55");

    // The button is looked up inside the colour menu, not the whole screen.
    testkit::tap(CommonUtil::getChildByName<engine::Node>(screen->getColorMenu(), "btn_green"));
    step();
    EXPECT_EQ(screen->getColorType(), COLOR_GREEN);
    EXPECT_TRUE(shown(screen->getColorMenu(), "node_green_on"));
    EXPECT_FALSE(shown(screen->getColorMenu(), "node_red_on"));
    EXPECT_EQ(labelText(screen, "block_cnt1"), "7");
    EXPECT_EQ(screen->getMaxCount(), 3);
    EXPECT_EQ(labelText(screen, "lbl_objectPrice"), "10");

    // Green has only two blocks, so the fourth button has none to choose and the selection stays
    // on slot 1.
    tapButton(screen, "btn_block4");
    EXPECT_EQ(screen->getSelectedSlot(), 1) << "green has no fourth size";
}

TEST_F(BlockExchangerUITest, APreselectedBlockChoosesItsColourAndSlot) {
    BlockExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // 799 is not in the block table; both the colour and the slot must stay as they were.
    screen->openBlockId(799);
    EXPECT_EQ(screen->getColorType(), COLOR_RED) << "an unknown block changes nothing";
    EXPECT_EQ(screen->getSelectedSlot(), 1);

    // The slot is the block's level less one: 732 is level 2 and takes slot 1, 704 is level 4 and
    // takes slot 3. The colour menu has to follow as well as the slot.
    screen->openBlockId(732);
    EXPECT_EQ(screen->getColorType(), COLOR_GREEN);
    EXPECT_EQ(screen->getSelectedSlot(), 1);
    EXPECT_TRUE(shown(screen->getColorMenu(), "node_green_on"));
    screen->openBlockId(704);
    EXPECT_EQ(screen->getColorType(), COLOR_RED);
    EXPECT_EQ(screen->getSelectedSlot(), 3);
    EXPECT_TRUE(shown(screen, "block_select4"));
}

TEST_F(BlockExchangerUITest, TheScreenUnregistersWhenItGoes) {
    BlockExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // The manager holds a plain pointer to the open screen. Were it not cleared on closing, code
    // that asks the manager would get a screen that is gone.
    EXPECT_EQ(ExchangerDataManager::instance()->getBlockExchangerUILayer(), screen);
    screen->close();
    step();
    EXPECT_EQ(ExchangerDataManager::instance()->getBlockExchangerUILayer(), nullptr);
}

// Null once the flight has ended, which is what the loops below wait for.
BlockExchangerProgress* flightOn(BlockExchangerUI* screen) {
    return testkit::firstChildOf<BlockExchangerProgress>(screen);
}

// A flight layout without its centre timeline, whose end the flight would otherwise wait for for ever.
constexpr const char* kFlightWithoutCentre = R"({"layout": 1, "root": {"kind": "Layer",
    "class": "BlockExchangerProgress", "children": [{"kind": "Node", "member": "main_node", "children": [
    {"kind": "Sprite", "member": "icon", "texture": "dummy.png"}]}]}})";

// Takes away the node the flight is heading for, while the flight is still running.
void slotLeavesItsParent(BlockExchangerUI* screen) {
    engine::Node* slot = CommonUtil::getChildByName<engine::Node>(screen, "block_icon2");
    // The extra reference keeps the slot alive through removeFromParent, which gives up the
    // parent's one; autorelease then hands it back later instead of freeing the node on the spot.
    slot->retain();
    slot->removeFromParent();
    slot->autorelease();
}

// However the flight is cut short, it ends with the screen drawn again and the popup gone.
TEST_F(BlockExchangerUITest, TheCombineFlightAlwaysEndsWithTheScreenDrawnAgain) {
    struct Case {
        const char* what;
        const char* flightLayout;  // null: the packaged one
        // A plain function pointer, which takes the captureless lambdas as well as
        // slotLeavesItsParent.
        void (*cut)(BlockExchangerUI* screen);
    };
    // The case with the replaced layout comes last, because nothing in the loop puts the packaged
    // one back.
    const Case cases[] = {
        {"to its slot", nullptr, [](BlockExchangerUI*) {}},
        {"its slot left its parent", nullptr, slotLeavesItsParent},
        {"a tap beside it", nullptr, [](BlockExchangerUI*) { testkit::tapAt(engine::Vec2(4, 4)); }},
        {"a layout without its centre timeline", kFlightWithoutCentre, [](BlockExchangerUI*) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.flightLayout) testkit::addLayoutFile(BlockExchangerProgress::kLayoutFile, c.flightLayout);
        hold(701, 30);
        hold(702, 0);
        BlockExchangerUI* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        // Shows that the label really starts at "0", so that the "3" at the end can only come from
        // a new drawing.
        ASSERT_EQ(labelText(screen, "block_cnt2"), "0");
        // the answer has come: the counts are the server's
        hold(701, 0);
        hold(702, 3);
        // Stands in for the server's answer: the inventory already has the new counts, and this
        // call starts the flight at once, before the next frame.
        screen->resCombine(702, 2);
        ASSERT_NE(flightOn(screen), nullptr);
        // One frame first, so the flight is already under way when it is cut.
        step();
        c.cut(screen);
        // Bounded at 600 frames, so a flight that never ends fails the next check instead of
        // hanging the test.
        for (int frame = 0; frame < 600 && flightOn(screen); ++frame) step();
        EXPECT_EQ(flightOn(screen), nullptr);
        // The end of the flight must redraw both slots, the made block and the used one, whichever
        // way it ended.
        EXPECT_EQ(labelText(screen, "block_cnt2"), "3");
        EXPECT_EQ(labelText(screen, "block_cnt1"), "0");
        screen->close();
        step();
    }
}

TEST_F(BlockExchangerUITest, TheScreenClosedDuringTheFlightTakesTheFlightAlong) {
    hold(702, 3);
    BlockExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    screen->resCombine(702, 2);
    ASSERT_NE(flightOn(screen), nullptr);
    // Three frames in, the flight is still far from its slot when the screen closes.
    step(3);
    screen->close();
    // Runs on well past the close, so that anything the flight left scheduled would still fire
    // here and reach a screen that no longer exists.
    step(120);
    EXPECT_EQ(ExchangerDataManager::instance()->getBlockExchangerUILayer(), nullptr);
}

}  // namespace
