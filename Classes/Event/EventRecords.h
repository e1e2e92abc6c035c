#pragma once
// The timed events with player progress: friend invitations, login stamps, settlements and toy sets. Each
// reads its definition from the "event_detail" array of its entry, whose scalar fields take the last
// element's values and whose lists collect over all elements. The progress fields start neutral and
// belong to the server's user-event data.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Event/EventInfo.h"

// "FRIEND_INVITE": rewards at invitation counts.
class InviteFriendEvent : public EventInfo {
public:
    // Tiers ascending by need.
    bool setInfo(const Json::Value& entry) override;
    // The server's {"count": invited, "reward_count": rewarded}: the reached and rewarded indices become
    // the highest tiers those counts meet, -1 below the first; a claim still unanswered keeps its steps.
    void setUserData(const Json::Value& eventValue);
    // Back to a record without the player's progress; the tiers stay.
    void userDataReset();

    std::vector<std::pair<int32_t, Reward>> reward_tiers;  // (need, reward)
    int32_t count = 0;
    int32_t reached_index = -1;
    int32_t rewarded_index = -1;
};

// One day entry of a login stamp.
struct LoginStampReward {
    Reward reward;
    int32_t id = 0;
    bool is_reward = false;  // earned
    bool is_get = false;     // received
    int32_t eventid = 0;
};

// "USER_CURRENCY_LOGIN": one reward per day of logging in.
class LoginStampEvent : public EventInfo {
public:
    // Day entries ascending by id.
    bool setInfo(const Json::Value& entry) override;
    // The server's flags of each day, "currency_login" keyed by the day's id; any day reached and not
    // received makes the event claimable. Only the board clears that again, after its claim. A claim still
    // unanswered keeps its day received.
    void setClaimed(const Json::Value& eventValue);
    // The time-limit text: the time from "today_date" to "next_reset_date" ("%y-%m-%d" or "%Y-%m-%d"),
    // empty when either does not parse.
    void setResetDate(const Json::Value& resetValue);
    // The first day not yet earned is earned.
    void updateStatus();

    std::vector<LoginStampReward> rewards;
    int32_t login_cnt = 0;
    int32_t level = 0;  // the lowest town level that may use it
    std::string skin_img;
    bool claimable = false;
    std::string reset_text;
};

// "TOY_PLACED": reward tiers reached by a count the server keeps, for one toy.
class SettlementEvent : public EventInfo {
public:
    // Tiers in the data's order.
    bool setInfo(const Json::Value& entry) override;
    // The server's {"count": placed, "reward_count": highest need paid out}.
    void setUserData(const Json::Value& eventValue);
    // A claim still unanswered keeps what it paid out: the counts may predate it.
    void setProgress(int32_t placed, int32_t paidOut);
    // Null past the last tier.
    const Reward* getRewardInfoFromIdx(std::size_t index) const;
    // -1 past the last tier.
    int32_t getNeedCntFromIdx(std::size_t index) const;
    // Some tier is reached and not yet paid out.
    bool isYetReward() const;

    int32_t level = 0;
    int32_t toy_id = 0;
    int32_t ranking_factor = 0;  // 0: no ranking
    std::vector<std::pair<int32_t, Reward>> reward_tiers;  // (need, reward)
    int32_t count = 0;
    int32_t reward_count = 0;
};

// "TOY_SET": up to five toys to collect for one reward list.
class ToySetEvent : public EventInfo {
public:
    bool setInfo(const Json::Value& entry) override;
    // The server's {"is_received_reward", "toy_get_info": [{"toy_id", "is_get"}, ...]}; a null or empty
    // value changes nothing; a claim still unanswered keeps the reward received.
    void setUserData(const Json::Value& eventValue);
    // Every toy the server lists is got and the reward not yet received; false while it lists none.
    bool isYetReward() const;

    int32_t level = 0;
    int32_t toy_id_1 = 0;  // 0 leaves the slot empty
    int32_t toy_id_2 = 0;
    int32_t toy_id_3 = 0;
    int32_t toy_id_4 = 0;
    int32_t toy_id_5 = 0;
    bool is_received_reward = false;
    std::vector<Reward> rewards;
    std::vector<int32_t> toy_ids;  // the filled slots, in slot order
    std::vector<std::pair<int32_t, bool>> toy_get_info;  // (toy id, got)
};
