/*
 * Shows one machine's prizes in a table, a GachaListCell to each row. Loading the layout measures
 * a row and builds the table while no machine is set yet, so at first it holds just the closing
 * spacer. setGachaInfo then works out the row count, sets the texts and reloads, and the table
 * calls back for the count, the sizes and the cells.
 */
#include "Gacha/GachaListUI.h"

#include "Data/GachaInfo.h"
#include "Frame/STR.h"
#include "Gacha/GachaListCell.h"
#include "UI/KovaTableView.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/TableCells.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"

GachaListUI* GachaListUI::createByCCB() { return LayoutScreen::read<GachaListUI, GachaListUILoader>(); }

void GachaListUI::setGachaInfo(const GachaInfo* info) {
    m_gacha = info;
    if (!info) return;
    const int prizes = static_cast<int>(info->outputs.size());
    // Rounds up so that a partly filled last row still counts: with four slots, 10 prizes give 10
    // / 4 = 2 full rows plus one for the remaining 2, so 3 rows.
    m_rowCount = prizes / GachaListCell::kSlots + (prizes % GachaListCell::kSlots != 0 ? 1 : 0);
    CommonUtil::setString(m_name, STR::getUIText(make_string::format("gacha_name_%03d", info->gachaId)));
    CommonUtil::setString(m_message, make_string::format(STR::getUIText("GACHA_LIST_INFO_TEXT"), info->rewardCount));
    if (m_view) m_view->reloadData();
}

void GachaListUI::onClose(engine::Ref*) { close(); }

// --- the list ------------------------------------------------------------------------------------------------

ssize_t GachaListUI::numberOfCellsInTableView(engine::TableView*) {
    // One cell more than the prize rows, the spacer at the end. The size callback recognises the
    // spacer by this stored count, so the two must stay in step.
    m_cellCount = m_rowCount + 1;
    return m_cellCount;
}

engine::Size GachaListUI::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    engine::Size size = m_rowRect.size;
    // Tested before the spacer case: in an empty list index 0 is also the last cell, and it then
    // gets the first row's height.
    if (idx == 0) {
        size.height += kFirstRowExtra;
    } else if (idx == m_cellCount - 1) {
        size.height = kSpacerHeight;
    }
    return size;
}

engine::TableViewCell* GachaListUI::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    GachaListCell* row = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kRowTag, [] { return GachaListCell::createByCCB(); }, row);
    if (row) {
        row->setGachaInfo(m_gacha);
        // The row is told the index of its first prize: row 2 with four slots starts at prize 8.
        // The spacer goes through here too, with a start at or past the number of prizes.
        row->refresh(static_cast<int>(idx) * GachaListCell::kSlots);
    }
    return cell;
}

// --- layout ----------------------------------------------------------------------------------------------------

bool GachaListUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", m_tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", m_name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "message", m_message)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler GachaListUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(GachaListUI::onClose)}});
}

// Measures before building the table, because reloadData asks for cell sizes and those come from
// m_rowRect.
void GachaListUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The probe only measures a row; it is not kept.
    if (GachaListCell* probe = GachaListCell::createByCCB()) {
        NodeUtil::getNodeContentsRect(probe, m_rowRect, false, -1);
        m_rowRect.size.height += kRowPad;
    }
    if (!m_tableLayer) return;
    m_view = KovaTableView::create(this, m_tableLayer->getContentSize());
    if (!m_view) return;
    m_view->setPosition(engine::Vec2::ZERO);
    m_view->showAsTopDownList(m_tableLayer, this);
    m_view->reloadData();
}
