/*
 * Picks the panel and timeline for a selected building, ticks its countdown and swaps the bar for
 * the building's own screen. A subclass supplies the building through ownBuilding; showState
 * stores it in _building, which update then reads on each tick. Placing, flipping and the gem
 * offer stay with the base bar, which also calls the hooks overridden here.
 */
#include "MapEdit/ScreenBuildingEditUI.h"

#include "Building/Building.h"
#include "Hud/StageTownMoneyHud.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayer.h"
#include "Util/CommonUtil.h"

namespace {

EditBarForm screenBuildingForm() {
    EditBarForm form;
    // Set before the base constructor copies the form, so the held object outlives a close of the
    // bar.
    form.keepsObjectOnClose = true;
    return form;
}

}  // namespace

ScreenBuildingEditUI::ScreenBuildingEditUI() : MapObjectEditUI(screenBuildingForm()) {}

void ScreenBuildingEditUI::showState(MapObject* object, const TbObject*) {
    // Stored before the early return, so an object of another kind clears the previous building
    // and stops the countdown in update.
    _building = ownBuilding(object);
    if (!getAnimationManager() || !_building) return;
    if (getRegMode()) {
        runTimeline(isGemPriced() ? "move_caution" : "move");
    } else if (_building->isOpened() || _building->isConstructionDone()) {
        runTimeline("deco_basic");
    } else {
        // A layout without a "deco_build" timeline shows the construction on "move".
        showConstruction(_building, hasTimeline("deco_build") ? "deco_build" : "move");
        // The next tick shows the row while time remains.
        showTimeRow(false);
    }
}

void ScreenBuildingEditUI::showMoveLook() { CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), isGemPriced() ? "move_caution" : "move"); }

void ScreenBuildingEditUI::showTimeRow(bool shown) { CommonUtil::setVisible(_timeRow, shown); }

void ScreenBuildingEditUI::update(float dt) {
    // An opened building that is not upgrading has nothing to count down, so its ticks end here.
    if (getMapObject() && _building && (!_building->isOpened() || _building->isUpgrading()))
        MapObjectEditUI::update(dt);
}

void ScreenBuildingEditUI::openScreen(UILayer* screen, int tag, const std::function<void()>& handBuilding) {
    StageTown* stage = StageTown::instance();
    if (!screen || !getMapObject() || !stage) return;
    stage->addScreen(screen, ZLayer::kBuildingScreen, tag);
    // The building is handed over before open, so the screen has it when it starts; the edit is
    // cancelled only afterwards.
    handBuilding();
    screen->open();
    onCancel(nullptr);
    if (StageTownMoneyHud* hud = stage->getMoneyHud()) hud->showView(StageTownMoneyHud::NO_EXP);
}

bool ScreenBuildingEditUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_time", _timeRow)) return true;
    return MapObjectEditUI::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ScreenBuildingEditUI::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    // Only these four names are resolved here; the base bar's own resolver is not asked.
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onOk", menu_selector(ScreenBuildingEditUI::onOk)},
                                   {"onCancel", menu_selector(ScreenBuildingEditUI::onCancel)},
                                   {"onFlip", menu_selector(ScreenBuildingEditUI::onFlip)},
                                   {"onGem", menu_selector(ScreenBuildingEditUI::onGem)}});
}
