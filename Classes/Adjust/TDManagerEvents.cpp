// The analytics events that carry properties.
#include "Adjust/TDManager.h"

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "Util/TimeUtil.h"
#include "platform/sdk/analytics/TDAnalytics.h"

using thinkingdata::TDAnalytics;
using thinkingdata::TDJSONObject;

namespace {

// The create, place and obstacle events nest this object, so a tile has the same x and y keys in
// all three. The casts hand setNumber a double whatever number type the vector stores.
TDJSONObject tilePosition(const engine::Vec2& tile) {
    TDJSONObject position;
    position.setNumber("x", static_cast<double>(tile.x));
    position.setNumber("y", static_cast<double>(tile.y));
    return position;
}

// The three order events start from these seven keys, so init_order, payment and payment_fail can
// be matched by order_id as long as the caller passes the same ids. A key added here appears in
// all three.
TDJSONObject orderProperties(const TDManager::OrderInfo& order) {
    TDJSONObject properties;
    properties.setString("order_id", order.orderId);
    properties.setString("payment_id", order.paymentId);
    properties.setNumber("payment_amount", order.amount);
    properties.setString("currency_type", order.currencyType);
    properties.setString("payment_name", order.paymentName);
    properties.setString("payment_type", order.paymentType);
    properties.setNumber("payment_num", order.paymentNum);
    return properties;
}

// Base of the apply, add, delete and gift events; callers add their own keys to the returned
// object before tracking it. trackVisitTown does not use it, because its id goes out as social_id.
TDJSONObject friendProperties(int64_t friendId) {
    TDJSONObject properties;
    properties.setNumber("friend_id", friendId);
    return properties;
}

// Base of the open, place, upgrade and slot events. trackMapObjectCreate writes the same two keys
// itself, so a renamed key has to be changed there too.
TDJSONObject buildProperties(int32_t buildId, const std::string& buildType) {
    TDJSONObject properties;
    properties.setNumber("build_id", buildId);
    properties.setString("build_type", buildType);
    return properties;
}

// Durations go as date-times counted from 1970, the form the data team reads.
void setCompletion(TDJSONObject& properties, int64_t duration, bool instant) {
    properties.setDateTime("real_time", TimeUtil::toTDString(duration));
    // The end moment is not a parameter: it is read from the game clock during this call. Track
    // the event when the work finishes, since a delayed call would report a later completion.
    properties.setDateTime("completed_time", TimeUtil::toTDString(EnvMgr::instance()->getCurrentTime()));
    properties.setBool("instant_completed", instant);
}

// Gives two entries in argument order, whatever they hold: an input whose toy was missing still
// takes its place in the list, so the start and end events have the same shape.
std::vector<TDJSONObject> combieList(const TDManager::CombieInfo& first, const TDManager::CombieInfo& second) {
    std::vector<TDJSONObject> list;
    // Looping over pointers avoids copying the two structs and their strings, which a braced list
    // of the values themselves would do.
    for (const TDManager::CombieInfo* input : {&first, &second}) {
        TDJSONObject toy;
        toy.setNumber("combie_info_index", input->index);
        toy.setNumber("combie_info_toy_id", input->toyId);
        toy.setString("combie_info_toy_name", input->toyName);
        toy.setNumber("combie_info_toy_level", input->toyLevel);
        toy.setString("combie_info_toy_rating", input->toyRating);
        list.push_back(toy);
    }
    return list;
}

// For events with a single property. Event and key are both plain C strings, so swapping them
// still compiles: the event name comes first. The type of the value picks the overload, and with
// it setNumber or setString.
void setOne(const char* event, const char* key, int32_t value) {
    TDJSONObject properties;
    properties.setNumber(key, value);
    TDAnalytics::track(event, properties);
}

void setOne(const char* event, const char* key, const std::string& value) {
    TDJSONObject properties;
    properties.setString(key, value);
    TDAnalytics::track(event, properties);
}

}  // namespace

void TDManager::trackRegister(const std::string& registerType) { setOne("te_register", "register_type", registerType); }

void TDManager::trackReadMail(const std::string& subject, const std::string& content, int64_t sendTime) {
    TDJSONObject properties;
    properties.setString("email_subject", subject);
    properties.setString("email_content", content);
    properties.setDateTime("send_time", TimeUtil::toTDString(sendTime));
    TDAnalytics::track("te_read_mail", properties);
}

void TDManager::trackNoticeRead(const std::string& noticeId, int64_t noticeDate, const std::string& noticeType,
                                const std::string& title, const std::string& content) {
    TDJSONObject properties;
    properties.setString("notice_id", noticeId);
    properties.setDateTime("notice_date", TimeUtil::toTDString(noticeDate));
    properties.setString("notice_type", noticeType);
    properties.setString("notice_title", title);
    // The limit counts bytes, not characters, and the cut falls on a character boundary so that
    // Korean text stays valid UTF-8. With a limit of 10 and three-byte characters, 9 bytes would
    // be kept. The title is sent whole.
    properties.setString("notice_content", cutAtCharacter(content, kNoticeContentLimit));
    TDAnalytics::track("te_notice_view", properties);
}

void TDManager::trackInitOrder(const OrderInfo& order) { TDAnalytics::track("init_order", orderProperties(order)); }

void TDManager::trackPayment(const OrderInfo& order) { TDAnalytics::track("payment", orderProperties(order)); }

void TDManager::trackPaymentFail(const OrderInfo& order, const std::string& failReason) {
    // Starts from the same properties as the other two order events, so a failure differs from a
    // payment by its event name and this added reason.
    TDJSONObject properties = orderProperties(order);
    properties.setString("fail_reason", failReason);
    TDAnalytics::track("payment_fail", properties);
}

void TDManager::trackOpenShop(std::string inflowPath) { setOne("open_shop", "inflow_path", inflowPath); }

// Sends one event for the whole list, with a single reason for all its entries. An empty list is
// still sent, which is why TDManagerHelper::trackRewardGet returns early when it has nothing to
// report. Amounts go out as given; gain or spend is told by the event name. A spend of 30 that
// leaves 70 is a resource_cost with change_num 30 and after_num 70.
void TDManager::trackResourceChange(int type, ResourceReason reason, const std::vector<ResourceChangeInfo>& entries) {
    // Other types are dropped without a log. This check also lets the choice of event name at the
    // end treat whatever is not RESOURCE_GET as a cost.
    if (type != RESOURCE_GET && type != RESOURCE_COST) return;
    std::vector<TDJSONObject> resources;
    for (const ResourceChangeInfo& entry : entries) {
        TDJSONObject resource;
        // Despite the key, this is text: TDManagerHelper fills it with a currency string, an item
        // name or an object name, not a table id.
        resource.setString("item_id", entry.itemId);
        resource.setNumber("change_num", entry.changeNum);
        resource.setNumber("after_num", entry.afterNum);
        resources.push_back(resource);
    }
    TDJSONObject properties;
    // A reason outside the table does not stop the event; ToReasonString turns it into "Unknown".
    properties.setString("change_reason", ToReasonString(reason));
    properties.setList("resource_info", resources);
    TDAnalytics::track(type == RESOURCE_GET ? "resource_get" : "resource_cost", properties);
}

// The key item_id occurs at two levels: at the top it is the gacha bought, inside reward_item_info
// it is a prize. Prizes are listed one by one as passed, so duplicates stay separate entries.
void TDManager::trackGachaPurchase(int32_t gachaId, const std::vector<RewardInfo>& prizes, bool isRetry) {
    std::vector<TDJSONObject> rewards;
    for (const RewardInfo& prize : prizes) {
        TDJSONObject reward;
        reward.setNumber("item_id", prize.id);
        reward.setNumber("item_num", prize.count);
        reward.setString("item_name", prize.name);
        rewards.push_back(reward);
    }
    TDJSONObject properties;
    properties.setNumber("item_id", gachaId);
    properties.setList("reward_item_info", rewards);
    properties.setBool("is_retry", isRetry);
    TDAnalytics::track("te_gacha_purchase", properties);
}

// The count is not part of the event; the shop id is always 0.
void TDManager::trackToyBallBuy(int32_t itemId, const std::string& itemType, const std::string& itemName, int32_t,
                                int32_t price) {
    TDJSONObject properties;
    properties.setNumber("shop_id", 0);
    properties.setNumber("item_id", itemId);
    properties.setString("item_type", itemType);
    properties.setString("item_name", itemName);
    properties.setNumber("item_price", price);
    // Read from the manager's state at send time, not passed in, so it must be set before this
    // call. trackToyBallOpenStart, trackMapObjectCreate and trackMapObjectPlace read the same
    // member under other keys.
    properties.setString("inflow_path", _preCalledClassName);
    TDAnalytics::track("te_toyball_buy", properties);
}

void TDManager::trackItemSell(int32_t itemId, const std::string& itemType, const std::string& sellPosition) {
    TDJSONObject properties;
    properties.setNumber("item_id", itemId);
    properties.setString("item_type", itemType);
    properties.setString("item_sell_position", sellPosition);
    TDAnalytics::track("te_item_sell", properties);
}

void TDManager::trackAddArchive(int32_t itemId, const std::string& itemType, const std::string& itemName,
                                int32_t itemLevel) {
    TDJSONObject properties;
    properties.setNumber("item_id", itemId);
    properties.setString("item_type", itemType);
    properties.setString("item_name", itemName);
    properties.setNumber("item_level", itemLevel);
    TDAnalytics::track("te_add_archive", properties);
}

void TDManager::trackTutorialComplete(int32_t step) { setOne("te_tutorial_complete", "tutorial_step", step); }

void TDManager::trackToyLevelup(int32_t level) { setOne("te_toy_levelup", "level", level); }

// The event name speaks of a completed quest, while the method is named after the reward. Use the
// event string, not the method name, when matching this call to the collected data.
void TDManager::trackMissionReward(const std::string& taskType, int32_t questId, const std::string& questName) {
    TDJSONObject properties;
    properties.setString("task_type", taskType);
    properties.setNumber("quest_id", questId);
    properties.setString("quest_name", questName);
    TDAnalytics::track("te_quest_complete", properties);
}

void TDManager::trackToyCollectionReward(int32_t setbookId) { setOne("te_toy_collection", "setbook_id", setbookId); }

// Goes out as te_activity_attend. The completion rate is passed through without a range check, so
// its scale is up to the caller.
void TDManager::trackEventReward(const std::string& activityType, int32_t activityId, int32_t completeRate) {
    TDJSONObject properties;
    properties.setString("activity_type", activityType);
    properties.setNumber("activity_id", activityId);
    properties.setNumber("complete_rate", completeRate);
    TDAnalytics::track("te_activity_attend", properties);
}

void TDManager::trackApplyFriend(int64_t friendId, const std::string& applyType) {
    TDJSONObject properties = friendProperties(friendId);
    properties.setString("apply_friend_type", applyType);
    TDAnalytics::track("te_apply_friend", properties);
}

// Uses the same apply_friend_type key as trackApplyFriend, so requests and added friends can be
// broken down by the same property.
void TDManager::trackAddFriend(int64_t friendId, const std::string& applyType) {
    TDJSONObject properties = friendProperties(friendId);
    properties.setString("apply_friend_type", applyType);
    TDAnalytics::track("te_add_friend", properties);
}

void TDManager::trackDeleteFriend(int64_t friendId) { TDAnalytics::track("te_delete_friend", friendProperties(friendId)); }

// Has the same properties as trackReceiveGift; the event name alone tells the direction, and
// friend_id is the other player in both.
void TDManager::trackGiveGift(int64_t friendId, int32_t giftId) {
    TDJSONObject properties = friendProperties(friendId);
    properties.setNumber("gift_id", giftId);
    TDAnalytics::track("te_give_gift", properties);
}

void TDManager::trackReceiveGift(int64_t friendId, int32_t giftId) {
    TDJSONObject properties = friendProperties(friendId);
    properties.setNumber("gift_id", giftId);
    TDAnalytics::track("te_receive_gift", properties);
}

void TDManager::trackVisitTown(int64_t socialId, const std::string& visitType) {
    TDJSONObject properties;
    properties.setNumber("social_id", socialId);
    properties.setString("visit_friend_type", visitType);
    TDAnalytics::track("te_visit_town", properties);
}

// The rating is a number here, as in trackToyBallOpenEnd and trackToyBallPlace, whereas the combie
// events send a grade name as text. The start type comes from _preCalledClassName, which must be
// set beforehand.
void TDManager::trackToyBallOpenStart(int32_t toyId, const std::string& toyName, int32_t rating) {
    TDJSONObject properties;
    properties.setNumber("toy_id", toyId);
    properties.setString("toy_name", toyName);
    properties.setNumber("toy_rating", rating);
    properties.setString("toyball_satrt_type", _preCalledClassName);
    TDAnalytics::track("te_toyball_open_start", properties);
}

// Carries no toy name, so it is tied to the start event by toy_id. The elapsed time becomes
// real_time in setCompletion, which also stamps the current time.
void TDManager::trackToyBallOpenEnd(int32_t toyId, int32_t rating, int64_t elapsed, bool instant) {
    TDJSONObject properties;
    properties.setNumber("toy_id", toyId);
    properties.setNumber("toy_rating", rating);
    setCompletion(properties, elapsed, instant);
    TDAnalytics::track("te_toyball_open_end", properties);
}

// The toy's own fields are nested in build_place_info, apart from the building's id. The placement
// path is an argument here, while trackMapObjectPlace takes its path from _preCalledClassName.
void TDManager::trackToyBallPlace(int32_t buildId, int32_t toyId, const std::string& toyName, int32_t level,
                                  int32_t rating, const std::string& path) {
    TDJSONObject toy;
    toy.setNumber("toy_id", toyId);
    toy.setString("toy_name", toyName);
    toy.setNumber("toy_level", level);
    toy.setNumber("toy_rating", rating);
    TDJSONObject properties;
    properties.setNumber("build_id", buildId);
    properties.setJsonObject("build_place_info", toy);
    properties.setString("placement_path", path);
    TDAnalytics::track("te_toy_place", properties);
}

// Price, discount flag and rate are sent side by side as given; nothing is computed from them, so
// the caller decides whether the price already includes the discount.
void TDManager::trackMapObjectCreate(int32_t buildId, const std::string& buildType, int32_t price, bool isDiscount,
                                     int32_t discountRate, bool flipped, const engine::Vec2& tile) {
    TDJSONObject properties;
    properties.setNumber("shop_id", 0);
    properties.setNumber("build_id", buildId);
    properties.setString("build_type", buildType);
    properties.setNumber("build_price", price);
    properties.setBool("is_discount", isDiscount);
    properties.setNumber("discount_rate", discountRate);
    properties.setString("construction_method", _preCalledClassName);
    properties.setJsonObject("placement_position", tilePosition(tile));
    // The flip goes out as a boolean in this event and in trackMapObjectPlace, but as 1 or 0 under
    // "direction" in the login snapshot.
    properties.setBool("placement_direction", flipped);
    TDAnalytics::track("te_build_constructed", properties);
}

// Call it when the building opens, because setCompletion takes the completion time from the clock.
// A building finished early is marked by the instant flag.
void TDManager::trackMapObjectOpen(int32_t buildId, const std::string& buildType, int64_t duration, bool instant) {
    TDJSONObject properties = buildProperties(buildId, buildType);
    setCompletion(properties, duration, instant);
    TDAnalytics::track("te_bulid_completed", properties);
}

void TDManager::trackMapObjectPlace(int32_t buildId, const std::string& buildType, const engine::Vec2& tile,
                                    bool flipped) {
    TDJSONObject properties = buildProperties(buildId, buildType);
    properties.setJsonObject("placement_position", tilePosition(tile));
    properties.setBool("placement_direction", flipped);
    properties.setString("placement_path", _preCalledClassName);
    TDAnalytics::track("te_build_place", properties);
}

// Both levels come from the caller and are not compared, so read the old level before the upgrade
// is applied; afterwards the two would be equal.
void TDManager::trackMapObjectUpgrade(int32_t buildId, const std::string& buildType, int32_t beforeLevel,
                                      int32_t afterLevel, int64_t duration, bool instant) {
    TDJSONObject properties = buildProperties(buildId, buildType);
    properties.setNumber("build_before_level", beforeLevel);
    properties.setNumber("build_after_level", afterLevel);
    setCompletion(properties, duration, instant);
    TDAnalytics::track("te_build_upgrade", properties);
}

// Describes the purchase but not the balance left. The matching resource_cost event is not sent
// from here and needs its own trackResourceChange call.
void TDManager::trackMapObjectSlotExpand(int32_t buildId, const std::string& buildType, const std::string& buildName,
                                         int32_t slotIndex, int32_t maxSlots, const std::string& currency,
                                         int32_t amount) {
    TDJSONObject properties = buildProperties(buildId, buildType);
    properties.setString("build_name", buildName);
    properties.setNumber("slot_index", slotIndex);
    properties.setNumber("max_slots", maxSlots);
    properties.setString("currency_used", currency);
    properties.setNumber("currency_amount", amount);
    TDAnalytics::track("te_build_slot_upgrade", properties);
}

// The cost here is a plain property of the event. As with the slot purchase, no resource event
// follows from this call.
void TDManager::trackObstacleRemove(int32_t obstacleId, const std::string& obstacleType, int32_t cost,
                                    const engine::Vec2& tile) {
    TDJSONObject properties;
    properties.setNumber("obstacle_id", obstacleId);
    properties.setString("obstacle_type", obstacleType);
    properties.setNumber("removal_cost", cost);
    properties.setJsonObject("cleared_position", tilePosition(tile));
    TDAnalytics::track("te_area_cleared", properties);
}

// Fills the struct in stages and stops at the first thing missing. Without a toy only the index is
// set; without a table record the id and level are set but not the name and rating. Fields not
// reached keep their earlier values, so use a fresh struct for each input rather than refilling
// one.
void TDManager::CombieInfo::setInfo(const Toy* toy, int32_t slotIndex) {
    index = slotIndex;
    if (!toy) return;
    toyId = toy->getId();
    toyLevel = toy->getLevel();
    const TbToy* record = DataMgr::instance()->getTbToy(toyId);
    if (!record) return;
    toyName = STR::getToyNameText(toyId);
    toyRating = record->getGradeName();
}

void TDManager::trackToyLabCombieStart(bool isRepeat, const CombieInfo& first, const CombieInfo& second) {
    TDJSONObject properties;
    properties.setBool("is_combie_repeat", isRepeat);
    properties.setList("combie_info", combieList(first, second));
    TDAnalytics::track("te_toylab_combie_start", properties);
}

// The inputs are sent again with the end event, so it can be read without looking up its start.
// Keep both CombieInfo values until the combination finishes.
void TDManager::trackToyLabCombieEnd(int64_t duration, bool instant, const CombieInfo& first,
                                     const CombieInfo& second) {
    TDJSONObject properties;
    properties.setDateTime("completed_time", TimeUtil::toTDString(duration));
    properties.setBool("instant_completed", instant);
    properties.setList("combie_info", combieList(first, second));
    TDAnalytics::track("te_toylab_combie_end", properties);
}
