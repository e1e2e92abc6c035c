// The server client against the loopback development server: what Comm::request costs the main thread
// while the worker posts (with an answer delay of 0 or 50 ms: the main thread must never feel it), and
// actions per second through the worker next to bare libcurl posts of the very bodies the worker sent.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <curl/curl.h>
#include <json/json.h>

#include "Comm/Comm.h"
#include "Data/DataMgrComm.h"
#include "Frame/EnvMgr.h"
#include "devserver/DevServer.h"
#include "devserver/Fault.h"
#include "devserver/ServerLog.h"
#include "engine/base/Log.h"
#include "engine/core/EngineReset.h"
#include "engine/platform/FileUtils.h"
#include "platform/android/log.h"

namespace {

constexpr std::chrono::milliseconds kWait{10000};
constexpr int kActionsPerRound = 100;
constexpr std::size_t kRequestsBetweenCleans = 1000;
const char* const kActionsPath = "/api/actions";

Json::Value openAction(int64_t clientActionId) {
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Json::Int64>(clientActionId);
    Json::Value action(Json::objectValue);
    action["name"] = "tb_object_open";
    action["data"]["object_list"].append(record);
    return action;
}

// A loopback server and a logged-in client whose worker runs; answers are dropped, never handled.
class LoggedInClient {
public:
    LoggedInClient() {
        engine::engineLog().setEcho(false);
        platform::androidLog().setEcho(false);
        devserver::serverLog().setEcho(false);
        char pattern[] = "/tmp/bench_comm_XXXXXX";
        const char* folder = mkdtemp(pattern);
        engine::FileUtils::getInstance()->setWritablePath(std::string(folder ? folder : "/tmp") + "/");
        if (!_server.start()) return;
        EnvMgr::instance()->setGameServerDomain(_server.baseUrl().c_str());
        DataMgrComm::setCommReqLimit(DataMgrComm::kMaxCommReqLimit);
        std::string ticket = "bench-ticket";
        Comm::instance()->login(1001, ticket);
        _ready = Comm::waitForResponses(1, kWait);
        Comm::cleanQ();
    }
    ~LoggedInClient() {
        Comm::destroyInstance();
        _server.stop();
        DataMgrComm::reset();
        EnvMgr::destroyInstance();
        engine::resetEngine();
    }
    bool ready() const { return _ready; }
    devserver::DevServer& server() { return _server; }
    std::string actionsUrl() const { return _server.baseUrl() + kActionsPath; }
    // Queues a round of actions, flushes once and waits until every answer element is queued.
    bool sendRound(int64_t firstId) {
        const std::string url = actionsUrl();
        for (int i = 0; i < kActionsPerRound; ++i) {
            Json::Value action = openAction(firstId + i);
            Comm::instance()->request(url, action, false);
        }
        Comm::instance()->flush();
        const bool answered = Comm::waitForResponses(kActionsPerRound, kWait);
        Comm::cleanQ();
        return answered;
    }

private:
    devserver::DevServer _server;
    bool _ready = false;
};

void BM_RequestOnMainThreadWhileWorkerPosts(benchmark::State& state) {
    LoggedInClient client;
    if (!client.ready()) {
        state.SkipWithError("no loopback login");
        return;
    }
    const auto delay = std::chrono::milliseconds(state.range(0));
    if (delay.count() > 0) client.server().injectFault(kActionsPath, devserver::Fault::delayed(delay), 1000000);
    const std::string url = client.actionsUrl();
    std::vector<Json::Value> pool;
    std::vector<double> micros;
    int64_t nextId = 1;
    for (auto _ : state) {
        if (pool.empty()) {
            // Keeps the queues short, so that a pass measures the request and not a grown queue.
            Comm::cleanQ();
            for (std::size_t i = 0; i < kRequestsBetweenCleans; ++i) pool.push_back(openAction(nextId++));
        }
        Json::Value& action = pool.back();
        const auto start = std::chrono::steady_clock::now();
        Comm::instance()->request(url, action, true);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        micros.push_back(spent.count() * 1e6);
        pool.pop_back();
    }
    client.server().clearFaults();
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["p99_us"] = micros[micros.size() * 99 / 100];
        state.counters["max_us"] = micros.back();
    }
    state.counters["posts"] = static_cast<double>(client.server().requestsTo(kActionsPath).size());
}
BENCHMARK(BM_RequestOnMainThreadWhileWorkerPosts)->Arg(0)->Arg(50)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ActionsThroughWorker(benchmark::State& state) {
    LoggedInClient client;
    if (!client.ready()) {
        state.SkipWithError("no loopback login");
        return;
    }
    int64_t nextId = 1;
    for (auto _ : state) {
        if (!client.sendRound(nextId)) {
            state.SkipWithError("answers missing");
            break;
        }
        nextId += kActionsPerRound;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kActionsPerRound);
}
BENCHMARK(BM_ActionsThroughWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

std::size_t appendAnswer(char* data, std::size_t size, std::size_t count, void* answer) {
    static_cast<std::string*>(answer)->append(data, size * count);
    return size * count;
}

// One reused handle with libcurl's own cookie engine, as a plain client would post.
class BarePoster {
public:
    BarePoster() : _handle(curl_easy_init()) {
        curl_easy_setopt(_handle, CURLOPT_COOKIEFILE, "");
        curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &appendAnswer);
        curl_easy_setopt(_handle, CURLOPT_WRITEDATA, &_answer);
        curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, 10000L);
        _headers = curl_slist_append(_headers, "Content-Type: application/json");
        curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
    }
    ~BarePoster() {
        curl_slist_free_all(_headers);
        curl_easy_cleanup(_handle);
    }
    bool post(const std::string& url, const std::string& body) {
        _answer.clear();
        curl_easy_setopt(_handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        return curl_easy_perform(_handle) == CURLE_OK && !_answer.empty();
    }

private:
    CURL* _handle;
    curl_slist* _headers = nullptr;
    std::string _answer;
};

void BM_ActionsThroughBareLibcurl(benchmark::State& state) {
    LoggedInClient client;
    if (!client.ready() || !client.sendRound(1)) {
        state.SkipWithError("no loopback round");
        return;
    }
    // The worker's own bodies of one round, and its login, which opens a session for the bare handle.
    devserver::DevServer& server = client.server();
    const std::vector<devserver::RecordedRequest> logins = server.requestsTo("/api/login");
    std::vector<std::string> bodies;
    for (const auto& request : server.requestsTo(kActionsPath)) bodies.push_back(request.body);
    BarePoster poster;
    if (logins.empty() || bodies.empty() || !poster.post(server.baseUrl() + "/api/login", logins.front().body)) {
        state.SkipWithError("nothing recorded");
        return;
    }
    const std::string url = client.actionsUrl();
    for (auto _ : state) {
        const bool posted = std::all_of(bodies.begin(), bodies.end(),
                                        [&](const std::string& body) { return poster.post(url, body); });
        if (!posted) {
            state.SkipWithError("bare post failed");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kActionsPerRound);
    state.counters["posts_per_round"] = static_cast<double>(bodies.size());
}
BENCHMARK(BM_ActionsThroughBareLibcurl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
