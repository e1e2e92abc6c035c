// The server client against the loopback development server: what Comm::request costs the main thread
// while the worker posts (with an answer delay of 0 or 50 ms: the main thread must never feel it), and
// actions per second through the worker next to bare libcurl sending the very bodies the worker sent.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <curl/curl.h>
#include <json/json.h>

#include "CollectedInstructions.h"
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

std::size_t appendAnswer(char* data, std::size_t size, std::size_t count, void* answer) {
    static_cast<std::string*>(answer)->append(data, size * count);
    return size * count;
}

// One reused handle with libcurl's own cookie engine, as a plain client would talk; it offers no
// answer encoding. A fresh client takes a new connection for every request and closes it after.
class BareClient {
public:
    explicit BareClient(bool fresh = false) : _handle(curl_easy_init()) {
        curl_easy_setopt(_handle, CURLOPT_FRESH_CONNECT, fresh ? 1L : 0L);
        curl_easy_setopt(_handle, CURLOPT_FORBID_REUSE, fresh ? 1L : 0L);
        curl_easy_setopt(_handle, CURLOPT_COOKIEFILE, "");
        curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &appendAnswer);
        curl_easy_setopt(_handle, CURLOPT_WRITEDATA, &_answer);
        curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, 10000L);
        _headers = curl_slist_append(_headers, "Content-Type: application/json");
    }
    ~BareClient() {
        curl_slist_free_all(_headers);
        curl_easy_cleanup(_handle);
    }
    bool get(const std::string& url) {
        curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, nullptr);
        curl_easy_setopt(_handle, CURLOPT_HTTPGET, 1L);
        return perform(url);
    }
    bool post(const std::string& url, const std::string& body) {
        curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        return perform(url);
    }

private:
    bool perform(const std::string& url) {
        _answer.clear();
        curl_easy_setopt(_handle, CURLOPT_URL, url.c_str());
        return curl_easy_perform(_handle) == CURLE_OK && !_answer.empty();
    }

    CURL* _handle;
    curl_slist* _headers = nullptr;
    std::string _answer;
};

using Clock = std::chrono::steady_clock;

// Actions per second through the worker, as a share of bare libcurl doing the worker's own exchanges
// (per body the version GET, on a fresh connection as every static-data transfer takes one, and the POST
// on the kept-alive connection) and of bare libcurl posting the bodies alone. The three rounds alternate,
// so that the machine's load weighs on each alike; the manual time is the worker's.
void BM_WorkerAgainstBareLibcurl(benchmark::State& state) {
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
    BareClient bare;
    BareClient versions(true);
    if (logins.empty() || bodies.empty() || !bare.post(server.baseUrl() + "/api/login", logins.front().body)) {
        state.SkipWithError("nothing recorded");
        return;
    }
    const std::string url = client.actionsUrl();
    const std::string versionUrl = server.baseUrl() + "/api/version";
    auto bareRound = [&](bool withVersion) {
        return std::all_of(bodies.begin(), bodies.end(), [&](const std::string& body) {
            return (!withVersion || versions.get(versionUrl)) && bare.post(url, body);
        });
    };
    std::chrono::duration<double> worker{0};
    std::chrono::duration<double> exchanges{0};
    std::chrono::duration<double> posts{0};
    int64_t nextId = kActionsPerRound + 1;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        const bool answered = client.sendRound(nextId);
        const std::chrono::duration<double> round = Clock::now() - start;
        nextId += kActionsPerRound;
        start = Clock::now();
        const bool exchanged = bareRound(true);
        exchanges += Clock::now() - start;
        start = Clock::now();
        const bool posted = bareRound(false);
        posts += Clock::now() - start;
        if (!answered || !exchanged || !posted) {
            state.SkipWithError("a round failed");
            break;
        }
        worker += round;
        state.SetIterationTime(round.count());
    }
    const double actions = static_cast<double>(state.iterations()) * kActionsPerRound;
    state.SetItemsProcessed(static_cast<int64_t>(actions));
    if (worker.count() <= 0 || exchanges.count() <= 0 || posts.count() <= 0) return;
    state.counters["bare_exchanges_per_s"] = actions / exchanges.count();
    state.counters["bare_posts_per_s"] = actions / posts.count();
    state.counters["ratio_to_exchanges"] = exchanges.count() / worker.count();
    state.counters["ratio_to_posts"] = posts.count() / worker.count();
    state.counters["posts_per_round"] = static_cast<double>(bodies.size());
}
BENCHMARK(BM_WorkerAgainstBareLibcurl)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- the home's toy answer -------------------------------------------------------------------------------------

// "tb_toy_all_get" of `entries` accepted entries of one toy each.
Json::Value toyEntriesAnswer(int entries) {
    Json::Value answer(Json::objectValue);
    Json::Value& list = answer["result_list"];
    list = Json::Value(Json::arrayValue);
    for (int i = 0; i < entries; ++i) {
        Json::Value toy(Json::objectValue);
        toy["client_action_id"] = 500000 + i;
        toy["toy_id"] = 5;
        toy["toy_level"] = 1;
        Json::Value entry(Json::objectValue);
        entry["result"] = true;
        entry["toy_list"].append(toy);
        list.append(entry);
    }
    return answer;
}

// The handler's own work on the main thread for an answer of that many entries; the toys it keeps are added
// in later frames, which are not counted here.
void BM_ToyAnswerHandler(benchmark::State& state) {
    engine::engineLog().setEcho(false);
    platform::androidLog().setEcho(false);
    const Json::Value answer = toyEntriesAnswer(static_cast<int>(state.range(0)));
    Comm* client = Comm::instance();
    for (auto _ : state) {
        Json::Value data = answer;
        const auto start = Clock::now();
        {
            bench::Collected collected;
            client->processTbToyAllGet(data);
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        client->cancelHomeLoad();
        engine::engineLog().clear();
    }
    Comm::destroyInstance();
    engine::resetEngine();
}
BENCHMARK(BM_ToyAnswerHandler)->ArgName("entries")->Arg(100)->Arg(1000)->Arg(10000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
