// The server client against the loopback development server: what Comm::request costs the main thread
// while the worker posts (with an answer delay of 0 or 50 ms: the main thread must never feel it), actions
// per second through the worker next to bare libcurl sending the very bodies the worker sent, what the
// development server itself adds to each exchange (against a server that answers with fixed texts), and
// the home's toy answer handler.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <curl/curl.h>
#include <httplib.h>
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
        if (const char* folder = mkdtemp(pattern)) _folder = folder;
        engine::FileUtils::getInstance()->setWritablePath((_folder.empty() ? std::string("/tmp") : _folder) + "/");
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
        if (!_folder.empty()) std::filesystem::remove_all(_folder);
    }
    bool ready() const { return _ready; }
    devserver::DevServer& server() { return _server; }
    std::string actionsUrl() const { return _server.baseUrl() + kActionsPath; }
    // A round's actions, made before it is timed: the bare client's bodies are made beforehand too.
    static std::vector<Json::Value> roundOf(int64_t firstId) {
        std::vector<Json::Value> actions;
        for (int i = 0; i < kActionsPerRound; ++i) actions.push_back(openAction(firstId + i));
        return actions;
    }
    // Queues a round of actions, flushes once and waits until every answer element is queued.
    bool sendRound(std::vector<Json::Value>& actions) {
        const std::string url = actionsUrl();
        for (Json::Value& action : actions) Comm::instance()->request(url, action, false);
        Comm::instance()->flush();
        const bool answered = Comm::waitForResponses(kActionsPerRound, kWait);
        Comm::cleanQ();
        return answered;
    }

private:
    std::string _folder;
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
    const std::string& answer() const { return _answer; }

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

// Answers the two paths of a worker's body with fixed texts, on the development server's own library and
// settings, and does nothing else.
class CannedServer {
public:
    CannedServer(const std::string& versionAnswer, const std::string& actionsAnswer) {
        _http.new_task_queue = [] { return new httplib::ThreadPool(16); };
        _http.set_keep_alive_max_count(1000);
        _http.set_tcp_nodelay(true);
        _http.Get("/api/version", [versionAnswer](const httplib::Request&, httplib::Response& response) {
            response.set_content(versionAnswer, "application/json");
        });
        _http.Post(kActionsPath, [actionsAnswer](const httplib::Request&, httplib::Response& response) {
            response.set_content(actionsAnswer, "application/json");
        });
        _port = _http.bind_to_any_port("127.0.0.1");
        if (_port <= 0) return;
        // The socket listens from the bind on: a connection made before the loop runs waits for it.
        _listener = std::thread([this] { _http.listen_after_bind(); });
    }
    ~CannedServer() {
        _http.stop();
        if (_listener.joinable()) _listener.join();
    }
    bool ready() const { return _port > 0; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    httplib::Server _http;
    std::thread _listener;
    int _port = 0;
};

// The worker's bodies of one round, and a bare handle holding a session of the same login.
struct RecordedRound {
    std::vector<std::string> bodies;
    BareClient bare;
    BareClient versions{true};

    // The client's first round, as the server recorded it; false when there is none.
    bool takeFrom(LoggedInClient& client) {
        std::vector<Json::Value> actions = LoggedInClient::roundOf(1);
        if (!client.ready() || !client.sendRound(actions)) return false;
        devserver::DevServer& server = client.server();
        const std::vector<devserver::RecordedRequest> logins = server.requestsTo("/api/login");
        for (const auto& request : server.requestsTo(kActionsPath)) bodies.push_back(request.body);
        return !logins.empty() && !bodies.empty() && bare.post(server.baseUrl() + "/api/login", logins.front().body);
    }
    // Per body the version GET on a fresh connection, as every static-data transfer takes one, and the
    // POST on the kept-alive connection; or the POSTs alone.
    bool exchange(const std::string& baseUrl, bool withVersion) {
        const std::string url = baseUrl + kActionsPath;
        const std::string versionUrl = baseUrl + "/api/version";
        return std::all_of(bodies.begin(), bodies.end(), [&](const std::string& body) {
            return (!withVersion || versions.get(versionUrl)) && bare.post(url, body);
        });
    }
};

double microsPerBody(std::chrono::duration<double> spent, int64_t rounds, std::size_t bodiesPerRound) {
    return spent.count() * 1e6 / static_cast<double>(rounds) / static_cast<double>(bodiesPerRound);
}

// Actions per second through the worker, as a share of bare libcurl doing the worker's own exchanges
// and of bare libcurl posting the bodies alone. The three rounds alternate, so that the machine's load
// weighs on each alike; the manual time is the worker's. The difference per body is the client's own cost.
void BM_WorkerAgainstBareLibcurl(benchmark::State& state) {
    LoggedInClient client;
    RecordedRound recorded;
    if (!recorded.takeFrom(client)) {
        state.SkipWithError("no loopback round");
        return;
    }
    const std::string baseUrl = client.server().baseUrl();
    std::chrono::duration<double> worker{0};
    std::chrono::duration<double> exchanges{0};
    std::chrono::duration<double> posts{0};
    int64_t nextId = kActionsPerRound + 1;
    for (auto _ : state) {
        std::vector<Json::Value> actions = LoggedInClient::roundOf(nextId);
        nextId += kActionsPerRound;
        Clock::time_point start = Clock::now();
        const bool answered = client.sendRound(actions);
        const std::chrono::duration<double> round = Clock::now() - start;
        start = Clock::now();
        const bool exchanged = recorded.exchange(baseUrl, true);
        exchanges += Clock::now() - start;
        start = Clock::now();
        const bool posted = recorded.exchange(baseUrl, false);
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
    const std::size_t bodies = recorded.bodies.size();
    state.counters["bare_exchanges_per_s"] = actions / exchanges.count();
    state.counters["bare_posts_per_s"] = actions / posts.count();
    state.counters["ratio_to_exchanges"] = exchanges.count() / worker.count();
    state.counters["ratio_to_posts"] = posts.count() / worker.count();
    state.counters["posts_per_round"] = static_cast<double>(bodies);
    state.counters["worker_us_per_body"] = microsPerBody(worker, state.iterations(), bodies);
    state.counters["client_us_per_body"] =
        microsPerBody(worker - exchanges, state.iterations(), bodies);
}
BENCHMARK(BM_WorkerAgainstBareLibcurl)->UseManualTime()->Unit(benchmark::kMillisecond);

// Bare libcurl alone doing the worker's exchanges, against the development server and against a server
// that answers the same texts and does nothing else, in alternate rounds; the manual time is the
// development server's. The difference per exchange is the development server's own share.
void BM_DevServerShareOfAnExchange(benchmark::State& state) {
    LoggedInClient client;
    RecordedRound recorded;
    const std::string baseUrl = client.server().baseUrl();
    if (!recorded.takeFrom(client) || !recorded.versions.get(baseUrl + "/api/version")) {
        state.SkipWithError("no loopback round");
        return;
    }
    const std::string versionAnswer = recorded.versions.answer();
    if (!recorded.bare.post(baseUrl + kActionsPath, recorded.bodies.front())) {
        state.SkipWithError("no answer to record");
        return;
    }
    CannedServer canned(versionAnswer, recorded.bare.answer());
    if (!canned.ready()) {
        state.SkipWithError("no canned server");
        return;
    }
    std::chrono::duration<double> development{0};
    std::chrono::duration<double> fixed{0};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        const bool developmentAnswered = recorded.exchange(baseUrl, true);
        const std::chrono::duration<double> round = Clock::now() - start;
        start = Clock::now();
        const bool fixedAnswered = recorded.exchange(canned.baseUrl(), true);
        fixed += Clock::now() - start;
        if (!developmentAnswered || !fixedAnswered) {
            state.SkipWithError("a round failed");
            break;
        }
        development += round;
        state.SetIterationTime(round.count());
    }
    if (development.count() <= 0 || fixed.count() <= 0) return;
    const std::size_t bodies = recorded.bodies.size();
    state.counters["devserver_us_per_exchange"] = microsPerBody(development, state.iterations(), bodies);
    state.counters["canned_us_per_exchange"] = microsPerBody(fixed, state.iterations(), bodies);
    state.counters["devserver_share_us"] = microsPerBody(development - fixed, state.iterations(), bodies);
}
BENCHMARK(BM_DevServerShareOfAnExchange)->UseManualTime()->Unit(benchmark::kMillisecond);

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
