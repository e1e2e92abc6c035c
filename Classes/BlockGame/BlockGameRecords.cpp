/*
 * Turns the server's JSON for the block game into plain records, and the finished game's record
 * back into JSON. Each deserialize reads its own object and hands nested objects to the records
 * they belong to. Plain arrays go through readList, while lists keyed by number go through
 * readNumbered. The lookups on the rules turn a combo, capsule or mission count into an entry, and
 * counts past the end of a table use its last entry.
 */
#include "BlockGame/BlockGameRecords.h"

#include <algorithm>

#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Util/CommonUtil.h"

namespace BlockGame {

namespace {

// A pointer walks down the keys because a reference cannot be rebound. The result is a reference
// as well, so the document must outlive it.
const Json::Value& path(const Json::Value& object, std::initializer_list<const char*> keys) {
    const Json::Value* value = &object;
    for (const char* key : keys) value = &SafeJson::member(*value, key);
    return *value;
}

// The server keys these lists by the numbers "1" to "n", n the object's member count.
template <class Read>
void readNumbered(const Json::Value& object, Read read) {
    if (!object.isObject()) return;
    const Json::ArrayIndex count = object.size();
    // Asking by number keeps the numeric order; iterating the members would go by text, with "10"
    // before "2". The keys must have no gaps: two members "1" and "3" would be read as "1" and
    // "2".
    for (Json::ArrayIndex number = 1; number <= count; ++number) read(SafeJson::member(object, std::to_string(number).c_str()));
}

template <class Record>
void readList(const Json::Value& list, std::vector<Record>& out) {
    // Emptied before the array check, so a missing or malformed list leaves no entries from an
    // earlier answer.
    out.clear();
    if (!list.isArray()) return;
    for (const Json::Value& entry : list) {
        out.emplace_back();
        out.back().deserialize(entry);
    }
}

// The cast picks one Json::Value constructor; int64_t may be a different type from Json::Int64 of
// the same size, which would make the call ambiguous.
Json::Value int64Of(int64_t value) { return Json::Value(static_cast<Json::Int64>(value)); }

}  // namespace

const char* craneTypeName(int level) {
    // Levels outside the table take the nearest end, so -1 gives the name of level 0.
    return kCraneTypeNames[static_cast<std::size_t>(std::clamp(level, 0, kCraneLevelCount - 1))];
}

void SpecialItem::deserialize(const Json::Value& specialItem) {
    firecrackerCondition = SafeJson::toInt(path(specialItem, {"firecracker", "condition", "corndog"}));
    firecrackerBonusScore = SafeJson::toInt(path(specialItem, {"firecracker", "bonus_score"}));
    bombCondition = SafeJson::toInt(path(specialItem, {"bomb", "condition", "firecracker"}));
    bombBonusScore = SafeJson::toInt(path(specialItem, {"bomb", "bonus_score"}));
    megaBombCondition = SafeJson::toInt(path(specialItem, {"megabomb", "condition", "specialitem"}));
    megaBombBonusScore = SafeJson::toInt(path(specialItem, {"megabomb", "bonus_score"}));
}

void Crane::deserialize(const Json::Value& crane) {
    // The capsule count from which this crane is reached; getCraneLevel compares against it.
    condition = SafeJson::getInt(crane, "condition");
    scoreBonus = SafeJson::getInt(crane, "score_bonus");
    doubleHitBlockProbability = SafeJson::getInt(crane, "double_hit_block_prob");
    craneBonus = SafeJson::getInt(crane, "crane_bonus");
    buffBonus = SafeJson::getInt(crane, "buff_bonus");
}

void Mission::deserialize(const Json::Value& mission) {
    gameType = SafeJson::getString(mission, "game_type");
    missionId = SafeJson::getInt(mission, "mission_id");
    totalExp = SafeJson::getInt(mission, "total_exp");
    blockCount = SafeJson::getInt(mission, "block_count");
    rewardTypeName1 = SafeJson::getString(mission, "reward_type_1");
    // The server's text is kept beside the product type converted from it, so the name must be
    // read first.
    rewardType1 = CommonUtil::replaceStr2ProductType(rewardTypeName1);
    rewardId1 = SafeJson::getInt(mission, "reward_id_1");
    rewardValue1 = SafeJson::getInt(mission, "reward_value_1");
    rewardTypeName2 = SafeJson::getString(mission, "reward_type_2");
    rewardType2 = CommonUtil::replaceStr2ProductType(rewardTypeName2);
    rewardId2 = SafeJson::getInt(mission, "reward_id_2");
    rewardValue2 = SafeJson::getInt(mission, "reward_value_2");
}

// Assigning a fresh object returns every field to its initial value, including fields added later.
void BlockGameInfo::clear() { *this = BlockGameInfo(); }

void BlockGameInfo::deserialize(const Json::Value& element) {
    // Needed because combo scores and missions are appended below; without it a second answer
    // would add to the first one's lists.
    clear();
    defaultScore = SafeJson::getInt(element, "default_score");
    missionGaugeScore = SafeJson::getInt(element, "mission_gauge_score");
    blockMatchingScore = SafeJson::getInt(element, "block_matching_score");
    defaultCount = SafeJson::toInt(path(element, {"base", "default_count"}));
    limit = SafeJson::toInt(path(element, {"base", "limit"}));
    specialItem.deserialize(SafeJson::member(element, "special_item"));
    const Json::Value& crane = SafeJson::member(element, "crane");
    // Starts at 1: level 0 is not read from the answer and keeps the initial values of a Crane.
    for (int level = 1; level < kCraneLevelCount; ++level) {
        cranes[static_cast<std::size_t>(level)].deserialize(SafeJson::member(crane, kCraneTypeNames[static_cast<std::size_t>(level)]));
    }
    readNumbered(SafeJson::member(element, "combo_score"),
                 [this](const Json::Value& score) { comboScores.push_back(SafeJson::toInt(score)); });
    readNumbered(SafeJson::member(element, "mission"), [this](const Json::Value& mission) {
        missions.emplace_back();
        missions.back().deserialize(mission);
    });
}

int BlockGameInfo::getComboScore(int comboCount) const {
    if (comboCount <= 0 || comboScores.empty()) return 0;
    // Combos count from 1 and the last score repeats. With scores 10, 20, 30, combo 2 gives index
    // 1 and 20, while combo 5 is cut to 3 and gives 30.
    const std::size_t index = std::min(static_cast<std::size_t>(comboCount), comboScores.size()) - 1;
    return comboScores[index];
}

int BlockGameInfo::getCraneLevel(int capsuleCount) const {
    int reached = 0;
    for (int level = 0; level < kCraneLevelCount; ++level) {
        // The last level that fits wins, so conditions should rise with the level. With conditions
        // 0, 5, 10, a count of 7 gives level 1 and 10 gives level 2.
        if (cranes[static_cast<std::size_t>(level)].condition <= capsuleCount) reached = level;
    }
    return reached;
}

// Returns a copy, so the caller's data stays as it was when new rules are read. A negative level
// reads as 0.
Crane BlockGameInfo::getCraneData(int level) const {
    if (level >= kCraneLevelCount) {
        GameLog::info("getCutleryData over Level : %d", level);
        level = kCraneLevelCount - 1;
    }
    return cranes[static_cast<std::size_t>(std::max(level, 0))];
}

const Mission* BlockGameInfo::getMissionData(int missionNumber) const {
    if (missionNumber <= 0 || missions.empty()) return nullptr;
    // Mission numbers count from 1, and past the end the last mission repeats: with three
    // missions, number 5 gives index 2. The pointer returned is good only until the rules are
    // cleared or read again.
    const std::size_t index = std::min(static_cast<std::size_t>(missionNumber), missions.size()) - 1;
    return &missions[index];
}

void RewardBlock::deserialize(const Json::Value& block) {
    blockType = SafeJson::getString(block, "block_type");
    count = SafeJson::getInt(block, "count");
}

Json::Value RewardBlock::toJson() const {
    Json::Value block(Json::objectValue);
    block["block_type"] = blockType;
    block["count"] = count;
    return block;
}

Json::Value BlockGameRecord::Score::toJson() const {
    Json::Value score(Json::objectValue);
    score["touch_interval"] = int64Of(touchInterval);
    score["crane_score"] = int64Of(craneScore);
    score["bonus_score"] = int64Of(bonusScore);
    score["combo_score"] = int64Of(comboScore);
    return score;
}

Json::Value BlockGameRecord::toJson() const {
    Json::Value detail(Json::objectValue);
    detail["total_score"] = int64Of(totalScore);
    detail["total_bonus_score"] = int64Of(totalBonusScore);
    detail["total_combo_score"] = int64Of(totalComboScore);
    detail["total_play_time"] = int64Of(totalPlayTime);
    detail["total_combo_count"] = totalComboCount;
    detail["total_crane_count"] = totalCraneCount;
    detail["mission_count"] = missionCount;
    detail["total_capsule_count"] = totalCapsuleCount;
    detail["crane_type"] = craneType;
    // The first append creates the array, so a game without reward blocks sends no "block_list"
    // key; "score_list" works the same way.
    for (const RewardBlock& block : blockList) detail["block_list"].append(block.toJson());
    for (const Score& score : scoreList) detail["score_list"].append(score.toJson());
    return detail;
}

void BlockGameRanking::MyRanking::deserialize(const Json::Value& myRanking) {
    ranking = SafeJson::getInt(myRanking, "ranking");
    score = SafeJson::getInt64(myRanking, "score");
}

void BlockGameRanking::TopRanker::deserialize(const Json::Value& ranker) {
    userKey = SafeJson::getString(ranker, "user_key");
    userId = SafeJson::getInt64(ranker, "user_id");
    imgUrl = SafeJson::getString(ranker, "img_url");
    nickname = SafeJson::getString(ranker, "nickname");
    level = SafeJson::getInt(ranker, "level");
    ranking = SafeJson::getInt(ranker, "ranking");
    score = SafeJson::getInt64(ranker, "score");
}

void BlockGameRanking::deserialize(const Json::Value& ranking) {
    myRanking.deserialize(SafeJson::member(ranking, "my_ranking"));
    readList(SafeJson::member(ranking, "top_ranker"), topRankers);
    startTime = SafeJson::getInt64(ranking, "start_dt");
    endTime = SafeJson::getInt64(ranking, "end_dt");
}

void BlockGameResult::Reward::deserialize(const Json::Value& reward) {
    // Reset first, so a reward of another type is left with an empty price; the bonus flag is read
    // for both kinds.
    price = Price();
    if (SafeJson::getString(reward, "type") == "CURRENCY") {
        price.type = 1;
        price.typeId = SafeJson::getInt(reward, "id");
        price.value = SafeJson::getInt(reward, "value");
    }
    isBonus = SafeJson::getBool(reward, "is_bonus");
}

void BlockGameResult::deserialize(const Json::Value& element) {
    score = SafeJson::getInt64(element, "score");
    comboCount = SafeJson::getInt(element, "combo_count");
    missionCount = SafeJson::getInt(element, "mission_count");
    craneLevel = SafeJson::getString(element, "crane_level");
    // Clears what an earlier result left in the ranking before it is read; the two lists below are
    // emptied by readList itself.
    ranking.clear();
    ranking.deserialize(SafeJson::member(element, "ranking"));
    readList(SafeJson::member(element, "block_list"), blockList);
    readList(SafeJson::member(element, "reward_list"), rewardList);
}

void BlockToy::deserialize(const Json::Value& toy) {
    toyId = SafeJson::getInt(toy, "toy_id");
    // The id the lobby slots hold and getBlockToy searches by; toyId serves getBlockToyById.
    toyClientActionId = SafeJson::getInt64(toy, "toy_client_action_id");
    bonusCount = SafeJson::getInt(toy, "bonus_count");
    bonusGauge = SafeJson::getInt(toy, "bonus_gauge");
    remainTime = SafeJson::getInt64(toy, "remain_time");
}

}  // namespace BlockGame
