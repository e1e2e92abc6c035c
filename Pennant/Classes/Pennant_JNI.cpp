#include "Pennant/Classes/Pennant_JNI.h"

#include <memory>

#include "Frame/GameLog.h"
#include "Pennant/Classes/PennantManager.h"

namespace {
std::unique_ptr<Pennant_JNI> g_bridge;
}  // namespace

Pennant_JNI* Pennant_JNI::instance() { return g_bridge.get(); }

void Pennant_JNI::install() {
    if (!g_bridge) g_bridge = std::make_unique<Pennant_JNI>();
}

void Pennant_JNI::uninstall() { g_bridge.reset(); }

void Pennant_JNI::aosGenericLogin() { PennantManager::instance()->pennantAuth(PennantManager::AUTH_GENERIC); }

void Pennant_JNI::naverLogin(const std::string& loginType, const std::string& providerType) {
    GameLog::info("Naver login type = %s, provider type = %s", loginType.c_str(), providerType.c_str());
}

void Pennant_JNI::naverLoginError(const std::string& message) {
    GameLog::info("Naver login error = %s", message.c_str());
}

void Pennant_JNI::googleLogin(const std::string& loginType, const std::string& providerType) {
    GameLog::info("Google login type = %s, provider type = %s", loginType.c_str(), providerType.c_str());
}

void Pennant_JNI::googleLoginError(const std::string& message) {
    GameLog::info("Google login error = %s", message.c_str());
}

void Pennant_JNI::pennant3rdPartyLogout() {
    GameLog::info("Pennant3rdPartyLogout success");
    PennantManager::instance()->pennantLogout();
}

void Pennant_JNI::pennantShowLanNotice() { GameLog::info("Pennant showLanNotice requested."); }
