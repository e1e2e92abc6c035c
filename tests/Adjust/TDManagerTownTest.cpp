/*
 * Checks what the analytics manager reports about the player's town by driving it over small
 * hand-made tables and then reading back what the analytics recorder stored. The fixture resets
 * the platform and loads object, item, toy and language data, so each test starts with the same
 * town. A test then changes the shared singletons (inventory, toys, environment), makes one or two
 * reporting calls and inspects the JSON properties of the recorded event or user record. The
 * tables must be in place before a report is made, since types, grades and names are looked up by
 * id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json/value.h>

#include "engine/platform/FileUtils.h"
#include "Adjust/TDManager.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuilding.h"
#include "engine/base/RefPtr.h"
#include "platform/PlatformReset.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

// These ids repeat the numbers written inside the JSON tables of SetUp, so a change to one side
// must be made on the other. 99 is absent from the toy table on purpose: it stands for a toy
// without a record.
constexpr int kShowcase = 10;
constexpr int kFactory = 12;
constexpr int kToyBall = 501;
constexpr int kBlock = 701;
constexpr int kKnownToy = 31;
constexpr int kUnknownToy = 99;

using testkit::json;

// The analytics side of the player's town: the tables, holdings and toys of a small fixture town.
class TDManagerTownTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        platform::resetPlatform();
        DataMgr* data = DataMgr::instance();
        data->setTbObject(json(R"([{"object_id": 10, "object_type": "SHOWCASE"},
                                   {"object_id": 12, "object_type": "TOY_FACTORY"}])"));
        data->setTbItem(json(R"([{"item_id": 501, "type": "TOY_BALL"}, {"item_id": 701, "type": "BLOCK"}])"));
        engine::FileUtils::getInstance()->addSearchPath("ccbi");  // the toys' skeletons
        data->setTbToy(json(R"([{"toy_id": 31, "grade": "A", "link_item_id": 501, "toy_resource_code": "bear"}])"));
        STR::setLangInfo(json(R"({"langinfo": [{"id": "31", "name": "Brass Bear", "type": "TOY_NAME"}]})"));
    }
    // Takes the latest userSet call, since a test may cause several. With none recorded it returns
    // a null value, whose members read as empty strings, so the caller's comparison fails instead
    // of the test crashing.
    static Json::Value lastUserSet() {
        const auto records = platform::analyticsRecorder().callsNamed("userSet");
        return records.empty() ? Json::Value() : records.back()["properties"];
    }
    // The count is checked with EXPECT because gtest's ASSERT macros return without a value and so
    // do not compile in a function that returns one. The empty case therefore needs its own guard
    // before the first event is read.
    static Json::Value onlyEvent(const std::string& name) {
        const auto events = platform::analyticsRecorder().eventsNamed(name);
        EXPECT_EQ(events.size(), 1u) << name;
        return events.empty() ? Json::Value() : events[0]["properties"];
    }
};

TEST_F(TDManagerTownTest, ACrossingCarriesToyNamesAndGradesAndToleratesAnUnknownToy) {
    Toy* known = Toy::create();
    known->setId(kKnownToy);
    known->setLevel(4);
    Toy* unknown = Toy::create();
    unknown->setId(kUnknownToy);
    unknown->setLevel(2);
    TDManager::CombieInfo first, second;
    first.setInfo(known, 1);
    second.setInfo(unknown, 2);
    TDManager::instance()->trackToyLabCombieEnd(300, true, first, second);

    const Json::Value end = onlyEvent("te_toylab_combie_end");
    // Must stop the test on a wrong size, as entries 0 and 1 are read below.
    ASSERT_EQ(end["combie_info"].size(), 2u);
    const Json::Value& a = end["combie_info"][0];
    EXPECT_EQ(a["combie_info_toy_name"].asString(), "Brass Bear");
    EXPECT_EQ(a["combie_info_toy_rating"].asString(), "A");
    EXPECT_EQ(a["combie_info_toy_level"].asInt(), 4);
    const Json::Value& b = end["combie_info"][1];
    EXPECT_EQ(b["combie_info_toy_id"].asInt(), kUnknownToy);
    EXPECT_EQ(b["combie_info_toy_level"].asInt(), 2) << "the toy's own facts go without its record";
    EXPECT_EQ(b["combie_info_toy_name"].asString(), "");
    EXPECT_EQ(b["combie_info_toy_rating"].asString(), "");
}

TEST_F(TDManagerTownTest, TheSnapshotListsHoldingsAndToysInBuildingsWithTheirKeys) {
    InventoryMgr* inventory = InventoryMgr::instance();
    // The showcase is stored before the factory, yet the factory is expected first in the
    // snapshot. The listing thus follows neither the order of insertion nor the object id, 10
    // being less than 12.
    ASSERT_TRUE(inventory->setObjectCount(kShowcase, 2, 1, 3, 4, 2, 0));
    ASSERT_TRUE(inventory->setObjectCount(kFactory, 1, 1, 2, 3, 1, 0));
    inventory->increaseItemCount(kToyBall, 5);
    inventory->increaseItemCount(kBlock, 7);  // counted only: no inventory entry, left out

    // Held in a RefPtr because the placed toy is given a bare pointer to the building, which has
    // to outlive the snapshot call.
    const engine::RefPtr<ToyBuilding> showcase(ToyBuilding::create());
    ASSERT_TRUE(showcase);
    showcase->setObject(DataMgr::instance()->getTbObject(kShowcase));
    showcase->deserialize(json(R"({"client_action_id": 5, "reg_time": 1000, "object_id": 10, "object_level": 2, "slot_count": 3})"));
    Toy* placed = ToyMgr::instance()->addToy(1, kKnownToy, 0, 3, -1, 0, 0, 0, 0, 0, 0);
    ToyMgr::instance()->addToy(2, kUnknownToy, 0, 1, -1, 0, 0, 0, 0, 0, 0);  // outside any building
    ASSERT_NE(placed, nullptr);
    // This link is what puts toy 1 into toy_place_info. Toy 2 gets no building, so the list is
    // expected to hold one entry.
    placed->setBuilding(showcase.get());

    TDManager::instance()->userDataSetOnLogIn();
    const Json::Value snapshot = lastUserSet();
    // JsonCpp returns member names sorted, so the expected list is alphabetical. Comparing the
    // whole list makes an added or a missing key fail.
    EXPECT_EQ(snapshot.getMemberNames(), (std::vector<std::string>{"build_info", "storage_info", "toy_place_info"}));

    const Json::Value& storage = snapshot["storage_info"];
    ASSERT_EQ(storage.size(), 3u) << "two stored object kinds in unique-id order, then the toy ball";
    struct Row {
        int id;
        const char* type;
        int level;
        int count;
    };
    const std::vector<Row> rows{{kFactory, "TOY_FACTORY", 1, 2}, {kShowcase, "SHOWCASE", 2, 3}, {kToyBall, "TOY_BALL", 0, 5}};
    for (Json::ArrayIndex i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].id);
        EXPECT_EQ(storage[i].getMemberNames(), (std::vector<std::string>{"item_id", "item_level", "item_num", "item_type"}));
        EXPECT_EQ(storage[i]["item_id"].asInt(), rows[i].id);
        EXPECT_EQ(storage[i]["item_type"].asString(), rows[i].type);
        EXPECT_EQ(storage[i]["item_level"].asInt(), rows[i].level);
        EXPECT_EQ(storage[i]["item_num"].asInt(), rows[i].count);
    }

    const Json::Value& toys = snapshot["toy_place_info"];
    ASSERT_EQ(toys.size(), 1u);
    EXPECT_EQ(toys[0]["build_id"].asInt(), kShowcase);
    EXPECT_EQ(toys[0]["build_type"].asString(), "SHOWCASE");
    EXPECT_EQ(toys[0]["toy_id"].asInt(), kKnownToy);
    EXPECT_EQ(toys[0]["toy_level"].asInt(), 3);

    // The array check is needed beside the size check, because a missing member reads as null and
    // a null value also has size 0.
    EXPECT_TRUE(snapshot["build_info"].isArray());
    EXPECT_EQ(snapshot["build_info"].size(), 0u) << "no town stage runs";
}

TEST_F(TDManagerTownTest, NickNameIsTheOwnTownNameEvenWhileVisiting) {
    EnvMgr* env = EnvMgr::instance();
    // The login id is what tells the two towns apart: user 7 is the player, so the info of user 8
    // changes the current town name but leaves the player's own name alone.
    env->setLoginId(7);
    ASSERT_TRUE(env->setUserInfo(json(R"({"user_id": 7, "nickname": "Pellmoor"})"), true));
    EXPECT_EQ(env->getOwnTownName(), "Pellmoor");
    ASSERT_TRUE(env->setUserInfo(json(R"({"user_id": 8, "nickname": "Friendly Hollow"})"), true));
    EXPECT_EQ(env->getTownName(), "Friendly Hollow");
    EXPECT_EQ(env->getOwnTownName(), "Pellmoor");

    TDManager::instance()->setSuperProperties(TDManager::SUPER_LEVEL);
    TDManager::instance()->userDataSet(TDManager::USER_NAME);
    const auto supers = platform::analyticsRecorder().callsNamed("setSuperProperties");
    ASSERT_FALSE(supers.empty());
    EXPECT_EQ(supers.back()["properties"]["nick_name"].asString(), "Pellmoor");
    EXPECT_EQ(lastUserSet()["nick_name"].asString(), "Pellmoor");
}

}  // namespace
