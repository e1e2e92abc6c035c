/*
 * Runs the settings popup from layout loading to the actions behind its buttons. Loading binds the
 * members, then onNodeLoaded fills the texts, hides the login groups and sets the sound switches;
 * open later picks the timeline and shows the group of the current login. Sub-popups go either
 * under this popup or onto the town stage, and the stage ones are dropped quietly when there is no
 * stage. Logout and account deletion wait for an answer in a box on the stage, whose callbacks
 * hold a reference to this popup. The deletion chain keeps its place in _deletionStep between
 * those callbacks.
 */
#include "Setting/Option.h"

#include <iterator>

#include "Adjust/ApiCaller.h"
#include "Adjust/HelpDeskSettings.h"
#include "Comm/Comm.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "GamePot/Classes/GamePotManager.h"
#include "MigrationPopup/MigrationLoginPopup.h"
#include "Setting/OptionDev.h"
#include "Setting/OptionLanguage.h"
#include "Setting/OptionMessage.h"
#include "Setting/OptionPurchaseInfo.h"
#include "Setting/SwitchTextures.h"
#include "Setting/WarningPopup.h"
#include "Town/StageTown.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItemImage.h"

namespace {

// One warning of the deletion chain; empty keys keep the layout's texts.
struct DeletionWarning {
    // Passed unchanged to WarningPopup::createWithFormat; the four strings after it go through
    // uiText first.
    WarningPopup::WarningType type;
    const char* text;
    const char* text2;
    // The captions are text keys like the two above, looked up when the warning is built, so they
    // appear in the language in force at that moment. The pointers must not be null, since uiText
    // reads their first character.
    const char* yesCaption;
    const char* noCaption;
};

// By step. The last one swaps the roles: its yes button only closes, its no button deletes.
constexpr DeletionWarning kDeletionWarnings[] = {
    {WarningPopup::WARNING_DELETE, "ACCOUNT_DELETE_TEXT_1", "", "", ""},
    {WarningPopup::WARNING_DELETE, "ACCOUNT_DELETE_TEXT_2", "", "", ""},
    {WarningPopup::WARNING_LOST_GEM, "ACCOUNT_DELETE_TEXT_3", "ACCOUNT_DELETE_QUESTION", "", ""},
    {WarningPopup::WARNING_DELETE_LAST, "ACCOUNT_DELETE_TEXT_4", "", "CANCEL", "DELETE_CONFIRM"},
};
// Steps count from 0, so a last step of 3 needs four rows. Adding a row without raising
// kLastDeletionStep stops the build, which keeps the index in deleteAccountProcess within the
// table.
static_assert(std::size(kDeletionWarnings) == Option::kLastDeletionStep + 1);

// An empty key gives an empty string without asking the text table; that is how a row of
// kDeletionWarnings says "no text of its own".
std::string uiText(const char* key) { return *key ? STR::getUIText(key) : ""; }

// The check for an empty fragment matters because find reports an empty string at position 0 of
// any text. Without it a build with no staging host would label every server as staging.
bool contains(const std::string& text, const char* fragment) {
    return *fragment && text.find(fragment) != std::string::npos;
}

}  // namespace

Option* Option::createByCCB() { return LayoutScreen::read<Option, OptionLoader>(); }

// The host is searched for anywhere in the address, so a scheme, port or path around it does no
// harm. With version "1.2.0" the staging host gives "Staging Ver. 1.2.0", the development host
// "Sandbox Ver. 1.2.0" and any other address "Ver. 1.2.0". Staging is tested first and wins if
// both hosts match.
std::string Option::versionText(const std::string& serverDomain, const std::string& version) {
    std::string prefix;
    if (contains(serverDomain, zeloDefaults::stagingHost())) {
        prefix = "Staging ";
    } else if (contains(serverDomain, zeloDefaults::developmentHost())) {
        prefix = "Sandbox ";
    }
    return prefix + "Ver. " + version;
}

// An empty result is the signal onHelp relies on to open nothing, so the base address is tested
// before the path and the project id are joined to it.
std::string Option::helpPageUrl() {
    const std::string base = helpDeskBaseUrl();
    if (base.empty()) return "";
    return base + "/v2/cs?projectId=" + helpDeskProjectId() + "&mode=faq";
}

// --- open and close ----------------------------------------------------------------------------------------

bool Option::open() {
    // The base goes first: when it refuses, neither the timeline nor the login groups are touched.
    if (!UILayerModal::open()) return false;
    const int loginType = GamePotManager::instance()->getLoginType();
    // Only the guest login has a timeline of its own. Every other value takes the social one, even
    // a type that showLoginGroup does not know.
    const char* timeline = loginType == GamePotManager::GUEST ? kGuestTimeline : kSocialTimeline;
    GameLog::info("Option::open : login type %d, %s", loginType, timeline);
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), timeline);
    // onNodeLoaded has hidden all four groups, so this shows the one that fits. It needs the login
    // type as it is at opening, not at loading.
    showLoginGroup(loginType);
    return true;
}

// Shows at most one group and hides none; it counts on the groups being hidden beforehand. A new
// login type needs a case here, or its player sees no group unless the timeline shows one.
void Option::showLoginGroup(int loginType) {
    switch (loginType) {
        case GamePotManager::GOOGLE: CommonUtil::setVisible(google, true); break;
        case GamePotManager::APPLE: CommonUtil::setVisible(apple, true); break;
        case GamePotManager::THIRDPARTYSDK: CommonUtil::setVisible(zelo, true); break;
        default: break;  // the guest's group is the timeline's alone
    }
}

void Option::onBg() {
    // A tap on the background during a timeline is dropped, not kept for later. The close button
    // has no such test and closes at once.
    if (isAnyTimelineRunning()) return;
    close();
}

void Option::onClose(engine::Ref*) { close(); }

// --- sub-popups --------------------------------------------------------------------------------------------

void Option::onLangBtn(engine::Ref*) {
    // The language popup goes onto the stage in its own layer, not under this popup as the push
    // and purchase popups do. If it fails to load, there is no stage or the stage refuses it, the
    // press has no effect.
    OptionLanguage* popup = OptionLanguage::createByCCB();
    StageTown* stage = StageTown::instance();
    if (!popup || !stage || !stage->addScreen(popup, ZLayer::kLanguagePopup)) return;
    popup->open();
    // Passive mode is set after open, on a popup that is already on the stage.
    popup->setPassiveMode();
}

// Expects a popup that is not null and has no parent yet; both callers test for null first. It is
// added before it is opened, and as a child it leaves the scene together with the settings.
void Option::openChild(UILayerModal* popup) {
    addChild(popup);
    popup->open();
}

void Option::onPush(engine::Ref*) {
    OptionMessage* popup = OptionMessage::createByCCB();
    if (!popup) {
        GAME_FAILED_CHECK("MessageOption loading failed.");
        return;
    }
    openChild(popup);
}

void Option::onPurchase(engine::Ref*) {
    if (OptionPurchaseInfo* popup = OptionPurchaseInfo::createByCCB()) openChild(popup);
}

void Option::onNotice(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->openNoticeUI(true);
}

void Option::onHelp(engine::Ref*) {
    const std::string url = helpPageUrl();
    // Without a help desk the press only leaves a line in the log; no web page is opened with an
    // empty address.
    if (url.empty()) {
        GameLog::error("Option::onHelp: the build names no help desk");
        return;
    }
    ApiCaller::getInstance()->showWebPage(url);
}

// --- sound switches: in effect and stored at once ----------------------------------------------------------

void Option::onBGM(engine::Ref*) {
    SoundMgr* sound = SoundMgr::instance();
    // The new state is the opposite of what the sound manager holds, not of what the button shows.
    // The button is then set from the manager's answer, so the two agree even if the manager did
    // not take the change. Saving comes last in order to store the new state.
    sound->setBgm(!sound->bgm(), false);
    SwitchTextures::toggleBtn(bgm_btn, sound->bgm());
    FileMgr::saveSoundOption();
}

void Option::onEffect(engine::Ref*) {
    SoundMgr* sound = SoundMgr::instance();
    // Here eff with an argument sets the effects switch and eff without one reads it. The order is
    // the same as for the music: change, show, save.
    sound->eff(!sound->eff());
    SwitchTextures::toggleBtn(sound_btn, sound->eff());
    FileMgr::saveSoundOption();
}

// --- logout ------------------------------------------------------------------------------------------------

void Option::onLOZelo(engine::Ref*) {
    SoundMgr::instance()->playEff("ui_button.mp3", false);
    logoutPopup();
}

void Option::onLOGoogle(engine::Ref*) { logoutPopup(); }

void Option::onLOGuest(engine::Ref*) { logoutPopup(); }

void Option::on_LOApple(engine::Ref*) { logoutPopup(); }

void Option::onLogout(engine::Ref*) { logoutPopup(); }

// All five logout handlers end here, so no button of this popup signs out without the question.
// Nothing is signed out when the box cannot be made or there is no stage.
void Option::logoutPopup() {
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("LOGOUT_TEXT"), MsgBox::TYPE_OK_CANCEL);
    StageTown* stage = StageTown::instance();
    if (!box || !stage) return;
    // The box may outlive this popup; its callback holds it.
    engine::RefPtr<Option> self(this);
    // The first callback belongs to OK and the second to cancel, which has nothing to do and is
    // null. It is set before the box is shown, so an early press already finds it.
    box->setSelector(engine::CallFunc::create([self] { self->logout(); }), nullptr);
    if (stage->addScreen(box, ZLayer::kMessage)) box->open();
}

void Option::logout() { GamePotManager::instance()->logout(); }

// --- account link ------------------------------------------------------------------------------------------

void Option::onMigration(engine::Ref*) { openMigration(1); }

void Option::onZeloLogin(engine::Ref*) { openMigration(2); }

// The two link buttons differ only in the kind they pass: 1 from onMigration, 2 from onZeloLogin.
// The kind is set before open so that the popup has it when it opens, and the stage tag lets other
// code find the popup.
void Option::openMigration(int kind) {
    MigrationLoginPopup* popup = MigrationLoginPopup::createByCCB();
    StageTown* stage = StageTown::instance();
    if (!popup || !stage || !stage->addScreen(popup, ZLayer::kPopup, StageTag::kMigrationLogin)) return;
    popup->setType(kind);
    popup->open();
}

// --- account deletion --------------------------------------------------------------------------------------

void Option::onDeleteAccount(engine::Ref*) {
    // Every press starts the chain from the first warning, even if an earlier run was given up at
    // a later step.
    _deletionStep = 0;
    deleteAccountProcess();
}

// Each call shows one warning and then returns; the chain goes on only when the player answers.
// Pressing delete shows row 0 and leaves the counter at 1, yes then shows row 1, and so on until
// row 3 leaves it at 4. Only the no button of row 3 leads to deleteAccount.
void Option::deleteAccountProcess() {
    // After the last warning the counter is 4, past the table, so a further call must end here
    // before the row is read.
    if (_deletionStep > kLastDeletionStep) return;
    const DeletionWarning& step = kDeletionWarnings[_deletionStep];
    WarningPopup* warning = WarningPopup::createWithFormat(step.type, uiText(step.text), uiText(step.text2),
                                                           uiText(step.yesCaption), uiText(step.noCaption));
    StageTown* stage = StageTown::instance();
    if (warning && stage && stage->addScreen(warning, ZLayer::kPopup)) {
        engine::RefPtr<Option> self(this);
        // The callbacks must follow the captions of the table. In the last row the no button reads
        // as the delete confirmation, so the action moves to the second argument and yes gets
        // null. Changing the captions alone would put the deletion behind the wrong button.
        if (_deletionStep == kLastDeletionStep) {
            warning->setSelector(nullptr, engine::CallFunc::create([self] { self->deleteAccount(); }));
        } else {
            warning->setSelector(engine::CallFunc::create([self] { self->deleteAccountProcess(); }), nullptr);
        }
        warning->open();
    }
    // The callbacks run after this line and read the counter afresh, so yes on one warning brings
    // up the next one and not the same again.
    ++_deletionStep;
}

void Option::deleteAccount() { Comm::instance()->userAccountDelete(); }

// --- developer menu ----------------------------------------------------------------------------------------

// Added, not opened: the menu shows itself. Builds without the developer screens add nothing.
void Option::onDevBtn(engine::Ref*) {
#ifdef PELLMOOR_DEVELOPER_SCREENS
    OptionDev* menu = OptionDev::createByCCB();
    if (StageTown* stage = StageTown::instance(); menu && stage) stage->addScreen(menu, ZLayer::kTop);
#endif
    // Outside the conditional block, so the button gives haptic feedback in builds without the
    // menu too.
    ApiCaller::getInstance()->triggerHapticFeedback();
}

// --- layout ------------------------------------------------------------------------------------------------

bool Option::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The quoted names must match those in the layout letter for letter, including odd ones such
    // as "lbl_gogole_out". A name not claimed here is offered to the modal base.
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_lang", lbl_lang)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_push", lbl_push)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_notice", lbl_notice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_help", lbl_help)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_purchaseInfo", lbl_purchaseInfo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_bgm", lbl_bgm)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_sound", lbl_sound)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "bgm_btn", bgm_btn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sound_btn", sound_btn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "zelo", zelo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "google", google)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "guest", guest)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "apple", apple)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_zelo_out", lbl_zelo_out)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_gogole_out", lbl_gogole_out)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_guest_out", lbl_guest_out)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_apple_out", lbl_apple_out)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_migration", lbl_migration)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_zelo_login", lbl_zelo_login)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "dev_btn", dev_btn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_logout", btn_logout)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_migration", btn_migration)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler Option::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // Joins the selector names of the layout to the handlers. The names are the layout's own, so
    // "on_gogle" must stay as it is even though the handler is spelled differently. A new button
    // needs an entry here as well as its handler.
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(Option::onClose)},
                                   {"on_lang", menu_selector(Option::onLangBtn)},
                                   {"on_push", menu_selector(Option::onPush)},
                                   {"on_notice", menu_selector(Option::onNotice)},
                                   {"on_help", menu_selector(Option::onHelp)},
                                   {"on_purchaseInfo", menu_selector(Option::onPurchase)},
                                   {"on_bgm_btn", menu_selector(Option::onBGM)},
                                   {"on_sound_btn", menu_selector(Option::onEffect)},
                                   {"on_zelo", menu_selector(Option::onLOZelo)},
                                   {"on_gogle", menu_selector(Option::onLOGoogle)},
                                   {"on_guest", menu_selector(Option::onLOGuest)},
                                   {"on_apple", menu_selector(Option::on_LOApple)},
                                   {"on_logout", menu_selector(Option::onLogout)},
                                   {"on_migration", menu_selector(Option::onMigration)},
                                   {"on_zelo_login", menu_selector(Option::onZeloLogin)},
                                   {"on_delete_account", menu_selector(Option::onDeleteAccount)},
                                   {"on_dev_btn", menu_selector(Option::onDevBtn)}});
}

void Option::fillLabels() {
    CommonUtil::setString(lbl_bgm, STR::getUIText("BGM"));
    CommonUtil::setString(lbl_sound, STR::getUIText("SOUNDEFFECT"));
    CommonUtil::setString(lbl_lang, STR::getUIText("LANGUAGE"));
    CommonUtil::setString(lbl_push, STR::getUIText("NOTIFICATIONS"));
    CommonUtil::setString(lbl_notice, STR::getUIText("NOTICE"));
    CommonUtil::setString(lbl_help, STR::getUIText("HELP"));
    CommonUtil::setString(lbl_purchaseInfo, STR::getUIText("PURCHASE_INFORMATION"));
    // The four login groups each have their own logout label, and all of them take the same text.
    for (engine::Label* label : {lbl_zelo_out, lbl_gogole_out, lbl_guest_out, lbl_apple_out}) {
        CommonUtil::setString(label, STR::getUIText("LOGOUT_EXCEPTZELO"));
    }
    CommonUtil::setString(lbl_migration, STR::getUIText("LINK_ACCOUNT"));
    CommonUtil::setString(lbl_zelo_login, STR::getUIText("LOGIN_ZELO"));
}

// Needs the members already bound, as it works through them. It reads the sound state but not the
// login type, which is left to open.
void Option::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Only the layout's timelines show these again.
    CommonUtil::setVisible(dev_btn, false);
    CommonUtil::setVisible(btn_migration, false);
    fillLabels();
    // Hidden here so that open can start from a clean state and show just one of them.
    for (engine::Node* group : {zelo, google, guest, apple}) CommonUtil::setVisible(group, false);
    const SoundMgr* sound = SoundMgr::instance();
    // The pictures are set from the stored switches without changing them, so loading the popup
    // saves nothing.
    SwitchTextures::toggleBtn(bgm_btn, sound->bgm());
    SwitchTextures::toggleBtn(sound_btn, sound->eff());
    // The version label is not a bound member; it is looked up by name in the loaded tree.
    CommonUtil::setStringByName(
        this, "lbl_version",
        versionText(EnvMgr::instance()->getGameServerDomain(), ApiCaller::getInstance()->getBundleShortVersion()));
}
