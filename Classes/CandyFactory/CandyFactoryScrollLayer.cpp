/*
 * Fills the three item slots of one page of products. The layout reader binds the items first,
 * then setItemInfo hands each its product and the screen that takes its purchase, and keeps the
 * product pointers for the screen to read back through getBaseInfo.
 */
#include "CandyFactory/CandyFactoryScrollLayer.h"

#include "CandyFactory/CandyFactoryTableItem.h"
#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"

CandyFactoryScrollLayer* CandyFactoryScrollLayer::createByCCB() {
    auto* page = LayoutFile::read<CandyFactoryScrollLayer>(
        kLayoutFile, {{"CandyFactoryScrollLayer", CandyFactoryScrollLayerLoader::loader()},
                      {"CandyFactoryTableItem", CandyFactoryTableItemLoader::loader()}});
    if (!page) GAME_FAILED_CHECK("Failed to load candy_factory_layer.");
    return page;
}

bool CandyFactoryScrollLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "item1", m_items[0])) return true;
    if (UI_BIND_MEMBER(target, name, node, "item2", m_items[1])) return true;
    if (UI_BIND_MEMBER(target, name, node, "item3", m_items[2])) return true;
    return false;
}

void CandyFactoryScrollLayer::setItemInfo(const std::vector<const CandyFactoryDataManager::BaseInfo*>& products,
                                          CandyFactoryUI* screen) {
    m_itemPositions.clear();
    for (int slot = 0; slot < kItemCount; ++slot) {
        CandyFactoryTableItem* item = m_items[slot];
        if (!item) continue;
        // The items are read as part of the page, not through their own createByCCB. Their refresh
        // returns at once without an animation manager, so it is set before the product.
        item->setAnimationManager(LayoutFile::animationManagerOf(item));
        item->setItemInfo(slot < static_cast<int>(products.size()) ? products[slot] : nullptr, screen);
        // A missing item adds no position, so an index here equals the slot only while all three
        // items are bound.
        m_itemPositions.push_back(item->getPosition());
    }
    m_products = products;
}

CandyFactoryTableItem* CandyFactoryScrollLayer::getTableItem(int slot) const {
    return slot >= 0 && slot < kItemCount ? m_items[slot] : nullptr;
}
