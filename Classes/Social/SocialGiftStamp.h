#pragma once
// One slot of the stamp card: its number, or the reward it holds (icon and count), stamped or not by its
// timelines, with the stamping effect it plays when its stamp is new. Main thread.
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
class SocialGiftStamping;

class SocialGiftStamp : public engine::Layer, public engine::MemberVariableAssigner, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(SocialGiftStamp)

    // "normal", "stamp", "reward", "reward_stamp", "reward_item_x1" or "reward_item_x1_stamp".
    void runAni(const std::string& name) { runTimeline(name); }
    void setInfoNomal(int number);
    // The reward's icon; its count "+1,000" for a currency, "x1" for anything else.
    void setInfoReward(const std::string& type, int id, int value);
    SocialGiftStamping* getStamping() const { return _stamping; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    SocialGiftStamp() = default;

private:
    engine::Label* _number = nullptr;
    engine::Sprite* _itemIcon = nullptr;
    engine::Label* _itemCount = nullptr;
    SocialGiftStamping* _stamping = nullptr;
};

// Makes the layout class "SocalGiftStampItem".
using SocialGiftStampLoader = LayoutLoader<SocialGiftStamp, engine::LayerLoader>;
