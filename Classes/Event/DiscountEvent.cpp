/*
 * Reads discount events from JSON and works out reduced prices. Both event kinds share one parser
 * and differ only in the member names they pass and the id they fill. The price is looked up in
 * the static tables at each call, then reduced by the rate stored under key 0.
 */
#include "Event/DiscountEvent.h"

#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

bool DiscountEvent::setDiscountInfo(const Json::Value& entry, const char* idKey, const char* tableKey, int32_t& id) {
    if (!EventInfo::setInfo(entry)) return false;
    for (const Json::Value& detail : elements(entry, "event_detail")) {
        const Json::Value& condition = SafeJson::member(detail, "condition");
        // Each element writes the id, so the last one's stands, while the discounts of all
        // elements gather in one list.
        id = SafeJson::getInt(condition, idKey);
        const Json::Value& table = SafeJson::member(condition, tableKey);
        if (!table.isObject()) continue;
        for (const std::string& name : table.getMemberNames()) {
            int64_t key = 0;
            // Parsed in 64 bits and range-checked before the cast: 2147483648 is skipped here
            // instead of turning into another key.
            if (!SafeJson::parseDecimal(name, key) || key < INT32_MIN || key > INT32_MAX) {
                GameLog::info("discount key '%s' of event %d is not a number.", name.c_str(), event_id);
                continue;
            }
            discounts.emplace_back(static_cast<int32_t>(key), SafeJson::getInt(table, name.c_str()));
        }
    }
    return true;
}

bool ItemDiscountEvent::setInfo(const Json::Value& entry) {
    return setDiscountInfo(entry, "item_id", "item_discount", item_id);
}

bool ObjectDiscountEvent::setInfo(const Json::Value& entry) {
    return setDiscountInfo(entry, "object_id", "object_discount", object_id);
}

int DiscountEvent::getDiscountRate() const {
    for (const auto& discount : discounts) {
        // With several entries under key 0, the first in the list counts.
        if (discount.first == 0) return discount.second;
    }
    return 0;
}

int DiscountEvent::calcDiscountPrice(int price) const {
    // Worked in double, so a large price cannot overflow in the product. A price of 250 at rate 15
    // gives 212.5, cut to 212.
    return static_cast<int>(static_cast<double>(price) * (100.0 - getDiscountRate()) / 100.0);
}

int ItemDiscountEvent::getDiscountPrice() const {
    const TbItem* item = DataMgr::instance()->getTbItem(item_id);
    if (!item) {
        GAME_FAILED_CHECK("item is null.");
        return -1;
    }
    return calcDiscountPrice(item->getCurrencyValue());
}

int ObjectDiscountEvent::getDiscountPrice() const {
    const TbObject* object = DataMgr::instance()->getTbObject(object_id);
    if (!object) {
        GAME_FAILED_CHECK("object is null.");
        return -1;
    }
    int price = 0;
    for (const Price& entry : object->getObjectPrices()) {
        // No break, so the last price of type 1 wins; with none the result is 0, distinct from the
        // -1 of an unknown object.
        if (entry.type == 1) price = entry.value;
    }
    return calcDiscountPrice(price);
}
