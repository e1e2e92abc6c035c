#pragma once
// One more slot for a toy-holding building (the town hall's and the toy box's expansion popups): the next
// slot is the slot count + 1, priced by its slot price row; a building grows while such a row exists. A
// purchase is paid and applied at once and sent as "tb_object_slot_extend"; the answer only confirms.
#include "Adjust/TDManager.h"

class MapObject;
struct TbObjectSlotPrice;

namespace ToyBuildingSlotExpansion {

enum class Purchase {
    BOUGHT,   // paid, sent, one slot more
    SHORT,    // too little of the price's currency: the shortage prompt shows, nothing changed
    REFUSED,  // no building, table record, price row or stage: nothing happened
};

// The price row of the building's next slot; null without a building, its record or a row.
const TbObjectSlotPrice* nextSlotPrice(const MapObject* building);
// The last slot number above `slotCount` before the first one without a price row (slotCount when the next
// has none).
int lastPricedSlot(int objectId, int slotCount);
// Buys the next slot: pays, redraws the money HUD, sends the slot bought, raises the slot count and tracks
// the purchase under `reason`. The open screen's refresh is the caller's.
Purchase buyNextSlot(MapObject* building, TDManager::ResourceReason reason);

}  // namespace ToyBuildingSlotExpansion
