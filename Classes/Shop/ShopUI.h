#pragma once
// The decoration shop, as far as placing a bought object goes: it closes and hands the object to the
// stage in move mode, to be paid for when it is placed.
#include <functional>

#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/base/Geometry.h"

namespace engine {
class CallFunc;
}
class MapObject;
class StageTown;
class TbObject;

class ShopUI : public UILayerModal {
public:
    ENGINE_CREATE_FUNC(ShopUI)

    // At the centre of the design resolution, or under the screen point.
    void placeObject(int objectId);
    void placeObject(int objectId, const engine::Vec2& screenPoint);
    // On that tile (the tutorial's way).
    void placeObjectByTilePos(int objectId, const engine::Vec2& tile);

protected:
    ShopUI() = default;

private:
    // The shop closes; the stage takes the object `place` adds, bought, as a new object.
    using Placement = std::function<MapObject*(StageTown*, TbObject*, engine::CallFunc*)>;
    void handOver(int objectId, const Placement& place);
};

// Makes the layout class "DecoShop".
using ShopUILoader = LayoutLoader<ShopUI, UILayerLoader>;
