#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Adjust/SdkSettings.h"
#include "Data/DataMgr.h"
#include "LoginZeloTermsView/LoginZeloTermsView.h"
#include "Title/Start.h"
#include "AppDelegate.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include "Frame/EnvMgr.h"
#include "platform/PlatformReset.h"
#include "GamePot/Classes/GamePotManager.h"
#include "Pennant/Classes/PennantManager.h"
#include "engine/base/Log.h"
#include "platform/jni/NativeCall.h"
#include "platform/sdk/pennant/PennantStandIn.h"
#include "platform/activity/FakeActivity.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScopedAppDelegate.h"

// Has to be declared outside the unnamed namespace below, or it would name a different function.
// The call in SetUp ties the test program to the object file that defines it.
void appCallbackNativesLinked();

namespace {

// Holds the activity and the delegate for one test. The account set here has a member id, a
// country and a token but no login type; tests that resume a stored login set their own.
class GamePotManagerTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        platform::resetPlatform();
        appCallbackNativesLinked();
        holder = std::make_unique<platform::FakeActivity>();
        // The activity answers within the call, but the manager still sees the answer only when
        // the main-thread queue is run.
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
        // The nodes go first, while the activity and the delegate they may call still exist. Both
        // are then released before the base class takes the engine down; left to the destructors,
        // they would outlive it.
        if (engine::Scene* running = scene()) running->removeAllChildren();
        step();
        holder.reset();
        delegate.reset();
        testkit::GameTest::TearDown();
    }
    // The messenger account signed in on the platform SDK.
    void signInMessenger() {
        // Initialisation is run to its end before the account is set, so it finds nobody signed
        // in.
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
        // The frame after the replacement makes the title the running scene, which callers need
        // before they use Start::g_start.
        step();
    }

    std::unique_ptr<platform::FakeActivity> holder;
    std::unique_ptr<testkit::ScopedAppDelegate> delegate;  // restarts and logins go to it
};

// The town brings up the server client's worker thread.
TEST_F(GamePotManagerTest, EachLoginTypeLaunchesTheTownThreadWithTheMemberIdAsUserKey) {
    struct Case {
        int type;
        const char* activityLogin;
    };
    const std::vector<Case> cases{{GamePotManager::GUEST, "guestLogin"},
                                  {GamePotManager::GOOGLE, "googleLogin"},
                                  {GamePotManager::APPLE, "appleLogin"},
                                  {GamePotManager::THIRDPARTYSDK, "thirdPartySDKLogin"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activityLogin);
        // Every case expects the same key, so without this a value left by the previous case would
        // satisfy the check.
        EnvMgr::instance()->setLoginUserKey("");
        if (c.type == GamePotManager::THIRDPARTYSDK) {
            // Signed in on the platform: the title's token refresh hands the account on as well.
            signInMessenger();
            // With the agreement stored, the terms view does not come up and hold the login back.
            engine::UserDefault::getInstance()->setBoolForKey(LoginZeloTermsView::kAgreeKey, true);
        }
        enterTitle();
        manager()->login(c.type);
        stepSeconds(1);
        // The count runs over the whole test, but each method name belongs to one case. For the
        // messenger it also shows that the title's hand-over and this login make one request
        // together.
        EXPECT_EQ(holder->calls().callsNamed(c.activityLogin).size(), 1u);
        EXPECT_TRUE(manager()->isLogined());
        EXPECT_EQ(manager()->getTouchLockCount(), 0);
        // The key is the game backend's member id for every type, also for the messenger, whose
        // own key is zelo-user-5.
        EXPECT_EQ(EnvMgr::instance()->getLoginUserKey(), "member-9");
        EXPECT_EQ(EnvMgr::instance()->getGameServerDomain(), PELLMOOR_GAME_API_BASE_URL);
        EXPECT_EQ(EnvMgr::instance()->getCdnServerAddress(), std::string(PELLMOOR_GAME_API_BASE_URL) + "/cdn");
        // Logging out takes the town down (a messenger account also leaves the platform, so the next
        // title does not log it in again) before the next login and the reset.
        manager()->logout();
        stepSeconds(1);
        ASSERT_NE(Start::g_start, nullptr);
        EXPECT_EQ(scene()->getChildByName(AppDelegate::kTouchLockName), nullptr);
    }
    // Four cases give four starts and four ends: no login is recorded twice or left without its
    // end.
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_login_start").size(), cases.size());
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("login_end").size(), cases.size());
}

TEST_F(GamePotManagerTest, AGameBackendLoginUnderWayIsNotAskedForTwice) {
    signInMessenger();
    enterTitle();
    // Leaves the first login waiting, which is the state the repeated requests have to meet.
    holder->setLoginOutcome(platform::LoginOutcome::NoAnswer);
    manager()->thirdPartySDKLogin("zelo-user-5");
    ASSERT_TRUE(manager()->isLoginAwaited());
    // The platform's own hand-over of the same account while the first login waits.
    PennantManager::instance()->onGameLogin();
    manager()->thirdPartySDKLogin("zelo-user-5");
    EXPECT_EQ(holder->calls().callsNamed("thirdPartySDKLogin").size(), 1u);

    // Once answered, a later login (an account link from the town) goes out again.
    manager()->receiveLoginCancel();
    EXPECT_FALSE(manager()->isLoginAwaited());
    manager()->thirdPartySDKLogin("zelo-user-5");
    // The recorded calls add up over the test: the one from before the cancel and this one.
    EXPECT_EQ(holder->calls().callsNamed("thirdPartySDKLogin").size(), 2u);
}

TEST_F(GamePotManagerTest, TheLoginFlowLocksWithTheDelegatesNodesAndTakesDownOnlyItsOwn) {
    // Counts the locks of every owner on the scene, while getTouchLockCount covers only the
    // manager's own. The two differ at the end of this test.
    auto lockNodes = [this] {
        int count = 0;
        for (engine::Node* child : scene()->getChildren())
            if (child->getName() == AppDelegate::kTouchLockName) ++count;
        return count;
    };
    holder->setLoginOutcome(platform::LoginOutcome::NoAnswer);
    holder->setDeleteAccountOutcome(platform::ResultOutcome::Error, "no");
    // Two waits overlap from here: the deletion, whose failure is already queued, and the login,
    // which gets no answer. That makes 2 locks, 1 after the queue has run and 0 after the cancel.
    manager()->deleteAccount();
    manager()->login(GamePotManager::GOOGLE);
    EXPECT_EQ(lockNodes(), 2) << "each wait holds its own lock";
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(lockNodes(), 1) << "the Google login still waits";
    EXPECT_EQ(manager()->getTouchLockCount(), 1);
    manager()->receiveLoginCancel();
    EXPECT_EQ(lockNodes(), 0);

    // Answers that no lock waits for leave another owner's lock up.
    (*delegate)->addTouchLockToRunningScene();
    // The manager holds no lock at this point. Removing one by name for each answer would take
    // down the delegate's, so the scene has to keep 1 while the manager's count stays 0.
    manager()->receiveLoginError("late");
    manager()->receiveTermsError("late");
    manager()->receiveLogoutError("late");
    EXPECT_EQ(lockNodes(), 1);
    EXPECT_EQ(manager()->getTouchLockCount(), 0);
}

TEST_F(GamePotManagerTest, TheActivitysReLoginEmptiesThePopupQueueAndKeepsTheScenesActions) {
    constexpr int kTag = 71;
    // Ten seconds is long enough for the action to be still running at the check, so only a stop
    // of the scene's actions could remove it.
    engine::Action* pending = engine::DelayTime::create(10.0);
    pending->setTag(kTag);
    scene()->runAction(pending);
    platform::jni::callNative("AppCallback", "nativeReceiveReLogin");
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_TRUE(engineLogContains("reloginWithReplaceScene"));
    // The delegate's other way to log in again must not be taken.
    EXPECT_FALSE(engineLogContains("AppDelegate::relogin called."));
    EXPECT_NE(scene()->getActionByTag(kTag), nullptr);
}

TEST_F(GamePotManagerTest, AMessengerLoginWithoutTheAgreementOpensTheTermsAndAFailedLoginClosesThem) {
    signInMessenger();
    enterTitle();
    ASSERT_NE(Start::g_start, nullptr);
    manager()->login(GamePotManager::THIRDPARTYSDK);
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(manager()->getTouchLockCount(), 0) << "the terms view must take touches";
    // The game backend is not asked until the terms are agreed to.
    EXPECT_TRUE(holder->calls().callsNamed("thirdPartySDKLogin").empty());
    auto* view = dynamic_cast<LoginZeloTermsView*>(Start::g_start->getChildByTag(Start::kTermsViewTag));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isOpen());

    manager()->receiveLoginError("no");
    EXPECT_EQ(Start::g_start->getChildByTag(Start::kTermsViewTag), nullptr);
    // Closing the view on a failure must not count as an agreement, or the next login would skip
    // the terms.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(LoginZeloTermsView::kAgreeKey));
}

TEST_F(GamePotManagerTest, ThePlatformSignInsCancelCodesCancelTheMessengerLogin) {
    struct Case {
        int code;
        bool cancels;
    };
    PennantManager::instance()->pennantInitialize();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    enterTitle();
    ASSERT_NE(Start::g_start, nullptr);
    // Two codes count as a cancel and close the terms view; any other failure, here -1, leaves it
    // open.
    for (const Case& c : {Case{-62080, true}, Case{-62081, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.code);
        manager()->login(GamePotManager::THIRDPARTYSDK);
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        ASSERT_NE(Start::g_start->getChildByTag(Start::kTermsViewTag), nullptr);
        // Set before the sign-in starts, as it applies to the next one. That call still returns
        // true, because the failure arrives later through the queue.
        platform::PennantStandIn::instance().failNext(platform::PennantOperation::SignIn, c.code);
        EXPECT_TRUE(PennantManager::instance()->pennantAuthZELOLogin());
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        EXPECT_EQ(Start::g_start->getChildByTag(Start::kTermsViewTag) == nullptr, c.cancels);
        // Needed after the -1 case, where the view is still up; the next login has to begin
        // without one.
        Start::g_start->hideZeloTermsView();
        EXPECT_EQ(manager()->getTouchLockCount(), 0);
    }
}

TEST_F(GamePotManagerTest, AStoredAgreementSkipsTheTermsAndLaunchesTheTownThreadWithThePlatformUserKey) {
    // The title comes up before anybody is signed in, the reverse of the order in the login type
    // test.
    enterTitle();
    signInMessenger();
    engine::UserDefault::getInstance()->setBoolForKey(LoginZeloTermsView::kAgreeKey, true);
    manager()->login(GamePotManager::THIRDPARTYSDK);
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    const auto logins = holder->calls().callsNamed("thirdPartySDKLogin");
    ASSERT_FALSE(logins.empty());
    // The backend login is given the platform's user key. The member id is what comes back from
    // it.
    EXPECT_EQ(logins[0].arguments.at(0), "zelo-user-5");
    EXPECT_TRUE(manager()->isLogined());
}

TEST_F(GamePotManagerTest, DeclinedTermsUnlockAndStartNothing) {
    platform::TermsAnswer terms;
    // Declining ends the login at its first step, so the activity never gets a googleLogin call.
    terms.agreed = false;
    holder->setTermsAnswer(terms);
    manager()->login(GamePotManager::GOOGLE);
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_FALSE(manager()->isLogined());
    EXPECT_EQ(manager()->getTouchLockCount(), 0);
    EXPECT_TRUE(holder->calls().callsNamed("googleLogin").empty());
}

TEST_F(GamePotManagerTest, CancelledOrFailedLoginLeavesNoLock) {
    // Both outcomes run in one test, so a lock left by the cancel would also show in the second
    // pass.
    for (auto outcome : {platform::LoginOutcome::Cancel, platform::LoginOutcome::Error}) {
        holder->setLoginOutcome(outcome, "no");
        manager()->login(GamePotManager::APPLE);
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        EXPECT_EQ(manager()->getTouchLockCount(), 0);
        EXPECT_FALSE(manager()->isLogined());
    }
}

TEST_F(GamePotManagerTest, AutoLoginWithNothingStoredRecordsNothing) {
    // False means there is nothing to resume: the account from SetUp names no login type.
    EXPECT_FALSE(manager()->autoLogin());
    EXPECT_TRUE(platform::analyticsRecorder().eventsNamed("te_login_start").empty());
}

TEST_F(GamePotManagerTest, LoginTypeTextsAndBridgeDefaults) {
    EXPECT_EQ(GamePotManager::loginTypeString(999), "");
    EXPECT_EQ(GamePotManager::loginTypeString(8), "THIRDPARTYSDK");
    // With the Java getter gone the manager gives 999, the same value whose text is empty above.
    holder->setMethodMissing("getGamePotLoginType");
    EXPECT_EQ(manager()->getLoginType(), 999);
}

TEST_F(GamePotManagerTest, LogoutRecordsAnalyticsAndReturnsToTheTitle) {
    manager()->logout();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(manager()->getTouchLockCount(), 0);
    // The event and the restart both follow from the answer, which has been handled by now.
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
    // Neither the event nor the return to the title may come from the mere request: the account
    // still exists.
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
        // The log is kept across passes, so a restart written in an earlier one would otherwise be
        // counted here.
        engine::engineLog().clear();
        manager()->setReLogin(true);
        // True means only that a stored login was taken up. It is true for the empty token as
        // well, where the attempt ends in a restart instead of a login.
        EXPECT_TRUE(manager()->autoLogin());
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        EXPECT_EQ(manager()->isLogined(), c.logsIn);
        EXPECT_EQ(engineLogContains("restartWithMsg"), !c.logsIn);
        // Puts the manager back to logged out and the game to a fresh start, so the next pass
        // cannot pass on this one's login.
        manager()->gameReStart();
        step(2);
        resetGame();
    }
    // Without the flag the platform SDK's refresh resumes the login, not the manager.
    EXPECT_TRUE(manager()->autoLogin());
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_FALSE(manager()->isLogined());
}

// A language change logs the stored account in again, whatever its kind: the messenger one resumes only
// as a re-login.
TEST_F(GamePotManagerTest, ALanguageChangeLogsAGoogleAndAMessengerAccountInAgain) {
    for (int loginType : {platform::kLoginGoogle, platform::kLoginThirdParty}) {
        SCOPED_TRACE(loginType);
        platform::GamePotAccount account;
        account.loginType = loginType;
        account.memberId = "member-9";
        account.token = "token-9";
        holder->setAccount(account);
        engine::engineLog().clear();
        enterTitle();
        // Makes sure the title has not resumed the account by itself, so the login found below
        // comes from the language change.
        ASSERT_FALSE(manager()->isLogined());
        DataMgr::instance()->changeLang();
        // Gives the scene change its frames first; the queue is drained after that for the login's
        // answers.
        step(2);
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        EXPECT_TRUE(engineLogContains("reloginWithReplaceScene"));
        EXPECT_TRUE(manager()->isLogined());
        EXPECT_EQ(EnvMgr::instance()->getLoginUserKey(), "member-9");
        manager()->gameReStart();
        step(2);
        resetGame();
    }
}

TEST_F(GamePotManagerTest, ThreadCallbacksReachTheManagerOnlyOnTheEngineThreadInOrder) {
    std::thread activityThread([] {
        platform::jni::callNative("AppCallback", "nativeReceiveDeleteAccount");
        platform::jni::callNative("AppCallback", "nativeReceiveLogout");
    });
    // After the join both natives have returned, yet the engine has not been stepped. No tracked
    // event at this point shows that they only queue their work and do not call the manager from
    // the foreign thread.
    activityThread.join();
    EXPECT_TRUE(platform::analyticsRecorder().callsNamed("track").empty());
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    const auto tracked = platform::analyticsRecorder().callsNamed("track");
    ASSERT_EQ(tracked.size(), 2u);
    // The queue keeps the order of the calls, so the deletion is recorded before the logout.
    EXPECT_EQ(tracked[0]["event"].asString(), "te_account_del");
    EXPECT_EQ(tracked[1]["event"].asString(), "te_logout");
}

}  // namespace
