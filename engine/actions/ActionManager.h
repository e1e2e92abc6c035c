#pragma once
// Runs the actions of every target node, once per frame. Actions are retained while they run;
// targets are not, except during their own step.
#include <cstddef>
#include <cstdint>
#include <memory>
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
    struct Slot {
        RefPtr<Action> action;  // null once removed while an update walks the list
        // The update during which the action was added; it steps only in later ones.
        unsigned long long addedInUpdate = 0;
        // In a quiet stretch (Action::isQuietUntil) the steps only add up their time here, as the action
        // would, until it reaches `wake`: a town of figures waiting between walks costs little.
        bool quiet = false;
        double quietElapsed = 0.0;
        double wake = 0.0;
    };
    struct TargetEntry {
        Node* target = nullptr;
        std::size_t place = 0;  // in _order and _states
        // Updates walking the actions now: removals leave holes, closed when the last walk ends.
        unsigned int walkers = 0;
        bool hasHoles = false;
        std::vector<Slot> actions;
    };
    // What an update reads of every target first, beside _order, so that paused and removed targets are
    // passed over without reading their entries.
    enum TargetState : std::uint8_t {
        STEPPING = 0,
        PAUSED = 1,
        // Out of the manager; the entry waits in _order until no update can be walking it.
        REMOVED = 2,
        // The target's one action is in a quiet stretch, its time counted in _quiet rather than in the slot:
        // most of a waiting town's targets, stepped without reading their entries.
        QUIET_ALONE = 4,
    };
    struct QuietCount {
        double elapsed = 0.0;
        double wake = 0.0;
    };

    TargetEntry* findEntry(const Node* target) const;
    // True, its time counted, for a QUIET_ALONE target whose stretch this frame does not end.
    bool staysQuiet(std::size_t place, float dt);
    // Counts the stretch in the slot again, as any change to the target's actions or its step needs.
    void leaveQuietAlone(TargetEntry& entry);
    void enterQuietAloneIfAlone(TargetEntry& entry);
    bool isStepping(const TargetEntry& entry) const { return (_states[entry.place] & (PAUSED | REMOVED)) == 0; }
    bool isRemoved(const TargetEntry& entry) const { return (_states[entry.place] & REMOVED) != 0; }
    void setPaused(TargetEntry& entry, bool paused);
    void markRemoved(TargetEntry& entry);
    // Steps the entry's actions; only for an entry neither removed nor paused.
    void updateTarget(TargetEntry& entry, float dt);
    // The action at `index` of the entry being walked, done, goes as removeAction takes it.
    void removeFinished(TargetEntry& entry, std::size_t index);
    // Takes the matching actions out of the target's list; drops the entry when it has nothing left.
    template <class Predicate>
    std::vector<RefPtr<Action>> detachActions(Node* target, Predicate matches);
    // Stops the detached actions, then lets them go; done last, so that whatever their release sets
    // off (a node destroyed, its actions removed) finds the manager in a consistent state.
    static void stopDetached(std::vector<RefPtr<Action>>& actions);
    static void closeHoles(TargetEntry& entry);
    void dropEntryIfEmpty(TargetEntry& entry);
    // Frees the removed entries; only between updates, which walk _order by index.
    void compactOrder();
    void compactWhenWorthIt();

    // Entries in the order their targets first received an action (a new one after a target lost all).
    std::vector<std::unique_ptr<TargetEntry>> _order;
    std::vector<std::uint8_t> _states;  // TargetState bits, by place
    std::vector<QuietCount> _quiet;     // by place, while QUIET_ALONE
    std::size_t _removedInOrder = 0;
    std::unordered_map<const Node*, TargetEntry*> _entries;
    std::unordered_map<const Action*, Node*> _owners;
    unsigned int _updating = 0;  // depth: an action's step may run an update of its own
    unsigned long long _updateSerial = 0;
};

}  // namespace engine
