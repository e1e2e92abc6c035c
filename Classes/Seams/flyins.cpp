// Least bodies of other owners' operations that the fly-ins call; replaced by their owners' own.
#include "Hud/StageTownHud.h"

void StageTownHud::onExpEffect() {}
void StageTownHud::runStorageButtonAni() {}
engine::Vec2 StageTownHud::getExpIconWorldPos() const { return engine::Vec2::ZERO; }
engine::Vec2 StageTownHud::getStorageWorldPos() const { return engine::Vec2::ZERO; }
engine::Vec2 StageTownHud::getMailBtnPos() const { return engine::Vec2::ZERO; }
engine::Vec2 StageTownHud::getMyTownBtnPos() const { return engine::Vec2::ZERO; }
