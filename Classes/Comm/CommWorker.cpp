#include "Comm/CommWorker.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string_view>
#include <chrono>
#include <mutex>

#include <json/writer.h>

#include "Comm/Comm.h"
#include "Comm/CommLogMask.h"
#include "Comm/CommPaths.h"
#include "Comm/CommResultTable.h"
#include "Data/DataMgrComm.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "platform/jni/JniHelper.h"

namespace {

constexpr std::size_t kMaxShutdownLog = 4096;
constexpr std::string_view kRequestLogPrefix = "Comm request : ";
// Room for a usual action's styled text, so that a batch's text is rarely moved while it grows.
constexpr std::size_t kTextBytesPerAction = 320;

// A whole number, or a decimal text; false for anything else (absent and null included).
bool readErrorCode(const Json::Value& answer, int64_t& code) {
    const Json::Value& value = SafeJson::member(answer, zeloCurlText::KEY_ERROR_CODE);
    if (!value.isIntegral() && !value.isString()) return false;
    code = SafeJson::toInt64(value, INT64_MIN);
    return code != INT64_MIN;
}

// The answer's code as it came, for the log: "0" when there is none.
std::string errorCodeText(const Json::Value& answer) {
    const Json::Value& value = SafeJson::member(answer, zeloCurlText::KEY_ERROR_CODE);
    if (value.isNull()) return "0";
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["precision"] = 15;  // 1e300 reads "1e+300", not its binary neighbour's 17 digits
    return Json::writeString(writer, value);
}

bool isHomeName(const std::string& name) { return CommResultTable::handlerFor(name) == &Comm::processGetUserHome; }

}  // namespace

CommWorker::CommWorker(Comm& client, const zeloCurl::TimeOuts& timeOuts)
    : _client(client), _http(client.getApiFormatType(), timeOuts) {}

void CommWorker::run() {
    GameLog::info("Comm::worker started.");
    while (takeBody()) {
        stampVersions();
        postBody();
    }
    if (JavaVM* vm = engine::JniHelper::getJavaVM()) vm->DetachCurrentThread();
    GameLog::info("Comm::worker ended.");
}

bool CommWorker::takeBody() {
    std::unique_lock<std::mutex> lock(Comm::g_inputLock);
    for (;;) {
        if (_body.attempts > 0 && _body.generation != Comm::g_inputGeneration) {
            // The queue was emptied (a restart) while this body waited for a repeat.
            forgetBody();
            _http.resetTimeOut();
        }
        if (_body.attempts > 0) return true;
        if (!Comm::g_inputQ.empty()) {
            buildBody();
            return true;
        }
        if (Comm::g_end) return false;
        Comm::g_inputCond.sleep(lock);
    }
}

void CommWorker::buildBody() {
    forgetBody();
    _body.generation = Comm::g_inputGeneration;
    const int limit = DataMgrComm::getCommReqLimit();
    const std::size_t most = limit >= 1 ? std::min(Comm::g_inputQ.size(), static_cast<std::size_t>(limit))
                                        : Comm::g_inputQ.size();
    _body.actionNames.reserve(most);
    _body.attachments.reserve(most);
    for (const _INPUT_DATA& entry : Comm::g_inputQ) {
        if (limit >= 1 && _body.count >= static_cast<std::size_t>(limit)) break;
        const std::string singleName = CommPaths::singleEntryName(entry.URL);
        if (!singleName.empty()) {
            if (_body.count != 0) break;
            _body.url = entry.URL;
            _body.single = entry.action;
            _body.names = singleName;
            _body.count = 1;
            break;
        }
        if (!appendBatchEntry(entry.URL, entry.action)) break;
    }
    if (!_body.batched) return;
    writeBatch(_body.batch);
    if (_body.batch.heldCredential()) writeBatch(_body.maskedBatch);
}

bool CommWorker::appendBatchEntry(const std::string& url, const Json::Value& action) {
    if (_body.url.empty()) {
        _body.url = url;
        _body.batched = true;
    } else if (_body.url != url) {
        return false;
    }
    // The attachment stays on the client; empty() holds for null, [] and {}.
    const Json::Value& attachment = SafeJson::member(action, zeloCurlText::KEY_ATTACHMENT);
    _body.attachments.push_back(attachment.empty() ? Json::Value() : attachment);
    std::string name = SafeJson::getString(action, zeloCurlText::KEY_NAME);
    _body.names += name;
    _body.actionNames.push_back(std::move(name));
    ++_body.count;
    return true;
}

// Under the queue lock: the queue keeps its entries until the answer, and the body reads them in place.
void CommWorker::writeBatch(CommStyledText& text) const {
    text.reserve(_body.count * kTextBytesPerAction);
    text.openObject();
    text.key(zeloCurlText::KEY_ACTIONS);
    text.openArray();
    for (std::size_t i = 0; i < _body.count; ++i) {
        text.element();
        text.value(Comm::g_inputQ[i].action, zeloCurlText::KEY_ATTACHMENT);
    }
    text.closeArray();
}

void CommWorker::stampVersions() {
    // The version document is asked outside the queue lock and once per body, not once per repeat.
    if (!_body.gemVersionRead) {
        const zeloCurl::TimeOuts timeOuts = Comm::getSettings().timeOuts;
        _body.gemVersion = DataMgrComm::fetchVersion(CommPaths::baseOf(_body.url), "geminfo_version",
                                                     timeOuts.connectBaseMs, timeOuts.totalMs);
        _body.gemVersionRead = true;
    }
    Json::Value& stamped = _body.batched ? _body.versions : _body.single;
    if (!stamped.isObject()) stamped = Json::Value(Json::objectValue);
    stamped["baseinfo_version"] = EnvMgr::instance()->getBaseinfoVersion();
    stamped["eventinfo_version"] = DataMgrComm::getEventInfoVersion();
    stamped["geminfo_version"] = _body.gemVersion;
}

// The body as toStyledString writes it: a batch's versions follow its actions, as their names sort after
// "actions".
CommStyledText CommWorker::bodyText(bool masked) const {
    if (!_body.batched) {
        CommStyledText text(masked);
        text.value(_body.single);
        text.finish();
        return text;
    }
    CommStyledText text = masked ? _body.maskedBatch : _body.batch;
    for (auto version = _body.versions.begin(); version != _body.versions.end(); ++version) {
        text.key(version.name());
        text.value(*version);
    }
    text.closeObject();
    text.finish();
    return text;
}

void CommWorker::postBody() {
    // The body is written once: the same text is logged, unless it holds credentials, and posted.
    CommStyledText body = bodyText(false);
    const bool masked = body.heldCredential();
    const std::string maskedText = masked ? bodyText(true).take() : std::string();
    const std::string& logged = masked ? maskedText : body.text();
    // The line is joined here and handed over whole: printf would copy the long body byte by byte.
    std::string line;
    line.reserve(kRequestLogPrefix.size() + _body.url.size() + 1 + logged.size());
    line.append(kRequestLogPrefix).append(_body.url).append(1, '\n').append(logged);
    GameLog::info("%s", line.c_str());
    _client.setCookie(_http.getCurlHandle(), nullptr, _body.url);
    const int result = _http.performPost(_body.url, body.take(), false);
    _client.saveCookie(_http.getCurlHandle());
    if (result != 0) {
        GameLog::error("zeloObj.performPost returned %d", result);
        retry("Request Error : ");
        return;
    }
    Json::Value answer;
    if (!SafeJson::parse(_http.getLastWebResponse(), answer) || !answer.isObject()) {
        retry("Response Error : ");
        return;
    }
    int64_t code = 0;
    // An answer without a usable "result" that still names an error (session ended, upgrade) is judged
    // by it; a "result" that is neither one element nor a list of them is as malformed as broken text.
    const bool judgedByCode = readErrorCode(answer, code) && code > 0;
    const Json::Value& elements = SafeJson::member(answer, zeloCurlText::KEY_RESULT);
    if (!elements.isArray() && !elements.isObject() && !judgedByCode) {
        retry("Response Error : ");
        return;
    }
    acceptAnswer(answer);
}

void CommWorker::retry(const char* logPrefix) {
    ++_body.attempts;
    if (_body.attempts < Comm::kMaxAttempts) {
        pauseBeforeRetry();
        _http.increaseTimeOut();
        GameLog::info("Comm retry %d of %s with a connect time-out of %ld ms", _body.attempts, _body.names.c_str(),
                      _http.getConnectTimeOutMs());
        return;
    }
    const std::string logText = logPrefix + _body.names;
    const bool current = isBodyOfCurrentQueue();
    forgetBody();
    if (current) shutDown("SERVER_UNAVAILABLE_RESTART", 0, logText, false, false);
    _http.resetTimeOut();
}

void CommWorker::pauseBeforeRetry() {
    const std::chrono::milliseconds pause = Comm::getSettings().retryPause;
    std::unique_lock<std::mutex> lock(Comm::g_inputLock);
    // An ending client does not wait out the pause: its emptied queue is forgotten, or drained at once.
    Comm::g_inputCond.waitFor(lock, pause, [] { return Comm::g_end; });
}

void CommWorker::acceptAnswer(Json::Value& answer) {
    const bool current = removeSentRequests();
    if (!current) {
        // The queue was emptied while this body was out: its answer belongs to a game that has ended.
        GameLog::info("Comm answer of an emptied queue dropped: %s", _body.names.c_str());
        forgetBody();
        return;
    }
    judgeErrorCode(answer);
    forgetBody();
}

bool CommWorker::removeSentRequests() {
    std::lock_guard<std::mutex> lock(Comm::g_inputLock);
    if (_body.generation != Comm::g_inputGeneration) return false;
    const std::size_t count = std::min(_body.count, Comm::g_inputQ.size());
    Comm::g_inputQ.erase(Comm::g_inputQ.begin(), Comm::g_inputQ.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
}

bool CommWorker::isBodyOfCurrentQueue() {
    std::lock_guard<std::mutex> lock(Comm::g_inputLock);
    return _body.generation == Comm::g_inputGeneration;
}

void CommWorker::judgeErrorCode(Json::Value& answer) {
    int64_t code = 0;
    const bool present = readErrorCode(answer, code);
    bool shutdownPending = false;
    {
        std::lock_guard<std::mutex> lock(Comm::g_outputLock);
        shutdownPending = Comm::g_shutdown;
    }
    if (present && code == Comm::kSessionEndedCode && !shutdownPending) {
        GameLog::error("ERROR : %s", CommLogMask::styled(answer).c_str());
        shutDown("SESSION_DISCONNECTED", 0, "", true, false);
    } else if (present && code == Comm::kUpgradeCode) {
        GameLog::error("ERROR : %s", CommLogMask::styled(answer).c_str());
        shutDown("SERVER_UPGRADE", 0, "", true, true);
    } else if (present && code <= 0) {
        dispatch(answer);
    } else {
        GameLog::error("ERROR : %s", CommLogMask::styled(answer).c_str());
        const int tableCode = present && code > 0 && code <= INT_MAX ? static_cast<int>(code) : 0;
        shutDown("", tableCode, "Result Error : " + (present ? std::to_string(code) : errorCodeText(answer)), false,
                 false);
    }
}

void CommWorker::dispatch(Json::Value& answer) {
    Json::Value& result = answer[zeloCurlText::KEY_RESULT];
    const bool list = result.isArray();
    const std::size_t count = list ? result.size() : 1;
    const std::size_t taken = std::min(count, Comm::getSettings().maxAnswerElements);
    if (taken < count) {
        GameLog::error("Comm answer of %s: %zu of its %zu result elements dropped.", _body.names.c_str(),
                       count - taken, count);
    }
    std::vector<Json::Value> elements(taken);
    for (std::size_t i = 0; i < taken; ++i) {
        elements[i] = std::move(list ? result[static_cast<Json::ArrayIndex>(i)] : result);
    }
    const bool attached = std::any_of(_body.attachments.begin(), _body.attachments.end(),
                                      [](const Json::Value& attachment) { return !attachment.isNull(); });
    std::map<std::string, std::size_t> elementsOfName;
    if (attached) {
        for (const Json::Value& element : elements) ++elementsOfName[SafeJson::getString(element, zeloCurlText::KEY_NAME)];
    }
    std::map<std::string, std::size_t> seenOfName;
    bool homeAnswered = false;
    for (Json::Value& element : elements) {
        if (!element.isObject()) {
            GameLog::error("Comm result element is not an object; dropped.");
            continue;
        }
        const std::string name = SafeJson::getString(element, zeloCurlText::KEY_NAME);
        Json::Value attachment =
            attached ? attachmentsFor(name, seenOfName[name]++, elementsOfName[name]) : Json::Value();
        if (attachment.empty()) element.removeMember(zeloCurlText::KEY_ATTACHMENT);
        else element[zeloCurlText::KEY_ATTACHMENT] = std::move(attachment);
        if (Comm::makeOutput(std::move(element)) && isHomeName(name)) homeAnswered = true;
    }
    failHomeWithoutAnswer(homeAnswered);
}

// The loading screen waits for the home: an answer to it without one usable home element is a failed
// home, never a silence.
void CommWorker::failHomeWithoutAnswer(bool homeAnswered) {
    if (homeAnswered) return;
    const auto home = std::find_if(_body.actionNames.begin(), _body.actionNames.end(), isHomeName);
    if (home == _body.actionNames.end()) return;
    GameLog::error("Comm answer of %s holds no usable %s element.", _body.names.c_str(), home->c_str());
    Json::Value failed(Json::objectValue);
    failed[zeloCurlText::KEY_NAME] = *home;
    Comm::makeOutput(std::move(failed));
}

// The attachments of the actions this element answers: the n-th element of a name answers the n-th
// action of that name; an answer that groups several actions of a name in fewer elements gets all of
// that name's attachments. Never another name's.
Json::Value CommWorker::attachmentsFor(const std::string& name, std::size_t nthOfName,
                                       std::size_t elementsOfName) const {
    std::vector<const Json::Value*> ofName;
    for (std::size_t i = 0; i < _body.actionNames.size(); ++i) {
        if (_body.actionNames[i] == name) ofName.push_back(&_body.attachments[i]);
    }
    Json::Value list(Json::arrayValue);
    if (ofName.size() == elementsOfName) {
        if (nthOfName < ofName.size() && !ofName[nthOfName]->isNull()) list.append(*ofName[nthOfName]);
        return list;
    }
    for (const Json::Value* attachment : ofName) {
        if (!attachment->isNull()) list.append(*attachment);
    }
    return list;
}

void CommWorker::shutDown(const std::string& textKey, int errorCode, const std::string& logText, bool clearLog,
                          bool dataReset) {
    // The queue is emptied first, so that whoever sees the shutdown also sees the empty queue.
    {
        std::lock_guard<std::mutex> lock(Comm::g_inputLock);
        Comm::g_inputQ.clear();
        ++Comm::g_inputGeneration;
    }
    {
        std::lock_guard<std::mutex> lock(Comm::g_outputLock);
        Comm::g_shutdown = true;
        Comm::g_shutdownTextKey = textKey;
        Comm::g_shutdownErrorCode = errorCode;
        if (clearLog) Comm::g_shutdownLog.clear();
        else Comm::g_shutdownLog += logText;
        if (Comm::g_shutdownLog.size() > kMaxShutdownLog)
            Comm::g_shutdownLog.erase(0, Comm::g_shutdownLog.size() - kMaxShutdownLog);
        Comm::g_dataReset = Comm::g_dataReset || dataReset;
        Comm::g_outputCond.notify_all();
    }
    _http.resetTimeOut();
}

void CommWorker::forgetBody() { _body = Body(); }
