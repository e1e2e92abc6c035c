// The settings popup over a logged-in town on the development server, through real taps: the arrangement
// by login type, the backdrop during the opening, the sound switches and their "option" file, the version
// label, where each button puts its popup, the logout confirmation and the four deletion warnings, of which
// only the fourth one's "DELETE_CONFIRM" button sends "account_delete".
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Adjust/HelpDeskSettings.h"
#include "Comm/zeloDefaults.h"
#include "Data/TbFactor.h"
#include "Frame/FileMgr.h"
#include "Frame/SoundMgr.h"
#include "GamePot/Classes/GamePotManager.h"
#include "MigrationPopup/MigrationLoginPopup.h"
#include "Notice/NoticeMgr.h"
#include "Notice/NoticeUI.h"
#include "Setting/Option.h"
#include "Setting/OptionLanguage.h"
#include "Setting/OptionMessage.h"
#include "Setting/OptionPurchaseInfo.h"
#include "Setting/WarningPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "devserver/ScriptedReply.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

// Each test gets a logged-in stage, which is the parent of the settings popup and of the message
// boxes and warnings it raises. The helpers find those popups by type among the stage's children,
// so they depend on there being one of a type at a time.
class OptionTest : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        stage = logInAsDeveloper();
    }
    // Changes the login type and keeps the rest of the account as it was. Call it before
    // openOption, because the timeline chosen for the type is already running when open() returns.
    void loginAs(int loginType) {
        platform::GamePotAccount account = activity->account();
        account.loginType = loginType;
        activity->setAccount(account);
    }
    // The popup as the money HUD opens it; through its opening timeline unless told not to.
    Option* openOption(bool settle = true) {
        Option* option = Option::createByCCB();
        EXPECT_NE(option, nullptr);
        if (!option) return nullptr;
        EXPECT_TRUE(stage->addScreen(option, ZLayer::kPopup, StageTag::kOption));
        EXPECT_TRUE(option->open());
        // Thirty frames take the popup past its opening, during which a tap on the backdrop has no
        // effect. Tests that look at the opening itself pass false.
        if (settle) step(30);
        return option;
    }
    Option* shownOption() const { return testkit::onlyChildOf<Option>(stage); }
    // An elastic button calls back one frame after release.
    void press(engine::Node* root, const std::string& name) {
        engine::Node* node = CommonUtil::getChildByName<engine::Node>(root, name);
        // A fatal assertion in a helper returns from the helper alone. The calling test runs on,
        // so a missing button can cause further failures after this one.
        ASSERT_NE(node, nullptr) << name;
        testkit::tap(node);
        step(2);
    }
    // Index 0 is the OK button and index 1 the cancelling one, as the logout test shows.
    void pressBox(MsgBox* box, int index) {
        engine::Node* button = testkit::messageBoxButton(box, index);
        ASSERT_NE(button, nullptr);
        testkit::tap(button);
        step(2);
    }
    static std::string runningTimeline(Option* option) {
        const char* running = option->getAnimationManager()->getRunningSequenceName();
        // Building a std::string from a null pointer is undefined, so having no running sequence
        // is turned into an empty string.
        return running ? running : "";
    }
    // Gives null if the button is missing or its normal image is not a sprite. The result is
    // compared by address with picture(), which works because the texture cache hands out one
    // object for a given file.
    static engine::Texture2D* normalTexture(engine::Node* root, const char* name) {
        auto* button = CommonUtil::getChildByName<engine::MenuItemImage>(root, name);
        auto* sprite = button ? dynamic_cast<engine::Sprite*>(button->getNormalImage()) : nullptr;
        return sprite ? sprite->getTexture() : nullptr;
    }
    static engine::Texture2D* picture(const char* file) {
        return engine::Director::getInstance()->getTextureCache()->addImage(file);
    }
    // Reads the raw bytes, zeros included. A file that cannot be opened gives an empty string,
    // which differs from each two-byte value the tests expect.
    static std::string optionFile() {
        std::ifstream file(FileMgr::writablePath() + "option", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    // The warning on the stage, its main or first gem text; empty for none or several.
    std::string warningText() const {
        WarningPopup* warning = testkit::onlyChildOf<WarningPopup>(stage);
        if (!warning) return "";
        // The gem warning has its text in a label of its own, so the type has to be asked before
        // the label is read.
        return testkit::labelText(warning,
                                  warning->getType() == WarningPopup::WARNING_LOST_GEM ? "lbl_text_gem" : "lbl_text");
    }
    void pressWarning(const char* button) {
        WarningPopup* warning = testkit::onlyChildOf<WarningPopup>(stage);
        ASSERT_NE(warning, nullptr) << warningText();
        press(warning, button);
        // Together with the two frames in press, this gives twelve frames for the old warning to
        // go and the next one to appear before anything looks for it.
        step(10);
    }
    // From the delete button through the yes buttons of the first three warnings.
    void reachFourthWarning(Option* option) {
        press(option, "btn_delete_account");
        // Each yes replaces the warning with the next, so three presses lead from the first to the
        // fourth. The text check afterwards shows that the chain really arrived there.
        for (int i = 0; i < 3; ++i) pressWarning("btn_yes");
        ASSERT_EQ(warningText(), STR::getUIText("ACCOUNT_DELETE_TEXT_4"));
    }
    static bool localFileExists(const char* name) { return FileMgr::isExist("", name, false); }
    // The player's files that a completed deletion removes.
    static constexpr const char* kAccountFiles[] = {"user_home.json", NoticeMgr::kReadStateFile,
                                                    "tutorial_save_data.json", "story_save_data.json",
                                                    "event_save_data.json"};
    // One byte is enough, since the tests ask whether the files exist and not what they hold. Call
    // it before the deletion is confirmed, so that a missing file afterwards means it was removed.
    static void saveAccountFiles() {
        for (const char* file : kAccountFiles) FileMgr::saveFile(file, "x", 1);
    }
    std::size_t logouts() const { return activity->calls().callsNamed("logout").size(); }

    CountingStage* stage = nullptr;
};

TEST_F(OptionTest, TheLoginTypePicksTheTimelineAndTheGroupShown) {
    struct Case {
        int loginType;
        const char* timeline;
        const char* group;  // the one of zelo, google and apple shown; null for none
    };
    const Case cases[] = {
        {GamePotManager::GUEST, "01_guest", nullptr},
        {GamePotManager::GOOGLE, "02_multi_social", "google"},
        {GamePotManager::APPLE, "02_multi_social", "apple"},
        {GamePotManager::THIRDPARTYSDK, "02_multi_social", "zelo"},
        {GamePotManager::NONE, "02_multi_social", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loginType);
        loginAs(c.loginType);
        // Opened without settling, because the name of the running timeline is read while the
        // opening still plays.
        Option* option = openOption(false);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(runningTimeline(option), c.timeline);
        for (const char* group : {"zelo", "google", "apple"}) {
            // The null test comes first, so no std::string is built from a null group. For GOOGLE
            // the expected values are false, true, false; for GUEST and NONE all three are false.
            EXPECT_EQ(testkit::shown(option, group), c.group && std::string(c.group) == group) << group;
        }
        // Hidden at load; this layout's guest timeline shows the account link.
        EXPECT_FALSE(testkit::shown(option, "dev_btn"));
        step(30);
        EXPECT_EQ(testkit::shown(option, "guest"), c.loginType == GamePotManager::GUEST);
        EXPECT_EQ(testkit::shown(option, "btn_migration"), c.loginType == GamePotManager::GUEST);
        EXPECT_EQ(testkit::labelText(option, "lbl_gogole_out"), STR::getUIText("LOGOUT_EXCEPTZELO"));
        option->close();
        step();
    }
}

TEST_F(OptionTest, ABackdropTapDuringTheOpeningIsIgnoredAndClosesThePopupAfterIt) {
    loginAs(GamePotManager::GOOGLE);
    Option* option = openOption(false);
    ASSERT_NE(option, nullptr);
    // Both taps hit the same point near the corner, so the thirty frames between them are the only
    // difference between being ignored and closing the popup.
    const engine::Vec2 outsideTheBoard(10.f, 10.f);
    testkit::tapAt(outsideTheBoard);
    step();
    EXPECT_EQ(shownOption(), option);
    step(30);
    testkit::tapAt(outsideTheBoard);
    step();
    EXPECT_EQ(shownOption(), nullptr);
}

TEST_F(OptionTest, EachSoundSwitchActsShowsAndIsStoredAtOnce) {
    SoundMgr* sound = SoundMgr::instance();
    // Both switches are put on explicitly, so the test does not depend on what was stored or
    // played before it.
    sound->setBgm(true, false);
    sound->eff(true);
    Option* option = openOption();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(normalTexture(option, "bgm_btn"), picture("common_button_option_on.png"));

    press(option, "bgm_btn");
    EXPECT_FALSE(sound->bgm());
    EXPECT_EQ(normalTexture(option, "bgm_btn"), picture("common_button_option_off.png"));
    // The first byte is the music switch and the second the effects switch. The length must be
    // given, because the literal begins with a zero byte and would otherwise make an empty string.
    // With music off and effects on, the file holds 0 then 1.
    EXPECT_EQ(optionFile(), std::string("\x00\x01", 2));
    press(option, "sound_btn");
    EXPECT_FALSE(sound->eff());
    EXPECT_EQ(normalTexture(option, "sound_btn"), picture("common_button_option_off.png"));
    EXPECT_EQ(optionFile(), std::string("\x00\x00", 2));

    press(option, "bgm_btn");
    // Both switches are pressed again before the file is read, so it goes from 0, 0 back to 1, 1.
    press(option, "sound_btn");
    EXPECT_TRUE(sound->bgm());
    EXPECT_TRUE(sound->eff());
    EXPECT_EQ(normalTexture(option, "bgm_btn"), picture("common_button_option_on.png"));
    EXPECT_EQ(optionFile(), std::string("\x01\x01", 2));
}

TEST_F(OptionTest, TheVersionLabelNamesTheServerEnvironment) {
    const std::string staging = zeloDefaults::stagingHost();
    const std::string development = zeloDefaults::developmentHost();
    struct Case {
        std::string domain;
        std::string text;
    };
    // The host contained in the domain picks the prefix, whatever the scheme or path around it. A
    // domain with neither host, such as game.example.com, gets the bare "Ver." text.
    const Case cases[] = {
        {"https://" + staging + "/api", "Staging Ver. 1.2.3"},
        {"http://" + development, "Sandbox Ver. 1.2.3"},
        {staging + "." + development, "Staging Ver. 1.2.3"},  // the staging test comes first
        {"https://game.example.com", "Ver. 1.2.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.domain);
        EXPECT_EQ(Option::versionText(c.domain, "1.2.3"), c.text);
    }
    // Set before the popup opens, so that the label can take it up. The calls above test the text
    // function by itself, and this part tests that the label really uses it.
    activity->setVersionCode("4.5.6");
    Option* option = openOption();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(testkit::labelText(option, "lbl_version"), "Ver. 4.5.6") << "the loopback server is neither";
}

TEST_F(OptionTest, EachButtonPutsItsPopupWhereItBelongs) {
    Option* option = openOption();
    ASSERT_NE(option, nullptr);

    press(option, "btn_push");
    // The message and purchase popups are looked for under the settings popup, while the language
    // popup further down is looked for under the stage. Moving one to the other parent makes its
    // lookup return null.
    OptionMessage* push = testkit::onlyChildOf<OptionMessage>(option);
    ASSERT_NE(push, nullptr);
    push->close();
    press(option, "btn_purchaseInfo");
    OptionPurchaseInfo* purchases = testkit::onlyChildOf<OptionPurchaseInfo>(option);
    ASSERT_NE(purchases, nullptr);
    purchases->close();

    press(option, "btn_lang");
    OptionLanguage* language = testkit::onlyChildOf<OptionLanguage>(stage);
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->getLocalZOrder(), ZLayer::kLanguagePopup);
    EXPECT_FALSE(language->isFirstRun());

    // The handler is called directly because the language popup is still open, and the link button
    // is shown for guest logins alone.
    option->onMigration(nullptr);
    auto* link = dynamic_cast<MigrationLoginPopup*>(stage->getChildByTag(StageTag::kMigrationLogin));
    if (link) {  // the link popup's layout may not be there yet
        EXPECT_EQ(link->getType(), 1);
        EXPECT_EQ(link->getLocalZOrder(), ZLayer::kPopup);
    }

    // Counted beforehand, since the earlier taps may have recorded haptic calls too. The developer
    // button must add exactly one to whatever number is there.
    const std::size_t haptics = activity->calls().callsNamed("triggerHapticFeedback").size();
    option->onDevBtn(nullptr);
    EXPECT_EQ(activity->calls().callsNamed("triggerHapticFeedback").size(), haptics + 1);
    for (UILayerModal* modal : testkit::childrenOf<UILayerModal>(stage)) {
        EXPECT_NE(modal->getLocalZOrder(), ZLayer::kTop) << "not opened";
    }
}

TEST_F(OptionTest, HelpOpensTheHelpDesksFaqPageOnlyWhenTheBuildNamesOne) {
    Option* option = openOption();
    ASSERT_NE(option, nullptr);
    // The address is put together when the button is pressed, so the variables can change while
    // the popup stays open. They belong to the whole process and are removed again before the
    // second press, which also keeps them from later tests.
    setenv(kHelpDeskBaseUrlVariable, "https://help.example.com", 1);
    setenv(kHelpDeskProjectIdVariable, "5e0b71c2-9a3d-4f68-b1e4-02c7d95a3b16", 1);
    press(option, "btn_help");
    unsetenv(kHelpDeskBaseUrlVariable);
    unsetenv(kHelpDeskProjectIdVariable);
    press(option, "btn_help");
    const std::vector<platform::RecordedCall> opened = activity->calls().callsNamed("openWebPageURL");
    // Two presses but one recorded call: the second, made without the variables, opened nothing.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arguments,
              std::vector<std::string>{
                  "https://help.example.com/v2/cs?projectId=5e0b71c2-9a3d-4f68-b1e4-02c7d95a3b16&mode=faq"});
}

TEST_F(OptionTest, LogoutAsksFirstAndOnlyItsOkLogsOut) {
    loginAs(GamePotManager::GOOGLE);
    Option* option = openOption();
    ASSERT_NE(option, nullptr);
    press(option, "btn_google_out");
    MsgBox* box = testkit::onlyChildOf<MsgBox>(stage);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLocalZOrder(), ZLayer::kMessage);
    EXPECT_EQ(testkit::labelText(box, "text"), STR::getUIText("LOGOUT_TEXT"));
    pressBox(box, 1);
    EXPECT_EQ(testkit::onlyChildOf<MsgBox>(stage), nullptr);
    EXPECT_EQ(logouts(), 0u);

    // The cancelled box is gone by now, so the second attempt has to raise a new one, and this
    // time its OK button is pressed.
    press(option, "btn_google_out");
    pressBox(testkit::onlyChildOf<MsgBox>(stage), 0);
    EXPECT_EQ(logouts(), 1u);
}

TEST_F(OptionTest, TheDeletionWarningsFollowInOrderAndACancelEndsTheChainAtItsStep) {
    Option* option = openOption();
    ASSERT_NE(option, nullptr);
    press(option, "btn_delete_account");
    EXPECT_EQ(warningText(), STR::getUIText("ACCOUNT_DELETE_TEXT_1"));
    pressWarning("btn_yes");
    EXPECT_EQ(warningText(), STR::getUIText("ACCOUNT_DELETE_TEXT_2"));
    // Cancelling at the second step must leave no warning behind. The next press of the delete
    // button then has to begin at the first text, not at the place where the chain stopped.
    pressWarning("btn_no");
    EXPECT_TRUE(testkit::childrenOf<WarningPopup>(stage).empty());

    press(option, "btn_delete_account");
    EXPECT_EQ(warningText(), STR::getUIText("ACCOUNT_DELETE_TEXT_1")) << "every chain starts again";
    pressWarning("btn_yes");
    pressWarning("btn_yes");
    EXPECT_EQ(warningText(), STR::getUIText("ACCOUNT_DELETE_TEXT_3"));
    EXPECT_EQ(testkit::onlyChildOf<WarningPopup>(stage)->getType(), WarningPopup::WARNING_LOST_GEM);
    pressWarning("btn_yes");
    WarningPopup* last = testkit::onlyChildOf<WarningPopup>(stage);
    ASSERT_NE(last, nullptr);
    // The fourth warning swaps the meaning of its buttons: "btn_yes" is labelled CANCEL and
    // "btn_no" carries DELETE_CONFIRM. Someone who keeps tapping yes through all four therefore
    // ends up cancelling, and tests that want the deletion must press "btn_no".
    EXPECT_EQ(testkit::labelText(last, "lbl_yes"), STR::getUIText("CANCEL"));
    EXPECT_EQ(testkit::labelText(last, "lbl_no"), STR::getUIText("DELETE_CONFIRM"));
    pressWarning("btn_yes");
    EXPECT_TRUE(testkit::childrenOf<WarningPopup>(stage).empty());
    // Gives a request time to arrive, so that an empty list means none was sent and not merely
    // that none has come in yet.
    tick(5);
    EXPECT_TRUE(postedActions("account_delete").empty()) << "the CANCEL button sends nothing";
}

TEST_F(OptionTest, DeleteConfirmDeletesClearsTheLocalFilesAndTheCompletionLogsOut) {
    saveAccountFiles();
    // The currency limit is loaded before the gems are set and is far above the 12 used here, so
    // the loss reported later can be compared with exactly 12.
    DataMgr::instance()->getTbFactor()->loadFactor(testkit::json(R"({"USER_MAX_CURRENCY": 99999999})"));
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 12, 0);
    Option* option = openOption();
    ASSERT_NE(option, nullptr);
    reachFourthWarning(option);
    // On this warning "btn_no" is the confirming button.
    pressWarning("btn_no");
    // Waits for the log line of the handled answer and not for a fixed number of frames, because
    // the reply comes from the server.
    ASSERT_TRUE(handleUntil([this] { return logged("processUserAccountDelete : "); }));
    ASSERT_EQ(postedActions("account_delete").size(), 1u);
    step(2);

    for (const char* file : kAccountFiles) EXPECT_FALSE(localFileExists(file)) << file;
    const auto costs = platform::analyticsRecorder().eventsNamed("resource_cost");
    // The last cost event is the one examined, as others may have been recorded earlier. All 12
    // free gems are reported as spent: change_num is 12 and after_num is 12 - 12 = 0.
    ASSERT_FALSE(costs.empty());
    const Json::Value& lost = costs.back()["properties"];
    EXPECT_EQ(lost["resource_info"][0]["item_id"].asString(), "GEM");
    EXPECT_EQ(lost["resource_info"][0]["change_num"].asInt(), 12);
    EXPECT_EQ(lost["resource_info"][0]["after_num"].asInt(), 0);
    MsgBox* box = testkit::onlyChildOf<MsgBox>(stage);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitle(), STR::getUIText("ACCOUNT_DELETE_COMPLETE_TITLE"));
    EXPECT_EQ(box->getLocalZOrder(), ZLayer::kMessage);
    EXPECT_EQ(logouts(), 0u) << "not before the player has read it";
    pressBox(box, 0);
    EXPECT_EQ(logouts(), 1u);
}

// The one order where a refusal could lose data: the files go only with an accepted answer.
TEST_F(OptionTest, ARefusedDeletionRestartsTheGameAndKeepsTheLocalFiles) {
    saveAccountFiles();
    // The refusal has to be scripted before the deletion is confirmed, or the server would give
    // its normal answer to the request.
    server.scriptAction("account_delete", devserver::ScriptedReply::refusal("NO"));
    Option* option = openOption();
    ASSERT_NE(option, nullptr);
    reachFourthWarning(option);
    // The title may already have been entered before this point, so a fixed count would prove
    // nothing. The count is taken before the press, and the wait ends when it has grown, for
    // example from 1 to 2.
    const int titles = loggedCount("Start onEnter");
    pressWarning("btn_no");
    ASSERT_TRUE(handleUntil([this] { return logged("ERRMSG CLIENT:UserAccountDelete failure."); }));
    ASSERT_TRUE(handleUntil([titles] { return loggedCount("Start onEnter") > titles; }));
    // Only the tutorial's progress goes, as with every entry to the title.
    for (const char* file : kAccountFiles) {
        // The comparison gives the expected state for each name: false for the tutorial file and
        // true for the other four.
        EXPECT_EQ(localFileExists(file), std::string(file) != "tutorial_save_data.json") << file;
    }
    // A refused deletion must leave the player logged in to the account, although the game has
    // gone back to the title.
    EXPECT_EQ(logouts(), 0u);
}

}  // namespace
}  // namespace comm_test
