/*
 * Offers to skip the rest of a cross for a price worked out again every second, and closes by
 * itself once the complete time has passed. setCrossInfo copies the cross and starts the tick;
 * updateRemainTime draws the time, the bar and the price and keeps that price in _shownPrice, the
 * amount onBuy hands to the _confirm callback.
 */
#include "ToyLab/ToyLabCrossSkipConfirmPopup.h"

#include "Frame/EnvMgr.h"
#include "UI/IndicatorNode.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kBarStartWidth = 17.f;

}  // namespace

ToyLabCrossSkipConfirmPopup* ToyLabCrossSkipConfirmPopup::createByCCB() {
    return LayoutScreen::read<ToyLabCrossSkipConfirmPopup, ToyLabCrossSkipConfirmPopupLoader>(
        {{"IndicatorNode", IndicatorNodeLoader::loader()}});
}

ToyLabCrossSkipConfirmPopup::~ToyLabCrossSkipConfirmPopup() {
    unschedule(schedule_selector(ToyLabCrossSkipConfirmPopup::updateRemainTime));
}

void ToyLabCrossSkipConfirmPopup::setCrossInfo(const ToyCrossInfo& info) {
    _crossInfo = info;
    updateRemainTime(0.f);
    // Stopped before it is started, so a second call still leaves a single tick a second.
    unschedule(schedule_selector(ToyLabCrossSkipConfirmPopup::updateRemainTime));
    schedule(schedule_selector(ToyLabCrossSkipConfirmPopup::updateRemainTime), 1.0f);
}

bool ToyLabCrossSkipConfirmPopup::open() {
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    return true;
}

void ToyLabCrossSkipConfirmPopup::updateRemainTime(float) {
    const int64_t remaining = _crossInfo.completeTime - EnvMgr::instance()->getCurrentTime();
    // At exactly 0 left the popup still stands; it closes on the first tick that finds the
    // complete time passed.
    if (remaining < 0) {
        unschedule(schedule_selector(ToyLabCrossSkipConfirmPopup::updateRemainTime));
        // Cleared before closing, so a press on the buy button during the close fails onBuy's
        // price check and confirms nothing.
        _shownPrice = 0;
        close();
        return;
    }
    CommonUtil::setString(_remainLabel, TimeUtil::toString(static_cast<int>(remaining)));
    CommonUtil::setGaugeWidth(_remainBar, remaining, _crossInfo.completeTime - _crossInfo.startTime, kBarStartWidth,
                              _barWidth);
    // One stored value serves both the label and the purchase: if the last tick showed 120, onBuy
    // passes 120, even if getSkipPrice would give less by then.
    _shownPrice = _crossInfo.getSkipPrice();
    CommonUtil::setString(_priceLabel, make_string::formatNumber(_shownPrice));
}

void ToyLabCrossSkipConfirmPopup::onClose(engine::Ref*) { close(); }

void ToyLabCrossSkipConfirmPopup::onBuy(engine::Ref*) {
    // Held: the callback may open the gem shortage prompt while this closes.
    engine::RefPtr<ToyLabCrossSkipConfirmPopup> self(this);
    // With no callback or a price of 0 the button only closes the popup.
    if (_confirm && _shownPrice > 0) _confirm(_shownPrice);
    close();
}

bool ToyLabCrossSkipConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                           engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_remainTime", _remainLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_remainTimeGauge", _remainBar)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_skipCost", _priceLabel)) return true;
    return false;
}

engine::SEL_MenuHandler ToyLabCrossSkipConfirmPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                    const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onCancel", menu_selector(ToyLabCrossSkipConfirmPopup::onClose)},
                                   {"onBuy", menu_selector(ToyLabCrossSkipConfirmPopup::onBuy)}});
}

void ToyLabCrossSkipConfirmPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Taken as the layout loads, before a tick sizes the bar, because updateRemainTime passes it
    // on as the full width.
    if (_remainBar) _barWidth = _remainBar->getContentSize().width;
}
