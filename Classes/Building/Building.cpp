#include "Building/Building.h"

#include <algorithm>

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "Building/UnderConstruction.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbObjectRecords.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "UI/AntiAliasHelper.h"
#include "Town/StageTown.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/layout/AnimationManager.h"

namespace {

constexpr float kStepSeconds = 1.f;
constexpr int kFinishNowGameEvent = 22;
constexpr const char* kConstructionSound = "build_construction.mp3";

int64_t now() { return EnvMgr::instance()->getCurrentTime(); }

UnderConstruction::CONSTRUCTION_TYPE constructionTypeOf(int width, int height) {
    if (width == 1 && height == 1) return UnderConstruction::TYPE_1X1;
    if ((width == 2 && height == 1) || (width == 1 && height == 2)) return UnderConstruction::TYPE_2X1;
    if (width == 2 && height == 2) return UnderConstruction::TYPE_2X2;
    if (width == 3 && height == 3) return UnderConstruction::TYPE_3X3;
    if (width == 4 && height == 4) return UnderConstruction::TYPE_4X4;
    if (!EnvMgr::instance()->isEditMode()) GAME_FAILED_CHECK("Unknown or unavailable construction type!");
    return UnderConstruction::TYPE_3X3;
}

}  // namespace

Building::~Building() { unschedule(schedule_selector(Building::update)); }

// --- map object ------------------------------------------------------------------------------------------

bool Building::isSelected(const engine::Vec2& point) {
    if (!m_isOpen && m_underConstruction) return NodeUtil::getSelected(m_underConstruction, point, nullptr);
    return MapObject::isSelected(point);
}

void Building::onTouched(engine::Touch*) {
    if (m_isOpen) {
        playTouchSound();
        setMovable();
        return;
    }
    bounce();
    if (!m_underConstruction) return;
    if (!isConstructionDone()) {
        SoundMgr::instance()->playEff(kConstructionSound, false);
        setMovable();
        return;
    }
    if (engine::AnimationManager* manager = m_underConstruction->getAnimationManager())
        manager->setAnimationCompletedCallback(this, callfunc_selector(Building::openBuilding));
    m_isOpen = true;
    m_openedTime = now();
    doCommObjectOpen();
}

void Building::onCreated() {
    if (m_tbObject && m_tbObject->getType() == TbObject::DECORATION_LINK) {
        m_isOpen = true;
        m_openableTime = m_openedTime = m_regTime;
        return;
    }
    m_isOpen = false;
    m_openableTime = m_regTime + (m_tbObject ? m_tbObject->getBuildTime() : 0);
    showOwnPictures(false);
    createUnderConstruction();
    if (m_underConstruction) {
        runOnScaffold("build_new", isFlipped());
        setFlip(isFlipped());
    }
    scheduleStep();
}

void Building::onPoll() {
    m_isOpen = true;
    m_openedTime = now();
}

void Building::bounce() {
    if (m_isOpen || !m_underConstruction) {
        MapObject::bounce();
        return;
    }
    if (isConstructionDone()) {
        runOnScaffold("complete_click", false);
        m_completeShown = true;
    } else {
        runOnScaffold("build_click", isFlipped());
    }
}

void Building::setFlip(bool flip) {
    MapObject::setFlip(flip);
    if (!m_underConstruction) return;
    m_underConstruction->setScaleX(flip ? -1.f : 1.f);
    if (!isConstructionDone()) m_underConstruction->setFlipAni(flip);
}

engine::Node* Building::getUiPosNode() { return m_underConstruction ? nullptr : m_uiPosNode; }

int64_t Building::getRemainTime() const {
    if (isConstructionDone()) return 0;
    const int64_t remaining = m_openableTime - now();
    if (remaining <= 0) GAME_FAILED_CHECK("Building remain time error.");
    return std::max<int64_t>(remaining, 0);
}

int Building::getFlashGem() {
    if (isConstructionDone() || !m_tbObject) return 0;
    return CommonUtil::getFallingPrice(m_tbObject->getFlashGem(), now() - m_regTime, m_tbObject->getBuildTime());
}

// --- construction ----------------------------------------------------------------------------------------

bool Building::isConstructionDone() const { return m_openableTime != 0 && m_openableTime <= now(); }

int64_t Building::getTotalTime() {
    if (!m_tbObject) {
        GAME_FAILED_CHECK("Ill timed call.");
        return 0;
    }
    return m_tbObject->getBuildTime();
}

int Building::getNextImgStep() const {
    if (!m_tbObject) return 0;
    const TbObjectUpgrade* next = DataMgr::instance()->getTbObjectUpgrade(m_tbObject->getId(), getLevel() + 1);
    return next ? next->imageStep : 0;
}

void Building::unlock(bool send, int gems) {
    m_openableTime = now();
    if (!send) return;
    doCommObjectUnlock(gems);
    AdjustCaller::instance()->sendGameEvent(kFinishNowGameEvent);
}

void Building::doCommObjectOpen() {
    if (!m_tbObject) return;
    if (m_tbObject->getType() == TbObject::DECORATION) {
        Comm::instance()->tbObjectDecoOpen(m_clientActionId);
    } else {
        Comm::instance()->tbObjectOpen(m_clientActionId);
    }
    TDManager::instance()->trackMapObjectOpen(m_tbObject->getId(), m_tbObject->getTypeName(), m_openableTime - m_regTime,
                                              m_openableTime < m_regTime + m_tbObject->getBuildTime());
}

void Building::doCommObjectUnlock(int gems) {
    if (!m_tbObject) return;
    if (m_tbObject->getType() == TbObject::DECORATION) {
        Comm::instance()->tbObjectDecoUnlockBuildTimeCost(m_clientActionId, gems);
    } else {
        Comm::instance()->tbObjectUnlockBuildTimeCost(m_clientActionId, gems);
    }
}

void Building::setVisibleUnderConstruction(bool show, bool asNew) {
    if (!m_underConstruction) createUnderConstruction();
    if (!m_underConstruction) return;
    if (show) {
        const char* timeline = asNew ? "build_new" : "complete_change";
        if (m_scaffoldTimeline == timeline) return;
        runOnScaffold(timeline, isFlipped());
        m_scaffoldTimeline = timeline;
        setFlip(isFlipped());
        if (!asNew) m_completeShown = true;
    }
    showOwnPictures(!show);
    m_underConstruction->setVisible(show);
}

void Building::openBuilding() {
    if (!m_underConstruction) {
        GAME_FAILED_CHECK("Construction is removed already.");
        return;
    }
    unschedule(schedule_selector(Building::update));
    removeUnderConstruction();
    showOpenEffect();
    StageTown* stage = StageTown::instance();
    if (stage && getParent() && m_tbObject && m_tbObject->getOpenExp() >= 1) {
        stage->showEffect(NodeUtil::worldPositionOf(this), "ETC", 1, m_tbObject->getOpenExp(), false, 0.f);
    }
    showOwnPictures(true);
}

void Building::update(float) {
    if (m_isOpen || m_completeShown || !isConstructionDone()) return;
    runOnScaffold("complete_change", isFlipped());
    m_completeShown = true;
}

// --- scaffold ----------------------------------------------------------------------------------------------

void Building::createUnderConstruction() {
    const engine::Vec2& size = getTileSize();
    m_underConstruction =
        UnderConstruction::createByCCB(constructionTypeOf(static_cast<int>(size.x), static_cast<int>(size.y)));
    if (m_underConstruction) addChild(m_underConstruction, -1);
}

void Building::removeUnderConstruction() {
    if (m_underConstruction) m_underConstruction->removeFromParentAndCleanup(true);
    m_underConstruction = nullptr;
    m_scaffoldTimeline.clear();
}

void Building::showOpenEffect() {
    const engine::Vec2& size = getTileSize();
    const int a = static_cast<int>(size.x);
    const int b = static_cast<int>(size.y);
    const int w = std::max(a, b);
    const int h = std::min(a, b);
    runSequence(make_string::format("eff_construct_%dx%d_sbfx.ccbi", w, h).c_str(),
                make_string::format("eff_complete_%dx%d", w, h).c_str(), 0, isFlipped());
}

void Building::scheduleStep() { schedule(schedule_selector(Building::update), kStepSeconds); }

void Building::runOnScaffold(const char* timeline, bool mirrored) {
    MapObject::runSequence(m_underConstruction, m_underConstruction->getAnimationManager(), timeline, false, mirrored);
}

void Building::showOwnPictures(bool show) {
    CommonUtil::setVisible(m_topNode, show);
    CommonUtil::setVisible(m_glowNode, show);
}

void Building::onEnter() {
    MapObject::onEnter();
    AntiAliasHelper::applyTo(this);
}
