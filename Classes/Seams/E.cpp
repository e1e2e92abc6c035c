// Least bodies of members other parts of the game fill in; the toy detail popup's feeding calls them.
#include "Mission/MissionMgr.h"

void MissionMgr::onToyLevelCollect(Toy*) {}
