#include "Pennant/Classes/PennantManager.h"

#include <memory>

#include "Adjust/ApiCaller.h"
#include "Adjust/SdkSettings.h"
#include "Frame/GameLog.h"
#include "Pennant/Classes/Pennant3rdPartyCaller.h"
#include "engine/core/Director.h"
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

pennant::PennantConfigurations configurations() {
    auto sdk = std::make_shared<pennant::PennantConfiguration>();
    sdk->setAppId(PELLMOOR_PENNANT_APP_ID);
    sdk->setAppPhase(phaseFromText(Pennant3rdPartyCaller::getInstance()->getAosPennantPhase()));
    sdk->setUILanguage(pennant::PennantSDK::getInstance()->getDeviceDetails().getLanguage());
    sdk->setDebugLevel(0);
    sdk->setAllowAndroidInternalStorage(true);
    auto analytics = std::make_shared<pennant::AnalyticsConfiguration>();
    analytics->setAutoUserId(true);
    analytics->setTrackAllUsers(false);
    analytics->setLoggingOption(0);
    return {sdk, analytics};
}

bool initialized() { return pennant::PennantSDK::getInstance()->isInitialized(); }

}  // namespace

PennantManager* PennantManager::instance() {
    static PennantManager* instance = new PennantManager();
    return instance;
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
    sdk->initialize(configurations(), [](bool success, const pennant::Error& error) {
        // The SDK answers on a thread of its own.
        const int code = error.getCode();
        const std::string message = error.getMessage();
        engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [success, code, message] { PennantManager::instance()->onInitialized(success, code, message); });
    });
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
    if (token.empty()) return std::string();
    GameLog::info("Pennant getAccessTokenExpireTime : %lld", static_cast<long long>(auth->getAccessTokenExpireTime()));
    GameLog::info("Pennant userKey : %s", auth->getUserKey().c_str());
    return token;
}

std::string PennantManager::getUserKey() {
    return initialized() ? pennant::AuthManager::getInstance()->getUserKey() : std::string();
}

int PennantManager::getProviderType() {
    return initialized() ? static_cast<int>(pennant::AuthManager::getInstance()->getProviderId()) : 0;
}

std::string PennantManager::getCountryCode() {
    return initialized() ? pennant::PennantSDK::getInstance()->getDeviceDetails().getCountryCode() : std::string();
}
