#pragma once
// The panel a crane level-up shows: its score bonus, its extra drops and its buff bonus.
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
}
namespace BlockGame {
struct Crane;
}

class BGCraneBonus : public engine::Layer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kClassName = "BGCraneBonus";
    static constexpr const char* kRunTimeline = "run";

    ENGINE_CREATE_FUNC(BGCraneBonus)
    // "+1,500", "+2" and "10%", then "run" on the panel's own animation manager.
    void play(const BlockGame::Crane& crane);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    BGCraneBonus() = default;

private:
    engine::Label* _bonusScore = nullptr;
    engine::Label* _bonusCount = nullptr;
    engine::Label* _bonusBuff = nullptr;
};

// Makes the layout class "BGCraneBonus"; the game screen registers it for its layout.
using BGCraneBonusLoader = LayoutLoader<BGCraneBonus, engine::LayerLoader>;
