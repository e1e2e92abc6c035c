/*
 * Builds the developer menu and carries out its test actions. Two of them, the level reset and the
 * language change, end in reloadTown, which removes the menu and loads the town afresh. The reset
 * runs its request on a worker thread while a scheduled check on the menu waits for the end, so
 * the worker never touches the scene. The destructor stops and joins that worker before the menu's
 * members go.
 */
#include "Setting/OptionDev.h"

#ifdef PELLMOOR_DEVELOPER_SCREENS
#include "Comm/zeloDefaults.h"
#include "Data/DataMgr.h"
#include "Data/StaticDataDownload.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/GameServices.h"
#include "Frame/STR.h"
#include "Pennant/Classes/PennantManager.h"
#include "Setting/Option.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/HttpGet.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"

namespace {

// One key for both schedule and unschedule; with two different strings the check would go on after
// the reset had ended.
constexpr const char* kWatchKey = "OptionDev::watchReset";

// The answer is not read.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

}  // namespace

OptionDev* OptionDev::createByCCB() {
    // The menu holds only the engine's kinds.
    auto* menu = LayoutFile::readWithEngineLoaders<OptionDev>(kLayoutFile, {{kClassName, OptionDevLoader::loader()}});
    // A failed load is reported under the layout class name and ends in null, which
    // Option::onDevBtn tests for before adding the menu.
    if (!menu) {
        LayoutScreen::reportLoadingFailed(kClassName);
        return nullptr;
    }
    // The opening timeline starts at creation, since the menu has no open method that could do it
    // later. A layout without an animation manager is shown as it is.
    if (menu->getAnimationManager()) menu->runTimeline(kOpenTimeline);
    return menu;
}

OptionDev::~OptionDev() {
    // The stop comes before the join, so that the request can end early instead of holding up the
    // destructor. The join is needed because the worker reads a stop flag that belongs to
    // _resetRequest.
    _resetRequest.requestStop();
    _resetRequest.join();
}

// --- texts ---------------------------------------------------------------------------------------------------

std::string OptionDev::wrapUserKey(const std::string& key) {
    std::string wrapped = key;
    // The second test sees the text with the first break already in it. A key of 40 characters
    // grows to 41, gets its second break at 34 and reads as lines of 17, 16 and 7. A key of 33
    // becomes exactly 34 long and keeps one break; a key of 17 or fewer gets none.
    if (wrapped.size() > kKeyLineLength) wrapped.insert(kKeyLineLength, "\n");
    if (wrapped.size() > 2 * kKeyLineLength) wrapped.insert(2 * kKeyLineLength, "\n");
    return wrapped;
}

std::string OptionDev::identifiersText() {
    const EnvMgr* env = EnvMgr::instance();
    // Put together once, when the layout is loaded; the label does not follow later changes of the
    // login.
    return "ID:\n" + std::to_string(env->getLoginId()) + "\n\nMID:\n" + wrapUserKey(env->getLoginUserKey()) +
           "\n\nHOME ID:\n" + std::to_string(env->getUserId()) + "\n\nPHASE:\n" +
           PennantManager::instance()->getPhase();
}

// --- layout --------------------------------------------------------------------------------------------------

bool OptionDev::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_test_ui", _testUiLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_reset_level", _resetLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_plus_level", _plusLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_plus_level_1", _plusOneLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_id", _idLabel)) return true;
    // The engine layer beneath has no members of its own to offer, so an unknown name is simply
    // answered with false.
    return false;
}

engine::SEL_MenuHandler OptionDev::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"test_ui", menu_selector(OptionDev::onTestUI)},
                                   {"reset_level", menu_selector(OptionDev::onResetLevel)},
                                   {"plus_level", menu_selector(OptionDev::onPlusLevel)},
                                   {"close", menu_selector(OptionDev::onClose)},
                                   {"change_language", menu_selector(OptionDev::onChangeLanguage)},
                                   {"logout", menu_selector(OptionDev::onLogout)},
                                   {"plus_level_1", menu_selector(OptionDev::onNothing)},
                                   {"to_start", menu_selector(OptionDev::onToStart)},
                                   {"charge", menu_selector(OptionDev::onNothing)}});
}

void OptionDev::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Runs after the members are bound, because it scales _bg.
    coverScreen();
    CommonUtil::setString(_idLabel, identifiersText());
    CommonUtil::setString(_testUiLabel, "TestUI : GameCycleLobby");
    CommonUtil::setString(_plusLabel, "TestUI : ToySetEvent");
}

void OptionDev::coverScreen() {
    if (!_bg) return;
    const engine::Size frame = engine::Director::getInstance()->getOpenGLView()->getFrameSize();
    const engine::Size own = _bg->getContentSize();
    // A background without a size would lead to a division by zero, so it is left unscaled.
    if (own.width <= 0.f || own.height <= 0.f) return;
    // Each axis has its own factor, so the picture fills the frame but may be stretched. A
    // background of 500 by 1000 in a frame of 1000 by 1500 is scaled by 2 and 1.5.
    _bg->setScaleX(frame.width / own.width);
    _bg->setScaleY(frame.height / own.height);
}

// --- buttons -------------------------------------------------------------------------------------------------

void OptionDev::onTestUI(engine::Ref*) {
    StageTown* town = StageTown::instance();
    if (!town) return;
    // The lobby is opened first and the menu removed last, since removal may destroy the object
    // whose method is still running.
    town->openGameCycleLobby();
    closeSettingsPopup();
    removeFromParent();
}

void OptionDev::onPlusLevel(engine::Ref*) {
    if (!StageTown::instance()) return;
    closeSettingsPopup();
    removeFromParent();
}

void OptionDev::onClose(engine::Ref*) { removeFromParent(); }

// Signs out at once, without the confirmation that Option::logoutPopup asks for.
void OptionDev::onLogout(engine::Ref*) { PennantManager::instance()->logOut(); }

void OptionDev::onToStart(engine::Ref*) {
    if (StageInterface* stage = StageInterface::instance()) stage->msgAndRestart("FOR TEST", "FOR TEST");
}

void OptionDev::onNothing(engine::Ref*) {}

// Static, so it depends on nothing in the menu. The cast leaves a node alone that carries the
// settings tag but is not an Option, and a missing node is passed over in the same way.
void OptionDev::closeSettingsPopup() {
    StageTown* town = StageTown::instance();
    if (!town) return;
    if (auto* settings = dynamic_cast<Option*>(town->getChildByTag(StageTag::kOption))) settings->close();
}

// --- the level reset -----------------------------------------------------------------------------------------

void OptionDev::onResetLevel(engine::Ref*) {
    // The flag is never cleared: the reload after the first press removes this menu, and a new one
    // starts with false.
    if (_resetRunning) return;
    // The address is completed here, before the worker starts, so the worker has no need to read
    // the login data. The lambda copies the string and the flag's pointer and does not capture the
    // menu.
    const std::string url = zeloDefaults::ZELOCURL_BASE_URL() + "/api/reset_user/" +
                            std::to_string(EnvMgr::instance()->getLoginId()) + "/1";
    const std::atomic<bool>* stop = _resetRequest.stopFlag();
    _resetRunning = true;
    // A refused start is logged by the worker; the town reloads all the same.
    _resetRequest.start("resetUser", [url, stop] { requestReset(url, stop); });
    // The worker does not call back; watchReset looks for its end from the menu's own schedule.
    schedule([this](float) { watchReset(); }, kWatchKey);
}

// A plain GET within the static data's bounds; its outcome is not reported.
void OptionDev::requestReset(const std::string& url, const std::atomic<bool>* stop) {
    const StaticDataTransfer::TimeOuts timeOuts = StaticDataDownload::getTimeOuts();
    HttpGet::Limits limits;
    limits.connectMs = timeOuts.connectMs;
    limits.totalMs = timeOuts.totalMs;
    // Redirects are refused, and discard counts every byte as taken without keeping it. The stop
    // flag lets the destructor cut the request short.
    HttpGet::perform(url, limits, HttpGet::Redirects::REFUSED, &discard, nullptr, stop);
}

void OptionDev::watchReset() {
    // A worker that never started is not running either, so the first check then goes straight on
    // to the reload.
    if (_resetRequest.isRunning()) return;
    // Must come before reloadTown, after which the menu may be gone.
    unschedule(kWatchKey);
    reloadTown();
}

void OptionDev::reloadTown() {
    removeFromParent();  // may destroy the menu: nothing of it is used after
    STR::reset();
    DataMgr::instance()->changeLang();
}

// --- the language --------------------------------------------------------------------------------------------

void OptionDev::onChangeLanguage(engine::Ref*) {
    // Any locale other than Japanese switches to Japanese: "en" becomes "ja", the next press gives
    // "ko" and the one after that "ja" again.
    STR::g_locale = STR::g_locale == "ja" ? "ko" : "ja";
    // The new locale is saved and passed to the director before the reload, so that the town loads
    // its texts in it.
    FileMgr::saveLangOption();
    engine::Director::getInstance()->setLanguageCode(STR::g_locale);
    STR::setLocalLangInfo();
    if (GameStage* stage = GameServices::currentStage()) stage->showPacketLoading(false, true);
    // The reload follows 0.1 seconds later instead of inside the press. The delay runs as an
    // action of the menu, the same object the callback uses.
    runAction(engine::Sequence::create(engine::DelayTime::create(kLanguageReloadDelay),
                                       engine::CallFunc::create([this] { reloadTown(); }), nullptr));
}
#endif
