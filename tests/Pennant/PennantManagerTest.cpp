#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GamePot/Classes/GamePotManager.h"
#include "Pennant/Classes/PennantManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "platform/PlatformReset.h"
#include "platform/activity/FakeActivity.h"
#include "platform/sdk/pennant/PennantStandIn.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedAppDelegate.h"

void appCallbackNativesLinked();

namespace {

using platform::PennantOperation;
using zelocorp::pennant::AuthProvider;

platform::PennantStandIn& sdk() { return platform::PennantStandIn::instance(); }

class PennantManagerTest : public testkit::EngineTest {
protected:
    testkit::ScopedAppDelegate app;  // restarts and re-logins go to it

    void SetUp() override {
        testkit::EngineTest::SetUp();
        platform::resetPlatform();
        appCallbackNativesLinked();
        sdk().setSynchronousCallbacks(true);
        activity = std::make_unique<platform::FakeActivity>();
        activity->setSynchronousAnswers(true);
        // The game-backend login the platform account leads to ends here, before the town.
        activity->setLoginOutcome(platform::LoginOutcome::Cancel);
        platform::PennantAccount account;
        account.userKey = "zelo-user-77";
        account.providerName = "ZELO";
        account.accessToken = "access-77";
        sdk().setSignInAccount(account);
    }
    void TearDown() override {
        activity.reset();
        testkit::EngineTest::TearDown();
    }

    PennantManager* manager() { return PennantManager::instance(); }
    void initialise() {
        manager()->pennantInitialize();
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    }
    void signInAs(AuthProvider provider) {
        platform::PennantAccount account = sdk().account();
        account.userKey = "zelo-user-77";
        account.accessToken = "access-77";
        account.provider = provider;
        account.providerName = provider == AuthProvider::Guest ? "GUEST" : "ZELO";
        sdk().setSignedInAccount(account);
    }
    std::size_t sdkCalls(const std::string& name) const { return sdk().calls().callsNamed(name).size(); }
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
    for (const Case& c : std::vector<Case>{{"SandboxPhase", "sandbox"}, {"StagingPhase", "staging"}, {"odd", "release"}}) {
        SCOPED_TRACE(c.activityPhase);
        sdk().reset();
        sdk().setSynchronousCallbacks(true);
        activity->setPennantPhase(c.activityPhase);
        EXPECT_FALSE(manager()->pennantInitialize());
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        EXPECT_EQ(manager()->getPhase(), c.phase);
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
    EXPECT_EQ(manager()->getAccessToken(), PennantManager::kNotInitialisedToken);
    EXPECT_FALSE(manager()->hasAccessToken()) << "the error answer is not a token";
    EXPECT_FALSE(manager()->isMessengerSignedIn());
    EXPECT_EQ(manager()->getUserKey(), "");
    EXPECT_EQ(manager()->getProviderType(), 0);
    EXPECT_FALSE(manager()->pennantAuthZELOLogin());
    EXPECT_FALSE(manager()->pennantAuthRefresh());
    EXPECT_FALSE(manager()->pennantIsWhiteListUser());
}

TEST_F(PennantManagerTest, AnEmptyTokenIsAnsweredWithoutSigningOut) {
    initialise();
    signInAs(AuthProvider::Zelo);
    platform::PennantAccount account = sdk().account();
    account.accessToken = "";
    sdk().setSignedInAccount(account);
    EXPECT_EQ(manager()->getAccessToken(), "");
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(sdkCalls("AuthManager::signOut"), 0u);
}

TEST_F(PennantManagerTest, TheUserKeyReachesTheLogMasked) {
    initialise();
    signInAs(AuthProvider::Zelo);
    EXPECT_EQ(manager()->getAccessToken(), "access-77");
    EXPECT_TRUE(manager()->hasAccessToken());
    EXPECT_TRUE(manager()->isMessengerSignedIn());
    EXPECT_TRUE(engineLogContains("Pennant userKey : ze***"));
    EXPECT_FALSE(engineLogContains("zelo-user-77"));
}

TEST_F(PennantManagerTest, AMessengerSignInLogsInToTheGameBackendAfterTheShortDelay) {
    initialise();
    EXPECT_TRUE(manager()->pennantAuthZELOLogin());
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(manager()->getProviderType(), PennantManager::kProviderMessenger);
    EXPECT_EQ(gameBackendLogins(), 0u);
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
        if (c.reaction == Reaction::InitialiseAgain) {
            EXPECT_TRUE(engineLogContains("Pennant SDK is initialized."));
        }
    }
}

TEST_F(PennantManagerTest, RetriesAreBoundedThenThePlayerIsToldAndTheLoginUnlocked) {
    initialise();
    for (int failure = 0; failure <= PennantManager::kMaxRetries; ++failure)
        sdk().failNext(PennantOperation::SignIn, -528);
    manager()->pennantAuthZELOLogin();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    for (int retry = 0; retry < PennantManager::kMaxRetries; ++retry) runOutTheBackOff();
    EXPECT_EQ(sdkCalls("AuthManager::signIn"), 1u + PennantManager::kMaxRetries);
    EXPECT_TRUE(engineLogContains("Pennant login failed after 3 retries."));
    EXPECT_EQ(GamePotManager::instance()->getTouchLockCount(), 0);
    runOutTheBackOff();
    EXPECT_EQ(sdkCalls("AuthManager::signIn"), 1u + PennantManager::kMaxRetries);
}

TEST_F(PennantManagerTest, TheBackOffDoublesFromRetryToRetry) {
    initialise();
    for (int failure = 0; failure < 3; ++failure) sdk().failNext(PennantOperation::SignIn, -529);
    manager()->pennantAuthZELOLogin();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    float delay = PennantManager::kFirstRetryDelay;
    for (std::size_t retry = 1; retry <= 2; ++retry) {
        stepSeconds(delay * 0.8);
        EXPECT_EQ(sdkCalls("AuthManager::signIn"), retry);
        stepSeconds(delay * 0.4);
        EXPECT_EQ(sdkCalls("AuthManager::signIn"), retry + 1);
        delay *= 2;
    }
}

TEST_F(PennantManagerTest, EachRefreshErrorCodeHasItsReaction) {
    enum class Reaction { GameLogin, SignIn, SignOut, RefreshAgain, Relogin };
    struct Case {
        int code;
        AuthProvider provider;
        Reaction reaction;
    };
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
        PennantManager::destroyInstance();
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
        EXPECT_EQ(sdkCalls("AuthManager::refresh") - refreshes, c.reaction == Reaction::RefreshAgain ? 2u : 1u);
        if (c.reaction == Reaction::Relogin) {
            EXPECT_TRUE(engineLogContains("AppDelegate::relogin called."));
        }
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
    sdk().setSignInAccount(other);
    manager()->pennantAuthZELOLogin();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_FALSE(manager()->isRefreshed());
    EXPECT_TRUE(manager()->pennantAuthRefresh());
    EXPECT_EQ(sdkCalls("AuthManager::refresh"), 2u);
}

TEST_F(PennantManagerTest, LogOutGoesByProviderAndReturnsToTheTitleEvenWhenRefused) {
    struct Case {
        AuthProvider provider;
        bool refused;
        bool signsOut;
        bool asksTheActivity;
    };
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
    EXPECT_FALSE(manager()->pennantIsWhiteListUser());
    initialise();
    EXPECT_TRUE(manager()->pennantIsWhiteListUser());
    sdk().setWhiteListUser(false);
    EXPECT_FALSE(manager()->pennantIsWhiteListUser());
}

}  // namespace
