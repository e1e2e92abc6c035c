#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "Adjust/SdkSettings.h"
#include "Comm/CommLogMask.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "GamePot/Classes/GamePotManager.h"
#include "Pennant/Classes/PennantManager.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "platform/PlatformReset.h"
#include "platform/activity/FakeActivity.h"
#include "platform/sdk/pennant/PennantStandIn.h"
#include "tests/support/GameTest.h"
#include "tests/support/NodeReads.h"
#include "tests/support/ScopedAppDelegate.h"

void appCallbackNativesLinked();

namespace {

using platform::PennantOperation;
using zelocorp::pennant::AuthProvider;
using zelocorp::pennant::PennantLanguage;
using zelocorp::pennant::UserProfile;

platform::PennantStandIn& sdk() { return platform::PennantStandIn::instance(); }

// Also the base of the graph tests. SetUp leaves the manager uninitialised, because several tests
// check what it answers before that.
class PennantManagerTest : public testkit::GameTest {
protected:
    testkit::ScopedAppDelegate app;  // restarts and re-logins go to it

    void SetUp() override {
        testkit::GameTest::SetUp();
        platform::resetPlatform();
        appCallbackNativesLinked();
        sdk().setSynchronousCallbacks(true);
        engine::FileUtils::getInstance()->addSearchPath("ccbi");  // the player's message boxes
        activity = std::make_unique<platform::FakeActivity>();
        activity->setSynchronousAnswers(true);
        // The game-backend login the platform account leads to ends here, before the town.
        activity->setLoginOutcome(platform::LoginOutcome::Cancel);
        // The account that the next sign-in will bring. signInAs(), in contrast, makes an account
        // signed in at once.
        platform::PennantAccount account;
        account.userKey = "zelo-user-77";
        account.providerName = "ZELO";
        account.accessToken = "access-77";
        sdk().setSignInAccount(account);
    }
    void TearDown() override {
        activity.reset();
        testkit::GameTest::TearDown();
    }

    PennantManager* manager() { return PennantManager::instance(); }
    // The result of pennantInitialize() is ignored, because it tells whether the SDK was
    // initialised already: the first call answers false even when it succeeds.
    void initialise() {
        manager()->pennantInitialize();
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    }
    // Sets the key and the token anew, so an account whose token a test emptied becomes usable
    // again. The provider name is "ZELO" for Generic too, so a different treatment of Generic must
    // come from the provider value, not from the name.
    void signInAs(AuthProvider provider) {
        platform::PennantAccount account = sdk().account();
        account.userKey = "zelo-user-77";
        account.accessToken = "access-77";
        account.provider = provider;
        account.providerName = provider == AuthProvider::Guest ? "GUEST" : "ZELO";
        sdk().setSignedInAccount(account);
    }
    std::size_t sdkCalls(const std::string& name) const { return sdk().calls().callsNamed(name).size(); }
    // The login to the game backend is seen as a call to the activity.
    std::size_t gameBackendLogins() const { return activity->calls().callsNamed("thirdPartySDKLogin").size(); }
    // Enough frames for every back-off of the retries.
    void runOutTheBackOff() { stepSeconds(PennantManager::kFirstRetryDelay * (1 << PennantManager::kMaxRetries) + 0.1); }

    std::unique_ptr<platform::FakeActivity> activity;
};

TEST_F(PennantManagerTest, InitialisesOnceWithTheBuildSettingsAndThePhaseOfTheActivity) {
    struct Case {
        const char* activityPhase;
        const char* phase;
    };
    // The activity's phase names are translated to the SDK's, and a name that is not known, here
    // "odd", gives release.
    for (const Case& c : std::vector<Case>{{"SandboxPhase", "sandbox"}, {"StagingPhase", "staging"}, {"odd", "release"}}) {
        SCOPED_TRACE(c.activityPhase);
        // Only the SDK is reset, not the manager, and still the next call initialises again.
        // Whether the SDK is ready must therefore be asked of the SDK and not remembered by the
        // manager. The reset also drops the synchronous setting, which is made again.
        sdk().reset();
        sdk().setSynchronousCallbacks(true);
        activity->setPennantPhase(c.activityPhase);
        EXPECT_FALSE(manager()->pennantInitialize());
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        EXPECT_EQ(manager()->getPhase(), c.phase);
        // True means initialised already: this second call sends no further initialize and
        // registers no second credentials callback.
        EXPECT_TRUE(manager()->pennantInitialize());
        EXPECT_EQ(sdkCalls("PennantSDK::initialize"), 1u);
        EXPECT_EQ(sdkCalls("AuthManager::setCredentialsChangedCallback"), 1u);
        EXPECT_EQ(manager()->getInitErrorCode(), 0);
    }
}

TEST_F(PennantManagerTest, AFailedInitialisationKeepsItsCodeAndEveryQuestionAnswersNeutrally) {
    sdk().failNext(PennantOperation::Initialize, -512, "down");
    initialise();
    EXPECT_EQ(manager()->getInitErrorCode(), -512);
    // After a failure the token getter gives a fixed text instead of an empty string. A caller
    // that wants to know whether there is a token has to ask hasAccessToken().
    EXPECT_EQ(manager()->getAccessToken(), PennantManager::kNotInitialisedToken);
    EXPECT_FALSE(manager()->hasAccessToken()) << "the error answer is not a token";
    EXPECT_FALSE(manager()->isMessengerSignedIn());
    EXPECT_EQ(manager()->getUserKey(), "");
    EXPECT_EQ(manager()->getProviderType(), 0);
    // Sign-in and refresh answer false, which tells the caller that neither was started.
    EXPECT_FALSE(manager()->pennantAuthZELOLogin());
    EXPECT_FALSE(manager()->pennantAuthRefresh());
    EXPECT_FALSE(manager()->pennantIsWhiteListUser());
}

TEST_F(PennantManagerTest, AnExpiredMessengerTokenSignsOutOnceWhileTheSdkThreadAnswersLate) {
    struct Case {
        AuthProvider provider;
        std::size_t signOuts;
    };
    initialise();
    for (const Case& c : {Case{AuthProvider::Zelo, 1u}, Case{AuthProvider::Guest, 0u}}) {
        SCOPED_TRACE(static_cast<int>(c.provider));
        signInAs(c.provider);
        // An expired token shows as an account that is still signed in but has an empty access
        // token.
        platform::PennantAccount account = sdk().account();
        account.accessToken = "";
        sdk().setSignedInAccount(account);
        // Cleared so that the restart logged for the first account is not taken for one of the
        // guest's.
        engine::engineLog().clear();
        const std::size_t before = sdkCalls("AuthManager::signOut");
        // The SDK answers late: the getters asked meanwhile ask for no second sign-out.
        sdk().setSynchronousCallbacks(false);
        // Holding the SDK's thread keeps the sign-out unanswered while three getters in a row find
        // the token empty.
        sdk().sdkThread().pause();
        EXPECT_EQ(manager()->getAccessToken(), "");
        EXPECT_FALSE(manager()->hasAccessToken());
        EXPECT_FALSE(manager()->isMessengerSignedIn());
        // Three getters, one sign-out. For the guest there is none, as a guest is not signed out
        // over an empty token.
        EXPECT_EQ(sdkCalls("AuthManager::signOut") - before, c.signOuts);
        sdk().sdkThread().resume();
        // The order matters: the callbacks fill the main-thread queue, so draining it before they
        // have arrived would miss their work.
        ASSERT_TRUE(sdk().waitForCallbacks());
        sdk().setSynchronousCallbacks(true);
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        EXPECT_EQ(engineLogContains("restartWithMsg"), c.signOuts > 0);
        // Signed out now: the next question asks for nothing more.
        manager()->getAccessToken();
        EXPECT_EQ(sdkCalls("AuthManager::signOut") - before, c.signOuts);
    }
}

TEST_F(PennantManagerTest, TheUserKeyReachesTheLogMasked) {
    initialise();
    signInAs(AuthProvider::Zelo);
    EXPECT_EQ(manager()->getAccessToken(), "access-77");
    EXPECT_TRUE(manager()->hasAccessToken());
    EXPECT_TRUE(manager()->isMessengerSignedIn());
    EXPECT_TRUE(engineLogContains(std::string("Pennant userKey : ") + CommLogMask::kMask));
    EXPECT_FALSE(engineLogContains("zelo-user-77"));
    // The key starts with "ze". A mask that kept the first letters would pass the search for the
    // whole key and fail here.
    EXPECT_FALSE(engineLogContains("Pennant userKey : ze")) << "no part of the key either";
}

TEST_F(PennantManagerTest, AMessengerSignInLogsInToTheGameBackendAfterTheShortDelay) {
    initialise();
    EXPECT_TRUE(manager()->pennantAuthZELOLogin());
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    // The provider is known as soon as the sign-in is answered, before the game backend hears of
    // it.
    EXPECT_EQ(manager()->getProviderType(), PennantManager::kProviderMessenger);
    EXPECT_EQ(gameBackendLogins(), 0u);
    // The login is missing after the drain and there after 0.12 s of frames, so it hangs on a
    // timer shorter than that and not on the queue.
    stepSeconds(0.12);
    ASSERT_EQ(gameBackendLogins(), 1u);
    EXPECT_EQ(activity->calls().callsNamed("thirdPartySDKLogin")[0].arguments.at(0), "zelo-user-77");
}

TEST_F(PennantManagerTest, EachSignInErrorCodeHasItsReaction) {
    enum class Reaction { SignInAgain, InitialiseAgain, Nothing };
    struct Case {
        int code;
        Reaction reaction;
    };
    // Nine codes lead to another sign-in, -512 to another initialisation and the last three to
    // nothing, among them -1, which stands for a code without a rule of its own.
    const std::vector<Case> cases{{-3856, Reaction::SignInAgain},  {-3857, Reaction::SignInAgain},
                                  {-528, Reaction::SignInAgain},   {-529, Reaction::SignInAgain},
                                  {-531, Reaction::SignInAgain},   {-545, Reaction::SignInAgain},
                                  {-546, Reaction::SignInAgain},   {-62082, Reaction::SignInAgain},
                                  {-62019, Reaction::SignInAgain}, {-512, Reaction::InitialiseAgain},
                                  {-62080, Reaction::Nothing},     {-62081, Reaction::Nothing},
                                  {-1, Reaction::Nothing}};
    initialise();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Only one failure is queued, so the retry succeeds. A code that is retried thus gives two
        // sign-ins in all, and a third would show a retry after success.
        sdk().failNext(PennantOperation::SignIn, c.code);
        const std::size_t signIns = sdkCalls("AuthManager::signIn");
        const std::size_t inits = sdkCalls("PennantSDK::initialize");
        manager()->pennantAuthZELOLogin();
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        // Nothing is retried before its back-off.
        EXPECT_EQ(sdkCalls("AuthManager::signIn"), signIns + 1);
        runOutTheBackOff();
        EXPECT_EQ(sdkCalls("AuthManager::signIn"), signIns + 1 + (c.reaction == Reaction::SignInAgain ? 1 : 0));
        // An initialised SDK is not initialised again.
        EXPECT_EQ(sdkCalls("PennantSDK::initialize"), inits);
        // The SDK is initialised already, so this reaction leaves no SDK call behind and can be
        // seen in the log only.
        if (c.reaction == Reaction::InitialiseAgain) {
            EXPECT_TRUE(engineLogContains("Pennant SDK is initialized."));
        }
    }
}

TEST_F(PennantManagerTest, RetriesAreBoundedThenThePlayerIsToldAndTheLoginUnlocked) {
    initialise();
    // The bound is inclusive because the first attempt has to fail as well: three retries need
    // four failures.
    for (int failure = 0; failure <= PennantManager::kMaxRetries; ++failure)
        sdk().failNext(PennantOperation::SignIn, -528);
    manager()->pennantAuthZELOLogin();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    // Doubling gives waits of 1, 2 and 4 first delays, 7 together. One call of the helper steps 8
    // of them and a little more, so there is ample time for a retry beyond the limit to show.
    for (int retry = 0; retry < PennantManager::kMaxRetries; ++retry) runOutTheBackOff();
    EXPECT_EQ(sdkCalls("AuthManager::signIn"), 1u + PennantManager::kMaxRetries);
    EXPECT_TRUE(engineLogContains("Pennant login failed after 3 retries."));
    // The sign-in locks touches. Giving up has to release the lock, or the player could not press
    // anything afterwards.
    EXPECT_EQ(GamePotManager::instance()->getTouchLockCount(), 0);
    int boxes = 0;
    for (MsgBox* box : testkit::childrenOf<MsgBox>(scene())) {
        // Only boxes on the top layer count, which is where the failure message is put.
        if (box->getLocalZOrder() == ZLayer::kTop) ++boxes;
    }
    EXPECT_EQ(boxes, 1) << "the player is told once";
    // More time passes with no failure queued, and still no further attempt may follow.
    runOutTheBackOff();
    EXPECT_EQ(sdkCalls("AuthManager::signIn"), 1u + PennantManager::kMaxRetries);
}

TEST_F(PennantManagerTest, TheBackOffDoublesFromRetryToRetry) {
    initialise();
    // The first attempt and both observed retries fail. The retry that the third failure asks for
    // lies beyond the time stepped here.
    for (int failure = 0; failure < 3; ++failure) sdk().failNext(PennantOperation::SignIn, -529);
    manager()->pennantAuthZELOLogin();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    float delay = PennantManager::kFirstRetryDelay;
    for (std::size_t retry = 1; retry <= 2; ++retry) {
        // With a first delay d the retries are due at d and 3d. The first pass looks at 0.8d and
        // 1.2d, the second at 2.8d and 3.6d. A back-off that did not double would retry at 2d and
        // be caught at 2.8d.
        stepSeconds(delay * 0.8);
        EXPECT_EQ(sdkCalls("AuthManager::signIn"), retry);
        stepSeconds(delay * 0.4);
        EXPECT_EQ(sdkCalls("AuthManager::signIn"), retry + 1);
        delay *= 2;
    }
}

TEST_F(PennantManagerTest, APendingSignInRetryAndAPendingRefreshRetryBothRun) {
    initialise();
    signInAs(AuthProvider::Zelo);
    // One failure for each operation, so that both have a retry waiting at the same time. If the
    // two shared one timer, the later would replace the earlier and one of the counts below would
    // stay at 1.
    sdk().failNext(PennantOperation::Refresh, -528);
    sdk().failNext(PennantOperation::SignIn, -528);
    EXPECT_TRUE(manager()->pennantAuthRefresh());
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_TRUE(manager()->pennantAuthZELOLogin());
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    runOutTheBackOff();
    EXPECT_EQ(sdkCalls("AuthManager::refresh"), 2u);
    EXPECT_EQ(sdkCalls("AuthManager::signIn"), 2u);
}

TEST_F(PennantManagerTest, EachRefreshErrorCodeHasItsReaction) {
    enum class Reaction { GameLogin, SignIn, SignOut, RefreshAgain, Relogin };
    struct Case {
        int code;
        AuthProvider provider;
        Reaction reaction;
    };
    // -537 goes by the account: a messenger account signs in again, a guest is signed out. Some
    // codes react differently than in a sign-in: -512 repeats the refresh, and -62080, which a
    // sign-in ignores, leads to a sign-in here. A code without a rule of its own, here -7, ends in
    // a relogin.
    const std::vector<Case> cases{
        {-61953, AuthProvider::Zelo, Reaction::GameLogin},   {-3856, AuthProvider::Zelo, Reaction::SignIn},
        {-3857, AuthProvider::Zelo, Reaction::SignIn},       {-537, AuthProvider::Zelo, Reaction::SignIn},
        {-537, AuthProvider::Guest, Reaction::SignOut},      {-512, AuthProvider::Zelo, Reaction::RefreshAgain},
        {-528, AuthProvider::Zelo, Reaction::RefreshAgain},  {-529, AuthProvider::Zelo, Reaction::RefreshAgain},
        {-531, AuthProvider::Zelo, Reaction::RefreshAgain},  {-545, AuthProvider::Zelo, Reaction::RefreshAgain},
        {-546, AuthProvider::Zelo, Reaction::RefreshAgain},  {-62080, AuthProvider::Zelo, Reaction::SignIn},
        {-7, AuthProvider::Zelo, Reaction::Relogin}};
    initialise();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case starts from an account that was not refreshed yet.
        resetGame();
        // The game was reset but the SDK is still initialised, so the one initialise() before the
        // loop serves each case.
        signInAs(c.provider);
        sdk().failNext(PennantOperation::Refresh, c.code);
        const std::size_t signIns = sdkCalls("AuthManager::signIn"), refreshes = sdkCalls("AuthManager::refresh");
        const std::size_t signOuts = sdkCalls("AuthManager::signOut"), logins = gameBackendLogins();
        EXPECT_TRUE(manager()->pennantAuthRefresh());
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        // Before any back-off ends only the expired refresh goes on to the game backend.
        stepSeconds(PennantManager::kFirstRetryDelay * 0.5);
        EXPECT_EQ(gameBackendLogins() > logins, c.reaction == Reaction::GameLogin);
        runOutTheBackOff();
        EXPECT_EQ(sdkCalls("AuthManager::signIn") - signIns, c.reaction == Reaction::SignIn ? 1u : 0u);
        EXPECT_EQ(sdkCalls("AuthManager::signOut") - signOuts, c.reaction == Reaction::SignOut ? 1u : 0u);
        // The refresh under test is counted too, so 1 means that none was repeated and 2 that one
        // was.
        EXPECT_EQ(sdkCalls("AuthManager::refresh") - refreshes, c.reaction == Reaction::RefreshAgain ? 2u : 1u);
        // A relogin makes none of the calls counted above and is recognised by the app delegate's
        // log line.
        if (c.reaction == Reaction::Relogin) {
            EXPECT_TRUE(engineLogContains("AppDelegate::relogin called."));
        }
        // Drained once more so that nothing this reaction queued runs into the next case.
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    }
}

TEST_F(PennantManagerTest, OneRefreshServesUntilTheAccountChanges) {
    initialise();
    signInAs(AuthProvider::Zelo);
    EXPECT_TRUE(manager()->pennantAuthRefresh());
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_TRUE(manager()->isRefreshed());
    // The same account: the login goes on at once.
    EXPECT_FALSE(manager()->pennantAuthRefresh());
    EXPECT_EQ(sdkCalls("AuthManager::refresh"), 1u);
    // Another account signs in: its token is refreshed first.
    platform::PennantAccount other;
    other.userKey = "zelo-user-88";
    other.accessToken = "access-88";
    // This changes only what the next sign-in brings. The refreshed state falls when that sign-in
    // replaces the account, not here.
    sdk().setSignInAccount(other);
    manager()->pennantAuthZELOLogin();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_FALSE(manager()->isRefreshed());
    EXPECT_TRUE(manager()->pennantAuthRefresh());
    // The second call reaches the SDK although this manager has refreshed before, because that
    // refresh belonged to the other account.
    EXPECT_EQ(sdkCalls("AuthManager::refresh"), 2u);
}

TEST_F(PennantManagerTest, LogOutGoesByProviderAndReturnsToTheTitleEvenWhenRefused) {
    struct Case {
        AuthProvider provider;
        bool refused;
        bool signsOut;
        bool asksTheActivity;
    };
    // The refused sign-out still has to restart the game, or the player would be stuck. For
    // Generic the manager asks the activity instead. The activity is not set to answer a logout
    // here, so the chain ends with that request; an answer would go on to a sign-out.
    const std::vector<Case> cases{{AuthProvider::Guest, false, true, false},
                                  {AuthProvider::Zelo, true, true, false},
                                  {AuthProvider::Generic, false, false, true}};
    initialise();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.provider));
        signInAs(c.provider);
        if (c.refused) sdk().failNext(PennantOperation::SignOut, -9, "refused");
        const std::size_t signOuts = sdkCalls("AuthManager::signOut");
        const std::size_t asks = activity->calls().callsNamed("request3rdPartyLogout").size();
        engine::engineLog().clear();
        manager()->logOut();
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        EXPECT_EQ(sdkCalls("AuthManager::signOut") - signOuts, c.signsOut ? 1u : 0u);
        EXPECT_EQ(activity->calls().callsNamed("request3rdPartyLogout").size() - asks, c.asksTheActivity ? 1u : 0u);
        EXPECT_EQ(engineLogContains("restartWithMsg"), c.signsOut);
    }
}

TEST_F(PennantManagerTest, WhiteListFollowsTheSdkOnceInitialised) {
    sdk().setWhiteListUser(true);
    // The SDK already says yes, but before initialisation the answer is no.
    EXPECT_FALSE(manager()->pennantIsWhiteListUser());
    initialise();
    EXPECT_TRUE(manager()->pennantIsWhiteListUser());
    sdk().setWhiteListUser(false);
    // The new answer arrives without another initialisation, so the manager asks the SDK each time
    // and keeps no copy.
    EXPECT_FALSE(manager()->pennantIsWhiteListUser());
}

// The town stage, recording the restarts asked of it.
class RestartRecordingStage : public StageTown {
public:
    ENGINE_CREATE_FUNC(RestartRecordingStage)
    void msgAndRestart(const std::string& msg, const std::string& log) override {
        // Both texts are joined into one entry, so that a single comparison covers the message and
        // the log text.
        restarts.push_back(msg + "|" + log);
    }
    std::vector<std::string> restarts;
};

TEST_F(PennantManagerTest, AnExpiredServerAuthorisationRestartsARunningStageOnTheEngineThread) {
    manager()->authExpireMessage();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty()) << "without a stage nothing happens";
    RestartRecordingStage* stage = RestartRecordingStage::create();
    ASSERT_NE(stage, nullptr);
    // The expiry message has to find the stage by itself, so the stage must be part of the running
    // scene.
    scene()->addChild(stage);
    manager()->authExpireMessage();
    EXPECT_TRUE(stage->restarts.empty()) << "not before the engine thread runs it";
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    // One entry only: the call made before there was a stage was not kept for later.
    EXPECT_EQ(stage->restarts, std::vector<std::string>{std::string(STR::getUIText(PennantManager::kReloginTextKey)) +
                                                        "|pennantVerifyAuth Empty."});
}

TEST_F(PennantManagerTest, TheUiLanguageGoesToTheSdkAndTheConfigurationHandedToIt) {
    EXPECT_FALSE(manager()->pennantSetUILanguage(PennantLanguage::Japanese));
    EXPECT_EQ(manager()->pennantGetUILanguage(), PennantLanguage::None);
    // Before initialisation the language is None and yet the code is "ko", so the code alone does
    // not tell whether a language is set.
    EXPECT_EQ(manager()->pennantGetUILanguageCode(), "ko");
    // Set before initialising; the device's language then takes the place of the "ko" fallback.
    sdk().setDeviceDetails({"en", "US"});
    initialise();
    EXPECT_EQ(manager()->pennantGetUILanguageCode(), "en");
    // This is the very object the manager handed to the SDK. Later changes must be made on it, as
    // a copy kept by the manager would leave the SDK with the old language.
    const auto configuration =
        std::dynamic_pointer_cast<zelocorp::pennant::PennantConfiguration>(sdk().configurations().at(0));
    ASSERT_NE(configuration, nullptr);
    struct Case {
        std::function<bool()> set;
        bool done;
        PennantLanguage language;
        const char* code;
    };
    // The rows build on one another: the unknown "xx" and None are refused and must leave the Thai
    // of the row before in place.
    const std::vector<Case> cases{
        {[this] { return manager()->pennantSetUILanguage(PennantLanguage::Japanese); }, true, PennantLanguage::Japanese, "ja"},
        {[this] { return manager()->pennantSetUILanguageByString("th"); }, true, PennantLanguage::Thai, "th"},
        {[this] { return manager()->pennantSetUILanguageByString("xx"); }, false, PennantLanguage::Thai, "th"},
        {[this] { return manager()->pennantSetUILanguage(PennantLanguage::None); }, false, PennantLanguage::Thai, "th"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.set(), c.done);
        EXPECT_EQ(manager()->pennantGetUILanguage(), c.language);
        EXPECT_EQ(manager()->pennantGetUILanguageCode(), c.code);
        EXPECT_EQ(configuration->getUILanguageCode(), c.code);
    }
}

TEST_F(PennantManagerTest, TheUserKeyByModeAndTheDeviceIds) {
    sdk().setUUID("device-uuid-1");
    // The SDK has the id already, but the manager gives an empty text until it is initialised.
    EXPECT_EQ(manager()->getUUid(), "");
    EXPECT_EQ(manager()->getUserKey(PennantManager::AUTH_MODE_ZELO), "");
    initialise();
    EXPECT_EQ(manager()->getUUid(), "device-uuid-1");
    EXPECT_EQ(manager()->getDeviceToken(), "");
    struct Case {
        AuthProvider provider;
        int mode;
        bool answersTheKey;
    };
    // The guest mode answers for a guest only, while the generic mode gives a guest's key as well.
    // The values 0 and 4 belong to no mode and give an empty key even with an account signed in.
    const std::vector<Case> cases{{AuthProvider::Guest, PennantManager::AUTH_MODE_GUEST, true},
                                  {AuthProvider::Zelo, PennantManager::AUTH_MODE_GUEST, false},
                                  {AuthProvider::Guest, PennantManager::AUTH_MODE_GENERIC, true},
                                  {AuthProvider::Zelo, PennantManager::AUTH_MODE_ZELO, true},
                                  {AuthProvider::Zelo, 0, false},
                                  {AuthProvider::Zelo, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.provider)) + " mode " + std::to_string(c.mode));
        signInAs(c.provider);
        EXPECT_EQ(manager()->getUserKey(c.mode), c.answersTheKey ? "zelo-user-77" : "");
    }
}

TEST_F(PennantManagerTest, CookieAndTokenChecksAreAskedForOnlyOnceInitialisedAndTheCookieIsNotLogged) {
    sdk().setCookie("pennant_session=cookie-secret-31");
    manager()->pennantAuthGetCookie();
    manager()->pennantAuthVerifyToken();
    // The two counts are added, so a single comparison shows that neither call got through.
    EXPECT_EQ(sdkCalls("AuthManager::getCookieStringForWeb") + sdkCalls("AuthManager::verifyToken"), 0u);
    initialise();
    signInAs(AuthProvider::Zelo);
    manager()->pennantAuthGetCookie();
    manager()->pennantAuthVerifyToken();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(sdkCalls("AuthManager::getCookieStringForWeb"), 1u);
    EXPECT_EQ(sdkCalls("AuthManager::verifyToken"), 1u);
    // The cookie delivered by the SDK contains this text, so a log line printing the cookie would
    // be found.
    EXPECT_FALSE(engineLogContains("cookie-secret-31"));
}

TEST_F(PennantManagerTest, TheAccountDeletionSendsTheAppCountryAndServerTimeAndLogsItsOutcome) {
    manager()->pennantDeleteAccount();
    // Before initialisation the request is dropped, not kept until later; the calls counted
    // afterwards come from the loop.
    EXPECT_EQ(sdkCalls("AuthManager::deleteAccount"), 0u);
    sdk().setDeviceDetails({"ko", "KR"});
    initialise();
    signInAs(AuthProvider::Zelo);
    EnvMgr::instance()->setCurrentTime(1700000000);
    struct Case {
        int failure;
        const char* logged;
    };
    for (const Case& c : {Case{0, "Pennant delete account Success"},
                          Case{-9, "Pennant delete account failed message:gone , errorCode:-9"}}) {
        SCOPED_TRACE(c.failure);
        // A failure of 0 stands for success, so nothing is queued for it.
        if (c.failure != 0) sdk().failNext(PennantOperation::DeleteAccount, c.failure, "gone");
        // The clock may move on during the call, so the time that was sent is checked to lie
        // between two readings instead of being equal to one.
        const long before = EnvMgr::instance()->getCurrentTime();
        manager()->pennantDeleteAccount();
        const long after = EnvMgr::instance()->getCurrentTime();
        const auto calls = sdk().calls().callsNamed("AuthManager::deleteAccount");
        ASSERT_FALSE(calls.empty());
        const std::vector<std::string>& arguments = calls.back().arguments;
        ASSERT_EQ(arguments.size(), 4u);
        EXPECT_EQ(arguments[0], "");
        EXPECT_EQ(arguments[1], PELLMOOR_PENNANT_APP_ID);
        // The country comes from the device details set before initialisation.
        EXPECT_EQ(arguments[2], "KR");
        const long sent = std::stol(arguments[3]);
        EXPECT_GE(sent, before);
        EXPECT_LE(sent, after);
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        EXPECT_TRUE(engineLogContains(c.logged));
    }
}

// The friend graph: each answer becomes the graph result and reaches no log.
class PennantGraphTest : public PennantManagerTest {
protected:
    // The provider key is made from the user key: "me-key-1" gives "provider-me-key-1". The text
    // "-key-" thus marks both kinds.
    static UserProfile profile(const std::string& key, const std::string& name, const std::string& picture) {
        return UserProfile{key, name, picture, "ZELO", "provider-" + key};
    }
    void SetUp() override {
        PennantManagerTest::SetUp();
        platform::PennantGraph graph;
        graph.profile = profile("me-key-1", "Me", "https://pic.example/me");
        graph.gameFriends = {profile("game-key-1", "Ann", ""), profile("game-key-2", "Bo", "https://pic.example/2")};
        // 22 others: the filters look at the first 20 of them only.
        for (int index = 0; index < 22; ++index) {
            // Indexes 20 and 21 match both filters on purpose. A filter that looked at all 22
            // would count 12 pictures instead of 10 and 9 names instead of 7.
            const bool late = index >= 20;
            graph.nonGameFriends.push_back(profile("other-key-" + std::to_string(index),
                                                   (index % 3 == 0 || late ? "Annie " : "Cy ") + std::to_string(index),
                                                   index % 2 == 0 || late ? "https://pic.example/o" : ""));
        }
        sdk().setGraph(graph);
    }
    // Builds an object with a single text member, the form in which the graph calls take their
    // input.
    static Json::Value parameters(const char* key, const char* value) {
        Json::Value object(Json::objectValue);
        object[key] = value;
        return object;
    }
    std::string resultText() { return manager()->getGraphResult()["text"].asString(); }
};

TEST_F(PennantGraphTest, EachQueryAsksTheGraphAndListsItsAnswer) {
    struct Case {
        const char* name;
        std::function<void(PennantManager*)> ask;
        const char* call;
        std::vector<std::string> arguments;
        std::vector<std::string> listed;
        std::vector<std::string> notListed;
        // Set for the own profile only; null skips the check.
        const char* logged = nullptr;
    };
    // In the first row the empty pieces between and after the semicolons are dropped, so
    // "me-key-1;;other-key-3;" goes out as "me-key-1;other-key-3". For the pages the first number
    // is an offset and not a page number: 1 and 5 skip one friend and list game-key-2. A key that
    // belongs to no game friend is sent but not listed.
    const std::vector<Case> cases{
        {"profiles by key", [](PennantManager* m) { m->pennantGraphGetProfilesByUserKey(parameters("userkeys", "me-key-1;;other-key-3;")); },
         "GraphService::getUserProfiles", {"me-key-1;other-key-3"}, {"user key: me-key-1, display name: Me", "other-key-3"}, {"game-key-1"}},
        {"own profile", [](PennantManager* m) { m->pennantGraphGetProfile(); }, "GraphService::getProfile", {},
         {"user key: me-key-1, display name: Me, picture: https://pic.example/me, provider name: ZELO, provider key: provider-me-key-1"}, {},
         "ZELO Profile url : https://pic.example/me"},
        {"game friends by key", [](PennantManager* m) { m->pennantGraphGetFriendsByUserKey(parameters("userkeys", "game-key-2;other-key-1")); },
         "GraphService::getGameFriends", {"game-key-2;other-key-1"}, {"game-key-2"}, {"other-key-1", "game-key-1"}},
        {"game friends page", [](PennantManager* m) { m->pennantGetFriendsByPaginator(1, 5); }, "GraphService::getGameFriends",
         {"1", "5"}, {"game-key-2"}, {"game-key-1"}},
        {"other friends page", [](PennantManager* m) { m->pennantGetNonGameFriends(0, 2); }, "GraphService::getNonGameFriends",
         {"0", "2"}, {"other-key-0", "other-key-1"}, {"other-key-2"}},
        {"game friend keys", [](PennantManager* m) { m->pennantGraphGetFriendsUserKeysByPaginator(0, 1); },
         "GraphService::getGameFriendUserKeys", {"0", "1"}, {"user key: game-key-1"}, {"game-key-2", "Ann"}},
        {"message", [](PennantManager* m) {
             Json::Value message = parameters("receivers", "game-key-1;game-key-2");
             message["json"] = "{\"gift\":1}";
             m->pennantGraphSendMessage(message);
         }, "GraphService::sendMessage", {"game-key-1;game-key-2", "{\"gift\":1}"}, {}, {"game-key"}},
    };
    initialise();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, because the last check looks for keys anywhere in the log.
        engine::engineLog().clear();
        c.ask(manager());
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        const auto calls = sdk().calls().callsNamed(c.call);
        ASSERT_FALSE(calls.empty());
        // Two rows use getGameFriends, so the last call is the one that belongs to this row.
        EXPECT_EQ(calls.back().arguments, c.arguments);
        const Json::Value& result = manager()->getGraphResult();
        EXPECT_EQ(result["title"].asString(), "Success");
        EXPECT_EQ(result["type"].asString(), "success");
        for (const std::string& text : c.listed) EXPECT_NE(resultText().find(text), std::string::npos) << text;
        for (const std::string& text : c.notListed) EXPECT_EQ(resultText().find(text), std::string::npos) << text;
        if (c.logged) {
            EXPECT_TRUE(engineLogContains(c.logged));
        }
        // The user keys and provider keys of the graph contain "-key-", so one search covers them
        // all.
        EXPECT_FALSE(engineLogContains("-key-")) << "user keys act as logins";
    }
}

TEST_F(PennantGraphTest, TheFiltersCountTheFirstOtherFriendsThatMatch) {
    struct Case {
        const char* name;
        std::function<void(PennantManager*)> ask;
        // The count as the result text. For "[12]$" the names that end in 1 or 2 among the first
        // 20 are numbers 1, 2, 11 and 12, which gives 4; number 21 would make it 5.
        const char* count;
    };
    // Of the first 20: even indexes have a picture (10); indexes divisible by 3 are "Annie" (7).
    const std::vector<Case> cases{
        {"with a picture", [](PennantManager* m) { m->pennantFilterFriendsListWithCustomizeFilter(Json::Value()); }, "10"},
        {"by name", [](PennantManager* m) { m->pennantFilterFriendsListWithRegex(parameters("regex", "^Ann")); }, "7"},
        {"by a part of the name", [](PennantManager* m) { m->pennantFilterFriendsListWithRegex(parameters("regex", "[12]$")); }, "4"},
    };
    initialise();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t asked = sdkCalls("GraphService::getNonGameFriends");
        c.ask(manager());
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        // The SDK is asked once, for one page from the start, and the matching is done on what
        // comes back.
        EXPECT_EQ(sdkCalls("GraphService::getNonGameFriends"), asked + 1);
        EXPECT_EQ(sdk().calls().callsNamed("GraphService::getNonGameFriends").back().arguments,
                  (std::vector<std::string>{"0", std::to_string(PennantManager::kFilterLimit)}));
        EXPECT_EQ(resultText(), c.count);
    }
}

TEST_F(PennantGraphTest, NothingIsAskedBeforeInitialisationAndBadPatternsOrFailuresKeepTheLastResult) {
    manager()->pennantGraphGetProfile();
    manager()->pennantGetNonGameFriends(0, 5);
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(sdkCalls("GraphService::getProfile") + sdkCalls("GraphService::getNonGameFriends"), 0u);
    // A null value means that no answer has come yet.
    EXPECT_TRUE(manager()->getGraphResult().isNull());

    initialise();
    manager()->pennantFilterFriendsListWithCustomizeFilter(Json::Value());
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    // A known result is put in place first, so that either of the two failures below would show if
    // it overwrote it.
    ASSERT_EQ(resultText(), "10");
    const std::size_t asked = sdkCalls("GraphService::getNonGameFriends");
    manager()->pennantFilterFriendsListWithRegex(parameters("regex", "(["));
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    // The pattern has an unclosed bracket. It has to be checked before the SDK is asked, not when
    // the friends arrive.
    EXPECT_EQ(sdkCalls("GraphService::getNonGameFriends"), asked) << "a bad pattern asks nothing";
    EXPECT_TRUE(engineLogContains("Pennant friend filter: \"([\" is no regular expression."));
    sdk().failNext(PennantOperation::Graph, -5, "down");
    manager()->pennantGetNonGameFriends(0, 5);
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_TRUE(engineLogContains("Pennant graph failed message:down , errorCode:-5"));
    // The failure is logged and the count from the first filter stays, so a caller cannot tell
    // from the result alone that its latest query failed.
    EXPECT_EQ(resultText(), "10");
}

}  // namespace
