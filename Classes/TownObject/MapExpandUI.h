#pragma once
// The panel over a selected expansion plot: the item part of the price as owned over needed count, a
// disabled look while items or the level fall short, a size that stays readable at every zoom, and the
// purchase once the player confirms. Its counts and flags are a snapshot of the last setExpandPrices.
#include <utility>
#include <vector>

#include "Data/CurrencyType.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class ExpandItemDrop;
class MapObject;
struct MapExpandPrice;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class MapExpandUI : public engine::Layer,
                    public engine::MemberVariableAssigner,
                    public engine::NodeLoaderListener,
                    public LayoutAnimated {
public:
    using CurrencyAmount = std::pair<CURRENCY_TYPE, int>;

    static constexpr const char* kLayoutFile = "map_expand_casual_ui.ccbi";
    static constexpr const char* kBasicTimeline = "basic";
    static constexpr const char* kDisableTimeline = "disable";
    static constexpr const char* kItemDropTimeline = "item_drop";
    // The child that keeps its size on screen whatever the map's zoom.
    static constexpr int kZoomFreeTag = 1;

    ENGINE_CREATE_FUNC(MapExpandUI)
    // Null when the file gives no panel; the panel follows the map's zoom every frame.
    static MapExpandUI* createByCCB();

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Keeps where the layout put "count_mid" and the gaps around it.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // --- showing -------------------------------------------------------------------------------------------
    void update(float dt) override;
    // 3 - min(2, 2 x map scale) on the child under kZoomFreeTag while the panel shows on the town map.
    void applyMapScale();
    // Fresh counts and flags for the plot; below its unlock level only the level flag changes.
    void setExpandPrices(MapObject* plot);
    // "disable" when items or the level fall short, else "basic"; the item picture only at the level.
    void open();

    // --- purchase ------------------------------------------------------------------------------------------
    // Takes the price (buying missing items with their currency) and queues the plot's removal; false,
    // with nothing taken or sent, when any currency falls short of all it must pay (its top-up offer opens).
    bool mapExpanded();

    // --- what the removal bar reads ----------------------------------------------------------------------------
    bool isLack() const { return m_currencyShort; }
    bool isCost() const { return m_itemsShort; }
    CURRENCY_TYPE getCurrencyType() const { return m_currencyType; }
    int getCurrencyNecessary() const { return m_currencyNecessary; }
    std::vector<CurrencyAmount> getInsufficientCurrency() const { return m_insufficientCurrency; }

protected:
    MapExpandUI() = default;

private:
    // The owned count, or "x999+" from 1000, in both looks, the needed count, laid out round the middle.
    void showItemCounts();

    MapObject* m_mapObject = nullptr;  // not held: the panel stands on the plot
    engine::Sprite* m_item = nullptr;
    engine::Label* m_count = nullptr;
    engine::Label* m_countDisabled = nullptr;
    engine::Label* m_countTotal = nullptr;
    engine::Label* m_countMid = nullptr;
    ExpandItemDrop* m_itemEffect = nullptr;
    bool m_currencyShort = false;
    bool m_itemsShort = false;
    bool m_levelShort = false;
    CURRENCY_TYPE m_currencyType = CURRENCY_NONE;
    int m_currencyNecessary = 0;
    int m_itemsOwned = 0;
    int m_itemsNecessary = 0;
    float m_middleX = 0.f;
    float m_gapBeforeMiddle = 0.f;
    float m_gapAfterMiddle = 0.f;
    std::vector<CurrencyAmount> m_insufficientCurrency;
    const MapExpandPrice* m_price = nullptr;  // owned by the static tables
};

// Makes the layout class "MapExpandUI".
using MapExpandUILoader = LayoutLoader<MapExpandUI, UILayerLoader>;
