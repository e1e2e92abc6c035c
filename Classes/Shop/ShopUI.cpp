#include "Shop/ShopUI.h"

#include "Data/DataMgr.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Util/CommonUtil.h"

namespace {

// A bought object costs its first level.
constexpr int kBoughtLevel = 1;

}  // namespace

void ShopUI::placeObject(int objectId) {
    placeObject(objectId, CommonUtil::getDesignCenter());
}

void ShopUI::placeObject(int objectId, const engine::Vec2& screenPoint) {
    close();
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    TbObject* object = DataMgr::instance()->getTbObject(objectId);
    MapObject* placed =
        stage->addMapObject(true, object, screenPoint, StageTown::placementActionFor(object), kBoughtLevel, true);
    stage->takePlacedObject(placed, true);
}

void ShopUI::placeObjectByTilePos(int objectId, const engine::Vec2& tile) {
    close();
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    TbObject* object = DataMgr::instance()->getTbObject(objectId);
    MapObject* placed =
        stage->addMapObjectByTilePos(object, tile, StageTown::placementActionFor(object), kBoughtLevel, true);
    stage->takePlacedObject(placed, true);
}
