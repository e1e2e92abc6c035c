#pragma once
// The town hall screen's horizontal slot table ("table_boxes" of "town_hall_edit.ccbi"): the listed toys (all,
// or those of the filter colour), then the empty slots, then the slot to buy while the next slot has a price.
// A short row (its slots as drawn narrower than the table) is centred and locked, and stays so through a
// purchase; a purchase scrolls a long row to the new slot. It reads the town hall shown through
// TownHallUI::getTownHall(). Main thread.
#include <sys/types.h>

#include <cstdint>
#include <vector>

#include "Data/ColorType.h"
#include "TownHall/TownHallTableItem.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class TownHallTableView;

class TownHallTable : public engine::Layer,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate,
                      public engine::NodeLoaderListener,
                      public IndicatorCallback {
public:
    static constexpr const char* kItemLayoutFile = "town_hall_edit_slot.ccbi";
    // A cell's slot view; the part of the slot layout its measure leaves out.
    static constexpr int kItemTag = 20001;
    static constexpr int kUnmeasuredTag = 667;
    // Slots overlap by this much; the last cell is wider by the other.
    static constexpr float kCellOverlap = 27.f;
    static constexpr float kLastCellExtra = 10.f;
    // The purchase: the slot to buy comes back after the first wait, the lock goes after the second; the
    // scroll to the end takes the third.
    static constexpr float kExpandSlotDelay = 0.7f;
    static constexpr float kUnlockDelay = 0.5f;
    static constexpr float kScrollSeconds = 0.5f;

    ENGINE_CREATE_FUNC(TownHallTable)

    // --- contents --------------------------------------------------------------------------------------------
    // The index list, counts and slot to buy rebuilt and the view reloaded at its scroll.
    void reload();
    // The index list for the filter colour (-1 every toy).
    void sortAttribute();
    // Applied by the next reload.
    void setSelectColorType(COLOR_TYPE colour) { m_selectedColor = colour; }
    const std::vector<int64_t>& getIndexList() const { return m_indexList; }
    int getEmptySlotCount() const { return m_emptySlotCount; }
    bool isPurchasableSlot() const { return m_purchasableSlot; }
    TownHallTableView* getTableView() const { return m_tableView; }

    // --- scrolling -------------------------------------------------------------------------------------------
    void adjustAlign();
    void offsetToEnd();
    // After a purchase: the slot just bought opens and the slot to buy comes back.
    void highlightOpenedSlot();
    void setCellPositionToFirst(int index);

    // --- pointing at a slot ---------------------------------------------------------------------------------
    void activateIndicator(int index);
    void deactivateIndicator();
    bool isIndicatorActivated() const { return m_indicatorIndex != kNoIndicator; }
    // The slot view under the current touch, or null.
    TownHallTableItem* getSelectedItem() const;
    void indicatorDissappeared() override { deactivateIndicator(); }
    void disabledItemTouched() override;

    // --- the view's source and delegate ----------------------------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return cellSize(); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    TownHallTable() = default;

private:
    static constexpr int kNoIndicator = -1;

    static TownHallTableItem* createItem();
    engine::Size cellSize() const;
    // The cells and the part of the last slot past its cell.
    float drawnRowWidth();
    int listedCount() const { return static_cast<int>(m_indexList.size()); }
    void releaseScrollLock();

    TownHallTableView* m_tableView = nullptr;  // a child
    engine::Rect m_cellRect;
    int m_indicatorIndex = kNoIndicator;
    bool m_purchasableSlot = false;
    int m_emptySlotCount = 0;
    COLOR_TYPE m_selectedColor = COLOR_ALL;
    std::vector<int64_t> m_indexList;
};

// Makes the layout class "TownHallTable".
using TownHallTableLoader = LayoutLoader<TownHallTable, engine::LayerLoader>;
