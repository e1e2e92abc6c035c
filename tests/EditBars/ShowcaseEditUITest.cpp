// The edit bar of showcases and toy factories on a town stage, read from its packaged layout: the panel of
// each building state, the rows of a showcase, storing, selling and the upgrade offer.
#include <gtest/gtest.h>

#include <string>

#include "Showcase/Showcase.h"
#include "Showcase/ShowcaseEditUI.h"
#include "Showcase/ShowcaseUpgradePopup.h"
#include "ToyBuilding/ToyBuildingSalePopup.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyFactory/ToyFactoryUpgradePopup.h"
#include "UI/LayersAndTags.h"
#include "UI/ShopShowcaseInfoPopup.h"
#include "Util/TimeUtil.h"
#include "engine/sprites/Scale9Sprite.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/EditBars/EditBarFixture.h"
#include "tests/support/NodeReads.h"

namespace editbars_test {
namespace {

// Tests the one bar shared by showcases and toy factories. Most tests place a building, call
// edit() to let the stage show the bar, then call the bar's handlers directly with a null sender
// instead of tapping its buttons.
class ShowcaseEditUITest : public EditBarFixture {
protected:
    void SetUp() override {
        EditBarFixture::SetUp();
        bar = stage->getShowcaseEditUI();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // bar without checking it.
        ASSERT_NE(bar, nullptr);
    }
    // The object selected for editing, as the stage shows its bar.
    void edit(MapObject* object) {
        // Callers hand over the result of place() or showcase() unchecked, so a building that
        // could not be made is reported here. The assertion ends only this helper, not the test.
        ASSERT_NE(object, nullptr);
        stage->showMapObjectEditUI(object);
        ASSERT_TRUE(bar->isVisible());
        // The bar is one shared object, so being visible does not prove that it has moved on to
        // this building.
        ASSERT_EQ(bar->getMapObject(), object);
    }
    Showcase* showcase(int objectId, int slots, int toys, const Json::Value& state = Json::Value()) {
        auto* placed = place<Showcase>(objectId, 20, 700, state);
        if (!placed) return nullptr;
        // The count is given by the test rather than by the balance rows, which lets a level 1
        // showcase have three slots although its row says two. It is set before the toys go in.
        placed->setSlotCount(slots);
        // Toy ids start at 800, clear of the showcase's own id 700.
        for (int index = 0; index < toys; ++index) placed->addToy(toy(800 + index), false);
        return placed;
    }
    bool ticking() const { return bar->isScheduled(schedule_selector(MapObjectEditUI::update)); }

    ShowcaseEditUI* bar = nullptr;
};

// One building state and the timeline expected for it. The slot and toy counts together decide
// whether it is empty, full or has room: 2 slots with 2 toys is full, 3 slots with 1 toy has room.
struct PanelCase {
    const char* label;
    int objectId;
    int level;
    int slots;
    int toys;
    // REG is a building added to the map without a saved record; its row's slot and toy counts are
    // not applied.
    enum State { OPEN, REG, BUILDING, UPGRADING } state;
    const char* panel;
    // Whether the bar must have its update scheduled. Showcases holding toys need it as well as
    // the timed states, while the factory rows here do not.
    bool ticking;
};

// One row per rule (and each rule's variant without the next level's upgrade row).
const PanelCase kPanels[] = {
    {"rule 1: not registered yet", kShowcase, 1, 2, 0, PanelCase::REG, "move", false},
    {"rule 2: factory without a free slot", kFactory, 1, 0, 0, PanelCase::OPEN, "choice_no_coin", false},
    {"rule 2: at the top level", kFactory, 2, 0, 0, PanelCase::OPEN, "choice_no_coin_lv_max", false},
    {"rule 3: factory with a free slot", kFactory, 1, 2, 0, PanelCase::OPEN, "choice_no_coin_toy_ball", false},
    {"rule 3: at the top level", kFactory, 2, 2, 0, PanelCase::OPEN, "choice_no_coin_toy_ball_lv_max", false},
    {"rule 4: upgrading, full", kShowcase, 1, 1, 1, PanelCase::UPGRADING, "upgrade", true},
    {"rule 4: upgrading with room", kShowcase, 1, 2, 0, PanelCase::UPGRADING, "upgrade_no_toy", true},
    {"rule 5: no toy", kShowcase, 1, 2, 0, PanelCase::OPEN, "deco_basic", false},
    {"rule 5: at the top level", kShowcase, 3, 2, 0, PanelCase::OPEN, "deco_basic_lv_max", false},
    {"rule 6: full", kShowcase, 1, 2, 2, PanelCase::OPEN, "choice_basic", true},
    {"rule 6: without upgrade rows", kPlainShowcase, 1, 2, 2, PanelCase::OPEN, "choice_basic_lv_max", true},
    {"rule 7: toys and room", kShowcase, 1, 3, 1, PanelCase::OPEN, "choice_basic_toy_ball", true},
    {"rule 7: at the top level", kShowcase, 3, 3, 1, PanelCase::OPEN, "choice_basic_toy_ball_lv_max", true},
    {"rule 8: under construction", kShowcase, 1, 2, 0, PanelCase::BUILDING, "object_build", true},
};

// Walks the table with one bar, so it also shows that a panel does not carry over from the row
// before. Rows ending in _lv_max are those with no upgrade row for the next level: the factory at
// level 2, the red showcase at 3 and the plain one at 1.
TEST_F(ShowcaseEditUITest, EachBuildingStateShowsItsPanel) {
    int64_t id = 700;
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.label);
        Json::Value state;
        state["object_level"] = c.level;
        // The assignment replaces the whole state, so the level has to be written again. The comma
        // keeps both steps under the one condition.
        if (c.state == PanelCase::BUILDING) state = underConstruction(), state["object_level"] = c.level;
        if (c.state == PanelCase::UPGRADING) state = upgrading(), state["object_level"] = c.level;
        MapObject* object = nullptr;
        if (c.objectId == kFactory) {
            auto* factory = place<ToyFactory>(kFactory, 20, ++id, state);
            ASSERT_NE(factory, nullptr);
            // Zero slots stands for a factory with nothing free, two for one with room; no toys
            // are added in either case.
            factory->setSlotCount(c.slots);
            object = factory;
        } else if (c.state == PanelCase::REG) {
            // Placed from the shop: the server does not know it yet.
            object = stage->getTownMapLayer()->addMapObject(DataMgr::instance()->getTbObject(c.objectId), c.level);
            ASSERT_NE(object, nullptr);
            // Guards the row itself: had the object counted as registered, the panel check would
            // be testing another rule.
            ASSERT_TRUE(object->isBeforeReg());
        } else {
            Showcase* placed = place<Showcase>(c.objectId, 20, ++id, state);
            ASSERT_NE(placed, nullptr);
            placed->setSlotCount(c.slots);
            // Ten ids are set aside per building, so toys of different rows never share one:
            // building 709 holds toys 7090 and 7091.
            for (int index = 0; index < c.toys; ++index) placed->addToy(toy(id * 10 + index), false);
            object = placed;
        }
        edit(object);
        EXPECT_EQ(running(bar), c.panel);
        EXPECT_EQ(ticking(), c.ticking);
        stage->closeMapObjectEditUI();
        // Closing must stop the update whether or not this panel had started it, or it would go on
        // running for a building that is removed next.
        EXPECT_FALSE(ticking());
        object->removeFromMap();
    }
}

TEST_F(ShowcaseEditUITest, AShowcaseShowsItsNameLevelCapacityCoinsAndColour) {
    Showcase* placed = showcase(kShowcase, 3, 0);
    ASSERT_NE(placed, nullptr);
    // Above the level 1 capacity of 800 on purpose, so the displayed figure shows the cap and not
    // the stored amount.
    placed->setfixedAutogenCoin(1250);
    edit(placed);
    EXPECT_EQ(text(bar, "name"), "Bear showcase Lv.1");
    // Three comes from the slot count set on the showcase; the level 1 balance row says two.
    EXPECT_EQ(text(bar, "lbl_capacity"), "Toys : 3");
    EXPECT_EQ(text(bar, "lbl_coin"), "800") << "the waiting coins stop at the level's capacity";
    // The name starts 8 units to the right when the colour mark is visible and at 0 when it is
    // hidden, as the factory test checks.
    EXPECT_FLOAT_EQ(member(bar, "name")->getPositionX(), 8.f);
    EXPECT_TRUE(member(bar, "icon_color")->isVisible());
    EXPECT_TRUE(shows(bar, "icon_color", "mark_red_big_outline_icon.png"));
    EXPECT_TRUE(member(bar, "node_capacity")->isVisible());
}

TEST_F(ShowcaseEditUITest, AToyFactoryHasNoColourMarkAndItsNameStandsAtZero) {
    auto* factory = place<ToyFactory>(kFactory, 20, 701);
    edit(factory);
    // Object 20 has no entry in the language table, so the name is built from its id; the level is
    // still added.
    EXPECT_EQ(text(bar, "name"), "OBJECT_20 Lv.1");
    EXPECT_FLOAT_EQ(member(bar, "name")->getPositionX(), 0.f);
    EXPECT_FALSE(member(bar, "icon_color")->isVisible());
}

TEST_F(ShowcaseEditUITest, AShowcaseWithoutItsColourRowShowsTheMarkOfAllColours) {
    // Object 12 is a showcase without a colour row. Its mark stays visible but switches to the
    // general image, unlike the factory's, which is hidden.
    edit(showcase(kPlainShowcase, 2, 0));
    EXPECT_TRUE(member(bar, "icon_color")->isVisible());
    EXPECT_TRUE(shows(bar, "icon_color", "mark_all_big_icon.png"));
}

TEST_F(ShowcaseEditUITest, TheFinishPriceShowsAtLeastOneGem) {
    edit(showcase(kShowcase, 2, 0, underConstruction()));
    // With 120 seconds left and a flash_gem of 0 in the record, the price still stops at one.
    EXPECT_EQ(text(bar, "cost_gem_count"), "1");
}

TEST_F(ShowcaseEditUITest, TheCountdownsEndClosesTheBar) {
    Showcase* placed = showcase(kShowcase, 2, 0, upgrading());
    edit(placed);
    // The panel opens before any update has run, so the label stays hidden instead of showing a
    // stale or empty time.
    EXPECT_FALSE(member(bar, "time")->isVisible()) << "the first tick shows it";
    step(3);
    EXPECT_TRUE(member(bar, "time")->isVisible());
    EXPECT_EQ(text(bar, "time"), TimeUtil::toString(90));
    // Exactly the end time, where 0 seconds remain. The bar must close on the next update rather
    // than show a zero.
    EnvMgr::instance()->setCurrentTime(kNow + 90);
    step(3);
    EXPECT_FALSE(bar->isVisible());
    // The bar lets go of the showcase as it closes, where the town hall's and toy box's bars keep
    // their building.
    EXPECT_EQ(bar->getMapObject(), nullptr);
}

TEST_F(ShowcaseEditUITest, TheCoinButtonCollectsWaitingCoinsAndIgnoresNone) {
    Showcase* placed = showcase(kShowcase, 2, 0);
    edit(placed);
    // With nothing to collect, the press must neither close the bar nor queue a request.
    bar->onCoin(nullptr);
    EXPECT_TRUE(bar->isVisible()) << "no coins: the bar stays";
    EXPECT_TRUE(queuedNames().empty());

    placed->setfixedAutogenCoin(30);
    bar->onCoin(nullptr);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(queuedNames(), std::vector<std::string>{"tb_map_object_get_coin_capacity"});
    // The coins are cleared as soon as the request is queued, without waiting for an answer, so a
    // second press would find none.
    EXPECT_EQ(placed->getFixedAutogenCoin(), 0);
}

// --- storing and selling -------------------------------------------------------------------------------------

TEST_F(ShowcaseEditUITest, SellingOrStoringAShowcaseWithCoinsWaitingSendsTheCoinsFirst) {
    struct Case {
        const char* action;
        const char* question;  // the keep message's; the sale asks through its popup
    };
    int64_t id = 700;
    // A null question selects the sale. The keep text also checks that the name is put on one
    // line, with its level, before it goes into the message.
    for (const Case& c : {Case{"tb_object_sell", nullptr}, Case{"tb_object_keep", "Put Bear showcase Lv.1 into storage?"}}) {
        SCOPED_TRACE(c.action);
        // Requests pile up over the two cases: the first starts at 0 and ends at 2, the second
        // starts at 2 and ends at 4.
        const std::size_t before = queuedNames().size();
        Showcase* placed = place<Showcase>(kShowcase, 20, ++id);
        ASSERT_NE(placed, nullptr);
        placed->setSlotCount(2);
        placed->setfixedAutogenCoin(75);
        edit(placed);
        if (!c.question) {
            bar->onDelete(nullptr);
            // The press alone only opens the popup; the sale itself happens in sellObject(),
            // called directly here in place of the popup's confirmation.
            ASSERT_NE(testkit::firstChildOf<ToyBuildingSalePopup>(stage), nullptr);
            bar->sellObject();
        } else {
            bar->onKeep(nullptr);
            MsgBox* box = testkit::firstChildOf<MsgBox>(stage);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->getMessage(), c.question);
            // Stands for the player's yes to the message, which by itself stores nothing.
            bar->doKeep();
        }
        const std::vector<std::string> names = queuedNames();
        // Exactly two new requests, coins and then the action. In the opposite order the coins
        // would be asked of a showcase already sold or stored.
        ASSERT_EQ(names.size(), before + 2);
        EXPECT_EQ(names[before], "tb_map_object_get_coin_capacity");
        EXPECT_EQ(names[before + 1], c.action);
        EXPECT_EQ(placed->getParent(), nullptr) << "off the map before the answer";
        EXPECT_FALSE(bar->isVisible());
    }
}

TEST_F(ShowcaseEditUITest, SellingAShowcaseThatHoldsToysIsIgnored) {
    // One toy in two slots: a single toy is enough to block the sale, the showcase need not be
    // full.
    edit(showcase(kShowcase, 2, 1));
    bar->onDelete(nullptr);
    // Neither a sale popup nor a message appears. A factory in the same position answers with an
    // error message instead.
    EXPECT_EQ(testkit::firstChildOf<ToyBuildingSalePopup>(stage), nullptr);
    EXPECT_EQ(testkit::firstChildOf<MsgBox>(stage), nullptr);
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(ShowcaseEditUITest, SellingAToyFactoryThatHoldsToysIsRefusedAsStoringIs) {
    auto* factory = place<ToyFactory>(kFactory, 20, 701);
    ASSERT_NE(factory, nullptr);
    factory->setSlotCount(2);
    Json::Value slot;
    slot["slot_id"] = 0;
    slot["map_object_client_action_id"] = 701;
    slot["client_action_id"] = 9001;
    // The toy was started 10 seconds ago and has 600 to go, so it is in the middle of being made.
    slot["reg_time"] = static_cast<Json::Int64>(kNow - 10);
    slot["start_time"] = static_cast<Json::Int64>(kNow - 10);
    slot["end_time"] = static_cast<Json::Int64>(kNow + 600);
    slot["status"] = "MAKING";
    slot["toy_id"] = kToyId;
    // Uses the same id and tile as the first placing, so this second read changes only what the
    // factory holds.
    Json::Value record = testkit::placedAt(701, 20, 30);
    record["object_level"] = 1;
    record["map_toy_list"].append(slot);
    factory->deserialize(record);
    // Set again so that the factory has two slots whatever the second read did to the count.
    factory->setSlotCount(2);
    // If the slot record were not taken in, the factory would be empty and the refusals below
    // would have no cause.
    ASSERT_FALSE(factory->isEmpty());
    edit(factory);

    for (const char* step : {"sell", "keep"}) {
        SCOPED_TRACE(step);
        if (std::string(step) == "sell")
            bar->onDelete(nullptr);
        else
            bar->onKeep(nullptr);
        MsgBox* box = testkit::firstChildOf<MsgBox>(stage);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMessage(), "Something went wrong.");
        // Taken away so that the second pass has to find a message of its own.
        box->removeFromParent();
    }
    EXPECT_EQ(testkit::firstChildOf<ToyBuildingSalePopup>(stage), nullptr);
    EXPECT_TRUE(queuedNames().empty());
    // Being refused must leave the factory on the map as well as the queue empty.
    EXPECT_NE(factory->getParent(), nullptr);
}

TEST_F(ShowcaseEditUITest, StoringIsRefusedWhileTheShowcaseHoldsToysOrUpgrades) {
    struct Case {
        const char* label;
        int toys;
        bool upgrade;
    };
    // Each case has just one obstacle, a toy without an upgrade or an upgrade without toys, so
    // each is shown to be enough alone.
    for (const Case& c : {Case{"holding a toy", 1, false}, Case{"upgrading", 0, true}}) {
        SCOPED_TRACE(c.label);
        Showcase* placed = showcase(kShowcase, 2, c.toys, c.upgrade ? upgrading() : Json::Value());
        edit(placed);
        bar->onKeep(nullptr);
        MsgBox* box = testkit::firstChildOf<MsgBox>(stage);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMessage(), "Something went wrong.");
        box->removeFromParent();
        // The edit is closed before its showcase leaves the map, and the next case then places
        // another under the same id and tile.
        stage->closeMapObjectEditUI();
        placed->removeFromMap();
    }
}

// --- the upgrade offer ---------------------------------------------------------------------------------------

TEST_F(ShowcaseEditUITest, TheUpgradeOfferOpensOnceAndEndsTheEdit) {
    Showcase* placed = showcase(kShowcase, 2, 0);
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        // The first press closes the bar, so the showcase has to be selected again before the
        // second one.
        edit(placed);
        bar->onUpgrade(nullptr);
        EXPECT_FALSE(bar->isVisible());
    }
    // Counting by type would reveal a second popup, which the lookup by tag below could miss.
    EXPECT_EQ(testkit::childrenOf<ShowcaseUpgradePopup>(stage).size(), 1u);
    auto* popup = dynamic_cast<ShowcaseUpgradePopup*>(stage->getChildByTag(StageTag::kShowcaseUpgrade));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getObject(), placed);
}

TEST_F(ShowcaseEditUITest, WithoutTheNextLevelsRowTheUpgradeGivesAnErrorToast) {
    edit(showcase(kShowcase, 2, 0, [] {
        Json::Value top;
        // Level 3 is the last with a row in the upgrade table; the bar looks for level 4 and finds
        // none.
        top["object_level"] = 3;
        return top;
    }()));
    bar->onUpgrade(nullptr);
    EXPECT_EQ(testkit::firstChildOf<ShowcaseUpgradePopup>(stage), nullptr);
    // The edit goes on, since there is no offer to take its place.
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(ShowcaseEditUITest, AToyFactorysUpgradeOpensTheFactorysOffer) {
    edit(place<ToyFactory>(kFactory, 20, 701));
    bar->onUpgrade(nullptr);
    // The factory's offer has a type and tag of its own, and the next check rules out that the
    // showcase's offer opened as well.
    EXPECT_NE(dynamic_cast<ToyFactoryUpgradePopup*>(stage->getChildByTag(StageTag::kToyFactoryUpgrade)), nullptr);
    EXPECT_EQ(testkit::firstChildOf<ShowcaseUpgradePopup>(stage), nullptr);
    EXPECT_FALSE(bar->isVisible());
}

// Whether the shop opened is read from the recorded open_shop event, whose inflow path also tells
// which kind of building led there.
TEST_F(ShowcaseEditUITest, TheToyBallButtonOpensTheShopForTheShowcasesColourAndEndsTheEdit) {
    struct Case {
        const char* label;
        int objectId;
        const char* inflow;  // null: no shop
    };
    for (const Case& c : {Case{"red showcase", kShowcase, "Showcase"}, Case{"toy factory", kFactory, "ToyFactory"},
                          Case{"showcase without its colour row", kPlainShowcase, nullptr}}) {
        SCOPED_TRACE(c.label);
        // Clears the events of the case before, so that a count of one means this press.
        platform::analyticsRecorder().reset();
        // The two branches have unrelated pointer types; casting one to MapObject lets the other
        // convert to it.
        MapObject* object = c.objectId == kFactory ? static_cast<MapObject*>(place<ToyFactory>(kFactory, 20, 701))
                                                   : showcase(c.objectId, 2, 0);
        edit(object);
        bar->doToyBall();
        const std::vector<Json::Value> opened = platform::analyticsRecorder().eventsNamed("open_shop");
        if (c.inflow) {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0]["properties"]["inflow_path"].asString(), c.inflow);
        } else {
            EXPECT_TRUE(opened.empty());
        }
        // Holds for the showcase without a colour as well: the edit ends even though no shop
        // opens.
        EXPECT_FALSE(bar->isVisible());
        object->removeFromMap();
    }
}

TEST_F(ShowcaseEditUITest, TheCapacityBackgroundGrowsWithItsTextAndMoreInJapanese) {
    const float layoutWidth = 80.f;  // the packaged layout's
    auto widthIn = [](const char* locale) {
        // The locale is set before the bar is created, because the background gets its width while
        // the bar is being built.
        STR::g_locale = locale;
        ShowcaseEditUI* fresh = ShowcaseEditUI::createByCCB();
        auto* background = fresh ? dynamic_cast<engine::Scale9Sprite*>(member(fresh, "img_capacity_bg")) : nullptr;
        // A bar or background that is missing gives -1, which fails the comparison with the
        // layout's width.
        return background ? background->getPreferredSize().width : -1.f;
    };
    const float english = widthIn("en");
    const float japanese = widthIn("ja");
    // The locale is a global that later tests also read.
    STR::g_locale = "en";
    EXPECT_GT(english, layoutWidth);
    // The capacity word is the same in both runs, as the language table is not reloaded, so the 6
    // units come from the locale alone.
    EXPECT_FLOAT_EQ(japanese, english + 6.f);
}

TEST_F(ShowcaseEditUITest, AnUpgradingShowcasesTimeRowMakesRoomForTheWiderCapacityOnce) {
    auto* background = dynamic_cast<engine::Scale9Sprite*>(member(bar, "img_capacity_bg"));
    ASSERT_NE(background, nullptr);
    const float wider = background->getPreferredSize().width - 80.f;
    // Without extra width the expected shift would be 0 and the test could pass with no shift at
    // all.
    ASSERT_GT(wider, 0.f);
    // Read before the first edit, while the row still stands where the layout put it.
    const float layoutX = member(bar, "node_time")->getPositionX();
    Showcase* placed = showcase(kShowcase, 2, 0, upgrading());
    for (int refresh = 0; refresh < 3; ++refresh) {
        SCOPED_TRACE(refresh);
        edit(placed);
        // The shift is half the extra width, counted from the layout's position each time. If the
        // background were 20 wider, the row would stay 10 to the left on all three passes; a shift
        // added to the last position would reach 30.
        EXPECT_FLOAT_EQ(member(bar, "node_time")->getPositionX(), layoutX - wider / 2.f);
    }
}

TEST_F(ShowcaseEditUITest, TheInfoButtonOpensTheShowcasesInfoAndKeepsTheBar) {
    edit(showcase(kShowcase, 2, 0));
    bar->onInfo(nullptr);
    EXPECT_NE(dynamic_cast<ShopShowcaseInfoPopup*>(stage->getChildByTag(StageTag::kInfoPopup)), nullptr);
    // Unlike the upgrade and toy ball buttons, this one does not end the edit.
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(ShowcaseEditUITest, AShowcaseBoughtForGemsWarnsWhileItIsPlaced) {
    // Adds a gem price to the record for this test; SetUp loads the object table anew for the next
    // one.
    DataMgr::instance()->getTbObject(kShowcase)->addMakePrice({1, CURRENCY_GEM, 30});
    MapObject* bought = stage->getTownMapLayer()->addMapObject(DataMgr::instance()->getTbObject(kShowcase), 1);
    ASSERT_NE(bought, nullptr);
    // The object is also left without a saved record, so it is still being placed. Without buy
    // mode and the gem price, such a showcase shows the plain "move" panel.
    bought->setBuyMode(true);
    edit(bought);
    EXPECT_EQ(running(bar), "move_caution");
}

TEST_F(ShowcaseEditUITest, TheFlipButtonMirrorsTheShowcase) {
    Showcase* placed = showcase(kShowcase, 2, 0);
    edit(placed);
    const bool before = placed->isFlipped();
    bar->onFlip(nullptr);
    // Checked against the earlier state, so either starting direction will do.
    EXPECT_NE(placed->isFlipped(), before);
}

}  // namespace
}  // namespace editbars_test
