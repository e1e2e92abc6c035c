// The expansion plot and its panel on a town stage over the content map, touched through the stage's
// dispatcher: the visibility range, one panel per plot, the hit test, the panel's counts and zoom, the
// purchase with what it takes and sends, the removal sequence stepped frame by frame, the notice bubble.
#include <gtest/gtest.h>

#include <json/value.h>

#include <string>
#include <utility>
#include <vector>

#include "Comm/Comm.h"
#include "Comm/CommRecords.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbSocialRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Frame/STR.h"
#include "MapEdit/MapObjectDeleteUI.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "TownObject/MapExpand.h"
#include "TownObject/MapExpandUI.h"
#include "TownObject/Obstacle.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "UI/UnlockInfoUI.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

// SetUp repeats these ids as plain numbers in its JSON rows, so an id changed here must be changed
// there too. The unlock levels are chosen against the player level of 10 set by own() and a range
// of 3: 13 is the last level still in range, 14 the first outside it.
enum PlotId : int {
    kOpenable = 8901,   // unlock level 5: gems 20 and five items at 30 coins each
    kSeenFromAfar = 8902,  // unlock level 13
    kOutOfSight = 8903,    // unlock level 14
    kCoinPriced = 8904,    // unlock level 5: coins 100 and five items at 30 coins each
    kSmall = 8905,         // 2 x 2, unlock level 5
    kRock = 5901,          // an obstacle
};
// Priced in SetUp at 30 of currency type 2, which the tests read back as CURRENCY_COIN, so three
// missing items cost 90 coins.
constexpr int kItem = 7190;

using testkit::json;

// Fills the data tables, builds the town stage on them and gives each test helpers to place plots,
// tap tiles and read back panels, message boxes and queued requests. The player starts at level 10
// with empty pockets; tests that need gems, coins or items call own() first.
class MapExpandTest : public town_test::StageFixture {
protected:
    // The tables are loaded before the stage is built, and every object made later through stand()
    // looks its record up in them. A fatal assertion in here keeps the test body from running, so
    // tests may use stage and map without checking them.
    void SetUp() override {
        StageFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        const std::string base = engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json");
        // The visibility range comes from the content's factor list rather than from a number in
        // the test, which is why the first test asserts its value before relying on it.
        data->loadFactor(SafeJson::member(json(base), "factor_list"));
        data->setTbObject(json(R"([
            {"object_id": 8901, "object_type": "EXPAND", "object_resource_code": "map_expand_01", "unlock_level": 5},
            {"object_id": 8902, "object_type": "EXPAND", "object_resource_code": "map_expand_01", "unlock_level": 13},
            {"object_id": 8903, "object_type": "EXPAND", "object_resource_code": "map_expand_01", "unlock_level": 14},
            {"object_id": 8904, "object_type": "EXPAND", "object_resource_code": "map_expand_01", "unlock_level": 5},
            {"object_id": 8905, "object_type": "EXPAND", "object_resource_code": "test_plot_2x2", "unlock_level": 5},
            {"object_id": 5901, "object_type": "OBSTACLE", "object_resource_code": "obstacle_stone"}])"));
        data->setTbItem(json(R"([{"item_id": 7190, "item_code": "test_shovel", "type": "EXPAND",
                                   "currency_type_id": 2, "currency_value": 30}])"));
        Json::Value prices(Json::arrayValue);
        for (int id : {kOpenable, kSeenFromAfar, kOutOfSight, kCoinPriced, kSmall}) {
            Json::Value entry;
            entry["object_id"] = id;
            entry["price_list"] = json(R"([{"type": "CURRENCY", "type_id": 1, "value": 20},
                                           {"type": "ITEM", "type_id": 7190, "value": 5}])");
            // Swapping the gem line for coins makes the price and the missing items draw on one
            // currency, the situation OneCurrencyMustCoverThePriceAndTheMissingItemsTogether
            // needs.
            if (id == kCoinPriced) entry["price_list"][0u] = json(R"({"type": "CURRENCY", "type_id": 2, "value": 100})");
            prices.append(entry);
        }
        data->setMapExpandPriceList(prices);
        // Gives plot 8905 a 2 x 2 footprint, small enough for its cells to be listed by hand in
        // the hit test.
        testkit::addMapObjectLayout("test_plot_2x2", "map_expand", 2, 2);
        Json::Value texts;
        for (const char* key : {"COIN_LACK_POPUP", "GEM_LACK_POPUP"}) {
            Json::Value entry;
            entry["id"] = key;
            // Each text is its own key followed by the amount, so a test can look for a box by
            // exact wording, such as "COIN_LACK_POPUP 40".
            entry["name"] = std::string(key) + " %d";
            entry["type"] = "UI";
            texts["langinfo"].append(entry);
        }
        STR::setLangInfo(texts);

        stage = townStage(false);
        stage->createMapObjectDeleteUI();
        map = stage->getTownMapLayer();
        ASSERT_NE(map, nullptr);
        own(10, 0, 0, 0);
    }

    // Sets absolute amounts instead of adding to them, so a case in a loop starts from known
    // holdings whatever the case before it spent.
    static void own(int level, int gems, int coins, int items) {
        InventoryMgr* inventory = InventoryMgr::instance();
        inventory->setLevel(level);
        inventory->setCurrency(CURRENCY_GEM, gems, 0);
        inventory->setCurrency(CURRENCY_COIN, coins, 0);
        inventory->setItemCount(kItem, items, 1);
    }

    // The record's object made by the map's factory, standing at the tile as the server placed it.
    template <class Kind>
    Kind* stand(int objectId, int column, int row, int64_t parentClientActionId = 0) {
        // The factory picks the class from the record's type, so the cast gives null when the
        // record is missing or makes another kind of object. Callers that assert on the result
        // catch a wrong table row here.
        auto* object = dynamic_cast<Kind*>(map->addMapObject(DataMgr::instance()->getTbObject(objectId), 0));
        if (!object) return nullptr;
        // The id is raised before use, so the first object gets 301 and no two objects of a test
        // share one. Lookups in the map and the parent link below both depend on that.
        Json::Value record = testkit::placedAt(++nextClientActionId, column, row);
        // A non-zero parent is the client action id of the plot the object stands in; the removal
        // test uses it to put a rock inside a plot.
        record["parent_client_action_id"] = static_cast<Json::Int64>(parentClientActionId);
        EXPECT_TRUE(object->deserialize(record));
        return object;
    }

    Vec2 screenOfTile(int column, int row) const { return testkit::screenOfTile(map, column, row); }

    // A tap on the tile, then time for the camera to settle (it holds touches while it eases).
    void tapTile(int column, int row) {
        testkit::tapAt(screenOfTile(column, row));
        stepSeconds(1.0);
    }

    // Counts in the node tree instead of asking the plot, because getExpandUI() gives a single
    // pointer and could not reveal a second panel. The panels are looked for one level down, under
    // the plot's children.
    static int panelsOn(MapExpand* plot) {
        int panels = 0;
        for (engine::Node* node : plot->getChildren()) {
            panels += static_cast<int>(testkit::childrenOf<MapExpandUI>(node).size());
        }
        return panels;
    }

    // Gives null both when no node has the name and when the node found is not a label.
    static engine::Label* label(MapExpandUI* panel, const char* name) {
        return dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(panel, name));
    }

    // The timeline running, or the last one to complete.
    static std::string played(MapExpandUI* panel) {
        // The running name is null once a timeline has ended, and tests may read it after short or
        // long waits. Falling back to the last completed one gives the same answer in both cases.
        const char* name = panel->getAnimationManager()->getRunningSequenceName();
        return name ? name : panel->getAnimationManager()->getLastCompletedSequenceName();
    }

    // The queued removal actions, by name, each with its object list.
    static std::vector<std::pair<std::string, Json::Value>> queuedRemovals() {
        std::vector<std::pair<std::string, Json::Value>> removals;
        for (const _INPUT_DATA& request : Comm::viewQueues().requests) {
            const std::string name = SafeJson::getString(request.action, "name");
            // A prefix match at position 0 takes in both "tb_object_delete" and
            // "tb_object_delete_cost", so a test can tell from the name which of the two was
            // queued.
            if (name.rfind("tb_object_delete", 0) == 0) removals.emplace_back(name, request.action);
        }
        return removals;
    }

    // Compares the whole text and gives null when no box matches, which the tests also use to show
    // that a box was not offered.
    MsgBox* messageBox(const std::string& text) const {
        for (MsgBox* box : testkit::childrenOf<MsgBox>(stage)) {
            if (box->getMessage() == text) return box;
        }
        return nullptr;
    }

    StageTown* stage = nullptr;
    TownMapLayer* map = nullptr;
    int64_t nextClientActionId = 300;
};

// At level 10 with a range of 3, the plot unlocking at 13 opens its panel and the one at 14 does
// not. The panel that opens is still the locked look, since 13 is above the player's level.
TEST_F(MapExpandTest, OnlyPlotsWithinTheVisibilityRangeOpenTheirPanel) {
    // Both cases are computed from this value; with another range in the content they would test
    // nothing useful, so the test ends here.
    ASSERT_EQ(DataMgr::instance()->getExpandVisibieLevelRange(), 3);
    struct Case {
        int plot;
        bool opens;
    };
    for (const Case& c : {Case{kOutOfSight, false}, Case{kSeenFromAfar, true}}) {
        SCOPED_TRACE(c.plot);
        MapExpand* plot = stand<MapExpand>(c.plot, 12, 82);
        ASSERT_NE(plot, nullptr);
        // The plot stands at (12, 82), and two rows down is one tile along the diagonal, so this
        // tap lands on a cell inside the plot and not on its origin.
        tapTile(12, 84);
        // Beyond the range the unlock message says why, and nothing is selected.
        EXPECT_EQ(UnlockInfoUI::g_unlockInfoUI && UnlockInfoUI::g_unlockInfoUI->getMsg() == STR::getUIText("EXPAND_UNABLE"),
                  !c.opens);
        EXPECT_EQ(plot->inMovable(), c.opens);
        EXPECT_EQ(stage->getMapObjectDeleteUI()->isVisible(), c.opens);
        // Fatal, because the block below dereferences the panel in the case that opens it.
        ASSERT_EQ(plot->getExpandUI() != nullptr, c.opens);
        if (c.opens) {
            // Still below the unlock level: greyed, without the item picture, the layout's counts kept.
            MapExpandUI* panel = plot->getExpandUI();
            EXPECT_EQ(played(panel), "disable");
            EXPECT_FALSE(CommonUtil::findNodeByNameRecursive(panel, "item_effect")->isVisible());
            EXPECT_EQ(label(panel, "count")->getString(), "0");
            EXPECT_EQ(label(panel, "count_total")->getString(), "0");
            EXPECT_FALSE(panel->mapExpanded());
            EXPECT_TRUE(queuedRemovals().empty());
        }
        // The message is reached through a global, so one left over from the 8903 case would be
        // read again in the 8902 case, where none is expected.
        if (UnlockInfoUI::g_unlockInfoUI) UnlockInfoUI::g_unlockInfoUI->removeFromParent();
        stage->closeMapObjectDeleteUI();
        plot->stopBling();
        // The next case stands its plot on the same tile, so the selection is closed and this plot
        // taken out first.
        plot->removeFromParent();
        stepSeconds(0.5);
    }
}

// Taps three times with a pause of a second after each, then counts panels in the tree, since a
// replaced panel left behind would not show in getExpandUI().
TEST_F(MapExpandTest, TouchingAPlotAgainKeepsItsOnePanel) {
    own(10, 0, 0, 0);
    MapExpand* plot = stand<MapExpand>(kOpenable, 12, 82);
    for (int touch = 0; touch < 3; ++touch) tapTile(12, 84);
    EXPECT_NE(plot->getExpandUI(), nullptr);
    EXPECT_EQ(panelsOn(plot), 1);
}

TEST_F(MapExpandTest, TheTouchedTileMustBeOneOfTheCellsWithinReach) {
    MapExpand* plot = stand<MapExpand>(kSmall, 5, 50);
    ASSERT_NE(plot, nullptr);
    struct Case {
        int column, row;
        bool hit;
    };
    // Cells (5, 50), (4, 51), (5, 51), (5, 52); two rows down is one tile along the diagonal.
    for (const Case& c : {Case{5, 52, true}, Case{4, 51, true}, Case{5, 50, true}, Case{6, 52, false},
                          Case{5, 53, false}, Case{9, 50, false}}) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
        // The hit test works with the touched tile kept by the stage, and no touch is dispatched
        // here, so the tile is refreshed by hand before each query. The assertion after it makes
        // sure the screen point maps back to the intended tile, so a miss can be blamed on the
        // plot.
        stage->refreshTouchedTilePos(screenOfTile(c.column, c.row));
        ASSERT_EQ(stage->getTouchedTilePos(), Vec2(c.column, c.row));
        EXPECT_EQ(plot->isSelected(screenOfTile(c.column, c.row)), c.hit);
    }
    // Tile (5, 52) was a hit above, so visibility is the one thing that differs in the query that
    // follows.
    plot->setVisible(false);
    stage->refreshTouchedTilePos(screenOfTile(5, 52));
    EXPECT_FALSE(plot->isSelected(screenOfTile(5, 52)));
}

TEST_F(MapExpandTest, ThePanelShowsOwnedOverNeededAndPricesTheMissingItems) {
    MapExpand* plot = stand<MapExpand>(kOpenable, 12, 82);
    // A panel fresh from the layout, on which no counts have been set. Filling a panel moves its
    // labels, so the layout's own middle position has to be read from this one.
    MapExpandUI* unfilled = MapExpandUI::createByCCB();
    ASSERT_NE(unfilled, nullptr);
    const float middleX = label(unfilled, "count_mid")->getPositionX();
    struct Case {
        int owned;
        const char* shown;
        const char* timeline;
        std::vector<MapExpandUI::CurrencyAmount> missing;
    };
    // Five items are needed. With 1234 the count is capped to "x999+", while 999 is still written
    // out; with 2 owned, three are missing at 30 coins each, which gives the 90 coins and the
    // disabled look.
    for (const Case& c : {Case{1234, "x999+", "basic", {}}, Case{999, "999", "basic", {}},
                          Case{2, "2", "disable", {{CURRENCY_COIN, 90}}}}) {
        SCOPED_TRACE(c.owned);
        // 25 gems cover the price of 20 and 100 coins cover the 90 for missing items, so isLack()
        // stays false in all three cases even where isCost() is true.
        own(10, 25, 100, c.owned);
        plot->showExpandItemUI();
        MapExpandUI* panel = plot->getExpandUI();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(label(panel, "count")->getString(), c.shown);
        EXPECT_EQ(label(panel, "count_disabled")->getString(), c.shown);
        EXPECT_EQ(label(panel, "count_total")->getString(), "5");
        EXPECT_EQ(played(panel), c.timeline);
        EXPECT_EQ(panel->isCost(), !c.missing.empty());
        EXPECT_EQ(panel->getInsufficientCurrency(), c.missing);
        EXPECT_FALSE(panel->isLack());
        EXPECT_EQ(panel->getCurrencyType(), CURRENCY_GEM);
        EXPECT_EQ(panel->getCurrencyNecessary(), 20);
        // The row of the look shown is centred where the layout put the middle label.
        engine::Label* first = label(panel, c.missing.empty() ? "count" : "count_disabled");
        engine::Label* middle = label(panel, "count_mid");
        engine::Label* last = label(panel, "count_total");
        EXPECT_TRUE(first->isVisible());
        // A label's edges follow from its anchor: at x 50, 20 wide and anchored at 0.5, it runs
        // from 40 to 60. The midpoint of the row's outer edges is compared, so labels of different
        // widths still have to balance around the middle.
        const float left = first->getPositionX() - first->getContentSize().width * first->getAnchorPoint().x;
        const float right = last->getPositionX() + last->getContentSize().width * (1.f - last->getAnchorPoint().x);
        EXPECT_NEAR((left + right) / 2.f, middleX, 0.01f);
        EXPECT_LT(first->getPositionX(), middle->getPositionX());
        EXPECT_LT(middle->getPositionX(), last->getPositionX());
        // Closed and given a frame, so that the next case shows the panel anew with its own item
        // count.
        plot->hideExpandItemUI();
        step();
    }
}

// Owning 2 of 5 items, the player pays 3 x 30 = 90 of 100 coins for the rest and 20 of 25 gems for
// the plot, which leaves 10 coins, 5 gems and no items. Buying the missing items is what turns the
// request into "tb_object_delete_cost"; with all items owned the plain name is queued.
TEST_F(MapExpandTest, BuyingMissingItemsTakesTheirCurrencyThePriceAndTheOwnedItemsAndSendsTheCostedRemoval) {
    own(10, 25, 100, 2);
    MapExpand* plot = stand<MapExpand>(kOpenable, 12, 82);
    plot->showExpandItemUI();
    ASSERT_TRUE(plot->getExpandUI()->mapExpanded());
    InventoryMgr* inventory = InventoryMgr::instance();
    EXPECT_EQ(inventory->getCurrency(CURRENCY_COIN), 10);
    EXPECT_EQ(inventory->getCurrency(CURRENCY_GEM), 5);
    EXPECT_EQ(inventory->getItemCount(kItem), 0);
    const auto removals = queuedRemovals();
    // Fatal, because the entry below is read from the first removal. It is a reference into this
    // list, so the list has to outlive it.
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].first, "tb_object_delete_cost");
    const Json::Value& entry = removals[0].second["data"]["object_list"][0u];
    EXPECT_EQ(SafeJson::getInt64(entry, "client_action_id"), plot->getClientActionId());
    EXPECT_EQ(SafeJson::getInt(entry, "object_id"), kOpenable);
}

// The plot asks 100 coins and the three missing items 90, together 190. With 150 the purchase is
// refused whole: coins, items and request queue all stay as they were. With exactly 190 it goes
// through and leaves nothing.
TEST_F(MapExpandTest, OneCurrencyMustCoverThePriceAndTheMissingItemsTogether) {
    struct Case {
        int coins;
        bool bought;
        int coinsAfter;
        int itemsAfter;
    };
    // 100 coins of price and 90 for three missing items: 150 covers each alone but not both.
    for (const Case& c : {Case{150, false, 150, 2}, Case{190, true, 0, 0}}) {
        SCOPED_TRACE(c.coins);
        own(10, 0, c.coins, 2);
        MapExpand* plot = stand<MapExpand>(kCoinPriced, 12, 82);
        plot->showExpandItemUI();
        EXPECT_EQ(plot->getExpandUI()->mapExpanded(), c.bought);
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), c.coinsAfter);
        EXPECT_EQ(InventoryMgr::instance()->getItemCount(kItem), c.itemsAfter);
        // The refused case runs first and queues nothing, so the single removal counted afterwards
        // belongs to the second case.
        EXPECT_EQ(queuedRemovals().size(), c.bought ? 1u : 0u);
        // The offer names the shortfall of the combined cost, 190 - 150 = 40.
        MsgBox* offer = messageBox("COIN_LACK_POPUP 40");
        EXPECT_EQ(offer != nullptr, !c.bought);
        if (offer) offer->removeFromParent();
        plot->removeFromParent();
    }
}

TEST_F(MapExpandTest, ThePanelKeepsItsSizeOnScreenAtEveryZoom) {
    MapExpand* plot = stand<MapExpand>(kOpenable, 12, 82);
    plot->showExpandItemUI();
    engine::Node* zoomFree = plot->getExpandUI()->getChildByTag(MapExpandUI::kZoomFreeTag);
    ASSERT_NE(zoomFree, nullptr);
    // The expected scales fit 1 + 2 x (1 - zoom), held at 1 from below: zoom 0.25 gives 2.5 and
    // 0.62 gives 1.76, while 1.4 would give 0.2 and stays at 1.
    for (const std::pair<float, float>& c : {std::pair<float, float>{0.25f, 2.5f}, {0.62f, 1.76f}, {1.f, 1.f}, {1.4f, 1.f}}) {
        SCOPED_TRACE(c.first);
        map->setMapScale(c.first);
        // The scale is read after a frame has run with the new map scale.
        step();
        EXPECT_NEAR(zoomFree->getScale(), c.second, 1e-4f);
    }
}

// Steps through a whole removal: purchase and touch lock, item drop, excavation under the full
// screen effect, then the plot's departure and the closing box. Run twice, since a panel without
// the drop timeline must go straight to the excavation instead of waiting for an end that cannot
// come.
TEST_F(MapExpandTest, ConfirmedOpeningLocksTouchesUntilThePlotLeavesAndShowsWhatStoodInside) {
    struct Case {
        const char* panel;    // the panel's layout: the content's, or one without the drop timeline
        double dropSeconds;   // how long the item drop plays before the excavation
    };
    for (const Case& c : {Case{"content", 0.6}, Case{"no item_drop", 0.0}}) {
        SCOPED_TRACE(c.panel);
        if (c.dropSeconds == 0.0) {
            // This stub takes the place of the content's panel layout, so its case has to come
            // after the one that plays the content's timelines.
            testkit::addLayoutFile(MapExpandUI::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer",
                "class": "MapExpandUI"}, "timelines": [{"name": "basic", "duration": 0.2}]})");
        }
        // All five items are owned, so no coins are needed and the plain "tb_object_delete" goes
        // out; 25 - 20 leaves the 5 gems checked below.
        own(10, 25, 0, 5);
        MapExpand* plot = stand<MapExpand>(kOpenable, 12, 82);
        auto* rock = stand<Obstacle>(kRock, 13, 86, plot->getClientActionId());
        ASSERT_NE(rock, nullptr);
        // The rock starts hidden, so its being visible at the end can be put down to the opening.
        map->hideObstacleObject();
        ASSERT_FALSE(rock->isVisible());
        tapTile(12, 84);
        ASSERT_NE(plot->getExpandUI(), nullptr);

        ASSERT_TRUE(plot->deleteObject());
        EXPECT_EQ(plot->getRemoveState(), 1);
        ASSERT_FALSE(queuedRemovals().empty());
        // Takes the newest removal, because the queue may still hold the one from the case before.
        EXPECT_EQ(queuedRemovals().back().first, "tb_object_delete");
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 5);
        EXPECT_TRUE(stage->isAllTouchLocked());
        // A touch meanwhile reaches nothing.
        testkit::tapAt(screenOfTile(12, 84));
        // Stops 0.1 s before the drop ends, at 0.5 s of 0.6. The effect must be absent then, while
        // the panel without a drop must already show it. The tap before this goes through testkit,
        // as tapTile() would run a full second and skip past these moments.
        stepSeconds(c.dropSeconds - 0.1 > 0 ? c.dropSeconds - 0.1 : 0.0);
        EXPECT_TRUE(stage->isAllTouchLocked());
        EXPECT_EQ(stage->getChildByTag(StageTag::kFullScreenEffect) != nullptr, c.dropSeconds == 0.0);
        // Crosses the end of the drop: the excavation is now about 0.1 s old in the first case and
        // 0.2 s in the second, so both are under way and the plot is still in the scene.
        stepSeconds(0.2);
        EXPECT_NE(stage->getChildByTag(StageTag::kFullScreenEffect), nullptr);
        EXPECT_EQ(plot->getExpandUI(), nullptr);
        EXPECT_TRUE(stage->isAllTouchLocked());
        ASSERT_NE(plot->getParent(), nullptr);

        // 0.4 s after the excavation: touches back, the rock shown, the plot gone, the box 2 s later.
        stepSeconds(0.4);
        EXPECT_FALSE(stage->isAllTouchLocked());
        EXPECT_TRUE(rock->isVisible());
        EXPECT_EQ(map->getMapObject(plot->getClientActionId()), nullptr);
        EXPECT_TRUE(map->getMapExpandObjectList().empty());
        MsgBox* box = messageBox(STR::getUIText("EXPAND_COMPLETE"));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isOpen());
        // The box came within the last 0.25 s.
        stepSeconds(1.7);
        EXPECT_FALSE(box->isOpen());
        // The box is at most about 0.25 s old before the two waits. After 1.7 s it is still short
        // of its 2 s, and after another 0.6 s it is past them in both cases.
        stepSeconds(0.6);
        EXPECT_TRUE(box->isOpen());
        // Removed so that the next case finds its own box by this text and not this opened one.
        box->removeFromParent();
        rock->removeFromParent();
    }
}

// The bubble's owner is held in one static slot shared by all plots: the first to ask gets it, and
// a second request is ignored until the owner hides its bubble or leaves the scene.
TEST_F(MapExpandTest, OneBubbleAtATimeAndNoneWhileVisitingAFriend) {
    MapExpand* first = stand<MapExpand>(kOpenable, 12, 82);
    MapExpand* second = stand<MapExpand>(kCoinPriced, 5, 50);
    first->showExpandableIcon();
    second->showExpandableIcon();
    EXPECT_EQ(MapExpand::getExpandableIconObject(), first);
    EXPECT_NE(first->getChildByTag(MapExpand::kNoticeTag), nullptr);
    EXPECT_EQ(second->getChildByTag(MapExpand::kNoticeTag), nullptr);

    // The bubble's plot leaving the scene lets another take the bubble.
    first->removeFromParent();
    EXPECT_EQ(MapExpand::getExpandableIconObject(), nullptr);
    second->showExpandableIcon();
    EXPECT_EQ(MapExpand::getExpandableIconObject(), second);

    second->hideExpandableIcon();
    EXPECT_EQ(second->getChildByTag(MapExpand::kNoticeTag), nullptr);
    // Another user id than the player's own makes this a visit. The bubble was hidden just before
    // and the slot is free, so only the visit can keep it from showing.
    EnvMgr::instance()->setUserId(2002);
    second->showExpandableIcon();
    EXPECT_EQ(second->getChildByTag(MapExpand::kNoticeTag), nullptr);
}

// Each case falls one short in a single respect: level 4 of 5, 19 gems of 20, 4 items of 5. The
// last meets all three exactly. Whether the level was reached is reported apart from the result,
// so it is true for the two cases that fail on price alone.
TEST_F(MapExpandTest, TheUnlockTestAsksForTheLevelThenEveryPriceLine) {
    MapExpand* plot = stand<MapExpand>(kOpenable, 12, 82);
    struct Case {
        int level, gems, items;
        bool unlockable, levelReached;
    };
    for (const Case& c : {Case{4, 99, 9, false, false}, Case{5, 19, 9, false, true}, Case{5, 20, 4, false, true},
                          Case{5, 20, 5, true, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.gems) + " " + std::to_string(c.items));
        own(c.level, c.gems, 0, c.items);
        // Starts as the opposite of what is expected, so a call that leaves the output unwritten
        // fails the check.
        bool levelReached = !c.levelReached;
        EXPECT_EQ(plot->checkUnlockable(&levelReached), c.unlockable);
        EXPECT_EQ(levelReached, c.levelReached);
    }
}

// The content's plots: a currency and a priced item line each, at two unlock levels, and the range.
class MapExpandContentTest : public testkit::GameTest {};

// Checks the shipped base data, not rows made up for a test: each plot has a currency line first
// and an item line second, and the item has a price of its own, without which missing items could
// not be bought.
TEST_F(MapExpandContentTest, EachPlotOfTheBaseDataHasACurrencyAndAPricedItemLine) {
    const Json::Value base = json(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"));
    DataMgr* data = DataMgr::instance();
    data->loadFactor(SafeJson::member(base, "factor_list"));
    data->setTbObject(SafeJson::member(base, "tb_object"));
    data->setTbItem(SafeJson::member(base, "tb_base_item"));
    data->setMapExpandPriceList(SafeJson::member(base, "tb_object_price_expand_list"));
    EXPECT_EQ(data->getExpandVisibieLevelRange(), 3);
    // Collected in table order, so the comparison at the end asks that the first plot listed
    // unlocks earlier than the last.
    std::vector<int> unlockLevels;
    for (const Json::Value& row : SafeJson::member(base, "tb_object")) {
        const int id = SafeJson::getInt(row, "object_id");
        const TbObject* record = data->getTbObject(id);
        if (!record || record->getType() != TbObject::EXPAND) continue;
        SCOPED_TRACE(id);
        unlockLevels.push_back(record->getUnlockLevel());
        const MapExpandPrice* price = data->getMapExpandPriceInfo(id);
        ASSERT_NE(price, nullptr);
        // The exact size guards the two indexed reads below and fixes the order of the lines.
        ASSERT_EQ(price->prices.size(), 2u);
        EXPECT_EQ(price->prices[0].type, MapExpandPrice::Price::kCurrency);
        EXPECT_GT(price->prices[0].value, 0);
        EXPECT_EQ(price->prices[1].type, MapExpandPrice::Price::kItem);
        const TbItem* item = data->getTbItem(price->prices[1].typeId);
        ASSERT_NE(item, nullptr);
        EXPECT_GT(item->getCurrencyTypeId(), 0);
        EXPECT_GT(item->getCurrencyValue(), 0);
    }
    // Fatal because front() and back() need a non-empty vector, and with a single plot they would
    // be the same element.
    ASSERT_GE(unlockLevels.size(), 2u);
    EXPECT_LT(unlockLevels.front(), unlockLevels.back());
}

}  // namespace
