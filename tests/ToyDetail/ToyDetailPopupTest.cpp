// The toy detail popup on a town stage: what it offers by where the toy is, its tabs, the opener's actions,
// the sale with its refusals, and the sale of a town-hall toy whose hour of coins had passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Comm/CommToy.h"
#include "Frame/EnvMgr.h"
#include "Toy/ToyMgr.h"
#include "Shop/ShopTable.h"
#include "Shop/ShopTableItem.h"
#include "Shop/ShopUI.h"
#include "UI/CommonAlertObjectPopup.h"
#include "ToyTower/ToyTower.h"
#include "ToyBuilding/ToyBuildingSalePopup.h"
#include "Hud/OutputIcon.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "tests/ToyBuilding/ToyBuildingFixture.h"
#include "tests/ToyDetail/ToyDetailFixture.h"
#include "tests/support/NodeReads.h"

namespace toy_detail_test {
namespace {

using toy_building_test::ToyBuildingFixture;

// The tests place a toy in a building, open its popup through the shared opener and then either
// tap a named button or call its handler directly. The direct call is for buttons that are
// disabled and would not pass a tap on.
class ToyDetailPopupTest : public ToyBuildingFixture {
protected:
    void SetUp() override {
        ToyBuildingFixture::SetUp();
        loadDetailTables();
        setCandy(1000);
    }
    // Without a building the toy is made but held nowhere. Null comes back when the toy could not
    // be made, and callers that go on to read its building rely on that not happening.
    Toy* heldToy(ToyBuilding* building, long clientActionId, int level, int toyId = kSellable) {
        Toy* made = toy(clientActionId, level, toyId);
        if (made && building) building->addToy(made, false);
        return made;
    }
    // A missing button fails here, but a fatal assertion leaves just this helper: the calling test
    // carries on with its next line. The steps after the tap let its action run before the caller
    // looks.
    void press(engine::Node* popup, const std::string& name) {
        engine::MenuItem* item = button(popup, name);
        ASSERT_NE(item, nullptr) << name;
        testkit::tap(item);
        step(3);
    }
    // A button that is absent counts as not enabled.
    static bool enabled(engine::Node* popup, const std::string& name) {
        engine::MenuItem* item = button(popup, name);
        return item && item->isEnabled();
    }
    // Empty when no sequence is running, which is how a test can tell that a timeline has ended or
    // never started.
    static std::string running(ToyBuildingToyPopup* popup) {
        const char* name = popup->getAnimationManager() ? popup->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
};

TEST_F(ToyDetailPopupTest, OffersFeedingMovingAndSellingByWhereTheToyIsAndWhatItIs) {
    struct Case {
        const char* name;
        bool toyBox;
        bool inLab;
        int level;
        int toyId;
        // The order of these flags is the order of the columns in the rows below, so a new flag
        // has to be put in the same place in all five rows.
        bool candy, candyMax, candyEnabled, move, sell, lock, statePanel, crossCaution, boxCaution;
        const char* feedText;
        float raise;  // share of the visible height the panel sits higher
    };
    // The maximum level looks different by place: in the showcase the other button replaces the
    // feed button, while in the toy box the feed button stays, disabled, with the text MAX. The
    // lab takes away feeding, moving and selling, but the lock stays.
    const Case cases[] = {
        {"showcase, sellable", false, false, 2, kSellable, true, false, true, true, true, true, false, false, false, "FEED", 0.f},
        {"showcase, never sold", false, false, 2, kKept, true, false, true, true, false, false, false, false, false, "FEED", 0.f},
        {"showcase, at the maximum", false, false, 10, kSellable, false, true, true, true, true, true, false, false, false, "FEED", 0.f},
        {"in the lab", false, true, 2, kSellable, true, false, false, false, false, true, true, true, false, "FEED", 0.02f},
        {"toy box, at the maximum", true, false, 10, kSellable, true, false, false, true, true, true, true, false, true, "MAX", 0.02f},
    };
    long id = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two branches make different types, and the conditional operator needs a common one,
        // hence both casts.
        ToyBuilding* building = c.toyBox ? static_cast<ToyBuilding*>(placed<toy_building_test::TestToyBox>(toy_building_test::kToyBoxId, 5, ++id))
                                         : static_cast<ToyBuilding*>(showcase(5, ++id));
        Toy* shown = heldToy(building, ++id, c.level, c.toyId);
        ASSERT_NE(shown, nullptr);
        // Set before the popup opens, because the checks follow the opening without a step and
        // read what it set up from the toy.
        shown->setInToyLab(c.inLab);
        ToyBuildingToyPopup* popup = openDetail(stage, building, shown);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(testkit::shown(popup, "btn_candy"), c.candy);
        EXPECT_EQ(testkit::shown(popup, "btn_candy_max"), c.candyMax);
        EXPECT_EQ(enabled(popup, "btn_candy"), c.candyEnabled);
        EXPECT_EQ(enabled(popup, "btn_move"), c.move);
        EXPECT_EQ(enabled(popup, "btn_sell"), c.sell);
        // The lock goes with whether the kind can be sold, not with the place: it is missing for
        // the toy that is never sold and present in the lab, where the sale button is off.
        EXPECT_EQ(testkit::shown(popup, "node_lock"), c.lock);
        EXPECT_EQ(testkit::shown(popup, "sp_lock_bg"), c.lock);
        EXPECT_EQ(testkit::shown(popup, "node_toy_state_parent"), c.statePanel);
        EXPECT_EQ(testkit::shown(popup, "sp_btn_cross"), c.statePanel && c.inLab);
        EXPECT_EQ(testkit::shown(popup, "sp_btn_toybox"), c.statePanel && c.toyBox);
        EXPECT_EQ(testkit::shown(popup, "node_cross_caution"), c.crossCaution);
        EXPECT_EQ(testkit::shown(popup, "node_toybox_caution"), c.boxCaution);
        EXPECT_EQ(testkit::labelText(popup, "lbl_add_candy"), c.feedText);
        const engine::Director* director = engine::Director::getInstance();
        const float middle = director->getVisibleOrigin().y + director->getVisibleSize().height / 2.f;
        // The panel sits at the middle of the visible area, raised by a share of its height when
        // the state panel is there: with a visible height of 1000, a share of 0.02 puts it 20
        // higher.
        EXPECT_FLOAT_EQ(popup->getHeldMember("node_top")->getPositionY(), middle + director->getVisibleSize().height * c.raise);
        EXPECT_EQ(testkit::labelText(popup, "lbl_level"), "Lv." + std::to_string(c.level));
        popup->close();
        step(1);
    }
}

TEST_F(ToyDetailPopupTest, ShowsTheToysFigureColoursAndFigures) {
    Toy* shown = heldToy(showcase(5, 701), 702, 3);
    ToyBuildingToyPopup* popup = openDetail(stage, shown->getBuilding(), shown);
    ASSERT_NE(popup, nullptr);
    // The popup shows a figure of its own, found by tag beneath node_toy, not the toy standing in
    // the building.
    auto* figure = dynamic_cast<Toy*>(popup->getHeldMember("node_toy")->getChildByTag(ToyBuildingToyPopup::kToyTag));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getLevel(), 3);
    // This kind has two colours, red and blue, so the third ball stays hidden.
    EXPECT_TRUE(testkit::shown(popup, "sp_toyballColor_1"));
    EXPECT_TRUE(testkit::shown(popup, "sp_toyballColor_2"));
    EXPECT_FALSE(testkit::shown(popup, "sp_toyballColor_3"));
    // The price of the next press, from level 4's row.
    EXPECT_EQ(testkit::labelText(popup, "lbl_requiredCandy"), "10");
    EXPECT_EQ(testkit::labelText(popup, "lbl_coin"), std::to_string(static_cast<int>(shown->calcAutogenCoinPerHour())));
    EXPECT_FALSE(testkit::shown(popup, "ccb_levelup_effect"));
    EXPECT_FALSE(testkit::shown(popup, "new_mark"));
    EXPECT_FALSE(enabled(popup, "btn_tab_toy"));
    // Opening the popup must not trip an engine assertion, which would be written to the log
    // without stopping the test.
    for (const std::string& line : engine::engineLog().texts()) EXPECT_EQ(line.find("Assert failed"), std::string::npos) << line;
}

TEST_F(ToyDetailPopupTest, ThePointTabPressedTwiceRunsItsTimelineAndCountsThePointsOnce) {
    Toy* shown = heldToy(showcase(5, 701), 702, 5);
    ToyBuildingToyPopup* popup = openDetail(stage, shown->getBuilding(), shown);
    ASSERT_NE(popup, nullptr);
    // The point tab adds up what this kind has earned: grade A gives 50 at level 5, so a record of
    // 5 makes the label read 50.
    ToyMgr::instance()->updateEarnedCollectedPointLevel(kSellable, 5);
    press(popup, "btn_tab_point");
    EXPECT_TRUE(popup->isPointTab());
    EXPECT_EQ(testkit::labelText(popup, "lbl_point"), "50");
    EXPECT_FALSE(testkit::shown(popup, "btn_candy")) << "the point tab hides the feed buttons";
    EXPECT_FALSE(enabled(popup, "btn_tab_point"));
    // The tab's timeline has to finish first, or the check for no running sequence below would
    // still see the first press.
    step(10);
    // a second press on the disabled tab, straight through its handler: nothing runs again
    ToyMgr::instance()->initEarnedCollectedPointLevel();
    // The record was cleared just before, so counting again would change the label. It still reads
    // 50, which shows that the repeated press returned before doing anything.
    popup->onPoint(nullptr);
    EXPECT_EQ(running(popup), "");
    EXPECT_EQ(testkit::labelText(popup, "lbl_point"), "50");
    press(popup, "btn_tab_toy");
    EXPECT_FALSE(popup->isPointTab());
    EXPECT_TRUE(testkit::shown(popup, "btn_candy"));
}

TEST_F(ToyDetailPopupTest, TheChangeButtonSwitchesTheViewInsideTheCurrentTab) {
    Toy* shown = heldToy(showcase(5, 701), 702, 2);
    ToyBuildingToyPopup* popup = openDetail(stage, shown->getBuilding(), shown);
    ASSERT_NE(popup, nullptr);
    // Lets the opening timeline end, so that the first change is not mixed up with it.
    step(15);
    struct Case {
        const char* name;
        bool pointTab;
        bool toyballAfter;
        const char* timeline;
    };
    // The rows share one popup and depend on their order: each starts from the view the one before
    // it left. The third also switches to the point tab, and the fourth finds it already open.
    for (const Case& c : {Case{"toy to toy ball", false, true, "toy_ball"}, Case{"toy ball to toy", false, false, "toy"},
                          Case{"points: toy to toy ball", true, true, "collect_point_toy_ball"},
                          Case{"points: toy ball to toy", true, false, "collect_point_toy"}}) {
        SCOPED_TRACE(c.name);
        if (c.pointTab && !popup->isPointTab()) {
            press(popup, "btn_tab_point");
            step(15);
        }
        press(popup, "btn_change");
        EXPECT_EQ(running(popup), c.timeline);
        // What is visible is read after the timeline has run; the sequence name is checked before
        // that, while it is still playing.
        step(15);
        EXPECT_EQ(testkit::shown(popup, "sp_toyball"), c.toyballAfter);
        EXPECT_EQ(testkit::shown(popup, "node_toy"), !c.toyballAfter);
    }
}

TEST_F(ToyDetailPopupTest, ASelectorWithoutAMoveKeepsBothActionsAndTheMoveRunsThemInOrder) {
    Toy* shown = heldToy(showcase(5, 701), 702, 2);
    ToyBuildingToyPopup* popup = openDetail(stage, shown->getBuilding(), shown);
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> ran;
    popup->setSelector(engine::CallFunc::create([&ran] { ran.push_back("move"); }),
                       engine::CallFunc::create([&ran] { ran.push_back("close"); }));
    // A selector without a move is ignored as a whole. The close passed here must not replace the
    // first one either, so "other close" is missing from the list below.
    popup->setSelector(nullptr, engine::CallFunc::create([&ran] { ran.push_back("other close"); }));
    press(popup, "btn_move");
    // The move comes first and the close second, and each runs once even though the move also
    // closes the popup.
    EXPECT_EQ(ran, (std::vector<std::string>{"move", "close"}));
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyBuildingToy), nullptr) << "the move closes the popup";
}

// At the maximum level the tower of the toy's main colour takes over: the one on the map enters move mode,
// else the shop opens on its facility tab at that tower.
TEST_F(ToyDetailPopupTest, TheTowerShortcutMovesTheTowerOfTheToysColourOrOpensTheShopAtIt) {
    stage->initUI();  // the retained shop
    DataMgr* data = DataMgr::instance();
    data->setTbObject(testkit::json(R"([{"object_id": 11, "object_type": "SHOWCASE", "object_resource_code": "test_showcase"},
        {"object_id": 19, "object_type": "TOY_TOWER", "object_resource_code": "test_tower", "is_visible": true},
        {"object_id": 20, "object_type": "TOY_TOWER", "object_resource_code": "test_tower"}])"));
    // The blue tower is listed first on purpose: taking the first row, or the toy's second colour,
    // would give 20 instead of the red tower 19.
    data->setTbToyTowerList(testkit::json(R"([{"object_id": 20, "object_level": 1, "tower_property": "BLUE"},
        {"object_id": 19, "object_level": 1, "tower_property": "RED"}])"));
    struct Case {
        const char* name;
        bool towerOnMap;
    };
    long id = 960;
    for (const Case& c : {Case{"no red tower on the map", false}, Case{"a red tower on the map", true}}) {
        SCOPED_TRACE(c.name);
        // Blue is on the map in both rows, so its staying put shows that a tower of the second
        // colour is not taken as a substitute.
        ToyTower* blue = placed<ToyTower>(20, 0, ++id, 30, 60);
        ToyTower* red = c.towerOnMap ? placed<ToyTower>(19, 0, ++id, 34, 60) : nullptr;
        // The ids are taken in separate statements because the order in which function arguments
        // are evaluated is unspecified; two increments inside the nested call could be handed out
        // either way round.
        const long showcaseId = ++id;
        const long toyId = ++id;
        Toy* shown = heldToy(showcase(5, showcaseId), toyId, 10);
        ToyBuildingToyPopup* popup = openDetail(stage, shown->getBuilding(), shown);
        ASSERT_NE(popup, nullptr);
        int closed = 0;
        // The move is an empty action rather than null, since a selector without a move would be
        // ignored and the close would not be counted.
        popup->setSelector(engine::CallFunc::create([] {}), engine::CallFunc::create([&closed] { ++closed; }));
        press(popup, "btn_candy_max");
        CommonAlertObjectPopup* alert = testkit::lastChildOf<CommonAlertObjectPopup>(stage);
        ASSERT_NE(alert, nullptr);
        EXPECT_TRUE(alert->isMove());
        // Gives the alert time to finish opening before its button is tapped.
        step(30);
        testkit::tap(CommonUtil::findNodeByNameRecursive(alert, "btn_move"));
        step(3);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(stage->getChildByTag(StageTag::kToyBuildingToy), nullptr);
        EXPECT_FALSE(blue->inMovable());
        if (red) {
            EXPECT_TRUE(red->inMovable());
            EXPECT_EQ(stage->getFocusedLayer(), red);
            // A shop that does not exist and one that is closed are both accepted; what matters is
            // that the move did not open it.
            EXPECT_FALSE(stage->getShopUI() && stage->getShopUI()->isOpen());
            // Ends the move mode the shortcut began, so the tower no longer holds the stage's
            // focus when the test finishes.
            red->resetMovable();
        } else {
            ShopUI* shop = stage->getShopUI();
            ASSERT_NE(shop, nullptr);
            EXPECT_EQ(shop->getShopType(), ShopUI::FACILITY);
            // The lookup goes by object id, so it proves that the shop went to the red tower and
            // not merely to the facility tab. This local hides the toy of the same name.
            ShopTableItem* shown = shop->getCurTable() ? shop->getCurTable()->getItemForId(19) : nullptr;
            ASSERT_NE(shown, nullptr) << "the tower's cell is in view";
            EXPECT_EQ(shown->getSubjectId(), 19);
            shop->close();
        }
        step(2);
    }
}

TEST_F(ToyDetailPopupTest, ALockedToyOrOneInTheLabIsNotOfferedForSale) {
    struct Case {
        const char* name;
        bool locked;
        bool inLab;
        const char* message;
    };
    long id = 800;
    // A locked toy gets the message that tells the player what to do, one in the lab the general
    // error.
    for (const Case& c : {Case{"locked", true, false, "Unlock it first."}, Case{"in the lab", false, true, "An error occurred."}}) {
        SCOPED_TRACE(c.name);
        const long showcaseId = ++id;
        const long toyId = ++id;
        Toy* shown = heldToy(showcase(5, showcaseId), toyId, 2);
        shown->setLock(c.locked);
        shown->setInToyLab(c.inLab);
        ToyBuildingToyPopup* popup = openDetail(stage, shown->getBuilding(), shown);
        ASSERT_NE(popup, nullptr);
        // The handler is called directly because the sale button is disabled for a toy in the lab,
        // and a tap would never reach the refusal.
        popup->onSell(nullptr);
        step(2);
        EXPECT_EQ(testkit::lastChildOf<ToyBuildingSalePopup>(stage), nullptr);
        MsgBox* box = testkit::lastChildOf<MsgBox>(stage);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMessage(), c.message);
        box->close();
        popup->close();
        step(2);
    }
}

TEST_F(ToyDetailPopupTest, TheConfirmedSaleSendsCreditsAndForgetsTheToyWhichLivesToTheEndOfTheSale) {
    ToyBuilding* building = showcase(5, 901);
    Toy* shown = heldToy(building, 902, 2);
    ToyBuildingToyPopup* popup = openDetail(stage, building, shown);
    ASSERT_NE(popup, nullptr);
    const engine::RefPtr<Toy> watch(shown);  // only to read it after the registry let it go
    const int coinsBefore = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
    // Leaves one press pending, so the sale has to send it; the order of the requests is checked
    // at the end.
    popup->doAddCandy();  // still counted when the sale comes
    press(popup, "btn_sell");
    auto* sale = testkit::lastChildOf<ToyBuildingSalePopup>(stage);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->getToy(), DataMgr::instance()->getTbToy(kSellable));
    testkit::tap(sale->getHeldMember("buy_btn"));
    step(3);
    // One sale gives one request, which names both the toy, 902, and the building it stood in,
    // 901.
    const std::vector<Json::Value> sent = queued(CommToy::kTbToyMapObjectSell);
    ASSERT_EQ(sent.size(), 1u);
    const Json::Value& record = sent[0]["data"]["map_object_toy_list"][0];
    EXPECT_EQ(record["toy_client_action_id"].asInt64(), 902);
    EXPECT_EQ(record["map_object_client_action_id"].asInt64(), 901);
    EXPECT_EQ(record["sell_time"].asInt64(), EnvMgr::instance()->getCurrentTime());
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), coinsBefore + 12500);
    // The toy must be gone from both holders, the registry and the building; if one kept it, the
    // reference count below would be above 1.
    EXPECT_EQ(ToyMgr::instance()->getToyFromClientActionId(902), nullptr);
    EXPECT_EQ(building->findToy(902), nullptr);
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyBuildingToy), nullptr);
    EXPECT_EQ(watch->getReferenceCount(), 1u) << "nothing but the test holds the sold toy";
    // the server hears of the feeds before the sale, never of feeds of a toy it no longer has
    std::vector<std::string> order;
    for (const _INPUT_DATA& request : Comm::viewQueues().requests) order.push_back(SafeJson::getString(request.action, "name"));
    const auto feed = std::find(order.begin(), order.end(), CommToy::kTbToyFeedBatch);
    const auto sell = std::find(order.begin(), order.end(), CommToy::kTbToyMapObjectSell);
    ASSERT_NE(feed, order.end());
    // The positions in the queue are compared: the feed batch must come first, as the sale takes
    // away the toy it refers to.
    EXPECT_LT(feed - order.begin(), sell - order.begin());
    // The popup also closes during the sale, and closing sends pending presses. A count of one
    // shows that they were not sent twice.
    EXPECT_EQ(std::count(order.begin(), order.end(), CommToy::kTbToyFeedBatch), 1);
}

TEST_F(ToyDetailPopupTest, AToyThatIsNeverSoldIsRefusedEvenWhenTheSaleIsAskedForDirectly) {
    ToyBuilding* building = showcase(5, 901);
    Toy* shown = heldToy(building, 902, 2, kKept);
    ToyBuildingToyPopup* popup = openDetail(stage, building, shown);
    ASSERT_NE(popup, nullptr);
    // Skips the button, which is disabled for this kind, so the sale itself has to check again.
    // The toy stays in its building and no request is queued.
    popup->doToySell();
    step(2);
    EXPECT_TRUE(queued(CommToy::kTbToyMapObjectSell).empty());
    EXPECT_EQ(building->findToy(902), shown);
    ASSERT_NE(testkit::lastChildOf<MsgBox>(stage), nullptr);
    EXPECT_EQ(testkit::lastChildOf<MsgBox>(stage)->getMessage(), "An error occurred.");
}

// Gathered first from where the toy walks; the sale's coins take off a second later.
TEST_F(ToyDetailPopupTest, ATownHallToyWhoseHourPassedGathersFirstAndItsSaleCoinsFollowASecondLater) {
    auto* hall = placed<toy_building_test::TestTownHall>(toy_building_test::kTownHallId, 5, 951, 30, 60);
    Toy* shown = heldToy(hall, 952, 2);
    ASSERT_TRUE(ToyMgr::instance()->isDisposed(shown)) << "a town-hall toy walks the map";
    // 3700 seconds is just over the 3600 of an hour, so one hour's coins are due when the sale
    // comes.
    shown->setAutogenStartTime(EnvMgr::instance()->getCurrentTime() - 3700);
    // The figure is worked out now, because the sale takes the toy out of the registry and the
    // pointer must not be read afterwards.
    const int hourCoins = static_cast<int>(shown->calcAutogenCoinPerHour());
    ASSERT_GT(hourCoins, 0);
    const int coinsBefore = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
    ToyBuildingToyPopup* popup = openDetail(stage, hall, shown);
    ASSERT_NE(popup, nullptr);
    popup->doToySell();
    // Both amounts are in the inventory at once; the wait of a second concerns the flying icons
    // and not the money.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), coinsBefore + hourCoins + 12500);
    std::vector<OutputIcon*> icons = testkit::childrenOf<OutputIcon>(stage);
    ASSERT_EQ(icons.size(), 2u) << "the hour's coins, then the sale's";
    // Thirty frames of a sixtieth make 0.5 seconds. The 42 frames further down bring the total to
    // 1.2, past the second the sale's icon waits.
    step(30, 1.f / 60.f);
    EXPECT_TRUE(icons[0]->isVisible());
    EXPECT_FALSE(icons[1]->isVisible()) << "half a second in, the sale's coins still wait";
    step(42, 1.f / 60.f);
    EXPECT_TRUE(icons[1]->isVisible());
    EXPECT_EQ(queued(CommToy::kTbToyMapObjectSell).size(), 1u);
}

}  // namespace
}  // namespace toy_detail_test
