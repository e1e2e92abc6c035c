#include "TownObject/Decoration.h"

#include <cstring>
#include <string>

#include "Adjust/TDManagerHelper.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Frame/SoundMgr.h"
#include "Town/StageTown.h"
#include "UI/JellButtonParticle.h"
#include "Util/NodeUtil.h"
#include "engine/layout/AnimationManager.h"

namespace {

constexpr int kBounceOnlyObject = 330006;
constexpr const char* kTouchSound = "object_touch.mp3";

}  // namespace

bool Decoration::quonTouchBegan(engine::Touch* touch) {
    if (isTouchable()) return MapObject::quonTouchBegan(touch);
    nonoverlappedBounce();
    return false;
}

void Decoration::nonoverlappedBounce() {
    const char* running = m_animationManager ? m_animationManager->getRunningSequenceName() : nullptr;
    if (running && std::strstr(running, "click")) return;
    bounce();
}

void Decoration::onTouched(engine::Touch* touch) {
    if (m_tbObject) {
        if (m_tbObject->getId() == kBounceOnlyObject) {
            bounce();
            return;
        }
        if (m_tbObject->getResourceCode().find("map_bg") != std::string::npos) return;
    }
    Building::onTouched(touch);
}

void Decoration::playTouchSound() {
    SoundMgr* sound = SoundMgr::instance();
    if (m_touchSoundId != 0) sound->stopEff(m_touchSoundId);
    m_touchSoundId = sound->playEff(kTouchSound, NodeUtil::worldPositionOf(this));
}

void Decoration::openFinishCost(int price) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    InventoryMgr* inventory = InventoryMgr::instance();
    const int owned = inventory->getCurrency(CURRENCY_GEM);
    if (owned < price) {
        // The per-second step keeps running: the construction still ends on its own time.
        revertMovable();
        stage->openBuyCurrencyUI(CURRENCY_GEM, price - owned);
        stage->closeMapObjectEditUI();
        return;
    }
    unschedule(schedule_selector(Building::update));
    confirmMovable();
    inventory->addCurrency(CURRENCY_GEM, -price, 0);
    stage->refreshHUD(false);
    if (m_tbObject) {
        TDManagerHelper::trackBuildingOpenSpeedUp(m_tbObject->getType(), price, inventory->getCurrency(CURRENCY_GEM));
    }
    if (JellButtonParticle* burst = JellButtonParticle::createByCCB()) burst->play(this, price);
    unlock(true, price);
    stage->closeMapObjectEditUI();
    setVisibleUnderConstruction(true, false);
}
