// The platform SDK bridge's calls of the activity, against the stand-in activity: each reaches its method
// with its arguments and brings its answer back; without the method a request does nothing and a
// question gives its default. The entry points of other platforms reach nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Pennant/Classes/Pennant3rdPartyCaller.h"
#include "Pennant/Classes/PennantManager.h"
#include "Pennant/Classes/Pennant_JNI.h"
#include "engine/base/Log.h"
#include "platform/PlatformReset.h"
#include "platform/activity/FakeActivity.h"
#include "platform/jni/LocalRefs.h"
#include "platform/sdk/pennant/PennantStandIn.h"
#include "tests/support/GameTest.h"

// Calling this function refers to the object file that defines it, so a linker that takes the file
// from a static library cannot leave it out.
void pennantCallbackNativesLinked();

namespace {

platform::PennantStandIn& sdk() { return platform::PennantStandIn::instance(); }
Pennant3rdPartyCaller* caller() { return Pennant3rdPartyCaller::getInstance(); }

// Installs the bridge and makes the SDK and the activity answer synchronously, so that the effect
// of a call can be checked right after it. PennantManager is not initialised here; the test that
// needs it does so itself.
class Pennant3rdPartyCallerTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        platform::resetPlatform();
        // the sign-ins' answers come back through the callback natives
        pennantCallbackNativesLinked();
        Pennant_JNI::install();
        sdk().setSynchronousCallbacks(true);
        activity = std::make_unique<platform::FakeActivity>();
        activity->setSynchronousAnswers(true);
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the activity, then the bridge, then the game.
        activity.reset();
        Pennant_JNI::uninstall();
        testkit::GameTest::TearDown();
    }

    std::unique_ptr<platform::FakeActivity> activity;
};

TEST_F(Pennant3rdPartyCallerTest, EachRequestReachesItsActivityMethodAndAMissingOneGivesTheDefault) {
    struct Case {
        const char* method;
        std::function<std::string()> call;  // the answer as text, "" for a request
        std::vector<std::string> sent;
        std::string answer;
        // What the same call gives once the activity lacks the method, such as "false" for a
        // sign-in the activity would accept.
        std::string withoutMethod;
        // True for the requests and false for the three calls that bring an answer back.
        bool logsThatItExists;
    };
    // Wraps a call without an answer so that both kinds fit one std::function returning text. The
    // inner lambda copies the call, since the parameter is gone by the time the row runs.
    const auto request = [](std::function<void()> call) {
        return [call] {
            call();
            return std::string();
        };
    };
    const auto question = [](std::function<bool()> call) {
        return [call] { return std::string(call() ? "true" : "false"); };
    };
    // Both settings differ from the defaults, StagingPhase against ReleasePhase and true against
    // false, so that an answer of the activity can be told from a fallback.
    activity->setPennantPhase("StagingPhase");
    activity->setHasThirdPartyAccessToken(true);
    // showLanNotice sends five texts for its four arguments: -3 becomes "-3", and the last text is
    // the white-list answer, "false" while the manager is not initialised. The flag given to
    // Login3rdParty is not sent.
    const Case cases[] = {
        {"getPennantPhase", [] { return caller()->getAosPennantPhase(); }, {}, "StagingPhase", "ReleasePhase", false},
        {"request3rdPartyLogout", request([] { caller()->Pennant3rdPartyLogout(); }), {}, "", "", true},
        {"setPennantUserKey", request([] { caller()->setUserKey("zelo-user-9"); }), {"zelo-user-9"}, "", "", true},
        {"request3rdPartyLogin", question([] { return caller()->Login3rdParty(false); }), {}, "true", "false", false},
        {"requestIsAccessToken", question([] { return caller()->is3rdPartyAccessToken(); }), {}, "true", "false",
         false},
        {"requestGoogleLogin", request([] { caller()->GoogleLogin(); }), {}, "", "", true},
        {"showLanNotice", request([] { caller()->showLanNotice("title", "body", "", -3); }),
         {"title", "body", "", "-3", "false"}, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Local references taken during a call have to be released by that call, so the count must
        // return to this value.
        const std::size_t refsBefore = platform::jni::localRefCount();
        activity->clearCalls();
        engine::engineLog().clear();
        EXPECT_EQ(c.call(), c.answer);
        const auto calls = activity->calls().callsNamed(c.method);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].arguments, c.sent);
        EXPECT_EQ(engineLogContains(std::string(c.method) + " exists."), c.logsThatItExists);
        EXPECT_EQ(platform::jni::localRefCount(), refsBefore);

        // In the second pass only this method is missing. The call must give its default and reach
        // the activity under no other name either.
        activity->setMethodMissing(c.method);
        activity->clearCalls();
        engine::engineLog().clear();
        EXPECT_EQ(c.call(), c.withoutMethod);
        EXPECT_TRUE(activity->calls().entries().empty());
        EXPECT_FALSE(engineLogContains(std::string(c.method) + " exists."));
        // Put back so that the gap does not carry over to the next row.
        activity->setMethodMissing(c.method, false);
    }
    // The key was also kept by the activity, not merely recorded as an argument.
    EXPECT_EQ(activity->pennantUserKey(), "zelo-user-9");
}

TEST_F(Pennant3rdPartyCallerTest, TheSignInAnswersAndTheWhiteListComeFromTheActivityAndTheSdk) {
    activity->setThirdPartyLoginAccepted(false);
    EXPECT_FALSE(caller()->Login3rdParty(true));
    activity->setHasThirdPartyAccessToken(false);
    EXPECT_FALSE(caller()->is3rdPartyAccessToken());

    sdk().setWhiteListUser(true);
    // Before initialisation the white-list question answers false whatever the SDK says, so this
    // is needed for the "true" among the arguments below.
    PennantManager::instance()->pennantInitialize();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    // Initialising asks the activity for its phase, and that call is cleared away here.
    activity->clearCalls();
    caller()->showLanNotice("a", "b", "c", 7);
    const auto calls = activity->calls().callsNamed("showLanNotice");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"a", "b", "c", "7", "true"}));
    // The activity's notice comes back through the main-thread queue, so its log line is there
    // only after the queue has been drained.
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_TRUE(engineLogContains("Pennant showLanNotice requested.")) << "the activity's notice comes back";
}

TEST_F(Pennant3rdPartyCallerTest, OtherPlatformsSignInsReachNothingAndNaversFailTheirCheck) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop call the six functions. The call through it needs
        // parentheses around the ->* expression, because the call operator binds tighter.
        void (Pennant3rdPartyCaller::*call)();
        const char* failedCheck;  // "" for none
    };
    // Four calls pass in silence. The two Naver ones log a failed check and still return, so the
    // loop goes on after them.
    const Case cases[] = {
        {"GoogleLogOut", &Pennant3rdPartyCaller::GoogleLogOut, ""},
        {"AppleLogin", &Pennant3rdPartyCaller::AppleLogin, ""},
        {"AppleLogout", &Pennant3rdPartyCaller::AppleLogout, ""},
        {"GameCenterLogin", &Pennant3rdPartyCaller::GameCenterLogin, ""},
        {"NaverLogin", &Pennant3rdPartyCaller::NaverLogin, "Assert failed: NaverLogin is not supported."},
        {"NaverLogOut", &Pennant3rdPartyCaller::NaverLogOut, "Assert failed: NaverLogOut is not supported."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activity->clearCalls();
        engine::engineLog().clear();
        (caller()->*c.call)();
        EXPECT_TRUE(activity->calls().entries().empty());
        // Without an expected text no check may fail at all, so the log is searched for the prefix
        // that the failures share.
        if (*c.failedCheck) EXPECT_TRUE(engineLogContains(c.failedCheck));
        else EXPECT_FALSE(engineLogContains("Assert failed"));
    }
}

}  // namespace
