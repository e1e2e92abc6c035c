#pragma once
// The combo counter: "show" for the first count of a chain, "counting" for the next ones, "close" one
// to two seconds after the last.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}

class BGCombo : public engine::Layer,
                public engine::MemberVariableAssigner,
                public engine::NodeLoaderListener,
                public LayoutAnimated {
public:
    static constexpr const char* kClassName = "BGCombo";
    static constexpr float kCloseAfterSeconds = 2.f;

    ENGINE_CREATE_FUNC(BGCombo)
    void showCount(int count);
    // The one-second tick: "close" once 2 s have gathered since the last count.
    void updateCombo(float dt);
    int getShownCount() const { return _shownCount; }

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    BGCombo() = default;

private:
    int _shownCount = 0;
    float _elapsed = 0.f;
    engine::Label* _count = nullptr;
};

// Makes the layout class "BGCombo"; the game screen registers it for its layout.
using BGComboLoader = LayoutLoader<BGCombo, engine::LayerLoader>;
