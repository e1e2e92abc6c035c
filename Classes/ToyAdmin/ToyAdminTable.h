#pragma once
// The toy admin screen's list: rows of five toy cards from the data manager's view of a tab, sort and
// colour, the selected toy kept equal in the rows and the screen, and after every reload the cards revealed
// one after another; the view takes no touch until the row above the last one in view has been revealed.
// Main thread.
#include <sys/types.h>

#include <cstdint>
#include <functional>

#include "Data/ColorType.h"
#include "Data/TbToy.h"
#include "ToyAdmin/ToyAdminDataManager.h"
#include "UI/CommonToySelectPopup.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/ToyListTable.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"

class Toy;
class ToyAdminTable;
class ToyAdminUI;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The toy lists' one table view (no touch during a reveal, no drag under a tutorial).
class ToyAdminTableView : public CommonToySelectTableView {
public:
    static ToyAdminTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    ToyAdminTableView() = default;
};

// One toy card of "toy_admin_item_cell.ccbi".
class ToyAdminItem : public engine::Layer,
                     public LayoutAnimated,
                     public engine::MemberVariableAssigner,
                     public LayoutSelectorResolver {
public:
    ENGINE_CREATE_FUNC(ToyAdminItem)

    // No toy, or a toy without a record, empties and hides the card, so that a reused row neither shows nor
    // selects the toy it held before. `parentNode` (when given) is the list a touch selects in.
    void setData(Toy* toy, engine::Node* parentNode);
    Toy* getToy() const { return m_toy; }
    bool isSelected() const { return m_isSelected; }
    void setAttribute(const TbToy* definition, bool enabled);
    // COLOR_ALL hides the mark; else the small mark, or the locked one when not enabled.
    static void setColorAttribute(engine::Sprite* sprite, COLOR_TYPE color, bool enabled);
    void setSelectedItem(int64_t clientActionId);
    void refreshSelected();
    void runOpenAnimation();
    void onBtn(engine::Ref* sender);

    static const char* getBgNameFromGrade(TbToy::TbToyGradeType grade);
    static const char* getFrameNameFromGrade(TbToy::TbToyGradeType grade);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyAdminItem() = default;

private:
    void showLabCover(bool inLab);

    engine::Node* m_selected = nullptr;
    engine::Label* m_selectedName = nullptr;
    engine::Sprite* m_bg = nullptr;
    engine::Sprite* m_img = nullptr;
    engine::Sprite* m_frame = nullptr;
    engine::Label* m_level = nullptr;
    engine::Sprite* m_colors[3] = {nullptr, nullptr, nullptr};
    engine::Label* m_name = nullptr;
    engine::Node* m_nodeDisabled = nullptr;
    engine::Label* m_lblDisabled = nullptr;
    engine::Sprite* m_imgCross = nullptr;
    engine::Sprite* m_imgTownHall = nullptr;
    engine::Sprite* m_imgToybox = nullptr;
    ToyAdminTable* m_table = nullptr;  // not owned
    Toy* m_toy = nullptr;              // the registry's
    int64_t m_selectedClientActionId = 0;
    bool m_isSelected = false;
};

// One row of five cards.
class ToyAdminCell : public engine::Layer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "toy_admin_item_cell.ccbi";
    static constexpr int kColumns = 5;
    // Between two cards of the reveal, row after row.
    static constexpr double kRevealStep = 0.02;

    ENGINE_CREATE_FUNC(ToyAdminCell)
    // Null (a failed check) when the layout yields no row.
    static ToyAdminCell* createByCCB();

    void setData(int column, Toy* toy, ToyAdminTable* table);
    void setEmpty(int column);
    void setSelectedItem(int column, int64_t clientActionId);
    void setSelectedItem(int64_t clientActionId);
    ToyAdminItem* getItem(int column) const;
    // Shows the visible cards one by one, the first (runningIndex × 5) steps after the start; the completion
    // runs after the last visible card, so a short row ends its reveal too.
    void startRunAction(int runningIndex, const std::function<void()>& completion);
    // Seconds from the start of the reveal to its last card; negative when no card shows.
    double revealEnd(int runningIndex) const;

    // Binds "item1" to "item5".
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    ToyAdminCell() = default;

private:
    ToyAdminItem* m_items[kColumns] = {};
};

class ToyAdminTable : public ToyListTable {
public:
    static constexpr int kRowTag = 0;

    ENGINE_CREATE_FUNC(ToyAdminTable)
    bool init() override { return engine::Layer::init(); }

    // Nothing before the view exists or without the data manager; selects the view's first toy.
    void reloadData(ToyAdminDataManager::TabMenu tab, ToyAdminDataManager::SortType sort, COLOR_TYPE color, bool keepOffset);
    // With the stored tab, sort and colour, keeping the offset.
    void reloadData();
    // In the rows in use and in the screen's detail panel.
    void selectedToy(int64_t clientActionId);
    void reloadAndFocusSelcetedToy();
    void setCellPositionOnTop(int row, bool animated);
    void setParent(ToyAdminUI* parent) { m_parent = parent; }
    ToyAdminTableView* getTableView() const { return m_tableView; }
    const engine::Rect& getCellRect() const { return m_cellRect; }
    int64_t getSelectedClientActionId() const { return m_selectedClientActionId; }

    // The reveal: each row in use in turn; the lock clears when the row that ends last has ended.
    void runOpenAction();
    void startRunAction(engine::Node* row, int runningIndex, bool carriesEnd);
    void callback_action_complete();

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

    // Builds the view over the table's size and measures one row.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyAdminTable() = default;

private:
    ToyAdminTableView* m_tableView = nullptr;  // a child
    engine::Rect m_cellRect;
    COLOR_TYPE m_colorType = COLOR_ALL;
    int m_toyCount = 0;
    int m_cellCount = 0;
    int64_t m_selectedClientActionId = 0;
    ToyAdminDataManager::TabMenu m_curTab = ToyAdminDataManager::TAB_ALL;
    ToyAdminDataManager::SortType m_sortType = ToyAdminDataManager::SORT_LEVEL;
    ToyAdminUI* m_parent = nullptr;  // not owned
};

// Make the layout classes "ToyAdminTable", "ToyAdminCell" and "ToyAdminItem".
using ToyAdminTableLoader = LayoutLoader<ToyAdminTable, UILayerLoader>;
using ToyAdminCellLoader = LayoutLoader<ToyAdminCell, UILayerLoader>;
using ToyAdminItemLoader = LayoutLoader<ToyAdminItem, UILayerLoader>;
