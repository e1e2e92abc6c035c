#include "engine/events/EventListenerCustom.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
    auto* listener = new (std::nothrow) EventListenerCustom(eventName, callback);
    if (listener) listener->autorelease();
    return listener;
}

bool EventListenerCustom::listensTo(const Event& event) const {
    return EventListener::listensTo(event) && static_cast<const EventCustom&>(event).getEventName() == _eventName;
}

void EventListenerCustom::invoke(EventCustom* event) const {
    if (_callback) _callback(event);
}

}  // namespace engine
