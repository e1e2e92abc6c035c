#pragma once
// One machine of the toy gacha shop ("toy_gacha_shop_item.ccbi"): its picture, name, badge and price, or
// the level that unlocks it; the buy button opens the purchase popup. Keeps a pointer into the static
// data's machines. Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine
class EventTag;
class GachaInfo;

class GachaShopTableItem : public engine::Layer,
                           public engine::NodeLoaderListener,
                           public engine::MemberVariableAssigner,
                           public LayoutSelectorResolver,
                           public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "toy_gacha_shop_item.ccbi";
    static constexpr const char* kLockIcon = "common_icon_lock.png";
    // The key timelines key_0 to key_2 follow one another down the list.
    static constexpr int kKeyTimelines = 3;

    ENGINE_CREATE_FUNC(GachaShopTableItem)
    // A new row; null when the layout gives none.
    static GachaShopTableItem* createByCCB();

    // --- the machine ---------------------------------------------------------------------------------------
    // Stores the machine and the row's cell index (1 for the first machine), shows the row and fills it.
    void setGachaInfo(const GachaInfo* info, int index);
    const GachaInfo* getGachaInfo() const { return m_gacha; }
    // Nothing without a machine.
    void refresh();

    // --- animation -------------------------------------------------------------------------------------------
    // The badge plays with its own layout's manager.
    void setKeyEffectAnimationManager();
    // "open", then the row's key timeline each time a timeline of the row completes.
    void runOpenAnimation();
    void runAnimation();

    // --- handlers --------------------------------------------------------------------------------------------
    void onGachaBtn(engine::Ref* sender);

    // --- layout ----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    GachaShopTableItem() = default;

private:
    bool isLocked() const;
    void showPrice();

    engine::MenuItem* m_gachaBtn = nullptr;
    engine::Sprite* m_bg = nullptr;
    engine::Node* m_nodeObjectPrice = nullptr;
    engine::MenuItem* m_btnBuyObject = nullptr;
    engine::Sprite* m_spObjectPriceIcon = nullptr;
    engine::Label* m_lblObjectPrice = nullptr;
    engine::Node* m_countNode = nullptr;
    EventTag* m_eventTag = nullptr;
    engine::Label* m_name = nullptr;
    const GachaInfo* m_gacha = nullptr;
    int m_index = 0;
};

// Makes the layout class "GachaShopTableItem".
using GachaShopTableItemLoader = LayoutLoader<GachaShopTableItem, engine::LayerLoader>;
