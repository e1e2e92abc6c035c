#include "GamePot/Classes/GamePotManager.h"

#include "GamePot/Classes/GamePotCaller.h"
#include "engine/core/EngineReset.h"

namespace {
GamePotManager* g_instance = nullptr;
}  // namespace

GamePotManager* GamePotManager::instance() {
    if (!g_instance) {
        g_instance = new GamePotManager();
        engine::runAtNextReset([] { GamePotManager::destroyInstance(); });
    }
    return g_instance;
}

void GamePotManager::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

GamePotManager::GamePotManager() {
    auto* caller = new GamePotCaller();
    if (caller->init()) _caller = caller;
    caller->release();
}

int GamePotManager::getLoginType() { return _caller ? _caller->getLoginType() : NONE; }

void GamePotManager::thirdPartySDKLogin(const std::string& userKey) {
    if (_caller) _caller->thirdPartySDKLogin(userKey);
}

std::string GamePotManager::getPushToken() { return _caller ? _caller->getPushToken() : std::string(); }
