/*
 * Shows the toys as a scrolling grid of cards, five to a row. A reload stores the tab, sort,
 * colour and toy count, then the table view calls back for its rows, and each row fetches the
 * sorted toys anew and fills its cards. A tapped card reports to the table, which marks the cards
 * in the rows in use, tells the screen and remembers the id for rows built later. Both forms of
 * reloadData end in an animated reveal, whose completion applies the selection once more.
 */
#include "ToyAdmin/ToyAdminTable.h"

#include <new>
#include <vector>

#include "Data/DataMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "ToyAdmin/ToyAdminUI.h"
#include "UI/IconUtil.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

namespace {

using Data = ToyAdminDataManager;

constexpr int kColumns = ToyAdminCell::kColumns;
constexpr float kRowHeightTrim = 6.f;
constexpr float kColorMarkGap = 1.f;
constexpr float kColorMarkCentre = 10.f;

// Null while the data manager does not exist, so callers have to check before they use it.
Data* dataOrNull() { return Data::checkInstance() ? Data::instance() : nullptr; }

// The row is a tagged child of the engine's cell. A cell without one gives null and is passed
// over.
ToyAdminCell* rowOf(engine::TableViewCell* cell) {
    return cell ? dynamic_cast<ToyAdminCell*>(cell->getChildByTag(ToyAdminTable::kRowTag)) : nullptr;
}

}  // namespace

// --- the view --------------------------------------------------------------------------------------------

ToyAdminTableView* ToyAdminTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) ToyAdminTableView(), dataSource, viewSize, nullptr);
}

// --- the list --------------------------------------------------------------------------------------------

void ToyAdminTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // A list that already exists is kept, so a repeated load callback does not build a second one.
    if (m_tableView || !canShowList()) return;
    m_tableView = showList(ToyAdminTableView::create(this, getContentSize()));
    // This row is created only to be measured and is not put on screen. The trimmed height feeds
    // both the row sizes and the scroll position in setCellPositionOnTop.
    if (ToyAdminCell* row = ToyAdminCell::createByCCB()) {
        NodeUtil::getNodeContentsRect(row, m_cellRect, false, -1);
        m_cellRect.size.height -= kRowHeightTrim;
    }
}

ssize_t ToyAdminTable::numberOfCellsInTableView(engine::TableView*) {
    // With toys present the count includes a closing row, which tableCellAtIndex blanks and hides;
    // without toys there are no rows at all. The value is kept because the size and cell callbacks
    // recognise the closing row by it.
    m_cellCount = m_toyCount == 0 ? 0 : static_cast<int>(rowCountWithEnd(m_toyCount, kColumns));
    return m_cellCount;
}

engine::Size ToyAdminTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    return rowSize(m_cellRect, idx, m_cellCount);
}

engine::TableViewCell* ToyAdminTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    Data* data = dataOrNull();
    if (!data) return table ? table->dequeueCell() : nullptr;
    ToyAdminCell* row = nullptr;
    // The row comes back through the last argument and stays null when it could not be made.
    engine::TableViewCell* cell = cellWithRow(table, kRowTag, row);
    if (!row) {
        GAME_FAILED_CHECK("ToyAdminCell is nullptr.");
        return cell;
    }
    // Afresh for every row: each shows the toys as they are now.
    const std::vector<Toy*> toys = data->getToy(m_curTab, m_sortType, m_colorType);
    if (idx == m_cellCount - 1) {
        // A recycled row may still hold toys from its earlier place in the list; emptying the
        // cards makes them forget those pointers.
        for (int column = 0; column < kColumns; ++column) row->setEmpty(column);
        row->setVisible(false);
        return cell;
    }
    for (int column = 0; column < kColumns; ++column) {
        // Position in the sorted list. With 12 toys, row 2 covers positions 10 to 14: columns 0
        // and 1 are filled and the other three are emptied.
        const std::size_t e = static_cast<std::size_t>(idx) * kColumns + column;
        // Two limits, because the count dates from the last full reload while the list was fetched
        // just now and may be shorter.
        if (e < static_cast<std::size_t>(m_toyCount) && e < toys.size()) {
            row->setData(column, toys[e], this);
            // Has to follow setData: a card without a toy ignores the selection, and setData alone
            // does not redraw the mark left by the card's previous toy.
            row->setSelectedItem(column, m_selectedClientActionId);
            // A recycled row may have served as the hidden closing row before.
            row->setVisible(true);
        } else {
            row->setEmpty(column);
        }
    }
    return cell;
}

void ToyAdminTable::reloadData(Data::TabMenu tab, Data::SortType sort, COLOR_TYPE color, bool keepOffset) {
    Data* data = dataOrNull();
    if (!m_tableView || !data) return;
    // Count, tab, sort and colour must all be stored before the view reloads, since its callbacks
    // read them to build the rows.
    m_toyCount = data->getToyCnt(tab, sort, color);
    m_curTab = tab;
    m_sortType = sort;
    m_colorType = color;
    // Taken before the reload, so that the restored position is the one the player had.
    const engine::Vec2 offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    if (keepOffset) m_tableView->setContentOffset(offset, false);
    runOpenAction();
    const std::vector<Toy*> toys = data->getToy(m_curTab, m_sortType, m_colorType);
    // A full reload moves the selection to the first toy of the new view, whatever was selected
    // before; an empty view leaves the selected id unchanged.
    if (!toys.empty() && toys.front()) selectedToy(toys.front()->getClientActionId());
}

// Keeps the selection, the filters and also the stored toy count. When the number of toys may have
// changed, call the overload with arguments, which counts again.
void ToyAdminTable::reloadData() {
    if (!m_tableView) return;
    const engine::Vec2 offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableView->setContentOffset(offset, false);
    runOpenAction();
}

void ToyAdminTable::selectedToy(int64_t clientActionId) {
    if (!m_tableView) return;
    // Only the cells in use can be marked here. Rows that scroll in later take their mark from
    // m_selectedClientActionId in tableCellAtIndex.
    for (engine::TableViewCell* cell : m_tableView->getUsedCell()) {
        if (ToyAdminCell* row = rowOf(cell)) row->setSelectedItem(clientActionId);
    }
    if (m_parent) m_parent->selectedToy(clientActionId, true);
    m_selectedClientActionId = clientActionId;
}

// A level-up changes the order of the toys, not their number.
void ToyAdminTable::reloadAndFocusSelcetedToy() {
    Data* data = dataOrNull();
    if (!m_tableView) return;
    m_tableView->reloadData();
    // The position is looked up after the reload and with the table's own filters, so it matches
    // the order just drawn; the jump is not animated.
    if (data) setCellPositionOnTop(data->getToyCellIndex(m_curTab, m_sortType, m_colorType, m_selectedClientActionId), false);
}

void ToyAdminTable::setCellPositionOnTop(int row, bool animated) {
    if (!m_tableView) return;
    // The smallest offset shows the top of the list and 0 its end. With rows of 100, a content
    // height of 1000 and a view of 400, the minimum is -600: row 2 gives -400, while row 8 would
    // give 200 and is held at 0 so that the list does not scroll past its end.
    float y = m_tableView->minContainerOffset().y + m_cellRect.size.height * static_cast<float>(row);
    if (y >= 0.f) y = 0.f;
    m_tableView->setContentOffset(engine::Vec2(m_tableView->getContentOffset().x, y), animated);
}

// --- the reveal ------------------------------------------------------------------------------------------

void ToyAdminTable::runOpenAction() {
    // Both callbacks lead to callback_action_complete, so the end of the reveal is handled in one
    // place whichever of them reports it.
    revealRows<ToyAdminCell>(
        m_tableView, kRowTag,
        [this](engine::Node* row, int runningIndex, bool carriesEnd) { startRunAction(row, runningIndex, carriesEnd); },
        [this] { callback_action_complete(); });
}

void ToyAdminTable::startRunAction(engine::Node* row, int runningIndex, bool carriesEnd) {
    startRowReveal<ToyAdminCell>(m_tableView, row, runningIndex, carriesEnd, [this] { callback_action_complete(); });
}

// Releases the view's animation lock, then applies the selection again to the rows now in use. The
// screen therefore hears of the same toy more than once after a full reload and has to accept the
// repeat.
void ToyAdminTable::callback_action_complete() {
    if (m_tableView) m_tableView->setOpenAnimationLock(false);
    selectedToy(m_selectedClientActionId);
}

// --- a row -----------------------------------------------------------------------------------------------

ToyAdminCell* ToyAdminCell::createByCCB() {
    // Both loaders are needed because the row's layout contains the cards as nested custom nodes.
    auto* row = LayoutFile::read<ToyAdminCell>(kLayoutFile, {{"ToyAdminCell", ToyAdminCellLoader::loader()},
                                                             {"ToyAdminItem", ToyAdminItemLoader::loader()}});
    if (!row) {
        GAME_FAILED_CHECK("Failed to load ToyAdminCell.");
        return nullptr;
    }
    for (ToyAdminItem* item : row->m_items) {
        // Each card plays its own timelines; without a manager runOpenAnimation returns at once
        // and the card would take no part in the reveal.
        if (item) item->setAnimationManager(LayoutFile::animationManagerOf(item));
    }
    return row;
}

bool ToyAdminCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The order here is the column order: "item1" becomes column 0. There must be one name for
    // each column, as a missing entry would be a null pointer.
    static const char* const kNames[kColumns] = {"item1", "item2", "item3", "item4", "item5"};
    for (int column = 0; column < kColumns; ++column) {
        if (UI_BIND_MEMBER(target, memberName, node, kNames[column], m_items[column])) {
            node->setName(kNames[column]);
            return true;
        }
    }
    return false;
}

// Null for a column out of range as well as for a card the layout did not supply; the row's
// setters skip both.
ToyAdminItem* ToyAdminCell::getItem(int column) const { return column >= 0 && column < kColumns ? m_items[column] : nullptr; }

void ToyAdminCell::setData(int column, Toy* toy, ToyAdminTable* table) {
    if (ToyAdminItem* item = getItem(column)) item->setData(toy, table);
}

void ToyAdminCell::setEmpty(int column) {
    // A null toy takes setData's clearing path, which returns before the table argument is looked
    // at.
    if (ToyAdminItem* item = getItem(column)) item->setData(nullptr, nullptr);
}

void ToyAdminCell::setSelectedItem(int column, int64_t clientActionId) {
    if (ToyAdminItem* item = getItem(column)) item->setSelectedItem(clientActionId);
}

void ToyAdminCell::setSelectedItem(int64_t clientActionId) {
    for (int column = 0; column < kColumns; ++column) setSelectedItem(column, clientActionId);
}

double ToyAdminCell::revealEnd(int runningIndex) const {
    // Cards are numbered on from the rows before: the row with running index 2 starts at card 10.
    // startRunAction uses the same start and step, and the two must stay equal for the computed
    // end to fit the animation.
    return ListReveal::revealEnd(m_items, kColumns, runningIndex * kColumns, kRevealStep);
}

void ToyAdminCell::startRunAction(int runningIndex, const std::function<void()>& completion) {
    ListReveal::revealCards(m_items, kColumns, runningIndex * kColumns, kRevealStep, nullptr,
                            completion ? engine::CallFunc::create(completion) : nullptr);
}

// --- a card ----------------------------------------------------------------------------------------------

bool ToyAdminItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "selected", m_selected)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "selected_name", m_selectedName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "bg", m_bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img", m_img)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "frame", m_frame)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "level", m_level)) return true;
    // The number in the layout name minus one is the slot; setAttribute passes the three slots on
    // as one array.
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_1", m_colors[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_2", m_colors[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_3", m_colors[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "name", m_name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_disabled", m_nodeDisabled)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_disabled", m_lblDisabled)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_cross", m_imgCross)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_town_hall", m_imgTownHall)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_toybox", m_imgToybox)) return true;
    return false;
}

engine::SEL_MenuHandler ToyAdminItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClick", menu_selector(ToyAdminItem::onBtn)}});
}

// The same cards as the toy choice's.
const char* ToyAdminItem::getBgNameFromGrade(TbToy::TbToyGradeType grade) { return CommonToySelectItem::getBgNameFromGrade(grade); }

const char* ToyAdminItem::getFrameNameFromGrade(TbToy::TbToyGradeType grade) {
    return CommonToySelectItem::getFrameNameFromGrade(grade);
}

void ToyAdminItem::setData(Toy* toy, engine::Node* parentNode) {
    // An emptied card forgets its toy: the toy may be sold and gone before the card is filled again.
    const TbToy* definition = toy ? DataMgr::instance()->getTbToy(toy->getId()) : nullptr;
    // A toy without a table record is treated like no toy: the card is hidden, and with m_toy null
    // it ignores taps, selection and the reveal.
    if (!definition) {
        m_toy = nullptr;
        m_isSelected = false;
        setVisible(false);
        return;
    }
    setVisible(true);
    // Cards are reused, and this one may last have played "open_toy_default".
    runTimeline("toy_default");
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    if (m_img && textures) {
        // The picture depends on the level as well as on the toy, so a card has to be filled again
        // after a level-up.
        CommonUtil::setTexture(m_img, textures->addImage(IconUtil::getToyProfileFromResourceCode(definition->getResourceCode(), toy->getLevel())));
        m_img->setVisible(true);
    }
    CommonUtil::setString(m_name, definition->getName(), true, 0.f, 2);
    CommonUtil::setString(m_selectedName, definition->getName(), true, 0.f, 2);
    CommonUtil::setString(m_level, make_string::format("Lv.%d", toy->getLevel()));
    CommonUtil::setTexture(m_bg, getBgNameFromGrade(definition->getGrade()));
    CommonUtil::setTexture(m_frame, getFrameNameFromGrade(definition->getGrade()));
    setAttribute(definition, true);
    showLabCover(toy->isInToyLab());
    m_toy = toy;
    // A null parent keeps the table known from before; a node of another type clears it, and taps
    // then do nothing.
    if (parentNode) m_table = dynamic_cast<ToyAdminTable*>(parentNode);
}

void ToyAdminItem::showLabCover(bool inLab) {
    // Set in both directions, since a reused card may still carry the cover of a toy that was in
    // the lab.
    CommonUtil::setVisible(m_nodeDisabled, inLab);
    if (!inLab) return;
    // The cover node holds three pictures and one label. All are set here so that only the cross
    // shows, whatever the layout left visible.
    CommonUtil::setVisible(m_imgCross, true);
    CommonUtil::setVisible(m_imgTownHall, false);
    CommonUtil::setVisible(m_imgToybox, false);
    CommonUtil::setString(m_lblDisabled, STR::getUIText("CROSS"));
}

void ToyAdminItem::setAttribute(const TbToy* definition, bool enabled) {
    // The 3 is the length of m_colors and has to change with it.
    if (definition) IconUtil::setColorAttributes(m_colors, 3, definition->getColors(), enabled, kColorMarkCentre, kColorMarkGap);
}

void ToyAdminItem::setColorAttribute(engine::Sprite* sprite, COLOR_TYPE color, bool enabled) {
    IconUtil::setColorAttribute(sprite, color, enabled);
}

void ToyAdminItem::setSelectedItem(int64_t clientActionId) {
    if (!m_toy) return;
    // The id is stored, not just compared, because runOpenAnimation redraws the mark later without
    // being given one.
    m_selectedClientActionId = clientActionId;
    refreshSelected();
}

void ToyAdminItem::refreshSelected() {
    if (!m_toy) return;
    // The plain and the selected name are separate labels with the same text, and exactly one of
    // them is shown.
    m_isSelected = m_selectedClientActionId == m_toy->getClientActionId();
    CommonUtil::setVisible(m_name, !m_isSelected);
    CommonUtil::setVisible(m_selectedName, m_isSelected);
    CommonUtil::setVisible(m_selected, m_isSelected);
}

void ToyAdminItem::runOpenAnimation() {
    if (!getAnimationManager() || !m_toy) return;
    runTimeline("open_toy_default");
    // Comes after the timeline starts, so that the card's own selection state has the last word on
    // the mark and the two names.
    refreshSelected();
}

void ToyAdminItem::onBtn(engine::Ref*) {
    // The card does not mark itself: going through the table also clears the previously selected
    // card and informs the screen.
    if (m_table && m_toy) m_table->selectedToy(m_toy->getClientActionId());
}
