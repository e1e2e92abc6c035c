// The welcome programme's bonus popup: taps on its background wait for the count-up, a second open
// replays nothing, and the background covers the design area whatever its aspect.
#include <gtest/gtest.h>

#include <string>

#include "Util/CommonUtil.h"
#include "WelcomeMission/WelcomeMissionBonusShowUI.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/menu/MenuItemSprite.h"
#include "tests/WelcomeMission/WelcomeProgrammeFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace welcome_test {
namespace {

class WelcomeMissionBonusShowUITest : public WelcomeProgrammeTest {
protected:
    // Null means the popup could not be created. A failed open is only reported, so the caller
    // still gets the popup.
    WelcomeMissionBonusShowUI* openPopup() {
        WelcomeMissionBonusShowUI* popup = WelcomeMissionBonusShowUI::createByCCB();
        if (!popup) return nullptr;
        scene()->addChild(popup);
        EXPECT_TRUE(popup->open());
        return popup;
    }
    // Searches the scene afresh, because a pointer kept from before may dangle once the popup has
    // closed.
    bool popupStands() const { return testkit::firstChildOf<WelcomeMissionBonusShowUI>(scene()) != nullptr; }
    static bool counting(WelcomeMissionBonusShowUI* popup) {
        const char* running = popup->getAnimationManager()->getRunningSequenceName();
        // With no timeline running the name may be null, which must not reach the std::string
        // constructor.
        return running && std::string(running) == WelcomeMissionBonusShowUI::kCountTimeline;
    }
    static engine::Node* background(WelcomeMissionBonusShowUI* popup) {
        return CommonUtil::getChildByName<engine::MenuItemSprite>(popup, "bg");
    }
};

TEST_F(WelcomeMissionBonusShowUITest, TapsWaitForTheCountUpThenTheFirstOneCloses) {
    startEvent();
    playerData("{}");
    WelcomeMissionBonusShowUI* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(counting(popup));
    EXPECT_TRUE(engineLogContains("WelcomeMissionBonusShowUI reward ITEM 501 x 1"));

    testkit::tap(background(popup));
    step(2);
    ASSERT_TRUE(popupStands()) << "the count-up still plays";
    // The second open comes at least 0.2 s into the count-up, so a restart would move its end back
    // by that much. The check after another 0.9 s relies on the first run being over by then.
    stepSeconds(0.2);
    EXPECT_FALSE(popup->open()) << "already open";
    stepSeconds(0.9);
    EXPECT_FALSE(counting(popup)) << "not played again";

    testkit::tap(background(popup));
    step(2);
    EXPECT_FALSE(popupStands());
}

TEST_F(WelcomeMissionBonusShowUITest, TheBackgroundCoversTheDesignAreaOfAnyAspect) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    for (const engine::Size design : {engine::Size(568.f, 320.f), engine::Size(480.f, 320.f)}) {
        SCOPED_TRACE(design.width);
        view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::EXACT_FIT);
        // Made anew after each change of the design size. It is neither added to the scene nor
        // opened, so creation alone has to fit the background.
        WelcomeMissionBonusShowUI* popup = WelcomeMissionBonusShowUI::createByCCB();
        ASSERT_NE(popup, nullptr);
        const engine::Node* bg = background(popup);
        ASSERT_NE(bg, nullptr);
        // Size times scale is the drawn width, so the test does not care which of the two carries
        // the fit.
        EXPECT_FLOAT_EQ(bg->getContentSize().width * bg->getScaleX(), design.width);
        EXPECT_FLOAT_EQ(bg->getContentSize().height * bg->getScaleY(), design.height);
    }
}

}  // namespace
}  // namespace welcome_test
