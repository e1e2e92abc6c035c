#pragma once
// The crane block game's value records: the rules of a game (read from "tb_crane_game_info"), the record of
// a played game (sent with "tb_crane_game_end"), the server's result with its ranking and rewards, and the
// support toys' mini-game state (from "tb_mini_game_toy_info"). Each reads itself through the safe
// accessors: a missing key or one of another type reads as 0, false or the empty text. Main thread.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/Price.h"
#include "Util/ProductType.h"

namespace BlockGame {

inline constexpr int kCraneLevelCount = 4;
// The crane type names by crane level 0 to 3.
inline constexpr std::array<const char*, kCraneLevelCount> kCraneTypeNames{"NORMAL", "BRONZE", "SILVER", "GOLD"};
// kCraneTypeNames of the level, clamped into 0..3.
const char* craneTypeName(int level);

// The buff blocks' rules, from "special_item".
struct SpecialItem {
    int firecrackerCondition = 0;  // removed corndogs after which the next refill block is a firecracker
    int firecrackerBonusScore = 0;
    int bombCondition = 0;  // removed firecrackers after which the next refill block is a bomb
    int bombBonusScore = 0;
    int megaBombCondition = 0;
    int megaBombBonusScore = 0;

    void clear() { *this = SpecialItem(); }
    void deserialize(const Json::Value& specialItem);
};

// One crane level.
struct Crane {
    int condition = 0;                // capsules collected from which the level applies
    int scoreBonus = 0;               // paid once when the level is reached
    int doubleHitBlockProbability = 0;  // box period handed to the board: 1 in N, 0 none
    int craneBonus = 0;               // added to the drops left
    int buffBonus = 0;                // percentage handed to the support toys

    void clear() { *this = Crane(); }
    void deserialize(const Json::Value& crane);
};

struct Mission {
    std::string gameType;
    int missionId = 0;
    int totalExp = 0;
    int blockCount = 0;
    std::string rewardTypeName1;
    PRODUCT_TYPE rewardType1 = PRODUCT_NONE;
    int rewardId1 = 0;
    int rewardValue1 = 0;
    std::string rewardTypeName2;
    PRODUCT_TYPE rewardType2 = PRODUCT_NONE;
    int rewardId2 = 0;
    int rewardValue2 = 0;

    void clear() { *this = Mission(); }
    void deserialize(const Json::Value& mission);
};

// The rules of one game, read from the game-info answer's element itself.
class BlockGameInfo {
public:
    void clear();
    // Clears, then reads. Crane level 0 stays zero; 1 to 3 come from "crane" "BRONZE", "SILVER", "GOLD".
    // "combo_score" and "mission" are objects keyed "1" to "n" (n their member count), read in number order;
    // a missing number reads as 0 or an empty mission.
    void deserialize(const Json::Value& element);

    // 0 for a count of 0 or less or no list; the last entry past the list; else entry count - 1.
    int getComboScore(int comboCount) const;
    // The highest level 0..3 whose condition is at most the count (a later qualifying level wins).
    int getCraneLevel(int capsuleCount) const;
    // A copy of the level's crane; above 3 logged ("getCutleryData over Level : %d") and level 3 given;
    // below 0 level 0.
    Crane getCraneData(int level) const;
    // Null for 0 or less or no missions; the last one past the list; else number - 1.
    const Mission* getMissionData(int missionNumber) const;

    int defaultScore = 0;
    int missionGaugeScore = 0;
    int blockMatchingScore = 0;
    int defaultCount = 0;  // drops a game starts with
    int limit = 0;         // seconds per drop
    SpecialItem specialItem;
    std::array<Crane, kCraneLevelCount> cranes{};
    std::vector<int> comboScores;
    std::vector<Mission> missions;
};

// Blocks of one colour: the colour's name ("RED" ... "VIOLET") and a count.
struct RewardBlock {
    std::string blockType;
    int count = 0;

    void deserialize(const Json::Value& block);
    Json::Value toJson() const;
};

// What the player did in one game: filled by the game loop, sent by the manager as "game_detail".
struct BlockGameRecord {
    struct Score {
        int64_t touchInterval = 0;  // milliseconds from the game's start to the drop (monotonic clock)
        int64_t craneScore = 0;
        int64_t bonusScore = 0;
        int64_t comboScore = 0;

        void clear() { *this = Score(); }
        Json::Value toJson() const;
    };

    std::vector<Score> scoreList;
    int64_t totalScore = 0;
    int64_t totalBonusScore = 0;
    int64_t totalComboScore = 0;
    int64_t totalPlayTime = 0;  // milliseconds, monotonic clock
    int totalComboCount = 0;
    int totalCraneCount = 0;
    int missionCount = 0;
    int totalCapsuleCount = 0;
    std::string craneType;
    std::vector<RewardBlock> blockList;

    void clear() { *this = BlockGameRecord(); }
    // The "game_detail" object: "block_list" and "score_list" absent when empty.
    Json::Value toJson() const;
};

struct BlockGameRanking {
    struct MyRanking {
        int ranking = 0;
        int64_t score = 0;
        void deserialize(const Json::Value& myRanking);
    };
    struct TopRanker {
        std::string userKey;
        int64_t userId = 0;
        std::string imgUrl;
        std::string nickname;
        int level = 0;
        int ranking = 0;
        int64_t score = 0;
        void deserialize(const Json::Value& ranker);
    };

    MyRanking myRanking;
    std::vector<TopRanker> topRankers;
    int64_t startTime = 0;
    int64_t endTime = 0;

    void clear() { *this = BlockGameRanking(); }
    // Empties the rankers first; a "top_ranker" that is no array reads as none.
    void deserialize(const Json::Value& ranking);
};

// The server's result of a game, from the end answer's element itself.
struct BlockGameResult {
    struct Reward {
        Price price;  // set only for "type" "CURRENCY": kind 1, the currency "id", the amount "value"
        bool isBonus = false;
        void deserialize(const Json::Value& reward);
        bool isCurrency() const { return price.type == 1; }
    };

    int64_t score = 0;
    int comboCount = 0;
    int missionCount = 0;
    std::string craneLevel;
    BlockGameRanking ranking;
    std::vector<RewardBlock> blockList;
    std::vector<Reward> rewardList;

    void clear() { *this = BlockGameResult(); }
    // Empties both lists first; a list that is no array reads as none.
    void deserialize(const Json::Value& element);
};

// One toy's mini-game state, from an element of "toy_info_list".
struct BlockToy {
    int toyId = 0;
    int64_t toyClientActionId = 0;
    int bonusCount = 0;
    int bonusGauge = 0;   // percent
    int64_t remainTime = 0;  // server seconds until which the toy rests

    void deserialize(const Json::Value& toy);
};

}  // namespace BlockGame
