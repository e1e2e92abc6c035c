#pragma once
// A touch event: what happened (began, moved, ended, cancelled) to which touches. Copies share the touches.
#include <vector>

#include "engine/events/Event.h"

namespace engine {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    explicit EventTouch(EventCode code = EventCode::BEGAN) : Event(Type::TOUCH), _code(code) {}
    EventTouch(const EventTouch& other) = default;

    EventCode getEventCode() const { return _code; }
    void setEventCode(EventCode code) { _code = code; }
    // Not retained: the touches belong to whoever injects them.
    const std::vector<Touch*>& getTouches() const { return _touches; }
    void setTouches(const std::vector<Touch*>& touches) { _touches = touches; }

private:
    EventCode _code;
    std::vector<Touch*> _touches;
};

}  // namespace engine
