#pragma once
// The level-up popups' list ("LevelUpTable" in their layouts): one horizontal row of entries for what the
// current level unlocks or rewards. A row that fits is centred and does not scroll; a wider one starts with
// a hidden spacer cell and scrolls once its entries have appeared, one after the other. Main thread.
#include <sys/types.h>

#include <utility>
#include <vector>

#include "LevelUp/LevelUpTableItem.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class LevelUpTableView;

class LevelUpTable : public engine::Layer,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public engine::NodeLoaderListener {
public:
    enum TableType { TABLE_UNLOCK = 0, TABLE_REWARD = 1, TABLE_NONE = 2 };
    static constexpr int kItemTag = 1;
    static constexpr float kItemGap = 5.f;
    // With the spacer: it is this much narrower than an entry, the last cell this much wider.
    static constexpr float kSpacerNarrowing = 56.f;
    static constexpr float kLastCellWidening = 25.f;
    // Each entry in view starts this much after the one before it.
    static constexpr float kOpenStep = 0.05f;

    ENGINE_CREATE_FUNC(LevelUpTable)

    // The current level's unlock list (TABLE_UNLOCK) or reward list (any other type), shown and opened;
    // without a row for the level the table stays as it was.
    void refresh(TableType type);
    // The cells recounted and reloaded at the same scroll, aligned, and the opening cascade.
    void reload();
    // Centres a row that fits and locks it; a wider one starts at the left edge, scrollable.
    void adjustAlign();
    void runOpenAction();
    // A map object the lists show: in the object table, and no expansion or obstacle.
    static bool isListableObject(int objectId);

    TableType getTableType() const { return m_tableType; }
    bool hasSpacer() const { return m_spacer; }
    const engine::Rect& getCellRect() const { return m_cellRect; }
    LevelUpTableView* getTableView() const { return m_tableView; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

protected:
    LevelUpTable() = default;

private:
    void fillRewardSlots();
    void fillUnlockEntries();
    int entryCount() const;
    void startRunAction(LevelUpTableItem* item, int order, bool last);
    void onCascadeEnd();

    LevelUpTableView* m_tableView = nullptr;  // a child
    engine::Rect m_cellRect;
    std::vector<int> m_rewardSlots;
    std::vector<std::pair<int, LevelUpTableItem::UnlockDataType>> m_unlockEntries;
    TableType m_tableType = TABLE_NONE;
    int m_cellCount = 0;
    bool m_spacer = false;
};

// Makes the layout class "LevelUpTable".
using LevelUpTableLoader = LayoutLoader<LevelUpTable, engine::LayerLoader>;
