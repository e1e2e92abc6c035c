#pragma once
// One page of the candy screen: three product items side by side, handed their products by the screen.
// Main thread.
#include <vector>

#include "CandyFactory/CandyFactoryDataManager.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class CandyFactoryTableItem;
class CandyFactoryUI;

class CandyFactoryScrollLayer : public engine::Layer,
                                public engine::MemberVariableAssigner,
                                public LayoutSelectorResolver,
                                public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "candy_factory_layer.ccbi";
    static constexpr int kItemCount = 3;

    ENGINE_CREATE_FUNC(CandyFactoryScrollLayer)
    // The page layout with its animation manager; null when it cannot be read.
    static CandyFactoryScrollLayer* createByCCB();

    void setPageNumber(int page) { m_pageNumber = page; }
    // 1-based.
    int getPageNumber() const { return m_pageNumber; }
    // Slot i shows products[i]; slots past the list show no product.
    void setItemInfo(const std::vector<const CandyFactoryDataManager::BaseInfo*>& products, CandyFactoryUI* screen);
    const std::vector<const CandyFactoryDataManager::BaseInfo*>& getBaseInfo() const { return m_products; }
    // The item of slot 0, 1 or 2; null for any other slot.
    CandyFactoryTableItem* getTableItem(int slot) const;
    const std::vector<engine::Vec2>& getItemPositions() const { return m_itemPositions; }
    void refresh() {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    CandyFactoryScrollLayer() = default;

private:
    CandyFactoryTableItem* m_items[kItemCount] = {};
    std::vector<engine::Vec2> m_itemPositions;
    std::vector<const CandyFactoryDataManager::BaseInfo*> m_products;
    int m_pageNumber = 0;
};

// Makes the layout class "CandyFactoryScrollLayer".
using CandyFactoryScrollLayerLoader = LayoutLoader<CandyFactoryScrollLayer, engine::LayerLoader>;
