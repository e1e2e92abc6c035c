#include "GamePot/Classes/GamePotManager.h"

#include "Adjust/GameApiBaseUrl.h"
#include "Adjust/TDManager.h"
#include "AppDelegate.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "GamePot/Classes/GamePotCaller.h"
#include "GamePot/Classes/LoginHandoff.h"
#include "Pennant/Classes/PennantManager.h"
#include "Title/Start.h"
#include "Town/StageInterface.h"


GamePotManager::GamePotManager() {
    auto* caller = new GamePotCaller();
    if (caller->init()) m_caller = caller;
    caller->release();
}

GamePotManager::~GamePotManager() = default;

// --- requests -------------------------------------------------------------------------------------------

void GamePotManager::login(int type) {
    TDManager::instance()->trackLoginStart();
    _curLoginType = type;
    addTouchLock();
    if (m_caller) m_caller->showTerms();
}

bool GamePotManager::autoLogin() {
    const int stored = getLoginType();
    if (stored == NONE || !m_caller) return false;
    TDManager::instance()->trackLoginStart();
    if (stored != THIRDPARTYSDK) {
        requestLogin([](GamePotCaller& caller) { caller.autoLogin(); });
        return true;
    }
    // A messenger login otherwise resumes through the platform SDK's token refresh of the title scene.
    if (_reLogin) {
        _reLogin = false;
        if (getToken().empty())
            gameReStart();
        else
            onGameLogin();
    }
    return true;
}

void GamePotManager::logout() { startAccountRequest(false); }

void GamePotManager::deleteAccount() { startAccountRequest(true); }

void GamePotManager::startAccountRequest(bool deletion) {
    _curLoginType = getLoginType();
    addTouchLock();
    if (!m_caller) return;
    if (deletion)
        m_caller->deleteAccount();
    else
        m_caller->logout();
}

void GamePotManager::thirdPartySDKLogin(const std::string& userKey) {
    if (!m_caller) return;
    // The title's token refresh and the player's own messenger login can both arrive here; a second
    // login would hand the account over twice and launch the town twice.
    if (_loginAwaited) {
        GameLog::info("GamePotManager: a game-backend login is already under way.");
        return;
    }
    requestLogin([userKey](GamePotCaller& caller) { caller.thirdPartySDKLogin(userKey); });
}

void GamePotManager::requestLogin(const std::function<void(GamePotCaller&)>& request) {
    _loginAwaited = true;
    request(*m_caller);
}

void GamePotManager::addTouchLock() {
    ++_touchLocks;
    if (AppDelegate* app = AppDelegate::instance()) app->addTouchLockToRunningScene();
}

void GamePotManager::removeTouchLock() {
    if (_touchLocks == 0) return;
    --_touchLocks;
    if (AppDelegate* app = AppDelegate::instance()) app->removeTouchLockFromRunningScene();
}

// --- answers --------------------------------------------------------------------------------------------

void GamePotManager::receiveTerms(bool accepted, bool, bool) {
    removeTouchLock();
    if (!accepted) return;
    if (!m_caller) {
        GAME_FAILED_CHECK("m_caller is null.");
        return;
    }
    startLoginOfCurrentKind();
}

void GamePotManager::startLoginOfCurrentKind() {
    switch (_curLoginType) {
    case GUEST:
        addTouchLock();
        requestLogin([](GamePotCaller& caller) { caller.guestLogin(); });
        return;
    case GOOGLE:
        addTouchLock();
        requestLogin([](GamePotCaller& caller) { caller.googleLogin(); });
        return;
    case APPLE:
        addTouchLock();
        requestLogin([](GamePotCaller& caller) { caller.appleLogin(); });
        return;
    case THIRDPARTYSDK:
        showMessengerTerms();
        return;
    default:
        GAME_FAILED_CHECK("invalid m_curLoginType.");
        return;
    }
}

void GamePotManager::showMessengerTerms() {
    // The title's terms step goes on to the platform sign-in or the login with its user key; the login
    // popup that asks for this kind lives on the title.
    if (Start::g_start)
        Start::g_start->showZeloTermsView();
    else
        GameLog::info("GamePotManager: no title scene for the messenger terms.");
}

void GamePotManager::receiveTermsError(const std::string&) { removeTouchLock(); }

void GamePotManager::receiveLogin() {
    TDManager::instance()->trackLoginEnd();
    GameLog::info("GamePotManager::receiveLogin()");
    _loginAwaited = false;
    removeTouchLock();
    onGameLogin();
}

void GamePotManager::receiveLoginError(const std::string&) { receiveLoginCancel(); }

void GamePotManager::receiveLoginCancel() {
    _loginAwaited = false;
    if (_curLoginType == THIRDPARTYSDK && Start::g_start) Start::g_start->hideZeloTermsView();
    removeTouchLock();
}

void GamePotManager::receiveLogout() {
    TDManager::instance()->trackLogout();
    finishAccountRequest();
}

void GamePotManager::receiveDeleteAccount() {
    TDManager::instance()->trackAccountDel();
    finishAccountRequest();
}

void GamePotManager::finishAccountRequest() {
    removeTouchLock();
    if (_curLoginType == THIRDPARTYSDK)
        PennantManager::instance()->logOut();
    else
        gameReStart();
}

void GamePotManager::receiveLogoutError(const std::string&) { removeTouchLock(); }

void GamePotManager::receiveDeleteAccountError(const std::string&) { removeTouchLock(); }

// --- hand-offs ------------------------------------------------------------------------------------------

void GamePotManager::onGameLogin() {
    const std::string server = gameApiBaseUrl();
    LoginHandoff::LoginFacts facts{server, server + "/cdn", getMemberId(), "", "", getCountry(), STR::g_locale};
    _loggedIn = true;
    LoginHandoff::loggedIn(facts);
}

void GamePotManager::gameReStart() {
    if (StageInterface* stage = StageInterface::instance()) {
        stage->msgAndRestart("", "");
        return;
    }
    if (AppDelegate* app = AppDelegate::instance()) app->restartWithMsg("");
}

void GamePotManager::gameReLogin() {
    if (AppDelegate* app = AppDelegate::instance()) app->reloginWithReplaceScene();
}

// --- stored account -------------------------------------------------------------------------------------

int GamePotManager::getLoginType() { return m_caller ? m_caller->getLoginType() : NONE; }

std::string GamePotManager::getLoginTypeString() { return loginTypeString(getLoginType()); }

std::string GamePotManager::loginTypeString(int type) {
    switch (type) {
    case GUEST:
        return "GUEST";
    case GOOGLE:
        return "GOOGLE";
    case APPLE:
        return "APPLE";
    case THIRDPARTYSDK:
        return "THIRDPARTYSDK";
    default:
        return "";
    }
}

std::string GamePotManager::getToken() { return m_caller ? m_caller->getToken() : std::string(); }

std::string GamePotManager::getMemberId() { return m_caller ? m_caller->getMemberId() : std::string(); }

std::string GamePotManager::getCountry() { return m_caller ? m_caller->getCountry() : std::string(); }

std::string GamePotManager::getPushToken() { return m_caller ? m_caller->getPushToken() : std::string(); }

void GamePotManager::setPushEnable(bool push, bool nightPush) {
    if (m_caller) m_caller->setPushEnable(push, nightPush);
}

bool GamePotManager::getPushEnable() { return m_caller && m_caller->getPushEnable(); }

bool GamePotManager::getNightPushEnable() { return m_caller && m_caller->getNightPushEnable(); }
