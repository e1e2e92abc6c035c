// A toy or block gacha draw through the real dispatcher and the development server, on the packaged base
// data: what is spent and sent, the prizes applied once as the answer arrives, the opening and the reward
// screen's reveal, one more draw, and every refusal: a shortage, a pending draw, a spend the inventory
// refuses, an answer left with no draw of its own, and one whose prizes the inventory cannot take.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "Data/GachaInfo.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Gacha/GachaDataManager.h"
#include "Gacha/GachaDraw.h"
#include "Gacha/GachaPopup.h"
#include "Gacha/GachaProgress.h"
#include "Gacha/GachaRewardItem.h"
#include "Gacha/GachaRewardUI.h"
#include "Title/Start.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "devserver/ScriptedReply.h"
#include "engine/core/Director.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/Gacha/GachaDrawFixture.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

constexpr int kGemBox = 101;    // 50 gems
constexpr int kCoinBox = 102;   // 100 coins
constexpr int kBlockBox = 201;  // 1 block gold ticket
constexpr int kBearBall = 503;  // the S toy's toy ball
constexpr int kLamp = 3001;

// Starts from 500 coins, the figure the coin checks count from unless a test sets its own balance.
// The helpers read the stage, the inventory and the recorders afresh at each call, so they can be
// compared before and after an answer.
class GachaDrawThread : public GachaDrawFixture {
protected:
    void SetUp() override {
        GachaDrawFixture::SetUp();
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 500, 0);
    }
    // Called from the base SetUp in place of its JSON factors. It sets only the currency cap, high
    // enough not to cut any balance used here, and still within a 32-bit int.
    void setFactors(DataMgr* data) override { data->getTbFactor()->maxCurrency = 2000000000; }

    // Looks at the stage's direct children only and returns them in child order. The pointers are
    // borrowed: one taken before a screen closes must not be used afterwards.
    template <class Screen>
    std::vector<Screen*> onStage() const {
        std::vector<Screen*> found;
        for (engine::Node* child : stage->getChildren()) {
            if (auto* screen = dynamic_cast<Screen*>(child)) found.push_back(screen);
        }
        return found;
    }
    // Null when nothing on the stage carries the tag. The screen can be found here before it is
    // open, so presence and isOpen() are separate checks.
    GachaRewardUI* rewardScreen() const {
        return dynamic_cast<GachaRewardUI*>(stage->getChildByTag(StageTag::kGachaReward));
    }
    // The machine is set before the popup joins the stage and opens. Null means the layout could
    // not be built, which callers assert on before using the popup.
    GachaPopup* openPopup(int gachaId) {
        GachaPopup* popup = GachaPopup::createByCCB();
        if (!popup) return nullptr;
        popup->setGachaInfo(DataMgr::instance()->getGachaInfoById(gachaId));
        stage->addScreen(popup, ZLayer::kPopup);
        popup->open();
        return popup;
    }
    // An elastic button calls back one frame after its release.
    void tapNamed(engine::Node* root, const std::string& name) {
        // A missing button ends this helper, not the calling test; the failure is reported under
        // the button's name.
        engine::Node* node = CommonUtil::getChildByName<engine::Node>(root, name);
        ASSERT_NE(node, nullptr) << name;
        testkit::tap(node);
        step(1);
    }
    // The draw's answer handled: its wait layer gone, its opening on the stage.
    void drawAnswered() {
        // Waits for both signs, since a vanished wait layer alone does not show that the answer
        // led to an opening. In a test with several draws the earlier opening must be gone first,
        // or it would satisfy the second sign.
        ASSERT_TRUE(tickUntil([this] { return !stage->isPacketLoadingVisible() && !onStage<GachaProgress>().empty(); }));
    }
    static int gems() { return InventoryMgr::instance()->getCurrency(CURRENCY_GEM); }
    static int coins() { return InventoryMgr::instance()->getCurrency(CURRENCY_COIN); }
    static int balls() { return InventoryMgr::instance()->getItemCount(kBearBall); }
    static int lamps() { return InventoryMgr::instance()->getObjectCountMappableAllLevel(kLamp); }
    static std::size_t costEvents() { return platform::analyticsRecorder().eventsNamed("resource_cost").size(); }
    // Tells whether the game has restarted to its title. No running scene counts as not there yet,
    // so this can be polled while the scenes change.
    static bool atTitle() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running) return false;
        for (engine::Node* child : running->getChildren()) {
            if (dynamic_cast<Start*>(child)) return true;
        }
        return false;
    }
    // Reads the reward screen without a null check, so the caller must have asserted that it
    // exists. A card not found reads as not shown.
    std::vector<bool> cardsShown() const {
        std::vector<bool> shown;
        for (int i = 0; i < GachaRewardUI::kCardCount; ++i) {
            GachaRewardItem* card = rewardScreen()->getSearchAndSetRewardNode(i);
            shown.push_back(card && card->isVisible());
        }
        return shown;
    }

};

TEST_F(GachaDrawThread, AGemDrawSpendsExactlyThePriceAndAppliesItsPrizesOnceThenRevealsACardEveryTenFrames) {
    // The balance equals the price of 50, so the draw must be accepted at the boundary and leave
    // 0.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 50, 0);
    GachaPopup* popup = openPopup(kGemBox);
    ASSERT_NE(popup, nullptr);
    tapNamed(popup, "buy_btn");
    EXPECT_EQ(gems(), 0) << "exactly the price";
    // The cost is reported when the draw is sent, before any answer has come back.
    EXPECT_EQ(costEvents(), 1u);
    EXPECT_TRUE(onStage<GachaPopup>().empty()) << "the popup closes once the draw is sent";
    drawAnswered();
    // A gem price goes out under the cost action, and the plain pick action must stay unused; the
    // coin and ticket draws do the reverse.
    const std::vector<Json::Value> sent = postedActions("tb_gacha_pick_cost");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"], json(R"({"gacha_id_list": [101]})"));
    EXPECT_TRUE(postedActions("tb_gacha_pick").empty());

    // Applied as the answer arrived, before any screen opened.
    EXPECT_EQ(balls(), 1);
    // 500 coins from the set-up plus the prize's 100. These same figures are checked again after
    // the reward screen opens, where a second grant would read 700 coins, 2 balls and 2 lamps.
    EXPECT_EQ(coins(), 600);
    EXPECT_EQ(lamps(), 1);
    GachaProgress* opening = onStage<GachaProgress>().front();
    EXPECT_EQ(opening->getRank(), "S");
    // The reward screen already waits on the stage behind the opening, but does not open until the
    // opening ends.
    ASSERT_NE(rewardScreen(), nullptr);
    EXPECT_FALSE(rewardScreen()->isOpen());

    testkit::tapAt(engine::Vec2(284, 160));  // skips the opening
    EXPECT_TRUE(onStage<GachaProgress>().empty());
    ASSERT_TRUE(rewardScreen()->isOpen());
    EXPECT_EQ(balls(), 1) << "the screen only shows";
    EXPECT_EQ(coins(), 600);
    EXPECT_EQ(lamps(), 1);
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_gacha_purchase").size(), 1u);

    // One row of expected cards for each ten frames. After 9 frames the row must not match yet and
    // after the 10th it must, so the cards appear at frames 10, 20 and 30, counted from the
    // opening of the screen.
    const std::vector<std::vector<bool>> expected = {{true, false, false}, {true, true, false}, {true, true, true}};
    for (const std::vector<bool>& cards : expected) {
        step(9);
        EXPECT_NE(cardsShown(), cards);
        step(1);
        EXPECT_EQ(cardsShown(), cards);
    }
    // Running well past the last card shows that the finished reveal changes neither the cards nor
    // the inventory.
    step(40);
    EXPECT_EQ(cardsShown(), expected.back());
    EXPECT_EQ(balls(), 1);
}

TEST_F(GachaDrawThread, OneMoreWithExactlyThePriceDrawsAgainAsARepeatAndTwoFastTapsMakeOneDraw) {
    // Exactly one draw's price. The draw takes it to 0 and the prize brings back 100, which again
    // is exactly what one more draw costs.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 100, 0);
    GachaPopup* popup = openPopup(kCoinBox);
    ASSERT_NE(popup, nullptr);
    tapNamed(popup, "buy_btn");
    EXPECT_EQ(coins(), 0);
    drawAnswered();
    ASSERT_EQ(postedActions("tb_gacha_pick").size(), 1u);
    EXPECT_EQ(coins(), 100) << "the prize's coins";
    testkit::tapAt(engine::Vec2(284, 160));
    GachaRewardUI* screen = rewardScreen();
    ASSERT_TRUE(screen && screen->isOpen());
    // The draw bought from the popup is not a repeat; the flag turns on only with the draw made
    // from the reward screen below.
    EXPECT_FALSE(GachaDataManager::instance()->isGachaRetry());

    // The second tap finds the first draw pending, whether on this screen or on another.
    screen->onOneMore(nullptr);
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(GachaDataManager::instance()->isGachaRetry());
    GachaPopup* second = openPopup(kCoinBox);
    // Refilled so that a lack of coins cannot be the reason for the refusal: the pending draw is
    // the only thing left to stop this one.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 100, 0);
    second->pickGacha(false);
    EXPECT_EQ(coins(), 100) << "nothing spent while a draw is pending";
    second->close();
    drawAnswered();
    // Two requests in all, the first draw and the one more, so the attempt in between was never
    // sent. The 200 coins are the 100 refilled plus the second prize's 100.
    EXPECT_EQ(postedActions("tb_gacha_pick").size(), 2u);
    EXPECT_EQ(coins(), 200);
}

TEST_F(GachaDrawThread, ACoinDrawOneShortTellsTheShortfallAndSpendsAndSendsNothing) {
    // One below the price of 100, so the message has a shortfall of 1 to tell.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 99, 0);
    GachaPopup* popup = openPopup(kCoinBox);
    ASSERT_NE(popup, nullptr);
    tapNamed(popup, "buy_btn");
    EXPECT_EQ(coins(), 99);
    EXPECT_TRUE(onStage<GachaPopup>().empty());
    const std::vector<MsgBox*> boxes = onStage<MsgBox>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0]->getMessage().find('1'), std::string::npos) << boxes[0]->getMessage();
    EXPECT_EQ(costEvents(), 0u);
    // Gives a request that was queued by mistake some frames to go out before the posted actions
    // are read.
    step(5);
    EXPECT_TRUE(postedActions("tb_gacha_pick").empty());
    EXPECT_FALSE(stage->isPacketLoadingVisible());
}

TEST_F(GachaDrawThread, ABlockDrawTakesExactlyItsTicketsAndOneShortTakesNothing) {
    const GachaInfo* block = DataMgr::instance()->getGachaInfoById(kBlockBox);
    ASSERT_NE(block, nullptr);
    // Walks one machine through three outcomes: 0 tickets is SHORT, 1 ticket is SENT and leaves 0,
    // and a new ticket while that draw is unanswered is PENDING and stays in the inventory.
    InventoryMgr::instance()->setCurrency(CURRENCY_BLOCK_GOLD_TICKET, 0, 0);
    EXPECT_EQ(GachaDraw::buyBlockDraw(*block), GachaDraw::Outcome::SHORT);
    InventoryMgr::instance()->setCurrency(CURRENCY_BLOCK_GOLD_TICKET, 1, 0);
    EXPECT_EQ(GachaDraw::buyBlockDraw(*block), GachaDraw::Outcome::SENT);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_BLOCK_GOLD_TICKET), 0);
    // Without this refill the third call would also lack its ticket and could not tell PENDING
    // from SHORT.
    InventoryMgr::instance()->setCurrency(CURRENCY_BLOCK_GOLD_TICKET, 1, 0);
    EXPECT_EQ(GachaDraw::buyBlockDraw(*block), GachaDraw::Outcome::PENDING);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_BLOCK_GOLD_TICKET), 1);
    // Waits for the reward screen itself, found by its tag, rather than for the opening that
    // drawAnswered() looks for.
    ASSERT_TRUE(tickUntil([this] { return stage->getChildByTag(StageTag::kGachaReward) != nullptr; }));
    EXPECT_EQ(postedActions("tb_gacha_pick").size(), 1u);
    EXPECT_EQ(balls(), 1) << "the block family's prizes are applied as the answer arrives too";
    EXPECT_EQ(lamps(), 1);
    EXPECT_FALSE(GachaDraw::isPending());
}

// The price is JSON text, put into an otherwise complete machine by the test.
struct PriceCase {
    const char* label;
    const char* price;
};

// The refusal has to come before the first side effect: no balance change, no cost event, no wait
// layer and no pending draw. A pending mark left by one case would also change the outcome of the
// next.
TEST_F(GachaDrawThread, AnUnsoundPriceIsRefusedBeforeAnythingMovesOrIsReported) {
    // Each price breaks one rule while the rest of it is readable. The negative amount matters
    // most for the balance: taking -100 from 500 coins would leave 600.
    const PriceCase cases[] = {
        {"negative amount", R"({"type": "CURRENCY", "id": 2, "value": -100})"},
        {"unknown currency", R"({"type": "CURRENCY", "id": 99, "value": 1})"},
        {"unknown item", R"({"type": "ITEM", "id": 99999, "value": 1})"},
        {"no product kind", R"({"type": "TIME", "id": 2, "value": 1})"},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.label);
        Json::Value table = json(R"([{"gacha_id": 150, "name": "Odd box", "gacha_type": "BOX"}])");
        table[0]["price"] = json(c.price);
        DataMgr::instance()->setGachaList(table);
        // Looked up again in each round, because the table was just replaced and a pointer from
        // the round before may no longer be valid.
        const GachaInfo* odd = DataMgr::instance()->getGachaInfoById(150);
        ASSERT_NE(odd, nullptr);
        EXPECT_EQ(GachaDraw::buyToyDraw(*odd, false), GachaDraw::Outcome::REFUSED);
        EXPECT_EQ(coins(), 500);
        EXPECT_EQ(costEvents(), 0u);
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        EXPECT_FALSE(GachaDraw::isPending());
    }
    step(5);
    EXPECT_TRUE(postedActions("tb_gacha_pick").empty());
}

struct AnswerCase {
    const char* label;
    // The scripted answer as JSON text; null stands for a refusal by the server.
    const char* data;
};

// A paid draw whose answer is left with no draw of its own (nothing accepted, or entries the dispatcher
// cannot match to the machine asked for) keeps the price and grants nothing: it restarts to the server's
// state, the prizes it names never applied.
struct UnmatchedDraw {
    const char* label;
    int gachaId;
    // Must be the action the draw is posted under, because the scripted reply is keyed on it;
    // under another name the server would not give this answer to the draw.
    const char* action;
    // The balance the price comes out of; it also decides whether the test buys through the toy or
    // the block call.
    CURRENCY_TYPE currency;
};

// The labels become part of the generated test names, so they may hold only letters, digits and
// underscores and must differ from each other.
const UnmatchedDraw kUnmatchedDraws[] = {
    {"gems", kGemBox, "tb_gacha_pick_cost", CURRENCY_GEM},
    {"coins", kCoinBox, "tb_gacha_pick", CURRENCY_COIN},
    {"ticket", kBlockBox, "tb_gacha_pick", CURRENCY_BLOCK_GOLD_TICKET},
};

struct UnmatchedAnswer {
    const char* label;
    const char* gachaId;  // the entry's "gacha_id" as JSON; null for an answer with no entry
};

// Three ways for an answer to miss its draw: no entry at all, a well-formed entry for a machine
// that was not asked for, and an entry whose id is text instead of a number.
const UnmatchedAnswer kUnmatchedAnswers[] = {
    {"Empty", nullptr},
    {"AnotherMachinesReplayed", "999"},
    {"UnreadableId", R"("one-oh-one")"},
};

// Runs each of the three draws against each of the three answers, nine tests in all.
class GachaUnmatchedDrawThread : public GachaDrawThread,
                                 public ::testing::WithParamInterface<std::tuple<UnmatchedDraw, UnmatchedAnswer>> {};

TEST_P(GachaUnmatchedDrawThread, RestartsWithThePriceGoneAndNoPrizeApplied) {
    const UnmatchedDraw& draw = std::get<0>(GetParam());
    const UnmatchedAnswer& answer = std::get<1>(GetParam());
    Json::Value data = json(R"({"result_list": []})");
    if (answer.gachaId) {
        Json::Value entry = json(R"({"result": true, "reward_list": [
            {"type": "CURRENCY", "id": 2, "value": 100, "rank": "B"}, {"type": "ITEM", "id": 503, "value": 1, "rank": "S"}]})");
        // Parsed as JSON instead of assigned as a string, so 999 arrives as a number and the
        // quoted text as a string.
        entry["gacha_id"] = json(answer.gachaId);
        data["result_list"].append(entry);
    }
    // The reply has to be scripted before the draw is bought, since it answers the next request of
    // that action.
    server.scriptAction(draw.action, devserver::ScriptedReply::answer(data));
    InventoryMgr* inventory = InventoryMgr::instance();
    // Gems and tickets are both funded whatever the case, and the coins come from the set-up; the
    // case's own currency picks the one that is spent.
    inventory->setCurrency(CURRENCY_GEM, 50, 0);
    inventory->setCurrency(CURRENCY_BLOCK_GOLD_TICKET, 1, 0);
    const int before = inventory->getCurrency(draw.currency);
    const GachaInfo* gacha = DataMgr::instance()->getGachaInfoById(draw.gachaId);
    ASSERT_NE(gacha, nullptr);
    const GachaDraw::Outcome sent = draw.currency == CURRENCY_BLOCK_GOLD_TICKET
                                        ? GachaDraw::buyBlockDraw(*gacha)
                                        : GachaDraw::buyToyDraw(*gacha, GachaDraw::isCostAction(gacha->price));
    ASSERT_EQ(sent, GachaDraw::Outcome::SENT);
    // Measured between sending and answering, so it holds the price alone, untouched by anything
    // the answer might do.
    const int paid = before - inventory->getCurrency(draw.currency);
    EXPECT_GT(paid, 0);
    ASSERT_TRUE(tickUntil([] { return atTitle(); }));
    EXPECT_TRUE(logged("processGachaPick failure."));
    EXPECT_EQ(inventory->getCurrency(draw.currency), before - paid) << "the price stays with the server";
    // For the coin draw 500 less the price of 100 leaves 400, and an applied prize would read 500;
    // for the other two draws the coins stay at 500 and a prize would read 600.
    EXPECT_EQ(coins(), draw.currency == CURRENCY_COIN ? 500 - paid : 500) << "no prize coins";
    EXPECT_EQ(balls(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryDrawAndAnswer, GachaUnmatchedDrawThread,
                         ::testing::Combine(::testing::ValuesIn(kUnmatchedDraws), ::testing::ValuesIn(kUnmatchedAnswers)),
                         [](const ::testing::TestParamInfo<std::tuple<UnmatchedDraw, UnmatchedAnswer>>& info) {
                             // Joins both labels, as in "gemsEmpty" or "ticketUnreadableId", which
                             // keeps the nine names distinct.
                             return std::string(std::get<0>(info.param).label) + std::get<1>(info.param).label;
                         });

TEST_F(GachaDrawThread, AToyDrawIsAttributedAtItsPriceInTheCurrencysName) {
    struct Case {
        int gachaId;
        CURRENCY_TYPE currency;
        int price;
        const char* currencyName;
    };
    for (const Case& c : {Case{kGemBox, CURRENCY_GEM, 50, "GEM"}, Case{kCoinBox, CURRENCY_COIN, 100, "COIN"}}) {
        SCOPED_TRACE(c.gachaId);
        // Emptied for each machine, so that exactly one purchase can be expected after each draw.
        platform::attributionRecorder().reset();
        InventoryMgr::instance()->setCurrency(c.currency, c.price, 0);
        const GachaInfo* gacha = DataMgr::instance()->getGachaInfoById(c.gachaId);
        ASSERT_NE(gacha, nullptr);
        ASSERT_EQ(GachaDraw::buyToyDraw(*gacha, GachaDraw::isCostAction(gacha->price)), GachaDraw::Outcome::SENT);
        const std::string& token = AdjustCaller::Instance()->purchaseToken();
        const std::vector<Json::Value> purchases = platform::attributionRecorder().eventsWithToken(token);
        ASSERT_EQ(purchases.size(), 1u);
        EXPECT_EQ(purchases[0]["productId"].asString(), "gacha_" + std::to_string(c.gachaId));
        // The revenue is the price in the game's own currency, 50 with "GEM" or 100 with "COIN",
        // not an amount of real money.
        EXPECT_DOUBLE_EQ(purchases[0]["revenue"].asDouble(), c.price);
        EXPECT_EQ(purchases[0]["currency"].asString(), c.currencyName);
        EXPECT_FALSE(purchases[0].isMember("transactionId"));
        // The next machine can be bought only once this draw has been answered; until then the
        // call would return PENDING instead of SENT.
        ASSERT_TRUE(tickUntil([] { return !GachaDraw::isPending(); }));
    }
}

TEST_F(GachaDrawThread, TheBestRankOfBAndAAndCIsA) {
    // The A prize stands between B and C, so taking the rank of the first or the last prize would
    // give the wrong letter.
    server.scriptAction("tb_gacha_pick_cost", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": true, "gacha_id": 101, "reward_list": [
            {"type": "CURRENCY", "id": 2, "value": 10, "rank": "B"},
            {"type": "ITEM", "id": 503, "value": 1, "rank": "A"},
            {"type": "OBJECT", "id": 3001, "value": 1, "rank": "C"}]}]})")));
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 50, 0);
    ASSERT_EQ(GachaDraw::buyToyDraw(*DataMgr::instance()->getGachaInfoById(kGemBox), true), GachaDraw::Outcome::SENT);
    drawAnswered();
    EXPECT_EQ(onStage<GachaProgress>().front()->getRank(), "A");
    // 500 from the set-up plus the scripted prize of 10, so the scripted answer was the one
    // applied and not the server's usual one.
    EXPECT_EQ(coins(), 510);
}

// Apart from the refusal, each answer names the right machine and puts a sound prize ahead of the
// unsound one. Prizes applied one by one before the check would leave 600 coins or 1 ball behind,
// so the whole list has to be checked before the first is granted.
const AnswerCase kUnsound[] = {
    {"refused", nullptr},
    {"negative amount", R"({"result_list": [{"result": true, "gacha_id": 101, "reward_list": [
        {"type": "CURRENCY", "id": 2, "value": 100, "rank": "B"},
        {"type": "ITEM", "id": 503, "value": -1, "rank": "S"}]}]})"},
    {"unknown item", R"({"result_list": [{"result": true, "gacha_id": 101, "reward_list": [
        {"type": "CURRENCY", "id": 2, "value": 100, "rank": "B"},
        {"type": "ITEM", "id": 99999, "value": 1, "rank": "S"}]}]})"},
    {"unknown object", R"({"result_list": [{"result": true, "gacha_id": 101, "reward_list": [
        {"type": "CURRENCY", "id": 2, "value": 100, "rank": "B"},
        {"type": "OBJECT", "id": 99999, "value": 1, "rank": "S"}]}]})"},
    {"unknown currency", R"({"result_list": [{"result": true, "gacha_id": 101, "reward_list": [
        {"type": "ITEM", "id": 503, "value": 1, "rank": "S"},
        {"type": "CURRENCY", "id": 7, "value": 100, "rank": "B"}]}]})"},
};

class GachaUnsoundDrawThread : public GachaDrawThread, public ::testing::WithParamInterface<AnswerCase> {};

// Nothing of a refused or unsound draw reaches the inventory or a screen; the game restarts to the
// server's state.
TEST_P(GachaUnsoundDrawThread, RestartsWithTheInventoryAsItWas) {
    const AnswerCase& c = GetParam();
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 50, 0);
    // The refusal and the unsound answers share one expected end, so both go through the same
    // checks below.
    server.scriptAction("tb_gacha_pick_cost", c.data ? devserver::ScriptedReply::answer(json(c.data))
                                                     : devserver::ScriptedReply::refusal("sold out"));
    ASSERT_EQ(GachaDraw::buyToyDraw(*DataMgr::instance()->getGachaInfoById(kGemBox), true), GachaDraw::Outcome::SENT);
    // Shows that the title is not there yet, so the wait on the next line cannot pass before the
    // answer has been handled.
    ASSERT_FALSE(atTitle());
    ASSERT_TRUE(tickUntil([] { return atTitle(); }));
    EXPECT_TRUE(logged("processGachaPick failure."));
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(balls(), 0);
    EXPECT_EQ(lamps(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryRefusal, GachaUnsoundDrawThread, ::testing::ValuesIn(kUnsound),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                             // Spaces are not allowed in test names, so "negative amount" becomes
                             // "negativeamount".
                             std::string name;
                             for (const char* c = info.param.label; *c; ++c) {
                                 if (*c != ' ') name += *c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace comm_test
