#include "GamePot/Classes/GamePotAccount.h"

#include "Adjust/AppActivityCall.h"
#include "GamePot/Classes/GamePotManager.h"

std::string GamePotAccount::getToken() { return AppActivityCall::callString("getGamePotToken"); }

std::string GamePotAccount::getMemberId() { return AppActivityCall::callString("getGamePotMemberId"); }

std::string GamePotAccount::getCountry() { return AppActivityCall::callString("getGamePotCountry"); }

std::string GamePotAccount::getLoginTypeString(int loginType) { return GamePotManager::loginTypeString(loginType); }

void GamePotAccount::logout() { AppActivityCall::callVoid("logout"); }
