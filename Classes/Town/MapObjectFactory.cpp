#include "Town/MapObjectFactory.h"

#include "Building/Building.h"
#include "Data/TbObject.h"
#include "Showcase/Showcase.h"
#include "ToyBuilding/ToyBuilding.h"
#include "ToyLab/ToyLab.h"
#include "ToyTower/ToyTower.h"
#include "Town/MapObject.h"

MapObject* MapObjectFactory::create(TbObject* record) {
    if (!record) return nullptr;
    switch (record->getType()) {
    case TbObject::SHOWCASE:
        return Showcase::create(record);
    case TbObject::TOY_BOX:
    case TbObject::TOWN_HALL:
        return ToyBuilding::create(record);
    case TbObject::TOY_LABORATORY:
        return ToyLab::create(record);
    case TbObject::TOY_TOWER:
        return ToyTower::create(record);
    case TbObject::TOY_FACTORY:
    case TbObject::CANDY_FACTORY:
        return Building::create(record);
    default:
        return MapObject::create(record);
    }
}
