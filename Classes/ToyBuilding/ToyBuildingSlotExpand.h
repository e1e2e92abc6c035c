#pragma once
// The one slot purchase of the toy-holding buildings that grow (town hall, toy box): the next slot's price
// row, its offer in a popup, and the purchase itself — paid, sent as "tb_object_slot_extend", the slot
// count raised and tracked. The client applies it at once; the server only confirms. Main thread.
#include "Adjust/TDManager.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class MapObject;
struct TbObjectSlotPrice;

namespace ToyBuildingSlotExpand {

// The price row of slot (slot count + 1); null for no building, no record or no row.
const TbObjectSlotPrice* nextSlotPrice(const MapObject* building);
// The last slot number with a row, counting up from the slot after `slotCount`.
int lastPricedSlot(int objectId, int slotCount);
// The offer: "SLOT_EXPANSION_TEXT" with the amount, the small currency icon, the amount with separators
// (a null label or icon is skipped).
void showPrice(const TbObjectSlotPrice& price, engine::Label* text, engine::Sprite* icon, engine::Label* amount);

enum class Result { REFUSED, SHORT, BOUGHT };
// Buys the next slot: REFUSED (nothing done) without the stage or the price row; SHORT when the player
// lacks the price (the stage's shortage prompt offers the rest); else BOUGHT: paid, sent, one slot more,
// tracked under `reason`.
Result buy(MapObject* building, TDManager::ResourceReason reason);

}  // namespace ToyBuildingSlotExpand
