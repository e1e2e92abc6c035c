/*
 * Builds a block from its layout, freshly read or taken from a pool, and gives it a kind, a cell
 * and no explosion. Both createByCCB forms end in setUp, which overwrites all three values, so a
 * pooled block keeps none of them from an earlier use. The kind decides what is visible: setType
 * stores it, and refresh switches the pictures that onAssignCCBMemberVariable has bound.
 */
#include "BlockGame/BlockGameBlock.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutNodePool.h"
#include "engine/sprites/Sprite.h"

namespace {

// The index is the kind, so the order must follow BlockType: kind 0 shows "spr_1" and kind 6 shows
// "spr_7".
constexpr const char* kKindPictureNames[BlockGame::kBlockKinds] = {"spr_1", "spr_2", "spr_3", "spr_4",
                                                                   "spr_5", "spr_6", "spr_7"};

}  // namespace

BGBlock* BGBlock::createByCCB(BlockGame::BlockType kind, BlockGame::BlockPos pos) {
    return setUp(readLayout(), kind, pos);
}

BGBlock* BGBlock::createByCCB(LayoutNodePool<BGBlock>& pool, BlockGame::BlockType kind, BlockGame::BlockPos pos) {
    return setUp(pool.take(), kind, pos);
}

BGBlock* BGBlock::readLayout() {
    // the block holds no other class of the game's: the engine's own loaders are enough
    return LayoutFile::readWithEngineLoaders<BGBlock>(kLayoutFile, {{kClassName, BGBlockLoader::loader()}});
}

BGBlock* BGBlock::setUp(BGBlock* block, BlockGame::BlockType kind, BlockGame::BlockPos pos) {
    if (!block) {
        GAME_FAILED_CHECK("BGBlock load failture.");
        return nullptr;
    }
    block->setType(kind);
    block->setPos(pos);
    block->setExplodeBuffType(BlockGame::BUFF_EXPLODE_NONE);
    return block;
}

void BGBlock::setType(BlockGame::BlockType kind) {
    _kind = kind;
    refresh();
}

void BGBlock::refresh() {
    for (int kind = 0; kind < BlockGame::kBlockKinds; ++kind) {
        // A picture the layout did not bind is still null and is passed over, so a layout with
        // fewer pictures still works.
        if (_kindPictures[kind]) _kindPictures[kind]->setVisible(kind == _kind);
    }
    if (_specialMark) _specialMark->setVisible(BlockGame::isSpecialBlock(_kind));
}

void BGBlock::activeBox() { runTimeline(kActiveTimeline); }

void BGBlock::setActive(bool active) { runTimeline(active ? kActiveTimeline : kNormalTimeline); }

void BGBlock::drop() { runTimeline(kDropTimeline); }

bool BGBlock::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    for (int kind = 0; kind < BlockGame::kBlockKinds; ++kind) {
        if (UI_BIND_MEMBER(target, memberName, node, kKindPictureNames[kind], _kindPictures[kind])) return true;
    }
    if (UI_BIND_MEMBER(target, memberName, node, "node_buff_block", _specialMark)) return true;
    return false;
}
