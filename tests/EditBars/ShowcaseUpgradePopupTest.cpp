// The showcase's upgrade offer read from its packaged layout: what it shows of the step to the next level,
// its lock below the required town level, and its buttons.
#include <gtest/gtest.h>

#include <string>

#include "Data/InventoryMgr.h"
#include "Showcase/Showcase.h"
#include "Showcase/ShowcaseUpgradePopup.h"
#include "UI/CommonGuidePopup.h"
#include "UI/LayersAndTags.h"
#include "Util/TimeUtil.h"
#include "tests/EditBars/EditBarFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"

namespace editbars_test {
namespace {

// Starts each test with a player at town level 5, the level the popup asks for, and with more
// coins and gems than either upgrade costs. Tests that need the lock lower the level to 4
// themselves.
class ShowcaseUpgradePopupTest : public EditBarFixture {
protected:
    void SetUp() override {
        EditBarFixture::SetUp();
        InventoryMgr::instance()->setLevel(5);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 10000, 0);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 5000, 0);
    }
    // The popup on the stage, opened, for the showcase (none: opened without one).
    ShowcaseUpgradePopup* open(Showcase* showcase) {
        // A layout that yields no popup gives null here, and the tests assert on that before they
        // use the result.
        ShowcaseUpgradePopup* popup = ShowcaseUpgradePopup::createByCCB();
        if (!popup) return nullptr;
        // The showcase is handed over before open(), so that the popup already has its object when
        // it opens.
        if (showcase) popup->setObject(showcase);
        stage->addChild(popup, ZLayer::kPopup, StageTag::kShowcaseUpgrade);
        popup->open();
        return popup;
    }
    // The level travels in the state given to place, so the showcase stands at that level from the
    // start instead of being upgraded to it.
    Showcase* showcase(int objectId, int level) {
        Json::Value state;
        state["object_level"] = level;
        return place<Showcase>(objectId, 20, 700, state);
    }
    // Looks for the popup among the stage's children, so it turns false only when a close has
    // really taken the popup off the stage.
    bool popupUp() const { return testkit::firstChildOf<ShowcaseUpgradePopup>(stage) != nullptr; }
};

TEST_F(ShowcaseUpgradePopupTest, ShowsTheStepToTheNextLevel) {
    struct Case {
        int level;
        const char* level1;
        const char* level2;
        const char* coins1;
        const char* coins2;
        const char* toys1;
        const char* toys2;
        const char* gems;
        const char* price;
    };
    // The two cases chain: what level 1 shows as its next step, 1,500 coins and 3 toys, is what
    // level 2 shows as its present state. Amounts from a thousand up are expected with a
    // separator.
    for (const Case& c : {Case{1, "Lv.1 >", "Lv.2", "800 >", "1,500", "2 >", "3", "1,200", "2,500"},
                          Case{2, "Lv.2 >", "Lv.3", "1,500 >", "12,000", "3 >", "4", "2,000", "5,000"}}) {
        SCOPED_TRACE(c.level);
        Showcase* placed = showcase(kShowcase, c.level);
        ShowcaseUpgradePopup* popup = open(placed);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup, "lbl_level"), c.level1);
        EXPECT_EQ(text(popup, "lbl_tolevel"), c.level2);
        EXPECT_EQ(text(popup, "lbl_coinStorage_count"), c.coins1);
        EXPECT_EQ(text(popup, "lbl_coinStorage_count2"), c.coins2);
        EXPECT_EQ(text(popup, "lbl_toyCapacity_count"), c.toys1);
        EXPECT_EQ(text(popup, "lbl_toyCapacity_count2"), c.toys2);
        EXPECT_EQ(text(popup, "lbl_rapidup_price"), c.gems);
        EXPECT_EQ(text(popup, "lbl_upgrade_price"), c.price);
        EXPECT_EQ(text(popup, "name"), "Bear\nshowcase");
        // The upgrade lasts 3600 seconds from level 1 and 7200 from level 2; the text goes through
        // the same formatter, so only the duration is tested here.
        EXPECT_EQ(text(popup, "time"), TimeUtil::toString(c.level == 1 ? 3600 : 7200));
        EXPECT_TRUE(member(popup, "color_icon")->isVisible());
        EXPECT_TRUE(shows(popup, "color_icon", "mark_red_icon.png"));
        EXPECT_EQ(text(popup, "lbl_toyCapacity"), "Toys");
        // Popup and showcase both go before the next round, which places its own showcase with the
        // same arguments and looks at a fresh popup.
        popup->onClose(nullptr);
        placed->removeFromMap();
    }
}

TEST_F(ShowcaseUpgradePopupTest, ABalanceRowMissingFillsNothingButTheLockStillHolds) {
    // Only a row for level 1 is left, so the step to level 2 has nothing to be read from.
    DataMgr::instance()->setTbObjectBalance(testkit::json(R"([{"object_id": 10, "object_level": 1, "slot_count": 2}])"));
    InventoryMgr::instance()->setLevel(4);
    ShowcaseUpgradePopup* popup = open(showcase(kShowcase, 1));
    ASSERT_NE(popup, nullptr);
    // A second popup, never given a showcase, supplies the texts the layout itself holds.
    // Comparing with it shows that nothing was filled in, without repeating those texts here.
    const std::string layoutName = text(ShowcaseUpgradePopup::createByCCB(), "name");
    EXPECT_EQ(text(popup, "name"), layoutName);
    EXPECT_EQ(text(popup, "lbl_level"), text(ShowcaseUpgradePopup::createByCCB(), "lbl_level"));
    // The lock does not depend on the missing row: level 4 is still below the required 5.
    EXPECT_TRUE(popup->isLocked());
    EXPECT_EQ(running(popup), "lock");
}

TEST_F(ShowcaseUpgradePopupTest, LocksBelowTheRequiredTownLevel) {
    struct Case {
        int playerLevel;
        bool locked;
    };
    // The two sides of the limit: level 5 is enough, level 4 is one short.
    for (const Case& c : {Case{5, false}, Case{4, true}}) {
        SCOPED_TRACE(c.playerLevel);
        InventoryMgr::instance()->setLevel(c.playerLevel);
        Showcase* placed = showcase(kShowcase, 1);
        ShowcaseUpgradePopup* popup = open(placed);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->isLocked(), c.locked);
        // The lock shows in the running animation as well as in the flag, so both have to agree.
        EXPECT_EQ(running(popup), c.locked ? "lock" : "open");
        if (c.locked) {
            EXPECT_EQ(text(popup, "txLockLv"), "Town level Lv.5");
        }
        popup->onClose(nullptr);
        placed->removeFromMap();
    }
}

TEST_F(ShowcaseUpgradePopupTest, LockedItsUpgradeButtonsOnlyCloseIt) {
    InventoryMgr::instance()->setLevel(4);
    Showcase* placed = showcase(kShowcase, 1);
    // Both rounds share one showcase, which works because a locked press must leave it unchanged.
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate);
        ShowcaseUpgradePopup* popup = open(placed);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->isLocked());
        // The conditional only picks which button is pressed; its value is not used.
        immediate ? popup->onRapidUp(nullptr) : popup->onUpgrade(nullptr);
        EXPECT_FALSE(popupUp());
        EXPECT_FALSE(placed->isUpgrading());
        // Nothing may be queued for the server and neither balance may move from the amounts set
        // in SetUp.
        EXPECT_TRUE(queuedNames().empty());
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 10000);
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 5000);
    }
}

TEST_F(ShowcaseUpgradePopupTest, TheButtonsUpgradeTheShowcaseAndClose) {
    struct Case {
        bool immediate;
        const char* action;
        CURRENCY_TYPE paid;
        int left;
    };
    // The timed upgrade costs 2,500 coins, so 10,000 - 2,500 = 7,500 stay; the immediate one costs
    // 1,200 gems, so 5,000 - 1,200 = 3,800 stay.
    for (const Case& c : {Case{false, "tb_object_upgrade", CURRENCY_COIN, 7500},
                          Case{true, "tb_object_upgrade_cost", CURRENCY_GEM, 3800}}) {
        SCOPED_TRACE(c.action);
        // The first round's action may still be queued in the second, so the test counts from here
        // and expects exactly one more.
        const std::size_t before = queuedNames().size();
        Showcase* placed = showcase(kShowcase, 1);
        ShowcaseUpgradePopup* popup = open(placed);
        ASSERT_NE(popup, nullptr);
        c.immediate ? popup->onRapidUp(nullptr) : popup->onUpgrade(nullptr);
        EXPECT_FALSE(popupUp());
        EXPECT_TRUE(placed->isUpgrading());
        const std::vector<std::string> names = queuedNames();
        ASSERT_EQ(names.size(), before + 1);
        EXPECT_EQ(names.back(), c.action);
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(c.paid), c.left);
        placed->removeFromMap();
        // Both balances are put back so that the next case's remainder starts from the same
        // amounts.
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 10000, 0);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 5000, 0);
    }
}

TEST_F(ShowcaseUpgradePopupTest, WithoutAShowcaseItKeepsTheLayoutAndItsButtonsOnlyClose) {
    // With no showcase there is no required level to fall below, so the popup opens unlocked.
    ShowcaseUpgradePopup* popup = open(nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(running(popup), "open");
    popup->onUpgrade(nullptr);
    EXPECT_FALSE(popupUp());
    EXPECT_TRUE(queuedNames().empty());
}

TEST_F(ShowcaseUpgradePopupTest, AShowcaseOfAllColoursHidesTheMark) {
    // The showcase record is replaced before the popup is filled; the colour "ALL" has no single
    // mark to show, so the icon is hidden.
    DataMgr::instance()->setTbShowcase(testkit::json(R"([{"object_id": 10, "color": "ALL"}])"));
    ShowcaseUpgradePopup* popup = open(showcase(kShowcase, 1));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(member(popup, "color_icon")->isVisible());
}

TEST_F(ShowcaseUpgradePopupTest, InfoOpensTheGuideOverIt) {
    ShowcaseUpgradePopup* popup = open(showcase(kShowcase, 1));
    ASSERT_NE(popup, nullptr);
    popup->onInfo(nullptr);
    EXPECT_NE(testkit::firstChildOf<CommonGuidePopup>(stage), nullptr);
    // The guide is added to the stage without closing the offer beneath it.
    EXPECT_TRUE(popupUp());
}

TEST_F(ShowcaseUpgradePopupTest, ALayoutOfAnotherClassGivesNoPopup) {
    // Puts a layout whose root is a plain Layer under the popup's file name. The root is then no
    // ShowcaseUpgradePopup, and the creator has to return null instead of a node of the wrong
    // type.
    testkit::addLayoutFile(ShowcaseUpgradePopup::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(ShowcaseUpgradePopup::createByCCB(), nullptr);
}

}  // namespace
}  // namespace editbars_test
