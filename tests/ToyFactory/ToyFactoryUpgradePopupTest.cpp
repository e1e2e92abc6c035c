// The toy factory's upgrade popup as the stage opens it: the next level's levels, slots, time and prices,
// what stays of the layout when a row is missing, the lock below the town level (whose buttons only
// close it), and the two upgrade buttons handing over to the factory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Data/InventoryMgr.h"
#include "Frame/SafeJson.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyFactory/ToyFactoryUpgradePopup.h"
#include "Town/TownMapLayer.h"
#include "UI/CommonGuidePopup.h"
#include "UI/LayersAndTags.h"
#include "Util/TimeUtil.h"
#include "engine/base/RefPtr.h"
#include "platform/android/log.h"
#include "tests/ToyFactory/ToyFactoryPopupFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"

namespace {

// A toy factory that notes every upgrade asked of it before doing it.
class CountingFactory : public ToyFactory {
public:
    // Each test picks the level and slot count the popup will read. Tests that place several
    // factories give each a different clientActionId.
    static CountingFactory* make(int level, int slots, long clientActionId) {
        CountingFactory* factory = created(new CountingFactory());
        factory->setObject(DataMgr::instance()->getTbObject(toy_factory_test::kFactoryObjectId));
        factory->setLevel(level);
        factory->setSlotCount(slots);
        factory->setClientActionId(clientActionId);
        return factory;
    }
    // Records first and then forwards, so a call the real factory refuses still shows up in asked,
    // while payment and sending stay the real ones. The argument is true for the gem button and
    // false for the coin button.
    bool upgrade(bool now) override {
        asked.push_back(now);
        return ToyFactory::upgrade(now);
    }
    // One entry per call, in call order. Comparing it with {false} therefore proves both the kind
    // of upgrade and that the factory was asked exactly once.
    std::vector<bool> asked;
};

// Starts from a town level and balances that allow every upgrade in the tables, so a test only has
// to lower the one value it is about.
class ToyFactoryUpgradePopupTest : public toy_factory_test::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        // Rows are keyed by the level being reached: a level-1 factory is offered the row of level
        // 2 (7200 seconds, 12500 coins or 1200 gems, town level 5). There is no row for level 4,
        // which makes level 3 the top.
        data->setTbObjectUpgrade(testkit::json(R"([
            {"object_id": 12, "object_level": 2, "object_image_step": 2, "upgrade_time": 7200,
             "currency_type_id": 2, "currency_value": 12500, "flash_upgrade_gem": 1200, "unlock_level": 5},
            {"object_id": 12, "object_level": 3, "object_image_step": 3, "upgrade_time": 600,
             "currency_type_id": 2, "currency_value": 300, "flash_upgrade_gem": 9, "unlock_level": 1}])"));
        // No balance row of level 3: a level-2 factory's popup is not filled.
        data->setTbObjectBalance(testkit::json(R"([
            {"object_id": 12, "object_level": 1, "slot_count": 2},
            {"object_id": 12, "object_level": 2, "slot_count": 3}])"));
        // Level 10 clears both unlock levels, and the balances cover the dearest row: 20000
        // against 12500 coins and 5000 against 1200 gems.
        InventoryMgr::instance()->setLevel(10);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 20000, 0);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 5000, 0);
        popup = ToyFactoryUpgradePopup::createByCCB();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use popup
        // without checking it for null.
        ASSERT_NE(popup.get(), nullptr);
    }
    void TearDown() override {
        // Members are destroyed only after TearDown, so without this line the popup would still be
        // referenced while the base takes its fixture down.
        popup = nullptr;
        PopupFixture::TearDown();
    }

    // The default of two slots agrees with the balance row of level 1.
    CountingFactory* factory(int level, int slots = 2, long id = 701) {
        CountingFactory* made = CountingFactory::make(level, slots, id);
        testkit::putOnMap(stage->getTownMapLayer(), made);
        return made;
    }
    // As the stage opens it.
    bool show(ToyFactory* shown) {
        // With null the popup keeps whatever object it already has. The test of a removed factory
        // relies on this to reopen the popup in the state the removal left.
        if (shown) popup->setObject(shown);
        stage->addChild(popup.get(), ZLayer::kPopup, StageTag::kToyFactoryUpgrade);
        return popup->open();
    }
    // Closing takes the popup off the stage, but the fixture's own reference keeps it alive, so
    // its parent and modal state can still be read afterwards.
    bool onStage() const { return popup->getParent() == stage; }
    std::string text(const std::string& name) const { return PopupFixture::text(popup.get(), name); }
    // Counts requests still waiting in the queue; each comparison adds 0 or 1. The count covers
    // everything queued since the test began, not just the last press.
    static size_t queued(const std::string& name) {
        size_t count = 0;
        for (const _INPUT_DATA& entry : Comm::viewQueues().requests) count += SafeJson::getString(entry.action, "name") == name;
        return count;
    }
    // Both upgrade presses asked nothing and sent nothing; each closed the popup.
    void expectBothButtonsOnlyClose(ToyFactory* shown, const std::vector<bool>* asked) {
        // Every round has to show the popup again because the previous press closed it. A failed
        // ASSERT here leaves only this helper, not the calling test.
        for (const char* button : {"btn_rapidup", "btn_upgrade"}) {
            SCOPED_TRACE(button);
            ASSERT_TRUE(show(shown));
            // The press goes to the button even where the lock hides it.
            CommonUtil::getChildByName<engine::Node>(popup.get(), button)->setVisible(true);
            press(popup.get(), button);
            EXPECT_FALSE(onStage());
            EXPECT_FALSE(modal(popup.get()));
        }
        // Callers pass null when there is no factory left whose record could be read.
        if (asked) {
            EXPECT_TRUE(asked->empty());
        }
        // One action is the coin upgrade and the other the gem upgrade, so both must be absent.
        // The balances compared are the ones from SetUp; a test that changes them cannot use this
        // helper.
        EXPECT_EQ(queued("tb_object_upgrade"), 0u);
        EXPECT_EQ(queued("tb_object_upgrade_cost"), 0u);
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 20000);
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 5000);
    }

    // Holds the popup across its closing. Assigning a new one releases the previous popup.
    engine::RefPtr<ToyFactoryUpgradePopup> popup;
};

TEST_F(ToyFactoryUpgradePopupTest, BuiltFromItsLayoutWithItsCaptionsOrAFailedCheck) {
    for (const char* name : {"icon", "price_icon", "name", "time", "lbl_level", "lbl_tolevel", "lbl_coinStorageTitle",
                             "lbl_coinStorage", "lbl_coinStorage_count", "lbl_toyCapacity", "lbl_toyCapacity_count",
                             "lbl_rapidup", "icon_rapidup", "lbl_rapidup_price", "lbl_upgrade", "icon_upgrade",
                             "lbl_upgrade_price", "txLockLv", "lbl_bottom_desc"})
        EXPECT_NE(CommonUtil::getChildByName<engine::Node>(popup.get(), name), nullptr) << name;
    EXPECT_FALSE(platform::androidLog().contains("function:onAssignCCBMemberVariable"));
    EXPECT_FALSE(engineLogContains("is not resolved"));
    const struct {
        const char* node;
        const char* key;
    } captions[] = {{"lbl_rapidup", "UPGRADE_IMMEDIATELY"}, {"lbl_upgrade", "BUY"},
                    {"lbl_coinStorageTitle", "SLOT_EXPANSION"}, {"txLockLv", "UPGRADE_ESSENTIAL_MESSAGE"}};
    for (const auto& c : captions) {
        SCOPED_TRACE(c.node);
        // Checked first because a missing text would be empty on both sides, and the comparison
        // below would then pass for nothing.
        EXPECT_FALSE(std::string(STR::getUIText(c.key)).empty());
        EXPECT_EQ(text(c.node), STR::getUIText(c.key));
    }

    // Puts a bare layer in place of the popup's layout, so none of the required nodes exist and
    // creation has to return null. It stands last because no popup can be created in this test
    // after it.
    testkit::addLayoutFile(ToyFactoryUpgradePopup::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(ToyFactoryUpgradePopup::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("ToyFactoryUpgradePopup loading failed."));
}

TEST_F(ToyFactoryUpgradePopupTest, ShowsTheNextLevelsLevelsSlotsTimeAndGroupedPrices) {
    // Level 1 reads the upgrade row of level 2 and the balance rows of levels 1 and 2, hence "2 >"
    // and "3". Town level 10 is above the required 5, so both buttons show and the lock text does
    // not.
    ASSERT_TRUE(show(factory(1)));
    EXPECT_EQ(running(popup.get()), "open");
    EXPECT_FALSE(popup->isLocked());
    EXPECT_EQ(text("name"), "Toy Works");
    EXPECT_EQ(text("lbl_level"), "Lv.1 >");
    EXPECT_EQ(text("lbl_tolevel"), "Lv.2");
    EXPECT_EQ(text("lbl_coinStorage_count"), "2 >");
    EXPECT_EQ(text("lbl_coinStorage"), "3");
    // The expected text comes from the same formatter, so this checks that the row's 7200 seconds
    // reach the label, not how a time is written.
    EXPECT_EQ(text("time"), TimeUtil::toString(7200));
    EXPECT_EQ(text("lbl_rapidup_price"), "1,200");
    EXPECT_EQ(text("lbl_upgrade_price"), "12,500");
    EXPECT_TRUE(visible(popup.get(), "btn_rapidup"));
    EXPECT_TRUE(visible(popup.get(), "btn_upgrade"));
    EXPECT_FALSE(visible(popup.get(), "txLockLv"));
    EXPECT_TRUE(modal(popup.get()));
}

TEST_F(ToyFactoryUpgradePopupTest, ARowMissingLeavesTheLayoutsTexts) {
    // A level-3 factory has no upgrade row for level 4, so nothing is sent. A level-2 factory has
    // its upgrade row but no balance row for level 3: the popup stays blank, yet the factory can
    // still upgrade and sends one request.
    const struct {
        const char* label;
        int level;
        size_t sent;
    } cases[] = {{"at the top level: no upgrade row", 3, 0}, {"no balance row of the next level", 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh popup per case, so blank labels cannot be confused with texts left by an earlier
        // round.
        popup = ToyFactoryUpgradePopup::createByCCB();
        CountingFactory* shown = factory(c.level, 3, 710 + c.level);
        ASSERT_TRUE(show(shown));
        EXPECT_EQ(running(popup.get()), "open");
        // Filling is all or nothing: in the second case the time and price are known, but they
        // stay blank too.
        for (const char* name : {"name", "lbl_level", "lbl_tolevel", "lbl_coinStorage", "lbl_rapidup_price", "time"})
            EXPECT_EQ(text(name), "") << name;
        press(popup.get(), "btn_upgrade");
        EXPECT_FALSE(onStage());
        // The factory decides: without a next level its upgrade changes nothing.
        EXPECT_EQ(shown->asked, std::vector<bool>{false});
        // The queue is not emptied between cases. The counts hold because the case that sends
        // nothing runs first.
        EXPECT_EQ(queued("tb_object_upgrade"), c.sent);
    }
}

// Below the required town level the popup shows the lock, and its buttons buy nothing.
TEST_F(ToyFactoryUpgradePopupTest, BelowTheRequiredTownLevelItLocksAndItsButtonsOnlyClose) {
    // The upgrade row asks for town level 5, so 4 locks and 5 itself does not.
    const struct {
        const char* label;
        int townLevel;
        bool locked;
    } cases[] = {{"one level short", 4, true}, {"at the required level", 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        InventoryMgr::instance()->setLevel(c.townLevel);
        popup = ToyFactoryUpgradePopup::createByCCB();
        ASSERT_TRUE(show(factory(1, 2, 720 + c.townLevel)));
        EXPECT_EQ(popup->isLocked(), c.locked);
        EXPECT_EQ(running(popup.get()), c.locked ? "lock" : "open");
        EXPECT_EQ(visible(popup.get(), "txLockLv"), c.locked);
        EXPECT_EQ(visible(popup.get(), "btn_upgrade"), !c.locked);
        // The locked text carries the level from the upgrade row; unlocked, the label keeps the
        // caption it was built with, although it is hidden.
        EXPECT_EQ(text("txLockLv"), c.locked ? std::string(STR::getUIText("REQUIRED_TOWN_LEVEL")) + " Lv.5"
                                             : std::string(STR::getUIText("UPGRADE_ESSENTIAL_MESSAGE")));
        // No button was pressed in this round, so the popup is closed by hand before the next one
        // goes on the stage.
        popup->close();
    }
    InventoryMgr::instance()->setLevel(4);
    CountingFactory* shown = factory(1, 2, 730);
    popup = ToyFactoryUpgradePopup::createByCCB();
    expectBothButtonsOnlyClose(shown, &shown->asked);
    EXPECT_FALSE(platform::androidLog().contains("needs player level")) << "the factory was not even asked";
}

TEST_F(ToyFactoryUpgradePopupTest, WithoutAFactoryOrWithItGoneTheButtonsOnlyClose) {
    ASSERT_TRUE(show(nullptr));
    EXPECT_EQ(running(popup.get()), "open");
    EXPECT_EQ(text("lbl_level"), "");
    // The helper below adds the same popup to the stage again, so it has to come off first.
    popup->close();
    expectBothButtonsOnlyClose(nullptr, nullptr);

    // The factory leaves the map while the popup points at it, and after a step the popup must
    // have let go of it. The factory may no longer exist from then on, so its record is not read
    // and null is passed instead.
    CountingFactory* gone = factory(1, 2, 740);
    popup->setObject(gone);
    gone->removeFromMap();
    step();
    EXPECT_EQ(popup->getObject(), nullptr);
    expectBothButtonsOnlyClose(nullptr, nullptr);
}

TEST_F(ToyFactoryUpgradePopupTest, UpgradeNowShortOfGemsOffersTheShortfallAndCloses) {
    // The upgrade costs 1200 gems, so 1000 leaves the 200 named in the prompt.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 1000, 0);
    CountingFactory* shown = factory(1);
    ASSERT_TRUE(show(shown));
    press(popup.get(), "btn_rapidup");
    // The factory is asked although the gems are short: the popup does not hold the press back
    // itself.
    EXPECT_EQ(shown->asked, std::vector<bool>{true});
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->getMessage(), "200 gems short.");
    EXPECT_FALSE(onStage());
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 1000);
    EXPECT_EQ(queued("tb_object_upgrade_cost"), 0u);
}

TEST_F(ToyFactoryUpgradePopupTest, EachUpgradeButtonHandsItsKindToTheFactoryWhichPaysAndSends) {
    // The coin upgrade leaves 7500 coins and the immediate one 3800 gems. Each case spends its own
    // currency and queues its own action, so nothing needs resetting between rounds.
    const struct {
        const char* button;
        bool immediate;
        const char* action;
        CURRENCY_TYPE currency;
        int left;
    } cases[] = {{"btn_upgrade", false, "tb_object_upgrade", CURRENCY_COIN, 20000 - 12500},
                 {"btn_rapidup", true, "tb_object_upgrade_cost", CURRENCY_GEM, 5000 - 1200}};
    long id = 750;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        popup = ToyFactoryUpgradePopup::createByCCB();
        CountingFactory* shown = factory(1, 2, ++id);
        ASSERT_TRUE(show(shown));
        press(popup.get(), c.button);
        EXPECT_EQ(shown->asked, std::vector<bool>{c.immediate});
        EXPECT_EQ(queued(c.action), 1u);
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(c.currency), c.left);
        EXPECT_FALSE(onStage());
        EXPECT_FALSE(modal(popup.get()));
    }
}

TEST_F(ToyFactoryUpgradePopupTest, TheInfoButtonOpensTheGuideOverIt) {
    ASSERT_TRUE(show(factory(1)));
    press(popup.get(), "btn_info");
    // The guide is a child of the stage, not of the popup, at the same z-order, and the popup
    // stays open beneath it.
    CommonGuidePopup* guide = testkit::lastChildOf<CommonGuidePopup>(stage);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_TRUE(guide->isOpen());
    EXPECT_GE(guide->getPageCount(), 2);
    EXPECT_TRUE(onStage());
    EXPECT_TRUE(popup->isOpen());
}

}  // namespace
