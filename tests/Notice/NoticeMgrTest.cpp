/*
 * Tests the notice store: how a server table becomes sorted banner and notice lists, how read
 * state lives on in a file, when a record may show, and how help-desk stories and banner pictures
 * arrive over HTTP. The first tests pass JSON straight to initInfo. The later ones run a
 * development server and alternate between waiting for the transfer threads and stepping the game,
 * because a finished download is applied by a later poll. The store is a singleton working on
 * saved files, so a restart in a test means a new store over the files of the old one.
 */
#include "Notice/NoticeMgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "Adjust/HelpDeskSettings.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Notice/NoticeUI.h"
#include "devserver/DevServer.h"
#include "devserver/Fault.h"
#include "devserver/ScriptedReply.h"
#include "devserver/ServerLog.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"
#include "tests/Notice/KoreanTimeZone.h"

namespace {

using devserver::Fault;
using notice_test::kMayFirstKst;
using devserver::ScriptedReply;

constexpr auto json = &testkit::json;

// A failed save ends only this helper, not the test that called it.
void saveText(const char* name, const std::string& text) {
    ASSERT_TRUE(FileMgr::saveFile(name, text.data(), text.size()));
}

// The result of the load is ignored, so a file that cannot be read is noticed in the caller's
// comparison and not here.
std::string loadText(const char* name) {
    std::string text;
    FileMgr::loadFile(name, text);
    return text;
}

// The folder macro is joined to the name without a separator, so it has to end with a slash. A
// file that does not open gives an empty text.
std::string fixtureText(const std::string& name) {
    std::ifstream file(std::string(PELLMOOR_SERVER_FIXTURES) + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class NoticeMgrTest : public testkit::GameTest {
protected:
    // Asks for the instance at each use, since a pointer kept across resetGame or restart could
    // belong to the store before.
    static NoticeMgr* notices() { return NoticeMgr::instance(); }
    // Has to run before initInfo, which is where the store applies the saved flags to its records.
    static void saveReadState(const char* text) { saveText(NoticeMgr::kReadStateFile, text); }
    notice_test::KoreanTimeZone zone;
};

// Banner 9 sorts before banner 7 because its order_seq is 1 against 3, while 8, 10 and 11 tie at
// 5. Record 10 has its type in lower case and 11 has no contents, so they cover the tolerant side
// of the reading; the colour of 9 has parts outside 0 to 255.
const char* const kTable = R"({"noticeinfo_version": 2, "noticeinfo": [
    {"notice_id": 7, "notice_type": "BANNER", "order_seq": 3, "contents": {"type": "IMAGE", "contents": "a.png"}},
    {"notice_id": 8, "notice_type": "NOTICE", "order_seq": 5, "contents": {"type": "HTML", "contents": "<b>x</b>"}},
    {"notice_id": 9, "notice_type": "BANNER", "order_seq": 1, "device_type": ["IPHONE", "ANDROID"],
     "notice_tag_type": "SALE", "link_url": "ui_gem_store", "start_time": 100, "end_time": 200, "is_active": true,
     "small_image_name": "s.png", "contents": {"type": "JSON", "contents":
        "{\"event_id\": 44, \"HOME_URL\": \"h\", \"small_image_name_lang_id\": \"T1\",\"detail_image_font\": {\"name\": \"f\", \"size\": 12, \"color\": {\"r\": 300, \"g\": 1, \"b\": -1}}}"}},
    {"notice_id": 10, "notice_type": "banner", "order_seq": 5, "contents": {"type": "VIDEO"}},
    {"notice_id": 11, "notice_type": "NOTICE", "order_seq": 5}]})";

TEST_F(NoticeMgrTest, BannersSplitOffAndEachListIsInOrder) {
    EXPECT_TRUE(notices()->initInfo(json(kTable)));
    EXPECT_TRUE(engineLogContains("NOTICE_INFO : "));
    // This fixture sets no help-desk address, so initInfo starts no stories download and the
    // server's notices are final.
    EXPECT_TRUE(engineLogContains("no help-desk address: the notices stay the server's"));
    ASSERT_EQ(notices()->getBannerCount(), 2);
    EXPECT_EQ(notices()->getBanner(0)->noticeId, 9);
    EXPECT_EQ(notices()->getBanner(1)->noticeId, 7);
    // Equal keys keep the table's order; a type is matched exactly.
    ASSERT_EQ(notices()->getNoticeCount(), 3);
    EXPECT_EQ(notices()->getNotice(0)->noticeId, 8);
    EXPECT_EQ(notices()->getNotice(1)->noticeId, 10);
    EXPECT_EQ(notices()->getNotice(2)->noticeId, 11);
    // Valid indexes are 0 to 2, so these are the nearest ones outside on either side.
    for (int index : {-1, 3}) EXPECT_EQ(notices()->getNotice(index), nullptr) << index;
    EXPECT_EQ(notices()->getBanner(2), nullptr);
    EXPECT_TRUE(engineLogContains("Notice Type NONE!"));  // kept all the same
    EXPECT_EQ(notices()->getBannerById(7), notices()->getBanner(1));
    EXPECT_EQ(notices()->getBannerById(8), nullptr);
    EXPECT_EQ(notices()->getBanner("ui_gem_store"), notices()->getBanner(0));
    // The cast picks the overload that searches by link, as in the line before, and not the one
    // that takes an index.
    EXPECT_EQ(notices()->getBanner(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(notices()->getNoticeById("none"), nullptr);

    const NoticeInfo& gem = *notices()->getBanner(0);
    // The title is the type of the contents, not a text from the table; later tests recognise the
    // server's own notice by the title "HTML" for this reason.
    EXPECT_EQ(gem.title, "JSON");
    EXPECT_TRUE(gem.forAndroid);
    EXPECT_TRUE(gem.forIphone);
    EXPECT_EQ(gem.tagType, 3);
    EXPECT_EQ(gem.linkUrl, "ui_gem_store");
    EXPECT_EQ(gem.startTime, 100);
    EXPECT_TRUE(gem.isActive);
    EXPECT_EQ(gem.smallImage, "s.png");
    EXPECT_EQ(gem.eventId, 44);
    EXPECT_EQ(gem.homeUrl, "h");
    EXPECT_EQ(gem.smallImageNameLangId, "T1");
    EXPECT_EQ(gem.detailFontName, "f");
    EXPECT_EQ(gem.detailFontSize, 12);
    // Colour parts keep their low eight bits: 300 - 256 = 44, and -1 becomes 255. The alpha is 255
    // once a colour is given, whereas a record without one stays at four zeros.
    EXPECT_EQ(gem.detailFontColor, engine::Color4B(44, 1, 255, 255));
    EXPECT_TRUE(gem.isNew);
    const NoticeInfo& image = *notices()->getBanner(1);
    EXPECT_EQ(image.text, "a.png");
    // A record without device_type is meant for neither device.
    EXPECT_FALSE(image.forAndroid);
    EXPECT_EQ(image.eventId, 0);
    EXPECT_EQ(image.detailFontColor, engine::Color4B(0, 0, 0, 0));
    // Before login there is no CDN: no picture is fetched, the names stay.
    EXPECT_TRUE(gem.smallImageUrl.empty());
    EXPECT_TRUE(image.popupImageUrl.empty());

    // The next table replaces both lists.
    notices()->initInfo(json(R"({"noticeinfo_version": 3, "noticeinfo": "none"})"));
    // The list is a text this time, which counts as no records; nothing of the earlier table may
    // remain.
    EXPECT_EQ(notices()->getBannerCount(), 0);
    EXPECT_EQ(notices()->getNoticeCount(), 0);
    // The gem banner was the record with the link ui_gem_store. With it gone, the query answers
    // false and its time is 0.
    EXPECT_FALSE(notices()->enabledGemBanner());
    EXPECT_EQ(notices()->getGemBannerTime(true), 0);
}

TEST_F(NoticeMgrTest, ReadStateAppliesToTheRecordsItNames) {
    // A one-byte file plays a downloaded picture, so the test can see whether initInfo empties the
    // folder.
    ASSERT_TRUE(FileMgr::saveFile("notice", "old_big.png", "x", 1));
    saveReadState(R"({"version": 2, "list": [{"id_str": "", "time": 0, "new": false},
        {"id": 7, "time": 1234, "new": false}, {"id": 99, "new": false}]})");
    notices()->initInfo(json(kTable));
    // Entries without a kind are matched by number to a banner. Number 99 belongs to no record and
    // is passed over.
    EXPECT_FALSE(notices()->getBanner(1)->isNew);
    EXPECT_EQ(notices()->getBanner(1)->hiddenDayTime, 1234);
    EXPECT_TRUE(notices()->getBanner(0)->isNew);
    // An entry with an empty text id and no kind names nothing: not the first notice, not banner 0.
    for (int index = 0; index < notices()->getNoticeCount(); ++index) EXPECT_TRUE(notices()->getNotice(index)->isNew);
    // Despite its name this returns a count, here the three unread notices, while the banner query
    // gives a bool.
    EXPECT_EQ(notices()->isExistNewNotice(), 3);
    EXPECT_TRUE(notices()->isExistNewBanner());
    EXPECT_TRUE(FileMgr::isExist("notice", "old_big.png", false));  // same table version

    // A file of another version still applies its flags, and the downloaded pictures go.
    saveReadState(R"({"version": 1, "list": [{"id": 9, "new": false}]})");
    notices()->initInfo(json(kTable));
    EXPECT_FALSE(notices()->getBanner(0)->isNew);
    // Banner 7 was read under the previous file. The flags come from the file at each initInfo and
    // are not carried over from the old list.
    EXPECT_TRUE(notices()->getBanner(1)->isNew);
    EXPECT_FALSE(FileMgr::isExist("notice", "old_big.png", false));
    // Only the contents of the folder are removed; the folder itself stays for the next downloads.
    EXPECT_TRUE(FileMgr::isExist("notice"));

    saveReadState(R"({"version": 2, "list": [{"id": 7, "new": false}, {"id": 9, "new": false}]})");
    notices()->initInfo(json(kTable));
    EXPECT_FALSE(notices()->isExistNewBanner());

    // Missing or unreadable: every record is new.
    for (const char* text : {"not json", ""}) {
        SCOPED_TRACE(text);
        saveReadState(text);
        notices()->initInfo(json(kTable));
        EXPECT_TRUE(notices()->getBanner(0)->isNew);
        EXPECT_EQ(notices()->isExistNewNotice(), 3);
    }
}

// Each entry carries its kind: a story's entry that finds no story, or a server notice's, never falls
// through to the banner of the same number.
TEST_F(NoticeMgrTest, ReadStateEntriesFindOnlyRecordsOfTheirKind) {
    // The story entry has the number of banner 7 and the second entry that of banner 9, so
    // matching by number alone would touch the wrong records. The notices are sorted 8, 10, 11,
    // which puts the entry for 11 at index 2.
    saveReadState(R"({"version": 2, "list": [
        {"kind": "story", "id_str": "gone", "id": 7, "new": false},
        {"kind": "notice", "id_str": "", "id": 9, "new": false},
        {"kind": "notice", "id_str": "", "id": 11, "time": 55, "new": false},
        {"kind": "banner", "id": 9, "new": false}]})");
    notices()->initInfo(json(kTable));
    EXPECT_TRUE(notices()->getBannerById(7)->isNew);
    EXPECT_FALSE(notices()->getBannerById(9)->isNew);
    EXPECT_TRUE(notices()->getNotice(0)->isNew);
    EXPECT_FALSE(notices()->getNotice(2)->isNew);
    EXPECT_EQ(notices()->getNotice(2)->hiddenDayTime, 55);

    // What setRead writes reads back the same after a restart, a server notice's state included.
    platform::analyticsRecorder().reset();
    // Marks one record of each list, banner 7 and notice 8. Each call saves the whole read state
    // and sends one analytics event.
    notices()->setRead(notices()->getBannerById(7));
    notices()->setRead(notices()->getNotice(0));
    Json::Value saved;
    ASSERT_TRUE(SafeJson::parse(loadText(NoticeMgr::kReadStateFile), saved));
    EXPECT_EQ(saved["version"].asInt(), 2);
    // Three notices, the story's entry kept until the stories come, then two banners.
    ASSERT_EQ(saved["list"].size(), 6u);
    EXPECT_EQ(saved["list"][0]["kind"].asString(), "notice");
    EXPECT_EQ(saved["list"][0]["id"].asInt(), 8);
    EXPECT_EQ(saved["list"][3]["id_str"].asString(), "gone");
    EXPECT_EQ(saved["list"][4]["kind"].asString(), "banner");
    EXPECT_EQ(saved["list"][4]["id"].asInt(), 9);
    // Drops the store in memory and keeps the file, so the flags below can only come from what was
    // saved.
    resetGame();
    notices()->initInfo(json(kTable));
    // Notice 8 was read just now and 11 by the first file, which leaves 10.
    EXPECT_EQ(notices()->isExistNewNotice(), 1);
    EXPECT_FALSE(notices()->isExistNewBanner());

    const auto reads = platform::analyticsRecorder().eventsNamed("te_notice_view");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0]["properties"]["notice_id"].asString(), "7");
    // The event has type names of its own: a BANNER is reported as EVENT, and the title sent is
    // again the type of the contents.
    EXPECT_EQ(reads[0]["properties"]["notice_type"].asString(), "EVENT");
    EXPECT_EQ(reads[1]["properties"]["notice_type"].asString(), "GAMEPOD");
    EXPECT_EQ(reads[1]["properties"]["notice_title"].asString(), "HTML");
}

TEST_F(NoticeMgrTest, SetReadOnARecordAlreadyReadDoesNothing) {
    notices()->initInfo(json(kTable));
    NoticeInfo* banner = notices()->getBanner(0);
    notices()->setRead(banner);
    // With the file deleted and the recorder emptied, a second save or event would show up in the
    // checks below.
    FileMgr::removeFile(NoticeMgr::kReadStateFile);
    platform::analyticsRecorder().reset();
    notices()->setRead(banner);
    notices()->setRead(nullptr);
    EXPECT_FALSE(FileMgr::isExist("", NoticeMgr::kReadStateFile, false));
    EXPECT_TRUE(platform::analyticsRecorder().eventsNamed("te_notice_view").empty());

    notices()->getNotice(1)->expanded = true;
    banner->expanded = true;
    // Folds the notices only; a banner's expanded flag is left as it was.
    notices()->resetExpandAll();
    EXPECT_FALSE(notices()->getNotice(1)->expanded);
    EXPECT_TRUE(banner->expanded);
}

TEST_F(NoticeMgrTest, RecordsShowWithinTheirWindowAndNotOnTheDayTheyWereHidden) {
    InventoryMgr::instance()->setLevel(10);
    // It is 23:00 in Korea but 14:00 in UTC. The record hidden at 00:01 Korean time was hidden on
    // 30 April in UTC, so the day comparison gives the expected result only in local time.
    const int64_t at23 = kMayFirstKst + 23 * 3600;
    EnvMgr::instance()->setCurrentTime(static_cast<long>(at23));
    NoticeInfo base;
    // The unchanged record shows, so each case below differs from a visible one by just the change
    // it makes. Both ends of the window count as inside.
    base.isActive = true;
    base.forAndroid = true;
    base.startTime = at23 - 100;
    base.endTime = at23 + 100;
    struct Case {
        const char* name;
        // The current time is a parameter because a lambda with captures would not convert to a
        // plain function pointer.
        void (*change)(NoticeInfo&, int64_t now);
        bool shown;
    };
    const Case cases[] = {
        {"inside", [](NoticeInfo&, int64_t) {}, true},
        {"starts now", [](NoticeInfo& r, int64_t now) { r.startTime = now; }, true},
        {"ends now", [](NoticeInfo& r, int64_t now) { r.endTime = now; }, true},
        {"ended a second ago", [](NoticeInfo& r, int64_t now) { r.endTime = now - 1; }, false},
        {"not begun", [](NoticeInfo& r, int64_t now) { r.startTime = now + 1; }, false},
        {"inactive", [](NoticeInfo& r, int64_t) { r.isActive = false; }, false},
        {"iPhone only", [](NoticeInfo& r, int64_t) { r.forAndroid = false; }, false},
        {"level too low", [](NoticeInfo& r, int64_t) { r.minLevel = 11; }, false},
        {"level within", [](NoticeInfo& r, int64_t) { r.minLevel = 10, r.maxLevel = 10; }, true},
        {"level too high", [](NoticeInfo& r, int64_t) { r.maxLevel = 9; }, false},
        {"hidden earlier today", [](NoticeInfo& r, int64_t) { r.hiddenDayTime = kMayFirstKst + 60; }, false},
        {"hidden yesterday", [](NoticeInfo& r, int64_t) { r.hiddenDayTime = kMayFirstKst - 60; }, true},
        {"hidden on this day a year ago", [](NoticeInfo& r, int64_t now) { r.hiddenDayTime = now - 365 * 86400; },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoticeInfo record = base;
        c.change(record, at23);
        EXPECT_EQ(record.needToShow(), c.shown);
    }

    // At 23:00 the day ends in an hour.
    NoticeInfo ending = base;
    // The answer is the smaller of the time to the end and the time to midnight: the end is three
    // hours away but the day only one, hence 3600. With an end in 1800 s the end decides.
    ending.endTime = at23 + 3 * 3600;
    EXPECT_EQ(ending.getTimeToDisable(), 3600);
    ending.endTime = at23 + 1800;
    EXPECT_EQ(ending.getTimeToDisable(), 1800);
    ending.endTime = at23;
    EXPECT_EQ(ending.getTimeToDisable(), 0);
    // Until the midnight that ends the start's day: a start tomorrow at 05:00 counts to the day after.
    NoticeInfo starting = base;
    // 23:00 plus six hours is 05:00 on 2 May. The midnight that closes that day is 1 + 24 hours
    // away, so 90000 s.
    starting.startTime = at23 + 6 * 3600;
    EXPECT_EQ(starting.getTimeToEnable(), 3600 + 86400);
    // A start that has been reached gives 0, although the next midnight is still an hour off.
    starting.startTime = at23;
    EXPECT_EQ(starting.getTimeToEnable(), 0);
}

// --- the help-desk stories and the pictures through the development server ---------------------------------

constexpr const char* kProjectId = "3f2a9c1e-7b4d-4e8f-9a0b-1c2d3e4f5a6b";
constexpr const char* kApiKey = "0123456789abcdef01234567";

// Runs the store against a development server that plays both help desk and CDN. The order in
// SetUp matters: the server has to listen before its address can go into the environment, and the
// store is made anew last so that it works with these values.
class NoticeStoriesThreadTest : public NoticeMgrTest {
protected:
    void SetUp() override {
        NoticeMgrTest::SetUp();
        devserver::serverLog().setEcho(false);
        ASSERT_TRUE(server.start());
        setenv(kHelpDeskBaseUrlVariable, server.baseUrl().c_str(), 1);
        setenv(kHelpDeskProjectIdVariable, kProjectId, 1);
        setenv(kHelpDeskApiKeyVariable, kApiKey, 1);
        STR::g_locale = "ko";
        restart();
    }
    // A new process's store, with short transfer limits and no pause after them.
    void restart() {
        // Transfers of the old store must end before it is replaced. The check for an instance
        // avoids creating a store just to wait for it.
        if (NoticeMgr::hasInstance()) notices()->waitForThreads();
        relaunch();
    }
    void prepareGame() override {
        EnvMgr::instance()->setCdnServerAddress((server.baseUrl() + "/cdn/").c_str());
        NoticeMgr::Settings settings;
        // The total of 2000 ms is what makes the three-second delay in a later test a failure,
        // while the delays of 300 and 500 ms still succeed. Changing it means checking those
        // tests.
        settings.connectMs = 1000;
        settings.totalMs = 2000;
        settings.threadEndPauseMs = 0;
        notices()->setSettings(settings);
    }

    void TearDown() override {
        // The threads end first, while the server can still answer them; only then do the
        // variables, the server and the game go.
        notices()->waitForThreads();
        for (const char* variable : {kHelpDeskBaseUrlVariable, kHelpDeskProjectIdVariable, kHelpDeskApiKeyVariable}) {
            // The variables belong to the whole process. Left set, they would send the stores of
            // other tests to a server that has stopped.
            unsetenv(variable);
        }
        server.stop();
        NoticeMgrTest::TearDown();
    }

    // Polls as the running scene does, letting each started transfer end in between.
    bool applyStories(int maxPolls = 40) {
        // Removes an "applied" line from an earlier round, which would end the wait at once. Lines
        // logged by initInfo go too, so tests check for those before calling this.
        engine::engineLog().clear();
        for (int poll = 0; poll < maxPolls; ++poll) {
            // Waiting before the step means the next poll finds the transfer finished. True says
            // that stories were applied, not that a download succeeded, since an older stories
            // file can be applied after a failed one.
            notices()->waitForThreads();
            stepSeconds(NoticeMgr::kPollSeconds);
            if (engineLogContains("help-desk stories applied")) return true;
        }
        return false;
    }

    std::vector<std::string> titles() {
        std::vector<std::string> shown;
        for (int index = 0; index < notices()->getNoticeCount(); ++index) shown.push_back(notices()->getNotice(index)->title);
        return shown;
    }

    void answerStories(const std::string& answer) {
        // The scripted answer stays in force for the path until clearScripts, or until the test
        // and its server end.
        server.scriptPath("/v2/stories/cs_notice", ScriptedReply::answer(json(answer.c_str())));
    }

    // Each test has its own fixture object and so its own server, with the request log starting
    // empty.
    devserver::DevServer server;
};

// Without banners there are no pictures to fetch, so the stories are the only traffic. The single
// notice is titled "HTML", which tells it from a story.
const char* const kNoBanners = R"({"noticeinfo_version": 1, "noticeinfo": [
    {"notice_id": 8, "notice_type": "NOTICE", "contents": {"type": "HTML", "contents": "x"}}]})";

TEST_F(NoticeStoriesThreadTest, StoriesReplaceTheServerNoticesAskedWithTheFourHeaders) {
    notices()->initInfo(json(kNoBanners));
    EXPECT_TRUE(engineLogContains("downloadGamePotNotice thread creating..."));
    EXPECT_EQ(notices()->getNoticeCount(), 1);  // the server's until the stories are in
    ASSERT_TRUE(applyStories());
    EXPECT_EQ(titles(), (std::vector<std::string>{"겨울 업데이트 안내", "정기 점검 완료"}));
    const NoticeInfo& winter = *notices()->getNotice(0);
    EXPECT_EQ(winter.idStr, "6551d2a0c1f4e8a9b0c3d101");
    EXPECT_EQ(winter.text, "새 장난감 세트와 눈 장식이 마을에 찾아옵니다.점검 시간: 10:00-12:00");
    EXPECT_GT(winter.extraHeight, 20);
    // A story is known by its text id and its number stays 0, so the two kinds cannot be told
    // apart or found by noticeId.
    EXPECT_EQ(winter.noticeId, 0);
    EXPECT_TRUE(winter.isNew);
    EXPECT_EQ(notices()->getNoticeById("6551d2a0c1f4e8a9b0c3d102"), notices()->getNotice(1));
    // The answer is saved exactly as it was received, before any choice by locale.
    EXPECT_EQ(loadText(NoticeMgr::kStoriesFile), fixtureText("help_desk_stories.json"));

    const auto asked = server.requestsTo("/v2/stories/cs_notice");
    ASSERT_EQ(asked.size(), 1u);
    // Percent-decoded, the query reads filter={}, sort={"createdAt":"-1"} and option={"offset":0},
    // which asks for the newest stories first.
    EXPECT_EQ(asked[0].target,
              "/v2/stories/cs_notice?filter=%7B%7D&sort=%7B%22createdAt%22%3A%22-1%22%7D&option=%7B%22offset%22%3A0%7D");
    std::map<std::string, std::string> sent;
    // The names are looked up in lower case. Other headers that the HTTP client adds end up in the
    // map as well and do not disturb the check.
    for (const auto& [name, value] : asked[0].headers) sent[name] = value;
    const std::map<std::string, std::string> wanted = {
        {"x-project-id", kProjectId}, {"x-api-key", kApiKey}, {"accept", "application/json"}, {"accept-language", "ko"}};
    for (const auto& [name, value] : wanted) {
        ASSERT_EQ(sent.count(name), 1u) << name;
        EXPECT_EQ(sent[name], value) << name;
    }
}

TEST_F(NoticeStoriesThreadTest, EachLocaleTakesItsOwnStoriesAndSkipsTheHiddenAndTheUnreadable) {
    struct Case {
        const char* locale;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"ko", {"겨울 업데이트 안내", "정기 점검 완료"}},
        {"ja", {"冬のアップデート", "日本のプレイヤーの皆様へ"}},
        {"zh-tw", {"冬季更新"}},  // written "zh-Hant" by the help desk
        {"th", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale is set before initInfo, with no restart in between. For "th" no story fits,
        // and the applied answer then empties the list; the server's notice does not come back.
        STR::g_locale = c.locale;
        notices()->initInfo(json(kNoBanners));
        ASSERT_TRUE(applyStories());
        EXPECT_EQ(titles(), c.titles);
    }

    // Dates are local times; a title alone is enough; the order of the answer stays.
    STR::g_locale = "ja";
    // Story a has text in another language only and keeps an empty text. Story b has a date in
    // month 13 and d has no status, so both are left out.
    answerStories(R"({"stories": [
        {"_id": "a", "status": 1, "title": [{"lang": "ja", "value": "A"}], "text": [{"lang": "ko", "value": "t"}],
         "createdAt": "2024-05-01T09:30:00.000Z", "updatedAt": "2024-05-02T00:00:00"},
        {"_id": "b", "status": 2, "title": [{"lang": "ja", "value": "B"}], "text": [],
         "createdAt": "2024-05-01T09:30:00", "updatedAt": "2024-13-01T00:00:00"},
        {"_id": "c", "status": 2, "deleted": false, "title": [{"lang": "ja", "value": "C"}],
         "text": [{"lang": "ja", "value": "a&nbsp;<br/>b"}], "createdAt": "2024-01-01T00:00:00",
         "updatedAt": "2024-01-01T00:00:00"},
        {"_id": "d", "title": [{"lang": "ja", "value": "no status"}], "createdAt": "2024-01-01T00:00:00",
         "updatedAt": "2024-01-01T00:00:00"}]})");
    notices()->initInfo(json(kNoBanners));
    ASSERT_TRUE(applyStories());
    EXPECT_EQ(titles(), (std::vector<std::string>{"A", "C"}));
    // The trailing Z is not applied: 09:30 stays 09:30 Korean time, 1714489200 + 32400 + 1800 =
    // 1714523400. The update date becomes endTime.
    EXPECT_EQ(notices()->getNotice(0)->startTime, kMayFirstKst + 9 * 3600 + 30 * 60);
    EXPECT_EQ(notices()->getNotice(0)->endTime, kMayFirstKst + 86400);
    EXPECT_EQ(notices()->getNotice(0)->text, "");
    // The non-breaking space turns into an ordinary one and the line break tag disappears, which
    // leaves one space between the letters.
    EXPECT_EQ(notices()->getNotice(1)->text, "a b");
}

TEST_F(NoticeStoriesThreadTest, TheReadStateOfAStoryFollowsItsId) {
    // The entry has no kind, but its text id is enough to find the second story once the stories
    // are in.
    saveReadState(R"({"version": 1, "list": [{"id_str": "6551d2a0c1f4e8a9b0c3d102", "time": 0, "new": false}]})");
    notices()->initInfo(json(kNoBanners));
    ASSERT_TRUE(applyStories());
    EXPECT_TRUE(notices()->getNotice(0)->isNew);
    EXPECT_FALSE(notices()->getNotice(1)->isNew);
    EXPECT_EQ(notices()->isExistNewNotice(), 1);
    notices()->setRead(notices()->getNotice(0));
    Json::Value saved;
    ASSERT_TRUE(SafeJson::parse(loadText(NoticeMgr::kReadStateFile), saved));
    EXPECT_EQ(saved["list"][0]["kind"].asString(), "story");
    EXPECT_EQ(saved["list"][0]["id_str"].asString(), "6551d2a0c1f4e8a9b0c3d101");
    EXPECT_EQ(notices()->isExistNewNotice(), 0);

    // A banner read before the next run's stories come (here: never) keeps what was read of them.
    server.injectFault("/v2/stories/", Fault::httpStatus(503), 1);
    // The next download gets the single 503 and the stories file is removed, so this store has no
    // stories when the banner is marked read. Its save must still carry over the story entries
    // from the old file.
    restart();
    FileMgr::removeFile(NoticeMgr::kStoriesFile);
    notices()->initInfo(json(kTable));
    notices()->setRead(notices()->getBannerById(9));
    restart();
    notices()->initInfo(json(kTable));
    // The fault is used up, so the stories arrive this time and both must still count as read.
    ASSERT_TRUE(applyStories());
    EXPECT_EQ(notices()->isExistNewNotice(), 0);
    EXPECT_FALSE(notices()->getBannerById(9)->isNew);
}

// Whatever goes wrong with a later answer, the stories received before stay, on disk and on screen.
TEST_F(NoticeStoriesThreadTest, AFailedOrSpoiltAnswerKeepsTheStoriesBefore) {
    notices()->initInfo(json(kNoBanners));
    ASSERT_TRUE(applyStories());
    // The saved file is compared byte for byte after every case, so a partial or wrong answer that
    // got through would be seen.
    const std::string before = loadText(NoticeMgr::kStoriesFile);
    struct Case {
        const char* name;
        void (*spoil)(devserver::DevServer&);
    };
    const Case cases[] = {
        {"server error", [](devserver::DevServer& s) { s.injectFault("/v2/stories/", Fault::httpStatus(500), 1); }},
        {"closed connection", [](devserver::DevServer& s) { s.injectFault("/v2/stories/", Fault::closedConnection(), 1); }},
        {"truncated", [](devserver::DevServer& s) { s.injectFault("/v2/stories/", Fault::truncatedBody(), 1); }},
        {"malformed", [](devserver::DevServer& s) { s.injectFault("/v2/stories/", Fault::malformedBody(), 1); }},
        {"too slow", [](devserver::DevServer& s) { s.injectFault("/v2/stories/", Fault::delayed(std::chrono::seconds(3)), 1); }},
        {"no story list", [](devserver::DevServer& s) {
             s.scriptPath("/v2/stories/cs_notice", ScriptedReply::answer(json(R"({"stories": "none"})")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fault has to be in place before initInfo, which starts the request.
        c.spoil(server);
        notices()->initInfo(json(kNoBanners));
        // Holds although the download failed, because the stories file from before is applied
        // instead.
        ASSERT_TRUE(applyStories());
        EXPECT_EQ(loadText(NoticeMgr::kStoriesFile), before);
        EXPECT_EQ(titles().size(), 2u);
        // A refused answer may not leave a temporary file next to the stories.
        EXPECT_FALSE(FileMgr::isExist("", std::string(NoticeMgr::kStoriesFile) + ".tmp", false));
        // Faults with a count of 1 run out by themselves, but the scripted answer of the last case
        // would stay and hide the size check that follows.
        server.clearScripts();
    }

    // Longer than the bound: refused as well.
    NoticeMgr::Settings settings = notices()->getSettings();
    settings.maxStoriesBytes = 100;
    notices()->setSettings(settings);
    notices()->initInfo(json(kNoBanners));
    ASSERT_TRUE(applyStories());
    EXPECT_EQ(loadText(NoticeMgr::kStoriesFile), before);

    // A stories file spoilt on disk keeps the list as it is, and asks nothing more.
    saveText(NoticeMgr::kStoriesFile, "{\"stories\": [");
    server.injectFault("/v2/stories/", Fault::httpStatus(503), 1);
    notices()->initInfo(json(kNoBanners));
    engine::engineLog().clear();
    for (int poll = 0; poll < 10; ++poll) {
        notices()->waitForThreads();
        stepSeconds(NoticeMgr::kPollSeconds);
    }
    EXPECT_TRUE(engineLogContains("is no story list: the notices stay as they are"));
    // initInfo had put the server's notice back into the list, and with no readable stories it
    // stays there.
    EXPECT_EQ(titles(), (std::vector<std::string>{"HTML"}));
}

TEST_F(NoticeStoriesThreadTest, WithoutAnyStoriesTheDownloadStartsAgainLaterEachTime) {
    NoticeMgr::Settings settings = notices()->getSettings();
    // Caps the growing delay early, so that the test reaches the cap within a few failures.
    settings.lastRetrySeconds = 8.f;
    notices()->setSettings(settings);
    // Six failures lead to six waits, doubling from 1 s up to the cap of 8 s. The seventh request
    // is the one that succeeds.
    server.injectFault("/v2/stories/", Fault::httpStatus(503), 6);
    notices()->initInfo(json(kNoBanners));
    engine::engineLog().clear();
    for (int poll = 0; poll < 120 && !engineLogContains("help-desk stories applied"); ++poll) {
        notices()->waitForThreads();
        stepSeconds(NoticeMgr::kPollSeconds);
    }
    std::vector<std::string> delays;
    for (const std::string& text : engine::engineLog().texts()) {
        const std::size_t at = text.find("the download starts again in ");
        // 29 is the length of the text searched for, so what remains is the delay with its unit,
        // such as "4 s".
        if (at != std::string::npos) delays.push_back(text.substr(at + 29));
    }
    EXPECT_EQ(delays, (std::vector<std::string>{"1 s", "2 s", "4 s", "8 s", "8 s", "8 s"}));
    EXPECT_EQ(server.requestsTo("/v2/stories/cs_notice").size(), 7u);
    EXPECT_EQ(titles().size(), 2u);
}

TEST_F(NoticeStoriesThreadTest, ASecondDownloadWhileOneRunsStartsNone) {
    // The delay keeps the first download running while the second initInfo comes; without it the
    // first might already have ended.
    server.injectFault("/v2/stories/", Fault::delayed(std::chrono::milliseconds(500)), 1);
    notices()->initInfo(json(kNoBanners));
    notices()->initInfo(json(kNoBanners));
    EXPECT_TRUE(engineLogContains("the stories download runs already"));
    ASSERT_TRUE(applyStories());
    EXPECT_EQ(server.requestsTo("/v2/stories/cs_notice").size(), 1u);
}

TEST_F(NoticeStoriesThreadTest, PicturesComeFromTheCdnUnderBareNamesOnly) {
    // a CDN that refuses at once: the pictures are asked for as soon as the table is in
    EnvMgr::instance()->setCdnServerAddress("http://127.0.0.1:1/cdn/");
    // Names with a path, such as "../s.png", are refused, and an address in the contents counts
    // only if it lies under the CDN's own images folder.
    notices()->initInfo(json(R"({"noticeinfo_version": 1, "noticeinfo": [
        {"notice_id": 1, "notice_type": "BANNER", "big_image_name": "b1.png", "small_image_name": "../s.png",
         "detail_image_name": "d1.png", "contents": {"type": "JSON", "contents": "{\"image\": \"p1.png\"}"}},
        {"notice_id": 2, "notice_type": "BANNER", "detail_image_name": "d2.png",
         "contents": {"type": "IMAGE", "contents": "http://127.0.0.1:1/cdn/images/p2.png"}},
        {"notice_id": 3, "notice_type": "BANNER", "detail_image_name": "d3.png",
         "contents": {"type": "IMAGE", "contents": "https://elsewhere.example/images/p3.png"}},
        {"notice_id": 4, "notice_type": "BANNER", "big_image_name": "/etc/passwd",
         "contents": {"type": "IMAGE", "contents": "http://127.0.0.1:1/cdn/images/../../p4.png"}}]})"));
    struct Case {
        int id;
        const char* big;
        const char* small;
        const char* popup;
    };
    // Banner 1 takes the picture from its JSON before d1.png, and banner 2 its contents' address
    // before d2.png. Banner 3 points to another host and falls back to d3.png. Banner 4 has
    // nothing acceptable and gets no address.
    const Case cases[] = {
        {1, "http://127.0.0.1:1/cdn/images/b1.png", "", "http://127.0.0.1:1/cdn/images/p1.png"},
        {2, "", "", "http://127.0.0.1:1/cdn/images/p2.png"},
        {3, "", "", "http://127.0.0.1:1/cdn/images/d3.png"},
        {4, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const NoticeInfo* banner = notices()->getBannerById(c.id);
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->bigImageUrl, c.big);
        EXPECT_EQ(banner->smallImageUrl, c.small);
        EXPECT_EQ(banner->popupImageUrl, c.popup);
    }
    EXPECT_EQ(notices()->getBannerById(1)->smallImage, "");  // no path of its own
    // A refused name is cleared from the record too, so it cannot be used later as a local path.
    EXPECT_EQ(notices()->getBannerById(4)->bigImage, "");
}

// The pictures come from the CDN with the notice table, whatever the help desk does; a table of a new
// version empties the folder once and fetches them again.
TEST_F(NoticeStoriesThreadTest, BannerPicturesArriveWithEachTableVersionWhateverTheHelpDeskDoes) {
    struct Case {
        const char* name;
        void (*helpDesk)(devserver::DevServer&);
        const char* logged;  // once the help desk's part is done
    };
    const Case cases[] = {
        {"no help-desk address", [](devserver::DevServer&) { unsetenv(kHelpDeskBaseUrlVariable); },
         "no help-desk address: the notices stay the server's"},
        {"the help desk answers 503",
         [](devserver::DevServer& s) { s.injectFault("/v2/stories/", Fault::httpStatus(503), 1000); },
         "the help-desk stories were not received"},
        {"a stories file that does not parse",
         [](devserver::DevServer& s) {
             // The endless 503 matters here: a good answer would overwrite the broken file and the
             // case would turn into the last one.
             saveText(NoticeMgr::kStoriesFile, "{\"stories\": [");
             s.injectFault("/v2/stories/", Fault::httpStatus(503), 1000);
         },
         "is no story list: the notices stay as they are"},
        {"the stories arrive", [](devserver::DevServer&) {}, "help-desk stories applied"},
    };
    Json::Value table = json(fixtureText("notice_info.json").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the transfers of the previous case before the files are removed, so that no late
        // download puts one back.
        restart();
        for (const char* file : {NoticeMgr::kReadStateFile, NoticeMgr::kStoriesFile}) FileMgr::removeFile(file);
        FileMgr::removeAllFilesInFolder(NoticeMgr::kImageFolder);
        // The first case unsets the address, so it is set again for each one.
        setenv(kHelpDeskBaseUrlVariable, server.baseUrl().c_str(), 1);
        server.clearFaults();
        server.clearRequests();
        // Comes after the clean-up, because one case writes a stories file that would otherwise be
        // deleted again.
        c.helpDesk(server);
        for (int version = 1; version <= 2; ++version) {
            SCOPED_TRACE("version " + std::to_string(version));
            table["noticeinfo_version"] = version;
            engine::engineLog().clear();
            notices()->initInfo(table);
            // With no help-desk address the line is logged by initInfo itself and the loop ends at
            // once. The wait after the loop is therefore needed for the pictures.
            for (int poll = 0; poll < 40 && !engineLogContains(c.logged); ++poll) {
                notices()->waitForThreads();
                stepSeconds(NoticeMgr::kPollSeconds);
            }
            EXPECT_TRUE(engineLogContains(c.logged));
            notices()->waitForThreads();
            for (const char* file : {"101_big.png", "101_small.png", "101_popup.png", "5_big.png", "102_popup.png"}) {
                EXPECT_TRUE(FileMgr::isExist(NoticeMgr::kImageFolder, file, false)) << file;
            }
            // Once the picture is fetched, the record holds the full local path and not the name
            // from the table.
            EXPECT_EQ(notices()->getBannerById(101)->bigImage, FileMgr::writablePath() + "notice/101_big.png");
            const std::size_t asked = server.requestsTo("/cdn/images/notice_banner_101_big.png").size();
            // The request log is not cleared between versions, so the total is 1 after the first
            // table and 2 after the second.
            EXPECT_EQ(asked, static_cast<std::size_t>(version)) << "once for each version";
            // read under this version: the next table's version differs from the file's
            notices()->setRead(notices()->getBannerById(101));
        }
    }
}

TEST_F(NoticeStoriesThreadTest, BannerPicturesArriveUnderTheNoticeFolder) {
    const Json::Value table = json(fixtureText("notice_info.json").c_str());
    notices()->initInfo(table);
    EXPECT_TRUE(engineLogContains("downloadBig image thread creating..."));
    ASSERT_TRUE(applyStories());
    notices()->waitForThreads();
    const std::string folder = FileMgr::writablePath() + "notice/";
    const NoticeInfo& event = *notices()->getBannerById(101);
    EXPECT_EQ(event.bigImage, folder + "101_big.png");
    EXPECT_EQ(event.smallImage, folder + "101_small.png");
    // The detail picture is saved under the popup name, although the server's file is called
    // detail.
    EXPECT_EQ(event.detailImage, folder + "101_popup.png");
    for (const char* file : {"101_big.png", "101_small.png", "101_popup.png", "5_big.png", "102_popup.png"}) {
        EXPECT_TRUE(FileMgr::isExist("notice", file, false)) << file;
    }
    EXPECT_EQ(server.requestsTo("/cdn/images/notice_banner_101_detail.png").size(), 1u);

    // Present pictures are not fetched again; one above the bound is not kept.
    server.clearRequests();
    // Only the big picture is missing now, so it alone may be requested; the small one is still
    // there.
    FileMgr::removeFile("notice/101_big.png");
    NoticeMgr::Settings settings = notices()->getSettings();
    settings.maxImageBytes = 100;
    notices()->setSettings(settings);
    notices()->startDownloadImage();
    notices()->waitForThreads();
    // The request is made, but the answer is longer than the 100 bytes allowed and is not saved.
    EXPECT_EQ(server.requestsTo("/cdn/images/notice_banner_101_big.png").size(), 1u);
    EXPECT_EQ(server.requestsTo("/cdn/images/notice_banner_101_small.png").size(), 0u);
    EXPECT_FALSE(FileMgr::isExist("notice", "101_big.png", false));
}

// A picture whose download failed comes when the notice screen opens, the pictures already there are not
// fetched again, and one still on its way when the screen opens is fetched once.
TEST_F(NoticeStoriesThreadTest, APictureThatFailedIsFetchedAgainWhenTheNoticeScreenOpens) {
    // Lets the screen's layout file be found, since this test builds the screen itself without a
    // town stage.
    engine::FileUtils::getInstance()->addSearchPath("ccbi/");
    // Assertions inside the lambda end only the lambda. The screen is closed again so that the
    // second opening starts with a new one.
    const auto openScreen = [this] {
        NoticeUI* screen = NoticeUI::createByCCB();
        ASSERT_NE(screen, nullptr);
        scene()->addChild(screen);
        ASSERT_TRUE(screen->open());
        step();
        screen->close();
    };
    const Json::Value table = json(fixtureText("notice_info.json").c_str());
    const char* const big = "/cdn/images/notice_banner_101_big.png";
    const char* const small = "/cdn/images/notice_banner_101_small.png";
    server.injectFault(big, Fault::httpStatus(503), 1);
    notices()->initInfo(table);
    notices()->waitForThreads();
    // Makes sure the starting point is right: the big picture failed and the small one arrived, or
    // the counts below would prove nothing.
    ASSERT_FALSE(FileMgr::isExist("notice", "101_big.png", false));
    ASSERT_TRUE(FileMgr::isExist("notice", "101_small.png", false));

    openScreen();
    notices()->waitForThreads();
    EXPECT_TRUE(FileMgr::isExist("notice", "101_big.png", false));
    // One request is the failed one and the other comes from opening the screen.
    EXPECT_EQ(server.requestsTo(big).size(), 2u);
    EXPECT_EQ(server.requestsTo(small).size(), 1u) << "a picture there is not fetched again";

    FileMgr::removeFile("notice/101_big.png");
    server.clearRequests();
    server.injectFault(big, Fault::delayed(std::chrono::milliseconds(300)), 1);
    notices()->startDownloadImage();
    // Waits until the server has the request, so the screen surely opens within the 300 ms in
    // which the picture is on its way.
    ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(5)));
    openScreen();
    notices()->waitForThreads();
    EXPECT_TRUE(FileMgr::isExist("notice", "101_big.png", false));
    EXPECT_EQ(server.requestsTo(big).size(), 1u) << "on its way when the screen opened";
}

}  // namespace
