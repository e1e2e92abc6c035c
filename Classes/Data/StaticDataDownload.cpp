#include "Data/StaticDataDownload.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <pthread.h>

#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

namespace {

const char* const kThreadNames[StaticDataDownload::KIND_COUNT] = {"downloadLang", "downloadDB", "downloadEvent",
                                                                  "downloadNotice"};
const char* const kUrlLogs[StaticDataDownload::KIND_COUNT] = {"langinfo url : %s", "baseinfo url : %s",
                                                              "eventinfo url : %s", "noticeinfo url : %s"};

std::atomic<bool> g_downloading[StaticDataDownload::KIND_COUNT];

// Transfers in flight, so that tests and shutdown can wait for them without sleeping.
std::mutex g_runningLock;
std::condition_variable g_runningCond;
int g_running = 0;  // guarded by g_runningLock

std::mutex g_timeOutsLock;
StaticDataTransfer::TimeOuts g_timeOuts;  // guarded by g_timeOutsLock

// The version document shared with its fetch thread.
std::mutex g_versionLock;
StaticDataDownload::VersionState g_versionState = StaticDataDownload::VersionState::FAILED;  // guarded
bool g_versionHeld = false;     // guarded by g_versionLock
bool g_versionFetching = false;  // guarded by g_versionLock
Json::Value g_versionDocument;  // guarded by g_versionLock

void transferStarted() {
    std::lock_guard<std::mutex> hold(g_runningLock);
    ++g_running;
}

void transferEnded() {
    std::lock_guard<std::mutex> hold(g_runningLock);
    --g_running;
    g_runningCond.notify_all();
}

struct Job {
    StaticDataDownload::Kind kind;
    std::string url;  // a download's address, or the base URL of a version fetch
    std::string path;
    StaticDataTransfer::TimeOuts timeOuts;
};

void* runDownload(void* argument) {
    Job* job = static_cast<Job*>(argument);
    GameLog::info(kUrlLogs[job->kind], job->url.c_str());
    StaticDataTransfer::downloadToFile(job->url, job->path, job->timeOuts);
    // The file may have changed: the next check compares it with the server's version anew.
    StaticDataDownload::forgetVersionDocument();
    g_downloading[job->kind].store(false);
    delete job;
    transferEnded();
    return nullptr;
}

void* runVersionFetch(void* argument) {
    Job* job = static_cast<Job*>(argument);
    Json::Value document;
    const bool fetched = StaticDataDownload::fetchVersionDocument(job->url, job->timeOuts, document);
    {
        std::lock_guard<std::mutex> hold(g_versionLock);
        g_versionFetching = false;
        g_versionHeld = true;
        g_versionState = fetched ? StaticDataDownload::VersionState::READY : StaticDataDownload::VersionState::FAILED;
        g_versionDocument = fetched ? document : Json::Value();
    }
    delete job;
    transferEnded();
    return nullptr;
}

// A detached thread; false (with the attribute failure logged) when it could not be started.
bool startDetached(void* (*entry)(void*), Job* job) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        GameLog::info("pthread_attr_init failure.");
        return false;
    }
    bool started = false;
    if (pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED) != 0) {
        GameLog::info("pthread_attr_setdetachstate failure.");
    } else {
        transferStarted();
        pthread_t thread;
        started = pthread_create(&thread, &attributes, entry, job) == 0;
        if (!started) transferEnded();
    }
    pthread_attr_destroy(&attributes);
    return started;
}

}  // namespace

bool StaticDataDownload::isDownloading(Kind kind) { return g_downloading[kind].load(); }

void StaticDataDownload::start(Kind kind, const std::string& url, const std::string& path) {
    if (g_downloading[kind].load()) return;
    GameLog::info("%s thread creating...", kThreadNames[kind]);
    g_downloading[kind].store(true);
    Job* job = new Job{kind, url, path, getTimeOuts()};
    if (startDetached(&runDownload, job)) return;
    g_downloading[kind].store(false);
    delete job;
}

StaticDataDownload::VersionState StaticDataDownload::takeVersionDocument(const std::string& baseUrl,
                                                                          Json::Value& document) {
    std::lock_guard<std::mutex> hold(g_versionLock);
    if (g_versionFetching) return VersionState::PENDING;
    if (g_versionHeld) {
        if (g_versionState == VersionState::READY) {
            document = g_versionDocument;
            return VersionState::READY;
        }
        g_versionHeld = false;
        return VersionState::FAILED;
    }
    Job* job = new Job{BASE, baseUrl, "", getTimeOuts()};
    g_versionFetching = true;
    if (startDetached(&runVersionFetch, job)) return VersionState::PENDING;
    g_versionFetching = false;
    delete job;
    return VersionState::FAILED;
}

void StaticDataDownload::forgetVersionDocument() {
    std::lock_guard<std::mutex> hold(g_versionLock);
    if (!g_versionFetching) g_versionHeld = false;
}

bool StaticDataDownload::fetchVersionDocument(const std::string& baseUrl, const StaticDataTransfer::TimeOuts& timeOuts,
                                              Json::Value& document) {
    std::string text;
    if (!StaticDataTransfer::fetchText(baseUrl + "/api/version", kMaxVersionAnswerBytes, timeOuts, text)) return false;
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

bool StaticDataDownload::waitUntilIdle(std::chrono::milliseconds timeout, int leftRunning) {
    std::unique_lock<std::mutex> hold(g_runningLock);
    return g_runningCond.wait_for(hold, timeout, [leftRunning] { return g_running <= leftRunning; });
}
