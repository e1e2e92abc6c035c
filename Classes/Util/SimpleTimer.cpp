/*
 * Runs named one-shot actions when the server clock reaches their target second. addTimer puts a
 * timer into _waiting and schedules updateFrame, which moves the due ones to _firing, runs them
 * from there and unschedules itself once nothing waits. A non-empty name stands at most once
 * across both lists, because addTimer refreshes a timer it finds under that name instead of adding
 * a second.
 */
#include "Util/SimpleTimer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace {

// About thirty thousand years: keeps the target within 64 bits whatever the caller passes.
constexpr double kLongestDelay = 1e12;

int64_t serverNow() { return static_cast<int64_t>(EnvMgr::instance()->getCurrentTime()); }

int64_t targetAfter(int64_t now, float delay) {
    // The fraction is cut: at server time 100 a delay of 2.9 gives the target 102. The cap is
    // applied before the cast, since converting a float beyond the range of int64_t is undefined.
    return now + static_cast<int64_t>(std::min(static_cast<double>(delay), kLongestDelay));
}

}  // namespace

SimpleTimer::TimerData::TimerData(int64_t targetTime, float delaySeconds, engine::CallFunc* action,
                                  std::string timerName)
    : target(targetTime), delay(delaySeconds), callback(action), name(std::move(timerName)) {}

SimpleTimer* SimpleTimer::createInstance() {
    auto* timer = new SimpleTimer();
    timer->init();
    return timer;
}

void SimpleTimer::deleteInstance(SimpleTimer* ending) {
    // Emptied first, so that nothing fires later even if another holder keeps the node alive. The
    // release comes last: it gives up the reference from createInstance() and may destroy the
    // node.
    ending->clean();
    ending->removeFromParentAndCleanup(true);
    ending->release();
}

SimpleTimer::~SimpleTimer() {
    _waiting.clear();
    _firing.clear();
}

void SimpleTimer::addTimer(float delay, engine::CallFunc* action, const std::string& name) {
    if (!std::isfinite(delay) || delay < 0.f) return;
    const int64_t now = serverNow();
    if (!name.empty()) {
        if (TimerData* waiting = findNamed(name)) {
            refresh(*waiting, delay, now);
            return;
        }
    }
    if (!action) {
        engine::log("SimpleTimer: no action to run for \"%s\"; nothing armed", name.c_str());
        return;
    }
    const int64_t target = targetAfter(now, delay);
    _waiting.push_back(std::make_unique<TimerData>(target, delay, action, name));
    engine::log("SimpleTimer : %lld + %.2f = %lld, %s", static_cast<long long>(now), delay,
                static_cast<long long>(target), name.c_str());
    if (!isScheduled(schedule_selector(SimpleTimer::updateFrame))) {
        schedule(schedule_selector(SimpleTimer::updateFrame));
    }
}

void SimpleTimer::refresh(TimerData& timer, float delay, int64_t now) {
    const int64_t target = targetAfter(now, delay);
    // With a target of 110, a delay of 5 at time 100 moves it to 105, while a delay of 20 leaves
    // 110 standing. An equal target changes nothing either.
    if (target < timer.target) {
        timer.target = target;
        timer.delay = delay;
        GameLog::info("SimpleTimer Refresh : %lld + %.2f = %lld", static_cast<long long>(now), delay,
                      static_cast<long long>(target));
        return;
    }
    GameLog::info("SimpleTimer Refresh not work : before target : %lld, new target : %lld",
                  static_cast<long long>(timer.target), static_cast<long long>(target));
}

void SimpleTimer::removeTimer(const std::string& name) {
    if (name.empty()) return;
    // A timer already due in this frame can still be cancelled by the callback of one that fires
    // before it, hence the look into _firing.
    if (!takeNamed(_firing, name)) takeNamed(_waiting, name);
}

void SimpleTimer::clean() {
    _waiting.clear();
    _firing.clear();
    unschedule(schedule_selector(SimpleTimer::updateFrame));
}

SimpleTimer::TimerData* SimpleTimer::findNamed(const std::string& name) const {
    for (const TimerList* list : {&_firing, &_waiting}) {
        for (const auto& timer : *list) {
            if (timer->name == name) return timer.get();
        }
    }
    return nullptr;
}

bool SimpleTimer::takeNamed(TimerList& list, const std::string& name) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& timer) { return timer->name == name; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

void SimpleTimer::updateFrame(float) {
    // A callback may restart the game and drop the singleton; this frame's walk still needs it.
    const engine::RefPtr<SimpleTimer> keepAlive(this);
    const int64_t now = serverNow();
    TimerList notDue;
    for (auto& timer : _waiting) {
        (timer->target <= now ? _firing : notDue).push_back(std::move(timer));
    }
    _waiting = std::move(notDue);
    // The front is taken anew on each round, because a callback may remove entries or empty the
    // list through clean(). What a callback arms goes to _waiting, so even a delay of 0 runs in a
    // later update and cannot keep this loop going.
    while (!_firing.empty()) {
        // Off the lists before it runs, so that its callback may arm the same name again.
        const std::unique_ptr<TimerData> timer = std::move(_firing.front());
        _firing.pop_front();
        timer->callback->execute();
    }
    // Asked after the callbacks, so that a timer armed by one of them keeps the update scheduled.
    if (_waiting.empty()) unschedule(schedule_selector(SimpleTimer::updateFrame));
}
