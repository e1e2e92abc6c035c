// The stage's share of placing and editing map objects: creating new objects in move mode, choosing and
// driving the edit bars, the removal bar, and the fence and road runs.
#include <array>
#include <initializer_list>
#include <utility>

#include "Building/Building.h"
#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryEditUI.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbInvenObject.h"
#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Frame/ScreenLog.h"
#include "Hud/ScreenCenterInfo.h"
#include "Hud/StageTownHud.h"
#include "MapEdit/MapObjectDeleteUI.h"
#include "MapEdit/MapObjectEditUI.h"
#include "Showcase/Showcase.h"
#include "Showcase/ShowcaseEditUI.h"
#include "TownHall/TownHall.h"
#include "TownHall/TownHallEditUI.h"
#include "ToyBox/ToyBox.h"
#include "ToyBox/ToyBoxEditUI.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyLab/ToyLab.h"
#include "ToyLab/ToyLabEditUI.h"
#include "ToyTower/ToyTower.h"
#include "ToyTower/ToyTowerEditUI.h"
#include "Town/IsometricMapUtil.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "TownObject/Fence.h"
#include "TownObject/Road.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "Util/GameReset.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace {

StageTown::LinkMemory g_linkMemory;

void forgetLinks() { g_linkMemory = StageTown::LinkMemory(); }

// The memory outlives stages, not the game.
StageTown::LinkMemory& linkMemory() {
    GameReset::atReset(forgetLinks);
    return g_linkMemory;
}

void logMissingRecord() {
    static const char* const kText = "object is nullptr. maybe object should be added to baseinfo.";
    ScreenLog::getInstance()->log(ScreenLog::LEVEL_ERROR, "%s", kText);
    engine::log("%s", kText);
}

// A run's directions 0 to 3 lead down-right, down-left, up-right and up-left: each the side opposite
// the link of the same number.
engine::Vec2 linkNeighbour(const engine::Vec2& tile, int direction) {
    static const IsometricMapUtil::DIRECTION kSides[] = {IsometricMapUtil::DOWN_RIGHT, IsometricMapUtil::DOWN_LEFT,
                                                         IsometricMapUtil::UP_RIGHT, IsometricMapUtil::UP_LEFT};
    return IsometricMapUtil::getNextTilePos(engine::Vec2(static_cast<int>(tile.x), static_cast<int>(tile.y)),
                                            kSides[direction]);
}

bool isLinkKind(const TbObject* object) { return object && object->getType() == TbObject::DECORATION_LINK; }

// The piece holds its action, so the action holds no reference on it.
engine::CallFunc* linkAction(MapObject* piece, bool buyMode) {
    return engine::CallFunc::create([piece, buyMode] {
        if (StageTown* stage = StageTown::instance()) stage->addLinkMapObject(piece, buyMode);
    });
}

template <class Bar>
bool isShown(Bar* bar) {
    return bar && bar->isVisible();
}

}  // namespace

// --- creating objects in move mode -------------------------------------------------------------------------

namespace {

// A new object needs the map and its record; either missing is reported.
bool canAdd(const TownMapLayer* map, const TbObject* object) {
    if (!map) {
        GAME_FAILED_CHECK("m_mapLayer is nullptr.");
        return false;
    }
    if (!object) logMissingRecord();
    return object != nullptr;
}

// The table's own record of a stored entry; null without one.
TbObject* tableObjectOf(const TbInvenObject* record) {
    return record && record->getObject() ? DataMgr::instance()->getTbObject(record->getObject()->getId()) : nullptr;
}

}  // namespace

MapObject* StageTown::addMapObject(bool editMode, TbObject* object, const engine::Vec2& screenPoint,
                                   engine::CallFunc* actionAfterMove, int level, bool buyMode) {
    if (!canAdd(m_mapLayer, object)) return nullptr;
    return m_mapLayer->addMapObject(editMode, object, screenPoint, actionAfterMove, level, buyMode);
}

MapObject* StageTown::addMapObject(bool editMode, TbInvenObject* record, const engine::Vec2& screenPoint,
                                   engine::CallFunc* actionAfterMove, int, bool buyMode) {
    MapObject* added = addMapObject(editMode, tableObjectOf(record), screenPoint, actionAfterMove,
                                    record ? record->getLevel() : 0, buyMode);
    if (added) added->setSlotCount(record->getSlotCount());
    return added;
}

MapObject* StageTown::addMapObjectByTilePos(TbObject* object, const engine::Vec2& tile,
                                            engine::CallFunc* actionAfterMove, int level, bool buyMode) {
    if (!canAdd(m_mapLayer, object)) return nullptr;
    MapObject* added = m_mapLayer->addMapObjectByTilePos(object, tile, actionAfterMove, level);
    if (added) added->setBuyMode(buyMode);
    return added;
}

MapObject* StageTown::addMapObjectByTilePos(TbInvenObject* record, const engine::Vec2& tile,
                                            engine::CallFunc* actionAfterMove, int, bool buyMode) {
    MapObject* added = addMapObjectByTilePos(tableObjectOf(record), tile, actionAfterMove,
                                             record ? record->getLevel() : 0, buyMode);
    if (added) added->setSlotCount(record->getSlotCount());
    return added;
}

// --- edit bars -----------------------------------------------------------------------------------------------

namespace {

// The bar of the object's family, falling through to the default bar when a family's bar does not exist.
MapObjectEditUI* barFor(std::initializer_list<std::pair<bool, MapObjectEditUI*>> families, MapObjectEditUI* fallback) {
    for (const auto& family : families)
        if (family.first && family.second) return family.second;
    return fallback;
}

}  // namespace

void StageTown::showMapObjectEditUI(MapObject* object) {
    if (!object) return;
    auto* building = dynamic_cast<Building*>(object);
    if (building && building->isConstructionDone() && !building->isOpened()) {
        centerMapPos(object, engine::Vec2::ZERO, kCenterSeconds);
        object->resetMovable();
        return;
    }
    finishHiddenScreens();
    MapObjectEditUI* bar =
        barFor({{dynamic_cast<Showcase*>(object) || dynamic_cast<ToyFactory*>(object), m_showcaseEditUI},
                {dynamic_cast<CandyFactory*>(object) != nullptr, m_candyFactoryEditUI},
                {dynamic_cast<ToyLab*>(object) != nullptr, m_toyLabEditUI},
                {dynamic_cast<ToyBox*>(object) != nullptr, m_toyBoxEditUI},
                {dynamic_cast<TownHall*>(object) != nullptr, m_townHallEditUI},
                {dynamic_cast<ToyTower*>(object) != nullptr, m_toyTowerEditUI}},
               m_mapObjectEditUI);
    if (!bar) return;
    bar->setMapObject(object);
    bar->refresh();
    centerMapPos(object, engine::Vec2::ZERO, kCenterSeconds);
    // A bar already up is only re-pointed: the HUD is hidden once.
    if (bar->isVisible()) return;
    hideHud(HUD_BOTH);
    bar->open();
}

namespace {

template <class Bars, class Call>
void forEachVisible(const Bars& bars, Call call) {
    for (MapObjectEditUI* bar : bars)
        if (isShown(bar)) call(bar);
}

}  // namespace

// The stage's own order of its bars, missing ones null.
std::array<MapObjectEditUI*, 7> StageTown::editBarsInOrder() const {
    return {m_showcaseEditUI, m_toyLabEditUI,  m_mapObjectEditUI, m_candyFactoryEditUI,
            m_toyBoxEditUI,   m_townHallEditUI, m_toyTowerEditUI};
}

void StageTown::showMoveEditMapObjectEditUI() {
    forEachVisible(editBarsInOrder(), [](MapObjectEditUI* bar) { bar->showMoveEdit(); });
}

void StageTown::confirmMovableMapObjectEditUI(bool valid) {
    forEachVisible(editBarsInOrder(), [valid](MapObjectEditUI* bar) { bar->confirmMovable(valid); });
}

void StageTown::closeMapObjectEditUI() {
    forEachVisible(editBarsInOrder(), [](MapObjectEditUI* bar) { bar->close(); });
}

// The toy lab's bar has no gem button.
void StageTown::costBuildingMapObjectEditUI() {
    const std::initializer_list<MapObjectEditUI*> gemBars = {m_mapObjectEditUI, m_showcaseEditUI, m_candyFactoryEditUI,
                                                             m_toyBoxEditUI,    m_townHallEditUI, m_toyTowerEditUI};
    forEachVisible(gemBars, [](MapObjectEditUI* bar) { bar->buildingCost(); });
}

engine::Vec2 StageTown::getOkBtnPosAtMapObjectEditUI() const {
    if (isShown(m_showcaseEditUI)) return m_showcaseEditUI->getOkBtnPos();
    if (isShown(m_candyFactoryEditUI)) return m_candyFactoryEditUI->getOkBtnPos();
    return engine::Vec2(0.f, 0.f);
}

engine::Vec2 StageTown::getGemBtnPosAtMapObjectEditUI() const {
    if (isShown(m_showcaseEditUI)) return m_showcaseEditUI->getGemBtnPos();
    if (isShown(m_candyFactoryEditUI)) return m_candyFactoryEditUI->getGemBtnPos();
    return engine::Vec2(0.f, 0.f);
}

void StageTown::closeMapObjectEditUIMapTouch(bool force) {
    forEachVisible(editBarsInOrder(), [force](MapObjectEditUI* bar) {
        if (!bar->getRegMode() || force) bar->curStatusAction();
    });
}

// --- removal bar ---------------------------------------------------------------------------------------------

void StageTown::showMapObjectDeleteUI(MapObject* object) {
    finishHiddenScreens();
    if (!m_mapObjectDeleteUI || !object) return;
    if (m_mapObjectDeleteUI->isVisible() && m_mapObjectDeleteUI->getMapObject() == object) return;
    hideHud(HUD_BUTTONS);
    m_mapObjectDeleteUI->setMapObject(object);
    m_mapObjectDeleteUI->refresh();
    m_mapObjectDeleteUI->open();
    centerMapPos(object, engine::Vec2::ZERO, kCenterSeconds);
}

void StageTown::closeMapObjectDeleteUI() {
    if (isShown(m_mapObjectDeleteUI)) m_mapObjectDeleteUI->close();
}

// --- fence and road runs -------------------------------------------------------------------------------------

const StageTown::LinkMemory& StageTown::getLinkMemory() { return linkMemory(); }

void StageTown::resetLinkMemory() { linkMemory() = LinkMemory(); }

void StageTown::addLinkMapObject(MapObject* placed, bool buyMode) {
    auto* fence = dynamic_cast<Fence*>(placed);
    auto* road = dynamic_cast<Road*>(placed);
    if ((!fence && !road) || !placed->getTbObject()) return;
    TbObject* object = placed->getTbObject();

    if (!buyMode) {
        int mapped = 0;
        int mappable = 0;
        int max = 0;
        InventoryMgr::instance()->getObjectCount(object->getId(), placed->getLevel(), mapped, mappable, max);
        if (mappable == 0) {
            closeMapObjectEditUI();
            return;
        }
    }

    // The run goes on straight from the piece the last one is linked to; the memory holds ids, so a piece
    // that has left the map is simply not found.
    LinkMemory& memory = linkMemory();
    int start = -1;
    if (fence) {
        auto* last = m_mapLayer && memory.lastFence ? dynamic_cast<Fence*>(m_mapLayer->getMapObject(memory.lastFence))
                                                   : nullptr;
        const std::pair<Fence*, int> linked = fence->getLinkedFence(last);
        start = linked.first ? linked.second : memory.fenceDirection;
    } else {
        auto* last = m_mapLayer && memory.lastRoad ? dynamic_cast<Road*>(m_mapLayer->getMapObject(memory.lastRoad))
                                                  : nullptr;
        const std::pair<Road*, int> linked = road->getLinkedRoad(last);
        start = linked.first ? linked.second : memory.roadDirection;
    }
    if (start < 0 || start > 3) start = 1;

    int direction = start;
    bool found = false;
    engine::Vec2 candidate;
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (attempt > 0) direction = (direction + 1) % 4;
        candidate = linkNeighbour(placed->getTilePos(), direction);
        if (m_mapLayer && m_mapLayer->isEnablePosOnMetaLayer(candidate)) {
            found = true;
            break;
        }
    }
    const int remembered = found ? direction : start;
    if (fence) {
        memory.lastFence = placed->getClientActionId();
        memory.fenceDirection = remembered;
    } else {
        memory.lastRoad = placed->getClientActionId();
        memory.roadDirection = remembered;
    }

    if (!m_mapLayer) {
        GAME_FAILED_CHECK("m_mapLayer is nullptr.");
        return;
    }
    MapObject* piece = m_mapLayer->addMapObjectByTilePos(object, candidate, nullptr, 0);
    if (!piece) return;
    piece->setActionAfterMove(linkAction(piece, buyMode));
    piece->setBuyMode(buyMode);
    setFocusedLayer(piece);
}

engine::CallFunc* StageTown::placementActionFor(const TbObject* object) {
    if (isLinkKind(object)) return nullptr;
    return engine::CallFunc::create([] {
        if (StageTown* stage = StageTown::instance()) stage->closeMapObjectEditUI();
    });
}

void StageTown::takePlacedObject(MapObject* object, bool buyMode) {
    if (!object) return;
    if (isLinkKind(object->getTbObject())) {
        object->setActionAfterMove(linkAction(object, buyMode));
        object->showEditPrice(false);
    }
    setFocusedLayer(object);
}

// --- deletion display ----------------------------------------------------------------------------------------

void StageTown::deleteMapObject(MapObject* object) {
    if (!m_mapLayer) {
        GAME_FAILED_CHECK("m_mapLayer is nullptr.");
        return;
    }
    if (!object || !object->getTbObject()) return;
    if (ScreenCenterInfo* notice = ScreenCenterInfo::createByCCB()) {
        notice->setInfoSign(IconUtil::getFromType("ETC", 1).c_str(), 0, ScreenCenterInfo::SIGN_MINUS);
        const engine::Size design = CommonUtil::getDesignSize();
        notice->setPosition(engine::Vec2(design.width * 0.5f, design.height - 74.f));
        addScreen(notice, ZLayer::kEffect);
        notice->play();
    }
    const std::vector<Price> prices = object->getTbObject()->getObjectPrices();
    if (!prices.empty() && prices.front().type == 1) {
        showEffect(m_mapLayer->getObjectPosOnLayer(object), "CURRENCY", prices.front().typeId, prices.front().value,
                   false, 0.f);
    }
    if (m_hud) m_hud->refresh();
}
