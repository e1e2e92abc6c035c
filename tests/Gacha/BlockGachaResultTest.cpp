// The block gacha's opening and reward screen as the stage makes them from a draw: the opening opens the
// waiting reward screen once, the cards show each prize kind with its grade, the screen leaves the
// inventory alone, and one more pays the machine's price by its kind.
#include "Gacha/BlockGachaRewardUI.h"

#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Comm/CommRecords.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Gacha/BlockGachaProgress.h"
#include "Gacha/BlockGachaRewardItem.h"
#include "Gacha/BlockGachaShop.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/Gacha/GachaQueries.h"
#include "tests/Town/StageFixture.h"
#include "tests/Util/NodeUtilFixtures.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using testkit::labelText;
using testkit::shown;

// The same number stands as a literal in the JSON of priceMachine() and in the expected request of
// the exact price test, so all three have to change together.
constexpr int kMachine = 201;
constexpr const char* kItems = R"([{"item_id": 503, "type": "TOY_BALL"}, {"item_id": 504, "type": "TOY_BALL"},
                                   {"item_id": 701, "type": "BLOCK"}])";
// The grades are set against the ranks the tests give these toy balls: 503 is grade S but is drawn
// with rank C, and 504 is grade D but is drawn with rank S. Only so can the tests show that a card
// follows the grade.
constexpr const char* kToys = R"([{"toy_id": 29, "link_item_id": 503, "grade": "S", "toy_resource_code": "bear"},
                                  {"toy_id": 30, "link_item_id": 504, "grade": "D", "toy_resource_code": "bear"}])";
constexpr const char* kObjects = R"([{"object_id": 3001, "object_type": "DECORATION", "deco_category": "DECORATION",
                                      "object_resource_code": "bench"}])";

// Builds a prize as a draw's answer would list it. The id is not checked against the tables, which
// lets a test pass an item that does not exist.
Reward prize(const char* type, int64_t id, int value, const char* rank) {
    Reward reward;
    reward.type = type;
    reward.id = id;
    reward.value = value;
    reward.rank = rank;
    return reward;
}

class BlockGachaResultTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        prepareGame();
    }
    // Kept apart from SetUp() so that the tables, the machine and the stage can be built again.
    // The one more cases use the stage right after relaunch() and so rely on it being renewed
    // there.
    void prepareGame() override {
        StageFixture::prepareGame();
        DataMgr* data = DataMgr::instance();
        data->setTbItem(testkit::json(kItems));
        data->setTbToy(testkit::json(kToys));
        data->setTbObject(testkit::json(kObjects));
        data->loadFactor(testkit::json(R"({"USER_MAX_CURRENCY": 1000000})"));
        // A price of 1 of currency 6 is the default. A test that needs another price calls
        // priceMachine() again after this has run.
        priceMachine(R"({"type": "CURRENCY", "id": 6, "value": 1})");
        stage = townStage(false);
    }

    // Replaces the whole machine list with this one machine. The price is spliced in as raw JSON,
    // so it has to be a complete object. No prizes are listed, because the tests hand the drawn
    // rewards to the stage themselves.
    static void priceMachine(const std::string& price) {
        DataMgr::instance()->setGachaList(testkit::json(
            (R"([{"gacha_id": 201, "name": "Block Gold Box", "gacha_type": "BLOCK_GAME_CENTER", "price": )" + price +
             "}]")
                .c_str()));
    }

    // The draw's screens as the answer leaves them: the reward screen waiting under the opening.
    void drawn(const std::vector<Reward>& rewards) { stage->openBoxGachaDetailUI(rewards, kMachine, "S"); }
    // Gives null when no reward screen is on the stage, which the tests use as the sign that it
    // has closed.
    BlockGachaRewardUI* rewardScreen() const {
        return dynamic_cast<BlockGachaRewardUI*>(stage->getChildByTag(StageTag::kGachaReward));
    }
    // Finds the opening by its type among the stage's direct children. Null means it has closed,
    // or that none was made.
    BlockGachaProgress* opening() const {
        for (engine::Node* child : stage->getChildren())
            if (auto* found = dynamic_cast<BlockGachaProgress*>(child)) return found;
        return nullptr;
    }
    // The reward screen opened past its opening.
    BlockGachaRewardUI* openedScreen(const std::vector<Reward>& rewards) {
        // Skips the opening's animation by calling its end directly, so the card tests need not
        // wait for the timeline. The screen may be null, so callers assert on it.
        drawn(rewards);
        if (BlockGachaProgress* progress = opening()) progress->showResultUI();
        return rewardScreen();
    }
    MsgBox* messageBox() const { return gacha_test::messageBoxOver(scene()); }
    // Copies the waiting requests with this name, in queue order. The queue itself is left as it
    // is, so a test can count before and after an action.
    static std::vector<Json::Value> queued(const std::string& name) {
        std::vector<Json::Value> found;
        for (const _INPUT_DATA& request : Comm::viewQueues().requests)
            if (SafeJson::getString(request.action, "name") == name) found.push_back(request.action);
        return found;
    }
    // Gives an empty string when the node is no reward card, has no animation manager or plays
    // nothing. The last step matters because a std::string must not be built from a null pointer.
    static std::string running(engine::Node* slot) {
        auto* item = dynamic_cast<BlockGachaRewardItem*>(slot);
        const char* name = item && item->getAnimationManager() ? item->getAnimationManager()->getRunningSequenceName()
                                                                : nullptr;
        return name ? name : "";
    }
    // The cache returns one texture per file, so comparing pointers tells whether the sprite uses
    // exactly this file.
    static bool pictures(engine::Node* root, const char* member, const std::string& file) {
        auto* sprite = CommonUtil::getChildByName<engine::Sprite>(root, member);
        engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(file);
        return sprite && texture && sprite->getTexture() == texture;
    }
    static int gold() { return InventoryMgr::instance()->getCurrency(CURRENCY_BLOCK_GOLD_TICKET); }

    // Set by prepareGame(). A relaunch replaces the stage, so a copy of this pointer must not be
    // kept across one.
    StageTown* stage = nullptr;
};

TEST_F(BlockGachaResultTest, TheOpeningOpensTheWaitingRewardScreenOnceAtItsEndOrATap) {
    // The two passes cover both ways the opening can end. Each closes its reward screen at the
    // end, so the next draw starts without an old one under the same tag.
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "tapped" : "played out");
        drawn({prize("CURRENCY", 2, 100, "B")});
        BlockGachaProgress* progress = opening();
        ASSERT_NE(progress, nullptr);
        BlockGachaRewardUI* screen = rewardScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->isOpen()) << "the screen waits under the opening";
        EXPECT_STREQ(progress->getAnimationManager()->getRunningSequenceName(), BlockGachaProgress::kOpeningTimeline);

        if (tapped) {
            testkit::tapAt(engine::Vec2(4, 4));
            step(1);
        } else {
            // Waits slightly longer than the timeline lasts, so that its end has been passed and
            // handled before the checks.
            stepSeconds(progress->getAnimationManager()->getSequenceDuration(BlockGachaProgress::kOpeningTimeline) + 0.1);
        }
        EXPECT_EQ(opening(), nullptr) << "the opening closed";
        // Comparing with the pointer taken earlier shows that the waiting screen was opened and
        // not a new one made in its place.
        ASSERT_EQ(rewardScreen(), screen);
        EXPECT_TRUE(screen->isOpen());
        // The extra time lets a late end of the timeline arrive after a tap has already ended the
        // opening. It must not act on the screen again.
        stepSeconds(3);
        EXPECT_TRUE(screen->isOpen()) << "nothing opens or closes it a second time";
        screen->close();
    }
}

TEST_F(BlockGachaResultTest, EachCardShowsItsPrizeWithItsGradeAndTheScreenLeavesTheInventoryAlone) {
    nodefixtures::addPng("toy_edit_grade_star_4.png", 4, 4);
    nodefixtures::addPng("bench_icon.png", 4, 4);
    nodefixtures::addPng("common_icon_coin.png", 4, 4);
    InventoryMgr* inventory = InventoryMgr::instance();
    // Remembered before the draw, so the later check holds whatever amount the fixture starts
    // with.
    const int coins = inventory->getCurrency(CURRENCY_COIN);

    // The ranks are picked to separate the rules: the toy ball's C disagrees with its grade S, the
    // coins' A is used as it is, and the object's Q is no known rank.
    BlockGachaRewardUI* screen = openedScreen({prize("ITEM", 503, 1, "C"), prize("CURRENCY", 2, 1200, "A"),
                                               prize("OBJECT", 3001, 2, "Q")});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(inventory->getCurrency(CURRENCY_COIN), coins) << "the answer applied the prizes, not the screen";
    EXPECT_EQ(inventory->getItemCount(503), 0);

    engine::Node* toy = screen->getSlot(0);
    EXPECT_TRUE(shown(toy, "toy_node"));
    EXPECT_FALSE(shown(toy, "item_node"));
    EXPECT_EQ(labelText(toy, "toy_name"), DataMgr::instance()->getTbItem(503)->getName());
    // The star picture belongs to the toy's grade S, not to the rank C that the prize carries.
    EXPECT_TRUE(pictures(toy, "toy_grade", "toy_edit_grade_star_4.png"));
    EXPECT_EQ(running(toy), "item_s") << "a toy's grade, whatever its rank says";

    engine::Node* coin = screen->getSlot(1);
    EXPECT_TRUE(shown(coin, "item_node"));
    // Counts get a plus sign and a comma between thousands, so 1200 reads "+1,200".
    EXPECT_EQ(labelText(coin, "item_count"), "+1,200");
    EXPECT_EQ(labelText(coin, "item_name"), STR::getCurrencyText(CURRENCY_COIN));
    EXPECT_TRUE(pictures(coin, "item_img", "common_icon_coin.png")) << "the currency's large icon";
    EXPECT_EQ(running(coin), "item_a");

    engine::Node* object = screen->getSlot(2);
    EXPECT_TRUE(shown(object, "obj_node"));
    EXPECT_EQ(labelText(object, "obj_count"), "+2");
    EXPECT_TRUE(pictures(object, "obj_img", "bench_icon.png"));
    EXPECT_EQ(running(object), "item_c") << "an unknown rank plays C's";
    for (const char* holder : {"node1", "node2", "node3"}) EXPECT_TRUE(shown(screen, holder)) << holder;
}

TEST_F(BlockGachaResultTest, HoldersShowOnlyForPrizesAndAnUnknownPrizeShowsNoView) {
    // Item 999 is in no table, so its card cannot tell what to show. Item 504 is the toy ball of
    // the grade D toy. Two prizes leave the third holder empty, and it has to be hidden.
    BlockGachaRewardUI* screen = openedScreen({prize("ITEM", 999, 1, "B"), prize("ITEM", 504, 1, "S")});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shown(screen, "node1"));
    EXPECT_TRUE(shown(screen, "node2"));
    EXPECT_FALSE(shown(screen, "node3"));

    engine::Node* unknown = screen->getSlot(0);
    EXPECT_TRUE(engineLogContains("Unknown type"));
    for (const char* view : {"toy_node", "obj_node", "item_node"}) EXPECT_FALSE(shown(unknown, view)) << view;
    // The timeline is chosen even when no view is, so an unknown prize still plays the one for its
    // rank B.
    EXPECT_EQ(running(unknown), "item_b") << "still its rank's timeline";
    // Grade D has no timeline of its own here and falls to C's. The prize's rank S plays no part,
    // as with the toy ball 503.
    EXPECT_EQ(running(screen->getSlot(1)), "item_c") << "a D toy plays C's";
}

TEST_F(BlockGachaResultTest, ATapOutsideTheBoardLeavesTheScreenOpen) {
    BlockGachaRewardUI* screen = openedScreen({prize("CURRENCY", 2, 100, "B")});
    ASSERT_NE(screen, nullptr);
    // The same tap ends the opening in the first test. Here the opening is already gone, so the
    // tap reaches the reward screen and must change nothing.
    testkit::tapAt(engine::Vec2(4, 4));
    step(2);
    EXPECT_EQ(rewardScreen(), screen);
    EXPECT_TRUE(screen->isOpen());
}

TEST_F(BlockGachaResultTest, OneMoreWithExactlyThePriceDrawsOnceAndCloses) {
    // One ticket against a price of 1 is the smallest balance that may still draw, so a check for
    // "more than the price" would fail here.
    InventoryMgr::instance()->setCurrency(CURRENCY_BLOCK_GOLD_TICKET, 1, 0);
    BlockGachaRewardUI* screen = openedScreen({prize("CURRENCY", 2, 100, "B")});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(labelText(screen, "price_count"), "1");

    screen->onOneMore(nullptr);
    // The ticket is taken when the draw is sent: the balance is already 0 while the request still
    // waits in the queue.
    EXPECT_EQ(gold(), 0);
    const std::vector<Json::Value> draws = queued("tb_gacha_pick");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]["data"]["gacha_id_list"], testkit::json("[201]"));
    // The payment travels with the draw, so no separate cost request may be queued beside it.
    EXPECT_TRUE(queued("tb_gacha_pick_cost").empty());
    EXPECT_EQ(rewardScreen(), nullptr) << "the screen closed";
    EXPECT_EQ(messageBox(), nullptr);
}

TEST_F(BlockGachaResultTest, OneMoreRefusesAShortageAWaitingDrawAndReadsAnItemPriceAsItems) {
    // A price of 2 against 1 ticket is short, and even a price of 0 is refused with no ticket in
    // hand. An item price of 2 takes both blocks and leaves 0. In the last case the price asks for
    // item 6, so the 5 tickets do not help although their currency has the same number.
    const struct Case {
        const char* name;
        const char* price;
        int tickets;
        int blocks;
        bool pending;     // another draw's answer is still awaited
        bool told;        // the shortage box
        bool sent;
        int ticketsAfter;
        int blocksAfter;
    } cases[] = {
        {"one ticket short", R"({"type": "CURRENCY", "id": 6, "value": 2})", 1, 0, false, true, false, 1, 0},
        {"free, but no ticket at all", R"({"type": "CURRENCY", "id": 6, "value": 0})", 0, 0, false, true, false, 0, 0},
        {"a draw awaited", R"({"type": "CURRENCY", "id": 6, "value": 1})", 3, 0, true, false, false, 3, 0},
        {"item price paid in items", R"({"type": "ITEM", "id": 701, "value": 2})", 0, 2, false, false, true, 0, 0},
        {"item price, tickets are no items", R"({"type": "ITEM", "id": 6, "value": 1})", 5, 0, false, true, false, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->removeFromParent();  // the last case's town
        relaunch();
        // Comes after the relaunch, because prepareGame() sets the default price and would
        // overwrite this one.
        priceMachine(c.price);
        InventoryMgr::instance()->setCurrency(CURRENCY_BLOCK_GOLD_TICKET, c.tickets, 0);
        InventoryMgr::instance()->setItemCount(701, c.blocks, 0);
        // This puts a pick request of its own in the queue, which is why the count is taken only
        // after it.
        if (c.pending) Comm::instance()->gachaPick({kMachine});
        const size_t before = queued("tb_gacha_pick").size();
        BlockGachaRewardUI* screen = openedScreen({prize("CURRENCY", 2, 100, "B")});
        ASSERT_NE(screen, nullptr);

        screen->onOneMore(nullptr);
        MsgBox* box = messageBox();
        EXPECT_EQ(box != nullptr, c.told);
        if (box) {
            EXPECT_EQ(box->getTitle(), BlockGachaShop::kShortageTitle);
            EXPECT_EQ(box->getMessage(), BlockGachaShop::kShortageMessage);
            // Closed here so that the box is not found again by the next case.
            box->close();
        }
        // Counts only what the button added. With a draw awaited the queue holds 1 before and 1
        // after, which gives 0; a sent draw goes from 0 to 1.
        EXPECT_EQ(queued("tb_gacha_pick").size() - before, c.sent ? 1u : 0u);
        EXPECT_EQ(gold(), c.ticketsAfter);
        EXPECT_EQ(InventoryMgr::instance()->getItemCount(701), c.blocksAfter);
        EXPECT_EQ(rewardScreen() != nullptr, !c.sent) << "only a sent draw closes the screen";
        // A refused draw leaves the screen open, so it is closed by hand before the next case
        // starts.
        if (BlockGachaRewardUI* left = rewardScreen()) left->close();
    }
}

}  // namespace
