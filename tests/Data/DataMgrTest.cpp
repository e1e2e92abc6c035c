/*
 * Loads experience tables from JSON text and reads the needed experience back by level, then
 * checks the level and experience of a fresh inventory.
 */
#include "Data/DataMgr.h"

#include <gtest/gtest.h>

#include "Data/InventoryMgr.h"
#include "Frame/SafeJson.h"
#include "tests/support/GameTest.h"

namespace {

class DataMgrTest : public testkit::GameTest {
protected:
    static void loadLevels(const char* text) {
        Json::Value table;
        // An ASSERT returns from the function it stands in, which must therefore return void.
        ASSERT_TRUE(SafeJson::parse(text, table));
        DataMgr::instance()->setLevels(table);
    }
};

TEST_F(DataMgrTest, NeedExpReadsTheLevelTable) {
    loadLevels(R"([{"total_exp": 100}, {"total_exp": 250}, {"total_exp": 600}])");
    struct Case {
        int level;
        int64_t expected;
    };
    // Levels count from 1, so level 1 reads the first row. Lower levels need 0; level 4 is past
    // the three rows and gives -1 with a failed check.
    const Case cases[] = {{-1, 0}, {0, 0}, {1, 100}, {2, 250}, {3, 600}, {4, -1}};
    for (const Case& c : cases) EXPECT_EQ(DataMgr::instance()->getNeedExp(c.level), c.expected) << c.level;
    EXPECT_TRUE(engineLogContains("Assert failed: No Data Next Level Exp"));
}

TEST_F(DataMgrTest, EmptyOrMalformedTableGivesZero) {
    loadLevels(R"({"exp": "not a list"})");
    EXPECT_EQ(DataMgr::instance()->getNeedExp(1), 0);
    // Numeric text is converted, while a missing or boolean value gives 0.
    loadLevels(R"([{"total_exp": "12"}, {"other": 1}, {"total_exp": true}])");
    EXPECT_EQ(DataMgr::instance()->getNeedExp(1), 12);
    EXPECT_EQ(DataMgr::instance()->getNeedExp(2), 0);
    EXPECT_EQ(DataMgr::instance()->getNeedExp(3), 0);
}

TEST_F(DataMgrTest, InventoryStartsAtLevelOneWithoutExperience) {
    resetGame();
    EXPECT_EQ(InventoryMgr::instance()->getLevel(), 1);
    EXPECT_EQ(InventoryMgr::instance()->getExp(), 0);
}

}  // namespace
