/*
 * Decides how a decoration answers a tap and when it animates. A touchable one leaves the touch to
 * the map object's handling, and onTouched() filters two cases before the building's own reaction.
 * An untouchable one bounces at once and lets the touch go. The idle and the guarded bounce both
 * consult the animation manager, which may be null.
 */
#include "TownObject/Decoration.h"

#include <cstring>
#include <string>

#include "Data/TbObject.h"
#include "Frame/SoundMgr.h"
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

void Decoration::doNextAni() {
    if (m_topNode && !m_topNode->isVisible()) {
        if (m_animationManager) m_animationManager->stopRunningSequence();
        return;
    }
    Building::doNextAni();
}

void Decoration::nonoverlappedBounce() {
    const char* running = m_animationManager ? m_animationManager->getRunningSequenceName() : nullptr;
    // Matches "click" anywhere in the name; a tap during such a timeline is dropped.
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
    // Id 0 means there is no earlier sound to stop.
    if (m_touchSoundId != 0) sound->stopEff(m_touchSoundId);
    m_touchSoundId = sound->playEff(kTouchSound, NodeUtil::worldPositionOf(this));
}

void Decoration::openFinishCost(int price) { finishConstructionWithGems(price, true); }
