#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {
namespace {
constexpr double kEpsilon = 1e-6;
}

struct Scheduler::Entry {
    // What the entry calls: the selector on the callee, else the callee's own update (a node's), else the
    // function. A step reads the first two from the entry's Call.
    SEL_SCHEDULE selector = nullptr;
    Ref* callee = nullptr;
    std::function<void(float)> callback;
    const void* target = nullptr;
    const Node* followedNode = nullptr;  // node-level entries run only while this node steps
    bool isUpdate = false;
    int priority = 0;
    std::string key;
};

void Scheduler::EntryList::insert(std::size_t at, Gate gate, Count count, Entry&& entry) {
    const auto offset = static_cast<std::ptrdiff_t>(at);
    gates.insert(gates.begin() + offset, gate);
    calls.insert(calls.begin() + offset, Call{entry.selector, entry.callee});
    counts.insert(counts.begin() + offset, count);
    entries.insert(entries.begin() + offset, std::move(entry));
}

void Scheduler::EntryList::moveWithin(std::size_t from, std::size_t to) {
    gates[to] = gates[from];
    calls[to] = calls[from];
    counts[to] = counts[from];
    entries[to] = std::move(entries[from]);
}

void Scheduler::EntryList::truncate(std::size_t size) {
    gates.resize(size);
    calls.resize(size);
    counts.resize(size);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(size), entries.end());
}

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
    if (_markedDuringStep) eraseRemoved();
    _markedDuringStep = false;
    mergePending();
    runMainThreadFunctions();
}

inline bool Scheduler::isActive(const Gate& gate) const {
    return ((_holds[gate.cell] | REMOVED) & gate.flags) == 0;
}

inline void Scheduler::call(EntryList& list, std::size_t index, float dt) {
    const Call& call = list.calls[index];
    if (call.selector) (call.callee->*call.selector)(dt);
    else if (call.callee) static_cast<Node*>(call.callee)->update(dt);
    else list.entries[index].callback(dt);
}

// No interval, no delay left to wait, nothing counted since the last fire: the timer fires with the
// step's dt, as counting would, without the count.
bool Scheduler::isDueEveryStep(const Count& count) {
    return count.interval <= 0.f && count.repeat == REPEAT_FOREVER && count.elapsed == 0.0 &&
           (count.fires > 0 || count.delay <= 0.f);
}

inline void Scheduler::fireTimer(std::size_t index, float dt) {
    Gate& gate = _timers.gates[index];
    if (gate.has(DUE_EVERY_STEP)) {
        call(_timers, index, dt);
        return;
    }
    Count& count = _timers.counts[index];
    count.elapsed += dt;
    const bool firstFire = count.fires == 0;
    const double due = firstFire && count.delay > 0.0 ? count.delay : count.interval;
    if (count.elapsed + kEpsilon < due) return;
    const float firedDt = static_cast<float>(count.elapsed);
    count.elapsed = 0.0;
    ++count.fires;
    gate.set(DUE_EVERY_STEP, isDueEveryStep(count));
    // Marked before the call, so that the callback may schedule the same key afresh.
    if (count.repeat != REPEAT_FOREVER && count.fires > count.repeat) {
        gate.set(REMOVED, true);
        _markedDuringStep = true;
    }
    call(_timers, index, firedDt);
}

void Scheduler::runUpdates(float dt) {
    // Nothing is inserted while updating (new entries wait in _pending) and removed entries are only
    // marked, so the list neither moves nor shrinks: indices and references stay valid.
    for (std::size_t i = 0; i < _updates.size(); ++i) {
        if (isActive(_updates.gates[i])) call(_updates, i, dt);
    }
}

void Scheduler::runTimers(float dt) {
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        if (isActive(_timers.gates[i])) fireTimer(i, dt);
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
    std::swap(pending, _pending);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (pending.entries[i].isUpdate) {
            insertUpdate(pending.gates[i], std::move(pending.entries[i]));
        } else {
            _timers.insert(_timers.size(), pending.gates[i], pending.counts[i], std::move(pending.entries[i]));
        }
    }
}

void Scheduler::insertUpdate(Gate gate, Entry&& update) {
    const int priority = update.priority;
    const auto place = std::upper_bound(_updates.entries.begin(), _updates.entries.end(), priority,
                                        [](int p, const Entry& e) { return p < e.priority; });
    _updates.insert(static_cast<std::size_t>(place - _updates.entries.begin()), gate, Count(), std::move(update));
}

// --- registration ----------------------------------------------------------------------------------

Scheduler::Entry Scheduler::makeKeyedTimer(const std::function<void(float)>& callback, const void* target,
                                           const std::string& key) {
    Entry timer;
    timer.target = target;
    timer.callback = callback;
    timer.key = key;
    return timer;
}

Scheduler::Entry Scheduler::makeSelectorTimer(SEL_SCHEDULE selector, Ref* target) {
    Entry timer;
    timer.target = target;
    timer.callee = target;
    timer.selector = selector;
    return timer;
}

Scheduler::Count Scheduler::makeCount(float interval, unsigned int repeat, float delay) {
    Count count;
    count.interval = interval;
    count.repeat = repeat;
    count.delay = delay;
    return count;
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key) {
    addTimer(makeKeyedTimer(callback, target, key), makeCount(interval, repeat, delay), paused);
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused) {
    addTimer(makeSelectorTimer(selector, target), makeCount(interval, repeat, delay), paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, REPEAT_FOREVER, 0.f, paused);
}

void Scheduler::addTimer(Entry timer, Count count, bool paused) {
    if (!timer.target || (!timer.selector && !timer.callback)) return;
    if (paused) pauseTarget(timer.target);
    const Place existing = findTimer(timer.target, timer.key, timer.selector);
    if (existing.list) {
        Count& kept = existing.list->counts[existing.index];
        kept.interval = count.interval;
        existing.list->gates[existing.index].set(DUE_EVERY_STEP, isDueEveryStep(kept));
        return;
    }
    Gate gate = enlist(timer);
    gate.set(DUE_EVERY_STEP, isDueEveryStep(count));
    EntryList& list = _updating ? _pending : _timers;
    list.insert(list.size(), gate, count, std::move(timer));
}

void Scheduler::addUpdate(std::function<void(float)> callback, Node* updatedNode, const void* target,
                          const Node* followedNode, int priority, bool paused) {
    if (!target) return;
    if (paused) pauseTarget(target);
    if (hasUpdate(target)) return;
    Entry update;
    update.target = target;
    update.followedNode = followedNode;
    update.callee = updatedNode;
    update.callback = std::move(callback);
    update.isUpdate = true;
    update.priority = priority;
    const Gate gate = enlist(update);
    if (_updating) {
        _pending.insert(_pending.size(), gate, Count(), std::move(update));
    } else {
        insertUpdate(gate, std::move(update));
    }
}

void Scheduler::scheduleForNode(const std::function<void(float)>& callback, Node* node, float interval,
                                unsigned int repeat, float delay, const std::string& key) {
    Entry timer = makeKeyedTimer(callback, node, key);
    timer.followedNode = node;
    addTimer(std::move(timer), makeCount(interval, repeat, delay), false);
}

void Scheduler::scheduleForNode(SEL_SCHEDULE selector, Node* node, float interval, unsigned int repeat,
                                float delay) {
    Entry timer = makeSelectorTimer(selector, node);
    timer.followedNode = node;
    addTimer(std::move(timer), makeCount(interval, repeat, delay), false);
}

void Scheduler::scheduleUpdateForNode(Node* node, int priority) {
    addUpdate(nullptr, node, node, node, priority, false);
}

// --- look-up and removal ---------------------------------------------------------------------------

Scheduler::Place Scheduler::findLive(const EntryList& list, const std::function<bool(const Entry&)>& match) const {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list.gates[i].has(REMOVED) && match(list.entries[i])) return Place{const_cast<EntryList*>(&list), i};
    }
    return Place();
}

Scheduler::Place Scheduler::findTimer(const void* target, const std::string& key, SEL_SCHEDULE selector) const {
    auto matches = [&](const Entry& e) {
        if (e.isUpdate || e.target != target) return false;
        return selector ? e.selector == selector : (!e.selector && e.key == key);
    };
    const Place found = findLive(_timers, matches);
    return found.list ? found : findLive(_pending, matches);
}

bool Scheduler::hasUpdate(const void* target) const {
    auto matches = [&](const Entry& e) { return e.isUpdate && e.target == target; };
    return findLive(_updates, matches).list || findLive(_pending, matches).list;
}

std::uint32_t Scheduler::takeCell() {
    if (_freeCells.empty()) {
        _holds.push_back(0);
        return static_cast<std::uint32_t>(_holds.size() - 1);
    }
    const std::uint32_t cell = _freeCells.back();
    _freeCells.pop_back();
    return cell;
}

Scheduler::Gate Scheduler::enlist(const Entry& entry) {
    auto [found, isNew] = _targets.try_emplace(entry.target);
    TargetRecord& record = found->second;
    if (isNew) {
        record.cell = takeCell();
        _holds[record.cell] = _pausedTargets.count(entry.target) != 0 ? HELD_BY_TARGET_PAUSE : 0;
    }
    ++record.entries;
    Gate gate{};
    gate.cell = record.cell;
    gate.flags = HELD_BY_TARGET_PAUSE;
    if (const Node* node = entry.followedNode) {
        ++record.nodeLevel;
        gate.set(HELD_BY_NODE, true);
        // The cell may have come with an entry that does not follow the node, which set no node hold.
        setHold(_holds[record.cell], HELD_BY_NODE, !(node->isRunning() && !node->isPaused()));
    }
    return gate;
}

void Scheduler::delist(const Entry& entry) {
    const auto found = _targets.find(entry.target);
    if (found == _targets.end()) return;
    TargetRecord& record = found->second;
    if (entry.followedNode) --record.nodeLevel;
    if (--record.entries != 0) return;
    _freeCells.push_back(record.cell);
    _targets.erase(found);
}

void Scheduler::setHold(const void* target, GateFlag hold, bool held) {
    const auto found = _targets.find(target);
    if (found == _targets.end()) return;
    setHold(_holds[found->second.cell], hold, held);
}

void Scheduler::setHold(std::uint8_t& holds, GateFlag hold, bool held) {
    holds = static_cast<std::uint8_t>(held ? holds | hold : holds & ~hold);
}

void Scheduler::clearTargetPauses() {
    _pausedTargets.clear();
    for (std::uint8_t& holds : _holds) setHold(holds, HELD_BY_TARGET_PAUSE, false);
}

void Scheduler::eraseWhere(EntryList& list, const std::function<bool(std::size_t)>& erased,
                           std::vector<Entry>& dropped) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (erased(i)) {
            delist(list.entries[i]);
            dropped.push_back(std::move(list.entries[i]));
            continue;
        }
        if (kept != i) list.moveWithin(i, kept);
        ++kept;
    }
    list.truncate(kept);
}

void Scheduler::eraseRemoved() {
    // Declared first, so destroyed last, as in removeWhere.
    std::vector<Entry> dropped;
    for (EntryList* list : {&_updates, &_timers}) {
        eraseWhere(*list, [list](std::size_t i) { return list->gates[i].has(REMOVED); }, dropped);
    }
}

void Scheduler::removeWhere(const std::function<bool(const Entry&)>& match) {
    // Declared first, so destroyed last: a callback's captures may end a node whose teardown schedules or
    // unschedules here, which must find the lists whole.
    std::vector<Entry> dropped;
    // Pending entries are never running, so they can go at once.
    eraseWhere(_pending, [this, &match](std::size_t i) { return match(_pending.entries[i]); }, dropped);
    for (EntryList* list : {&_updates, &_timers}) {
        if (_updating) {
            // A running callback may be among them: mark now, erase after the step.
            for (std::size_t i = 0; i < list->size(); ++i) {
                if (!match(list->entries[i])) continue;
                list->gates[i].set(REMOVED, true);
                _markedDuringStep = true;
            }
        } else {
            eraseWhere(*list, [list, &match](std::size_t i) { return match(list->entries[i]); }, dropped);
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
    return findTimer(target, key, nullptr).list != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return selector && findTimer(target, std::string(), selector).list != nullptr;
}

void Scheduler::unscheduleUpdate(void* target) {
    removeWhere([&](const Entry& e) { return e.isUpdate && e.target == target; });
}

void Scheduler::unscheduleNodeLevel(const Node* node) {
    // Every node of a removed subtree comes here: most have nothing scheduled, and a scan of every entry
    // for each made recycling a list cell over a busy town cost milliseconds.
    const auto found = _targets.find(node);
    if (found == _targets.end() || found->second.nodeLevel == 0) return;
    removeWhere([&](const Entry& e) { return e.followedNode == node; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    // Every node's end comes here and most have nothing scheduled: every entry is enlisted by its target.
    if (_targets.count(target) != 0) removeWhere([&](const Entry& e) { return e.target == target; });
    // The address may be reused by a new object, which must not inherit the pause.
    _pausedTargets.erase(target);
    setHold(target, HELD_BY_TARGET_PAUSE, false);
}

void Scheduler::unscheduleAll() {
    removeWhere([](const Entry& e) { return !(e.isUpdate && e.priority == PRIORITY_SYSTEM); });
    clearTargetPauses();
}

void Scheduler::unscheduleEverything() {
    // What the dropped entries let go of may schedule again; bounded all the same.
    for (int round = 0; round < 64 && !isEmpty(); ++round) {
        removeWhere([](const Entry&) { return true; });
        clearTargetPauses();
        clearMainThreadFunctions();
    }
}

bool Scheduler::isEmpty() const {
    return _updates.empty() && _timers.empty() && _pending.empty() && getPendingMainThreadFunctionCount() == 0;
}

// --- pausing ---------------------------------------------------------------------------------------

void Scheduler::pauseTarget(const void* target) {
    if (!target) return;
    _pausedTargets.insert(target);
    setHold(target, HELD_BY_TARGET_PAUSE, true);
}

void Scheduler::resumeTarget(const void* target) {
    _pausedTargets.erase(target);
    setHold(target, HELD_BY_TARGET_PAUSE, false);
}

bool Scheduler::isTargetPaused(const void* target) const { return _pausedTargets.count(target) != 0; }

void Scheduler::setNodeStepping(const Node* node, bool stepping) { setHold(node, HELD_BY_NODE, !stepping); }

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
