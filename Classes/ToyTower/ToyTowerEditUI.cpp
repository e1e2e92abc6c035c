/*
 * Picks the look of the tower's edit bar and opens the upgrade popup from it. MapObjectEditUI runs
 * the bar itself, set up by the form handed to its constructor, and calls the overrides here for
 * the state, the move look, the name and the end of the countdown. showState stores the building
 * and decides between the placing look, the idle look and the countdown look.
 */
#include "ToyTower/ToyTowerEditUI.h"

#include "Building/Building.h"
#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "ToyTower/ToyTower.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"

namespace {

// A free function, because the base class is constructed from the form before any member of this
// bar exists.
EditBarForm towerForm() {
    EditBarForm form;
    form.timeBarMember = "img_time_bar";
    form.countdownInterval = 1.f;
    form.logName = "ToyTowerEditUI";
    return form;
}

}  // namespace

ToyTowerEditUI::ToyTowerEditUI() : MapObjectEditUI(towerForm()) {}

engine::SEL_MenuHandler ToyTowerEditUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onOk", menu_selector(ToyTowerEditUI::onOk)},
                                   {"onCancel", menu_selector(ToyTowerEditUI::onCancel)},
                                   {"onUpgrade", menu_selector(ToyTowerEditUI::onUpgrade)},
                                   {"onFlip", menu_selector(ToyTowerEditUI::onFlip)},
                                   {"onGem", menu_selector(ToyTowerEditUI::onGem)},
                                   {"onInfo", menu_selector(ToyTowerEditUI::onInfo)}});
}

// --- what the stage drives -----------------------------------------------------------------------------------

void ToyTowerEditUI::showState(MapObject* object, const TbObject* record) {
    // An object that is not a building leaves _building null, so no earlier building stays behind.
    _building = dynamic_cast<Building*>(object);
    if (!_building || !record) return;
    // Placing comes before the other looks: the timelines, the countdown and the tower's refresh
    // below are all skipped.
    if (getRegMode()) {
        showMoveEdit();
        return;
    }
    if (_building->isOpened() && !_building->isUpgrading()) {
        // An empty tower table (-1) counts every tower as at the top.
        const int top = DataMgr::instance()->getToyTowerMaxLevel();
        // With a top of 3, level 3 plays "lv.3" and level 2 plays "select_tower". The name is
        // fixed: with a top of 5, level 5 would still play "lv.3".
        if (getAnimationManager()) runTimeline(_building->getLevel() >= top ? "lv.3" : "select_tower");
    } else {
        // Reached by a tower that is not opened yet as well as by one that is upgrading.
        if (getAnimationManager()) runTimeline("tower_build");
        startBuildingCountdown(_building, *record);
    }
    if (auto* tower = dynamic_cast<ToyTower*>(object)) tower->refresh();
}

void ToyTowerEditUI::showMoveLook() {
    if (getAnimationManager()) runTimeline(isGemPriced() ? "move_caution" : "move");
}

std::string ToyTowerEditUI::objectName(const TbObject& record) const { return nameWithLevel(record); }

void ToyTowerEditUI::onCountdownOver() {
    if (MapObject* object = getMapObject()) object->revertMovable();
    close();
}

// --- buttons -------------------------------------------------------------------------------------------------

// The popup is made once and kept: each press puts it back on the stage under its tag.
void ToyTowerEditUI::onUpgrade(engine::Ref*) {
    MapObject* object = getMapObject();
    StageTown* stage = StageTown::instance();
    if (!object || !stage) return;
    if (!_upgradePopup) _upgradePopup = ToyTowerUpgradePopup::createByCCB();
    if (!_upgradePopup) return;
    // Clears the tag before adding, so a popup still on the stage is not added a second time. The
    // reference in _upgradePopup keeps the popup alive through the removal.
    if (stage->getChildByTag(StageTag::kUpgradePopup)) stage->removeChildByTag(StageTag::kUpgradePopup, true);
    stage->addScreen(_upgradePopup.get(), ZLayer::kPopup, StageTag::kUpgradePopup);
    // The popup is filled for its tower before it opens. The bar is cancelled last, after its
    // object has been handed over.
    _upgradePopup->setMapObject(object);
    _upgradePopup->open();
    onCancel(nullptr);
}
