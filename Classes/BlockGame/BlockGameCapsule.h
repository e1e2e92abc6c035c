#pragma once
// A capsule riding on a block that a refill created after every third chained match. It lives six
// counted seconds (it warns at the fourth), time paused while a drop resolves does not count; when its
// block is matched or taken the game screen pays its content: a plain kind whose blocks are all cleared,
// or a reward block of a colour.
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
template <class T>
class LayoutNodePool;

class BlockGameCapsule : public engine::Layer,
                         public engine::NodeLoaderListener,
                         public engine::MemberVariableAssigner,
                         public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "block_game_item_block_capsule.ccbi";
    static constexpr const char* kClassName = "BlockGameCapsule";
    static constexpr const char* kIdleTimeline = "idle";
    static constexpr const char* kWarningTimeline = "warning";
    static constexpr const char* kOpenTimeline = "open";
    // The lifetime in counted seconds, one per tick: warned at the fourth, gone at the sixth.
    static constexpr int kWarnAtSecond = 4;
    static constexpr int kExpireAtSecond = 6;
    static constexpr float kTickSeconds = 1.f;

    enum LifeState { LIFE_RUNNING = 0, LIFE_WARNED = 1, LIFE_EXPIRED = 2 };

    ENGINE_CREATE_FUNC(BlockGameCapsule)
    // A capsule of that type at pos, or null (no message) when the layout gives none.
    static BlockGameCapsule* createByCCB(BlockGame::CapsuleType type, BlockGame::BlockPos pos);
    // The same, a free capsule of the pool's when it has one.
    static BlockGameCapsule* createByCCB(LayoutNodePool<BlockGameCapsule>& pool, BlockGame::CapsuleType type,
                                         BlockGame::BlockPos pos);
    // The capsule as its file has it; null when the file gives none.
    static BlockGameCapsule* readLayout();

    // --- content --------------------------------------------------------------------------------------------
    // A block capsule draws its plain kind (0 to 4) here; any other type has kind -1.
    void setType(BlockGame::CapsuleType type);
    BlockGame::CapsuleType getType() const { return _type; }
    void setBlockType(BlockGame::BlockType kind) { _blockKind = kind; }
    BlockGame::BlockType getBlockType() const { return _blockKind; }
    void setRewardBlockType(COLOR_TYPE color) { _rewardColor = color; }
    COLOR_TYPE getRewardBlockType() const { return _rewardColor; }
    void setPos(BlockGame::BlockPos pos) { _pos = pos; }
    BlockGame::BlockPos getPos() const { return _pos; }

    // --- lifetime -------------------------------------------------------------------------------------------
    // Starts the one-second lifetime ticks and plays "idle"; a second start keeps the one timer (logged).
    void idle();
    // One tick counts one second unless paused, whatever dt the timer reports; the fourth warns, the
    // sixth takes it away.
    void update_remain_time(float dt);
    void setPause(bool paused) { _paused = paused; }
    bool isPaused() const { return _paused; }
    LifeState getLifeState() const { return _lifeState; }
    void warning();
    // Asks the board it sits on to take it away; its block stays. Nothing off a board.
    void remove();

    // --- opening --------------------------------------------------------------------------------------------
    // Shows the content, plays "open" and leaves its parent when that ends.
    void open();
    // A reward capsule shows its colour's block mark; a block capsule the picture of its kind.
    void showImage();
    // Where its block stands in the block's parent; (0, 0) without a block.
    engine::Vec2 getBlockPosition() const;

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    ~BlockGameCapsule() override;

protected:
    BlockGameCapsule() = default;

private:
    // A new capsule's state, of that type at pos; null stays null.
    static BlockGameCapsule* setUp(BlockGameCapsule* capsule, BlockGame::CapsuleType type, BlockGame::BlockPos pos);
    void onOpenEnded();

    BlockGame::CapsuleType _type = BlockGame::CAPSULE_NONE;
    BlockGame::BlockPos _pos;
    BlockGame::BlockType _blockKind = BlockGame::BLOCK_NONE;
    COLOR_TYPE _rewardColor = COLOR_ALL;
    LifeState _lifeState = LIFE_RUNNING;
    // The timer fires at 1 s or a frame later, so adding up its dt would age the capsule early.
    int _countedSeconds = 0;
    bool _paused = false;
    engine::Sprite* _kindPictures[BlockGame::kPlainBlockKinds] = {};
};

// Makes the layout class "BlockGameCapsule".
using BlockGameCapsuleLoader = LayoutLoader<BlockGameCapsule, engine::LayerLoader>;
