// The bound on a wait the player sees for an answer. Only a handled answer ends it, so an answer that never
// reaches its handler (none came, or its element was dropped as a duplicated serial) ends as the
// restart with the failure text once the bound has passed. An answer that pays out or charges is matched
// to its request here, so that one payment is granted once.
#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/CommResultTable.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

std::string waitKey(const char* awaited) { return std::string("answer_wait:") + awaited; }

template <class Waits>
auto findWait(Waits& waits, const std::string& key) {
    return std::find_if(waits.begin(), waits.end(), [&key](const auto& wait) { return wait.key == key; });
}

// Takes the record an accepted entry answers out of those still open; false when it answers none of them.
bool takeRecord(const CommGrant& grant, const Json::Value& entry, std::vector<int64_t>& open) {
    if (grant.entries == CommGrant::Entries::ONE_PER_RECORD) {
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }
    const auto found = std::find(open.begin(), open.end(), SafeJson::getInt64(entry, grant.entryKey));
    if (found == open.end()) return false;
    open.erase(found);
    return true;
}

// Only as many entries as the request posted records reach the handler, so that a server list of any
// length costs it no more than its request; past them only a first refusal stays, for the handler's
// restart. Accepted entries stay only while they answer a record.
void keepAnsweringEntries(const CommGrant& grant, std::vector<int64_t> open, Json::Value& data) {
    if (!data.isObject() || !data.isMember("result_list") || !data["result_list"].isArray()) return;
    Json::Value& entries = data["result_list"];
    const Json::ArrayIndex posted = static_cast<Json::ArrayIndex>(open.size());
    Json::Value kept(Json::arrayValue);
    Json::ArrayIndex surplus = 0;
    bool refusalKept = false;
    for (Json::ArrayIndex i = 0; i < entries.size(); ++i) {
        Json::Value& entry = entries[i];
        const bool accepted = CommResponse::isAccepted(entry);
        if (i >= posted && (accepted || refusalKept)) {
            ++surplus;
            continue;
        }
        if (accepted && !takeRecord(grant, entry, open)) {
            GameLog::error("An entry of the answer to %s that its request did not ask for; ignored.", grant.awaited);
            continue;
        }
        refusalKept = refusalKept || (i >= posted && !accepted);
        kept.append(std::move(entry));
    }
    if (surplus > 0) {
        GameLog::error("%u entries of the answer to %s past the %u its request posted; ignored.", surplus, grant.awaited,
                       posted);
    }
    entries = std::move(kept);
}

}  // namespace

void Comm::awaitAnswer(const char* awaited, const char* failureText, std::vector<int64_t> records) {
    engine::Director* director = engine::Director::getInstance();
    const std::string key = waitKey(awaited);
    const float bound = std::chrono::duration<float>(getSettings().answerBound).count();
    director->getScheduler()->unschedule(key, director);
    auto wait = findWait(_answerWaits, key);
    if (wait == _answerWaits.end()) wait = _answerWaits.insert(_answerWaits.end(), AnswerWait{key, {}});
    wait->requests.push_back(std::move(records));
    director->getScheduler()->schedule(
        [this, key, bound, what = std::string(awaited), failure = std::string(failureText)](float) {
            const auto ended = findWait(_answerWaits, key);
            if (ended != _answerWaits.end()) _answerWaits.erase(ended);
            GameLog::error("No usable answer to %s within %.0f s.", what.c_str(), bound);
            CommResponse::restart(failure, "no answer");
        },
        director, bound, 0, 0.f, false, key);
}

void Comm::stopAwaitingAnswer(const char* awaited) {
    const std::string key = waitKey(awaited);
    const auto found = findWait(_answerWaits, key);
    if (found == _answerWaits.end()) return;
    _answerWaits.erase(found);
    engine::Director* director = engine::Director::getInstance();
    director->getScheduler()->unschedule(key, director);
}

bool Comm::takeGrantedAnswer(const CommGrant& grant, Json::Value& data) {
    const std::string key = waitKey(grant.awaited);
    const auto found = findWait(_answerWaits, key);
    if (found == _answerWaits.end()) {
        GameLog::error("An answer to %s with no request waiting; ignored.", grant.awaited);
        return false;
    }
    std::vector<int64_t> asked = std::move(found->requests.front());
    found->requests.pop_front();
    if (found->requests.empty()) stopAwaitingAnswer(grant.awaited);
    keepAnsweringEntries(grant, std::move(asked), data);
    return true;
}

void Comm::stopAwaitingAnswers() {
    engine::Director* director = engine::Director::getInstance();
    for (const AnswerWait& wait : _answerWaits) director->getScheduler()->unschedule(wait.key, director);
    _answerWaits.clear();
}

bool Comm::isAwaitingAnswer(const char* awaited) const {
    const std::string key = waitKey(awaited);
    return findWait(_answerWaits, key) != _answerWaits.end();
}
