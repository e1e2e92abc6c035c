// Capsules count the seconds they are not paused and go after six, boxes take one removal, and the
// bonus label shows the points just earned.
#include <gtest/gtest.h>

#include "BlockGame/BlockGameBonus.h"
#include "BlockGame/BlockGameBox.h"
#include "BlockGame/BlockGameCapsule.h"
#include "UI/LayoutFile.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/BlockGame/BoardFixture.h"
#include "tests/support/NodeReads.h"

namespace {

// Drives block game capsules on a dealt board, either by calling update_remain_time with chosen
// tick lengths or by stepping frames so that the scheduler makes the calls. The fixture places one
// block capsule at row 2, column 2 and holds a counted reference to it, so its life state and
// parent can still be read after the board has dropped it. The board creates, pauses and looks up
// the capsules, while each capsule keeps its own count and state. The box and bonus label tests at
// the end need only the plain board fixture.
class BlockGameCapsuleLife : public testkit::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        deal({".....", ".....", ".....", ".....", "....."});
        _board->createCapsule(BlockGame::CAPSULE_BLOCK, engine::Vec2(), {2, 2}, block(2, 2));
        capsule = _board->getCapsuleBlock({2, 2});
    }
    void TearDown() override {
        // Let go before the base fixture tears down, so this reference does not keep the capsule
        // alive past its board.
        capsule = nullptr;
        BoardFixture::TearDown();
    }

    // Gives the running timeline or, when none runs, the last one that finished, so a short
    // timeline that has already ended still answers with its name.
    std::string timeline() const {
        engine::AnimationManager* manager = capsule->getAnimationManager();
        const char* running = manager->getRunningSequenceName();
        return running ? running : manager->getLastCompletedSequenceName();
    }
    // Compares the capsule itself, not just whether the cell holds one, so a different capsule in
    // the cell would count as gone.
    bool onBoard() const { return _board->getCapsuleBlock({2, 2}) == capsule.get(); }

    engine::RefPtr<BlockGameCapsule> capsule;
};

TEST_F(BlockGameCapsuleLife, WarnsAtTheFourthTickAndGoesAtTheSixthWhateverTimeATickReports) {
    // The lengths show that ticks are counted and their times are not summed: three ticks of 1.5
    // add up to 4.5 yet must not warn, and four of 0.999 add up to only 3.996 yet must.
    for (float tick : {1.f, 0.999f, 1.029f, 1.5f}) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        // The first round uses the capsule from SetUp; later rounds find the reference cleared and
        // place a new one in the same cell.
        if (!capsule) {
            _board->createCapsule(BlockGame::CAPSULE_BLOCK, engine::Vec2(), {2, 2}, block(2, 2));
            capsule = _board->getCapsuleBlock({2, 2});
        }
        for (int i = 0; i < 3; ++i) capsule->update_remain_time(tick);
        EXPECT_EQ(capsule->getLifeState(), BlockGameCapsule::LIFE_RUNNING);
        EXPECT_EQ(timeline(), "idle");
        capsule->update_remain_time(tick);
        EXPECT_EQ(capsule->getLifeState(), BlockGameCapsule::LIFE_WARNED);
        EXPECT_EQ(timeline(), "warning");
        capsule->update_remain_time(tick);
        EXPECT_TRUE(onBoard());
        capsule->update_remain_time(tick);
        EXPECT_EQ(capsule->getLifeState(), BlockGameCapsule::LIFE_EXPIRED);
        EXPECT_FALSE(_board->isExistCapsuleBlock({2, 2}));
        // Readable only because the fixture's reference outlives the board's.
        EXPECT_EQ(capsule->getParent(), nullptr);
        EXPECT_NE(block(2, 2), nullptr) << "its block stays";
        capsule = nullptr;
    }
}

// A device's frames rarely divide a second: the timer then fires a frame after each second, and its
// reported times add up to more than the calls it made.
TEST_F(BlockGameCapsuleLife, WarnsAfterFourAndGoesAfterSixSecondsWhateverTheFrameLength) {
    for (float frame : {1.f / 60.f, 0.017f, 0.0165f, 0.0343f}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        if (!capsule) {
            _board->createCapsule(BlockGame::CAPSULE_BLOCK, engine::Vec2(), {2, 2}, block(2, 2));
            capsule = _board->getCapsuleBlock({2, 2});
        }
        ASSERT_TRUE(capsule);
        double warnedAt = -1.;
        double goneAt = -1.;
        double now = 0.;
        // The ten second limit ends the loop if the capsule never leaves; goneAt then stays at -1
        // and the lower bound below fails.
        while (goneAt < 0. && now < 10.) {
            step(1, frame);
            now += frame;
            if (warnedAt < 0. && capsule->getLifeState() == BlockGameCapsule::LIFE_WARNED) warnedAt = now;
            if (!onBoard()) goneAt = now;
        }
        // each of its calls comes at most a frame after its second
        const double late = 1e-4;
        // With frames of 0.0343 the warning must fall between 4 and 4.1372 seconds and the removal
        // between 6 and 6.2058, each widened by late for the rounding of the summed frames.
        EXPECT_GE(warnedAt, 4. - late);
        EXPECT_LE(warnedAt, 4. * (1. + frame) + late);
        EXPECT_GE(goneAt, 6. - late);
        EXPECT_LE(goneAt, 6. * (1. + frame) + late);
        EXPECT_NE(block(2, 2), nullptr) << "its block stays";
        capsule = nullptr;
    }
}

TEST_F(BlockGameCapsuleLife, PausedSecondsDoNotCount) {
    for (int i = 0; i < 3; ++i) capsule->update_remain_time(1.f);
    _board->setCapsuleBlockPause(true);
    EXPECT_TRUE(capsule->isPaused());
    // These ten ticks would outlast the capsule if they counted. The count must stay at three, so
    // the next tick is the fourth and warns.
    for (int i = 0; i < 10; ++i) capsule->update_remain_time(1.f);
    EXPECT_EQ(capsule->getLifeState(), BlockGameCapsule::LIFE_RUNNING);
    _board->setCapsuleBlockPause(false);
    capsule->update_remain_time(1.f);
    EXPECT_EQ(capsule->getLifeState(), BlockGameCapsule::LIFE_WARNED);
    capsule->update_remain_time(1.f);
    EXPECT_TRUE(onBoard());
    capsule->update_remain_time(1.f);
    EXPECT_FALSE(onBoard());
}

TEST_F(BlockGameCapsuleLife, TheSchedulerTicksItOnceASecondAndANewCapsuleStartsPausedWhileTheBoardIsPaused) {
    // The checks fall between ticks: 3.8 seconds is after the third, 4.3 after the fourth, 5.8
    // after the fifth and 6.3 after the sixth.
    stepSeconds(3.8);
    EXPECT_EQ(capsule->getLifeState(), BlockGameCapsule::LIFE_RUNNING);
    stepSeconds(0.5);
    EXPECT_EQ(capsule->getLifeState(), BlockGameCapsule::LIFE_WARNED);
    stepSeconds(1.5);
    EXPECT_TRUE(onBoard());
    stepSeconds(0.5);
    EXPECT_FALSE(onBoard());

    // The only capsule has gone by now, so the pause must be remembered by the board itself for
    // the next capsule to start with it.
    _board->setCapsuleBlockPause(true);
    _board->createCapsule(BlockGame::CAPSULE_REWARD, engine::Vec2(), {1, 1}, block(1, 1));
    EXPECT_TRUE(_board->getCapsuleBlock({1, 1})->isPaused());
    stepSeconds(8);
    EXPECT_TRUE(_board->isExistCapsuleBlock({1, 1}));
}

TEST_F(BlockGameCapsuleLife, ASecondStartKeepsTheOneTimer) {
    // createCapsule has already started the timer, so this second start only leaves a log line.
    capsule->idle();
    EXPECT_TRUE(engineLogContains("updateRemainTime schedule Exist"));
    stepSeconds(6.3);
    EXPECT_FALSE(onBoard());
}

TEST_F(BlockGameCapsuleLife, ACapsuleOffABoardOnlyStopsWhenItExpires) {
    engine::RefPtr<BlockGameCapsule> loose = BlockGameCapsule::createByCCB(BlockGame::CAPSULE_REWARD, {0, 0});
    ASSERT_TRUE(loose);
    // Placed in the scene and started by hand instead of through createCapsule, so no board cell
    // refers to it. Expiry then changes its state but leaves it with its parent.
    scene()->addChild(loose.get());
    loose->idle();
    stepSeconds(6.3);
    EXPECT_EQ(loose->getLifeState(), BlockGameCapsule::LIFE_EXPIRED);
    EXPECT_EQ(loose->getParent(), scene());
}

TEST_F(BlockGameCapsuleLife, ABlockCapsuleHoldsAPlainKindAndARewardCapsuleAColour) {
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    // The kind is drawn at random, so twenty seeds give the range check and the picture check
    // different draws.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        BlockGameRandom::startGame(seed);
        BlockGameCapsule* kinds = BlockGameCapsule::createByCCB(BlockGame::CAPSULE_BLOCK, {0, 0});
        ASSERT_NE(kinds, nullptr);
        const int kind = kinds->getBlockType();
        ASSERT_GE(kind, 0);
        ASSERT_LT(kind, BlockGame::kPlainBlockKinds);
        kinds->showImage();
        for (int n = 1; n <= BlockGame::kPlainBlockKinds; ++n) {
            // Kinds count from zero and pictures from one: kind 2 shows spr_3 and hides the
            // others.
            EXPECT_EQ(testkit::shown(kinds, "spr_" + std::to_string(n)), n == kind + 1) << n;
        }
    }
    BlockGameCapsule* reward = BlockGameCapsule::createByCCB(BlockGame::CAPSULE_REWARD, {0, 0});
    EXPECT_EQ(reward->getBlockType(), BlockGame::BLOCK_NONE);
    EXPECT_FALSE(testkit::shown(reward, "node_reward"));
    // Set before showImage, which picks the picture by colour.
    reward->setRewardBlockType(COLOR_BLUE);
    reward->showImage();
    EXPECT_TRUE(testkit::shown(reward, "node_reward"));
    auto* picture = CommonUtil::getChildByName<engine::Sprite>(reward, "sp_reward_block");
    EXPECT_EQ(picture->getTexture(), textures->addImage("mark_block_blue_icon_01.png"));
}

TEST_F(BlockGameCapsuleLife, AnOpeningCopyPlaysOverItsBlockAndLeaves) {
    // The kind is otherwise random; fixing it lets the copy's kind and its picture spr_3 be
    // checked.
    capsule->setBlockType(BlockGame::BLOCK_PLAIN_3);
    _board->createCapsuleOpenEffect(capsule.get());
    BlockGameCapsule* opening = testkit::lastChildOf<BlockGameCapsule>(_board);
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->getPosition(), block(2, 2)->getPosition());
    EXPECT_EQ(opening->getBlockType(), BlockGame::BLOCK_PLAIN_3);
    EXPECT_TRUE(testkit::shown(opening, "spr_3"));
    // An empty list means that neither the copy nor the original is left among the board's
    // capsules.
    stepSeconds(0.6);
    EXPECT_TRUE(testkit::childrenOf<BlockGameCapsule>(_board).empty());
}

using BlockGameBoxAndBonus = testkit::BoardFixture;

TEST_F(BlockGameBoxAndBonus, ABoxOpensAndLeavesItsBlock) {
    engine::RefPtr<BlockGameBox> box = BlockGameBox::createByCCB({1, 2});
    ASSERT_TRUE(box);
    // A position gives the row first, then the column.
    EXPECT_EQ(box->getPos().col, 2);
    scene()->addChild(box.get());
    box->success();
    stepSeconds(0.5);
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(BlockGameBoxAndBonus, TheBonusLabelShowsAPlusAndThePointsWithSeparators) {
    BGBonus* bonus = LayoutFile::read<BGBonus>("block_game_ingame_bonus.ccbi", {{"BGBonus", BGBonusLoader::loader()}});
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(testkit::labelText(bonus, "lbl_score"), "");
    // Zero still gets its plus sign, and a million needs two separators.
    const std::pair<int, const char*> cases[] = {{1234, "+1,234"}, {0, "+0"}, {1000000, "+1,000,000"}};
    for (const auto& c : cases) {
        bonus->showScore(c.first);
        EXPECT_EQ(testkit::labelText(bonus, "lbl_score"), c.second);
        // Checked after every score: each call must start the timeline again, even while the last
        // run is still playing.
        EXPECT_STREQ(bonus->getAnimationManager()->getRunningSequenceName(), "Default Timeline");
    }
}

}  // namespace
