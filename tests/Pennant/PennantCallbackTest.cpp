/*
 * Calls the natives of PennantCallback by name, as the Java side would, and checks what they lead
 * to in the manager, the SDK and the logs. Their work passes through the main-thread queue, so the
 * queue is drained before the results are read. SetUp installs the bridge and initialises the
 * manager, which gives a reported logout a way to the SDK's sign-out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "Pennant/Classes/PennantManager.h"
#include "Pennant/Classes/Pennant_JNI.h"
#include "platform/PlatformReset.h"
#include "platform/activity/FakeActivity.h"
#include "platform/android/log.h"
#include "platform/jni/NativeCall.h"
#include "platform/sdk/pennant/PennantStandIn.h"
#include "tests/support/GameTest.h"

void pennantCallbackNativesLinked();
void appCallbackNativesLinked();

namespace {

using zelocorp::pennant::AuthProvider;

platform::PennantStandIn& sdk() { return platform::PennantStandIn::instance(); }

class PennantCallbackTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        platform::resetPlatform();
        pennantCallbackNativesLinked();
        appCallbackNativesLinked();
        Pennant_JNI::install();
        sdk().setSynchronousCallbacks(true);
        // The SDK answers synchronously, so draining the queue once completes the initialisation.
        PennantManager::instance()->pennantInitialize();
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    }
    void TearDown() override {
        Pennant_JNI::uninstall();
        testkit::GameTest::TearDown();
    }
    // Makes the account signed in at once without running a sign-in, so that no sign-in call or
    // log line mixes with those of the test.
    void signInAs(AuthProvider provider, const char* providerName) {
        platform::PennantAccount account;
        account.userKey = "zelo-user-3";
        account.accessToken = "access-3";
        account.provider = provider;
        account.providerName = providerName;
        sdk().setSignedInAccount(account);
    }
    // A total over the whole test; compare it with an earlier value when something has already
    // signed out.
    std::size_t signOuts() const { return sdk().calls().callsNamed("AuthManager::signOut").size(); }
};

TEST_F(PennantCallbackTest, LogoutSuccessSignsOutUnlessTheAccountIsAGuest) {
    struct Case {
        AuthProvider provider;
        const char* name;
        // The success line is logged for both accounts, but the guest's logout sends no sign-out:
        // 0 calls against 1.
        std::size_t signOuts;
    };
    for (const Case& c : {Case{AuthProvider::Guest, "GUEST", 0u}, Case{AuthProvider::Zelo, "ZELO", 1u}}) {
        SCOPED_TRACE(c.name);
        signInAs(c.provider, c.name);
        const std::size_t before = signOuts();
        platform::jni::callNative("PennantCallback", "LogoutSuccess");
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        EXPECT_EQ(signOuts() - before, c.signOuts);
        EXPECT_TRUE(engineLogContains("Pennant3rdPartyLogout success"));
    }
}

TEST_F(PennantCallbackTest, WithoutTheBridgeOnlyTheDebugRecordIsWritten) {
    // SetUp installed the bridge. The signed-in account is no guest, so a sign-out would follow if
    // the native went any further. TearDown uninstalls a second time, which therefore has to be
    // harmless.
    Pennant_JNI::uninstall();
    signInAs(AuthProvider::Zelo, "ZELO");
    platform::jni::callNative("PennantCallback", "LogoutSuccess");
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_TRUE(platform::androidLog().contains("LogoutSuccess called."));
    EXPECT_EQ(signOuts(), 0u);
}

TEST_F(PennantCallbackTest, ProviderLoginsLogTheirKindsButNeverTheToken) {
    // The last argument is the token. Its text is searched for in both the engine log and the
    // Android log, while the two kinds before it may be logged.
    platform::jni::callNative("PennantCallback", "NaverLogin", std::string("3"), std::string("2"),
                              std::string("secret-provider-token"));
    platform::jni::callNative("PennantCallback", "GoogleLogin", std::string("1"), std::string("2"),
                              std::string("secret-provider-token"));
    platform::jni::callNative("PennantCallback", "GoogleLoginError", std::string("no network"));
    platform::jni::callNative("PennantCallback", "GenericLogin");
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_TRUE(engineLogContains("Naver login type = 3, provider type = 2"));
    EXPECT_TRUE(engineLogContains("Google login type = 1, provider type = 2"));
    EXPECT_TRUE(engineLogContains("Google login error = no network"));
    EXPECT_FALSE(engineLogContains("secret-provider-token"));
    EXPECT_FALSE(platform::androidLog().contains("secret-provider-token"));
    // The generic login starts nothing of the platform SDK.
    EXPECT_TRUE(sdk().calls().callsNamed("AuthManager::signIn").empty());
}

TEST_F(PennantCallbackTest, ThreadNoticesOfTheActivityReachTheManagerOnTheEngineThreadOnly) {
    signInAs(AuthProvider::Generic, "GENERIC");
    auto activity = std::make_unique<platform::FakeActivity>();
    activity->setThirdPartyLogoutAnswers(true);
    // The activity answers the generic logout on its own thread.
    PennantManager::instance()->logOut();
    ASSERT_TRUE(activity->waitForAnswers());
    // The activity has answered by now, yet the sign-out still waits in the main-thread queue: 0
    // before the drain and 1 after it. A sign-out made directly on the activity's thread would
    // fail here.
    EXPECT_EQ(signOuts(), 0u);
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(activity->calls().callsNamed("request3rdPartyLogout").size(), 1u);
    EXPECT_EQ(signOuts(), 1u);
    activity.reset();
}

}  // namespace
