/*
 * Shows a gacha's prizes as a scrolling table under its name and draw count. Loading the layout
 * binds the nodes and then builds an empty table in onNodeLoaded(); setGachaInfo() later supplies
 * the gacha and reloads. The table pulls its contents back through the data source methods, which
 * read the stored gacha and row count.
 */
#include "Gacha/BlockGachaListUI.h"

#include "Data/GachaInfo.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Gacha/BlockGachaListCell.h"
#include "UI/KovaTableView.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/TableCells.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/core/Layer.h"
#include "engine/label/Label.h"

namespace {
// The row in its table cell.
constexpr int kRowTag = 1;
}  // namespace

BlockGachaListUI* BlockGachaListUI::createByCCB() { return LayoutScreen::read<BlockGachaListUI>(); }

void BlockGachaListUI::setGachaInfo(const GachaInfo* gacha) {
    _gacha = gacha;
    if (!gacha) return;
    const int outputs = static_cast<int>(gacha->outputs.size());
    // Rounds up so that a partly filled last row still counts: with 4 slots, 9 outputs give (9 +
    // 3) / 4 = 3 rows.
    _rowCount = (outputs + BlockGachaListCell::kSlots - 1) / BlockGachaListCell::kSlots;
    // The id is padded to three digits, so gacha 7 looks up "gacha_name_007".
    CommonUtil::setString(_lblName, STR::getUIText(make_string::format("gacha_name_%03d", gacha->gachaId)));
    CommonUtil::setString(_message, make_string::format(STR::getUIText("GACHA_LIST_INFO_TEXT"), gacha->rewardCount));
    // Comes after the gacha and row count are stored, because the reload asks for both.
    if (_tableView) _tableView->reloadData();
}

void BlockGachaListUI::onClose(engine::Ref*) { close(); }

// --- table ---------------------------------------------------------------------------------------------------

engine::Size BlockGachaListUI::cellSizeForTable(engine::TableView*) { return engine::Size(kRowWidth, kRowHeight); }

// Delegates so that the per-row size and the general cell size can't drift apart; the index plays
// no part.
engine::Size BlockGachaListUI::tableCellSizeForIndex(engine::TableView* table, ssize_t) {
    return cellSizeForTable(table);
}

ssize_t BlockGachaListUI::numberOfCellsInTableView(engine::TableView*) { return _rowCount; }

engine::TableViewCell* BlockGachaListUI::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    BlockGachaListCell* row = nullptr;
    engine::TableViewCell* cell =
        cellWithItem(table, kRowTag, [] { return BlockGachaListCell::createByCCB(); }, row);
    if (!row) {
        GAME_FAILED_CHECK("BlockGachaListCell is nullptr.");
        return cell;
    }
    row->setGachaInfo(_gacha);
    // The row starts at its first prize's index: with 4 slots, row 2 starts at prize 8.
    row->refresh(static_cast<int>(idx) * BlockGachaListCell::kSlots);
    return cell;
}

// --- layout --------------------------------------------------------------------------------------------------

bool BlockGachaListUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", _tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "message", _message)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler BlockGachaListUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(BlockGachaListUI::onClose)}});
}

// Needs the table layer already bound. Without it no table is made, and setGachaInfo() fills only
// the two texts.
void BlockGachaListUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!_tableLayer) return;
    _tableView = KovaTableView::create(this, _tableLayer->getContentSize());
    if (!_tableView) return;
    _tableView->setPosition(engine::Vec2(0, 0));
    _tableView->showAsTopDownList(_tableLayer, this);
    // The row count is still 0 here unless a gacha was set earlier, so this normally gives an
    // empty list.
    _tableView->reloadData();
}
