#pragma once
// Per-frame updates by priority, interval/once/keyed timers and the main-thread queue.
// Order inside a step: system-priority updates (actions, timelines), other updates by priority,
// timers in registration order, then the functions posted for the main thread.
#include <chrono>
#include <climits>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <condition_variable>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {

class Node;

class Scheduler : public Ref {
public:
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;
    // Updates at this priority form the first stage of a step (the action manager, timelines).
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler() override;

    // One step: entries added during it first run in the next step; entries removed during it never run again.
    void update(float dt);

    // --- timers (scheduler level: they run whatever their target node does; only pauseTarget stops them) ---
    // Scheduling a key or selector already scheduled on the target keeps the one timer and its elapsed
    // time and only takes the new interval. A repeat count n gives n + 1 fires.
    void schedule(const std::function<void(float)>& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    void unschedule(const std::string& key, void* target);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    // --- per-frame updates: lower priority first, equal priorities in registration order ---------------
    // Calls target->update(dt) every step. An update already scheduled for the target is kept as it is.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        addUpdate([target](float dt) { target->update(dt); }, nullptr, target, nullptr, priority, paused);
    }
    void unscheduleUpdate(void* target);

    // --- node level (what Node's own schedule calls use): they run only while the node is running and
    // not paused, and a node's cleanup removes them ---------------------------------------------------------
    void scheduleForNode(const std::function<void(float)>& callback, Node* node, float interval,
                         unsigned int repeat, float delay, const std::string& key);
    void scheduleForNode(SEL_SCHEDULE selector, Node* node, float interval, unsigned int repeat, float delay);
    void scheduleUpdateForNode(Node* node, int priority);
    void unscheduleNodeLevel(const Node* node);

    // --- targets ----------------------------------------------------------------------------------------
    void unscheduleAllForTarget(const void* target);
    // Keeps the system-priority updates (the action manager).
    void unscheduleAll();
    // Every entry, the system-priority ones too, and the main-thread queue: an ending director's last use.
    // Entries scheduled meanwhile (by what the dropped ones let go of) go as well.
    void unscheduleEverything();
    bool isEmpty() const;
    // Registering with paused = true pauses the target as pauseTarget does.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;
    // A node says when it starts or stops stepping (running and not paused), so that a step passes over
    // its node-level entries without reading the node.
    void setNodeStepping(const Node* node, bool stepping);

    // --- main-thread queue (thread-safe, first in first out) ---------------------------------------------
    // Runs in the last stage of the next step; functions posted while the queue drains wait one step more.
    void performFunctionInMainThread(std::function<void()> function);
    std::size_t getPendingMainThreadFunctionCount() const;
    // Blocks until something is queued or the time-out passes; true when something is queued.
    bool waitForMainThreadFunction(std::chrono::milliseconds timeout) const;
    void clearMainThreadFunctions();

private:
    // What an entry is (target, what it calls, key, priority): what look-ups and removals read.
    struct Entry;
    // An entry's flags; the first two are also the holds a target's cell may have.
    enum GateFlag : std::uint8_t { HELD_BY_TARGET_PAUSE = 1, HELD_BY_NODE = 2, REMOVED = 4, DUE_EVERY_STEP = 8 };
    // What a step reads of an entry first: whether it may run. Kept beside the entries in four bytes, so
    // that the entries of paused targets and parked nodes are passed over without reading them or their node.
    struct Gate {
        std::uint32_t cell : 24;   // the target's holds, in _holds (cells are reused: far fewer than 2^24)
        std::uint32_t flags : 8;   // GateFlag bits: the holds that stop this entry, and its state
        bool has(GateFlag flag) const { return (flags & flag) != 0; }
        void set(GateFlag flag, bool on) { flags = on ? (flags | flag) : (flags & ~static_cast<unsigned>(flag)); }
    };
    // What a step calls, the entry's own, in a short record a walk reads without the entry.
    struct Call {
        SEL_SCHEDULE selector = nullptr;
        Ref* callee = nullptr;
    };
    // A timer's counting, as the schedule calls take it (an update has none).
    struct Count {
        double elapsed = 0.0;
        float interval = 0.f;
        float delay = 0.f;
        unsigned int repeat = REPEAT_FOREVER;
        unsigned int fires = 0;
    };
    // Held by value in parallel runs of memory (index i is one entry), so that a step reads only the
    // short records it needs.
    struct EntryList {
        std::vector<Gate> gates;
        std::vector<Call> calls;
        std::vector<Count> counts;
        std::vector<Entry> entries;
        std::size_t size() const { return gates.size(); }
        bool empty() const { return gates.empty(); }
        void insert(std::size_t at, Gate gate, Count count, Entry&& entry);
        void moveWithin(std::size_t from, std::size_t to);
        void truncate(std::size_t size);
    };
    struct Place {
        EntryList* list = nullptr;
        std::size_t index = 0;
    };
    struct TargetRecord {
        std::uint32_t cell = 0;
        std::size_t entries = 0;
        std::size_t nodeLevel = 0;  // of them, those that follow the target node
    };

    // Calls `updatedNode->update` when given, else the callback.
    void addUpdate(std::function<void(float)> callback, Node* updatedNode, const void* target,
                   const Node* followedNode, int priority, bool paused);
    static Entry makeKeyedTimer(const std::function<void(float)>& callback, const void* target,
                                const std::string& key);
    static Entry makeSelectorTimer(SEL_SCHEDULE selector, Ref* target);
    static Count makeCount(float interval, unsigned int repeat, float delay);
    static bool isDueEveryStep(const Count& count);
    // Keeps an entry already there under the same key or selector and takes only the new interval.
    void addTimer(Entry timer, Count count, bool paused);
    Place findTimer(const void* target, const std::string& key, SEL_SCHEDULE selector) const;
    bool hasUpdate(const void* target) const;
    Place findLive(const EntryList& list, const std::function<bool(const Entry&)>& match) const;
    void insertUpdate(Gate gate, Entry&& update);
    bool isActive(const Gate& gate) const;
    static void call(EntryList& list, std::size_t index, float dt);
    void removeWhere(const std::function<bool(const Entry&)>& match);
    // Counts an entry for its target and gives its gate; eraseWhere uncounts what it erases.
    Gate enlist(const Entry& entry);
    void delist(const Entry& entry);
    std::uint32_t takeCell();
    void setHold(const void* target, GateFlag hold, bool held);
    static void setHold(std::uint8_t& holds, GateFlag hold, bool held);
    void clearTargetPauses();
    // Moves the entries `erased` picks (by index) to `dropped`, for the caller to destroy once the lists
    // are whole.
    void eraseWhere(EntryList& list, const std::function<bool(std::size_t)>& erased, std::vector<Entry>& dropped);
    void eraseRemoved();
    void runUpdates(float dt);
    void runTimers(float dt);
    void fireTimer(std::size_t index, float dt);
    void runMainThreadFunctions();
    void mergePending();

    EntryList _updates;  // by priority, then registration
    EntryList _timers;   // registration order
    EntryList _pending;  // added during a step; merged after it
    std::unordered_set<const void*> _pausedTargets;  // also those without entries yet
    std::unordered_map<const void*, TargetRecord> _targets;  // those with entries in the lists
    std::vector<std::uint8_t> _holds;                       // HELD_BY_ bits, by cell
    std::vector<std::uint32_t> _freeCells;
    bool _updating = false;
    bool _markedDuringStep = false;  // entries marked removed wait for the end of the step

    mutable std::mutex _queueMutex;  // guards _mainThreadQueue (posted from any thread)
    mutable std::condition_variable _queueChanged;
    std::deque<std::function<void()>> _mainThreadQueue;
};

}  // namespace engine
