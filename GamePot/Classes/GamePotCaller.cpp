#include "GamePot/Classes/GamePotCaller.h"

#include "Adjust/AppActivityCall.h"
#include "GamePot/Classes/GamePotManager.h"

void GamePotCaller::thirdPartySDKLogin(const std::string& userKey) {
    AppActivityCall::callVoid("thirdPartySDKLogin", userKey);
}

int GamePotCaller::getLoginType() { return AppActivityCall::callInt("getGamePotLoginType", GamePotManager::NONE); }

std::string GamePotCaller::getPushToken() { return AppActivityCall::callString("getGamePotFCMToken"); }
