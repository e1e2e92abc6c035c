// What a long run meets in the shipped base data: a level table up to the top level with each level's
// reward and unlocks, prices on every upgrade, and the stories and guide popups the features open.
#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/EngineTest.h"

namespace {

// The path is relative, so the tests must run from the folder that holds content. A missing file
// records a failure without stopping the test, and the null document then reads as empty tables.
Json::Value baseInfo() {
    std::ifstream in("content/server/base_info.json", std::ios::binary);
    Json::Value document;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &document, &errors)) << errors;
    return document;
}

// Duplicate ids collapse into one, and a row without the key adds 0. A missing table gives an
// empty set, so the look-ups made in it fail instead of passing unnoticed.
std::set<int> idsOf(const Json::Value& table, const char* key) {
    std::set<int> ids;
    for (const Json::Value& row : table) ids.insert(row[key].asInt());
    return ids;
}

class ProgressContentTest : public testkit::EngineTest {
protected:
    // Parsed anew for each test, while the fixture is constructed and so before SetUp. Being const
    // matters: looking up a missing key then gives null and adds nothing to the document.
    const Json::Value base = baseInfo();
};

TEST_F(ProgressContentTest, EveryLevelUpToTheTopHasItsExperienceRewardAndKnownUnlocks) {
    const int top = base["factor_list"]["USER_MAX_LEVEL"].asInt();
    ASSERT_EQ(top, 50);
    const Json::Value& levels = base["exp"];
    ASSERT_EQ(static_cast<int>(levels.size()), top) << "one row a level: the last level's row is never crossed";
    // Row i belongs to level i + 1, so the first step compares level 2 with level 1. Totals must
    // rise strictly; two equal rows would make a level that takes no experience.
    for (Json::ArrayIndex i = 1; i < levels.size(); ++i) {
        EXPECT_GT(levels[i]["total_exp"].asInt(), levels[i - 1]["total_exp"].asInt()) << "level " << i + 1;
    }
    const std::set<int> items = idsOf(base["tb_base_item"], "item_id");
    const std::set<int> objects = idsOf(base["tb_object"], "object_id");
    std::set<int> rewarded;
    for (const Json::Value& reward : base["tb_town_reward_list"]) {
        const int level = reward["level"].asInt();
        rewarded.insert(level);
        // The slots are flat keys, rewardType1 to rewardType4 with their ids and values. An unused
        // slot has to say NONE: a missing type reads as an empty string, which still demands a
        // value above 0.
        for (const char* n : {"1", "2", "3", "4"}) {
            const std::string type = reward[std::string("rewardType") + n].asString();
            const int id = reward[std::string("rewardId") + n].asInt();
            if (type == "ITEM") EXPECT_EQ(items.count(id), 1u) << "level " << level << " item " << id;
            if (type != "NONE") EXPECT_GT(reward[std::string("rewardValue") + n].asInt(), 0) << "level " << level;
        }
    }
    // Starts at 2 because level 1 is where a player begins, not a level reached.
    for (int level = 2; level <= top; ++level) EXPECT_EQ(rewarded.count(level), 1u) << "level " << level;
    std::set<std::pair<int, int>> counts;
    for (const Json::Value& row : base["tb_object_count_list"]) {
        counts.emplace(row["object_id"].asInt(), row["town_level"].asInt());
    }
    for (const Json::Value& unlock : base["tb_town_unlock_list"]) {
        const int level = unlock["level"].asInt();
        EXPECT_TRUE(level >= 2 && level <= top) << level;
        for (const Json::Value& id : unlock["tb_object_list"]) EXPECT_EQ(objects.count(id.asInt()), 1u) << level;
        for (const Json::Value& id : unlock["tb_item_list"]) EXPECT_EQ(items.count(id.asInt()), 1u) << level;
        for (const Json::Value& entry : unlock["tb_object_count_list"]) {
            // Looks up the pair, not the object alone: an entry for object 5 at town level 3 is
            // not satisfied by a base row for object 5 at level 2.
            EXPECT_EQ(counts.count({entry["object_id"].asInt(), entry["town_level"].asInt()}), 1u)
                << "level " << level << ": the count the base table gives";
        }
    }
}

// A level's row prices the upgrade to it: the first level's row is the building's own, never an upgrade.
TEST_F(ProgressContentTest, EveryUpgradeHasAPriceAndTheToyFactorysItsDurationAndGems) {
    // A missing price reads as 0 and fails just as a zero one does. The trace names the row, for
    // example "2001 level 3".
    for (const Json::Value& row : base["tb_object_upgrade_list"]) {
        if (row["object_level"].asInt() < 2) continue;
        SCOPED_TRACE(std::to_string(row["object_id"].asInt()) + " level " + std::to_string(row["object_level"].asInt()));
        EXPECT_GT(row["currency_value"].asInt(), 0);
        if (row["object_id"].asInt() == 2001) {
            EXPECT_GT(row["upgrade_time"].asInt(), 0);
            EXPECT_GT(row["flash_upgrade_gem"].asInt(), 0);
        }
    }
}

// The ids the features start their first-open stories and guide events with.
TEST_F(ProgressContentTest, TheStoriesAndGuideEventsTheFeaturesOpenAreThereWithTheirPopups) {
    // Only the presence of the ids is checked here, not what the stories or events contain. An id
    // that a feature newly starts has to be added to these lists by hand.
    const std::set<int> stories = idsOf(base["story_list"], "story_id");
    for (const int story : {1, 10002, 10003, 10007, 10012, 10013, 10014}) EXPECT_EQ(stories.count(story), 1u) << story;
    const std::set<int> events = idsOf(base["story_event_list"], "event_id");
    for (const int event : {3, 10002, 10003, 10004}) EXPECT_EQ(events.count(event), 1u) << event;
    for (const char* popup : {"tutorial_expand_info_popup.ccbi", "tutorial_obstacle_info_popup.ccbi"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("content/ccbi") / popup)) << popup;
    }
}

}  // namespace
