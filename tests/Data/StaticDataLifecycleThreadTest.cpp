#include <gtest/gtest.h>

#include "Data/StaticDataDownload.h"
#include "Title/Start.h"
#include "devserver/Fault.h"
#include "devserver/ScriptedReply.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "tests/Data/StaticDataTest.h"

namespace data_test {
namespace {

using devserver::Fault;
using devserver::ScriptedReply;

const char* const kCacheFiles[] = {"lang_from_db_ko.json", "import_from_db.json", "event_from_db_KR.json",
                                   "notice_from_db_ko_KR.json"};
const char* const kDownloadPaths[] = {"/api/getLangInfo/ko", "/api/getBaseInfo/", "/api/getEventInfo/KR",
                                      "/api/getNoticeInfo/ko/KR"};

using StaticDataThreadTest = StaticDataTest;

TEST_F(StaticDataThreadTest, FreshInstallDownloadsEveryKindOnceThenReadsTheCache) {
    EXPECT_FALSE(DataMgr::instance()->initialize());
    EXPECT_TRUE(engineLogContains("langinfo none."));
    ASSERT_TRUE(pollUntilReady());
    for (const char* file : kCacheFiles) EXPECT_TRUE(FileMgr::isExist("", file, false)) << file;
    for (const char* path : kDownloadPaths) EXPECT_EQ(gets(path), 1u) << path;
    EXPECT_STREQ(STR::getUIText("SERVER_UNAVAILABLE_RESTART"), "The server cannot be reached. The game restarts.");
    EXPECT_EQ(DataMgr::instance()->getMaxLevel(), 50);
    EXPECT_EQ(DataMgr::instance()->getEventInfoVersion(), 1);
    EXPECT_EQ(EnvMgr::instance()->getBaseinfoVersion(), 1);

    // Loaded and current: no traffic at all.
    server.clearRequests();
    EXPECT_TRUE(DataMgr::instance()->initialize());
    EXPECT_TRUE(server.requests().empty());

    // The next start reads the cache after asking the versions, and downloads nothing.
    DataMgr::destroyInstance();
    ASSERT_TRUE(pollUntilReady());
    for (const char* path : kDownloadPaths) EXPECT_EQ(gets(path), 0u) << path;
    EXPECT_EQ(gets("/api/version"), 1u);
    EXPECT_EQ(DataMgr::instance()->getNeedExp(2), 250);
    // The cached base document fills the record tables, prices going to their kinds.
    DataMgr* data = DataMgr::instance();
    ASSERT_NE(data->getTbObject(1001), nullptr);
    EXPECT_EQ(data->getTbObject(1001)->getObjectPrices().size(), 1u);
    EXPECT_EQ(data->getShopShowcaseList().size(), 2u);
    EXPECT_EQ(data->getTbObjectBalance(1001, 2)->coinCapacity, 900);
    EXPECT_EQ(data->getTbObjectLimitCount(1001, 7), 4);
    EXPECT_EQ(data->getTbShowcase(1002)->color, COLOR_BLUE);
    EXPECT_EQ(data->getTbToyLinkItemId(501)->getId(), 11);
    EXPECT_EQ(data->getTbItem("expand_ticket")->getType(), TbItem::ITEM_EXPANSION);
    EXPECT_EQ(data->getShopToyballList().size(), 1u);
    EXPECT_EQ(data->getTbToyTowerFromColor(COLOR_RED)->objectLevel, 1);
    EXPECT_TRUE(data->isTbTownUnlockList(3));
    EXPECT_EQ(data->getEnergyShopInfoSize(), 1);
    EXPECT_EQ(data->getMapExpandPriceInfo(8001)->prices.size(), 1u);
    EXPECT_FALSE(engineLogContains("Assert failed"));
}

TEST_F(StaticDataThreadTest, ClearComparesEveryKindAgainAndParsesTheBaseAfresh) {
    ASSERT_TRUE(pollUntilReady());
    DataMgr::instance()->clear();
    EXPECT_EQ(DataMgr::instance()->getMaxLevel(), 0);
    EXPECT_EQ(DataMgr::instance()->getCommReqLimit(), 1);
    server.clearRequests();
    ASSERT_TRUE(pollUntilReady());
    EXPECT_EQ(gets("/api/version"), 1u);
    EXPECT_EQ(DataMgr::instance()->getMaxLevel(), 50);
    EXPECT_EQ(DataMgr::instance()->getCommReqLimit(), 10);
}

TEST_F(StaticDataThreadTest, OlderCacheIsDownloadedAgain) {
    const std::string old = R"({"baseinfo_version": 0, "factor_list": {"USER_MAX_LEVEL": 7}})";
    ASSERT_TRUE(FileMgr::saveFile("import_from_db.json", old.data(), old.size()));
    ASSERT_TRUE(pollUntilReady());
    EXPECT_TRUE(engineLogContains("baseinfo version older."));
    EXPECT_EQ(gets("/api/getBaseInfo/"), 1u);
    EXPECT_EQ(DataMgr::instance()->getMaxLevel(), 50);
}

TEST_F(StaticDataThreadTest, ServerDownWithCacheLoadsRequiredKindsAndGivesUpOptionalOnes) {
    ASSERT_TRUE(pollUntilReady());
    DataMgr::destroyInstance();
    server.stop();
    ASSERT_TRUE(pollUntilReady());
    EXPECT_TRUE(engineLogContains("langinfo_version failure."));
    EXPECT_TRUE(engineLogContains("no eventinfo."));
    EXPECT_TRUE(engineLogContains("no noticeinfo."));
    EXPECT_EQ(DataMgr::instance()->getMaxLevel(), 50);
    // A failed download leaves no partial file beside the cache it would have replaced.
    EXPECT_FALSE(FileMgr::isExist("", "event_from_db_KR.json.part", false));
    EXPECT_TRUE(FileMgr::isExist("", "event_from_db_KR.json", false));
}

TEST_F(StaticDataThreadTest, ServerDownWithoutLanguageRestartsAfterThreeDownloads) {
    engine::FileUtils::getInstance()->addSearchPath("ccbi");  // the title scene's layout
    server.stop();
    EXPECT_FALSE(pollUntilReady());
    EXPECT_TRUE(engineLogContains("langinfo fault."));
    EXPECT_TRUE(engineLogContains("Please check your network environment(langinfo failure)."));
    step();
    ASSERT_NE(Start::g_start, nullptr);
    EXPECT_EQ(Start::g_start->getRestartMessage(), STR::getUIText("SERVER_UNAVAILABLE_RESTART"));
}

// Each spoilt answer fails the download without a file or a crash; the next attempt succeeds.
TEST_F(StaticDataThreadTest, SpoiltDownloadsAreRetried) {
    const Fault faults[] = {Fault::httpStatus(500), Fault::closedConnection(), Fault::malformedBody(),
                            Fault::delayed(std::chrono::milliseconds(3000))};
    for (const Fault& fault : faults) {
        DataMgr::destroyInstance();
        FileMgr::removeFile("import_from_db.json");
        server.injectFault("/api/getBaseInfo/", fault);
        ASSERT_TRUE(pollUntilReady());
        EXPECT_EQ(DataMgr::instance()->getMaxLevel(), 50);
    }
    EXPECT_TRUE(engineLogContains("baseinfo parse error."));
}

TEST_F(StaticDataThreadTest, PollNeverWaitsForTheVersionAnswer) {
    ASSERT_TRUE(pollUntilReady());
    DataMgr::destroyInstance();
    server.injectFault("/api/version", Fault::delayed(std::chrono::milliseconds(3000)));
    EXPECT_FALSE(DataMgr::instance()->initialize());
    // The answer is still held back by the server, so the poll cannot have waited for it.
    EXPECT_FALSE(DataMgr::instance()->initialize());
    EXPECT_TRUE(engineLogContains("langinfo version checking.."));
    EXPECT_TRUE(pollUntilReady());
}

TEST_F(StaticDataThreadTest, OverlongVersionAnswerCountsAsFailed) {
    Json::Value document = json(R"({"baseinfo_version": 1, "langinfo_version": 1})");
    document["padding"] = std::string(StaticDataDownload::kMaxVersionAnswerBytes, 'x');
    server.scriptPath("/api/version", ScriptedReply::answer(document));
    EXPECT_EQ(DataMgr::getVersion(server.baseUrl(), "baseinfo_version", StaticDataTransfer::TimeOuts()), 0);
    EXPECT_TRUE(engineLogContains("baseinfo_version failure."));
    server.clearScripts();
    EXPECT_EQ(DataMgr::getVersion(server.baseUrl(), "geminfo_version", StaticDataTransfer::TimeOuts()), 1);
}

TEST_F(StaticDataThreadTest, UnknownLocaleReachesNoFileAndNoAddress) {
    STR::g_locale = "../x";
    EXPECT_FALSE(DataMgr::instance()->initialize());
    EXPECT_TRUE(DataMgr::waitForTransfers(kWait));
    EXPECT_TRUE(engineLogContains("unknown locale '../x'."));
    for (const auto& request : server.requests()) EXPECT_EQ(request.path.find(".."), std::string::npos);
    EXPECT_EQ(gets("/api/getLangInfo/../x"), 0u);
}

}  // namespace
}  // namespace data_test
