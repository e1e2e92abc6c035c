#include "Pennant/Classes/PennantManager.h"

#include <functional>
#include <initializer_list>
#include <memory>

#include "Adjust/ApiCaller.h"
#include "Adjust/SdkSettings.h"
#include "AppDelegate.h"
#include "Comm/CommLogMask.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "GamePot/Classes/GamePotManager.h"
#include "Pennant/Classes/Pennant3rdPartyCaller.h"
#include "Title/Start.h"
#include "Town/StageInterface.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "platform/sdk/pennant/AuthManager.h"
#include "platform/sdk/pennant/PennantSDK.h"

namespace pennant = zelocorp::pennant;

namespace {

pennant::PennantPhase phaseFromText(const std::string& text) {
    if (text == "SandboxPhase") return pennant::PennantPhase::Sandbox;
    if (text == "StagingPhase") return pennant::PennantPhase::Staging;
    return pennant::PennantPhase::Release;
}

std::shared_ptr<pennant::PennantConfiguration> sdkConfiguration(pennant::PennantPhase phase) {
    auto sdk = std::make_shared<pennant::PennantConfiguration>();
    sdk->setAppId(PELLMOOR_PENNANT_APP_ID);
    sdk->setAppPhase(phase);
    sdk->setUILanguage(pennant::PennantSDK::getInstance()->getDeviceDetails().getLanguage());
    sdk->setDebugLevel(0);
    sdk->setAllowAndroidInternalStorage(true);
    return sdk;
}

std::shared_ptr<pennant::AnalyticsConfiguration> analyticsConfiguration() {
    auto analytics = std::make_shared<pennant::AnalyticsConfiguration>();
    analytics->setAutoUserId(true);
    analytics->setTrackAllUsers(false);
    analytics->setLoggingOption(0);
    return analytics;
}

bool initialized() { return pennant::PennantSDK::getInstance()->isInitialized(); }

bool isOneOf(int code, std::initializer_list<int> codes) {
    for (int listed : codes)
        if (code == listed) return true;
    return false;
}

}  // namespace

void PennantManager::onEngineThread(std::function<void()> work) {
    // Dropped while the engine is being reset (no scheduler then): nothing is left to answer to.
    if (engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler())
        scheduler->performFunctionInMainThread(std::move(work));
}

pennant::ResultCallback PennantManager::answerOnEngineThread(ResultHandler handler) {
    // The SDK answers on a thread of its own; the error is read there, the handler runs on the engine thread.
    return [handler](bool success, const pennant::Error& error) {
        const int code = error.getCode();
        const std::string message = error.getMessage();
        onEngineThread([handler, success, code, message] { (PennantManager::instance()->*handler)(success, code, message); });
    };
}

bool PennantManager::pennantInitialize() {
    GameLog::info("PennantManager::pennantInitialize()");
    pennant::PennantSDK* sdk = pennant::PennantSDK::getInstance();
    if (sdk->isInitializing()) {
        GameLog::info("TAGPennant SDK is initializing...");
        return true;
    }
    if (sdk->isInitialized()) {
        GameLog::info("TAGPennant SDK is initialized.");
        return true;
    }
    pennant::AuthManager::getInstance()->setCredentialsChangedCallback(
        [](bool signedIn, const std::string& userKey, pennant::AuthProvider provider) {
            const int providerId = static_cast<int>(provider);
            const std::string key = signedIn ? userKey : std::string();
            onEngineThread([key, providerId] { PennantManager::instance()->onCredentialsChanged(key, providerId); });
        });
    _configuration = sdkConfiguration(phaseFromText(Pennant3rdPartyCaller::getInstance()->getAosPennantPhase()));
    const pennant::PennantConfigurations list{_configuration, analyticsConfiguration()};
    sdk->initialize(list, answerOnEngineThread(&PennantManager::onInitialized));
    return false;
}

void PennantManager::onInitialized(bool success, int code, const std::string& message) {
    if (success) {
        _initErrorCode = 0;
        ApiCaller::getInstance()->initGoogleAds(getCountryCode());
        return;
    }
    GameLog::info("Pennant Initialize Failed. ErrorMessage :  %s, ErrorCode : %d", message.c_str(), code);
    _initErrorCode = code;
}

std::string PennantManager::getAccessToken() {
    GameLog::info("PennantManager::getAccessToken()");
    if (!initialized()) return kNotInitialisedToken;
    pennant::AuthManager* auth = pennant::AuthManager::getInstance();
    const std::string token = auth->getAccessToken();
    if (token.empty()) {
        // A messenger sign-in without its token is over: signed out, which returns to the title.
        if (static_cast<int>(auth->getProviderId()) == kProviderMessenger) logOut();
        return std::string();
    }
    GameLog::info("Pennant getAccessTokenExpireTime : %lld", static_cast<long long>(auth->getAccessTokenExpireTime()));
    // A user key acts as a login: it is masked as the server client masks its credentials.
    GameLog::info("Pennant userKey : %s", CommLogMask::text(auth->getUserKey()).c_str());
    return token;
}

std::string PennantManager::getUserKey() {
    return initialized() ? pennant::AuthManager::getInstance()->getUserKey() : std::string();
}

int PennantManager::getProviderType() {
    return initialized() ? static_cast<int>(pennant::AuthManager::getInstance()->getProviderId()) : 0;
}

bool PennantManager::hasAccessToken() { return initialized() && !getAccessToken().empty(); }

bool PennantManager::isMessengerSignedIn() { return getProviderType() == kProviderMessenger && hasAccessToken(); }

std::string PennantManager::getCountryCode() {
    return initialized() ? pennant::PennantSDK::getInstance()->getDeviceDetails().getCountryCode() : std::string();
}

std::string PennantManager::getProviderName() {
    return initialized() ? pennant::AuthManager::getInstance()->getProviderName() : std::string();
}

std::string PennantManager::getPhase() {
    const pennant::PennantPhase phase = _configuration ? _configuration->getAppPhase() : pennant::PennantPhase::Release;
    if (phase == pennant::PennantPhase::Sandbox) return "sandbox";
    if (phase == pennant::PennantPhase::Staging) return "staging";
    return "release";
}

bool PennantManager::pennantIsWhiteListUser() {
    GameLog::info("PennantManager::pennantIsWhiteListUser()");
    const bool whiteListed = initialized() && pennant::PennantSDK::getInstance()->isWhiteListUser();
    GameLog::info("Pennant WhiteList User %d", whiteListed ? 1 : 0);
    return whiteListed;
}

// --- sign-in ---------------------------------------------------------------------------------------------

void PennantManager::pennantAuth(int action) {
    GameLog::info("PennantManager::pennantAuth()");
    if (!initialized()) return;
    if (action == AUTH_ZELO_LOGIN) pennantAuthZELOLogin();
    else if (action == AUTH_REFRESH) pennantAuthRefresh();
    else if (action == AUTH_SIGN_OUT) logOut();
}

bool PennantManager::pennantAuthZELOLogin() {
    GameLog::info("PennantManager::pennantAuthZELOLogin()");
    if (!initialized()) return false;
    pennant::AuthManager::getInstance()->signIn(pennant::AuthProvider::Zelo,
                                                answerOnEngineThread(&PennantManager::onSignInResult));
    return true;
}

void PennantManager::onSignInResult(bool success, int code, const std::string& message) {
    GameLog::info("PennantManager::pennantAuthZELOLogin Callback");
    if (success) {
        _signInRetries.attempts = 0;
        GameLog::info("PennantManager::pennantAuthZELOLogin Success");
        return;
    }
    GameLog::info("PennantManager::pennantAuthZELOLogin failed : %s, %d", message.c_str(), code);
    if (isOneOf(code, {-3856, -3857, -528, -529, -531, -545, -546, -62082, -62019})) {
        retryLater(_signInRetries, [] { PennantManager::instance()->pennantAuthZELOLogin(); });
    } else if (code == -512) {
        retryLater(_signInRetries, [] { PennantManager::instance()->pennantInitialize(); });
    } else if (code == -62080 || code == -62081) {
        GamePotManager::instance()->receiveLoginCancel();
    }
}

bool PennantManager::pennantAuthRefresh() {
    GameLog::info("PennantManager::pennantAuthRefresh()");
    if (!hasAccessToken()) return false;
    if (_refreshed) {
        GameLog::info("PennantManager::pennantAuthRefresh(), refresh is true");
        onGameLogin();
        return false;
    }
    pennant::AuthManager::getInstance()->refresh([](bool success, const pennant::Error& error) {
        const int code = error.getCode();
        onEngineThread([success, code] { PennantManager::instance()->onRefreshResult(success, code); });
    });
    return true;
}

void PennantManager::onRefreshResult(bool success, int code) {
    if (success) {
        _refreshRetries.attempts = 0;
        _refreshed = true;
        _refreshedUserKey = getUserKey();
        return;
    }
    if (code == -61953) {
        onGameLogin();
    } else if (isOneOf(code, {-3856, -3857, -537})) {
        if (getProviderType() == kProviderMessenger) {
            retryLater(_refreshRetries, [] { PennantManager::instance()->pennantAuthZELOLogin(); });
        } else {
            GAME_FAILED_CHECK("not supported providerType");
            pennantAuthSignout();
        }
    } else if (isOneOf(code, {-512, -528, -529, -531, -545, -546})) {
        retryLater(_refreshRetries, [] { PennantManager::instance()->pennantAuthRefresh(); });
    } else if (code == -62080) {
        retryLater(_refreshRetries, [] { PennantManager::instance()->pennantAuthZELOLogin(); });
    } else {
        retryLater(_refreshRetries, [] {
            if (AppDelegate* app = AppDelegate::instance()) app->relogin();
        });
    }
    GameLog::info("pennantAuthRefresh errorcode : %d", code);
}

bool PennantManager::retryLater(Retries& retries, std::function<void()> retry) {
    if (++retries.attempts <= kMaxRetries) {
        // Each retry waits twice as long as the one before, so a failing service is not hammered.
        const float delay = kFirstRetryDelay * static_cast<float>(1 << (retries.attempts - 1));
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        scheduler->unschedule(retries.key, this);
        scheduler->schedule([retry](float) { retry(); }, this, 0.f, 0, delay, false, retries.key);
        return true;
    }
    retries.attempts = 0;
    GameLog::error("Pennant login failed after %d retries.", kMaxRetries);
    GamePotManager::instance()->receiveLoginCancel();
    showLoginFailedMessage();
    return false;
}

void PennantManager::showLoginFailedMessage() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText(kLoginFailedTextKey), MsgBox::TYPE_OK);
    if (!box) return;
    scene->addChild(box, ZLayer::kTop);
    box->open();
}

void PennantManager::onCredentialsChanged(const std::string& userKey, int provider) {
    // Another account's token has not been refreshed yet; a report of the refreshed account keeps the flag.
    if (userKey != _refreshedUserKey) _refreshed = false;
    if (userKey.empty() || provider != kProviderMessenger) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    scene->runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(0.1), engine::CallFunc::create([] { PennantManager::instance()->onGameLogin(); })));
}

void PennantManager::onGameLogin() {
    GameLog::info("PennantManager::onGameLogin()");
    if (getProviderType() != kProviderMessenger) return;
    // At the title the terms come first; elsewhere (an account link in the town) the login goes on.
    if (Start::g_start)
        Start::g_start->showZeloTermsView();
    else
        GamePotManager::instance()->thirdPartySDKLogin(getUserKey());
}

// --- sign-out --------------------------------------------------------------------------------------------

void PennantManager::pennantAuthSignout() {
    GameLog::info("PennantManager::pennantAuthSignout()");
    if (!initialized()) return;
    pennant::AuthManager* auth = pennant::AuthManager::getInstance();
    if (static_cast<int>(auth->getProviderId()) <= 0 && auth->getAccessToken().empty()) return;
    if (_signingOut) return;
    _signingOut = true;
    auth->signOut(answerOnEngineThread(&PennantManager::onSignOutResult));
}

void PennantManager::onSignOutResult(bool success, int code, const std::string& message) {
    _signingOut = false;
    if (success)
        GameLog::info("Pennant signOut Success");
    else
        GameLog::info("Pennant signOut failed message:%s , errorCode:%d", message.c_str(), code);
    // The game-backend account is already gone: the title follows even when the platform refused.
    GamePotManager::instance()->gameReStart();
}

void PennantManager::logOut() {
    GameLog::info("PennantManager::logOut()");
    const int provider = initialized() ? getProviderType() : 0;
    if (provider == kProviderGeneric)
        Pennant3rdPartyCaller::getInstance()->Pennant3rdPartyLogout();
    else if (provider == kProviderGuest || provider == kProviderMessenger)
        pennantAuthSignout();
}

void PennantManager::pennantLogout() {
    GameLog::info("PennantManager::pennantLogout()");
    if (getProviderName() != "GUEST") pennantAuthSignout();
}

// --- language, device and account ----------------------------------------------------------------------------

bool PennantManager::pennantSetUILanguage(pennant::PennantLanguage language) {
    return pennantSetUILanguageByString(pennant::languageCode(language));
}

bool PennantManager::pennantSetUILanguageByString(const std::string& code) {
    if (!initialized() || !pennant::PennantSDK::getInstance()->setUILanguageByCode(code)) return false;
    if (_configuration) _configuration->setUILanguage(code);
    return true;
}

pennant::PennantLanguage PennantManager::pennantGetUILanguage() {
    return initialized() ? pennant::PennantSDK::getInstance()->getUILanguage() : pennant::PennantLanguage::None;
}

std::string PennantManager::pennantGetUILanguageCode() {
    return initialized() ? pennant::PennantSDK::getInstance()->getUILanguageByCode() : std::string("ko");
}

std::string PennantManager::getUUid() {
    return initialized() ? pennant::PennantSDK::getInstance()->getUUID() : std::string();
}

std::string PennantManager::getUserKey(int mode) {
    if (mode == AUTH_MODE_GUEST) return getProviderName() == "GUEST" ? getUserKey() : std::string();
    if (mode == AUTH_MODE_GENERIC || mode == AUTH_MODE_ZELO) return getUserKey();
    return std::string();
}

void PennantManager::pennantAuthGetCookie() {
    if (!initialized()) return;
    pennant::AuthManager::getInstance()->getCookieStringForWeb([](bool, const std::string&, const pennant::Error&) {});
}

void PennantManager::pennantAuthVerifyToken() {
    if (!initialized()) return;
    pennant::AuthManager::getInstance()->verifyToken([](bool, const pennant::Error&) {});
}

void PennantManager::pennantDeleteAccount() {
    if (!initialized()) return;
    const std::string appId = _configuration ? _configuration->getAppId() : std::string(PELLMOOR_PENNANT_APP_ID);
    const std::string now = std::to_string(EnvMgr::instance()->getCurrentTime());
    pennant::AuthManager::getInstance()->deleteAccount("", appId, getCountryCode(), now,
                                                       answerOnEngineThread(&PennantManager::onDeleteAccountResult));
}

void PennantManager::onDeleteAccountResult(bool success, int code, const std::string& message) {
    if (success)
        GameLog::info("Pennant delete account Success");
    else
        GameLog::info("Pennant delete account failed message:%s , errorCode:%d", message.c_str(), code);
}

void PennantManager::authExpireMessage() {
    onEngineThread([] {
        if (StageInterface* stage = StageInterface::instance())
            stage->msgAndRestart(STR::getUIText(kReloginTextKey), "pennantVerifyAuth Empty.");
    });
}
