/*
 * Picks the bar's timeline from the lab's cross state and ties the lab's cross gauge to the bar's
 * own showing and hiding. open() stores the lab in _gaugeLab, and hideUI() switches the gauge off
 * through that pointer, not through the bar's current object. Both cross buttons end in
 * showCrossUI(), which differs only in the repeat flag it passes to the lab.
 */
#include "ToyLab/ToyLabEditUI.h"

#include "ToyLab/ToyLab.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/NodeUtil.h"
#include "engine/base/RefPtr.h"

bool ToyLabEditUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "btn_cross", _crossBtn)) return true;
    return MapObjectEditUI::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyLabEditUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onOk", menu_selector(ToyLabEditUI::onOk)},
                                   {"onCancel", menu_selector(ToyLabEditUI::onCancel)},
                                   {"onFlip", menu_selector(ToyLabEditUI::onFlip)},
                                   {"onCross", menu_selector(ToyLabEditUI::onCross)},
                                   {"onReCross", menu_selector(ToyLabEditUI::onReCross)},
                                   {"onInfo", menu_selector(ToyLabEditUI::onInfo)}});
}

ToyLab* ToyLabEditUI::getLab() const { return dynamic_cast<ToyLab*>(getMapObject()); }

// --- what the stage drives -----------------------------------------------------------------------------------

void ToyLabEditUI::showState(MapObject* object, const TbObject*) {
    // Works on the object passed in, not on getLab(); anything but a lab leaves the current
    // timeline running.
    auto* lab = dynamic_cast<ToyLab*>(object);
    if (!lab || !getAnimationManager()) return;
    switch (lab->getState()) {
        case TOYLAB_STATE_CROSSING: runTimeline("work"); break;
        case TOYLAB_STATE_FINISHED: runTimeline("completed"); break;
        default: runTimeline("idle"); break;
    }
}

void ToyLabEditUI::showMoveLook() {
    if (!getMapObject() || !getAnimationManager()) return;
    runTimeline(isGemPriced() ? "move_caution" : "move_edit");
    // _gaugeLab stays set here, so a later hideUI() hides the gauge a second time.
    if (ToyLab* lab = getLab()) lab->visibleCrossGauge(false);
}

std::string ToyLabEditUI::objectName(const TbObject& record) const { return nameWithLevel(record); }

void ToyLabEditUI::open() {
    MapObjectEditUI::open();
    ToyLab* lab = getLab();
    // Without a lab this stores null, and hideUI() then skips the gauge.
    _gaugeLab.reset(lab);
    if (lab) lab->visibleCrossGauge(true);
}

void ToyLabEditUI::hideUI() {
    MapObjectEditUI::hideUI();
    // The static_cast holds because only open() fills _gaugeLab, and always from a ToyLab pointer.
    if (auto* lab = static_cast<ToyLab*>(_gaugeLab.get())) lab->visibleCrossGauge(false);
    _gaugeLab.reset();
}

engine::Vec2 ToyLabEditUI::getCrossBtnPos() const { return NodeUtil::worldPositionOf(_crossBtn); }

// --- buttons -------------------------------------------------------------------------------------------------

// The bar closes first: a finished lab's own move mode shows this bar again, which must then stay.
void ToyLabEditUI::showCrossUI(bool repeat) {
    // Fetched before onCancel() and held by a counted reference, so the lab outlives the bar's
    // closing and can still be called afterwards.
    engine::RefPtr<ToyLab> lab = getLab();
    if (!lab) return;
    onCancel(nullptr);
    lab->showCrossUI(repeat);
}

void ToyLabEditUI::onCross(engine::Ref*) { showCrossUI(false); }

void ToyLabEditUI::onReCross(engine::Ref*) { showCrossUI(true); }
