/*
 * Builds one row of the toy book from its layout and passes each column's data on to the card in
 * that column. While the layout is read, onAssignCCBMemberVariable puts the cards into m_items;
 * createByCCB then gives them their animation managers, and after that the owner fills or empties
 * the columns and starts the reveal.
 */
#include "ToyCollection/ToyCollectionCell.h"

#include "Frame/GameLog.h"
#include "ToyCollection/ToyCollectionItem.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/ListReveal.h"
#include "Util/NodeUtil.h"

ToyCollectionCell* ToyCollectionCell::createByCCB() {
    auto* cell = LayoutFile::read<ToyCollectionCell>(kLayoutFile, {{"ToyCollectionCell", ToyCollectionCellLoader::loader()},
                                                                   {"ToyCollectionItem", ToyCollectionItemLoader::loader()}});
    if (!cell) {
        GAME_FAILED_CHECK("Failed to load ToyCollectionCell.");
        return nullptr;
    }
    // A card plays a timeline in its setData, so it needs its manager before the row is handed
    // out. A name the layout lacks leaves its slot null.
    for (ToyCollectionItem* item : cell->m_items) {
        if (item) item->setAnimationManager(LayoutFile::animationManagerOf(item));
    }
    return cell;
}

ToyCollectionItem* ToyCollectionCell::getItem(int column) const {
    return column >= 0 && column < kColumns ? m_items[column] : nullptr;
}

void ToyCollectionCell::setData(int column, const ToyCollectionDataManager::CollectionInfo* info) {
    if (ToyCollectionItem* item = getItem(column)) item->setData(info, true);
}

void ToyCollectionCell::setEmpty(int column) {
    if (ToyCollectionItem* item = getItem(column)) item->setVisible(false);
}

double ToyCollectionCell::revealEnd(int rowIndex) const {
    // The row's first card waits rowIndex * 7 steps: row 2 starts at step 14, which is 14 * 0.02 =
    // 0.28 s. startRunAction must pass the same numbers, or this time no longer fits the reveal.
    return ListReveal::revealEnd(m_items, kColumns, rowIndex * kColumns, kRevealStep);
}

void ToyCollectionCell::startRunAction(int rowIndex, const std::function<void()>& completion) {
    ListReveal::revealCards(m_items, kColumns, rowIndex * kColumns, kRevealStep, nullptr,
                            completion ? engine::CallFunc::create(completion) : nullptr);
}

bool ToyCollectionCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    static const char* const kNames[kColumns] = {"item1", "item2", "item3", "item4", "item5", "item6", "item7"};
    for (int column = 0; column < kColumns; ++column) {
        if (UI_BIND_MEMBER(target, memberName, node, kNames[column], m_items[column])) return true;
    }
    return false;
}

void ToyCollectionCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) { NodeUtil::setCascadeOpacityRecursive(this); }
