#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/PlatformReset.h"
#include "platform/common/StandInCredentials.h"
#include "platform/sdk/pennant/AuthManager.h"
#include "platform/sdk/pennant/GraphService.h"
#include "platform/sdk/pennant/PennantSDK.h"
#include "platform/sdk/pennant/PennantStandIn.h"
#include "tests/platform/PlatformTest.h"

namespace {

namespace pennant = zelocorp::pennant;
using platform::PennantOperation;
using platform::PennantStandIn;

// What the SDK told the game, in order.
struct Heard {
    std::vector<std::string> events;

    pennant::ResultCallback result(const std::string& name) {
        return [this, name](bool success, const pennant::Error& error) {
            events.push_back(
                name + (success ? " ok" : " failed " + std::to_string(error.getCode()) + " " + error.getMessage()));
        };
    }

    pennant::CredentialsChangedCallback credentials() {
        return [this](bool signedIn, const std::string& userKey, pennant::AuthProvider provider) {
            events.push_back("credentials " + std::string(signedIn ? "in " : "out ") + userKey + " " +
                             std::to_string(static_cast<int>(provider)));
        };
    }
};

platform::PennantAccount messengerAccount() {
    platform::PennantAccount account;
    account.userKey = "user-7";
    account.providerName = "ZELO";
    account.accessToken = "access";
    account.accessTokenExpireTime = 1700000000000;
    return account;
}

class PennantSdk : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        standIn.setSynchronousCallbacks(true);
    }

    pennant::PennantConfigurations configurations() const {
        auto sdkConfiguration = std::make_shared<pennant::PennantConfiguration>();
        sdkConfiguration->setAppId("APPSET");
        sdkConfiguration->setAppPhase(pennant::PennantPhase::Staging);
        sdkConfiguration->setUILanguage("ja");
        auto analytics = std::make_shared<pennant::AnalyticsConfiguration>();
        analytics->setAutoUserId(true);
        return {sdkConfiguration, analytics};
    }

    PennantStandIn& standIn = PennantStandIn::instance();
    pennant::PennantSDK* sdk = pennant::PennantSDK::getInstance();
    pennant::AuthManager* auth = pennant::AuthManager::getInstance();
    Heard heard;
};

TEST_F(PennantSdk, InitialisationAnswersTheScriptedOutcome) {
    struct Case {
        int failureCode;
        std::string heard;
        bool initialised;
    };
    const Case cases[] = {{0, "initialize ok", true}, {-512, "initialize failed -512 offline", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failureCode);
        platform::resetPlatform();
        standIn.setSynchronousCallbacks(true);
        heard.events.clear();
        if (c.failureCode != 0) standIn.failNext(PennantOperation::Initialize, c.failureCode, "offline");
        sdk->initialize(configurations(), heard.result("initialize"));
        EXPECT_EQ(heard.events, std::vector<std::string>{c.heard});
        EXPECT_EQ(sdk->isInitialized(), c.initialised);
        EXPECT_FALSE(sdk->isInitializing());
        EXPECT_EQ(sdk->getUILanguage(),
                  c.initialised ? pennant::PennantLanguage::Japanese : pennant::PennantLanguage::None);
        const auto kept = standIn.configurations();
        ASSERT_EQ(kept.size(), 2u);
        EXPECT_EQ(kept[0]->getConfigType(), pennant::PENNANT_CONFIG_TYPE);
        EXPECT_EQ(std::static_pointer_cast<pennant::PennantConfiguration>(kept[0])->getAppId(), "APPSET");
        EXPECT_EQ(kept[1]->getConfigType(), pennant::ANALYTICS_CONFIG_TYPE);
    }
}

TEST_F(PennantSdk, ASignInGivesTheScriptedAccountAndThenTellsWhoIsSignedIn) {
    standIn.setSignInAccount(messengerAccount());
    auth->setCredentialsChangedCallback(heard.credentials());
    auth->signIn(pennant::AuthProvider::Zelo, heard.result("signIn"));
    EXPECT_EQ(heard.events, (std::vector<std::string>{"signIn ok", "credentials in user-7 3"}));
    EXPECT_EQ(auth->getUserKey(), "user-7");
    EXPECT_EQ(auth->getProviderId(), pennant::AuthProvider::Zelo);
    EXPECT_EQ(auth->getProviderName(), "ZELO");
    EXPECT_EQ(auth->getAccessToken(), "access");
    EXPECT_EQ(auth->getAccessTokenExpireTime(), 1700000000000);

    auth->signOut(heard.result("signOut"));
    EXPECT_EQ(heard.events.back(), "credentials out  0");
    EXPECT_EQ(auth->getAccessToken(), "");
    EXPECT_EQ(auth->getProviderId(), pennant::AuthProvider::None);
}

TEST_F(PennantSdk, AnUnscriptedSignInGivesTheIssuedMessengerAccount) {
    auth->signIn(pennant::AuthProvider::Zelo, heard.result("signIn"));
    const platform::StandInCredentials& issued = platform::standInCredentials();
    EXPECT_EQ(auth->getUserKey(), issued.pennantUserKey);
    EXPECT_EQ(auth->getAccessToken(), issued.pennantAccessToken);
    EXPECT_EQ(auth->getProviderName(), "ZELO");
    EXPECT_GT(auth->getAccessTokenExpireTime(), 0);
    EXPECT_FALSE(issued.pennantUserKey.empty());
    EXPECT_GE(issued.pennantAccessToken.size(), 16u);
}

TEST_F(PennantSdk, ScriptedFailuresAreTakenInOrderAndTellNoCredentials) {
    standIn.setSignedInAccount([] {
        auto account = messengerAccount();
        account.provider = pennant::AuthProvider::Zelo;
        return account;
    }());
    auth->setCredentialsChangedCallback(heard.credentials());
    standIn.failNext(PennantOperation::Refresh, -62080, "expired");
    standIn.failNext(PennantOperation::Refresh, -61953);
    standIn.failNext(PennantOperation::SignIn, -62081, "cancelled");
    for (int i = 0; i < 3; ++i) auth->refresh(heard.result("refresh"));
    auth->signIn(pennant::AuthProvider::Zelo, heard.result("signIn"));
    EXPECT_EQ(heard.events,
              (std::vector<std::string>{"refresh failed -62080 expired", "refresh failed -61953 ", "refresh ok",
                                        "credentials in user-7 3", "signIn failed -62081 cancelled"}));
    EXPECT_EQ(standIn.calls().names(),
              (std::vector<std::string>{"AuthManager::setCredentialsChangedCallback", "AuthManager::refresh",
                                        "AuthManager::refresh", "AuthManager::refresh", "AuthManager::signIn"}));
}

TEST_F(PennantSdk, DeviceDetailsLanguageAndWhiteListComeFromTheScript) {
    standIn.setDeviceDetails({"th", "TH"});
    standIn.setWhiteListUser(true);
    standIn.setUUID("device-1");
    EXPECT_EQ(sdk->getDeviceDetails().getLanguage(), "th");
    EXPECT_EQ(sdk->getDeviceDetails().getCountryCode(), "TH");
    EXPECT_TRUE(sdk->isWhiteListUser());
    EXPECT_EQ(sdk->getUUID(), "device-1");
    EXPECT_TRUE(sdk->setUILanguage(pennant::PennantLanguage::ChineseTraditional));
    EXPECT_EQ(sdk->getUILanguageByCode(), "zh-tw");
    EXPECT_FALSE(sdk->setUILanguageByCode("xx"));
    EXPECT_EQ(sdk->getUILanguage(), pennant::PennantLanguage::ChineseTraditional);
}

TEST_F(PennantSdk, OtherAuthCallsAreRecordedAndAnswered) {
    standIn.setCookie("session=abc");
    standIn.failNext(PennantOperation::DeleteAccount, -1, "refused");
    std::string cookie;
    auth->getCookieStringForWeb([&cookie](bool, const std::string& text, const pennant::Error&) { cookie = text; });
    auth->verifyToken(heard.result("verifyToken"));
    auth->deleteAccount("", "APPSET", "KR", "1700000000", heard.result("deleteAccount"));
    EXPECT_EQ(cookie, "session=abc");
    EXPECT_EQ(heard.events, (std::vector<std::string>{"verifyToken ok", "deleteAccount failed -1 refused"}));
    EXPECT_EQ(standIn.calls().callsNamed("AuthManager::deleteAccount").at(0).arguments,
              (std::vector<std::string>{"", "APPSET", "KR", "1700000000"}));
}

TEST_F(PennantSdk, TheGraphAnswersFromTheScriptedFriends) {
    const auto profile = [](const char* key) {
        return pennant::UserProfile{key, std::string("name ") + key, "", "ZELO", ""};
    };
    standIn.setGraph({profile("me"), {profile("g1"), profile("g2"), profile("g3")}, {profile("n1"), profile("n2")}});
    auto graph = std::static_pointer_cast<pennant::GraphService>(sdk->getService(pennant::ServiceType::Graph));
    ASSERT_NE(graph, nullptr);
    std::vector<std::string> keys;
    const auto collect = [&keys](bool, const std::vector<pennant::UserProfile>& profiles, const pennant::Error&) {
        keys.clear();
        for (const auto& p : profiles) keys.push_back(p.userKey);
    };
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {"profiles by key",
         [&] {
             graph->getUserProfiles({"n2", "me", "nobody"}, collect);
         },
         {"me", "n2"}},
        {"game friends by key",
         [&] {
             graph->getGameFriends({"g3", "n1"}, collect);
         },
         {"g3"}},
        {"a page of game friends", [&] { graph->getGameFriends(1, 5, collect); }, {"g2", "g3"}},
        {"a page past the end", [&] { graph->getGameFriends(3, 5, collect); }, {}},
        {"other friends", [&] { graph->getNonGameFriends(0, 1, collect); }, {"n1"}},
        {"game friends' keys",
         [&] {
             graph->getGameFriendUserKeys(
                 0, 2, [&keys](bool, const std::vector<std::string>& found, const pennant::Error&) { keys = found; });
         },
         {"g1", "g2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keys = {"untouched"};
        c.call();
        EXPECT_EQ(keys, c.keys);
    }
    std::string own;
    graph->getProfile([&own](bool, const pennant::UserProfile& p, const pennant::Error&) { own = p.displayName; });
    EXPECT_EQ(own, "name me");
    standIn.failNext(PennantOperation::Graph, -9);
    graph->sendMessage({"g1", "g2"}, "{\"text\":\"hi\"}", heard.result("sendMessage"));
    EXPECT_EQ(heard.events, std::vector<std::string>{"sendMessage failed -9 "});
    EXPECT_EQ(standIn.calls().callsNamed("GraphService::sendMessage").at(0).arguments,
              (std::vector<std::string>{"g1;g2", "{\"text\":\"hi\"}"}));
    EXPECT_EQ(sdk->getService(static_cast<pennant::ServiceType>(1)), nullptr);
}

TEST_F(PennantSdk, ThreadCallbacksComeOnTheSdkThreadAfterTheCall) {
    standIn.setSynchronousCallbacks(false);
    standIn.sdkThread().pause();
    std::thread::id callbackThread;
    sdk->initialize(configurations(),
                    [&callbackThread](bool, const pennant::Error&) { callbackThread = std::this_thread::get_id(); });
    EXPECT_TRUE(sdk->isInitializing());
    EXPECT_FALSE(sdk->isInitialized());
    standIn.sdkThread().resume();
    ASSERT_TRUE(standIn.waitForCallbacks());
    EXPECT_TRUE(sdk->isInitialized());
    EXPECT_FALSE(sdk->isInitializing());
    EXPECT_NE(callbackThread, std::this_thread::get_id());
    EXPECT_NE(callbackThread, std::thread::id());
}

}  // namespace
