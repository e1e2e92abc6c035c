// Bodies that stand in for the bottom HUD's own until it has them.
#include "Hud/StageTownHud.h"

void StageTownHud::refreshLevel() {}
void StageTownHud::refreshEventNew() {}
void StageTownHud::showStorageNewMark(bool) {}
void StageTownHud::setCollectionPoint(int) {}
