#pragma once
// The crane over the board, animated by its level: "idle" / "lv%d" while it slides, "success" /
// "lv%d_success" when it takes a block, back to idle after a success.
#include "BlockGame/BlockGameTypes.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class BGCrane : public engine::Layer, public LayoutAnimated {
public:
    static constexpr const char* kClassName = "BGCrane";

    ENGINE_CREATE_FUNC(BGCrane)
    void play(int level, BlockGame::CraneAnim anim);
    int getLevel() const { return _level; }
    BlockGame::CraneAnim getAnim() const { return _anim; }

protected:
    BGCrane() = default;

private:
    void callback_complete_anim();

    int _level = 0;
    BlockGame::CraneAnim _anim = BlockGame::CRANE_ANIM_IDLE;
};

// Makes the layout class "BGCrane"; the game screen registers it for its layout.
using BGCraneLoader = LayoutLoader<BGCrane, engine::LayerLoader>;
