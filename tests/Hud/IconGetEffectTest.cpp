/*
 * Plays the burst of coins or candies that flies to a counter, and checks which icons fly, when
 * they land and what happens at the end. Most tests launch it through burst(), which counts runs
 * of the finishing action, and then step frames of 1/60 s to compare visibility and arrivals with
 * known moments. The effect takes itself off its parent when done, so a test that reads it
 * afterwards has to retain it first. Some tests register a replacement layout before creating the
 * effect, and the last one runs it on a town stage to follow the money counter. Slots are numbered
 * from 1 in the expected lists but from 0 in the getters.
 */
#include "Hud/IconGetEffect.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Hud/EffectCoinIcon.h"
#include "Hud/StageTownMoneyHud.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"
#include "tests/Hud/FrameClock.h"
#include "tests/Hud/HudTest.h"
#include "tests/Town/HudLayouts.h"
#include "tests/support/GameTest.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"

namespace {

// Slot numbers from 1 to last inclusive: upTo(3) gives {1, 2, 3}, and a last below 1 gives an
// empty list.
std::vector<int> upTo(int last) {
    std::vector<int> slots;
    for (int slot = 1; slot <= last; ++slot) slots.push_back(slot);
    return slots;
}

class IconGetEffectTest : public hud_test::HudTest {
protected:
    // The effect on the scene after setInfo; finishes counts its finishing action.
    IconGetEffect* burst(const std::string& type, int amount) {
        IconGetEffect* effect = IconGetEffect::createByCCB(type);
        if (!effect) return nullptr;
        // Added before setInfo(), which takes the effect off its parent again when there is
        // nothing to fly.
        scene()->addChild(effect);
        // The action captures the fixture and counts into its member, so a test with several
        // bursts has to reset finishes before each one.
        effect->setInfo(type, amount, engine::Vec2(500, 300), engine::CallFunc::create([this] { ++finishes; }));
        return effect;
    }

    // Slots (1 to 30) whose icon shows at some frame of the next `seconds`.
    std::vector<int> shownWithin(IconGetEffect* effect, double seconds) {
        // An icon is visible for many frames; the set keeps each slot once and in ascending order,
        // so the result compares directly with the expected list.
        std::set<int> shown;
        for (double elapsed = 0; elapsed < seconds; elapsed += testkit::kFrameDt) {
            step();
            for (int i = 0; i < IconGetEffect::kSlots; ++i) {
                engine::Node* icon = effect->getType() == "COIN" ? effect->getCoinIcon(i) : effect->getCandyIcon(i);
                // A layout may lack a slot, in which case the getter gives null and the slot
                // counts as not shown.
                if (icon && icon->isVisible()) shown.insert(i + 1);
            }
        }
        return std::vector<int>(shown.begin(), shown.end());
    }

    // Time zero is the last start(), so call it right after setInfo(). at() runs whole frames and
    // can pass the asked moment by up to one frame, about 0.017 s.
    hud_test::FrameClock clock{[this] { step(); }};

    int countOn(engine::Node* parent) const {
        return static_cast<int>(testkit::childrenOf<IconGetEffect>(parent).size());
    }

    int finishes = 0;
};

TEST_F(IconGetEffectTest, TheAmountPicksTheSpreadAndTheIconsThatFly) {
    struct Case {
        const char* type;
        int amount;
        const char* timeline;
        std::vector<int> slots;
    };
    // The amounts sit on both sides of the limits: coins change spread at 99 and 999, candies go
    // from five to ten icons at 100 and from 20 to 30 at 10000, where the timeline stays the same.
    const Case cases[] = {
        {"COIN", 1, "eff_getcoin_3", {2, 3, 6, 7, 9}},
        {"COIN", 98, "eff_getcoin_3", {2, 3, 6, 7, 9}},
        {"COIN", 99, "eff_getcoin_10", upTo(10)},
        {"COIN", 998, "eff_getcoin_10", upTo(10)},
        // No 20-icon tier for coins.
        {"COIN", 999, "eff_getcoin_20", upTo(30)},
        {"COIN", 5000, "eff_getcoin_20", upTo(30)},
        {"CANDY", 99, "eff_getcandy_3", {2, 3, 7, 8, 9}},
        {"CANDY", 100, "eff_getcandy_10", upTo(10)},
        {"CANDY", 5000, "eff_getcandy_20", upTo(20)},
        {"CANDY", 9999, "eff_getcandy_20", upTo(20)},
        {"CANDY", 10000, "eff_getcandy_20", upTo(30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.amount));
        finishes = 0;
        IconGetEffect* effect = burst(c.type, c.amount);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->getAnimationManager(), nullptr);
        EXPECT_STREQ(effect->getAnimationManager()->getRunningSequenceName(), c.timeline);
        EXPECT_EQ(effect->getIconCount(), static_cast<int>(c.slots.size()));
        // The effect leaves the scene during the steps below and is read after that; this
        // reference keeps it alive until the matching release().
        effect->retain();
        // The latest icon shows at 1.99 s.
        EXPECT_EQ(shownWithin(effect, 2.1), c.slots);
        // With the 2.1 s above this makes 3.5 s, enough for the largest burst to land and for the
        // effect to remove itself.
        stepSeconds(1.4);
        EXPECT_EQ(effect->getArrived(), static_cast<int>(c.slots.size()));
        EXPECT_EQ(effect->getParent(), nullptr);
        EXPECT_EQ(finishes, 1);
        effect->release();
    }
}

TEST_F(IconGetEffectTest, FiveCoinsLandAroundTheFinishAndTheEffectGoesAfter) {
    IconGetEffect* effect = burst("COIN", 1);
    ASSERT_NE(effect, nullptr);
    clock.start();
    // Slot 2 (start 1.05 s) shows after 1.35 s; slot 9 (1.1 s) lands at 1.95 s and finishes at 2.05 s.
    clock.at(1.32);
    // Index 1 is slot 2. The checks at 1.32 and 1.38 s leave 0.03 s, almost two frames, on either
    // side of 1.35 s, so rounding to whole frames cannot upset them.
    EXPECT_FALSE(effect->getCoinIcon(1)->isVisible());
    clock.at(1.38);
    EXPECT_TRUE(effect->getCoinIcon(1)->isVisible());
    clock.at(2.02);
    EXPECT_EQ(finishes, 0);
    clock.at(2.07);
    EXPECT_EQ(finishes, 1);
    // Slots 3 and 7 land at 2.08 s, slot 6 at 2.09 s: after the finishing action.
    EXPECT_LT(effect->getArrived(), 5);
    clock.at(2.12);
    EXPECT_EQ(effect->getArrived(), 5);
    clock.at(2.82);
    // The effect stays for about 0.8 s after the finish at 2.05 s. Once it may be gone it is
    // counted on the scene instead of being read through the pointer, as nothing here retains it.
    ASSERT_EQ(effect->getParent(), scene());
    clock.at(2.88);
    EXPECT_EQ(countOn(scene()), 0);
}

TEST_F(IconGetEffectTest, EachCoinDrawsThroughItsOwnBatch) {
    // No setInfo() here: the batches are already in place when the layout has been read.
    IconGetEffect* effect = IconGetEffect::createByCCB("COIN");
    ASSERT_NE(effect, nullptr);
    for (int i = 0; i < IconGetEffect::kSlots; ++i) {
        SCOPED_TRACE(i + 1);
        auto* coin = dynamic_cast<EffectCoinIcon*>(effect->getCoinIcon(i));
        ASSERT_NE(coin, nullptr);
        engine::SpriteBatchNode* batch = coin->getBatchNode();
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(batch->getParent(), coin->getTopNode());
        EXPECT_EQ(batch->getCapacity(), EffectCoinIcon::kBatchCapacity);
        // The coin's two sprites are now children of the batch, which is why the top node is left
        // with a single child.
        EXPECT_EQ(batch->getChildrenCount(), 2u);
        // Only the batch is left under the top node.
        EXPECT_EQ(coin->getTopNode()->getChildrenCount(), 1u);
    }
}

TEST_F(IconGetEffectTest, ACoinWithoutBatchImageKeepsItsSprites) {
    // Registered before the effect is created, as the coin icons are read from this file at that
    // time. Its one sprite stays directly under node_top.
    testkit::addLayoutFile("eff_getcoin_icon.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "Effect_Coin_Icon",
        "children": [{"kind": "Node", "member": "node_top", "children": [{"kind": "Sprite", "texture": "dummy.png"}]}]}})");
    IconGetEffect* effect = IconGetEffect::createByCCB("COIN");
    ASSERT_NE(effect, nullptr);
    auto* coin = dynamic_cast<EffectCoinIcon*>(effect->getCoinIcon(0));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getBatchNode(), nullptr);
    EXPECT_EQ(coin->getTopNode()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(coin->getTopNode()->getChildren().at(0)), nullptr);
}

TEST_F(IconGetEffectTest, NothingToFlyRemovesTheEffect) {
    struct Case {
        const char* label;
        const char* type;
        int amount;
        const char* check;
        int finishes;
    };
    const Case cases[] = {
        {"no gain", "COIN", 0, "Assert failed: IconGetEffect count is 0.", 0},
        {"a loss", "CANDY", -3, "Assert failed: IconGetEffect count is 0.", 0},
        {"another type", "GEM", 10, "Assert failed: Add to IconGetEffect Type.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        finishes = 0;
        // Created as COIN whatever the case's type, since createByCCB() gives null for "GEM" and
        // the check inside setInfo() would not be reached.
        IconGetEffect* effect = IconGetEffect::createByCCB("COIN");
        ASSERT_NE(effect, nullptr);
        scene()->addChild(effect);
        effect->setInfo(c.type, c.amount, engine::Vec2(1, 1), engine::CallFunc::create([this] { ++finishes; }));
        // The removal happens within setInfo() itself, before any frame has run.
        EXPECT_EQ(effect->getParent(), nullptr);
        EXPECT_TRUE(engineLogContains(c.check));
        // Two frames give a finishing action that was queued by mistake the time to run and be
        // counted.
        step(2);
        EXPECT_EQ(finishes, c.finishes);
    }
}

TEST_F(IconGetEffectTest, MissingSlotsAreSkippedAndTheLastPresentOneFinishes) {
    // The candy layout without slot 9, the last of the five-candy burst.
    std::string children;
    for (int slot = 1; slot <= IconGetEffect::kSlots; ++slot) {
        // Five candies fly in slots 2, 3, 7, 8 and 9. Without 9 four are left, and slot 8 has to
        // take over the finishing action.
        if (slot == 9) continue;
        if (!children.empty()) children += ",";
        children += R"({"kind": "Sprite", "texture": "dummy.png", "visible": false, "member": "candy_)" +
                    std::to_string(slot) + "\"}";
    }
    testkit::addLayoutFile("eff_getcandy_sbfx.ccbi",
                           R"({"layout": 1, "root": {"kind": "Layer", "class": "Effect_CANDY", "children": [)" +
                               children + "]}}");
    IconGetEffect* effect = burst("CANDY", 5);
    ASSERT_NE(effect, nullptr);
    effect->retain();
    stepSeconds(3.0);
    EXPECT_EQ(effect->getArrived(), 4);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(effect->getParent(), nullptr);
    effect->release();

    // Not one slot: the finishing action still runs and the effect goes.
    testkit::addLayoutFile("eff_getcandy_sbfx.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "Effect_CANDY"}})");
    finishes = 0;
    effect = burst("CANDY", 5);
    ASSERT_NE(effect, nullptr);
    step(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(countOn(scene()), 0);
}

TEST_F(IconGetEffectTest, OnlyTheTwoCurrenciesHaveALayout) {
    for (const char* type : {"GEM", "", "coin"}) {
        SCOPED_TRACE(type);
        // The three types log the same message, so each needs an empty log to show its own
        // failure.
        engine::engineLog().clear();
        // The match is exact: "coin" in lower case is refused like any unknown type.
        EXPECT_EQ(IconGetEffect::createByCCB(type), nullptr);
        EXPECT_TRUE(engineLogContains("Assert failed: IconGetEffect loading failed."));
    }
}

// With the town stage and its money HUD: every landing steps the counter through the queued totals.
TEST_F(IconGetEffectTest, EachLandingStepsTheCoinCounter) {
    DataMgr::instance()->loadFactor([] {
        Json::Value factors;
        factors["USER_MAX_CURRENCY"] = 999999999;
        return factors;
    }());
    town_test::addHudLayouts();
    TutorialMgr::instance()->setOpeningCompleted(true);
    StageTown* stage = StageTown::create();
    scene()->addChild(stage);
    stage->initUI();
    StageTownMoneyHud* hud = stage->getMoneyHud();
    ASSERT_NE(hud, nullptr);
    InventoryMgr* inventory = InventoryMgr::instance();
    inventory->setCurrency(CURRENCY_COIN, 100, 0);
    // Puts 100 on the label before the gains. The gains after it do not show at once but wait as
    // the totals 110, 130 and 160.
    hud->refresh(true);
    for (int gain : {10, 20, 30}) inventory->addCurrency(CURRENCY_COIN, gain, 0);
    auto* coinLabel = dynamic_cast<engine::Label*>(hud->getHeldMember("coin"));
    ASSERT_NE(coinLabel, nullptr);
    EXPECT_EQ(coinLabel->getString(), "100");

    IconGetEffect* effect = IconGetEffect::createByCCB("COIN");
    ASSERT_NE(effect, nullptr);
    stage->addChild(effect);
    // 60 is the sum of the three gains and below 99, so five coins fly. The zero delay merely
    // fills the place of the finishing action.
    effect->setInfo("COIN", 60, engine::Vec2(500, 300), engine::DelayTime::create(0.0));
    clock.start();
    // Slot 2 lands first (1.9 s), then slot 9 (1.95 s), then slots 3, 7 and 6 (2.08 s, 2.09 s).
    clock.at(1.88);
    EXPECT_EQ(coinLabel->getString(), "100");
    clock.at(1.92);
    EXPECT_EQ(coinLabel->getString(), "110");
    clock.at(1.97);
    EXPECT_EQ(coinLabel->getString(), "130");
    clock.at(2.12);
    // Five landings meet three waiting totals: the third brings 160, and the last two find nothing
    // more to show and leave it there.
    EXPECT_EQ(coinLabel->getString(), "160");
    EXPECT_EQ(effect->getArrived(), 5);
}

}  // namespace
