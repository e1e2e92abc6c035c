#include "GamePot/Classes/GamePotCaller.h"

#include "Adjust/AppActivityCall.h"
#include "engine/core/Director.h"

void GamePotCaller::guestLogin() { AppActivityCall::callVoid("guestLogin"); }

void GamePotCaller::googleLogin() { AppActivityCall::callVoid("googleLogin"); }

void GamePotCaller::appleLogin() { AppActivityCall::callVoid("appleLogin"); }

void GamePotCaller::thirdPartySDKLogin(const std::string& userKey) {
    AppActivityCall::callVoid("thirdPartySDKLogin", userKey);
}

void GamePotCaller::autoLogin() { AppActivityCall::callVoid("autoLogin"); }

void GamePotCaller::logout() { AppActivityCall::callVoid("logout"); }

void GamePotCaller::deleteAccount() { AppActivityCall::callVoid("deleteAccount"); }

void GamePotCaller::showTerms() { AppActivityCall::callVoid("showTerms"); }

std::string GamePotCaller::getToken() { return AppActivityCall::callString("getGamePotToken"); }

std::string GamePotCaller::getMemberId() { return AppActivityCall::callString("getGamePotMemberId"); }

int GamePotCaller::getLoginType() { return AppActivityCall::callInt("getGamePotLoginType", 999); }

std::string GamePotCaller::getCountry() {
    const std::string country = AppActivityCall::callString("getGamePotCountry");
    if (!country.empty()) return country;
    return countryFromLanguage(engine::Director::getInstance()->getLanguageCode());
}

std::string GamePotCaller::countryFromLanguage(const std::string& languageCode) {
    if (languageCode == "ko") return "KR";
    if (languageCode == "ja") return "JP";
    if (languageCode == "zh-tw") return "TW";
    if (languageCode == "th") return "TH";
    return "US";
}

void GamePotCaller::setPushEnable(bool push, bool nightPush) {
    AppActivityCall::callVoid("setGamePotPushEnable", push, nightPush);
}

bool GamePotCaller::getPushEnable() { return AppActivityCall::callBool("getGamePotPushEnable", false); }

bool GamePotCaller::getNightPushEnable() { return AppActivityCall::callBool("getGamePotNightPushEnable", false); }

std::string GamePotCaller::getPushToken() { return AppActivityCall::callString("getGamePotFCMToken"); }
