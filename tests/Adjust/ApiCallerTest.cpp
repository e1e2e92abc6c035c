#include <gtest/gtest.h>

#include "Adjust/ApiCaller.h"
#include "platform/activity/FakeActivity.h"
#include "platform/jni/LocalRefs.h"
#include "tests/support/GameTest.h"

namespace {

class ApiCallerTest : public testkit::GameTest {
protected:
    ApiCaller* api() { return ApiCaller::getInstance(); }
};

TEST_F(ApiCallerTest, AnswersComeFromTheActivityAndLeaveNoLocalReference) {
    platform::FakeActivity activity;
    activity.setVersionCode("1.4.2");
    activity.setGaid("gaid-1");
    activity.setNetworkAvailable(true);
    const std::size_t refsBefore = platform::jni::localRefCount();
    EXPECT_EQ(api()->getBundleVersion(), "1.4.2");
    EXPECT_EQ(api()->getBundleShortVersion(), "1.4.2");
    EXPECT_EQ(api()->getIdfaGaid(), "gaid-1");
    EXPECT_TRUE(api()->isNetworkAvailable());
    api()->sendToPasteBoard("invite-code");
    EXPECT_EQ(activity.clipboardText(), "invite-code");
    api()->showWebPage("https://help.example/faq");
    api()->showWebPageWithCookie("https://help.example/ask", "second", "user_token", "abc");
    const auto cookieCalls = activity.calls().callsNamed("openWebPageCookie");
    ASSERT_EQ(cookieCalls.size(), 1u);
    EXPECT_EQ(cookieCalls[0].arguments, (std::vector<std::string>{"https://help.example/ask", "second", "user_token=abc;"}));
    EXPECT_EQ(platform::jni::localRefCount(), refsBefore);
}

TEST_F(ApiCallerTest, RequestsLogThatTheMethodExists) {
    platform::FakeActivity activity;
    activity.setSynchronousAnswers(true);
    api()->requestPermission();
    api()->triggerHapticFeedback();
    api()->initGoogleAds("KR");
    EXPECT_TRUE(engineLogContains("requestPermission exists."));
    EXPECT_TRUE(engineLogContains("triggerHapticFeedback exists."));
    EXPECT_TRUE(engineLogContains("requestInitGoogleAds exists."));
    EXPECT_EQ(activity.calls().callsNamed("requestInitGoogleAds").at(0).arguments.at(0), "KR");
}

TEST_F(ApiCallerTest, WithoutTheActivityEveryCallFallsBack) {
    EXPECT_EQ(api()->getBundleVersion(), "");
    EXPECT_EQ(api()->getIdfaGaid(), "");
    EXPECT_FALSE(api()->isNetworkAvailable());
    api()->requestPermission();
    api()->triggerHapticFeedback();
    EXPECT_FALSE(engineLogContains("requestPermission exists."));
    EXPECT_FALSE(engineLogContains("triggerHapticFeedback exists."));
}

TEST_F(ApiCallerTest, ACookieThatWouldInjectAnotherIsRefused) {
    platform::FakeActivity activity;
    api()->showWebPageWithCookie("https://help.example", "", "user_token", "abc; admin=1");
    api()->showWebPageWithCookie("https://help.example", "", "user\r\ntoken", "abc");
    EXPECT_TRUE(activity.calls().callsNamed("openWebPageCookie").empty());
}

TEST_F(ApiCallerTest, OsVersionIsAlwaysNewEnoughAndReviewOpensTheStorePage) {
    EXPECT_TRUE(api()->osVersionGreaterThan(13, 0));
    EXPECT_TRUE(api()->osVersionGreaterThan(99, 9));
    EXPECT_EQ(ApiCaller::storePageUrl().rfind("https://play.google.com/store/apps/details?id=", 0), 0u);
}

}  // namespace
