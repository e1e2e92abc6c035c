/*
 * Looks up what a building's next slot costs and carries out its purchase. buyNextSlot builds on
 * the two lookups: nextSlotPrice decides whether there is anything to buy, and lastPricedSlot
 * supplies the upper end for tracking. The checks all come before the first change, so a refused
 * or unaffordable purchase leaves money and building as they were.
 */
#include "ToyBuilding/ToyBuildingSlotExpansion.h"

#include <json/value.h>

#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Frame/EnvMgr.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Util/CommonUtil.h"

namespace ToyBuildingSlotExpansion {

// Slots are numbered from the current count: with 2 slots the row of slot 3 is wanted.
const TbObjectSlotPrice* nextSlotPrice(const MapObject* building) {
    const TbObject* record = building ? building->getTbObject() : nullptr;
    if (!record) return nullptr;
    return DataMgr::instance()->getTbObjectSlotPrice(record->getId(), building->getSlotCount() + 1);
}

// `last` moves up only while the slot above it has a row: from 2, with rows for 3 and 4, it ends
// at 4. It relies on the rows being free of gaps.
int lastPricedSlot(int objectId, int slotCount) {
    int last = slotCount;
    while (DataMgr::instance()->getTbObjectSlotPrice(objectId, last + 1)) ++last;
    return last;
}

Purchase buyNextSlot(MapObject* building, TDManager::ResourceReason reason) {
    const TbObjectSlotPrice* price = nextSlotPrice(building);
    StageTown* stage = StageTown::instance();
    // Without a stage there is no prompt or HUD to show a payment: nothing is bought.
    if (!price || !stage) return Purchase::REFUSED;
    const TbObject* record = building->getTbObject();
    const auto currency = static_cast<CURRENCY_TYPE>(price->currencyTypeId);
    const int amount = price->currencyValue;
    InventoryMgr* inventory = InventoryMgr::instance();
    const int held = inventory->getCurrency(currency);
    // A balance equal to the price passes and leaves 0; 80 held against 100 prompts for 20.
    if (held < amount) {
        stage->showCurrencyShort(currency, amount - held);
        return Purchase::SHORT;
    }
    // Payment is a negative addition, and it comes before the HUD redraw and before the balance is
    // read for tracking.
    inventory->addCurrency(currency, -amount, 0);
    stage->refreshHUD(false);

    // Fixed before setSlotCount, since the count plus 1 would name one slot too many afterwards.
    const int slot = building->getSlotCount() + 1;
    Json::Value body(Json::objectValue);
    body["client_action_id"] = static_cast<Json::Int64>(building->getClientActionId());
    body["object_id"] = record->getId();
    body["slot_number"] = slot;
    body["request_time"] = static_cast<Json::Int64>(EnvMgr::instance()->getCurrentTime());
    Comm::instance()->tbObjectSlotExtend(body);
    building->setSlotCount(slot);

    const std::string currencyName = CommonUtil::replaceCurrencyType2Str(currency);
    TDManager* analytics = TDManager::instance();
    // The count has already been raised here, so the search for the last priced slot starts from
    // the new slot.
    analytics->trackMapObjectSlotExpand(record->getId(), record->getTypeName(), record->getName(), slot,
                                        lastPricedSlot(record->getId(), slot), currencyName, amount);
    // Cost and remaining balance go together: after paying 100 out of 250 the entry carries 100
    // and 150.
    analytics->trackResourceChange(TDManager::RESOURCE_COST, reason,
                                   {{currencyName, amount, inventory->getCurrency(currency)}});
    return Purchase::BOUGHT;
}

}  // namespace ToyBuildingSlotExpansion
