// The end of a crane block game through taps, the real dispatcher and the development server: the end board,
// the one continue for gems, the end request's exact body, the rewards and the result screen's way out.
#include <gtest/gtest.h>

#include "BlockGame/BlockGameClapperBoard.h"
#include "BlockGame/BlockGameConfirmMsgBox.h"
#include "BlockGame/BlockGameContinueMsgBox.h"
#include "BlockGame/BlockGameLobbyUI.h"
#include "BlockGame/BlockGameResultUI.h"
#include "BlockGame/BlockGameRewardUI.h"
#include "Ranking/RankingUI.h"
#include "UI/MsgBox.h"
#include "devserver/ScriptedReply.h"
#include "tests/BlockGame/BlockGameFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace block_game_test {
namespace {

// Plays the end of a game as a player would: taps on real buttons, requests sent to the
// development server, and answers applied to the currencies and the result screen. SetUp opens the
// lobby, loads a game and touches the start board away, so each test begins in play. From there
// endPlay leads to the continue box or, once the continue is used, straight to the result screen,
// whose creation sends the end request. Screens change within a frame or two of a tap, but
// anything that depends on the server has to be awaited with tickUntil.
class BlockGameEndThread : public BlockGameFixture {
protected:
    void SetUp() override {
        BlockGameFixture::SetUp();
        stage->openBlockGameLobbyUI();
        ASSERT_TRUE(loadGame());
        // Points at this game's layer only. Once a test has left the game, it has to ask the
        // manager again.
        layer = BlockGameMgr::instance()->getIngameLayer();
        tapButton(layer->getClapperBoard(), "btn_touch");
        ASSERT_EQ(layer->getClapperBoard(), nullptr) << "the start board's touch starts play";
    }

    // Null when the stage has no lobby, which is how the tests tell the way back to the town from
    // the way back to the lobby.
    BlockGameLobbyUI* lobby() const { return dynamic_cast<BlockGameLobbyUI*>(stage->getChildByTag(StageTag::kBlockGameLobby)); }
    static engine::Node* button(engine::Node* screen, const char* name) {
        return screen ? CommonUtil::findNodeByNameRecursive(screen, name) : nullptr;
    }
    // A button's action runs on a frame after its tap.
    void tapButton(engine::Node* screen, const char* name) {
        testkit::tap(button(screen, name));
        step(2);
    }
    // Play is over: the end board, and a touch on it.
    void endPlay() {
        // What the touch on this board opens depends on the game: the continue box if no continue
        // was used, otherwise the result screen.
        layer->openClapperBoard(false);
        tapButton(layer->getClapperBoard(), "btn_touch");
    }
    static BlockGame::BlockGameRecord playedRecord() {
        BlockGame::BlockGameRecord record;
        // Too large for 32 bits, where it would wrap to 705032827, so the request and the label
        // both show whether the score is kept whole.
        record.totalScore = 5000000123;
        record.totalBonusScore = 40;
        record.totalComboScore = 50;
        record.totalPlayTime = 61000;
        record.totalComboCount = 3;
        record.totalCraneCount = 2;
        record.missionCount = 1;
        record.totalCapsuleCount = 2;
        record.craneType = "SILVER";
        // The fields are the touch interval, crane score, bonus score and combo score. The two
        // rows add up to the totals above: 20 and 20 make the bonus of 40, 0 and 50 the combo of
        // 50.
        record.scoreList.push_back({1200, 30, 20, 0});
        // This interval is 2 to the power of 32, which would turn into 0 if cut to 32 bits.
        record.scoreList.push_back({4294967296, 40, 20, 50});
        record.blockList.push_back({"RED", 4});
        return record;
    }
    static int rewardPopups(engine::Node* result) {
        return static_cast<int>(testkit::childrenOf<BlockGameRewardUI>(result).size());
    }
    MsgBox* messageBox() const { return testkit::firstChildOf<MsgBox>(stage); }
    int messageBoxes() const { return static_cast<int>(testkit::childrenOf<MsgBox>(stage).size()); }

    BlockGameLayer* layer = nullptr;
};

TEST_F(BlockGameEndThread, DecliningTheContinueSendsTheRecordAndTheAnswerPaysAndShowsTheResult) {
    endPlay();
    ASSERT_NE(layer->getContinueMsgBox(), nullptr) << "a game not yet continued offers the continue";
    // The game screen would save the record of its own play over this one.
    layer->closeGameUI();
    BlockGameMgr::instance()->setGameRecord(playedRecord());
    // A known balance, so that 1300 afterwards shows exactly the 300 coins of the reward.
    setCurrency(CURRENCY_COIN, 1000);
    tapButton(layer->getContinueMsgBox(), "btn_cancel");
    EXPECT_EQ(layer->getContinueMsgBox(), nullptr);
    ASSERT_NE(layer->getResultUI(), nullptr);

    // The result screen exists right after the tap but opens only when the server's answer has
    // arrived. The currencies and labels below are not ready before that.
    ASSERT_TRUE(tickUntil([this] { return layer->getResultUI()->isOpen(); }));
    const std::vector<Json::Value> ends = postedActions("tb_crane_game_end");
    ASSERT_EQ(ends.size(), 1u);
    // Compares the whole data object, so a missing, extra or renamed field fails as well as a
    // wrong value.
    EXPECT_EQ(ends[0]["data"], json(R"({"mini_game_data": {"game_id": 5000000001, "game_detail": {
        "total_score": 5000000123, "total_bonus_score": 40, "total_combo_score": 50, "total_play_time": 61000,
        "total_combo_count": 3, "total_crane_count": 2, "mission_count": 1, "total_capsule_count": 2,
        "crane_type": "SILVER", "block_list": [{"block_type": "RED", "count": 4}],
        "score_list": [{"touch_interval": 1200, "crane_score": 30, "bonus_score": 20, "combo_score": 0},
                       {"touch_interval": 4294967296, "crane_score": 40, "bonus_score": 20, "combo_score": 50}]}}})"));
    EXPECT_EQ(craneActionsPosted().back(), "tb_crane_game_end") << "no continue sent";

    EXPECT_EQ(currency(CURRENCY_COIN), 1300) << "the coins of the answer";
    EXPECT_EQ(currency(CURRENCY_BLOCK_GOLD_TICKET), 1) << "the gold ticket";
    BlockGameResultUI* result = layer->getResultUI();
    EXPECT_EQ(testkit::labelText(result, "lbl_score"), "5,000,000,123") << "the score kept whole";
    EXPECT_EQ(testkit::labelText(result, "lbl_rank"), "Rank 2");
    EXPECT_EQ(testkit::labelText(result, "lbl_achieve_1"), "1 missions cleared");
    EXPECT_EQ(testkit::labelText(result, "lbl_achieve_2"), "3 combos");
    EXPECT_EQ(testkit::labelText(result, "lbl_achieve_3"), "Silver crane reached");
    EXPECT_EQ(testkit::labelText(result, "lbl_achieve_4"), "Gold ticket won");
    EXPECT_EQ(testkit::labelText(result, "lbl_block_cnt_2"), "x2");
    // The record lists a single block colour, yet slot 2 is filled: these slots show the answer's
    // rewards and not the blocks that were caught.
    EXPECT_FALSE(testkit::shown(result, "node_block_3"));
    EXPECT_EQ(testkit::labelText(result, "lbl_reward_cnt_1"), "x300");
    EXPECT_TRUE(testkit::shown(result, "node_reward_3")) << "an item reward leaves its slot as laid out";

    EXPECT_EQ(rewardPopups(result), 1) << "one popup for the one gold ticket";
    testkit::tapAt(engine::Vec2(20, 20));
    step(2);
    EXPECT_EQ(rewardPopups(result), 0) << "any tap closes the popup";

    tapButton(result, "btn_exit");
    // The exit destroys the way back through layer, so the checks from here on look at the stage
    // and the manager.
    EXPECT_EQ(layerOnStage(), nullptr) << "the game layer left the stage";
    EXPECT_EQ(BlockGameMgr::instance()->getIngameLayer(), nullptr);
    EXPECT_EQ(layersOnStage(), 0);
    EXPECT_EQ(lobby(), nullptr) << "back to the town";
}

TEST_F(BlockGameEndThread, TheContinueTakesItsGemsOnlyWhenItIsSentAndOnlyOnceAGame) {
    // One below the price of 10, to test the edge: 9 must be refused, and exactly 10 accepted
    // further down.
    setCurrency(CURRENCY_GEM, 9);
    endPlay();
    BlockGameContinueMsgBox* offer = layer->getContinueMsgBox();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(testkit::labelText(offer, "lbl_bonus"), "Continue with 5 more drops?");
    EXPECT_EQ(testkit::labelText(offer, "lbl_price"), "10");
    tapButton(offer, "btn_ok");
    EXPECT_EQ(currency(CURRENCY_GEM), 9) << "one gem short: nothing spent";
    EXPECT_EQ(layer->getContinueMsgBox(), offer) << "the box stays";
    EXPECT_EQ(messageBoxes(), 1) << "the shortage message";

    // The shortage message has to go first, so that the next tap reaches the offer, which is still
    // open below it.
    testkit::tap(testkit::messageBoxButton(messageBox(), 1));  // its cancel: no shop
    step(2);
    ASSERT_EQ(messageBoxes(), 0);
    setCurrency(CURRENCY_GEM, 10);
    tapButton(offer, "btn_ok");
    EXPECT_EQ(currency(CURRENCY_GEM), 0) << "exactly the price";
    EXPECT_TRUE(layer->getUseContinue());
    EXPECT_EQ(layer->getContinueMsgBox(), nullptr);
    EXPECT_EQ(layer->getResultUI(), nullptr) << "play goes on";
    // The gems are gone and play goes on before the server has seen anything; the request itself
    // arrives some frames later.
    ASSERT_TRUE(tickUntil([this] { return !postedActions("tb_crane_game_restart").empty(); }));
    EXPECT_EQ(postedActions("tb_crane_game_restart")[0]["data"],
              json(R"({"mini_game_data": {"game_id": 5000000001, "use_gem": 10}})"));

    // The same steps as before, but the used continue now makes the end board skip the offer.
    endPlay();
    EXPECT_EQ(layer->getContinueMsgBox(), nullptr) << "no second continue";
    EXPECT_NE(layer->getResultUI(), nullptr) << "straight to the result";
}

TEST_F(BlockGameEndThread, WithoutTheBlockMachineRowTheContinueCannotBeBoughtAndABackgroundTapEndsTheGame) {
    // Removes the data the price is read from. The box still opens, but with a price of 0 and its
    // button disabled.
    DataMgr::instance()->setGameCycleLobbyInfos(Json::Value());
    endPlay();
    BlockGameContinueMsgBox* offer = layer->getContinueMsgBox();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->isOkEnabled());
    EXPECT_EQ(offer->getPrice(), 0);
    // Called directly, past the disabled button, so the handler itself must refuse. Otherwise a
    // price of 0 would give the continue away.
    offer->onOk(nullptr);
    EXPECT_EQ(currency(CURRENCY_GEM), 40) << "nothing spent";
    EXPECT_FALSE(layer->getUseContinue());
    EXPECT_EQ(layer->getContinueMsgBox(), offer);

    // No frame is stepped here: unlike a button's action, a tap beside the box takes effect at
    // once.
    testkit::tapAt(engine::Vec2(20, 20));
    EXPECT_EQ(layer->getContinueMsgBox(), nullptr) << "a tap beside the box is cancel";
    EXPECT_NE(layer->getResultUI(), nullptr);
    ASSERT_TRUE(tickUntil([this] { return !postedActions("tb_crane_game_end").empty(); }));
}

TEST_F(BlockGameEndThread, QuittingSendsNothingAndTheLobbyTakesANewTeam) {
    // A team of toys the player does not own: the lobby's return chooses its team anew.
    for (int slot = 0; slot < BlockGameMgr::kLobbySlotCount; ++slot) BlockGameMgr::instance()->setLobbySlotToyActionId(slot, 900 + slot);
    layer->openConfirmMsgBox();
    ASSERT_NE(layer->getConfirmMsgBox(), nullptr);
    tapButton(layer->getConfirmMsgBox(), "btn_ok");
    // Gives a request time to go out, so that the unchanged count of three means something.
    tick(3);
    EXPECT_EQ(craneActionsPosted().size(), 3u) << "only the loading's requests";
    // The slots were filled with ids from 900 up, so any other id in slot 0 shows that the lobby
    // chose again.
    EXPECT_NE(BlockGameMgr::instance()->getLobbySlotToyActionId(0), 900) << "the lobby chose a new team";
    EXPECT_NE(lobby(), nullptr) << "back in the lobby";
    EXPECT_EQ(layerOnStage(), nullptr);
    EXPECT_EQ(BlockGameMgr::instance()->getIngameLayer(), nullptr);

    ASSERT_TRUE(loadGame()) << "a second game loads in a new layer";
    EXPECT_EQ(layersOnStage(), 1);
    // Asked through the manager, because layer still points at the first game's layer. The
    // used-continue flag must start unset in the new one.
    EXPECT_FALSE(BlockGameMgr::instance()->getIngameLayer()->getUseContinue());
}

TEST_F(BlockGameEndThread, ARefusedEndRestartsWithItsReason) {
    server.scriptAction("tb_crane_game_end", devserver::ScriptedReply::refusal("no result"));
    // Creating the result screen sends the end request by itself, so the end board and the
    // continue box can be skipped.
    layer->createResultUI();
    // A refusal leaves two log lines, the client's with the action that failed and the server's
    // with the reason it gave.
    ASSERT_TRUE(tickUntil([this] { return logged("ERRMSG CLIENT:tb_crane_game_end failure."); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:no result"));
}

TEST_F(BlockGameEndThread, TheRankingButtonOpensTheBlockGameBoardOverTheResult) {
    layer->createResultUI();
    ASSERT_TRUE(tickUntil([this] { return layer->getResultUI()->isOpen(); }));
    // The popup takes any tap, so it must be closed before the ranking button can be reached.
    testkit::tapAt(engine::Vec2(20, 20));  // the gold ticket's popup
    step(2);
    tapButton(layer->getResultUI(), "btn_ranking");
    auto* board = dynamic_cast<RankingUI*>(stage->getChildByTag(StageTag::kRanking));
    ASSERT_NE(board, nullptr);
    // The board type is passed through a global, so it is checked apart from the board's own sub
    // type.
    EXPECT_EQ(g_uiType, RANKING_BLOCK_GAME);
    EXPECT_EQ(board->getSubType(), 0);
    EXPECT_NE(layer->getResultUI(), nullptr) << "the result stays";
}

}  // namespace
}  // namespace block_game_test
