// The support toys beside the board: the team's colours, the gauge bonus per colour, the crane level's
// buff bonus, the counters of won blocks, the toys' figures, and a team without colours.
#include <gtest/gtest.h>

#include "BlockGame/BlockGameSupportToy.h"
#include "BlockGame/BlockGameSupportToyArea.h"
#include "Toy/Toy.h"
#include "UI/LayoutFile.h"
#include "tests/BlockGame/BlockGamePlayFixture.h"
#include "tests/support/NodeReads.h"

namespace {

using block_play_test::kBlueCat;
using block_play_test::kRedBear1;
using block_play_test::kRedBear2;

// Puts the support toy area on the scene without the game screen and checks what it makes of the
// team. The team comes from the lobby slots and block-toy records the base fixture stores in the
// manager, so a test that wants other records replaces them before initUI. The buff, counter and
// mission colour calls come after initUI, which finds the team's colours. Toys 1 and 2 are the red
// bears and toy 3 the blue cat.
class SupportToyAreaTest : public block_play_test::PlayFixture {
protected:
    // The area and the toys inside it are custom classes of the layout, so both loaders are handed
    // to the reader. The area comes back without its team: the test still has to call initUI.
    BlockGameSupportToyArea* readArea() {
        auto* read = LayoutFile::read<BlockGameSupportToyArea>(
            "block_game_ingame_support_area.ccbi", {{"BlockGameSupportToyArea", BlockGameSupportToyAreaLoader::loader()},
                                                    {"BlockGameSupportToy", BlockGameSupportToyLoader::loader()}});
        if (read) scene()->addChild(read);
        return read;
    }

    // Numbers run from 1 to 3 and stand for the lobby slots 0 to 2.
    static BlockGameSupportToy* toyOf(BlockGameSupportToyArea* area, int number) {
        return CommonUtil::getChildByName<BlockGameSupportToy>(area, "ccb_support_toy_" + std::to_string(number));
    }
};

TEST_F(SupportToyAreaTest, TwoRedBearsAndABlueCatGiveTwoColoursAndTheRedBonus) {
    BlockGameSupportToyArea* area = readArea();
    ASSERT_NE(area, nullptr);
    area->initUI();
    // The second red bear adds no entry, so three toys give two colours in slot order, and the
    // opening sequence is the one for two.
    EXPECT_EQ(area->getColorBlockTypes(), (std::vector<COLOR_TYPE>{COLOR_RED, COLOR_BLUE}));
    ASSERT_NE(area->getAnimationManager(), nullptr);
    EXPECT_STREQ(area->getAnimationManager()->getRunningSequenceName(), "open_2item");
    // The red gauge bonuses 10 and 5 add up to 15 percent, given as a fraction. The blue cat has
    // 0.
    EXPECT_FLOAT_EQ(area->getMissionBonusPercent(COLOR_RED), 0.15f);
    EXPECT_FLOAT_EQ(area->getMissionBonusPercent(COLOR_BLUE), 0.f);
    EXPECT_FLOAT_EQ(area->getMissionBonusPercent(COLOR_ALL), 0.f);
    EXPECT_EQ(testkit::labelText(area, "lbl_cnt_1"), "0");
    EXPECT_EQ(testkit::labelText(area, "lbl_cnt_2"), "0");

    // Each toy's label adds the buff to its own bonus: 10 + 5, 5 + 5 and 0 + 5.
    area->setCraneBuffBonus(5);
    const char* const shown[] = {"15%", "10%", "5%"};
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(testkit::labelText(toyOf(area, number), "lbl_bonus"), shown[number - 1]);
        EXPECT_EQ(testkit::labelText(toyOf(area, number), "lbl_bonus_active"), shown[number - 1]);
    }
    EXPECT_FLOAT_EQ(area->getMissionBonusPercent(COLOR_BLUE), 0.05f);
    // For a colour the buff counts once and not per toy: red is 10 + 5 + 5 = 20 percent, not the
    // 25 that the two red labels add up to.
    EXPECT_FLOAT_EQ(area->getMissionBonusPercent(COLOR_RED), 0.20f);
}

TEST_F(SupportToyAreaTest, WonBlocksShowOnTheirColoursCounterWithSeparators) {
    BlockGameSupportToyArea* area = readArea();
    ASSERT_NE(area, nullptr);
    area->initUI();
    // The counters follow the order of the team's colours, so blue is the second. The team has no
    // green, so its 7 must show nowhere, not even on the spare third counter.
    area->setTakeBlockCnt(COLOR_BLUE, 1234);
    area->setTakeBlockCnt(COLOR_GREEN, 7);
    EXPECT_EQ(testkit::labelText(area, "lbl_cnt_1"), "0");
    EXPECT_EQ(testkit::labelText(area, "lbl_cnt_2"), "1,234");
    EXPECT_EQ(testkit::labelText(area, "lbl_cnt_3"), "0");
}

TEST_F(SupportToyAreaTest, OnlyTheToysOfTheMissionColourLightUp) {
    BlockGameSupportToyArea* area = readArea();
    ASSERT_NE(area, nullptr);
    area->initUI();
    area->setActiveSupportToyBonusEffect(COLOR_BLUE);
    step();
    EXPECT_FALSE(testkit::shown(toyOf(area, 1), "sp_color_active"));
    EXPECT_FALSE(testkit::shown(toyOf(area, 2), "sp_color_active"));
    EXPECT_TRUE(testkit::shown(toyOf(area, 3), "sp_color_active"));
}

TEST_F(SupportToyAreaTest, EachOwnedToyStandsAsItsFigureAtItsLevel) {
    BlockGameSupportToyArea* area = readArea();
    ASSERT_NE(area, nullptr);
    area->initUI();
    const int levels[] = {3, 2, 1};
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        auto* holder = CommonUtil::getChildByName<engine::Node>(toyOf(area, number), "node_toy");
        ASSERT_NE(holder, nullptr);
        // Exactly one child is required: front() needs a child to return, and a second figure
        // would stand on top of the first.
        ASSERT_EQ(holder->getChildrenCount(), 1u);
        auto* figure = dynamic_cast<Toy*>(holder->getChildren().front());
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->getLevel(), levels[number - 1]);
    }
}

TEST_F(SupportToyAreaTest, ATeamWithoutRecordsHasNoColourAndDrawsNothing) {
    struct Case {
        const char* name;
        const char* toyInfoList;
    };
    for (const Case& c : {Case{"no block-toy record", "[]"},
                          Case{"toys without a static record", R"([
                              {"toy_id": 99, "toy_client_action_id": 501}, {"toy_id": 99, "toy_client_action_id": 502},
                              {"toy_id": 99, "toy_client_action_id": 503}])"}}) {
        SCOPED_TRACE(c.name);
        // This replaces the records from the set-up while the lobby slots keep their three ids, so
        // the team is still chosen but leads to no colour.
        BlockGameMgr::instance()->setBlockToy(testkit::json(c.toyInfoList));
        BlockGameSupportToyArea* area = readArea();
        ASSERT_NE(area, nullptr);
        area->initUI();
        EXPECT_TRUE(area->getColorBlockTypes().empty());
        EXPECT_TRUE(engineLogContains("Assert failed: m_colorBlockTypes is empty."));
        // The first draw after seed 7 is noted and the seed set again. If the colour call used a
        // draw, the next number would be the second of the sequence, which among 1000 values is
        // unlikely to equal the first.
        BlockGameRandom::startGame(7);
        const int next = BlockGameRandom::below(1000);
        BlockGameRandom::startGame(7);
        EXPECT_EQ(area->getRandomColorBlockType(), COLOR_ALL);
        EXPECT_EQ(BlockGameRandom::below(1000), next) << "an empty team must not use up a draw";
        EXPECT_FLOAT_EQ(area->getMissionBonusPercent(COLOR_RED), 0.f);
        area->removeFromParent();
    }
}

}  // namespace
