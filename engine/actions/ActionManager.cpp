#include "engine/actions/ActionManager.h"

#include <utility>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

// --- stepping ----------------------------------------------------------------------------------------

void ActionManager::update(float dt) {
    ++_updateSerial;
    // Callbacks may add and remove targets: walk the ones there were when the update began.
    const std::vector<std::pair<unsigned long long, Node*>> targets(_targetsByArrival.begin(),
                                                                      _targetsByArrival.end());
    for (const auto& [arrival, target] : targets) updateTarget(target, arrival, dt);
}

void ActionManager::updateTarget(Node* target, unsigned long long arrival, float dt) {
    // The arrival tells a target from a new one made at the same address after it was destroyed.
    auto stillRunsHere = [this, target, arrival] {
        const TargetEntry* entry = findEntry(target);
        return entry && entry->arrival == arrival && !entry->paused;
    };
    if (!stillRunsHere()) return;
    // Whatever a callback does to the node, it lives until its step is over.
    const RefPtr<Node> keepTarget(target);
    std::vector<Action*> actions;
    for (const auto& action : findEntry(target)->actions) actions.push_back(action.get());
    for (Action* action : actions) {
        if (!stillRunsHere()) return;
        if (!isSteppable(action, target)) continue;
        const RefPtr<Action> keepAction(action);
        action->step(dt);
        if (isSteppable(action, target) && action->isDone()) removeAction(action);
    }
}

bool ActionManager::isSteppable(const Action* action, const Node* target) const {
    const auto owner = _owners.find(action);
    return owner != _owners.end() && owner->second.target == target &&
           owner->second.addedInUpdate < _updateSerial;
}

// --- adding ------------------------------------------------------------------------------------------

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    ENGINE_ASSERT(action != nullptr && target != nullptr, "addAction needs an action and a target");
    if (!action || !target) return;
    const bool running = _owners.count(action) != 0;
    ENGINE_ASSERT(!running, "the action is already running; stop it before running it again");
    if (running) return;
    auto [entryIt, isNew] = _entries.try_emplace(target);
    TargetEntry& entry = entryIt->second;
    if (isNew) {
        entry.arrival = _nextArrival++;
        entry.paused = paused;
        _targetsByArrival.emplace(entry.arrival, target);
    }
    entry.actions.emplace_back(action);
    _owners[action] = Ownership{target, _updateSerial};
    action->startWithTarget(target);
}

// --- removing ----------------------------------------------------------------------------------------

void ActionManager::removeAllActions() {
    std::vector<RefPtr<Action>> detached;
    for (auto& [target, entry] : _entries) {
        for (auto& action : entry.actions) detached.push_back(std::move(action));
    }
    _entries.clear();
    _targetsByArrival.clear();
    _owners.clear();
    stopDetached(detached);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto detached = detachActions(target, [](const Action*) { return true; });
    stopDetached(detached);
}

void ActionManager::removeAction(Action* action) {
    const auto owner = _owners.find(action);
    if (owner == _owners.end()) return;
    auto detached = detachActions(owner->second.target, [action](const Action* each) { return each == action; });
    stopDetached(detached);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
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
    auto& actions = entry->actions;
    for (auto it = actions.begin(); it != actions.end();) {
        if (!matches(it->get())) {
            ++it;
            continue;
        }
        _owners.erase(it->get());
        detached.push_back(std::move(*it));
        it = actions.erase(it);
    }
    dropEntryIfEmpty(target);
    return detached;
}

void ActionManager::stopDetached(std::vector<RefPtr<Action>>& actions) {
    for (const auto& action : actions) action->stop();
    actions.clear();
}

void ActionManager::dropEntryIfEmpty(const Node* target) {
    const auto it = _entries.find(target);
    if (it == _entries.end() || !it->second.actions.empty()) return;
    _targetsByArrival.erase(it->second.arrival);
    _entries.erase(it);
}

// --- queries and pausing -----------------------------------------------------------------------------

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const TargetEntry* entry = findEntry(target);
    if (!entry) return nullptr;
    for (const auto& action : entry->actions) {
        if (action->getTag() == tag) return action.get();
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetEntry* entry = findEntry(target);
    return entry ? entry->actions.size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* entry = findEntry(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = findEntry(target)) entry->paused = false;
}

ActionManager::TargetEntry* ActionManager::findEntry(const Node* target) {
    const auto it = _entries.find(target);
    return it == _entries.end() ? nullptr : &it->second;
}

const ActionManager::TargetEntry* ActionManager::findEntry(const Node* target) const {
    const auto it = _entries.find(target);
    return it == _entries.end() ? nullptr : &it->second;
}

}  // namespace engine
