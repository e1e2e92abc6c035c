// The exchangers' data: the rows held, the offers of a colour, payability and the answers applied to the
// inventory before the registered screen is told.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Data/BlockAssemblyInfo.h"
#include "Data/BlockExchangeInfo.h"
#include "Exchanger/ExchangerDataManager.h"
#include "tests/Data/DataTest.h"

namespace {

// Records each combine the exchanger announces, as block and level, in the order heard.
struct HeardCombine : ExchangerDataManager::CombineScreen {
    void resCombine(int blockId, int blockLevel) override { heard.emplace_back(blockId, blockLevel); }
    std::vector<std::pair<int, int>> heard;
};

// Records the item of each completion the exchanger announces. An answer without entries is
// recorded too, as item 0.
struct HeardExchange : ExchangerDataManager::ExchangeScreen {
    void showCompletePopup(int itemId) override { heard.push_back(itemId); }
    std::vector<int> heard;
};

// Tests the exchanger on small tables of its own, without a server: answers are handed straight to
// the res methods. Every test starts with a new exchanger, so no rows, screen link or remembered
// request pass from one test to the next.
class ExchangerDataManagerTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Singleton<ExchangerDataManager>::construct<ExchangerDataManager>();
    }
    void TearDown() override {
        // Destroyed before the base fixture's data, in the reverse of the order of construction.
        Singleton<ExchangerDataManager>::destruct();
        DataTest::TearDown();
    }
    static ExchangerDataManager* exchanger() { return ExchangerDataManager::instance(); }

    // Red blocks 701 and 702, blue 711 and 712; toy 11 (red and blue) opened by item 501, toy 12 (blue
    // twice) by item 502; item 601 opens no toy.
    static void loadTables() {
        data()->setTbItem(json(R"([{"item_id": 501, "type": "TOY_BALL"}, {"item_id": 502, "type": "TOY_BALL"},
            {"item_id": 601, "type": "EXPAND"}, {"item_id": 701, "type": "BLOCK"}, {"item_id": 702, "type": "BLOCK"},
            {"item_id": 711, "type": "BLOCK"}, {"item_id": 712, "type": "BLOCK"}])"));
        data()->setTbToy(json(R"([{"toy_id": 11, "link_item_id": 501, "color_1": "RED", "color_2": "BLUE"},
            {"toy_id": 12, "link_item_id": 502, "color_1": "BLUE", "color_2": "BLUE"}])"));
        // The colours alternate here, so the rows of one colour are not neighbours, and a lookup
        // by colour has to pick them out: blue gives 711 and then 712.
        data()->setBlockAssemblyInfo(json(R"([
            {"block_id": 701, "block_type": "RED", "block_level": 1, "block_level_type": "TINY"},
            {"block_id": 711, "block_type": "BLUE", "block_level": 1, "block_level_type": "TINY"},
            {"block_id": 702, "block_type": "RED", "block_level": 2, "block_level_type": "SMALL"},
            {"block_id": 712, "block_type": "BLUE", "block_level": 2, "block_level_type": "SMALL"}])"));
        // Items 501 and 502 have two offers each. Both of 501's are visible, while the first of
        // 502's is not, so the tests can tell whether a lookup stops at the first row for an item.
        data()->setBlockExchangeInfo(json(R"([
            {"item_id": 501, "block_id_1": 702, "block_count_1": 3, "block_id_2": 712, "block_count_2": 2,
             "is_visible": true},
            {"item_id": 502, "block_id_1": 711, "block_count_1": 1, "is_visible": false},
            {"item_id": 601, "block_id_1": 701, "block_count_1": 2, "is_visible": true},
            {"item_id": 502, "block_id_1": 712, "block_count_1": 4, "is_visible": true},
            {"item_id": 501, "block_id_1": 701, "block_count_1": 9, "is_visible": true}])"));
    }
    // Reduces the offers to their item ids, keeping order and duplicates, since both are part of
    // what the tests compare.
    static std::vector<int> itemsOf(const std::vector<const BlockExchangeInfo*>& offers) {
        std::vector<int> items;
        for (const BlockExchangeInfo* offer : offers) items.push_back(offer->itemId);
        return items;
    }
};

TEST_F(ExchangerDataManagerTest, BeforeTheStaticDataNothingIsListedOrPayable) {
    data()->setTbItem(json(R"([{"item_id": 701, "type": "BLOCK"}])"));
    EXPECT_TRUE(exchanger()->getBlockAssemblyInfo(COLOR_RED).empty());
    EXPECT_TRUE(exchanger()->getBlockExchangeInfo(COLOR_ALL).empty());
    // With fifty blocks held, the refusal below can only come from the missing offers and not from
    // a shortage.
    inv()->setItemCount(701, 50, 0);
    EXPECT_FALSE(exchanger()->isPossibleExchange(601));
}

TEST_F(ExchangerDataManagerTest, TheOffersOfAColourFollowTheirToysColours) {
    loadTables();
    // The expected lists keep the order of the table. COLOR_ALL drops only the invisible row,
    // leaving 501, 601, 502, 501. Item 601 is absent from every single colour, because it opens no
    // toy that could give it one.
    const struct {
        COLOR_TYPE color;
        std::vector<int> items;
    } cases[] = {
        {COLOR_ALL, {501, 601, 502, 501}},
        {COLOR_RED, {501, 501}},
        {COLOR_BLUE, {501, 502, 502, 501}},  // toy 12 lists blue twice
        {COLOR_GREEN, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        EXPECT_EQ(itemsOf(exchanger()->getBlockExchangeInfo(c.color)), c.items);
    }
    ASSERT_EQ(exchanger()->getBlockAssemblyInfo(COLOR_BLUE).size(), 2u);
    // The second blue row is 712, so the rows of a colour keep their table order, here from the
    // smaller level to the larger.
    EXPECT_EQ(exchanger()->getBlockAssemblyInfo(COLOR_BLUE)[1]->blockId, 712);
}

TEST_F(ExchangerDataManagerTest, AnItemIsPayableWhenAnyVisibleOfferForItIsHeldInFull) {
    loadTables();
    // Item 501 can be paid in two ways, with three 702 and two 712 or with nine 701. Within an
    // offer every block must be held: 3 and 1 fail against 3 and 2. Between offers one is enough,
    // so nine 701 pay without any 702.
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> held;
        int itemId;
        bool payable;
    } cases[] = {
        {"3 and 2 held", {{702, 3}, {712, 2}}, 501, true},
        {"more than needed", {{702, 4}, {712, 7}}, 501, true},
        {"3 and 1", {{702, 3}, {712, 1}}, 501, false},
        {"the other offer for the item", {{701, 9}}, 501, true},
        {"nothing held", {}, 501, false},
        {"only the invisible offer's blocks", {{711, 5}}, 502, false},
        {"the visible offer for the same item", {{712, 4}}, 502, true},
        {"an item without an offer", {{701, 9}}, 503, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The inventory is shared by all the cases, so each starts from zero; otherwise the blocks
        // of an earlier case could pay for a later one.
        for (int block : {701, 702, 711, 712}) inv()->setItemCount(block, 0, 0);
        for (const auto& [block, count] : c.held) inv()->setItemCount(block, count, 0);
        EXPECT_EQ(exchanger()->isPossibleExchange(c.itemId), c.payable);
    }
}

TEST_F(ExchangerDataManagerTest, ACombineAnswerAppliesItsCountsThenTellsTheOpenScreenOfTheMadeBlock) {
    loadTables();
    inv()->setItemCount(701, 9, 0);
    HeardCombine screen;
    exchanger()->setBlockExchangerUILayer(&screen);
    // The answer names no made block, only counts. The request has to come first, because the
    // exchanger takes from it the block, 702, whose level 2 the screen then hears.
    exchanger()->reqBlockCombine(702, 3);
    exchanger()->resBlockCombine(json(R"({"result_list": [{"result": true, "inventory_block_item_list": [
        {"block_id": 702, "block_own_count": 3}, {"block_id": 701, "block_own_count": 0}]}]})"));
    EXPECT_EQ(inv()->getItemCount(702), 3);
    EXPECT_EQ(inv()->getItemCount(701), 0);
    EXPECT_EQ(screen.heard, (std::vector<std::pair<int, int>>{{702, 2}}));

    exchanger()->reqBlockCombine(799, 1);  // no such block
    // This entry has no "result" field, and its count is applied all the same: resBlockCombine
    // does not wait for that flag.
    exchanger()->resBlockCombine(json(R"({"result_list": [{"inventory_block_item_list": [
        {"block_id": 702, "block_own_count": 5}]}]})"));
    EXPECT_EQ(inv()->getItemCount(702), 5) << "the counts are applied without an animation";
    EXPECT_EQ(screen.heard.size(), 1u);

    // Clearing the link also matters for lifetime: the screen is a local of this test and is gone
    // before TearDown destroys the exchanger.
    exchanger()->setBlockExchangerUILayer(nullptr);
    exchanger()->reqBlockCombine(702, 1);
    exchanger()->resBlockCombine(json(R"({"result_list": []})"));
    EXPECT_EQ(screen.heard.size(), 1u) << "a cleared link is never called";
}

TEST_F(ExchangerDataManagerTest, AnExchangeAnswerAppliesTheItemAndBlocksThenShowsTheLastItem) {
    loadTables();
    HeardExchange screen;
    exchanger()->setToyExchangerUILayer(&screen);
    // Both entries are applied to the inventory, but the screen is told once, of the item in the
    // last entry. No request is needed first, since the entries themselves carry the item ids.
    exchanger()->resBlockExchange(json(R"({"result_list": [
        {"item_id": 501, "item_own_count": 2, "inventory_block_item_list": [{"block_id": 702, "block_own_count": 1}]},
        {"item_id": 601, "item_own_count": 1, "inventory_block_item_list": [{"block_id": 701, "block_own_count": 4}]}]})"));
    EXPECT_EQ(inv()->getItemCount(501), 2);
    EXPECT_EQ(inv()->getItemCount(601), 1);
    EXPECT_EQ(inv()->getItemCount(702), 1);
    EXPECT_EQ(inv()->getItemCount(701), 4);
    // An empty list still reaches the screen. There is no last item to name, so it hears 0.
    exchanger()->resBlockExchange(json(R"({"result_list": []})"));
    EXPECT_EQ(screen.heard, (std::vector<int>{601, 0}));
    // The local screen dies at the end of this test, before the exchanger does, so its link is
    // taken back here.
    exchanger()->setToyExchangerUILayer(nullptr);
}

}  // namespace
