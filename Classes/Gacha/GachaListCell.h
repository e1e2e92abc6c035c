#pragma once
// One row of a gacha's probability list ("toy_gacha_shop_item_list_item_row.ccbi"): four prize slots
// showing four prizes of the list from a start; the slots past the list's end hide, a row that starts
// past it hides whole. The block gacha's list rows are the same with their own layouts. Keeps a pointer to
// the machine. Main thread.
#include <array>

#include "UI/LayoutFile.h"

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class GachaInfo;
class GachaListItem;

class GachaListCell : public engine::Layer,
                      public LayoutSelectorResolver,
                      public engine::MemberVariableAssigner,
                      public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "toy_gacha_shop_item_list_item_row.ccbi";
    static constexpr int kSlots = 4;

    ENGINE_CREATE_FUNC(GachaListCell)
    // A new row, each slot with its own layout's manager; null when the layout gives none.
    static GachaListCell* createByCCB();

    void setGachaInfo(const GachaInfo* info) { m_gacha = info; }
    // Shows prizes start to start + 3; nothing without a machine.
    void refresh(int start);
    GachaListItem* getSlot(int slot) const { return slot >= 0 && slot < kSlots ? m_items[slot] : nullptr; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    GachaListCell() = default;
    // A row of that layout, its root and its slots made by the loaders of those classes, each slot holding
    // its own layout's manager; null when the layout gives none.
    template <class Cell, class Item>
    static Cell* readRow(const char* fileName, const char* cellClass, const char* itemClass) {
        auto* row = LayoutFile::read<Cell>(fileName, {{cellClass, LayoutLoader<Cell, engine::LayerLoader>::loader()},
                                                      {itemClass, LayoutLoader<Item, engine::LayerLoader>::loader()}});
        if (row) row->holdSlotManagers();
        return row;
    }

private:
    void holdSlotManagers();

    const GachaInfo* m_gacha = nullptr;
    std::array<GachaListItem*, kSlots> m_items{};
};

// Makes the layout class "GachaListCell".
using GachaListCellLoader = LayoutLoader<GachaListCell, engine::LayerLoader>;
