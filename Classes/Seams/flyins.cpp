// Least bodies of other owners' operations that the fly-ins call; replaced by their owners' own.
#include "Hud/StageTownHud.h"

void StageTownHud::onExpEffect() {}
void StageTownHud::runStorageButtonAni() {}
engine::Vec2 StageTownHud::getExpIconWorldPos() { return engine::Vec2::ZERO; }
engine::Vec2 StageTownHud::getStorageWorldPos() { return engine::Vec2::ZERO; }
engine::Vec2 StageTownHud::getMailBtnPos() { return engine::Vec2::ZERO; }
engine::Vec2 StageTownHud::getMyTownBtnPos() { return engine::Vec2::ZERO; }
