/*
 * Feeds a table view from the collection data and reveals its rows after a reload. reloadData
 * stores the book, filter and colour along with the entry count, lets the view ask for its rows,
 * and then starts the reveal. The data source methods read that stored choice, so it has to be
 * complete before the view reloads. Rows hang in their cells under a tag per book, by which the
 * reveal and the reward answer find them again.
 */
#include "ToyCollection/ToyCollectionTable.h"

#include <new>

#include "ToyCollection/ToyCollectionCell.h"
#include "ToyCollection/ToyCollectionSetCell.h"
#include "Util/NodeUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/extensions/TableViewCell.h"

namespace {

using Books = ToyCollectionDataManager;

constexpr int kToyColumns = ToyCollectionCell::kColumns;
// The measuring row of the set book leaves out the branch under this tag.
constexpr int kSetRowMeasureStopTag = 667;
constexpr float kRowWidthPad = 5.f;
// Goes on top of the height of row 0 alone.
constexpr float kFirstRowExtra = 10.f;

}  // namespace

// --- the view --------------------------------------------------------------------------------------------

ToyCollectionTableView* ToyCollectionTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) ToyCollectionTableView(), dataSource, viewSize, nullptr);
}

// --- the list --------------------------------------------------------------------------------------------

void ToyCollectionTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // A view that already exists is kept, so a second load changes nothing.
    if (m_tableView || !canShowList()) return;
    m_tableView = showList(ToyCollectionTableView::create(this, getContentSize()));
    // The two rows built here serve for measuring and are not added to the list. If one cannot be
    // read, its rect keeps its default.
    if (ToyCollectionCell* row = ToyCollectionCell::createByCCB()) {
        NodeUtil::getNodeContentsRect(row, m_toyRowRect, false, -1);
        m_toyRowRect.size.width += kRowWidthPad;
    }
    if (ToyCollectionSetCell* row = ToyCollectionSetCell::createByCCB()) {
        NodeUtil::getNodeContentsRect(row, m_setRowRect, false, kSetRowMeasureStopTag);
        m_setRowRect.size.width += kRowWidthPad;
    }
}

// The result points into the data manager's record, so callers use it within the same call and do
// not store it.
const std::vector<Books::CollectionInfo>* ToyCollectionTable::chosenList(const Books::AllInfo& info, Books::SortType sort) {
    switch (sort) {
        case Books::SORT_ALL: return &info.m_collectionList;
        case Books::SORT_OWNED: return &info.m_ownedList;
        case Books::SORT_NOT_OWNED: return &info.m_notOwnedList;
        default: return nullptr;
    }
}

ssize_t ToyCollectionTable::numberOfCellsInTableView(engine::TableView*) {
    // A set takes a row of its own, while toys share one: 15 toys at seven columns need three
    // rows. The count is kept because tableCellSizeForIndex hands it to rowSize.
    m_cellCount = static_cast<int>(rowCountWithEnd(m_cellDetaCount, m_isToyBook ? kToyColumns : 1));
    return m_cellCount;
}

engine::Size ToyCollectionTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    if (idx != 0) return rowSize(getRowRect(m_isToyBook), idx, m_cellCount);
    engine::Size size = getRowRect(m_isToyBook).size;
    size.height += kFirstRowExtra;
    return size;
}

engine::TableViewCell* ToyCollectionTable::tableCellAtIndex(engine::TableView*, ssize_t idx) {
    // Never a recycled cell: every row shows the book as it is now.
    engine::TableViewCell* cell = engine::TableViewCell::create();
    Books* books = Books::checkInstance() ? Books::instance() : nullptr;
    // A cell comes back in every case: without data a toy row shows empty places and a set row is
    // hidden.
    const Books::AllInfo* info = books ? books->getAllInfo(m_isToyBook, m_colorType) : nullptr;
    if (m_isToyBook) {
        ToyCollectionCell* row = ToyCollectionCell::createByCCB();
        if (!row) return cell;
        cell->addChild(row, 0, kToyRowTag);
        const std::vector<Books::CollectionInfo>* entries = info ? chosenList(*info, m_sortType) : nullptr;
        for (int column = 0; column < kToyColumns; ++column) {
            // Row 2, column 3 is entry 2 × 7 + 3 = 17. With 15 entries, row 2 shows entry 14 and
            // leaves six places empty. The list's own size is tested as well, because the record
            // can have changed since reloadData counted it.
            const int e = static_cast<int>(idx) * kToyColumns + column;
            if (e >= m_cellDetaCount || !entries || e >= static_cast<int>(entries->size())) row->setEmpty(column);
            else row->setData(column, &(*entries)[e]);
        }
        return cell;
    }
    ToyCollectionSetCell* row = ToyCollectionSetCell::createByCCB();
    if (!row) return cell;
    cell->addChild(row, 0, kSetRowTag);
    // An index past the data gives a hidden cell. Its row gets no setData call, so its toy count
    // stays 0 and its revealEnd is negative.
    if (idx >= m_cellDetaCount || !info || idx >= static_cast<ssize_t>(info->m_setList.size())) {
        cell->setVisible(false);
        return cell;
    }
    const std::vector<Books::CollectionInfo>& entries = info->m_setList[idx].second;
    for (std::size_t j = 0; j < entries.size(); ++j) row->setData(static_cast<int>(j), &entries[j], entries);
    cell->setVisible(true);
    return cell;
}

void ToyCollectionTable::reloadData(bool isToyBook, Books::SortType sortType, COLOR_TYPE colorType) {
    if (!m_tableView || !Books::checkInstance()) return;
    const Books::AllInfo* info = Books::instance()->getAllInfo(isToyBook, colorType);
    if (!info) return;
    // The count follows the arguments, as the members still describe the previous choice at this
    // point. A sort value without a list leaves the old count standing.
    if (isToyBook) {
        if (const std::vector<Books::CollectionInfo>* entries = chosenList(*info, sortType)) m_cellDetaCount = static_cast<int>(entries->size());
    } else {
        m_cellDetaCount = static_cast<int>(info->m_setList.size());
    }
    m_isToyBook = isToyBook;
    m_sortType = sortType;
    m_colorType = colorType;
    // The view now calls back into the data source methods, which read the members just set. The
    // reveal comes after it because it works on the cells of this reload.
    m_tableView->reloadData();
    runOpenAction(isToyBook);
}

// --- the reveal ------------------------------------------------------------------------------------------

void ToyCollectionTable::runOpenAction(bool isToyBook) {
    m_reveal.run(
        m_tableView, isToyBook ? kToyRowTag : kSetRowTag,
        [](engine::Node* row, int runningIndex) {
            // Gives the row's end time, by which the reveal tells the row that ends last.
            if (auto* toyRow = dynamic_cast<ToyCollectionCell*>(row)) return toyRow->revealEnd(runningIndex);
            if (auto* setRow = dynamic_cast<ToyCollectionSetCell*>(row)) return setRow->revealEnd(runningIndex);
            // Neither kind of row: negative, as for a row without a visible card.
            return -1.0;
        },
        [this, isToyBook](engine::Node* row, int runningIndex, bool carriesEnd) {
            startRunAction(row, isToyBook, runningIndex, carriesEnd);
        },
        [this] { callback_action_complete(); });
}

void ToyCollectionTable::startRunAction(engine::Node* row, bool isToyBook, int runningIndex, bool carriesEnd) {
    // When the lock is refused, the row is not started and its completion is not handed out.
    if (!ListReveal::lock(m_tableView, row)) return;
    const std::function<void()> done = m_reveal.endCall(carriesEnd, [this] { callback_action_complete(); });
    if (isToyBook) {
        if (auto* toyRow = dynamic_cast<ToyCollectionCell*>(row)) toyRow->startRunAction(runningIndex, done);
    } else if (auto* setRow = dynamic_cast<ToyCollectionSetCell*>(row)) {
        setRow->startRunAction(runningIndex, done);
    }
}

void ToyCollectionTable::callback_action_complete() {
    if (m_tableView) m_tableView->setOpenAnimationLock(false);
}

// --- scrolling and rewards -------------------------------------------------------------------------------

void ToyCollectionTable::setCellPositionOnTop(int index, bool animated) {
    if (!m_tableView) return;
    // The minimum offset shows the top of the list, and adding row heights moves down. With a
    // minimum of -1400 and rows of 200, index 3 gives -800; index 8 would give 200 and is held at
    // 0, the bottom end.
    float y = m_tableView->minContainerOffset().y + getRowRect(m_isToyBook).size.height * index;
    if (y >= 0.f) y = 0.f;
    m_tableView->setContentOffset(engine::Vec2(m_tableView->getContentOffset().x, y), animated);
}

int ToyCollectionTable::getIndexForId(int collectionId) {
    if (!Books::checkInstance()) return 0;
    const Books::AllInfo* info = Books::instance()->getAllInfo(m_isToyBook, m_colorType);
    if (!info) return 0;
    // The position in m_setList is also the row index, since tableCellAtIndex reads the same list
    // by idx. The search covers the sets of the colour now shown.
    for (std::size_t k = 0; k < info->m_setList.size(); ++k) {
        if (info->m_setList[k].first == collectionId) return static_cast<int>(k);
    }
    return 0;
}

void ToyCollectionTable::receivedRewardSetCell(int collectionId) {
    if (!m_tableView) return;
    // The rows in use are enough: one that scrolls into view later is built afresh from the
    // current records.
    for (engine::TableViewCell* cell : m_tableView->getUsedCell()) {
        auto* row = cell ? dynamic_cast<ToyCollectionSetCell*>(cell->getChildByTag(kSetRowTag)) : nullptr;
        if (row && row->getCollectionId() == collectionId) row->applyReceivedReward(collectionId);
    }
}
