// The gacha families filed from the static data, and the seen file behind the HUD's gacha badge.
#include "Gacha/GachaDataManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Frame/FileMgr.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

// Each test gets its own manager, built once the base fixture is ready and destroyed before the
// base fixture comes down, so neither the filed lists nor the retry flag carry over from one test
// to the next.
class GachaDataManagerTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Singleton<GachaDataManager>::construct<GachaDataManager>();
    }
    void TearDown() override {
        Singleton<GachaDataManager>::destruct();
        GameTest::TearDown();
    }

    static GachaDataManager* gachas() { return GachaDataManager::instance(); }
    // Handing the table to DataMgr is enough to make the manager file it: no test calls a parse
    // itself, yet the families read right afterwards are the new ones.
    static void offer(const char* table) { DataMgr::instance()->setGachaList(testkit::json(table)); }
    // A failed ASSERT returns from this helper only, so the calling test goes on after it.
    static void writeSeen(const std::string& text) {
        ASSERT_TRUE(FileMgr::saveFile("", "gacha_flags", text.data(), text.size()));
    }
    // The load's result is dropped here; a test that needs to know whether the load succeeded has
    // to call FileMgr itself.
    static std::string seenFile() {
        std::string text;
        FileMgr::loadFile("gacha_flags", text);
        return text;
    }
    // Keeps the order of the list, so the comparisons below check the order as well as the
    // content.
    static std::vector<int> ids(const GachaDataManager::GachaList& list) {
        std::vector<int> read;
        for (const GachaInfo* info : list) read.push_back(info->gachaId);
        return read;
    }
};

// The array puts 12 ahead of 7 while order_seq puts 7 first, so reading back {7, 12} rules out
// plain array order. Machine 40 has a type text the manager does not know.
constexpr const char* kMachines = R"([
    {"gacha_id": 12, "gacha_type": "BOX", "order_seq": 2},
    {"gacha_id": 30, "gacha_type": "BLOCK_GAME_CENTER", "order_seq": 3},
    {"gacha_id": 40, "gacha_type": "SOMETHING", "order_seq": 4},
    {"gacha_id": 7, "gacha_type": "BOX", "order_seq": 1}])";

TEST_F(GachaDataManagerTest, EachParseFilesTheFamiliesInListOrder) {
    offer(kMachines);
    EXPECT_EQ(ids(gachas()->getGachaInfos(GachaInfo::BOX)), (std::vector<int>{7, 12}));
    EXPECT_EQ(ids(gachas()->getGachaInfos(GachaInfo::BLOCK_GAME_CENTER)), (std::vector<int>{30}));
    EXPECT_EQ(ids(gachas()->getGachaInfos(GachaInfo::UNKNOWN)), (std::vector<int>{30})) << "any type but BOX";
    EXPECT_EQ(gachas()->getGachaCount(GachaInfo::BOX), 2);
    // A value outside the enumerators takes the same path as UNKNOWN and counts the block list,
    // which holds machine 30 alone.
    EXPECT_EQ(gachas()->getGachaCount(static_cast<GachaInfo::TYPE>(9)), 1);
    EXPECT_TRUE(engineLogContains("invalid Gacha type.")) << "the unknown machine is in neither list";

    // A second table without block machines: the BOX list has to lose 7 and 12, and the block list
    // has to become empty rather than keep 30.
    offer(R"([{"gacha_id": 5, "gacha_type": "BOX"}])");
    EXPECT_EQ(ids(gachas()->getGachaInfos(GachaInfo::BOX)), (std::vector<int>{5})) << "re-filed, not kept";
    EXPECT_EQ(gachas()->getGachaCount(GachaInfo::BLOCK_GAME_CENTER), 0);
}

TEST_F(GachaDataManagerTest, TypeTextsBothWays) {
    EXPECT_EQ(GachaDataManager::getGachaTypeFromStr("BOX"), GachaInfo::BOX);
    EXPECT_EQ(GachaDataManager::getGachaTypeFromStr("BLOCK_GAME_CENTER"), GachaInfo::BLOCK_GAME_CENTER);
    EXPECT_EQ(GachaDataManager::getGachaStrFromType(GachaInfo::BOX), "BOX");
    EXPECT_EQ(GachaDataManager::getGachaStrFromType(GachaInfo::BLOCK_GAME_CENTER), "BLOCK_GAME_CENTER");
    // Has to stay ahead of the two unknown inputs below, which put this very text in the log.
    EXPECT_FALSE(engineLogContains("invalid Gacha type."));
    // The match is case-sensitive, so "Box" is as unknown as any other text.
    EXPECT_EQ(GachaDataManager::getGachaTypeFromStr("Box"), GachaInfo::UNKNOWN);
    EXPECT_EQ(GachaDataManager::getGachaStrFromType(GachaInfo::UNKNOWN), "");
    EXPECT_TRUE(engineLogContains("invalid Gacha type."));
}

TEST_F(GachaDataManagerTest, BadgeFollowsTheSeenFile) {
    // The offered box ids are 7 and 12, and the badge is on while either is missing from the file.
    // Numbers are read leniently line by line: "12x" and "  +12" both count as 12, whereas "x12",
    // "-" and a number too large to hold count for nothing. In the out of range case 7 is
    // therefore seen, 12 is not, and the badge stays on.
    const struct {
        const char* name;
        const char* file;  // null: no file
        bool isNew;
    } cases[] = {
        {"missing", nullptr, true},
        {"empty", "", true},
        {"both seen", "7\n12\n", false},
        {"one unseen", "7\n", true},
        {"only block machines' ids", "30\n", true},
        {"no final line feed", "12\n7", false},
        {"blank and text lines", "\nabc\n7\n\n12\n", false},
        {"digits then text", "12x\n7\n", false},
        {"blanks and a sign", "  +12\n 7\n", false},
        {"only malformed", "x12\n-\n", true},
        {"out of range", "7\n99999999999999999999\n", true},
        {"duplicates", "7\n7\n12\n12\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left; the file must then be in place before the table is
        // offered, because the badge is settled by the parse.
        FileMgr::removeFile("gacha_flags");
        if (c.file) writeSeen(c.file);
        offer(kMachines);
        EXPECT_EQ(gachas()->isGachaNew(), c.isNew);
    }
}

TEST_F(GachaDataManagerTest, OpeningTheShopMarksTheOfferedBoxGachasSeen) {
    // Of the ids in the file, 99 is no longer offered and 7 is; 12 is offered but absent, which is
    // what turns the badge on.
    writeSeen("99\n7\n");
    offer(kMachines);
    ASSERT_TRUE(gachas()->isGachaNew());
    gachas()->updateGachaSeenStatus();
    EXPECT_FALSE(gachas()->isGachaNew());
    EXPECT_EQ(seenFile(), "7\n12\n") << "box gachas only, gone ones dropped";
    EXPECT_EQ(gachas()->loadSeenGachaIds(), (std::set<int>{7, 12}));

    offer(R"([{"gacha_id": 7, "gacha_type": "BOX"}, {"gacha_id": 30, "gacha_type": "BLOCK_GAME_CENTER"}])");
    EXPECT_FALSE(gachas()->isGachaNew()) << "a block machine never badges";
    offer(R"([{"gacha_id": 7, "gacha_type": "BOX"}, {"gacha_id": 8, "gacha_type": "BOX"}])");
    EXPECT_TRUE(gachas()->isGachaNew()) << "a machine added later";
    gachas()->updateGachaSeenStatus();
    // With only 7 on offer, this update rewrites the file without 8. When 8 returns it is missing
    // from the file and counts as new again.
    offer(R"([{"gacha_id": 7, "gacha_type": "BOX"}])");
    gachas()->updateGachaSeenStatus();
    offer(R"([{"gacha_id": 7, "gacha_type": "BOX"}, {"gacha_id": 8, "gacha_type": "BOX"}])");
    EXPECT_TRUE(gachas()->isGachaNew()) << "a machine that left and came back";
}

TEST_F(GachaDataManagerTest, NoBoxGachaIsNothingNewAndAnEmptyFile) {
    writeSeen("7\n");
    offer(R"([{"gacha_id": 30, "gacha_type": "BLOCK_GAME_CENTER"}])");
    EXPECT_FALSE(gachas()->isGachaNew());
    gachas()->updateGachaSeenStatus();
    std::string text = "unread";
    // A file still holding the 7 would load, so the failed load shows that the update overwrote it
    // even with no box machine to record.
    EXPECT_FALSE(FileMgr::loadFile("gacha_flags", text)) << "written empty";
    EXPECT_TRUE(gachas()->loadSeenGachaIds().empty());
}

TEST_F(GachaDataManagerTest, AFailedSaveClearsTheBadgeUntilTheNextParse) {
    offer(kMachines);
    ASSERT_TRUE(gachas()->isGachaNew());
    ASSERT_TRUE(FileMgr::makeDir("gacha_flags"));  // a folder where the file goes: the write fails
    gachas()->updateGachaSeenStatus();
    EXPECT_TRUE(engineLogContains("Failed to save gacha records."));
    // The badge in memory goes out although nothing was stored. The next parse goes back to the
    // stored ids, finds none for 7 and 12, and lights it again.
    EXPECT_FALSE(gachas()->isGachaNew());
    offer(kMachines);
    EXPECT_TRUE(gachas()->isGachaNew());
}

TEST_F(GachaDataManagerTest, RetryFlagIsKeptAsSet) {
    // A new manager starts with the flag clear, so a first draw does not count as a repeat.
    EXPECT_FALSE(gachas()->isGachaRetry());
    gachas()->setGachaRetry(true);
    EXPECT_TRUE(gachas()->isGachaRetry());
    gachas()->setGachaRetry(false);
    EXPECT_FALSE(gachas()->isGachaRetry());
}

}  // namespace
