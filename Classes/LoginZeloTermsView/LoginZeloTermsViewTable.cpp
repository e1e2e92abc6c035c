/*
 * Feeds a list whose single cell is as large as the whole agreement text, and watches how far it
 * is scrolled. Loading measures the text with a probe cell before the list is built, and each
 * scroll moves the indicator, then tells the parent view when the end is reached.
 */
#include "LoginZeloTermsView/LoginZeloTermsViewTable.h"

#include "Frame/GameLog.h"
#include "LoginZeloTermsView/LoginZeloTermsView.h"
#include "LoginZeloTermsView/LoginZeloTermsViewItem.h"
#include "LoginZeloTermsView/LoginZeloTermsViewTableView.h"

namespace {
constexpr int kItemTag = 0;
}  // namespace

LoginZeloTermsViewTable::~LoginZeloTermsViewTable() = default;

// A null call is ignored, so the one already set stays.
void LoginZeloTermsViewTable::setOnDidScroll(engine::CallFunc* call) {
    if (!call) return;
    m_onDidScroll = call;
}

void LoginZeloTermsViewTable::reload() {
    if (m_tableView) m_tableView->reloadData();
}

void LoginZeloTermsViewTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // A probe cell, only to measure the text; it is not added anywhere.
    if (LoginZeloTermsViewItem* probe = LoginZeloTermsViewItem::createByCCB()) m_itemRect = probe->getItemRect();
    // Built after the measuring, because the list asks tableCellSizeForIndex, which answers from
    // m_itemRect.
    m_tableView = LoginZeloTermsViewTableView::create(this, getContentSize());
    if (m_tableView) m_tableView->showAsTopDownList(this, this);
}

engine::Size LoginZeloTermsViewTable::tableCellSizeForIndex(engine::TableView*, ssize_t) { return m_itemRect.size; }

ssize_t LoginZeloTermsViewTable::numberOfCellsInTableView(engine::TableView*) { return 1; }

engine::TableViewCell* LoginZeloTermsViewTable::tableCellAtIndex(engine::TableView* table, ssize_t) {
    if (engine::TableViewCell* reused = table->dequeueCell()) {
        // A reused cell must still carry its item under the tag; its text is not set again.
        if (!dynamic_cast<LoginZeloTermsViewItem*>(reused->getChildByTag(kItemTag))) {
            GAME_FAILED_CHECK("LoginZeloTermsViewItem is nullptr.");
            return nullptr;
        }
        return reused;
    }
    engine::TableViewCell* cell = engine::TableViewCell::create();
    // If the item's layout cannot be read, the cell is returned empty.
    if (LoginZeloTermsViewItem* item = LoginZeloTermsViewItem::createByCCB()) cell->addChild(item, 0, kItemTag);
    return cell;
}

void LoginZeloTermsViewTable::scrollViewDidScroll(engine::ScrollView*) {
    if (m_onDidScroll) m_onDidScroll->execute();
    // Scroll calls can come before the list is stored or the parent is set; they end here.
    if (!m_tableView || !m_parent) return;
    // Reaching the end once is enough: the view never forgets it.
    if (m_tableView->getContentOffset().y >= m_tableView->maxContainerOffset().y) m_parent->readAll();
}
