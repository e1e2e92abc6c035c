// The ranking boards through the real dispatcher and the development server: the top of a board and the
// player's own panel, the near view, the rows' opening and touch lock, the visit from a row, the boards
// without a season, the hall of fame's season tabs, and the answers' refusals and late arrivals.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Frame/EnvMgr.h"
#include "Event/EventMgr.h"
#include "Ranking/RankingItem.h"
#include "Ranking/RankingLegendsHallUI.h"
#include "SettlementEvent/SettlementEventLookup.h"
#include "Ranking/RankingTable.h"
#include "Ranking/RankingTableView.h"
#include "Ranking/RankingUI.h"
#include "SettlementEvent/SettlementEventToyItem.h"
#include "SettlementEvent/SettlementEventToyTable.h"
#include "UI/LayersAndTags.h"
#include "Util/TimeUtil.h"
#include "devserver/ScriptedReply.h"
#include "engine/base/RefPtr.h"
#include "engine/extensions/TableViewCell.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

// Runs the boards through whole request and answer cycles. A test scripts an answer or leaves it
// to the development server, opens a board on `stage`, waits until the handler's log line appears,
// steps frames and then reads the board's lists, its nodes and the requests that were posted.
// User, leaderboards, events and clock sit in singletons that the code under test reads too, so
// they must be set before a board opens. The log and the posted requests add up within a test,
// which is why repeated waits compare with a count taken earlier.
class RankingBoardThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        const Json::Value base = packagedContent();
        stage = logInAsDeveloper();
        // Starts the player in the own town: the current user equals the login. Tests about
        // visiting move only the current user.
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        // The leaderboard ids in the requests come from this map; RankingHallThread puts its own
        // in its place.
        DataMgr::instance()->setTbLeaderboard(base["tb_leaderboard_extend_map"]);
    }

    // The board opened on the stage with its top answer handled and the rows' opening played.
    RankingUI* openBoard(int type, int subType = 0) {
        // Counted before the board opens, so that the wait ends on this board's answer and not on
        // one logged for an earlier board.
        const int answers = loggedCount("processRankingTopRangeGet : ");
        stage->openRankingUI(type, subType);
        RankingUI* board = stage->getRankingUI();
        // Null stands for a board that did not open as well as for an answer that never came, so
        // callers assert on the result before using it.
        if (!board) return nullptr;
        if (!handleUntil([answers] { return loggedCount("processRankingTopRangeGet : ") > answers; })) return nullptr;
        step(30);
        return board;
    }
    // A top answer of these entries ({ranking, user id} each) with the own entry ranked `own`.
    static Json::Value topAnswer(int own, const std::vector<std::pair<int, int64_t>>& entries) {
        Json::Value element(Json::objectValue);
        element["result"] = true;
        // The own entry is always user 1001 with score 4300; only its rank varies. It is separate
        // from the list, so the own rank need not appear among the entries.
        element["my_ranking"] = json(R"({"user_id": 1001, "nickname": "Dev", "level": 9, "score": 4300})");
        element["my_ranking"]["ranking"] = own;
        // Set as an array up front, so that a call without entries still sends an empty list and
        // not a missing key.
        element["ranking_user_list"] = Json::Value(Json::arrayValue);
        for (const auto& [ranking, userId] : entries) {
            Json::Value entry(Json::objectValue);
            entry["ranking"] = ranking;
            // The cast names jsoncpp's own 64-bit type, which keeps the conversion unambiguous
            // where int64_t is a different integer type.
            entry["user_id"] = static_cast<Json::Int64>(userId);
            entry["nickname"] = "P" + std::to_string(ranking);
            element["ranking_user_list"].append(entry);
        }
        Json::Value answer(Json::objectValue);
        answer["result_list"].append(element);
        return answer;
    }
    // The own-rank panel: the rows below the board use the same names.
    static engine::Node* panel(RankingUI* board) { return CommonUtil::getChildByName<engine::Node>(board, "node_myinfo"); }
    // Collects the rows of the cells the table is using now and sorts them by index, so that
    // position i in the result doesn't depend on the order of the used cells. Cells without a
    // RankingItem are skipped. The pointers belong to the board's nodes: fetch them again after a
    // scroll or a reload.
    static std::vector<RankingItem*> rowsInView(RankingUI* board) {
        std::vector<RankingItem*> rows;
        for (engine::TableViewCell* cell : board->getTable()->getTableView()->getUsedCell()) {
            if (auto* row = dynamic_cast<RankingItem*>(cell->getChildByTag(RankingTable::kItemTag))) rows.push_back(row);
        }
        std::sort(rows.begin(), rows.end(), [](RankingItem* a, RankingItem* b) { return a->getIdx() < b->getIdx(); });
        return rows;
    }
    // Null for a row that is out of view, even if the list has an entry for it, so scroll first
    // and check the result.
    static RankingItem* rowOf(RankingUI* board, int idx) {
        for (RankingItem* row : rowsInView(board)) {
            if (row->getIdx() == idx) return row;
        }
        return nullptr;
    }

    // Not owned. A restart can put another stage in its place, after which it has to be read
    // again.
    CountingStage* stage = nullptr;
};

TEST_F(RankingBoardThread, RankFiftySevenFillsBothListsAndTheNearViewScrollsToTheOwnRowWithoutARequest) {
    // While visiting another town the own row is still the login's.
    EnvMgr::instance()->setUserId(2001);
    // Opened without openBoard, because the wait layer and the hidden panel can only be seen
    // before the answer is handled.
    stage->openRankingUI(RANKING_TOY_COLLECTION_POINT, 0);
    RankingUI* board = stage->getRankingUI();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_TRUE(stage->isPacketLoadingVisible());
    EXPECT_FALSE(testkit::shown(board, "node_myinfo"));
    ASSERT_TRUE(handleUntil([] { return loggedCount("processRankingTopRangeGet : ") > 0; }));
    step(30);
    const std::vector<Json::Value> sent = postedActions("tb_ranking_top_range_get");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"], json(R"({"leaderboard_get_data": {"leaderboard_id": "lb_toy_collection", "start": 0, "count": 100}})"));
    EXPECT_FALSE(stage->isPacketLoadingVisible());

    ASSERT_EQ(board->getTopList().size(), 100u);
    EXPECT_EQ(board->getNearList().size(), 100u) << "a player in the first 100 has the top as the near list";
    EXPECT_TRUE(testkit::shown(board, "node_myinfo"));
    EXPECT_EQ(testkit::labelText(panel(board), "lbl_rank"), "57");
    EXPECT_EQ(testkit::labelText(panel(board), "lbl_user_name"), "Dev");
    EXPECT_EQ(testkit::labelText(panel(board), "lbl_user_lv"), "Lv9");
    EXPECT_EQ(testkit::labelText(panel(board), "lbl_point"), "45,850");
    EXPECT_TRUE(testkit::shown(board, "node_btn_sort"));
    // The button names the list it leads to, not the one on show: "MY" while the top is shown,
    // "TOP" after the switch.
    EXPECT_EQ(testkit::labelText(board, "lbl_sort_type"), "MY");
    EXPECT_FALSE(testkit::shown(board, "node_no_list"));
    // Row indexes start at 0 and ranks at 1. Rank 1 shows a picture and an effect where lower
    // ranks show their number.
    RankingItem* first = rowOf(board, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(testkit::labelText(first, "lbl_user_name"), "Mira");
    EXPECT_EQ(testkit::labelText(first, "lbl_point"), "99,050");
    EXPECT_TRUE(testkit::shown(first, "img_rank"));
    EXPECT_FALSE(testkit::shown(first, "lbl_rank"));
    EXPECT_TRUE(testkit::shown(first, "ccb_ranking_effect"));

    // The own rank 57 lies within the 100 entries already held, so the switch only scrolls and
    // posts nothing.
    board->onSort(nullptr);
    step(30);
    EXPECT_TRUE(postedActions("tb_ranking_mynear_get").empty());
    EXPECT_EQ(board->getSortType(), RankingUI::SORT_MY);
    EXPECT_EQ(testkit::labelText(board, "lbl_sort_type"), "TOP");
    RankingTableView* view = board->getTable()->getTableView();
    const float top = view->minContainerOffset().y;
    // The offset at the top of the list plus the position of cell 56 brings rank 57 to the head of
    // the view; taking off kRowTopGap leaves a gap above it.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top + view->getCellsPosition()[56] - RankingTable::kRowTopGap);
    RankingItem* own = rowOf(board, 56);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isMine());
    EXPECT_EQ(testkit::labelText(own, "lbl_rank"), "57");
    // Checked both ways: the own row is marked and no other in view is, although the current user
    // is 2001.
    for (RankingItem* row : rowsInView(board)) {
        EXPECT_EQ(row->isMine(), row->getIdx() == 56) << row->getIdx();
    }
}

TEST_F(RankingBoardThread, TheOwnRankDecidesTheSortButtonAndTheNearListIsAskedForOnce) {
    struct Case {
        int own;
        const char* rankText;
        bool sortShown;
        bool nearFromTop;
    };
    // The cases sit on the limits. Rank 0 means unranked and reads "-" without a button; 50000 is
    // the last rank with a button and 50001 the first without; 100 is the last rank that takes the
    // top as its near list.
    for (const Case& c : {Case{300, "300", true, false}, Case{0, "-", false, false}, Case{50000, "50000", true, false},
                          Case{50001, "50001", false, false}, Case{100, "100", true, true}}) {
        SCOPED_TRACE(c.own);
        server.scriptAction("tb_ranking_top_range_get",
                            devserver::ScriptedReply::answer(topAnswer(c.own, {{1, 2001}, {2, 3002}})));
        RankingUI* board = openBoard(RANKING_TOY_COLLECTION_POINT);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(testkit::labelText(panel(board), "lbl_rank"), c.rankText);
        EXPECT_EQ(testkit::shown(board, "node_btn_sort"), c.sortShown);
        // The own rank decides, not the presence of an own entry: with rank 100 both entries are
        // copied although neither is the player's, and with rank 300 the near list stays empty.
        EXPECT_EQ(board->getNearList().size(), c.nearFromTop ? 2u : 0u);
        // None of the five ranks is among the first three, so the panel has neither icon nor
        // effect.
        EXPECT_FALSE(testkit::shown(panel(board), "icon_rank"));
        EXPECT_FALSE(testkit::shown(panel(board), "ccb_ranking_effect"));
        // Board and script both go, so the next case opens a new board on its own answer.
        board->close();
        server.clearScripts();
    }

    // Rank 300 has a button but no near list yet, so the first switch has to ask the server.
    server.scriptAction("tb_ranking_top_range_get", devserver::ScriptedReply::answer(topAnswer(300, {{1, 2001}})));
    RankingUI* board = openBoard(RANKING_TOY_COLLECTION_POINT);
    ASSERT_NE(board, nullptr);
    board->onSort(nullptr);
    EXPECT_TRUE(stage->isPacketLoadingVisible());
    ASSERT_TRUE(handleUntil([] { return loggedCount("processRankingMynearGet : ") > 0; }));
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    const std::vector<Json::Value> near = postedActions("tb_ranking_mynear_get");
    ASSERT_EQ(near.size(), 1u);
    // Unlike the top request this one has no start, only the board and a count.
    EXPECT_EQ(near[0]["data"], json(R"({"leaderboard_get_data": {"leaderboard_id": "lb_toy_collection", "count": 100}})"));
    ASSERT_EQ(board->getNearList().size(), 100u);
    EXPECT_EQ(board->getTopList().size(), 1u) << "a near answer leaves the top list";
    // The first press goes back to the top and the second to the near view again, which now finds
    // its list filled.
    board->onSort(nullptr);
    board->onSort(nullptr);
    // Gives a needless request the time to be posted before the count is read.
    tick(5);
    EXPECT_EQ(postedActions("tb_ranking_mynear_get").size(), 1u);
}

// The limit of 50000 applies to listed entries too: of 49999, 50000 and 50001 the first two stay.
// The own rank 3 is within the first 100, so the near list is the same shortened list.
TEST_F(RankingBoardThread, EntriesBelowRankFiftyThousandStayOutAndAnEmptyTopShowsNoData) {
    server.scriptAction("tb_ranking_top_range_get", devserver::ScriptedReply::answer(topAnswer(
                                                        3, {{49999, 3001}, {50000, 3002}, {50001, 3003}})));
    RankingUI* board = openBoard(RANKING_TOY_COLLECTION_POINT);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->getTopList().size(), 2u);
    EXPECT_EQ(board->getTopList().back().ranking, 50000);
    EXPECT_EQ(board->getNearList().size(), 2u);
    EXPECT_EQ(board->getTable()->numberOfCellsInTableView(board->getTable()->getTableView()), 3) << "two and the spacer";
    // In the panel, as in the rows, the icon of a top three rank takes the place of the number.
    EXPECT_TRUE(testkit::shown(panel(board), "icon_rank"));
    EXPECT_FALSE(testkit::shown(panel(board), "lbl_rank"));
    board->close();

    server.scriptAction("tb_ranking_top_range_get", devserver::ScriptedReply::answer(topAnswer(0, {})));
    board = openBoard(RANKING_TOY_COLLECTION_POINT);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(testkit::shown(board, "node_no_list"));
    RankingTable* table = board->getTable();
    // The spacer cell is there even without entries, so the count is never the bare size of the
    // list.
    EXPECT_EQ(table->numberOfCellsInTableView(table->getTableView()), 1);
    const engine::Size spacer = table->tableCellSizeForIndex(table->getTableView(), 0);
    EXPECT_GT(spacer.height, RankingTable::kTopMargin) << "as row 0 the spacer is a row plus the margin";
    // With no entry to animate, no later row start could release the list, so it has to be open
    // already.
    EXPECT_FALSE(table->getTableView()->isTouchLocked());
    EXPECT_FALSE(stage->isPacketLoadingVisible());
}

// A listed rank of 0 or below shows the icon slot, empty, as the top three show theirs; from 4 on a number.
TEST_F(RankingBoardThread, ARowRankedZeroOrBelowShowsItsEmptyIconSlotAndNoNumber) {
    // The entries keep the order of the answer and are not sorted by rank, so rows 0 to 3 hold the
    // ranks 0, -2, 3 and 4.
    server.scriptAction("tb_ranking_top_range_get",
                        devserver::ScriptedReply::answer(topAnswer(5, {{0, 3000}, {-2, 3002}, {3, 3003}, {4, 3004}})));
    RankingUI* board = openBoard(RANKING_TOY_COLLECTION_POINT);
    ASSERT_NE(board, nullptr);
    const std::vector<RankingItem*> rows = rowsInView(board);
    ASSERT_GE(rows.size(), 4u);
    // `icon` says whether the slot is visible and `picture` whether it has a texture. Rank 0 gives
    // a visible slot without a texture, rank 3 one with a texture. For rank 4 the slot is hidden,
    // so its texture is not looked at.
    const struct {
        bool icon;
        bool picture;
    } expected[] = {{true, false}, {true, false}, {true, true}, {false, false}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(testkit::shown(rows[i], "img_rank"), expected[i].icon);
        EXPECT_EQ(testkit::shown(rows[i], "lbl_rank"), !expected[i].icon);
        auto* icon = CommonUtil::getChildByName<engine::Sprite>(rows[i], "img_rank");
        ASSERT_NE(icon, nullptr);
        if (expected[i].icon) EXPECT_EQ(icon->getTexture() != nullptr, expected[i].picture);
    }
}

TEST_F(RankingBoardThread, RowsOpenFromTheTopDownAndTheListTakesTouchesOnceTheLastHasStarted) {
    server.scriptAction("tb_ranking_top_range_get",
                        devserver::ScriptedReply::answer(topAnswer(5, {{4, 3004}, {5, 1001}, {6, 3006}})));
    // openBoard would step 30 frames and play the opening to its end; here the rows must be caught
    // before they start.
    stage->openRankingUI(RANKING_TOY_COLLECTION_POINT, 0);
    RankingUI* board = stage->getRankingUI();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(handleUntil([] { return loggedCount("processRankingTopRangeGet : ") > 0; }));
    RankingTableView* view = board->getTable()->getTableView();
    const std::vector<RankingItem*> rows = rowsInView(board);
    ASSERT_EQ(rows.size(), 4u) << "three entries and the spacer";
    // The spacer, highest in view, unlocks at once.
    EXPECT_FALSE(view->isTouchLocked());
    // The spacer releases the touch lock but stays invisible itself.
    EXPECT_FALSE(rows[3]->isVisible());
    // The steps add up to 0.01, 0.06 and 0.11 seconds, and one more row has appeared at each.
    // Checking that the next row is still hidden proves that they start one after the other.
    step(1, 0.01f);
    EXPECT_TRUE(rows[0]->isVisible());
    EXPECT_FALSE(rows[1]->isVisible());
    step(1, 0.05f);
    EXPECT_TRUE(rows[1]->isVisible());
    EXPECT_FALSE(rows[2]->isVisible());
    step(1, 0.05f);
    EXPECT_TRUE(rows[2]->isVisible());
    EXPECT_TRUE(rows[1]->isMine());
    EXPECT_EQ(testkit::labelText(rows[0], "lbl_rank"), "4");
    EXPECT_FALSE(testkit::shown(rows[0], "img_rank"));
    EXPECT_FALSE(testkit::shown(rows[0], "ccb_ranking_effect"));

    // A reload once the board has left the stage has no row to animate: it does not leave the list locked.
    engine::RefPtr<RankingUI> held(board);
    // Closing takes the board off the stage; the reference in `held` keeps it alive for the reload
    // that follows.
    board->close();
    step(2);
    ASSERT_EQ(stage->getRankingUI(), nullptr);
    held->getTable()->reload(true);
    EXPECT_TRUE(held->getTable()->getTableView()->getUsedCell().empty());
    EXPECT_FALSE(held->getTable()->getTableView()->isTouchLocked());
}

TEST_F(RankingBoardThread, ARowVisitsThatPlayersTown) {
    RankingUI* board = openBoard(RANKING_TOY_COLLECTION_POINT);
    ASSERT_NE(board, nullptr);
    RankingItem* mira = rowOf(board, 0);
    ASSERT_NE(mira, nullptr);
    ASSERT_EQ(mira->getUserId(), 2001);
    // The button is searched for through all levels below the row.
    engine::Node* visit = CommonUtil::findNodeByNameRecursive(mira, "btn_visit");
    ASSERT_NE(visit, nullptr);
    // The tap goes in through the touch helper, not as a direct call. It needs the row visible and
    // the list unlocked, which openBoard has seen to by playing the opening.
    testkit::tap(visit);
    step(2);
    EXPECT_EQ(EnvMgr::instance()->getUserId(), 2001);
}

// For this board the sub type is the id of an event, which leads to the season to ask for. 999
// leads to none: the board still opens, but with no wait layer, since no answer would come to take
// it down. 702 leads to lb_settlement_s2, asked for with a count of 50 where the collection board
// uses 100.
TEST_F(RankingBoardThread, TheSettlementBoardAsksForTheSeasonOfItsEventAndNothingWithoutOne) {
    stage->openRankingUI(RANKING_SETTLEMENT_EVENT, 999);
    ASSERT_NE(stage->getRankingUI(), nullptr);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    tick(3);
    EXPECT_TRUE(postedActions("tb_ranking_top_range_get").empty());

    server.scriptAction("tb_ranking_top_range_get", devserver::ScriptedReply::answer(topAnswer(2, {{1, 3001}, {2, 1001}})));
    RankingUI* board = openBoard(RANKING_SETTLEMENT_EVENT, 702);
    ASSERT_NE(board, nullptr);
    const std::vector<Json::Value> sent = postedActions("tb_ranking_top_range_get");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"], json(R"({"leaderboard_get_data": {"leaderboard_id": "lb_settlement_s2", "start": 0, "count": 50}})"));
    EXPECT_EQ(RankingUI::getRankIconResource(2), "event_settler_popup_cell_icon_rank2.png");
    EXPECT_EQ(RankingUI::getRankIconResource(4), "");
    EXPECT_TRUE(testkit::shown(panel(board), "icon_rank"));
    EXPECT_FALSE(testkit::shown(panel(board), "lbl_rank"));
    EXPECT_TRUE(testkit::shown(panel(board), "ccb_ranking_effect"));
    // The score 4300 of the scripted own entry appears here in the settlement label, with a
    // thousands separator.
    EXPECT_EQ(testkit::labelText(panel(board), "lbl_settle_collect_count"), "4,300");
    EXPECT_EQ(testkit::labelText(panel(board), "lbl_settle_collect_name"), STR::getUIText("TOY_SETTLE_EVENT_RANK_COUNT"));
}

TEST_F(RankingBoardThread, AnAnswerForAClosedBoardHidesTheWaitLayerAndChangesNothing) {
    stage->openRankingUI(RANKING_TOY_COLLECTION_POINT, 0);
    ASSERT_NE(stage->getRankingUI(), nullptr);
    // The request went out on opening and its answer has not been handled yet, so the handler will
    // find no board. It must still take the wait layer down, or the stage would stay covered.
    stage->getRankingUI()->close();
    step(2);
    ASSERT_EQ(stage->getRankingUI(), nullptr);
    ASSERT_TRUE(handleUntil([] { return loggedCount("processRankingTopRangeGet : ") > 0; }));
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    // A missing board is no error: nothing is reported to the client and no restart follows.
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), 0);
}

// Sends each request, has it refused twice in one answer and checks that the handler stops at the
// first refusal. A handler that went on through the list would report the second one too.
TEST_F(RankingBoardThread, EveryRankingAnswerRestartsOnceOnItsFirstRefusal) {
    struct Case {
        const char* action;
        // The arguments hardly matter, since the scripted answer refuses the request whatever it
        // asks for.
        std::function<void()> send;
        const char* reason;
    };
    const char* const refusals = R"({"result_list": [{"result": false, "message": "FIRST"}, {"result": false, "message": "SECOND"}]})";
    for (const Case& c : {
             // The reason here carries the name of the action, while the other five carry the name
             // of their handler; the texts are compared as they are.
             Case{"tb_ranking_top_range_get", [] { Comm::instance()->rankingTopRangeGet("lb", 0, 100); },
                  "tb_ranking_top_range_get failure."},
             Case{"tb_ranking_mynear_get", [] { Comm::instance()->rankingMynearGet("lb", 100); },
                  "processRankingMynearGet failure."},
             Case{"tb_ranking_score_put", [] { Comm::instance()->rankingScorePut("lb", 5); }, "processRankingScorePut failure."},
             Case{"tb_leaderboard_active_get", [] { Comm::instance()->leaderboardActiveGet(1); },
                  "processLeaderboardActiveGet failure."},
             Case{"tb_ranking_myscore_get", [] { Comm::instance()->rankingMyscoreGet("lb"); },
                  "processRankingMyscoreGet failure."},
             Case{"tb_ranking_user_get", [] { Comm::instance()->rankingUserGet({"key-1"}); }, "processRankingUserGet failure."},
         }) {
        SCOPED_TRACE(c.action);
        server.scriptAction(c.action, devserver::ScriptedReply::answer(json(refusals)));
        // Earlier cases have left their own lines in the log, so this case is measured from the
        // count at its start.
        const int restarts = loggedCount("ERRMSG CLIENT:");
        c.send();
        ASSERT_TRUE(handleUntil([restarts] { return loggedCount("ERRMSG CLIENT:") > restarts; }));
        // Time for a second report to turn up; without it the count could be read too early.
        tick(3);
        EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), restarts + 1);
        EXPECT_TRUE(logged(std::string("ERRMSG CLIENT:") + c.reason));
        EXPECT_TRUE(logged("ERRMSG SERVER:FIRST"));
        server.clearScripts();
        // The restart may have replaced the stage, so the pointer is read again before it is used.
        // Without a CountingStage the loop ends.
        stage = dynamic_cast<CountingStage*>(StageTown::instance());
        if (!stage) break;
    }
}

// The hall's events come in another order than the board's seasons: each tab asks for the season whose link
// id is its event's id, not the season at its position.
class RankingHallThread : public RankingBoardThread {
protected:
    // The base goes first: it logs in and loads the packaged leaderboards, which are then cleared
    // and replaced. All times are taken from the game clock, because the tests move that clock to
    // make seasons and events end.
    void SetUp() override {
        RankingBoardThread::SetUp();
        const int64_t now = EnvMgr::instance()->getCurrentTime();
        DataMgr::instance()->clearTbLeaderboard();
        // The link id ties a season to its event: "settle_702" belongs to event 702. The seasons
        // are listed as 701, 702, 703, so a lookup by position would give the first tab, event
        // 702, the season lb_701.
        Json::Value board = json(R"({"leaderboard_id": "lb_settlement", "ranking_factor": 3, "is_seasonal": true,
            "status": "PROGRESS", "season_list": [
              {"leaderboard_id": "lb_701", "is_seasonal": true, "status": "PROGRESS", "link_id": "settle_701"},
              {"leaderboard_id": "lb_702", "is_seasonal": true, "status": "PROGRESS", "link_id": "settle_702"},
              {"leaderboard_id": "lb_703", "is_seasonal": true, "status": "PROGRESS", "link_id": "settle_703"}]})");
        // Each season first gets a full day; the third is then cut to a minute, so that a small
        // step of the clock ends it alone.
        for (Json::Value& season : board["season_list"]) season["end_time"] = static_cast<Json::Int64>(now + 86400);
        board["season_list"][2]["end_time"] = static_cast<Json::Int64>(now + 60);  // ends while the hall is open
        Json::Value map(Json::objectValue);
        map["settlement"] = board;
        DataMgr::instance()->setTbLeaderboard(map);
        Json::Value events(Json::objectValue);
        // The events ended a day ago, which is what makes the hall list them. Their starts differ
        // by the id in seconds, 703 being the earliest, so sorting by start in either direction
        // would not give 702, 701, 703: tabs in that order follow the list as given.
        for (int id : {702, 701, 703}) {
            Json::Value event = json(R"({"event_type": "TOY_PLACED", "device_type": ["android"],
                "event_detail": [{"condition": {"toy_id": 11, "ranking_factor": 3}}]})");
            event["event_id"] = id;
            event["start_time"] = static_cast<Json::Int64>(now - 86400 * 10 - id);
            event["end_time"] = static_cast<Json::Int64>(now - 86400);
            events["eventinfo"]["TOY_PLACED"].append(event);
        }
        EventMgr::instance()->initInfo(events);
    }
    // Searches the node and then its children, depth first, for the tab with this index. `node`
    // must not be null; the result is null if no such tab exists.
    static SettlementEventToyItem* tab(engine::Node* node, unsigned long index) {
        auto* item = dynamic_cast<SettlementEventToyItem*>(node);
        if (item && item->getIndex() == index) return item;
        for (engine::Node* child : node->getChildren()) {
            if (SettlementEventToyItem* found = tab(child, index)) return found;
        }
        return nullptr;
    }
    // Starts at the tab table and not at the hall, so only items below "table_toy" can match. Null
    // if the hall has no such table.
    static SettlementEventToyItem* tab(RankingLegendsHallUI* hall, unsigned long index) {
        auto* tabs = CommonUtil::getChildByName<SettlementEventToyTable>(hall, "table_toy");
        return tabs ? tab(static_cast<engine::Node*>(tabs), index) : nullptr;
    }
    // The ids of all top requests posted so far, in order and with repeats, so tests compare the
    // whole list and notice an extra request as well as a wrong one.
    std::vector<std::string> askedBoards() const {
        std::vector<std::string> ids;
        for (const Json::Value& action : postedActions("tb_ranking_top_range_get"))
            ids.push_back(action["data"]["leaderboard_get_data"]["leaderboard_id"].asString());
        return ids;
    }
};

TEST_F(RankingHallThread, EachTabAsksForItsEventsSeasonAndAnEndedSeasonClosesTheHall) {
    // No sub type is given: the hall picks its first tab itself and takes over the id of that
    // tab's event, 702. The cast gives null for a missing board too, so one assertion covers both.
    auto* hall = dynamic_cast<RankingLegendsHallUI*>(openBoard(RANKING_SETTLEMENT_HALL_OF_FAME));
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(askedBoards(), (std::vector<std::string>{"lb_702"}));
    EXPECT_EQ(postedActions("tb_ranking_top_range_get")[0]["data"]["leaderboard_get_data"]["count"].asInt(), 50);
    EXPECT_EQ(hall->getSubType(), 702);
    // The first ended event is the one behind tab 0, so the hall's time label must show its date
    // range.
    const SettlementEvent* first = EventMgr::instance()->getExpairSettlementEvents()[0];
    EXPECT_EQ(testkit::labelText(hall, "lbl_time"), TimeUtil::toDateRangeString(first->start_time, first->end_time));
    EXPECT_EQ(hall->getTopList().size(), 100u);
    ASSERT_NE(tab(hall, 2), nullptr) << "a tab per ended event";

    // The answer for the first tab is already in the log, so the wait needs this count to
    // recognise the next one.
    const int answers = loggedCount("processRankingTopRangeGet : ");
    tab(hall, 1)->onTab(nullptr);
    EXPECT_TRUE(hall->getTopList().empty()) << "the previous season's rows go at once";
    ASSERT_TRUE(handleUntil([answers] { return loggedCount("processRankingTopRangeGet : ") > answers; }));
    EXPECT_EQ(askedBoards(), (std::vector<std::string>{"lb_702", "lb_701"}));
    EXPECT_EQ(hall->getTopList().size(), 100u);
    hall->selectTab(1);
    tick(3);
    EXPECT_EQ(askedBoards().size(), 2u) << "the selected tab asks nothing";

    // selectTab closes the hall here, and the reference keeps it from being destroyed while the
    // test still holds it.
    engine::RefPtr<RankingLegendsHallUI> held(hall);
    // 120 seconds pass the end of the third season, 60 seconds after the set-up, while the other
    // two have most of a day left.
    EnvMgr::instance()->setCurrentTime(EnvMgr::instance()->getCurrentTime() + 120);
    hall->selectTab(2);
    step(2);
    EXPECT_EQ(askedBoards().size(), 2u);
    EXPECT_EQ(stage->getRankingUI(), nullptr) << "the third event's season has ended";
}

// A settlement that ends while the hall is open is filed among the ended ones by the HUD's refresh, which
// moves the list the hall's tabs came from: the tabs keep their events (ASan shows no freed read).
TEST_F(RankingHallThread, ASettlementEndingWhileTheHallIsOpenLeavesItsTabsTheirEvents) {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    Json::Value events(Json::objectValue);
    // 705 has no season: four ended fill the list's room, so the fifth moves it
    for (int id : {702, 701, 703, 705, 704}) {
        Json::Value event = json(R"({"event_type": "TOY_PLACED", "device_type": ["android"],
            "event_detail": [{"condition": {"toy_id": 11, "ranking_factor": 3}}]})");
        event["event_id"] = id;
        event["start_time"] = static_cast<Json::Int64>(now - 86400 * 10 - id);
        // 704 is still running when the hall opens and ends 10 seconds later, so it gets no tab
        // but joins the ended events afterwards.
        event["end_time"] = static_cast<Json::Int64>(id == 704 ? now + 10 : now - 86400);
        events["eventinfo"]["TOY_PLACED"].append(event);
    }
    // Replaces the three events of the set-up before the hall opens and builds its tabs.
    EventMgr::instance()->initInfo(events);
    auto* hall = dynamic_cast<RankingLegendsHallUI*>(openBoard(RANKING_SETTLEMENT_HALL_OF_FAME));
    ASSERT_NE(hall, nullptr);
    const int answers = loggedCount("processRankingTopRangeGet : ");
    EnvMgr::instance()->setCurrentTime(now + 20);
    EventMgr::instance()->refreshInfo();  // 704 is over: the ended list grows and moves
    // No running settlement is left, which proves that 704 really changed lists; otherwise the
    // checks below would test nothing.
    ASSERT_EQ(EventMgr::instance()->getSettlementEventCnt(), 0u);
    // This tab was built before the refresh and has to reach event 701 after it, both for the
    // season to ask for and for the sub type.
    tab(hall, 1)->onTab(nullptr);
    ASSERT_TRUE(handleUntil([answers] { return loggedCount("processRankingTopRangeGet : ") > answers; }));
    EXPECT_EQ(askedBoards(), (std::vector<std::string>{"lb_702", "lb_701"}));
    EXPECT_EQ(hall->getSubType(), 701);
    // Looked up only now, because a pointer taken before the refresh could point into the list's
    // old storage.
    const SettlementEvent* second = SettlementEventLookup::byId(701);
    ASSERT_NE(second, nullptr);
    // Writes the time label anew from the event the hall holds, so a lost event would show in the
    // text.
    hall->refresh();
    EXPECT_EQ(testkit::labelText(hall, "lbl_time"), TimeUtil::toDateRangeString(second->start_time, second->end_time));
}

TEST_F(RankingHallThread, WithoutAnEndedEventTheHallAsksForNothing) {
    // Takes away the events of the set-up while the seasons stay, so it is the missing event alone
    // that leaves the hall without a tab.
    EventMgr::instance()->initInfo(json(R"({"eventinfo": {}})"));
    // openBoard can't be used here: it would wait for an answer that is never asked for and return
    // null.
    stage->openRankingUI(RANKING_SETTLEMENT_HALL_OF_FAME, 0);
    ASSERT_NE(dynamic_cast<RankingLegendsHallUI*>(stage->getRankingUI()), nullptr);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    // Lets a late request be posted before the list is checked to be empty.
    tick(3);
    EXPECT_TRUE(askedBoards().empty());
}

}  // namespace
}  // namespace comm_test
