#include "Building/Building.h"

#include <new>

Building* Building::create(TbObject* record) {
    auto* building = new (std::nothrow) Building();
    if (building && building->initWithRecord(record)) {
        building->autorelease();
        return building;
    }
    delete building;
    return nullptr;
}
