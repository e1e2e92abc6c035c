// The finish-now popup from its content layout: the falling price and the countdown, the gauge, which
// timeline opens it, and what buying hands to the owner of each kind of timer.
#include "UI/CommonFinishPopup.h"

#include <string>
#include <vector>

#include "Building/Building.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "SingletonManager.h"
#include "UI/MsgBox.h"
#include "UI/UILayerMgr.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// Every timer is written as an offset from this fixed clock, so elapsed time and the price that
// follows from it are exact numbers in each test.
constexpr int64_t kNow = 1704067200;
// The JSON in addRecords spells this id and kProductId out as plain digits, so changing a constant
// means changing its rows as well, or the lookups find nothing.
constexpr int kFactoryId = 310001;
constexpr int kProductId = 7;
// The key of the one candy production: receiveProduction sends it as client_action_id, and the
// popup, the factory manager and the sent request are all checked against it.
constexpr int64_t kProduction = 4242;
// The background case taps here, so the point has to stay clear of the board and its buttons.
const engine::Vec2 kOffBoard(40.f, 40.f);

// A building whose open state and times the test sets, recording what a buy asks of it.
class TimedBuilding : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(TimedBuilding)
    bool isOpened() const override { return opened; }
    int64_t getOpenableTime() override { return openableTime; }
    int64_t getUpgradableTime() const override { return upgradableTime; }
    // Each call appends its price, so comparing the list with {5} proves both the amount and that
    // there was exactly one call.
    void openFinishCost(int price) override { openPrices.push_back(price); }
    // An upgrade is finished without a price being handed over, so a count is all there is to
    // record.
    void upgradeFinishCost() override { ++upgradeFinishes; }

    // Selects what popup->start(site) offers: false leads to the construction with openableTime,
    // true to the upgrade with upgradableTime. Both times are absolute seconds on the same clock
    // as kNow.
    bool opened = false;
    int64_t openableTime = 0;
    int64_t upgradableTime = 0;
    std::vector<int> openPrices;
    int upgradeFinishes = 0;

protected:
    // Being protected, it keeps tests from using new or a local variable; instances come from
    // testkit::makeKind.
    TimedBuilding() = default;
};

class CommonFinishPopupTest : public town_test::StageFixture {
protected:
    // The fixture comes up first, then the clock and the tables, because the tests make buildings
    // from the object table and open timers against this clock.
    void SetUp() override {
        StageFixture::SetUp();
        EnvMgr::instance()->setCurrentTime(kNow);
        addRecords();
    }
    // Popups leave the scene first, while the buildings and the fixture they may refer to still
    // exist. The buildings are let go next, and the fixture is torn down last.
    void TearDown() override {
        if (engine::Scene* running = scene()) running->removeAllChildren();
        _buildings.clear();
        StageFixture::TearDown();
    }

    // The factory kind kFactoryId, built for 100 s at 10 gems, upgraded to level 2 in 200 s for 30 gems,
    // and the candy kProductId, made in 600 s, finished at once for 12 gems.
    static void addRecords() {
        Json::Value tables;
        // A failed parse leaves only addRecords, not SetUp, but GoogleTest skips the test body
        // after a fatal failure in SetUp, so no test runs on empty tables.
        ASSERT_TRUE(SafeJson::parse(R"({
            "objects": [{"object_id": 310001, "object_type": "TOY_FACTORY", "object_resource_code": "coin",
                         "build_time": 100, "flash_gem": 10}],
            "upgrades": [{"object_id": 310001, "object_level": 2, "object_image_step": 2, "upgrade_time": 200,
                          "flash_currency_type_id": 1, "flash_currency_value": 30}],
            "products": [{"product_id": 7, "product_code": "candy", "flash_gem": 12, "make_time": 600}]})",
                                    tables));
        DataMgr::instance()->setTbObject(tables["objects"]);
        DataMgr::instance()->setTbObjectUpgrade(tables["upgrades"]);
        DataMgr::instance()->setTbCandyProductList(tables["products"]);
    }

    // Moves the clock only. An open popup shows the new time after the next step(), a gap the
    // construction test uses on purpose.
    static void setNow(int64_t time) { EnvMgr::instance()->setCurrentTime(time); }

    // Returns null when the layout gives no popup, which is why callers assert on the result
    // before using it. The tag is how the countdown test finds out that the closed popup has also
    // left the scene.
    CommonFinishPopup* addPopup() {
        CommonFinishPopup* popup = CommonFinishPopup::createByCCB();
        if (popup) scene()->addChild(popup, 7, StageTag::kCommonFinish);
        return popup;
    }
    // A general timer of `duration` seconds with `remaining` to go, opened.
    CommonFinishPopup* openGeneral(int64_t duration, int64_t remaining, int basePrice, engine::CallFunc* done = nullptr,
                                   bool toyFactory = false) {
        CommonFinishPopup* popup = addPopup();
        // The end is counted from kNow, not from the current clock, and duration is independent of
        // remaining. That allows impossible timers, such as 200 s to go out of 100 s.
        if (popup)
            popup->start(CommonFinishPopup::GENERAL, duration, kNow + remaining, basePrice, "candy_icon.png", done,
                         toyFactory);
        return popup;
    }
    // Level 1 is the default because the upgrade table has a row for level 2 only, so a building
    // made this way has a next level to offer.
    TimedBuilding* building(int level = 1) {
        TimedBuilding* site = testkit::makeKind<TimedBuilding>(DataMgr::instance()->getTbObject(kFactoryId));
        site->setLevel(level);
        // This hold lasts until TearDown. A test that needs the building to be destroyed midway
        // must not use this helper.
        _buildings.pushBack(site);
        return site;
    }

    static std::string text(CommonFinishPopup* popup, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(popup, name));
        return label ? label->getString() : "<none>";
    }
    static engine::Node* part(CommonFinishPopup* popup, const char* name) {
        return CommonUtil::findNodeByNameRecursive(popup, name);
    }
    static bool shows(CommonFinishPopup* popup, const char* member, const std::string& file) {
        auto* sprite = dynamic_cast<engine::Sprite*>(part(popup, member));
        // The cache is only asked, nothing is loaded here. A file that was never loaded gives null
        // and so false, and a match means the sprite uses that very texture, not merely one of
        // equal size.
        engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->getTextureForKey(file);
        return sprite && texture && sprite->getTexture() == texture;
    }
    // Asks the layer manager, which is a different question from isOpen() or from being a child of
    // the scene.
    static bool isUp(CommonFinishPopup* popup) { return UILayerMgr::instance()->contains(popup); }
    static std::string running(CommonFinishPopup* popup) {
        const char* name = popup->getAnimationManager()->getRunningSequenceName();
        // No running timeline is reported as null, which must not reach the std::string
        // constructor; it becomes an empty string.
        return name ? name : "";
    }
    static std::vector<Json::Value> queued(const std::string& name) {
        std::vector<Json::Value> found;
        // Only requests still waiting in the queue are seen, in queue order. An empty result
        // therefore means that nothing of that name was queued.
        for (const _INPUT_DATA& request : Comm::viewQueues().requests)
            if (SafeJson::getString(request.action, "name") == name) found.push_back(request.action);
        return found;
    }

    engine::Vector<TimedBuilding*> _buildings;  // alive for the test
};

TEST_F(CommonFinishPopupTest, BuiltFromItsLayoutOrAFailedCheck) {
    CommonFinishPopup* popup = CommonFinishPopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isOpen());
    for (const char* name : {"gauge", "tx_timer", "price_node", "price", "price_icon", "icon", "icon1", "board"})
        EXPECT_NE(part(popup, name), nullptr) << name;
    // Checked before the broken layout goes in, so the same message found further down can only
    // come from the second creation.
    EXPECT_FALSE(engineLogContains("Failed to create CommonFinishPopup."));

    // The replacement root is a plain Layer without the popup's class, so the file can be read but
    // yields no CommonFinishPopup.
    testkit::addLayoutFile(CommonFinishPopup::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(CommonFinishPopup::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Failed to create CommonFinishPopup."));
}

// Base price 10 over 100 s: whole steps down to 1, never 0, and the popup goes when less than 1 s remains.
TEST_F(CommonFinishPopupTest, ThePriceFallsByWholeStepsAsTheTimerRunsAndTheEndClosesIt) {
    CommonFinishPopup* popup = openGeneral(100, 100, 10);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(isUp(popup));
    // The price is base - base x elapsed / duration in whole numbers. With 91 s to go, 10 x 9 /
    // 100 is 0 and the price stays 10; with 90 s it is 1, giving 9; with 11 s, 890 / 100 is 8,
    // giving 2. With 1 s to go, 990 / 100 is 9, so 1 gem is left.
    const struct {
        int64_t remaining;
        const char* price;
    } cases[] = {{100, "10"}, {91, "10"}, {90, "9"}, {50, "5"}, {11, "2"}, {10, "1"}, {1, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remaining);
        // The timer ends at kNow + 100, so this is the moment at which exactly c.remaining seconds
        // are left.
        setNow(kNow + 100 - c.remaining);
        step();
        EXPECT_EQ(text(popup, "price"), c.price);
        EXPECT_EQ(text(popup, "tx_timer"), TimeUtil::toString(static_cast<int>(c.remaining)));
        EXPECT_TRUE(isUp(popup));
    }
    setNow(kNow + 100);
    step();
    EXPECT_FALSE(isUp(popup));
    EXPECT_EQ(scene()->getChildByTag(StageTag::kCommonFinish), nullptr);
}

TEST_F(CommonFinishPopupTest, PricesOfEdgeTimers) {
    // The first case would divide by its duration of 0 if the formula were applied. In the last
    // one elapsed is 100 - 200 = -100, and an unlimited formula would give 10 + 10 = 20 instead of
    // 10.
    const struct {
        const char* label;
        int64_t duration;
        int64_t remaining;
        int basePrice;
        const char* text;
        int price;
    } cases[] = {
        {"a duration of 0 keeps the base price", 0, 30, 10, "10", 10},
        {"thousands are separated", 100, 100, 12345, "12,345", 12345},
        {"a server clock before the start never raises the price", 100, 200, 10, "10", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CommonFinishPopup* popup = openGeneral(c.duration, c.remaining, c.basePrice);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup, "price"), c.text);
        // The label carries the separator while getShownPrice gives the plain number, so "12,345"
        // has to come back as 12345 and not stop at the comma.
        EXPECT_EQ(popup->getShownPrice(), c.price);
        popup->hideUI();
    }
}

// Opening does not look at whether time is left; the check is made in the frame update, so the
// popup stays up until the first step().
TEST_F(CommonFinishPopupTest, ATimerAlreadyRunOutStillOpensAndTheNextFrameClosesIt) {
    CommonFinishPopup* popup = openGeneral(100, 0, 10);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(isUp(popup));
    step();
    EXPECT_FALSE(isUp(popup));
}

TEST_F(CommonFinishPopupTest, TheGaugeGrowsFromItsFloorToItsFullWidth) {
    // A duration of 1000 s makes one second worth only 0.143 points of the 143 between floor and
    // full width, so the last second can be tested close to full.
    CommonFinishPopup* popup = openGeneral(1000, 1000, 10);
    ASSERT_NE(popup, nullptr);
    auto* gauge = dynamic_cast<engine::Scale9Sprite*>(part(popup, "gauge"));
    ASSERT_NE(gauge, nullptr);
    const float height = gauge->getPreferredSize().height;
    EXPECT_FLOAT_EQ(gauge->getPreferredSize().width, 17.f);
    setNow(kNow + 500);
    step();
    // Half the time gives 17 + 71.5 = 88.5. The floor is part of the scale: the width does not
    // start at 0 and get raised to 17.
    EXPECT_FLOAT_EQ(gauge->getPreferredSize().width, 17.f + (160.f - 17.f) / 2.f);
    setNow(kNow + 999);
    step();
    // 999 of 1000 s gives about 159.86, which is inside the tolerance. The exact end cannot be
    // measured because the popup closes there.
    EXPECT_NEAR(gauge->getPreferredSize().width, 160.f, 0.2f);
    EXPECT_FLOAT_EQ(gauge->getPreferredSize().height, height);
}

TEST_F(CommonFinishPopupTest, TheToyFactoryFlagChoosesItsOpeningAndBothIconsShowThePicture) {
    for (bool toyFactory : {false, true}) {
        SCOPED_TRACE(toyFactory);
        CommonFinishPopup* popup = openGeneral(100, 50, 10, nullptr, toyFactory);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(running(popup), toyFactory ? "open_toyfactory" : "open");
        EXPECT_TRUE(shows(popup, "icon", "candy_icon.png"));
        EXPECT_TRUE(shows(popup, "icon1", "candy_icon.png"));
        // Both icons receive the picture in either case, so only the visibility of icon1 tells the
        // two openings apart.
        EXPECT_EQ(part(popup, "icon1")->isVisible(), toyFactory);
        popup->hideUI();
    }
}

// Every way out closes the popup; only buying runs the callback, once.
TEST_F(CommonFinishPopupTest, ButtonsAndTheBackgroundCloseAndOnlyBuyingRunsTheCallback) {
    const struct {
        const char* label;
        const char* button;  // null: the background
        bool callback;
        int runs;
    } cases[] = {{"buy", "btn_buy", true, 1},
                 {"buy without a callback", "btn_buy", false, 0},
                 {"cancel", "btn_cancel", true, 0},
                 {"background", nullptr, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The callback holds a reference to this local, so the popup has to be finished with it
        // within the same pass of the loop.
        int runs = 0;
        CommonFinishPopup* popup =
            openGeneral(100, 50, 10, c.callback ? engine::CallFunc::create([&runs] { ++runs; }) : nullptr);
        ASSERT_NE(popup, nullptr);
        step();
        if (c.button) {
            testkit::tap(part(popup, c.button));
        } else {
            testkit::tapAt(kOffBoard);
        }
        step(2);
        EXPECT_EQ(runs, c.runs);
        EXPECT_FALSE(isUp(popup));
    }
}

TEST_F(CommonFinishPopupTest, AKindOutsideTheFourOnlyLogsAndBuyingOnlyCloses) {
    CommonFinishPopup* popup = addPopup();
    ASSERT_NE(popup, nullptr);
    int runs = 0;
    // The four kinds take 0 to 3, so 4 is the first value outside them. The cast is the only way
    // to get it past the enum's type.
    popup->start(static_cast<CommonFinishPopup::TYPE>(4), 100, kNow + 50, 10, "candy_icon.png",
                 engine::CallFunc::create([&runs] { ++runs; }), false);
    EXPECT_TRUE(engineLogContains("Assert failed: undefined value."));
    EXPECT_EQ(popup->getShownPrice(), 0);
    // start() has just logged the same text. Without clearing, the next check would pass even if
    // onBuy logged nothing.
    engine::engineLog().clear();
    popup->onBuy(nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: undefined value."));
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(isUp(popup));
}

// --- buildings -------------------------------------------------------------------------------------------

TEST_F(CommonFinishPopupTest, AConstructionShowsItsPriceAndBuyingPassesThePriceOfThatMoment) {
    TimedBuilding* site = building();
    site->openableTime = kNow + 100;
    CommonFinishPopup* popup = addPopup();
    ASSERT_NE(popup, nullptr);
    popup->start(site);
    ASSERT_TRUE(isUp(popup));
    EXPECT_EQ(popup->getType(), CommonFinishPopup::BUILDING_CONSTRUCTION);
    EXPECT_EQ(text(popup, "price"), "10");
    // The picture's name is the record's object_resource_code, "coin", followed by "_icon.png".
    EXPECT_TRUE(shows(popup, "icon", "coin_icon.png"));
    // Half the build time passes before the next frame shows it: the buy pays the half price.
    setNow(kNow + 50);
    // No step() has run since the clock moved, so the label still reads 10. The 5 is 10 - 10 x 50
    // / 100, worked out at the moment of buying and not read back from the label.
    popup->onBuy(nullptr);
    EXPECT_EQ(site->openPrices, std::vector<int>{5});
    EXPECT_EQ(site->upgradeFinishes, 0);
    EXPECT_FALSE(isUp(popup));
}

TEST_F(CommonFinishPopupTest, AConstructionBoughtFromALayoutWithoutAPriceLabelPassesTheCurrentPrice) {
    // This layout has the popup's class and an "open" timeline but no price label, so opening
    // works while there is nowhere to show a price.
    testkit::addLayoutFile(CommonFinishPopup::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer",
        "class": "CommonFinishPopup", "children": [
          {"kind": "Scale9Sprite", "member": "board", "position": [284, 160], "size": [200, 100]}]},
        "timelines": [{"name": "open", "duration": 0.25}]})");
    TimedBuilding* site = building();
    site->openableTime = kNow + 10;
    CommonFinishPopup* popup = addPopup();
    ASSERT_NE(popup, nullptr);
    popup->start(site);
    ASSERT_TRUE(isUp(popup));
    EXPECT_EQ(popup->getShownPrice(), 0);
    popup->onBuy(nullptr);
    // With 10 of 100 s to go the price is 10 - 10 x 90 / 100 = 1. The shown price of 0 must not be
    // what the building is asked to charge.
    EXPECT_EQ(site->openPrices, std::vector<int>{1});
}

TEST_F(CommonFinishPopupTest, AnOpenBuildingOffersItsUpgradeAtTheNextLevelsPicture) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The upgrade's picture has its own file name, so the bytes of an existing picture are
    // registered under it to give the popup something to load.
    files->addOverlayFile("ccbi/coin_02_icon.png", files->getStringFromFile("dummy.png"));
    TimedBuilding* factory = building();
    factory->opened = true;
    factory->upgradableTime = kNow + 100;
    CommonFinishPopup* popup = addPopup();
    ASSERT_NE(popup, nullptr);
    popup->start(factory);
    ASSERT_TRUE(isUp(popup));
    EXPECT_EQ(popup->getType(), CommonFinishPopup::BUILDING_UPGRADE);
    EXPECT_EQ(text(popup, "price"), "15");  // 30 gems over 200 s, half of it to go
    // The name carries the 02 of the level 2 row, unlike the plain coin_icon.png of the
    // construction.
    EXPECT_TRUE(shows(popup, "icon", "coin_02_icon.png"));
    testkit::tap(part(popup, "btn_buy"));
    step(2);
    EXPECT_EQ(factory->upgradeFinishes, 1);
    EXPECT_TRUE(factory->openPrices.empty());
    EXPECT_FALSE(isUp(popup));
}

// The map may drop the building while its offer is up: buying then charges nothing and only closes.
TEST_F(CommonFinishPopupTest, ABuildingGoneMeanwhileMakesBuyingOnlyClose) {
    // Both kinds are tried because buying ends in a different call on the building for each:
    // openFinishCost or upgradeFinishCost.
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "upgrade" : "construction");
        // Held by a RefPtr of its own instead of through building(), whose vector would keep it
        // alive until TearDown and make the reset below pointless.
        engine::RefPtr<TimedBuilding> held(testkit::makeKind<TimedBuilding>(DataMgr::instance()->getTbObject(kFactoryId)));
        TimedBuilding* site = held.get();
        site->setLevel(1);
        site->opened = opened;
        site->openableTime = kNow + 100;
        site->upgradableTime = kNow + 100;
        CommonFinishPopup* popup = addPopup();
        ASSERT_NE(popup, nullptr);
        popup->start(site);
        ASSERT_TRUE(isUp(popup));
        step();
        held.reset();  // the last hold on it: destroyed
        // The popup outlives its building here, so onBuy has to notice that the target is gone
        // before calling anything on it.
        popup->onBuy(nullptr);
        EXPECT_FALSE(isUp(popup));
    }
}

TEST_F(CommonFinishPopupTest, WithoutDataTheBuildingStartsOpenNothing) {
    TimedBuilding* noRecord = testkit::makeKind<TimedBuilding>(nullptr);
    _buildings.pushBack(noRecord);
    // Everything else about this building is in order: it is open and its time lies ahead. Only
    // the missing table row can keep the popup shut.
    TimedBuilding* topLevel = building(2);  // no upgrade row for level 3
    topLevel->opened = true;
    topLevel->upgradableTime = kNow + 100;
    const struct {
        const char* label;
        Building* building;
    } cases[] = {{"no building", nullptr}, {"no record", noRecord}, {"no upgrade row", topLevel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared for each case, so a message from an earlier one cannot fail the check that
        // missing data is passed over without an assert.
        engine::engineLog().clear();
        CommonFinishPopup* popup = addPopup();
        ASSERT_NE(popup, nullptr);
        popup->start(c.building);
        EXPECT_FALSE(popup->isOpen());
        EXPECT_FALSE(engineLogContains("Assert failed"));
        // The popup never opened, so there is nothing to hide; it is taken off the scene directly
        // before the next case adds its own.
        popup->removeFromParentAndCleanup(true);
    }
}

// --- candy production ------------------------------------------------------------------------------------

class CommonFinishPopupCandyTest : public CommonFinishPopupTest {
protected:
    void SetUp() override {
        CommonFinishPopupTest::SetUp();
        Singleton<SingletonManager>::construct<SingletonManager>();
        Json::Value factors;
        factors["USER_MAX_CURRENCY"] = 1000000;
        DataMgr::instance()->loadFactor(factors);
        // Kept because the message box for missing gems is looked up among this stage's children.
        _stage = townStage(false);
    }

    // The server's production list: the product started 250 s ago, 350 s to go.
    static void receiveProduction() {
        Json::Value entry;
        entry["client_action_id"] = static_cast<Json::Int64>(kProduction);
        entry["product_id"] = kProductId;
        // 250 s gone and 350 s to go add up to the 600 s of make_time in the product row, which
        // the expected price of 7 relies on.
        entry["start_time"] = static_cast<Json::Int64>(kNow - 250);
        entry["complete_time"] = static_cast<Json::Int64>(kNow + 350);
        Json::Value element;
        element["result"] = true;
        element["candy_produce_list"].append(entry);
        Json::Value data;
        data["result_list"].append(element);
        // The list goes in through the handler for the server's answer, so the factory manager
        // gets its state by the game's own path and not by a test setter.
        Comm::instance()->processTbCandyFactoryProduceGet(data);
    }

    StageTown* _stage = nullptr;
};

TEST_F(CommonFinishPopupCandyTest, AProductionIsPricedByTheFactoriesManagerAndBoughtThroughIt) {
    receiveProduction();
    // Makes sure the answer was accepted, so that a popup that fails to open cannot be blamed on a
    // missing production.
    ASSERT_NE(CandyFactoryDataManager::instance()->getProduceState(kProduction), nullptr);
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 10, 0);
    CommonFinishPopup* popup = addPopup();
    ASSERT_NE(popup, nullptr);
    popup->start(kProduction);
    ASSERT_TRUE(isUp(popup));
    EXPECT_EQ(popup->getType(), CommonFinishPopup::CANDY_PRODUCTION);
    EXPECT_EQ(text(popup, "price"), "7");  // 12 - 12 x 250 / 600
    EXPECT_EQ(text(popup, "tx_timer"), TimeUtil::toString(350));
    EXPECT_TRUE(shows(popup, "icon", "candy_icon.png"));
    popup->onBuy(nullptr);
    EXPECT_FALSE(isUp(popup));
    // 10 gems less the price of 7.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 3);
    const std::vector<Json::Value> sent = queued("tb_candy_flash_complete");
    ASSERT_EQ(sent.size(), 1u);
    const Json::Value& body = sent[0]["data"]["candy_produce_list"][0];
    EXPECT_EQ(SafeJson::getInt64(body, "client_action_id"), kProduction);
    EXPECT_EQ(SafeJson::getInt(body, "flash_complete_gem"), 7);
    // The request reports the time of the purchase, not the production's original end at kNow +
    // 350.
    EXPECT_EQ(SafeJson::getInt64(body, "complete_time"), kNow);
}

TEST_F(CommonFinishPopupCandyTest, TooFewGemsOfferTheShortfallAndSendNothing) {
    receiveProduction();
    // The price is 7 at this moment, so 5 gems are 2 short. Buying must then leave the balance
    // alone, queue no request and put up a message box.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 5, 0);
    CommonFinishPopup* popup = addPopup();
    ASSERT_NE(popup, nullptr);
    popup->start(kProduction);
    popup->onBuy(nullptr);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 5);
    EXPECT_TRUE(queued("tb_candy_flash_complete").empty());
    EXPECT_NE(testkit::lastChildOf<MsgBox>(_stage), nullptr);
}

TEST_F(CommonFinishPopupCandyTest, WithoutAProductionNothingOpensAndWithoutItsProductNothingIsCharged) {
    CommonFinishPopup* idle = addPopup();
    ASSERT_NE(idle, nullptr);
    idle->start(kProduction);
    EXPECT_FALSE(idle->isOpen());
    // -1 is the manager's answer for "no price". It is given both here, with no production, and
    // below, when the production exists but its product row is gone.
    EXPECT_EQ(CandyFactoryDataManager::instance()->calFlashGemPrice(kProduction), -1);

    // A product the table lacks: the popup opens on the timer and shows no price.
    receiveProduction();
    // The table is emptied only after the production has arrived, which leaves a running timer
    // without a price.
    DataMgr::instance()->setTbCandyProductList(Json::Value(Json::arrayValue));
    EXPECT_EQ(CandyFactoryDataManager::instance()->calFlashGemPrice(kProduction), -1);
    CommonFinishPopup* unpriced = addPopup();
    ASSERT_NE(unpriced, nullptr);
    unpriced->start(kProduction);
    EXPECT_TRUE(unpriced->isOpen());
    EXPECT_EQ(text(unpriced, "price"), "");
    EXPECT_EQ(unpriced->getShownPrice(), 0);
    // Buying it takes and sends nothing: no price is no gift of a gem.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 10, 0);
    unpriced->onBuy(nullptr);
    EXPECT_FALSE(isUp(unpriced));
    // Taking -1 for a price would turn the balance into 11.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 10);
    EXPECT_TRUE(queued("tb_candy_flash_complete").empty());
}

}  // namespace
