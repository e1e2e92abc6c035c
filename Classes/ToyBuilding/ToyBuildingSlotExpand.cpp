/*
 * Sells a building the slot after its current count, against a price row from the data tables.
 * nextSlotPrice finds the row, showPrice writes it into the nodes of a popup, and buy looks it up
 * again instead of taking it from the caller, so the payment follows the building's slot count at
 * that moment. No state is kept here; the building and the shared managers hold it all.
 */
#include "ToyBuilding/ToyBuildingSlotExpand.h"

#include <json/value.h>

#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"

namespace ToyBuildingSlotExpand {

// A building with 3 slots asks for the row of slot 4. Null therefore also means that the building
// cannot grow further.
const TbObjectSlotPrice* nextSlotPrice(const MapObject* building) {
    const TbObject* record = building ? building->getTbObject() : nullptr;
    if (!record) return nullptr;
    return DataMgr::instance()->getTbObjectSlotPrice(record->getId(), building->getSlotCount() + 1);
}

// With 3 slots and rows for 4 and 5, the search stops at 6 and returns 5; without a row for 4 it
// returns 3. A gap in the rows ends it.
int lastPricedSlot(int objectId, int slotCount) {
    int slot = slotCount + 1;
    while (DataMgr::instance()->getTbObjectSlotPrice(objectId, slot)) ++slot;
    return slot - 1;
}

void showPrice(const TbObjectSlotPrice& price, engine::Label* text, engine::Sprite* icon, engine::Label* amount) {
    CommonUtil::setString(text, make_string::format(STR::getUIText("SLOT_EXPANSION_TEXT"), price.currencyValue));
    CommonUtil::setTexture(icon, IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(price.currencyTypeId), true, false));
    CommonUtil::setString(amount, make_string::formatNumber(price.currencyValue));
}

Result buy(MapObject* building, TDManager::ResourceReason reason) {
    StageTown* stage = StageTown::instance();
    const TbObjectSlotPrice* price = nextSlotPrice(building);
    // Without a price the slot would be free; without the stage nothing could show the purchase.
    if (!stage || !price) return Result::REFUSED;
    const TbObject* record = building->getTbObject();
    const auto currency = static_cast<CURRENCY_TYPE>(price->currencyTypeId);
    const int cost = price->currencyValue;
    InventoryMgr* inventory = InventoryMgr::instance();
    const int held = inventory->getCurrency(currency);
    // Holding exactly the cost is enough. With 30 held and a cost of 50, the prompt is asked for
    // the missing 20 and nothing is paid.
    if (held < cost) {
        stage->showCurrencyShort(currency, cost - held);
        return Result::SHORT;
    }
    inventory->addCurrency(currency, -cost, 0);
    // Redrawn after the payment, so that the HUD can show the reduced balance.
    stage->refreshHUD(false);

    // Taken before the count is raised: the same number is sent, stored and tracked.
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
    // Searching from the slot just bought gives that slot itself when no further one is priced.
    analytics->trackMapObjectSlotExpand(record->getId(), record->getTypeName(), record->getName(), slot,
                                        lastPricedSlot(record->getId(), slot), currencyName, cost);
    // The balance is read after the payment, so the entry holds the cost and what is left.
    analytics->trackResourceChange(TDManager::RESOURCE_COST, reason, {{currencyName, cost, inventory->getCurrency(currency)}});
    return Result::BOUGHT;
}

}  // namespace ToyBuildingSlotExpand
