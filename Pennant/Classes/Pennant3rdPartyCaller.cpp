#include "Pennant/Classes/Pennant3rdPartyCaller.h"

#include "Adjust/AppActivityCall.h"
#include "Frame/GameLog.h"

std::string Pennant3rdPartyCaller::getAosPennantPhase() {
    GameLog::info("Pennant3rdPartyCaller::getAosPennantPhase.");
    return AppActivityCall::callString("getPennantPhase", "ReleasePhase");
}

void Pennant3rdPartyCaller::Pennant3rdPartyLogout() {
    GameLog::info("Pennant3rdPartyCaller::Pennant3rdPartyLogout call.");
    if (AppActivityCall::callVoid("request3rdPartyLogout")) GameLog::info("request3rdPartyLogout exists.");
}
