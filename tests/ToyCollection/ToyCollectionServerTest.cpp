// The collection book through the real dispatcher and the development server: the books of the fixture, the
// HUD badge, the set missions, and the set reward claim with its wait layer, whatever the answer holds.
#include <gtest/gtest.h>

#include <string>

#include "Mail/MailMgr.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/ToyCollection/BooksServerTest.h"

namespace {

using toy_collection_test::Books;
using toy_collection_test::kNeighbour;
using ToyCollectionServerThread = toy_collection_test::BooksServerTest;

TEST_F(ToyCollectionServerThread, TheHomeBooksFillTheListsShowTheBadgeAndCountTheCompleteSetOnce) {
    loadBooks();
    EXPECT_EQ(books->getMyToyOwnCount(), 5);
    // The argument changes the count: the same books give 5 with false here and 10 with true in
    // the tests below.
    EXPECT_EQ(books->getCollectionSize(false), 5);
    const Books::AllInfo* sets = books->getAllInfo(false, COLOR_ALL);
    ASSERT_EQ(sets->m_setList.size(), 2u);
    EXPECT_EQ(sets->m_setList[0].first, 1);
    EXPECT_EQ(sets->m_setList[1].second.size(), 3u);
    EXPECT_EQ(books->getSetBookRewardCount(), 1);
    EXPECT_TRUE(badgeShown());
    EXPECT_EQ(setMission(1), 1);
    EXPECT_EQ(setMission(2), 0);
    // A null m_toyData would mean that an entry of the answer found no row in the toy table.
    for (const Books::CollectionInfo& entry : books->getAllInfo(true, COLOR_ALL)->m_collectionList) {
        EXPECT_NE(entry.m_toyData, nullptr) << "the fixture's toy " << entry.m_toyId << " is in the toy table";
    }

    // Every later home answer repeats the complete set: its mission does not count again.
    loadBooks();
    EXPECT_EQ(books->getSetBookRewardCount(), 1);
    EXPECT_EQ(setMission(1), 1);
}

TEST_F(ToyCollectionServerThread, WhileVisitingTheBadgeStaysHiddenAndNoSetCounts) {
    EnvMgr::instance()->setUserId(kNeighbour);
    // The badge is switched on by hand, so finding it hidden at the end shows that the load took
    // it down, not that it had never been up.
    stage->getHud()->showCollectionNewMark(true);
    loadBooks();
    EXPECT_EQ(books->getCollectionSize(true), 10);
    // A visit asks for one book: the target is the neighbour, while user_id stays the player's own
    // 1001.
    const Json::Value request = posted("tb_toy_collection_get").at(0)["data"]["collection_list"];
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0]["collection_type"].asString(), "TOY_BOOK");
    EXPECT_EQ(request[0]["target_id"].asInt64(), kNeighbour);
    EXPECT_EQ(request[0]["user_id"].asInt64(), 1001);
    EXPECT_FALSE(badgeShown());
    // At home the same load counts set 1 as complete. Here the mission must stay at 0, or a
    // neighbour's set would advance the player's own mission.
    EXPECT_EQ(setMission(1), 0);
}

TEST_F(ToyCollectionServerThread, EveryClaimAnswerTakesTheWaitLayerDownAndOnlyAnAcceptedOneTakesTheReward) {
    struct Case {
        const char* name;
        const char* answer;
        int statusAfter;
        bool restarted;
    };
    // None of the rows accepts the claim of set 1: the list is empty, names set 9, or refuses. The
    // status stays 1 in all three, and just the refusal logs a failure.
    const Case cases[] = {
        {"empty", R"({"result_list": []})", 1, false},
        {"another set", R"({"result_list": [{"result": true, "collection_id": 9}]})", 1, false},
        {"refused", R"({"result_list": [{"result": false, "message": "no"}]})", 1, true},  // last: it restarts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadBooks();
        // Without this, a failure line from earlier traffic would satisfy or spoil the check of
        // the log below.
        engine::engineLog().clear();
        server.scriptAction("tb_toy_collection_get_reward", devserver::ScriptedReply::answer(json(c.answer)));
        const int mails = MailMgr::instance()->getMailViewCount();
        books->reqGetReward(1);
        // The layer has to be up first, otherwise finding it down after the answer would prove
        // nothing.
        ASSERT_TRUE(stage->isPacketLoadingVisible());
        handled("processTbToyCollectionGetReward");
        EXPECT_EQ(books->getRewardInfo(1)->m_status, c.statusAfter);
        EXPECT_EQ(MailMgr::instance()->getMailViewCount(), mails) << "no reward, no mail";
        EXPECT_TRUE(platform::analyticsRecorder().eventsNamed("te_toy_collection").empty());
        EXPECT_EQ(logged("ERRMSG CLIENT:processTbToyCollectionGetReward failure."), c.restarted);
        // The stage is asked for again because a refusal restarts the game: the instance may be
        // gone by now, and the fixture's own pointer is not used for this check.
        StageInterface* current = StageInterface::instance();
        EXPECT_TRUE(!current || !current->isPacketLoadingVisible());
        server.clearScripts();
    }
}

TEST_F(ToyCollectionServerThread, ARefusedOrEmptyBookAnswerKeepsTheBooks) {
    loadBooks();
    struct Case {
        const char* name;
        const char* answer;
        bool restarted;
    };
    // The refused row opens with an accepted but empty TOY_BOOK. Applied before the second element
    // was looked at, it would wipe the ten entries, so the whole answer has to be judged before
    // the books change.
    for (const Case& c : {Case{"empty", R"({"result_list": []})", false},
                          Case{"refused second element",
                               R"({"result_list": [{"result": true, "collection_type": "TOY_BOOK", "collection_list": []},
                                   {"result": false, "message": "no"}]})",
                               true}}) {
        SCOPED_TRACE(c.name);
        engine::engineLog().clear();
        server.scriptAction("tb_toy_collection_get", devserver::ScriptedReply::answer(json(c.answer)));
        books->reqGetInfo();
        handled("processTbToyCollectionGet");
        EXPECT_EQ(books->getCollectionSize(true), 10);
        EXPECT_EQ(books->getSetBookRewardCount(), 1);
        EXPECT_EQ(logged("ERRMSG CLIENT:processTbToyCollectionGet failure."), c.restarted);
    }
}

}  // namespace
