/*
 * Checks how the caller turns the Java activity's answers into C++ values, and what it returns
 * when there is no activity to ask. A FakeActivity that lives as long as the test supplies an
 * account, a static method put into the Java registry replaces a single getter, and with neither
 * in place the defaults come back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adjust/AppActivityCall.h"
#include "GamePot/Classes/GamePotCaller.h"
#include "engine/core/Director.h"
#include "platform/PlatformReset.h"
#include "platform/activity/FakeActivity.h"
#include "platform/jni/JavaRegistry.h"
#include "tests/support/GameTest.h"

namespace {

class GamePotCallerTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        // The test of the defaults depends on this: it needs a platform without an activity or
        // registered getters.
        platform::resetPlatform();
    }
};

TEST_F(GamePotCallerTest, AnEmptyCountryComesFromTheGamesLanguage) {
    struct Case {
        const char* language;
        const char* country;
    };
    // An empty language code falls back to US, as English does.
    const std::vector<Case> cases{{"ko", "KR"}, {"ja", "JP"}, {"zh-tw", "TW"}, {"th", "TH"}, {"en", "US"}, {"", "US"}};
    platform::FakeActivity activity;
    GamePotCaller caller;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        engine::Director::getInstance()->setLanguageCode(c.language);
        EXPECT_EQ(caller.getCountry(), c.country);
    }
    // The language is still the empty one from the last case, which alone would give US, so DE can
    // only come from the account.
    platform::GamePotAccount account;
    account.country = "DE";
    activity.setAccount(account);
    EXPECT_EQ(caller.getCountry(), "DE");
}

TEST_F(GamePotCallerTest, AnyNonZeroJavaBooleanIsTrue) {
    GamePotCaller caller;
    // A jboolean is an unsigned byte and can hold 2. Comparing it with JNI_TRUE, which is 1, would
    // read that as false.
    for (jboolean raw : {jboolean(1), jboolean(0), jboolean(2)}) {
        SCOPED_TRACE(static_cast<int>(raw));
        platform::jni::JavaRegistry::instance().addStaticMethod(AppActivityCall::activityClass(), "getGamePotPushEnable",
                                                                "()Z", [raw](const platform::jni::JavaCall&) {
                                                                    jvalue value{};
                                                                    value.z = raw;
                                                                    return value;
                                                                });
        EXPECT_EQ(caller.getPushEnable(), raw != 0);
    }
}

TEST_F(GamePotCallerTest, WithoutTheActivityGettersAnswerTheirDefaults) {
    GamePotCaller caller;
    EXPECT_EQ(caller.getToken(), "");
    EXPECT_EQ(caller.getMemberId(), "");
    // 999 is the answer for no login type, not one of the real types.
    EXPECT_EQ(caller.getLoginType(), 999);
    EXPECT_FALSE(caller.getPushEnable());
    EXPECT_FALSE(caller.getNightPushEnable());
    EXPECT_EQ(caller.getPushToken(), "");
}

}  // namespace
