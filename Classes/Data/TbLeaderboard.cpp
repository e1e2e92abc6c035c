/*
 * Reads a ranking board and its seasons from JSON and tells which board is running. A season is
 * itself a tbLeaderboard, so fromJson calls itself for each entry of the season list. The queries
 * then work on the parsed status number: getProgressLeaderboardId goes by status alone, while
 * isProgress also compares the server time with the board's start and end.
 */
#include "Data/TbLeaderboard.h"

#include <cctype>
#include <cstdint>

#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

namespace {

// These two are positions in the list of getStatusFromStr and must change along with it.
constexpr int32_t kProgress = 1;
constexpr int32_t kReserved = 2;

// The digits of the link id in order, as one number ("season_07" and "1-2" give 7 and 12); a number past
// the 32-bit range gives 0.
int32_t linkNumberOf(const std::string& linkId) {
    int64_t number = 0;
    for (char c : linkId) {
        // The cast matters because isdigit is undefined for negative char values, which non-ASCII
        // bytes can be.
        if (!std::isdigit(static_cast<unsigned char>(c))) continue;
        number = number * 10 + (c - '0');
        // Testing after each digit also keeps the 64-bit number from overflowing on a long id.
        if (number > INT32_MAX) return 0;
    }
    return static_cast<int32_t>(number);
}

}  // namespace

tbLeaderboard::Reward tbLeaderboard::Reward::fromJson(const Json::Value& entry) {
    Reward reward;
    reward.rewardId = SafeJson::getInt(entry, "id");
    reward.productType = SafeJson::getString(entry, "product_type");
    reward.productId = SafeJson::getInt(entry, "product_id");
    reward.productValue = SafeJson::getInt(entry, "product_value");
    reward.mailReward = SafeJson::getBool(entry, "mail_reward_type");
    return reward;
}

// The position in the list is the status number, so the order of the texts must stay; 5, one past
// the last, stands for unknown text.
int32_t tbLeaderboard::getStatusFromStr(const std::string& text) {
    static const char* const kStatuses[] = {"FINISHED", "PROGRESS", "RESERVED", "INACTIVE", "FINISHED_INACTIVE"};
    for (int32_t status = 0; status < 5; ++status) {
        if (text == kStatuses[status]) return status;
    }
    return 5;
}

void tbLeaderboard::fromJson(const Json::Value& object) {
    GameLog::info("tbLeaderboard : %s", object.toStyledString().c_str());
    leaderboardSeq = SafeJson::getInt(object, "leaderboard_seq");
    leaderboardId = SafeJson::getString(object, "leaderboard_id");
    startTime = SafeJson::getInt(object, "start_time");
    endTime = SafeJson::getInt(object, "end_time");
    rankingFactor = SafeJson::getInt(object, "ranking_factor");
    rankingFactorNumber = rankingFactor;
    seasonType = SafeJson::getString(object, "season_type");
    seasonTypeId = SafeJson::getInt(object, "season_type_id");
    seasonal = SafeJson::getBool(object, "is_seasonal");
    active = SafeJson::getBool(object, "is_active");
    statusText = SafeJson::getString(object, "status");
    status = getStatusFromStr(statusText);
    order = SafeJson::getInt(object, "order_seq");
    linkId = SafeJson::getString(object, "link_id");
    parentLeaderboardId = SafeJson::getString(object, "parent_leaderboard_id");
    // Emptied first, like the seasons below, so that reading into a used board does not add to its
    // old entries.
    rewards.clear();
    const Json::Value& rewardList = SafeJson::member(object, "reward_list");
    if (rewardList.isArray()) {
        for (const Json::Value& entry : rewardList) rewards.push_back(Reward::fromJson(entry));
    }
    seasons.clear();
    const Json::Value& seasonList = SafeJson::member(object, "season_list");
    if (seasonList.isArray()) {
        for (const Json::Value& entry : seasonList) {
            // The recursion ends at a season whose own season list is absent or empty.
            tbLeaderboard season;
            season.fromJson(entry);
            seasons.push_back(std::move(season));
        }
    }
    linkNumber = linkId.empty() ? 0 : linkNumberOf(linkId);
}

// The pointer leads into the seasons vector and is invalid once fromJson runs again on this board.
const tbLeaderboard* tbLeaderboard::getSeason(const std::string& boardId) const {
    for (const tbLeaderboard& season : seasons) {
        if (season.leaderboardId == boardId) return &season;
    }
    return nullptr;
}

// A seasonal board ignores its own status: with seasons it gives the first one in progress, and
// without seasons its own id, even when finished.
std::string tbLeaderboard::getProgressLeaderboardId() const {
    if (!seasonal) return status == kProgress ? leaderboardId : std::string();
    if (seasons.empty()) return leaderboardId;
    for (const tbLeaderboard& season : seasons) {
        if (season.status == kProgress) return season.leaderboardId;
    }
    return std::string();
}

bool tbLeaderboard::isProgress() const {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    // Both ends are excluded: with start 100 and end 200, the times 101 to 199 count, but 100 and
    // 200 do not.
    return (status == kProgress || status == kReserved) && now > startTime && now < endTime;
}
