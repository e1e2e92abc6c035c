// The production gauge over a producing factory and the completion icon over a done one: the bar's growth
// with the make time, hiding at the end, the gem button's finish offer, the hit test, and the icon's states.
#include <gtest/gtest.h>

#include <string>

#include <json/value.h>

#include "Building/Building.h"
#include "CandyFactory/CandyFactoryGauge.h"
#include "CandyFactory/CandyFactoryIcon.h"
#include "Frame/EnvMgr.h"
#include "UI/CommonFinishPopup.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "tests/CandyFactory/CandyScreenFixture.h"

namespace {

constexpr int64_t kNow = 1800000000;
// Ties the parts together: the factory is placed with this id, the production entry names it, and
// the gauge is started with it.
constexpr int64_t kFactoryId = 501;

// Places one idle factory and gives it an anchor node for the gauge to stand over. A test first
// reports a production with producing(), then makes the gauge with gauge() and calls start(),
// which looks the production up by the factory's id.
class CandyFactoryGaugeTest : public candy_test::CandyScreenFixture {
protected:
    void SetUp() override {
        CandyScreenFixture::SetUp();
        EnvMgr::instance()->setCurrentTime(kNow);
        factory = placeFactory(1, kFactoryId);
        ASSERT_NE(factory, nullptr);
        // Set off from the factory's origin in both directions, so the position test would notice
        // a gauge that ignored the node.
        anchor = engine::Node::create();
        anchor->setPosition(engine::Vec2(8.f, 40.f));
        factory->addChild(anchor);
    }

    static void setNow(int64_t time) { EnvMgr::instance()->setCurrentTime(time); }

    // The factory's production of product 1 from `start` to `complete`, as the production list gives it.
    void producing(int64_t start, int64_t complete) {
        // Unlike a placed factory's state, this carries just the ids and the two times. The
        // production reaches the manager as a server answer would.
        Json::Value entry;
        entry["client_action_id"] = static_cast<Json::Int64>(kFactoryId);
        entry["product_id"] = 1;
        entry["start_time"] = static_cast<Json::Int64>(start);
        entry["complete_time"] = static_cast<Json::Int64>(complete);
        Json::Value answer;
        answer["result_list"][0]["candy_produce_list"].append(entry);
        manager->resCandyProduceState(answer);
    }
    // The stage's gauge, following the factory.
    CandyFactoryGauge* gauge() {
        // A helper that returns a value cannot use ASSERT_NE, so it records the failure and
        // returns null, and each caller asserts on the result.
        CandyFactoryGauge* shown = CandyFactoryGauge::createByCCB();
        EXPECT_NE(shown, nullptr);
        if (!shown) return nullptr;
        // Put on the stage rather than under the factory, so its place has to be worked out from
        // the building and the anchor.
        stage->addChild(shown, 0, StageTag::kCandyFactoryGauge);
        shown->setNodePos(anchor);
        shown->setBuilding(dynamic_cast<Building*>(factory));
        return shown;
    }
    // A missing bar gives -1, which no real width equals.
    static float barWidth(CandyFactoryGauge* shown) {
        auto* bar = CommonUtil::getChildByName<engine::Scale9Sprite>(shown, "gauge");
        return bar ? bar->getPreferredSize().width : -1.f;
    }
    static std::string timeText(CandyFactoryGauge* shown) {
        auto* label = CommonUtil::getChildByName<engine::Label>(shown, "lbl_time");
        return label ? label->getString() : std::string("<none>");
    }

    // Both pointers are borrowed: the factory belongs to the map, the anchor to the factory as its
    // child.
    MapObject* factory = nullptr;
    engine::Node* anchor = nullptr;
};

TEST_F(CandyFactoryGaugeTest, TheBarGrowsWithTheMakeTimeAndTheGaugeHidesAtItsEnd) {
    producing(kNow, kNow + 600);
    CandyFactoryGauge* shown = gauge();
    ASSERT_NE(shown, nullptr);
    shown->start(kFactoryId);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->isRunning());
    // At the start the bar is at its shortest, 11, not at 0.
    EXPECT_FLOAT_EQ(barWidth(shown), 11.f);
    EXPECT_EQ(timeText(shown), TimeUtil::toString(600));
    struct Case {
        int64_t elapsed;
        float width;
    };
    // The width is 11 + 100 x elapsed / 600: after 300 seconds 11 + 50 = 61, after 599 seconds 11
    // + 99.8333 = 110.8333. The label counts the other way, down to 1 second.
    for (const Case& c : {Case{300, 61.f}, Case{599, 110.833336f}}) {
        SCOPED_TRACE(c.elapsed);
        setNow(kNow + c.elapsed);
        step();
        EXPECT_NEAR(barWidth(shown), c.width, 0.01f);
        EXPECT_EQ(timeText(shown), TimeUtil::toString(static_cast<int>(600 - c.elapsed)));
        EXPECT_TRUE(shown->isVisible());
    }
    // Exactly the complete time, not a second past it, is already the end.
    setNow(kNow + 600);
    step();
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(shown->isRunning());
    // Stopped: later frames leave it hidden.
    step(3);
    EXPECT_FALSE(shown->isVisible());
}

TEST_F(CandyFactoryGaugeTest, AProductionOfNoLengthShowsTheShortestBar) {
    // Start and completion are the same moment, so elapsed over length would divide by zero. The
    // moment lies 100 seconds ahead, which keeps the gauge up long enough to check its width.
    producing(kNow + 100, kNow + 100);
    CandyFactoryGauge* shown = gauge();
    ASSERT_NE(shown, nullptr);
    shown->start(kFactoryId);
    step();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FLOAT_EQ(barWidth(shown), 11.f);
}

TEST_F(CandyFactoryGaugeTest, AnIdleFactoryShowsNothingNew) {
    // No production has been reported, so start() finds nothing to follow and has to leave the
    // gauge's visibility as it is, hidden here and shown further down.
    CandyFactoryGauge* shown = gauge();
    ASSERT_NE(shown, nullptr);
    shown->start(kFactoryId);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(shown->isRunning());
    // A gauge left showing keeps showing.
    shown->setVisible(true);
    shown->start(kFactoryId);
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(CandyFactoryGaugeTest, TheGaugeStandsOverTheBuildingsUiNode) {
    producing(kNow, kNow + 600);
    CandyFactoryGauge* shown = gauge();
    ASSERT_NE(shown, nullptr);
    shown->start(kFactoryId);
    // The anchor's position is relative to the factory and the factory's is relative to the map,
    // so the two are added and then converted to the layer's coordinates.
    const engine::Vec2 expected =
        stage->getTownMapLayer()->convertMapPosToLayerPos(factory->getPosition() + anchor->getPosition());
    EXPECT_FLOAT_EQ(shown->getPosition().x, expected.x);
    EXPECT_FLOAT_EQ(shown->getPosition().y, expected.y);
    // Hidden, it forgets the building and stays where it was.
    shown->hideUI();
    // Moving the factory by 50 would carry along a gauge that still followed it.
    factory->setPosition(factory->getPosition() + engine::Vec2(50.f, 0.f));
    step();
    EXPECT_FLOAT_EQ(shown->getPosition().x, expected.x);
}

TEST_F(CandyFactoryGaugeTest, OnlyTheVisibleBarIsHit) {
    producing(kNow, kNow + 600);
    CandyFactoryGauge* shown = gauge();
    ASSERT_NE(shown, nullptr);
    shown->start(kFactoryId);
    auto* bar = CommonUtil::getChildByName<engine::Scale9Sprite>(shown, "gauge");
    ASSERT_NE(bar, nullptr);
    // The bar is only 11 wide at the start, so x = 5 is inside it. The second point has the same x
    // but lies above the bar.
    const engine::Vec2 onBar = bar->convertToWorldSpace(engine::Vec2(5.f, 6.f));
    const engine::Vec2 offBar = bar->convertToWorldSpace(engine::Vec2(5.f, 30.f));
    EXPECT_TRUE(shown->isSelected(onBar));
    EXPECT_FALSE(shown->isSelected(offBar));
    shown->hideUI();
    // The very point that was a hit a moment ago, so hiding is the one thing that has changed.
    EXPECT_FALSE(shown->isSelected(onBar));
}

TEST_F(CandyFactoryGaugeTest, TheGemButtonOffersToFinishTheProductionNow) {
    producing(kNow, kNow + 600);
    CandyFactoryGauge* shown = gauge();
    ASSERT_NE(shown, nullptr);
    shown->start(kFactoryId);
    // Called directly with no sender: the offer depends on the production the gauge was started
    // for.
    shown->onGem(nullptr);
    auto* offer = testkit::onlyChildOf<CommonFinishPopup>(stage);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isOpen());
    EXPECT_EQ(offer->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_EQ(offer->getTag(), StageTag::kNone) << "the edit bar's close shuts the tagged one";
}

TEST_F(CandyFactoryGaugeTest, AMissingGaugeLayoutIsReported) {
    // With the layouts switched off, creation has to return null and log the reason.
    useLayouts(false);
    EXPECT_EQ(CandyFactoryGauge::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Failed to create CandyFactoryGauge."));
}

// Builds on the gauge's fixture for its factory, anchor and clock. The gauge's own tests are not
// run again for it.
class CandyFactoryIconTest : public CandyFactoryGaugeTest {
protected:
    CandyFactoryIcon* icon() {
        CandyFactoryIcon* shown = CandyFactoryIcon::createByCCB();
        EXPECT_NE(shown, nullptr);
        if (!shown) return nullptr;
        shown->setParentPopup(factory);
        anchor->addChild(shown);
        // Begins in the initial state, so that the first real state a test sets counts as a
        // change.
        shown->setIconState(Manager::INITIAL);
        return shown;
    }
    using Manager = CandyFactoryDataManager;
};

TEST_F(CandyFactoryIconTest, DoneOpensCollectedClosesThenHidesAnyOtherChangeHidesAtOnce) {
    CandyFactoryIcon* shown = icon();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isVisible());
    shown->setIconState(Manager::DONE);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(running(shown), "open");
    // Done again, even while shown: it pops up anew.
    stepSeconds(1.0);
    // After a second the first opening is over, so finding "open" running again shows that it was
    // restarted.
    shown->setIconState(Manager::DONE);
    EXPECT_EQ(running(shown), "open");
    shown->setIconState(Manager::IDLE);
    // The icon has to stay visible while it closes; it is hidden once that animation has ended.
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(running(shown), "close");
    stepSeconds(1.0);
    EXPECT_FALSE(shown->isVisible());
    shown->setIconState(Manager::DONE);
    // From done straight to producing there is no closing animation: the icon is gone without a
    // frame passing.
    shown->setIconState(Manager::PRODUCING);
    EXPECT_FALSE(shown->isVisible());
    // A close cut short by a new done leaves the icon shown.
    shown->setIconState(Manager::DONE);
    shown->setIconState(Manager::IDLE);
    // The new done comes before the close has ended. The second that follows would be long enough
    // for a leftover hide to take effect.
    shown->setIconState(Manager::DONE);
    stepSeconds(1.0);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->getIconState(), Manager::DONE);
}

TEST_F(CandyFactoryIconTest, TheIconsPositionIsItsCentreInWorldSpace) {
    CandyFactoryIcon* shown = icon();
    ASSERT_NE(shown, nullptr);
    auto* sprite = CommonUtil::getChildByName<engine::Sprite>(shown, "icon");
    ASSERT_NE(sprite, nullptr);
    // The sprite's position is taken as its lower left corner, so half its size is added to reach
    // the centre.
    const engine::Vec2 at = shown->convertToWorldSpace(sprite->getPosition());
    EXPECT_FLOAT_EQ(shown->getIconPos().x, at.x + sprite->getContentSize().width / 2.f);
    EXPECT_FLOAT_EQ(shown->getIconPos().y, at.y + sprite->getContentSize().height / 2.f);
    sprite->removeFromParent();
    // With the sprite gone there is nothing to measure, and the position falls back to 0.
    EXPECT_FLOAT_EQ(shown->getIconPos().x, 0.f);
}

}  // namespace
