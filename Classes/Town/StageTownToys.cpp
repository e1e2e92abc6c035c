// The stage's toy services: the buildings that can take a toy or make one, starting a toy and offering
// the factory upgrade when no factory is free, the object alert, and the guide arrows towards the
// buildings a toy may go to.
#include "Town/StageTown.h"

#include <vector>

#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Frame/STR.h"
#include "Shop/ShopUI.h"
#include "Showcase/Showcase.h"
#include "StorageBox/StorageBoxUI.h"
#include "ToyBuilding/ToyBuilding.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyFactory/ToyFactoryUpgradePopup.h"
#include "Town/MapObject.h"
#include "Town/TownMapLayer.h"
#include "UI/CommonAlertObjectPopup.h"
#include "UI/GuideArrow.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

// The upgrade popup opens this long after its camera move starts; touches are locked for the second part.
constexpr float kUpgradeCameraSeconds = 0.3f;
// Counted from the end of the first part, so the popup opens 0.3 + 0.2 = 0.5 seconds after the
// camera starts.
constexpr float kUpgradeLockedSeconds = 0.2f;

// The object must not be null, but its record may be; an object without a record has no type and
// fails. Callers rely on this to read the record right after a successful check.
bool hasType(const MapObject* object, TbObject::TbObjectType type) {
    return object->getTbObject() && object->getTbObject()->getType() == type;
}

// The first object of the kind on the map, in the map node's child order, that passes the test.
template <class Kind, class Test>
Kind* firstOnMap(const TownMapLayer* layer, Test test) {
    if (!layer) return nullptr;
    // Objects of another class are passed over before the test sees them, so a test can use its
    // argument without a null check. If nothing passes, the null result goes through the outer
    // cast unchanged.
    return dynamic_cast<Kind*>(layer->findMapObject([&test](MapObject* object) {
        auto* kind = dynamic_cast<Kind*>(object);
        return kind && test(kind);
    }));
}

// The excluded building is the one the toy comes from, so it is never offered as its own
// destination. A null exclude rules nothing out.
bool takesToy(const ToyBuilding* building, const ToyBuilding* exclude, int toyId) {
    return building != exclude && building->isOpened() && !building->isFull() && building->isValidToy(toyId);
}

// The nearest showcase to the source, the earlier one on a tie; else the last town hall; else the last toy box.
ToyBuilding* arrowTarget(const std::vector<ToyBuilding*>& arrowed, const engine::Node* source) {
    ToyBuilding* showcase = nullptr;
    float nearest = 0.f;
    ToyBuilding* townHall = nullptr;
    ToyBuilding* toyBox = nullptr;
    for (ToyBuilding* building : arrowed) {
        if (hasType(building, TbObject::SHOWCASE)) {
            const float distance = building->getPosition().distance(source->getPosition());
            // The first showcase is taken whatever its distance, so the starting 0 is never
            // compared. The strict comparison keeps the earlier of two equals: distances 120, 80,
            // 80 give the second.
            if (!showcase || distance < nearest) {
                showcase = building;
                nearest = distance;
            }
        } else if (hasType(building, TbObject::TOWN_HALL)) {
            townHall = building;
        } else if (hasType(building, TbObject::TOY_BOX)) {
            toyBox = building;
        }
    }
    if (showcase) return showcase;
    // Null when the arrowed buildings are all of other types; the caller then leaves the camera
    // where it is.
    return townHall ? townHall : toyBox;
}

}  // namespace

// --- lookups -------------------------------------------------------------------------------------------------

Showcase* StageTown::getValidShowcase(Showcase* exclude, int toyId) {
    return firstOnMap<Showcase>(m_mapLayer, [exclude, toyId](Showcase* showcase) {
        return hasType(showcase, TbObject::SHOWCASE) && takesToy(showcase, exclude, toyId);
    });
}

ToyBuilding* StageTown::getValidToyBuilding(ToyBuilding* exclude, int toyId) {
    // No type is asked for, so any building class that accepts the toy will do, showcases
    // included.
    return firstOnMap<ToyBuilding>(m_mapLayer,
                                   [exclude, toyId](ToyBuilding* building) { return takesToy(building, exclude, toyId); });
}

ToyFactory* StageTown::getValidToyFactory() {
    return firstOnMap<ToyFactory>(m_mapLayer, [](ToyFactory* factory) {
        return hasType(factory, TbObject::TOY_FACTORY) && factory->isOpened() && !factory->isFull();
    });
}

ToyFactory* StageTown::getUpgradeValidToyFactory() {
    // Fullness is not tested, since the upgrade is offered exactly when no factory has a free
    // slot. A factory at level 3 qualifies if the table has an upgrade record for level 4, so one
    // at its top level is skipped.
    return firstOnMap<ToyFactory>(m_mapLayer, [](ToyFactory* factory) {
        return hasType(factory, TbObject::TOY_FACTORY) && factory->isOpened() &&
               DataMgr::instance()->getTbObjectUpgrade(factory->getTbObject()->getId(), factory->getLevel() + 1);
    });
}

// Delayed callbacks keep an id and come back here instead of holding a pointer. The answer is null
// when the map is gone or the id no longer leads to a factory.
ToyFactory* StageTown::toyFactoryOnMap(int64_t clientActionId) const {
    return m_mapLayer ? dynamic_cast<ToyFactory*>(m_mapLayer->getMapObject(clientActionId)) : nullptr;
}

// --- making a toy --------------------------------------------------------------------------------------------

bool StageTown::makeToy(TbItem* toyBall, ToyFactory* factory, bool flag) {
    if (!factory) factory = getValidToyFactory();
    if (factory) {
        // A refusal by the factory returns before anything else happens: the camera stays, the
        // shop stays open and no upgrade is offered.
        if (!factory->makeToy(toyBall, flag)) return false;
        centerMapPos(factory, engine::Vec2::ZERO, kCenterSeconds);
    }
    UILayer* screen = getCurUI();
    // Reached both after a toy was started and when no factory was free, so the shop covers
    // neither the factory nor the alert. A null screen fails both casts and is not asked for its
    // visibility.
    if ((dynamic_cast<ShopUI*>(screen) || dynamic_cast<StorageBoxUI*>(screen)) && screen->isVisible()) screen->close();
    if (factory) return true;

    engine::CallFunc* ok = nullptr;
    // With nothing to upgrade, ok stays null and the alert is shown all the same.
    if (ToyFactory* upgradable = getUpgradeValidToyFactory()) {
        // The alert may outlive the factory: it is found again when OK is pressed.
        ok = engine::CallFunc::create([this, id = upgradable->getClientActionId()] {
            if (ToyFactory* stillThere = toyFactoryOnMap(id)) openToyFactoryUpgradePopup(stillThere, true);
        });
    }
    showAlertObject(TbObject::TOY_FACTORY, STR::getUIText("TOY_FACTORY_NO_SLOT_POPUP_TITLE"),
                    STR::getUIText("TOY_FACTORY_NO_SLOT_POPUP_TEXT"), COLOR_ALL, false, ok, nullptr);
    return false;
}

void StageTown::openToyFactoryUpgradePopup(ToyFactory* factory, bool moveCamera) {
    // Checked on both passes, the request and the delayed call. Two requests within the half
    // second both get scheduled, but the second finds the first one's popup by its tag and stops.
    if (getChildByTag(StageTag::kToyFactoryUpgrade)) return;
    if (moveCamera) {
        centerMapPos(factory, engine::Vec2::ZERO, kCenterSeconds);
        // The factory may leave the map before the popup opens: it is found again by its id.
        const bool given = factory != nullptr;
        // Whether a factory was given is kept apart from the id, so 0 need not serve as a mark for
        // "none".
        const int64_t id = given ? factory->getClientActionId() : 0;
        // Touches stay free for 0.3 seconds, are locked until 0.5, and are released after the
        // popup step. The unlock is a step of its own, so it also runs when the factory has gone
        // and no popup opens.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kUpgradeCameraSeconds), engine::CallFunc::create([this] { lockAllTouch(); }),
            engine::DelayTime::create(kUpgradeLockedSeconds), engine::CallFunc::create([this, given, id] {
                ToyFactory* stillThere = given ? toyFactoryOnMap(id) : nullptr;
                if (stillThere) openToyFactoryUpgradePopup(stillThere, false);
            }),
            engine::CallFunc::create([this] { unlockAllTouch(); }), nullptr));
        return;
    }
    ToyFactoryUpgradePopup* popup = ToyFactoryUpgradePopup::createByCCB();
    if (!popup) return;
    // The factory is handed over before open(), so the popup has its subject when it starts.
    popup->setObject(factory);
    addScreen(popup, ZLayer::kPopup, StageTag::kToyFactoryUpgrade);
    popup->open();
}

int StageTown::showAlertObject(int type, const std::string& title, const std::string& message, COLOR_TYPE colour,
                               bool showMove, engine::CallFunc* ok, engine::CallFunc* cancel) {
    CommonAlertObjectPopup* alert = CommonAlertObjectPopup::createWithFormat(type, title, message, colour);
    // 0 means that no alert was created; otherwise the caller gets whatever open() returns.
    if (!alert) return 0;
    addScreen(alert, ZLayer::kTop);
    alert->setSelector(ok, cancel);
    alert->setMove(showMove);
    return alert->open();
}

void StageTown::gatherToy(ToyFactory* factory, int slot, ToyBuilding* target) {
    if (factory) factory->gatherToy(slot, target);
}

void StageTown::moveToy(ToyBuilding* from, ToyBuilding* to, long toyClientActionId) {
    if (from) from->moveToy(to, toyClientActionId);
}

// --- guide arrows ----------------------------------------------------------------------------------------------

void StageTown::showGuideArrow(MapObject* object, engine::CallFunc* action) {
    // Hiding comes first because it clears the flag set on the next line. In the other order the
    // arrow would be shown with the flag off, and the next tap would not remove it.
    hideGuideArrows();
    m_guideArrowsShown = true;
    if (!object) return;
    // A toy-holding building keeps its hidden arrow: one arrow a building.
    auto* arrow = dynamic_cast<GuideArrow*>(object->getChildByTag(kGuideArrowTag));
    if (!arrow) {
        arrow = GuideArrow::createByCCB();
        if (!arrow) return;
        object->addChild(arrow, 0, kGuideArrowTag);
    }
    // Set on every call, because a reused arrow may still carry the click state and action of its
    // last use.
    arrow->setEnabledClick(true);
    arrow->setSelector(action);
    arrow->show();
    centerMapPos(object, engine::Vec2::ZERO, kCenterSeconds);
}

void StageTown::showGuideArrows(ToyBuildingGuideArrowData data, int toyId) {
    hideGuideArrows();
    m_guideArrowsShown = true;
    if (!m_mapLayer || !m_mapLayer->getMapNode()) return;
    std::vector<ToyBuilding*> arrowed;
    for (MapObject* object : m_mapLayer->getMapObjects()) {
        auto* building = dynamic_cast<ToyBuilding*>(object);
        // data.building is where the toy stands now, so it gets no arrow; when it is null, no
        // building is left out.
        if (!building || !takesToy(building, data.building, toyId)) continue;
        building->showGuideArrow(data);
        arrowed.push_back(building);
    }
    // With no building to point at, the player gets a message and the camera does not move.
    if (arrowed.empty()) {
        if (MsgBox* box = MsgBox::createWithFormat(STR::getUIText("TOY_PLACEMENT_NOT_ENOUGH"), MsgBox::TYPE_OK)) {
            addScreen(box, ZLayer::kPopup);
            box->open();
        }
        return;
    }
    // A toy coming from a factory is measured from there, otherwise from the building that holds
    // it. With neither, the arrows stay up but no nearest target can be chosen.
    const engine::Node* source = data.factory ? static_cast<engine::Node*>(data.factory) : data.building;
    if (!source) return;
    if (ToyBuilding* target = arrowTarget(arrowed, source)) centerMapPos(target, engine::Vec2::ZERO, kCenterSeconds);
}
