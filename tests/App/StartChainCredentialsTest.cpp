// The start-up chain of a returning messenger player, from the launch to the game server's login
// answer, against the loopback server: the credentials the SDK stand-ins issue travel the whole way but
// reach neither the engine log nor the Android log.
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <json/value.h>

#include "Adjust/GameApiBaseUrl.h"
#include "Frame/SafeJson.h"
#include "Intro/IntroLayer.h"
#include "LoginZeloTermsView/LoginZeloTermsView.h"
#include "devserver/DevServer.h"
#include "devserver/ServerLog.h"
#include "engine/platform/UserDefault.h"
#include "platform/android/log.h"
#include "platform/common/StandInCredentials.h"
#include "platform/sdk/pennant/PennantStandIn.h"
#include "tests/App/AppTest.h"

void pennantCallbackNativesLinked();

namespace app_test {
namespace {

// The chain runs the SDK stand-ins' threads, the server client's worker and the static data transfers.
class StartChainCredentialsThread : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        pennantCallbackNativesLinked();
        devserver::serverLog().setEcho(false);
        ASSERT_TRUE(server.start());
        setenv(kGameApiBaseUrlVariable, server.baseUrl().c_str(), 1);
    }
    void TearDown() override {
        unsetenv(kGameApiBaseUrlVariable);
        AppTest::TearDown();
        server.stop();
    }

    // Frames until `done`; the wall-clock bound only stops a chain that stalls.
    bool stepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static IntroLayer* introLayer() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return running ? dynamic_cast<IntroLayer*>(running->getChildByTag(IntroLayer::kTag)) : nullptr;
    }

    devserver::DevServer server;
};

TEST_F(StartChainCredentialsThread, AReturningMessengerPlayersCredentialsReachTheServerButNoLog) {
    const platform::StandInCredentials& issued = platform::standInCredentials();
    // An earlier run left: the messenger login stored with the game backend, the platform account signed
    // in, its terms agreed.
    platform::GamePotAccount stored;
    stored.loginType = platform::kLoginThirdParty;
    activity->setAccount(stored);
    platform::PennantAccount messenger;
    messenger.userKey = issued.pennantUserKey;
    messenger.accessToken = issued.pennantAccessToken;
    messenger.accessTokenExpireTime = 1893456000000;
    messenger.provider = zelocorp::pennant::AuthProvider::Zelo;
    messenger.providerName = "ZELO";
    platform::PennantStandIn::instance().setSignedInAccount(messenger);
    engine::UserDefault::getInstance()->setBoolForKey(LoginZeloTermsView::kAgreeKey, true);

    // The launch's splash is the first scene, as on a device.
    engine::Director::getInstance()->reset();
    ASSERT_TRUE(delegate().applicationDidFinishLaunching());
    ASSERT_TRUE(stepUntil([] { return introLayer() != nullptr; }));
    introLayer()->videoEnd();
    ASSERT_TRUE(stepUntil([] { return loggedCount("StageInterface::onUserLoggedIn") > 0; })) << "the chain stalled";

    // The values were in play: the platform key went to the game backend, its member id and token to
    // the game server.
    const auto backendLogins = activity->calls().callsNamed("thirdPartySDKLogin");
    ASSERT_EQ(backendLogins.size(), 1u);
    EXPECT_EQ(backendLogins[0].arguments.at(0), issued.pennantUserKey);
    const auto serverLogins = server.requestsTo("/api/login_gamepot");
    ASSERT_EQ(serverLogins.size(), 1u);
    Json::Value body;
    ASSERT_TRUE(SafeJson::parse(serverLogins[0].body, body));
    EXPECT_EQ(SafeJson::getString(body, "user_key"), issued.gamePotMemberId);
    EXPECT_NE(serverLogins[0].cookie.find(issued.gamePotToken), std::string::npos) << "the session cookie";

    const std::vector<std::string> credentials{issued.gamePotToken, issued.gamePotMemberId, issued.pushToken,
                                               issued.pennantAccessToken, issued.pennantUserKey};
    for (const std::string& credential : credentials) {
        SCOPED_TRACE(credential);
        for (const std::string& line : engine::engineLog().texts()) EXPECT_EQ(line.find(credential), std::string::npos) << line;
        for (const std::string& line : platform::androidLog().texts()) EXPECT_EQ(line.find(credential), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace app_test
