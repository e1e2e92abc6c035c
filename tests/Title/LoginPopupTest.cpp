#include "Title/LoginPopup.h"

#include <string>
#include <vector>

#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Title/GuestLoginAlarm.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "tests/Title/TitleFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"

namespace {

class LoginPopupTest : public TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        storeLogin(GamePotManager::NONE);
        title = enterTitle(nullptr, false);
        ASSERT_NE(title, nullptr);
    }
    // The popup as the start button opens it.
    LoginPopup* openPopup() {
        title->showLoginPopup();
        return testkit::firstChildOf<LoginPopup>(title);
    }
    int popupsOnTitle() const { return static_cast<int>(testkit::childrenOf<LoginPopup>(title).size()); }
    GuestLoginAlarm* guestAlarm() const { return testkit::firstChildOf<GuestLoginAlarm>(scene()); }
    static bool isShown(engine::Node* root, const char* name) {
        engine::Node* node = CommonUtil::findNodeByNameRecursive(root, name);
        return node && node->isVisible();
    }
    static std::string labelText(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(root, name));
        return label ? label->getString() : "<none>";
    }
    static void showGuestButton(LoginPopup* popup) {
        CommonUtil::setVisibleByName(popup, LoginPopup::kGuestButtonName, true);
    }

    Start* title = nullptr;
};

TEST_F(LoginPopupTest, TheCountryPicksTheTimelineAndTheGuestButtonStaysHidden) {
    struct Case {
        const char* country;
        const char* timeline;
    };
    for (const Case& c : std::vector<Case>{{"KR", "IOS_KR"}, {"JP", "IOS_GL"}, {"UNK", "IOS_GL"}}) {
        SCOPED_TRACE(c.country);
        EnvMgr::instance()->setCountryCode(c.country);
        LoginPopup* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isOpen());
        EXPECT_EQ(std::string(popup->getAnimationManager()->getRunningSequenceName()), c.timeline);
        // Both timelines show the guest button; the popup hides it after them.
        EXPECT_FALSE(isShown(popup, LoginPopup::kGuestButtonName));
        popup->close();
    }
}

TEST_F(LoginPopupTest, EveryOpenHidesTheGuestButtonAgain) {
    LoginPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    popup->UILayer::close();  // hidden, but kept: the same popup opens again
    showGuestButton(popup);
    ASSERT_TRUE(popup->open());
    EXPECT_FALSE(isShown(popup, LoginPopup::kGuestButtonName));
}

TEST_F(LoginPopupTest, TextsComeFromTheUiTexts) {
    LoginPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    const std::vector<std::pair<const char*, const char*>> texts{
        {"lbl_title", "LINK_ACCOUNT"},  {"desc", "LINK_ACCOUNT_TEXT_MAIN"}, {"zelo_label", "LOGIN_ZELO"},
        {"google_label", "LOGIN_GOOGLE"}, {"naver_label", "LOGIN_NAVER"},       {"apple_label", "LOGIN_APPLE"},
        {"guest_label", "LOGIN_GUEST"}};
    for (const auto& [node, key] : texts) {
        SCOPED_TRACE(node);
        EXPECT_EQ(labelText(popup, node), STR::getUIText(key));
    }
}

TEST_F(LoginPopupTest, EachAccountChoiceHandsItsTypeToTheGameBackend) {
    struct Case {
        const char* button;
        int type;
        const char* activityLogin;  // the SDK login the accepted terms lead to; null for the messenger
    };
    const std::vector<Case> cases{{"btn_login_zelo", GamePotManager::THIRDPARTYSDK, nullptr},
                                  {"btn_login_google", GamePotManager::GOOGLE, "googleLogin"},
                                  {"btn_login_apple", GamePotManager::APPLE, "appleLogin"}};
    EnvMgr::instance()->setCountryCode("KR");  // every account button shown
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        activity->clearCalls();
        LoginPopup* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        press(popup, c.button);
        EXPECT_EQ(activityCalls("showTerms"), 1u);
        EXPECT_EQ(GamePotManager::instance()->getCurLoginType(), c.type);
        if (c.activityLogin) {
            EXPECT_EQ(activityCalls(c.activityLogin), 1u);
        }
        // The popup stays for another choice, usable again once the SDK reports a cancel.
        EXPECT_TRUE(popup->isOpen());
        EXPECT_EQ(popup->getParent(), title);
        GamePotManager::instance()->receiveLoginCancel();
        popup->close();
    }
}

TEST_F(LoginPopupTest, CancelClosesThePopup) {
    LoginPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    press(popup, "btn_close");
    EXPECT_EQ(popupsOnTitle(), 0);
    EXPECT_EQ(activityCalls("showTerms"), 0u);
}

TEST_F(LoginPopupTest, TheBoardButtonDoesNothing) {
    LoginPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    press(popup, "btn_board");
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(activityCalls("showTerms"), 0u);
}

TEST_F(LoginPopupTest, TheGuestChoiceAsksFirst) {
    LoginPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    showGuestButton(popup);
    press(popup, "btn_login_guest");
    GuestLoginAlarm* alarm = guestAlarm();
    ASSERT_NE(alarm, nullptr);
    EXPECT_TRUE(alarm->isOpen());
    EXPECT_EQ(labelText(alarm, "text"), STR::getUIText("GUEST_LOGIN_TEXT"));
    EXPECT_EQ(labelText(alarm, "str_yes"), STR::getUIText("YES"));
    EXPECT_EQ(labelText(alarm, "str_no"), STR::getUIText("NO"));
    EXPECT_EQ(activityCalls("showTerms"), 0u);
}

TEST_F(LoginPopupTest, TheGuestWarningConfirmsOrCancels) {
    struct Case {
        const char* button;
        size_t guestLogins;
    };
    for (const Case& c : std::vector<Case>{{"btn_cancel", 0u}, {"btn_ok", 1u}}) {
        SCOPED_TRACE(c.button);
        activity->clearCalls();
        LoginPopup* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        popup->onGuestLogin(nullptr);
        ASSERT_NE(guestAlarm(), nullptr);
        press(guestAlarm(), c.button);
        EXPECT_EQ(guestAlarm(), nullptr);
        EXPECT_EQ(activityCalls("guestLogin"), c.guestLogins);
        if (c.guestLogins) {
            EXPECT_EQ(GamePotManager::instance()->getCurLoginType(), GamePotManager::GUEST);
        }
        EXPECT_TRUE(popup->isOpen());
        popup->close();
    }
}

TEST_F(LoginPopupTest, AMissingLayoutBuildsNoPopup) {
    testkit::addLayoutFile(LoginPopup::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    testkit::addLayoutFile(GuestLoginAlarm::kLayoutFile, "[");
    EXPECT_EQ(LoginPopup::createByCCB(), nullptr);
    EXPECT_EQ(GuestLoginAlarm::createByCCB(), nullptr);
    title->showLoginPopup();
    EXPECT_EQ(popupsOnTitle(), 0);
}

}  // namespace
