#include "ToyTower/ToyTower.h"

#include <algorithm>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/CommonGuidePopup.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"

// --- map object ----------------------------------------------------------------------------------------------

bool ToyTower::quonTouchBegan(engine::Touch* touch) { return getParent() ? MapObject::quonTouchBegan(touch) : false; }

void ToyTower::onTouched(engine::Touch* touch) {
    if (!EnvMgr::instance()->amINeighborHome()) {
        if (!isOpened() && isConstructionDone()) Comm::instance()->tbToyMaxLevelListGet();
        // Read before the building's tap: the tap that opens the tower does not start the story.
        if (isOpened() && TutorialMgr::instance()->isOpeningCompleted()) onGuideStoty();
    }
    Building::onTouched(touch);
}

bool ToyTower::deserialize(const Json::Value& value) {
    const bool read = Building::deserialize(value);
    if (isUpgradeComplete()) {
        upgradeEnd();
    } else if (isUpgrading()) {
        upgradeStart();
    }
    return read;
}

void ToyTower::doNextAni() {
    if (!m_animationManager) return;
    const int step = std::clamp(getLevel(), 1, kTopLookLevel);
    m_animationManager->runAnimationsForSequenceNamed(make_string::format("lv_0%d", step));
}

void ToyTower::playTouchSound() { SoundMgr::instance()->playEff(kTouchSound, false); }

// --- building ------------------------------------------------------------------------------------------------

void ToyTower::upgradeStart() {
    if (isUpgrading()) setVisibleUnderConstruction(true, true);
}

void ToyTower::upgradeEnd() { setVisibleUnderConstruction(true, false); }

void ToyTower::upgradeFinishCost() {
    // Only a running upgrade has a price: a finished one would be paid and sent a second time.
    if (!isUpgrading() || isUpgradeComplete()) return;
    const TbObject* record = getTbObject();
    if (!record || !DataMgr::instance()->getTbObjectUpgrade(record->getId(), getLevel() + 1)) {
        GAME_FAILED_CHECK("toy tower upgrade without its next level.");
        return;
    }
    finishUpgradeWithGems(getUpgradeFlashGem());
}

// No attribution event here: the tower waits for its opening tap.
void ToyTower::openFinishCost(int gems) { finishConstructionWithGems(gems, false); }

void ToyTower::resCommObjectUpgradeFinish() { Comm::instance()->tbToyMaxLevelListGet(); }

// --- guide ---------------------------------------------------------------------------------------------------

bool ToyTower::onGuideStoty() {
    TutorialMgr* tutorial = TutorialMgr::instance();
    if (tutorial->isClearStory(kGuideStoryId)) return false;
    // The story may outlive a tap on a tower taken off the map meanwhile: the callback holds it.
    engine::RefPtr<ToyTower> self(this);
    return tutorial->excuteStory(kGuideStoryId, engine::CallFunc::create([self] { self->onGuidePopup(); }));
}

void ToyTower::onGuidePopup() { CommonGuidePopup::openOverTown(kGuideLayoutFile); }
