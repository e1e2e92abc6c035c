// The block's pictures, the explosion sizes, the crane, combo, crane-level panel and clock widgets, and the
// cut scenes with their capsule queue.
#include <gtest/gtest.h>

#include "BlockGame/BGCombo.h"
#include "BlockGame/BGCrane.h"
#include "BlockGame/BGCraneBonus.h"
#include "BlockGame/BGCraneBonusEffect.h"
#include "BlockGame/BlockGameBlock.h"
#include "BlockGame/BlockGameBlockExplode.h"
#include "BlockGame/BlockGameCapsule.h"
#include "BlockGame/BlockGameClockIcon.h"
#include "BlockGame/BlockGameCutScene.h"
#include "BlockGame/BlockGameRecords.h"
#include "UI/LayoutFile.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/support/GameTest.h"
#include "tests/support/NodeReads.h"

namespace {

// Checks what the block game's widgets show: which picture nodes are visible, which texture a
// sprite holds, what a label reads and which timeline plays. A test builds a widget from its
// layout file or its own factory, calls one play method, and reads the result either at once or
// after stepping long enough for a timeline to end. The cut scene tests extend the same fixture
// with one scene node and follow its queue of capsules from one timeline's end to the next one's
// start.
class BlockGameEffects : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
    }

    // Read as the game screen's layout places it: a sub-layout with its own timelines.
    template <class Widget, class Loader>
    Widget* widget(const char* file) {
        // The loader is registered under the widget's class name, so that the layout reader can
        // build that class. A failed read comes back as null and is not added to the scene, so
        // callers check it first.
        auto* node = LayoutFile::read<Widget>(file, {{Widget::kClassName, Loader::loader()}});
        if (node) scene()->addChild(node);
        return node;
    }

    // Falls back to the last finished timeline when none runs. A node without a manager gives a
    // readable marker, so the comparison fails with a message instead of following a null pointer.
    static std::string timelineOf(engine::Node* node) {
        engine::AnimationManager* manager = LayoutFile::animationManagerOf(node);
        if (!manager) return "<no manager>";
        const char* running = manager->getRunningSequenceName();
        return running ? running : manager->getLastCompletedSequenceName();
    }

    // The texture cache hands back the same texture for the same file, so comparing pointers tells
    // whether a sprite shows that picture.
    static engine::Texture2D* picture(const char* file) {
        return engine::Director::getInstance()->getTextureCache()->addImage(file);
    }
};

TEST_F(BlockGameEffects, ABlockShowsThePictureOfItsKindAndSpecialBlocksTheirMark) {
    BGBlock* block = BGBlock::createByCCB(BlockGame::BLOCK_PLAIN_1, {3, 1});
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getPos().row, 3);
    EXPECT_EQ(block->getExplodeBuffType(), BlockGame::BUFF_EXPLODE_NONE);
    for (int kind = 0; kind < BlockGame::kBlockKinds; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // One block goes through all the kinds in turn, so each change must also hide the picture
        // of the kind before.
        block->setType(static_cast<BlockGame::BlockType>(kind));
        for (int n = 1; n <= BlockGame::kBlockKinds; ++n) {
            EXPECT_EQ(testkit::shown(block, "spr_" + std::to_string(n)), n == kind + 1) << n;
        }
        // The special kinds come after the plain ones in the enum, so the firecracker and
        // everything above it carry the mark.
        EXPECT_EQ(testkit::shown(block, "node_buff_block"), kind >= BlockGame::BLOCK_FIRECRACKER);
    }
}

TEST_F(BlockGameEffects, ChainExplosionsGrowWithTheChainAndEverySweepPlaysItsOwn) {
    // The values sit on both sides of each change: 2 is the last of the first size, 3 to 5 give
    // the second, and from 6 on the third is kept, however long the chain.
    const std::pair<int, const char*> levels[] = {{0, "explode_lv1"}, {2, "explode_lv1"}, {3, "explode_lv2"},
                                                  {5, "explode_lv2"}, {6, "explode_lv3"}, {40, "explode_lv3"}};
    for (const auto& level : levels) {
        SCOPED_TRACE("level " + std::to_string(level.first));
        BlockGameBlockExplode* effect = BlockGameBlockExplode::createByCCB();
        ASSERT_NE(effect, nullptr);
        effect->explode(level.first);
        EXPECT_EQ(timelineOf(effect), level.second);
    }
    // The mega bomb has no timeline of its own here and shares explode_lv3 with the longest
    // chains. The cast value stands for a sweep outside the named ones.
    const std::pair<BlockGame::BuffExplodeType, const char*> sweeps[] = {
        {BlockGame::BUFF_EXPLODE_FIREWORK_X, "firework_ef_x"}, {BlockGame::BUFF_EXPLODE_FIREWORK_Y, "firework_ef_y"},
        {BlockGame::BUFF_EXPLODE_BOMB, "bomb_ef"}, {BlockGame::BUFF_EXPLODE_MEGABOMB, "explode_lv3"},
        {static_cast<BlockGame::BuffExplodeType>(7), ""}};
    for (const auto& sweep : sweeps) {
        SCOPED_TRACE(sweep.second);
        BlockGameBlockExplode* effect = BlockGameBlockExplode::createByCCB();
        effect->explodeBuff(sweep.first);
        EXPECT_EQ(timelineOf(effect), sweep.second);
    }
}

TEST_F(BlockGameEffects, TheCraneSlidesAtItsLevelAndATakeEndsInTheSlide) {
    auto* crane = widget<BGCrane, BGCraneLoader>("block_game_ingame_crane.ccbi");
    ASSERT_NE(crane, nullptr);
    // first is the timeline expected straight after play, then the one expected once a take has
    // had time to finish.
    struct Case {
        int level;
        BlockGame::CraneAnim anim;
        const char* first;
        const char* then;
    };
    // Level 0 uses the bare names and higher levels put theirs in front: a take at level 2 plays
    // lv2_success and ends in lv2. The same crane runs all the cases, so the last one also checks
    // the way back from lv3 to idle.
    const Case cases[] = {{0, BlockGame::CRANE_ANIM_SUCCESS, "success", "idle"},
                          {2, BlockGame::CRANE_ANIM_SUCCESS, "lv2_success", "lv2"},
                          {3, BlockGame::CRANE_ANIM_IDLE, "lv3", "lv3"},
                          {0, BlockGame::CRANE_ANIM_IDLE, "idle", "idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        crane->play(c.level, c.anim);
        EXPECT_EQ(timelineOf(crane), c.first);
        // Longer than the take's timeline, so the slide that follows has started; a slide asked
        // for directly must still be the same one.
        stepSeconds(0.55);
        EXPECT_EQ(timelineOf(crane), c.then);
    }
}

TEST_F(BlockGameEffects, TheComboShowsThenCountsThenClosesOneToTwoSecondsAfterTheLastCount) {
    auto* combo = widget<BGCombo, BGComboLoader>("block_game_ingame_combo.ccbi");
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isVisible());
    combo->showCount(3);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(timelineOf(combo), "show");
    EXPECT_EQ(testkit::labelText(combo, "combo_cnt"), "3");
    stepSeconds(0.5);
    // A count that comes while the combo is shown plays counting and does not repeat the opening.
    combo->showCount(1234);
    EXPECT_EQ(timelineOf(combo), "counting");
    EXPECT_EQ(testkit::labelText(combo, "combo_cnt"), "1,234");
    // The ticks run from the first showing and a new count does not restart them. At 1.8 seconds
    // one has passed since the last count, at 2.3 seconds two, so this combo closes about 1.5
    // seconds after its last count.
    stepSeconds(1.3);
    EXPECT_EQ(combo->getShownCount(), 1234) << "the first tick after the last count";
    stepSeconds(0.5);
    EXPECT_EQ(combo->getShownCount(), 0) << "the second tick closes it";
    EXPECT_EQ(timelineOf(combo), "close");
    // The count is already zero when closing begins, but the node stays visible until the close
    // timeline has ended.
    stepSeconds(0.5);
    EXPECT_FALSE(combo->isVisible());
    combo->showCount(1);
    EXPECT_EQ(timelineOf(combo), "show") << "a new chain shows again";
}

TEST_F(BlockGameEffects, TheClockDoesNotRestartWhatItPlays) {
    auto* clock = widget<BlockGameClockIcon, BlockGameClockIconLoader>("block_game_ingame_clock.ccbi");
    ASSERT_NE(clock, nullptr);
    clock->play(BlockGameClockIcon::ANIM_HURRY);
    stepSeconds(0.3);
    // Asked for again at 0.3 seconds. Left alone, the half-second timeline is over by the check at
    // 0.6; had it restarted, it would run until 0.8.
    clock->play(BlockGameClockIcon::ANIM_HURRY);
    stepSeconds(0.3);
    // Asks for the finished timeline directly, because timelineOf would also answer hurry while it
    // was still running.
    EXPECT_EQ(LayoutFile::animationManagerOf(clock)->getLastCompletedSequenceName(), "hurry")
        << "the half-second hurry ran once through";
    // A different timeline takes over at once.
    clock->play(BlockGameClockIcon::ANIM_END);
    EXPECT_STREQ(LayoutFile::animationManagerOf(clock)->getRunningSequenceName(), "end");
}

TEST_F(BlockGameEffects, TheCraneLevelPanelShowsItsBonusesAndItsFlashHidesWhenDone) {
    auto* panel = widget<BGCraneBonus, BGCraneBonusLoader>("block_game_ingame_crane_bonus.ccbi");
    auto* flash = widget<BGCraneBonusEffect, BGCraneBonusEffectLoader>("block_game_ingame_crane_bonus_effect.ccbi");
    ASSERT_TRUE(panel && flash);
    BlockGame::Crane crane;
    // The three bonuses are written differently: the score with a plus and separators, the crane
    // count with a plus, the buff as a bare percentage.
    crane.scoreBonus = 1500;
    crane.craneBonus = 2;
    crane.buffBonus = 10;
    panel->play(crane);
    flash->play();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(testkit::labelText(panel, "lbl_bonus_score"), "+1,500");
    EXPECT_EQ(testkit::labelText(panel, "lbl_bonus_count"), "+2");
    EXPECT_EQ(testkit::labelText(panel, "lbl_bonus_buff"), "10%");
    EXPECT_EQ(timelineOf(panel), "run");
    EXPECT_TRUE(flash->isVisible());
    // Longer than the flash's timeline, whose end hides the node.
    stepSeconds(0.6);
    EXPECT_FALSE(flash->isVisible());
}

// Puts one cut scene on the test's scene, for the tests that play capsules, buffs and synergies on
// it.
class BlockGameCutScenes : public BlockGameEffects {
protected:
    void SetUp() override {
        BlockGameEffects::SetUp();
        scene_ = BlockGameCutScene::createByCCB();
        ASSERT_NE(scene_, nullptr);
        scene()->addChild(scene_);
    }

    // Sets both the kind and the colour whatever the type; callers pass BLOCK_NONE or COLOR_ALL
    // for the one that type does not use. Setting the kind also replaces the one drawn at random
    // on creation.
    static BlockGameCapsule* capsule(BlockGame::CapsuleType type, BlockGame::BlockType kind, COLOR_TYPE colour) {
        BlockGameCapsule* made = BlockGameCapsule::createByCCB(type, {0, 0});
        made->setBlockType(kind);
        made->setRewardBlockType(colour);
        return made;
    }

    // Not owned here: the scene it was added to keeps it alive.
    BlockGameCutScene* scene_ = nullptr;
};

TEST_F(BlockGameCutScenes, CapsuleScenesPlayOneAfterAnotherAndOneAskedForMeanwhileWaits) {
    // The null entry is dropped. Of the two real capsules the first starts at once and no longer
    // counts as queued, which leaves one.
    scene_->playCapsule({capsule(BlockGame::CAPSULE_BLOCK, BlockGame::BLOCK_PLAIN_4, COLOR_ALL), nullptr,
                         capsule(BlockGame::CAPSULE_REWARD, BlockGame::BLOCK_NONE, COLOR_BLUE)});
    EXPECT_TRUE(testkit::shown(scene_, "node_block"));
    EXPECT_FALSE(testkit::shown(scene_, "node_reward"));
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(testkit::shown(scene_, "spr_" + std::to_string(n)), n == 4) << n;
    EXPECT_EQ(timelineOf(scene_), "capsule_cut_scene");
    EXPECT_EQ(scene_->getQueuedCapsuleCount(), 1u);

    // A capsule's scene lasts about two seconds, so at 1.5 the first still runs and a new request
    // must neither replace its picture nor jump the queue.
    stepSeconds(1.5);
    scene_->playCapsule({capsule(BlockGame::CAPSULE_BLOCK, BlockGame::BLOCK_PLAIN_1, COLOR_ALL)});
    EXPECT_EQ(scene_->getQueuedCapsuleCount(), 2u) << "queued behind, the running scene goes on";
    EXPECT_TRUE(testkit::shown(scene_, "spr_4"));

    // At 2.1 seconds the first scene has ended and the reward capsule has left the queue, so only
    // the late request still waits.
    stepSeconds(0.6);
    EXPECT_EQ(scene_->getQueuedCapsuleCount(), 1u);
    EXPECT_TRUE(testkit::shown(scene_, "node_reward"));
    EXPECT_FALSE(testkit::shown(scene_, "node_block"));
    auto* reward = CommonUtil::getChildByName<engine::Sprite>(scene_, "sp_reward_block");
    // The cut scene uses the big icon, where the capsule on the board uses the small one of the
    // same colour.
    EXPECT_EQ(reward->getTexture(), picture("mark_block_blue_big_icon_01.png"));

    stepSeconds(2.05);
    EXPECT_TRUE(testkit::shown(scene_, "spr_1"));
    // At 6.2 seconds the third scene is over too. With nothing left to start, the scene must stop
    // reporting that it plays.
    stepSeconds(2.05);
    EXPECT_FALSE(scene_->isPlayingCapsule());
    EXPECT_EQ(scene_->getQueuedCapsuleCount(), 0u);
}

TEST_F(BlockGameCutScenes, ABuffSceneOverACapsuleSceneLetsTheQueueGoOnAfterIt) {
    scene_->playCapsule({capsule(BlockGame::CAPSULE_BLOCK, BlockGame::BLOCK_PLAIN_2, COLOR_ALL),
                         capsule(BlockGame::CAPSULE_BLOCK, BlockGame::BLOCK_PLAIN_3, COLOR_ALL)});
    // Takes over the timeline while the first capsule's scene runs. That scene is not resumed:
    // when the bomb ends, the queue moves on to the second capsule.
    scene_->playMegaBomb();
    EXPECT_EQ(timelineOf(scene_), "mega_bomb_scene");
    stepSeconds(2.55);
    EXPECT_EQ(timelineOf(scene_), "capsule_cut_scene");
    EXPECT_TRUE(testkit::shown(scene_, "spr_3")) << "the second capsule's scene";
}

TEST_F(BlockGameCutScenes, TheSynergyPopupShowsItsTwoBuffs) {
    struct Case {
        BlockGame::BuffSynergyType synergy;
        const char* first;
        const char* second;
    };
    // The order matters, because all cases share one scene node: the last one sets no pictures and
    // so must still show those of the case before it.
    const Case cases[] = {
        {BlockGame::BUFF_SYNERGY_FIRECRACKER_FIRECRACKER, "block_game_bloack_firework.png", "block_game_bloack_firework.png"},
        {BlockGame::BUFF_SYNERGY_FIRECRACKER_BOMB, "block_game_bloack_firework.png", "block_game_bloack_bomb.png"},
        {BlockGame::BUFF_SYNERGY_BOMB_FIRECRACKER, "block_game_bloack_bomb.png", "block_game_bloack_firework.png"},
        // not a synergy of two: the pictures stay, the popup still runs
        {BlockGame::BUFF_SYNERGY_MEGABOMB, "block_game_bloack_bomb.png", "block_game_bloack_firework.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.synergy);
        // Cleared for each case, so that a message from an earlier one cannot answer for this one.
        engine::engineLog().clear();
        scene_->playBuffSynergy(c.synergy);
        EXPECT_EQ(CommonUtil::getChildByName<engine::Sprite>(scene_, "sp_synergy_item_1")->getTexture(), picture(c.first));
        EXPECT_EQ(CommonUtil::getChildByName<engine::Sprite>(scene_, "sp_synergy_item_2")->getTexture(), picture(c.second));
        EXPECT_EQ(timelineOf(scene_), "synergy_popup_scene");
        EXPECT_FALSE(testkit::shown(scene_, "node_block"));
        EXPECT_FALSE(testkit::shown(scene_, "node_reward"));
        // Checked both ways: the message must appear for the mega bomb and must be absent for the
        // real pairs.
        EXPECT_EQ(engineLogContains("invalid BuffSynergyType."), c.synergy == BlockGame::BUFF_SYNERGY_MEGABOMB);
    }
    EXPECT_STREQ(BlockGameCutScene::getBuffImage(static_cast<BlockGame::BuffType>(2)), "");
}

TEST_F(BlockGameCutScenes, WithoutItsTimelinesTheQueueStillEmpties) {
    // Made without a layout, so it has no timeline whose end could start the next capsule. The
    // whole queue must empty inside the playCapsule call, as no frame is stepped before the
    // checks.
    BlockGameCutScene* bare = BlockGameCutScene::create();
    bare->playCapsule({capsule(BlockGame::CAPSULE_BLOCK, BlockGame::BLOCK_PLAIN_2, COLOR_ALL),
                       capsule(BlockGame::CAPSULE_REWARD, BlockGame::BLOCK_NONE, COLOR_RED)});
    EXPECT_FALSE(bare->isPlayingCapsule());
    EXPECT_EQ(bare->getQueuedCapsuleCount(), 0u);
}

}  // namespace
