#pragma once
// One toy book row of the collection book, read from "toy_collection_toybook_cell.ccbi": seven toy cards
// that show one after another when the list reloads. Main thread.
#include <functional>

#include "ToyCollection/ToyCollectionDataManager.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class ToyCollectionItem;

class ToyCollectionCell : public engine::Layer, public engine::MemberVariableAssigner, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "toy_collection_toybook_cell.ccbi";
    static constexpr int kColumns = 7;
    // Between two cards of the reveal, row after row.
    static constexpr double kRevealStep = 0.02;

    ENGINE_CREATE_FUNC(ToyCollectionCell)
    // Null (a failed check) when the layout yields no row.
    static ToyCollectionCell* createByCCB();

    // The card of the column shows the entry as in the toy book; nothing for a column without a card.
    void setData(int column, const ToyCollectionDataManager::CollectionInfo* info);
    void setEmpty(int column);
    // Shows the visible cards one by one, the first (rowIndex × 7) steps after the start; the completion
    // runs after the last visible card, so a short row ends its reveal too.
    void startRunAction(int rowIndex, const std::function<void()>& completion);
    // Seconds from the start of the reveal to its last card; negative when no card shows.
    double revealEnd(int rowIndex) const;
    ToyCollectionItem* getItem(int column) const;

    // Binds "item1" to "item7".
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyCollectionCell() = default;

private:
    ToyCollectionItem* m_items[kColumns] = {};
};

// Makes the layout class "ToyCollectionCell".
using ToyCollectionCellLoader = LayoutLoader<ToyCollectionCell, engine::NodeLoader>;
