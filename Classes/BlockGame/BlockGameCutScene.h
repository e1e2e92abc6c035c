#pragma once
// The cut-scene layer of a game: capsule scenes one after another, the synergy popup and the mega bomb.
// A capsule scene asked for while one plays waits in the queue; it never cuts the running one.
#include <deque>
#include <vector>

#include "BlockGame/BlockGameTypes.h"
#include "Data/ColorType.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Sprite;
}
class BlockGameCapsule;

class BlockGameCutScene : public engine::Layer,
                          public engine::MemberVariableAssigner,
                          public engine::NodeLoaderListener,
                          public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "block_game_ingame_cut_scene.ccbi";
    static constexpr const char* kClassName = "BlockGameCutScene";
    static constexpr const char* kCapsuleTimeline = "capsule_cut_scene";
    static constexpr const char* kSynergyTimeline = "synergy_popup_scene";
    static constexpr const char* kMegaBombTimeline = "mega_bomb_scene";

    struct CapsuleCutSceneInfo {
        BlockGame::CapsuleType type = BlockGame::CAPSULE_NONE;
        BlockGame::BlockType blockType = BlockGame::BLOCK_NONE;
        COLOR_TYPE rewardColor = COLOR_ALL;
    };

    ENGINE_CREATE_FUNC(BlockGameCutScene)
    // A new scene, or null when the layout gives none.
    static BlockGameCutScene* createByCCB();

    // --- capsules -------------------------------------------------------------------------------------------
    // Queues one scene per non-null capsule; starts the first when none plays.
    void playCapsule(const std::vector<BlockGameCapsule*>& capsules);
    // The next queued scene; nothing when the queue is empty.
    void playNextCapsule();
    void playCapsuleRemove(const BlockGame::BlockType& blockType);
    // Also flies a won block of the colour from "node_block" on the running game screen.
    void playCapsuleReward(const COLOR_TYPE& color);
    bool isPlayingCapsule() const { return _playingCapsule; }
    std::size_t getQueuedCapsuleCount() const { return _capsuleQueue.size(); }

    // --- buffs ----------------------------------------------------------------------------------------------
    static const char* getBuffImage(const BlockGame::BuffType& buff);
    // The two buffs of synergy 0, 1 or 2, then "synergy_popup_scene"; another value is a failed check.
    void playBuffSynergy(const BlockGame::BuffSynergyType& synergy);
    void playMegaBomb();

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    BlockGameCutScene() = default;

private:
    void runCapsuleTimeline();
    void onCapsuleSceneEnded();
    void showGroups(bool block, bool reward);
    void flyWonBlock(COLOR_TYPE color);

    std::deque<CapsuleCutSceneInfo> _capsuleQueue;
    bool _playingCapsule = false;
    engine::Node* _nodeBlock = nullptr;
    engine::Node* _nodeReward = nullptr;
    engine::Sprite* _blockPictures[BlockGame::kPlainBlockKinds] = {};
    engine::Sprite* _rewardBlock = nullptr;
    engine::Sprite* _synergyItem1 = nullptr;
    engine::Sprite* _synergyItem2 = nullptr;
};

// Makes the layout class "BlockGameCutScene".
using BlockGameCutSceneLoader = LayoutLoader<BlockGameCutScene, engine::LayerLoader>;
