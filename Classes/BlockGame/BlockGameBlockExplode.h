#pragma once
// The short effect the board leaves where a block went: a chain explosion whose size follows the chain
// count, or the sweep of a firework, bomb or mega bomb. It removes itself when its timeline ends, or at
// once when it has no such timeline: add it to its parent before it plays.
#include "BlockGame/BlockGameTypes.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class BlockGameBlockExplode : public engine::Layer, public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "block_game_item_block_ef.ccbi";
    static constexpr const char* kClassName = "BlockGameBlockExplode";

    ENGINE_CREATE_FUNC(BlockGameBlockExplode)
    // A new effect, or null (no message) when the layout gives none.
    static BlockGameBlockExplode* createByCCB();

    // "explode_lv1" below 3, "explode_lv2" for 3 to 5, "explode_lv3" from 6; level is the chain count.
    void explode(int level);
    // 0 "firework_ef_x", 1 "firework_ef_y", 2 "bomb_ef", 3 "explode_lv3"; any other kind plays nothing.
    void explodeBuff(BlockGame::BuffExplodeType kind);

protected:
    BlockGameBlockExplode() = default;

private:
    // Plays the timeline and removes the effect from its parent when it completes.
    void playAndRemove(const char* timeline);
    void onTimelineEnded();
};

// Makes the layout class "BlockGameBlockExplode".
using BlockGameBlockExplodeLoader = LayoutLoader<BlockGameBlockExplode, engine::LayerLoader>;
