/*
 * Turns a start and a complete time into a label and a bar once a second, and moves the gauge to
 * its lab's place on the map once a frame. showUI stores the lab and the times and starts both
 * schedules; updateTime ends them through hideUI and then reports the finish to the lab.
 */
#include "ToyLab/ToyLabCrossGauge.h"

#include "Frame/EnvMgr.h"
#include "ToyLab/ToyLab.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/layout/AnimationManager.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kBarStartWidth = 16.f;

}  // namespace

ToyLabCrossGauge* ToyLabCrossGauge::createByCCB() {
    auto* gauge = LayoutFile::read<ToyLabCrossGauge>(kLayoutFile, {{kClassName, ToyLabCrossGaugeLoader::loader()}});
    if (!gauge) LayoutScreen::reportLoadingFailed(kClassName);
    return gauge;
}

ToyLabCrossGauge::~ToyLabCrossGauge() {
    unschedule(schedule_selector(ToyLabCrossGauge::updateTime));
    unscheduleUpdate();
}

void ToyLabCrossGauge::showUI(ToyLab* lab, int64_t startTime, int64_t completeTime) {
    setVisibleUI(true);
    _lab = lab;
    _startTime = startTime;
    _completeTime = completeTime;
    scheduleUpdate();
    // This first tick may already find the cross over; hideUI then clears _lab, which is why the
    // schedule below depends on it.
    updateTime(0.f);
    // A refresh of a crossing lab shows it again: one tick a second all the same.
    unschedule(schedule_selector(ToyLabCrossGauge::updateTime));
    if (_lab) schedule(schedule_selector(ToyLabCrossGauge::updateTime), 1.0f);
}

void ToyLabCrossGauge::hideUI() {
    setVisibleUI(false);
    _lab = nullptr;
    unschedule(schedule_selector(ToyLabCrossGauge::updateTime));
    unscheduleUpdate();
}

void ToyLabCrossGauge::setVisibleUI(bool visible) {
    setVisible(visible);
    // Each showing starts the timeline again, also when showUI is called for a gauge already
    // visible.
    if (visible) runTimeline("gauge_btn");
}

void ToyLabCrossGauge::updateTime(float) {
    const int64_t remaining = _completeTime - EnvMgr::instance()->getCurrentTime();
    if (remaining < 0) {
        // hideUI clears _lab, so the pointer is kept aside. Hiding comes first so that a showUI
        // made from within completeComposite would not be undone.
        ToyLab* lab = _lab;
        hideUI();
        if (lab) lab->completeComposite(false);
        return;
    }
    CommonUtil::setString(_timeLabel, TimeUtil::toString(static_cast<int>(remaining)));
    // The time left goes in against the whole span: at 190, a cross from 100 to 220 passes 30 of
    // 120.
    CommonUtil::setGaugeWidth(_timeBar, remaining, _completeTime - _startTime, kBarStartWidth, _barWidth);
}

void ToyLabCrossGauge::update(float dt) {
    engine::Layer::update(dt);
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    if (!_anchor || !map || !_lab) return;
    // The anchor's position counts as an offset from the lab's; the map converts the sum.
    setPosition(map->convertMapPosToLayerPos(_lab->getPosition() + _anchor->getPosition()));
}

void ToyLabCrossGauge::onClick(engine::Ref*) {
    if (_lab) _lab->onClickCrossGauge();
}

bool ToyLabCrossGauge::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "sp_skip", _skip)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_time", _timeLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_timeGauge", _timeBar)) return true;
    return false;
}

engine::SEL_MenuHandler ToyLabCrossGauge::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClick", menu_selector(ToyLabCrossGauge::onClick)}});
}

void ToyLabCrossGauge::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The layout's own width is kept as the full one, so it is read before updateTime sizes the
    // bar.
    if (_timeBar) _barWidth = _timeBar->getContentSize().width;
}
