// Minimal bodies of operations other owners build; replaced by theirs.
#include "PortraitMgr.h"

std::string PortraitMgr::getPortrait(const char*, bool) { return "profile_0001_icon.png"; }
