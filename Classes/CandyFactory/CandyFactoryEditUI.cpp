/*
 * Chooses what the bar over a candy factory shows and passes its buttons on to the stage, the
 * server link and the data manager, leaving the common steps to the base bar. showState picks one
 * timeline from the factory's upgrade flag, production state and level; a producing factory also
 * gets the gauge, which is a child of the stage, so hideUI has to hide it separately. The upgrade
 * and candy buttons open their screen first and cancel the bar last. A sale goes out by client
 * action id, the same key under which the manager's data is dropped.
 */
#include "CandyFactory/CandyFactoryEditUI.h"

#include "Building/Building.h"
#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "CandyFactory/CandyFactoryGauge.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Town/StageTown.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// Serves both as the timeline name and as the test in showState for showing "root2".
constexpr const char* kBuildingLook = "building";
// A producing factory starts no candy and no upgrade until its candy is collected; the gauge over it offers
// the finish-now.
constexpr const char* kProducingLook = "producing";

// A free function because its result is an argument to the base constructor, which runs before any
// member of this class exists.
EditBarForm candyForm() {
    EditBarForm form;
    form.timeBarMember = "img_time_bar";
    form.countdownInterval = 0.f;
    form.keepsObjectOnClose = true;
    return form;
}

// False for null and for objects that are not candy factories, so open leaves "root1" visible for
// them. Only PRODUCING counts: a finished production waiting to be collected does not.
bool isProducing(const MapObject* object) {
    auto* factory = dynamic_cast<const CandyFactory*>(object);
    return factory && factory->getState() == CandyFactoryDataManager::PRODUCING;
}

}  // namespace

CandyFactoryEditUI::CandyFactoryEditUI() : MapObjectEditUI(candyForm()) {}

// The factory's own names are tried first; any other name goes on to the base, which binds the
// members it shares with other bars.
bool CandyFactoryEditUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "name2", _name2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "root1", _root1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "root2", _root2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_time_bg", _timeBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_candy", _candyBtn)) return true;
    return MapObjectEditUI::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler CandyFactoryEditUI::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onBtnOk", menu_selector(CandyFactoryEditUI::onOk)},
                                   {"onBtnCancel", menu_selector(CandyFactoryEditUI::onCancel)},
                                   {"onBtnUpgrade", menu_selector(CandyFactoryEditUI::onBtnUpgrade)},
                                   {"onBtnProduct", menu_selector(CandyFactoryEditUI::onBtnProduct)},
                                   {"onBtnKeep", menu_selector(CandyFactoryEditUI::onKeep)},
                                   {"onBtnFlip", menu_selector(CandyFactoryEditUI::onFlip)},
                                   {"onBtnDelete", menu_selector(CandyFactoryEditUI::onDelete)},
                                   {"onBtnGem", menu_selector(CandyFactoryEditUI::onGem)}});
}

// --- what the stage drives -----------------------------------------------------------------------------------

void CandyFactoryEditUI::showState(MapObject* object, const TbObject* record) {
    // Assigned before the check below, so an object that is no building clears the pointer instead
    // of leaving the previous one in place.
    _building = dynamic_cast<Building*>(object);
    auto* factory = dynamic_cast<CandyFactory*>(object);
    if (!_building || !record || !factory) return;
    CommonUtil::setString(_name2, objectName(*record));
    // An object still being placed gets the move look only: no state timeline, no gauge and no
    // construction countdown.
    if (getRegMode()) {
        showMoveEdit();
        return;
    }
    std::string look;
    // Construction and upgrade outrank the production state, so the gauge starts only for an
    // opened factory that is not upgrading. Otherwise the level decides, for idle and done alike:
    // level 2 plays "deco_basic", level 3 and above "lv.3".
    if (!_building->isUpgrading() && _building->isOpened()) {
        if (factory->getState() == CandyFactoryDataManager::PRODUCING) {
            showGauge();
            look = kProducingLook;
        } else {
            look = factory->getLevel() >= kTopLookLevel ? "lv.3" : "deco_basic";
        }
    } else {
        look = kBuildingLook;
        startBuildingCountdown(_building, *record);
    }
    if (!look.empty() && getAnimationManager()) runTimeline(look);
    // Set on each pass through here, since the same bar may have shown the building look before
    // and "root2" would otherwise stay up.
    CommonUtil::setVisible(_root2, look == kBuildingLook);
    factory->refresh();
}

std::string CandyFactoryEditUI::objectName(const TbObject& record) const {
    return dynamic_cast<Building*>(getMapObject()) ? nameWithLevel(record) : MapObjectEditUI::objectName(record);
}

// Shows "root1" again because an earlier open may have hidden it for a producing factory.
void CandyFactoryEditUI::showMoveLook() {
    if (getAnimationManager()) runTimeline(isGemPriced() ? "move_caution" : "move");
    CommonUtil::setVisible(_root1, true);
}

// Decided anew at each opening, so a bar that hid "root1" during a production gets it back once
// the factory has left that state.
void CandyFactoryEditUI::open() {
    CommonUtil::setVisible(_root1, !isProducing(getMapObject()));
    MapObjectEditUI::open();
}

void CandyFactoryEditUI::hideUI() {
    MapObjectEditUI::hideUI();
    if (_gauge) _gauge->hideUI();
}

// The move is undone before closing, while the bar still has its object at hand.
void CandyFactoryEditUI::onCountdownOver() {
    if (MapObject* object = getMapObject()) object->revertMovable();
    close();
}

void CandyFactoryEditUI::showGauge() {
    auto* factory = dynamic_cast<CandyFactory*>(getMapObject());
    engine::Node* anchor = factory ? factory->getUiPosNode() : nullptr;
    StageTown* stage = StageTown::instance();
    if (!anchor || !stage) return;
    // The lookup by tag reuses a gauge already on the stage, even one started for another factory;
    // the calls below then point it at this one.
    auto* gauge = dynamic_cast<CandyFactoryGauge*>(stage->getChildByTag(StageTag::kCandyFactoryGauge));
    if (!gauge) {
        gauge = CandyFactoryGauge::createByCCB();
        if (!stage->addScreen(gauge, ZLayer::kHud, StageTag::kCandyFactoryGauge)) return;
    }
    // Anchor and building go in before start, because start runs one update at once and that
    // update returns early when either is missing.
    gauge->setNodePos(anchor);
    gauge->setBuilding(factory);
    gauge->start(factory->getClientActionId());
    // Reached only with a gauge that is on the stage, so hideUI has nothing to hide until a
    // production has been shown.
    _gauge = gauge;
}

engine::Vec2 CandyFactoryEditUI::getCandyBtnPos() const { return NodeUtil::worldPositionOf(_candyBtn); }

// --- buttons -------------------------------------------------------------------------------------------------

// The popup is made once and kept: each press puts it back on the stage under its tag.
void CandyFactoryEditUI::onBtnUpgrade(engine::Ref*) {
    MapObject* object = getMapObject();
    StageTown* stage = StageTown::instance();
    if (!object || !stage) return;
    if (!_upgradePopup) _upgradePopup = CandyFactoryUpgradePopup::createByCCB();
    if (!_upgradePopup) return;
    // The popup may still hang on the stage from an earlier press and is taken off before it is
    // added again. _upgradePopup holds its own reference, so the removal does not destroy it.
    if (stage->getChildByTag(StageTag::kUpgradePopup)) stage->removeChildByTag(StageTag::kUpgradePopup, true);
    stage->addScreen(_upgradePopup.get(), ZLayer::kPopup, StageTag::kUpgradePopup);
    // The popup receives its factory before it opens, and the bar is cancelled only after that.
    _upgradePopup->setMapObject(object);
    _upgradePopup->open();
    onCancel(nullptr);
}

void CandyFactoryEditUI::onBtnProduct(engine::Ref*) {
    if (!getMapObject()) return;
    if (StageTown* stage = StageTown::instance()) stage->openCandyFactoryUI();
    onCancel(nullptr);
}

void CandyFactoryEditUI::refuseSale() { showErrorMessage(); }

void CandyFactoryEditUI::offerSale(const TbObject&) { offerSaleInPopup(dynamic_cast<CandyFactory*>(getMapObject())); }

void CandyFactoryEditUI::sendSale(MapObject& object) { Comm::instance()->tbObjectSell(object.getClientActionId()); }

// The manager may already be gone, in which case there is nothing left to forget.
void CandyFactoryEditUI::forgetObject(MapObject& object) {
    if (CandyFactoryDataManager* manager = CandyFactoryDataManager::instance())
        manager->removeFactory(object.getClientActionId());
}
