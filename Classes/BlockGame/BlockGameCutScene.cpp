/*
 * Plays the overlay scenes of a game on one layout with several timelines. Capsules are copied
 * into a queue and shown one by one: each scene sets up its pictures, runs the capsule timeline,
 * and the completion callback fetches the next entry. The synergy and mega bomb scenes bypass the
 * queue and start at once. _playingCapsule is the flag that ties this together: it is set when an
 * entry is taken and cleared when the queue is found empty.
 */
#include "BlockGame/BlockGameCutScene.h"

#include "BlockGame/BlockGameCapsule.h"
#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameUI.h"
#include "Frame/GameLog.h"
#include "UI/IconUtil.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "engine/base/Selectors.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/Sprite.h"

namespace {

// The position in this array is the block type's value: type 0 shows "spr_1" and type 4 shows
// "spr_5". Reordering the names would show the wrong picture.
constexpr const char* kBlockPictureNames[BlockGame::kPlainBlockKinds] = {"spr_1", "spr_2", "spr_3", "spr_4", "spr_5"};
constexpr int kRewardMarkNumber = 1;
constexpr float kWonBlockDelay = 1.f;

}  // namespace

BlockGameCutScene* BlockGameCutScene::createByCCB() {
    return LayoutFile::read<BlockGameCutScene>(kLayoutFile, {{kClassName, BlockGameCutSceneLoader::loader()}});
}

// --- capsules -----------------------------------------------------------------------------------------------

void BlockGameCutScene::playCapsule(const std::vector<BlockGameCapsule*>& capsules) {
    for (const BlockGameCapsule* capsule : capsules) {
        if (!capsule) continue;
        // The three values are copied, so a capsule may be gone by the time its scene plays.
        _capsuleQueue.push_back({capsule->getType(), capsule->getBlockType(), capsule->getRewardBlockType()});
    }
    // a scene that plays is not cut: the new ones follow it
    if (!_playingCapsule) playNextCapsule();
}

// Three capsules queued on an idle scene: the first plays at once and two wait. Two completions
// play those, and the third finds the queue empty and clears the flag, so the next playCapsule
// starts by itself again.
void BlockGameCutScene::playNextCapsule() {
    if (_capsuleQueue.empty()) {
        _playingCapsule = false;
        return;
    }
    // A copy is needed, since pop_front destroys the element that front refers to.
    const CapsuleCutSceneInfo next = _capsuleQueue.front();
    _capsuleQueue.pop_front();
    _playingCapsule = true;
    if (next.type == BlockGame::CAPSULE_BLOCK) {
        playCapsuleRemove(next.blockType);
    } else {
        playCapsuleReward(next.rewardColor);
    }
}

void BlockGameCutScene::playCapsuleRemove(const BlockGame::BlockType& blockType) {
    showGroups(true, false);
    for (int kind = 0; kind < BlockGame::kPlainBlockKinds; ++kind) {
        // A type outside the plain kinds matches no index and leaves all the pictures hidden.
        if (_blockPictures[kind]) _blockPictures[kind]->setVisible(kind == blockType);
    }
    runCapsuleTimeline();
}

void BlockGameCutScene::playCapsuleReward(const COLOR_TYPE& color) {
    showGroups(false, true);
    if (_rewardBlock) _rewardBlock->setTexture(IconUtil::getToyBlockImageFromType(color, kRewardMarkNumber, true));
    flyWonBlock(color);
    runCapsuleTimeline();
}

// The won block flies from the scene's block group to the support toys of the running game screen.
void BlockGameCutScene::flyWonBlock(COLOR_TYPE color) {
    BlockGameMgr* manager = BlockGameMgr::instance();
    BlockGameUI* screen = manager->getIngameLayer() ? manager->getIngameUI() : nullptr;
    // Without a running game screen there is no target to fly to; the capsule scene itself still
    // plays.
    if (!screen || !_nodeBlock) return;
    engine::Node* parent = _nodeBlock->getParent();
    // A node's position is given in its parent's space, so the parent does the conversion to world
    // space.
    const engine::Vec2 from = parent ? parent->convertToWorldSpace(_nodeBlock->getPosition()) : engine::Vec2();
    screen->showGetBlockEffect(from, color, kWonBlockDelay);
}

void BlockGameCutScene::runCapsuleTimeline() {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) {
        // nothing plays, so nothing ends: the queue must not wait for it
        playNextCapsule();
        return;
    }
    // The callback is set before the timeline starts and is not taken off afterwards, which is why
    // the end of a later buff scene can arrive in onCapsuleSceneEnded too.
    manager->setAnimationCompletedCallback(this, callfunc_selector(BlockGameCutScene::onCapsuleSceneEnded));
    runTimeline(kCapsuleTimeline);
}

// Also after a buff scene that replaced a capsule scene: the queue goes on.
void BlockGameCutScene::onCapsuleSceneEnded() {
    // With no capsule playing and none queued, the end of a buff scene changes nothing.
    if (_playingCapsule || !_capsuleQueue.empty()) playNextCapsule();
}

// --- buffs --------------------------------------------------------------------------------------------------

const char* BlockGameCutScene::getBuffImage(const BlockGame::BuffType& buff) {
    switch (buff) {
        case BlockGame::BUFF_FIRECRACKER: return "block_game_bloack_firework.png";
        case BlockGame::BUFF_BOMB: return "block_game_bloack_bomb.png";
        default: return "";
    }
}

// The capsule queue and _playingCapsule stay untouched here, so capsules asked for during a
// synergy scene start at once unless a capsule scene is still marked as playing.
void BlockGameCutScene::playBuffSynergy(const BlockGame::BuffSynergyType& synergy) {
    showGroups(false, false);
    // Both buffs start as firecrackers, so a case sets just the one that differs: firecracker with
    // bomb changes the second, bomb with firecracker the first.
    BlockGame::BuffType first = BlockGame::BUFF_FIRECRACKER;
    BlockGame::BuffType second = BlockGame::BUFF_FIRECRACKER;
    bool known = true;
    switch (synergy) {
        case BlockGame::BUFF_SYNERGY_FIRECRACKER_FIRECRACKER: break;
        case BlockGame::BUFF_SYNERGY_FIRECRACKER_BOMB: second = BlockGame::BUFF_BOMB; break;
        case BlockGame::BUFF_SYNERGY_BOMB_FIRECRACKER: first = BlockGame::BUFF_BOMB; break;
        default: known = false; break;
    }
    if (known) {
        if (_synergyItem1) _synergyItem1->setTexture(getBuffImage(first));
        if (_synergyItem2) _synergyItem2->setTexture(getBuffImage(second));
    } else {
        GAME_FAILED_CHECK("invalid BuffSynergyType.");
    }
    runTimeline(kSynergyTimeline);
}

void BlockGameCutScene::playMegaBomb() {
    showGroups(false, false);
    runTimeline(kMegaBombTimeline);
}

void BlockGameCutScene::showGroups(bool block, bool reward) {
    if (_nodeBlock) _nodeBlock->setVisible(block);
    if (_nodeReward) _nodeReward->setVisible(reward);
}

bool BlockGameCutScene::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_block", _nodeBlock)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_reward", _nodeReward)) return true;
    for (int kind = 0; kind < BlockGame::kPlainBlockKinds; ++kind) {
        if (UI_BIND_MEMBER(target, memberName, node, kBlockPictureNames[kind], _blockPictures[kind])) return true;
    }
    if (UI_BIND_MEMBER(target, memberName, node, "sp_reward_block", _rewardBlock)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_synergy_item_1", _synergyItem1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_synergy_item_2", _synergyItem2)) return true;
    return false;
}
