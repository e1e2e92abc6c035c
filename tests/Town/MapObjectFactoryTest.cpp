/*
 * Runs the factory over a table of type names and checks the exact class that comes back, the
 * table record it points to and its state of ownership. The last row is a name with no class of
 * its own, which has to fall back to a plain building. A null record is tested apart, because it
 * has to give null and not that fallback.
 */
#include "Town/MapObjectFactory.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <typeindex>
#include <typeinfo>

#include "Building/Building.h"
#include "Data/TbObject.h"
#include "Showcase/Showcase.h"
#include "ToyBuilding/ToyBuilding.h"
#include "ToyLab/ToyLab.h"
#include "ToyTower/ToyTower.h"
#include "Town/MapObject.h"
#include "tests/support/GameTest.h"

namespace {

class MapObjectFactoryTest : public testkit::GameTest {
protected:
    static TbObject record(const char* type) {
        Json::Value row;
        row["object_id"] = 7;
        row["object_type"] = type;
        TbObject object;
        object.deserialize(row);
        return object;
    }
};

struct KindCase {
    const char* type;
    std::type_index kind;
};

TEST_F(MapObjectFactoryTest, EachTypeGetsItsRegisteredKindAndAnyOtherAPlainBuilding) {
    const KindCase cases[] = {
        {"SHOWCASE", typeid(Showcase)},
        {"TOY_FACTORY", typeid(Building)},
        {"CANDY_FACTORY", typeid(Building)},
        {"DECORATION", typeid(Building)},
        {"DECORATION_LINK", typeid(Building)},
        {"TOY_LABORATORY", typeid(ToyLab)},
        {"TOY_BOX", typeid(ToyBuilding)},
        {"TOWN_HALL", typeid(ToyBuilding)},
        {"TOY_TOWER", typeid(ToyTower)},
        {"BUILTIN", typeid(Building)},
        {"OBSTACLE", typeid(Building)},
        {"EXPAND", typeid(Building)},
        {"FIXED_BUILDING", typeid(Building)},
        {"NO_SUCH_TYPE", typeid(Building)},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.type);
        // A named local and not a temporary: the object hands back this very address, so the row
        // has to stay alive until step() has let the object go.
        TbObject tableRow = record(c.type);
        MapObject* object = MapObjectFactory::create(&tableRow);
        ASSERT_NE(object, nullptr);
        // typeid on the dereferenced pointer gives the class the object was built as, and the
        // match is exact: any subclass of the expected class would fail too.
        EXPECT_EQ(std::type_index(typeid(*object)), c.kind);
        EXPECT_EQ(object->getTbObject(), &tableRow);
        // Autoreleased: nobody holds it, and the frame's end takes it (the kit's tear-down fails on a leak).
        EXPECT_EQ(object->getReferenceCount(), 1u);
        EXPECT_EQ(object->getParent(), nullptr);
        step();
    }
}

TEST_F(MapObjectFactoryTest, NoRecordMakesNothing) { EXPECT_EQ(MapObjectFactory::create(nullptr), nullptr); }

}  // namespace
