// Least bodies of other owners' operations that the fly-ins call; replaced by their owners' own.
#include "Hud/StageTownHud.h"
#include "Hud/StageTownMoneyHud.h"

void StageTownMoneyHud::coinIconEffect(bool) {}
void StageTownMoneyHud::onCoinEffect() { refresh(false); }
void StageTownMoneyHud::onGemEffect() { refresh(false); }
void StageTownMoneyHud::onCandyEffect() { refresh(false); }
engine::Vec2 StageTownMoneyHud::getCoinIconWorldPos() { return engine::Vec2::ZERO; }
engine::Vec2 StageTownMoneyHud::getGemIconWorldPos() { return engine::Vec2::ZERO; }
engine::Vec2 StageTownMoneyHud::getCandyIconWorldPos() { return engine::Vec2::ZERO; }

void StageTownHud::onExpEffect() {}
void StageTownHud::runStorageButtonAni() {}
engine::Vec2 StageTownHud::getExpIconWorldPos() { return engine::Vec2::ZERO; }
engine::Vec2 StageTownHud::getStorageWorldPos() { return engine::Vec2::ZERO; }
engine::Vec2 StageTownHud::getMailBtnPos() { return engine::Vec2::ZERO; }
engine::Vec2 StageTownHud::getMyTownBtnPos() { return engine::Vec2::ZERO; }
