#pragma once
// The one dispatcher of touches, keys and custom events.
//
// Order for every event: fixed priorities below 0 ascending, then node-bound listeners from the topmost
// node down (last in draw order first: global z, then tree order), then fixed priorities above 0
// ascending. Listeners of one priority or one node keep their registration order. Listeners of nodes that
// are not running, and paused ones, are skipped; visibility is not considered.
//
// Listeners may be added, removed or disabled and events dispatched from inside a callback: a removed or
// disabled listener gets nothing more, a new one takes part from the next event.
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventTouch.h"

namespace engine {

class Event;
class EventCustom;
class EventKeyboard;
class EventListener;
class EventListenerCustom;
class EventListenerTouchOneByOne;
class Node;
class Touch;

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // --- registration (the dispatcher retains its listeners) ----------------------------------------
    // A listener is registered once; registering it again writes the engine assertion and does nothing.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 belongs to node-bound listeners: it writes the engine assertion and does nothing.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Fixed priority 1; called in registration order with the other listeners of the name.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    bool hasEventListener(const EventListener* listener) const;

    // --- dispatch (synchronous) -------------------------------------------------------------------------
    void dispatchEvent(Event* event);
    // The user data is only passed on.
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    // A disabled dispatcher drops every event.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

private:
    using Snapshot = std::vector<RefPtr<EventListener>>;

    bool canRegister(EventListener* listener) const;
    void registerListener(EventListener* listener);
    void unregister(EventListener* listener);
    void removeWhere(const std::function<bool(const EventListener*)>& matches);
    void setPausedForTarget(Node* target, bool recursive, bool paused);
    // The nodes of the target's subtree (or the target alone) that have a listener bound; empty when none has.
    std::unordered_set<const Node*> boundNodesOf(Node* target, bool recursive) const;

    // The listeners that may take the event, in dispatch order, each held for the dispatch.
    Snapshot listenersInOrder(const Event& event) const;

    void dispatchTouchEvent(EventTouch* event);
    void dispatchTouch(const Snapshot& listeners, EventTouch* event, Touch* touch);
    bool offerBegan(EventListenerTouchOneByOne* listener, EventTouch* event, Touch* touch);
    // Both give true when the event stops at this listener.
    bool routeToClaimer(EventListenerTouchOneByOne* listener, EventTouch::EventCode code,
                        EventTouch* event, Touch* touch);
    void dispatchKeyboardEvent(EventKeyboard* event);
    void dispatchCustom(EventCustom* event);

    std::vector<EventListener*> _listeners;  // retained, in registration order
    // How many listeners each node has bound: most nodes a scene tears down have none, and need no walk
    // of the listeners.
    std::unordered_map<const Node*, int> _boundListeners;
    bool _enabled = true;
};

}  // namespace engine
