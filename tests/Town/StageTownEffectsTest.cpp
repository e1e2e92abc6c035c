// The reward flights of the town stage: what they credit and when, where they go, and what a flight that
// cannot fly keeps.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Hud/IconGetEffect.h"
#include "Hud/OutputIcon.h"
#include "Hud/StageTownMoneyHud.h"
#include "LevelUp/LevelUpNotice.h"
#include "UI/LayersAndTags.h"
#include "engine/base/Log.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "tests/Hud/FrameClock.h"
#include "tests/Town/HudLayouts.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"

namespace {

using engine::Vec2;

class StageTownEffectsTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        Json::Value factors;
        factors["USER_MAX_CURRENCY"] = 999999999;
        factors["USER_MAX_LEVEL"] = 3;
        DataMgr::instance()->loadFactor(factors);
        Json::Value levels;
        for (int total : {100, 300, 600}) {
            Json::Value row;
            row["total_exp"] = total;
            levels.append(row);
        }
        DataMgr::instance()->setLevels(levels);
        InventoryMgr* inventory = InventoryMgr::instance();
        inventory->setLevel(1);
        inventory->setExp(0);
        inventory->setCurrency(CURRENCY_COIN, 100, 0);
        inventory->setCurrency(CURRENCY_GEM, 10, 0);
        inventory->setCurrency(CURRENCY_CANDY, 50, 0);
        town_test::addHudLayouts();
    }

    StageTown* stageWithHuds() {
        StageTown* stage = townStage(true);
        stage->getMoneyHud()->refresh(true);
        return stage;
    }

    engine::Label* coinLabel(StageTown* stage) const {
        return dynamic_cast<engine::Label*>(stage->getMoneyHud()->getHeldMember("coin"));
    }

    hud_test::FrameClock clock{[this] { step(); }};

    static int coins() { return InventoryMgr::instance()->getCurrency(CURRENCY_COIN); }
};

TEST_F(StageTownEffectsTest, ACoinFlightCreditsOnceAtTheCallAndTheCounterStepsAtArrival) {
    struct Case {
        bool add;
        int before;  // what the caller credited already
        int after;
    };
    for (const Case& c : {Case{true, 0, 150}, Case{false, 50, 150}}) {
        SCOPED_TRACE(c.add);
        StageTown* stage = stageWithHuds();
        if (c.before) InventoryMgr::instance()->addCurrency(CURRENCY_COIN, c.before, 0);
        engine::Label* label = coinLabel(stage);
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->getString(), "100");

        stage->showCoinEffect(Vec2(100, 100), 50, 0.5f, c.add);
        clock.start();
        EXPECT_EQ(coins(), c.after);
        std::vector<OutputIcon*> icons = testkit::childrenOf<OutputIcon>(stage);
        ASSERT_EQ(icons.size(), 1u);
        OutputIcon* icon = icons[0];
        EXPECT_EQ(icon->getLocalZOrder(), ZLayer::kEffect);
        EXPECT_EQ(icon->getCount()->getString(), "+50");
        EXPECT_FALSE(icon->isVisible());
        // Arrival at delay + 1.22 s, removal at delay + 2.47 s.
        clock.at(0.52);
        EXPECT_TRUE(icon->isVisible());
        clock.at(1.70);
        EXPECT_EQ(label->getString(), "100");
        EXPECT_TRUE(icon->getIcon()->isVisible());
        clock.at(1.74);
        EXPECT_EQ(label->getString(), "150");
        EXPECT_FALSE(icon->getIcon()->isVisible());
        // No money HUD element in these layouts: the fall-back corner.
        EXPECT_TRUE(icon->getPosition().equals(Vec2(568 - 260, 320 - 26)));
        clock.at(2.95);
        ASSERT_EQ(testkit::childrenOf<OutputIcon>(stage).size(), 1u);
        clock.at(2.99);
        EXPECT_TRUE(testkit::childrenOf<OutputIcon>(stage).empty());
        EXPECT_EQ(coins(), c.after);
        stage->removeFromParent();
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 100, 0);
    }
}

TEST_F(StageTownEffectsTest, ExperienceIsCreditedAtTheCallAndTheLevelUpComesAtArrival) {
    StageTown* stage = stageWithHuds();
    stage->showExpEffect(Vec2(200, 100), 120, 0.f);
    clock.start();
    EXPECT_EQ(InventoryMgr::instance()->getExp(), 120);
    std::vector<OutputIcon*> icons = testkit::childrenOf<OutputIcon>(stage);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_FLOAT_EQ(icons[0]->getScale(), 0.4f);
    clock.at(1.20);
    EXPECT_EQ(InventoryMgr::instance()->getLevel(), 1);
    EXPECT_TRUE(testkit::childrenOf<LevelUpNotice>(stage).empty());
    clock.at(1.25);
    EXPECT_FLOAT_EQ(icons[0]->getScale(), 1.0f);
    EXPECT_EQ(InventoryMgr::instance()->getLevel(), 2);
    std::vector<LevelUpNotice*> notices = testkit::childrenOf<LevelUpNotice>(stage);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_TRUE(notices[0]->isOpen());

    // Experience short of the next level: no notice.
    stage->showExpEffect(Vec2(200, 100), 10, 0.f);
    clock.at(3.0);
    EXPECT_EQ(testkit::childrenOf<LevelUpNotice>(stage).size(), 1u);
}

TEST_F(StageTownEffectsTest, AtTheMaximumLevelExperienceShowsNothing) {
    InventoryMgr::instance()->setLevel(3);
    StageTown* stage = stageWithHuds();
    const std::size_t children = stage->getChildrenCount();
    stage->showExpEffect(Vec2(1, 1), 50, 0.f);
    stage->showEffect(Vec2(1, 1), "ETC", 1, 50, false, 0.f);
    stage->showEffect(Vec2(1, 1), "ETC", 1, 50, true, 0.f);
    EXPECT_EQ(InventoryMgr::instance()->getExp(), 0);
    EXPECT_EQ(stage->getChildrenCount(), children);
}

TEST_F(StageTownEffectsTest, AFlightThatCannotFlyOrIsCutShortLosesNothing) {
    struct Case {
        const char* label;
        bool layout;                            // the output icon's layout can be read
        std::function<void(StageTown*)> flight;
        double cutAt;                           // the stage leaves then; 0 runs the flight out
        int coins;
        int64_t exp;
        int level;
    };
    // Last: the test keeps the unreadable layout once it is in.
    const Case cases[] = {
        {"coins, stage gone mid-flight", true, [](StageTown* s) { s->showCoinEffect(Vec2(9, 9), 40, 0.f, true); }, 0.8, 140, 0, 1},
        {"coin burst, stage gone mid-flight", true,
         [](StageTown* s) { s->showEffect(Vec2(9, 9), "CURRENCY", CURRENCY_COIN, 40, false, 0.f); }, 1.0, 140, 0, 1},
        {"experience, stage gone mid-flight", true, [](StageTown* s) { s->showExpEffect(Vec2(9, 9), 150, 0.f); }, 0.8, 100, 150, 1},
        {"coins without a layout", false, [](StageTown* s) { s->showCoinEffect(Vec2(9, 9), 40, 0.f, true); }, 0, 140, 0, 1},
        {"experience without a layout", false, [](StageTown* s) { s->showExpEffect(Vec2(9, 9), 150, 0.f); }, 0, 100, 150, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 100, 0);
        InventoryMgr::instance()->setExp(0);
        InventoryMgr::instance()->setLevel(1);
        if (!c.layout) testkit::addLayoutFile(OutputIcon::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
        StageTown* stage = stageWithHuds();
        c.flight(stage);
        clock.start();
        if (!c.layout) {
            EXPECT_TRUE(testkit::childrenOf<OutputIcon>(stage).empty());
            // The counter shows the credit at once, and a level-up is not missed.
            EXPECT_EQ(coinLabel(stage)->getString(), std::to_string(c.coins));
            EXPECT_EQ(testkit::childrenOf<LevelUpNotice>(stage).size(), c.level > 1 ? 1u : 0u);
        }
        if (c.cutAt > 0) {
            clock.at(c.cutAt);
            stage->clear();
            stage->removeFromParent();
        }
        clock.at(4.0);
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(InventoryMgr::instance()->getExp(), c.exp);
        EXPECT_EQ(InventoryMgr::instance()->getLevel(), c.level);
        if (c.cutAt == 0) stage->removeFromParent();
        step();
    }
}

TEST_F(StageTownEffectsTest, EachRewardKindIsCreditedOnceAndFliesItsOwnWay) {
    struct Case {
        const char* kind;
        long id;
        bool toMail;
        CURRENCY_TYPE currency;  // CURRENCY_NONE: the experience
        int credited;
        int iconZOrder;    // the output icon's, -1 for none
        bool burst;        // the coin or candy burst
        const char* check;  // a failed check, or null
    };
    const Case cases[] = {
        {"CURRENCY", CURRENCY_GEM, false, CURRENCY_GEM, 7, ZLayer::kEffect, false, nullptr},
        {"CURRENCY", CURRENCY_COIN, false, CURRENCY_COIN, 7, -1, true, nullptr},
        {"CURRENCY", CURRENCY_CANDY, false, CURRENCY_CANDY, 7, -1, true, nullptr},
        {"CURRENCY", CURRENCY_BLOCK_GOLD_TICKET, false, CURRENCY_BLOCK_GOLD_TICKET, 7, ZLayer::kTutorial, false, nullptr},
        {"CURRENCY", CURRENCY_BLOCK_GOLD_TICKET, true, CURRENCY_BLOCK_GOLD_TICKET, 0, ZLayer::kTutorial, false, nullptr},
        {"CURRENCY", CURRENCY_COIN, true, CURRENCY_COIN, 0, ZLayer::kTutorial, false, nullptr},
        {"CURRENCY", CURRENCY_GEM, true, CURRENCY_GEM, 0, ZLayer::kTutorial, false, nullptr},
        {"ETC", 1, false, CURRENCY_NONE, 7, ZLayer::kEffect, false, nullptr},
        {"ETC", 1, true, CURRENCY_NONE, 0, ZLayer::kTutorial, false, nullptr},
        {"ETC", 2, false, CURRENCY_NONE, 0, -1, false, "Assert failed: Unsupported currency id."},
        {"ITEM", 5, false, CURRENCY_NONE, 0, ZLayer::kTutorial, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.id) + (c.toMail ? " to mail" : ""));
        engine::engineLog().clear();
        StageTown* stage = stageWithHuds();
        InventoryMgr* inventory = InventoryMgr::instance();
        auto amount = [&] { return c.currency == CURRENCY_NONE ? inventory->getExp() : inventory->getCurrency(c.currency); };
        const int64_t before = amount();
        stage->showEffect(Vec2(100, 100), c.kind, c.id, 7, c.toMail, 0.f);
        EXPECT_EQ(amount(), before + c.credited);
        std::vector<OutputIcon*> icons = testkit::childrenOf<OutputIcon>(stage);
        ASSERT_EQ(icons.size(), c.iconZOrder < 0 ? 0u : 1u);
        if (!icons.empty()) {
            EXPECT_EQ(icons[0]->getLocalZOrder(), c.iconZOrder);
        }
        std::vector<IconGetEffect*> bursts = testkit::childrenOf<IconGetEffect>(stage);
        ASSERT_EQ(bursts.size(), c.burst ? 1u : 0u);
        if (c.burst) {
            EXPECT_EQ(bursts[0]->getLocalZOrder(), ZLayer::kMoneyHud);
        }
        if (c.check) {
            EXPECT_TRUE(engineLogContains(c.check));
        }
        // Nothing more is credited on the way.
        stepSeconds(3.5);
        EXPECT_TRUE(testkit::childrenOf<OutputIcon>(stage).empty());
        EXPECT_TRUE(testkit::childrenOf<IconGetEffect>(stage).empty());
        EXPECT_EQ(amount(), before + c.credited);
        stage->removeFromParent();
    }
}

TEST_F(StageTownEffectsTest, AnAcquisitionWithoutATargetFliesToTheStageOrigin) {
    StageTown* stage = stageWithHuds();
    stage->showEffect(Vec2(100, 100), "ITEM", 5, 2, false, 0.f);
    std::vector<OutputIcon*> icons = testkit::childrenOf<OutputIcon>(stage);
    ASSERT_EQ(icons.size(), 1u);
    stepSeconds(1.15);
    EXPECT_TRUE(icons[0]->getPosition().equals(Vec2::ZERO));
}

TEST_F(StageTownEffectsTest, WithoutHudsTheRewardIsStillCredited) {
    StageTown* stage = townStage(false);
    stage->showEffect(Vec2(100, 100), "CURRENCY", CURRENCY_COIN, 30, false, 0.f);
    EXPECT_TRUE(engineLogContains("Assert failed: m_moneyHud is nullptr."));
    EXPECT_EQ(coins(), 130);
    // A coin flight of its own still flies, to the fall-back corner, credited once.
    stage->showCoinEffect(Vec2(100, 100), 5, 0.f, true);
    EXPECT_EQ(coins(), 135);
    std::vector<OutputIcon*> icons = testkit::childrenOf<OutputIcon>(stage);
    ASSERT_EQ(icons.size(), 1u);
    stepSeconds(1.25);
    EXPECT_TRUE(icons[0]->getPosition().equals(Vec2(568 - 260, 320 - 26)));
    stepSeconds(1.5);
    EXPECT_EQ(coins(), 135);
}

TEST_F(StageTownEffectsTest, ObjectFlightsNeedTheMap) {
    StageTown* bare = StageTown::create();
    scene()->addChild(bare);
    bare->showCoinEffect(static_cast<MapObject*>(nullptr), 5, 0.f, true);
    bare->showExpEffect(static_cast<MapObject*>(nullptr), 5, 0.f);
    EXPECT_TRUE(engineLogContains("Assert failed: m_mapLayer is nullptr."));
    EXPECT_TRUE(testkit::childrenOf<OutputIcon>(bare).empty());
}

}  // namespace
