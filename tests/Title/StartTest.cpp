#include "Title/Start.h"

#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Frame/STR.h"
#include "LoginZeloTermsView/LoginZeloTermsView.h"
#include "Title/LoginPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/label/Label.h"
#include "engine/menu/Menu.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/UserDefault.h"
#include "tests/Title/TitleFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"

namespace {

using engine::EventKeyboard;

class StartTest : public TitleFixture {
protected:
    static int loginPopups(Start* title) { return static_cast<int>(testkit::childrenOf<LoginPopup>(title).size()); }
    static MsgBox* messageBox(Start* title) { return testkit::firstChildOf<MsgBox>(title); }
    static std::string runningTimeline(Start* title) {
        const char* name = title->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }
    static std::string labelText(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(root, name));
        return label ? label->getString() : "<none>";
    }
    // The message box's OK (0) or cancel (1) button.
    void tapBoxButton(MsgBox* box, int index) {
        engine::Node* button = testkit::messageBoxButton(box, index);
        ASSERT_NE(button, nullptr);
        testkit::tap(button);
        step(2);
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    }
};

TEST_F(StartTest, ATitleWithoutMessageOpensWithItsTimelineAndTexts) {
    struct Case {
        bool firstShow;
        const char* timeline;
    };
    for (const Case& c : std::vector<Case>{{true, "start_tx_info"}, {false, "start_open"}}) {
        SCOPED_TRACE(c.timeline);
        Start* title = enterTitle(nullptr, c.firstShow);
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->getRestartMessage().empty());
        EXPECT_EQ(runningTimeline(title), c.timeline);
        EXPECT_EQ(messageBox(title), nullptr);
        EXPECT_EQ(labelText(title, "lbl_btn"), STR::getUIText("START"));
        EXPECT_EQ(labelText(title, "lbl_loading_1"), std::string(STR::getUIText("USER_CHECKING")) + ".");
        EXPECT_EQ(labelText(title, "lbl_loading_3"), std::string(STR::getUIText("USER_CHECKING")) + "...");
        EXPECT_TRUE(title->isKeyboardEnabled());
    }
}

TEST_F(StartTest, AnEmptyMessageShowsNone) {
    Start* title = enterTitle("", false);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(messageBox(title), nullptr);
    EXPECT_EQ(runningTimeline(title), "start_open");
}

TEST_F(StartTest, RestartMessagesOfferTheirChoices) {
    struct Case {
        const char* key;  // null: a message of no known text
        MsgBox::TYPE type;
        bool okLogsIn;
    };
    const std::vector<Case> cases{{"SERVER_UNAVAILABLE_RESTART", MsgBox::TYPE_OK_CANCEL, true},
                                  {"SESSION_DISCONNECTED", MsgBox::TYPE_OK, false},
                                  {nullptr, MsgBox::TYPE_OK, true}};
    storeLogin(GamePotManager::GOOGLE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key ? c.key : "other");
        activity->clearCalls();
        const std::string message = c.key ? STR::getUIText(c.key) : "Something else went wrong.";
        Start* title = enterTitle(message.c_str(), false);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getRestartMessage(), message);
        MsgBox* box = messageBox(title);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMessage(), message);
        EXPECT_EQ(box->getType(), c.type);
        EXPECT_EQ(box->getLocalZOrder(), ZLayer::kTop);
        EXPECT_TRUE(box->isLockBGClick());
        EXPECT_EQ(runningTimeline(title), "start_no_btn");

        tapBoxButton(box, 0);
        EXPECT_EQ(messageBox(title), nullptr);
        EXPECT_EQ(activityCalls("autoLogin"), c.okLogsIn ? 1u : 0u);
        if (!c.okLogsIn) {
            EXPECT_EQ(runningTimeline(title), "start");
        }
    }
}

TEST_F(StartTest, CancellingTheRestartMessageOnlyReturnsToTheStartState) {
    storeLogin(GamePotManager::GOOGLE);
    Start* title = enterTitle(STR::getUIText("SERVER_UNAVAILABLE_RESTART"), false);
    ASSERT_NE(title, nullptr);
    tapBoxButton(messageBox(title), 1);
    EXPECT_EQ(messageBox(title), nullptr);
    EXPECT_EQ(runningTimeline(title), "start");
    EXPECT_EQ(activityCalls("autoLogin"), 0u);
    // The start button works as usual afterwards.
    press(title, "btn_start");
    EXPECT_EQ(activityCalls("autoLogin"), 1u);
}

TEST_F(StartTest, AMessengerTokenIsRefreshedOnEntryUnlessTheSessionEnded) {
    struct Case {
        const char* messageKey;  // null: no message
        size_t refreshes;
    };
    const std::vector<Case> cases{{nullptr, 1u}, {"SERVER_UNAVAILABLE_RESTART", 1u}, {"SESSION_DISCONNECTED", 0u}};
    startPlatformSdk("access-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messageKey ? c.messageKey : "none");
        platform::PennantStandIn::instance().reset();
        startPlatformSdk("access-1");
        const size_t before = platformCalls("AuthManager::refresh");
        ASSERT_NE(enterTitle(c.messageKey ? STR::getUIText(c.messageKey) : nullptr, false), nullptr);
        EXPECT_EQ(platformCalls("AuthManager::refresh") - before, c.refreshes);
    }
}

TEST_F(StartTest, WithoutATokenNothingIsRefreshed) {
    startPlatformSdk("");
    ASSERT_NE(enterTitle(nullptr, true), nullptr);
    EXPECT_EQ(platformCalls("AuthManager::refresh"), 0u);
}

TEST_F(StartTest, EnteringClearsTheStaticGameData) {
    const int initialMaxLevel = TbFactor{}.maxLevel;
    DataMgr::instance()->getTbFactor()->maxLevel = initialMaxLevel + 40;
    ASSERT_NE(enterTitle(nullptr, false), nullptr);
    EXPECT_EQ(DataMgr::instance()->getMaxLevel(), initialMaxLevel);
}

TEST_F(StartTest, AStoredLoginLogsInOnceUntilTheSceneIsReplaced) {
    for (int type : {GamePotManager::GUEST, GamePotManager::GOOGLE, GamePotManager::APPLE}) {
        SCOPED_TRACE(type);
        storeLogin(type);
        activity->clearCalls();
        Start* title = enterTitle(nullptr, false);
        ASSERT_NE(title, nullptr);
        press(title, "btn_start");
        EXPECT_TRUE(title->isStartRequested());
        EXPECT_EQ(activityCalls("autoLogin"), 1u);
        press(title, "btn_start");
        EXPECT_EQ(activityCalls("autoLogin"), 1u);
        EXPECT_EQ(loginPopups(title), 0);
    }
}

TEST_F(StartTest, AStoredMessengerLoginWithATokenLogsIn) {
    storeLogin(GamePotManager::THIRDPARTYSDK);
    Start* title = enterTitle(nullptr, false);
    ASSERT_NE(title, nullptr);
    // Signed in after the entry, so that no refresh on entry takes the login on by itself.
    startPlatformSdk("access-1");
    press(title, "btn_start");
    EXPECT_TRUE(title->isStartRequested());
    EXPECT_EQ(loginPopups(title), 0);
}

TEST_F(StartTest, WithoutAUsableLoginEveryPressOpensTheLoginPopup) {
    enum class Platform { NotInitialised, SignedOut, GuestSignedIn };
    struct Case {
        int storedType;
        Platform platform;
        const char* what;
    };
    // The SDK's error answer for its token is not a token: a stored messenger login cannot resume then.
    for (const Case& c : std::vector<Case>{
             {GamePotManager::THIRDPARTYSDK, Platform::NotInitialised, "messenger, platform SDK not initialised"},
             {GamePotManager::NONE, Platform::SignedOut, "nothing stored"},
             {GamePotManager::THIRDPARTYSDK, Platform::SignedOut, "messenger without token"},
             {GamePotManager::THIRDPARTYSDK, Platform::GuestSignedIn, "messenger, platform guest signed in"}}) {
        SCOPED_TRACE(c.what);
        if (c.platform != Platform::NotInitialised) startPlatformSdk("");
        if (c.platform == Platform::GuestSignedIn) {
            platform::PennantAccount guest;
            guest.userKey = "guest-1";
            guest.accessToken = "access-guest";
            guest.provider = zelocorp::pennant::AuthProvider::Guest;
            platform::PennantStandIn::instance().setSignedInAccount(guest);
        }
        storeLogin(c.storedType);
        Start* title = enterTitle(nullptr, false);
        ASSERT_NE(title, nullptr);
        press(title, "btn_start");
        EXPECT_EQ(loginPopups(title), 1);
        // A tap beside the popup closes it; the next press opens a new one.
        testkit::tapAt(engine::Vec2(10.f, 10.f));
        step();
        EXPECT_EQ(loginPopups(title), 0);
        press(title, "btn_start");
        EXPECT_EQ(loginPopups(title), 1);
        EXPECT_FALSE(title->isStartRequested());
        EXPECT_EQ(activityCalls("autoLogin"), 0u);
    }
}

TEST_F(StartTest, WithoutNetworkStartOnlyTellsThePlayer) {
    storeLogin(GamePotManager::GOOGLE);
    activity->setNetworkAvailable(false);
    Start* title = enterTitle(nullptr, false);
    ASSERT_NE(title, nullptr);
    press(title, "btn_start");
    MsgBox* box = messageBox(title);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMessage(), STR::getUIText("NETWORK_UNAVAILABLE"));
    EXPECT_TRUE(box->isLockBGClick());
    EXPECT_FALSE(title->isStartRequested());
    EXPECT_EQ(activityCalls("autoLogin"), 0u);
}

TEST_F(StartTest, BackAndBackspaceAskToQuitOtherKeysDoNothing) {
    Start* title = enterTitle(nullptr, false);
    ASSERT_NE(title, nullptr);
    struct Case {
        EventKeyboard::KeyCode key;
        int prompts;
    };
    const std::vector<Case> cases{{EventKeyboard::KeyCode::KEY_BACK, 1},
                                  {EventKeyboard::KeyCode::KEY_BACKSPACE, 2},
                                  {EventKeyboard::KeyCode::KEY_BACK_TAB, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        EventKeyboard released(c.key, false);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&released);
        EXPECT_EQ(delegate->quitPrompts, c.prompts);
    }
}

TEST_F(StartTest, TheLiveTitleIsKnownUntilItGoes) {
    Start* first = enterTitle(nullptr, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Start::g_start, first);
    Start* second = enterTitle("restart", false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    step();  // the first title has gone with its scene
    EXPECT_EQ(Start::g_start, second);
    scene()->removeAllChildren();
    EXPECT_EQ(Start::g_start, nullptr);
}

TEST_F(StartTest, AMissingLayoutGivesAnEmptySceneAndNoTitle) {
    enterTitle(nullptr, false);
    testkit::addLayoutFile(Start::kLayoutFile, "{ not json");
    engine::Scene* empty = Start::scene("restart", false);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_EQ(Start::g_start, nullptr);
}

TEST_F(StartTest, TheMessengerStepOpensTheTermsViewUntilTheyWereAgreed) {
    startPlatformSdk("access-1");
    Start* title = enterTitle(nullptr, false);
    ASSERT_NE(title, nullptr);
    engine::UserDefault::getInstance()->setBoolForKey(LoginZeloTermsView::kAgreeKey, false);
    title->showZeloTermsView();
    auto* view = dynamic_cast<LoginZeloTermsView*>(title->getChildByTag(Start::kTermsViewTag));
    ASSERT_NE(view, nullptr);
    title->hideZeloTermsView();
    step();
    EXPECT_EQ(title->getChildByTag(Start::kTermsViewTag), nullptr);

    engine::UserDefault::getInstance()->setBoolForKey(LoginZeloTermsView::kAgreeKey, true);
    title->showZeloTermsView();
    EXPECT_EQ(title->getChildByTag(Start::kTermsViewTag), nullptr);
    EXPECT_EQ(activityCalls("thirdPartySDKLogin"), 1u);
}

TEST_F(StartTest, AnAgreedMessengerStepWithoutASignInStartsTheSignIn) {
    startPlatformSdk("");
    Start* title = enterTitle(nullptr, false);
    ASSERT_NE(title, nullptr);
    engine::UserDefault::getInstance()->setBoolForKey(LoginZeloTermsView::kAgreeKey, true);
    title->showZeloTermsView();
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(platformCalls("AuthManager::signIn"), 1u);
    EXPECT_EQ(title->getChildByTag(Start::kTermsViewTag), nullptr);
}

}  // namespace
