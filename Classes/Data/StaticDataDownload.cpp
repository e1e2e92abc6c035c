/*
 * Runs the static data transfers on worker threads and passes the version document back to the
 * main thread. start gives each kind's download to its own worker, while takeVersionDocument is
 * meant to be called repeatedly: it starts a fetch, reports PENDING, and later hands out what
 * runVersionFetch stored. That result and its flags are shared under g_versionLock, the time-outs
 * under g_timeOutsLock. A finished download drops the held document, so the next call fetches it
 * again.
 */
#include "Data/StaticDataDownload.h"

#include <atomic>
#include <mutex>

#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Util/WorkerThread.h"

namespace {

// Both tables are indexed by Kind, so their order must follow the enum.
const char* const kThreadNames[StaticDataDownload::KIND_COUNT] = {"downloadLang", "downloadDB", "downloadEvent",
                                                                  "downloadNotice"};
const char* const kUrlLogs[StaticDataDownload::KIND_COUNT] = {"langinfo url : %s", "baseinfo url : %s",
                                                              "eventinfo url : %s", "noticeinfo url : %s"};

std::mutex g_timeOutsLock;
StaticDataTransfer::TimeOuts g_timeOuts;  // guarded by g_timeOutsLock

// The version document shared with its fetch thread.
std::mutex g_versionLock;
// Has a meaning only while g_versionHeld is true.
StaticDataDownload::VersionState g_versionState = StaticDataDownload::VersionState::FAILED;  // guarded
bool g_versionHeld = false;     // guarded by g_versionLock
bool g_versionFetching = false;  // guarded by g_versionLock
Json::Value g_versionDocument;  // guarded by g_versionLock

// Started and joined on the main thread. Made on first use, after the workers' registry, so that they go
// before it at exit.
struct Workers {
    WorkerThread downloads[StaticDataDownload::KIND_COUNT];
    WorkerThread versionFetch;
};

// The first call builds the workers, and it has to come from the main thread like the later ones.
Workers& workers() {
    static Workers instance;
    return instance;
}

// Counts the version fetch along with the downloads, so the highest result is 5.
int runningTransfers() {
    int running = workers().versionFetch.isRunning() ? 1 : 0;
    for (const WorkerThread& download : workers().downloads) running += download.isRunning() ? 1 : 0;
    return running;
}

void runDownload(StaticDataDownload::Kind kind, const std::string& url, const std::string& path,
                 const StaticDataTransfer::TimeOuts& timeOuts, const std::atomic<bool>* stop) {
    GameLog::info(kUrlLogs[kind], url.c_str());
    StaticDataTransfer::downloadToFile(url, path, timeOuts, stop);
    // The file may have changed: the next check compares it with the server's version anew.
    StaticDataDownload::forgetVersionDocument();
}

void runVersionFetch(const std::string& baseUrl, const StaticDataTransfer::TimeOuts& timeOuts,
                     const std::atomic<bool>* stop) {
    Json::Value document;
    const bool fetched = StaticDataDownload::fetchVersionDocument(baseUrl, timeOuts, document, stop);
    // Locked only after the fetch, so the main thread is not held up for the length of a network
    // call.
    std::lock_guard<std::mutex> hold(g_versionLock);
    // All four values change under one lock, so a reader sees either a running fetch or its
    // complete result.
    g_versionFetching = false;
    g_versionHeld = true;
    g_versionState = fetched ? StaticDataDownload::VersionState::READY : StaticDataDownload::VersionState::FAILED;
    g_versionDocument = fetched ? document : Json::Value();
}

}  // namespace

bool StaticDataDownload::isDownloading(Kind kind) { return workers().downloads[kind].isRunning(); }

void StaticDataDownload::start(Kind kind, const std::string& url, const std::string& path) {
    // A second request while the kind is running is dropped, not queued, even when its url or path
    // differs.
    if (isDownloading(kind)) return;
    GameLog::info("%s thread creating...", kThreadNames[kind]);
    // The time-outs are copied at the start, so a later setTimeOuts affects only transfers that
    // start afterwards.
    const StaticDataTransfer::TimeOuts timeOuts = getTimeOuts();
    // The worker joins the kind's finished transfer before it starts the next.
    WorkerThread& worker = workers().downloads[kind];
    const std::atomic<bool>* stop = worker.stopFlag();
    // url and path are captured by value, because the caller's strings may be gone while the
    // thread still runs.
    worker.start(kThreadNames[kind], [kind, url, path, timeOuts, stop] { runDownload(kind, url, path, timeOuts, stop); });
}

StaticDataDownload::VersionState StaticDataDownload::takeVersionDocument(const std::string& baseUrl,
                                                                          Json::Value& document) {
    std::lock_guard<std::mutex> hold(g_versionLock);
    if (g_versionFetching) return VersionState::PENDING;
    if (g_versionHeld) {
        if (g_versionState == VersionState::READY) {
            // A ready document stays held, so further calls get a copy without a new fetch until
            // it is forgotten.
            document = g_versionDocument;
            return VersionState::READY;
        }
        // Dropping the failure makes it reported once; the next call gets past this block and
        // starts a new fetch.
        g_versionHeld = false;
        return VersionState::FAILED;
    }
    WorkerThread& worker = workers().versionFetch;
    // Joining with the lock held cannot deadlock: the fetching flag is false, so the old thread
    // has already stored its result and released the lock.
    worker.join();  // the last fetch is past its use of the lock
    const StaticDataTransfer::TimeOuts timeOuts = getTimeOuts();
    // The lock is held until this call returns, so the new thread cannot store its result before
    // the state here is settled.
    g_versionFetching = true;
    const std::atomic<bool>* stop = worker.stopFlag();
    if (worker.start("fetchVersion", [baseUrl, timeOuts, stop] { runVersionFetch(baseUrl, timeOuts, stop); }))
        return VersionState::PENDING;
    // Without this reset, every later call would answer PENDING for a fetch that never began.
    g_versionFetching = false;
    return VersionState::FAILED;
}

void StaticDataDownload::forgetVersionDocument() {
    std::lock_guard<std::mutex> hold(g_versionLock);
    // During a fetch nothing is dropped, and the result of that fetch becomes the held document.
    if (!g_versionFetching) g_versionHeld = false;
}

bool StaticDataDownload::fetchVersionDocument(const std::string& baseUrl, const StaticDataTransfer::TimeOuts& timeOuts,
                                              Json::Value& document, const std::atomic<bool>* stop) {
    std::string text;
    if (!StaticDataTransfer::fetchText(baseUrl + "/api/version", kMaxVersionAnswerBytes, timeOuts, text, stop))
        return false;
    // Valid JSON that is not an object, such as an array, counts as a failure too.
    return SafeJson::parse(text, document) && document.isObject();
}

void StaticDataDownload::setTimeOuts(const StaticDataTransfer::TimeOuts& timeOuts) {
    std::lock_guard<std::mutex> hold(g_timeOutsLock);
    g_timeOuts = timeOuts;
}

StaticDataTransfer::TimeOuts StaticDataDownload::getTimeOuts() {
    std::lock_guard<std::mutex> hold(g_timeOutsLock);
    return g_timeOuts;
}

// With leftRunning at 1, for example, one transfer may still be going when this returns true.
bool StaticDataDownload::waitUntilIdle(std::chrono::milliseconds timeout, int leftRunning) {
    return WorkerThread::waitUntil([leftRunning] { return runningTransfers() <= leftRunning; }, timeout);
}

void StaticDataDownload::endTransfers() {
    // All workers are asked to stop before the first join, so they wind down side by side and the
    // wait is not the sum of their single waits.
    for (WorkerThread& download : workers().downloads) download.requestStop();
    workers().versionFetch.requestStop();
    for (WorkerThread& download : workers().downloads) download.join();
    workers().versionFetch.join();
}
