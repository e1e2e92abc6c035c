#pragma once
// The base of dispatched events: its type, the node of the listener being called, stopping propagation.
#include "engine/base/Ref.h"

namespace engine {

class Node;

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    // A copy is a fresh object with the same content.
    Event(const Event& other)
        : Ref(), _type(other._type), _stopped(other._stopped), _currentTarget(other._currentTarget) {}
    Event& operator=(const Event&) = delete;

    Type getType() const { return _type; }
    // No further listener gets this event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node the listener being called is bound to; null for fixed-priority listeners.
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }

protected:
    explicit Event(Type type) : _type(type) {}

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

}  // namespace engine
