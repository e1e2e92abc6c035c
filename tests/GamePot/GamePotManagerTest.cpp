#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Adjust/SdkSettings.h"
#include "LoginZeloTermsView/LoginZeloTermsView.h"
#include "Title/Start.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include "Frame/EnvMgr.h"
#include "Frame/ScreenLog.h"
#include "platform/PlatformReset.h"
#include "GamePot/Classes/GamePotManager.h"
#include "Pennant/Classes/PennantManager.h"
#include "engine/base/Log.h"
#include "platform/jni/NativeCall.h"
#include "platform/sdk/pennant/PennantStandIn.h"
#include "platform/activity/FakeActivity.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedAppDelegate.h"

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
        platform::PennantStandIn::instance().setSynchronousCallbacks(true);
        platform::GamePotAccount account;
        account.memberId = "member-9";
        account.country = "KR";
        account.token = "token-9";
        holder->setAccount(account);
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        delegate = std::make_unique<testkit::ScopedAppDelegate>();
    }
    GamePotManager* manager() { return GamePotManager::instance(); }

    void TearDown() override {
        if (engine::Scene* running = scene()) running->removeAllChildren();
        step();
        holder.reset();
        delegate.reset();
        testkit::EngineTest::TearDown();
    }
    // The messenger account signed in on the platform SDK.
    void signInMessenger() {
        PennantManager::instance()->pennantInitialize();
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        platform::PennantAccount messenger;
        messenger.userKey = "zelo-user-5";
        messenger.accessToken = "access-5";
        messenger.provider = zelocorp::pennant::AuthProvider::Zelo;
        platform::PennantStandIn::instance().setSignedInAccount(messenger);
    }
    // The title scene running, as the login popup's login starts from it.
    void enterTitle() {
        engine::Director::getInstance()->replaceScene(Start::scene(nullptr, false));
        step();
    }

    std::unique_ptr<platform::FakeActivity> holder;
    std::unique_ptr<testkit::ScopedAppDelegate> delegate;  // restarts and logins go to it
};

TEST_F(GamePotManagerTest, EachLoginTypeReachesEnvMgrWithTheMemberIdAsUserKey) {
    struct Case {
        int type;
        const char* activityLogin;
    };
    const std::vector<Case> cases{{GamePotManager::GUEST, "guestLogin"},
                                  {GamePotManager::GOOGLE, "googleLogin"},
                                  {GamePotManager::APPLE, "appleLogin"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activityLogin);
        EnvMgr::instance()->setLoginUserKey("");
        enterTitle();
        manager()->login(c.type);
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        EXPECT_EQ(holder->calls().callsNamed(c.activityLogin).size(), 1u);
        EXPECT_TRUE(manager()->isLogined());
        EXPECT_EQ(manager()->getTouchLockCount(), 0);
        EXPECT_EQ(EnvMgr::instance()->getLoginUserKey(), "member-9");
        EXPECT_EQ(EnvMgr::instance()->getGameServerDomain(), PELLMOOR_GAME_API_BASE_URL);
        EXPECT_EQ(EnvMgr::instance()->getCdnServerAddress(), std::string(PELLMOOR_GAME_API_BASE_URL) + "/cdn");
        // The town stage logs as it goes; take it down before the next login and the reset.
        manager()->gameReStart();
        step(2);
    }
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_login_start").size(), cases.size());
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("login_end").size(), cases.size());
    ScreenLog::destroyInstance();
}

TEST_F(GamePotManagerTest, AMessengerLoginWithoutTheAgreementOpensTheTermsAndAFailedLoginClosesThem) {
    signInMessenger();
    enterTitle();
    ASSERT_NE(Start::g_start, nullptr);
    manager()->login(GamePotManager::THIRDPARTYSDK);
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(manager()->getTouchLockCount(), 0) << "the terms view must take touches";
    EXPECT_TRUE(holder->calls().callsNamed("thirdPartySDKLogin").empty());
    auto* view = dynamic_cast<LoginZeloTermsView*>(Start::g_start->getChildByTag(Start::kTermsViewTag));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isOpen());

    manager()->receiveLoginError("no");
    EXPECT_EQ(Start::g_start->getChildByTag(Start::kTermsViewTag), nullptr);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(LoginZeloTermsView::kAgreeKey));
}

TEST_F(GamePotManagerTest, AStoredAgreementSkipsTheTermsAndLogsInWithThePlatformUserKey) {
    enterTitle();
    signInMessenger();
    engine::UserDefault::getInstance()->setBoolForKey(LoginZeloTermsView::kAgreeKey, true);
    manager()->login(GamePotManager::THIRDPARTYSDK);
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    const auto logins = holder->calls().callsNamed("thirdPartySDKLogin");
    ASSERT_FALSE(logins.empty());
    EXPECT_EQ(logins[0].arguments.at(0), "zelo-user-5");
    EXPECT_TRUE(manager()->isLogined());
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
    EXPECT_TRUE(engineLogContains("restartWithMsg"));
}

TEST_F(GamePotManagerTest, AccountDeletionRecordsAnalyticsAndReturnsToTheTitle) {
    manager()->deleteAccount();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(holder->calls().callsNamed("deleteAccount").size(), 1u);
    EXPECT_EQ(manager()->getTouchLockCount(), 0);
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_account_del").size(), 1u);
    EXPECT_TRUE(engineLogContains("restartWithMsg"));
}

TEST_F(GamePotManagerTest, AFailedDeletionStaysAndUnlocks) {
    holder->setDeleteAccountOutcome(platform::ResultOutcome::Error, "no");
    manager()->deleteAccount();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(manager()->getTouchLockCount(), 0);
    EXPECT_TRUE(platform::analyticsRecorder().eventsNamed("te_account_del").empty());
    EXPECT_FALSE(engineLogContains("restartWithMsg"));
}

TEST_F(GamePotManagerTest, TheReLoginFlagResumesAStoredMessengerLoginOnce) {
    struct Case {
        const char* token;
        bool logsIn;
    };
    for (const Case& c : std::vector<Case>{{"token-9", true}, {"", false}}) {
        SCOPED_TRACE(c.token);
        platform::GamePotAccount account;
        account.loginType = platform::kLoginThirdParty;
        account.memberId = "member-9";
        account.token = c.token;
        holder->setAccount(account);
        engine::engineLog().clear();
        manager()->setReLogin(true);
        EXPECT_TRUE(manager()->autoLogin());
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        EXPECT_EQ(manager()->isLogined(), c.logsIn);
        EXPECT_EQ(engineLogContains("restartWithMsg"), !c.logsIn);
        manager()->gameReStart();
        step(2);
        GamePotManager::destroyInstance();
    }
    // Without the flag the platform SDK's refresh resumes the login, not the manager.
    EXPECT_TRUE(manager()->autoLogin());
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_FALSE(manager()->isLogined());
    ScreenLog::destroyInstance();
}

TEST_F(GamePotManagerTest, ThreadCallbacksReachTheManagerOnlyOnTheEngineThreadInOrder) {
    std::thread activityThread([] {
        platform::jni::callNative("AppCallback", "nativeReceiveDeleteAccount");
        platform::jni::callNative("AppCallback", "nativeReceiveLogout");
    });
    activityThread.join();
    EXPECT_TRUE(platform::analyticsRecorder().callsNamed("track").empty());
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    const auto tracked = platform::analyticsRecorder().callsNamed("track");
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0]["event"].asString(), "te_account_del");
    EXPECT_EQ(tracked[1]["event"].asString(), "te_logout");
}

}  // namespace
