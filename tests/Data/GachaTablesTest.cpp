/*
 * Loads machine and ticket tables from JSON text and checks the records and lookups they produce.
 * Both tables use much the same row format, but they are read differently: machines and their
 * prizes are sorted by their order number, while tickets keep table order and leave several fields
 * at their defaults. Each test fills the data manager first and asks afterwards, and a lookup
 * without a match answers null. Malformed rows have to give default records, not errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Data/CurrencyType.h"
#include "Data/GachaInfo.h"
#include "Frame/EnvMgr.h"
#include "tests/Data/DataTest.h"

namespace data_test {
namespace {

class GachaTablesTest : public DataTest {
protected:
    // The ids are collected in list order, so one comparison covers both which machines are
    // present and how they are sorted.
    std::vector<int> gachaIds() const {
        std::vector<int> ids;
        for (const GachaInfo& info : data()->getGachaInfos()) ids.push_back(info.gachaId);
        return ids;
    }
};

TEST_F(GachaTablesTest, CountrySetLimitsRowsOfBothTablesToTheirCountries) {
    // Each row carries the same number as machine id and ticket id, so one text can feed both
    // setters and one list of expected ids serves for both.
    const char* rows = R"([
        {"gacha_id": 1, "gacha_ticket_id": 1, "gacha_type": "BOX", "country_set": ["KR"]},
        {"gacha_id": 2, "gacha_ticket_id": 2, "gacha_type": "BOX", "country_set": ["UNK"]},
        {"gacha_id": 3, "gacha_ticket_id": 3, "gacha_type": "BOX"},
        {"gacha_id": 4, "gacha_ticket_id": 4, "gacha_type": "BOX", "country_set": []},
        {"gacha_id": 5, "gacha_ticket_id": 5, "gacha_type": "BOX", "country_set": null},
        {"gacha_id": 6, "gacha_ticket_id": 6, "gacha_type": "BOX", "country_set": ["JP", 7, "TH"]}])";
    // A set that is missing, empty or null offers the row everywhere, which is why 3, 4 and 5 are
    // in each list. US, the empty code and "kr" in small letters all get the "UNK" row, while KR
    // and JP get only the row that names them. The number among the countries of row 6 does not
    // stop JP from matching.
    const struct {
        const char* country;
        std::vector<int> offered;
    } cases[] = {
        {"KR", {1, 3, 4, 5}},
        {"JP", {3, 4, 5, 6}},
        {"US", {2, 3, 4, 5}},
        {"", {2, 3, 4, 5}},
        {"kr", {2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("country ") + c.country);
        // Each case sets the country first and then loads both tables again, so the rows offered
        // to the previous country cannot answer for this one.
        EnvMgr::instance()->setCountryCode(c.country);
        data()->setGachaList(json(rows));
        EXPECT_EQ(gachaIds(), c.offered);
        data()->setGachaTicketListInfo(json(rows));
        // All six ids are asked for, so the rows left out are checked as well as the rows kept.
        for (int id = 1; id <= 6; ++id) {
            const bool offered = std::find(c.offered.begin(), c.offered.end(), id) != c.offered.end();
            EXPECT_EQ(data()->getGachaTickectListInfo(id) != nullptr, offered) << "ticket " << id;
        }
    }
}

TEST_F(GachaTablesTest, MachinesAndTheirPrizesComeByOrder) {
    // Machines and prizes are both written out of order: the machines come as 3, 1, 2 and the
    // prizes of machine 30 as 2, 1. The toy's id is beyond the 32-bit range.
    data()->setGachaList(json(R"([
        {"gacha_id": 30, "gacha_type": "BOX", "order_seq": 3, "prob_info": {"prob_list": [
            {"order_seq": 2, "rare": 4, "prob_str": "12.5", "product": {"type": "TOY", "id": 9000000001, "value": 1, "rank": "S"}},
            {"order_seq": 1, "rare": 1, "prob_str": "87.5", "product": {"type": "CURRENCY", "id": 2, "value": 100, "rank": "B"}}]}},
        {"gacha_id": 10, "gacha_type": "BOX", "order_seq": 1},
        {"gacha_id": 20, "gacha_type": "BLOCK_GAME_CENTER", "order_seq": 2}])"));
    EXPECT_EQ(gachaIds(), (std::vector<int>{10, 20, 30}));

    const GachaInfo* machine = data()->getGachaInfoById(30);
    ASSERT_NE(machine, nullptr);
    ASSERT_EQ(machine->outputs.size(), 2u);
    // The prize written second has order 1, so after sorting it stands at index 0 and the toy
    // moves to index 1.
    const GachaOutputInfo& first = machine->outputs[0];
    EXPECT_EQ(first.order, 1);
    EXPECT_EQ(first.outputType, "CURRENCY");
    EXPECT_EQ(first.outputId, 2);
    EXPECT_EQ(first.value, 100);
    EXPECT_EQ(first.rank, "B");
    EXPECT_EQ(first.probStr, "87.5");
    EXPECT_EQ(machine->outputs[1].outputId, 9000000001LL) << "a 64-bit prize id";
    EXPECT_EQ(machine->outputs[1].rare, 4);
}

TEST_F(GachaTablesTest, PositionsAndCountPassOverEventMachines) {
    // Sorted, the machines are A, B, C, D. A and C are event machines, which leaves B at position
    // 0 and D at position 1.
    data()->setGachaList(json(R"([
        {"gacha_id": 4, "name": "D", "gacha_type": "BOX", "order_seq": 4},
        {"gacha_id": 3, "name": "C", "gacha_type": "BOX", "order_seq": 3, "is_event": true},
        {"gacha_id": 2, "name": "B", "gacha_type": "BOX", "order_seq": 2},
        {"gacha_id": 1, "name": "A", "gacha_type": "BOX", "order_seq": 1, "is_event": true}])"));
    EXPECT_EQ(data()->getGachaInfoSize(), 2);
    // Positions 2 and 3 would exist in the full list of four, but they give nothing because event
    // machines are not counted. A negative position gives nothing either.
    const struct {
        int position;
        const char* name;  // null: nothing
    } cases[] = {{0, "B"}, {1, "D"}, {2, nullptr}, {3, nullptr}, {4, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const GachaInfo* found = data()->getGachaInfo(c.position);
        // A row that expects nothing ends here, because the checks after it read through the
        // pointer.
        if (!c.name) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name, c.name);
    }
}

// A toy is found as a prize of the first machine in list order that gives it, an event machine too; the
// same id given as another kind of prize is no toy.
TEST_F(GachaTablesTest, AToysMachineIsTheFirstThatGivesItAsAToy) {
    data()->setGachaList(json(R"([
        {"gacha_id": 201, "gacha_type": "BOX", "order_seq": 1, "prob_info": {"prob_list": [
            {"order_seq": 1, "product": {"type": "ITEM", "id": 11, "value": 1}},
            {"order_seq": 2, "product": {"type": "TOY", "id": 12, "value": 1}}]}},
        {"gacha_id": 202, "gacha_type": "BOX", "order_seq": 2, "is_event": true, "prob_info": {"prob_list": [
            {"order_seq": 1, "product": {"type": "TOY", "id": 11, "value": 1}},
            {"order_seq": 2, "product": {"type": "TOY", "id": 9000000001, "value": 1}}]}},
        {"gacha_id": 203, "gacha_type": "BOX", "order_seq": 3, "prob_info": {"prob_list": [
            {"order_seq": 1, "product": {"type": "TOY", "id": 12, "value": 1}}]}}])"));
    // Id 11 is an ITEM in machine 201, so the TOY prize of 202 answers, although 202 is an event
    // machine. Toy 12 is given by 201 and 203, and the earlier one answers. Ids 13 and 0 are no
    // machine's prize.
    const struct {
        long toyId;
        int gachaId;  // 0: nothing
    } cases[] = {{12, 201}, {11, 202}, {9000000001L, 202}, {13, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toyId);
        const GachaInfo* found = data()->getGachaInfoByToyId(c.toyId);
        EXPECT_EQ(found ? found->gachaId : 0, c.gachaId);
    }
}

TEST_F(GachaTablesTest, LookupsFindTheFirstMatchInListOrder) {
    // In list order this is 5 "TOY BOX", 7 "Toy Box", 5 "Second five", 8 "Odd". The id 5, the type
    // "BOX" and the name without regard to case each match more than one row, so the expected
    // results show that the first in sorted order is taken and not the first in the text.
    data()->setGachaList(json(R"([
        {"gacha_id": 7, "name": "Toy Box", "gacha_type": "BOX", "order_seq": 2},
        {"gacha_id": 5, "name": "TOY BOX", "gacha_type": "BOX", "order_seq": 1},
        {"gacha_id": 5, "name": "Second five", "gacha_type": "BLOCK_GAME_CENTER", "order_seq": 3},
        {"gacha_id": 8, "name": "Odd", "gacha_type": "box", "order_seq": 4}])"));
    // The lookups run while this array is being filled, so the list has to be loaded before it and
    // stay in place until the loop has read the pointers. A type matches only with the same letter
    // case, a name matches in any case but only as a whole: "toy" does not find "toy box".
    const struct {
        const char* lookup;
        const GachaInfo* found;
        int gachaId;  // 0: nothing
    } cases[] = {
        {"id 5", data()->getGachaInfoById(5), 5},
        {"id 6", data()->getGachaInfoById(6), 0},
        {"type BOX", data()->getGachaInfoByType("BOX"), 5},
        {"type box, exact", data()->getGachaInfoByType("box"), 8},
        {"type BLOCK_GAME_CENTER", data()->getGachaInfoByType("BLOCK_GAME_CENTER"), 5},
        {"type none", data()->getGachaInfoByType(""), 0},
        {"name in small letters", data()->getGachaInfo(std::string("toy box")), 5},
        {"name other", data()->getGachaInfo(std::string("toy")), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lookup);
        EXPECT_EQ(c.found ? c.found->gachaId : 0, c.gachaId);
    }
    ASSERT_NE(data()->getGachaInfoByType("BLOCK_GAME_CENTER"), nullptr);
    // Two machines share the id 5, so the id in the loop above cannot tell them apart; the name
    // shows that the later one was found.
    EXPECT_EQ(data()->getGachaInfoByType("BLOCK_GAME_CENTER")->name, "Second five");
    // An unknown type text is still kept for the lookup by text, which found this machine as
    // "box", while the type number becomes UNKNOWN and a message is logged.
    EXPECT_EQ(data()->getGachaInfoById(8)->type, GachaInfo::UNKNOWN);
    EXPECT_TRUE(engineLogContains("invalid Gacha type.")) << "\"box\" is no type";
}

TEST_F(GachaTablesTest, PriceKindsAndTheMachineFields) {
    data()->setGachaList(json(R"([
        {"gacha_id": 1, "gacha_type": "BOX", "name": "Gem box", "unlock_level": 3, "reward_count": 10, "ccb": "toy_gacha_a",
         "order_seq": 1, "tag_category": "NEW", "is_event": false, "price": {"type": "ITEM", "id": 7, "value": 3},
         "prob_info": {"is_check_get": true, "prob_list": []}},
        {"gacha_id": 2, "gacha_type": "BOX", "order_seq": 2, "price": {"type": "ETC", "id": 7, "value": 3}},
        {"gacha_id": 3, "gacha_type": "BOX", "order_seq": 3, "price": {"type": "CURRENCY", "id": 1, "value": 50}},
        {"gacha_id": 4, "gacha_type": "BOX", "order_seq": 4, "prob_info": null}])"));
    const GachaInfo* gem = data()->getGachaInfoById(1);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->name, "Gem box");
    EXPECT_EQ(gem->unlockLevel, 3);
    EXPECT_EQ(gem->rewardCount, 10);
    EXPECT_EQ(gem->ccb, "toy_gacha_a");
    EXPECT_EQ(gem->tagCategory, "NEW");
    // This flag stands inside "prob_info" in the table, not beside the other machine fields.
    EXPECT_TRUE(gem->isCheckGet);

    // ITEM gives price type 2 and CURRENCY type 1, each with its id. ETC is not taken as a price
    // kind: type and id stay 0, yet the value 3 is still read. Machine 4 has no price at all and
    // gets three zeros.
    const struct {
        int gachaId;
        int type, typeId, value;
    } prices[] = {{1, 2, 7, 3}, {2, 0, 0, 3}, {3, 1, 1, 50}, {4, 0, 0, 0}};
    for (const auto& c : prices) {
        SCOPED_TRACE(c.gachaId);
        const GachaInfo* info = data()->getGachaInfoById(c.gachaId);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->price.type, c.type);
        EXPECT_EQ(info->price.typeId, c.typeId);
        EXPECT_EQ(info->price.value, c.value);
    }
    // A null "prob_info" leaves the machine in the list, with no prizes and the flag off.
    const GachaInfo* withoutProbInfo = data()->getGachaInfoById(4);
    EXPECT_TRUE(withoutProbInfo->outputs.empty());
    EXPECT_FALSE(withoutProbInfo->isCheckGet);
}

TEST_F(GachaTablesTest, AMachineIsEnabledByAnyPrizeThatIsNoToy) {
    // One prize of another kind is enough, even beside toys. An empty list enables nothing, and a
    // product without a type counts as something other than a toy.
    const struct {
        const char* prizes;
        bool enabled;
    } cases[] = {
        {R"([])", false},
        {R"([{"product": {"type": "TOY", "id": 1}}, {"product": {"type": "TOY", "id": 2}}])", false},
        {R"([{"product": {"type": "TOY", "id": 1}}, {"product": {"type": "ITEM", "id": 2}}])", true},
        {R"([{"product": {}}])", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prizes);
        Json::Value table = json(R"([{"gacha_id": 1, "gacha_type": "BOX"}])");
        // The row has no "prob_info" yet; indexing a Json::Value by a missing key creates the
        // member, so the nested list can be assigned directly.
        table[0]["prob_info"]["prob_list"] = json(c.prizes);
        data()->setGachaList(table);
        ASSERT_NE(data()->getGachaInfoById(1), nullptr);
        EXPECT_EQ(data()->getGachaInfoById(1)->isEnableGacha(), c.enabled);
        // No prize here has a rarity, so grade 4 answers 0 in each case.
        EXPECT_EQ(data()->getGachaInfoById(1)->getRareGrade(4), 0);
    }
}

TEST_F(GachaTablesTest, TicketsReadTheirOwnKeysInTableOrder) {
    // The first row fills in more keys than a ticket reads, so that the checks can tell a key that
    // was skipped from one that was absent. The second row has almost none, to show the defaults.
    data()->setGachaTicketListInfo(json(R"([
        {"gacha_ticket_id": 2, "name": "Gold", "gacha_ticket_type": "BLOCK_GAME_CENTER", "unlock_level": 4, "ccb": "block_gacha",
         "is_event": true, "ticket_number": 1, "reward_count": 3, "order_seq": 9, "price": {"type": "CURRENCY", "id": 6, "value": 1},
         "prob_info": {"is_check_get": true, "prob_list": [
            {"order_seq": 2, "rare": 3, "prob_str": "10", "product": {"type": "ITEM", "id": 11, "value": 1, "rank": "S"}},
            {"order_seq": 1, "rare": 1, "product": {"type": "CURRENCY", "id": 2, "value": 5}}]}},
        {"gacha_ticket_id": 1, "ticket_number": null}])"));
    const GachaTicketListInfo* gold = data()->getGachaTickectListInfo(2);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->ticketNumber, 1);
    EXPECT_EQ(gold->gacha.name, "Gold");
    EXPECT_EQ(gold->gacha.typeName, "BLOCK_GAME_CENTER");
    EXPECT_EQ(gold->gacha.type, GachaInfo::BOX) << "a ticket's type number is not derived";
    EXPECT_EQ(gold->gacha.unlockLevel, 4);
    EXPECT_EQ(gold->gacha.ccb, "block_gacha");
    EXPECT_TRUE(gold->gacha.isEvent);
    EXPECT_TRUE(gold->gacha.isCheckGet);
    // The row does give a reward count of 3, an order of 9 and a price, but reading a ticket
    // leaves all three at their defaults.
    EXPECT_EQ(gold->gacha.rewardCount, 0);
    EXPECT_EQ(gold->gacha.order, 0);
    EXPECT_EQ(gold->gacha.price.type, 0);
    ASSERT_EQ(gold->gacha.outputs.size(), 2u);
    // This prize has order 2 and would come second if tickets sorted their prizes as machines do.
    EXPECT_EQ(gold->gacha.outputs[0].outputId, 11) << "table order, not sorted";
    EXPECT_EQ(gold->gacha.outputs[0].rare, 3);
    EXPECT_EQ(gold->gacha.outputs[0].probStr, "") << "no chance text on a ticket";
    // The row gives the rank "S", which is not carried over to a ticket's prize.
    EXPECT_EQ(gold->gacha.outputs[0].rank, "");
    ASSERT_NE(data()->getGachaTickectListInfo(1), nullptr);
    // A null ticket number reads as 0, and the ticket can still be found by its id.
    EXPECT_EQ(data()->getGachaTickectListInfo(1)->ticketNumber, 0);
    EXPECT_EQ(data()->getGachaTickectListInfo(3), nullptr);
}

TEST_F(GachaTablesTest, MalformedTablesGiveEmptyOrDefaultRecords) {
    // A table that is not a list gives no records, while a list gives one record for each element,
    // even for null, a number, a text or an empty list. Fields of the wrong kind fall back to
    // their defaults. A "country_set" that is text instead of a list does not keep its row out.
    const struct {
        const char* table;
        size_t records;
    } cases[] = {
        {"null", 0},
        {R"({"gacha_id": 1})", 0},
        {"[]", 0},
        {R"([null, 3, "x", []])", 4},
        {R"([{"gacha_id": "x", "order_seq": {}, "price": 5, "prob_info": [], "country_set": "KR"}])", 1},
        {R"([{"gacha_id": 1, "prob_info": {"prob_list": [null, 5, {"product": "x", "order_seq": "y"}]}}])", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        data()->setGachaList(json(c.table));
        // Nothing below reads the tickets back; the ticket table only has to be taken in without
        // trouble.
        data()->setGachaTicketListInfo(json(c.table));
        ASSERT_EQ(data()->getGachaInfos().size(), c.records);
        for (const GachaInfo& info : data()->getGachaInfos()) {
            EXPECT_EQ(info.price.type, 0);
            EXPECT_EQ(info.order, 0);
            for (const GachaOutputInfo& output : info.outputs) EXPECT_EQ(output.outputType, "");
        }
    }
}

TEST_F(GachaTablesTest, UnlockLevelOfACurrencyWithoutOneIsAFailedCheck) {
    EXPECT_EQ(data()->getCurrencyUnlockLevel(static_cast<CURRENCY_TYPE>(21)), 0);
    EXPECT_TRUE(engineLogContains("getCurrencyUnlockLevel : Invalid currencyType"));
}

}  // namespace
}  // namespace data_test
