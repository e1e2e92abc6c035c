#pragma once
// The item shop: four tabs of one list each (toy balls, showcases, facilities, decorations), with the
// colour filter of the toy-ball tab, the category filter of the decoration tab and the showcase count
// against its limit. A bought map object is handed to the stage in move mode, paid when it is placed; a
// toy ball is confirmed in its popup and paid at once, the currency taken only once its purchase was
// sent. The stage keeps the one window and adds it again at each opening; its cells tick each second
// while it is open. Main thread.
#include <cstdint>
#include <functional>

#include "Data/ColorType.h"
#include "UI/ContentSizeLoader.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerModal.h"
#include "engine/base/Geometry.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class CallFunc;
class Label;
class Sprite;
}  // namespace engine
class JellButton;
class MapObject;
class ShopTable;
class StageTown;
class TbItem;
class TbObject;

class ShopUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    // The tabs and their lists.
    enum SHOP_TYPE : int { TOY_BALL = 1, SHOWCASE = 2, FACILITY = 3, DECORATION = 4 };
    static constexpr int kTabCount = 4;
    static constexpr int kToyballAttributePopupTag = 1;
    static constexpr int kDecoAttributePopupTag = 2;
    static constexpr int kPurchasePopupTag = 3;
    static constexpr float kCurrentTabButtonY = 35.f;
    static constexpr float kTouchAreaExtraHeight = 15.f;
    static constexpr float kCellTickSeconds = 1.f;
    static constexpr const char* kCardsSound = "ui_cards.mp3";
    static constexpr int kOpenGameEvent = 16;
    static constexpr const char* kPlacementInflowPath = "P6ShopUI";

    ENGINE_CREATE_FUNC(ShopUI)

    // --- open and close -----------------------------------------------------------------------------------
    // Every list rebuilt whole, the toy-ball tab, all decoration categories, the cells ticking; false when
    // already open.
    bool open() override;
    // Also the home HUD; the called map object is forgotten and the tick stops.
    bool close() override;

    // --- what the opener sets -------------------------------------------------------------------------------
    // The map object the shop was opened for (0 for none): the factory that makes a bought toy ball.
    void setCalledMapObject(int64_t clientActionId) { m_calledMapObject = clientActionId; }
    int64_t getCalledMapObject() const { return m_calledMapObject; }
    void setSelectColorType(COLOR_TYPE colour) { m_selectColorType = colour; }
    COLOR_TYPE getSelectColorType() const { return m_selectColorType; }
    int getSelectDecoCategory() const { return m_selectDecoCategory; }

    // --- tabs, filters and lists ------------------------------------------------------------------------------
    void selectTab(int tab);
    SHOP_TYPE getShopType() const { return m_shopType; }
    // The colour (-1 all) or the category (0 all) the list shows; also the filter popups' callbacks.
    void selectToyballAttribute(COLOR_TYPE colour);
    void selectDecoAttribute(int category);
    // Whether the showcases on the map reached the player level's limit, as the showcase tab last counted.
    bool isShowcaseLimit() const { return m_isShowcaseLimit; }
    // The tab's list (1 to 4), or null.
    ShopTable* getTable(int tab) const;
    // The current tab's list; null, a failed check, for another tab value.
    ShopTable* getCurTable() const;
    // The tab becomes current; its list scrolls to the entry of the item or object id and is refreshed.
    void setScrollCellPosition(SHOP_TYPE tab, int id);

    // --- buying ---------------------------------------------------------------------------------------------
    // At the centre of the design resolution, under the screen point, or on the tile: the shop closes and
    // the stage takes the object in move mode, bought. An id without a record does nothing.
    void placeObject(int objectId);
    void placeObject(int objectId, const engine::Vec2& screenPoint);
    void placeObjectByTilePos(int objectId, const engine::Vec2& tile);
    // The shortfall prompt when the currency is short of the price, else the confirmation popup. Null: nothing.
    void showToyballPurchasePopup(const TbItem* item);
    // The purchase itself (the confirmation's callback, the tutorial's call with 0): nothing is sent and
    // nothing taken when the item is locked, short of its price or there is no login; otherwise the action
    // goes out first, then the price is taken, the HUD refreshed and the purchase reported. False when
    // nothing was bought.
    bool doToyballPurchase(const TbItem* item, int64_t clientActionId);

    // --- what the tutorial points at ---------------------------------------------------------------------
    engine::Vec2 getShowcaseBtnPos() const;
    engine::Vec2 getFacilityBtnPos() const;
    // The buy button of the id's cell in the current tab's list (the tab is not consulted); zero without it.
    engine::Vec2 getTableItemBuyBtnPos(SHOP_TYPE tab, int id) const;

    // --- handlers ----------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onAttribute(engine::Ref* sender);
    void onToyballTab(engine::Ref* sender);
    void onShowcaseTab(engine::Ref* sender);
    void onFacilityTab(engine::Ref* sender);
    void onDecoTab(engine::Ref* sender);

    // --- touches: the window takes every touch and nothing is a background tap ---------------------------------
    // On the background, made 15 higher, while open.
    bool isSelected(const engine::Vec2& point) const;
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchMoved(engine::Touch*) override { return true; }
    bool quonTouchEnded(engine::Touch*) override { return true; }
    bool quonTouchCancelled(engine::Touch*) override { return true; }
    bool isBoardTouched(engine::Touch*) override { return true; }

    // --- layout ------------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ShopUI() = default;

private:
    // The shop closes; the stage takes the object `place` adds, bought, as a new object.
    using Placement = std::function<MapObject*(StageTown*, TbObject*, engine::CallFunc*)>;
    void handOver(int objectId, const Placement& place);
    void reloadAllTableData();
    void refreshTableButton();
    void refreshSelectedFilter();
    void setShowcaseTotalCount();
    void updateCell(float dt);
    void showToyballAttributePopup();
    void showDecoAttributePopup();
    static engine::Vec2 worldPositionOf(const engine::Node* node);

    engine::Sprite* m_bg = nullptr;
    engine::Node* m_nodeBtnFilter = nullptr;
    engine::Node* m_nodeShowcaseInfo = nullptr;
    engine::Label* m_lblShowcaseCurCnt = nullptr;
    engine::Label* m_lblShowcaseMaxCnt = nullptr;
    ShopTable* m_tables[kTabCount] = {};
    JellButton* m_tabButtons[kTabCount] = {};
    engine::Node* m_tabMarks[kTabCount] = {};
    engine::Node* m_nodeSelectedFilter = nullptr;
    engine::Sprite* m_spSelectedFilterColor = nullptr;
    engine::Sprite* m_spSelectedFilterDeco = nullptr;

    SHOP_TYPE m_shopType = static_cast<SHOP_TYPE>(0);
    int64_t m_calledMapObject = 0;
    bool m_isShowcaseLimit = false;
    COLOR_TYPE m_selectColorType = COLOR_ALL;
    int m_selectDecoCategory = 0;
};

// Makes the layout class "DecoShop", taking its "width" and "height".
using ShopUILoader = LayoutLoader<ShopUI, ContentSizeLoader<ShopUI>>;
