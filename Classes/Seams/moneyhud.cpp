// Minimal bodies of operations other owners build; replaced by theirs.
#include "PortraitMgr.h"
#include "Town/StageTown.h"

std::string PortraitMgr::getPortrait(const char*, bool) { return "profile_0001_icon.png"; }

void StageTown::openEnergyShop() {}

void StageTown::refreshEnergyShop() {}
