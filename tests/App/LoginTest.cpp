// The title, the automatic login, the hand-over of a login to EnvMgr and the launch into the town.
#include <string>

#include "Frame/FileMgr.h"
#include "Title/Start.h"
#include "Town/StageTown.h"
#include "engine/actions/ActionInstant.h"  // MsgBox holds its callbacks
#include "UI/MsgBox.h"
#include "tests/App/AppTest.h"
#include "tests/support/NodeReads.h"

namespace app_test {
namespace {

// The town stage brings up the server client, which runs its worker thread.
class LoginThread : public AppTest {
protected:
    // Puts an account straight into the activity, so that a later login() finds a stored login of
    // the given type although none has run. The member id "member-3" and the country "JP" are the
    // values the tests look for in EnvMgr once such a login has come through.
    void storeLogin(int loginType) {
        platform::GamePotAccount account;
        account.loginType = loginType;
        account.token = "token-3";
        account.memberId = "member-3";
        account.country = "JP";
        activity->setAccount(account);
    }
    // Counts the requests since the activity's calls were last cleared, so a test that runs
    // several rounds has to clear them between rounds.
    std::size_t autoLogins() const { return activity->calls().callsNamed("autoLogin").size(); }
};

TEST_F(LoginThread, CountryCodesMapToTheFiveMarketsAndTheLoginFillsEnvMgr) {
    struct Case {
        const char* country;
        const char* mapped;
        const char* raw;
    };
    // The mapping ignores case: "Th" becomes "TH". A country outside the known markets, such as
    // "us", becomes "UNK", while an empty or null one falls back to "KR". The raw code keeps the
    // spelling it came with, and null is stored there as an empty string.
    const Case cases[] = {{"jp", "JP", "jp"}, {"KR", "KR", "KR"}, {"tw", "TW", "tw"}, {"Th", "TH", "Th"},
                          {"hk", "HK", "hk"}, {"us", "UNK", "us"}, {"", "KR", ""},   {nullptr, "KR", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country ? c.country : "null");
        EnvMgr* env = EnvMgr::instance();
        // EnvMgr is one object shared by all rounds, so each round first fills it with leftovers
        // of another user. Every value set here is the opposite of what the login must leave: 77
        // has to become 0, the picture empty, the notice closed and the first visit home true
        // again.
        env->setUserId(77);
        env->setLoginPictureUrl("old.png");
        env->setIsNoticeOpen(true);
        env->setFirstGettingHome(false);
        // One of the optional texts is null and the next one empty. Both must arrive in EnvMgr as
        // empty strings, so a null from the platform never has to be handled by its readers.
        delegate().loggedIn("https://game.test", "https://cdn.test", "member-3", nullptr, "", c.country, "ja");
        EXPECT_EQ(env->getCountryCode(), c.mapped);
        EXPECT_EQ(env->getRawCountryCode(), c.raw);
        EXPECT_EQ(env->getGameServerDomain(), "https://game.test");
        EXPECT_EQ(env->getCdnServerAddress(), "https://cdn.test");
        EXPECT_EQ(env->getLoginUserKey(), "member-3");
        EXPECT_EQ(env->getLoginName(), "");
        EXPECT_EQ(env->getLoginPictureUrl(), "");
        EXPECT_EQ(env->getLoginSNSPictureUrl(), "");
        EXPECT_TRUE(env->isFirstGettingHome());
        EXPECT_FALSE(env->isNoticeOpen());
        EXPECT_EQ(env->getUserId(), 0);
    }
}

TEST_F(LoginThread, ALoginLaunchesTheTownAFrameLaterWithItsLoadingScreen) {
    delegate().loggedIn("https://game.test", "https://cdn.test", "member-3", "", "", "KR", "ko");
    // The town must not exist yet inside the call. loggedIn only schedules the launch, which runs
    // in one of the frames stepped below.
    EXPECT_EQ(StageTown::instance(), nullptr);
    step(2);
    EXPECT_TRUE(engineLogContains("AppDelegate::launch called."));
    StageTown* town = StageTown::instance();
    ASSERT_NE(town, nullptr);
    // The town is added to the scene that was already running; it does not become a scene of its
    // own.
    EXPECT_EQ(town->getParent(), scene());
    // No game-backend login completed: nothing is sent to the game server.
    EXPECT_FALSE(engineLogContains("Comm request"));
}

TEST_F(LoginThread, WithoutAStoredLoginAFreshTitleSceneWaitsForTheManualLogin) {
    // With no login type stored there is nothing to repeat automatically, so login() shows the
    // title instead of asking the SDK.
    storeLogin(platform::kLoginNone);
    delegate().login();
    step();
    EXPECT_EQ(autoLogins(), 0u);
    EXPECT_EQ(childrenOfType<Start>(), 1);
    // A title already up stays.
    Start* title = Start::g_start;
    // Comparing the pointers shows that the second login() kept the very title that was up, where
    // a count of one would also fit a replaced title.
    delegate().login();
    step();
    EXPECT_EQ(Start::g_start, title);
}

TEST_F(LoginThread, WithoutNetworkTheStoredLoginWaitsAndTheMessageRestartsFromTheSplash) {
    storeLogin(platform::kLoginGoogle);
    activity->setNetworkAvailable(false);
    delegate().login();
    EXPECT_EQ(autoLogins(), 0u) << "no login is started that could come back after the restart";
    ASSERT_EQ(childrenOfType<MsgBox>(), 1);
    MsgBox* box = testkit::firstChildOf<MsgBox>(scene());
    EXPECT_EQ(box->getType(), MsgBox::TYPE_OK);
    EXPECT_EQ(box->getMessage(), STR::getUIText("NETWORK_UNAVAILABLE"));
    // The box's handler is called directly instead of through a touch. The restart it triggers is
    // seen in the log only after the frames that follow.
    box->onBg();
    step(2);
    EXPECT_TRUE(engineLogContains("showSplash"));
}

TEST_F(LoginThread, AStoredLoginWithNetworkAsksTheSdkAndEndsInTheTown) {
    storeLogin(platform::kLoginGoogle);
    delegate().login();
    // The SDK is asked within login() itself, before any frame. Its answer, the hand-over to
    // EnvMgr and the launch of the town take the four frames stepped next.
    EXPECT_EQ(autoLogins(), 1u);
    step(4);
    EXPECT_TRUE(engineLogContains("AppDelegate::loggedIn called."));
    EXPECT_NE(StageTown::instance(), nullptr);
    EXPECT_EQ(EnvMgr::instance()->getLoginUserKey(), "member-3");
    EXPECT_EQ(EnvMgr::instance()->getCountryCode(), "JP");
}

TEST_F(LoginThread, TwoReloginsRunOneLoginAndTwoReloginsWithReplaceSceneRunTwo) {
    struct Case {
        const char* name;
        // A pointer to member lets both ways of logging in again run through the same steps, so
        // only the expected count differs.
        void (AppDelegate::*relogin)();
        std::size_t logins;
    };
    // Two calls within one frame are merged by relogin into 1 automatic login, while
    // reloginWithReplaceScene carries out each call and gives 2.
    const Case cases[] = {{"relogin", &AppDelegate::relogin, 1},
                          {"reloginWithReplaceScene", &AppDelegate::reloginWithReplaceScene, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeLogin(platform::kLoginGoogle);
        // Without an answer no login completes, so no town is launched and the count covers
        // nothing but the requests made by the two calls.
        activity->setLoginOutcome(platform::LoginOutcome::NoAnswer);
        // The count starts from zero in each round; otherwise the second round would also see the
        // login of the first.
        activity->clearCalls();
        (delegate().*c.relogin)();
        (delegate().*c.relogin)();
        EXPECT_EQ(autoLogins(), 0u) << "the login waits for the next frame";
        step(2);
        EXPECT_EQ(autoLogins(), c.logins);
    }
}

TEST_F(LoginThread, TheTitleGoesOverTheRunningSceneAndLogsInAFrameLater) {
    storeLogin(platform::kLoginGoogle);
    // The login stays unanswered, which keeps the title from being followed by the town while the
    // requests are counted.
    activity->setLoginOutcome(platform::LoginOutcome::NoAnswer);
    delegate().showTitle();
    ASSERT_NE(Start::g_start, nullptr);
    EXPECT_TRUE(Start::g_start->isFirstShow());
    EXPECT_EQ(autoLogins(), 0u);
    step(3);
    EXPECT_EQ(autoLogins(), 1u);
}

TEST_F(LoginThread, AFirstTitleWithoutASavedLanguageSavesTheCountrysLanguageAndALaterOneKeepsIt) {
    // The first half holds only while no language has been saved, so a leftover file stops the
    // test here.
    ASSERT_FALSE(FileMgr::isExist("", "lang", false));
    // The start value differs from the expected "en", so the check below proves that the title
    // changed it.
    STR::g_locale = "ko";
    delegate().showTitle();
    // The platform SDK reports no country before it is initialised: English.
    EXPECT_EQ(STR::g_locale, "en");
    EXPECT_TRUE(FileMgr::isExist("", "lang", false));
    EXPECT_EQ(engine::Director::getInstance()->getLanguageCode(), "en");

    // Saving "ja" replaces the "en" the first title wrote. The next title finds a saved language
    // and must leave it alone instead of going back to the country's "en".
    STR::g_locale = "ja";
    FileMgr::saveLangOption();
    delegate().showTitle();
    EXPECT_EQ(STR::g_locale, "ja");
}

TEST_F(LoginThread, GoingToTownRebuildsTheStageAndRestartsItsChain) {
    delegate().gotoTownStage();
    StageTown* first = StageTown::instance();
    ASSERT_NE(first, nullptr);
    step();
    delegate().gotoTownStage();
    step();
    EXPECT_NE(StageTown::instance(), first);
    EXPECT_EQ(StageTown::instance()->getParent(), scene());
    // Each trip to the town resets the scene once, the first one included, which makes 2.
    EXPECT_EQ(loggedCount("AppDelegate::resetScene"), 2);
}

TEST_F(LoginThread, StepsThatNeedARunningSceneSayWhichOneWithoutIt) {
    // The reset leaves the director without a running scene, and each of the five calls below has
    // to get through that and report it.
    engine::Director::getInstance()->reset();
    delegate().relogin();
    delegate().reloginWithReplaceScene();
    delegate().initialize();
    delegate().showTitle();
    delegate().loggedIn("a", "b", "c", "", "", "KR", "ko");
    for (const char* operation : {"relogin", "reloginWithReplaceScene", "initialize", "showTitle", "loggedIn"}) {
        // The full stop belongs to the searched text. Without it "AppDelegate::relogin" would also
        // be found in the message of reloginWithReplaceScene, and a missing report from relogin
        // would go unnoticed.
        EXPECT_TRUE(engineLogContains(std::string("RunningScene is nullptr in AppDelegate::") + operation + "."))
            << operation;
    }
}

}  // namespace
}  // namespace app_test
