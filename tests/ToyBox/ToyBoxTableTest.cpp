// The toy box's slot table under its screen: which slot each position shows and the rows' heights, the
// colour filter, what a filled slot draws, the opening run that shows the slots one after another and locks
// the table until the last has appeared, and what each kind of slot opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "ToyBox/ToyBoxSlotExpandPopup.h"
#include "UI/CommonToySelectPopup.h"
#include "engine/render/TextureCache.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "tests/ToyBox/ToyBoxFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace toy_box_test {
namespace {

constexpr Slot T = Slot::TOY;
constexpr Slot E = Slot::EMPTY;
constexpr Slot X = Slot::BUY;
constexpr Slot H = Slot::HIDDEN;

class ToyBoxTableTest : public ToyBoxFixture {
protected:
    // Asks the table for its row count and sizes, as its view would, instead of measuring built
    // cells, so rows scrolled out of view are included.
    static std::vector<float> rowHeights(ToyBoxUI* screen) {
        ToyBoxTableLayer* table = screen->getTableLayer();
        std::vector<float> heights;
        const ssize_t rows = table->numberOfCellsInTableView(table->getTableView());
        for (ssize_t row = 0; row < rows; ++row) heights.push_back(table->tableCellSizeForIndex(table->getTableView(), row).height);
        return heights;
    }
    template <class Node>
    static Node* member(ToyBoxItem* item, const char* name) {
        return CommonUtil::getChildByName<Node>(item, name);
    }
};

// The first case traced: 3 toys take positions 0 to 2, the 7 - 3 = 4 free slots 3 to 6, the slot
// to buy 7, and hidden ones fill the second row up to 11. That makes two rows of slots, 120 and
// 110 high, and a closing row of 10. With nothing to show, a single row of 120 remains.
TEST_F(ToyBoxTableTest, PositionsShowToysThenFreeSlotsThenTheSlotToBuyOverRowsOfFixedHeights) {
    struct Case {
        const char* name;
        int objectId;
        int slots;
        std::vector<int> toys;
        std::vector<Slot> positions;
        std::vector<float> heights;
    };
    const Case cases[] = {
        {"7 slots, 3 toys, a price for slot 8", kBoxId, 7, {kToyS, kToyB, kToyD},
         {T, T, T, E, E, E, E, X, H, H, H, H}, {120.f, 110.f, 10.f}},
        {"6 slots full, no price for slot 7", kUnpricedBoxId, 6, {kToyS, kToyB, kToyD, kToyS, kToyB, kToyD},
         {T, T, T, T, T, T, H, H, H, H, H, H}, {120.f, 10.f}},
        {"4 slots, 1 toy, the fifth to buy", kBoxId, 4, {kToyB}, {T, E, E, E, X, H}, {120.f, 10.f}},
        {"no slot, nothing to buy", kUnpricedBoxId, 0, {}, {H, H, H, H, H, H}, {120.f}},
        // The server's count may fall below the toys it lists: no free slot, never fewer.
        {"2 slots, no toy", kUnpricedBoxId, 2, {}, {E, E, H, H, H, H}, {120.f, 10.f}},
    };
    // The toys' start number is ten times the box id, so 901 gives 9010 and 902 gives 9020; the
    // longest list, six toys, fits in between.
    long id = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToyBox* shown = box(c.slots, ++id, c.objectId);
        fill(shown, c.toys, id * 10);
        ToyBoxUI* screen = openShown(shown);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(kindsOf(screen, static_cast<int>(c.positions.size())), c.positions);
        EXPECT_EQ(rowHeights(screen), c.heights);
        EXPECT_EQ(screen->getTableLayer()->tableCellSizeForIndex(nullptr, 0).width, 550.f);
        screen->close();
    }
}

// The box is filled while it has three slots, because a full box refuses a toy, and the count is
// lowered afterwards. Now 1 - 3 would give -2 free slots, which must come out as 0, and the three
// toys keep their positions.
TEST_F(ToyBoxTableTest, FreeSlotsNeverGoBelowZeroWhenTheBoxHoldsMoreThanItsSlots) {
    ToyBox* shown = box(3, 901, kUnpricedBoxId);
    fill(shown, {kToyS, kToyB, kToyD});
    shown->setSlotCount(1);
    ToyBoxUI* screen = openShown(shown);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTableLayer()->getEmptySlotCount(), 0);
    EXPECT_EQ(kindsOf(screen, 6), (std::vector<Slot>{T, T, T, H, H, H}));
}

// Free slots are counted from the whole box, not from the filtered list: 7 slots less 3 toys
// leaves 4, whichever colour is chosen. Red keeps toys 0 and 2, so 2 toys, 4 free slots and the
// slot to buy make 7 positions, and 5 hidden ones complete the second row.
TEST_F(ToyBoxTableTest, AColourListsItsToysInTheBoxOrderFollowedByEveryFreeSlot) {
    ToyBox* shown = box(7, 902);
    const std::vector<Toy*> toys = fill(shown, {kToyS, kToyB, kToyD});
    ASSERT_EQ(toys.size(), 3u);
    ToyBoxUI* screen = openShown(shown);
    ASSERT_NE(screen, nullptr);

    screen->selectToyballAttribute(COLOR_RED);
    EXPECT_EQ(kindsOf(screen, 12), (std::vector<Slot>{T, T, E, E, E, E, X, H, H, H, H, H}));
    EXPECT_EQ(slotOf(screen, 0)->getToy(), toys[0]);
    EXPECT_EQ(slotOf(screen, 1)->getToy(), toys[2]);

    // No toy here has violet, so the free slots start at position 0.
    screen->selectToyballAttribute(COLOR_VIOLET);
    EXPECT_EQ(kindsOf(screen, 6), (std::vector<Slot>{E, E, E, E, X, H}));
}

TEST_F(ToyBoxTableTest, AFilledSlotShowsItsToysLevelGradeAndColours) {
    ToyBox* shown = box(7, 903);
    fill(shown, {kToyS, kToyB, kToyD}, 7001, 12);
    ToyBoxUI* screen = openShown(shown);
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* name;
        int position;
        const char* background;
        const char* badge;
        int colours;
    };
    const Case cases[] = {{"grade S, two colours", 0, "bg_s", "toy_box_item_rank_s.png", 2},
                          {"grade B, one colour", 1, "bg_b", "toy_box_item_rank_b.png", 1},
                          {"grade D, three colours", 2, "bg_d", "toy_box_item_rank_d.png", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToyBoxItem* item = slotOf(screen, c.position);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(timelineOf(item), "open_toy_profile");
        // Goes through all five backgrounds, so a second one left visible beside the right one
        // fails too.
        for (const char* bg : {"bg_s", "bg_a", "bg_b", "bg_c", "bg_d"})
            EXPECT_EQ(member<engine::Sprite>(item, bg)->isVisible(), std::string(bg) == c.background) << bg;
        EXPECT_EQ(member<engine::Label>(item, "lbl_lv")->getString(), "Lv.12");
        // Compares texture pointers, which relies on the cache returning the same texture when the
        // same file is asked for again.
        EXPECT_EQ(member<engine::Sprite>(item, "occupied_rank")->getTexture(),
                  engine::Director::getInstance()->getTextureCache()->addImage(c.badge));
        int shownColours = 0;
        for (const char* mark : {"sp_toyballColor_1", "sp_toyballColor_2", "sp_toyballColor_3"})
            shownColours += member<engine::Sprite>(item, mark)->isVisible() ? 1 : 0;
        EXPECT_EQ(shownColours, c.colours);
    }
    // One mark alone stands on the slot's centre line.
    EXPECT_FLOAT_EQ(member<engine::Sprite>(slotOf(screen, 1), "sp_toyballColor_1")->getPositionX(), ToyBoxItem::kColorCentre);
    // The opening run played each kind's own arrival.
    EXPECT_EQ(timelineOf(slotOf(screen, 3)), "open_toy_add");
    // Three toys and four free slots take positions 0 to 6, so 7 is the slot to buy.
    EXPECT_EQ(timelineOf(slotOf(screen, 7)), "open_toy_slot");
    EXPECT_EQ(member<engine::Label>(slotOf(screen, 7), "lbl_price")->getString(), "3,000");
}

TEST_F(ToyBoxTableTest, AToyWithoutItsRecordLeavesItsSlotAsItWas) {
    ToyBox* shown = box(7, 904);
    const std::vector<Toy*> toys = fill(shown, {kToyS});
    ToyBoxUI* screen = openShown(shown);
    ASSERT_NE(screen, nullptr);
    ToyBoxItem* item = slotOf(screen, 0);
    const std::string before = member<engine::Label>(item, "lbl_lv")->getString();
    // The new toy table lists toy 42 alone, so the toy in the slot has no record any more.
    DataMgr::instance()->setTbToy(testkit::json(R"([{"toy_id": 42, "grade": "B", "toy_resource_code": "bear"}])"));
    // If the slot were drawn again, the label would turn into Lv.30. Without a new level it would
    // read the same either way and the check would prove nothing.
    toys[0]->setLevel(30);
    item->setToy(toys[0], false);
    EXPECT_EQ(member<engine::Label>(item, "lbl_lv")->getString(), before);
}

TEST_F(ToyBoxTableTest, TheOpeningShowsSlotsOneEveryStepAndUnlocksAfterTheLastOne) {
    ToyBox* shown = box(7, 905);
    fill(shown, {kToyS, kToyB, kToyD});
    // openScreen returns while the opening run is still going, unlike openShown, so the test can
    // step through it. The steps below add up: 0.13 s, 0.15 s, then 0.25 s.
    ToyBoxUI* screen = openScreen(shown);
    ASSERT_NE(screen, nullptr);
    ToyBoxTableView* view = screen->getTableLayer()->getTableView();
    // Position 11 is column 5 of the second row, past the slot to buy at 7, so the run passes it
    // without showing it.
    ToyBoxItem* lastOfSecondRow = slotOf(screen, 11);
    ToyBoxItem* buy = slotOf(screen, 7);
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(view->isOpenAnimationLocked());
    EXPECT_FALSE(buy->isVisible());
    // Slot 7 is column 1 of the second row: (6 + 1) × 0.02 s.
    stepSeconds(0.13);
    // The slot is due at 0.14 s, so it is still hidden at 0.13 s and must be there at 0.15 s.
    EXPECT_FALSE(buy->isVisible());
    stepSeconds(0.02);
    EXPECT_TRUE(buy->isVisible());
    EXPECT_EQ(timelineOf(buy), "open_toy_slot");
    EXPECT_FALSE(lastOfSecondRow->isVisible()) << "hidden positions stay hidden";
    // The second row is the row above the last one in view, and this its last slot: the lock ends with it.
    stepSeconds(0.1);
    EXPECT_FALSE(view->isOpenAnimationLocked());
}

// The lock has to end even if the slot that would end it never appears. With 5 slots and no price,
// 5 mod 6 = 5 points at position 5, one past the last free slot. With 10 slots it is column 4,
// position 10: unfiltered, the slot to buy stands there, but a filter that drops a toy moves that
// slot forward and leaves the position hidden. With no slots there is no row before the last.
TEST_F(ToyBoxTableTest, TheLockClearsWhenTheRuleSlotIsHiddenOrTheTableHasOneRow) {
    struct Case {
        const char* name;
        int objectId;
        int slots;
        std::vector<int> toys;
        COLOR_TYPE colour;
    };
    // Rule slot: column (slots mod 6) of the last row but one.
    const Case cases[] = {{"all slots bought, 5 of them", kUnpricedBoxId, 5, {kToyS}, COLOR_ALL},
                          {"a filter that shortens the row", kBoxId, 10, {kToyS, kToyB, kToyD, kToyS}, COLOR_GREEN},
                          {"one row only", kUnpricedBoxId, 0, {}, COLOR_ALL}};
    long id = 910;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToyBox* shown = box(c.slots, ++id, c.objectId);
        fill(shown, c.toys, id * 10);
        ToyBoxUI* screen = openScreen(shown);
        ASSERT_NE(screen, nullptr);
        // Choosing a colour starts no opening run of its own, so the sort button is pressed to
        // replay the run over the shorter list.
        if (c.colour != COLOR_ALL) {
            screen->selectToyballAttribute(c.colour);
            screen->onAlign(nullptr);
        }
        // The last slot of two rows is due at (6 + 5) × 0.02 = 0.22 s, so one second is ample.
        stepSeconds(1.0);
        EXPECT_FALSE(screen->getTableLayer()->getTableView()->isOpenAnimationLocked());
        screen->close();
    }
}

TEST_F(ToyBoxTableTest, TappingEachKindOfSlotOpensWhatItOffers) {
    ToyBox* shown = box(7, 906);
    fill(shown, {kToyS, kToyB, kToyD});
    ToyBoxUI* screen = openShown(shown);
    ASSERT_NE(screen, nullptr);
    auto button = [screen](int position, const char* name) {
        return CommonUtil::getChildByName<engine::Node>(slotOf(screen, position), name);
    };

    testkit::tap(button(0, "btnProfile"));
    step();
    // The cast gives null both when no child has the tag and when the child is of another class,
    // so one ASSERT covers both.
    auto* detail = dynamic_cast<ToyBuildingToyPopup*>(stage->getChildByTag(StageTag::kToyBuildingToy));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_EQ(detail->getToy(), shown->getToy(0));
    detail->close();

    testkit::tap(button(3, "btnEmpty"));
    step();
    auto* picker = dynamic_cast<CommonToySelectPopup*>(stage->getChildByTag(StageTag::kCommonToySelect));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getLocalZOrder(), ZLayer::kPopup);
    // The building to fill is read from the class, not from the picker object; it must be the box
    // whose free slot was tapped.
    EXPECT_EQ(CommonToySelectPopup::getBuilding(), shown);
    picker->close();

    testkit::tap(button(7, "btnExpand"));
    step();
    ToyBoxSlotExpandPopup* expand = testkit::lastChildOf<ToyBoxSlotExpandPopup>(stage);
    ASSERT_NE(expand, nullptr);
    EXPECT_EQ(expand->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_EQ(expand->getToyBox(), shown);
}


// The sold toy is freed with the sale (ASan): its slot shows a free slot, and no slot, hidden or shown, still
// holds it when the screen's opening runs and its slots are tapped again.
TEST_F(ToyBoxTableTest, ASaleFromTheDetailPopupLeavesNoSlotHoldingTheSoldToy) {
    // Set before the fill, so that the toys are made when their records already mark them as
    // sellable.
    Json::Value records = testkit::json(R"([
        {"toy_id": 41, "grade": "S", "toy_resource_code": "bear", "color_1": "RED", "is_sellable": true},
        {"toy_id": 42, "grade": "B", "toy_resource_code": "bear", "color_1": "GREEN", "is_sellable": true},
        {"toy_id": 43, "grade": "D", "toy_resource_code": "bear", "color_1": "RED", "is_sellable": true}])");
    DataMgr::instance()->setTbToy(records);
    ToyBox* shown = box(7, 909);
    const std::vector<Toy*> toys = fill(shown, {kToyS, kToyB, kToyD});
    ToyBoxUI* screen = openShown(shown);
    ASSERT_NE(screen, nullptr);
    // The last toy is the one sold, so the other two keep positions 0 and 1 and position 2 becomes
    // the first free slot.
    testkit::tap(CommonUtil::getChildByName<engine::Node>(slotOf(screen, 2), "btnProfile"));
    step();
    auto* detail = dynamic_cast<ToyBuildingToyPopup*>(stage->getChildByTag(StageTag::kToyBuildingToy));
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->getToy(), toys[2]);
    detail->doToySell();
    stepSeconds(1.0);
    EXPECT_EQ(shown->getToys().size(), 2u);
    EXPECT_EQ(kindOf(slotOf(screen, 2)), Slot::EMPTY);
    // Goes over the cells in use rather than over shown positions, so hidden slot items are
    // checked as well. A cell without a ToyBoxCell under the tag gives a null row, which the loop
    // condition skips.
    for (engine::TableViewCell* cell : screen->getTableLayer()->getTableView()->getUsedCell()) {
        auto* row = dynamic_cast<ToyBoxCell*>(cell->getChildByTag(ToyBoxTableLayer::kRowTag));
        for (int column = 0; row && column < ToyBoxCell::kColumns; ++column) {
            if (ToyBoxItem* item = row->getToy(column)) {
                // The sold toy's pointer serves here as an address to compare; it must not be
                // dereferenced after the sale.
                EXPECT_NE(item->getToy(), toys[2]) << column;
            }
        }
    }
    screen->refresh();
    stepSeconds(1.0);
    testkit::tap(CommonUtil::getChildByName<engine::Node>(slotOf(screen, 1), "btnProfile"));
    step();
    auto* again = dynamic_cast<ToyBuildingToyPopup*>(stage->getChildByTag(StageTag::kToyBuildingToy));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getToy(), toys[1]);
}

TEST_F(ToyBoxTableTest, AToyPickedForAFreeSlotMovesInAndTheScreenShowsIt) {
    // The toy starts in a showcase, so picking it is a move between two buildings and not a first
    // placement.
    toy_building_test::TestShowcase* from = showcase(2, 907, toy_building_test::kColumn + 4, toy_building_test::kRow);
    Toy* picked = toy(7301, 3, kToyB);
    ASSERT_TRUE(from->addToy(picked, false));
    ToyBox* shown = box(7, 908);
    ToyBoxUI* screen = openShown(shown);
    ASSERT_NE(screen, nullptr);
    // Counted beforehand because the queue may already hold moves; the check below wants exactly
    // one more.
    const std::size_t movesBefore = queued("tb_toy_map_object_move").size();

    testkit::tap(CommonUtil::getChildByName<engine::Node>(slotOf(screen, 0), "btnEmpty"));
    step();
    auto* picker = dynamic_cast<CommonToySelectPopup*>(stage->getChildByTag(StageTag::kCommonToySelect));
    ASSERT_NE(picker, nullptr);
    stepSeconds(1.0);
    engine::TableViewCell* cell = picker->getTable()->getTableView()->cellAtIndex(0);
    auto* row = cell ? dynamic_cast<CommonToySelectCell*>(cell->getChildByTag(0)) : nullptr;
    ASSERT_NE(row, nullptr);
    CommonToySelectItem* card = nullptr;
    // Looks for the toy among the first row's cards instead of assuming its place; a place without
    // an item is passed over.
    for (int i = 0; i < CommonToySelectCell::kCardCount; ++i)
        if (row->getItem(i) && row->getItem(i)->getToy() == picked) card = row->getItem(i);
    ASSERT_NE(card, nullptr);
    testkit::tap(CommonUtil::getChildByName<engine::Node>(card, "btn_card"));
    step();

    EXPECT_EQ(picked->getBuilding(), shown);
    EXPECT_EQ(queued("tb_toy_map_object_move").size(), movesBefore + 1);
    EXPECT_EQ(stage->getChildByTag(StageTag::kCommonToySelect), nullptr) << "the picker closed";
    // The test calls no refresh itself, so the screen must have been redrawn as part of the pick.
    EXPECT_EQ(slotOf(screen, 0)->getToy(), picked);
    EXPECT_EQ(kindOf(slotOf(screen, 0)), Slot::TOY);
    EXPECT_EQ(testkit::labelText(screen, "lbl_cur_count"), "1");
}

}  // namespace
}  // namespace toy_box_test
