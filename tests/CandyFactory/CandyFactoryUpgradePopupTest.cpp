// The candy factory's upgrade popup as its openers show it: the next level's levels, time, prices and
// products (a later showing with fewer products hides the rest), the lock below the town level, the
// close without a next level, and the two upgrade buttons handing over to the building (the over-time
// one against the development server).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryUpgradePopup.h"
#include "Comm/Comm.h"
#include "Data/InventoryMgr.h"
#include "Frame/SafeJson.h"
#include "UI/JellButton.h"
#include "Town/TownMapLayer.h"
#include "UI/LayersAndTags.h"
#include "UI/UILayerMgr.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/base/RefPtr.h"
#include "platform/android/log.h"
#include "tests/CandyFactory/CandyScreenFixture.h"
#include "tests/support/CommFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

// Shows one shared popup for factories placed on a town stage and reads back what a player would
// see. SetUp loads upgrade rows, products and texts and sets level and currencies; show() puts the
// popup on the stage and opens it for a factory. Tests then read labels and visibility by node
// name, tap buttons, and look in Comm's waiting requests for the upgrade. A closed popup is
// recognised by two separate traces: it has left the stage and the modal list.
class CandyFactoryUpgradePopupTest : public candy_test::CandyScreenFixture {
protected:
    void SetUp() override {
        // The base goes first: it constructs the manager and stage and loads its own product rows
        // and texts, which would otherwise be set after the ones below.
        CandyScreenFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        // The row of a level holds what reaching that level costs, so a level 1 factory reads the
        // level 2 row. That row alone asks for town level 5, which the lock test relies on, and
        // the absence of a level 4 row makes 3 the top level.
        data->setTbObjectUpgrade(testkit::json(R"([
            {"object_id": 21, "object_level": 1, "object_image_step": 1},
            {"object_id": 21, "object_level": 2, "object_image_step": 2, "upgrade_time": 600,
             "currency_type_id": 2, "currency_value": 300, "flash_upgrade_gem": 5, "unlock_level": 5},
            {"object_id": 21, "object_level": 3, "object_image_step": 3, "upgrade_time": 7200,
             "currency_type_id": 2, "currency_value": 12500, "flash_upgrade_gem": 9, "unlock_level": 1}])"));
        // Five products at level 2 (one more than the popup shows), two at level 3.
        data->setTbCandyProductList(testkit::json(R"([
            {"product_id": 11, "product_code": "candy_a", "unlock_factory_level": 2, "currency_type": "COIN", "currency_value": 1},
            {"product_id": 12, "product_code": "candy_b", "unlock_factory_level": 2, "currency_type": "COIN", "currency_value": 1},
            {"product_id": 13, "product_code": "candy_c", "unlock_factory_level": 2, "currency_type": "COIN", "currency_value": 1},
            {"product_id": 14, "product_code": "candy_d", "unlock_factory_level": 2, "currency_type": "COIN", "currency_value": 1},
            {"product_id": 15, "product_code": "candy_e", "unlock_factory_level": 2, "currency_type": "COIN", "currency_value": 1},
            {"product_id": 21, "product_code": "candy_f", "unlock_factory_level": 3, "currency_type": "COIN", "currency_value": 1},
            {"product_id": 22, "product_code": "candy_g", "unlock_factory_level": 3, "currency_type": "COIN", "currency_value": 1},
            {"product_id": 31, "product_code": "candy_h", "unlock_factory_level": 1, "currency_type": "COIN", "currency_value": 1}])"));
        // Object 21 and candy product 21 share an id and differ by type alone: the title is
        // expected to show the OBJECT text, the product slot the CANDY one.
        Json::Value texts = testkit::json(R"({"langinfo": [
            {"id": "21", "name": "%s%n Works", "type": "OBJECT"},
            {"id": "GEM_LACK_POPUP", "name": "%d gems short.", "type": "UI"}]})");
        // Names are derived from the product id, so a test can compute them: product 11 is "Candy
        // 11".
        for (const char* product : {"11", "12", "13", "14", "15", "21", "22", "31"}) {
            Json::Value entry;
            entry["id"] = product;
            entry["name"] = std::string("Candy ") + product;
            entry["type"] = "CANDY";
            texts["langinfo"].append(entry);
        }
        STR::setLangInfo(texts);
        // These defaults clear each requirement in the table: level 10 against 5, 20000 coins
        // against 12500, 100 gems against 9. A test of a lock or a shortage lowers just the one
        // value it is about.
        InventoryMgr::instance()->setLevel(10);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 20000, 0);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 100, 0);
        popup = CandyFactoryUpgradePopup::createByCCB();
        ASSERT_NE(popup.get(), nullptr);
    }
    void TearDown() override {
        // Drops the fixture's reference while the stage and the manager still exist; left to the
        // member's destructor, it would go after both were torn down.
        popup = nullptr;
        CandyScreenFixture::TearDown();
    }

    // A factory of that level with its product list built from the table.
    MapObject* factory(int level, int64_t clientActionId) {
        MapObject* placed = placeFactory(level, clientActionId);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A null object fails the cast too, so a failed placement is reported
        // here and null is returned.
        EXPECT_NE(dynamic_cast<CandyFactory*>(placed), nullptr);
        // The manager is told the client action id alone, so the factory must already carry it;
        // placeFactory sets it through deserialize().
        if (placed) manager->insertProductInfo(clientActionId);
        return placed;
    }
    // As the edit bar and the candy screen show it.
    bool show(MapObject* object) {
        // Clears the tag first, since the popup may still be there from an earlier showing.
        // Removing it does not destroy it, as the fixture holds a reference.
        if (engine::Node* shown = stage->getChildByTag(StageTag::kUpgradePopup)) shown->removeFromParentAndCleanup(true);
        stage->addChild(popup.get(), ZLayer::kPopup, StageTag::kUpgradePopup);
        // The object has to be set before open(), which fills the popup from it. The result is
        // false when the popup does not stay open.
        popup->setMapObject(object);
        return popup->open();
    }
    bool onStage() const { return popup->getParent() == stage; }
    bool modal() const {
        // The modal list is kept apart from the node tree, so leaving the stage does not by itself
        // prove that the popup has left this list.
        const std::vector<UILayerModal*>& modals = UILayerMgr::instance()->getUiLayerModals();
        return std::find(modals.begin(), modals.end(), popup.get()) != modals.end();
    }
    std::string text(const std::string& name) const { return CandyScreenFixture::text(popup.get(), name); }
    // A missing node also counts as not visible, so a false result proves hiding only because the
    // layout test checks that the names exist. It reads the node's own flag, not its parents'.
    bool visible(const std::string& name) const { return CandyScreenFixture::visible(popup.get(), name); }
    JellButton* button(const std::string& name) const { return CommonUtil::getChildByName<JellButton>(popup.get(), name); }
    // A tap where the button stands; its callback runs on a later frame.
    void press(const std::string& name) {
        JellButton* pressed = button(name);
        // A failure here returns from press() only; the calling test runs on to its next line.
        ASSERT_NE(pressed, nullptr) << name;
        testkit::tap(pressed);
        step(3);
    }
    static std::vector<Json::Value> queued(const std::string& name) {
        std::vector<Json::Value> records;
        // Reads requests still waiting in Comm, so it must be called before they are sent. Each
        // matching request gives one record, the first of its object list.
        for (const _INPUT_DATA& entry : Comm::viewQueues().requests)
            if (SafeJson::getString(entry.action, "name") == name) records.push_back(entry.action["data"]["object_list"][0]);
        return records;
    }

    // Keeps the popup alive after closing takes it off the stage, so a test can still query it and
    // show it again.
    engine::RefPtr<CandyFactoryUpgradePopup> popup;
};

TEST_F(CandyFactoryUpgradePopupTest, BuiltFromItsLayoutOrAFailedCheck) {
    EXPECT_FALSE(popup->isOpen());
    for (const char* name : {"txTimer", "txCurLevel", "txNextLevel", "text1", "text2", "text3", "text4", "icon1",
                             "icon2", "icon3", "icon4", "txTitle", "txDesc", "btnImUpgrade", "txImUpgrade", "btnicon1",
                             "txImUpgradePrice", "btnUpgrade", "txUpgrade", "btnicon2", "txUpgradePrice", "icon",
                             "btnClose", "str_caution", "txLockLv", "btn_lock"})
        EXPECT_NE(CommonUtil::getChildByName<engine::Node>(popup.get(), name), nullptr) << name;
    // The absence of these messages has to be checked before the broken layout below, which is
    // meant to log the loading failure.
    EXPECT_FALSE(platform::androidLog().contains("function:onAssignCCBMemberVariable"));
    EXPECT_FALSE(engineLogContains("is not resolved"));
    EXPECT_FALSE(engineLogContains("CandyFactoryUpgradePopup loading failed."));

    // A bare layer with none of the named nodes takes the place of the layout, so creation must
    // log the failure and return null rather than a half-filled popup.
    testkit::addLayoutFile(CandyFactoryUpgradePopup::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(CandyFactoryUpgradePopup::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("CandyFactoryUpgradePopup loading failed."));
}

TEST_F(CandyFactoryUpgradePopupTest, ShowsTheNextLevelsLevelsTimePricesAndName) {
    // A level 2 factory takes its figures from the level 3 row: 7200 seconds, 12500 coins shown as
    // "12,500", and 9 gems.
    ASSERT_TRUE(show(factory(2, 601)));
    EXPECT_EQ(running(popup.get()), "open");
    EXPECT_EQ(text("txCurLevel"), "Lv.2 >");
    EXPECT_EQ(text("txNextLevel"), "Lv.3");
    EXPECT_EQ(text("txTimer"), TimeUtil::toString(7200));
    EXPECT_EQ(text("txUpgradePrice"), "12,500");
    EXPECT_EQ(text("txImUpgradePrice"), "9");
    // The name contains format specifiers on purpose; it must reach the label unchanged and not be
    // used as a format string.
    EXPECT_EQ(text("txTitle"), "%s%n Works");
    EXPECT_EQ(text("str_caution"), STR::getUIText("UPGRADE_ESSENTIAL_MESSAGE"));
    // Without this, the comparison above would also pass if the text were missing and both sides
    // were empty.
    EXPECT_FALSE(text("str_caution").empty());
    EXPECT_TRUE(visible("btnUpgrade"));
    EXPECT_TRUE(visible("btnImUpgrade"));
    EXPECT_FALSE(visible("btn_lock"));
    EXPECT_FALSE(visible("txLockLv"));
    EXPECT_TRUE(onStage());
    EXPECT_TRUE(modal());
    EXPECT_FALSE(popup->open()) << "already open";
}

TEST_F(CandyFactoryUpgradePopupTest, BelowTheRequiredTownLevelItOpensLocked) {
    const struct {
        const char* name;
        int townLevel;
        const char* timeline;
    } cases[] = {{"one level short", 4, "lock"}, {"at the required level", 5, "open"}};
    // One factory serves both cases; only the town level changes, on either side of the required
    // 5.
    MapObject* levelOne = factory(1, 602);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryMgr::instance()->setLevel(c.townLevel);
        ASSERT_TRUE(show(levelOne));
        EXPECT_EQ(running(popup.get()), c.timeline);
        const bool locked = std::string(c.timeline) == "lock";
        EXPECT_EQ(visible("btn_lock"), locked);
        EXPECT_EQ(visible("txLockLv"), locked);
        EXPECT_EQ(visible("btnUpgrade"), !locked);
        EXPECT_EQ(visible("btnImUpgrade"), !locked);
        ASSERT_NE(button("btn_lock"), nullptr);
        // Holds in both cases: the lock button stays disabled even while it is visible.
        EXPECT_FALSE(button("btn_lock")->isEnabled());
        if (locked) {
            EXPECT_FALSE(std::string(STR::getUIText("REQUIRED_TOWN_LEVEL")).empty());
            // The label names the required level 5, not the player's current 4.
            EXPECT_EQ(text("txLockLv"), std::string(STR::getUIText("REQUIRED_TOWN_LEVEL")) + "Lv.5 >");
        }
        // The close button must work in the locked state as well, and closing leaves the popup
        // ready for the next case.
        press("btnClose");
        EXPECT_FALSE(onStage());
        EXPECT_FALSE(modal());
    }
}

TEST_F(CandyFactoryUpgradePopupTest, ALaterShowingWithFewerProductsHidesTheSlotsItDoesNotFill) {
    // Level 1 leads to level 2, which unlocks products 11 to 15. With four slots, slot 1 shows
    // "Candy 11", slot 4 "Candy 14", and product 15 has no place.
    ASSERT_TRUE(show(factory(1, 603)));
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(visible("text" + std::to_string(slot)));
        EXPECT_TRUE(visible("icon" + std::to_string(slot)));
        EXPECT_EQ(text("text" + std::to_string(slot)), "Candy 1" + std::to_string(slot)) << "the first four of five";
    }
    ASSERT_TRUE(popup->close());

    // The same popup object is reused, so slots 3 and 4 were visible a moment ago and must now be
    // hidden: level 3 unlocks just products 21 and 22.
    ASSERT_TRUE(show(factory(2, 604)));
    EXPECT_EQ(text("text1"), "Candy 21");
    EXPECT_EQ(text("text2"), "Candy 22");
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(visible("text" + std::to_string(slot)), slot <= 2);
        EXPECT_EQ(visible("icon" + std::to_string(slot)), slot <= 2);
    }
}

TEST_F(CandyFactoryUpgradePopupTest, WithoutANextLevelOrTheProductionManagerItClosesRightAfterOpening) {
    // The second case uses level 1, which does have a next level, so the missing manager is the
    // sole reason to close. It must stay last, because factory() needs the manager in any case
    // that follows.
    const struct {
        const char* name;
        int level;
        bool manager;
    } cases[] = {{"at the top level", 3, true}, {"without the production manager", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapObject* object = factory(c.level, 605 + c.level);
        // Destroyed after the factory is placed, since building its product list goes through the
        // manager.
        if (!c.manager) Singleton<CandyFactoryDataManager>::destruct();
        EXPECT_FALSE(show(object));
        EXPECT_FALSE(popup->isOpen());
        EXPECT_FALSE(onStage());
        EXPECT_FALSE(modal());
        EXPECT_TRUE(queued("tb_object_upgrade").empty());
    }
}

TEST_F(CandyFactoryUpgradePopupTest, UpgradeNowShortOfGemsOffersTheShortfallAndCloses) {
    // Reaching level 3 at once costs 9 gems; holding 3 leaves 9 - 3 = 6, the number expected in
    // the prompt.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 3, 0);
    auto* building = dynamic_cast<Building*>(factory(2, 611));
    ASSERT_NE(building, nullptr);
    ASSERT_TRUE(show(building));
    press("btnImUpgrade");
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->getMessage(), "6 gems short.");
    EXPECT_FALSE(onStage());
    EXPECT_FALSE(modal());
    EXPECT_FALSE(building->isUpgrading());
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 3);
    // This action name differs from the one in the over-time test, and queued() compares whole
    // names, so the two cannot stand in for each other.
    EXPECT_TRUE(queued("tb_object_upgrade_cost").empty());
}

TEST_F(CandyFactoryUpgradePopupTest, UpgradeOverTimeSendsTheUpgradePaysAndCloses) {
    auto* building = dynamic_cast<Building*>(factory(2, 612));
    ASSERT_NE(building, nullptr);
    ASSERT_TRUE(show(building));
    press("btnUpgrade");
    const std::vector<Json::Value> upgrades = queued("tb_object_upgrade");
    // Fatal, because the next line indexes the first record.
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(SafeJson::getInt64(upgrades[0], "client_action_id"), 612);
    EXPECT_TRUE(building->isUpgrading());
    // The price is taken at the press, while the request is still waiting: 20000 - 12500 leaves
    // 7500.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 20000 - 12500);
    EXPECT_FALSE(onStage());
    EXPECT_FALSE(modal());
}

// Against the development server: the over-time press posts the upgrade and its answer keeps the town.
class CandyFactoryUpgradePopupServerThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        // The tables below are set after the log-in, so the test's rows are the last ones loaded.
        stage = logInAsDeveloper();
        DataMgr* data = DataMgr::instance();
        data->setTbObject(json(R"([{"object_id": 21, "object_type": "CANDY_FACTORY",
                                    "object_resource_code": "test_candy_factory"}])"));
        // Town level 10 meets unlock level 1, so the popup opens unlocked, and the 1000 coins set
        // below cover the price of 100.
        data->setTbObjectUpgrade(json(R"([{"object_id": 21, "object_level": 2, "upgrade_time": 60,
            "currency_type_id": 2, "currency_value": 100, "flash_upgrade_gem": 7, "unlock_level": 1}])"));
        data->loadFactor(json(R"({"USER_MAX_CURRENCY": 1000000, "USER_MAX_LEVEL": 50})"));
        testkit::addMapObjectLayout("test_candy_factory", "CandyFactory", 2, 2);
        InventoryMgr::instance()->setLevel(10);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 1000, 0);
        // This fixture does not derive from the candy screen one, so it constructs the manager
        // itself; without it the popup closes right after opening.
        Singleton<CandyFactoryDataManager>::construct<CandyFactoryDataManager>();
    }
    void TearDown() override {
        Singleton<CandyFactoryDataManager>::destruct();
        CommFixture::TearDown();
    }

    comm_test::CountingStage* stage = nullptr;
};

TEST_F(CandyFactoryUpgradePopupServerThread, TheOverTimePressPostsTheUpgrade) {
    TownMapLayer* map = stage->getTownMapLayer();
    ASSERT_NE(map, nullptr);
    MapObject* factory = map->addMapObject(DataMgr::instance()->getTbObject(21), 1);
    ASSERT_NE(dynamic_cast<CandyFactory*>(factory), nullptr);
    Json::Value record = json(R"({"client_action_id": 7101, "reg_time": 1700000000, "object_level": 1,
                                  "pos_x": 10, "pos_y": 10})");
    // Gives the factory the client action id 7101, by which the posted upgrade is recognised
    // further down.
    factory->deserialize(record);
    // The local reference keeps the popup valid after it closes, so its parent can still be read.
    engine::RefPtr<CandyFactoryUpgradePopup> popup(CandyFactoryUpgradePopup::createByCCB());
    ASSERT_NE(popup.get(), nullptr);
    stage->addChild(popup.get(), ZLayer::kPopup, StageTag::kUpgradePopup);
    popup->setMapObject(factory);
    ASSERT_TRUE(popup->open());
    testkit::tap(CommonUtil::getChildByName<JellButton>(popup.get(), "btnUpgrade"));
    step(3);
    EXPECT_EQ(popup->getParent(), nullptr);
    // Sends the waiting upgrade; tickUntil then runs frames until the post has been recorded,
    // which also makes indexing the first one valid.
    Comm::instance()->flush();
    ASSERT_TRUE(tickUntil([this] { return !postedActions("tb_object_upgrade").empty(); }));
    const Json::Value posted = postedActions("tb_object_upgrade")[0]["data"]["object_list"][0];
    EXPECT_EQ(SafeJson::getInt64(posted, "client_action_id"), 7101);
    // 1000 coins less the price of 100.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 900);
    // Gives the answer some frames to be handled; checked at once, the two expectations below
    // could pass before it had any effect.
    tick(5);
    EXPECT_FALSE(logged("TbObjectUpgrade failure."));
    EXPECT_EQ(StageTown::instance(), stage);
}

}  // namespace
