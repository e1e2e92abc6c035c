/*
 * Calls a FakeActivity through the static JNI lookups that a game would use and checks both
 * directions of the traffic. A call goes through callActivity to the activity, which records it
 * and may answer by calling natives; receivedNatives() collects those answers. Tests script the
 * outcome on the activity or its store first, then make the call, then compare. The fixture has
 * answers delivered inside the call, so most tests can read them at once; one test switches that
 * off to check the Java thread. Local references are counted before and after each test, so
 * whatever a test creates it must also release.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/activity/ActivityBinding.h"
#include "platform/activity/FakeActivity.h"
#include "platform/android/log.h"
#include "platform/jni/JniHelper.h"
#include "platform/jni/JniRuntime.h"
#include "platform/jni/LocalRefs.h"
#include "tests/platform/PlatformTest.h"
#include "tests/platform/TestNatives.h"

namespace {

using platform::FakeActivity;

// Builds Java values for a call and deletes them afterwards, as the game's bridges do.
class JavaArguments {
public:
    // A JavaArguments made in a test body is destroyed before TearDown runs, so its references are
    // gone when the fixture compares the counts.
    ~JavaArguments() {
        for (jobject reference : _made) platform::jni::env()->DeleteLocalRef(reference);
    }

    // The reference stays valid until this object is destroyed. Callers must not delete it
    // themselves, or it would be deleted twice.
    jstring string(const std::string& text) { return keep(platform::jni::env()->NewStringUTF(text.c_str())); }

    // Fills a Java ArrayList through its add method. The class and each string are kept as well as
    // the list, so three texts leave five references to delete at the end.
    jobject list(const std::vector<std::string>& texts) {
        JNIEnv* env = platform::jni::env();
        jclass listClass = keep(env->FindClass("java/util/ArrayList"));
        jobject list = keep(env->NewObject(listClass, env->GetMethodID(listClass, "<init>", "()V")));
        // Generic types are erased in JNI signatures, so add takes an Object. It returns a
        // boolean, which is why it must be called with CallBooleanMethod even though the result is
        // ignored.
        jmethodID add = env->GetMethodID(listClass, "add", "(Ljava/lang/Object;)Z");
        for (const auto& text : texts) env->CallBooleanMethod(list, add, string(text));
        return list;
    }

    jobject locale(const std::string& language, const std::string& country) {
        JNIEnv* env = platform::jni::env();
        jclass localeClass = keep(env->FindClass("java/util/Locale"));
        jmethodID constructor = env->GetMethodID(localeClass, "<init>", "(Ljava/lang/String;Ljava/lang/String;)V");
        return keep(env->NewObject(localeClass, constructor, string(language), string(country)));
    }

private:
    template <class Reference>
    Reference keep(Reference reference) {
        // In C++ jstring and jclass convert to jobject, so one vector can own them all while the
        // caller gets its own type back.
        _made.push_back(reference);
        return reference;
    }

    std::vector<jobject> _made;
};

// Calls a static method of the activity the way the game's bridges do; the result as text ("" for
// void, "true"/"false", a number, a string), or "<missing>" when the lookup fails.
template <class... Arguments>
std::string callActivity(const char* method, const char* signature, Arguments... arguments) {
    // The lookup fills in the environment, the class and the method id, and the call below must
    // use all three together.
    engine::JniMethodInfo info;
    const std::string className = platform::activityClassName();
    if (!engine::JniHelper::getStaticMethodInfo(info, className.c_str(), method, signature)) return "<missing>";
    std::string result;
    // The last character of a signature tells the result type: "(ZZ)V" ends in V, while
    // "()Ljava/lang/String;" ends in a semicolon and falls to the default. The default treats the
    // result as a string, so a method with another primitive result needs its own case.
    switch (std::string(signature).back()) {
        case 'V': info.env->CallStaticVoidMethod(info.classID, info.methodID, arguments...); break;
        case 'Z':
            result = info.env->CallStaticBooleanMethod(info.classID, info.methodID, arguments...) ? "true" : "false";
            break;
        case 'I':
            result = std::to_string(info.env->CallStaticIntMethod(info.classID, info.methodID, arguments...));
            break;
        default: {
            auto text =
                static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, arguments...));
            // The text has to be copied out before the reference to the Java string is deleted.
            result = engine::JniHelper::jstring2string(text);
            info.env->DeleteLocalRef(text);
        }
    }
    // The lookup hands over a local reference to the class. Leaving it would raise the count that
    // TearDown compares.
    info.env->DeleteLocalRef(info.classID);
    return result;
}

// Within a gtest macro the parentheses of this call keep the commas of the list from being taken
// as separators between macro arguments.
std::vector<std::string> texts(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

// Gives each test a new activity that answers synchronously, an empty list of received natives and
// a check that local references balance. A test that replaces or drops the activity is held to the
// same count.
class FakeActivityTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        receivedNatives().clear();
        activity = std::make_unique<FakeActivity>();
        activity->setSynchronousAnswers(true);
        // Counted last, so references left by creating the activity are part of the starting
        // figure and are not blamed on the test.
        refsBefore = platform::jni::localRefCount();
    }

    void TearDown() override {
        // Compared while the activity still exists, as it did when the first count was taken. The
        // activity then goes before the base class tears down, the reverse of SetUp.
        EXPECT_EQ(platform::jni::localRefCount(), refsBefore);
        activity.reset();
        PlatformTest::TearDown();
    }

    // Returns the list by value, so a caller holds a snapshot that later answers do not change.
    std::vector<ReceivedNative> received() const { return receivedNatives().entries(); }

    // Held by pointer so that a test can destroy it or put a new one in its place halfway through.
    std::unique_ptr<FakeActivity> activity;
    std::size_t refsBefore = 0;
};

using Activity = FakeActivityTest;

// Runs a table of calls with their expected result and recorded arguments, then compares the table
// with activityMethods(). A method added there without a row here makes the test fail.
TEST_F(Activity, EveryMethodReachesItThroughItsSignature) {
    platform::GamePotAccount account;
    // This is the value that the getGamePotLoginType row expects as "7".
    account.loginType = platform::kLoginApple;
    account.token = "token-1";
    account.memberId = "member-1";
    account.country = "KR";
    account.pushToken = "push-1";
    // Starts as true so that the later "false" from getGamePotNightPushEnable can only come from
    // the setGamePotPushEnable row.
    account.nightPushEnabled = true;
    activity->setAccount(account);
    activity->setVersionCode("1.2.3");
    activity->setGaid("gaid-1");
    activity->setPennantPhase("StagingPhase");
    activity->setHasThirdPartyAccessToken(true);
    // This is why the request3rdPartyLogin row expects "false".
    activity->setThirdPartyLoginAccepted(false);
    // Answered, logins and logouts would change the account that the getters below read.
    activity->setLoginOutcome(platform::LoginOutcome::NoAnswer);
    activity->setLogoutOutcome(platform::ResultOutcome::NoAnswer);
    activity->setDeleteAccountOutcome(platform::ResultOutcome::NoAnswer);

    // The rows hold this object by reference, so it must be declared before them and outlive them.
    // Strings are made when a row runs and stay until the test ends.
    JavaArguments java;
    // The call is given the method and signature of its own row, so the lookup and the list of
    // covered methods cannot drift apart.
    struct Case {
        const char* method;
        const char* signature;
        std::function<std::string(const char*, const char*)> call;
        std::string result;
        std::vector<std::string> recorded;
    };
    const auto none = [](const char* m, const char* s) { return callActivity(m, s); };
    // The inner lambda keeps the bare pointer. That works for the string literals passed here; the
    // c_str() of a temporary would dangle by the time the row runs.
    const auto oneText = [&java](const char* text) {
        return [&java, text](const char* m, const char* s) { return callActivity(m, s, java.string(text)); };
    };
    // The order of rows matters in places: setGamePotPushEnable(true, false) must come before the
    // two push getters, which expect "true" and "false" from it. The account getters rely on the
    // logins and logouts above them not being answered.
    const std::vector<Case> cases = {
        {"requestPermission", "()V", none, "", {}},
        {"isNetworkAvailable", "()Z", none, "true", {}},
        {"triggerHapticFeedback", "()V", none, "", {}},
        {"getVersionCode", "()Ljava/lang/String;", none, "1.2.3", {}},
        {"getGaid", "()Ljava/lang/String;", none, "gaid-1", {}},
        {"sendToPastBoard", "(Ljava/lang/String;)V", oneText("invite-code"), "", {"invite-code"}},
        {"openWebPageURL",
         "(Ljava/lang/String;)V",
         oneText("https://help.example/faq"),
         "",
         {"https://help.example/faq"}},
        {"openWebPageCookie", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         [&java](const char* m, const char* s) {
             return callActivity(m, s, java.string("https://page.example"), java.string("two"), java.string("k=v;"));
         },
         "", texts({"https://page.example", "two", "k=v;"})},
        {"requestInitGoogleAds", "(Ljava/lang/String;)V", oneText("KR"), "", {"KR"}},
        {"guestLogin", "()V", none, "", {}},
        {"googleLogin", "()V", none, "", {}},
        {"appleLogin", "()V", none, "", {}},
        {"thirdPartySDKLogin", "(Ljava/lang/String;)V", oneText("user-key"), "", {"user-key"}},
        {"autoLogin", "()V", none, "", {}},
        {"logout", "()V", none, "", {}},
        {"deleteAccount", "()V", none, "", {}},
        {"showTerms", "()V", none, "", {}},
        {"getGamePotToken", "()Ljava/lang/String;", none, "token-1", {}},
        {"getGamePotMemberId", "()Ljava/lang/String;", none, "member-1", {}},
        {"getGamePotCountry", "()Ljava/lang/String;", none, "KR", {}},
        {"getGamePotFCMToken", "()Ljava/lang/String;", none, "push-1", {}},
        {"getGamePotLoginType", "()I", none, "7", {}},
        {"setGamePotPushEnable", "(ZZ)V",
         [](const char* m, const char* s) { return callActivity(m, s, jboolean(JNI_TRUE), jboolean(JNI_FALSE)); }, "",
         texts({"true", "false"})},
        {"getGamePotPushEnable", "()Z", none, "true", {}},
        {"getGamePotNightPushEnable", "()Z", none, "false", {}},
        {"getPennantPhase", "()Ljava/lang/String;", none, "StagingPhase", {}},
        {"request3rdPartyLogout", "()V", none, "", {}},
        {"setPennantUserKey", "(Ljava/lang/String;)V", oneText("pennant-key"), "", {"pennant-key"}},
        {"request3rdPartyLogin", "()Z", none, "false", {}},
        {"requestIsAccessToken", "()Z", none, "true", {}},
        {"requestGoogleLogin", "()V", none, "", {}},
        {"showLanNotice", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IZ)V",
         [&java](const char* m, const char* s) {
             // The number and the flag are cast to their JNI types because they pass through the
             // variadic call. The record keeps them as the texts "-4" and "true".
             return callActivity(m, s, java.string("a"), java.string("b"), java.string("c"), jint(-4),
                                 jboolean(JNI_TRUE));
         },
         "", texts({"a", "b", "c", "-4", "true"})},
        {"setupBilling", "()V", none, "", {}},
        {"setupBillingLocale", "(Ljava/util/Locale;)V",
         [&java](const char* m, const char* s) { return callActivity(m, s, java.locale("zh", "TW")); }, "",
         texts({"zh", "TW"})},
        {"getProductDetails", "(Ljava/util/List;)V",
         [&java](const char* m, const char* s) {
             return callActivity(m, s, java.list({"gem_1", "gem_2"}));
         },
         "", texts({"gem_1", "gem_2"})},
        {"getPurchase", "(Ljava/lang/String;Ljava/lang/String;)V",
         [&java](const char* m, const char* s) {
             return callActivity(m, s, java.string("gem_1"), java.string("order-9"));
         },
         "", texts({"gem_1", "order-9"})},
    };

    // Keys join name and signature, so two overloads of one name would each need a row.
    std::set<std::string> covered;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Without this the first recorded call would be that of an earlier row.
        activity->clearCalls();
        EXPECT_EQ(c.call(c.method, c.signature), c.result);
        const auto calls = activity->calls().entries();
        // Stops here on an empty list, since front() on one is undefined. Only the first record is
        // compared, so the row does not limit what else may be recorded.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), (platform::RecordedCall{c.method, c.recorded}));
        covered.insert(std::string(c.method) + c.signature);
    }
    for (const auto& method : platform::activityMethods()) {
        EXPECT_EQ(covered.count(method.name + method.signature), 1u) << method.name << " is not exercised";
    }
    // The getters that change state show it.
    EXPECT_EQ(activity->clipboardText(), "invite-code");
    // Both ways of opening a page add to the same list, in the order of their rows.
    EXPECT_EQ(activity->openedUrls(), texts({"https://help.example/faq", "https://page.example"}));
    EXPECT_EQ(activity->pennantUserKey(), "pennant-key");
    EXPECT_TRUE(activity->account().pushEnabled);
    EXPECT_FALSE(activity->account().nightPushEnabled);
}

// Hiding one method must make just its lookup fail, and undoing it must bring the method back. No
// account is set, so the token is empty and the login type reads 999.
TEST_F(Activity, AMissingMethodFailsTheLookupUntilItIsBack) {
    activity->setMethodMissing("getGamePotLoginType");
    EXPECT_EQ(callActivity("getGamePotLoginType", "()I"), "<missing>");
    EXPECT_EQ(callActivity("getGamePotToken", "()Ljava/lang/String;"), "") << "the others stay";
    activity->setMethodMissing("getGamePotLoginType", false);
    EXPECT_EQ(callActivity("getGamePotLoginType", "()I"), "999");
    // Destroying the activity has to take its methods away too, so even a method that was not
    // hidden is no longer found.
    activity.reset();
    EXPECT_EQ(callActivity("getGamePotToken", "()Ljava/lang/String;"), "<missing>") << "gone with the activity";
}

// Each row scripts a new activity, triggers one action and lists the natives that must arrive, in
// order and with their arguments. An empty list means that nothing may arrive.
TEST_F(Activity, EachScriptedOutcomeReachesItsNative) {
    using Native = ReceivedNative;
    struct Case {
        const char* name;
        std::function<void(FakeActivity&)> script;
        std::function<void(FakeActivity&)> trigger;
        std::vector<std::pair<std::string, std::vector<std::string>>> natives;
    };
    // The activity passed in is ignored, because callActivity finds its target through the class
    // name. Only the methods without a Java counterpart here, such as sendQuit, use the object
    // directly.
    const auto call = [](const char* method, const char* signature = "()V") {
        return [method, signature](FakeActivity&) { callActivity(method, signature); };
    };
    // Rows with this script show what a new activity does by default: permission is granted,
    // logins succeed and the terms are agreed.
    const auto nothing = [](FakeActivity&) {};
    using platform::LoginOutcome;
    using platform::PermissionAnswer;
    using platform::ResultOutcome;
    const std::vector<Case> cases = {
        {"permission granted", nothing, call("requestPermission"), {{"setPermissionAllGranted", {}}}},
        {"permission needed",
         [](FakeActivity& a) { a.setPermissionAnswer(PermissionAnswer::Needed); },
         call("requestPermission"),
         {{"showPermissionNeed", {"0"}}}},
        {"permission needed, OK only",
         [](FakeActivity& a) { a.setPermissionAnswer(PermissionAnswer::NeededOkOnly); },
         call("requestPermission"),
         {{"showPermissionNeed", {"1"}}}},
        {"permission unanswered",
         [](FakeActivity& a) { a.setPermissionAnswer(PermissionAnswer::NoAnswer); },
         call("requestPermission"),
         {}},
        {"guest login", nothing, call("guestLogin"), {{"nativeReceiveLogin", {}}}},
        {"Google login cancelled",
         [](FakeActivity& a) { a.setLoginOutcome(LoginOutcome::Cancel); },
         call("googleLogin"),
         {{"nativeReceiveLoginCancel", {}}}},
        {"Apple login failed",
         [](FakeActivity& a) { a.setLoginOutcome(LoginOutcome::Error, "denied"); },
         call("appleLogin"),
         {{"nativeReceiveLoginError", {"denied"}}}},
        {"auto login unanswered",
         [](FakeActivity& a) { a.setLoginOutcome(LoginOutcome::NoAnswer); },
         call("autoLogin"),
         {}},
        {"third-party login",
         nothing,
         [](FakeActivity&) {
             // Made inside the lambda so that its references are released as soon as the row has
             // run.
             JavaArguments java;
             callActivity("thirdPartySDKLogin", "(Ljava/lang/String;)V", java.string("key"));
         },
         {{"nativeReceiveLogin", {}}}},
        {"terms agreed", nothing, call("showTerms"), {{"nativeReceiveTerms", {"1", "1", "1"}}}},
        {"terms declined",
         [](FakeActivity& a) {
             platform::TermsAnswer terms;
             // Only the first and third flags are changed, and the second keeps its default, so
             // the native gets "0", "1", "0".
             terms.agreed = false;
             terms.third = false;
             a.setTermsAnswer(terms);
         },
         call("showTerms"),
         {{"nativeReceiveTerms", {"0", "1", "0"}}}},
        {"terms failed",
         [](FakeActivity& a) {
             platform::TermsAnswer terms;
             terms.fails = true;
             terms.errorMessage = "no network";
             a.setTermsAnswer(terms);
         },
         call("showTerms"),
         {{"nativeReceiveTermsError", {"no network"}}}},
        {"logout", nothing, call("logout"), {{"nativeReceiveLogout", {}}}},
        {"logout failed",
         [](FakeActivity& a) { a.setLogoutOutcome(ResultOutcome::Error, "busy"); },
         call("logout"),
         {{"nativeReceiveLogoutError", {"busy"}}}},
        {"deletion", nothing, call("deleteAccount"), {{"nativeReceiveDeleteAccount", {}}}},
        {"deletion failed",
         [](FakeActivity& a) { a.setDeleteAccountOutcome(ResultOutcome::Error, "later"); },
         call("deleteAccount"),
         {{"nativeReceiveDeleteAccountError", {"later"}}}},
        {"re-login", nothing, [](FakeActivity& a) { a.sendReLogin(); }, {{"nativeReceiveReLogin", {}}}},
        {"restart", nothing, [](FakeActivity& a) { a.sendRestart(); }, {{"restart", {}}}},
        {"quit", nothing, [](FakeActivity& a) { a.sendQuit(); }, {{"quit", {}}}},
        {"other SDK's logout", nothing, call("request3rdPartyLogout"), {{"LogoutSuccess", {}}}},
        {"other SDK's logout unanswered",
         [](FakeActivity& a) { a.setThirdPartyLogoutAnswers(false); },
         call("request3rdPartyLogout"),
         {}},
        {"other SDK's login",
         [](FakeActivity& a) {
             // The first field decides between success and failure. On success the three middle
             // texts go to NaverLogin, and GenericLogin follows without arguments.
             a.setThirdPartyLoginAnswer({true, "naver", "generic", "secret", ""});
         },
         call("request3rdPartyLogin", "()Z"),
         {{"NaverLogin", {"naver", "generic", "secret"}}, {"GenericLogin", {}}}},
        {"other SDK's login failed",
         [](FakeActivity& a) {
             // On failure only the last field is used, as the single argument of the error native.
             a.setThirdPartyLoginAnswer({false, "", "", "", "refused"});
         },
         call("request3rdPartyLogin", "()Z"),
         {{"NaverkLoginError", {"refused"}}}},
        {"other SDK's login refused at once",
         [](FakeActivity& a) { a.setThirdPartyLoginAccepted(false); },
         call("request3rdPartyLogin", "()Z"),
         {}},
        {"Google sign-in of the platform",
         [](FakeActivity& a) {
             a.setGoogleLoginAnswer({true, "google", "2", "secret", ""});
         },
         call("requestGoogleLogin"),
         {{"GoogleLogin", {"google", "2", "secret"}}}},
        {"Google sign-in of the platform failed",
         [](FakeActivity& a) {
             a.setGoogleLoginAnswer({false, "", "", "", "closed"});
         },
         call("requestGoogleLogin"),
         {{"GoogleLoginError", {"closed"}}}},
        {"language notice",
         nothing,
         [](FakeActivity&) {
             JavaArguments java;
             callActivity("showLanNotice", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IZ)V",
                          java.string("a"), java.string("b"), java.string("c"), jint(1), jboolean(JNI_FALSE));
         },
         {{"ShowLanNotice", {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripted outcomes stay on an activity, so reusing one would carry them into the next
        // row. The new activity is built before the old one is destroyed, so that destruction must
        // leave the new one's methods in place.
        activity = std::make_unique<FakeActivity>();
        activity->setSynchronousAnswers(true);
        // Cleared after the exchange, so anything the old activity might still send is not counted
        // for this row.
        receivedNatives().clear();
        c.script(*activity);
        c.trigger(*activity);
        std::vector<std::pair<std::string, std::vector<std::string>>> natives;
        // The thread is left out of the comparison; the last two tests look at that.
        for (const Native& native : received()) natives.emplace_back(native.name, native.arguments);
        EXPECT_EQ(natives, c.natives);
    }
}

// A login of a given kind replaces the stored kind, even a guest one, while an automatic login
// keeps it. Logout and deletion both set it back to kLoginNone.
TEST_F(Activity, LoginsStoreTheirKindAndLogoutsForgetIt) {
    struct Case {
        const char* name;
        int storedBefore;
        std::function<void()> trigger;
        int storedAfter;
        bool loggedIn;
    };
    const std::vector<Case> cases = {
        {"guest", platform::kLoginNone, [] { callActivity("guestLogin", "()V"); }, platform::kLoginGuest, true},
        {"Google", platform::kLoginNone, [] { callActivity("googleLogin", "()V"); }, platform::kLoginGoogle, true},
        {"Apple", platform::kLoginGuest, [] { callActivity("appleLogin", "()V"); }, platform::kLoginApple, true},
        {"auto keeps the stored kind", platform::kLoginApple, [] { callActivity("autoLogin", "()V"); },
         platform::kLoginApple, true},
        {"logout", platform::kLoginGoogle, [] { callActivity("logout", "()V"); }, platform::kLoginNone, false},
        {"deletion", platform::kLoginGuest, [] { callActivity("deleteAccount", "()V"); }, platform::kLoginNone, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::GamePotAccount account;
        account.loginType = c.storedBefore;
        account.token = "token";
        // One activity serves all rows, so the whole account is replaced first; otherwise the kind
        // stored by one row would be the starting point of the next.
        activity->setAccount(account);
        c.trigger();
        EXPECT_EQ(callActivity("getGamePotLoginType", "()I"), std::to_string(c.storedAfter));
        EXPECT_EQ(activity->isLoggedIn(), c.loggedIn);
    }
    // This reads what the last row left behind, so the deletion must stay last in the table.
    EXPECT_EQ(activity->account().token, "") << "the deletion dropped the token";
}

// A successful login fills in a token or member id that is empty and leaves existing ones alone.
// The push token does not depend on a login and can be read before one.
TEST_F(Activity, ALoginIssuesWhatTheAccountLacksAndThePushTokenIsTheDevicesFromTheStart) {
    const platform::StandInCredentials& issued = platform::standInCredentials();
    EXPECT_EQ(callActivity("getGamePotFCMToken", "()Ljava/lang/String;"), issued.pushToken);
    EXPECT_EQ(callActivity("getGamePotToken", "()Ljava/lang/String;"), "") << "no login yet";
    EXPECT_EQ(callActivity("getGamePotMemberId", "()Ljava/lang/String;"), "");
    struct Case {
        const char* name;
        std::string token;
        std::string memberId;
        platform::LoginOutcome outcome;
        std::string tokenAfter;
        std::string memberIdAfter;
    };
    // The second row shows that the two fields are handled separately: the empty token is issued
    // while "member-4" stays. The last row shows that cancelling issues nothing.
    const std::vector<Case> cases{
        {"a new account", "", "", platform::LoginOutcome::Success, issued.gamePotToken, issued.gamePotMemberId},
        {"a stored member", "", "member-4", platform::LoginOutcome::Success, issued.gamePotToken, "member-4"},
        {"a session held", "token-4", "member-4", platform::LoginOutcome::Success, "token-4", "member-4"},
        {"a cancelled login", "", "", platform::LoginOutcome::Cancel, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::GamePotAccount account;
        account.token = c.token;
        account.memberId = c.memberId;
        activity->setAccount(account);
        activity->setLoginOutcome(c.outcome);
        callActivity("googleLogin", "()V");
        EXPECT_EQ(callActivity("getGamePotToken", "()Ljava/lang/String;"), c.tokenAfter);
        EXPECT_EQ(callActivity("getGamePotMemberId", "()Ljava/lang/String;"), c.memberIdAfter);
    }
    for (const std::string& value : {issued.gamePotToken, issued.gamePotMemberId, issued.pushToken}) {
        EXPECT_GE(value.size(), 16u) << "shaped like a real credential: " << value;
    }
}

TEST_F(Activity, TheStoreAnswersOneResponsePerKnownIdInOrderThenCompletes) {
    // The currency sign is three bytes outside ASCII, so the test also checks that such text comes
    // through the Java strings unchanged.
    activity->store().addProduct({"gem_100", "100 gems", "KRW", "\xe2\x82\xa9", "1200", "first"});
    activity->store().addProduct({"gem_500", "500 gems", "KRW", "\xe2\x82\xa9", "5500", "second"});
    JavaArguments java;
    // The ids are asked for in another order than the products were added, with an unknown one
    // between. Answers must follow the request, gem_500 before gem_100, and skip the unknown id
    // without an error.
    callActivity("getProductDetails", "(Ljava/util/List;)V", java.list({"gem_500", "unknown", "gem_100"}));
    EXPECT_EQ(receivedNames(), texts({"nativeOnProductDetailsResponse", "nativeOnProductDetailsResponse",
                                      "nativeOnProductDetailsComplete"}));
    EXPECT_EQ(received()[0].arguments, texts({"gem_500", "500 gems", "KRW", "\xe2\x82\xa9", "5500", "second"}));
    EXPECT_EQ(received()[1].arguments[0], "gem_100");
    // The recorded call keeps the full request, including the id that got no response.
    EXPECT_EQ(activity->calls().callsNamed("getProductDetails").at(0).arguments,
              texts({"gem_500", "unknown", "gem_100"}));
}

// The catalogue file is read as the game reads answers: what is not a catalogue, nested past any limit
// included (jsoncpp's own reader throws at 1,001 levels), adds nothing and throws nothing.
TEST_F(Activity, TheStoreReadsItsCatalogueFileAndRefusesOneThatIsNot) {
    // All rows write to this one path, and the file is removed after the last of them.
    const std::string path = ::testing::TempDir() + "pellmoor-store-catalogue.json";
    auto catalogue = [&path](const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned and loaded. Truncating removes what a longer earlier row
        // wrote.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    };
    // The brackets balance, so this is well-formed JSON and its depth is what sets it apart from
    // the row with broken text.
    const std::string deep = std::string(1001, '[') + std::string(1001, ']');
    struct Case {
        const char* name;
        std::string text;
        bool loads;
    };
    const Case cases[] = {
        {"a catalogue", R"({"products": [{"product_id": "gem_100", "title": "100 gems", "price": "1200"}]})", true},
        {"nested 1,001 deep", "{\"products\": " + deep + "}", false},
        {"products nested 1,001 deep", "{\"products\": [" + deep + "]}", false},
        {"not JSON", "{\"products\": [", false},
        {"no products list", R"({"products": {}})", false},
        {"an entry that is no object", R"({"products": [1]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, gem_100 from the first row would still be on sale and a refused file
        // would seem to have added it.
        activity->store().clearCatalogue();
        EXPECT_EQ(activity->store().loadCatalogue(catalogue(c.text)), c.loads);
        receivedNatives().clear();
        JavaArguments java;
        callActivity("getProductDetails", "(Ljava/util/List;)V", java.list({"gem_100"}));
        // A loaded catalogue gives one response and the completion, two natives. A refused one
        // leaves the product unknown, so just the completion arrives.
        EXPECT_EQ(receivedNames().size(), c.loads ? 2u : 1u) << "a response for each known product, then the end";
    }
    std::remove(path.c_str());
}

TEST_F(Activity, AFailingStoreAnswersProductDetailsWithOneErrorOnly) {
    activity->store().addProduct({"gem_100", "100 gems", "KRW", "W", "1200", ""});
    // The product asked for is on sale, so the error comes from the scripted failure and not from
    // an unknown id. No response and no completion may go with it.
    activity->store().setProductDetailsFailure(true, "billing unavailable");
    JavaArguments java;
    callActivity("getProductDetails", "(Ljava/util/List;)V", java.list({"gem_100"}));
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].name, "nativeOnProductDetailsError");
    EXPECT_EQ(received()[0].arguments, texts({"billing unavailable"}));
}

// The scripted outcome decides the answer for a product on sale. One that is not in the store ends
// in an error naming its id, even when success is scripted.
TEST_F(Activity, APurchaseAnswersExactlyOneOfSuccessCancelAndError) {
    using platform::PurchaseOutcome;
    struct Case {
        const char* productId;
        PurchaseOutcome outcome;
        std::vector<std::pair<std::string, std::vector<std::string>>> natives;
    };
    const std::vector<Case> cases = {
        {"gem_100", PurchaseOutcome::Success, {{"nativeGetPurchaseResponse", {}}}},
        {"gem_100", PurchaseOutcome::Cancel, {{"nativeGetPurchaseCancel", {"scripted"}}}},
        {"gem_100", PurchaseOutcome::Error, {{"nativeGetPurchaseError", {"scripted"}}}},
        {"gem_100", PurchaseOutcome::NoAnswer, {}},
        {"not_sold", PurchaseOutcome::Success, {{"nativeGetPurchaseError", {"Item unavailable: not_sold"}}}},
    };
    activity->store().addProduct({"gem_100", "100 gems", "KRW", "W", "1200", ""});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.productId) + " " + std::to_string(static_cast<int>(c.outcome)));
        receivedNatives().clear();
        // The message is set for all outcomes but reaches a native only with a cancel or an error;
        // a successful purchase answers without arguments.
        activity->store().setPurchaseOutcome(c.outcome, "scripted");
        JavaArguments java;
        callActivity("getPurchase", "(Ljava/lang/String;Ljava/lang/String;)V", java.string(c.productId),
                     java.string("order-1"));
        std::vector<std::pair<std::string, std::vector<std::string>>> natives;
        for (const auto& native : received()) natives.emplace_back(native.name, native.arguments);
        EXPECT_EQ(natives, c.natives);
    }
}

TEST_F(Activity, ThreadLateAnswersArriveOnTheJavaThreadAfterTheCallReturned) {
    activity->setSynchronousAnswers(false);
    // Pausing before the calls makes the empty check below certain. With the thread running, an
    // answer could arrive between the call and the check.
    activity->javaThread().pause();
    callActivity("showTerms", "()V");
    callActivity("guestLogin", "()V");
    EXPECT_TRUE(received().empty()) << "nothing is answered inside the call";
    activity->javaThread().resume();
    // Answers come from another thread, so the list can be compared only after this wait has
    // succeeded.
    ASSERT_TRUE(activity->waitForAnswers());
    EXPECT_EQ(receivedNames(), texts({"nativeReceiveTerms", "nativeReceiveLogin"})) << "answers keep their order";
    for (const auto& native : received()) EXPECT_NE(native.thread, std::this_thread::get_id());
}

TEST_F(Activity, SynchronousAnswersArriveOnTheCallingThread) {
    callActivity("guestLogin", "()V");
    // There is no wait before this check: the answer must already be there when the call returns.
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].thread, std::this_thread::get_id());
}

}  // namespace
