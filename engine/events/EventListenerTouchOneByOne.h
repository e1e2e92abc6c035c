#pragma once
// Takes touches one at a time: began claims a touch by answering true; moved, ended and cancelled then
// come for the touches it claims. A swallowing claimer keeps a touch from the listeners after it.
#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

namespace engine {

class EventListenerTouchOneByOne : public EventListener {
public:
    ENGINE_CREATE_FUNC(EventListenerTouchOneByOne)
    bool init() { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // Off by default.
    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    bool claims(const Touch* touch) const;

protected:
    EventListenerTouchOneByOne() : EventListener(Event::Type::TOUCH) {}

private:
    friend class EventDispatcher;

    void claim(Touch* touch);
    void dropClaim(const Touch* touch);
    void dropAllClaims() { _claimedTouches.clear(); }

    bool _swallowTouches = false;
    // Held, so that a touch let go without an end can never be mistaken for a new one at its address.
    std::vector<RefPtr<Touch>> _claimedTouches;
};

}  // namespace engine
