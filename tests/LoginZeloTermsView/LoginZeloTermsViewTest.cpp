#include "LoginZeloTermsView/LoginZeloTermsView.h"

#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "Frame/STR.h"
#include "LoginZeloTermsView/LoginZeloTermsViewItem.h"
#include "LoginZeloTermsView/LoginZeloTermsViewTable.h"
#include "LoginZeloTermsView/LoginZeloTermsViewTableView.h"
#include "Pennant/Classes/PennantManager.h"
#include "UI/UILayerMgr.h"
#include "UI/UITextLabel.h"
#include "Util/CommonUtil.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/sprites/Sprite.h"
#include "platform/PlatformReset.h"
#include "platform/activity/FakeActivity.h"
#include "platform/sdk/pennant/PennantStandIn.h"
#include "tests/support/GameTest.h"
#include "tests/support/LayoutFiles.h"

// Declared at global scope on purpose: inside the unnamed namespace below, the same line would
// declare a different function.
void appCallbackNativesLinked();

namespace {

platform::PennantStandIn& sdk() { return platform::PennantStandIn::instance(); }

// A text long enough to need scrolling in the list.
std::string longText(const char* word) {
    // With "before" this gives 300 times 7 characters, 2100 in all, including a space at the end.
    // The cell test compares against the same function, so the exact text matters as well as its
    // length.
    std::string text;
    for (int i = 0; i < 300; ++i) text += std::string(word) + " ";
    return text;
}

class LoginZeloTermsViewTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        // The platform is reset first, and the settings for the SDK and the activity follow, so
        // that they apply to a fresh state.
        platform::resetPlatform();
        appCallbackNativesLinked();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        // SDK answers arrive within the call that asks for them, so tests can check results right
        // after pressing a button.
        sdk().setSynchronousCallbacks(true);
        activity = std::make_unique<platform::FakeActivity>();
        activity->setSynchronousAnswers(true);
        // The login of the activity ends as cancelled. The tests look at whether it was requested
        // and with which key, not at what follows a successful login.
        activity->setLoginOutcome(platform::LoginOutcome::Cancel);
        Json::Value texts;
        texts["langinfo"].append(uiText("LOGIN_ZELO_AGREEMENT_TEXT", longText("before")));
        texts["langinfo"].append(uiText("LOGIN_ZELO_AGREEMENT_NOTICE_TEXT", longText("after")));
        STR::setLangInfo(texts);
        PennantManager::instance()->pennantInitialize();
        // Runs what the initialisation left on the main thread queue. A failure here is fatal in
        // SetUp, so the test body is then skipped.
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    }
    void TearDown() override {
        // Released before the base class tears down. Left to the member's destructor, the activity
        // would outlive that step.
        activity.reset();
        testkit::GameTest::TearDown();
    }
    // One row of the language table: id is the key the view asks for, name is the text shown.
    static Json::Value uiText(const char* key, const std::string& text) {
        Json::Value entry;
        entry["id"] = key;
        entry["name"] = text;
        entry["type"] = "UI";
        return entry;
    }

    // The user key is repeated in the login test, which expects it as the argument of the login
    // request.
    void signIn() {
        platform::PennantAccount account;
        account.userKey = "zelo-user-5";
        account.accessToken = "access-5";
        account.provider = zelocorp::pennant::AuthProvider::Zelo;
        sdk().setSignedInAccount(account);
    }
    // A view on the scene, opened.
    LoginZeloTermsView* openView() {
        // The result is a plain pointer. The scene holds the view after addChild, so once the view
        // is closed the pointer may be used only if the test keeps its own reference.
        LoginZeloTermsView* view = LoginZeloTermsView::createByCCB();
        if (!view) return nullptr;
        scene()->addChild(view);
        view->open();
        return view;
    }
    static engine::MenuItemSprite* button(LoginZeloTermsView* view, const char* name) {
        return CommonUtil::getChildByName<engine::MenuItemSprite>(view, name);
    }
    // Returns the state of one button and records a failure if the other differs, so each call
    // also checks that the two move together.
    static bool agreeEnabled(LoginZeloTermsView* view) {
        const bool agree = button(view, "btn_agree")->isEnabled();
        EXPECT_EQ(agree, button(view, "btn_ok")->isEnabled()) << "both agree buttons share one state";
        return agree;
    }
    static LoginZeloTermsViewTableView* list(LoginZeloTermsView* view) {
        auto* table = CommonUtil::getChildByName<LoginZeloTermsViewTable>(view, "table");
        return table ? table->getTableView() : nullptr;
    }
    // The offset is that of the text container and not of the reader's position: its largest value
    // shows the end of the text, its smallest the beginning.
    static void scrollToEnd(LoginZeloTermsView* view) { list(view)->setContentOffset(list(view)->maxContainerOffset()); }
    static void scrollToTop(LoginZeloTermsView* view) { list(view)->setContentOffset(list(view)->minContainerOffset()); }
    static engine::Texture2D* imageTexture(engine::Node* image) {
        auto* sprite = dynamic_cast<engine::Sprite*>(image);
        return sprite ? sprite->getTexture() : nullptr;
    }
    // An empty string stands for no running timeline, which keeps a null name out of the
    // comparison.
    static std::string runningTimeline(LoginZeloTermsView* view) {
        const char* name = view->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }
    static bool agreementStored() { return engine::UserDefault::getInstance()->getBoolForKey(LoginZeloTermsView::kAgreeKey); }
    // The agreement as a new process would read it.
    static bool agreementOnDisk() {
        // The reset drops the values held in memory, so only what was written to disk can be read
        // back. Views opened earlier should not be used after this; the tests read just the
        // recorded calls from then on.
        resetGame();
        return agreementStored();
    }
    static bool isShown(LoginZeloTermsView* view) { return view->getParent() != nullptr; }

    std::unique_ptr<platform::FakeActivity> activity;
};

TEST_F(LoginZeloTermsViewTest, BeforeTheSignInTheTextMustBeReadAndTheBoxTicked) {
    LoginZeloTermsView* view = openView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isSignedIn());
    EXPECT_EQ(runningTimeline(view), "zelo_login_check");
    EXPECT_FALSE(UILayerMgr::instance()->contains(view)) << "a plain screen, outside the modal stack";
    EXPECT_FALSE(agreeEnabled(view));

    view->onCheck(nullptr);
    EXPECT_FALSE(agreeEnabled(view)) << "ticked but not read";
    // Takes the tick off again, so that the scroll below is tested with the box empty.
    view->onCheck(nullptr);

    scrollToEnd(view);
    EXPECT_TRUE(view->isReadAll());
    EXPECT_FALSE(agreeEnabled(view)) << "read but not ticked";
    view->onCheck(nullptr);
    EXPECT_TRUE(agreeEnabled(view));
    view->onCheck(nullptr);
    EXPECT_FALSE(agreeEnabled(view)) << "unticking disables again";

    // Ticked for the last time, so the scroll back to the top is checked with both conditions met:
    // what counts is having reached the end, not being there.
    view->onCheck(nullptr);
    scrollToTop(view);
    EXPECT_TRUE(view->isReadAll()) << "reaching the end once is enough";
    EXPECT_TRUE(agreeEnabled(view));
}

TEST_F(LoginZeloTermsViewTest, SignedInOnlyTheEndOfTheTextCountsAndTheBackdropIsIgnored) {
    signIn();
    LoginZeloTermsView* view = openView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isSignedIn());
    EXPECT_EQ(runningTimeline(view), "zelo_login_check_agree");
    view->onCheck(nullptr);
    EXPECT_FALSE(agreeEnabled(view)) << "the tick box does not matter";
    // Unticks the box before the scroll, which shows that the buttons become enabled without it.
    view->onCheck(nullptr);
    scrollToEnd(view);
    EXPECT_TRUE(agreeEnabled(view));

    // The same call closes the view before the sign-in, as the test of the closers shows.
    view->onBg();
    EXPECT_TRUE(isShown(view));
}

TEST_F(LoginZeloTermsViewTest, TheCellShowsTheTextOfTheSignInState) {
    // The order matters: signIn stays in force once called, so the signed-out round has to come
    // first.
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn);
        if (signedIn) signIn();
        LoginZeloTermsViewItem* item = LoginZeloTermsViewItem::createByCCB();
        ASSERT_NE(item, nullptr);
        auto* before = CommonUtil::getChildByName<UITextLabel>(item, "lbl_text_1");
        auto* after = CommonUtil::getChildByName<UITextLabel>(item, "lbl_text_2");
        ASSERT_TRUE(before && after);
        EXPECT_EQ(before->isVisible(), !signedIn);
        EXPECT_EQ(after->isVisible(), signedIn);
        UITextLabel* shown = signedIn ? after : before;
        EXPECT_EQ(shown->getString(), longText(signedIn ? "after" : "before"));
        // The list takes its scroll length from this rectangle, so it has to follow the text that
        // is visible and not the hidden one.
        EXPECT_EQ(item->getItemRect().size, shown->getContentSize());
        EXPECT_GT(item->getItemRect().size.height, 180.f) << "taller than the list";
    }
}

TEST_F(LoginZeloTermsViewTest, TickingTwiceRestoresBothPictures) {
    LoginZeloTermsView* view = openView();
    ASSERT_NE(view, nullptr);
    engine::MenuItemSprite* box = button(view, "btn_check");
    engine::Texture2D* unchecked = imageTexture(box->getNormalImage());
    engine::Texture2D* checked = imageTexture(box->getSelectedImage());
    ASSERT_TRUE(unchecked && checked);
    // If both pictures were the same texture, the swap checked below could not be seen.
    ASSERT_NE(unchecked, checked);
    view->onCheck(nullptr);
    EXPECT_EQ(imageTexture(box->getNormalImage()), checked);
    EXPECT_EQ(imageTexture(box->getSelectedImage()), unchecked);
    view->onCheck(nullptr);
    EXPECT_EQ(imageTexture(box->getNormalImage()), unchecked);
    EXPECT_EQ(imageTexture(box->getSelectedImage()), checked);
}

TEST_F(LoginZeloTermsViewTest, AgreeingBeforeTheSignInStartsItAndStoresNothing) {
    LoginZeloTermsView* view = openView();
    ASSERT_NE(view, nullptr);
    // Neither read nor ticked, so the press must reach no handler. The SDK's empty call record
    // confirms it.
    button(view, "btn_agree")->activate();
    EXPECT_TRUE(isShown(view)) << "a disabled button does nothing";
    EXPECT_TRUE(sdk().calls().callsNamed("AuthManager::signIn").empty());

    scrollToEnd(view);
    view->onCheck(nullptr);
    button(view, "btn_agree")->activate();
    const auto signIns = sdk().calls().callsNamed("AuthManager::signIn");
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_EQ(signIns[0].arguments.at(0), "3");
    // Agreeing before the sign-in leaves the stored flag unset, even after the button was
    // accepted.
    EXPECT_FALSE(agreementOnDisk()) << "so the view opens again after the sign-in";
    EXPECT_TRUE(activity->calls().callsNamed("thirdPartySDKLogin").empty());
}

TEST_F(LoginZeloTermsViewTest, AgreeingAfterTheSignInWritesTheConsentThroughAndLogsIn) {
    signIn();
    LoginZeloTermsView* view = openView();
    ASSERT_NE(view, nullptr);
    scrollToEnd(view);
    button(view, "btn_ok")->activate();
    // The stored flag survives the reset, so the consent must have been flushed to disk when the
    // button was pressed, not merely set in memory.
    EXPECT_TRUE(agreementOnDisk());
    const auto logins = activity->calls().callsNamed("thirdPartySDKLogin");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].arguments.at(0), "zelo-user-5");
    // The account is already signed in, so agreeing goes straight to the login.
    EXPECT_TRUE(sdk().calls().callsNamed("AuthManager::signIn").empty());
}

TEST_F(LoginZeloTermsViewTest, CancelAndTheBackdropBeforeTheSignInCloseWithNothingStored) {
    // The lambdas capture nothing, which is what lets them be held as plain function pointers.
    const std::vector<void (*)(LoginZeloTermsView*)> closers{
        [](LoginZeloTermsView* view) { view->onCancel(nullptr); },
        [](LoginZeloTermsView* view) { view->onBg(); },
    };
    for (auto closer : closers) {
        LoginZeloTermsView* view = openView();
        ASSERT_NE(view, nullptr);
        // Closing takes the view off the scene, which may hold the last reference. Without this
        // one the checks below could read a destroyed view.
        const engine::RefPtr<LoginZeloTermsView> keep(view);
        closer(view);
        EXPECT_FALSE(isShown(view));
        EXPECT_FALSE(view->isOpen());
    }
    // Checked once after both rounds, because the lookup resets the game and would disturb a round
    // still to come.
    EXPECT_FALSE(agreementOnDisk());
    EXPECT_TRUE(sdk().calls().callsNamed("AuthManager::signIn").empty());
}

TEST_F(LoginZeloTermsViewTest, AViewCanBeOpenedAgainOnlyOnceClosed) {
    LoginZeloTermsView* view = openView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->open()) << "already open";
    view->onCancel(nullptr);
    // This is a second view and not the first one reopened, so its reading state starts from the
    // beginning.
    LoginZeloTermsView* again = openView();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isOpen());
    EXPECT_FALSE(again->isReadAll()) << "flags live as long as their view";
}

TEST_F(LoginZeloTermsViewTest, UnreadableLayoutsGiveNoViewAndZeroCells) {
    // The cell layout is broken first, while that of the view is still good. The view must open
    // all the same, with a cell of size zero.
    testkit::addLayoutFile(LoginZeloTermsViewItem::kLayoutFile, "not json");
    EXPECT_EQ(LoginZeloTermsViewItem::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Failed to load LoginZeloTermsViewItem."));
    LoginZeloTermsView* view = openView();
    ASSERT_NE(view, nullptr);
    auto* table = CommonUtil::getChildByName<LoginZeloTermsViewTable>(view, "table");
    EXPECT_EQ(table->getItemRect().size, engine::Size::ZERO);

    // This file can be read, but its root is a plain Layer and not the view's class, so creation
    // has to give null as well.
    testkit::addLayoutFile(LoginZeloTermsView::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(LoginZeloTermsView::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Failed to load LoginZeloTermsView."));
}

TEST_F(LoginZeloTermsViewTest, AReusedCellWithoutItsTextGivesNoCell) {
    LoginZeloTermsView* view = openView();
    ASSERT_NE(view, nullptr);
    auto* table = CommonUtil::getChildByName<LoginZeloTermsViewTable>(view, "table");
    engine::TableViewCell* cell = table->getTableView()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    // Strips the cell of its text item but leaves the cell itself in the table, so the reload gets
    // back a cell it cannot fill. The table has to notice the missing item and log it.
    cell->removeAllChildren();
    table->reload();  // the cell in use goes to the reuse queue and is asked again
    EXPECT_TRUE(engineLogContains("LoginZeloTermsViewItem is nullptr."));
}

}  // namespace
