/*
 * Finds an event by id; the cast yields null for other kinds of event.
 */
#include "SettlementEvent/SettlementEventLookup.h"

#include "Event/EventMgr.h"
#include "Event/EventRecords.h"

SettlementEvent* SettlementEventLookup::byId(int eventId) {
    if (eventId == 0) return nullptr;
    return dynamic_cast<SettlementEvent*>(EventMgr::instance()->getEventById(eventId));
}
