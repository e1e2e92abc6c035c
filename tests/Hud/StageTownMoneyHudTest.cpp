// The money HUD: energy regeneration on the server clock, the totals it shows, its states, shines,
// popups and fly-in targets.
#include "Hud/StageTownMoneyHud.h"

#include <gtest/gtest.h>

#include <string>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Exchanger/BlockExchangerInfoPopup.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Hud/HudIcon.h"
#include "Hud/HudIconEffect.h"
#include "Hud/InfoMessageUI.h"
#include "Setting/Option.h"
#include "UI/LayersAndTags.h"
#include "UI/UILayerMgr.h"
#include "Util/CommonUtil.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/Scale9Sprite.h"
#include "tests/Town/StageFixture.h"

namespace {

// Seconds for one energy point. The expected countdowns follow from it: a full interval of 300 s
// reads "05:00".
constexpr int64_t kInterval = 300;
constexpr float kFullBar = 80.f;  // the bars' width in "hud.ccbi"

// Counts the log entries that contain the text, not its occurrences: an entry holding it twice
// adds one. The count runs from the last clear of the log, so a test compares two readings or
// clears first.
int loggedCount(const std::string& text) {
    int count = 0;
    for (const std::string& line : engine::engineLog().texts()) count += line.find(text) != std::string::npos;
    return count;
}

// Gives each test a stage and known factors, then reads the HUD through its held members by name.
// The inventory and the clock are singletons, so a test sets the values it depends on before it
// makes its HUD.
class StageTownMoneyHudTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        setInterval(kInterval);
        // Above every amount these tests store, the largest being 1,500,000,000, and still within
        // a 32-bit int.
        DataMgr::instance()->getTbFactor()->maxCurrency = 2000000000;
        // Makes level 2 an ordinary level and level 3 the top one, which the level test relies on.
        DataMgr::instance()->getTbFactor()->maxLevel = 3;
    }

    static void setInterval(int64_t seconds) { DataMgr::instance()->getTbFactor()->energyChargingInterval = seconds; }
    static int64_t now() { return EnvMgr::instance()->getCurrentTime(); }
    // The charging time is an absolute server time, not a remaining duration: the moment the next
    // point falls due, or 0 when no charge runs.
    static void setEnergy(int energy, int maxEnergy, int64_t chargeAt) {
        InventoryMgr* inventory = InventoryMgr::instance();
        inventory->setCurrency(CURRENCY_ENERGY, energy, 0);
        inventory->setMaxEnergy(maxEnergy);
        inventory->setEnergyChargingTime(chargeAt);
    }
    static int energy() { return InventoryMgr::instance()->getCurrency(CURRENCY_ENERGY); }
    static int64_t chargeAt() { return InventoryMgr::instance()->getEnergyChargingTime(); }

    // A HUD of its own in the running scene.
    StageTownMoneyHud* hudInScene() {
        // Creation can yield null. Nothing is added to the scene then, and the null is passed on
        // for the caller's ASSERT_NE.
        StageTownMoneyHud* hud = StageTownMoneyHud::createByCCB();
        if (hud) scene()->addChild(hud);
        return hud;
    }
    template <class T = engine::Node>
    static T* member(StageTownMoneyHud* hud, const char* name) {
        // Null both for a name that isn't held and for a member of another type, since
        // dynamic_cast passes a null through.
        return dynamic_cast<T*>(hud->getHeldMember(name));
    }
    static std::string text(StageTownMoneyHud* hud, const char* name) {
        auto* label = member<engine::Label>(hud, name);
        // A missing label gives a text that no expectation holds, so the comparison fails with a
        // readable value instead of reading through null.
        return label ? label->getString() : "<none>";
    }
    // Also checks on every call that the two countdown nodes agree. It has to be an EXPECT:
    // gtest's ASSERT macros return without a value and don't compile in a function that returns
    // bool.
    static bool countdownShown(StageTownMoneyHud* hud) {
        const bool first = member(hud, "node_energy_time")->isVisible();
        EXPECT_EQ(member(hud, "node_energy_time2")->isVisible(), first) << "both displays move together";
        return first;
    }
    // Asks the scheduler itself, so a HUD that hides its countdown but goes on updating each frame
    // is still caught.
    static bool regenerating(StageTownMoneyHud* hud) {
        return hud->isScheduled(schedule_selector(StageTownMoneyHud::updateEnergy));
    }
    // Empty both without a manager and with no timeline running. The null name must be caught
    // here, because a std::string can't be built from a null pointer.
    static std::string running(LayoutAnimated* node) {
        const char* name = node->getAnimationManager() ? node->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // Server seconds pass; one frame runs.
    void later(int64_t seconds) {
        // The clock is set before the frame runs, so the updates in that frame already see the new
        // time.
        EnvMgr::instance()->setCurrentTime(now() + seconds);
        step(1, 0.f);
    }
};

// Catching up works in whole intervals: one point for the due time itself and one for each full
// interval since, up to the maximum. The due time moves on by the same number of intervals, so the
// seconds already waited towards the next point are kept.
TEST_F(StageTownMoneyHudTest, EnergyCreditsEveryPointThatFellDueAndCountsDownToTheNext) {
    struct Case {
        const char* name;
        int energy, maxEnergy;
        int64_t chargeFromNow;  // 0: no charge running
        int shownEnergy;
        int64_t nextFromNow;    // the charging time afterwards; kUnchanged for the old one
        const char* countdown;  // null: hidden
        float barFill;
    };
    // Far outside the offsets used in the table, so it can't be taken for one of them.
    constexpr int64_t kUnchanged = INT64_MIN;
    // A charge due 910 s ago gives 910 / 300 = 3 whole intervals and the due point itself, 4
    // points in all: 15 becomes 19 and the next falls due at -910 + 4 * 300 = 290 s, "04:50". From
    // 18 only 2 of the 4 fit, yet the due time still moves on to 290. At or above the maximum
    // nothing is credited, nothing is cut back to 20, and the due time stays as it was.
    const Case cases[] = {
        {"a point due a second ago", 10, 20, -1, 11, 299, "04:59", 0.55f},
        {"a point due now", 10, 20, 0, 11, 300, "05:00", 0.55f},
        {"three intervals and 10 s away, 5 missing", 15, 20, -910, 19, 290, "04:50", 0.95f},
        {"three intervals and 10 s away, 2 missing", 18, 20, -910, 20, 290, nullptr, 1.f},
        {"at the maximum", 20, 20, -5000, 20, kUnchanged, nullptr, 1.f},
        {"above the maximum", 25, 20, -5000, 25, kUnchanged, nullptr, 1.f},
        {"a countdown past 99 minutes", 10, 20, 7500, 10, 7500, "125:00", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t start = now();
        // An offset of 0 is therefore a point due at this very second: it is credited at once and
        // the next is a full 300 s away.
        const int64_t oldCharge = start + c.chargeFromNow;
        // Set before the HUD is made, so whatever it reads while it is built belongs to this case
        // already.
        setEnergy(c.energy, c.maxEnergy, oldCharge);
        StageTownMoneyHud* hud = hudInScene();
        ASSERT_NE(hud, nullptr);
        hud->refresh(false);
        EXPECT_EQ(energy(), c.shownEnergy);
        EXPECT_EQ(text(hud, "lbl_energy"), std::to_string(c.shownEnergy));
        EXPECT_EQ(text(hud, "lbl_energy2"), std::to_string(c.shownEnergy));
        EXPECT_EQ(chargeAt(), c.nextFromNow == kUnchanged ? oldCharge : start + c.nextFromNow);
        // The countdown depends on the energy after crediting, not before: 18 of 20 fills up in
        // this refresh and shows none.
        EXPECT_EQ(countdownShown(hud), c.countdown != nullptr);
        if (c.countdown) {
            EXPECT_EQ(text(hud, "lbl_energy_time"), c.countdown);
            EXPECT_EQ(text(hud, "lbl_energy_time2"), c.countdown);
        }
        // The per-frame update runs exactly while a countdown shows.
        EXPECT_EQ(regenerating(hud), c.countdown != nullptr);
        // The bar grows from 11 to 80, not from 0. At 11 of 20 that is 11 + 69 * 0.55 = 48.95, and
        // 25 of 20 stops at the full 80.
        const float bar = 11.f + (kFullBar - 11.f) * c.barFill;
        EXPECT_NEAR(member<engine::Scale9Sprite>(hud, "energy_bar")->getPreferredSize().width, bar, 0.01f);
        EXPECT_NEAR(member<engine::Scale9Sprite>(hud, "energy_bar2")->getPreferredSize().width, bar, 0.01f);
        // The next case shares the inventory, and a HUD left in the scene could credit energy to
        // it as well.
        hud->removeFromParent();
    }
}

TEST_F(StageTownMoneyHudTest, EnergyRunsOnTheClockAndStartsAFreshIntervalWhenNoChargeRuns) {
    setEnergy(18, 20, 0);
    StageTownMoneyHud* hud = hudInScene();
    ASSERT_NE(hud, nullptr);
    const int64_t start = now();
    // No refresh is called: the new HUD's own frame update has to notice the missing charge and
    // start one.
    step(1, 0.f);
    EXPECT_EQ(energy(), 18) << "no charge was running: none is credited";
    EXPECT_EQ(chargeAt(), start + kInterval);
    EXPECT_EQ(text(hud, "lbl_energy_time"), "05:00");

    later(1);
    EXPECT_EQ(text(hud, "lbl_energy_time"), "04:59");
    // With the second before, this makes 300 s, so the point is credited at the due second itself
    // and not one later.
    later(kInterval - 1);
    EXPECT_EQ(energy(), 19);
    EXPECT_EQ(text(hud, "lbl_energy_time"), "05:00");
    later(kInterval);
    EXPECT_EQ(energy(), 20);
    EXPECT_FALSE(countdownShown(hud));
    EXPECT_FALSE(regenerating(hud)) << "a full HUD costs nothing per frame";
    // The due time moved on with the last point although the energy is full: it is now start +
    // 900, with the clock at start + 600.
    const int64_t lastCharge = chargeAt();

    // The mini-game took two points long after the last charge: one is due at once, the rhythm kept.
    later(kInterval + 20);
    InventoryMgr::instance()->setCurrency(CURRENCY_ENERGY, 18, 0);
    // The frame update stopped at the maximum, so energy spent elsewhere goes unnoticed until a
    // refresh. The clock is at start + 920 and the charge was due at start + 900: one point is
    // credited, 18 to 19, and the next is due at start + 1200.
    hud->refresh(false);
    EXPECT_EQ(energy(), 19);
    EXPECT_EQ(chargeAt(), lastCharge + kInterval);
    EXPECT_TRUE(regenerating(hud));
}

// Covers zero and a negative length, neither of which can divide the waited time into points.
// Energy and charging time have to stay as they are, and no frame update may keep running.
TEST_F(StageTownMoneyHudTest, AnIntervalOfZeroOrLessRegeneratesNothingAndSaysSoOnce) {
    for (int64_t interval : {int64_t{0}, int64_t{-300}}) {
        SCOPED_TRACE(interval);
        // Cleared for each interval, so the single entry expected below belongs to this one alone.
        engine::engineLog().clear();
        setInterval(interval);
        // Long overdue, so a point credited by mistake would show at once.
        const int64_t oldCharge = now() - 1000;
        setEnergy(10, 20, oldCharge);
        StageTownMoneyHud* hud = hudInScene();
        ASSERT_NE(hud, nullptr);
        hud->refresh(false);
        later(1000);
        // A second refresh after a frame gives the message another chance to appear; the count
        // below must still be 1.
        hud->refresh(false);
        EXPECT_EQ(energy(), 10);
        EXPECT_EQ(chargeAt(), oldCharge);
        EXPECT_FALSE(countdownShown(hud));
        EXPECT_FALSE(regenerating(hud));
        EXPECT_EQ(loggedCount("ENERGY_CHARGING_INTERVAL is"), 1);
        hud->removeFromParent();
    }
}

// A refresh with true shows the whole total at once, while one with false takes a single queued
// reward, so that the number climbs as the rewards arrive.
TEST_F(StageTownMoneyHudTest, TotalsAreCappedGroupedAndStepWithTheQueuedRewards) {
    StageTownMoneyHud* hud = hudInScene();
    ASSERT_NE(hud, nullptr);
    struct Case {
        CURRENCY_TYPE type;
        const char* label;
        int amount;
        const char* shown;
    };
    // The shown limit depends on the currency: coins and candies stop at 999,999,999 and gems at
    // 9,999,999, while the tickets still show 1,500,000,000 in full.
    const Case cases[] = {
        {CURRENCY_COIN, "coin", 1234567, "1,234,567"},
        {CURRENCY_COIN, "coin", 1000000000, "999,999,999"},
        {CURRENCY_GEM, "gem", 10000000, "9,999,999"},
        {CURRENCY_CANDY, "candy", 1000000000, "999,999,999"},
        {CURRENCY_BLOCK_GOLD_TICKET, "star_1", 1500000000, "1,500,000,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        InventoryMgr::instance()->setCurrency(c.type, c.amount, 0);
        hud->refresh(true);
        EXPECT_EQ(text(hud, c.label), c.shown);
    }

    // Set and refreshed in full to give the steps below a known starting number.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 400, 0);
    hud->refresh(true);
    InventoryMgr::instance()->addCurrency(CURRENCY_COIN, 100, 0);
    InventoryMgr::instance()->addCurrency(CURRENCY_COIN, 300, 0);
    // Adding to the inventory doesn't touch the label; only a refresh does.
    EXPECT_EQ(text(hud, "coin"), "400");
    // One reward for each call: 400 + 100 = 500, then 500 + 300 = 800. The third call finds the
    // queue empty and leaves 800 standing.
    for (const char* shown : {"500", "800", "800"}) {
        hud->refresh(false);
        EXPECT_EQ(text(hud, "coin"), shown);
    }
    InventoryMgr::instance()->addCurrency(CURRENCY_COIN, 100, 0);
    InventoryMgr::instance()->addCurrency(CURRENCY_COIN, 100, 0);
    // A full refresh must empty the queue as well as show 800 + 200. Rewards left in it would be
    // counted a second time by the next stepwise refresh.
    hud->refresh(true);
    EXPECT_EQ(text(hud, "coin"), "1,000");
    EXPECT_TRUE(InventoryMgr::instance()->isCoinQueueEmpty());
}

TEST_F(StageTownMoneyHudTest, StatesLevelAndTheTopLevel) {
    Json::Value levels;
    // Three levels, to match the top level set in SetUp. The 200 points given below lie between
    // the first two totals, 100 and 300.
    ASSERT_TRUE(SafeJson::parse(R"([{"total_exp": 100}, {"total_exp": 300}, {"total_exp": 600}])", levels));
    DataMgr::instance()->setLevels(levels);
    InventoryMgr::instance()->setLevel(2);
    InventoryMgr::instance()->setExp(200);
    StageTownMoneyHud* hud = hudInScene();
    ASSERT_NE(hud, nullptr);
    hud->showView(StageTownMoneyHud::ENERGY_SHOP);
    EXPECT_EQ(running(hud), "energy_shop");
    EXPECT_EQ(text(hud, "lbl_level"), "Lv.2");
    auto* gauge = member<engine::Scale9Sprite>(hud, "exp_gauge");
    EXPECT_TRUE(gauge->isVisible());
    EXPECT_FALSE(CommonUtil::findNodeByNameRecursive(hud, "lbl_level_max")->isVisible());

    // A view number the HUD doesn't know is logged and leaves the timeline alone, but it is still
    // stored: getViewType returns 17 afterwards.
    hud->showView(17);
    EXPECT_TRUE(engineLogContains("Assert failed: Add to View Type."));
    EXPECT_EQ(running(hud), "energy_shop");
    EXPECT_EQ(hud->getViewType(), 17);

    InventoryMgr::instance()->setLevel(3);
    // Changing the level in the inventory doesn't redraw the HUD. This call swaps the gauge for
    // the top-level label.
    hud->levelRefresh();
    EXPECT_FALSE(gauge->isVisible());
    EXPECT_TRUE(CommonUtil::findNodeByNameRecursive(hud, "lbl_level_max")->isVisible());
}

// The views run in sequence on one HUD, so each has to hide what the one before it showed: the toy
// count of TOY_ADMIN must be gone in BLOCK_MAIN.
TEST_F(StageTownMoneyHudTest, EachViewShowsWhatItsScreenNeedsAndHidingTakesTheWholeHud) {
    struct ViewCase {
        int view;
        bool level, toyCount, blockInfo;
    };
    const ViewCase cases[] = {
        {StageTownMoneyHud::HOME, true, false, false},
        {StageTownMoneyHud::NO_EXP, false, false, false},
        {StageTownMoneyHud::TOY_ADMIN, true, true, false},
        {StageTownMoneyHud::BLOCK_MAIN, true, false, true},
        {StageTownMoneyHud::BLOCK_EXCHANGER, true, false, true},
        {StageTownMoneyHud::OTHER_TOWN_VISIT, true, false, false},
    };
    StageTownMoneyHud* hud = hudInScene();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(member(hud, "lbl_toy_count")->isVisible()) << "before any view";
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.view);
        // Hidden before each view, so the visible HUD below is the work of showView and not left
        // over from the last turn.
        hud->hideView();
        EXPECT_FALSE(hud->isVisible());
        hud->showView(c.view);
        EXPECT_TRUE(hud->isVisible());
        // The icon's parent is what the views show and hide, so its flag is read and not the
        // icon's own.
        EXPECT_EQ(member(hud, "exp_icon")->getParent()->isVisible(), c.level);
        EXPECT_EQ(member(hud, "lbl_toy_count")->isVisible(), c.toyCount);
        EXPECT_EQ(CommonUtil::findNodeByNameRecursive(hud, "block_exchanger_info_btn")->isVisible(), c.blockInfo);
        EXPECT_TRUE(member(hud, "option_btn")->isVisible());
    }
}

TEST_F(StageTownMoneyHudTest, ARewardArrivalShinesItsIconAndSkipsTheNextIdleShineOnce) {
    StageTown* stage = townStage(true);
    StageTownMoneyHud* hud = stage->getMoneyHud();
    ASSERT_NE(hud, nullptr);
    HudIconEffect* effects[] = {member<HudIconEffect>(hud, "coin_effect"), member<HudIconEffect>(hud, "gem_effect"),
                                member<HudIconEffect>(hud, "candy_effect")};
    for (HudIconEffect* effect : effects) ASSERT_NE(effect->getAnimationManager(), nullptr);
    // Counts how many of the three effects are in their idle timeline. An arrival's "get_eff"
    // doesn't count.
    auto idleShines = [&effects] {
        int shining = 0;
        for (HudIconEffect* effect : effects) shining += running(effect) == "idle_eff";
        return shining;
    };
    step(60);  // the first shine's glint is over

    // The arrival plays its own timeline on the gem effect and marks the coming idle shine to be
    // skipped.
    hud->onGemEffect();
    EXPECT_EQ(running(effects[1]), "get_eff");
    step(60);
    later(10);
    EXPECT_EQ(idleShines(), 0) << "the cycle after an arrival stays dark";
    // The skip is used up after one cycle, and a cycle lights one of the three icons, not all of
    // them.
    later(10);
    EXPECT_EQ(idleShines(), 1);

    auto* coinIcon = member<HudIcon>(hud, "coin_icon");
    hud->coinIconEffect(true);
    EXPECT_EQ(running(coinIcon), "big");
    hud->coinIconEffect(false);
    EXPECT_EQ(running(coinIcon), "idle");

    // Icons and shines whose manager was never set ignore every request.
    HudIcon* bareIcon = HudIcon::create();
    HudIconEffect* bareEffect = HudIconEffect::create();
    bareIcon->runGetEffect();
    bareEffect->run();
    EXPECT_EQ(running(bareIcon), "");
    EXPECT_EQ(running(bareEffect), "");
}

TEST_F(StageTownMoneyHudTest, EveryHudTakesItsShineWithItAndACopyLeavesTheStagesAlone) {
    StageTown* stage = townStage(true);
    // A second home replaces the HUD; firing the timers touches only the new one (ASan watches the old).
    stage->initUI();
    // Fetched after initUI, since a pointer taken earlier would be to the HUD that was replaced.
    StageTownMoneyHud* hud = stage->getMoneyHud();
    ASSERT_NE(hud, nullptr);
    StageTownMoneyHud* copy = StageTownMoneyHud::createByCCB();
    scene()->addChild(copy);
    copy->removeFromParent();  // a shop screen's copy goes; it never armed the chain
    // The timer's name is logged each time the timer is armed, so its entries count the links of
    // the chain. The reading is taken after the copy has gone, to show that its removal didn't
    // stop the stage's timer.
    const int armed = loggedCount(StageTownMoneyHud::kIconTimer);
    later(10);
    // Exactly one more: none would mean a broken chain, two a second chain beside the first.
    EXPECT_EQ(loggedCount(StageTownMoneyHud::kIconTimer), armed + 1) << "the chain goes on on the new HUD";

    hud->removeFromParent();
    const int afterRemoval = loggedCount(StageTownMoneyHud::kIconTimer);
    // Two cycles, so a timer that still fired once and armed another would be seen as well.
    later(10);
    later(10);
    EXPECT_EQ(loggedCount(StageTownMoneyHud::kIconTimer), afterRemoval) << "a removed HUD's chain ends with it";
}

TEST_F(StageTownMoneyHudTest, PopupsHangUnderTheirCountsAndOpenOnTheStage) {
    StageTown* stage = townStage(true);
    StageTownMoneyHud* hud = stage->getMoneyHud();
    ASSERT_NE(hud, nullptr);

    // The handlers are called without a sender, so they may not depend on one.
    hud->onStarInfo(nullptr);
    engine::Node* tickets = member(hud, "star_1");
    // Has to be an ASSERT, because front() on an empty child list is undefined.
    ASSERT_EQ(tickets->getChildrenCount(), 1u);
    auto* starInfo = dynamic_cast<InfoMessageUI*>(tickets->getChildren().front());
    ASSERT_NE(starInfo, nullptr);
    // Relative to the count it hangs from: 20 to the left and half its own frame height down.
    EXPECT_EQ(starInfo->getPosition(),
              engine::Vec2(-20.f, -starInfo->getNormalFrame()->getContentSize().height * 0.5f));

    hud->onExp(nullptr);
    engine::Node* expIcon = member(hud, "exp_icon");
    ASSERT_EQ(expIcon->getChildrenCount(), 1u);
    auto* levelInfo = dynamic_cast<InfoMessageUI*>(expIcon->getChildren().front());
    ASSERT_NE(levelInfo, nullptr);
    const engine::Size arrow = levelInfo->getArrowFrame()->getContentSize();
    // Placed by the arrow and not the frame. An arrow of 20 by 10 would give x = 10 and y = -(5 +
    // 8) = -13.
    EXPECT_EQ(levelInfo->getPosition(), engine::Vec2(arrow.width * 0.5f, -(arrow.height * 0.5f + 8.f)));

    hud->onOptionBtn(nullptr);
    // Hung on the stage and not on the HUD, hence the search by tag there. It must also be
    // registered with the layer manager.
    auto* option = dynamic_cast<Option*>(stage->getChildByTag(StageTag::kOption));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_TRUE(UILayerMgr::instance()->contains(option));

    hud->onBlockExchangerInfo(nullptr);
    auto* help = dynamic_cast<BlockExchangerInfoPopup*>(stage->getChildByTag(StageTag::kBlockExchangerInfo));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_TRUE(UILayerMgr::instance()->contains(help));
}

TEST_F(StageTownMoneyHudTest, FlyInsLandAtTheIconsRestingHeight) {
    StageTownMoneyHud* hud = hudInScene();
    ASSERT_NE(hud, nullptr);
    // An offset of the HUD itself shows that the results are world positions: the target's own
    // position plus 10 and 20.
    hud->setPosition(engine::Vec2(10.f, 20.f));
    engine::Node* coinTarget = member(hud, "node_coin_pos");
    const engine::Vec2 resting = coinTarget->getPosition();
    coinTarget->setPosition(engine::Vec2(resting.x, resting.y + 40.f));  // a timeline moves it
    // The 40 added above must not appear here. The height comes from where the target stood at
    // first, so a reward that starts flying in mid-animation still ends at the icon's usual place.
    EXPECT_EQ(hud->getCoinIconWorldPos(), engine::Vec2(resting.x + 10.f, resting.y + 20.f));
    const engine::Vec2 gem = member(hud, "node_gem_pos")->getPosition();
    EXPECT_EQ(hud->getGemIconWorldPos(), engine::Vec2(gem.x + 10.f, gem.y + 20.f));
    coinTarget->removeFromParent();
    // Without its target the position falls back to zero.
    EXPECT_EQ(hud->getCoinIconWorldPos(), engine::Vec2::ZERO);
}

}  // namespace
