#pragma once
// One ranking board of the static table "tb_leaderboard_extend_map", or one season of a board (the same
// form): its id, times, ranking factor, status, link to the settlement events, rewards and seasons. A
// plain value, copied member by member.
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

struct tbLeaderboard {
    // The factor the board ranks by, a number of the table's (the settlement events use 3).
    using RankingFactor = int32_t;

    struct Reward {
        int32_t rewardId = 0;
        std::string productType;
        int32_t productId = 0;
        int32_t productValue = 0;
        bool mailReward = false;
        static Reward fromJson(const Json::Value& entry);
    };

    // 0 "FINISHED", 1 "PROGRESS", 2 "RESERVED", 3 "INACTIVE", 4 "FINISHED_INACTIVE", 5 any other text.
    static int32_t getStatusFromStr(const std::string& text);
    // Fills every field from the object (logged first); seasons read the same way.
    void fromJson(const Json::Value& object);

    // The first season of that board id, or null.
    const tbLeaderboard* getSeason(const std::string& boardId) const;
    // The board id now in progress: its own or a season's; empty when none is.
    std::string getProgressLeaderboardId() const;
    // In progress or reserved, the server time strictly between start and end.
    bool isProgress() const;

    int32_t leaderboardSeq = 0;
    std::string leaderboardId;
    int64_t startTime = 0;
    int64_t endTime = 0;
    RankingFactor rankingFactor = 4;
    int32_t rankingFactorNumber = 0;
    std::string seasonType;
    int32_t seasonTypeId = 0;
    bool seasonal = false;
    bool active = false;
    std::string statusText;
    int32_t status = 5;
    int32_t order = 0;
    std::string linkId;
    int32_t linkNumber = 0;  // the link id's decimal digits read as one number
    std::string parentLeaderboardId;
    std::vector<Reward> rewards;
    std::vector<tbLeaderboard> seasons;
};
