#pragma once
// One prize card of the toy gacha's reward screen: a toy ball shows the toy's picture, name and grade,
// every other prize its picture, name and amount; each plays its opening timeline when filled.
#include <cstdint>
#include <string>

#include "Data/Reward.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GachaRewardItem : public engine::Layer,
                        public LayoutAnimated,
                        public engine::MemberVariableAssigner,
                        public engine::NodeLoaderListener {
public:
    enum ANI_TYPE { ANI_BASIC = 0, ANI_NORMAL = 1, ANI_SPECIAL = 2 };

    ENGINE_CREATE_FUNC(GachaRewardItem)

    // Fills the card for the prize and plays its timeline; a failed check and no change without the
    // card's animation manager.
    void setData(const Reward& reward);
    // Shows the group of the card kind ("TOY", "ITEM", "OBJECT") with its picture, name and amount.
    void setUI(const std::string& kind, const std::string& name, const std::string& picture, int64_t id, int value);
    // "open_item_special" (2), "open_item_normal" (1), else "open_item_basic".
    void runAnimation(ANI_TYPE type);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Both groups start hidden.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    GachaRewardItem() = default;

private:
    engine::Node* _toyNode = nullptr;
    engine::Sprite* _toyImg = nullptr;
    engine::Sprite* _toyGrade = nullptr;
    engine::Label* _toyName = nullptr;
    engine::Node* _rewardNode = nullptr;
    engine::Sprite* _itemImg = nullptr;
    engine::Sprite* _objectImg = nullptr;
    engine::Label* _rewardName = nullptr;
    engine::Label* _rewardCount = nullptr;
};

// Makes the layout class "GachaRewardItem".
using GachaRewardItemLoader = LayoutLoader<GachaRewardItem, engine::LayerLoader>;
