/*
 * Feeds the shop's horizontal table view with one cell per box gacha plus a spacer cell at each
 * end. The row size is measured once at load, and alignment and cell sizes are computed from it.
 * reload() refills the view, aligns it and, for an opening, starts the cascade, during which
 * scrolling is locked; m_savedScrollLock carries the lock state to restore at its end.
 */
#include "Gacha/GachaShopTable.h"

#include <algorithm>

#include "Frame/GameLog.h"
#include "Gacha/GachaDataManager.h"
#include "Gacha/GachaShopTableItem.h"
#include "Gacha/GachaShopTableView.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/extensions/TableViewCell.h"

namespace {

// Without the manager the shop lists nothing.
const GachaDataManager::GachaList& boxGachas() {
    static const GachaDataManager::GachaList none;
    return GachaDataManager::checkInstance() ? GachaDataManager::instance()->getGachaInfos(GachaInfo::BOX) : none;
}

}  // namespace

GachaShopTableItem* GachaShopTable::createItem() { return GachaShopTableItem::createByCCB(); }

void GachaShopTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The probe only measures the row; it is not kept.
    GachaShopTableItem* probe = createItem();
    // Without a measured row no view is made; m_view stays null, and the other methods that use it
    // return early.
    if (!probe) {
        GAME_FAILED_CHECK("Failed to load GachaShopTableItem.");
        return;
    }
    NodeUtil::getNodeContentsRect(probe, m_itemRect, false, kUnmeasuredTag);
    m_view = GachaShopTableView::create(this, getContentSize());
    if (!m_view) return;
    adjustAlign();
    m_view->showAsRow(this, this);
}

// --- the list ----------------------------------------------------------------------------------------------------

bool GachaShopTable::reload(bool first) {
    if (!m_view) return false;
    // Read before reloadData() so that a plain refresh can put the list back where the player had
    // scrolled it.
    const engine::Vec2 offset = m_view->getContentOffset();
    m_view->reloadData();
    if (!first) m_view->setContentOffset(offset, false);
    // Has to come before the cascade: it sets the lock directly and saves the value that the
    // cascade's end restores.
    adjustAlign();
    if (first) runOpenAction();
    return true;
}

void GachaShopTable::adjustAlign() {
    if (!m_view) return;
    const float width = getContentSize().width;
    // Four rows of 200 and spacers of 20 make 840: in a list 1000 wide they fit, scrolling is
    // locked and the view moves to x = 80. Six rows make 1240, so the view stays at x = 0 and
    // scrolls.
    const float total = static_cast<float>(boxGachas().size()) * m_itemRect.size.width + 2.f * kSpacerWidth;
    const bool fits = total < width;
    m_view->setScrollLock(fits);
    m_savedScrollLock = fits;
    m_view->setPosition(engine::Vec2(std::max(0.f, (width - total) / 2.f), 0.f));
}

ssize_t GachaShopTable::numberOfCellsInTableView(engine::TableView*) {
    m_gachaCount = static_cast<int>(boxGachas().size());
    m_cellCount = m_gachaCount + 2;
    return m_cellCount;
}

engine::Size GachaShopTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    engine::Size size = m_itemRect.size;
    if (isSpacer(idx)) size.width = kSpacerWidth;
    return size;
}

engine::TableViewCell* GachaShopTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    GachaShopTableItem* item = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [] {
        GachaShopTableItem* made = createItem();
        if (made) made->setKeyEffectAnimationManager();
        return made;
    }, item);
    if (!item) {
        GAME_FAILED_CHECK("boxIcon is nullptr.");
        return cell;
    }
    const GachaDataManager::GachaList& gachas = boxGachas();
    // Cell 0 is the leading spacer, so cell 1 shows gacha 0.
    const ssize_t position = idx - 1;
    if (!isSpacer(idx) && position >= 0 && position < static_cast<ssize_t>(gachas.size())) {
        item->setGachaInfo(gachas[position], static_cast<int>(idx));
    } else {
        // Spacer cells carry an item as well, kept hidden; only their width differs.
        item->setVisible(false);
    }
    return cell;
}

// --- the opening cascade ---------------------------------------------------------------------------------------

void GachaShopTable::runOpenAction() {
    if (!m_view) return;
    m_view->setScrollLock(true);
    const std::vector<engine::TableViewCell*> cells = m_view->getUsedCell();
    const int count = static_cast<int>(cells.size());
    // Only the cells now in use take part, numbered by their place in that list.
    for (int i = 0; i < count; ++i) startRunAction(cells[i]->getChildByTag(kItemTag), i, i == count - 1);
}

void GachaShopTable::startRunAction(engine::Node* row, int order, bool last) {
    auto* item = dynamic_cast<GachaShopTableItem*>(row);
    if (!item || !m_view) return;
    // The two spacers are never revealed. If the trailing one is in use, it restores the scroll
    // lock at once, without waiting for the rows.
    if (order == 0 || order == m_cellCount - 1) {
        item->setVisible(false);
        if (order == m_cellCount - 1) callback_action_complete();
        return;
    }
    // Ends a cascade still running on this row, so that an earlier delay cannot show it too soon.
    item->stopAllActions();
    item->setVisible(false);
    engine::RefPtr<GachaShopTable> self(this);
    // Each row waits its order times kCascadeStep, so row 3 appears three steps after the start.
    // When the list is longer than the view, the last cell in use is a machine row, and its
    // sequence restores the lock. The captured self keeps the table alive until then.
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::DelayTime::create(static_cast<float>(order) * kCascadeStep), engine::Show::create(),
        engine::CallFunc::create([item] { item->runOpenAnimation(); })};
    if (last) steps.push_back(engine::CallFunc::create([self] { self->callback_action_complete(); }));
    item->runAction(engine::Sequence::create(steps));
}

void GachaShopTable::callback_action_complete() {
    if (m_view) m_view->setScrollLock(m_savedScrollLock);
}
