// The purchase information popup as the settings popup opens it: the paid and free parts of each premium
// currency, grouped by thousands, read when it opens; its close button.
#include <gtest/gtest.h>

#include <string>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Setting/Option.h"
#include "Setting/OptionPurchaseInfo.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// Each test starts from a settings popup that is already open on the scene, and the popup under
// test is added beneath it as a child.
class OptionPurchaseInfoTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        // This limit lies far above the largest amount used here, 1,234,567, so it cannot be what
        // decides a displayed number.
        DataMgr::instance()->getTbFactor()->maxCurrency = 2000000000;
        settings = Option::createByCCB();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use settings
        // without checking it again.
        ASSERT_NE(settings, nullptr);
        scene()->addChild(settings);
        settings->open();
    }
    // ASSERT macros need a function returning void, so this one reports with EXPECT and returns
    // null early. Callers have to assert on the result. A popup whose open() was refused is still
    // returned, with the failure recorded.
    OptionPurchaseInfo* openPopup() {
        OptionPurchaseInfo* popup = OptionPurchaseInfo::createByCCB();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        settings->addChild(popup);
        EXPECT_TRUE(popup->open());
        return popup;
    }

    Option* settings = nullptr;
};

TEST_F(OptionPurchaseInfoTest, ThePaidAndFreePartsShowGroupedByThousands) {
    struct Case {
        const char* name;
        int paidGem, freeGem, paidCoin, freeCoin, paidCandy, freeCandy;
        const char* shown[6];  // in the labels' order below
    };
    const Case cases[] = {
        {"never bought", 0, 1000, 0, 999, 0, 12, {"0", "1,000", "0", "999", "0", "12"}},
        {"bought", 1234567, 0, 1000000, 5, 100, 99999, {"1,234,567", "0", "1,000,000", "5", "100", "99,999"}},
    };
    const char* labels[6] = {"lbl_paid_gem_count",  "lbl_free_gem_count",   "lbl_paid_coin_count",
                             "lbl_free_coin_count", "lbl_paid_candy_count", "lbl_free_candy_count"};
    InventoryMgr* inventory = InventoryMgr::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // setCurrency takes the free amount before the paid one, while the case rows and the
        // labels put paid first. For "bought" the gem call is (0, 1234567), and the first two
        // labels must read "1,234,567" and "0".
        inventory->setCurrency(CURRENCY_GEM, c.freeGem, c.paidGem);
        inventory->setCurrency(CURRENCY_COIN, c.freeCoin, c.paidCoin);
        inventory->setCurrency(CURRENCY_CANDY, c.freeCandy, c.paidCandy);
        OptionPurchaseInfo* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_STREQ(popup->getAnimationManager()->getRunningSequenceName(), "ok");
        for (int i = 0; i < 6; ++i) EXPECT_EQ(testkit::labelText(popup, labels[i]), c.shown[i]) << labels[i];
        // Read once: a later change does not reach the open popup.
        inventory->setCurrency(CURRENCY_GEM, 7, 7);
        EXPECT_EQ(testkit::labelText(popup, "lbl_paid_gem_count"), c.shown[0]);
        // The next case needs a newly opened popup, because an open one keeps the amounts it has
        // read.
        popup->onClose(nullptr);
    }
}

TEST_F(OptionPurchaseInfoTest, TheCloseButtonClosesItAndASecondOpenIsRefused) {
    OptionPurchaseInfo* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // Closing takes the popup off its parent, which may drop the last reference. This extra one
    // keeps the object alive for the isOpen and getParent checks, and the release at the end
    // balances it.
    popup->retain();
    EXPECT_FALSE(popup->open());
    step();
    testkit::tap(CommonUtil::getChildByName<engine::Node>(popup, "btn_close"));
    step(2);  // the elastic button acts on the frame after
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

}  // namespace
