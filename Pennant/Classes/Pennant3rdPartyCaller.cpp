#include "Pennant/Classes/Pennant3rdPartyCaller.h"

#include "Adjust/AppActivityCall.h"

Pennant3rdPartyCaller* Pennant3rdPartyCaller::getInstance() {
    static Pennant3rdPartyCaller instance;
    return &instance;
}

std::string Pennant3rdPartyCaller::getAosPennantPhase() { return AppActivityCall::callString("getPennantPhase"); }
