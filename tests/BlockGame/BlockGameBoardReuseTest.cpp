// The board shows its blocks, explosions and capsules again once they have gone: a node shown again looks
// exactly as one newly read from its file, carries nothing of its former use, and a node that anything
// still holds is never shown twice.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "BlockGame/BlockGameBlockExplode.h"
#include "BlockGame/BlockGameBox.h"
#include "BlockGame/BlockGameCapsule.h"
#include "engine/base/RefPtr.h"
#include "engine/sprites/Sprite.h"
#include "tests/BlockGame/BoardFixture.h"

namespace {

using BlockGame::BlockPos;

// Everything a timeline or the game may change, of the node and all below it; the root's place is the
// board's to give.
void describe(const engine::Node* node, bool root, std::ostringstream& out) {
    // Writes the node before its children, in their order, so two trees give the same text only if
    // their structure and order agree as well.
    out << node->getName() << (node->isVisible() ? " shown" : " hidden");
    // The root's place is left out because a node on the board has been positioned there while the
    // freshly read one it is compared with has not.
    if (!root) out << " at " << node->getPosition().x << "," << node->getPosition().y;
    // The cast makes the opacity print as a number; a byte-sized value would otherwise be written
    // as a character.
    out << " scale " << node->getScaleX() << "," << node->getScaleY() << " turned " << node->getRotation()
        << " opacity " << static_cast<int>(node->getOpacity());
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) out << " picture " << sprite->getTexture();
    // The brackets keep the nesting in the text, so a child and a sibling with the same values are
    // told apart.
    out << " [";
    for (const engine::Node* child : node->getChildren()) describe(child, false, out);
    out << "] ";
}

// Turns a whole tree into one string, so that a failed comparison prints both states and shows
// which value was carried over.
std::string looks(const engine::Node* node) {
    std::ostringstream out;
    describe(node, true, out);
    return out.str();
}

class BlockGameBoardReuse : public testkit::BoardFixture {
protected:
    // Null stands for no explosion as well as for more than one, so a non-null result proves that
    // the layer holds exactly this node.
    engine::Node* onlyExplosion() const {
        const std::vector<engine::Node*>& effects = _board->getExplodeLayer()->getChildren();
        return effects.size() == 1 ? effects.front() : nullptr;
    }
};

// The two firework kinds are the ones the board shows with an additional chain explosion attached.
bool isFirework(BlockGame::BuffExplodeType kind) {
    return kind == BlockGame::BUFF_EXPLODE_FIREWORK_X || kind == BlockGame::BUFF_EXPLODE_FIREWORK_Y;
}

// What the board shows for the kind at chain 0, read anew.
BlockGameBlockExplode* newlyRead(BlockGame::BuffExplodeType kind) {
    BlockGameBlockExplode* effect = BlockGameBlockExplode::createByCCB();
    if (!effect) return nullptr;
    // No buff means an ordinary chain explosion, here the one for chain 0.
    if (kind == BlockGame::BUFF_EXPLODE_NONE) {
        effect->explode(0);
        return effect;
    }
    effect->explodeBuff(kind);
    if (!isFirework(kind)) return effect;
    // A firework carries a second explosion as its child. The expected tree needs it too, and a
    // bomb shown after a firework must have lost it.
    if (BlockGameBlockExplode* chain = BlockGameBlockExplode::createByCCB()) {
        chain->explode(0);
        effect->addChild(chain);
    }
    return effect;
}

TEST_F(BlockGameBoardReuse, AnExplosionShownAgainStartsAsANewOne) {
    struct Case {
        const char* name;
        BlockGame::BuffExplodeType before;
        BlockGame::BuffExplodeType after;
    };
    // The kinds change between the two uses so that leftovers would show: a bomb's pictures in a
    // chain, or a firework's attached chain in a bomb. The pairs of the same kind check that a
    // finished timeline starts over.
    const Case cases[] = {
        {"a chain after a chain", BlockGame::BUFF_EXPLODE_NONE, BlockGame::BUFF_EXPLODE_NONE},
        {"a chain after a bomb", BlockGame::BUFF_EXPLODE_BOMB, BlockGame::BUFF_EXPLODE_NONE},
        {"a bomb after a firework and its chain", BlockGame::BUFF_EXPLODE_FIREWORK_X, BlockGame::BUFF_EXPLODE_BOMB},
        {"a firework after a firework", BlockGame::BUFF_EXPLODE_FIREWORK_Y, BlockGame::BUFF_EXPLODE_FIREWORK_Y},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deal({".....", ".....", ".....", ".....", "....."});
        step();
        block(2, 2)->setExplodeBuffType(c.before);
        // The explosion is in the layer as soon as the block is removed, so it can be fetched
        // without a frame between.
        _board->removeBlockAt({2, 2});
        engine::Node* former = onlyExplosion();
        ASSERT_NE(former, nullptr);
        // played to its end: its pictures grown, faded and hidden
        stepSeconds(1);
        ASSERT_EQ(onlyExplosion(), nullptr);

        // Another cell than the first one, so a place kept from the former use would fail the
        // position check below.
        block(1, 1)->setExplodeBuffType(c.after);
        _board->removeBlockAt({1, 1});
        engine::Node* again = onlyExplosion();
        ASSERT_NE(again, nullptr);
        // The same pointer proves the reuse. Without this check a board that read a new node each
        // time would pass the comparison of looks trivially.
        EXPECT_EQ(again, former) << "shown again, not read again";
        // The middle of cell {1, 1}: one whole cell of 56 by 46 plus half a cell, 28 and 23, which
        // gives 84 and 69.
        EXPECT_EQ(again->getPosition(), engine::Vec2(56 + 28, 46 + 23));
        BlockGameBlockExplode* fresh = newlyRead(c.after);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(looks(again), looks(fresh));
        // Lets this explosion finish as well, so that the next case does not meet it in the layer.
        stepSeconds(1);
    }
}

TEST_F(BlockGameBoardReuse, ABlockShownAgainHasNoFormerGlowExplosionOrBox) {
    deal({".....", ".....", "..2..", ".....", "....."});
    step();
    BGBlock* former = block(2, 2);
    // The block collects everything that could stick to it, a glow, a firework and a box, before
    // it is removed.
    former->activeBox();
    former->setExplodeBuffType(BlockGame::BUFF_EXPLODE_FIREWORK_X);
    _board->createBox({2, 2}, former);
    // the box takes the first removal and opens; the second takes the block with the opening box on it
    _board->removeBlockAt({2, 2});
    // The box absorbed the first removal, so the same block is still in its cell.
    EXPECT_EQ(block(2, 2), former);
    _board->removeBlockAt({2, 2});
    ASSERT_EQ(block(2, 2), nullptr);
    step();

    _board->fillBlanksWithoutMatch(0.f);
    step();
    // The first number is the row and the second the column. With {2, 2} empty, the blocks above
    // it move down one row and the new block enters at {0, 2}.
    BGBlock* again = block(0, 2);
    ASSERT_EQ(again, former) << "the refill shows the block that went";
    EXPECT_EQ(again->getExplodeBuffType(), BlockGame::BUFF_EXPLODE_NONE);
    EXPECT_FALSE(_board->isExistBoxBlock({0, 2}));
    // The refill chooses the type, so the block to compare with is made from that same type;
    // otherwise a different picture would fail the test.
    BGBlock* fresh = BGBlock::createByCCB(again->getType(), {0, 2});
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(looks(again), looks(fresh));
}

TEST_F(BlockGameBoardReuse, ABlockStillHeldIsNeverShownTwice) {
    deal({".....", ".....", ".....", ".....", "....."});
    step();
    // This reference outlives the removal from the board. As long as it exists the block is not
    // free, and the refill at {0, 0} has to bring another one.
    engine::RefPtr<BGBlock> held(block(4, 0));
    _board->removeBlockAt({4, 0});
    step();
    _board->fillBlanksWithoutMatch(0.f);
    step();
    ASSERT_NE(block(0, 0), nullptr);
    EXPECT_NE(block(0, 0), held.get());
    // The held block stays off the board and was not attached anywhere else by the refill.
    EXPECT_EQ(held->getParent(), nullptr);

    // The plain pointer holds no reference and serves only for the comparison at the end, after
    // the reset has let the block go.
    BGBlock* released = held.get();
    held.reset();
    // Clearing a cell in the next column makes room for one more block, which enters at {0, 1}.
    _board->removeBlockAt({4, 1});
    step();
    _board->fillBlanksWithoutMatch(0.f);
    step();
    EXPECT_EQ(block(0, 1), released) << "once let go it is shown again";
}

TEST_F(BlockGameBoardReuse, ACapsuleShownAgainStartsItsLifeAndPicturesAnew) {
    deal({".....", ".....", ".....", ".....", "....."});
    step();
    _board->createCapsule(BlockGame::CAPSULE_REWARD, engine::Vec2(), {2, 2}, block(2, 2));
    BlockGameCapsule* former = _board->getCapsuleBlock({2, 2});
    ASSERT_NE(former, nullptr);
    // Gives the capsule a reward other than the COLOR_ALL of a new one, so a reward carried over
    // would show in the later check.
    former->setRewardBlockType(COLOR_BLUE);
    // its opening copy shows the reward, then leaves; the capsule warns, then its block is taken
    _board->createCapsuleOpenEffect(former);
    // Time is passed directly to the capsule: four ticks of one second bring it to the warning but
    // not to its end, so it leaves the board with its life partly used.
    for (int tick = 0; tick < 4; ++tick) former->update_remain_time(1.f);
    ASSERT_EQ(former->getLifeState(), BlockGameCapsule::LIFE_WARNED);
    stepSeconds(1);
    _board->removeBlockAt({2, 2});
    step();

    // Two capsules are created because the former node may come back as either of them. The checks
    // below therefore accept both and demand the state of a new capsule from both.
    _board->createCapsule(BlockGame::CAPSULE_REWARD, engine::Vec2(), {1, 1}, block(1, 1));
    _board->createCapsule(BlockGame::CAPSULE_REWARD, engine::Vec2(), {3, 3}, block(3, 3));
    BlockGameCapsule* again = _board->getCapsuleBlock({1, 1});
    BlockGameCapsule* other = _board->getCapsuleBlock({3, 3});
    ASSERT_NE(again, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(again == former || other == former) << "shown again, not read again";
    for (BlockGameCapsule* capsule : {again, other}) {
        EXPECT_EQ(capsule->getLifeState(), BlockGameCapsule::LIFE_RUNNING);
        EXPECT_EQ(capsule->getRewardBlockType(), COLOR_ALL);
        EXPECT_FALSE(capsule->isPaused());
    }
    EXPECT_EQ(looks(again), looks(other)) << "both as new";
    BlockGameCapsule* fresh = BlockGameCapsule::createByCCB(BlockGame::CAPSULE_REWARD, {0, 0});
    ASSERT_NE(fresh, nullptr);
    // A capsule just read has to be set idling before its looks can be compared with those on the
    // board.
    fresh->idle();
    EXPECT_EQ(looks(again), looks(fresh));
    // a whole life again: warned at the fourth tick, gone at the sixth
    for (int tick = 0; tick < 4; ++tick) again->update_remain_time(1.f);
    EXPECT_EQ(again->getLifeState(), BlockGameCapsule::LIFE_WARNED);
    // Four ticks and two more make a full life of six. Had the four ticks of the former use been
    // kept, the capsule would have gone at the second tick of this life, before the warning was
    // checked.
    for (int tick = 0; tick < 2; ++tick) again->update_remain_time(1.f);
    EXPECT_FALSE(_board->isExistCapsuleBlock({1, 1}));
}

}  // namespace
