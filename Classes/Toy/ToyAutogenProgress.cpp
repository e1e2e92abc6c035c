/*
 * Shows a count-down bubble over one toy at a time, with its name, the time left until its coins
 * are due and a gauge that fills meanwhile. setToy takes a reference on the toy, and open halts it
 * and has the stage bring toy and bubble into place. Only when that ends does the bubble appear
 * and the repeating update start. Closing, by a touch, by the count reaching zero or through Toy's
 * static functions, stops the update and lets the toy walk again.
 */
#include "Toy/ToyAutogenProgress.h"

#include <algorithm>
#include <limits>

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/SoundMgr.h"
#include "Town/StageTown.h"
#include "Toy/Toy.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"

namespace {

// At or below this width the gauge counts as empty and collapses to 0 instead of being widened to
// its caps.
constexpr float kNoWidth = 0.001f;
constexpr int kNameLines = 2;

}  // namespace

// --- the bubble the toys share: the stage owns it, the toys only find it -----------------------------------

ToyAutogenProgress* Toy::ms_progress = nullptr;

void Toy::closeProgress() {
    if (ms_progress) ms_progress->close();
}

// The toy is not set walking here; the bubble's destructor gives back its reference.
void Toy::releaseProgress() { ms_progress = nullptr; }

// --- the popup ---------------------------------------------------------------------------------------------

ToyAutogenProgress* ToyAutogenProgress::createByCCB() {
    return LayoutScreen::read<ToyAutogenProgress, ToyAutogenProgressLoader>();
}

ToyAutogenProgress::~ToyAutogenProgress() {
    if (m_toy) m_toy->release();
}

bool ToyAutogenProgress::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "time", m_timeLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "name", m_nameLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "gauge", m_gauge)) return true;
    return false;
}

void ToyAutogenProgress::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    UILayerModaless::onNodeLoaded(node, loader);
    // The full width has to be taken before setGauge first shrinks the gauge, since every later
    // width is a fraction of it.
    if (m_gauge) m_gaugeWidth = m_gauge->getPreferredSize().width;
}

engine::SEL_MenuHandler ToyAutogenProgress::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"info_btn", menu_selector(ToyAutogenProgress::onInfoBtn)}});
}

// --- the toy -------------------------------------------------------------------------------------------------

void ToyAutogenProgress::setToy(Toy* toy) {
    if (!toy) return;
    if (toy != m_toy) {
        // The new toy is retained before the old one goes: a toy holds references to its train
        // neighbours, so releasing the old one could otherwise free the new one.
        toy->retain();
        releaseToy();
        m_toy = toy;
        // Already open, the popup stays up over the new toy, which stands still as the first one did.
        if (isOpen()) m_toy->stopMoving();
    }
    if (const TbToy* record = DataMgr::instance()->getTbToy(toy->getId())) {
        CommonUtil::setString(m_nameLabel, record->getName(), true, 0.f, kNameLines);
    }
    m_period = kPeriodSeconds;
    setGauge(0.f);
    // Fills in the time at once if the bubble is visible; if the period is already over, this
    // closes it and drops the toy again.
    update(0.f);
}

void ToyAutogenProgress::releaseToy() {
    if (!m_toy) return;
    Toy* toy = m_toy;
    // Cleared before the toy is called, so a nested or repeated call finds nothing to release; the
    // local pointer stays valid until the release below.
    m_toy = nullptr;
    toy->resumeMoving();
    toy->release();
}

void ToyAutogenProgress::followToy() {
    engine::Node* parent = m_toy ? m_toy->getParent() : nullptr;
    // The toy's position is relative to its parent, so it is converted anew on each update to keep
    // the bubble over it while the map scrolls.
    if (parent) setPosition(parent->convertToWorldSpace(m_toy->getPosition()));
}

// --- open and close ------------------------------------------------------------------------------------------

bool ToyAutogenProgress::open() {
    if (!UILayerModaless::open()) return false;
    if (m_toy) {
        followToy();
        m_toy->stopMoving();
    }
    if (StageTown* stage = StageTown::instance()) {
        setVisible(false);
        // The callback's own reference keeps the bubble alive until the map movement is done, even
        // if it is closed meanwhile.
        engine::RefPtr<ToyAutogenProgress> self(this);
        stage->adjustToyUIAndMapPos(this, m_toy, engine::CallFunc::create([self]() {
            // Closed (the toy let go) while the map moved: it stays hidden.
            if (!self->m_toy) return;
            self->setVisible(true);
            self->schedule(schedule_selector(ToyAutogenProgress::update), kUpdateSeconds);
        }));
    }
    return true;
}

bool ToyAutogenProgress::close() {
    unschedule(schedule_selector(ToyAutogenProgress::update));
    releaseToy();
    return UILayerModaless::close();
}

// --- the count-down ------------------------------------------------------------------------------------------

void ToyAutogenProgress::update(float) {
    if (!m_toy) return;
    if (!isVisible()) {
        unschedule(schedule_selector(ToyAutogenProgress::update));
        return;
    }
    followToy();
    // With a period of 3600, a start at 1000 and the time now 1900, 2700 seconds are left and the
    // gauge stands at 900 / 3600 = 0.25.
    const int64_t left = m_toy->getAutogenStartTime() + m_period - EnvMgr::instance()->getCurrentTime();
    const int32_t remaining = static_cast<int32_t>(
        std::min<int64_t>(std::max<int64_t>(left, 0), std::numeric_limits<int32_t>::max()));
    if (m_timeLabel) m_timeLabel->setString(remaining == 0 ? std::string("0") : TimeUtil::toString(remaining));
    setGauge(static_cast<float>(m_period - remaining) / static_cast<float>(m_period));
    // Stays last, because close clears m_toy.
    if (remaining == 0) close();
}

void ToyAutogenProgress::setGauge(float ratio) {
    if (!m_gauge) return;
    m_gauge->setVisible(true);
    float width = m_gaugeWidth * ratio;
    if (width > kNoWidth) {
        // A nine-slice cannot be narrower than its two caps.
        width = std::max(width, m_gauge->getInsetLeft() + m_gauge->getInsetRight());
    } else {
        width = 0.f;
    }
    m_gauge->setPreferredSize(engine::Size(width, m_gauge->getPreferredSize().height));
}

// --- touches -------------------------------------------------------------------------------------------------

bool ToyAutogenProgress::isOnToy(engine::Touch* touch) const {
    return m_toy && touch && m_toy->isSelected(touch->getLocation());
}

bool ToyAutogenProgress::quonTouchBegan(engine::Touch* touch) {
    if (isOnToy(touch)) return true;
    // A touch beside the toy closes the bubble and is not claimed.
    close();
    return false;
}

bool ToyAutogenProgress::quonTouchMoved(engine::Touch*) {
    // Any drag closes it, even one that began on the toy.
    close();
    return false;
}

bool ToyAutogenProgress::quonTouchEnded(engine::Touch* touch) { return isOnToy(touch); }

bool ToyAutogenProgress::quonTouchCancelled(engine::Touch*) { return false; }

// --- handlers ------------------------------------------------------------------------------------------------

void ToyAutogenProgress::onInfoBtn(engine::Ref*) {
    if (!m_toy) return;
    SoundMgr::instance()->playEff("ui_button.mp3", false);
    ToyBuildingToyPopup* popup = ToyBuildingToyPopup::createByCCB();
    StageTown* stage = StageTown::instance();
    if (!popup || !stage) return;
    popup->setSelector(ToyBuildingToyPopup::showGuideArrowsCall(m_toy), nullptr);
    popup->setObject(m_toy->getBuilding(), m_toy);
    stage->addScreen(popup, ZLayer::kPopup, StageTag::kToyBuildingToy);
    popup->open();
}
