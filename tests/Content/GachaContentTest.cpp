/*
 * Verifies the gacha machines, their tickets and their prizes in the server's base data as DataMgr
 * presents them. SetUp parses the document once and loads the toy, item and object tables that
 * prizes refer to. Each test then calls offerIn, which fills the machine and ticket lists for a
 * country, before it looks at any machine. Counts by family, price and country make sure the data
 * covers the cases the game has to show.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <string>
#include <vector>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"

// The gacha machines of the server's base data as the game reads them: both families, their prices, the
// machine above the home player's level 3, the event and the Korean one, and prizes the tables know.
namespace {

constexpr int kPlayerLevel = 3;  // the home player of the server's "user_home_get"

class GachaContentTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        DataMgr::setSearchPath();
        ASSERT_TRUE(SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"), _base));
        DataMgr* data = DataMgr::instance();
        data->setTbToy(SafeJson::member(_base, "toy_list"));
        data->setTbItem(SafeJson::member(_base, "tb_base_item"));
        data->setTbObject(SafeJson::member(_base, "tb_object"));
    }
    void offerIn(const char* country) {
        // The country must be in place before the lists are set, because the machines on offer
        // depend on it.
        EnvMgr::instance()->setCountryCode(country);
        DataMgr::instance()->setGachaList(SafeJson::member(_base, "gacha_list"));
        DataMgr::instance()->setGachaTicketListInfo(SafeJson::member(_base, "gacha_ticket_list"));
    }
    // The pointers lead to the entries of DataMgr's list, not to copies. Use them before the next
    // offerIn, which sets that list anew.
    static std::vector<const GachaInfo*> machines(GachaInfo::TYPE type) {
        std::vector<const GachaInfo*> found;
        for (const GachaInfo& info : DataMgr::instance()->getGachaInfos()) {
            if (info.type == type) found.push_back(&info);
        }
        return found;
    }
    static bool pricedIn(const GachaInfo& info, int currency) { return isCurrencyPrice(info.price, currency); }

    // Kept for the whole test because offerIn reads its sections again for every country.
    Json::Value _base;
};

TEST_F(GachaContentTest, BoxMachinesForGemsAndCoinsOneAboveThePlayerOneEventOneKoreanOnly) {
    offerIn("US");
    const std::vector<const GachaInfo*> boxes = machines(GachaInfo::BOX);
    int gem = 0, coin = 0, aboveLevel = 0, event = 0;
    for (const GachaInfo* box : boxes) {
        SCOPED_TRACE(box->name);
        // A bool adds 0 or 1, so these sums count the machines that meet each condition.
        gem += pricedIn(*box, CURRENCY_GEM);
        coin += pricedIn(*box, CURRENCY_COIN);
        aboveLevel += box->unlockLevel > kPlayerLevel;
        event += box->isEvent;
        EXPECT_GT(box->price.value, 0);
        EXPECT_GT(box->rewardCount, 0);
        EXPECT_FALSE(box->ccb.empty());
    }
    EXPECT_GE(gem, 1);
    EXPECT_GE(coin, 1);
    EXPECT_EQ(aboveLevel, 1);
    EXPECT_EQ(event, 1);
    // The size reported is one less than the machines listed in both families: with five boxes and
    // one block machine it would be 5, not 6.
    EXPECT_EQ(DataMgr::instance()->getGachaInfoSize(), static_cast<int>(boxes.size() + machines(GachaInfo::BLOCK_GAME_CENTER).size()) - 1);

    offerIn("KR");
    // Only the number of the earlier boxes is used here, since the list behind those pointers has
    // just been set again.
    EXPECT_EQ(machines(GachaInfo::BOX).size(), boxes.size() + 1) << "one machine for Korea only";
}

TEST_F(GachaContentTest, BlockMachineTakesOneGoldTicketAndItsTicketIsListed) {
    offerIn("US");
    const std::vector<const GachaInfo*> blocks = machines(GachaInfo::BLOCK_GAME_CENTER);
    // Asserted, not expected, because the lines below read element 0.
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_TRUE(pricedIn(*blocks[0], CURRENCY_BLOCK_GOLD_TICKET));
    EXPECT_EQ(blocks[0]->price.value, 1);
    EXPECT_TRUE(blocks[0]->isEnableGacha());

    const Json::Value& tickets = SafeJson::member(_base, "gacha_ticket_list");
    ASSERT_TRUE(tickets.isArray() && !tickets.empty());
    // The id comes from the first row of the document itself, so the test does not depend on a
    // particular ticket number.
    const GachaTicketListInfo* ticket = DataMgr::instance()->getGachaTickectListInfo(SafeJson::getInt(tickets[0], "gacha_ticket_id"));
    ASSERT_NE(ticket, nullptr);
    EXPECT_GT(ticket->ticketNumber, 0);
    EXPECT_FALSE(ticket->gacha.outputs.empty());
}

TEST_F(GachaContentTest, EveryPrizeHasARankAChanceTextAndIsKnownToTheTables) {
    // Korea has the longer list, so its additional machine is checked as well.
    offerIn("KR");
    DataMgr* data = DataMgr::instance();
    for (const GachaInfo& machine : data->getGachaInfos()) {
        ASSERT_FALSE(machine.outputs.empty()) << machine.name;
        for (const GachaOutputInfo& prize : machine.outputs) {
            SCOPED_TRACE(machine.name + " " + prize.outputType + " " + std::to_string(prize.outputId));
            // The search alone would also accept "AB" or an empty rank, since both are found
            // within "SABC". The length check below narrows it to a single letter.
            EXPECT_NE(std::string("SABC").find(prize.rank), std::string::npos);
            EXPECT_EQ(prize.rank.size(), 1u);
            EXPECT_FALSE(prize.probStr.empty());
            EXPECT_GT(prize.value, 0);
            const int id = static_cast<int>(prize.outputId);
            // Toys, items and objects must exist in their tables. Currency prizes have no table to
            // look in, so any type left over has to be "CURRENCY".
            if (prize.outputType == "TOY") EXPECT_NE(data->getTbToy(id), nullptr);
            else if (prize.outputType == "ITEM") EXPECT_NE(data->getTbItem(id), nullptr);
            else if (prize.outputType == "OBJECT") EXPECT_NE(data->getTbObject(id), nullptr);
            else EXPECT_EQ(prize.outputType, "CURRENCY");
        }
    }
}

}  // namespace
