#pragma once
// One block of the crane game's board: shows the picture of its kind (and the special mark of a
// firecracker or bomb), knows its cell and the explosion it shows when it goes, and plays its highlight
// and landing timelines. The board creates, moves and removes blocks; a capsule or box rides on one as
// its child.
#include "BlockGame/BlockGameTypes.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Sprite;
}
template <class T>
class LayoutNodePool;

class BGBlock : public engine::Layer,
                public engine::MemberVariableAssigner,
                public engine::NodeLoaderListener,
                public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "block_game_item_block.ccbi";
    static constexpr const char* kClassName = "BGBlock";
    static constexpr const char* kActiveTimeline = "active";
    static constexpr const char* kNormalTimeline = "normal";
    static constexpr const char* kDropTimeline = "drop";

    ENGINE_CREATE_FUNC(BGBlock)
    // A block of that kind at pos, or null with the failed check "BGBlock load failture.".
    static BGBlock* createByCCB(BlockGame::BlockType kind, BlockGame::BlockPos pos);
    // The same, a free block of the pool's when it has one.
    static BGBlock* createByCCB(LayoutNodePool<BGBlock>& pool, BlockGame::BlockType kind, BlockGame::BlockPos pos);
    // The block as its file has it, no kind shown; null (logged by the reader) when the file gives none.
    static BGBlock* readLayout();

    // --- kind, cell, explosion ----------------------------------------------------------------------------
    // Shows the kind's picture.
    void setType(BlockGame::BlockType kind);
    BlockGame::BlockType getType() const { return _kind; }
    // Picture i shown exactly for kind i; the special mark for kinds 5 and 6.
    void refresh();
    void setPos(BlockGame::BlockPos pos) { _pos = pos; }
    BlockGame::BlockPos getPos() const { return _pos; }
    void setExplodeBuffType(BlockGame::BuffExplodeType kind) { _explodeKind = kind; }
    BlockGame::BuffExplodeType getExplodeBuffType() const { return _explodeKind; }

    // --- timelines ------------------------------------------------------------------------------------------
    // "active": the crane has come over this block's column.
    void activeBox();
    void setActive(bool active);
    // "drop": the end of a refill move.
    void drop();

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    BGBlock() = default;

private:
    // Null (the failed check) without a block, else the block of that kind at pos, without explosion.
    static BGBlock* setUp(BGBlock* block, BlockGame::BlockType kind, BlockGame::BlockPos pos);

    BlockGame::BlockType _kind = BlockGame::BLOCK_NONE;
    BlockGame::BlockPos _pos;
    BlockGame::BuffExplodeType _explodeKind = BlockGame::BUFF_EXPLODE_NONE;
    engine::Sprite* _kindPictures[BlockGame::kBlockKinds] = {};
    engine::Node* _specialMark = nullptr;
};

// Makes the layout class "BGBlock".
using BGBlockLoader = LayoutLoader<BGBlock, engine::LayerLoader>;
