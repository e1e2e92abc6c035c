// The candy factory's edit bar on a town stage, read from its packaged layout: its looks by state and
// level, the countdown, the stage's one production gauge, the upgrade popup, keeping and selling with
// their holdings, fly-ins, analytics and requests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryEditUI.h"
#include "CandyFactory/CandyFactoryGauge.h"
#include "CandyFactory/CandyFactoryUpgradePopup.h"
#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Hud/OutputIcon.h"
#include "ToyBuilding/ToyBuildingSalePopup.h"
#include "UI/CommonFinishPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "UI/UILayerMgr.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/TimeUtil.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/Scale9Sprite.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/CandyFactory/CandyScreenFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/MapObjects.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace candy_test {
namespace {

constexpr long kNow = 1800000000;

// The factory records beside the fixture's plain one (21).
enum FactoryRecord : int {
    kCoinsAndGems = 22,  // sells for 300 coins and 5 gems
    kGemsOnly = 23,      // sells for 5 gems
    kNotStorable = 24,
    kNotSellable = 25,
    kPriced = 26,  // sells for 5 gems and 1500 coins
};

// Holds the records, texts and layouts for a bar that the stage creates once and points at one
// factory after another. A test makes factories with factory(), shows the bar with show(), presses
// nodes by name, and reads the outcome from the stage, the inventory, the request queue and the
// analytics recorder.
class CandyFactoryEditUITest : public CandyScreenFixture {
protected:
    void SetUp() override {
        CandyScreenFixture::SetUp();
        EnvMgr::instance()->setCurrentTime(kNow);
        DataMgr* data = DataMgr::instance();
        Json::Value rows(Json::arrayValue);
        // The casts give the braced list a single element type; a mix of int and the enum could
        // not be deduced.
        for (int id : {kFactoryObjectId, int(kCoinsAndGems), int(kGemsOnly), int(kNotStorable), int(kNotSellable),
                       int(kPriced)}) {
            Json::Value row = testkit::json(R"({"object_type": "CANDY_FACTORY", "object_resource_code": "test_candy_factory",
                                                "build_time": 200, "flash_gem": 10})");
            row["object_id"] = id;
            // Each flag is off for exactly one record, so a refusal can be put down to that flag
            // alone.
            row["is_storable"] = id != kNotStorable;
            row["is_sellable"] = id != kNotSellable;
            rows.append(row);
        }
        data->setTbObject(rows);
        // Prices hang on the records made by setTbObject, so they are added after it.
        record(kCoinsAndGems)->addSellPrice({1, CURRENCY_COIN, 300});
        record(kCoinsAndGems)->addSellPrice({1, CURRENCY_GEM, 5});
        record(kGemsOnly)->addSellPrice({1, CURRENCY_GEM, 5});
        // The gem entry comes first here, so the sale popup has to look past the first entry to
        // find the coin price.
        record(kPriced)->addSellPrice({1, CURRENCY_GEM, 5});
        record(kPriced)->addSellPrice({1, CURRENCY_COIN, 1500});
        // These rows cover record 21 alone. The 80 seconds of level 2 are the length of an upgrade
        // from level 1, which the countdown test relies on.
        data->setTbObjectUpgrade(testkit::json(R"([
            {"object_id": 21, "object_level": 1, "object_image_step": 1},
            {"object_id": 21, "object_level": 2, "object_image_step": 2, "upgrade_time": 80},
            {"object_id": 21, "object_level": 3, "object_image_step": 3, "upgrade_time": 160}])"));
        // The bar's production gauge stands at the factory's "ui_pos".
        testkit::addLayoutFile("test_candy_factory.ccbi", R"({"layout": 1, "root": {"kind": "Layer",
            "class": "CandyFactory", "custom": [{"name": "width", "type": "int", "value": 2},
                                                {"name": "height", "type": "int", "value": 2}],
            "children": [{"kind": "Node", "member": "node_top"}, {"kind": "Node", "member": "ui_pos", "position": [0, 60]}]},
            "timelines": [{"name": "idle", "duration": 0.5}]})");
        // A bare root is enough: the tests look at this popup's identity, order and closing, not
        // at its contents.
        testkit::addLayoutFile(CandyFactoryUpgradePopup::kLayoutFile,
                               R"({"layout": 1, "root": {"kind": "Layer", "class": "CandyFactoryUpgradePopup"}})");
        setTexts("Store %s?", "Sell for %d coins?");
        stage->createMapObjectEditUI();
        bar = stage->getCandyFactoryEditUI();
        ASSERT_NE(bar, nullptr);
        // Reset last, so that events recorded during the setup do not count in a test.
        platform::analyticsRecorder().reset();
    }

    // The factory's name holds a line break; the two downloaded formats are the test's.
    static void setTexts(const char* store, const char* sell) {
        // The store and sell texts must stay the first two entries, because their names are filled
        // in by index below. A test may call this again to swap the formats before it shows the
        // bar.
        Json::Value texts = testkit::json(R"({"langinfo": [
            {"id": "STORE_POPUP_TEXT", "type": "UI"}, {"id": "SELL_CONFIRM_TEXT", "type": "UI"},
            {"id": "ERROR_OCCURRED", "name": "Something went wrong.", "type": "UI"},
            {"id": "INVALID_POSITION", "name": "Cannot place here.", "type": "UI"}]})");
        texts["langinfo"][0]["name"] = store;
        texts["langinfo"][1]["name"] = sell;
        // The ids are those of the plain record and of the five in FactoryRecord; a new record
        // needs its name added here too.
        for (int id : {21, 22, 23, 24, 25, 26}) {
            Json::Value name = testkit::json(R"({"name": "Candy\nWorks", "type": "OBJECT"})");
            name["id"] = std::to_string(id);
            texts["langinfo"].append(name);
        }
        STR::setLangInfo(texts);
    }

    static TbObject* record(int id = kFactoryObjectId) { return DataMgr::instance()->getTbObject(id); }

    // A factory on the map from its server record: opened unless the record says otherwise.
    CandyFactory* factory(int level, const Json::Value& extra = Json::Value(Json::objectValue),
                          int recordId = kFactoryObjectId) {
        // Ids start at 7001, and the column follows from the id: 7001 % 4 = 1 gives 10 + 3 = 13,
        // then come 16, 19 and 10. Neighbours are three cells apart while a factory is two wide.
        // The fifth factory is back in column 13.
        const int64_t id = ++nextId;
        Json::Value state = testkit::placedAt(id, 10 + static_cast<int>(id % 4) * 3, 10);
        state["object_level"] = level;
        // Copied last, so a key in the extra state replaces the one set before it, the level
        // included.
        for (const std::string& key : extra.getMemberNames()) state[key] = extra[key];
        TownMapLayer* map = stage->getTownMapLayer();
        // Null when the map makes no candy factory of the record; otherwise the map holds the new
        // object and the returned pointer is only borrowed.
        auto* made = dynamic_cast<CandyFactory*>(map->addMapObject(record(recordId), level));
        if (!made) return nullptr;
        made->deserialize(state);
        return made;
    }
    // The state of a factory not yet opened, whose construction ends at the given time.
    static Json::Value underConstruction(long end) {
        Json::Value state(Json::objectValue);
        state["is_open"] = false;
        state["opened_time"] = 0;
        state["openable_time"] = static_cast<Json::Int64>(end);
        return state;
    }
    // Says nothing about opening, so the factory stays open as placed and only the upgrade is
    // running.
    static Json::Value upgrading(long end) {
        Json::Value state(Json::objectValue);
        state["is_upgrade"] = true;
        state["upgradable_time"] = static_cast<Json::Int64>(end);
        return state;
    }

    void show(MapObject* object) { stage->showMapObjectEditUI(object); }
    engine::Node* member(const char* name) const { return CommonUtil::findNodeByNameRecursive(bar, name); }
    // A missing label gives a text that no case expects, so the comparison fails readably instead
    // of crashing.
    std::string text(const char* name) const {
        auto* label = dynamic_cast<engine::Label*>(member(name));
        return label ? label->getString() : "<none>";
    }
    // A node that is not found counts as hidden.
    bool shown(const char* name) const {
        engine::Node* node = member(name);
        return node && node->isVisible();
    }
    // Taps, lets two frames pass and drains the main thread's queue, so that work the button put
    // off is done before the caller looks. A fatal failure in here returns from this helper, not
    // from the test.
    void press(engine::Node* button) {
        ASSERT_NE(button, nullptr);
        testkit::tap(button);
        step(2);
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    }
    void pressOnBar(const char* name) { press(member(name)); }

    // A box on the stage or over everything.
    MsgBox* messageBox() const {
        // The stage is searched first, then the running scene, since a box can hang on either.
        if (MsgBox* box = testkit::firstChildOf<MsgBox>(stage)) return box;
        return testkit::firstChildOf<MsgBox>(engine::Director::getInstance()->getRunningScene());
    }
    // The tests take null to mean that no sale popup is up.
    ToyBuildingSalePopup* salePopup() const { return testkit::onlyChildOf<ToyBuildingSalePopup>(stage); }
    // The coin fly-ins on their way.
    std::vector<OutputIcon*> coinFlights() const {
        // A coin flight is told from other output icons by its texture: it must be the very object
        // cached under the coin icon's key.
        std::vector<OutputIcon*> coins;
        for (OutputIcon* icon : testkit::childrenOf<OutputIcon>(stage))
            if (icon->getIcon() && icon->getIcon()->getTexture() ==
                                       engine::Director::getInstance()->getTextureCache()->getTextureForKey("coin_icon.png"))
                coins.push_back(icon);
        return coins;
    }
    // The queued requests of that name for the factory.
    static std::vector<Json::Value> queued(const std::string& name, const MapObject* object) {
        // Looks at the requests still waiting in the queue, comparing the first record of each.
        // One without an object list reads as null with id 0 and is passed over.
        std::vector<Json::Value> records;
        for (const _INPUT_DATA& entry : Comm::viewQueues().requests) {
            const Json::Value& sent = entry.action["data"]["object_list"][0];
            if (entry.action["name"].asString() == name && sent["client_action_id"].asInt64() == object->getClientActionId())
                records.push_back(sent);
        }
        return records;
    }
    // The fields start at -1, so a count that was not filled in cannot pass for a real 0.
    struct Counts {
        int mapped = -1;
        int mappable = -1;
        int max = -1;
    };
    static Counts counts(int objectId, int level) {
        Counts held;
        InventoryMgr::instance()->getObjectCount(objectId, level, held.mapped, held.mappable, held.max);
        return held;
    }
    // Counts log lines since the log was last cleared; each comparison adds 0 or 1.
    static int failedChecks(const std::string& text) {
        int count = 0;
        for (const std::string& line : engine::engineLog().texts())
            count += line.find("Assert failed: " + text) != std::string::npos;
        return count;
    }
    // The productions the server reports: these factories started ten minutes' work a minute ago.
    void producing(std::initializer_list<CandyFactory*> factories) {
        // Builds the answer the server would give and hands it to the manager, so the factories
        // get their state by the same way as in play.
        Json::Value answer;
        Json::Value& list = answer["result_list"][0]["candy_produce_list"];
        for (CandyFactory* made : factories) {
            Json::Value entry;
            entry["client_action_id"] = static_cast<Json::Int64>(made->getClientActionId());
            entry["object_id"] = made->getTbObject()->getId();
            entry["product_id"] = 1;
            // With 60 seconds gone and 540 to go, the production lasts 600 seconds and is a tenth
            // done at kNow.
            entry["start_time"] = static_cast<Json::Int64>(kNow - 60);
            entry["complete_time"] = static_cast<Json::Int64>(kNow + 540);
            list.append(entry);
        }
        manager->resCandyProduceState(answer);
    }

    // Belongs to the stage; the same bar serves each factory shown in a test.
    CandyFactoryEditUI* bar = nullptr;
    int64_t nextId = 7000;
};

TEST_F(CandyFactoryEditUITest, ALineBreakInTheNameIsASpaceInBothLabelsAndTheKeepMessage) {
    struct Case {
        const char* format;
        const char* message;
    };
    // The store text is downloaded: a format it does not fit stays as it came.
    for (const Case& c : {Case{"Store %s?", "Store Candy Works Lv.2?"}, Case{"%s%n", "%s%n"}}) {
        SCOPED_TRACE(c.format);
        // Set before the bar is shown, so labels and message both come from this round's texts.
        // The sell format plays no part here.
        setTexts(c.format, "%d");
        // The name "Candy\nWorks" at level 2 becomes "Candy Works Lv.2" on the bar, and "Store
        // %s?" turns that into "Store Candy Works Lv.2?".
        show(factory(2));
        EXPECT_EQ(text("name"), "Candy Works Lv.2");
        EXPECT_EQ(text("name2"), "Candy Works Lv.2");
        pressOnBar("onBtnKeep");
        MsgBox* box = messageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getType(), MsgBox::TYPE_OK_CANCEL);
        EXPECT_EQ(box->getMessage(), c.message);
        // Box and bar are closed without confirming, so the next round finds its own box and the
        // factory is not stored.
        box->close();
        stage->closeMapObjectEditUI();
    }
}

TEST_F(CandyFactoryEditUITest, AnOpenIdleFactoryShowsItsLevelsLook) {
    struct Case {
        int level;
        const char* look;
    };
    // Levels 1 and 2 share the basic look; 3 and 5 share the other. Level 5 has no row in the
    // upgrade table, so the look cannot depend on finding one.
    for (const Case& c : {Case{1, "deco_basic"}, Case{2, "deco_basic"}, Case{3, "lv.3"}, Case{5, "lv.3"}}) {
        SCOPED_TRACE(c.level);
        show(factory(c.level));
        EXPECT_EQ(running(bar), c.look);
        EXPECT_TRUE(bar->isVisible());
        // An idle factory has the first root up and the countdown's root down.
        EXPECT_TRUE(shown("root1"));
        EXPECT_FALSE(shown("root2"));
        stage->closeMapObjectEditUI();
    }
}

// The bar's buttons are those of the factory's own state, whichever bar showed before: on the first show
// the layout has all eight up, after an idle factory its candy button. Keeping, flipping and selling stay.
TEST_F(CandyFactoryEditUITest, AProducingFactoryShowsItsOwnButtonsAndTheStagesOneGauge) {
    struct Button {
        const char* name;
        bool shown;
    };
    // One table serves both rounds: the expected buttons are the same whatever the bar showed
    // before.
    const Button buttons[] = {{"okBtn", false},    {"onBtnCancel", false}, {"onBtnUpgrade", false},
                              {"btn_candy", false}, {"onBtnKeep", true},    {"onBtnFlip", true},
                              {"onBtnDelete", true}, {"cost_btn", false}};
    // Two producing factories and an idle one: the second has to take over the first one's gauge
    // after the bar has shown the idle one.
    CandyFactory* first = factory(1);
    CandyFactory* second = factory(2);
    CandyFactory* idle = factory(1);
    producing({first, second});
    ASSERT_EQ(first->getState(), CandyFactoryDataManager::PRODUCING);
    show(first);
    step();
    EXPECT_EQ(running(bar), "producing");
    EXPECT_FALSE(shown("root1"));
    EXPECT_FALSE(shown("root2"));
    for (const Button& button : buttons) EXPECT_EQ(shown(button.name), button.shown) << "first show: " << button.name;
    // The gauge is a child of the stage, not of the bar, so it is looked for there.
    std::vector<CandyFactoryGauge*> gauges = testkit::childrenOf<CandyFactoryGauge>(stage);
    ASSERT_EQ(gauges.size(), 1u);
    CandyFactoryGauge* gauge = gauges.front();
    EXPECT_EQ(gauge->getTag(), StageTag::kCandyFactoryGauge);
    EXPECT_EQ(gauge->getLocalZOrder(), 0);
    EXPECT_TRUE(gauge->isRunning());

    // Closing hides it; after an idle factory's bar the next producing factory takes the same one.
    stage->closeMapObjectEditUI();
    // Closing stops the gauge but leaves it on the stage, which is what lets the same pointer turn
    // up again below.
    EXPECT_FALSE(gauge->isRunning());
    show(idle);
    step();
    // Makes sure the candy button really is up before the next show has to take it down.
    ASSERT_TRUE(shown("btn_candy"));
    stage->closeMapObjectEditUI();
    show(second);
    step();
    for (const Button& button : buttons) EXPECT_EQ(shown(button.name), button.shown) << "after an idle bar: " << button.name;
    // Still a single gauge, and the same object: it was repointed, not made anew.
    ASSERT_EQ(testkit::childrenOf<CandyFactoryGauge>(stage).size(), 1u);
    EXPECT_EQ(testkit::childrenOf<CandyFactoryGauge>(stage).front(), gauge);
    EXPECT_TRUE(gauge->isRunning());
}

// The gauge's gem button closes the bar under the offer it opened: the offer stays open, and its buy is the
// one ask of the production until its answer.
TEST_F(CandyFactoryEditUITest, TheGaugesGemButtonOpensAnOfferThatOutlivesTheBarAndAsksOnce) {
    // The offer's price comes from this product: 10 gems for the full 600 seconds. Its id matches
    // the one that producing() reports.
    DataMgr::instance()->setTbCandyProductList(testkit::json(R"([{"product_id": 1, "product_code": "candy_jelly",
        "make_time": 600, "flash_gem": 10, "unlock_factory_level": 1, "currency_type": "COIN", "currency_value": 100}])"));
    CandyFactory* made = factory(1);
    producing({made});
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 10, 0);
    // No answer is handed in between the rounds, so the second offer is bought while the first
    // request is still open.
    for (int offer = 0; offer < 2; ++offer) {
        SCOPED_TRACE(offer == 0 ? "the first offer" : "the offer again before the answer");
        show(made);
        step();
        CandyFactoryGauge* gauge = testkit::onlyChildOf<CandyFactoryGauge>(stage);
        ASSERT_NE(gauge, nullptr);
        press(CommonUtil::findNodeByNameRecursive(gauge, "btn_gem"));
        // Pressing the gem button closes the bar, and the popup has to be still there afterwards.
        EXPECT_FALSE(bar->isVisible());
        auto* popup = testkit::onlyChildOf<CommonFinishPopup>(stage);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isOpen());
        EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kPopup);
        // The offer that the bar itself opens does carry this tag; the gauge's must not, so that
        // closing the bar leaves it alone.
        EXPECT_EQ(stage->getChildByTag(StageTag::kCommonFinish), nullptr) << "filed under no tag";
        press(CommonUtil::findNodeByNameRecursive(popup, "btn_buy"));
        // Buying closes the offer in both rounds, also in the second, where no new request goes
        // out.
        EXPECT_EQ(testkit::onlyChildOf<CommonFinishPopup>(stage), nullptr);
    }
    // 10 gems for 600 s, a tenth gone: 10 - 10 x 60 / 600.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 1);
    // Counted over the whole queue: two rounds of buying must have left one request.
    int asked = 0;
    for (const _INPUT_DATA& entry : Comm::viewQueues().requests) asked += entry.action["name"].asString() == "tb_candy_flash_complete";
    EXPECT_EQ(asked, 1);
}

TEST_F(CandyFactoryEditUITest, AConstructionOrUpgradeCountsDownAndTheEndRevertsAndClosesTheBar) {
    struct Case {
        const char* what;
        Json::Value state;
        int level;
        int64_t total;
    };
    // Both cases start at half time: 100 of 200 seconds for the construction, 40 of 80 for the
    // upgrade. The total is written out here and has to match the records made in SetUp.
    const Case cases[] = {
        {"construction", underConstruction(kNow + 100), 1, 200},  // the record's build time
        {"upgrade", upgrading(kNow + 40), 1, 80},                  // the next level's upgrade time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left the clock past its own end, so it is put back first.
        EnvMgr::instance()->setCurrentTime(kNow);
        CandyFactory* made = factory(c.level, c.state);
        show(made);
        EXPECT_EQ(running(bar), "building");
        EXPECT_TRUE(shown("root2"));
        // Takes whichever end time the state holds and measures it against the current clock.
        const int64_t left = (c.state.isMember("openable_time") ? c.state["openable_time"] : c.state["upgradable_time"])
                                 .asInt64() - EnvMgr::instance()->getCurrentTime();
        EXPECT_EQ(text("time"), TimeUtil::toString(static_cast<int>(left)));
        // Half the time to go: the bar is halfway between its least and its full width.
        auto* timeBar = dynamic_cast<engine::Scale9Sprite*>(member("img_time_bar"));
        ASSERT_NE(timeBar, nullptr);
        // Sets the clock to the point where half the total is left. For the construction that is
        // 100 - 100 = 0 seconds ahead of now.
        EnvMgr::instance()->setCurrentTime(static_cast<long>(EnvMgr::instance()->getCurrentTime() + left - c.total / 2));
        step();
        // The width runs from 16 to 160, so 50 per cent gives 50 x 144 / 100 + 16 = 88. One per
        // cent is 1.44 wide, and the tolerance of 1.5 lets the bar be one per cent off.
        EXPECT_NEAR(timeBar->getPreferredSize().width, 50.f * (160.f - 16.f) / 100.f + 16.f, 1.5f);

        // The factory is being moved when its time runs out, so the end has to call off the move
        // as well as close the bar.
        made->setMovable();
        // Going on by the whole total leaves the end well behind: it was only half a total away.
        EnvMgr::instance()->setCurrentTime(static_cast<long>(EnvMgr::instance()->getCurrentTime() + c.total));
        step();
        EXPECT_FALSE(bar->isVisible());
        EXPECT_FALSE(made->inMovable());
    }
}

TEST_F(CandyFactoryEditUITest, ABarRepointedToAnIdleFactoryDropsTheOldCountdown) {
    // The first factory's countdown would end at kNow + 30.
    show(factory(1, underConstruction(kNow + 30)));
    ASSERT_EQ(running(bar), "building");
    CandyFactory* idle = factory(2);
    // Shown without closing the bar first, so the bar itself has to drop what it held for the old
    // factory.
    show(idle);
    EXPECT_EQ(running(bar), "deco_basic");
    EXPECT_FALSE(shown("root2"));
    // Now past the old end. A countdown left over from the first factory would close the bar in
    // these frames.
    EnvMgr::instance()->setCurrentTime(kNow + 60);
    step(2);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->getMapObject(), idle);
}

TEST_F(CandyFactoryEditUITest, ASecondUpgradePressReusesThePopup) {
    CandyFactory* made = factory(1);
    CandyFactoryUpgradePopup* first = nullptr;
    // The popup is closed at the end of the first round, so the second press has to bring back a
    // closed popup, not find an open one.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        show(made);
        pressOnBar("onBtnUpgrade");
        // Found by its tag on the stage, unlike the gauge's finish offer, which carries none.
        auto* popup = dynamic_cast<CandyFactoryUpgradePopup*>(stage->getChildByTag(StageTag::kUpgradePopup));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kPopup);
        EXPECT_TRUE(UILayerMgr::instance()->contains(popup));
        if (!first) first = popup;
        EXPECT_EQ(popup, first);
        // Opening the popup closes the bar, which is why each round shows it again.
        EXPECT_FALSE(bar->isVisible());
        popup->close();
    }
}

TEST_F(CandyFactoryEditUITest, TheTutorialFindsTheButtonsAndPressesProductAndGem) {
    // Under construction, so that there is time left to buy off with the gem button.
    CandyFactory* made = factory(1, underConstruction(kNow + 100));
    show(made);
    // The candy button's place is asked of the bar, the other two through the stage. Each must
    // equal the world position of the node with that name in the layout.
    EXPECT_EQ(bar->getCandyBtnPos(), NodeUtil::worldPositionOf(member("btn_candy")));
    EXPECT_EQ(stage->getGemBtnPosAtMapObjectEditUI(), NodeUtil::worldPositionOf(member("cost_btn")));
    EXPECT_EQ(stage->getOkBtnPosAtMapObjectEditUI(), NodeUtil::worldPositionOf(member("okBtn")));
    stage->costBuildingMapObjectEditUI();
    EXPECT_FALSE(bar->isVisible());
    // This offer comes from the bar and is filed under the common finish tag.
    auto* offer = dynamic_cast<CommonFinishPopup*>(stage->getChildByTag(StageTag::kCommonFinish));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getLocalZOrder(), ZLayer::kPopup);
    offer->close();

    // The product button is tried on an open, idle factory, since the first one is still being
    // built.
    show(factory(2));
    bar->doBtnProduct();
    EXPECT_NE(stage->getCandyFactoryUI(), nullptr);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(CandyFactoryEditUITest, KeepingStoresTheFactoryAndForgetsItsProduction) {
    CandyFactory* made = factory(2);
    // The map lets go of the factory when it is kept. This reference keeps it alive, so its parent
    // and id can still be read.
    engine::RefPtr<MapObject> held(made);
    producing({made});
    // Holdings are kept by record and level, so this one is set up for level 2, the level of the
    // factory.
    ASSERT_TRUE(InventoryMgr::instance()->setObjectCount(kFactoryObjectId, 2, 1, 0, 1, 0, 0));
    show(made);
    pressOnBar("onBtnKeep");
    MsgBox* box = messageBox();
    ASSERT_NE(box, nullptr);
    // The first button confirms; all that follows depends on it.
    press(testkit::messageBoxButton(box, 0));

    EXPECT_EQ(made->getParent(), nullptr);
    EXPECT_EQ(bar->getMapObject(), nullptr);
    EXPECT_FALSE(bar->isVisible());
    // The production is looked up by the factory's client action id and has to be gone with the
    // factory.
    EXPECT_EQ(manager->getProduceState(made->getClientActionId()), nullptr);
    // The factory moves from mapped to mappable and the most held stays 1. A sale brings all three
    // to 0.
    const Counts held2 = counts(kFactoryObjectId, 2);
    EXPECT_EQ(held2.mapped, 0);
    EXPECT_EQ(held2.mappable, 1);
    EXPECT_EQ(held2.max, 1);
    // The request is still queued while the holdings have already changed: the client does not
    // wait for the answer.
    const std::vector<Json::Value> sent = queued("tb_object_keep", made);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["client_action_id"].asInt64(), made->getClientActionId());
    EXPECT_EQ(sent[0]["object_id"].asInt(), kFactoryObjectId);
    const std::vector<Json::Value> archived = platform::analyticsRecorder().eventsNamed("te_add_archive");
    EXPECT_EQ(archived.size(), 1u);
}

TEST_F(CandyFactoryEditUITest, SellingPaysTheCoinEntriesSkipsTheOthersAndForgetsTheFactory) {
    struct Case {
        const char* what;
        int id;
        int coins;
    };
    // Both records hold one gem entry, but just the first has coins to pay.
    for (const Case& c : {Case{"coins and gems", kCoinsAndGems, 300}, Case{"no coin entry", kGemsOnly, 0}}) {
        SCOPED_TRACE(c.what);
        stepSeconds(5);  // the last case's fly-ins are over
        // Log and recorder are emptied for each case, so the exact counts below belong to that
        // case alone.
        engine::engineLog().clear();
        platform::analyticsRecorder().reset();
        CandyFactory* made = factory(3, Json::Value(Json::objectValue), c.id);
        // Keeps the factory readable after the sale has taken it off the map.
        engine::RefPtr<MapObject> held(made);
        producing({made});
        ASSERT_TRUE(InventoryMgr::instance()->setObjectCount(c.id, 3, 1, 0, 1, 0, 0));
        // Read anew in each case, because the coins of the earlier sale are still in the purse.
        const int coinsBefore = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
        show(made);
        pressOnBar("onBtnDelete");
        ToyBuildingSalePopup* popup = salePopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kPopup);
        // With no coin entry there is no price to show, so the label is hidden, yet the sale can
        // still be confirmed.
        EXPECT_EQ(CommonUtil::findNodeByNameRecursive(popup, "price")->isVisible(), c.coins > 0);
        press(CommonUtil::findNodeByNameRecursive(popup, "buy_btn"));
        EXPECT_EQ(salePopup(), nullptr);

        EXPECT_EQ(made->getParent(), nullptr);
        EXPECT_EQ(bar->getMapObject(), nullptr);
        EXPECT_EQ(manager->getProduceState(made->getClientActionId()), nullptr);
        EXPECT_EQ(counts(c.id, 3).mapped, 0);
        EXPECT_EQ(counts(c.id, 3).mappable, 0);
        EXPECT_EQ(counts(c.id, 3).max, 0);
        const std::vector<Json::Value> sent = queued("tb_object_sell", made);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["client_action_id"].asInt64(), made->getClientActionId());
        EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_item_sell").size(), 1u);
        // The gem entry fails this check once in either case. The failure is logged and the sale
        // goes on.
        EXPECT_EQ(failedChecks("Unsupported price type."), 1);

        const std::vector<OutputIcon*> flights = coinFlights();
        ASSERT_EQ(flights.size(), c.coins > 0 ? 1u : 0u);
        // The coins are already in the inventory while their fly-in is still on the stage.
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN) - coinsBefore, c.coins);
        const std::vector<Json::Value> rewards = platform::analyticsRecorder().eventsNamed("resource_get");
        ASSERT_EQ(rewards.size(), c.coins > 0 ? 1u : 0u);
        // Without coins both lists are empty and have no front to read.
        if (c.coins > 0) {
            EXPECT_TRUE(flights.front()->isVisible()) << "no delay";
            EXPECT_EQ(flights.front()->getCount()->getString(), "+300");
            EXPECT_EQ(rewards.front()["properties"]["resource_info"][0]["change_num"].asInt(), 300);
        }
    }
}

TEST_F(CandyFactoryEditUITest, TheSalePopupShowsTheCoinPriceAndOnlyAFittingFormatTakesIt) {
    struct Case {
        const char* format;
        const char* message;
    };
    // The fitting format takes the bare number 1500, while the price label groups it as 1,500. The
    // format that does not fit appears unchanged.
    for (const Case& c : {Case{"Sell for %d coins?", "Sell for 1500 coins?"}, Case{"%s%n", "%s%n"}}) {
        SCOPED_TRACE(c.format);
        // Only the sell format matters here; the store text is a filler.
        setTexts("%s", c.format);
        CandyFactory* made = factory(2, Json::Value(Json::objectValue), kPriced);
        show(made);
        pressOnBar("onBtnDelete");
        ToyBuildingSalePopup* popup = salePopup();
        ASSERT_NE(popup, nullptr);
        auto label = [popup](const char* name) {
            return dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(popup, name))->getString();
        };
        // Here the line break stays, whereas the bar's labels turn it into a space.
        EXPECT_EQ(label("name"), "Candy\nWorks") << "the name may take two lines";
        EXPECT_EQ(label("price"), "1,500");
        EXPECT_EQ(label("title"), c.message);
        EXPECT_EQ(running(popup), "open");
        // Cancel leaves the factory where it was.
        press(CommonUtil::findNodeByNameRecursive(popup, "cancel_btn"));
        EXPECT_EQ(salePopup(), nullptr);
        // Cancelling sends no sale request, and the factory keeps its parent on the map.
        EXPECT_TRUE(queued("tb_object_sell", made).empty());
        EXPECT_NE(made->getParent(), nullptr);
        stage->closeMapObjectEditUI();
    }
}

TEST_F(CandyFactoryEditUITest, AFactoryThatMayNotBeKeptOrSoldOnlySaysSo) {
    struct Case {
        const char* button;
        int id;
    };
    // Each button is paired with the record that lacks the matching permission.
    for (const Case& c : {Case{"onBtnKeep", kNotStorable}, Case{"onBtnDelete", kNotSellable}}) {
        SCOPED_TRACE(c.button);
        CandyFactory* made = factory(1, Json::Value(Json::objectValue), c.id);
        show(made);
        pressOnBar(c.button);
        MsgBox* box = messageBox();
        ASSERT_NE(box, nullptr);
        // There is nothing to confirm, so the box has a single OK, where an allowed keep asks with
        // OK and Cancel.
        EXPECT_EQ(box->getType(), MsgBox::TYPE_OK);
        EXPECT_EQ(box->getMessage(), "Something went wrong.");
        EXPECT_EQ(salePopup(), nullptr);
        EXPECT_NE(made->getParent(), nullptr);
        // The bar stays up after a refusal, while a completed keep closes it.
        EXPECT_TRUE(bar->isVisible());
        box->close();
        stage->closeMapObjectEditUI();
    }
}

}  // namespace
}  // namespace candy_test
