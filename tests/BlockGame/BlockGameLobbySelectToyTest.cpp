// The support-toy picker opened from a lobby card over a town stage: its temporary slots, the choice through
// real taps with the refusals and the full-team message, the two orders and the colour filter, OK and close,
// the list's rows, the cards' look while resting or kept in the toy box, a reused card, and toys that leave
// the registry while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlockGame/BlockGameLobbySelectToyCell.h"
#include "BlockGame/BlockGameLobbySelectToyItem.h"
#include "BlockGame/BlockGameLobbySelectToyTableLayer.h"
#include "BlockGame/BlockGameLobbySelectToyTableView.h"
#include "BlockGame/BlockGameLobbyTable.h"
#include "BlockGame/BlockGameLobbyTableItem.h"
#include "BlockGame/BlockGameLobbyTableView.h"
#include "UI/CommonToyballAttributePopup.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/extensions/TableViewCell.h"
#include "tests/BlockGame/LobbyFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using namespace lobby_test;
using Picker = BlockGameLobbySelectToyUI;

// Opens the lobby, taps its first card to get the picker, and follows a choice of toys from the
// cards through the temporary slots to the team. The temporary slots are static and separate from
// the team: opening fills them from the team, taps on cards change them, and only OK writes them
// back. Toys and their block records are set up before the picker opens, since the lobby chooses
// its team from them. What a card shows is read as the name of its running animation, and what the
// list shows as toy ids in order.
class BlockGameLobbySelectToyTest : public LobbyFixture {
protected:
    // The lobby as the centre opens it, then the picker as its first card opens it.
    Picker* openPicker() {
        // Every link from lobby to card is checked for null, so a missing one ends in a null
        // picker that the caller's assertion reports, not in a crash here.
        BlockGameLobbyUI* lobby = openLobby();
        BlockGameLobbyTableView* row = lobby && lobby->getTable() ? lobby->getTable()->getTableView() : nullptr;
        engine::TableViewCell* cell = row ? row->cellAtIndex(0) : nullptr;
        auto* card = cell ? dynamic_cast<BlockGameLobbyTableItem*>(cell->getChildByTag(BlockGameLobbyTable::kCardTag)) : nullptr;
        if (card) testkit::tap(named(card, "btn_slot"));
        step();
        return picker();
    }
    static BlockGameLobbySelectToyTableView* viewOf(Picker* p) {
        return p && p->getTableLayer() ? p->getTableLayer()->getTableView() : nullptr;
    }
    // The card of that toy among the rows in use (a shown one, unless hidden ones count), or null.
    static BlockGameLobbySelectToyItem* cardOf(Picker* p, int64_t toyClientActionId, bool hiddenToo = false) {
        // Only cells the table has in use are searched. A null result therefore means that no such
        // row holds the toy, which is not the same as the toy being absent from the list.
        BlockGameLobbySelectToyTableView* view = viewOf(p);
        if (!view) return nullptr;
        for (engine::TableViewCell* cell : view->getUsedCell()) {
            auto* row = dynamic_cast<BlockGameLobbySelectToyCell*>(cell->getChildByTag(BlockGameLobbySelectToyTableLayer::kRowTag));
            for (int i = 0; row && i < BlockGameLobbySelectToyCell::kCardCount; ++i) {
                BlockGameLobbySelectToyItem* item = row->getItem(i);
                if (item && (hiddenToo || item->isVisible()) && item->getToyClientActionId() == toyClientActionId) return item;
            }
        }
        return nullptr;
    }
    void tapCard(Picker* p, int64_t toyClientActionId) {
        BlockGameLobbySelectToyItem* card = cardOf(p, toyClientActionId);
        // A fatal assertion in a helper leaves only the helper. The calling test goes on and fails
        // at its next check of the slots.
        ASSERT_NE(card, nullptr) << toyClientActionId;
        testkit::tap(named(card, "btn_card"));
        step();
    }
    static std::vector<int64_t> tempSlots() {
        return {Picker::getTempSlotToyActionId(0), Picker::getTempSlotToyActionId(1), Picker::getTempSlotToyActionId(2)};
    }
    static std::vector<int64_t> shownToys(Picker* p) {
        std::vector<int64_t> ids;
        // The shown indices are places in the toy list, not toy ids, so each one is looked up to
        // give the ids in display order.
        for (std::size_t place : p->getTableLayer()->getShownIndices()) ids.push_back(p->getToyList()[place]);
        return ids;
    }
    // A missing card gives a text that matches no animation, so the comparison fails with a
    // readable value instead of reading through null.
    static std::string look(BlockGameLobbySelectToyItem* card) { return card ? running(card->getAnimationManager()) : "<none>"; }

    // Six toys that may play: 501 S red lv1, 502 A red lv9, 503 A blue lv4, 504 B green lv12, 505 D yellow lv30,
    // 506 C red lv2.
    void ownSix() {
        // The colour in a constant's name is not the only filter a toy passes. The tests below
        // find 504 under red as well as green, and 506 under red, green and blue.
        own({{501, S_RED, 1}, {502, A_RED, 9}, {503, A_BLUE, 4}, {504, B_GREEN, 12}, {505, D_YELLOW, 30}, {506, C_RED, 2}});
    }
};

TEST_F(BlockGameLobbySelectToyTest, TheTemporarySlotsFillTheFirstEmptyAndReleaseTheFirstHolder) {
    // The slots are static and may still hold an earlier test's choice, so all three are emptied
    // first.
    Picker::setTempSlotToyActionId(0, 0);
    Picker::setTempSlotToyActionId(1, 0);
    Picker::setTempSlotToyActionId(2, 0);
    // With one argument the call finds the slot itself and returns its index, or -1 when all three
    // are taken. The explicit int64_t keeps it apart from the form that names a slot.
    EXPECT_EQ(Picker::setTempSlotToyActionId(int64_t{11}), 0);
    EXPECT_EQ(Picker::setTempSlotToyActionId(int64_t{12}), 1);
    EXPECT_EQ(Picker::setTempSlotToyActionId(int64_t{13}), 2);
    EXPECT_TRUE(Picker::isTempCompletedSelect());
    EXPECT_EQ(Picker::setTempSlotToyActionId(int64_t{14}), -1);
    EXPECT_EQ(Picker::resetTempSlotToyActionId(12), 1);
    EXPECT_EQ(Picker::resetTempSlotToyActionId(12), -1);
    // The release of 12 left a hole in slot 1, and 14 goes there. The others do not move up, so
    // the slots read 11, 14, 13.
    EXPECT_EQ(Picker::setTempSlotToyActionId(int64_t{14}), 1);
    EXPECT_EQ(tempSlots(), std::vector<int64_t>({11, 14, 13}));
    // Slots outside 0 to 2 read as 0 or null, and a write to one is dropped, as the 99 below
    // shows.
    EXPECT_EQ(Picker::getTempSlotToyActionId(3), 0);
    EXPECT_EQ(Picker::getTempSlotToyActionId(-1), 0);
    EXPECT_EQ(Picker::getTempSlotBlockToy(3), nullptr);
    Picker::setTempSlotToyActionId(7, 99);
    EXPECT_FALSE(Picker::isTempSelectedToy(99));
}

TEST_F(BlockGameLobbySelectToyTest, TheTeamOpensChosenAndOkIsOnOnlyWhileThreeAreChosen) {
    ownSix();
    Picker* p = openPicker();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(tempSlots(), std::vector<int64_t>({501, 502, 503}));
    for (int64_t id : {501, 502, 503}) EXPECT_EQ(look(cardOf(p, id)), "toy_select") << id;
    EXPECT_EQ(look(cardOf(p, 504)), "toy_default");
    EXPECT_EQ(text(p, "lbl_cur_count"), "3");
    EXPECT_TRUE(enabled(p, "btn_ok"));

    tapCard(p, 502);
    // The released slot stays empty in the middle; 503 keeps slot 2.
    EXPECT_EQ(tempSlots(), std::vector<int64_t>({501, 0, 503}));
    EXPECT_EQ(look(cardOf(p, 502)), "toy_default");
    EXPECT_EQ(text(p, "lbl_cur_count"), "2");
    EXPECT_FALSE(enabled(p, "btn_ok"));
    // Sorting and filtering redraw the list. With two toys chosen, neither may switch OK back on.
    p->onAlign(nullptr);
    EXPECT_FALSE(enabled(p, "btn_ok"));
    p->selectToyballAttribute(COLOR_RED);
    EXPECT_FALSE(enabled(p, "btn_ok"));
    // The red list does not hold 505, so all colours must be back before that toy is tapped
    // further down.
    p->selectToyballAttribute(COLOR_ALL);

    tapCard(p, 506);
    // 506 takes the hole that 502 left, slot 1, and with three chosen OK comes on again and
    // survives a sort.
    EXPECT_EQ(tempSlots(), std::vector<int64_t>({501, 506, 503}));
    EXPECT_TRUE(enabled(p, "btn_ok"));
    p->onAlign(nullptr);
    EXPECT_TRUE(enabled(p, "btn_ok"));

    // A fourth: the message, and nothing changes.
    tapCard(p, 505);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(tempSlots(), std::vector<int64_t>({501, 506, 503}));
    EXPECT_TRUE(showsText(messageBox(), "Team full"));
    EXPECT_TRUE(showsText(messageBox(), "Three toys are chosen"));
}

TEST_F(BlockGameLobbySelectToyTest, AToyInTheToyBoxOrRestingCannotBeChosenAndShowsWhy) {
    // The fourth value puts 501 in the toy box. The record for 502 holds one bonus crane, a gauge
    // of 5 and 65 seconds of rest, which leaves 503 as the only toy free to play.
    own({{501, S_RED, 1, true}, {502, A_RED, 1}, {503, A_BLUE, 1}});
    setBlockToys({{502, A_RED, 1, 5, 65}});
    Picker* p = openPicker();
    ASSERT_NE(p, nullptr);
    // With one toy able to play, the team opens with two empty slots.
    EXPECT_EQ(tempSlots(), std::vector<int64_t>({503, 0, 0}));
    step();
    EXPECT_EQ(look(cardOf(p, 501)), "break time");
    EXPECT_EQ(look(cardOf(p, 502)), "cooldown");
    EXPECT_EQ(text(cardOf(p, 502), "lbl_cool_time"), "01:05");
    tapCard(p, 501);
    tapCard(p, 502);
    EXPECT_EQ(tempSlots(), std::vector<int64_t>({503, 0, 0}));
    // Unlike a fourth choice, a tap on a toy that cannot play is refused without a message.
    EXPECT_EQ(messageBox(), nullptr);

    // The rest counts down and ends by itself.
    stepSeconds(30.0);
    // 65 - 30 = 35 seconds are left.
    EXPECT_EQ(text(cardOf(p, 502), "lbl_cool_time"), "00:35");
    stepSeconds(36.0);
    // 30 + 36 = 66 seconds have passed, one more than the rest of 65, so the card is back to its
    // default look and can be chosen.
    EXPECT_EQ(look(cardOf(p, 502)), "toy_default");
    tapCard(p, 502);
    EXPECT_EQ(tempSlots(), std::vector<int64_t>({503, 502, 0}));
}

TEST_F(BlockGameLobbySelectToyTest, TheOrdersAndTheFilterListTheToysAsAsked) {
    ownSix();
    Picker* p = openPicker();
    ASSERT_NE(p, nullptr);
    struct Case {
        const char* name;
        void (*act)(Picker*);
        std::vector<int64_t> shown;
        const char* order;
    };
    // The cases run in this order on one open picker, and each starts from the order and filter
    // the previous one left. Levels run from high to low: 30, 12, 9, 4, 2, 1. By grade, 506 comes
    // before 505 because C ranks above D.
    const Case cases[] = {
        {"by grade, on opening", [](Picker*) {}, {501, 502, 503, 504, 506, 505}, "Rank"},
        {"by level", [](Picker* q) { q->onAlign(nullptr); }, {505, 504, 502, 503, 506, 501}, "Level"},
        {"green only, by level", [](Picker* q) { q->selectToyballAttribute(COLOR_GREEN); }, {504, 506}, "Level"},
        {"red only, back by grade",
         [](Picker* q) {
             q->selectToyballAttribute(COLOR_RED);
             // onAlign switches between the two orders, so this call goes from level back to grade
             // while the red filter stays.
             q->onAlign(nullptr);
         },
         {501, 502, 504, 506}, "Rank"},
        {"all colours again", [](Picker* q) { q->selectToyballAttribute(COLOR_ALL); }, {501, 502, 503, 504, 506, 505}, "Rank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(p);
        EXPECT_EQ(shownToys(p), c.shown);
        EXPECT_EQ(text(p, "lbl_align_type"), c.order);
        // The filter mark is lit for a single colour and dark for all colours.
        EXPECT_EQ(shown(p, "node_selectedFilter"), p->getFilterColor() != COLOR_ALL);
    }
}

TEST_F(BlockGameLobbySelectToyTest, TheFilterPopupOpensUnderItsTagAndItsChoiceNarrowsTheList) {
    ownSix();
    Picker* p = openPicker();
    ASSERT_NE(p, nullptr);
    testkit::tap(named(p, "btn_find"));
    step();
    auto* filter = dynamic_cast<CommonToyballAttributePopup*>(p->getChildByTag(Picker::kAttributePopupTag));
    ASSERT_NE(filter, nullptr);
    // The popup's handler for blue is called directly. The picker must take over the colour and
    // redraw its list from that one call.
    filter->onSelectB(nullptr);
    step();
    EXPECT_EQ(p->getFilterColor(), COLOR_BLUE);
    // 503 is the blue toy, and 506 passes the blue filter too.
    EXPECT_EQ(shownToys(p), std::vector<int64_t>({503, 506}));
}

TEST_F(BlockGameLobbySelectToyTest, OkWritesTheChoiceToTheTeamAndCloseLeavesTheTeam) {
    ownSix();
    Picker* p = openPicker();
    ASSERT_NE(p, nullptr);
    // After these two taps the temporary slots hold 505, 502, 503. Closing must drop that choice,
    // so the team still has 501 in front.
    tapCard(p, 501);
    tapCard(p, 505);
    testkit::tap(named(p, "btn_close"));
    step();
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(team(), std::vector<int64_t>({501, 502, 503}));

    p = openPicker();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(tempSlots(), std::vector<int64_t>({501, 502, 503})) << "every opening starts from the team";
    tapCard(p, 501);
    // The handler is called directly because the button is off with two toys chosen; the handler
    // itself must refuse as well.
    p->onOk(nullptr);
    EXPECT_NE(picker(), nullptr) << "two chosen: OK does nothing";
    tapCard(p, 505);
    testkit::tap(named(p, "btn_ok"));
    step();
    EXPECT_EQ(picker(), nullptr);
    // 505 went into the slot that 501 had left, so it stands first in the team too.
    EXPECT_EQ(team(), std::vector<int64_t>({505, 502, 503}));
    // The lobby redrew the team without choosing it again.
    EXPECT_TRUE(lobby()->isAutoTeam());
    EXPECT_TRUE(enabled(lobby(), "btn_play"));
}

TEST_F(BlockGameLobbySelectToyTest, TheListHasARowPerThreeToysAndALastRowWithoutHeight) {
    struct Case {
        const char* name;
        int toys;
        ssize_t rows;
    };
    // The rows are the toys divided by three, rounded up, plus the last one: seven toys give 3 +
    // 1, six give 2 + 1, none gives 0 + 1.
    const Case cases[] = {{"seven", 7, 4}, {"six", 6, 3}, {"none", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k < c.toys; ++k) own({600 + k, A_RED, 1 + k});
        Picker* p = openPicker();
        ASSERT_NE(p, nullptr);
        BlockGameLobbySelectToyTableLayer* list = p->getTableLayer();
        BlockGameLobbySelectToyTableView* view = viewOf(p);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(list->numberOfCellsInTableView(view), c.rows);
        // This also holds with no toys: the only row then keeps its full height, which is why the
        // zero height is checked only when there are several rows.
        EXPECT_EQ(list->tableCellSizeForIndex(view, 0).height, 70.f);
        EXPECT_EQ(list->tableCellSizeForIndex(view, 0).width, 500.f);
        if (c.rows > 1) {
            EXPECT_EQ(list->tableCellSizeForIndex(view, c.rows - 1).height, 0.f);
        }
        // A row's cards past the toys are hidden.
        engine::TableViewCell* last = view->cellAtIndex(c.rows > 1 ? c.rows - 2 : 0);
        auto* row = last ? dynamic_cast<BlockGameLobbySelectToyCell*>(last->getChildByTag(BlockGameLobbySelectToyTableLayer::kRowTag)) : nullptr;
        ASSERT_NE(row, nullptr);
        // Seven toys leave (7 - 1) % 3 + 1 = 1 card on that row and six leave 3. Zero needs its
        // own branch, since the formula would not give 0 for it.
        const int onLastRow = c.toys == 0 ? 0 : (c.toys - 1) % 3 + 1;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(row->getItem(i)->isVisible(), i < onLastRow) << i;
        // Picker, lobby and toys all go before the next case, which owns the same ids from 600
        // again and opens a new lobby.
        p->onClose(nullptr);
        lobby()->close();
        disownAll();
    }
}

TEST_F(BlockGameLobbySelectToyTest, AReusedCardShowsNothingOfTheToyItShowedBefore) {
    own({{501, S_RED, 1}, {502, A_RED, 1}});
    setBlockToys({{501, S_RED, 2, 30, 65}});
    Picker* p = openPicker();
    ASSERT_NE(p, nullptr);
    // This one card object is used to the end of the test, so whatever setToy() does not reset
    // would stay visible on it.
    BlockGameLobbySelectToyItem* card = cardOf(p, 501);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(text(card, "lbl_cool_time"), "01:05");
    EXPECT_TRUE(shown(card, "node_crane"));
    EXPECT_EQ(text(card, "lbl_block_pnt"), "30%");

    // The same card takes a toy without a block-toy record, then none.
    card->setToy(502);
    EXPECT_EQ(text(card, "lbl_cool_time"), "");
    EXPECT_FALSE(shown(card, "node_crane"));
    EXPECT_FALSE(shown(card, "node_block"));
    EXPECT_EQ(text(card, "lbl_crane_count"), "");
    EXPECT_EQ(text(card, "lbl_block_pnt"), "");
    // 70 seconds outlast the 65 of the first toy's rest, so a countdown left running would have
    // ended and changed the card. The look is the chosen one because 502 was the only toy free for
    // the team.
    stepSeconds(70.0);
    EXPECT_EQ(look(card), "toy_select") << "no countdown of the former toy ran on";
    card->setToy(0);
    EXPECT_EQ(card->getToy(), nullptr);
    EXPECT_EQ(text(card, "lbl_name"), "");

    // A bonus count of 0 and a gauge of 30: the block group takes the crane group's place.
    setBlockToys({{502, A_RED, 0, 30, 0}});
    // The toy is set again so that the card reads the new record.
    card->setToy(502);
    EXPECT_FALSE(shown(card, "node_crane"));
    EXPECT_TRUE(shown(card, "node_block"));
    EXPECT_FLOAT_EQ(named(card, "node_block")->getPositionX(), named(card, "node_crane")->getPositionX());
}

TEST_F(BlockGameLobbySelectToyTest, AToyThatLeavesTheRegistryWhileThePickerIsOpenIsNeitherShownNorChosen) {
    ownSix();
    Picker* p = openPicker();
    ASSERT_NE(p, nullptr);
    BlockGameLobbySelectToyItem* card = cardOf(p, 505);
    ASSERT_NE(card, nullptr);
    ToyMgr::instance()->removeToy(ToyMgr::instance()->getToyFromClientActionId(505));
    // Emptying the pool lets go of references that are only waiting for release, so the toy is not
    // kept alive by them during the taps below.
    engine::AutoreleasePool::getInstance()->clear();
    step();
    // The card kept only the toy's id: a tap on it, a sort and a redraw find no toy.
    card->onBtn(nullptr);
    card->runAnimation();
    EXPECT_EQ(tempSlots(), std::vector<int64_t>({501, 502, 503}));
    // The sort builds the list anew from the registry, which leaves 6 - 1 = 5 toys.
    p->onAlign(nullptr);
    EXPECT_EQ(cardOf(p, 505), nullptr);
    EXPECT_EQ(p->getToyList().size(), 5u);
    p->refresh();
    EXPECT_EQ(cardOf(p, 505), nullptr);
}

TEST_F(BlockGameLobbySelectToyTest, TheRowsRunInCardByCardAndTheListTakesTouchesAgainAfterAShortLastRow) {
    own({{501, S_RED, 1}, {502, A_RED, 1}, {503, A_BLUE, 1}, {504, B_GREEN, 1}});
    Picker* p = openPicker();
    ASSERT_NE(p, nullptr);
    BlockGameLobbySelectToyTableView* view = viewOf(p);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isOpenAnimationLocked()) << "the picker's opening runs no run-in";
    // The run-in is started by hand, since opening the picker does not start it.
    p->getTableLayer()->runOpenAction();
    EXPECT_TRUE(view->isOpenAnimationLocked());
    // The run-in has hidden the card, so the search must count hidden ones or it would return
    // null.
    BlockGameLobbySelectToyItem* last = cardOf(p, 504, true);
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->isVisible());
    // The second row's only card shows (1 x 3 + 0) x 0.02 s after the start.
    stepSeconds(0.1);
    EXPECT_TRUE(last->isVisible());
    stepSeconds(0.2);
    // The second row has one card where a full row has three. The lock must still open, or the
    // list would take no more touches.
    EXPECT_FALSE(view->isOpenAnimationLocked());
}

TEST_F(BlockGameLobbySelectToyTest, WithoutItsRowLayoutTheListReportsItsCheckAndGivesAnEmptyCell) {
    ownSix();
    Picker* p = openPicker();
    ASSERT_NE(p, nullptr);
    // The layouts are taken away only after the picker has opened, so its own layout loads and
    // just the row built below fails.
    useLayouts(false);
    BlockGameLobbySelectToyTableView* view = viewOf(p);
    // A row waiting for reuse would be handed out without loading any layout, so the queue is
    // emptied to force a new one.
    view->clearReuseQueue();
    engine::TableViewCell* cell = p->getTableLayer()->tableCellAtIndex(view, 0);
    // The table still gets a cell, only without a row in it, and both failed checks are logged
    // without ending the run.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getChildByTag(BlockGameLobbySelectToyTableLayer::kRowTag), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Failed to load BlockGameLobbySelectToyCell."));
    EXPECT_TRUE(engineLogContains("Assert failed: check cell."));
}

}  // namespace
