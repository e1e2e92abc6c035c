// The collection book through the real dispatcher and the development server: the books of the fixture, the
// HUD badge, the set missions, and the set reward claim with its wait layer, whatever the answer holds.
#include <gtest/gtest.h>

#include <string>

#include "Hud/StageTownHud.h"
#include "Mission/MissionMgr.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "ToyCollection/ToyCollectionUI.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "tests/Comm/CommFixture.h"
#include "tests/Hud/DrawnNode.h"

namespace {

using Books = ToyCollectionDataManager;
constexpr long kNeighbour = 2002;

class ToyCollectionServerThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        TutorialMgr::instance()->setOpeningCompleted(true);
        Json::Value baseInfo;
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"), baseInfo);
        DataMgr::instance()->setTbToy(baseInfo["toy_list"]);
        stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        stage->initUI();
        Singleton<ToyCollectionDataManager>::construct<ToyCollectionDataManager>();
        books = Books::instance();
    }
    void TearDown() override {
        Singleton<ToyCollectionDataManager>::destruct();
        CommFixture::TearDown();
    }

    bool badgeShown() const { return hud_test::drawnUnder(stage->getHud(), "collect_new"); }
    static int setMission(int setId) { return MissionMgr::instance()->getReportedProgress(MissionInfo::COMPLETE_SETBOOK_ID, setId); }

    // The posts of one action, in order.
    std::vector<Json::Value> posted(const std::string& name) const {
        std::vector<Json::Value> actions;
        for (const Json::Value& body : bodiesTo("/api/actions")) {
            for (const Json::Value& action : body["actions"]) {
                if (action["name"].asString() == name) actions.push_back(action);
            }
        }
        return actions;
    }

    // Handles answers until the handler of that action has logged its data.
    void handled(const char* handler) {
        const std::string line = std::string(handler) + " : ";
        ASSERT_TRUE(tickUntil([&] { return logged(line); })) << handler;
    }

    void loadBooks() {
        engine::engineLog().clear();
        books->reqGetInfo();
        handled("processTbToyCollectionGet");
    }

    comm_test::CountingStage* stage = nullptr;
    Books* books = nullptr;
};

TEST_F(ToyCollectionServerThread, TheHomeBooksFillTheListsShowTheBadgeAndCountTheCompleteSetOnce) {
    loadBooks();
    EXPECT_EQ(books->getMyToyOwnCount(), 5);
    EXPECT_EQ(books->getCollectionSize(false), 5);
    const Books::AllInfo* sets = books->getAllInfo(false, COLOR_ALL);
    ASSERT_EQ(sets->m_setList.size(), 2u);
    EXPECT_EQ(sets->m_setList[0].first, 1);
    EXPECT_EQ(sets->m_setList[1].second.size(), 3u);
    EXPECT_EQ(books->getSetBookRewardCount(), 1);
    EXPECT_TRUE(badgeShown());
    EXPECT_EQ(setMission(1), 1);
    EXPECT_EQ(setMission(2), 0);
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
    stage->getHud()->showCollectionNewMark(true);
    loadBooks();
    EXPECT_EQ(books->getCollectionSize(true), 10);
    const Json::Value request = posted("tb_toy_collection_get").at(0)["data"]["collection_list"];
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0]["collection_type"].asString(), "TOY_BOOK");
    EXPECT_EQ(request[0]["target_id"].asInt64(), kNeighbour);
    EXPECT_EQ(request[0]["user_id"].asInt64(), 1001);
    EXPECT_FALSE(badgeShown());
    EXPECT_EQ(setMission(1), 0);
}

TEST_F(ToyCollectionServerThread, AClaimTakesTheRewardTellsTheOpenScreenAndTakesTheWaitLayerDown) {
    loadBooks();
    ToyCollectionUI* screen = ToyCollectionUI::createByCCB();
    ASSERT_NE(screen, nullptr);
    stage->addChild(screen, 2);
    screen->open();
    const int refreshes = screen->getRefreshCount();

    engine::engineLog().clear();
    books->reqGetReward(1);
    EXPECT_TRUE(stage->isPacketLoadingVisible());
    handled("processTbToyCollectionGetReward");
    EXPECT_EQ(books->getSetBookRewardCount(), 0);
    EXPECT_EQ(posted("tb_toy_collection_get_reward").at(0)["data"], json(R"({"collection_id_list": [1]})"));
    EXPECT_EQ(books->getRewardInfo(1)->m_status, 2);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_FALSE(badgeShown());
    EXPECT_EQ(screen->getRefreshCount(), refreshes + 1);

    // A screen closed before its answer arrives is not reached (the sanitizer build sees a stale one).
    screen->close();
    step(2);
    engine::engineLog().clear();
    books->reqGetReward(2);
    handled("processTbToyCollectionGetReward");
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_EQ(books->getRewardInfo(2)->m_status, 2);
}

TEST_F(ToyCollectionServerThread, EveryClaimAnswerTakesTheWaitLayerDownAndOnlyAnAcceptedOneTakesTheReward) {
    struct Case {
        const char* name;
        const char* answer;
        int statusAfter;
        bool restarted;
    };
    const Case cases[] = {
        {"empty", R"({"result_list": []})", 1, false},
        {"another set", R"({"result_list": [{"result": true, "collection_id": 9}]})", 1, false},
        {"refused", R"({"result_list": [{"result": false, "message": "no"}]})", 1, true},  // last: it restarts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadBooks();
        engine::engineLog().clear();
        server.scriptAction("tb_toy_collection_get_reward", devserver::ScriptedReply::answer(json(c.answer)));
        books->reqGetReward(1);
        ASSERT_TRUE(stage->isPacketLoadingVisible());
        handled("processTbToyCollectionGetReward");
        EXPECT_EQ(books->getRewardInfo(1)->m_status, c.statusAfter);
        EXPECT_EQ(logged("ERRMSG CLIENT:processTbToyCollectionGetReward failure."), c.restarted);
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
