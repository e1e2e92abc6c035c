/*
 * Checks the wallet, experience and level rules of InventoryMgr: how amounts split into free and
 * paid parts, where they are capped, when a change is refused, and what server answers may
 * replace. Tests drive the shared InventoryMgr and DataMgr instances, so the currency cap has to
 * be loaded first and table-driven cases relaunch when they need a fresh wallet. Results are read
 * through return values, getters, the value queues, the engine log, the audio call log and the
 * analytics recorder. setCurrency serves to place a starting balance, while addCurrency is the
 * path that also fills the queues and reports to analytics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/SimpleAudioEngine.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/Data/StaticDataTest.h"

namespace data_test {
namespace {

// Kept small so that a few units are enough to pass the cap; the expected values below are built
// from it.
constexpr int kMax = 1000;

class InventoryCurrencyTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        prepareGame();
    }
    void prepareGame() override {
        Json::Value factors;
        // This factor is the cap used by setCurrency and addCurrency, so it must be loaded before
        // a test touches the wallet.
        factors["USER_MAX_CURRENCY"] = kMax;
        DataMgr::instance()->loadFactor(factors);
    }
    static InventoryMgr* inv() { return InventoryMgr::instance(); }
    // Counts over the whole call log, which may hold earlier plays. Callers therefore take the
    // count before and after an action and compare the difference.
    static long spendSounds() {
        const auto& calls = engine::SimpleAudioEngine::getInstance()->getCallLog();
        return std::count_if(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.find("ui_use_dia.mp3") != std::string::npos; });
    }
};

// A negative free amount is a spend of the whole balance, with the paid part charged first. In the
// first case 30 is taken from 50 free and 20 paid: the 20 paid go, then 10 of the free, which
// leaves 40 and 0. Among these cases only this coin spend plays the sound; the candy spend is
// silent and the refused gem spend returns 0 while keeping 5 and 3. When gains pass the cap the
// paid part is kept whole: 900 + 20 free and 50 + 100 paid make 1070, so free is cut to 850.
TEST_F(InventoryCurrencyTest, AddChargesThePaidPartFirstAndCapsWhatIsStored) {
    struct Case {
        CURRENCY_TYPE type;
        int freeBefore, paidBefore, freeAdd, paidAdd;
        int result, freeAfter, paidAfter;
        long sounds;
    } cases[] = {
        {CURRENCY_COIN, 50, 20, -30, 0, 40, 40, 0, 1},
        {CURRENCY_CANDY, 5, 10, -5, 0, 10, 5, 5, 0},
        {CURRENCY_GEM, 5, 3, -10, 0, 0, 5, 3, 0},            // a spend beyond the balance is refused
        {CURRENCY_COIN, kMax, 0, 10, 0, kMax, kMax, 0, 0},   // the stored part is capped too
        {CURRENCY_GEM, 900, 50, 20, 100, kMax, 850, 150, 0}, // the cut falls on the free part
        {CURRENCY_CANDY, 1, 2, 3, 4, 10, 4, 6, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from a new launch, so queues and balances of the case before can't
        // reach it.
        relaunch();
        inv()->setCurrency(c.type, c.freeBefore, c.paidBefore);
        const long soundsBefore = spendSounds();
        EXPECT_EQ(inv()->addCurrency(c.type, c.freeAdd, c.paidAdd), c.result) << c.type << " " << c.freeAdd;
        // Free and paid parts are read apart, since a wrong split could still give the right
        // total.
        const int freeAfter = c.type == CURRENCY_GEM ? inv()->getFreeGem()
                              : c.type == CURRENCY_COIN ? inv()->getFreeCoin() : inv()->getFreeCandy();
        const int paidAfter = c.type == CURRENCY_GEM ? inv()->getPaidGem()
                              : c.type == CURRENCY_COIN ? inv()->getPaidCoin() : inv()->getPaidCandy();
        EXPECT_EQ(freeAfter, c.freeAfter) << c.type << " " << c.freeAdd;
        EXPECT_EQ(paidAfter, c.paidAfter) << c.type << " " << c.freeAdd;
        EXPECT_EQ(spendSounds() - soundsBefore, c.sounds) << c.type << " " << c.freeAdd;
    }
}

// The sum 1900000000 + 2000000000 is 3900000000, above the 32-bit limit of 2147483647, where it
// would wrap to a negative number and look like an overspend. Added in 64 bits it is seen as above
// the cap and cut to 2000000000, which fits an int again. The log line proves the uncut sum was
// the one examined.
TEST_F(InventoryCurrencyTest, TotalsAreComputedIn64Bits) {
    Json::Value factors;
    factors["USER_MAX_CURRENCY"] = 2000000000;
    DataMgr::instance()->loadFactor(factors);
    inv()->setCurrency(CURRENCY_COIN, 1900000000, 0);
    EXPECT_EQ(inv()->addCurrency(CURRENCY_COIN, 2000000000, 0), 2000000000);
    EXPECT_EQ(inv()->getCurrency(CURRENCY_COIN), 2000000000);
    EXPECT_TRUE(engineLogContains("Invalid Currency(3900000000)"));
}

// Two kinds of call leave the wallet alone but answer differently: a zero add returns the current
// total, here 7, while a type that can't be added to returns 0.
TEST_F(InventoryCurrencyTest, RefusedAndZeroAddsChangeNothing) {
    inv()->setCurrency(CURRENCY_COIN, 7, 0);
    EXPECT_EQ(inv()->addCurrency(CURRENCY_COIN, 0, 0), 7);
    EXPECT_TRUE(engineLogContains("WARNING! addCurrency parameter is 0(type=2)."));
    // Holds only if neither setCurrency nor the zero add puts a total into the queue.
    EXPECT_TRUE(inv()->isCoinQueueEmpty());
    EXPECT_EQ(inv()->addCurrency(CURRENCY_GEM_CAPSULE, 1, 0), 0);
    EXPECT_EQ(inv()->addCurrency(static_cast<CURRENCY_TYPE>(0), 1, 0), 0);
    EXPECT_TRUE(engineLogContains("Assert failed: currencyType out of range."));
    EXPECT_TRUE(engineLogContains("Assert failed: Unknown currency type."));
    EXPECT_EQ(inv()->getCurrency(CURRENCY_GEM_CAPSULE), 0);
}

TEST_F(InventoryCurrencyTest, SingleValuesAreCappedAndHaveTheirQueues) {
    // Energy is one value without a paid part, so the 99 is ignored: the log below reports 998 + 5
    // = 1003, not 1102.
    inv()->setCurrency(CURRENCY_ENERGY, kMax - 2, 99);
    EXPECT_EQ(inv()->addCurrency(CURRENCY_ENERGY, 5, 0), kMax);
    EXPECT_TRUE(engineLogContains("Invalid Currency(1003)"));
    EXPECT_EQ(inv()->getCurrency(CURRENCY_ENERGY), kMax);
    inv()->setCurrency(CURRENCY_BLOCK_GOLD_TICKET, kMax + 5, 0);
    EXPECT_EQ(inv()->getCurrency(CURRENCY_BLOCK_GOLD_TICKET), kMax);
    EXPECT_EQ(inv()->addCurrency(CURRENCY_BLOCK_GOLD_TICKET, -4, 0), kMax - 4);
    // The first read gives 996, the total after the spend. The capped 1000 from setCurrency is not
    // waiting in front of it, because setting a value queues nothing.
    EXPECT_EQ(inv()->getGacha_block_gold_ticketQueue(), kMax - 4);
    EXPECT_EQ(inv()->getGacha_block_gold_ticketQueue(), kMax - 4);  // empty: the stored value
    inv()->setCurrency(CURRENCY_GEM, kMax + 5, kMax + 5);
    EXPECT_EQ(inv()->getFreeGem(), kMax);
}

// Each add queues the new total rather than the change, so 10, then 5 paid, then -3 read back as
// 10, 15 and 12. Once the queue is empty, a read gives the stored value, so the fourth read
// repeats 12.
TEST_F(InventoryCurrencyTest, QueuesGiveTheTotalsInOrderThenTheCurrentValue) {
    inv()->addCurrency(CURRENCY_COIN, 10, 0);
    inv()->addCurrency(CURRENCY_COIN, 0, 5);
    inv()->addCurrency(CURRENCY_COIN, -3, 0);
    EXPECT_EQ(inv()->getCoinFromQueue(), 10);
    EXPECT_EQ(inv()->getCoinFromQueue(), 15);
    EXPECT_EQ(inv()->getCoinFromQueue(), 12);
    EXPECT_EQ(inv()->getCoinFromQueue(), 12);
    inv()->addExp(40);
    // Experience is 64 bits wide, and this amount would not fit an int.
    inv()->addExp(int64_t{5000000000});
    EXPECT_EQ(inv()->getExp(), 5000000040);
    EXPECT_EQ(inv()->getExpFromQueue(), 40);
    EXPECT_FALSE(inv()->isExpQueueEmpty());
    // The total of the second addExp is still queued here, so this shows that clear() drops queued
    // totals along with the stored values.
    inv()->clear();
    EXPECT_TRUE(inv()->isExpQueueEmpty());
    EXPECT_EQ(inv()->getExp(), 0);
    EXPECT_EQ(inv()->getCurrency(CURRENCY_COIN), 0);
}

// A level is left once the experience reaches the total_exp of its row, and several may be passed
// in one call. From level 1 with 300, the rows 100 and 250 are passed and 450 is not, which gives
// 3. With 1000 the last row is passed too, yet the level stays at 3, the number of rows. Exactly
// 250 at level 2 is enough.
TEST_F(InventoryCurrencyTest, LevelUpStopsAtTheLastRowOfTheTable) {
    Json::Value levels;
    ASSERT_TRUE(SafeJson::parse(R"([{"total_exp": 100}, {"total_exp": 250}, {"total_exp": 450}])", levels));
    DataMgr::instance()->setLevels(levels);
    struct Case {
        int level;
        int64_t exp;
        bool raised;
        int after;
    } cases[] = {{1, 300, true, 3}, {1, 1000, true, 3}, {3, 5000, false, 3}, {1, 99, false, 1}, {2, 250, true, 3}};
    for (const Case& c : cases) {
        inv()->setLevel(c.level);
        inv()->setExp(c.exp);
        EXPECT_EQ(inv()->checkLevelUp(), c.raised) << c.level << " " << c.exp;
        EXPECT_EQ(inv()->getLevel(), c.after) << c.level << " " << c.exp;
    }
    // The last case left level 3 with 250 experience, so a repeated call raises nothing and must
    // return false.
    EXPECT_FALSE(inv()->checkLevelUp());
}

TEST_F(InventoryCurrencyTest, ServerAnswersReplaceTheValuesAndComparedOnlyAfterTheFirst) {
    Json::Value answer;
    ASSERT_TRUE(SafeJson::parse(R"({"free_gem": 3, "paid_gem": 4, "COIN_FREE": 10, "COIN_PAID": 2, "COIN": 12,
                                   "CANDY_FREE": 1, "ENERGY": 9, "BLOCK_GOLD_TICKET": 2})",
                                answer));
    // These 500 coins differ from the 12 of the answer, yet the first answer has to replace them
    // without a mismatch being logged.
    inv()->setCurrency(CURRENCY_COIN, 500, 0);
    inv()->setUserCurrency(answer);
    EXPECT_FALSE(engineLogContains("coin count mismatch."));
    EXPECT_EQ(inv()->getCurrency(CURRENCY_COIN), 12);
    EXPECT_EQ(inv()->getCurrency(CURRENCY_GEM), 7);
    EXPECT_EQ(inv()->getCurrency(CURRENCY_ENERGY), 9);
    answer["COIN"] = 99;
    // A free amount that isn't a number is read as 0 while the paid 2 is still taken, and the call
    // goes on to report the mismatch with COIN.
    answer["COIN_FREE"] = "not a number";
    inv()->setUserCurrency(answer);
    EXPECT_TRUE(engineLogContains("Assert failed: coin count mismatch."));
    EXPECT_EQ(inv()->getFreeCoin(), 0);
    // An answer that is no object changes nothing, so the paid 2 stays.
    inv()->setUserCurrency(Json::Value("wrong shape"));
    EXPECT_EQ(inv()->getPaidCoin(), 2);
}

// The answer is taken whole or not at all. For each key in turn the other fields become 50 and
// that one -1; if fields were stored before all were checked, a 50 would show up in one of the
// totals, which must stay 1 + 2, 3 + 4, 5 + 6, 7 and 8.
TEST_F(InventoryCurrencyTest, AServerValueUnderZeroKeepsTheWholeWalletAndIsNoFailedCheck) {
    const char* keys[] = {"free_gem", "paid_gem", "COIN_FREE", "COIN_PAID", "CANDY_FREE", "CANDY_PAID", "ENERGY",
                          "BLOCK_GOLD_TICKET"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        relaunch();
        Json::Value first;
        ASSERT_TRUE(SafeJson::parse(R"({"free_gem": 1, "paid_gem": 2, "COIN_FREE": 3, "COIN_PAID": 4, "CANDY_FREE": 5,
                                       "CANDY_PAID": 6, "ENERGY": 7, "BLOCK_GOLD_TICKET": 8})",
                                    first));
        inv()->setUserCurrency(first);
        Json::Value faulty = first;
        for (const std::string& name : faulty.getMemberNames()) faulty[name] = 50;
        faulty[key] = -1;
        inv()->setUserCurrency(faulty);
        EXPECT_TRUE(engineLogContains(std::string("setUserCurrency: \"") + key + "\" is under zero; the wallet is kept."));
        EXPECT_EQ(inv()->getCurrency(CURRENCY_GEM), 3);
        EXPECT_EQ(inv()->getCurrency(CURRENCY_COIN), 7);
        EXPECT_EQ(inv()->getCurrency(CURRENCY_CANDY), 11);
        EXPECT_EQ(inv()->getCurrency(CURRENCY_ENERGY), 7);
        EXPECT_EQ(inv()->getCurrency(CURRENCY_BLOCK_GOLD_TICKET), 8);
    }
    // setCurrency follows the same rule: the paid -2 refuses the call, and the paid 4 from the
    // last pass of the loop remains.
    inv()->setCurrency(CURRENCY_COIN, 9, -2);
    EXPECT_EQ(inv()->getPaidCoin(), 4);
    EXPECT_FALSE(engineLogContains("Assert failed"));
}

// The user_id decides where a status goes. With 77 logged in, the row of 78 sets the neighbour
// level and leaves the own level at 1.
TEST_F(InventoryCurrencyTest, AnotherUsersStatusSetsOnlyTheNeighbourLevel) {
    EnvMgr::instance()->setLoginId(77);
    Json::Value status;
    ASSERT_TRUE(SafeJson::parse(R"({"user_id": 78, "level": 12, "total_exp": 5})", status));
    inv()->setUserStatus(status);
    EXPECT_EQ(inv()->getNeighborLevel(), 12);
    EXPECT_EQ(inv()->getLevel(), 1);
    // The id now comes as a string and still has to match the login id 77.
    status["user_id"] = "77";
    status["level_percent"] = 0.5;
    inv()->setUserStatus(status);
    EXPECT_EQ(inv()->getLevel(), 12);
    EXPECT_EQ(inv()->getExp(), 5);
    EXPECT_FLOAT_EQ(inv()->getLevelPercent(), 0.5f);
    // An array holds no user_id, so the status can't be assigned to anyone and is reported.
    inv()->setUserStatus(Json::Value(Json::arrayValue));
    EXPECT_TRUE(engineLogContains("Assert failed: user_id is empty in InventoryMgr::setUserStatus."));
}

// The currency properties of the last analytics call of that kind, or null.
Json::Value lastProperties(const char* call) {
    const auto calls = platform::analyticsRecorder().callsNamed(call);
    // A missing call gives a null value, and null reads as 0 through asInt().
    return calls.empty() ? Json::Value() : calls.back()["properties"];
}

// Only changes that take effect are sent: setting a balance, adding zero and a refused spend of
// 500 from 120 send nothing. The spend of 30 takes the paid 20 first and then 10 of the 105 free,
// hence 0 and 95.
TEST_F(InventoryCurrencyTest, EveryCurrencyOrExperienceChangeRefreshesTheAnalyticsProperties) {
    platform::analyticsRecorder().reset();
    inv()->setCurrency(CURRENCY_COIN, 100, 20);
    EXPECT_TRUE(platform::analyticsRecorder().callsNamed("setSuperProperties").empty());
    inv()->addCurrency(CURRENCY_COIN, 0, 0);
    inv()->addCurrency(CURRENCY_COIN, -500, 0);
    EXPECT_TRUE(platform::analyticsRecorder().callsNamed("userSet").empty());
    inv()->addCurrency(CURRENCY_COIN, 5, 0);
    EXPECT_EQ(lastProperties("setSuperProperties")["tmp_free_coin"].asInt(), 105);
    EXPECT_EQ(lastProperties("userSet")["current_paid_coin"].asInt(), 20);
    inv()->addCurrency(CURRENCY_COIN, -30, 0);
    EXPECT_EQ(lastProperties("setSuperProperties")["tmp_paid_coin"].asInt(), 0);
    EXPECT_EQ(lastProperties("userSet")["current_free_coin"].asInt(), 95);
    const std::size_t before = platform::analyticsRecorder().callsNamed("userSet").size();
    inv()->addExp(10);
    // One addExp sends exactly one userSet, so the count grows by one.
    EXPECT_EQ(platform::analyticsRecorder().callsNamed("userSet").size(), before + 1);
}

}  // namespace
}  // namespace data_test
