#pragma once
// One prize card of the block gacha's reward screen: a toy (a toy ball) with its grade stars, an object, or
// an item or currency with its amount, and the grade timeline of the prize. Main thread.
#include <cstdint>
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
struct Reward;

class BlockGachaRewardItem : public engine::Layer, public engine::MemberVariableAssigner, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(BlockGachaRewardItem)

    // Shows the prize and plays its grade timeline; a slot without its timelines or toy view shows nothing.
    void setData(const Reward& reward);
    // Shows the view of the display kind ("TOY", "OBJECT", "ITEM") with the picture, name and amount.
    void setUI(const std::string& kind, const std::string& name, const std::string& picture, int64_t id, int count);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    BlockGachaRewardItem() = default;

private:
    // The toy's grade timeline and stars, for a toy ball whose toy the table holds.
    void showToyGrade(int64_t itemId);

    engine::Node* _toyNode = nullptr;
    engine::Sprite* _toyImg = nullptr;
    engine::Sprite* _toyGrade = nullptr;
    engine::Label* _toyName = nullptr;
    engine::Node* _objNode = nullptr;
    engine::Sprite* _objImg = nullptr;
    engine::Label* _objCount = nullptr;
    engine::Label* _objName = nullptr;
    engine::Node* _itemNode = nullptr;
    engine::Sprite* _itemImg = nullptr;
    engine::Label* _itemCount = nullptr;
    engine::Label* _itemName = nullptr;
};

// Makes the layout class "BlockGachaRewardItem".
using BlockGachaRewardItemLoader = LayoutLoader<BlockGachaRewardItem, engine::LayerLoader>;
