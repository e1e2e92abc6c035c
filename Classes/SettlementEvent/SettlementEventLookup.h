#pragma once
// The settlement screens keep event ids, never the event manager's pointers, which a refresh of its lists
// invalidates: each use finds the event again.
class SettlementEvent;

namespace SettlementEventLookup {

// The running or ended settlement event of that id; null once it is gone (or for 0).
SettlementEvent* byId(int eventId);

}  // namespace SettlementEventLookup
