#pragma once
// Runs the actions of every target node, once per frame. Actions are retained while they run;
// targets are not, except during their own step.
#include <cstddef>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Node;

class ActionManager : public Ref {
public:
    ActionManager() = default;
    ~ActionManager() override;

    // Steps every action of the targets that are not paused. Actions added during this call first
    // step in the next one; targets advance in the order they first received an action.
    void update(float dt);

    // Retains the action and starts it on the target at once; it steps from the next update on.
    // `paused` applies to a target without running actions; one that has some keeps its state.
    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // The first action with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    // A paused target keeps its actions without stepping them. The state lives as long as the target
    // has actions: the node passes its own state with every action it runs.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

private:
    struct TargetEntry {
        unsigned long long arrival = 0;
        bool paused = false;
        std::vector<RefPtr<Action>> actions;
    };
    struct Ownership {
        Node* target = nullptr;
        // The update during which the action was added; it steps only in later ones.
        unsigned long long addedInUpdate = 0;
    };

    TargetEntry* findEntry(const Node* target);
    const TargetEntry* findEntry(const Node* target) const;
    void updateTarget(Node* target, unsigned long long arrival, float dt);
    bool isSteppable(const Action* action, const Node* target) const;
    // Takes the matching actions out of the target's list; drops the entry when it has nothing left.
    template <class Predicate>
    std::vector<RefPtr<Action>> detachActions(Node* target, Predicate matches);
    // Stops the detached actions, then lets them go; done last, so that whatever their release sets
    // off (a node destroyed, its actions removed) finds the manager in a consistent state.
    static void stopDetached(std::vector<RefPtr<Action>>& actions);
    void dropEntryIfEmpty(const Node* target);

    std::unordered_map<const Node*, TargetEntry> _entries;
    std::map<unsigned long long, Node*> _targetsByArrival;
    std::unordered_map<const Action*, Ownership> _owners;
    unsigned long long _nextArrival = 0;
    unsigned long long _updateSerial = 0;
};

}  // namespace engine
