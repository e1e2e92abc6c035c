#pragma once
// The clock of the time per drop: "idle", "hurry" from 10 s down, "end"; the running one is not restarted.
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class BlockGameClockIcon : public engine::Layer {
public:
    static constexpr const char* kClassName = "BlockGameClockIcon";

    enum AnimType { ANIM_NONE = 0, ANIM_IDLE = 1, ANIM_HURRY = 2, ANIM_END = 3 };

    ENGINE_CREATE_FUNC(BlockGameClockIcon)
    // Nothing when type is the one playing; runs it on the clock's own animation manager.
    void play(AnimType type);
    AnimType getAnim() const { return _anim; }

protected:
    BlockGameClockIcon() = default;

private:
    AnimType _anim = ANIM_NONE;
};

// Makes the layout class "BlockGameClockIcon"; the game screen registers it for its layout.
using BlockGameClockIconLoader = LayoutLoader<BlockGameClockIcon, engine::LayerLoader>;
