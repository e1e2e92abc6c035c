// What the result screen shows of the server's result: the achievement lines in their order, the won blocks
// and currencies, and a reward popup for each gold ticket among the first three rewards.
#include <gtest/gtest.h>

#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameResultUI.h"
#include "BlockGame/BlockGameRewardUI.h"
#include "Frame/STR.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"

namespace {

using testkit::json;

// Hands a server result to the game manager as JSON, opens the result screen on the running scene
// and reads back its label texts and which nodes are shown. The result is stored first because the
// screen is created and opened without being passed one. The manager and the scene are shared by
// the screens a test opens in turn, so a screen is removed before the next one is opened.
class BlockGameResultScreen : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        // The locale is set before the language info is loaded, as that call takes no argument;
        // the lines expected below are the English ones.
        STR::g_locale = "en";
        STR::setLocalLangInfo();
    }
    // Gives null when the screen cannot be created, so callers assert the pointer before they use
    // it.
    BlockGameResultUI* showResult(const char* result) {
        BlockGameMgr::instance()->setGameResult(json(result));
        BlockGameResultUI* screen = BlockGameResultUI::createByCCB();
        if (!screen) return nullptr;
        scene()->addChild(screen);
        screen->open();
        return screen;
    }
    // Popups are looked for under the result screen, not in the scene, so the count belongs to
    // this screen alone.
    static int rewardPopups(engine::Node* screen) {
        return static_cast<int>(testkit::childrenOf<BlockGameRewardUI>(screen).size());
    }
};

TEST_F(BlockGameResultScreen, AchievementLinesFillFromTheTopInTheirOrder) {
    struct Case {
        const char* label;
        const char* result;
        std::vector<std::string> lines;
        int popups;
    };
    // Lines come in the order missions, combos, crane level, and a NORMAL crane gives none.
    // Currency 6 is the gold ticket: at places 1 and 3 it makes one line but two popups, while at
    // place 4 it makes neither, which leaves the combo line alone.
    const Case cases[] = {
        {"nothing achieved", R"({"crane_level": "NORMAL"})", {}, 0},
        {"missions, combos and gold", R"({"mission_count": 2, "combo_count": 5, "crane_level": "GOLD"})",
         {"2 missions cleared", "5 combos", "Gold crane reached"}, 0},
        {"an unknown crane level has an empty name", R"({"crane_level": "PLATINUM"})", {" crane reached"}, 0},
        {"two gold tickets share a line, each its popup",
         R"({"crane_level": "NORMAL", "reward_list": [{"type": "CURRENCY", "id": 6, "value": 1},
             {"type": "CURRENCY", "id": 2, "value": 300}, {"type": "CURRENCY", "id": 6, "value": 1}]})",
         {"Gold ticket won"}, 2},
        {"a fourth reward's gold ticket is passed over",
         R"({"combo_count": 1, "crane_level": "NORMAL", "reward_list": [{"type": "CURRENCY", "id": 2, "value": 1},
             {"type": "CURRENCY", "id": 2, "value": 1}, {"type": "ITEM", "id": 5, "value": 1},
             {"type": "CURRENCY", "id": 6, "value": 1}]})",
         {"1 combos"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        BlockGameResultUI* screen = showResult(c.result);
        ASSERT_NE(screen, nullptr);
        // Nodes are numbered from 1 and the list from 0, hence n - 1 below. With two lines
        // expected, nodes 1 and 2 must be shown and the later ones hidden, so a gap or an extra
        // line fails.
        for (int n = 1; n <= BlockGameResultUI::kAchieveLines; ++n) {
            const bool expected = static_cast<std::size_t>(n) <= c.lines.size();
            const std::string line = "node_achieve_" + std::to_string(n);
            EXPECT_EQ(testkit::shown(screen, line), expected) << line;
            if (expected) {
                EXPECT_EQ(testkit::labelText(screen, "lbl_achieve_" + std::to_string(n)), c.lines[n - 1]);
            }
        }
        EXPECT_EQ(rewardPopups(screen), c.popups);
        screen->removeFromParent();
    }
}

TEST_F(BlockGameResultScreen, BlocksAndRewardsShowTheFirstThreeAndTheScoreItsSixtyFourBits) {
    BlockGameResultUI* screen = showResult(R"({"score": 5000000123, "crane_level": "NORMAL",
        "ranking": {"my_ranking": {"ranking": 12}},
        "block_list": [{"block_type": "RED", "count": 4}, {"block_type": "BLUE", "count": 2},
                       {"block_type": "GREEN", "count": 1}, {"block_type": "VIOLET", "count": 9},
                       {"block_type": "ORANGE", "count": 9}],
        "reward_list": [{"type": "CURRENCY", "id": 2, "value": 300}]})");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(testkit::labelText(screen, "lbl_score"), "5,000,000,123");
    EXPECT_EQ(testkit::labelText(screen, "lbl_rank"), "Rank 12");
    EXPECT_EQ(testkit::labelText(screen, "lbl_block_name_1"), "RED");
    EXPECT_EQ(testkit::labelText(screen, "lbl_block_cnt_1"), "x4");
    // GREEN takes the third place with a count of 1 although VIOLET and ORANGE have 9: the order
    // of the list decides, not the count.
    EXPECT_EQ(testkit::labelText(screen, "lbl_block_name_3"), "GREEN");
    EXPECT_TRUE(testkit::shown(screen, "node_block_3"));
    EXPECT_EQ(testkit::labelText(screen, "lbl_reward_cnt_1"), "x300");
    // The expected name comes from the same text table the game uses, so a reworded currency does
    // not break the test.
    EXPECT_EQ(testkit::labelText(screen, "lbl_reward_name_1"), STR::getCurrencyText(2));
    EXPECT_TRUE(testkit::shown(screen, "node_reward_1"));
    EXPECT_FALSE(testkit::shown(screen, "node_reward_2"));
    EXPECT_FALSE(testkit::shown(screen, "node_reward_3"));
    screen->removeFromParent();

    // One block and no reward list or ranking: the places beyond the given entries must be hidden,
    // not left with the layout's own content.
    screen = showResult(R"({"crane_level": "NORMAL", "block_list": [{"block_type": "RED", "count": 4}]})");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(testkit::shown(screen, "node_block_1"));
    EXPECT_FALSE(testkit::shown(screen, "node_block_2"));
    EXPECT_FALSE(testkit::shown(screen, "node_block_3"));
}

}  // namespace
