#pragma once
// The one confirmation before something is sold for coins: a placed building (its icon at its level) or a
// toy (its figure at a level), with its name, its coin price and the sale question. It changes nothing
// itself: confirm runs the opener's sale, plays the sale sound and closes; cancel only closes. Openers add
// it to the stage at z-order 7 and open it.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine
class Building;
class IndicatorNode;
class MapObject;
class TbToy;

class ToyBuildingSalePopup : public UILayerModal, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_building_sale_popup.ccbi";
    static constexpr const char* kClassName = "ToyBuildingSalePopup";

    ENGINE_CREATE_FUNC(ToyBuildingSalePopup)
    // Neither added nor open; null (a failed check) when the layout gives no such popup.
    static ToyBuildingSalePopup* createByCCB();

    // The confirm action, held in place of an earlier one; null clears it.
    void setSelector(engine::CallFunc* confirm) { _confirm = confirm; }
    // A building with its record: name, its first coin sale price (icon, amount, "SELL_CONFIRM_TEXT"; the
    // price nodes hidden without one), its icon at its level, then "open". Null or no record: nothing.
    void setBuilding(Building* building);
    // A toy record: name, "sell_price_coin" (icon, amount, "SELL_TOY_CONFIRM_TEXT"), its figure at the
    // level in "node_toy", then "node_toy". Null: nothing.
    void setToy(const TbToy* record, int level);
    MapObject* getBuilding() const { return _building; }
    const TbToy* getToy() const { return _toy; }

    // --- handlers --------------------------------------------------------------------------------------------
    void onBuy(engine::Ref* sender);
    void onCancel(engine::Ref* sender);

    // --- layout ----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyBuildingSalePopup() = default;

private:
    void showCoinPrice(int coins, const char* questionKey);

    MapObject* _building = nullptr;  // the opener's; not held
    const TbToy* _toy = nullptr;     // owned by the static tables
    engine::RefPtr<engine::CallFunc> _confirm;
    engine::Sprite* _iconBuilding = nullptr;
    engine::Node* _nodeToy = nullptr;
    engine::Sprite* _priceIcon = nullptr;
    engine::Label* _price = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _title = nullptr;
    IndicatorNode* _buyIndicator = nullptr;
    engine::MenuItemImage* _buyBtn = nullptr;
    engine::MenuItemImage* _cancelBtn = nullptr;
    engine::Label* _caution = nullptr;
};

// Makes the layout class "ToyBuildingSalePopup".
using ToyBuildingSalePopupLoader = LayoutLoader<ToyBuildingSalePopup, UILayerLoader>;
