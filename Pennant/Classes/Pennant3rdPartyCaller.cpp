#include "Pennant/Classes/Pennant3rdPartyCaller.h"

#include "Adjust/AppActivityCall.h"
#include "Frame/GameLog.h"
#include "Pennant/Classes/PennantManager.h"

std::string Pennant3rdPartyCaller::getAosPennantPhase() {
    GameLog::info("Pennant3rdPartyCaller::getAosPennantPhase.");
    return AppActivityCall::callString("getPennantPhase", "ReleasePhase");
}

void Pennant3rdPartyCaller::Pennant3rdPartyLogout() {
    GameLog::info("Pennant3rdPartyCaller::Pennant3rdPartyLogout call.");
    if (AppActivityCall::callVoid("request3rdPartyLogout")) GameLog::info("request3rdPartyLogout exists.");
}

// --- the other SDK's account ----------------------------------------------------------------------------------

void Pennant3rdPartyCaller::setUserKey(const std::string& userKey) {
    if (AppActivityCall::callVoid("setPennantUserKey", userKey)) GameLog::info("setPennantUserKey exists.");
}

bool Pennant3rdPartyCaller::Login3rdParty(bool) { return AppActivityCall::callBool("request3rdPartyLogin", false); }

bool Pennant3rdPartyCaller::is3rdPartyAccessToken() { return AppActivityCall::callBool("requestIsAccessToken", false); }

void Pennant3rdPartyCaller::GoogleLogin() {
    if (AppActivityCall::callVoid("requestGoogleLogin")) GameLog::info("requestGoogleLogin exists.");
}

void Pennant3rdPartyCaller::showLanNotice(const std::string& first, const std::string& second, const std::string& third,
                                          int number) {
    const bool whiteListed = PennantManager::instance()->pennantIsWhiteListUser();
    if (AppActivityCall::callVoid("showLanNotice", first, second, third, number, whiteListed)) {
        GameLog::info("showLanNotice exists.");
    }
}

// --- sign-ins of other platforms ------------------------------------------------------------------------------

void Pennant3rdPartyCaller::NaverLogin() { GAME_FAILED_CHECK("NaverLogin is not supported."); }

void Pennant3rdPartyCaller::NaverLogOut() { GAME_FAILED_CHECK("NaverLogOut is not supported."); }
