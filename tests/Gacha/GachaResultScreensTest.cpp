// The toy gacha's opening and reward screen as the stage shows a draw: the opening reveals the waiting
// reward screen once, at its end or at a tap; the cards show each prize kind as it is; the reward screen
// stays open on a background tap and only shows (the inventory moved when the answer arrived).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Gacha/GachaProgress.h"
#include "Gacha/GachaRewardItem.h"
#include "Gacha/GachaRewardUI.h"
#include "UI/LayersAndTags.h"
#include "engine/layout/AnimationManager.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// Plays a draw on the town stage and watches two screens: the opening animation and the reward
// screen waiting behind it. showDraw puts both on the stage, with the reward screen closed; the
// end of the opening or a tap removes the opening and opens the reward screen. The tests then step
// frames until the cards are revealed and read each card's visible nodes and its last completed
// timeline. Prizes are built by hand through prize(), so no server answer and no inventory change
// is involved.
Reward prize(const char* type, int64_t id, int value, const char* rank) {
    Reward reward;
    reward.type = type;
    reward.id = id;
    reward.value = value;
    reward.rank = rank;
    return reward;
}

class GachaResultScreensTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        data->setTbItem(testkit::json(R"([{"item_id": 503, "type": "TOY_BALL", "resource_code": "bear"},
            {"item_id": 601, "type": "EXPAND", "resource_code": "expand_icon.png"}])"));
        // Toys are tied to items by link_item_id: a prize of item 503 is shown as toy 29 of grade
        // S, one of item 504 as toy 30 of grade C.
        data->setTbToy(testkit::json(R"([{"toy_id": 29, "toy_resource_code": "bear", "link_item_id": 503, "grade": "S"},
            {"toy_id": 30, "toy_resource_code": "cat", "link_item_id": 504, "grade": "C"}])"));
        data->setTbObject(testkit::json(R"([{"object_id": 3001, "object_type": "DECORATION",
            "object_resource_code": "deco_lamp", "deco_category": "ROADFENCE"}])"));
        data->setGachaList(testkit::json(R"([{"gacha_id": 101, "name": "Gem Toy Box", "gacha_type": "BOX",
            "price": {"type": "CURRENCY", "id": 1, "value": 50}}])"));
        stage = townStage(false);
    }

    // Returns a list rather than one pointer, so a test can tell a single opening from a doubled
    // one and see that it is gone afterwards.
    std::vector<GachaProgress*> openings() const {
        std::vector<GachaProgress*> found;
        for (engine::Node* child : stage->getChildren()) {
            if (auto* opening = dynamic_cast<GachaProgress*>(child)) found.push_back(opening);
        }
        return found;
    }
    // Null when no child carries the tag or when that child is of another type. Tests ask again
    // after each step instead of keeping the pointer, since closing takes the screen off the
    // stage.
    GachaRewardUI* rewardScreen() const {
        return dynamic_cast<GachaRewardUI*>(stage->getChildByTag(StageTag::kGachaReward));
    }
    // Machine 101 and best rank "S" are fixed here, whatever ranks the prizes themselves carry.
    void showDraw(const std::vector<Reward>& rewards) { stage->openBoxGachaDetailUI(rewards, 101, "S"); }
    // Every card revealed.
    void revealAll() { step(GachaRewardUI::kFramesPerCard * (GachaRewardUI::kCardCount + 1)); }
    static engine::Node* child(engine::Node* root, const char* name) {
        return CommonUtil::getChildByName<engine::Node>(root, name);
    }

    StageTown* stage = nullptr;
};

TEST_F(GachaResultScreensTest, TheOpeningRevealsTheRewardScreenOnceAtItsEndOrAtATap) {
    // Both passes share one stage, so the first must end with the reward screen closed; otherwise
    // the second would not start from a fresh draw.
    for (bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "a tap skips it" : "played to its end");
        showDraw({prize("CURRENCY", 2, 100, "B")});
        ASSERT_EQ(openings().size(), 1u);
        ASSERT_NE(rewardScreen(), nullptr);
        EXPECT_FALSE(rewardScreen()->isOpen());
        // Thirty frames in, the opening is still running, so the reward screen is on the stage but
        // must not be open yet.
        step(30);
        EXPECT_FALSE(rewardScreen()->isOpen()) << "the opening still plays";
        if (tap) {
            testkit::tapAt(engine::Vec2(284, 160));
        } else {
            stepSeconds(2.1);
        }
        EXPECT_TRUE(openings().empty());
        ASSERT_NE(rewardScreen(), nullptr);
        EXPECT_TRUE(rewardScreen()->isOpen());
        stepSeconds(2.1);
        testkit::tapAt(engine::Vec2(20, 20));
        step(2);
        ASSERT_NE(rewardScreen(), nullptr) << "a tap outside the board leaves it open";
        EXPECT_TRUE(rewardScreen()->isOpen());
        rewardScreen()->onClose(nullptr);
        EXPECT_EQ(rewardScreen(), nullptr);
    }
}

TEST_F(GachaResultScreensTest, EachCardShowsItsPrizeKindAndTheScreenMovesNothing) {
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 0, 0);
    // One prize of each display kind, in card order: a toy ball, coins, an object and an item that
    // is no toy ball. The fourth is there to exceed the cards.
    showDraw({prize("ITEM", 503, 1, "S"), prize("CURRENCY", 2, 1500, "B"), prize("OBJECT", 3001, 1, "C"),
              prize("ITEM", 601, 1, "C")});
    testkit::tapAt(engine::Vec2(284, 160));
    GachaRewardUI* screen = rewardScreen();
    ASSERT_TRUE(screen && screen->isOpen());
    // The timeline is named after the four prizes of the draw, although only the first three get a
    // card.
    EXPECT_STREQ(screen->getAnimationManager()->getRunningSequenceName(), "open_item_4item");
    // Waits one card's span longer than the number of cards, so that the last timeline has
    // completed before its name is read.
    revealAll();

    GachaRewardItem* toy = screen->getSearchAndSetRewardNode(0);
    ASSERT_NE(toy, nullptr);
    EXPECT_TRUE(testkit::shown(toy, "toy_node"));
    EXPECT_FALSE(testkit::shown(toy, "reward_node"));
    // The special opening follows from the toy's grade, found from item 503 through toy 29.
    EXPECT_EQ(toy->getAnimationManager()->getLastCompletedSequenceName(), "open_item_special") << "an S toy";

    GachaRewardItem* coins = screen->getSearchAndSetRewardNode(1);
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(testkit::shown(coins, "reward_node"));
    EXPECT_TRUE(testkit::shown(coins, "item_img2"));
    EXPECT_FALSE(testkit::shown(coins, "object_img2"));
    EXPECT_FALSE(testkit::shown(coins, "toy_node"));
    EXPECT_EQ(testkit::labelText(coins, "reward_count"), "+1,500");
    EXPECT_EQ(coins->getAnimationManager()->getLastCompletedSequenceName(), "open_item_basic");

    GachaRewardItem* lamp = screen->getSearchAndSetRewardNode(2);
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(testkit::shown(lamp, "object_img2"));
    EXPECT_FALSE(testkit::shown(lamp, "item_img2"));
    EXPECT_EQ(screen->getSearchAndSetRewardNode(3), nullptr) << "a fourth prize gets no card";

    // The draw showed 1,500 coins and a toy ball, yet both counts stay at 0: granting prizes is
    // not this screen's job.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 0);
    EXPECT_EQ(InventoryMgr::instance()->getItemCount(503), 0);
}

TEST_F(GachaResultScreensTest, AToyOfALowerGradePlaysTheNormalOpening) {
    showDraw({prize("ITEM", 504, 1, "C")});
    // The fixture's item table has no 504, so a table with it is set before the tap that opens the
    // reward screen.
    DataMgr::instance()->setTbItem(testkit::json(R"([{"item_id": 504, "type": "TOY_BALL", "resource_code": "cat"}])"));
    testkit::tapAt(engine::Vec2(284, 160));
    ASSERT_NE(rewardScreen(), nullptr);
    revealAll();
    GachaRewardItem* toy = rewardScreen()->getSearchAndSetRewardNode(0);
    ASSERT_NE(toy, nullptr);
    EXPECT_TRUE(toy->isVisible());
    EXPECT_EQ(toy->getAnimationManager()->getLastCompletedSequenceName(), "open_item_normal");
    // With one prize the second card still exists but stays hidden, unlike index 3 of the
    // four-prize draw, which gives null.
    EXPECT_FALSE(rewardScreen()->getSearchAndSetRewardNode(1)->isVisible());
}

}  // namespace
