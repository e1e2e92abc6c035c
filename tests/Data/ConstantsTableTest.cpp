/*
 * Feeds small JSON constant tables to the data manager and checks what its getters, its factor
 * record and the inventory manager answer afterwards. The managers are singletons, so a test loads
 * its table first and reads second, and a later load in the same test shows whether an older value
 * lingers. The remaining tests need no constants: they check reward records by copy, time and
 * icon, and the order of the file search paths for a language. Failed checks in the game code are
 * looked up in the engine log.
 */
#include <gtest/gtest.h>

#include "tests/Data/DataTest.h"

#include <vector>

#include "Data/AutoGenReward.h"
#include "Data/Reward.h"
#include "Data/TbFactor.h"
#include "Data/TbToy.h"
#include "engine/platform/FileUtils.h"
#include "tests/Data/StaticDataTest.h"
#include "tests/Util/NodeUtilFixtures.h"

namespace data_test {
namespace {

class ConstantsTableTest : public DataTest {};

TEST_F(ConstantsTableTest, RequestLimitIsClampedToOneToTen) {
    // Read before this test loads a table: the limit starts at 1, which is already inside the
    // allowed range.
    EXPECT_EQ(data()->getCommReqLimit(), 1);
    // Values under the range rise to 1 (0 and -3), values over it fall to 10 (25), and the bounds
    // themselves pass unchanged. The empty table follows the row that gave 10, so its 1 also shows
    // that a missing key does not keep the previous limit. Text that is no number gives 1 too.
    const struct {
        const char* factors;
        int limit;
    } cases[] = {{R"({"COMM_REQ_LIMIT": 0})", 1}, {R"({"COMM_REQ_LIMIT": -3})", 1}, {R"({"COMM_REQ_LIMIT": 1})", 1},
                 {R"({"COMM_REQ_LIMIT": 10})", 10}, {R"({"COMM_REQ_LIMIT": 25})", 10}, {R"({})", 1},
                 {R"({"COMM_REQ_LIMIT": "many"})", 1}};
    for (const auto& c : cases) {
        data()->loadFactor(json(c.factors));
        EXPECT_EQ(data()->getCommReqLimit(), c.limit) << c.factors;
    }
}

TEST_F(ConstantsTableTest, ScaledConstantsAndMaxEnergy) {
    // The ratio is stored in hundredths (80 becomes 0.8) and the coin scale in tenths (15 becomes
    // 1.5). The charging interval is larger than 2147483647, so it comes through whole only if it
    // is read and kept in 64 bits.
    data()->loadFactor(json(R"({"SHOWCASE_COIN_BUBBLE_RATIO": 80, "BALANCE_CONSTANT_COIN_SCALE": 15,
                               "MAX_ENERGY": 40, "ENERGY_CHARGING_INTERVAL": 5000000000})"));
    EXPECT_FLOAT_EQ(data()->getTbFactor()->showcaseCoinBubbleRatio, 0.8f);
    EXPECT_FLOAT_EQ(data()->getTbFactor()->coinScale, 1.5f);
    EXPECT_EQ(data()->getTbFactor()->energyChargingInterval, 5000000000LL);
    // The same load has to reach the inventory manager, which is asked here instead of the factor
    // record.
    EXPECT_EQ(InventoryMgr::instance()->getMaxEnergy(), 40);
}

TEST_F(ConstantsTableTest, ShowcaseLimitsAndCollectionPoints) {
    // Town level 5 is listed twice, with limits 3 and 9. The lookup below expects 3, so the
    // earlier row counts.
    data()->loadJsonFactor(json(R"({
        "OBJECT_SHOWCASE_COUNT_LIMIT": [{"town_level": 1, "showcase_limit": 2}, {"town_level": 5, "showcase_limit": 3},
                                        {"town_level": 10, "showcase_limit": 5}, {"town_level": 5, "showcase_limit": 9}],
        "TOY_COLLECT_POINT_TOY_LEVEL": [{"grade": "A", "level": 1, "value": 10}, {"grade": "A", "level": 2, "value": 20},
                                        {"grade": "A", "level": 3, "value": 30}]})"));
    const TbFactor* factor = data()->getTbFactor();
    // The limit comes from the highest listed town level that is not above the one asked for:
    // level 4 still has the 2 of level 1, and level 99 the 5 of level 10. Level 0 lies under the
    // first row and gives 0.
    const std::pair<int, int> limits[] = {{0, 0}, {1, 2}, {4, 2}, {5, 3}, {99, 5}};
    for (const auto& c : limits) EXPECT_EQ(factor->getShowcaseLimitCount(c.first), c.second) << c.first;
    // A total adds up the points of the levels reached: level 2 gives 10 + 20 = 30. Level 9 is
    // past the table and gives the whole sum, 60.
    const std::pair<int, int> totals[] = {{0, 0}, {2, 30}, {9, 60}};
    for (const auto& c : totals)
        EXPECT_EQ(factor->getToyCollectionTotalPointAtLevel(TbToy::GRADE_A, c.first), c.second) << c.first;
    // Starting from -1 proves that the call writes both outputs even when it finds nothing. Three
    // points have the indexes 0 to 2, so index 3 is the first one outside.
    int level = -1, points = -1;
    factor->getToyCollectionPointByIndex(TbToy::GRADE_A, 3, level, points);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(points, 0);
    EXPECT_EQ(factor->getToyCollectionPointCount(TbToy::GRADE_A), 3);
    EXPECT_EQ(factor->getToyCollectionPointCount(TbToy::GRADE_S), 0);
    // The argument is a level and not an index: level 2 holds 20, while index 2 would be the 30 of
    // level 3.
    EXPECT_EQ(factor->getToyCollectionPoint(TbToy::GRADE_A, 2), 20);
}

TEST_F(ConstantsTableTest, GemPriceOfACurrencyIn64Bits) {
    data()->loadFactor(json(R"({"EXCHANGE_RATE_GEM_CANDY": 30})"));
    // The rate is gems per 1000 candy, rounded up: 33 * 30 / 1000 = 0.99 costs 1 gem and 34 * 30 /
    // 1000 = 1.02 costs 2. For 100000000 candy the product is 3000000000, too large for a signed
    // 32-bit number. Amounts of zero or less cost nothing, and so does a currency for which no
    // rate was loaded.
    const struct {
        CURRENCY_TYPE type;
        int64_t amount;
        int64_t gems;
    } cases[] = {{CURRENCY_CANDY, 0, 0},  {CURRENCY_CANDY, -5, 0}, {CURRENCY_CANDY, 1, 1},
                 {CURRENCY_CANDY, 33, 1}, {CURRENCY_CANDY, 34, 2}, {CURRENCY_CANDY, 100000000, 3000000},
                 {CURRENCY_COIN, 50, 0}};
    for (const auto& c : cases) EXPECT_EQ(data()->getCurrnecyExchangePerGem(c.type, c.amount), c.gems) << c.amount;
    // A second load replaces the rate rather than adding a pair.
    data()->loadFactor(json(R"({"EXCHANGE_RATE_GEM_CANDY": 1000})"));
    // With the old rate of 30 still in use, 7 candy would round up to 1 gem instead of 7.
    EXPECT_EQ(data()->getCurrnecyExchangePerGem(CURRENCY_CANDY, 7), 7);
}

TEST_F(ConstantsTableTest, CurrencyUnlockLevels) {
    data()->loadFactor(json(R"({"CURRENCY_GEM_PROB_UNLOCK_LEVEL": 2, "CURRENCY_CANDY_PROB_UNLOCK_LEVEL": 3})"));
    EXPECT_EQ(data()->getCurrencyUnlockLevel(CURRENCY_GEM), 2);
    EXPECT_EQ(data()->getCurrencyUnlockLevel(CURRENCY_CANDY), 3);
    // A currency without an unlock level answers 0 and also leaves a failed check in the log.
    EXPECT_EQ(data()->getCurrencyUnlockLevel(CURRENCY_COIN_PAID), 0);
    EXPECT_TRUE(engineLogContains("Assert failed: getCurrencyUnlockLevel : Invalid currencyType"));
}

TEST_F(ConstantsTableTest, CopiedRewardKeepsItsTexts) {
    Reward original;
    EXPECT_TRUE(original.type.empty());
    EXPECT_EQ(original.id, 0);
    original.type = "ITEM";
    original.rank = "S";
    original.id = 501;
    const Reward copy = original;
    // The original changes only after the copy is made, so texts shared between the two would show
    // up in the copy.
    original.type = "TOY";
    original.rank = "C";
    EXPECT_EQ(copy.type, "ITEM");
    EXPECT_EQ(copy.rank, "S");
    EXPECT_EQ(copy.id, 501);
}

std::vector<std::string> searchPathsFor(const std::string& locale) {
    // The locale has to be set before the paths are built, because the call takes no argument and
    // works from this global.
    STR::g_locale = locale;
    DataMgr::setSearchPath();
    return engine::FileUtils::getInstance()->getSearchPaths();
}

// Relative entries come back resolved against the content root.
bool contains(const std::vector<std::string>& list, const std::string& path) {
    // Resolved entries end in a slash, so the wanted tail gets one as well.
    const std::string tail = path + "/";
    for (const std::string& entry : list) {
        // The size is compared first because the subtraction is unsigned and would wrap around for
        // an entry shorter than the tail.
        if (entry.size() >= tail.size() && entry.compare(entry.size() - tail.size(), tail.size(), tail) == 0)
            return true;
    }
    return false;
}

TEST_F(ConstantsTableTest, SearchPathsPutDownloadsAndLanguageFirst) {
    const std::string ddr = FileMgr::writablePath() + "ddr";
    const std::vector<std::string> ko = searchPathsFor("ko");
    // The loop below indexes the first nine entries, so a shorter list has to end the test here.
    ASSERT_GE(ko.size(), 9u);
    const char* const head[] = {"/sound", "/tb_chr_spine", "", "/ko/resources-iphonehd", "/resources-iphonehd",
                                "/font", "/common/ko/resources-iphonehd", "/common/resources-iphonehd",
                                "/level/resources-iphonehd"};
    // Finding the text at position 0 makes this a test of how the entry begins; whatever follows
    // the prefix is left open.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_TRUE(ko[i].rfind(ddr + head[i], 0) == 0) << ko[i];
    EXPECT_TRUE(contains(ko, "ccbi/common/ko/resources-iphonehd"));
    EXPECT_FALSE(contains(ko, "ccbi/ko/resources-iphonehd"));
    EXPECT_TRUE(ko.back().find("intro_video") != std::string::npos);

    const std::vector<std::string> ja = searchPathsFor("ja");
    EXPECT_TRUE(contains(ja, ddr + "/ja/resources-iphonehd"));
    EXPECT_FALSE(contains(ja, ddr + "/common/ja/resources-iphonehd"));
    // The Korean list is two entries longer. One difference is checked above: the download folder
    // has a common part for ko but none for ja.
    EXPECT_EQ(ja.size() + 2, ko.size());
    // This locale text gives exactly the Japanese list, so it is not built into a path.
    EXPECT_EQ(searchPathsFor("../x"), ja);
}

// A reward that comes again: regenerating sets its times a period apart, clearing sets both back to 0.
TEST_F(ConstantsTableTest, AnAutoGeneratedRewardComesAgainAPeriodAfterItCame) {
    AutoGenReward reward;
    reward.period = 3600;
    reward.regenerate(1700000000);
    EXPECT_EQ(reward.lastTime, 1700000000);
    EXPECT_EQ(reward.nextTime, 1700003600);
    reward.clear();
    EXPECT_EQ(reward.lastTime, 0);
    EXPECT_EQ(reward.nextTime, 0);
    // Clearing keeps the period, so the record can be regenerated afterwards without being set up
    // again.
    EXPECT_EQ(reward.period, 3600);
}

// Its picture by its type: each known type sets its own (told apart by width), the unknown ones a failed
// check, and a type without a picture leaves the sprite as it was.
TEST_F(ConstantsTableTest, AnAutoGeneratedRewardsIconComesFromItsType) {
    // The item table has to be there before an ITEM icon is asked for: id 501 leads to the code
    // "toyball_red", and that to the picture "toyball_red_icon.png".
    data()->setTbItem(json(R"([{"item_id": 501, "item_code": "toyball_red", "type": "TOY_BALL"}])"));
    nodefixtures::addPng("toyball_red_icon.png", 11, 4);
    nodefixtures::addPng("common_icon_small_gem.png", 12, 4);
    nodefixtures::addPng("common_icon_small_gacha_spmokko_ticket.png", 13, 4);
    nodefixtures::addPng("common_icon_small_exp.png", 14, 4);
    const struct {
        const char* type;
        int64_t id;
        int width;  // of the picture the sprite shows after; 2 is the sprite's own
        const char* failedCheck;
    } cases[] = {
        {"ITEM", 501, 11, nullptr},
        {"CURRENCY", 1, 12, nullptr},
        {"TOY", 12, 13, nullptr},
        {"ETC", 1, 14, nullptr},
        {"ITEM", 777, 2, "Unknown reward item."},
        {"ETC", 2, 2, "Unknown reward etc type."},
        {"OBJECT", 10, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.id));
        AutoGenReward reward;
        reward.type = c.type;
        reward.id = c.id;
        engine::Sprite* sprite = nodefixtures::sprite(2, 2);
        reward.setRewardIcon(sprite);
        ASSERT_NE(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getTexture()->getPixelsWide(), c.width);
        // Only rows that name a check search the log; the other rows do not prove that no check
        // failed.
        if (c.failedCheck) EXPECT_TRUE(engineLogContains(std::string("Assert failed: ") + c.failedCheck));
    }
}

}  // namespace
}  // namespace data_test
