#include "Town/MapObjectFactory.h"

#include "Building/Building.h"
#include "Data/TbObject.h"
#include "Showcase/Showcase.h"
#include "ToyBuilding/ToyBuilding.h"
#include "ToyLab/ToyLab.h"
#include "ToyTower/ToyTower.h"
#include "Town/MapObject.h"

namespace {

using Make = MapObject* (*)(TbObject* record);

template <class Kind>
MapObject* make(TbObject* record) {
    return Kind::create(record);
}

// The registration of a kind: the object type it is made for and how it is made. A kind made for
// several types has a row for each; a row whose kind depends on more than the type makes its choice
// in its own make function.
struct KindRow {
    TbObject::TbObjectType type;
    Make make;
};

constexpr KindRow kKinds[] = {
    {TbObject::SHOWCASE, make<Showcase>},
    {TbObject::TOY_FACTORY, make<Building>},
    {TbObject::CANDY_FACTORY, make<Building>},
    {TbObject::TOY_LABORATORY, make<ToyLab>},
    {TbObject::TOY_BOX, make<ToyBuilding>},
    {TbObject::TOWN_HALL, make<ToyBuilding>},
    {TbObject::TOY_TOWER, make<ToyTower>},
};

// A second row for a type would never be reached.
constexpr bool eachTypeOnce() {
    for (const KindRow& row : kKinds) {
        int rows = 0;
        for (const KindRow& other : kKinds) rows += other.type == row.type ? 1 : 0;
        if (rows != 1) return false;
    }
    return true;
}
static_assert(eachTypeOnce(), "a map-object type is registered twice");

}  // namespace

MapObject* MapObjectFactory::create(TbObject* record) {
    if (!record) return nullptr;
    for (const KindRow& row : kKinds) {
        if (row.type == record->getType()) return row.make(record);
    }
    // The kinds of the other types are not in the game yet: they stand as a plain building.
    return Building::create(record);
}
