#pragma once
// One entry of the item shop's lists ("shop_item.ccbi"): a toy ball (its toy figure, grade, colours and
// price) or a map object (picture, footprint, build time, the count built against its limit, price),
// locked below its unlock level, greyed at its limit, with a running discount's price and time left. Its
// buttons buy through the shop, open the info popup or lead to the object already placed. It keeps
// pointers to static records only; the discount it shows is looked up again at every tick. Main thread.
#include <string>

#include "Data/ColorType.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItem;
class MenuItemImage;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class DiscountEvent;
class EventTag;
class IconLabel;
class JellButton;
class MapObjectFootprints;
class TbItem;
class TbObject;

class ShopTableItem : public engine::Layer,
                      public engine::MemberVariableAssigner,
                      public LayoutSelectorResolver,
                      public engine::NodeLoaderListener,
                      public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "shop_item.ccbi";
    enum Kind : int { KIND_NONE = 0, KIND_TOYBALL = 1, KIND_OBJECT = 2 };
    static constexpr int kToyTag = 1;
    static constexpr int kShownToyLevel = 10;
    static constexpr int kMaxColors = 3;
    static constexpr float kColorGap = 2.f;
    static constexpr float kDecorationTagLift = 21.f;
    static constexpr float kEventTimeMinWidth = 67.f;

    ENGINE_CREATE_FUNC(ShopTableItem)
    // A new cell from its layout; null (the failed check "Failed to load ShopTableItem.") without one.
    static ShopTableItem* createByCCB();

    // --- subject: set, then refresh ----------------------------------------------------------------------
    void setItemInfo(const TbItem* item);
    void setItemInfo(TbObject* object);
    int getKind() const { return m_itemKind; }
    // The item or object id the cell shows; 0 for none.
    int getSubjectId() const;
    // Draws the subject by kind, then one tick. An object's footprint comes from the list's `footprints`
    // when given (kept until the next refresh), else it is measured anew.
    void refresh(MapObjectFootprints* footprints = nullptr);
    // The once-a-second tick: a shown discount's time left, or the regular price once it ended.
    void updateItem();
    bool isLimit() const { return m_isLimit; }

    // "btn_cardObject"'s position and size; zero without it.
    engine::Rect getItemRect() const;
    // The world position of "btn_buyObjcet"; zero without it or its parent.
    engine::Vec2 getBuyBtnPos() const;

    // --- handlers ----------------------------------------------------------------------------------------
    void onSelect(engine::Ref* sender);
    void onInfo(engine::Ref* sender);
    void onMove(engine::Ref* sender);
    void onMax(engine::Ref* sender);
    void onTouched(engine::Ref* sender);

    // --- layout ------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ShopTableItem() = default;

private:
    // The discount row's nodes, found by name under the cell.
    struct DiscountRow {
        engine::Label* regular = nullptr;
        engine::Label* discounted = nullptr;
        engine::Node* cancelLine = nullptr;
        engine::Node* pricePosNode = nullptr;
        engine::Sprite* icon = nullptr;
    };
    DiscountRow discountRow(const char* prefix);

    void refreshToyball();
    void refreshObject();
    void refreshToyballPrice();
    void refreshObjectState(bool unlocked, bool colourKind, int limit);
    void refreshObjectPrice();
    void refreshFootprint(const TbObject& object);
    // The list's footprints for the refresh under way; null outside it.
    MapObjectFootprints* m_footprints = nullptr;
    // The build count row; the object's limit (0 for none).
    int refreshBuildCount(const TbObject& object);
    void setDiscountPrice(int currencyType, int regular, int discounted, engine::Node* btnBuyDiscount,
                          const DiscountRow& row);
    void setDiscountEventTime(long seconds);
    // Shows "Lv.%d" on the label and answers false below the level.
    bool setUnlock(int level, engine::Label* label);
    static void setColorAttribute(engine::Sprite* mark, COLOR_TYPE colour);
    // The running discount of the subject while the cell shows one, else null.
    const DiscountEvent* currentDiscount() const;
    void showBuildCountExceeded();

    int m_itemKind = KIND_NONE;
    const TbItem* m_tbItem = nullptr;
    TbObject* m_tbObject = nullptr;
    bool m_isLimit = false;
    float m_tagPosY = 0.f;
    float m_colorCenterX = 0.f;
    float m_eventTimeMargin = 0.f;
    // Whether the last refresh showed a discount; its event is looked up anew whenever it is read.
    bool m_showsDiscount = false;

    JellButton* btn_cardObject = nullptr;
    JellButton* btn_cardToyball = nullptr;
    engine::MenuItem* btn_buyObjcet = nullptr;
    engine::MenuItem* btn_buy_object_sale = nullptr;
    engine::MenuItem* btn_buyToyball = nullptr;
    engine::MenuItem* btn_buy_toyball_sale = nullptr;
    engine::Node* node_toyball = nullptr;
    engine::Sprite* sp_grade = nullptr;
    engine::Sprite* sp_grade_bg = nullptr;
    engine::Node* node_grade_s = nullptr;
    engine::Node* node_light_eff = nullptr;
    engine::Label* lbl_objectName = nullptr;
    engine::Label* lbl_toyballName = nullptr;
    engine::Sprite* sp_toyballColor[kMaxColors] = {};
    engine::Sprite* sp_objectImage = nullptr;
    engine::Label* lbl_tileSize = nullptr;
    engine::Label* lbl_buildTime = nullptr;
    engine::Sprite* sp_buildTime = nullptr;
    engine::Sprite* sp_objectColor = nullptr;
    engine::Node* node_objectPrice = nullptr;
    engine::Node* node_toyballPrice = nullptr;
    engine::Node* node_objectLock = nullptr;
    engine::Node* node_toyballLock = nullptr;
    engine::Node* node_objectMove = nullptr;
    engine::Node* node_object_max = nullptr;
    engine::Label* lbl_objectPrice = nullptr;
    engine::Label* lbl_toyballPrice = nullptr;
    engine::Sprite* sp_objectPriceIcon = nullptr;
    engine::Sprite* sp_toyballPriceIcon = nullptr;
    engine::Label* tx_objectUnlockLevel = nullptr;
    engine::Label* tx_toyballUnlockLevel = nullptr;
    engine::Node* node_objectCnt = nullptr;
    engine::Label* lbl_curCnt = nullptr;
    engine::Label* lbl_maxCnt = nullptr;
    engine::MenuItemImage* btn_objectInfo = nullptr;
    EventTag* ccb_tag_object = nullptr;
    EventTag* ccb_tag_toyball = nullptr;
    engine::Node* node_event_time = nullptr;
    IconLabel* lbl_event_time = nullptr;
    engine::Scale9Sprite* sp_event_time_bg = nullptr;
    engine::Sprite* sp_bgShowcase = nullptr;
    engine::Sprite* sp_bg_disabled = nullptr;
};

// Makes the layout class "DecoShopTableItem".
using ShopTableItemLoader = LayoutLoader<ShopTableItem, engine::LayerLoader>;
