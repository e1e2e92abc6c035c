#pragma once
// The timed events, as far as the server client's builders ask them. Main thread.
#include <vector>

#include "Event/ObjectDiscountEvent.h"

class EventMgr {
public:
    static EventMgr* instance();
    // Test-only: the next instance() starts empty.
    static void destroyInstance();

    // The first enabled object discount of the object, or null.
    ObjectDiscountEvent* getObjectDiscountEvent(int objectId);
    void addObjectDiscountEvent(const ObjectDiscountEvent& event) { _objectDiscountEvents.push_back(event); }

private:
    EventMgr() = default;

    std::vector<ObjectDiscountEvent> _objectDiscountEvents;
};
