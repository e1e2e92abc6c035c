#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Data/StaticDataDownload.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Data/TbSocialRecords.h"
#include "Data/TbTownRecords.h"
#include "Data/TbToy.h"
#include "Event/DiscountEvent.h"
#include "Event/EventMgr.h"
#include "Notice/NoticeMgr.h"
#include "Title/Start.h"
#include "devserver/Fault.h"
#include "devserver/ScriptedReply.h"
#include "engine/base/Log.h"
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

class StaticDataThreadTest : public StaticDataTest {
protected:
    // A cached base of version 0 is older than the server's: it is downloaded again and read in its place.
    void expectAnOlderCachedBaseDownloadedAgain() {
        const std::string old = R"({"baseinfo_version": 0, "factor_list": {"USER_MAX_LEVEL": 7}})";
        ASSERT_TRUE(FileMgr::saveFile("import_from_db.json", old.data(), old.size()));
        ASSERT_TRUE(pollUntilReady());
        EXPECT_TRUE(engineLogContains("baseinfo version older."));
        EXPECT_EQ(gets("/api/getBaseInfo/"), 1u);
        EXPECT_EQ(DataMgr::instance()->getMaxLevel(), 50);
    }
};

TEST_F(StaticDataThreadTest, FreshInstallDownloadsEveryKindOnceThenReadsTheCache) {
    EXPECT_FALSE(DataMgr::instance()->initialize());
    EXPECT_TRUE(engineLogContains("langinfo none."));
    ASSERT_TRUE(pollUntilReady());
    for (const char* file : kCacheFiles) EXPECT_TRUE(FileMgr::isExist("", file, false)) << file;
    for (const char* path : kDownloadPaths) EXPECT_EQ(gets(path), 1u) << path;
    // the Korean player's own document
    EXPECT_STREQ(STR::getUIText("SERVER_UNAVAILABLE_RESTART"), "서버에 연결할 수 없습니다. 게임을 다시 시작합니다.");
    EXPECT_EQ(DataMgr::instance()->getMaxLevel(), 50);
    EXPECT_EQ(DataMgr::instance()->getEventInfoVersion(), 1);
    EXPECT_EQ(EnvMgr::instance()->getBaseinfoVersion(), 1);
    // The served events: the bear's toy ball at 20 % off for a week to come, nothing off before.
    EXPECT_EQ(EventMgr::instance()->getItemDiscountEvent(501), nullptr) << "not begun";
    const long today = EnvMgr::instance()->getCurrentTime();
    EnvMgr::instance()->setCurrentTime(2000000000);
    const ItemDiscountEvent* sale = EventMgr::instance()->getItemDiscountEvent(501);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->getDiscountRate(), 20);
    EnvMgr::instance()->setCurrentTime(today);

    // Loaded and current: no traffic at all.
    server.clearRequests();
    EXPECT_TRUE(DataMgr::instance()->initialize());
    EXPECT_TRUE(server.requests().empty());

    // The next start reads the cache after asking the versions, and downloads nothing.
    relaunch();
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
    EXPECT_EQ(data->getMapExpandPriceInfo(8001)->prices.size(), 2u);
    EXPECT_FALSE(engineLogContains("Assert failed"));
}

TEST_F(StaticDataThreadTest, ClearComparesEveryKindAgainAndParsesTheBaseAfresh) {
    ASSERT_TRUE(pollUntilReady());
    DataMgr* data = DataMgr::instance();
    data->clear();
    // Emptied: the constants, gift, object, item, toy and showcase tables.
    EXPECT_EQ(data->getMaxLevel(), 0);
    EXPECT_EQ(data->getCommReqLimit(), 1);
    EXPECT_EQ(data->getTbObject(1001), nullptr);
    EXPECT_TRUE(data->getShopShowcaseList().empty());
    EXPECT_EQ(data->getTbShowcase(1002), nullptr);
    EXPECT_EQ(data->getTbToyLinkItemId(501), nullptr);
    EXPECT_TRUE(data->getShopToyballList().empty());
    EXPECT_TRUE(data->getSocialGiftInfoList().empty());
    // Kept until the next base document: levels, expansion prices, energy shop and the town tables.
    EXPECT_EQ(data->getNeedExp(2), 250);
    EXPECT_NE(data->getMapExpandPriceInfo(8001), nullptr);
    EXPECT_EQ(data->getEnergyShopInfoSize(), 1);
    EXPECT_NE(data->getTbToyTowerFromColor(COLOR_RED), nullptr);
    EXPECT_TRUE(data->isTbTownUnlockList(3));
    server.clearRequests();
    ASSERT_TRUE(pollUntilReady());
    EXPECT_EQ(gets("/api/version"), 1u);
    EXPECT_EQ(DataMgr::instance()->getMaxLevel(), 50);
    EXPECT_EQ(DataMgr::instance()->getCommReqLimit(), 10);
}

// A visit's road checks the loaded kinds again: files as loaded are not parsed twice, a changed one is.
TEST_F(StaticDataThreadTest, ALaterRoadKeepsWhatIsLoadedAndReadsAChangedFileAgain) {
    ASSERT_TRUE(pollUntilReady());
    server.clearRequests();
    EXPECT_TRUE(DataMgr::instance()->initialize());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(DataMgr::instance()->getMaxLevel(), 50);
    expectAnOlderCachedBaseDownloadedAgain();
}

TEST_F(StaticDataThreadTest, OlderCacheIsDownloadedAgain) {
    expectAnOlderCachedBaseDownloadedAgain();
}

TEST_F(StaticDataThreadTest, ServerDownWithCacheLoadsRequiredKindsAndGivesUpOptionalOnes) {
    ASSERT_TRUE(pollUntilReady());
    relaunch();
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
        relaunch();
        FileMgr::removeFile("import_from_db.json");
        server.injectFault("/api/getBaseInfo/", fault);
        ASSERT_TRUE(pollUntilReady());
        EXPECT_EQ(DataMgr::instance()->getMaxLevel(), 50);
    }
    EXPECT_TRUE(engineLogContains("baseinfo parse error."));
}

TEST_F(StaticDataThreadTest, PollNeverWaitsForTheVersionAnswer) {
    ASSERT_TRUE(pollUntilReady());
    relaunch();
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

// The documents go to the event and notice managers, whose readers then see the server's events.
TEST_F(StaticDataThreadTest, ServedEventAndNoticeDocumentsReachTheirReaders) {
    server.scriptPath("/api/getEventInfo/KR", ScriptedReply::answer(json(R"({"eventinfo_version": 1, "eventinfo": {
        "OBJECT_DISCOUNT": [{"event_id": 77, "event_type": "OBJECT_DISCOUNT", "device_type": ["android"],
                             "start_time": 0, "end_time": 4102444800,
                             "event_detail": [{"condition": {"object_id": 1001, "object_discount": {"0": 20}}}]}]}})")));
    server.scriptPath("/api/getNoticeInfo/ko/KR", ScriptedReply::answer(json(R"({"noticeinfo_version": 1, "noticeinfo": [
        {"notice_id": 5, "notice_type": "BANNER", "order_seq": 1, "contents": {"type": "URL", "contents": "x"}},
        {"notice_id": 6, "notice_type": "NOTICE", "order_seq": 2, "contents": {"type": "HTML", "contents": "y"}}]})")));
    ASSERT_TRUE(pollUntilReady());
    const ObjectDiscountEvent* discount = EventMgr::instance()->getObjectDiscountEvent(1001);
    ASSERT_NE(discount, nullptr);
    EXPECT_EQ(discount->event_id, 77);
    EXPECT_EQ(DataMgr::instance()->getEventInfoVersion(), 1);
    ASSERT_EQ(NoticeMgr::instance()->getBannerCount(), 1);
    EXPECT_EQ(NoticeMgr::instance()->getBanner(0)->noticeId, 5);
    EXPECT_EQ(NoticeMgr::instance()->getNoticeCount(), 1);
}

// A stalled optional download holds start-up only for its kind's attempts; the older cache beside it stays
// whole, and the loaded data of the kind is not the older one.
TEST_F(StaticDataThreadTest, StalledOptionalDownloadHoldsStartUpOnlyForItsAttempts) {
    struct Case {
        StaticDataDownload::Kind kind;
        const char* file;
        const char* path;
        const char* givenUp;
    };
    const Case cases[] = {
        {StaticDataDownload::EVENT, "event_from_db_KR.json", "/api/getEventInfo/KR", "no eventinfo."},
        {StaticDataDownload::NOTICE, "notice_from_db_ko_KR.json", "/api/getNoticeInfo/ko/KR", "no noticeinfo."},
    };
    StaticDataTransfer::TimeOuts slow;
    slow.totalMs = 60000;  // the transfer outlasts the test: only the server's stop ends it
    DataMgr::setTransferTimeOuts(slow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        if (!server.isRunning()) {
            ASSERT_TRUE(server.start());
        }
        EnvMgr::instance()->setGameServerDomain(server.baseUrl().c_str());
        relaunch();
        ASSERT_TRUE(pollUntilReady());
        relaunch();
        const std::string older = R"({"eventinfo_version": 0, "noticeinfo_version": 0})";
        ASSERT_TRUE(FileMgr::saveFile(c.file, older.data(), older.size()));
        server.injectFault(c.path, Fault::trickled(std::chrono::seconds(1)));
        server.clearRequests();

        int polls = 0;
        bool ready = false;
        while (!ready && polls < 12) {
            ready = DataMgr::instance()->initialize();
            ++polls;
            // Every transfer but the stalled one ends between two polls.
            const int stalled = StaticDataDownload::isDownloading(c.kind) ? 1 : 0;
            if (!ready) {
                ASSERT_TRUE(DataMgr::waitForTransfers(kWait, stalled));
            }
        }
        EXPECT_TRUE(ready);
        EXPECT_TRUE(StaticDataDownload::isDownloading(c.kind));
        EXPECT_TRUE(engineLogContains(c.givenUp));
        // The stalled request may still be on its way to the server; nothing else is.
        const std::size_t seen = server.requests().size();
        if (gets(c.path) == 0) {
            ASSERT_TRUE(server.waitForRequests(seen + 1, kWait));
        }
        EXPECT_EQ(gets(c.path), 1u);
        std::string cached;
        ASSERT_TRUE(FileMgr::loadFile(c.file, cached));
        EXPECT_EQ(cached, older);
        EXPECT_EQ(DataMgr::instance()->getEventInfoVersion(), c.kind == StaticDataDownload::EVENT ? -1 : 1);

        server.stop();  // ends the stalled answer: the download fails and leaves the older cache
        EXPECT_TRUE(DataMgr::waitForTransfers(kWait));
        ASSERT_TRUE(FileMgr::loadFile(c.file, cached));
        EXPECT_EQ(cached, older);
        EXPECT_FALSE(FileMgr::isExist("", std::string(c.file) + ".part", false));
    }
    ASSERT_TRUE(server.start());  // for the fixture's tear-down
}

// The manager's end does not wait out a stalled transfer: the download or version fetch gives up at once
// (stopped, not timed out) and leaves no file behind.
TEST_F(StaticDataThreadTest, ManagerEndStopsAStalledTransfer) {
    struct Case {
        const char* path;
        bool cached;  // the language cache is there, so the first poll asks the version
    };
    const Case cases[] = {{"/api/getLangInfo/ko", false}, {"/api/version", true}};
    const StaticDataTransfer::TimeOuts fixtures = StaticDataDownload::getTimeOuts();
    StaticDataTransfer::TimeOuts slow;
    slow.totalMs = 600000;  // far beyond the test: only the stop ends the transfer
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        if (c.cached) {
            ASSERT_TRUE(pollUntilReady());
            relaunch();
        }
        DataMgr::setTransferTimeOuts(slow);
        server.injectFault(c.path, Fault::trickled(std::chrono::seconds(1)));
        server.clearRequests();
        engine::engineLog().clear();
        EXPECT_FALSE(DataMgr::instance()->initialize());
        ASSERT_TRUE(server.waitForRequests(1, kWait));
        EXPECT_EQ(gets(c.path), 1u);

        DataMgr::destroyInstance();
        EXPECT_TRUE(DataMgr::waitForTransfers(std::chrono::milliseconds(0)));
        EXPECT_FALSE(StaticDataDownload::isDownloading(StaticDataDownload::LANG));
        EXPECT_TRUE(engineLogContains("(42: "));  // libcurl's "aborted by callback"
        EXPECT_EQ(FileMgr::isExist("", "lang_from_db_ko.json", false), c.cached);
        EXPECT_FALSE(FileMgr::isExist("", "lang_from_db_ko.json.part", false));
        DataMgr::setTransferTimeOuts(fixtures);
    }
}

// A server that sends its document a byte at a time is cut off by each transfer's overall bound, so a
// missing language gives its message after three bounded attempts (about a minute at the default bound).
TEST_F(StaticDataThreadTest, TrickledLanguageGivesItsMessageAfterThreeBoundedTransfers) {
    EXPECT_LE(DataMgr::kMaxAttempts * StaticDataTransfer::TimeOuts().totalMs, 60000);
    engine::FileUtils::getInstance()->addSearchPath("ccbi");  // the title scene's layout
    server.injectFault("/api/getLangInfo/ko", Fault::trickled(std::chrono::milliseconds(100)), 3);
    EXPECT_FALSE(pollUntilReady());
    EXPECT_EQ(gets("/api/getLangInfo/ko"), 3u);
    EXPECT_TRUE(engineLogContains("langinfo fault."));
    EXPECT_FALSE(FileMgr::isExist("", "lang_from_db_ko.json", false));
    step();
    ASSERT_NE(Start::g_start, nullptr);
    EXPECT_EQ(Start::g_start->getRestartMessage(), STR::getUIText("SERVER_UNAVAILABLE_RESTART"));
}

// An entry without "id" loads the other texts but not the version, so the next check reads the file again.
TEST_F(StaticDataThreadTest, LanguageEntryWithoutIdLeavesTheVersionUnloaded) {
    server.scriptPath("/api/getLangInfo/ko", ScriptedReply::answer(json(R"({"langinfo_version": 1, "langinfo": [
        {"id": "SERVER_UNAVAILABLE_RESTART", "name": "Restarting.", "type": "UI"},
        {"name": "no id", "type": "UI"}]})")));
    ASSERT_TRUE(pollUntilReady());
    EXPECT_STREQ(STR::getUIText("SERVER_UNAVAILABLE_RESTART"), "Restarting.");
    EXPECT_TRUE(engineLogContains("langinfo item is empty."));
    engine::engineLog().clear();
    EXPECT_TRUE(DataMgr::instance()->initialize());
    EXPECT_TRUE(engineLogContains("new langinfo version : 1, old : -1"));
    EXPECT_STREQ(STR::getUIText("SERVER_UNAVAILABLE_RESTART"), "Restarting.");
}

// The language loop of a language change: it polls while the download runs, loads the new locale's
// tables once there, and gives the network message after its attempts.
TEST_F(StaticDataThreadTest, TheLanguageChangeLoopLoadsTheNewLocalesTablesOrGivesUpAfterItsAttempts) {
    engine::FileUtils::getInstance()->addSearchPath("ccbi");  // the title scene's layout
    ASSERT_TRUE(pollUntilReady());
    const auto loopUntil = [this](const std::function<bool()>& done) {
        for (int run = 0; run < 40 && !done(); ++run) {
            EXPECT_TRUE(DataMgr::waitForTransfers(kWait));
            stepSeconds(DataMgr::kChangeLangLoopSeconds);
        }
        return done();
    };
    server.scriptPath("/api/getLangInfo/ja", ScriptedReply::answer(json(R"({"langinfo_version": 1, "langinfo": [
        {"id": "SERVER_UNAVAILABLE_RESTART", "name": "Restarting in Japanese.", "type": "UI"}]})")));
    server.injectFault("/api/getLangInfo/ja", Fault::delayed(std::chrono::milliseconds(300)), 1);
    STR::g_locale = "ja";
    DataMgr::instance()->clear();  // the loaded language forgotten, as the change does
    DataMgr::instance()->changeLangLoop();
    stepSeconds(DataMgr::kChangeLangLoopSeconds);
    EXPECT_TRUE(engineLogContains("lang info downloading..changeLang")) << "the download still runs";
    const auto inJapanese = [] {
        return STR::getUIText("SERVER_UNAVAILABLE_RESTART") == std::string("Restarting in Japanese.");
    };
    ASSERT_TRUE(loopUntil(inJapanese));
    EXPECT_EQ(gets("/api/getLangInfo/ja"), 1u);
    EXPECT_TRUE(FileMgr::isExist("", "lang_from_db_ja.json", false));

    server.stop();
    STR::g_locale = "th";
    DataMgr::instance()->clear();
    DataMgr::instance()->changeLangLoop();
    ASSERT_TRUE(loopUntil([this] { return engineLogContains("Please check network environment(lang)"); }));
    int attempts = 0;
    for (const std::string& line : engine::engineLog().texts()) {
        attempts += line.find("/api/getLangInfo/th failed") != std::string::npos;
    }
    EXPECT_EQ(attempts, DataMgr::kMaxAttempts);
    step();
    ASSERT_NE(Start::g_start, nullptr);
    EXPECT_EQ(Start::g_start->getRestartMessage(), STR::getUIText("SERVER_UNAVAILABLE_RESTART"));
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
