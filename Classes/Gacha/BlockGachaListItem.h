#pragma once
// One prize of the block gacha's prize list: shown as the toy list shows a prize, with one picture ("icon")
// for currencies, items and the toy of a toy ball, and an item's amount always named after it.
#include "Gacha/GachaListItem.h"

class BlockGachaListItem : public GachaListItem {
public:
    ENGINE_CREATE_FUNC(BlockGachaListItem)

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    BlockGachaListItem() = default;
    // An item " x<amount>" whatever the amount; an object by its name alone.
    std::string nameWithAmount(const std::string& name, const GachaOutputInfo& prize) const override;
};

// Makes the layout class "BlockGachaListItem".
using BlockGachaListItemLoader = LayoutLoader<BlockGachaListItem, engine::LayerLoader>;
