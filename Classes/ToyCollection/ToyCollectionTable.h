#pragma once
// The collection book's one list, for both tabs: toy book rows of seven cards, or one row per set. It owns
// its table view, fills the rows from the collection data and, after every reload, reveals the rows' cards
// one after another; the view takes no touch until the row above the last one in view has been revealed.
// Main thread.
#include <sys/types.h>

#include <vector>

#include "Data/ColorType.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "UI/CommonToySelectPopup.h"
#include "UI/LayoutLoader.h"
#include "UI/ToyListTable.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"

// The toy lists' one table view: no touch while a reload's cards are being revealed, no drag under a
// tutorial.
class ToyCollectionTableView : public CommonToySelectTableView {
public:
    static ToyCollectionTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    ToyCollectionTableView() = default;
};

class ToyCollectionTable : public ToyListTable {
public:
    static constexpr int kToyRowTag = 0;
    static constexpr int kSetRowTag = 1;

    ENGINE_CREATE_FUNC(ToyCollectionTable)
    bool init() override { return engine::Layer::init(); }

    // Nothing before the view exists or without the book's record.
    void reloadData(bool isToyBook, ToyCollectionDataManager::SortType sortType, COLOR_TYPE colorType);
    void setCellPositionOnTop(int index, bool animated);
    // The row of the set; 0 when no set has that id.
    int getIndexForId(int collectionId);
    void receivedRewardSetCell(int collectionId);
    ToyCollectionTableView* getTableView() const { return m_tableView; }
    int getCellDetaCount() const { return m_cellDetaCount; }
    const engine::Rect& getRowRect(bool isToyBook) const { return isToyBook ? m_toyRowRect : m_setRowRect; }

    // The reveal: each row in use in turn; the lock clears when the row that ends last has ended.
    void runOpenAction(bool isToyBook);
    void startRunAction(engine::Node* row, bool isToyBook, int runningIndex, bool carriesEnd);
    void callback_action_complete();

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

    // Builds the view over the table's size and measures one row of each book.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyCollectionTable() = default;

private:
    // The toy book list of the sort; null for any other sort value.
    static const std::vector<ToyCollectionDataManager::CollectionInfo>* chosenList(const ToyCollectionDataManager::AllInfo& info,
                                                                                  ToyCollectionDataManager::SortType sort);

    ToyCollectionTableView* m_tableView = nullptr;  // a child
    engine::Rect m_toyRowRect;
    engine::Rect m_setRowRect;
    COLOR_TYPE m_colorType = COLOR_ALL;
    int m_cellDetaCount = 0;
    int m_cellCount = 0;
    bool m_isToyBook = true;
    ToyCollectionDataManager::SortType m_sortType = ToyCollectionDataManager::SORT_ALL;
};

// Makes the layout class "ToyCollectionTable".
using ToyCollectionTableLoader = LayoutLoader<ToyCollectionTable, UILayerLoader>;
