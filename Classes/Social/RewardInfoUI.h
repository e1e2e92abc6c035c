#pragma once
// A small panel telling what a friend gift box gives: the reward's icon, its amount and a description,
// with "open". Its layout's root class is "RewardInfo". Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

struct SocialGiftInfo;

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class RewardInfoUI : public engine::Layer, public LayoutAnimated, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "reward_info.ccbi";
    static constexpr const char* kClassName = "RewardInfo";

    ENGINE_CREATE_FUNC(RewardInfoUI)
    // Null, with the failed check "RewardInfoUI loading failed.", when the layout yields no RewardInfoUI.
    static RewardInfoUI* createByCCB();

    // Empties the description and plays "open".
    void refresh();
    // The box's reward: icon, bare amount ("1,500"), the description, then "open". Null changes nothing.
    void refreshGiftBox(const SocialGiftInfo* gift);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    RewardInfoUI() = default;

private:
    engine::Sprite* _icon = nullptr;
    engine::Label* _count = nullptr;
    engine::Label* _desc = nullptr;
    engine::Scale9Sprite* _board = nullptr;  // bound for the layout only
};

// Makes the layout class "RewardInfo".
using RewardInfoUILoader = LayoutLoader<RewardInfoUI, engine::LayerLoader>;
