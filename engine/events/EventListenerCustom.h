#pragma once
// Takes the custom events of one name.
#include <functional>
#include <new>
#include <string>

#include "engine/events/EventCustom.h"
#include "engine/events/EventListener.h"

namespace engine {

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName,
                                       const std::function<void(EventCustom*)>& callback);

    bool listensTo(const Event& event) const override;
    const std::string& getEventName() const { return _eventName; }
    void invoke(EventCustom* event) const;

protected:
    EventListenerCustom(const std::string& eventName, const std::function<void(EventCustom*)>& callback)
        : EventListener(Event::Type::CUSTOM), _eventName(eventName), _callback(callback) {}

private:
    std::string _eventName;
    std::function<void(EventCustom*)> _callback;
};

}  // namespace engine
