// The town hall screen with its slot table and the slot purchase popup, on a town stage: the cells (toys
// listed, empty slots, the slot to buy), the sort button and the colour filter, a slot bought at once and
// shown arriving, a purchase short of gems, and the shown town hall forgotten with the screen and the town.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Frame/SafeJson.h"
#include "TownHall/TownHallSlotExpandPopup.h"
#include "ToyBuilding/ToyBuildingSlotExpand.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/CommonGuidePopup.h"
#include "UI/CommonToySelectPopup.h"
#include "TownHall/TownHallTable.h"
#include "TownHall/TownHallTableItem.h"
#include "TownHall/TownHallTableView.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "engine/base/Log.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/TownHall/TownHallFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/OpeningStory.h"
#include "tests/support/TouchInjector.h"

namespace town_hall_test {
namespace {

// The tests open the screen over the stage, read its cells through the table view as a short
// string, and compare the result with the hall's own state, the gems and the queued requests.
class TownHallScreenTest : public TownHallFixture {
protected:
    // The screen over the stage as the edit bar opens it.
    TownHallUI* openScreen() {
        TownHallUI* screen = TownHallUI::createByCCB();
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and null is handed back for the caller's own ASSERT to stop on.
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        StageTown::instance()->addChild(screen, ZLayer::kBuildingScreen, StageTag::kTownHall);
        // The hall is handed over before open(), and a frame passes before the screen is returned,
        // so the callers read cells that were built for this hall.
        screen->setTownHall(hall);
        EXPECT_TRUE(screen->open());
        step();
        return screen;
    }
    // Gives null when the table view has no cell at the index, or when the tagged child is missing
    // or of another type.
    static TownHallTableItem* itemAt(TownHallUI* screen, int index) {
        engine::TableViewCell* cell = screen->getTable()->getTableView()->cellAtIndex(index);
        return cell ? dynamic_cast<TownHallTableItem*>(cell->getChildByTag(TownHallTable::kItemTag)) : nullptr;
    }
    // "T" a toy (its client action id follows in the ids), "E" an empty slot, "B" the slot to buy.
    static std::string kinds(TownHallUI* screen, std::vector<int64_t>* ids = nullptr) {
        std::string shown;
        const ssize_t cells = screen->getTable()->numberOfCellsInTableView(screen->getTable()->getTableView());
        for (ssize_t i = 0; i < cells; ++i) {
            TownHallTableItem* item = itemAt(screen, static_cast<int>(i));
            if (!item) {
                shown += "?";
            } else if (item->isPurchasable()) {
                shown += "B";
            } else if (item->getToy()) {
                shown += "T";
                if (ids) ids->push_back(item->getToy()->getClientActionId());
            } else {
                shown += "E";
            }
        }
        return shown;
    }
    // A missing item, manager or sequence name gives an empty string. Building a std::string from
    // a null pointer would be undefined behaviour.
    static std::string timelineOf(TownHallTableItem* item) {
        engine::AnimationManager* manager = item ? item->getAnimationManager() : nullptr;
        const char* running = manager ? manager->getRunningSequenceName() : nullptr;
        return running ? running : "";
    }
    // Picks the slot purchases out of the waiting requests and returns copies of their data, so
    // other requests in the queue do not disturb the counts.
    static std::vector<Json::Value> queuedSlotExtends() {
        std::vector<Json::Value> found;
        for (const _INPUT_DATA& request : Comm::viewQueues().requests)
            if (SafeJson::getString(request.action, "name") == "tb_object_slot_extend") found.push_back(request.action["data"]);
        return found;
    }
    // Goes through a tap on the named node, unlike the tests that call a handler directly. A
    // missing button ends just this helper, and the test itself goes on with the failure recorded.
    static void press(engine::Node* root, const std::string& button) {
        engine::Node* node = CommonUtil::getChildByName<engine::Node>(root, button);
        ASSERT_NE(node, nullptr) << button;
        testkit::tap(node);
    }
};

TEST_F(TownHallScreenTest, TheCellsAreTheListedToysTheEmptySlotsAndTheSlotToBuy) {
    struct Case {
        const char* name;
        int slots;
        std::vector<int> toys;  // toy ids, in the hall's order
        int pricedFrom;          // first slot with a price row, 0 for none
        COLOR_TYPE filter;
        const char* cells;
    };
    // The filter hides toys but frees no slots: with 3 slots and 2 toys, one matching toy gives
    // "TEB" and no match gives "EB". Three toys in three slots leave no empty cell, "TTTB".
    const Case cases[] = {
        {"3 slots, 2 toys, a row for slot 4", 3, {toy_test::kBear, toy_test::kCat}, 4, COLOR_ALL, "TTEB"},
        {"no row for slot 4", 3, {toy_test::kBear, toy_test::kCat}, 0, COLOR_ALL, "TTE"},
        {"a filter one toy matches", 3, {toy_test::kBear, toy_test::kCat}, 4, COLOR_RED, "TEB"},
        {"a filter none matches", 3, {toy_test::kBear, toy_test::kCat}, 4, COLOR_GREEN, "EB"},
        {"more toys than slots", 3, {toy_test::kBear, toy_test::kCat, toy_test::kBear}, 3, COLOR_ALL, "TTTB"},
        {"empty", 2, {}, 3, COLOR_ALL, "EEB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one hall, so the toys of the case before have to leave first.
        for (Toy* held : hall->getToys()) hall->removeToy(held);
        // Five slots are enough for the longest toy list here. The case's own count is set after
        // the toys are in, so adding them does not depend on it.
        hall->setSlotCount(5);
        int64_t id = 5000;
        for (int toyId : c.toys) ASSERT_TRUE(hall->addToy(add(++id, toyId), false));
        hall->setSlotCount(c.slots);
        // A first slot of 4 gives rows for slots 4, 5 and 6. Zero passes a null value, which
        // leaves the table without prices.
        DataMgr::instance()->setTbObjectSlotPrice(c.pricedFrom ? slotPrices(c.pricedFrom, c.pricedFrom + 2) : Json::Value());
        TownHallUI* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        screen->selectToyballAttribute(c.filter);
        EXPECT_EQ(kinds(screen), c.cells);
        // The count is taken from the whole toy list, not from the filtered one: 3 slots less 2
        // toys is 1, even when the filter shows no toy.
        EXPECT_EQ(screen->getTable()->getEmptySlotCount(), std::max(0, c.slots - static_cast<int>(c.toys.size())));
        // The next case opens a screen under the same tag, so this one has to be gone by then.
        screen->close();
        step();
    }
}

TEST_F(TownHallScreenTest, AToySlotShowsItsToyAndTheSlotToBuyItsPrice) {
    // The hall has five slots in this test, so the next one to buy is slot 6, and that is the slot
    // given a price.
    DataMgr::instance()->setTbObjectSlotPrice(slotPrices(6, 6, CURRENCY_COIN, 12500));
    std::vector<Toy*> toys = homeToys({{5001, toy_test::kBear}, {5002, toy_test::kCat}});
    toys[0]->setLevel(4);
    // The cross flag is what gives the second toy's cell the "crossing" timeline in place of
    // "occupied".
    hall->setToyCross(toys[1], true, 0);
    TownHallUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(testkit::labelText(screen, "lbl_cur_count"), "2");
    EXPECT_EQ(testkit::labelText(screen, "lbl_total_count"), "5");
    ASSERT_EQ(kinds(screen), "TTEEEB");
    TownHallTableItem* bear = itemAt(screen, 0);
    EXPECT_EQ(testkit::labelText(bear, "lbl_level"), "Lv.4");
    EXPECT_EQ(timelineOf(bear), "occupied");
    EXPECT_TRUE(testkit::shown(bear, "img_color1"));
    EXPECT_TRUE(testkit::shown(bear, "img_color2")) << "red and blue";
    EXPECT_FALSE(testkit::shown(bear, "img_color3"));
    EXPECT_EQ(timelineOf(itemAt(screen, 1)), "crossing") << "in the toy lab";
    EXPECT_EQ(timelineOf(itemAt(screen, 2)), "empty");
    TownHallTableItem* buy = itemAt(screen, 5);
    EXPECT_EQ(testkit::labelText(buy, "lbl_price"), "12,500");
    EXPECT_EQ(timelineOf(buy), "locked");

    toys[0]->setLevel(5);
    // The test calls refreshLevel() itself after changing the level, so the label is checked
    // without redrawing the whole table.
    bear->refreshLevel();
    EXPECT_EQ(testkit::labelText(bear, "lbl_level"), "Lv.5");

    // A cell that held a toy and is refilled as an empty slot shows no toy.
    hall->removeToy(toys[1]);
    screen->refresh();
    ASSERT_EQ(kinds(screen), "TEEEEB");
    EXPECT_FALSE(testkit::shown(itemAt(screen, 1), "node_toyball"));
    EXPECT_FALSE(testkit::shown(itemAt(screen, 1), "lbl_level"));
    // The neighbour still shows its toy, so the hiding above belongs to the one emptied cell.
    EXPECT_TRUE(testkit::shown(itemAt(screen, 0), "node_toyball"));
}

TEST_F(TownHallScreenTest, OpeningSortsByArrivalAndTheSortButtonStepsLevelGradeArrival) {
    // bear A level 2 last in, cat B level 5 first, the plain toy (no grade) level 1 second.
    Toy* bear = add(5001, toy_test::kBear, 2, 30);
    Toy* cat = add(5002, toy_test::kCat, 5, 10);
    Toy* plain = add(5003, toy_test::kPlain, 1, 20);
    for (Toy* toy : {bear, cat, plain}) ASSERT_TRUE(hall->addToy(toy, false));
    // The hall starts with the grade order on purpose. The first row below can then show arrival
    // order only if opening the screen sets it.
    hall->setSortType(ToyMgr::TOY_SORT_GRADE);
    TownHallUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    struct Step {
        const char* label;
        std::vector<int64_t> order;
    };
    // Arrival times 10, 20, 30 give cat, plain, bear. Levels 5, 2, 1 give cat, bear, plain. Grades
    // A, B and none give bear, cat, plain. The fourth row repeats the first to show that the
    // button wraps round.
    const Step steps[] = {{"By arrival", {5002, 5003, 5001}},
                          {"By level", {5002, 5001, 5003}},
                          {"By grade", {5001, 5002, 5003}},
                          {"By arrival", {5002, 5003, 5001}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        EXPECT_EQ(testkit::labelText(screen, "lbl_align_type"), s.label);
        std::vector<int64_t> ids;
        EXPECT_EQ(kinds(screen, &ids), "TTTEE");
        EXPECT_EQ(ids, s.order);
        // The press comes after the checks, so the first row describes the screen as opened and
        // each later row the result of one press.
        press(screen, "btn_align");
        step();
    }
}

TEST_F(TownHallScreenTest, TheFilterMarkShowsWhileAColourIsChosen) {
    homeToys({{5001, toy_test::kBear}, {5002, toy_test::kCat}});
    TownHallUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(testkit::shown(screen, "node_selectedFilter"));
    // Red is a colour of the bear and not of the cat, so one id is left in the list.
    screen->selectToyballAttribute(COLOR_RED);
    EXPECT_TRUE(testkit::shown(screen, "node_selectedFilter"));
    std::vector<int64_t> ids;
    kinds(screen, &ids);
    EXPECT_EQ(ids, (std::vector<int64_t>{5001}));
    screen->selectToyballAttribute(COLOR_ALL);
    EXPECT_FALSE(testkit::shown(screen, "node_selectedFilter"));
    // kinds() appends, so without this the id from the filtered reading would be counted again.
    ids.clear();
    kinds(screen, &ids);
    EXPECT_EQ(ids.size(), 2u);
}

TEST_F(TownHallScreenTest, TheShownTownHallGoesWithTheScreenAndWithTheTown) {
    TownHallUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TownHallUI::getTownHall(), hall);
    // The first way out: closing the screen both removes it from the stage and clears the shown
    // hall.
    press(screen, "btn_close");
    step();
    EXPECT_EQ(TownHallUI::getTownHall(), nullptr);
    EXPECT_EQ(StageTown::instance()->getChildByTag(StageTag::kTownHall), nullptr);

    // The close above cleared the hall, so it is set again by hand. No screen is open now, which
    // means the clearing below has to come from the stage.
    TownHallUI::setTownHall(hall);
    StageTown::instance()->clear();
    EXPECT_EQ(TownHallUI::getTownHall(), nullptr);
}

TEST_F(TownHallScreenTest, ASlotBoughtWithExactlyItsGemsArrivesOnTheScreen) {
    hall->setSlotCount(4);
    // The hall has 4 slots, so slot 5 is the one on sale. The last row, slot 10, is the number
    // expected below as max_slots.
    DataMgr::instance()->setTbObjectSlotPrice(slotPrices(5, 10));
    homeToys({{5001, toy_test::kBear}});
    setGems(100);
    TownHallUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(kinds(screen), "TEEEB");
    itemAt(screen, 4)->onExpandBtn(nullptr);
    auto* popup = stageChild<TownHallSlotExpandPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(testkit::labelText(popup, "text"), "One more slot for 100?");
    EXPECT_EQ(testkit::labelText(popup, "price"), "100");
    // Emptied just before the press, so the single event expected below can come only from the
    // purchase.
    platform::analyticsRecorder().reset();
    press(popup, "btn_ok");
    step();

    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(hall->getSlotCount(), 5);
    EXPECT_EQ(stageChild<TownHallSlotExpandPopup>(), nullptr) << "closed";
    const std::vector<Json::Value> sent = queuedSlotExtends();
    ASSERT_EQ(sent.size(), 1u);
    const Json::Value& record = sent[0]["object_list"][0];
    EXPECT_EQ(record["client_action_id"].asInt64(), toy_test::kHallId);
    EXPECT_EQ(record["object_id"].asInt(), toy_test::kHallObject);
    // The request carries the number of the slot gained, 4 + 1, and not the count before the
    // purchase.
    EXPECT_EQ(record["slot_number"].asInt(), 5);
    EXPECT_EQ(record["request_time"].asInt64(), kNow);
    const std::vector<Json::Value> tracked = platform::analyticsRecorder().eventsNamed("te_build_slot_upgrade");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0]["properties"]["slot_index"].asInt(), 5);
    EXPECT_EQ(tracked[0]["properties"]["max_slots"].asInt(), 10);

    // The new slot opens while the table scrolls to it; the slot to buy comes back after 0.7 s and the
    // table takes touches again after 1.2 s.
    EXPECT_EQ(testkit::labelText(screen, "lbl_total_count"), "5");
    // The slot to buy already has its cell at index 5, so the string ends in "B" although that
    // cell is still hidden.
    ASSERT_EQ(kinds(screen), "TEEEEB");
    EXPECT_EQ(timelineOf(itemAt(screen, 4)), "open");
    EXPECT_FALSE(itemAt(screen, 5)->isVisible());
    EXPECT_TRUE(screen->getTable()->getTableView()->isScrollLock());
    // Passes the 0.7 s mark but not the 1.2 s one, so the cell is back while the table is still
    // locked. The next step brings the total to 1.25 s and ends the lock.
    stepSeconds(0.75);
    EXPECT_TRUE(itemAt(screen, 5)->isVisible());
    EXPECT_EQ(timelineOf(itemAt(screen, 5)), "add");
    EXPECT_TRUE(screen->getTable()->getTableView()->isScrollLock());
    stepSeconds(0.5);
    EXPECT_FALSE(screen->getTable()->getTableView()->isScrollLock());
}

TEST_F(TownHallScreenTest, OneGemShortThePromptOpensAndNothingIsBought) {
    hall->setSlotCount(4);
    DataMgr::instance()->setTbObjectSlotPrice(slotPrices(5, 5));
    // One gem less than the price of 100, the smallest shortage there is. The prompt has to name
    // the difference, 1, and not the price.
    setGems(99);
    TownHallSlotExpandPopup* popup = TownHallSlotExpandPopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    // The popup is put on the stage directly, without the town hall screen, so the purchase is
    // tried without a table to update.
    StageTown::instance()->addChild(popup, ZLayer::kPopup);
    popup->setTownHall(hall);
    ASSERT_TRUE(popup->open());
    step();
    press(popup, "btn_ok");
    step();
    MsgBox* box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMessage(), "1 gems short.");
    // The popup closes even though nothing was bought, and the message box takes its place on the
    // stage.
    EXPECT_EQ(stageChild<TownHallSlotExpandPopup>(), nullptr) << "closed";
    EXPECT_EQ(gems(), 99);
    EXPECT_EQ(hall->getSlotCount(), 4);
    EXPECT_TRUE(queuedSlotExtends().empty());
}

TEST_F(TownHallScreenTest, WithoutAPriceRowThePopupDoesNotOpenAndBuysNothing) {
    hall->setSlotCount(4);
    // A price row exists, but for slot 6. A hall with 4 slots needs the row for slot 5, so a row
    // for some later slot must not be enough.
    DataMgr::instance()->setTbObjectSlotPrice(slotPrices(6, 6));
    // More than the price, so a lack of gems cannot be what stops the purchase.
    setGems(500);
    TownHallSlotExpandPopup* popup = TownHallSlotExpandPopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    StageTown::instance()->addChild(popup, ZLayer::kPopup);
    popup->setTownHall(hall);
    EXPECT_FALSE(popup->open());
    // Called on the popup that refused to open, to show that the handler itself buys nothing
    // without a price.
    popup->onOk(nullptr);
    EXPECT_EQ(gems(), 500);
    EXPECT_EQ(hall->getSlotCount(), 4);
    EXPECT_TRUE(queuedSlotExtends().empty());
    EXPECT_EQ(popup->getParent(), StageTown::instance()) << "stays for its opener to drop";
}

TEST_F(TownHallScreenTest, TheStoryOfTheFirstOpeningPlaysUntilClearedAndItsEndOpensTheGuide) {
    TutorialMgr* tutorial = TutorialMgr::instance();
    for (const testkit::OpeningStoryCase& c : testkit::openingStoryCases()) {
        SCOPED_TRACE(c.name);
        // Prepared before the screen opens, because whether the story plays is already settled
        // when openScreen() returns.
        testkit::prepareOpeningStory(TownHallUI::kFirstOpenStory, c);
        TownHallUI* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(tutorial->isPlay(), c.plays);
        if (c.plays) {
            // The click ends the story, and the guide is expected on the stage straight after it,
            // with no frame in between.
            tutorial->actionEventClick();
            auto* guide = stageChild<CommonGuidePopup>();
            ASSERT_NE(guide, nullptr);
            EXPECT_TRUE(guide->isOpen());
            // Closed before the next case, which again takes the first guide it finds on the
            // stage.
            guide->close();
        }
        screen->close();
        step();
    }
}

// The sold toy is freed with the sale (ASan): the screen lists the others, its slot is free again, and no
// slot in use still holds the sold toy when the slots are tapped and the screen redrawn.
TEST_F(TownHallScreenTest, ASaleFromTheDetailPopupLeavesNoSlotHoldingTheSoldToy) {
    // The toy table is replaced before the toys are made, so that their kind carries the sellable
    // mark.
    DataMgr::instance()->setTbToy(testkit::json(R"([
        {"toy_id": 11, "toy_resource_code": "bear", "grade": "A", "color_1": "RED", "is_sellable": true}])"));
    DataMgr::instance()->setTbObjectSlotPrice(slotPrices(6, 6));
    const std::vector<Toy*> toys = homeToys({{5001, toy_test::kBear}, {5002, toy_test::kBear}});
    TownHallUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(kinds(screen), "TTEEEB");
    // The second toy is sold and the first stays, which leaves a toy to open again at the end.
    itemAt(screen, 1)->onBtn(nullptr);
    auto* detail = dynamic_cast<ToyBuildingToyPopup*>(StageTown::instance()->getChildByTag(StageTag::kToyBuildingToy));
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->getToy(), toys[1]);
    detail->doToySell();
    // Gives the sale and the table's redraw a second of frames before the cells are read.
    stepSeconds(1.0);
    std::vector<int64_t> ids;
    EXPECT_EQ(kinds(screen, &ids), "TEEEEB");
    EXPECT_EQ(ids, (std::vector<int64_t>{5001}));
    // Walks the cells the view has in use, not the indexes the table reports, so a cell left over
    // beyond the listed slots would be found too.
    for (engine::TableViewCell* cell : screen->getTable()->getTableView()->getUsedCell()) {
        auto* item = dynamic_cast<TownHallTableItem*>(cell->getChildByTag(TownHallTable::kItemTag));
        if (item) {
            // The sold toy is compared by its address and must not be dereferenced, since it no
            // longer exists.
            EXPECT_NE(item->getToy(), toys[1]);
        }
    }
    screen->refresh();
    stepSeconds(1.0);
    // After another redraw the remaining toy's slot must still open its detail, and for the right
    // toy.
    itemAt(screen, 0)->onBtn(nullptr);
    auto* again = dynamic_cast<ToyBuildingToyPopup*>(StageTown::instance()->getChildByTag(StageTag::kToyBuildingToy));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getToy(), toys[0]);
}

TEST_F(TownHallScreenTest, ASlotOpensTheToysDetailTheToyPickerOrTheExpansion) {
    DataMgr::instance()->setTbObjectSlotPrice(slotPrices(6, 6));
    Toy* toy = homeToys({{5001, toy_test::kBear}})[0];
    TownHallUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(kinds(screen), "TEEEEB");

    // The three kinds of cell have their own handlers: onBtn for the toy at 0, onEmptyBtn for the
    // free slot at 1 and onExpandBtn for the slot to buy at 5.
    itemAt(screen, 0)->onBtn(nullptr);
    auto* detail = dynamic_cast<ToyBuildingToyPopup*>(StageTown::instance()->getChildByTag(StageTag::kToyBuildingToy));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getToy(), toy);
    EXPECT_EQ(detail->getLocalZOrder(), ZLayer::kPopup);
    // Closed before the next slot is used, so the popups do not pile up on the stage.
    detail->close();

    itemAt(screen, 1)->onEmptyBtn(nullptr);
    auto* picker = dynamic_cast<CommonToySelectPopup*>(StageTown::instance()->getChildByTag(StageTag::kCommonToySelect));
    ASSERT_NE(picker, nullptr);
    // The picker keeps its building in a static, and the hall there shows which building the
    // chosen toy would go to.
    EXPECT_EQ(CommonToySelectPopup::getBuilding(), hall);
    picker->close();

    itemAt(screen, 5)->onExpandBtn(nullptr);
    auto* expand = stageChild<TownHallSlotExpandPopup>();
    ASSERT_NE(expand, nullptr);
    EXPECT_TRUE(expand->isOpen());
    EXPECT_EQ(expand->getLocalZOrder(), ZLayer::kPopup);
}

TEST_F(TownHallScreenTest, AShortRowIsCentredAndLockedALongOneScrolls) {
    for (int slots : {2, 12}) {
        SCOPED_TRACE(slots);
        hall->setSlotCount(slots);
        TownHallUI* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        TownHallTableView* view = screen->getTable()->getTableView();
        // Two slots fit the row and twelve do not, so the lock is expected for the first count and
        // scrolling for the second.
        const bool fits = slots == 2;
        EXPECT_EQ(view->isScrollLock(), fits);
        if (fits) {
            EXPECT_GT(view->getPositionX(), 0.f) << "centred";
        } else {
            EXPECT_EQ(view->getPositionX(), 0.f);
            // An offset of zero means the long row begins at its left edge.
            EXPECT_EQ(view->getContentOffset().x, 0.f) << "from its first slot";
        }
        screen->close();
        step();
    }
}

TEST_F(TownHallScreenTest, PointingAtASlotMarksItAndHandsTheOthersTouchesToTheTable) {
    hall->setSlotCount(3);
    TownHallUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isIndicatorActivated());
    // The middle of three slots is marked, so there is an unmarked cell on both sides to check.
    screen->activateIndicator(1);
    EXPECT_TRUE(screen->isIndicatorActivated());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(itemAt(screen, i)->isIndicatorShown(), i == 1);
        // The two flags are opposites here: the marked slot keeps its own touches, and the others
        // have theirs overridden.
        EXPECT_EQ(itemAt(screen, i)->isTouchOverridden(), i != 1);
    }
    // Cleared so that the assert message looked for below must come from the createIndicator()
    // call.
    engine::engineLog().clear();
    itemAt(screen, 1)->createIndicator();
    EXPECT_TRUE(failedCheck("m_indicatorParent is nullptr.")) << "no operation sets the parent";
    screen->deactivateIndicator();
    EXPECT_FALSE(screen->isIndicatorActivated());
    // Both flags have to be reset on the three cells, since a touch override left behind would
    // outlast the indicator.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(itemAt(screen, i)->isIndicatorShown());
        EXPECT_FALSE(itemAt(screen, i)->isTouchOverridden());
    }
}

TEST_F(TownHallScreenTest, BuyingTheLastPricedSlotLeavesNoSlotToBuy) {
    hall->setSlotCount(4);
    // A single row, for slot 5. Once that slot is bought the next would be slot 6, which has no
    // price, so the string ends in "E" and not in "B".
    DataMgr::instance()->setTbObjectSlotPrice(slotPrices(5, 5));
    setGems(100);
    TownHallUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(kinds(screen), "EEEEB");
    itemAt(screen, 4)->onExpandBtn(nullptr);
    auto* popup = stageChild<TownHallSlotExpandPopup>();
    ASSERT_NE(popup, nullptr);
    popup->onOk(nullptr);
    step();
    EXPECT_EQ(kinds(screen), "EEEEE");
    EXPECT_EQ(timelineOf(itemAt(screen, 4)), "open") << "the slot just bought";
}

// Without a town there is no prompt or money HUD to show a payment: nothing is bought.
class TownHallWithoutStageTest : public toy_test::ToyFixture {};

TEST_F(TownHallWithoutStageTest, ASlotPurchaseWithoutTheTownDoesNothing) {
    // The whole test rests on this: a stage left standing would make it check an ordinary
    // purchase.
    ASSERT_EQ(StageTown::instance(), nullptr);
    loadTexts();
    // There is no map to take a hall from, so one is made straight from its object record.
    TownHall* hall = testkit::makeKind<TownHall>(DataMgr::instance()->getTbObject(toy_test::kHallObject));
    hall->setSlotCount(4);
    DataMgr::instance()->setTbObjectSlotPrice(slotPrices(5, 5));
    InventoryMgr* inventory = InventoryMgr::instance();
    // addCurrency takes a difference, so the amount held is subtracted first: with 30 gems held,
    // 70 are added. The price is then covered, and a lack of gems cannot explain the refusal.
    inventory->addCurrency(CURRENCY_GEM, 100 - inventory->getCurrency(CURRENCY_GEM), 0);
    TownHallSlotExpandPopup* popup = TownHallSlotExpandPopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    popup->setTownHall(hall);
    popup->onOk(nullptr);
    // The popup's button gives no result to look at, so the purchase function is also called
    // directly and must answer REFUSED.
    EXPECT_EQ(ToyBuildingSlotExpand::buy(hall, TDManager::REASON_TOWN_HALL_SLOT),
              ToyBuildingSlotExpand::Result::REFUSED);
    EXPECT_EQ(inventory->getCurrency(CURRENCY_GEM), 100);
    EXPECT_EQ(hall->getSlotCount(), 4);
    // The gems and the slot count could be right while a request was still sent, so the queue is
    // checked as well.
    EXPECT_EQ(Comm::getRequestQueueSize(), 0u);
}

}  // namespace
}  // namespace town_hall_test


namespace town_hall_test {
namespace {

// Every slot as drawn (its layout's box) within the design size.
void expectSlotsOnScreen(TownHallUI* screen) {
    TownHallTable* table = screen->getTable();
    const ssize_t cells = table->numberOfCellsInTableView(table->getTableView());
    const engine::Size design = CommonUtil::getDesignSize();
    for (ssize_t i = 0; i < cells; ++i) {
        SCOPED_TRACE(testing::Message() << "slot " << i);
        engine::TableViewCell* cell = table->getTableView()->cellAtIndex(i);
        auto* item = cell ? dynamic_cast<TownHallTableItem*>(cell->getChildByTag(TownHallTable::kItemTag)) : nullptr;
        // A missing cell ends this helper at once and leaves the later slots unchecked, while the
        // calling test goes on.
        ASSERT_NE(item, nullptr);
        // Both corners of the item's box are taken to world space, so the table's scroll position
        // and the scale of the parents are part of the result.
        const engine::Vec2 low = item->convertToWorldSpace(engine::Vec2::ZERO);
        const engine::Vec2 high = item->convertToWorldSpace(engine::Vec2(item->getContentSize()));
        EXPECT_GE(low.x, 0.f);
        EXPECT_LE(high.x, design.width);
        EXPECT_GE(low.y, 0.f);
        EXPECT_LE(high.y, design.height);
    }
}

TEST_F(TownHallScreenTest, FiveSlotsFitTheScreenOpenedAndAfterAPurchase) {
    homeToys({{5001, toy_test::kBear}, {5002, toy_test::kCat}});
    hall->setSlotCount(4);
    // The rows begin at slot 4 because the second half starts with 3 slots and buys the fourth.
    // The first half, with 4 slots, uses the row for slot 5.
    DataMgr::instance()->setTbObjectSlotPrice(slotPrices(4, 10));
    TownHallUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(kinds(screen), "TTEEB");
    {
        // The trace lives in its own block, so the label "opened" is not attached to failures
        // after the purchase.
        SCOPED_TRACE("opened");
        expectSlotsOnScreen(screen);
    }
    screen->close();
    step();

    // Starts one slot lower, so the purchase ends with the same five cells as the first half: two
    // toys, two empty slots and the slot to buy.
    hall->setSlotCount(3);
    setGems(100);
    screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(kinds(screen), "TTEB");
    itemAt(screen, 3)->onExpandBtn(nullptr);
    auto* popup = stageChild<TownHallSlotExpandPopup>();
    ASSERT_NE(popup, nullptr);
    press(popup, "btn_ok");
    step();
    // Longer than the 1.2 s for which the table is locked after a purchase, so the cells are
    // measured after the scrolling has ended.
    stepSeconds(1.5);
    ASSERT_EQ(kinds(screen), "TTEEB");
    SCOPED_TRACE("after the purchase");
    expectSlotsOnScreen(screen);
}

}  // namespace
}  // namespace town_hall_test
