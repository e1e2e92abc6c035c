// The crane game's loop on the in-game screen: the crane's slide and turn, the drops per column visit,
// the forced drop, the clock and the drops-left displays, combos, bonus points, the mission gauge, crane
// levels, the end, and the record.
#include <gtest/gtest.h>

#include <string>

#include "BlockGame/BlockGameBonus.h"
#include "BlockGame/BlockGameClockIcon.h"
#include "BlockGame/BlockGameSupportToyArea.h"
#include "Frame/STR.h"
#include "Util/CommonUtil.h"
#include "engine/core/TimeSource.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "tests/BlockGame/BlockGamePlayFixture.h"
#include "tests/support/NodeReads.h"

namespace {

using block_play_test::kBlueCat;
using block_play_test::rules;

// The rules with one value replaced: `from` must occur in them.
std::string rulesWith(const std::string& from, const std::string& to) {
    std::string text = rules();
    // Replaces the first match only. If the text is absent, find returns npos and replace throws
    // std::out_of_range, so a changed rule text fails the test instead of running it on unchanged
    // rules. Spacing inside the JSON has to match too.
    text.replace(text.find(from), from.size(), to);
    return text;
}

int64_t nowMicros() { return engine::TimeSource::getInstance()->getMonotonicMicros(); }
// Rounds to the nearest millisecond: 1499 microseconds give 1 and 1500 give 2.
int64_t millisSince(int64_t startMicros) { return (nowMicros() - startMicros + 500) / 1000; }

// openScreen() shows the screen with the crane and clock waiting, while startGame() sets them
// going. Tests of displays or points use the first and call the screen's methods directly; tests
// of drops use the second, place the crane with craneOver(), tap, and settle() before the next
// tap.
class GameLoopTest : public block_play_test::PlayFixture {
protected:
    BlockGameClockIcon* clock() const { return CommonUtil::getChildByName<BlockGameClockIcon>(screen, "ccb_clock_icon"); }
    // Reads the preferred size, since the gauge is a nine-slice sprite whose length is set through
    // it.
    float gaugeWidth() const {
        return CommonUtil::getChildByName<engine::Scale9Sprite>(screen, "sp_time_gauge")->getPreferredSize().width;
    }
    // A drop where the crane is now.
    bool tap() { return screen->onTouchBegan(nullptr, nullptr); }
};

TEST_F(GameLoopTest, TheCraneOvershootsABoundByOneFrameThenTurns) {
    ASSERT_NE(startGame(), nullptr);
    engine::Node* crane = screen->getCraneNode();
    // One frame moves the crane by about 1.67, so 223.5 becomes 225.17, past the bound. The second
    // frame puts it exactly on the bound, and only the third moves it back to the left.
    crane->setPositionX(223.5f);
    step();
    EXPECT_NEAR(crane->getPositionX(), 225.17f, 0.01f);
    step();
    EXPECT_FLOAT_EQ(crane->getPositionX(), BlockGameUI::kCraneMaxX);
    step();
    EXPECT_LT(crane->getPositionX(), BlockGameUI::kCraneMaxX);
}

TEST_F(GameLoopTest, TheCraneWaitsForTheStartAtTheLeft) {
    ASSERT_NE(openScreen(), nullptr);
    step(30);
    EXPECT_FLOAT_EQ(screen->getCraneNode()->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(screen->getRemainTime(), 30.f);
    EXPECT_EQ(screen->getLeftCount(), 12);
}

TEST_F(GameLoopTest, DropsLeftTurnRedBelowSix) {
    ASSERT_NE(openScreen(), nullptr);
    auto* label = CommonUtil::getChildByName<engine::Label>(screen, "lbl_left_cnt");
    struct Case {
        int left;
        const char* shown;
        engine::Color3B color;
    };
    // Six is the last white value and five the first red one. 1234 covers the thousands comma,
    // which has no effect on the colour.
    for (const Case& c : {Case{6, "6", {255, 255, 255}}, Case{5, "5", {255, 80, 80}}, Case{1234, "1,234", {255, 255, 255}}}) {
        SCOPED_TRACE(c.left);
        screen->setLeftCount(c.left);
        EXPECT_EQ(label->getString(), c.shown);
        EXPECT_EQ(label->getColor(), c.color);
    }
}

TEST_F(GameLoopTest, TheClockHurriesFromTenSecondsAndTheGaugeFollowsTheTimeLeft) {
    struct Case {
        const char* rules;
        float elapsed;
        BlockGameClockIcon::AnimType clock;
        float gaugeShare;
    };
    // Kept in a named string because Case holds only a pointer to the text; a temporary would be
    // gone before openScreen() reads it.
    const std::string noLimit = rulesWith(R"("limit": 30)", R"("limit": 0)");
    // Of 30 seconds, 20 elapsed leave exactly 10, which already hurries, and 19.99 leave 10.01,
    // which does not. The gauge then measures 150 / 3 = 50 and 150 x 10.01 / 30 = 50.05. With a
    // limit of 0 it is empty from the start.
    for (const Case& c : {Case{rules(), 20.f, BlockGameClockIcon::ANIM_HURRY, 1.f / 3.f},
                          Case{rules(), 19.99f, BlockGameClockIcon::ANIM_IDLE, 10.01f / 30.f},
                          Case{noLimit.c_str(), 0.f, BlockGameClockIcon::ANIM_IDLE, 0.f}}) {
        SCOPED_TRACE(c.elapsed);
        ASSERT_NE(openScreen(c.rules), nullptr);
        const float full = 150.f;
        EXPECT_FLOAT_EQ(gaugeWidth(), c.gaugeShare == 0.f ? 0.f : full);
        if (c.elapsed > 0.f) screen->update_remain_time(c.elapsed);
        EXPECT_EQ(clock()->getAnim(), c.clock);
        EXPECT_NEAR(gaugeWidth(), full * c.gaugeShare, 0.01f);
    }
}

TEST_F(GameLoopTest, ComboPointsStartAtTheSecondPassAndStayAtTheLastEntry) {
    ASSERT_NE(openScreen(), nullptr);
    const int64_t comboPoints[] = {0, 20, 30, 30, 30};
    int64_t score = 0;
    int64_t comboTotal = 0;
    for (int pass = 1; pass <= 5; ++pass) {
        SCOPED_TRACE(pass);
        // The combo is raised before the points are paid, because the pass number picks the combo
        // points. Pass 1 pays 20 + 0, pass 2 pays 20 + 20, and passes 3 to 5 pay 20 + 30, for 210
        // in total.
        screen->addCombo();
        screen->setBonusScore(20, false, false);
        score += 20 + comboPoints[pass - 1];
        comboTotal += comboPoints[pass - 1];
        EXPECT_EQ(screen->getTotalScore(), score);
        EXPECT_EQ(screen->getGameRecord().totalComboScore, comboTotal);
        EXPECT_EQ(screen->getGameRecord().totalComboCount, pass);
    }
    // Five passes of 20: combo points are kept in their own total and not counted here.
    EXPECT_EQ(screen->getGameRecord().totalBonusScore, 100);
    // The combo still stands at five passes and would add 30, so a gain of exactly 1000 shows that
    // the flag turns it off. A bonus of 0 likewise adds nothing, combo or not.
    screen->setBonusScore(1000, true, false);
    EXPECT_EQ(screen->getTotalScore(), score + 1000) << "a reward capsule pays no combo points";
    screen->setBonusScore(0, false, false);
    EXPECT_EQ(screen->getTotalScore(), score + 1000);
}

TEST_F(GameLoopTest, AFullMissionRewardsItsBlocksAndCarriesTheOverflow) {
    // The team is set before the screen opens, because the mission colour comes from it: blue
    // here, red with the bears of the next test.
    for (int slot = 0; slot < 3; ++slot) BlockGameMgr::instance()->setLobbySlotToyActionId(slot, kBlueCat);
    ASSERT_NE(openScreen(), nullptr);
    EXPECT_EQ(screen->getMissionColor(), COLOR_BLUE);
    EXPECT_EQ(testkit::labelText(screen, "lbl_mission_level"), "Mission 1");
    screen->addMissionGauge(3);
    EXPECT_EQ(screen->getMissionLevel(), 2);
    EXPECT_FLOAT_EQ(screen->getMissionGauge(), 5.f);
    EXPECT_EQ(screen->getTakeBlockCount(COLOR_BLUE), 2);
    EXPECT_EQ(testkit::labelText(screen, "lbl_mission_level"), "MISSION.2");
    const float full = 100.f;
    // The bar grows in height and is measured against the new level's target: 5 of 60 gives 100 x
    // 5 / 60, about 8.33.
    EXPECT_NEAR(CommonUtil::getChildByName<engine::Scale9Sprite>(screen, "sp_mission_gauge")->getPreferredSize().height,
                full * 5.f / 60.f, 0.01f);
}

TEST_F(GameLoopTest, TheMissionColoursBonusRaisesGaugeGains) {
    for (int slot = 0; slot < 3; ++slot) BlockGameMgr::instance()->setLobbySlotToyActionId(slot, block_play_test::kRedBear1);
    ASSERT_NE(openScreen(), nullptr);
    ASSERT_EQ(screen->getMissionColor(), COLOR_RED);
    screen->addMissionGauge(1);
    EXPECT_FLOAT_EQ(screen->getMissionGauge(), 10.f * 1.3f);  // three red bears of 10 %
}

TEST_F(GameLoopTest, TwoDropsPerColumnVisitAndTheThirdWaitsForTheNextColumn) {
    ASSERT_NE(startGame(), nullptr);
    craneOver(2);
    ASSERT_TRUE(tap());
    EXPECT_EQ(screen->getLeftCount(), 11);
    ASSERT_TRUE(settle());
    // Checked after each settle, because a crane that had moved on would be in a new visit with
    // two fresh drops, and the third tap would then count.
    ASSERT_EQ(screen->getCraneColumn(), 2);
    ASSERT_TRUE(tap());
    EXPECT_EQ(screen->getLeftCount(), 10);
    ASSERT_TRUE(settle());
    ASSERT_EQ(screen->getCraneColumn(), 2);
    EXPECT_TRUE(tap()) << "claimed, and ignored";
    EXPECT_EQ(screen->getLeftCount(), 10);
    // Touches are not locked, so the third tap was refused by the limit for the column visit and
    // not because a drop was still running.
    EXPECT_FALSE(screen->isTouchLocked());
    EXPECT_EQ(screen->getGameRecord().totalCraneCount, 2);
}

TEST_F(GameLoopTest, ARunOutClockDropsAsSoonAsTheCraneEntersAFreshColumn) {
    ASSERT_NE(startGame(), nullptr);
    craneOver(1);
    for (int drop = 0; drop < 2; ++drop) {
        ASSERT_TRUE(tap());
        ASSERT_TRUE(settle());
    }
    ASSERT_EQ(screen->getCraneColumn(), 1);
    // 31 seconds use up the limit of 30 at once. The count stays at 10 because this column's two
    // drops are spent, so the forced drop has to wait for another column.
    screen->update_remain_time(31.f);
    EXPECT_EQ(screen->getLeftCount(), 10);
    // Caps the wait at 120 frames, so that a forced drop that never comes fails the checks below
    // instead of looping for ever.
    int frames = 0;
    while (screen->getLeftCount() == 10 && frames++ < 120) step();
    EXPECT_EQ(screen->getLeftCount(), 9);
    EXPECT_NE(screen->getCraneColumn(), 1);
}

TEST_F(GameLoopTest, TheLastDropEndsTheGameHalfASecondAfterTheBoardSettles) {
    const std::string oneDrop = rulesWith(R"("default_count": 12)", R"("default_count": 1)");
    ASSERT_NE(startGame(oneDrop), nullptr);
    craneOver(3);
    ASSERT_TRUE(tap());
    EXPECT_EQ(screen->getLeftCount(), 0);
    // No drops are left, but the board is still moving. The game may end only after that, since
    // the last drop can still earn something, as the next test shows.
    EXPECT_FALSE(screen->isGameOver());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(screen->isGameOver());
    EXPECT_EQ(clock()->getAnim(), BlockGameClockIcon::ANIM_END);
    const float x = screen->getCraneNode()->getPositionX();
    step(30);
    EXPECT_FLOAT_EQ(screen->getCraneNode()->getPositionX(), x) << "the crane stops with the game";
    // A touch after the end is still claimed, but the crane count stays at 1.
    EXPECT_TRUE(tap());
    EXPECT_EQ(screen->getGameRecord().totalCraneCount, 1);
}

TEST_F(GameLoopTest, ACraneLevelWithExtraDropsKeepsAGameOfNoDropsLeftGoing) {
    std::string levelAtOnce = rulesWith(R"("default_count": 12)", R"("default_count": 1)");
    const std::string bronze = R"("BRONZE": {"condition": 1)";
    // Lowers the condition to 0 so that the level is reached with no capsules. The one drop brings
    // the count to 0, then the level raises it to 3, so extra drops must be granted before the
    // game checks for its end.
    levelAtOnce.replace(levelAtOnce.find(bronze), bronze.size(), R"("BRONZE": {"condition": 0)");
    ASSERT_NE(startGame(levelAtOnce), nullptr);
    craneOver(0);
    ASSERT_TRUE(tap());
    ASSERT_EQ(screen->getLeftCount(), 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen->getCraneLevel(), 1);
    EXPECT_EQ(screen->getLeftCount(), 3);
    EXPECT_FALSE(screen->isGameOver());
    EXPECT_TRUE(engineLogContains("craneLevel : 1, capsuleCnt : 0"));
    EXPECT_FLOAT_EQ(screen->getSupportToyArea()->getMissionBonusPercent(COLOR_BLUE), 0.05f);
}

TEST_F(GameLoopTest, EachDropsTimeIsCountedFromTheStartOfTheGame) {
    ASSERT_NE(startGame(), nullptr);
    // Taken as soon as the game starts. The second drop is compared with this same moment and not
    // with the first drop, so its time includes the first second and the settling.
    const int64_t start = nowMicros();
    craneOver(0);
    stepSeconds(1.0);
    ASSERT_TRUE(tap());
    const int64_t first = millisSince(start);
    ASSERT_TRUE(settle());
    stepSeconds(0.5);
    ASSERT_TRUE(tap());
    const int64_t second = millisSince(start);
    ASSERT_TRUE(settle());
    const auto& scores = screen->getGameRecord().scoreList;
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].touchInterval, first);
    EXPECT_EQ(scores[1].touchInterval, second);
    EXPECT_EQ(scores[0].craneScore + scores[0].bonusScore + scores[0].comboScore +
                  scores[1].craneScore + scores[1].bonusScore + scores[1].comboScore,
              screen->getTotalScore());
}

TEST_F(GameLoopTest, ADropsPointsPopUpOverTheCranesColumn) {
    ASSERT_NE(startGame(), nullptr);
    plainBoard();
    craneOver(2);
    ASSERT_TRUE(tap());
    // Columns count from 0 and the popups from 1, so column 2 uses bonus_3. The empty text in
    // bonus_2 rules out an index that is off by one.
    auto* popup = CommonUtil::getChildByName<BGBonus>(screen, "bonus_3");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(testkit::labelText(popup, "lbl_score"), "+10");
    EXPECT_EQ(testkit::labelText(CommonUtil::getChildByName<BGBonus>(screen, "bonus_2"), "lbl_score"), "");
    EXPECT_EQ(screen->getTotalScore(), 10);
}

TEST_F(GameLoopTest, TheRecordTakesTheScoreTheMissionsTheCraneAndTheWonBlocksInColourOrder) {
    ASSERT_NE(startGame(), nullptr);
    // Blue is added before red, yet the record must list red first, so the order comes from the
    // colour and not from when the blocks were won. Colours without blocks get no entry, which
    // leaves two.
    screen->addMissionBlock(COLOR_BLUE, 4);
    screen->addMissionBlock(COLOR_RED, 2);
    // Five billion does not fit in 32 bits, so a narrower type between the screen and the record
    // would change the score.
    screen->setBonusScore(5000000000LL, true, true);
    stepSeconds(2.0);
    // Hands the screen's totals to the manager, where the checks below read them. The play time is
    // in milliseconds: 2.0 seconds stepped give 2000.
    screen->saveRecord();
    const BlockGame::BlockGameRecord& record = BlockGameMgr::instance()->getGameRecord();
    EXPECT_EQ(record.totalScore, 5000000000LL);
    EXPECT_EQ(record.totalPlayTime, 2000);
    EXPECT_EQ(record.missionCount, 0);
    EXPECT_EQ(record.craneType, "NORMAL");
    ASSERT_EQ(record.blockList.size(), 2u);
    EXPECT_EQ(record.blockList[0].blockType, "RED");
    EXPECT_EQ(record.blockList[0].count, 2);
    EXPECT_EQ(record.blockList[1].blockType, "BLUE");
    EXPECT_EQ(record.blockList[1].count, 4);
    EXPECT_EQ(testkit::labelText(screen, "lbl_cnt_2"), "4");
}

}  // namespace
