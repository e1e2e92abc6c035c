#include <gtest/gtest.h>

#include <memory>

#include "Frame/EnvMgr.h"
#include "Frame/ScreenLog.h"
#include "platform/PlatformReset.h"
#include "GamePot/Classes/GamePotManager.h"
#include "platform/activity/FakeActivity.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/EngineTest.h"

void appCallbackNativesLinked();

namespace {

class GamePotManagerTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        testkit::EngineTest::SetUp();
        platform::resetPlatform();
        appCallbackNativesLinked();
        holder = std::make_unique<platform::FakeActivity>();
        holder->setSynchronousAnswers(true);
        platform::GamePotAccount account;
        account.memberId = "member-9";
        account.country = "KR";
        account.token = "token-9";
        holder->setAccount(account);
    }
    GamePotManager* manager() { return GamePotManager::instance(); }

    void TearDown() override {
        holder.reset();
        testkit::EngineTest::TearDown();
    }

    std::unique_ptr<platform::FakeActivity> holder;
};

TEST_F(GamePotManagerTest, GuestLoginReachesEnvMgrWithTheMemberIdAsUserKey) {
    manager()->login(GamePotManager::GUEST);
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_TRUE(manager()->isLogined());
    EXPECT_EQ(manager()->getTouchLockCount(), 0);
    EXPECT_EQ(EnvMgr::instance()->getLoginUserKey(), "member-9");
    EXPECT_EQ(EnvMgr::instance()->getCdnServerAddress(), EnvMgr::instance()->getGameServerDomain() + "/cdn");
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_login_start").size(), 1u);
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("login_end").size(), 1u);
    // The town stage logs as it goes; take it down before the reset checks for live objects.
    manager()->gameReStart();
    step(2);
    ScreenLog::destroyInstance();
}

TEST_F(GamePotManagerTest, DeclinedTermsUnlockAndStartNothing) {
    platform::TermsAnswer terms;
    terms.agreed = false;
    holder->setTermsAnswer(terms);
    manager()->login(GamePotManager::GOOGLE);
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_FALSE(manager()->isLogined());
    EXPECT_EQ(manager()->getTouchLockCount(), 0);
    EXPECT_TRUE(holder->calls().callsNamed("googleLogin").empty());
}

TEST_F(GamePotManagerTest, CancelledOrFailedLoginLeavesNoLock) {
    for (auto outcome : {platform::LoginOutcome::Cancel, platform::LoginOutcome::Error}) {
        holder->setLoginOutcome(outcome, "no");
        manager()->login(GamePotManager::APPLE);
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        EXPECT_EQ(manager()->getTouchLockCount(), 0);
        EXPECT_FALSE(manager()->isLogined());
    }
}

TEST_F(GamePotManagerTest, AutoLoginWithNothingStoredRecordsNothing) {
    EXPECT_FALSE(manager()->autoLogin());
    EXPECT_TRUE(platform::analyticsRecorder().eventsNamed("te_login_start").empty());
}

TEST_F(GamePotManagerTest, LoginTypeTextsAndBridgeDefaults) {
    EXPECT_EQ(GamePotManager::loginTypeString(999), "");
    EXPECT_EQ(GamePotManager::loginTypeString(8), "THIRDPARTYSDK");
    holder->setMethodMissing("getGamePotLoginType");
    EXPECT_EQ(manager()->getLoginType(), 999);
}

TEST_F(GamePotManagerTest, LogoutRecordsAnalyticsAndReturnsToTheTitle) {
    manager()->logout();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(manager()->getTouchLockCount(), 0);
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_logout").size(), 1u);
}

}  // namespace
