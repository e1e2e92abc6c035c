// The portrait manager on the main thread: 1,000 look-ups of downloaded pictures (their cache files
// there), of pictures still pending (queued behind a download that the server holds) and of numbered
// icons, each beside 1,000 plain file-existence tests; and 50 pictures drained from the loopback server,
// with the longest single look-up the main thread made meanwhile (its wait for the queue's lock included).
// Instructions per step: scripts/bench-instructions portraits.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "PortraitMgr.h"
#include "Util/WorkerThread.h"
#include "devserver/DevServer.h"
#include "devserver/ServerLog.h"
#include "engine/core/EngineReset.h"
#include "platform/android/log.h"

namespace {

constexpr int kLookups = 1000;
constexpr int kAddresses = 50;
constexpr std::chrono::seconds kWait{30};
const char* const kPicture = "/cdn/portrait_2001.png";

// The engine with a writable folder of its own, and the loopback server with the pictures.
class PortraitBench {
public:
    PortraitBench() {
        platform::androidLog().setEcho(false);
        devserver::serverLog().setEcho(false);
        bench::startEngine();
        char pattern[] = "/tmp/bench_portraits_XXXXXX";
        if (const char* folder = mkdtemp(pattern)) _folder = folder;
        engine::FileUtils::getInstance()->setWritablePath((_folder.empty() ? std::string("/tmp") : _folder) + "/");
        _ready = !_folder.empty() && _server.start();
    }
    ~PortraitBench() {
        PortraitMgr::destroyInstance();
        _server.stop();
        engine::resetEngine();
        if (!_folder.empty()) std::filesystem::remove_all(_folder);
    }
    bool ready() const { return _ready; }
    devserver::DevServer& server() { return _server; }
    // Distinct addresses of the one picture.
    std::vector<std::string> addresses(int count, const char* tag) const {
        std::vector<std::string> list;
        for (int i = 0; i < count; ++i) list.push_back(_server.baseUrl() + kPicture + "?" + tag + std::to_string(i));
        return list;
    }
    // The addresses' cache files, as downloads leave them.
    static void storeAll(const std::vector<std::string>& addresses) {
        ::mkdir(PortraitMgr::cacheFolder().c_str(), 0777);
        for (const std::string& address : addresses) std::ofstream(PortraitMgr::cachePath(address, false)) << "x";
    }

private:
    std::string _folder;
    devserver::DevServer _server;
    bool _ready = false;
};

bool fileExists(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0;
}

void runLookups(benchmark::State& state, const std::vector<std::string>& references) {
    PortraitMgr* portraits = PortraitMgr::instance();
    std::size_t resolved = 0;
    for (auto _ : state) {
        bench::Collected collected;
        for (int i = 0; i < kLookups; ++i) resolved += portraits->getPortrait(references[i % references.size()], false).size();
    }
    benchmark::DoNotOptimize(resolved);
}

void BM_LookupsOfStoredPictures(benchmark::State& state) {
    PortraitBench bench;
    if (!bench.ready()) return state.SkipWithError("no loopback server");
    const std::vector<std::string> addresses = bench.addresses(kAddresses, "stored");
    PortraitBench::storeAll(addresses);
    runLookups(state, addresses);
}
BENCHMARK(BM_LookupsOfStoredPictures)->Iterations(20)->Unit(benchmark::kMicrosecond);

void BM_LookupsOfPendingPictures(benchmark::State& state) {
    PortraitBench bench;
    if (!bench.ready()) return state.SkipWithError("no loopback server");
    // The first download is held for the whole run, so every other address stays queued.
    bench.server().injectFault(kPicture, devserver::Fault::delayed(std::chrono::seconds(60)));
    const std::vector<std::string> addresses = bench.addresses(kAddresses, "pending");
    for (const std::string& address : addresses) PortraitMgr::instance()->getPortrait(address, false);
    runLookups(state, addresses);
    bench.server().clearFaults();
}
BENCHMARK(BM_LookupsOfPendingPictures)->Iterations(20)->Unit(benchmark::kMicrosecond);

void BM_LookupsOfNumberedIcons(benchmark::State& state) {
    PortraitBench bench;
    const std::vector<std::string> numbers = {"1", "2", "3", "17", "250"};
    runLookups(state, numbers);
}
BENCHMARK(BM_LookupsOfNumberedIcons)->Iterations(20)->Unit(benchmark::kMicrosecond);

// The yardstick of the look-ups: one existence test of each stored file.
void BM_FileExistenceTests(benchmark::State& state) {
    PortraitBench bench;
    if (!bench.ready()) return state.SkipWithError("no loopback server");
    const std::vector<std::string> addresses = bench.addresses(kAddresses, "stored");
    PortraitBench::storeAll(addresses);
    std::vector<std::string> paths;
    for (const std::string& address : addresses) paths.push_back(PortraitMgr::cachePath(address, false));
    std::size_t found = 0;
    for (auto _ : state) {
        bench::Collected collected;
        for (int i = 0; i < kLookups; ++i) found += fileExists(paths[i % paths.size()]);
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_FileExistenceTests)->Iterations(20)->Unit(benchmark::kMicrosecond);

// Each round asks for 50 new pictures and then for all of them again and again until every one is
// stored, as a list of friends redrawn while their portraits arrive.
void BM_FiftyPicturesDrained(benchmark::State& state) {
    PortraitBench bench;
    if (!bench.ready()) return state.SkipWithError("no loopback server");
    PortraitMgr* portraits = PortraitMgr::instance();
    double longest = 0.0;
    int round = 0;
    for (auto _ : state) {
        const std::vector<std::string> addresses = bench.addresses(kAddresses, ("round" + std::to_string(round++) + "-").c_str());
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        for (std::size_t stored = 0; stored < addresses.size() && std::chrono::steady_clock::now() < deadline;) {
            stored = 0;
            for (const std::string& address : addresses) {
                const auto start = std::chrono::steady_clock::now();
                const bool there = portraits->getPortrait(address, false) != PortraitMgr::kDefaultPortrait;
                const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
                longest = std::max(longest, spent.count());
                stored += there;
            }
            // A frame later the list is drawn again.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    WorkerThread::waitUntil([] { return WorkerThread::runningCount() == 0; }, kWait);
    state.counters["longest_lookup_us"] = longest;
    state.counters["downloads"] = static_cast<double>(bench.server().requestsTo(kPicture).size());
}
BENCHMARK(BM_FiftyPicturesDrained)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
