#include "UI/ListReveal.h"

#include "UI/CommonToySelectPopup.h"
#include "engine/extensions/TableViewCell.h"

void ListReveal::run(CommonToySelectTableView* view, int rowTag, const RowEnd& endOf, const RowStart& start,
                     const std::function<void()>& unlock, EndCarrier carrier) {
    if (!view) return;
    ++m_revealId;
    std::vector<engine::Node*> rows;
    for (engine::TableViewCell* cell : view->getUsedCell()) {
        if (cell) rows.push_back(cell->getChildByTag(rowTag));
    }
    // By default the row above the last row in view carries the end (with the list's end in view, the last
    // row of cards above the empty row). When the carrier shows no card, or there is none in view, no card
    // would end the reveal: the list unlocks at once instead of staying locked.
    const std::size_t fromEnd = carrier == EndCarrier::LastRow ? 1 : 2;
    m_carrier = rows.size() >= fromEnd ? static_cast<int>(rows.size() - fromEnd) : -1;
    if (m_carrier >= 0) {
        engine::Node* row = rows[static_cast<std::size_t>(m_carrier)];
        if (!row || !row->isVisible() || endOf(row, m_carrier) < 0.0) m_carrier = -1;
    }
    for (std::size_t k = 0; k < rows.size(); ++k) start(rows[k], static_cast<int>(k), static_cast<int>(k) == m_carrier);
    if (m_carrier < 0 && unlock) unlock();
}

bool ListReveal::lock(CommonToySelectTableView* view, engine::Node* row) {
    if (!row || !view) return false;
    view->setOpenAnimationLock(true);
    return true;
}

std::function<void()> ListReveal::endCall(bool carriesEnd, const std::function<void()>& unlock) const {
    if (!carriesEnd) return {};
    const int revealId = m_revealId;
    return [this, revealId, unlock] {
        if (revealId == m_revealId && unlock) unlock();
    };
}
