#pragma once
// A map-object kind for tests, counting its taps, with a picture under its top node.
#include "Data/DataMgr.h"
#include "Town/MapObject.h"
#include "engine/core/Node.h"
#include "tests/Util/NodeUtilFixtures.h"
#include "tests/support/MapObjects.h"

namespace mapobject_test {

class TestObject : public MapObject {
public:
    MAP_OBJECT_CREATE_FUNC(TestObject)
    int touched = 0;
    void onTouched(engine::Touch*) override { ++touched; }

    // The object of the record with an opaque 40 x 40 point sprite under its top node "node_top".
    static TestObject* withTopNode(int objectId, int width = 1, int height = 1) {
        TestObject* object = testkit::makeKind<TestObject>(DataMgr::instance()->getTbObject(objectId));
        engine::Node* top = engine::Node::create();
        object->addChild(top);
        object->onAssignCCBMemberVariable(object, "node_top", top);
        top->addChild(nodefixtures::sprite(80, 80));
        object->setTileWidth(width);
        object->setTileHeight(height);
        return object;
    }

protected:
    TestObject() = default;
};

}  // namespace mapobject_test
