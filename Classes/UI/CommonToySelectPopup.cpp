/*
 * Builds a modal toy grid and moves the pressed toy into a target building that the opener has
 * named through setBuilding. The target lives in one static weak pointer shared by the popup and
 * its cards, so it must be set before open() and is dropped by close(). Tab, sort and colour
 * changes all end in refresh(), which passes the three values to the table. The table counts the
 * matching toys, reloads its rows and starts the timed reveal of the cards. Rows fetch the list
 * again through getToys, so count and contents rest on the same filter and order.
 */
#include "UI/CommonToySelectPopup.h"

#include <algorithm>
#include <new>

#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Frame/GameServices.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuilding.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/IconUtil.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "UI/ScrollBar.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/WeakNodePtr.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

// Tags only need to be unique among the children of one parent: this one is looked up in table
// cells, the next one in the popup, so both can be 0.
constexpr int kRowTag = 0;
constexpr int kAttributePopupTag = 0;
// Taken off the measured height of a row, so a sample 200 high would give rows 194 high.
constexpr float kRowHeightTrim = 6.f;
// Seconds between two cards of the reveal; revealEnd and startRunAction must both use it, or the
// computed end would not match the actions that run.
constexpr double kCardInterval = 0.02;
constexpr float kColorMarkGap = 1.f;
constexpr float kColorMarkCentre = 10.f;

// The target building; a building removed from the town meanwhile reads as none.
engine::WeakNodePtr& targetBuilding() {
    // A function-local static is created on first use and then lives until the program ends, so
    // the target is common to all popups and cards, not held per popup.
    static engine::WeakNodePtr building;
    return building;
}

// Folds two absences, no building and a building without a record, into INVALID, so callers need a
// single test for "no usable target".
int buildingTypeOf(const ToyBuilding* building) {
    const TbObject* record = building ? building->getTbObject() : nullptr;
    return record ? record->getType() : TbObject::INVALID;
}

// What the two orders compare, greatest first: toys without a record after those with one (a total order, so
// the sort stays sound whatever the tables hold); the lower toy id first among equals.
struct SortKey {
    int level;
    bool known;
    int grade;
    int id;
};

// Dereferences the toy, so both orders deal with null before calling it. The record is looked up
// again at each comparison, and a toy without one gets GRADE_NONE.
SortKey sortKeyOf(const Toy* toy) {
    const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
    return {toy->getLevel(), record != nullptr, record ? record->getGrade() : TbToy::GRADE_NONE,
            toy->getId()};
}

// Level decides first, so a level 9 toy without a record still precedes a level 8 toy with one;
// the record and the grade only settle equal levels. At level 10, a higher grade comes before a
// lower one, then id 3 before id 7.
bool byLevel(const Toy* a, const Toy* b) {
    // Null goes last, and two nulls compare as equal. std::sort needs this strict form: answering
    // true both ways round for one pair would be undefined behaviour.
    if (!a || !b) return a && !b;
    const SortKey x = sortKeyOf(a);
    const SortKey y = sortKeyOf(b);
    if (x.level != y.level) return x.level > y.level;
    if (x.known != y.known) return x.known;
    if (x.grade != y.grade) return x.grade > y.grade;
    return x.id < y.id;
}

// The same keys in another order: having a record comes first, then grade, then level. A level 1
// toy of a higher grade therefore precedes a level 50 toy of a lower one.
bool byRank(const Toy* a, const Toy* b) {
    if (!a || !b) return a && !b;
    const SortKey x = sortKeyOf(a);
    const SortKey y = sortKeyOf(b);
    if (x.known != y.known) return x.known;
    if (x.grade != y.grade) return x.grade > y.grade;
    if (x.level != y.level) return x.level > y.level;
    return x.id < y.id;
}

struct CardPictures {
    const char* bg;
    const char* frame;
};

// Grades C to S have their own card; any other grade, D included, the D card.
const CardPictures& cardPicturesOf(TbToy::TbToyGradeType grade) {
    // Indexed by the numeric value of the grade, so the rows must stay in the order of the enum,
    // with D at 0. The range test below keeps GRADE_NONE and unexpected values from reading
    // outside the array.
    static const CardPictures kByGrade[] = {
        {"toy_admin_card_d_bg.png", "toy_admin_card_d_frame.png"}, {"toy_admin_card_c_bg.png", "toy_admin_card_c_frame.png"},
        {"toy_admin_card_b_bg.png", "toy_admin_card_b_frame.png"}, {"toy_admin_card_a_bg.png", "toy_admin_card_a_frame.png"},
        {"toy_admin_card_s_bg.png", "toy_admin_card_s_frame.png"}};
    return grade >= TbToy::GRADE_C && grade <= TbToy::GRADE_S ? kByGrade[grade] : kByGrade[0];
}

// Gives -1 for a tab that has no building kind of its own. That includes TAB_ALL, which getToys
// therefore tests separately before it looks at this result.
int tabBuildingType(CommonToySelectTable::TabMenu tab) {
    switch (tab) {
        case CommonToySelectTable::TAB_SHOWCASE: return TbObject::SHOWCASE;
        case CommonToySelectTable::TAB_TOY_BOX: return TbObject::TOY_BOX;
        case CommonToySelectTable::TAB_TOWN_HALL: return TbObject::TOWN_HALL;
        default: return -1;
    }
}

}  // namespace

// --- the popup: reading and binding ----------------------------------------------------------------------

CommonToySelectPopup* CommonToySelectPopup::createByCCB() {
    // Each custom class named in the layout needs its loader here, because the reader creates the
    // nodes by class name. The rows are not part of this layout; they are read one by one from
    // their own file.
    auto* popup = LayoutFile::read<CommonToySelectPopup>(kLayoutFile, {{kClassName, CommonToySelectPopupLoader::loader()},
                                                                       {"CommonToySelectTable", CommonToySelectTableLoader::loader()},
                                                                       {"ScrollBar", ScrollBarLoader::loader()}});
    if (!popup) return nullptr;
    // The thumb is wired after reading because it needs three finished parts: its animation
    // manager, the bar it moves along and the table view that the table builds in onNodeLoaded.
    // followCall yields the callback that the table then runs on scrolling.
    if (ScrollBar* bar = popup->_scrollThumb) {
        bar->setAnimationManager(LayoutFile::animationManagerOf(bar));
        bar->setBody(popup->_scrollBar);
        if (CommonToySelectTable* table = popup->_tableLayer) table->setOnDidScroll(bar->followCall(table->getTableView()));
    }
    return popup;
}

// Stores a layout node in the field whose name matches and stops at the first match. The strings
// must equal the names in the layout file; names not listed here go on to the base class.
bool CommonToySelectPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", _tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", _lblTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_all", _btnAll)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_showcase", _btnShowcase)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_toybox", _btnToyBox)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_townhall", _btnTownHall)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_off_toybox", _iconOffToyBox)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_off_toybox", _lblOffToyBox)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_off_townhall", _iconOffTownHall)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_off_townhall", _lblOffTownHall)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_align", _btnAlign)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_align_type", _txAlignType)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollThumb", _scrollThumb)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollBar", _scrollBar)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_selectedFilter", _nodeSelectedFilter)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_selectedFilterColor", _spSelectedFilterColor)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

// The layout's names differ from the methods in two places: "onTownhall" leads to onTownHall and
// "onFind" to onSearch. Renaming a method is harmless to the layout, changing a string is not.
engine::SEL_MenuHandler CommonToySelectPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(CommonToySelectPopup::onClose)},
                                                         {"onAll", menu_selector(CommonToySelectPopup::onAll)},
                                                         {"onShowcase", menu_selector(CommonToySelectPopup::onShowcase)},
                                                         {"onToyBox", menu_selector(CommonToySelectPopup::onToyBox)},
                                                         {"onTownhall", menu_selector(CommonToySelectPopup::onTownHall)},
                                                         {"onAlign", menu_selector(CommonToySelectPopup::onAlign)},
                                                         {"onFind", menu_selector(CommonToySelectPopup::onSearch)}});
}

// --- the target building -------------------------------------------------------------------------------------

void CommonToySelectPopup::setBuilding(ToyBuilding* building) { targetBuilding().reset(building); }

// The downcast holds because setBuilding is the only writer of the pointer and accepts nothing but
// a ToyBuilding.
ToyBuilding* CommonToySelectPopup::getBuilding() { return static_cast<ToyBuilding*>(targetBuilding().get()); }

// --- listing -------------------------------------------------------------------------------------------------

std::vector<Toy*> CommonToySelectPopup::getToys(CommonToySelectTable::TabMenu tab, CommonToySelectTable::SortType sort,
                                                COLOR_TYPE color) {
    std::vector<Toy*> kept;
    const int buildingType = tabBuildingType(tab);
    // A tab value outside the enum yields -1 and so an empty list, not the full one.
    if (tab == CommonToySelectTable::TAB_ALL || buildingType >= 0) {
        for (Toy* toy : ToyMgr::instance()->getToys()) {
            if (!toy) continue;
            if (tab == CommonToySelectTable::TAB_ALL || toy->getBuildingObjectType() == buildingType) kept.push_back(toy);
        }
    }
    // Second pass, over the toys the tab has kept. A toy without a record has no colours to match,
    // so it can appear under COLOR_ALL but never under a single colour.
    if (color != COLOR_ALL) {
        std::vector<Toy*> coloured;
        for (Toy* toy : kept) {
            const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
            if (!record) continue;
            for (COLOR_TYPE entry : record->getColors())
                if (entry == color) coloured.push_back(toy);
        }
        kept.swap(coloured);
    }
    // Sorting comes last, after both filters. A toy listed twice compares equal to itself, which
    // the order allows.
    std::sort(kept.begin(), kept.end(), sort == CommonToySelectTable::SORT_LEVEL ? byLevel : byRank);
    return kept;
}

// --- open, close, refresh ------------------------------------------------------------------------------------

bool CommonToySelectPopup::open() {
    // When the base class refuses, nothing below runs, so the list and the timeline of a popup
    // that is already open are left as they are.
    if (!UILayerModal::open()) return false;
    refreshTitleAndTabs();
    // Judged by the whole collection, not by the current tab or filter: "open_empty" means that
    // the player has no toys at all.
    changeAnimation(ToyMgr::instance()->getToys().empty() ? "open_empty" : "open");
    // The grid stays where the layout put it; it only answers to the popup as its parent.
    if (_tableLayer) _tableLayer->setParent(this);
    refresh(true);
    changeSortMenu();
    return true;
}

// Hides the tab for the target's own kind, since toys standing there cannot be chosen. For a toy
// box target, toyBoxTab is false and townHallTab true, so the toy box button, icon and label go
// and those of the town hall stay.
void CommonToySelectPopup::refreshTitleAndTabs() {
    const int type = buildingTypeOf(getBuilding());
    // Without a usable target the title and tabs keep whatever state they already have.
    if (type == TbObject::INVALID) return;
    if (type == TbObject::TOWN_HALL) CommonUtil::setString(_lblTitle, STR::getUIText("TOWNHALL_TOY_SELECT_POPUP_TITLE"));
    if (type == TbObject::TOY_BOX) CommonUtil::setString(_lblTitle, STR::getUIText("TOYBOX_TOY_SELECT_POPUP_TITLE"));
    const bool toyBoxTab = type != TbObject::TOY_BOX;
    const bool townHallTab = type != TbObject::TOWN_HALL;
    CommonUtil::setVisible(_btnToyBox, toyBoxTab);
    CommonUtil::setVisible(_iconOffToyBox, toyBoxTab);
    CommonUtil::setVisible(_lblOffToyBox, toyBoxTab);
    CommonUtil::setVisible(_btnTownHall, townHallTab);
    CommonUtil::setVisible(_iconOffTownHall, townHallTab);
    CommonUtil::setVisible(_lblOffTownHall, townHallTab);
}

bool CommonToySelectPopup::close() {
    // A refused close keeps the target, because the popup may still need it for a card press.
    if (!UILayerModal::close()) return false;
    // The next opener names its own target; a building kept here could be gone by then.
    setBuilding(nullptr);
    return true;
}

// Brings the timeline, grid, tab buttons and sort label in line with the current tab, sort and
// filter. Callers must store the new value in its field first, as everything here reads the
// fields.
void CommonToySelectPopup::refresh(bool opening) {
    // Skipped while opening, because open() has just started its own timeline and a "default" one
    // would replace it. Here emptiness is judged by the filtered list, so a tab without toys shows
    // "default_empty" even if the player owns some.
    if (!opening) changeAnimation(getToys(_curTab, _curSort, _filterColor).empty() ? "default_empty" : "default");
    if (_tableLayer) _tableLayer->reloadData(_curTab, _curSort, _filterColor, false);
    changeTabMenu();
    changeSortMenu();
}

void CommonToySelectPopup::changeAnimation(const std::string& timeline) {
    if (timeline.empty() || !getAnimationManager()) return;
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), timeline.c_str());
}

// --- tabs, sort, filter ----------------------------------------------------------------------------------------

void CommonToySelectPopup::setCurTab(CommonToySelectTable::TabMenu tab) {
    // Pressing the current tab again neither reloads the grid nor replays the reveal.
    if (tab == _curTab) return;
    _curTab = tab;
    refresh(false);
}

// Shows the children of the current tab's button and hides those of the others. The current button
// is also disabled, so it cannot be pressed again until another tab is chosen.
void CommonToySelectPopup::changeTabMenu() {
    engine::MenuItem* const buttons[] = {_btnAll, _btnShowcase, _btnToyBox, _btnTownHall};
    // All or nothing: if the layout lacks one of the four buttons, none of them is changed.
    for (engine::MenuItem* button : buttons)
        if (!button) return;
    // The position in the array is compared with the enum value, so the buttons must be listed in
    // TabMenu order: 0 all, 1 showcase, 2 toy box, 3 town hall.
    for (int k = 0; k < 4; ++k) {
        const bool current = k == _curTab;
        for (engine::Node* child : buttons[k]->getChildren()) child->setVisible(current);
        CommonUtil::setEnableButton(buttons[k], !current);
    }
}

void CommonToySelectPopup::changeSortMenu() {
    if (!_txAlignType) return;
    switch (_curSort) {
        case CommonToySelectTable::SORT_LEVEL: CommonUtil::setString(_txAlignType, STR::getUIText("LEVEL")); break;
        case CommonToySelectTable::SORT_RANK: CommonUtil::setString(_txAlignType, STR::getUIText("RANK")); break;
        default: GAME_FAILED_CHECK("undefined value."); break;
    }
}

// Reads the colour popup's layout on first use and keeps it as a tagged child; later calls find it
// by the tag and only open it again. If the layout cannot be read, nothing opens and the filter
// stays unchanged.
void CommonToySelectPopup::showToyballAttributePopup() {
    auto* attribute = dynamic_cast<CommonToyballAttributePopup*>(getChildByTag(kAttributePopupTag));
    if (attribute) {
        attribute->open();
    } else {
        attribute = CommonToyballAttributePopup::createByCCB();
        if (!attribute) return;
        addChild(attribute, 0, kAttributePopupTag);
        attribute->open();
    }
    attribute->addSelectCallback([this](int color) { selectToyballAttribute(static_cast<COLOR_TYPE>(color)); });
}

// The filter is stored before refresh() reads it. COLOR_ALL hides the marker node that shows the
// chosen colour; any other value shows it with that colour's picture. The tab and the sort stay as
// they were.
void CommonToySelectPopup::selectToyballAttribute(COLOR_TYPE color) {
    _filterColor = color;
    CommonUtil::setVisible(_spSelectedFilterColor, true);
    if (color == COLOR_ALL) {
        CommonUtil::setVisible(_nodeSelectedFilter, false);
    } else {
        CommonUtil::setVisible(_nodeSelectedFilter, true);
        CommonUtil::setTexture(_spSelectedFilterColor, IconUtil::getColorAttributeFromType(color, false, false));
    }
    refresh(false);
}

// --- handlers --------------------------------------------------------------------------------------------------

void CommonToySelectPopup::onClose(engine::Ref*) { close(); }
void CommonToySelectPopup::onAll(engine::Ref*) { setCurTab(CommonToySelectTable::TAB_ALL); }
void CommonToySelectPopup::onShowcase(engine::Ref*) { setCurTab(CommonToySelectTable::TAB_SHOWCASE); }
void CommonToySelectPopup::onToyBox(engine::Ref*) { setCurTab(CommonToySelectTable::TAB_TOY_BOX); }
void CommonToySelectPopup::onTownHall(engine::Ref*) { setCurTab(CommonToySelectTable::TAB_TOWN_HALL); }

void CommonToySelectPopup::onAlign(engine::Ref*) {
    // Two orders need only a flip; a third SortType would need a real cycle here, plus a label in
    // changeSortMenu and a comparator in getToys.
    _curSort = _curSort == CommonToySelectTable::SORT_LEVEL ? CommonToySelectTable::SORT_RANK : CommonToySelectTable::SORT_LEVEL;
    refresh(false);
}

void CommonToySelectPopup::onSearch(engine::Ref*) { showToyballAttributePopup(); }

// --- the grid's table view -----------------------------------------------------------------------------------

CommonToySelectTableView* CommonToySelectTableView::create(engine::TableViewDataSource* dataSource,
                                                           const engine::Size& viewSize) {
    return createView(new (std::nothrow) CommonToySelectTableView(), dataSource, viewSize, nullptr);
}

bool CommonToySelectTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Returning false means the touch is not claimed, so no move or end follows for it. A finger
    // put down during the reveal must be lifted and put down again before it can drag.
    if (_openAnimationLock) return false;
    return KovaTableView::onTouchBegan(touch, event);
}

void CommonToySelectTableView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // Only the move is dropped under a tutorial. The touch has still begun in the normal way, so
    // the list stays put while a press can go through.
    if (GameServices::tutorialShown()) return;
    KovaTableView::onTouchMoved(touch, event);
}

// --- the grid --------------------------------------------------------------------------------------------------

void CommonToySelectTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The first test keeps a repeated call from building a second table view. While the view is
    // being created _toyCount is still 0, so a request for rows before the row size is measured
    // gets none.
    if (_tableView || !canShowList()) return;
    _tableView = showList(CommonToySelectTableView::create(this, getContentSize()));
    // This row is read only to be measured and is never added to the scene. If it cannot be read,
    // _cellRect keeps its default value.
    if (CommonToySelectCell* sample = CommonToySelectCell::createByCCB()) {
        NodeUtil::getNodeContentsRect(sample, _cellRect, false, -1);
        _cellRect.size.height -= kRowHeightTrim;
    }
}

ssize_t CommonToySelectTable::numberOfCellsInTableView(engine::TableView*) {
    // The result is kept because the size and cell callbacks compare their index with it to
    // recognise the closing row. No toys means no rows at all, not a closing row on its own.
    _rowCount = _toyCount == 0 ? 0 : static_cast<int>(rowCountWithEnd(_toyCount, CommonToySelectCell::kCardCount));
    return _rowCount;
}

engine::Size CommonToySelectTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    return rowSize(_cellRect, idx, _rowCount);
}

engine::TableViewCell* CommonToySelectTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    CommonToySelectCell* row = nullptr;
    engine::TableViewCell* cell = cellWithRow(table, kRowTag, row);
    // The cell is still returned without its row, since the table view expects a cell for each
    // index it asks about.
    if (!row) {
        GAME_FAILED_CHECK("CommonToySelectCell is nullptr.");
        return cell;
    }
    // The last row is an end row without cards: it takes up its place in the list but is hidden
    // and gets no toys.
    if (idx == _rowCount - 1) {
        row->setVisible(false);
        return cell;
    }
    // Afresh for every row: each shows the toys as they are now.
    const std::vector<Toy*> toys = CommonToySelectPopup::getToys(_tab, _sort, _color);
    for (int p = 0; p < CommonToySelectCell::kCardCount; ++p) {
        // Turns row and position into an index in the sorted list: row 2, position 3 is 2 * 5 + 3
        // = 13.
        const std::size_t k = static_cast<std::size_t>(idx) * CommonToySelectCell::kCardCount + p;
        if (k < toys.size()) {
            row->setData(p, toys[k]);
            // Needed for reuse: this row may last have served as the hidden end row.
            row->setVisible(true);
        } else {
            // With 12 toys, row 2 covers indexes 10 to 14; 10 and 11 are filled and the other
            // three cards are hidden, which also clears away what a reused row showed there.
            row->setEmpty(p);
        }
    }
    return cell;
}

void CommonToySelectTable::reloadData(TabMenu tab, SortType sort, COLOR_TYPE color, bool keepOffset) {
    if (!_tableView) return;
    // The count and the three filter values must be in place before the table view reloads,
    // because the reload calls back into the data source methods that read them.
    _toyCount = static_cast<int>(CommonToySelectPopup::getToys(tab, sort, color).size());
    _tab = tab;
    _sort = sort;
    _color = color;
    // Read before the reload, which may move the content; put back afterwards only when the caller
    // asks for it.
    const engine::Vec2 offset = _tableView->getContentOffset();
    _tableView->reloadData();
    if (keepOffset) _tableView->setContentOffset(offset, false);
    runOpenAction();
}

// Hands the reveal three callbacks: one tells when a row's last card is due, one starts a row, and
// one runs at the end. The -1.0 for a node that is not a card row matches revealEnd's own sign for
// "nothing to show".
void CommonToySelectTable::runOpenAction() {
    m_reveal.run(
        _tableView, kRowTag,
        [](engine::Node* row, int order) {
            auto* cards = dynamic_cast<CommonToySelectCell*>(row);
            return cards ? cards->revealEnd(order) : -1.0;
        },
        [this](engine::Node* row, int order, bool) { startRunAction(row, order); }, [this] { callback_action_complete(); });
}

void CommonToySelectTable::startRunAction(engine::Node* row, int order) {
    if (!ListReveal::lock(_tableView, row)) return;
    auto* cell = dynamic_cast<CommonToySelectCell*>(row);
    if (!cell) return;
    // endCall is told whether this row is the reveal's carrier. When it gives back an empty
    // function, the row gets no closing action instead of one wrapped around nothing.
    const std::function<void()> end = m_reveal.endCall(order == m_reveal.carrier(), [this] { callback_action_complete(); });
    cell->startRunAction(order, end ? engine::CallFunc::create(end) : nullptr);
}

void CommonToySelectTable::callback_action_complete() {
    // Lets onTouchBegan accept touches again; while the lock stays set, the grid cannot be
    // dragged.
    if (_tableView) _tableView->setOpenAnimationLock(false);
}

// --- a row -----------------------------------------------------------------------------------------------------

CommonToySelectCell* CommonToySelectCell::createByCCB() {
    auto* row = LayoutFile::read<CommonToySelectCell>(kLayoutFile, {{"ToyAdminCell", CommonToySelectCellLoader::loader()},
                                                                   {"ToyAdminItem", CommonToySelectItemLoader::loader()}});
    if (!row) {
        GAME_FAILED_CHECK("Failed to load CommonToySelectCell.");
        return nullptr;
    }
    // Each card plays its own timelines, so each needs its own manager. Reading the layout does
    // not hand these over, which is why it is done here for every card found.
    for (CommonToySelectItem* item : row->_items)
        if (item) item->setAnimationManager(LayoutFile::animationManagerOf(item));
    return row;
}

bool CommonToySelectCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The place in this array is the card's position: "item1" is 0 and "item5" is 4. A different
    // kCardCount needs matching names here and in the layout.
    static const char* const kNames[kCardCount] = {"item1", "item2", "item3", "item4", "item5"};
    for (int p = 0; p < kCardCount; ++p)
        if (UI_BIND_MEMBER(target, memberName, node, kNames[p], _items[p])) return true;
    return false;
}

CommonToySelectItem* CommonToySelectCell::getItem(int position) const {
    // Positions outside 0 to 4 give null, as does a card the layout lacks; setData and setEmpty
    // then do nothing.
    return position >= 0 && position < kCardCount ? _items[position] : nullptr;
}

void CommonToySelectCell::setData(int position, Toy* toy) {
    if (CommonToySelectItem* item = getItem(position)) item->setData(toy);
}

void CommonToySelectCell::setEmpty(int position) {
    if (CommonToySelectItem* item = getItem(position)) item->setVisible(false);
}

double CommonToySelectCell::revealEnd(int order) const {
    // The start number counts five cards for each earlier row in view: row order 2 starts at card
    // 10, which is 10 * 0.02 = 0.2 s into the reveal. startRunAction must use the same start.
    return ListReveal::revealEnd(_items, kCardCount, kCardCount * order, kCardInterval);
}

void CommonToySelectCell::startRunAction(int order, engine::CallFunc* done) {
    ListReveal::revealCards(_items, kCardCount, kCardCount * order, kCardInterval, nullptr, done);
}

// --- a card ----------------------------------------------------------------------------------------------------

bool CommonToySelectItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img", _img)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "frame", _frame)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "level", _level)) return true;
    // The layout counts the colour marks from 1, the array from 0.
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_1", _colors[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_2", _colors[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_3", _colors[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "name", _name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "selected_name", _selectedName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_disabled", _nodeDisabled)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_disabled", _lblDisabled)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_cross", _imgCross)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_town_hall", _imgTownHall)) return true;
    return false;
}

engine::SEL_MenuHandler CommonToySelectItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClick", menu_selector(CommonToySelectItem::onBtn)}});
}

const char* CommonToySelectItem::getBgNameFromGrade(TbToy::TbToyGradeType grade) { return cardPicturesOf(grade).bg; }

const char* CommonToySelectItem::getFrameNameFromGrade(TbToy::TbToyGradeType grade) {
    return cardPicturesOf(grade).frame;
}

// Fills the card from the toy's record and level, and leaves in _toy what a press will move. Cards
// are reused while scrolling, so whatever depends on the toy has to be set again here.
void CommonToySelectItem::setData(Toy* toy) {
    // getToys leaves nulls out of its list, so the grid does not reach this return.
    if (!toy) return;
    setVisible(true);
    const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
    if (!record) {
        // A reused card would otherwise show, and move, the toy it held before.
        _toy = nullptr;
        setVisible(false);
        return;
    }
    // A reused card may still be on another timeline, such as the one runOpenAnimation plays.
    runTimeline("toy_default");
    if (_img && engine::Director::getInstance()->getTextureCache()) {
        // The picture depends on the level as well as on the resource code, so a toy that has
        // levelled up can get another portrait at the next reload.
        engine::Texture2D* portrait = engine::Director::getInstance()->getTextureCache()->addImage(
            IconUtil::getToyProfileFromResourceCode(record->getResourceCode(), toy->getLevel()));
        CommonUtil::setTexture(_img, portrait);
        _img->setVisible(true);
    }
    CommonUtil::setString(_name, record->getName(), true, 0.f, 2);
    CommonUtil::setString(_selectedName, record->getName(), true, 0.f, 2);
    CommonUtil::setString(_level, make_string::format("Lv.%d", toy->getLevel()));
    CommonUtil::setTexture(_bg, getBgNameFromGrade(record->getGrade()));
    CommonUtil::setTexture(_frame, getFrameNameFromGrade(record->getGrade()));
    setAttribute(record, true);
    showOverlay(toy);
    _toy = toy;
}

// Greys the card and gives the reason, or clears the grey. The conditions mirror the refusals in
// onBtn; changing one without the other would grey a card that works or leave a dead one looking
// normal.
void CommonToySelectItem::showOverlay(const Toy* toy) {
    // The lab is tested first and returns, so a toy in the lab shows the "CROSS" text whatever
    // building it belongs to.
    if (toy->isInToyLab()) {
        CommonUtil::setVisible(_nodeDisabled, true);
        CommonUtil::setVisible(_imgCross, true);
        CommonUtil::setVisible(_imgTownHall, false);
        CommonUtil::setString(_lblDisabled, STR::getUIText("CROSS"));
        return;
    }
    const int targetType = buildingTypeOf(CommonToySelectPopup::getBuilding());
    // The INVALID test matters: without it, a missing target and a toy whose building type is also
    // INVALID would count as the same kind.
    const bool sameKind = targetType != TbObject::INVALID && targetType == toy->getBuildingObjectType();
    CommonUtil::setVisible(_nodeDisabled, sameKind);
    if (!sameKind) return;
    CommonUtil::setVisible(_imgTownHall, true);
    CommonUtil::setVisible(_imgCross, false);
    CommonUtil::setString(_lblDisabled,
                          STR::getUIText(toy->getBuildingObjectType() == TbObject::TOWN_HALL ? "TOWNHALL" : "TOYBOX"));
}

void CommonToySelectItem::setAttribute(const TbToy* record, bool normal) {
    // The 3 is the length of _colors and must change with it. Without a record the marks stay as
    // they are.
    if (record) IconUtil::setColorAttributes(_colors, 3, record->getColors(), normal, kColorMarkCentre, kColorMarkGap);
}

void CommonToySelectItem::setColorAttribute(engine::Sprite* sprite, COLOR_TYPE color, bool normal) {
    IconUtil::setColorAttribute(sprite, color, normal);
}

void CommonToySelectItem::runOpenAnimation() {
    if (getAnimationManager() && _toy) runTimeline("open_toy_default");
}

// Moves the card's toy into the target, then updates the affected screens and closes the popup.
// Refusals are silent except for a full building, which shows a message and leaves the popup open
// for another try.
void CommonToySelectItem::onBtn(engine::Ref*) {
    ToyBuilding* target = CommonToySelectPopup::getBuilding();
    const int targetType = buildingTypeOf(target);
    // The INVALID test also covers a null target, so target can be dereferenced further down.
    if (!_toy || !GameServices::townMapNode() || _toy->isInToyLab() || targetType == TbObject::INVALID) return;
    if (_toy->getBuildingObjectType() == targetType) return;
    if (target->isFull()) {
        GameServices::showMessage(STR::getUIText("TOY_PLACEMENT_NOT_ENOUGH"), 0, "", 0.f);
        return;
    }
    // The move comes before the popup is closed, as closing forgets the target. targetType was
    // read at the top, so the two lines below do not need the target any more.
    GameServices::moveToy(_toy->getBuilding(), target, _toy->getClientActionId());
    if (targetType == TbObject::TOWN_HALL) GameServices::closeTownHallUI();
    if (targetType == TbObject::TOY_BOX) GameServices::refreshToyBoxUI(false, false);
    GameServices::closeCommonToySelectPopup();
}
