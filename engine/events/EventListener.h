#pragma once
// The base of listeners: which events it takes, whether it is on, and where the dispatcher placed it
// (a fixed priority, or bound to a node; registered; paused with its node).
#include "engine/base/Ref.h"
#include "engine/events/Event.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    virtual bool listensTo(const Event& event) const { return event.getType() == _eventType; }

    // A disabled listener is skipped, also for the rest of an event under way.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isRegistered() const { return _registered; }
    bool isPaused() const { return _paused; }
    // 0 for a node-bound listener.
    int getFixedPriority() const { return _fixedPriority; }
    // The node it is bound to; null for a fixed-priority listener.
    Node* getAssociatedNode() const { return _node; }

protected:
    explicit EventListener(Event::Type eventType) : _eventType(eventType) {}

private:
    friend class EventDispatcher;

    Event::Type _eventType;
    bool _enabled = true;
    bool _registered = false;
    bool _paused = false;
    int _fixedPriority = 0;
    Node* _node = nullptr;  // not retained: a node removes its listeners when it goes
};

}  // namespace engine
