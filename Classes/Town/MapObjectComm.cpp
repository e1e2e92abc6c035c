// The map object towards the server: its record, the requests that tell of a new, moved, stored or
// taken-out object, and the price of a bought one. The object changes itself first; requests are queued
// and never waited for.
#include "Town/MapObject.h"

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/InventoryMgr.h"
#include "Data/MissionInfo.h"
#include "Data/TbObject.h"
#include "Event/DiscountEvent.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Mission/MissionMgr.h"
#include "Town/StageTown.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"

namespace {

using Int64 = Json::Int64;
// Entries of the object's price list with another type are passed over by both isEnoughPrices and
// showPriceInput, so the check and the charge must keep using the same filter.
constexpr int kCurrencyPrice = 1;
constexpr int kBuildingsProperty = TDManager::SUPER_BUILDINGS;
constexpr int kObjectCreateEvent = 21;
constexpr int kTownHallCreateEvent = 23;

// Both decoration types have their own set of Comm requests. The doCommObject methods branch on
// this test and the doCommDeco methods refuse any object that fails it.
bool isDecoType(const TbObject* record) {
    return record->getType() == TbObject::DECORATION || record->getType() == TbObject::DECORATION_LINK;
}

// A price of the record, the running discount of the object replacing its amount.
int priceOf(const Price& price, ObjectDiscountEvent* discount) {
    // The discount's price stands in for the amount and is not subtracted from it: a price of 100
    // with a discount price of 70 gives 70. Without a running discount the pointer is null and the
    // record's value counts.
    return discount ? discount->getDiscountPrice() : price.value;
}

// Each call adds a progress of 1. The COUNT missions pass 0 as parameter, the ID missions pass the
// record's id so that one particular object can be matched.
void reportMission(MissionInfo::MISSION_TYPE type, int parameter) {
    MissionMgr::instance()->onUpdateMission(type, 1, parameter, false);
}

// What a bought object of the type reports before its make request, in order.
void reportMakeMissions(const TbObject* record) {
    const int id = record->getId();
    // A showcase with id 12 reports its count, then 12 as showcase and 12 as object. Types without
    // a case of their own report only the object id after the switch.
    switch (record->getType()) {
        case TbObject::SHOWCASE:
            reportMission(MissionInfo::BUY_SHOP_SHOWCASE_COUNT, 0);
            reportMission(MissionInfo::BUY_SHOP_SHOWCASE_ID, id);
            break;
        case TbObject::CANDY_FACTORY:
            reportMission(MissionInfo::BUY_SHOP_CANDY_FACTORY_COUNT, 0);
            break;
        case TbObject::DECORATION:
        case TbObject::DECORATION_LINK:
            switch (record->getDecoCategory()) {
                case TbObject::DECO_DECORATION: reportMission(MissionInfo::BUY_SHOP_DECO_DECORATION_COUNT, 0); break;
                case TbObject::DECO_ROADFENCE: reportMission(MissionInfo::BUY_SHOP_DECO_ROAD_FENCE_COUNT, 0); break;
                case TbObject::DECO_NATURE: reportMission(MissionInfo::BUY_SHOP_DECO_NATURE_COUNT, 0); break;
                // A decoration of another category has no count mission, but its id is still
                // reported below.
                default: break;
            }
            reportMission(MissionInfo::BUY_SHOP_DECO_ID, id);
            break;
        case TbObject::TOY_TOWER:
            reportMission(MissionInfo::BUY_SHOP_TOWER_COUNT, 0);
            break;
        default:
            break;
    }
    reportMission(MissionInfo::BUY_SHOP_OBJECT_ID, id);
    // The tower's id goes out after the general object id, unlike the showcase and decoration ids,
    // which go before it.
    if (record->getType() == TbObject::TOY_TOWER) reportMission(MissionInfo::BUY_SHOP_TOWER_ID, id);
}

}  // namespace

// --- records ---------------------------------------------------------------------------------------------

void MapObject::writePlaceRecord(Json::Value& out) const {
    // The cast picks the JSON library's own 64-bit type; a plain int64_t or long may be a
    // different type on some platforms and make the conversion ambiguous.
    out["client_action_id"] = static_cast<Int64>(m_clientActionId);
    // An object without a record writes id 0 rather than leaving the key out.
    out["object_id"] = m_tbObject ? m_tbObject->getId() : 0;
    out["reg_time"] = static_cast<Int64>(m_regTime);
    out["pos_x"] = static_cast<int>(m_tilePos.x);
    out["pos_y"] = static_cast<int>(m_tilePos.y);
    out["is_flip"] = m_flipped;
}

// The full record: the place fields plus the owner and the level. sendRecord uses it for the make
// and poll requests.
void MapObject::serialize(Json::Value& out) {
    writePlaceRecord(out);
    out["user_id"] = static_cast<Int64>(EnvMgr::instance()->getLoginId());
    out["object_level"] = m_level;
}

// The place fields with a second client action id beside the object's own; owner and level are not
// written here.
void MapObject::changeSerialize(Json::Value& out, long keepClientActionId) {
    writePlaceRecord(out);
    out["keep_client_action_id"] = static_cast<Int64>(keepClientActionId);
}

// Takes over the server's record and brings the object to its resting state. On false nothing has
// been changed, as the id is checked before the first field is set.
bool MapObject::deserialize(const Json::Value& in) {
    const int64_t clientActionId = SafeJson::getInt64(in, "client_action_id");
    // Ids of zero or below pass only in edit mode.
    if (clientActionId <= 0 && !EnvMgr::instance()->isEditMode()) {
        GAME_FAILED_CHECK("Invalid client_action_id from server!");
        return false;
    }
    m_clientActionId = clientActionId;
    refileOnMap();
    const int64_t regTime = SafeJson::getInt64(in, "reg_time");
    // A missing or non-positive time keeps the one the object already has.
    if (regTime > 0) m_regTime = regTime;
    // The flip first: it gives the footprint the position is checked with.
    setFlip(SafeJson::getBool(in, "is_flip"));
    setTilePos(SafeJson::getInt(in, "pos_x"), SafeJson::getInt(in, "pos_y"));
    m_level = SafeJson::getInt(in, "object_level");
    m_slotCount = SafeJson::getInt(in, "slot_count");
    m_parentClientActionId = SafeJson::getInt64(in, "parent_client_action_id");
    // Copied from the member, not from the JSON, so the confirmed place is whatever setTilePos
    // left there. The same holds for the confirmed flip, which is why both follow the setters.
    m_confirmedTilePos = m_tilePos;
    m_selected = false;
    m_confirmedFlip = m_flipped;
    resetZOrder();
    onPlaced();
    doNextAni();
    return true;
}

// --- requests --------------------------------------------------------------------------------------------

namespace {

// Shared by the plain and the decoration move, so both send the same five fields; time, owner and
// level do not travel with a move.
Json::Value moveBody(int64_t clientActionId, int objectId, const engine::Vec2& tile, bool flipped) {
    Json::Value body(Json::objectValue);
    body["client_action_id"] = static_cast<Int64>(clientActionId);
    body["object_id"] = objectId;
    body["pos_x"] = static_cast<int>(tile.x);
    body["pos_y"] = static_cast<int>(tile.y);
    body["is_flip"] = flipped;
    return body;
}

// The object's record, as its kind writes it, sent by the builder.
void sendRecord(MapObject* object, bool (Comm::*builder)(Json::Value&)) {
    Json::Value body(Json::objectValue);
    object->serialize(body);
    (Comm::instance()->*builder)(body);
}

}  // namespace

// Missions are reported first, then the request is queued, then analytics and the Adjust events
// follow. The record's id, place, flip and registration time must be final before this call, since
// the body is built from them here.
void MapObject::doCommObjectMake() {
    if (!m_tbObject) return;
    reportMakeMissions(m_tbObject);
    if (isDecoType(m_tbObject)) {
        doCommDecoMake();
    } else {
        sendRecord(this, &Comm::tbObjectMake);
    }
    const std::vector<Price> prices = m_tbObject->getObjectPrices();
    ObjectDiscountEvent* discount = EventMgr::instance()->getObjectDiscountEvent(m_tbObject->getId());
    TDManager* analytics = TDManager::instance();
    // Only the first price is tracked, at its undiscounted value, with the discount's rate beside
    // it: 200 at a rate of 30 is sent as 200, true, 30. An object without prices sends 0.
    analytics->trackMapObjectCreate(m_tbObject->getId(), m_tbObject->getTypeName(), prices.empty() ? 0 : prices.front().value,
                                    discount != nullptr, discount ? discount->getDiscountRate() : 0, m_flipped, m_tilePos);
    analytics->setSuperProperties(kBuildingsProperty);
    AdjustCaller::Instance()->sendGameEvent(kObjectCreateEvent);
    // A town hall sends both events, the general one first.
    if (m_tbObject->getType() == TbObject::TOWN_HALL) AdjustCaller::Instance()->sendGameEvent(kTownHallCreateEvent);
}

void MapObject::doCommObjectPoll() {
    if (!m_tbObject) return;
    const int type = m_tbObject->getType();
    if (isDecoType(m_tbObject)) {
        doCommDecoPoll();
    } else if (type != TbObject::TOY_BOX && type != TbObject::TOWN_HALL) {
        sendRecord(this, &Comm::tbObjectPoll);
    }
    TDManager::instance()->trackMapObjectPlace(m_tbObject->getId(), m_tbObject->getTypeName(), m_tilePos, m_flipped);
    TDManager::instance()->setSuperProperties(kBuildingsProperty);
}

// Storing needs only the two ids, not the whole record. The laboratory, toy box and town hall send
// nothing, though the super properties are still refreshed.
void MapObject::doCommObjectKeep() {
    if (!m_tbObject) return;
    const int type = m_tbObject->getType();
    if (isDecoType(m_tbObject)) {
        doCommDecoKeep();
    } else if (type != TbObject::TOY_LABORATORY && type != TbObject::TOY_BOX && type != TbObject::TOWN_HALL) {
        Comm::instance()->tbObjectKeep(m_clientActionId, m_tbObject->getId());
    }
    TDManager::instance()->setSuperProperties(kBuildingsProperty);
}

// No type is left out here, unlike in the poll and keep requests. Position and flip are read from
// the members, so they must already hold the new place.
void MapObject::doCommObjectMove() {
    if (!m_tbObject) return;
    if (isDecoType(m_tbObject)) {
        doCommDecoMove();
    } else {
        Json::Value body = moveBody(m_clientActionId, m_tbObject->getId(), m_tilePos, m_flipped);
        Comm::instance()->tbObjectMove(body);
    }
    TDManager::instance()->trackMapObjectPlace(m_tbObject->getId(), m_tbObject->getTypeName(), m_tilePos, m_flipped);
}

void MapObject::doCommDecoMake() {
    // The type is tested again because objectPurchased calls this directly, without going through
    // doCommObjectMake.
    if (!m_tbObject || !isDecoType(m_tbObject)) return;
    sendRecord(this, &Comm::tbObjectDecoMake);
}

void MapObject::doCommDecoMove() {
    if (!m_tbObject || !isDecoType(m_tbObject)) return;
    Json::Value body = moveBody(m_clientActionId, m_tbObject->getId(), m_tilePos, m_flipped);
    Comm::instance()->tbObjectDecoMove(body);
}

void MapObject::doCommDecoPoll() {
    if (!m_tbObject || !isDecoType(m_tbObject)) return;
    sendRecord(this, &Comm::tbObjectDecoPoll);
}

void MapObject::doCommDecoKeep() {
    if (!m_tbObject || !isDecoType(m_tbObject)) return;
    Comm::instance()->tbObjectDecoKeep(m_clientActionId, m_tbObject->getId());
}

// --- prices ----------------------------------------------------------------------------------------------

bool MapObject::isEnoughPrices() {
    // Stops at the first currency that falls short and offers to buy the missing amount. Nothing
    // is charged here; an object with no currency price counts as affordable.
    if (!m_tbObject) return false;
    ObjectDiscountEvent* discount = EventMgr::instance()->getObjectDiscountEvent(m_tbObject->getId());
    for (const Price& price : m_tbObject->getObjectPrices()) {
        if (price.type != kCurrencyPrice) continue;
        const auto currency = static_cast<CURRENCY_TYPE>(price.typeId);
        // A price of 500 against a balance of 320 leaves 180 to buy. A balance of 500 or more
        // gives zero or less, which passes.
        const int shortfall = priceOf(price, discount) - InventoryMgr::instance()->getCurrency(currency);
        if (shortfall >= 1) {
            if (StageTown* stage = StageTown::instance()) stage->openBuyCurrencyUI(currency, shortfall);
            // The answer is false even without a town stage; only the offer to buy is dropped
            // then.
            return false;
        }
    }
    return true;
}

// Every currency price that isEnoughPrices checked is charged, each with its own cost shown.
void MapObject::showPriceInput() {
    // Charges without testing the balance, so isEnoughPrices has to have passed before.
    if (!m_tbObject) return;
    ObjectDiscountEvent* discount = EventMgr::instance()->getObjectDiscountEvent(m_tbObject->getId());
    InventoryMgr* inventory = InventoryMgr::instance();
    StageTown* stage = StageTown::instance();
    for (const Price& price : m_tbObject->getObjectPrices()) {
        if (price.type != kCurrencyPrice) continue;
        const auto currency = static_cast<CURRENCY_TYPE>(price.typeId);
        const int amount = priceOf(price, discount);
        // The amount is positive in the price and in the tracked change, negative for the
        // inventory and the display: a cost of 300 is added as -300 and tracked as 300.
        inventory->addCurrency(currency, -amount, 0);
        TDManager::ResourceChangeInfo change;
        change.itemId = CommonUtil::replaceCurrencyType2Str(currency);
        change.changeNum = amount;
        // Read after the charge, so that it is the balance left over.
        change.afterNum = inventory->getCurrency(currency);
        TDManager::instance()->trackResourceChange(1, TDManager::REASON_BUILDING_PURCHASE, {change});
        if (stage) {
            stage->refreshHUD(false);
            stage->showInput(getOutputPos(), currency, -amount, 0.f);
        }
    }
}

void MapObject::objectPurchased(bool ok) {
    if (!m_tbObject) return;
    // Holds a reference for the whole call, so the object outlives the callbacks run below even if
    // one of them releases it.
    engine::RefPtr<MapObject> self(this);
    if (!ok) {
        // Must come before runAction, or it would also stop the queued removal.
        stopAllActions();
        // Off the map on the next action step, not inside the caller's flow.
        runAction(engine::Sequence::create(engine::CallFunc::create([this]() { removeFromMap(); }), nullptr));
        if (StageTown* stage = StageTown::instance()) stage->resetFocusedLayer();
        EnvMgr::instance()->decreaseClientActionId();
        // Drops the action waiting for the end of the move, as the purchase it belonged to did not
        // happen.
        setActionAfterMove(nullptr);
        return;
    }
    // Set before the make request, which writes this time into its body.
    m_regTime = EnvMgr::instance()->getCurrentTime();
    if (m_tbObject->getType() == TbObject::DECORATION) {
        doCommDecoMake();
    } else {
        doCommObjectMake();
    }
    showPriceInput();
    InventoryMgr::instance()->adjustObjectCount(m_tbObject->getId(), m_level, m_slotCount, 1, 0, 0);
    // showPriceInput refreshed the HUD for the currencies only; this one comes after the object
    // count has changed too, and also covers an object that cost nothing.
    if (StageTown* stage = StageTown::instance()) stage->refreshHUD(false);
    resetMovable();
    runAfterMoveOnce();
    onCreated();
    doNextAni();
}
