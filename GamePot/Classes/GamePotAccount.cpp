#include "GamePot/Classes/GamePotAccount.h"

#include "Adjust/AppActivityCall.h"
#include "GamePot/Classes/GamePotManager.h"

std::string GamePotAccount::getToken() { return AppActivityCall::callString("getGamePotToken"); }

std::string GamePotAccount::getMemberId() { return AppActivityCall::callString("getGamePotMemberId"); }

std::string GamePotAccount::getCountry() { return AppActivityCall::callString("getGamePotCountry"); }

std::string GamePotAccount::getLoginTypeString(int loginType) {
    switch (loginType) {
    case GamePotManager::GUEST:
        return "GUEST";
    case GamePotManager::GOOGLE:
        return "GOOGLE";
    case GamePotManager::APPLE:
        return "APPLE";
    case GamePotManager::THIRDPARTYSDK:
        return "THIRDPARTYSDK";
    default:
        return "";
    }
}

void GamePotAccount::logout() { AppActivityCall::callVoid("logout"); }
