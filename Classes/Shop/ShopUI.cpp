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
    handOver(objectId, [&screenPoint](StageTown* stage, TbObject* object, engine::CallFunc* action) {
        return stage->addMapObject(true, object, screenPoint, action, kBoughtLevel, true);
    });
}

void ShopUI::placeObjectByTilePos(int objectId, const engine::Vec2& tile) {
    handOver(objectId, [&tile](StageTown* stage, TbObject* object, engine::CallFunc* action) {
        return stage->addMapObjectByTilePos(object, tile, action, kBoughtLevel, true);
    });
}

void ShopUI::handOver(int objectId, const Placement& place) {
    close();
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    TbObject* object = DataMgr::instance()->getTbObject(objectId);
    stage->takePlacedObject(place(stage, object, StageTown::placementActionFor(object)), true);
}
