// The notice store: NoticeMgr::initInfo of a table of 1,000 records (split into banners and notices,
// each list sorted, the read state of 1,000 entries applied) beside std::stable_sort of the same keys;
// and 50, 200 and 1,000 help-desk stories of about 2 KB applied on the main thread (the poll step that
// reads, parses and measures them) beside parsing the same file alone (instructions per step:
// scripts/bench-instructions notices); and a frame of the notice screen whose ten banner rows await their
// pictures (one file check a row and the big banner's each frame) beside the same rows with their pictures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <json/value.h>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "StepTimes.h"
#include "Adjust/HelpDeskSettings.h"
#include "Frame/FileMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Notice/NoticeMgr.h"
#include "Notice/NoticeUI.h"
#include "Util/GameReset.h"
#include "devserver/DevServer.h"
#include "devserver/ScriptedReply.h"
#include "devserver/ServerLog.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "platform/android/log.h"

namespace {

constexpr int kRecords = 1000;
constexpr const char* kProjectId = "3f2a9c1e-7b4d-4e8f-9a0b-1c2d3e4f5a6b";
constexpr const char* kApiKey = "0123456789abcdef01234567";

// Scattered keys, a fifth of the records banners, each kind of contents.
int orderOf(int index) { return (index * 7919) % 997; }

Json::Value noticeTable() {
    const char* const kinds[] = {"IMAGE", "HTML", "URL", "JSON"};
    Json::Value records(Json::arrayValue);
    for (int index = 0; index < kRecords; ++index) {
        Json::Value record;
        record["notice_id"] = index + 1;
        record["notice_type"] = index % 5 == 0 ? "BANNER" : "NOTICE";
        record["order_seq"] = orderOf(index);
        record["device_type"].append("ANDROID");
        record["notice_tag_type"] = "HOT";
        record["start_time"] = 1690000000;
        record["end_time"] = 1800000000;
        record["is_active"] = true;
        record["big_image_name"] = "banner_" + std::to_string(index) + "_big.png";
        record["contents"]["type"] = kinds[index % 4];
        record["contents"]["contents"] =
            index % 4 == 3 ? R"({"event_id": 29, "small_image_name_lang_id": "T", "detail_image_font": {"size": 12}})"
                           : "notice body";
        records.append(record);
    }
    Json::Value table;
    table["noticeinfo_version"] = 1;
    table["noticeinfo"] = records;
    return table;
}

std::string readState() {
    Json::Value state;
    state["version"] = 1;
    for (int index = 0; index < kRecords; ++index) {
        Json::Value entry;
        entry["kind"] = index % 5 == 0 ? "banner" : "notice";
        entry["id"] = index + 1;
        entry["id_str"] = "";
        entry["time"] = 0;
        entry["new"] = index % 2 == 0;
        state["list"].append(entry);
    }
    return state.toStyledString();
}

// About 2 KB each: a title and a marked-up body in three languages.
std::string storiesAnswer(int count) {
    Json::Value stories(Json::arrayValue);
    std::string body;
    while (body.size() < 560) body += "<p>New toys come to town;&nbsp;visit the shop.</p>";
    for (int index = 0; index < count; ++index) {
        Json::Value story;
        story["_id"] = "story" + std::to_string(index);
        story["status"] = 1;
        story["deleted"] = false;
        for (const char* lang : {"en", "ja", "ko"}) {
            Json::Value title;
            title["lang"] = lang;
            title["value"] = "Notice " + std::to_string(index);
            story["title"].append(title);
            Json::Value text;
            text["lang"] = lang;
            text["value"] = body;
            story["text"].append(text);
        }
        story["createdAt"] = "2023-11-14T09:30:00.000Z";
        story["updatedAt"] = "2023-11-14T10:00:00.000Z";
        stories.append(story);
    }
    Json::Value answer;
    answer["stories"] = stories;
    return answer.toStyledString();
}

// A writable folder of its own, and a loopback server as the help desk.
class NoticeSetUp {
public:
    NoticeSetUp() {
        engine::engineLog().setEcho(false);
        platform::androidLog().setEcho(false);
        devserver::serverLog().setEcho(false);
        bench::startEngine();
        char pattern[] = "/tmp/bench_notices_XXXXXX";
        if (const char* folder = mkdtemp(pattern)) _folder = folder;
        engine::FileUtils::getInstance()->setWritablePath((_folder.empty() ? std::string("/tmp") : _folder) + "/");
    }
    ~NoticeSetUp() {
        GameReset::run();
        if (_server.isRunning()) _server.stop();
        for (const char* variable : {kHelpDeskBaseUrlVariable, kHelpDeskProjectIdVariable, kHelpDeskApiKeyVariable}) {
            unsetenv(variable);
        }
        engine::resetEngine();
        if (!_folder.empty()) std::filesystem::remove_all(_folder);
    }
    // The stories of the answer downloaded and applied once; false when they never came.
    bool receiveStories(const std::string& answer) {
        if (!_server.start()) return false;
        Json::Value document;
        SafeJson::parse(answer, document);
        _server.scriptPath("/v2/stories/cs_notice", devserver::ScriptedReply::answer(document));
        setenv(kHelpDeskBaseUrlVariable, _server.baseUrl().c_str(), 1);
        setenv(kHelpDeskProjectIdVariable, kProjectId, 1);
        setenv(kHelpDeskApiKeyVariable, kApiKey, 1);
        NoticeMgr::Settings settings;
        settings.threadEndPauseMs = 0;
        // A thousand stories of 2 KB are more than the game takes in: the bound makes room to measure them.
        settings.maxStoriesBytes = 4 * 1024 * 1024;
        NoticeMgr::instance()->setSettings(settings);
        NoticeMgr::instance()->startDownloadGamePot();
        NoticeMgr::instance()->waitForThreads();
        return NoticeMgr::instance()->initGamePot();
    }

private:
    std::string _folder;
    devserver::DevServer _server;
};

void BM_NoticeInitInfo(benchmark::State& state) {
    NoticeSetUp setUp;
    const Json::Value table = noticeTable();
    const std::string text = readState();
    FileMgr::saveFile(NoticeMgr::kReadStateFile, text.data(), text.size());
    for (auto _ : state) {
        bench::Collected collected;
        NoticeMgr::instance()->initInfo(table);
    }
    state.counters["banners"] = NoticeMgr::instance()->getBannerCount();
    state.counters["new"] = NoticeMgr::instance()->isExistNewNotice();
}
BENCHMARK(BM_NoticeInitInfo)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_StableSortOfTheKeys(benchmark::State& state) {
    std::vector<int> keys;
    for (int index = 0; index < kRecords; ++index) keys.push_back(orderOf(index));
    for (auto _ : state) {
        std::vector<int> sorted = keys;
        bench::Collected collected;
        std::stable_sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_StableSortOfTheKeys)->Iterations(20)->Unit(benchmark::kMicrosecond);

// The poll step once the stories file is there: read, parsed, each story measured, the read state applied.
void BM_StoriesApplied(benchmark::State& state) {
    NoticeSetUp setUp;
    STR::g_locale = "en";
    if (!setUp.receiveStories(storiesAnswer(static_cast<int>(state.range(0))))) {
        state.SkipWithError("the stories never came");
        return;
    }
    for (auto _ : state) {
        bench::Collected collected;
        NoticeMgr::instance()->initGamePot();
    }
    state.counters["stories"] = NoticeMgr::instance()->getNoticeCount();
}
BENCHMARK(BM_StoriesApplied)->ArgNames({"stories"})->Arg(50)->Arg(200)->Arg(1000)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_StoriesParsedAlone(benchmark::State& state) {
    const std::string text = storiesAnswer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench::Collected collected;
        Json::Value answer;
        benchmark::DoNotOptimize(SafeJson::parse(text, answer));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_StoriesParsedAlone)->ArgNames({"stories"})->Arg(50)->Arg(200)->Arg(1000)->Iterations(10)->Unit(benchmark::kMillisecond);

// Ten banners, each with a small and a big picture under the writable folder, there or not yet.
Json::Value bannerTable(bool withPictures) {
    Json::Value records(Json::arrayValue);
    for (int index = 0; index < 10; ++index) {
        const std::string name = "bench_banner_" + std::to_string(index);
        Json::Value record;
        record["notice_id"] = 100 + index;
        record["notice_type"] = "BANNER";
        record["order_seq"] = index;
        record["notice_tag_type"] = "NEW";
        record["small_image_name"] = name + "_small.png";
        record["big_image_name"] = name + "_big.png";
        record["contents"]["type"] = "JSON";
        record["contents"]["contents"] = R"({"small_image_name_lang_id": "T", "small_image_text_lang_id": "D"})";
        records.append(record);
        if (!withPictures) continue;
        const std::string picture = engine::FileUtils::getInstance()->getStringFromFile(
            engine::FileUtils::getInstance()->fullPathForFilename("dummy.png"));
        for (const char* suffix : {"_small.png", "_big.png"}) {
            FileMgr::saveFile((name + suffix).c_str(), picture.data(), picture.size());
        }
    }
    Json::Value table;
    table["noticeinfo_version"] = 1;
    table["noticeinfo"] = records;
    return table;
}

// A round is 120 frames of the open screen on its event tab, its rows revealed before the first.
void BM_NoticeScreenFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    NoticeSetUp setUp;
    NoticeMgr::instance()->initInfo(bannerTable(state.range(0) == 1));
    // The pictures are found under the writable folder, as the store's downloads leave them.
    for (int index = 0; index < NoticeMgr::instance()->getBannerCount(); ++index) {
        NoticeInfo* banner = NoticeMgr::instance()->getBanner(index);
        banner->smallImage = FileMgr::writablePath() + banner->smallImage;
        banner->bigImage = FileMgr::writablePath() + banner->bigImage;
    }
    engine::Director* director = engine::Director::getInstance();
    NoticeUI* screen = NoticeUI::createByCCB();
    if (!screen) {
        state.SkipWithError("no notice screen");
        return;
    }
    director->getRunningScene()->addChild(screen);
    screen->open();
    for (int f = 0; f < 120; ++f) director->mainLoop(bench::kFrameDt);
    bench::StepTimes frames;
    for (auto _ : state) {
        Clock::duration round{0};
        for (int f = 0; f < 120; ++f) {
            const Clock::duration one = bench::collectedFrame();
            frames.add(one);
            round += one;
        }
        state.SetIterationTime(std::chrono::duration<double>(round).count());
    }
    frames.report(state, "frame");
}
BENCHMARK(BM_NoticeScreenFrame)->ArgName("pictures")->Arg(0)->Arg(1)->Iterations(10)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
