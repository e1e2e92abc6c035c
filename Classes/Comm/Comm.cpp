/*
 * Carries requests from the main thread to the worker and answers back, and owns the start and end
 * of both. queueAction wraps a payload, request stamps and queues it, and flush or every fiftieth
 * tick hands the queue to the worker. On the way back, process takes one response per tick and
 * calls its handler, unless a shutdown is pending, which takes precedence. The queues, flags and
 * settings are static and outlive a client, so deleteInstance must reset them for the next one.
 * The worker has to be joined before the node is released.
 */
#include "Comm/Comm.h"

#include <curl/curl.h>

#include "Comm/CommPaths.h"
#include "Comm/CommWorker.h"
#include "Comm/zeloDefaults.h"
#include "Data/DataMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/ScreenLog.h"
#include "Town/StageInterface.h"
#include "Tutorial/TutorialMgr.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

std::mutex Comm::g_inputLock;
WorkerSignal Comm::g_inputCond;
std::deque<_INPUT_DATA> Comm::g_inputQ;
bool Comm::g_end = false;
uint64_t Comm::g_inputGeneration = 0;
std::mutex Comm::g_outputLock;
std::condition_variable Comm::g_outputCond;
std::size_t Comm::g_responsesAwaited = 0;
std::vector<_OUTPUT_DATA> Comm::g_outputQ;
bool Comm::g_shutdown = false;
std::string Comm::g_shutdownTextKey;
int Comm::g_shutdownErrorCode = 0;
std::string Comm::g_shutdownLog;
bool Comm::g_dataReset = false;
Comm::Settings Comm::g_settings;

namespace {

const char* const kSessionDisconnectedKey = "SESSION_DISCONNECTED";

// Texts shown by a shutdown are looked up here, on the main thread, never on the worker.
std::string shutdownMessage(const std::string& textKey, int errorCode) {
    // A text key wins over an error code. With no key, a positive code is looked up in the error
    // table; code 0, a negative code or an entry without text falls back to the
    // session-disconnected text.
    if (!textKey.empty()) return STR::getUIText(textKey);
    std::string title;
    std::string text;
    if (errorCode > 0) STR::getError(errorCode, title, text);
    return text.empty() ? STR::getUIText(kSessionDisconnectedKey) : text;
}

void removeUpgradedCaches() {
    FileMgr::removeFile("import_from_db.json");
    FileMgr::removeFile("event_from_db_" + EnvMgr::instance()->getCountryCode() + ".json");
}

}  // namespace

// --- life cycle ----------------------------------------------------------------------------------------------

Comm* Comm::createInstance() {
    const curl_version_info_data* version = curl_version_info(CURLVERSION_NOW);
    engine::log("SSL VERSION : %s", version && version->ssl_version ? version->ssl_version : "");
    // What the worker reads (the screen log, the login values, the request limit and versions) is made
    // first, on the main thread, so that the reset (newest first) ends it only after the client's worker.
    ScreenLog::instance();
    EnvMgr::instance();
    DataMgr::instance();
    Comm* client = new Comm();
    client->init();
    return client;
}

void Comm::deleteInstance(Comm* client) {
    // The worker ends before anything here touches the engine: it may still write to the log meanwhile.
    emptyQueues();
    // uninit must come before the join, because the end flag it sets is what lets the worker
    // finish. The queues are emptied first so that little is left to post while this thread waits.
    client->uninit();
    client->_worker.join();
    client->cancelHomeLoad();
    client->stopAllActions();
    client->removeFromParent();
    client->release();
    // Drops the answers the worker queued between the first emptying and its end; their handlers
    // belong to the client just released.
    emptyQueues();
    std::lock_guard<std::mutex> input(g_inputLock);
    g_end = false;
    g_settings = Settings();
    std::lock_guard<std::mutex> output(g_outputLock);
    g_shutdown = false;
    g_shutdownTextKey.clear();
    g_shutdownErrorCode = 0;
    g_shutdownLog.clear();
    g_dataReset = false;
}

Comm::~Comm() = default;

bool Comm::init() {
    // A repeated call returns here, so a second worker is never started.
    if (_initialised) return true;
    if (!Node::init()) return false;
    _apiFormatType = zeloCurlTypes::ZELOCURL_API_FORMAT_JSON;
    createWorker();
    _initialised = true;
    return true;
}

void Comm::createWorker() {
    // The lambda keeps a bare pointer to this client, which therefore has to outlive the thread.
    // The time-outs are read once, as the worker starts.
    _worker.start("Comm", [this] { CommWorker(*this, getSettings().timeOuts).run(); },
                  WorkerThread::Priority::BELOW_CALLER);
}

void Comm::uninit() {
    GameLog::info("Comm::uninit called.");
    if (!_initialised) return;
    {
        std::lock_guard<std::mutex> lock(g_inputLock);
        g_end = true;
        g_inputCond.wake();
    }
    _initialised = false;
    unscheduleAllCallbacks();
}

void Comm::onEnter() {
    Node::onEnter();
    schedule(schedule_selector(Comm::process), kTickInterval);
}

void Comm::onExit() {
    Node::onExit();
    GameLog::info("Comm::onExit called.");
}

void Comm::setSettings(const Settings& settings) {
    std::lock_guard<std::mutex> lock(g_inputLock);
    g_settings = settings;
}

Comm::Settings Comm::getSettings() {
    std::lock_guard<std::mutex> lock(g_inputLock);
    return g_settings;
}

// --- queues ------------------------------------------------------------------------------------------------

void Comm::request(const std::string& url, Json::Value& action, bool flush) {
    TimeUtil::tick();
    {
        std::lock_guard<std::mutex> lock(g_inputLock);
        // The lock is dropped again before the stamping below. Only the main thread sets the end
        // flag, so it cannot change in between.
        if (g_end) return;
    }
    // A null action is dropped here too. JsonCpp does not allow member access by name on an array,
    // a string or a number, so the stamping below relies on this check.
    if (!action.isObject()) {
        GameLog::error("Comm::request: the action for %s is not an object; dropped.", url.c_str());
        return;
    }
    if (CommPaths::isStamped(url)) {
        action["login_id"] = static_cast<Json::Int64>(EnvMgr::instance()->getLoginId());
        // Serials start at 1 and only stamped addresses use them up: a stamped, an unstamped and
        // another stamped request get 1, none and 2.
        action["serial"] = static_cast<Json::Int64>(++_serial);
    }
    std::lock_guard<std::mutex> lock(g_inputLock);
    // The generation tells a request queued before an emptying from one queued after it.
    g_inputQ.push_back(_INPUT_DATA{url, std::move(action), g_inputGeneration});
    if (flush) g_inputCond.handOver();
}

Json::Value Comm::listOf(const char* listKey, Json::Value record) {
    Json::Value data(Json::objectValue);
    data[listKey].append(std::move(record));
    return data;
}

Json::Value Comm::userListOf(int64_t userId) { return listOf("user_list", static_cast<Json::Int64>(userId)); }

bool Comm::addTownTutorial(Json::Value& record) {
    int tutorialId = 0;
    int orderIndex = 0;
    // Without a running town tutorial the record stays untouched.
    if (!TutorialMgr::instance()->getCurTutorialEvent("TOWN", tutorialId, orderIndex)) return false;
    record["tutorial_id"] = tutorialId;
    record["tutorial_order_index"] = orderIndex;
    return true;
}

bool Comm::queueAction(const std::string& url, const char* name, Json::Value data, bool flush,
                       Json::Value attachment) {
    Json::Value action(Json::objectValue);
    action["name"] = name;
    // Only null leaves the key out; an empty object is not null and is sent as {}.
    if (!data.isNull()) action["data"] = std::move(data);
    if (!attachment.isNull()) action["attachment"] = std::move(attachment);
    request(url, action, flush);
    // True means the action was built and passed on, even if request dropped it because the client
    // is ending.
    return true;
}

void Comm::flush() {
    std::lock_guard<std::mutex> lock(g_inputLock);
    if (!g_inputQ.empty()) g_inputCond.handOver();
}

void Comm::cleanQ() {
    emptyQueues();
    // The check keeps a mere cleaning from creating a client and its worker.
    if (hasInstance()) instance()->cancelHomeLoad();
}

void Comm::emptyQueues() {
    {
        std::lock_guard<std::mutex> lock(g_inputLock);
        g_inputQ.clear();
        // Raised under the same lock as the clearing, so no request can slip in between with the
        // old number.
        ++g_inputGeneration;
    }
    std::lock_guard<std::mutex> lock(g_outputLock);
    g_outputQ.clear();
}

std::size_t Comm::getRequestQueueSize() {
    std::lock_guard<std::mutex> lock(g_inputLock);
    return g_inputQ.size();
}

std::size_t Comm::getResponseQueueSize() {
    std::lock_guard<std::mutex> lock(g_outputLock);
    return g_outputQ.size();
}

Comm::QueueView Comm::viewQueues() {
    QueueView view;
    {
        std::lock_guard<std::mutex> lock(g_inputLock);
        view.requests.assign(g_inputQ.begin(), g_inputQ.end());
    }
    // The two copies are taken at different moments, so a request answered in between can appear
    // in both lists.
    std::lock_guard<std::mutex> lock(g_outputLock);
    view.responses = g_outputQ;
    view.shutdownPending = g_shutdown;
    view.shutdownLog = g_shutdownLog;
    return view;
}

bool Comm::waitForResponses(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(g_outputLock);
    // Set before the wait releases the lock, so the worker sees the wanted count. A count of 0
    // returns at once with true.
    g_responsesAwaited = count;
    const bool arrived =
        g_outputCond.wait_for(lock, timeout, [count] { return g_shutdown || g_outputQ.size() >= count; });
    g_responsesAwaited = 0;
    return arrived;
}

void Comm::process(float) {
    bool shutdown = false;
    {
        std::lock_guard<std::mutex> lock(g_outputLock);
        // Copied out because handShutdownOver takes the same non-recursive mutex; calling it with
        // the lock held would deadlock.
        shutdown = g_shutdown;
    }
    if (shutdown) {
        handShutdownOver();
        return;
    }
    wakeWorkerPeriodically();
    runFrontResponse();
}

void Comm::handShutdownOver() {
    std::string textKey;
    int errorCode = 0;
    std::string logText;
    bool dataReset = false;
    {
        std::lock_guard<std::mutex> lock(g_outputLock);
        // The state is copied and its flags cleared in one locked step, so a shutdown is handed
        // over once and the stage is called without the lock.
        g_shutdown = false;
        textKey = g_shutdownTextKey;
        errorCode = g_shutdownErrorCode;
        logText = g_shutdownLog;
        dataReset = g_dataReset;
        g_dataReset = false;
    }
    // No further response is handled until onEnter schedules the tick again.
    unschedule(schedule_selector(Comm::process));
    const std::string message = shutdownMessage(textKey, errorCode);
    if (dataReset) removeUpgradedCaches();
    if (StageInterface* stage = StageInterface::instance()) {
        stage->msgAndRestart(message, logText);
    } else {
        GameLog::error("Comm shutdown without a stage: %s (%s)", message.c_str(), logText.c_str());
    }
    if (dataReset) DataMgr::instance()->clear();
}

void Comm::wakeWorkerPeriodically() {
    // Ticks 1 to 49 return here and the 50th flushes, so a request queued without a flush waits
    // about 5 s at most (50 x 0.1 s) while the tick runs.
    if (++_tickCount < kWakeEveryTicks) return;
    _tickCount = 0;
    flush();
}

void Comm::runFrontResponse() {
    _OUTPUT_DATA front;
    {
        std::lock_guard<std::mutex> lock(g_outputLock);
        if (g_outputQ.empty()) return;
        // Taken off the queue before its handler runs, and run without the lock, since a handler
        // may itself call cleanQ or read the queue sizes.
        front = std::move(g_outputQ.front());
        g_outputQ.erase(g_outputQ.begin());
    }
    // A response without a grant goes straight to its handler. One with a grant must match a
    // waiting request, which may also trim its data; otherwise the handler is skipped.
    const bool handed = !front.grant || takeGrantedAnswer(*front.grant, front.data);
    if (handed && front.handler) (this->*front.handler)(front.data);
    TimeUtil::tock();
}

// --- cookie ----------------------------------------------------------------------------------------------

void Comm::setCookie(CURL* handle, const _HTTP_COOKIE* cookie, const std::string& url) {
    std::string text;
    {
        std::lock_guard<std::mutex> lock(g_inputLock);
        // A null or empty record keeps the cookie from before, so a caller can pass null just to
        // apply the stored one.
        if (cookie && !cookie->text.empty()) _cookie = *cookie;
        text = _cookie.text;
    }
    if (!handle || text.empty()) return;
    if (!url.empty() && !zeloDefaults::mayCarrySessionCookie(url)) {
        // Clears a cookie that an earlier request may have left on a reused handle; returning
        // alone would still send it.
        curl_easy_setopt(handle, CURLOPT_COOKIE, nullptr);
        GameLog::error("The session cookie is not sent over plain http to %s.", url.c_str());
        return;
    }
    // libcurl copies the string, so the local text may go out of scope.
    curl_easy_setopt(handle, CURLOPT_COOKIE, text.c_str());
}

void Comm::saveCookie(CURL* handle) {
    if (!handle) return;
    curl_slist* cookies = nullptr;
    // The caller owns the list libcurl returns. If the call fails, the pointer stays null, the
    // loop is skipped and freeing null does nothing.
    curl_easy_getinfo(handle, CURLINFO_COOKIELIST, &cookies);
    std::string joined;
    for (curl_slist* entry = cookies; entry; entry = entry->next) {
        joined += entry->data;
        joined += zeloCurlText::COOKIE_END;
    }
    curl_slist_free_all(cookies);
    std::lock_guard<std::mutex> lock(g_inputLock);
    // Replaces the earlier list instead of adding to it; a handle without cookies leaves it empty.
    _savedCookieList.swap(joined);
}

std::string Comm::getCookie() {
    std::lock_guard<std::mutex> lock(g_inputLock);
    return _cookie.text;
}

std::string Comm::getSavedCookieList() {
    std::lock_guard<std::mutex> lock(g_inputLock);
    return _savedCookieList;
}
