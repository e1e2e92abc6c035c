/*
 * Steps the running actions of every target node, keeping three lists parallel by place: the
 * entries, their state bits and their quiet counts. An update reads the state bits first, so
 * paused, removed and quietly waiting targets cost no look at their entries. Two maps lead from a
 * target to its entry and from an action to its owner. While an update runs, removals only leave
 * null slots and REMOVED marks; indexes stay valid until the walk ends, and the lists are closed
 * up afterwards. Actions are stopped only after the bookkeeping is finished, since stopping one
 * may call back into the manager.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

// --- stepping ----------------------------------------------------------------------------------------

inline bool ActionManager::staysQuiet(std::size_t place, float dt) {
    QuietCount& quiet = _quiet[place];
    // Left as it was when the stretch ends here: the full step adds the frame's time itself.
    const double elapsed = quiet.elapsed + dt;
    if (FiniteTimeAction::reachesEnd(elapsed, quiet.wake)) return false;
    quiet.elapsed = elapsed;
    return true;
}

// Needed before the action list or its one action's step is touched: while QUIET_ALONE is set, the
// slot's own time is stale. front() exists because the bit is set only with exactly one filled
// slot.
void ActionManager::leaveQuietAlone(TargetEntry& entry) {
    std::uint8_t& state = _states[entry.place];
    if ((state & QUIET_ALONE) == 0) return;
    state = static_cast<std::uint8_t>(state & ~QUIET_ALONE);
    entry.actions.front().quietElapsed = _quiet[entry.place].elapsed;
}

// Moves the slot's time and wake point into _quiet, which update() can count without reading the
// entry. With a second action present, or one that needs real steps, the target must stay on the
// full path.
void ActionManager::enterQuietAloneIfAlone(TargetEntry& entry) {
    if (entry.actions.size() != 1) return;
    const Slot& slot = entry.actions.front();
    if (!slot.action || !slot.quiet) return;
    _quiet[entry.place] = QuietCount{slot.quietElapsed, slot.wake};
    _states[entry.place] |= QUIET_ALONE;
}

void ActionManager::update(float dt) {
    // Actions added from here on carry this number, which is how a walk tells them from older
    // ones.
    ++_updateSerial;
    ++_updating;
    // Callbacks may add and remove targets: walk the ones there were when the update began. New ones
    // go to the end and removed ones stay in place until the walk is over.
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read anew for each place, since an earlier target's callback may have paused or removed
        // this one.
        const std::uint8_t state = _states[i];
        // Compared as whole values, not bit by bit: a paused quiet target holds 5 and a removed
        // one 6, so both are passed over with their count untouched.
        if (state == QUIET_ALONE ? staysQuiet(i, dt) : state != STEPPING) continue;
        updateTarget(*_order[i], dt);
    }
    // A nested update must not compact: the outer one still walks _order by index.
    --_updating;
    if (_updating == 0) compactWhenWorthIt();
}

void ActionManager::updateTarget(TargetEntry& entry, float dt) {
    // Whatever a callback does to the node, it lives until its step is over. Taken before the first call
    // into an action, as only such a call can let it go.
    RefPtr<Node> keepTarget;
    leaveQuietAlone(entry);
    // Holds the slots in place. A nested update may walk the same entry, so this is a count and
    // not a flag.
    ++entry.walkers;
    // By index: actions added meanwhile go to the end and first step in a later update.
    const std::size_t count = entry.actions.size();
    for (std::size_t i = 0; i < count && isStepping(entry); ++i) {
        Slot& slot = entry.actions[i];
        Action* action = slot.action.get();
        // An action added between updates 7 and 8 carries 7 and is stepped by 8; one added during
        // 8 carries 8 and is skipped.
        if (!action || slot.addedInUpdate >= _updateSerial) continue;
        const bool waking = slot.quiet;
        if (waking) {
            slot.quietElapsed += dt;
            if (!FiniteTimeAction::reachesEnd(slot.quietElapsed, slot.wake)) continue;
            slot.quiet = false;
        }
        // Copied out, since the call below may grow the list and leave `slot` dangling.
        const double wokenAt = slot.quietElapsed;
        if (!keepTarget) keepTarget = entry.target;
        // The step may remove its own action, and the slot would then no longer hold it.
        const RefPtr<Action> keepAction(action);
        // A waking action gets the whole elapsed time, not dt, because it saw none of the quiet
        // frames.
        if (waking) action->wakeAt(wokenAt);
        else action->step(dt);
        // Removed during its step (perhaps run again since), it is no longer this run's to finish. The
        // list may have grown meanwhile: the slot is looked up again.
        if (isRemoved(entry) || entry.actions[i].action != action) continue;
        if (action->isDone()) {
            removeFinished(entry, i);
            continue;
        }
        Slot& stepped = entry.actions[i];
        // Asks after every real step whether a quiet stretch begins; if so, the slot's time and
        // wake point are filled in for the next update to count against.
        stepped.quiet = action->isQuietUntil(stepped.quietElapsed, stepped.wake);
    }
    // With an outer walk still on this entry, closing holes would shift the slots under its index.
    if (--entry.walkers != 0 || isRemoved(entry)) return;
    closeHoles(entry);
    enterQuietAloneIfAlone(entry);
}

void ActionManager::removeFinished(TargetEntry& entry, std::size_t index) {
    // What removeAction does, without looking the target up: many walks end a step every frame.
    RefPtr<Action> finished = std::move(entry.actions[index].action);
    _owners.erase(finished.get());
    entry.hasHoles = true;
    // Comes before stop(), so that a callback which runs a new action on this target gets a fresh
    // entry.
    dropEntryIfEmpty(entry);
    finished->stop();
}

// --- adding ------------------------------------------------------------------------------------------

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    ENGINE_ASSERT(action != nullptr && target != nullptr, "addAction needs an action and a target");
    if (!action || !target) return;
    // _owners covers all targets, so an action can run on only one at a time.
    const bool running = _owners.count(action) != 0;
    ENGINE_ASSERT(!running, "the action is already running; stop it before running it again");
    if (running) return;
    // One lookup both finds and reserves the key; the null placeholder is filled below for a new
    // target.
    auto [found, isNew] = _entries.try_emplace(target, nullptr);
    if (isNew) {
        _order.push_back(std::make_unique<TargetEntry>());
        _states.push_back(paused ? PAUSED : STEPPING);
        _quiet.emplace_back();
        found->second = _order.back().get();
        found->second->target = target;
        found->second->place = _order.size() - 1;
    }
    // Must precede push_back: the quiet count belongs to the sole action, and a target left
    // QUIET_ALONE would not step the new one.
    leaveQuietAlone(*found->second);
    found->second->actions.push_back(Slot{RefPtr<Action>(action), _updateSerial});
    _owners.emplace(action, target);
    // Last, when action and target are fully registered, as starting may already add or remove
    // actions.
    action->startWithTarget(target);
}

// --- removing ----------------------------------------------------------------------------------------

void ActionManager::removeAllActions() {
    // Holds the references so that no action is released while the entries are still being walked.
    std::vector<RefPtr<Action>> detached;
    for (auto& entry : _order) {
        if (isRemoved(*entry)) continue;
        for (Slot& slot : entry->actions) {
            if (slot.action) detached.push_back(std::move(slot.action));
        }
        markRemoved(*entry);
    }
    _entries.clear();
    _owners.clear();
    // During an update the marked entries stay allocated, as a walk may still be using one; the
    // outermost update frees them when it compacts.
    if (_updating == 0) compactOrder();
    stopDetached(detached);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto detached = detachActions(target, [](const Action*) { return true; });
    stopDetached(detached);
}

void ActionManager::removeAction(Action* action) {
    const auto owner = _owners.find(action);
    if (owner == _owners.end()) return;
    // The owner is passed by value, because detachActions erases the very map element `owner`
    // points to.
    auto detached = detachActions(owner->second, [action](const Action* each) { return each == action; });
    stopDetached(detached);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    // Makes the predicate stateful: after the first match it refuses the rest, in the order the
    // actions were added.
    bool found = false;
    auto detached = detachActions(target, [tag, &found](const Action* action) {
        if (found || action->getTag() != tag) return false;
        found = true;
        return true;
    });
    stopDetached(detached);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    auto detached = detachActions(target, [tag](const Action* action) { return action->getTag() == tag; });
    stopDetached(detached);
}

template <class Predicate>
std::vector<RefPtr<Action>> ActionManager::detachActions(Node* target, Predicate matches) {
    std::vector<RefPtr<Action>> detached;
    TargetEntry* entry = findEntry(target);
    if (!entry) return detached;
    for (Slot& slot : entry->actions) {
        if (!slot.action || !matches(slot.action.get())) continue;
        _owners.erase(slot.action.get());
        detached.push_back(std::move(slot.action));
        entry->hasHoles = true;
    }
    if (entry->walkers == 0) closeHoles(*entry);
    // May compact and free the entry, so nothing may use it after this.
    dropEntryIfEmpty(*entry);
    return detached;
}

void ActionManager::stopDetached(std::vector<RefPtr<Action>>& actions) {
    for (const auto& action : actions) action->stop();
    actions.clear();
}

void ActionManager::closeHoles(TargetEntry& entry) {
    if (!entry.hasHoles) return;
    auto& actions = entry.actions;
    // Keeps the remaining actions in order, which is the order they step in.
    actions.erase(std::remove_if(actions.begin(), actions.end(), [](const Slot& slot) { return !slot.action; }),
                  actions.end());
    entry.hasHoles = false;
}

void ActionManager::dropEntryIfEmpty(TargetEntry& entry) {
    const bool empty = std::none_of(entry.actions.begin(), entry.actions.end(),
                                    [](const Slot& slot) { return static_cast<bool>(slot.action); });
    if (!empty) return;
    // Forgets the target at once, even in mid-update; an action added to it now opens a new entry
    // at the end of _order.
    _entries.erase(entry.target);
    markRemoved(entry);
    if (_updating == 0) compactWhenWorthIt();
}

void ActionManager::compactWhenWorthIt() {
    // Once they are an eighth of the list: a busy town drops a few targets every frame, and walking past a
    // few removed entries costs less than closing the list up each time.
    if (_removedInOrder * 8 > _order.size()) compactOrder();
}

// Slides the kept entries forward in their order, all three lists together, and corrects each
// `place`, through which an entry finds its state. Removed entries hold no actions any more, so
// freeing them runs no callbacks.
void ActionManager::compactOrder() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _order.size(); ++i) {
        if (_states[i] & REMOVED) continue;
        if (kept != i) {
            _order[kept] = std::move(_order[i]);
            _states[kept] = _states[i];
            _quiet[kept] = _quiet[i];
            _order[kept]->place = kept;
        }
        ++kept;
    }
    _order.resize(kept);
    _states.resize(kept);
    _quiet.resize(kept);
    _removedInOrder = 0;
}

// --- queries and pausing -----------------------------------------------------------------------------

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const TargetEntry* entry = findEntry(target);
    if (!entry) return nullptr;
    // Null slots are actions removed during a walk that has not ended; they count as gone here and
    // in the number below.
    for (const Slot& slot : entry->actions) {
        if (slot.action && slot.action->getTag() == tag) return slot.action.get();
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetEntry* entry = findEntry(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                                  [](const Slot& slot) { return static_cast<bool>(slot.action); }));
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* entry = findEntry(target)) setPaused(*entry, true);
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = findEntry(target)) setPaused(*entry, false);
}

void ActionManager::setPaused(TargetEntry& entry, bool paused) {
    std::uint8_t& state = _states[entry.place];
    // Touches only its own bit, so a quiet target goes from 4 to 5 and back, and its wait resumes
    // where it stood. Pausing from a callback also ends the walk of that target's remaining
    // actions.
    state = static_cast<std::uint8_t>(paused ? state | PAUSED : state & ~PAUSED);
}

// Once per entry: a second call would count it twice in _removedInOrder.
void ActionManager::markRemoved(TargetEntry& entry) {
    _states[entry.place] |= REMOVED;
    ++_removedInOrder;
}

ActionManager::TargetEntry* ActionManager::findEntry(const Node* target) const {
    const auto it = _entries.find(target);
    return it == _entries.end() ? nullptr : it->second;
}

}  // namespace engine
