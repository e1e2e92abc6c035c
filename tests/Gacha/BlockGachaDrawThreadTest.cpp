// The block gacha shop's draw through the real dispatcher and the development server, on the packaged base
// data: exactly the tickets draws once and the answer's prizes arrive once on the block result screens;
// one ticket short is told and sends nothing; two fast taps make one draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gacha/BlockGachaProgress.h"
#include "Gacha/BlockGachaRewardUI.h"
#include "Gacha/BlockGachaShop.h"
#include "Gacha/GachaDataManager.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "tests/Gacha/GachaDrawFixture.h"
#include "tests/Gacha/GachaQueries.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

constexpr int kMachine = 201;  // the packaged block machine: one gold ticket a draw

// Puts the shop on the fixture's stage and finds the screens of a draw from there. The helpers
// return null when a screen is absent, so tests can wait for one to appear or assert that it is
// gone.
class BlockGachaDrawThread : public GachaDrawFixture {
protected:

    BlockGachaShop* openShop() {
        BlockGachaShop* shop = BlockGachaShop::createByCCB();
        if (!shop) return nullptr;
        shop->setName(BlockGachaShop::NAME);
        // The shop joins the stage before it opens. A failed creation returns null above, which
        // the tests assert on before they go further.
        stage->addScreen(shop, ZLayer::kShopScreen);
        shop->open();
        return shop;
    }
    // A tap on the buy button; its callback runs the frame after the release.
    void buy(BlockGachaShop* shop) {
        testkit::tap(CommonUtil::findNodeByNameRecursive(shop, "btn_buy"));
        step(2);
    }
    BlockGachaRewardUI* rewardScreen() const {
        // Null covers both cases: no child with this tag, or one of another class.
        return dynamic_cast<BlockGachaRewardUI*>(stage->getChildByTag(StageTag::kGachaReward));
    }
    BlockGachaProgress* opening() const {
        // The opening animation is found by its class among the stage's direct children, whereas
        // the reward screen has a tag.
        for (engine::Node* child : stage->getChildren())
            if (auto* found = dynamic_cast<BlockGachaProgress*>(child)) return found;
        return nullptr;
    }
    MsgBox* messageBox() const { return gacha_test::messageBoxOver(scene()); }
    static std::size_t queuedDraws() { return gacha_test::queuedDraws(); }
    static int tickets() { return InventoryMgr::instance()->getCurrency(CURRENCY_BLOCK_GOLD_TICKET); }
    static void holdTickets(int count) { InventoryMgr::instance()->setCurrency(CURRENCY_BLOCK_GOLD_TICKET, count, 0); }
    static int mappable(int objectId) { return InventoryMgr::instance()->getObjectCountMappableAllLevel(objectId); }

};

TEST_F(BlockGachaDrawThread, ExactlyTheTicketsDrawsOnceAndThePrizesArriveOnce) {
    InventoryMgr* inventory = InventoryMgr::instance();
    holdTickets(1);
    // Counts are taken before the draw and compared as differences, so the test does not depend on
    // what the player starts with.
    const int coins = inventory->getCurrency(CURRENCY_COIN);
    const int balls = inventory->getItemCount(503);
    const int objects = mappable(3001);
    BlockGachaShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->getGacha(), nullptr);
    EXPECT_EQ(shop->getGacha()->gachaId, kMachine);

    buy(shop);
    // The ticket goes when the draw is bought, before the server's answer has been handled.
    EXPECT_EQ(tickets(), 0) << "spent at once";
    ASSERT_TRUE(handleUntil([this] { return rewardScreen() != nullptr; }));
    const std::vector<Json::Value> draws = postedActions("tb_gacha_pick");
    ASSERT_EQ(draws.size(), 1u);
    // The request carries a list with the one machine id, and no separate tb_gacha_pick_cost
    // action goes out with it.
    EXPECT_EQ(draws[0]["data"], json(R"({"gacha_id_list": [201]})"));
    EXPECT_TRUE(postedActions("tb_gacha_pick_cost").empty());

    // The answer brings three prizes: one of item 503, 100 coins and one object 3001. They are
    // already in the inventory here, while the reward screen is still closed.
    EXPECT_EQ(inventory->getItemCount(503), balls + 1) << "the S toy's toy ball";
    EXPECT_EQ(inventory->getCurrency(CURRENCY_COIN), coins + 100);
    EXPECT_EQ(mappable(3001), objects + 1);
    int mapped = 0, atLevelOne = 0, max = 0;
    EXPECT_TRUE(inventory->getObjectCount(3001, 1, mapped, atLevelOne, max)) << "an object prize at level 1";
    EXPECT_EQ(atLevelOne, objects + 1);

    BlockGachaProgress* progress = opening();
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(rewardScreen()->isOpen());
    // The reward screen waits closed beneath the opening animation. A tap near the corner, away
    // from any particular button, ends the animation, and one frame later the reward screen is
    // open.
    testkit::tapAt(engine::Vec2(4, 4));
    step(1);
    EXPECT_EQ(opening(), nullptr);
    ASSERT_NE(rewardScreen(), nullptr);
    EXPECT_TRUE(rewardScreen()->isOpen());
    for (const char* holder : {"node1", "node2", "node3"}) {
        EXPECT_TRUE(CommonUtil::findNodeByNameRecursive(rewardScreen(), holder)->isVisible()) << holder;
    }

    // The prizes were applied when the answer was handled. Applying them again from a screen would
    // show here as balls + 2 or coins + 200.
    rewardScreen()->close();
    EXPECT_EQ(inventory->getItemCount(503), balls + 1) << "showing and closing the screens applies nothing";
    EXPECT_EQ(inventory->getCurrency(CURRENCY_COIN), coins + 100);
    EXPECT_TRUE(shop->isOpen()) << "the shop stays under the draw";
}

TEST_F(BlockGachaDrawThread, OneTicketShortIsToldAndNothingIsSpentOrSent) {
    holdTickets(0);
    BlockGachaShop* shop = openShop();
    ASSERT_NE(shop, nullptr);

    buy(shop);
    MsgBox* box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitle(), BlockGachaShop::kShortageTitle);
    EXPECT_EQ(box->getMessage(), BlockGachaShop::kShortageMessage);
    EXPECT_EQ(box->getType(), MsgBox::TYPE_OK);
    EXPECT_EQ(tickets(), 0);
    // The shortage is settled on the client: no request is queued and no pending mark is set, so a
    // later draw is not held up.
    EXPECT_EQ(queuedDraws(), 0u) << "no draw queued";
    EXPECT_FALSE(Comm::instance()->isGachaDrawPending());
}

TEST_F(BlockGachaDrawThread, TwoFastTapsMakeOneDrawAndTheNextWaitsForItsAnswer) {
    // Two tickets, so that the second tap could be paid for; what stops it is the pending draw and
    // not a shortage.
    holdTickets(2);
    BlockGachaShop* shop = openShop();
    ASSERT_NE(shop, nullptr);

    // The handler is called directly, with no frame in between, so no answer can be handled
    // between the two calls.
    shop->onBuy(nullptr);
    shop->onBuy(nullptr);
    EXPECT_EQ(tickets(), 1) << "one spend";
    // The worker may have sent the draw already: what stays until its answer is the pending mark.
    EXPECT_TRUE(Comm::instance()->isGachaDrawPending());
    ASSERT_TRUE(handleUntil([this] { return rewardScreen() != nullptr; }));
    EXPECT_EQ(postedActions("tb_gacha_pick").size(), 1u);

    // The same call now goes through because the first answer has cleared the pending mark, and it
    // takes the last ticket.
    shop->onBuy(nullptr);
    EXPECT_EQ(tickets(), 0) << "the answer ended the wait: the next draw is bought";
    // Waits until the second request has been posted as well, which makes two in total over the
    // test.
    ASSERT_TRUE(handleUntil([this] { return postedActions("tb_gacha_pick").size() == 2u; }));
}

}  // namespace
}  // namespace comm_test
