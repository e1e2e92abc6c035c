#pragma once
// One row of the block gacha's prize list: four prize slots, filled from an index of the gacha's list; the
// slots past its end are hidden. Main thread.
#include <array>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class BlockGachaListItem;
class GachaInfo;

class BlockGachaListCell : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public LayoutSelectorResolver,
                           public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "block_gacha_item_list_item_row.ccbi";
    static constexpr int kSlots = 4;

    ENGINE_CREATE_FUNC(BlockGachaListCell)
    // The row with its slots, each holding its own layout's timelines; null when the layout yields no row.
    static BlockGachaListCell* createByCCB();

    void setGachaInfo(const GachaInfo* gacha) { _gacha = gacha; }
    // Shows the prizes first to first + 3 of the gacha's list.
    void refresh(int first);
    BlockGachaListItem* getSlot(int index) const { return _slots[index]; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    BlockGachaListCell() = default;

private:
    const GachaInfo* _gacha = nullptr;
    std::array<BlockGachaListItem*, kSlots> _slots{};
};

// Makes the layout class "BlockGachaListCell".
using BlockGachaListCellLoader = LayoutLoader<BlockGachaListCell, engine::LayerLoader>;
