#pragma once
// The "+points" label over a board column; the game screen's layout holds one per column.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}

class BGBonus : public engine::Layer,
                public engine::NodeLoaderListener,
                public engine::MemberVariableAssigner,
                public LayoutAnimated {
public:
    static constexpr const char* kClassName = "BGBonus";
    static constexpr const char* kScoreTimeline = "Default Timeline";

    ENGINE_CREATE_FUNC(BGBonus)
    // "+1,234", then "Default Timeline".
    void showScore(int score);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // The label starts empty.
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;

protected:
    BGBonus() = default;

private:
    engine::Label* _score = nullptr;
};

// Makes the layout class "BGBonus"; the game screen registers it for its layout.
using BGBonusLoader = LayoutLoader<BGBonus, engine::LayerLoader>;
