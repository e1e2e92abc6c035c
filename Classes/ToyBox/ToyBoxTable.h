#pragma once
// The toy box screen's slot table ("table_layer" of "toy_box_scroll.ccbi"): six slots to a row, the listed
// toys first (all of them, or those of the chosen colour, in the box's order), then the free slots, then the
// slot to buy while it has a price, and one empty row at the end. After every opening the visible slots
// appear one after another, and the table takes no touch until the row above the last one in view has
// appeared. Each slot opens what it offers: the toy's detail popup, the toy picker or the slot purchase.
// Main thread.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Data/ColorType.h"
#include "UI/CommonToySelectPopup.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/ToyListTable.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class JellButton;
class Toy;

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

// The toy lists' one table view: no touch while the slots of an opening are still appearing.
class ToyBoxTableView : public CommonToySelectTableView {
public:
    static ToyBoxTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    ToyBoxTableView() = default;
};

// One slot: a toy held (portrait, name, level, grade, colours), a free slot, or the slot to buy (its price).
class ToyBoxItem : public engine::Layer,
                   public LayoutAnimated,
                   public engine::MemberVariableAssigner,
                   public LayoutSelectorResolver {
public:
    static constexpr int kMaxColors = 3;
    static constexpr float kColorCentre = 40.5f;
    static constexpr float kColorGap = 2.f;

    ENGINE_CREATE_FUNC(ToyBoxItem)

    // A toy, the slot to buy (`purchasable`), or neither: a free slot. A toy without a record leaves the
    // slot as it was.
    void setToy(Toy* toy, bool purchasable);
    Toy* getToy() const { return m_toy; }
    bool isPurchasable() const { return m_purchasable; }
    // The opening sequence of its kind; a free slot just bought plays "open_toy_expand".
    void runOpenAnimation(bool newlyBought = false);

    // --- handlers ------------------------------------------------------------------------------------------
    // The toy's detail popup (tag 30), whose move arrows the buildings that can take the toy.
    void onBtn(engine::Ref* sender);
    // The slot purchase popup.
    void onExpandBtn(engine::Ref* sender);
    // The toy picker (tag 44) for this box.
    void onEmptyBtn(engine::Ref* sender);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyBoxItem() = default;

private:
    void showPrice();
    // False (nothing changed) without the toy's record.
    bool showToy(Toy* toy);

    engine::Sprite* m_img = nullptr;
    engine::Sprite* m_colors[kMaxColors] = {};
    engine::Label* m_lblName = nullptr;
    engine::Label* m_lblLv = nullptr;
    engine::Label* m_lblPrice = nullptr;
    engine::Sprite* m_iconPrice = nullptr;
    engine::Sprite* m_occupiedRank = nullptr;
    // By grade, D to S.
    engine::Sprite* m_gradeBgs[5] = {};
    JellButton* m_btnProfile = nullptr;
    engine::MenuItemImage* m_btnEmpty = nullptr;
    JellButton* m_btnExpand = nullptr;
    Toy* m_toy = nullptr;  // the registry's
    bool m_purchasable = false;
};

// One row of six slots ("toy_box_cell.ccbi").
class ToyBoxCell : public engine::Layer, public engine::MemberVariableAssigner, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "toy_box_cell.ccbi";
    static constexpr int kColumns = 6;
    // Between two slots of the opening, row after row.
    static constexpr double kRevealStep = 0.02;

    ENGINE_CREATE_FUNC(ToyBoxCell)
    // Null (the failed check "Failed to load ToyBoxCell.") when the layout yields no row.
    static ToyBoxCell* createByCCB();

    // A hidden slot keeps what it showed.
    void setToy(int column, bool visible, Toy* toy, bool purchasable);
    // Null outside 0 to 5.
    ToyBoxItem* getToy(int column) const;
    // The visible slots appear one every 0.02 s from the row's order on; `completion` runs after the last.
    void startRunAction(int order, const std::function<void()>& completion);
    // Seconds from the start of the opening to the row's last slot; negative when none shows.
    double revealEnd(int order) const;

    // Binds "item1" to "item6".
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Fades as one, down to every slot.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyBoxCell() = default;

private:
    ToyBoxItem* m_items[kColumns] = {};
};

class ToyBoxTableLayer : public ToyListTable {
public:
    static constexpr int kRowTag = 0;
    static constexpr float kRowWidth = 550.f;
    static constexpr float kFirstRowHeight = 120.f;
    static constexpr float kRowHeight = 110.f;
    static constexpr float kLastRowHeight = 10.f;

    ENGINE_CREATE_FUNC(ToyBoxTableLayer)
    bool init() override { return engine::Layer::init(); }

    // The listed toys, the free-slot count and whether a slot can be bought, from the box; then the rows.
    // Nothing without a box or a view.
    void reloadData();
    // The toys listed for the chosen colour (all for -1), in the box's order.
    void sortAttribute();
    // For the next reload.
    void setSelectColorType(COLOR_TYPE colour) { m_selectColor = colour; }
    ToyBoxTableView* getTableView() const { return m_tableView; }
    void setCellPositionOnTop(int row, bool animated);

    // --- what the rows show --------------------------------------------------------------------------------
    const std::vector<int64_t>& getToyIndexList() const { return m_toyIndexList; }
    int getEmptySlotCount() const { return m_emptySlotCount; }
    bool isPurchasableSlot() const { return m_purchasableSlot; }

    // --- the opening: each row in use in turn; the lock clears with the row above the last one in use ------
    void runOpenAction();
    void startRunAction(engine::Node* row, int order, bool carriesEnd);
    void callback_action_complete();

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    // Builds the view over the layer's size.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyBoxTableLayer() = default;

private:
    // Listed toys, free slots and the slot to buy.
    int shownSlots() const;

    ToyBoxTableView* m_tableView = nullptr;  // a child
    bool m_purchasableSlot = false;
    int m_emptySlotCount = 0;
    COLOR_TYPE m_selectColor = COLOR_ALL;
    std::vector<int64_t> m_toyIndexList;
};

// Make the layout classes "ToyBoxTableLayer", "ToyBoxCell" and "ToyBoxItem".
using ToyBoxTableLayerLoader = LayoutLoader<ToyBoxTableLayer, engine::LayerLoader>;
using ToyBoxCellLoader = LayoutLoader<ToyBoxCell, engine::LayerLoader>;
using ToyBoxItemLoader = LayoutLoader<ToyBoxItem, engine::LayerLoader>;
