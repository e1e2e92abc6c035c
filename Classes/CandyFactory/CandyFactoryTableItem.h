#pragma once
// One candy product of the candy screen: picture, name, make time, candy amount, price, the lock text
// below the product's factory level, the factory count in batch mode and the buy button. Main thread.
#include "CandyFactory/CandyFactoryDataManager.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/base/Geometry.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class CandyFactoryUI;
class JellButton;

class CandyFactoryTableItem : public engine::Layer,
                              public engine::MemberVariableAssigner,
                              public LayoutSelectorResolver,
                              public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "candy_factory_item.ccbi";

    ENGINE_CREATE_FUNC(CandyFactoryTableItem)
    // The item layout with its animation manager; null when it cannot be read.
    static CandyFactoryTableItem* createByCCB();

    // Shows that product and hands its purchase to that screen; a null product leaves the item inert.
    void setItemInfo(const CandyFactoryDataManager::BaseInfo* info, CandyFactoryUI* screen);
    // Redraws the product for the current factory's level and the screen's mode.
    void refresh();
    void onPurchased(engine::Ref* sender);
    // World position of the buy button's picture, the tutorial's pointer target; zero without a parent.
    engine::Vec2 getBuyBtnPos() const;

    const CandyFactoryDataManager::BaseInfo* getItemInfo() const { return m_info; }
    bool isUnlocked() const { return m_unlocked; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CandyFactoryTableItem() = default;

private:
    engine::Sprite* m_spObjectImage = nullptr;
    engine::Label* m_txObjectName = nullptr;
    engine::Label* m_txProductCapacity = nullptr;
    engine::Label* m_txTimer = nullptr;
    engine::Sprite* m_spProductCnt = nullptr;
    engine::Label* m_txProductCnt = nullptr;
    engine::Label* m_txPrice = nullptr;
    engine::Sprite* m_spBtn = nullptr;
    engine::Sprite* m_spPriceIcon = nullptr;
    engine::Label* m_txLockLv = nullptr;
    JellButton* m_btnBuy = nullptr;
    JellButton* m_btnBg = nullptr;
    bool m_unlocked = false;
    CandyFactoryUI* m_screen = nullptr;
    const CandyFactoryDataManager::BaseInfo* m_info = nullptr;
    bool m_bound = false;
};

// Makes the layout class "CandyFactoryTableItem".
using CandyFactoryTableItemLoader = LayoutLoader<CandyFactoryTableItem, engine::LayerLoader>;
