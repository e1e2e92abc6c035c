// The loading of a crane block game through the real dispatcher and the development server: the order of
// its requests, what each answer moves on, the refusals' restarts and the starts that cannot be.
#include <gtest/gtest.h>

#include "BlockGame/BlockGameClapperBoard.h"
#include "BlockGame/BlockGameLobbyUI.h"
#include "BlockGame/BlockGameSupportToyArea.h"
#include "BlockGame/BlockGameUI.h"
#include "Frame/SafeJson.h"
#include "UI/MsgBox.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "devserver/ScriptedReply.h"
#include "tests/BlockGame/BlockGameFixture.h"
#include "tests/support/NodeReads.h"

namespace block_game_test {
namespace {

using devserver::ScriptedReply;

// Plays the loading of a crane game against the development server, whose answers are left as they
// are, replaced by a script or refused. Most tests start from the team and currencies the fixture
// set, run loadGame() or playGame(), and then compare three things: the crane actions posted, the
// manager's records and the loading's presence or step. The server script, the manager and the log
// of posted actions outlast one game, so tests that play several games in a loop clear or refill
// what the previous round used and count actions from a mark.
class BlockGameLoadingThread : public BlockGameFixture {
protected:
    // The server's usual answer to the action, its element sent twice in one batch.
    static Json::Value answeredTwice(const std::string& action) {
        // The element takes its data from the action's own answer file, so both copies carry valid
        // content and differ from a normal answer only in number. The outer object is built too,
        // because wholeAnswer() is handed the complete reply and not just one action's data.
        Json::Value data;
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/actions/" + action + ".json"), data);
        Json::Value element(Json::objectValue);
        element["name"] = action;
        element["error_code"] = 0;
        element["data"] = data;
        Json::Value answer(Json::objectValue);
        answer["error_code"] = 0;
        answer["result"].append(element);
        answer["result"].append(element);
        return answer;
    }
    BlockGameLobbyUI* lobby() const { return dynamic_cast<BlockGameLobbyUI*>(stage->getChildByTag(StageTag::kBlockGameLobby)); }
};

TEST_F(BlockGameLoadingThread, StartRulesAndToysGoInOrderEachAnswerFillingTheManager) {
    ASSERT_TRUE(loadGame());
    EXPECT_EQ(craneActionsPosted(),
              (std::vector<std::string>{"tb_crane_game_start", "tb_crane_game_info", "tb_mini_game_toy_info"}));
    const std::vector<Json::Value> starts = postedActions("tb_crane_game_start");
    ASSERT_EQ(starts.size(), 1u);
    // Both sides are parsed JSON, so the order of keys does not matter, but the toy ids must stand
    // in slot order.
    EXPECT_EQ(starts[0]["data"], json(R"({"mini_game_data": {"use_energy": 5,
                                          "toy_client_action_id_list": [300001, 300002, 300004]}})"));
    // The fixture gave 12 energy, and 12 - 5 = 7.
    EXPECT_EQ(currency(CURRENCY_ENERGY), 7) << "the block machine's 5 energy spent";

    const BlockGameMgr* manager = BlockGameMgr::instance();
    // 2^32 is 4294967296, so an id cut to 32 bits anywhere on the way would come out as a
    // different number.
    EXPECT_EQ(manager->getGameId(), 5000000001) << "a game id above 2^32 kept whole";
    EXPECT_EQ(manager->getBlockGameInfo()->defaultCount, 12);
    EXPECT_EQ(manager->getBlockGameInfo()->limit, 30);
    EXPECT_EQ(manager->getBlockToys().size(), 11u) << "one record per toy of the home";
    // 300003 is not in the team, which shows that the records cover toys outside the lobby slots
    // as well.
    ASSERT_NE(manager->getBlockToy(300003), nullptr);
    EXPECT_GT(manager->getBlockToy(300003)->remainTime, 0) << "the resting toy";
    EXPECT_EQ(layerOnStage()->getClapperBoard()->getState(), BlockGameClapperBoard::START_BOARD);
    const BlockGameUI* screen = manager->getIngameUI();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getSupportToyArea(), nullptr);
    // Three toys give two entries: a colour shared by two toys is listed once, in the order the
    // slots first bring it.
    EXPECT_EQ(screen->getSupportToyArea()->getColorBlockTypes(), (std::vector<COLOR_TYPE>{COLOR_RED, COLOR_BLUE}))
        << "the bear's red, then the two cats' blue";
    EXPECT_FALSE(engineLogContains("m_colorBlockTypes is empty."));
}

// The gauge fills a quarter a step at 1.0 a second: instant answers still leave the loading a second or more.
TEST_F(BlockGameLoadingThread, EvenInstantAnswersKeepTheLoadingForASecond) {
    BlockGameMgr::instance()->playGame();
    BlockGameLayer* layer = layerOnStage();
    ASSERT_NE(layer, nullptr);
    int frames = 0;
    // Each round waits at most 100 ms for an answer and then runs one frame, so the answers are
    // never what holds the gauge back. The bound of 100 ends the loop if the loading hangs, and
    // the check after it then fails.
    for (; frames < 100 && layer->getGameLoading(); ++frames) {
        Comm::waitForResponses(1, std::chrono::milliseconds(100));
        tick();
    }
    EXPECT_EQ(layer->getGameLoading(), nullptr);
    // Four quarters of 0.25 at 1.0 a second take 1.0 s, which is ten frames of 0.1 s.
    EXPECT_GE(frames, 10) << "four quarters at 1.0 a second, in 0.1 s frames";
}

TEST_F(BlockGameLoadingThread, AnAnswerOfSeveralElementsOrOfNoneMovesTheLoadingOnOnce) {
    struct Case {
        const char* label;
        const char* action;
        const char* data;
        int64_t gameId;
    };
    const Case cases[] = {
        {"two starts: the first id, the one posted; one step", "tb_crane_game_start",
         R"({"result_list": [{"result": true, "game_id": 7}, {"result": true, "game_id": 8}]})", 7},
        {"an empty start: no id, one step", "tb_crane_game_start", R"({"result_list": []})", 0},
        {"a text id reads as none", "tb_crane_game_start", R"({"result_list": [{"result": true, "game_id": "9"}]})", 0},
        {"two rule sets: one step", "tb_crane_game_info",
         R"({"result_list": [{"result": true, "base": {"default_count": 3}}, {"result": true, "base": {"default_count": 4}}]})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        server.scriptAction(c.action, ScriptedReply::answer(json(c.data)));
        // The manager outlives each game. Without this reset, the cases that expect 0 could read
        // the 7 left by the first case.
        BlockGameMgr::instance()->setGameId(0);
        // Posted actions pile up over the cases, so each case counts only what was added after
        // this mark: three requests, whatever the number of elements in the scripted answer.
        const std::size_t before = craneActionsPosted().size();
        ASSERT_TRUE(loadGame());
        EXPECT_EQ(craneActionsPosted().size() - before, 3u) << "each request sent once, none skipped";
        if (std::string(c.action) == "tb_crane_game_start") {
            EXPECT_EQ(BlockGameMgr::instance()->getGameId(), c.gameId);
        }
        // The layer has to leave before the next case calls playGame(), and the script must go so
        // that it does not answer for the next case too.
        layerOnStage()->backToLobby();
        server.clearScripts();
        // Each game costs 5 energy: 12 falls to 7, then to 2, and the third case could not start
        // without a refill.
        setCurrency(CURRENCY_ENERGY, 12);
    }
    // The last case sent default counts of 3 and 4. One request was posted, so the first set is
    // kept and the second is dropped.
    EXPECT_EQ(BlockGameMgr::instance()->getBlockGameInfo()->defaultCount, 3) << "the one rule set posted for";
}

// An answer element sent twice (a replay) is taken once: the loading moves one step, so every request is
// still sent and the game runs on the rules that came.
TEST_F(BlockGameLoadingThread, ALoadingAnswerTwiceMovesTheLoadingOneStep) {
    for (const char* action : {"tb_crane_game_start", "tb_crane_game_info", "tb_mini_game_toy_info"}) {
        SCOPED_TRACE(action);
        server.clearScripts();
        // The duplicate comes for one action per round while the other two get their usual
        // answers. Were the second copy to move the loading as well, a later request would be
        // skipped and the count below would be less than 3.
        server.scriptAction(action, ScriptedReply::wholeAnswer(answeredTwice(action)));
        const std::size_t before = craneActionsPosted().size();
        ASSERT_TRUE(loadGame());
        EXPECT_EQ(craneActionsPosted().size() - before, 3u) << "each request sent once, none skipped";
        EXPECT_EQ(BlockGameMgr::instance()->getBlockGameInfo()->defaultCount, 12) << "the rules came";
        layerOnStage()->backToLobby();
        setCurrency(CURRENCY_ENERGY, 12);
    }
}

// One refused request of the loading: the action that is refused, the client reason expected in
// the log, and the zero-based step at which the loading must stay.
struct Refusal {
    const char* action;
    const char* reason;
    int step;  // where the loading waits for that answer
};

class BlockGameLoadingRefusalThread : public BlockGameFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BlockGameLoadingRefusalThread, RestartsWithItsReasonAndTheLoadingIsNotMovedOn) {
    const Refusal& refusal = GetParam();
    server.scriptAction(refusal.action, ScriptedReply::refusal("refused here"));
    BlockGameMgr::instance()->playGame();
    ASSERT_NE(layerOnStage(), nullptr);
    // Held past the restart, which clears the stage.
    engine::RefPtr<BlockGameLoading> loading(layerOnStage()->getGameLoading());
    ASSERT_NE(loading.get(), nullptr);
    const std::string restart = std::string("ERRMSG CLIENT:") + refusal.reason;
    // The client's reason is waited for first because it marks the restart. The server's own text
    // is checked after it and must be in the log by then.
    ASSERT_TRUE(tickUntil([this, &restart] { return logged(restart); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:refused here"));
    EXPECT_EQ(loading->getStep(), refusal.step);
    // Five more frames give a wrongly continued loading the chance to send its next request before
    // the count is taken.
    tick(5);
    // Steps count from 0, so a refusal at step 1 leaves two actions posted: the start and the
    // rules.
    EXPECT_EQ(craneActionsPosted().size(), static_cast<std::size_t>(refusal.step + 1)) << "nothing sent after it";
}

const Refusal kRefusals[] = {
    {"tb_crane_game_start", "processTbCraneGameStart failure.", 0},
    {"tb_crane_game_info", "tb_crane_game_info failure.", 1},
    {"tb_mini_game_toy_info", "processTbMiniGameToyInfo failure.", 2},
};

// The step makes the test's name, so every row of the table needs a different step; equal names
// would clash.
INSTANTIATE_TEST_SUITE_P(EachLoadingAnswer, BlockGameLoadingRefusalThread, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return "Step" + std::to_string(info.param.step); });

TEST_F(BlockGameLoadingThread, AGameThatCannotStartSaysWhyAndGoesBackToTheLobbyWithNothingSpentOrSent) {
    struct Case {
        const char* label;
        bool machineRow;
        int energy;
        const char* message;
    };
    const Case cases[] = {
        {"no block machine row", false, 12, "BLOCK_GAME_CENTER_CRANE_UNAVAILABLE"},
        {"one energy short", true, 4, "BLOCK_GAME_CENTER_CRANE_ENERGY_LACK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A null value in place of the table leaves no row for the block machine, which gives the
        // first case its reason.
        DataMgr::instance()->setGameCycleLobbyInfos(c.machineRow ? baseInfo["tb_game_cycle_lobby_list"] : Json::Value());
        // The machine costs 5, so 4 is the largest amount that still falls short.
        setCurrency(CURRENCY_ENERGY, c.energy);
        // The lobby is opened before the foreign team is written, so that its own choice of a team
        // on opening cannot overwrite ids 900 to 902.
        stage->openBlockGameLobbyUI();
        // A team of toys the player does not own: the lobby's return chooses its team anew.
        for (int slot = 0; slot < BlockGameMgr::kLobbySlotCount; ++slot) {
            BlockGameMgr::instance()->setLobbySlotToyActionId(slot, 900 + slot);
        }
        BlockGameMgr::instance()->playGame();
        ASSERT_NE(layerOnStage(), nullptr);
        // The layer does reach the stage, as checked just above; the refusal takes it away within
        // these three frames.
        tick(3);
        EXPECT_EQ(layerOnStage(), nullptr) << "the layer has left the stage";
        EXPECT_EQ(BlockGameMgr::instance()->getIngameLayer(), nullptr);
        EXPECT_EQ(currency(CURRENCY_ENERGY), c.energy) << "nothing spent";
        // No mark is needed here as in the loops above: neither case may post anything, so the
        // whole list stays empty.
        EXPECT_TRUE(craneActionsPosted().empty()) << "nothing sent";
        EXPECT_TRUE(logged(std::string("The block game cannot start: ") + c.message));
        EXPECT_NE(BlockGameMgr::instance()->getLobbySlotToyActionId(0), 900) << "the lobby chose a new team";
        EXPECT_NE(testkit::firstChildOf<MsgBox>(stage), nullptr);
    }
}

}  // namespace
}  // namespace block_game_test
