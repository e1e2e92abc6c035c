/*
 * Keeps the player's toys in a sorted vector and shows them through a second vector of indices
 * into it. reload gathers and sorts the toys and shows them all; a sort or a colour change
 * rebuilds the indices, reloads the view and starts the reveal. The indices are positions in
 * _toys, so any change to that vector must be followed by a rebuild of _filter before the view
 * reads it. The view asks for row count, size and content, and six indices fill a row.
 */
#include "Social/RepresentToySelectTable.h"

#include <algorithm>

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Social/RepresentToySelectCell.h"
#include "Social/SocialMgr.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "Util/NodeUtil.h"
#include "engine/extensions/TableViewCell.h"

namespace {

constexpr int kColumns = RepresentToySelectCell::kColumns;

// --- the orders ------------------------------------------------------------------------------------------

// The later registration first.
bool byPlace(const Toy* a, const Toy* b) { return a->getRegTime() > b->getRegTime(); }

// The higher level first, then PLACE.
bool byLevel(const Toy* a, const Toy* b) { return a->getLevel() == b->getLevel() ? byPlace(a, b) : a->getLevel() > b->getLevel(); }

// RANK's keys, each toy's record looked up once rather than two records per comparison.
struct RankKey {
    Toy* toy;
    bool known;  // the toy's record exists
    int grade;
};

// Toys without a record after those with one; the higher grade first, then PLACE.
bool byRank(const RankKey& a, const RankKey& b) {
    // When just one toy has a record, it comes first. Two toys without one are equal, and false
    // both ways keeps this a valid order for std::sort; their grades are never compared.
    if (a.known != b.known) return a.known;
    if (!a.known) return false;
    return a.grade == b.grade ? byPlace(a.toy, b.toy) : a.grade > b.grade;
}

void sortByRank(std::vector<Toy*>& toys) {
    std::vector<RankKey> keys;
    keys.reserve(toys.size());
    for (Toy* toy : toys) {
        const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
        // The grade for a missing record is a filler, since byRank looks at `known` first.
        keys.push_back({toy, record != nullptr, record ? record->getGrade() : TbToy::GRADE_NONE});
    }
    std::sort(keys.begin(), keys.end(), byRank);
    // Writes the sorted toys back over the same vector; keys has one entry per toy, so the sizes
    // match.
    for (std::size_t i = 0; i < keys.size(); ++i) toys[i] = keys[i].toy;
}

}  // namespace

void RepresentToySelectTable::sortToys(std::vector<Toy*>& toys, int mode) {
    switch (mode) {
        case SORT_PLACE: std::sort(toys.begin(), toys.end(), byPlace); break;
        case SORT_LEVEL: std::sort(toys.begin(), toys.end(), byLevel); break;
        case SORT_RANK: sortByRank(toys); break;
        default: break;
    }
}

// --- the list --------------------------------------------------------------------------------------------

void RepresentToySelectTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Runs once: a view that already exists is kept.
    if (_tableView || !canShowList()) return;
    // The sample row serves for measuring alone and is not stored. It is measured before the view
    // is made because tableCellSizeForIndex takes its size from _cellRect.
    if (RepresentToySelectCell* sample = RepresentToySelectCell::createByCCB())
        NodeUtil::getNodeContentsRect(sample, _cellRect, false, -1);
    _tableView = showList(RepresentToySelectTableView::create(this, getContentSize()));
}

void RepresentToySelectTable::reload() {
    // The order matters: initFilter makes one index per toy, so the toys must be there first.
    initToys();
    initFilter();
    if (_tableView) {
        const float x = _tableView->getContentOffset().x;
        _tableView->reloadData();
        // Puts the list back to its top without animation and keeps the sideways offset. It
        // follows reloadData because the smallest offset depends on the new content height.
        _tableView->setContentOffset(engine::Vec2(x, _tableView->minContainerOffset().y), false);
    }
    runOpenAction();
}

void RepresentToySelectTable::initToys() {
    _toys.clear();
    // While visiting, the player's own toys are the saved copy of the own town.
    const bool home = EnvMgr::instance()->amIHome();
    ToyMgr* toys = ToyMgr::instance();
    // The count and the index lookup must come from the same source, the live toys or the saved
    // copy; null entries are dropped, so the sort functions may use each pointer unchecked.
    const int count = home ? toys->getToyCount() : toys->getMyTownToyCount();
    for (int i = 0; i < count; ++i) {
        if (Toy* toy = home ? toys->getToyFromIndex(i) : toys->getMyTownToyFromIndex(i)) _toys.push_back(toy);
    }
    sortToys(_toys, SORT_PLACE);
}

void RepresentToySelectTable::initFilter() {
    _filter.clear();
    for (std::size_t i = 0; i < _toys.size(); ++i) _filter.push_back(static_cast<int64_t>(i));
}

void RepresentToySelectTable::sortByType(int mode) {
    sortToys(_toys, mode);
    // The version without a colour is called on purpose of the rebuild: sorting moves the toys, so
    // the old indices would point at other toys even though the colour is the same.
    sortAttribute();
}

void RepresentToySelectTable::sortAttribute(COLOR_TYPE color) {
    if (color == _color) return;
    _color = color;
    sortAttribute();
}

void RepresentToySelectTable::sortAttribute() {
    if (_color == COLOR_ALL) {
        initFilter();
    } else {
        _filter.clear();
        // Walking _toys from the front keeps the sort order in the filter: if the toys at 1 and 3
        // have the colour, _filter is {1, 3}. A toy with several colours is found under each of
        // them. A toy without a record is left out here but does show under COLOR_ALL.
        for (std::size_t i = 0; i < _toys.size(); ++i) {
            const TbToy* record = DataMgr::instance()->getTbToy(_toys[i]->getId());
            if (!record) continue;
            const std::vector<COLOR_TYPE>& colors = record->getColors();
            if (std::find(colors.begin(), colors.end(), _color) != colors.end()) _filter.push_back(static_cast<int64_t>(i));
        }
    }
    refresh();
}

void RepresentToySelectTable::refresh() {
    if (_tableView) _tableView->reloadData();
    runOpenAction();
}

std::vector<Toy*> RepresentToySelectTable::getToysOnShow() const {
    std::vector<Toy*> shown;
    for (int64_t index : _filter) shown.push_back(_toys[static_cast<std::size_t>(index)]);
    return shown;
}

int64_t RepresentToySelectTable::getCellRowCnt() const {
    const int64_t shown = static_cast<int64_t>(_filter.size());
    // Rounds up to whole rows: 12 toys give 2 rows, 13 give 2 + 1 = 3, and none give 0.
    return shown / kColumns + (shown % kColumns ? 1 : 0);
}

// --- rows and cells --------------------------------------------------------------------------------------

ssize_t RepresentToySelectTable::numberOfCellsInTableView(engine::TableView*) { return getCellRowCnt(); }

engine::Size RepresentToySelectTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    engine::Size size = _cellRect.size;
    // With a single row idx 0 is both first and last, and the margin is added once.
    if (idx == 0 || idx == getCellRowCnt() - 1) size.height += kEndRowMargin;
    return size;
}

engine::TableViewCell* RepresentToySelectTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    RepresentToySelectCell* row = nullptr;
    engine::TableViewCell* cell = cellWithRow(table, kRowTag, row);
    // Without its layout a row shows nothing.
    if (!row) return cell;
    const int64_t rows = getCellRowCnt();
    // The last row's cards are raised by the margin, so its extra height lies below them. The
    // first row stays at 0 and has its extra height above, also when it is the only row.
    row->setCellPosY(idx != 0 && idx == rows - 1 ? kEndRowMargin : 0.f);
    const RepresentToyData* rep = SocialMgr::instance()->getRepresentToy();
    for (int slot = 0; slot < kColumns; ++slot) {
        // Row and slot give the place in the filter: row 2, slot 0 is 2 * 6 + 0 = 12. With 13 toys
        // that is the last one, and slots 1 to 5 of the row get null, which hides their cards.
        const std::size_t k = static_cast<std::size_t>(idx) * kColumns + static_cast<std::size_t>(slot);
        if (k >= _filter.size()) {
            row->setToy(static_cast<uint64_t>(slot), nullptr, false);
            continue;
        }
        // Two steps: k finds the index in the filter, and that index finds the toy in _toys.
        Toy* toy = _toys[static_cast<std::size_t>(_filter[k])];
        row->setToy(static_cast<uint64_t>(slot), toy, rep && toy->getClientActionId() == rep->client_action_id);
    }
    return cell;
}

// --- the reveal ------------------------------------------------------------------------------------------

void RepresentToySelectTable::runOpenAction() {
    // Each row is started through startRunAction with its order and whether it carries the end of
    // the reveal. Both calls are given the same completion callback, which lets the list be
    // dragged again.
    revealRows<RepresentToySelectCell>(
        _tableView, kRowTag, [this](engine::Node* row, int order, bool carriesEnd) { startRunAction(row, order, carriesEnd); },
        [this] { callback_action_complete(); });
}

void RepresentToySelectTable::startRunAction(engine::Node* row, int order, bool carriesEnd) {
    startRowReveal<RepresentToySelectCell>(_tableView, row, order, carriesEnd, [this] { callback_action_complete(); });
}

void RepresentToySelectTable::callback_action_complete() {
    // Releases the lock that keeps the list from being dragged during the reveal.
    if (_tableView) _tableView->setOpenAnimationLock(false);
}
