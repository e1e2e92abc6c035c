#pragma once
// The title's screens on a fresh engine with a scripted activity and platform SDK answering at once, an
// application delegate that counts its quit prompts, and the layouts of content/ccbi.
#include <memory>
#include <string>

#include "AppDelegate.h"
#include "Frame/STR.h"
#include "GamePot/Classes/GamePotManager.h"
#include "Pennant/Classes/PennantManager.h"
#include "Title/Start.h"
#include "UI/UILayerMgr.h"
#include "engine/core/Director.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/FileUtils.h"
#include "platform/PlatformReset.h"
#include "platform/activity/FakeActivity.h"
#include "platform/sdk/pennant/PennantStandIn.h"
#include "tests/support/GameTest.h"
#include "tests/support/TouchInjector.h"
#include "Util/CommonUtil.h"

void appCallbackNativesLinked();
void pennantCallbackNativesLinked();

class QuitCountingDelegate : public AppDelegate {
public:
    void showMsgToQuit() override { ++quitPrompts; }
    int quitPrompts = 0;
};

class TitleFixture : public testkit::GameTest {
protected:
    // Longer than every opening timeline of the title's layouts.
    static constexpr double kOpeningSeconds = 1.1;

    void SetUp() override {
        GameTest::SetUp();
        platform::resetPlatform();
        appCallbackNativesLinked();
        pennantCallbackNativesLinked();
        activity = std::make_unique<platform::FakeActivity>();
        activity->setSynchronousAnswers(true);
        activity->setLoginOutcome(platform::LoginOutcome::NoAnswer);
        platform::PennantStandIn::instance().setSynchronousCallbacks(true);
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        STR::g_locale = "en";
        ASSERT_TRUE(STR::setLocalLangInfo());
        delegate = std::make_unique<QuitCountingDelegate>();
    }
    void TearDown() override {
        if (engine::Scene* running = scene()) running->removeAllChildren();
        step();
        activity.reset();
        delegate.reset();
        GameTest::TearDown();
    }

    // The stored login of the game backend.
    void storeLogin(int loginType) {
        platform::GamePotAccount account;
        account.loginType = loginType;
        account.token = "token-1";
        account.memberId = "member-1";
        activity->setAccount(account);
    }
    // The platform SDK initialised and, with a token, the messenger account signed in.
    void startPlatformSdk(const std::string& accessToken) {
        PennantManager::instance()->pennantInitialize();
        // The SDK may answer on its own thread (a reset stand-in does): its answer is posted first.
        ASSERT_TRUE(platform::PennantStandIn::instance().waitForCallbacks());
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        if (accessToken.empty()) return;
        platform::PennantAccount messenger;
        messenger.userKey = "zelo-user-1";
        messenger.accessToken = accessToken;
        messenger.provider = zelocorp::pennant::AuthProvider::Zelo;
        platform::PennantStandIn::instance().setSignedInAccount(messenger);
    }
    // A title scene made running, as the delegate places it; its layer, or null.
    Start* enterTitle(const char* message, bool firstShow) {
        engine::Director::getInstance()->replaceScene(Start::scene(message, firstShow));
        step();
        return Start::g_start;
    }
    // Taps a button found by name under `root` once the opening timelines have shown it; an elastic
    // button calls back one frame after release.
    void press(engine::Node* root, const std::string& buttonName) {
        stepSeconds(kOpeningSeconds);
        engine::Node* button = CommonUtil::findNodeByNameRecursive(root, buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        testkit::tap(button);
        step(2);
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    }
    size_t activityCalls(const std::string& name) const { return activity->calls().callsNamed(name).size(); }
    size_t platformCalls(const std::string& name) const {
        return platform::PennantStandIn::instance().calls().callsNamed(name).size();
    }

    std::unique_ptr<platform::FakeActivity> activity;
    std::unique_ptr<QuitCountingDelegate> delegate;
};
