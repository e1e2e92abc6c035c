#include "UI/ListReveal.h"

#include "UI/CommonToySelectPopup.h"
#include "engine/extensions/TableViewCell.h"

void ListReveal::run(CommonToySelectTableView* view, int rowTag, const RowEnd& endOf, const RowStart& start,
                     const std::function<void()>& unlock) {
    if (!view) return;
    ++m_revealId;
    std::vector<engine::Node*> rows;
    for (engine::TableViewCell* cell : view->getUsedCell()) {
        if (cell) rows.push_back(cell->getChildByTag(rowTag));
    }
    // The end rides on the card revealed last, whichever row it is in; a hidden row reveals nothing.
    m_carrier = -1;
    double longest = -1.0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const double end = rows[k] && rows[k]->isVisible() ? endOf(rows[k], static_cast<int>(k)) : -1.0;
        if (end >= 0.0 && end >= longest) {
            longest = end;
            m_carrier = static_cast<int>(k);
        }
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
