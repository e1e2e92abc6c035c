// The delegate's title, login and launch into the town.
#include "AppDelegate.h"

#include <algorithm>
#include <cctype>

#include "Adjust/ApiCaller.h"
#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Ddr/DdrMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "GamePot/Classes/GamePotManager.h"
#include "Pennant/Classes/PennantManager.h"
#include "Setting/OptionLanguage.h"
#include "Title/Start.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "UI/MsgBox.h"
#include "UI/UILayerMgr.h"
#include "Util/GlobalCode.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionComposite.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "platform/sdk/attribution/Adjust.h"

namespace {

// Codes that mapCountryCode lets through. They must be upper case here, since the input is
// upper-cased before it is compared.
const char* const kKnownCountries[] = {"KR", "JP", "TW", "TH", "HK"};

// Looks at the scene's direct children only; a title nested deeper is not found.
bool hasTitleLayer(engine::Scene* scene) {
    const auto& children = scene->getChildren();
    return std::any_of(children.begin(), children.end(),
                       [](engine::Node* child) { return dynamic_cast<Start*>(child) != nullptr; });
}

}  // namespace

// Lays the title over the running scene instead of replacing it, then queues initialize, which
// queues login. Each step runs as an action of that scene, so stopping the scene's work breaks the
// chain off.
void AppDelegate::showTitle() {
    GameLog::info("showTitle");
    TDManager::instance()->trackIntroEnd();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        logMissingRunningScene("showTitle");
        return;
    }
    SoundMgr::instance()->playMainBGM(false);
    FileMgr::loadSoundOption();
    running->addChild(Start::scene("", true));
    // The country decides the language only while no language file exists; a language saved
    // earlier is left alone.
    if (!FileMgr::isExist("", "lang", false)) chooseLanguageFromCountry();
    runOnRunningScene(callOnDelegate([](AppDelegate& app) { app.initialize(); }));
}

void AppDelegate::chooseLanguageFromCountry() {
    // Settled before the calls below, because the engine's language code is taken from it.
    STR::g_locale = GlobalCode::countryCodeToLanguageCode(PennantManager::instance()->getCountryCode());
    FileMgr::saveLangOption();
    engine::Director::getInstance()->setLanguageCode(STR::g_locale);
    STR::setLocalLangInfo();
}

void AppDelegate::initialize() {
    GameLog::info("AppDelegate::initialize");
    // The zero delay adds no waiting time; login still runs from the scene's actions, after
    // initialize has returned.
    engine::CallFunc* login = callOnDelegate([](AppDelegate& app) { app.login(); });
    if (!runOnRunningScene(engine::Sequence::create(engine::DelayTime::create(0.0), login))) {
        logMissingRunningScene("initialize");
    }
}

// Ends in one of three ways: offline with a login type set, a message leads back to the splash; a
// started automatic login returns at once and leaves the next step to its answer; otherwise the
// player needs a title screen. With the type NONE the network is not checked.
void AppDelegate::login() {
    GamePotManager* gamePot = GamePotManager::instance();
    // The network is checked before the SDK starts: a login started offline could still come back after
    // the message has restarted the chain, and launch the town twice.
    if (gamePot->getLoginType() != GamePotManager::NONE && !ApiCaller::getInstance()->isNetworkAvailable()) {
        MsgBox* box = MsgBox::createWithFormat(STR::getUIText("NETWORK_UNAVAILABLE"), MsgBox::TYPE_OK);
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!box || !running) return;
        // Both answers do the same, so the chain starts again from the splash however the box is
        // closed.
        box->setSelector(callOnDelegate([](AppDelegate& app) { app.showSplash(true); }),
                         callOnDelegate([](AppDelegate& app) { app.showSplash(true); }));
        running->addChild(box);
        box->open();
        return;
    }
    if (gamePot->autoLogin()) return;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // A title that is already showing is kept; switching would only build a second one.
    if (running && hasTitleLayer(running)) return;
    switchToScene(Start::scene("", false));
}

void AppDelegate::relogin() {
    GameLog::info("AppDelegate::relogin called.");
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        logMissingRunningScene("relogin");
        return;
    }
    // Must come before the login is queued: in the other order the new login action would be
    // stopped along with the old ones.
    stopSceneWork(running);
    running->runAction(callOnDelegate([](AppDelegate& app) { app.login(); }));
}

// Replaces no scene by itself: it empties the modal queue and queues login, which switches to a
// new title only when no automatic login starts and no title is there.
void AppDelegate::reloginWithReplaceScene() {
    GameLog::info("reloginWithReplaceScene");
    UILayerMgr::instance()->uiLayerModalQueueClean();
    if (!runOnRunningScene(callOnDelegate([](AppDelegate& app) { app.login(); }))) {
        logMissingRunningScene("reloginWithReplaceScene");
    }
}

// For example, "jp" gives "JP", "us" gives "UNK", and null or "" gives "KR".
std::string AppDelegate::mapCountryCode(const char* countryCode) {
    if (!countryCode || !*countryCode) return "KR";
    std::string upper(countryCode);
    // The character is taken as unsigned because std::toupper is undefined for negative values,
    // which bytes above 127 can be in a plain char.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const bool known = std::find(std::begin(kKnownCountries), std::end(kKnownCountries), upper) !=
                       std::end(kKnownCountries);
    return known ? upper : "UNK";
}

void AppDelegate::loggedIn(const char* gameServerDomain, const char* cdnAddress, const char* userKey,
                           const char* name, const char*, const char* countryCode, const char*) {
    GameLog::info("AppDelegate::loggedIn called.");
    EnvMgr* env = EnvMgr::instance();
    env->setGameServerDomain(gameServerDomain);
    env->setCdnServerAddress(cdnAddress);
    env->setLoginUserKey(userKey ? userKey : "");
    env->setLoginName(name ? name : "");
    env->setLoginPictureUrl("");
    env->setLoginSNSPictureUrl("");
    // The mapped and the raw code are both kept: "us" is stored as "UNK" here and as "us" below, a
    // null code as "KR" and "".
    env->setCountryCode(mapCountryCode(countryCode));
    env->setRawCountryCode(countryCode ? countryCode : "");
    env->setFirstGettingHome(true);
    env->setIsNoticeOpen(false);
    env->setUserId(0);
    // The login data above is stored even without a scene; only the push token and the launch are
    // skipped then.
    if (!engine::Director::getInstance()->getRunningScene()) {
        logMissingRunningScene("loggedIn");
        return;
    }
    adjust::Adjust::setPushToken(GamePotManager::instance()->getPushToken());
    runOnRunningScene(callOnDelegate([](AppDelegate& app) { app.launch(); }));
}

void AppDelegate::launch() {
    GameLog::info("AppDelegate::launch called.");
    // A new login asks for the resource list afresh, with all its attempts.
    DdrMgr::instance()->resetFlag();
    // The town scene is made before the instance is asked for, so the loading display goes to the
    // new town.
    switchToScene(StageTown::scene());
    if (StageTown* town = StageTown::instance()) town->showLoading(false);
    // The game server login is sent only for a player the SDK reports as logged in.
    if (GamePotManager::instance()->isLogined()) Comm::instance()->loginGamePot();
}

// Empties the stage and silences the running scene but leaves that scene in place; the caller
// decides what follows.
void AppDelegate::resetScene() {
    GameLog::info("AppDelegate::resetScene");
    if (StageInterface* stage = StageInterface::instance()) {
        stage->clear();
        stage->removeAllChildren();
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    stopSceneWork(running);
}

void AppDelegate::gotoTownStage() {
    resetScene();
    // Replaced directly, since resetScene has already done the stopping that switchToScene would
    // do.
    engine::Director::getInstance()->replaceScene(StageTown::scene());
    // Tells the new town that the user is logged in; unlike launch, no login request is sent from
    // here.
    if (StageTown* town = StageTown::instance()) town->onUserLoggedIn();
}

void AppDelegate::showLangSelection() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        logMissingRunningScene("showLangSelection");
        return;
    }
    OptionLanguage* popup = OptionLanguage::createByCCB();
    if (!popup) return;
    running->addChild(popup);
    popup->open();
}
