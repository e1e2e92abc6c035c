// The bound on a wait the player sees for an answer. Only a handled answer ends it, so an answer that never
// reaches its handler (none came, or its element was dropped as a duplicated serial) ends as the
// restart with the failure text once the bound has passed.
#include <algorithm>
#include <chrono>
#include <string>

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Frame/GameLog.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

std::string waitKey(const char* awaited) { return std::string("answer_wait:") + awaited; }

}  // namespace

void Comm::awaitAnswer(const char* awaited, const char* failureText) {
    engine::Director* director = engine::Director::getInstance();
    const std::string key = waitKey(awaited);
    const float bound = std::chrono::duration<float>(getSettings().answerBound).count();
    director->getScheduler()->unschedule(key, director);
    if (std::find(_answerWaitKeys.begin(), _answerWaitKeys.end(), key) == _answerWaitKeys.end()) {
        _answerWaitKeys.push_back(key);
    }
    director->getScheduler()->schedule(
        [this, key, bound, what = std::string(awaited), failure = std::string(failureText)](float) {
            _answerWaitKeys.erase(std::remove(_answerWaitKeys.begin(), _answerWaitKeys.end(), key),
                                  _answerWaitKeys.end());
            GameLog::error("No usable answer to %s within %.0f s.", what.c_str(), bound);
            CommResponse::restart(failure, "no answer");
        },
        director, bound, 0, 0.f, false, key);
}

void Comm::stopAwaitingAnswer(const char* awaited) {
    const std::string key = waitKey(awaited);
    const auto found = std::find(_answerWaitKeys.begin(), _answerWaitKeys.end(), key);
    if (found == _answerWaitKeys.end()) return;
    _answerWaitKeys.erase(found);
    engine::Director* director = engine::Director::getInstance();
    director->getScheduler()->unschedule(key, director);
}

void Comm::stopAwaitingAnswers() {
    engine::Director* director = engine::Director::getInstance();
    for (const std::string& key : _answerWaitKeys) director->getScheduler()->unschedule(key, director);
    _answerWaitKeys.clear();
}

bool Comm::isAwaitingAnswer(const char* awaited) const {
    return std::find(_answerWaitKeys.begin(), _answerWaitKeys.end(), waitKey(awaited)) != _answerWaitKeys.end();
}
