// The shortfall popups through the real dispatcher and the development server, on the packaged base data:
// the block machine's gold ticket bought with gems (exactly the gems draws once, one gem short sends
// nothing), a missing exchange rate leaves the draw unbuyable, a coin shortfall covered with gems or
// refused, and the one not-enough-gems popup leading to the currency shop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurrencyShop/BuyCurrencyToGemUI.h"
#include "CurrencyShop/BuyCurrencyUI.h"
#include "CurrencyShop/CurrencyShopUI.h"
#include "CurrencyShop/InsufficientDiaUI.h"
#include "Data/TbFactor.h"
#include "Frame/STR.h"
#include "Gacha/BlockGachaRewardUI.h"
#include "Gacha/BlockGachaShop.h"
#include "Gacha/GachaDataManager.h"
#include "Town/MakeObjectInterface.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/make_string.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "Util/CommonUtil.h"
#include "tests/Gacha/GachaDrawFixture.h"
#include "tests/Gacha/GachaQueries.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

constexpr int kMachine = 201;  // the packaged block machine: one gold ticket a draw

// A thing bought with coins: answers its shortfalls and counts what it is told.
class CoinPricedThing : public MakeObjectInterface, public ObjectPriceInterface {
public:
    // Keeps each answer in order instead of a flag, so a second call shows up as a second entry.
    void objectPurchased(bool paid) override { told.push_back(paid); }
    std::vector<Price> getInsufficientPrices(bool) override { return shortfalls; }
    std::vector<Price> shortfalls;
    std::vector<bool> told;
};

// Drives the popups by real taps on a stage and looks at what is left on it, in the inventory and
// in the request queue. Each test sets its balances first, since the shop and the popups judge the
// shortage when their buttons are tapped.
class ShortfallPopupsThread : public GachaDrawFixture {
protected:

    // A gold ticket at the exchange unit's rate: one gem each.
    static void rateTicketsOneGemEach() {
        DataMgr::instance()->getTbFactor()->exchangeRates.add(CURRENCY_BLOCK_GOLD_TICKET, DataMgr::getExchangeUnit());
    }
    // Returns null when the layout does not load. ASSERT_* needs a function returning void, so the
    // check is left to the caller.
    BlockGachaShop* openShop() {
        BlockGachaShop* shop = BlockGachaShop::createByCCB();
        if (!shop) return nullptr;
        shop->setName(BlockGachaShop::NAME);
        stage->addScreen(shop, ZLayer::kShopScreen);
        shop->open();
        return shop;
    }
    // A missing node ends only this helper, not the test that called it: the failure is recorded
    // and the test goes on to its next line. The two steps after the tap give the button's handler
    // and the nodes it adds or removes time to take effect.
    void tapNamed(engine::Node* root, const char* name) {
        engine::Node* node = CommonUtil::findNodeByNameRecursive(root, name);
        ASSERT_NE(node, nullptr) << name;
        testkit::tap(node);
        step(2);
    }
    // Looks only at the stage's direct children and stops at the first match, so it tells whether
    // a popup is there but not whether there are two. Null means none.
    template <class T>
    T* onStage() const {
        for (engine::Node* child : stage->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // Gathers the message boxes from both parents, the stage first and then the running scene, so
    // an empty result rules out a box on either.
    std::vector<MsgBox*> boxes() const {
        std::vector<MsgBox*> found;
        for (engine::Node* child : stage->getChildren())
            if (auto* box = dynamic_cast<MsgBox*>(child)) found.push_back(box);
        for (engine::Node* child : scene()->getChildren())
            if (auto* box = dynamic_cast<MsgBox*>(child)) found.push_back(box);
        return found;
    }
    static std::size_t queuedDraws() { return gacha_test::queuedDraws(true); }
    static int held(CURRENCY_TYPE currency) { return InventoryMgr::instance()->getCurrency(currency); }
    static void hold(CURRENCY_TYPE currency, int amount) { InventoryMgr::instance()->setCurrency(currency, amount, 0); }

};

TEST_F(ShortfallPopupsThread, GoldTicketDrawPaidWithExactlyTheGemsDrawsOnce) {
    rateTicketsOneGemEach();
    hold(CURRENCY_BLOCK_GOLD_TICKET, 0);
    hold(CURRENCY_GEM, 1);
    // Read before the draw because the last check measures a difference: a start of 500 coins has
    // to end at 600.
    const int coins = held(CURRENCY_COIN);
    BlockGachaShop* shop = openShop();
    ASSERT_NE(shop, nullptr);

    tapNamed(shop, "btn_buy");
    auto* popup = onStage<BuyCurrencyToGemUI>();
    ASSERT_NE(popup, nullptr) << "the ticket shortage offers the draw for gems";
    EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kLoading);
    EXPECT_EQ(popup->getGachaId(), kMachine);
    // One ticket is missing and the rate equals the exchange unit, so the price is 1 x 1 = 1 gem,
    // exactly what is held.
    EXPECT_EQ(popup->getPrice().value, 1);
    EXPECT_TRUE(boxes().empty()) << "no shortage box besides";

    tapNamed(popup, "btn_ok");
    // Looked at before the wait for the server's answer below, so the gem has to go with the tap
    // itself.
    EXPECT_EQ(held(CURRENCY_GEM), 0) << "taken at once";
    EXPECT_EQ(held(CURRENCY_BLOCK_GOLD_TICKET), 0) << "the tickets are not touched";
    EXPECT_EQ(onStage<BuyCurrencyToGemUI>(), nullptr) << "closed, it leaves the stage";
    // The reward screen appears only once the answer has been handled, so the posted requests and
    // prizes are read after this wait.
    ASSERT_TRUE(handleUntil([this] { return stage->getChildByTag(StageTag::kGachaReward) != nullptr; }));
    const std::vector<Json::Value> draws = postedActions("tb_gacha_pick_cost");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]["data"], json(R"({"gacha_id_list": [201]})"));
    // The draw paid with gems has an action of its own. A plain pick posted beside it would be a
    // second draw for one payment.
    EXPECT_TRUE(postedActions("tb_gacha_pick").empty());
    EXPECT_NE(dynamic_cast<BlockGachaRewardUI*>(stage->getChildByTag(StageTag::kGachaReward)), nullptr);
    EXPECT_EQ(held(CURRENCY_COIN), coins + 100) << "the answer's prizes, once";
}

TEST_F(ShortfallPopupsThread, OneGemShortOpensTheGemShortageAndSendsNothing) {
    rateTicketsOneGemEach();
    hold(CURRENCY_BLOCK_GOLD_TICKET, 0);
    hold(CURRENCY_GEM, 0);
    BlockGachaShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    tapNamed(shop, "btn_buy");
    auto* popup = onStage<BuyCurrencyToGemUI>();
    ASSERT_NE(popup, nullptr);

    tapNamed(popup, "btn_ok");
    const std::vector<MsgBox*> shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    // With a price of 1 and 0 gems held, the price and the missing amount are both 1, so this text
    // does not tell which of the two is shown.
    EXPECT_EQ(shown[0]->getMessage(), make_string::format(STR::getUIText("GEM_LACK_POPUP"), 1));
    EXPECT_EQ(onStage<BuyCurrencyToGemUI>(), nullptr);
    EXPECT_EQ(held(CURRENCY_GEM), 0);
    // Neither a waiting request nor the pending state may remain after a refusal.
    EXPECT_EQ(queuedDraws(), 0u);
    EXPECT_FALSE(Comm::instance()->isGachaDrawPending());
}

TEST_F(ShortfallPopupsThread, WithoutAnExchangeRateTheDrawIsNotGivenAway) {
    hold(CURRENCY_BLOCK_GOLD_TICKET, 0);
    // Far more gems than a draw would need at one gem a ticket, so the refusal can only come from
    // the missing rate. The other draw tests add that rate themselves.
    hold(CURRENCY_GEM, 50);
    BlockGachaShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    tapNamed(shop, "btn_buy");
    EXPECT_EQ(onStage<BuyCurrencyToGemUI>(), nullptr) << "the packaged data has no rate for tickets";
    // Stops the test here if the count is off, because the next lines index the first box.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->getMessage(), BlockGachaShop::kShortageMessage);
    boxes()[0]->close();
    step(2);

    // Opened all the same, its OK neither pays nor draws.
    stage->openBuyCurrencyToGemUI(CURRENCY_BLOCK_GOLD_TICKET, 1, kMachine);
    auto* popup = onStage<BuyCurrencyToGemUI>();
    ASSERT_NE(popup, nullptr);
    // Zero stands for no price, not for a free draw. A bare comparison of 50 gems held against a
    // price of 0 would let the draw through, which is what the tap below guards against.
    EXPECT_EQ(popup->getPrice().value, 0);
    tapNamed(popup, "btn_ok");
    EXPECT_EQ(held(CURRENCY_GEM), 50);
    EXPECT_EQ(queuedDraws(), 0u);
    EXPECT_TRUE(logged("BuyCurrencyToGemUI: no gem price for gacha 201; nothing is drawn."));
}

TEST_F(ShortfallPopupsThread, CoinShortfallCoveredWithGemsOrRefused) {
    struct Case {
        const char* name;
        int gems;
        const char* button;
        int gemsAfter;
        bool paid;
    };
    // The shortfall is 30 coins and costs 30 gems. Holding 30 leaves 30 - 30 = 0, holding 29 is
    // refused and stays 29, and cancelling with 30 leaves all 30.
    const Case cases[] = {
        {"exactly the gems", 30, "btn_ok", 0, true},
        {"one gem short", 29, "btn_ok", 29, false},
        {"cancelled", 30, "btn_cancel", 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(CURRENCY_GEM, c.gems);
        // Taken anew in each pass, so the check at the end compares against what was already
        // queued and not against zero.
        const std::size_t queued = Comm::viewQueues().requests.size();
        CoinPricedThing thing;
        thing.shortfalls = {{1, CURRENCY_COIN, 30}};
        // The same object goes in under both of its interfaces. It lives on the stack of this
        // pass, and the popup still calls it on a tap, so the popup has to be closed before the
        // pass ends.
        stage->openBuyCurrencyUI(&thing, &thing);
        auto* popup = onStage<BuyCurrencyUI>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kPopup);
        EXPECT_EQ(popup->getNeedGem(), 30);
        engine::Label* text = dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(popup, "text"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), make_string::format(STR::getUIText("COIN_LACK_POPUP"), 30));
        tapNamed(popup, c.button);
        EXPECT_EQ(held(CURRENCY_GEM), c.gemsAfter);
        // A refusal is reported as well: both the short balance and the cancel give a single
        // false. Comparing whole vectors catches a wrong answer, a missing one and a repeated one.
        EXPECT_EQ(thing.told, std::vector<bool>{c.paid}) << "told once";
        EXPECT_EQ(onStage<BuyCurrencyUI>(), nullptr);
        EXPECT_EQ(Comm::viewQueues().requests.size(), queued) << "the thing's own purchase carries the payment";
    }
}

TEST_F(ShortfallPopupsThread, ShortfallCountsOutsideOneToFourChangeNothing) {
    CoinPricedThing four;
    // Four entries, the most that is accepted. Only the third has both the leading 1 and the coin
    // currency, so the need is 12. The 9 coins under the leading 2 are not added, which would give
    // 21.
    four.shortfalls = {{1, CURRENCY_CANDY, 1}, {2, CURRENCY_COIN, 9}, {1, CURRENCY_COIN, 12}, {1, CURRENCY_GEM, 3}};
    BuyCurrencyUI* popup = BuyCurrencyUI::createByCCB();
    ASSERT_NE(popup, nullptr);
    popup->setBuyingInfo(&four, &four);
    EXPECT_EQ(popup->getNeedGem(), 12) << "only the coin currency entry is covered";
    // Has to come before the loop, whose passes write this very line to the log.
    EXPECT_FALSE(logged("Assert failed: Not supported price count."));

    // The counts just outside the accepted range. With five entries of 7 coins a sum would be 35,
    // so a need of 0 shows that the whole list is turned down rather than cut to four.
    for (std::size_t count : {0u, 5u}) {
        SCOPED_TRACE(count);
        CoinPricedThing thing;
        thing.shortfalls.assign(count, Price{1, CURRENCY_COIN, 7});
        BuyCurrencyUI* other = BuyCurrencyUI::createByCCB();
        ASSERT_NE(other, nullptr);
        other->setBuyingInfo(&thing, &thing);
        EXPECT_EQ(other->getNeedGem(), 0);
        EXPECT_TRUE(logged("Assert failed: Not supported price count."));
    }
}

TEST_F(ShortfallPopupsThread, OneNotEnoughGemsPopupLeadsToTheCurrencyShop) {
    stage->openInsufficientDiaUI();
    InsufficientDiaUI* first = InsufficientDiaUI::live();
    ASSERT_NE(first, nullptr);
    stage->openInsufficientDiaUI();
    step(2);
    // Collected by hand because onStage stops at the first match and would hide a duplicate.
    std::vector<InsufficientDiaUI*> popups;
    for (engine::Node* child : stage->getChildren())
        if (auto* popup = dynamic_cast<InsufficientDiaUI*>(child)) popups.push_back(popup);
    ASSERT_EQ(popups.size(), 1u) << "the second replaces the first";
    EXPECT_EQ(InsufficientDiaUI::live(), popups[0]);
    EXPECT_EQ(popups[0]->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_EQ(stage->getCurUI(), popups[0]);
    engine::Label* text = dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(popups[0], "text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), STR::getUIText("NOT_ENOUGH_DIA"));

    // Taps the live popup, not the first pointer taken above: that one has been replaced and must
    // not be used any more.
    tapNamed(InsufficientDiaUI::live(), "btn_ok");
    EXPECT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(InsufficientDiaUI::live(), nullptr);
    CurrencyShopUI* shop = stage->getCurrencyShopUI();
    ASSERT_NE(shop, nullptr) << "its OK opens the currency shop";
    EXPECT_EQ(shop->getSelectTab(), CURRENCY_GEM) << "no tab named: the gems'";
    stage->closeCurrencyShopUI();
    stage->hidePacketLoading();  // the store's prices are asked of no store here
}

TEST_F(ShortfallPopupsThread, AnOldPopupDestroyedLateLeavesTheLiveOne) {
    // The order of creation matters: the one created last becomes the live one.
    engine::RefPtr<InsufficientDiaUI> old(InsufficientDiaUI::create());
    engine::RefPtr<InsufficientDiaUI> fresh(InsufficientDiaUI::create());
    step(1);  // only the two holders keep them
    ASSERT_EQ(InsufficientDiaUI::live(), fresh.get());
    // Destroys the older popup after the newer one has taken its place. If its destructor cleared
    // the live pointer without comparing it to itself, the newer popup would be lost here.
    old = nullptr;
    EXPECT_EQ(InsufficientDiaUI::live(), fresh.get());
    // The live popup does clear the pointer when it goes, so live() never hands out a destroyed
    // object.
    fresh = nullptr;
    EXPECT_EQ(InsufficientDiaUI::live(), nullptr);
}

}  // namespace
}  // namespace comm_test
