// The stage's effects called by the map objects, in their least form: what they credit happens at the
// call, so clearing the stage mid-flight loses nothing; the flights themselves are not drawn yet.
#include "Town/StageTown.h"

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/GameLog.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Layer.h"
#include "engine/layout/AnimationManager.h"

void StageTown::showCoinEffect(engine::Vec2, int amount, float, bool credit) {
    if (credit) InventoryMgr::instance()->addCurrency(CURRENCY_COIN, amount, 0);
    refreshHUD(false);
}

void StageTown::showStorageEffect(engine::Vec2, std::string kind, long id, int amount, float) {
    GameLog::info("StageTown::showStorageEffect %s %ld x%d", kind.c_str(), id, amount);
}

void StageTown::showInput(engine::Vec2, CURRENCY_TYPE currency, int amount, float delay) {
    if (amount == 0) GAME_FAILED_CHECK("showInput count is 0.");
    GameLog::info("StageTown::showInput %d %+d after %.1f s", static_cast<int>(currency), amount, delay);
}

void StageTown::showEffect(engine::Vec2, std::string kind, long id, int amount, bool, float) {
    if (kind == "CURRENCY") InventoryMgr::instance()->addCurrency(static_cast<CURRENCY_TYPE>(id), amount, 0);
    refreshHUD(false);
}

void StageTown::showExpEffect(engine::Vec2, int exp, float) {
    InventoryMgr* inventory = InventoryMgr::instance();
    if (inventory->getLevel() >= DataMgr::instance()->getMaxLevel()) return;
    inventory->addExp(exp);
    refreshHUD(false);
}

void StageTown::showGemEffect(engine::Vec2, int amount, float, bool credit) {
    if (credit) InventoryMgr::instance()->addCurrency(CURRENCY_GEM, amount, 0);
    refreshHUD(false);
}

void StageTown::showUpIcon(engine::Vec2, std::string type, int id, int amount) {
    GameLog::info("StageTown::showUpIcon %s %d %+d", type.c_str(), id, amount);
}

void StageTown::showFullScreenEffect(const char* file, const char* sequence, engine::Vec2 position) {
    auto* effect = LayoutFile::read<engine::Layer>(file, {});
    if (!effect) {
        GAME_FAILED_CHECK("showFullScreenEffect load failed.");
        return;
    }
    effect->setPosition(position);
    addChild(effect, ZLayer::kHud, StageTag::kFullScreenEffect);
    engine::AnimationManager* manager = LayoutFile::animationManagerOf(effect);
    const float seconds = manager ? static_cast<float>(manager->getSequenceDuration(sequence)) : 0.f;
    if (manager) manager->runAnimationsForSequenceNamed(sequence);
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}
