/*
 * Sets up a town map on which tests can place linkable roads and fences and read which of their
 * pictures are visible. SetUp loads the records, builds a matching layout for each resource code
 * and then creates the map layer, which the placing helper relies on. The reading helpers look
 * pictures up by name, so the names in the layouts and in the lookups have to agree.
 */
#pragma once
// Roads and fences of two kinds each, made by the map layer's factory from layouts of the test's own: a
// road with its ten pictures, a fence with its two segments.
#include <string>
#include <vector>

#include "Util/CommonUtil.h"
#include "engine/core/Node.h"
#include "tests/Town/TownMapFixture.h"

namespace townobject_test {

// The values repeat the object ids in SetUp's table. A and B are two codes of the same kind, for
// tests that pieces of different codes stay apart.
enum LinkRecord : int { kRoadA = 21, kRoadB = 22, kFenceA = 23, kFenceB = 24, kBlock = 25 };

// The order matters: shown() reports in this order, so expected lists have to follow it. The same
// names also build the road layouts.
inline const std::vector<std::string> kRoadPictures = {"normal",          "cross",         "horizontal", "vertical_down",
                                                       "vertical_up",     "horizontal_down", "horizontal_up",
                                                       "normal_all",      "wall_down",     "wall_up"};

// The visible pictures of a road, each with " mirrored" when its horizontal scale is negative.
inline std::vector<std::string> shown(engine::Node* road) {
    std::vector<std::string> visible;
    for (const std::string& name : kRoadPictures) {
        engine::Node* picture = CommonUtil::findNodeByNameRecursive(road, name);
        // Only the sign of the scale counts, so "normal" at -1.6 is reported as "normal mirrored".
        // A picture that is missing is skipped like a hidden one.
        if (picture && picture->isVisible()) visible.push_back(name + (picture->getScaleX() < 0.f ? " mirrored" : ""));
    }
    return visible;
}

class LinkFixture : public town_test::TownMapFixture {
protected:
    void SetUp() override {
        TownMapFixture::SetUp();
        DataMgr::instance()->setTbObject(json(R"([
            {"object_id": 21, "object_type": "DECORATION_LINK", "object_resource_code": "test_road_a"},
            {"object_id": 22, "object_type": "DECORATION_LINK", "object_resource_code": "test_road_b"},
            {"object_id": 23, "object_type": "DECORATION_LINK", "object_resource_code": "test_fence_a"},
            {"object_id": 24, "object_type": "DECORATION_LINK", "object_resource_code": "test_fence_b"},
            {"object_id": 25, "object_type": "DECORATION", "object_resource_code": "test_block"}])"));
        std::string pictures;
        // Road pictures start hidden, so whatever a test sees was switched on by the road itself.
        // The comma goes before each entry but the first, which keeps the list valid JSON.
        for (const std::string& name : kRoadPictures)
            pictures += std::string(pictures.empty() ? "" : ",") + R"({"kind": "Sprite", "member": ")" + name +
                        R"(", "scale": [1.6, 1.6], "visible": false})";
        for (const char* code : {"test_road_a", "test_road_b"}) addPiece(code, "Road", pictures);
        const std::string segments = R"({"kind": "Sprite", "member": "left"}, {"kind": "Sprite", "member": "right"})";
        for (const char* code : {"test_fence_a", "test_fence_b"}) addPiece(code, "Fence", segments);
        testkit::addMapObjectLayout("test_block", "map_deco", 2, 2);
        layer = makeMapLayer();
        ASSERT_NE(layer, nullptr);
    }

    // Writes a layout for a piece of 1 x 1 tile, with loaderName as the class of its root. The
    // pictures hang under node_top and not under the root, hence the recursive lookups.
    static void addPiece(const std::string& code, const std::string& loaderName, const std::string& children) {
        testkit::addLayoutFile(code + ".ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": ")" + loaderName +
                                                   R"(", "custom": [{"name": "width", "type": "int", "value": 1},
                {"name": "height", "type": "int", "value": 1}],
                "children": [{"kind": "Node", "member": "node_top", "children": [)" + children + "]}]}}");
    }

    template <class Piece>
    Piece* put(int objectId, int column, int row) {
        // Null if the map layer made an object of another class, so a wrong record cannot pass as
        // the expected type.
        return dynamic_cast<Piece*>(place(layer, objectId, column, row));
    }

    static bool segmentShown(engine::Node* fence, const char* side) {
        engine::Node* segment = CommonUtil::findNodeByNameRecursive(fence, side);
        // A segment that does not exist reads as not shown.
        return segment && segment->isVisible();
    }

    TownMapLayer* layer = nullptr;
};

}  // namespace townobject_test
