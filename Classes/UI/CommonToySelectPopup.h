#pragma once
// The toy choice for an empty slot of the town hall or the toy box: a grid of the player's toys, five to a
// row, with tabs by the kind of building a toy stands in, two orders and a colour filter. Choosing a toy
// moves it into the target building. Toys in the toy lab, or already in a building of the target's kind,
// are greyed with the reason and cannot be chosen. Openers add it to the town stage at z-order 7 under
// tag 44 and open it. Main thread.
#include <sys/types.h>

#include <vector>

#include "Data/ColorType.h"
#include "Data/TbToy.h"
#include "UI/KovaTableView.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/ToyListTable.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class ScrollBar;
class Toy;
class ToyBuilding;

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

// --- the grid ----------------------------------------------------------------------------------------------

// The grid's table view: no drag while the cards of a reload are still being shown, nor under a tutorial.
class CommonToySelectTableView : public KovaTableView {
public:
    static CommonToySelectTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

    void setOpenAnimationLock(bool locked) { _openAnimationLock = locked; }
    bool isOpenAnimationLocked() const { return _openAnimationLock; }

protected:
    CommonToySelectTableView() = default;

private:
    bool _openAnimationLock = false;
};

// The layout node "table_layer": owns the table view, and is its data source and delegate.
class CommonToySelectTable : public ToyListTable {
public:
    // Which toys a tab lists, by the kind of building they stand in.
    enum TabMenu : int { TAB_ALL = 0, TAB_SHOWCASE = 1, TAB_TOY_BOX = 2, TAB_TOWN_HALL = 3 };
    enum SortType : int { SORT_LEVEL = 0, SORT_RANK = 1 };

    ENGINE_CREATE_FUNC(CommonToySelectTable)

    // Lists the toys of the tab, sort and colour, then shows the cards in view one by one.
    void reloadData(TabMenu tab, SortType sort, COLOR_TYPE color, bool keepOffset);
    void runOpenAction();
    CommonToySelectTableView* getTableView() const { return _tableView; }

    // Steps of the open action: the row at its order among the rows in view, and the end of the last one.
    void startRunAction(engine::Node* row, int order);
    void callback_action_complete();

    // --- the table view's data source ---------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

    // Builds the table view over the table's size and measures one row.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    CommonToySelectTable() = default;

private:
    CommonToySelectTableView* _tableView = nullptr;  // a child
    engine::Rect _cellRect;
    COLOR_TYPE _color = COLOR_ALL;
    int _toyCount = 0;
    int _rowCount = 0;
    TabMenu _tab = TAB_ALL;
    SortType _sort = SORT_LEVEL;
};

// One toy card.
class CommonToySelectItem : public engine::Layer,
                            public LayoutAnimated,
                            public engine::MemberVariableAssigner,
                            public LayoutSelectorResolver {
public:
    ENGINE_CREATE_FUNC(CommonToySelectItem)

    // Shows the toy; a toy without a record empties and hides the card, so a reused row never shows it.
    void setData(Toy* toy);
    Toy* getToy() const { return _toy; }
    // The record's colour marks, centred: the normal marks when `normal`, else the locked ones.
    void setAttribute(const TbToy* record, bool normal);
    void setColorAttribute(engine::Sprite* sprite, COLOR_TYPE color, bool normal);
    void runOpenAnimation();
    // The card was pressed: its toy goes into the target building.
    void onBtn(engine::Ref* sender);

    static const char* getBgNameFromGrade(TbToy::TbToyGradeType grade);
    static const char* getFrameNameFromGrade(TbToy::TbToyGradeType grade);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CommonToySelectItem() = default;

private:
    void showOverlay(const Toy* toy);

    engine::Sprite* _bg = nullptr;
    engine::Sprite* _img = nullptr;
    engine::Sprite* _frame = nullptr;
    engine::Label* _level = nullptr;
    engine::Sprite* _colors[3] = {nullptr, nullptr, nullptr};
    engine::Label* _name = nullptr;
    engine::Label* _selectedName = nullptr;
    engine::Node* _nodeDisabled = nullptr;
    engine::Label* _lblDisabled = nullptr;
    engine::Sprite* _imgCross = nullptr;
    engine::Sprite* _imgTownHall = nullptr;
    Toy* _toy = nullptr;  // the registry's
};

// One row of five cards.
class CommonToySelectCell : public engine::Layer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "toy_admin_item_cell.ccbi";
    static constexpr int kCardCount = 5;

    ENGINE_CREATE_FUNC(CommonToySelectCell)
    // Null, with a failed check, when the layout yields no row.
    static CommonToySelectCell* createByCCB();

    void setData(int position, Toy* toy);
    void setEmpty(int position);
    CommonToySelectItem* getItem(int position) const;
    // The visible cards appear one every 0.02 s from the row's order on; `done` ends the last one's.
    void startRunAction(int order, engine::CallFunc* done);
    // Seconds from the start of the show to the row's last card; negative when no card shows.
    double revealEnd(int order) const;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    CommonToySelectCell() = default;

private:
    CommonToySelectItem* _items[kCardCount] = {nullptr, nullptr, nullptr, nullptr, nullptr};
};

// --- the popup -----------------------------------------------------------------------------------------------

class CommonToySelectPopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_admin_select_scroll.ccbi";
    static constexpr const char* kClassName = "CommonToySelectPopup";

    ENGINE_CREATE_FUNC(CommonToySelectPopup)
    // Neither added nor open; null, without a log, when the layout yields no CommonToySelectPopup.
    static CommonToySelectPopup* createByCCB();

    // --- the target building: held weakly, forgotten when a popup closes -------------------------------------
    static void setBuilding(ToyBuilding* building);
    static ToyBuilding* getBuilding();

    // The toys a tab shows, in display order; a toy of the colour twice is listed twice.
    static std::vector<Toy*> getToys(CommonToySelectTable::TabMenu tab, CommonToySelectTable::SortType sort,
                                     COLOR_TYPE color);

    // --- open, close, refresh ----------------------------------------------------------------------------
    // Titles and tabs by the target's kind, "open" or "open_empty", then the grid; false when already open.
    bool open() override;
    bool close() override;
    void refresh(bool opening);
    void changeTabMenu();
    void changeSortMenu();
    void changeAnimation(const std::string& timeline);

    // --- tabs, sort, filter ----------------------------------------------------------------------------------
    void setCurTab(CommonToySelectTable::TabMenu tab);
    void showToyballAttributePopup();
    void selectToyballAttribute(COLOR_TYPE color);

    // --- handlers ----------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onAll(engine::Ref* sender);
    void onShowcase(engine::Ref* sender);
    void onToyBox(engine::Ref* sender);
    void onTownHall(engine::Ref* sender);
    void onAlign(engine::Ref* sender);
    void onSearch(engine::Ref* sender);

    // --- layout ------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    CommonToySelectTable* getTable() const { return _tableLayer; }

protected:
    CommonToySelectPopup() = default;

private:
    void refreshTitleAndTabs();

    CommonToySelectTable* _tableLayer = nullptr;
    engine::Label* _lblTitle = nullptr;
    engine::MenuItem* _btnAll = nullptr;
    engine::MenuItem* _btnShowcase = nullptr;
    engine::MenuItem* _btnToyBox = nullptr;
    engine::MenuItem* _btnTownHall = nullptr;
    engine::Sprite* _iconOffToyBox = nullptr;
    engine::Label* _lblOffToyBox = nullptr;
    engine::Sprite* _iconOffTownHall = nullptr;
    engine::Label* _lblOffTownHall = nullptr;
    engine::MenuItem* _btnAlign = nullptr;
    engine::Label* _txAlignType = nullptr;
    engine::Sprite* _scrollBar = nullptr;
    ScrollBar* _scrollThumb = nullptr;
    engine::Node* _nodeSelectedFilter = nullptr;
    engine::Sprite* _spSelectedFilterColor = nullptr;
    CommonToySelectTable::TabMenu _curTab = CommonToySelectTable::TAB_ALL;
    CommonToySelectTable::SortType _curSort = CommonToySelectTable::SORT_LEVEL;
    COLOR_TYPE _filterColor = COLOR_ALL;
};

// Make the layout classes "CommonToySelectPopup", "CommonToySelectTable", "ToyAdminCell" and "ToyAdminItem".
using CommonToySelectPopupLoader = LayoutLoader<CommonToySelectPopup, UILayerLoader>;
using CommonToySelectTableLoader = LayoutLoader<CommonToySelectTable, UILayerLoader>;
using CommonToySelectCellLoader = LayoutLoader<CommonToySelectCell, UILayerLoader>;
using CommonToySelectItemLoader = LayoutLoader<CommonToySelectItem, UILayerLoader>;
