/*
 * Registers listeners, puts the ones interested in an event in calling order, and calls them until
 * one stops it. Each dispatch works on a snapshot holding references, so callbacks may add or
 * remove listeners freely; whether a listener may still be called is checked again just before its
 * turn. Touches have a second stage: a listener that accepts the began claims the touch, and later
 * moved, ended and cancelled events go to claimers alone. The listener list, in registration
 * order, and the count of listeners per node must change together, since calls aimed at a node
 * consult the count first.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/EventTouch.h"

namespace engine {
namespace {

// A listener takes part while it is registered, on, not paused, and its node (if any) runs.
bool isAwake(const EventListener* listener) {
    // Asked right before each call, not when the order is made, because an earlier callback of the
    // same dispatch may have removed, disabled or paused this listener or stopped its node.
    if (!listener->isRegistered() || !listener->isEnabled() || listener->isPaused()) return false;
    const Node* node = listener->getAssociatedNode();
    return !node || node->isRunning();
}

// Climbs the parent links, so the cost is the node's depth. With no running scene the climb ends
// at null and the answer is false.
bool isInRunningScene(const Node* node) {
    const Scene* scene = Director::getInstance()->getRunningScene();
    for (; node; node = node->getParent()) {
        if (node == scene) return true;
    }
    return false;
}

// Where a node comes in the order a visit draws the running scene (at each node: its children below z 0, the
// node, then the others), as steps down from the scene: a child's step is 2 x its index + 1, and the node's
// own last step is 2 x its count of children below z 0, which falls between those and the others. Of two
// nodes the one with the smaller steps, compared in turn, is drawn first. Empty outside the running scene.
std::vector<std::size_t> drawOrderSteps(Node* node) {
    std::vector<std::size_t> steps;
    // The count and the index taken further down mean draw order only once each child list is
    // sorted.
    node->sortAllChildren();
    const std::vector<Node*>& own = node->getChildren();
    // Example: a node at index 2 under the scene, with one child below z 0, gets {5, 2}. That
    // child gets {5, 1, 0}, drawn before it, and its next child {5, 3, 0}, drawn after it, if
    // neither has children below z 0.
    steps.push_back(2 * static_cast<std::size_t>(std::count_if(
                            own.begin(), own.end(), [](const Node* child) { return child->getLocalZOrder() < 0; })));
    const Scene* scene = Director::getInstance()->getRunningScene();
    Node* child = node;
    for (Node* parent = node->getParent(); parent; child = parent, parent = parent->getParent()) {
        parent->sortAllChildren();
        const std::vector<Node*>& siblings = parent->getChildren();
        const auto at = std::find(siblings.begin(), siblings.end(), child);
        steps.push_back(2 * static_cast<std::size_t>(at - siblings.begin()) + 1);
    }
    // After the loop child is the topmost ancestor, or the node itself if it has no parent. An
    // empty result cannot be mistaken for a place, since a node inside the scene has at least its
    // own step.
    if (child != scene) return {};
    // Steps were gathered from the node upwards, but comparing must start at the scene, where two
    // branches first part.
    std::reverse(steps.begin(), steps.end());
    return steps;
}

std::unordered_set<const Node*> subtreeOf(Node* target, bool recursive) {
    std::unordered_set<const Node*> nodes{target};
    if (!recursive) return nodes;
    // Walks with its own stack instead of recursion, so a deep tree does not use up the call
    // stack. The visiting order is of no matter, as the result is a set.
    std::vector<Node*> pending{target};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        for (Node* child : node->getChildren()) {
            nodes.insert(child);
            pending.push_back(child);
        }
    }
    return nodes;
}

// Keeps the node of a listener alive while its callback runs, so the callback may remove it.
class CallScope {
public:
    CallScope(Event* event, EventListener* listener) : _node(listener->getAssociatedNode()), _event(event) {
        _event->setCurrentTarget(_node.get());
    }
    // The event forgets the node before the member reference is let go, so it never points at a
    // node that this release destroys.
    ~CallScope() { _event->setCurrentTarget(nullptr); }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    RefPtr<Node> _node;
    Event* _event;
};

}  // namespace

EventDispatcher::EventDispatcher() = default;

// Gives back the reference held on each listener and clears its registered mark, so one that is
// still owned elsewhere can be registered again.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// --- registration --------------------------------------------------------------------------------

bool EventDispatcher::canRegister(EventListener* listener) const {
    // A listener has room for one node, one priority and one paused flag, so it can be registered
    // once at a time.
    if (!listener) {
        ENGINE_ASSERT(false, "addEventListener: the listener is null");
        return false;
    }
    if (listener->isRegistered()) {
        ENGINE_ASSERT(false, "addEventListener: the listener is already registered");
        return false;
    }
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!canRegister(listener)) return;
    if (!node) {
        ENGINE_ASSERT(false, "addEventListenerWithSceneGraphPriority: the node is null");
        return;
    }
    listener->_node = node;
    // Counts listeners per node, which lets pausing, resuming or removing for a node without any
    // return before scanning the whole list.
    ++_boundListeners[node];
    listener->_fixedPriority = 0;
    // Bound to a node that is not running yet, the listener starts paused and stays so until
    // resumeEventListenersForTarget reaches that node.
    listener->_paused = !node->isRunning() || node->isPaused();
    registerListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!canRegister(listener)) return;
    if (fixedPriority == 0) {
        ENGINE_ASSERT(false, "addEventListenerWithFixedPriority: priority 0 is for node-bound listeners");
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    registerListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    // Priority 1 runs after the negative priorities and the node-bound listeners, and before 2 and
    // above. The returned pointer serves to remove the listener later.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::registerListener(EventListener* listener) {
    // The dispatcher owns one reference for as long as the listener is registered; unregister
    // gives it back.
    listener->retain();
    listener->_registered = true;
    _listeners.push_back(listener);
}

void EventDispatcher::unregister(EventListener* listener) {
    // Cleared first, because a dispatch in progress may still hold this listener in its snapshot
    // and reads this mark to pass it over.
    listener->_registered = false;
    if (listener->_node) {
        const auto bound = _boundListeners.find(listener->_node);
        // Two listeners on one node count 2: removing the first leaves 1, removing the second
        // erases the entry. This has to come before _node is cleared, as the node is the key.
        if (bound != _boundListeners.end() && --bound->second == 0) _boundListeners.erase(bound);
    }
    listener->_node = nullptr;
    // Claims do not outlive the registration, so a listener added again starts without touches
    // from its earlier use.
    if (auto* touchListener = dynamic_cast<EventListenerTouchOneByOne*>(listener)) touchListener->dropAllClaims();
    // Last, since this may destroy the listener.
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // Compares pointers only: null or a listener that is not registered matches nothing, and the
    // call does nothing.
    removeWhere([listener](const EventListener* each) { return each == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    const std::unordered_set<const Node*> nodes = boundNodesOf(target, recursive);
    if (nodes.empty()) return;
    removeWhere([&nodes](const EventListener* each) { return each->_node && nodes.count(each->_node) > 0; });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    removeWhere([&eventName](const EventListener* each) {
        const auto* custom = dynamic_cast<const EventListenerCustom*>(each);
        return custom && custom->getEventName() == eventName;
    });
}

void EventDispatcher::removeAllEventListeners() {
    removeWhere([](const EventListener*) { return true; });
}

void EventDispatcher::removeWhere(const std::function<bool(const EventListener*)>& matches) {
    // Taken out first: a release may destroy a node whose destructor comes back here.
    std::vector<EventListener*> removed;
    // Stable, because the list's registration order decides between listeners of equal priority.
    // All matching is finished before the first release.
    auto kept = std::stable_partition(_listeners.begin(), _listeners.end(),
                                      [&matches](const EventListener* each) { return !matches(each); });
    removed.assign(kept, _listeners.end());
    _listeners.erase(kept, _listeners.end());
    for (EventListener* listener : removed) unregister(listener);
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    setPausedForTarget(target, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    setPausedForTarget(target, recursive, false);
}

void EventDispatcher::setPausedForTarget(Node* target, bool recursive, bool paused) {
    if (!target) return;
    const std::unordered_set<const Node*> nodes = boundNodesOf(target, recursive);
    if (nodes.empty()) return;
    // Takes effect within a running dispatch too: a listener paused here is passed over when its
    // turn comes. Fixed-priority listeners have no node and are left alone.
    for (EventListener* listener : _listeners) {
        if (listener->_node && nodes.count(listener->_node) > 0) listener->_paused = paused;
    }
}

// Narrows the target, or its whole subtree, to the nodes that have listeners. An empty result
// tells the callers to skip the pass over all listeners.
std::unordered_set<const Node*> EventDispatcher::boundNodesOf(Node* target, bool recursive) const {
    std::unordered_set<const Node*> bound;
    if (!recursive) {
        if (_boundListeners.count(target) > 0) bound.insert(target);
        return bound;
    }
    for (const Node* node : subtreeOf(target, recursive)) {
        if (_boundListeners.count(node) > 0) bound.insert(node);
    }
    return bound;
}

bool EventDispatcher::hasEventListener(const EventListener* listener) const {
    return listener && std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
}

// --- order ---------------------------------------------------------------------------------------

EventDispatcher::Snapshot EventDispatcher::listenersInOrder(const Event& event) const {
    // Three groups make up the order: negative priorities, node-bound listeners, positive
    // priorities. Priorities 3, -1, 1 and -5 with one bound listener are called as -5, -1, bound,
    // 1, 3.
    std::vector<EventListener*> before, after, bound;
    for (EventListener* listener : _listeners) {
        if (!listener->listensTo(event)) continue;
        if (listener->_node) {
            bound.push_back(listener);
        } else {
            (listener->_fixedPriority < 0 ? before : after).push_back(listener);
        }
    }
    const auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority < b->_fixedPriority;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    // The snapshot holds references, so a listener removed by a callback stays alive until the
    // dispatch ends. One added meanwhile first hears the next event.
    Snapshot ordered(before.begin(), before.end());
    if (bound.size() == 1) {
        // one alone needs no order, only its node in the running scene: no walk over the whole scene
        if (isInRunningScene(bound.front()->_node)) ordered.emplace_back(bound.front());
    } else if (!bound.empty()) {
        // Topmost first: the higher global z, then the later drawn. Only the listeners' nodes are placed, so
        // a touch costs no walk over the whole scene.
        struct Placed {
            EventListener* listener;
            float globalZ;
            std::vector<std::size_t> steps;
        };
        std::vector<Placed> placed;
        placed.reserve(bound.size());
        for (EventListener* listener : bound) {
            std::vector<std::size_t> steps = drawOrderSteps(listener->_node);
            // Listeners of nodes outside the running scene take no part.
            if (!steps.empty()) placed.push_back({listener, listener->_node->getGlobalZOrder(), std::move(steps)});
        }
        // Steps {5, 3, 0} come ahead of {5, 2}, as 3 > 2 means drawn later and so on top. A higher
        // global z wins whatever the steps are. Two listeners on one node tie and keep their
        // registration order.
        std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
            if (a.globalZ != b.globalZ) return a.globalZ > b.globalZ;
            return a.steps > b.steps;
        });
        for (const Placed& each : placed) ordered.emplace_back(each.listener);
    }
    ordered.insert(ordered.end(), after.begin(), after.end());
    return ordered;
}

// --- dispatch ------------------------------------------------------------------------------------

void EventDispatcher::dispatchEvent(Event* event) {
    if (!_enabled || !event) return;
    // A callback may drop the last outside reference to the dispatcher while its methods are still
    // running.
    RefPtr<EventDispatcher> keepAlive(this);
    // The casts are unchecked: an event's type must match its class.
    switch (event->getType()) {
        case Event::Type::TOUCH: dispatchTouchEvent(static_cast<EventTouch*>(event)); break;
        case Event::Type::KEYBOARD: dispatchKeyboardEvent(static_cast<EventKeyboard*>(event)); break;
        case Event::Type::CUSTOM: dispatchCustom(static_cast<EventCustom*>(event)); break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on this stack frame, so a listener must not keep the pointer after its
    // callback returns.
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    Scene* scene = Director::getInstance()->getRunningScene();
    // Set up before the ordering and kept to the end of the method, so the scope spans all the
    // touch callbacks.
    Camera::VisitingScope camera(scene ? scene->getDefaultCamera() : nullptr);
    // One order serves all touches of the event; it is not worked out again if a callback moves
    // nodes about.
    const Snapshot listeners = listenersInOrder(*event);
    // Copied: a callback may change the event's touches.
    const std::vector<Touch*> touches = event->getTouches();
    for (Touch* touch : touches) {
        // Stopping the event during one touch also drops the touches after it.
        if (event->isStopped()) return;
        dispatchTouch(listeners, event, touch);
    }
}

void EventDispatcher::dispatchTouch(const Snapshot& listeners, EventTouch* event, Touch* touch) {
    // Read once: a callback may re-mark the event to dispatch it again.
    const EventTouch::EventCode code = event->getEventCode();
    // Example: A comes before B and both accept touches. If A swallows, B never sees the began,
    // has no claim, and gets no moved or ended. If A does not swallow, both claim the touch and
    // both follow it to its end.
    for (const RefPtr<EventListener>& each : listeners) {
        auto* listener = dynamic_cast<EventListenerTouchOneByOne*>(each.get());
        if (!listener || !isAwake(listener)) continue;
        const bool stop = code == EventTouch::EventCode::BEGAN ? offerBegan(listener, event, touch)
                                                               : routeToClaimer(listener, code, event, touch);
        if (stop || event->isStopped()) return;
    }
}

bool EventDispatcher::offerBegan(EventListenerTouchOneByOne* listener, EventTouch* event, Touch* touch) {
    // Without a began callback a listener can claim nothing here, so its moved, ended and
    // cancelled callbacks are not reached through this path.
    if (!listener->onTouchBegan) return false;
    bool taken = false;
    {
        CallScope call(event, listener);
        taken = listener->onTouchBegan(touch, event);
    }
    // A listener removed by its own callback claims nothing.
    if (!taken || !listener->isRegistered()) return false;
    // The claim is what routeToClaimer looks for on every later event of this touch.
    listener->claim(touch);
    return listener->isSwallowTouches();
}

bool EventDispatcher::routeToClaimer(EventListenerTouchOneByOne* listener, EventTouch::EventCode code,
                                     EventTouch* event, Touch* touch) {
    if (!listener->claims(touch)) return false;
    // Ended and cancelled both finish a touch. Their claim is already gone when the swallow result
    // is worked out, so this flag stands in for it there.
    const bool finishing = code != EventTouch::EventCode::MOVED;
    // Dropped before the call, so that a claim made again from inside the callback stands.
    if (finishing) listener->dropClaim(touch);
    const std::function<void(Touch*, Event*)>& callback =
        code == EventTouch::EventCode::MOVED   ? listener->onTouchMoved
        : code == EventTouch::EventCode::ENDED ? listener->onTouchEnded
                                                : listener->onTouchCancelled;
    // The callback is optional, the result is not: a swallowing claimer without one still keeps
    // the touch from the listeners behind it.
    if (callback) {
        CallScope call(event, listener);
        callback(touch, event);
    }
    // A claimer that handed the touch over during its moved (a cancel reached it) no longer keeps it.
    return listener->isSwallowTouches() && (finishing || listener->claims(touch));
}

void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event) {
    // The range-for keeps the returned snapshot alive until the loop ends, and with it the
    // listeners' references.
    for (const RefPtr<EventListener>& each : listenersInOrder(*event)) {
        auto* listener = dynamic_cast<EventListenerKeyboard*>(each.get());
        if (!listener || !isAwake(listener)) continue;
        // A listener that lacks the callback for this direction is simply passed over and does not
        // block those after it.
        const auto& callback = event->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback) {
            CallScope call(event, listener);
            callback(event->getKeyCode(), event);
        }
        if (event->isStopped()) return;
    }
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
    for (const RefPtr<EventListener>& each : listenersInOrder(*event)) {
        auto* listener = dynamic_cast<EventListenerCustom*>(each.get());
        if (!listener || !isAwake(listener)) continue;
        {
            CallScope call(event, listener);
            listener->invoke(event);
        }
        // Custom events have no claims: each awake listener is called in order until one stops the
        // event.
        if (event->isStopped()) return;
    }
}

}  // namespace engine
