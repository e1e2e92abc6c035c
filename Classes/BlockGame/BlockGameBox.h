#pragma once
// A box riding on a refill block: it takes that block's next removal and opens instead.
#include "BlockGame/BlockGameTypes.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

template <class T>
class LayoutNodePool;

class BlockGameBox : public engine::Layer, public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "block_game_item_block_box.ccbi";
    static constexpr const char* kClassName = "BlockGameBox";
    static constexpr const char* kIdleTimeline = "idle";
    static constexpr const char* kSuccessTimeline = "success";

    ENGINE_CREATE_FUNC(BlockGameBox)
    // A box at pos, or null (no message) when the layout gives none.
    static BlockGameBox* createByCCB(BlockGame::BlockPos pos);
    // The same, a free box of the pool's when it has one.
    static BlockGameBox* createByCCB(LayoutNodePool<BlockGameBox>& pool, BlockGame::BlockPos pos);
    // The box as its file has it; null when the file gives none.
    static BlockGameBox* readLayout();

    void setPos(BlockGame::BlockPos pos) { _pos = pos; }
    BlockGame::BlockPos getPos() const { return _pos; }
    void idle();
    // Plays "success" and leaves its block when that ends; nothing without an animation manager.
    void success();

protected:
    BlockGameBox() = default;

private:
    // The box at pos; null stays null.
    static BlockGameBox* setUp(BlockGameBox* box, BlockGame::BlockPos pos);
    void onSuccessEnded();

    BlockGame::BlockPos _pos;
};

// Makes the layout class "BlockGameBox".
using BlockGameBoxLoader = LayoutLoader<BlockGameBox, engine::LayerLoader>;
