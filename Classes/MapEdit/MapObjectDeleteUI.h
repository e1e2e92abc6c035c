#pragma once
// The removal panel of obstacles and expansion areas: the object's name, the price with its currency icon,
// or the level still needed; its OK asks (an obstacle) or checks the area's panel (an area) and carries
// the deal out. The stage builds it once, keeps it hidden and points it at each tapped object.
#include <string>

#include "Data/CurrencyType.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/MsgBox.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/WeakNodePtr.h"

class MapExpand;
class MapObject;
class TbObject;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class MapObjectDeleteUI : public engine::Layer,
                          public engine::MemberVariableAssigner,
                          public LayoutSelectorResolver,
                          public engine::NodeLoaderListener,
                          public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "map_expand_message.ccbi";
    static constexpr const char* kClassName = "TownObjectDeleteUI";
    // The spending of an obstacle's prices shows one after the other.
    static constexpr float kSpendingGapSeconds = 0.6f;

    ENGINE_CREATE_FUNC(MapObjectDeleteUI)
    // Null when its layout cannot be read as this class.
    static MapObjectDeleteUI* createByCCB();

    // --- what the stage drives ------------------------------------------------------------------------------
    // Not held: an object that leaves the map is forgotten.
    void setMapObject(MapObject* object);
    MapObject* getMapObject() const;
    // Name, price and button for the object, or the level it needs.
    void refresh();
    void open() { setVisible(true); }
    void close();

    // --- buttons --------------------------------------------------------------------------------------------
    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);
    // The confirmation's OK: pays, removes and rewards.
    void deleteObject();

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    // The panel takes every touch on it.
    virtual bool isBoardTouched(engine::Touch* touch);

protected:
    MapObjectDeleteUI() = default;

private:
    void refreshPlot(MapExpand* plot);
    void refreshObstacle(const TbObject* record);
    void showPrice(CURRENCY_TYPE currency, int amount);
    // The area's panel decides: the buy prompt, the deal at once, or a question about the missing items.
    void confirmPlot(MapExpand* plot);
    // The question of an obstacle; every delete price is checked against what the player owns.
    void confirmObstacle(const TbObject* record);
    // The question whose OK carries the deal out.
    void ask(const std::string& message, MsgBox::TYPE type);
    void carryOutPlot(MapExpand* plot, const TbObject* record);
    void carryOutObstacle(MapObject* object, const TbObject* record);

    engine::WeakNodePtr _mapObject;
    // The last object shown at or above its unlock level; an area's glow stops when another is shown.
    engine::WeakNodePtr _blingObject;
    engine::Label* _lblName = nullptr;
    engine::Label* _lblInfo = nullptr;
    engine::Label* _lblBtn = nullptr;
    engine::Sprite* _sprPriceIcon = nullptr;
    engine::Label* _lblPrice = nullptr;
    engine::Label* _lblUnlockLevel = nullptr;
    // The first short delete price of the obstacle last confirmed; no amount when none falls short.
    CURRENCY_TYPE _lackCurrency = CURRENCY_NONE;
    int _lackAmount = 0;
};

// Makes the layout class "TownObjectDeleteUI".
using MapObjectDeleteUILoader = LayoutLoader<MapObjectDeleteUI, engine::LayerLoader>;
