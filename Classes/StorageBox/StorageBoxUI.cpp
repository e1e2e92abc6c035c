#include "StorageBox/StorageBoxUI.h"

#include "Data/TbInvenObject.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Util/CommonUtil.h"

void StorageBoxUI::placeObject(TbInvenObject* record) {
    close();
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    MapObject* placed = stage->addMapObject(true, record, CommonUtil::getDesignCenter(),
                                            StageTown::placementActionFor(record ? record->getObject() : nullptr), 0,
                                            false);
    stage->takePlacedObject(placed, false);
}
