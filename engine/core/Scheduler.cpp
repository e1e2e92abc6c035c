#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {
namespace {
constexpr double kEpsilon = 1e-6;
}

// What a step reads comes first and fits one cache line: a frame walks every entry, and most only ask
// whether they are due.
struct alignas(64) Scheduler::Entry {
    const Node* followedNode = nullptr;  // node-level entries run only while this node is active
    // What a step calls: the selector on the callee, else the callee's own update (a node's), else the
    // function. The first two are called directly, as every walking figure has one of each.
    SEL_SCHEDULE selector = nullptr;
    Ref* callee = nullptr;
    double elapsed = 0.0;
    float interval = 0.f;  // as the schedule calls take them
    float delay = 0.f;
    unsigned int repeat = REPEAT_FOREVER;
    unsigned int fires = 0;
    bool removed = false;
    bool isUpdate = false;
    int priority = 0;
    const void* target = nullptr;
    std::function<void(float)> callback;
    std::string key;
};

Scheduler::Scheduler() = default;
// The entries go in the body, while the lists still exist for whatever their captures' ends call here. A
// poster still inside performFunctionInMainThread holds the lock; it is waited for before the queue and
// its condition go.
Scheduler::~Scheduler() {
    unscheduleEverything();
    std::lock_guard<std::mutex> lock(_queueMutex);
}

// --- step ------------------------------------------------------------------------------------------

void Scheduler::update(float dt) {
    _updating = true;
    runUpdates(dt);
    runTimers(dt);
    _updating = false;
    if (_markedDuringStep) removeWhere([](const Entry& entry) { return entry.removed; });
    _markedDuringStep = false;
    mergePending();
    runMainThreadFunctions();
}

inline bool Scheduler::isActive(const Entry& entry) const {
    if (entry.removed) return false;
    if (!_pausedTargets.empty() && _pausedTargets.count(entry.target) != 0) return false;
    const Node* node = entry.followedNode;
    return !node || (node->isRunning() && !node->isPaused());
}

inline void Scheduler::call(Entry& entry, float dt) {
    if (entry.selector) (entry.callee->*entry.selector)(dt);
    else if (entry.callee) static_cast<Node*>(entry.callee)->update(dt);
    else entry.callback(dt);
}

inline void Scheduler::fireTimer(Entry& timer, float dt) {
    // Due every step (no interval, no delay left to wait, nothing counted since the last fire): it fires
    // with the step's dt, as counting would, without the count.
    if (timer.interval <= 0.f && timer.repeat == REPEAT_FOREVER && timer.elapsed == 0.0 &&
        (timer.fires > 0 || timer.delay <= 0.f)) {
        call(timer, dt);
        return;
    }
    timer.elapsed += dt;
    const bool firstFire = timer.fires == 0;
    const double due = firstFire && timer.delay > 0.0 ? timer.delay : timer.interval;
    if (timer.elapsed + kEpsilon < due) return;
    const float firedDt = static_cast<float>(timer.elapsed);
    timer.elapsed = 0.0;
    ++timer.fires;
    // Marked before the call, so that the callback may schedule the same key afresh.
    if (timer.repeat != REPEAT_FOREVER && timer.fires > timer.repeat) {
        timer.removed = true;
        _markedDuringStep = true;
    }
    call(timer, firedDt);
}

void Scheduler::runUpdates(float dt) {
    // Nothing is inserted while updating (new entries wait in _pending) and removed entries are only
    // marked, so the list neither moves nor shrinks: indices and references stay valid.
    for (std::size_t i = 0; i < _updates.size(); ++i) {
        Entry& entry = _updates[i];
        if (isActive(entry)) call(entry, dt);
    }
}

void Scheduler::runTimers(float dt) {
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        Entry& timer = _timers[i];
        if (isActive(timer)) fireTimer(timer, dt);
    }
}

void Scheduler::runMainThreadFunctions() {
    std::unique_lock<std::mutex> lock(_queueMutex);
    // Most frames have nothing queued; an empty deque still costs an allocation to make.
    if (_mainThreadQueue.empty()) return;
    std::deque<std::function<void()>> taken;
    taken.swap(_mainThreadQueue);
    lock.unlock();
    for (auto& function : taken) function();
}

void Scheduler::mergePending() {
    EntryList pending;
    pending.swap(_pending);
    for (auto& entry : pending) {
        if (entry.isUpdate) {
            insertUpdate(std::move(entry));
        } else {
            _timers.push_back(std::move(entry));
        }
    }
}

void Scheduler::insertUpdate(Entry update) {
    const int priority = update.priority;
    const auto place = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                        [](int p, const Entry& e) { return p < e.priority; });
    _updates.insert(place, std::move(update));
}

// --- registration ----------------------------------------------------------------------------------

Scheduler::Entry Scheduler::makeTimer(const void* target, float interval, unsigned int repeat, float delay) {
    Entry timer;
    timer.target = target;
    timer.interval = interval;
    timer.repeat = repeat;
    timer.delay = delay;
    return timer;
}

Scheduler::Entry Scheduler::makeKeyedTimer(const std::function<void(float)>& callback, const void* target,
                                           float interval, unsigned int repeat, float delay, const std::string& key) {
    Entry timer = makeTimer(target, interval, repeat, delay);
    timer.callback = callback;
    timer.key = key;
    return timer;
}

Scheduler::Entry Scheduler::makeSelectorTimer(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                                              float delay) {
    Entry timer = makeTimer(target, interval, repeat, delay);
    timer.callee = target;
    timer.selector = selector;
    return timer;
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key) {
    addTimer(makeKeyedTimer(callback, target, interval, repeat, delay, key), paused);
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused) {
    addTimer(makeSelectorTimer(selector, target, interval, repeat, delay), paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, REPEAT_FOREVER, 0.f, paused);
}

void Scheduler::addTimer(Entry timer, bool paused) {
    if (!timer.target || (!timer.selector && !timer.callback)) return;
    if (paused) _pausedTargets.insert(timer.target);
    if (Entry* existing = findTimer(timer.target, timer.key, timer.selector)) {
        existing->interval = timer.interval;
        return;
    }
    followed(timer);
    if (_updating) {
        _pending.push_back(std::move(timer));
    } else {
        _timers.push_back(std::move(timer));
    }
}

void Scheduler::addUpdate(std::function<void(float)> callback, Node* updatedNode, const void* target,
                          const Node* followedNode, int priority, bool paused) {
    if (!target) return;
    if (paused) _pausedTargets.insert(target);
    if (findUpdate(target)) return;
    Entry update;
    update.target = target;
    update.followedNode = followedNode;
    update.callee = updatedNode;
    update.callback = std::move(callback);
    update.isUpdate = true;
    update.priority = priority;
    followed(update);
    if (_updating) {
        _pending.push_back(std::move(update));
    } else {
        insertUpdate(std::move(update));
    }
}

void Scheduler::scheduleForNode(const std::function<void(float)>& callback, Node* node, float interval,
                                unsigned int repeat, float delay, const std::string& key) {
    Entry timer = makeKeyedTimer(callback, node, interval, repeat, delay, key);
    timer.followedNode = node;
    addTimer(std::move(timer), false);
}

void Scheduler::scheduleForNode(SEL_SCHEDULE selector, Node* node, float interval, unsigned int repeat,
                                float delay) {
    Entry timer = makeSelectorTimer(selector, node, interval, repeat, delay);
    timer.followedNode = node;
    addTimer(std::move(timer), false);
}

void Scheduler::scheduleUpdateForNode(Node* node, int priority) {
    addUpdate(nullptr, node, node, node, priority, false);
}

// --- look-up and removal ---------------------------------------------------------------------------

Scheduler::Entry* Scheduler::findTimer(const void* target, const std::string& key, SEL_SCHEDULE selector) const {
    auto matches = [&](const Entry& e) {
        if (e.removed || e.isUpdate || e.target != target) return false;
        return selector ? e.selector == selector : (!e.selector && e.key == key);
    };
    for (const EntryList* list : {&_timers, &_pending}) {
        const auto it = std::find_if(list->begin(), list->end(), matches);
        if (it != list->end()) return const_cast<Entry*>(&*it);
    }
    return nullptr;
}

Scheduler::Entry* Scheduler::findUpdate(const void* target) const {
    auto matches = [&](const Entry& e) { return !e.removed && e.isUpdate && e.target == target; };
    for (const EntryList* list : {&_updates, &_pending}) {
        const auto it = std::find_if(list->begin(), list->end(), matches);
        if (it != list->end()) return const_cast<Entry*>(&*it);
    }
    return nullptr;
}

void Scheduler::followed(const Entry& entry) {
    if (entry.followedNode) ++_followedEntries[entry.followedNode];
}

void Scheduler::eraseWhere(EntryList& list, const std::function<bool(const Entry&)>& match, EntryList& dropped) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (match(list[i])) {
            const auto found = _followedEntries.find(list[i].followedNode);
            if (found != _followedEntries.end() && --found->second == 0) _followedEntries.erase(found);
            dropped.push_back(std::move(list[i]));
            continue;
        }
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

void Scheduler::removeWhere(const std::function<bool(const Entry&)>& match) {
    // Declared first, so destroyed last: a callback's captures may end a node whose teardown schedules or
    // unschedules here, which must find the lists whole.
    EntryList dropped;
    // Pending entries are never running, so they can go at once.
    eraseWhere(_pending, match, dropped);
    for (EntryList* list : {&_updates, &_timers}) {
        if (_updating) {
            // A running callback may be among them: mark now, erase after the step.
            for (auto& entry : *list) {
                if (!match(entry)) continue;
                entry.removed = true;
                _markedDuringStep = true;
            }
        } else {
            eraseWhere(*list, match, dropped);
        }
    }
}

void Scheduler::unschedule(const std::string& key, void* target) {
    removeWhere([&](const Entry& e) { return !e.isUpdate && e.target == target && !e.selector && e.key == key; });
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    const void* t = target;
    removeWhere([&](const Entry& e) { return !e.isUpdate && e.target == t && e.selector == selector; });
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(target, key, nullptr) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return selector && findTimer(target, std::string(), selector) != nullptr;
}

void Scheduler::unscheduleUpdate(void* target) {
    removeWhere([&](const Entry& e) { return e.isUpdate && e.target == target; });
}

void Scheduler::unscheduleNodeLevel(const Node* node) {
    // Every node of a removed subtree comes here: most have nothing scheduled, and a scan of every entry
    // for each made recycling a list cell over a busy town cost milliseconds.
    if (_followedEntries.count(node) == 0) return;
    removeWhere([&](const Entry& e) { return e.followedNode == node; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    removeWhere([&](const Entry& e) { return e.target == target; });
    // The address may be reused by a new object, which must not inherit the pause.
    _pausedTargets.erase(target);
}

void Scheduler::unscheduleAll() {
    removeWhere([](const Entry& e) { return !(e.isUpdate && e.priority == PRIORITY_SYSTEM); });
    _pausedTargets.clear();
}

void Scheduler::unscheduleEverything() {
    // What the dropped entries let go of may schedule again; bounded all the same.
    for (int round = 0; round < 64 && !isEmpty(); ++round) {
        removeWhere([](const Entry&) { return true; });
        _pausedTargets.clear();
        clearMainThreadFunctions();
    }
}

bool Scheduler::isEmpty() const {
    return _updates.empty() && _timers.empty() && _pending.empty() && getPendingMainThreadFunctionCount() == 0;
}

// --- pausing ---------------------------------------------------------------------------------------

void Scheduler::pauseTarget(const void* target) {
    if (target) _pausedTargets.insert(target);
}

void Scheduler::resumeTarget(const void* target) { _pausedTargets.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return _pausedTargets.count(target) != 0; }

// --- main-thread queue -----------------------------------------------------------------------------

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    if (!function) return;
    // Notified under the lock: the main thread may destroy the scheduler as soon as the lock is free.
    std::lock_guard<std::mutex> lock(_queueMutex);
    _mainThreadQueue.push_back(std::move(function));
    _queueChanged.notify_all();
}

std::size_t Scheduler::getPendingMainThreadFunctionCount() const {
    std::lock_guard<std::mutex> lock(_queueMutex);
    return _mainThreadQueue.size();
}

bool Scheduler::waitForMainThreadFunction(std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(_queueMutex);
    return _queueChanged.wait_for(lock, timeout, [this] { return !_mainThreadQueue.empty(); });
}

void Scheduler::clearMainThreadFunctions() {
    std::deque<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(_queueMutex);
    dropped.swap(_mainThreadQueue);
}

}  // namespace engine
