/*
 * Reads the tiers, days or toys of four event kinds from their entries and lays the player's
 * progress over them. setInfo has to come first, since invitation and login stamp progress is
 * worked out against the definition it fills. While a claim is unanswered, server data may add to
 * what counts as received but not take it back; once it is answered, the server's values are taken
 * as they come.
 */
#include "Event/EventRecords.h"

#include <algorithm>
#include <ctime>

#include "Frame/SafeJson.h"
#include "Util/TimeUtil.h"

bool InviteFriendEvent::setInfo(const Json::Value& entry) {
    if (!EventInfo::setInfo(entry)) return false;
    // Makes a second setInfo replace the tiers instead of doubling them.
    reward_tiers.clear();
    for (const Json::Value& detail : elements(entry, "event_detail")) {
        const Json::Value& reward = SafeJson::member(detail, "reward");
        Reward tier;
        tier.type = SafeJson::getString(reward, "type");
        tier.id = SafeJson::getInt(reward, "id");
        tier.value = SafeJson::getInt(reward, "value");
        reward_tiers.emplace_back(SafeJson::getInt(SafeJson::member(detail, "condition"), "count"), tier);
    }
    // highestTierMet stops at the first need not met, so the tiers must ascend. Equal needs keep
    // the data's order.
    std::stable_sort(reward_tiers.begin(), reward_tiers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
}

void InviteFriendEvent::setUserData(const Json::Value& eventValue) {
    count = SafeJson::getInt(eventValue, "count");
    const int32_t rewardCount = SafeJson::getInt(eventValue, "reward_count");
    const auto highestTierMet = [this](int32_t reachedCount) {
        int32_t index = -1;
        for (std::size_t tier = 0; tier < reward_tiers.size() && reward_tiers[tier].first <= reachedCount; ++tier) {
            index = static_cast<int32_t>(tier);
        }
        return index;
    };
    // Without tiers only count is updated, and both indices stay as they were.
    if (reward_tiers.empty()) return;
    // With needs 1, 3 and 5, a count of 4 gives reached_index 1, and a reward_count of 1 gives
    // rewarded_index 0.
    reached_index = highestTierMet(count);
    const int32_t serverRewarded = highestTierMet(rewardCount);
    // If the device stands at 1 and the server says 0, the index stays 1 while a claim is
    // unanswered and drops to 0 otherwise.
    rewarded_index = hasUnansweredClaim() ? std::max(rewarded_index, serverRewarded) : serverRewarded;
}

bool LoginStampEvent::setInfo(const Json::Value& entry) {
    if (!EventInfo::setInfo(entry)) return false;
    skin_img = SafeJson::getString(entry, "skin_img");
    for (const Json::Value& detail : elements(entry, "event_detail")) {
        const Json::Value& condition = SafeJson::member(detail, "condition");
        login_cnt = SafeJson::getInt(condition, "login_cnt");
        level = SafeJson::getInt(condition, "level");
        for (const Json::Value& day : elements(SafeJson::member(detail, "reward"), "event_reward_list")) {
            LoginStampReward stamp;
            stamp.reward = productReward(day);
            stamp.id = SafeJson::getInt(day, "id");
            stamp.eventid = SafeJson::getInt(day, "eventid");
            rewards.push_back(stamp);
        }
    }
    // updateStatus takes the first unearned day in list order, so the days must stand in order of
    // id.
    std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return true;
}

void LoginStampEvent::setClaimed(const Json::Value& eventValue) {
    const Json::Value& days = SafeJson::member(eventValue, "currency_login");
    for (LoginStampReward& day : rewards) {
        const Json::Value& flags = SafeJson::member(days, std::to_string(day.id).c_str());
        // The key is the id as text, "3" for day 3. A day the server does not mention keeps its
        // flags.
        if (!flags.isObject()) continue;
        day.is_reward = SafeJson::getBool(flags, "is_reward");
        // The right side still reads the old is_get, the one a pending claim may have set.
        day.is_get = SafeJson::getBool(flags, "is_get") || (hasUnansweredClaim() && day.is_get);
        if (day.is_reward && !day.is_get) claimable = true;
    }
}

namespace {

// Midnight UTC of the whole text read with the pattern, false when it does not parse.
bool readDate(const std::string& text, const char* pattern, int64_t& out) {
    // Zeroed because strptime fills only the fields the pattern names; the time of day stays at
    // midnight.
    std::tm date{};
    const char* end = strptime(text.c_str(), pattern, &date);
    // Text left over after the pattern is a failure, which is what lets the caller try the other
    // pattern.
    if (!end || *end != '\0') return false;
    out = static_cast<int64_t>(timegm(&date));
    return true;
}

// A date may carry a two- or a four-digit year.
bool readDate(const Json::Value& object, const char* key, int64_t& out) {
    const std::string text = SafeJson::getString(object, key);
    // The two-digit pattern must be tried first: "%Y" would also accept "24" and read it as the
    // year 24. A four-digit year fails "%y" at its third digit, where a dash is expected, and
    // falls through.
    return readDate(text, "%y-%m-%d", out) || readDate(text, "%Y-%m-%d", out);
}

constexpr int64_t kDaySeconds = 24 * 60 * 60;

}  // namespace

void LoginStampEvent::setResetDate(const Json::Value& resetValue) {
    if (resetValue.empty()) return;
    // Cleared before parsing, so dates that do not parse leave no old text behind. An empty value
    // has returned above and keeps the old text.
    reset_text.clear();
    int64_t today = 0;
    int64_t reset = 0;
    if (!readDate(resetValue, "today_date", today) || !readDate(resetValue, "next_reset_date", reset)) return;
    // Keeps the difference positive: today equal to the reset day counts as one full day, 86400
    // seconds. From the 8th to the 10th gives 172800.
    if (today >= reset) today = reset - kDaySeconds;
    reset_text = TimeUtil::toLimitString(static_cast<int>(reset - today), false);
}

bool SettlementEvent::setInfo(const Json::Value& entry) {
    if (!EventInfo::setInfo(entry)) return false;
    for (const Json::Value& detail : elements(entry, "event_detail")) {
        const Json::Value& condition = SafeJson::member(detail, "condition");
        level = SafeJson::getInt(condition, "level");
        toy_id = SafeJson::getInt(condition, "toy_id");
        ranking_factor = SafeJson::getInt(condition, "ranking_factor");
        for (const Json::Value& tier : elements(SafeJson::member(detail, "reward"), "event_reward_list")) {
            // The entry's "id" serves as the count needed for the tier, which getNeedCntFromIdx
            // hands out.
            reward_tiers.emplace_back(SafeJson::getInt(tier, "id"), productReward(tier));
        }
    }
    return true;
}

bool ToySetEvent::setInfo(const Json::Value& entry) {
    if (!EventInfo::setInfo(entry)) return false;
    for (const Json::Value& detail : elements(entry, "event_detail")) {
        const Json::Value& condition = SafeJson::member(detail, "condition");
        level = SafeJson::getInt(condition, "level");
        // Slots and keys are paired by position, so both arrays must keep the same order.
        int32_t* const slots[] = {&toy_id_1, &toy_id_2, &toy_id_3, &toy_id_4, &toy_id_5};
        const char* const keys[] = {"toy_id_1", "toy_id_2", "toy_id_3", "toy_id_4", "toy_id_5"};
        for (int slot = 0; slot < 5; ++slot) {
            *slots[slot] = SafeJson::getInt(condition, keys[slot]);
            // Slots of 11, 0 and 13 give toy_ids {11, 13}, so a position in toy_ids is not a slot
            // number.
            if (*slots[slot] != 0) toy_ids.push_back(*slots[slot]);
        }
        for (const Json::Value& reward : elements(SafeJson::member(detail, "reward"), "event_reward_list")) {
            rewards.push_back(productReward(reward));
        }
    }
    return true;
}

// The tiers are the event's definition, not the player's data: they stay for the next user data.
void InviteFriendEvent::userDataReset() {
    clearData();
    // With no claim pending, the next setUserData takes the server's rewarded tier even if it is
    // lower.
    unanswered_claims = 0;
    count = 0;
    reached_index = -1;
    rewarded_index = -1;
}

void LoginStampEvent::updateStatus() {
    const auto unearned = std::find_if(rewards.begin(), rewards.end(), [](const auto& day) { return !day.is_reward; });
    // With days 1 and 2 earned, day 3 becomes earned; when every day is earned nothing changes.
    if (unearned != rewards.end()) unearned->is_reward = true;
}

void SettlementEvent::setUserData(const Json::Value& eventValue) {
    setProgress(SafeJson::getInt(eventValue, "count"), SafeJson::getInt(eventValue, "reward_count"));
}

void SettlementEvent::setProgress(int32_t placed, int32_t paidOut) {
    count = placed;
    // With 10 stored and 5 reported, 10 stays while a claim is unanswered and 5 is taken
    // otherwise. count is taken as reported in both cases.
    reward_count = hasUnansweredClaim() ? std::max(reward_count, paidOut) : paidOut;
}

const Reward* SettlementEvent::getRewardInfoFromIdx(std::size_t index) const {
    return index < reward_tiers.size() ? &reward_tiers[index].second : nullptr;
}

int32_t SettlementEvent::getNeedCntFromIdx(std::size_t index) const {
    return index < reward_tiers.size() ? reward_tiers[index].first : -1;
}

bool SettlementEvent::isYetReward() const {
    for (std::size_t tier = 0; tier < reward_tiers.size(); ++tier) {
        const int32_t need = getNeedCntFromIdx(tier);
        // With needs 5, 10 and 20, count 12 and reward_count 5, the tier at 10 is waiting; at
        // reward_count 10 none is. Every tier is tested, so their order does not matter.
        if (reward_count < need && need <= count) return true;
    }
    return false;
}

void ToySetEvent::setUserData(const Json::Value& eventValue) {
    if (eventValue.empty()) return;
    toy_get_info.clear();
    // Must be read before the next line overwrites is_received_reward.
    const bool claimed = hasUnansweredClaim() && is_received_reward;
    is_received_reward = SafeJson::getBool(eventValue, "is_received_reward") || claimed;
    for (const Json::Value& toy : elements(eventValue, "toy_get_info")) {
        toy_get_info.emplace_back(SafeJson::getInt(toy, "toy_id"), SafeJson::getBool(toy, "is_get"));
    }
}

// A set the server lists no toys of is nothing to claim yet.
bool ToySetEvent::isYetReward() const {
    // all_of is true for an empty list, so the empty case has to be ruled out first.
    if (is_received_reward || toy_get_info.empty()) return false;
    return std::all_of(toy_get_info.begin(), toy_get_info.end(), [](const auto& toy) { return toy.second; });
}
