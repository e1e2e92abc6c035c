#pragma once
// The decoration shop, as far as the town opens it and placing a bought object goes: it closes and hands
// the object to the stage in move mode, to be paid for when it is placed.
#include <cstdint>
#include <functional>

#include "Data/ColorType.h"
#include "UI/ContentSizeLoader.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerModal.h"
#include "engine/base/Geometry.h"

namespace engine {
class CallFunc;
}
class MapObject;
class StageTown;
class TbItem;
class TbObject;

class ShopUI : public UILayerModal {
public:
    // The tabs and their lists.
    enum SHOP_TYPE : int { TOY_BALL = 1, SHOWCASE = 2, FACILITY = 3, DECORATION = 4 };

    ENGINE_CREATE_FUNC(ShopUI)

    // --- tabs and lists (the lists come with the shop's table) ---------------------------------------------
    SHOP_TYPE getShopType() const { return _shopType; }
    // Selects the tab when needed and makes the cell of the item or object id its list's first.
    void setScrollCellPosition(SHOP_TYPE tab, int id);
    // The id whose cell the current list shows first; 0 before any.
    int getFirstCellId() const { return _firstCellId; }

    // --- buying -------------------------------------------------------------------------------------------------
    // A toy ball at its price (the discount event's when one runs): a currency short of it opens the stage's
    // top-up for the shortfall; the purchase confirmation comes with the shop's purchase popup. Null: nothing.
    void showToyballPurchasePopup(const TbItem* item);

    // The map object the shop was opened for (0 for none) and the colour its toy-ball list starts on.
    void setCalledMapObject(int64_t clientActionId) { _calledMapObject = clientActionId; }
    int64_t getCalledMapObject() const { return _calledMapObject; }
    void setSelectColorType(COLOR_TYPE colour) { _selectColor = colour; }
    COLOR_TYPE getSelectColorType() const { return _selectColor; }
    // Shows the toy balls of that colour.
    void selectToyballAttribute(COLOR_TYPE colour) { _selectedAttribute = colour; }
    COLOR_TYPE getSelectedToyballAttribute() const { return _selectedAttribute; }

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

    SHOP_TYPE _shopType = TOY_BALL;
    int _firstCellId = 0;
    int64_t _calledMapObject = 0;
    COLOR_TYPE _selectColor = COLOR_ALL;
    COLOR_TYPE _selectedAttribute = COLOR_ALL;
};

// Makes the layout class "DecoShop", taking its "width" and "height".
using ShopUILoader = LayoutLoader<ShopUI, ContentSizeLoader<ShopUI>>;
