// Feeding from the toy detail popup on a town stage: what a press spends and gives, the shortage message,
// the batch and when it leaves, the collection points of a new level, and the style-up scene with the wait
// layer that covers it, which never outlives the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comm/CommToy.h"
#include "Data/MissionInfo.h"
#include "Frame/EnvMgr.h"
#include "CurrencyShop/CurrencyShopUI.h"
#include "Toy/ToyMgr.h"
#include "UI/SingleEffect.h"
#include "ToyBuilding/ToyBuildingToyStyleUpCutScene.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "tests/ToyBuilding/ToyBuildingFixture.h"
#include "tests/ToyDetail/ToyDetailFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/MissionProgress.h"
#include "tests/support/NodeReads.h"

namespace toy_detail_test {
namespace {

using toy_building_test::ToyBuildingFixture;

// Each test starts with 1000 candy and both feeding missions watched. feeding() opens a popup and
// leaves its toy in shown, which the checks then read; a second call replaces shown, so tests that
// loop remove the old toy from the registry first.
class ToyDetailFeedingTest : public ToyBuildingFixture {
protected:
    void SetUp() override {
        ToyBuildingFixture::SetUp();
        loadDetailTables();
        setCandy(1000);
        watchFeeding();
    }
    // Watching again starts the count afresh, which lets a test with several rows expect 1 in one
    // row and 0 in the next.
    static void watchFeeding() {
        testkit::watchMission(MissionInfo::FEED_TOY_COUNT);
        testkit::watchMission(MissionInfo::ACHIEVE_TOY_POINT);
    }
    // A toy of the showcase at the level with the experience, in its open detail popup.
    ToyBuildingToyPopup* feeding(int level, int exp, int toyId = kSellable) {
        // A call uses two ids, one for the showcase and one for the toy: the first takes 602 and
        // 603, the second 604 and 605. A popup reopened within a test therefore never meets an id
        // already in use.
        nextId += 2;
        ToyBuilding* building = showcase(5, nextId);
        shown = toy(nextId + 1, level, toyId);
        if (!shown) return nullptr;
        // The experience is the running total, not the share within the level, so it has to fit
        // the level passed in: level 3 starts at 200 and level 4 at 300. It is set before the
        // popup opens, which then shows the right state.
        shown->setExp(exp);
        building->addToy(shown, false);
        return openDetail(stage, building, shown);
    }
    static int fed() { return testkit::missionProgress(MissionInfo::FEED_TOY_COUNT); }
    // Gives one number per queued batch request, in queue order. It reads the first toy record of
    // a request, which is enough here because a popup feeds a single toy.
    static std::vector<int> batches() {
        std::vector<int> counts;
        for (const Json::Value& action : queued(CommToy::kTbToyFeedBatch))
            counts.push_back(action["data"]["toy_client_action_id_list"][0]["feed_count"].asInt());
        return counts;
    }
    ToyBuildingToyStyleUpCutScene* cutScene(ToyBuildingToyPopup* popup) const {
        return testkit::firstChildOf<ToyBuildingToyStyleUpCutScene>(popup);
    }
    // An effect without an animation manager, or with no sequence running, reads as an empty
    // string; building a std::string from the null name would be undefined.
    static std::string running(const SingleEffect* effect) {
        const char* name = effect->getAnimationManager() ? effect->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    MsgBox* topBox() const { return testkit::lastChildOf<MsgBox>(stage); }

    // A plain pointer that holds no reference. It is valid for as long as the registry or the
    // building keeps the toy.
    Toy* shown = nullptr;
    long nextId = 600;
};

// The price comes from the row of the next level: at level 3 that is level 4's 10 candies, so 1000
// falls to 990 and the experience rises from 200 to 210.
TEST_F(ToyDetailFeedingTest, APressSpendsTheNextLevelsCandyGivesItAsExperienceAndCountsTheMission) {
    ToyBuildingToyPopup* popup = feeding(3, 200);
    ASSERT_NE(popup, nullptr);
    popup->doAddCandy();
    EXPECT_EQ(candy(), 990);
    EXPECT_EQ(shown->getExp(), 210);
    EXPECT_EQ(popup->getFeedCount(), 1);
    EXPECT_EQ(fed(), 1);
    EXPECT_TRUE(batches().empty()) << "presses wait for the batch";
}

TEST_F(ToyDetailFeedingTest, CandyEqualToTheCostIsEnoughAndOneLessShowsTheShortageWithNothingChanged) {
    struct Case {
        const char* name;
        int candy;
        bool applied;
    };
    for (const Case& c : {Case{"exactly the cost", 10, true}, Case{"one short", 9, false}}) {
        SCOPED_TRACE(c.name);
        ToyBuildingToyPopup* popup = feeding(3, 200);
        ASSERT_NE(popup, nullptr);
        // The candy is set after the popup has opened, so the press has to read the inventory at
        // that moment and not an amount remembered from the opening.
        setCandy(c.candy);
        watchFeeding();
        popup->doAddCandy();
        step(1);
        EXPECT_EQ(shown->getExp(), c.applied ? 210 : 200);
        EXPECT_EQ(candy(), c.applied ? 0 : c.candy);
        EXPECT_EQ(popup->getFeedCount(), c.applied ? 1 : 0);
        EXPECT_EQ(fed(), c.applied ? 1 : 0);
        MsgBox* box = topBox();
        EXPECT_EQ(box != nullptr, !c.applied);
        if (box) {
            // The message names the missing amount, not the price: 10 needed less 9 held leaves 1.
            EXPECT_EQ(box->getMessage(), "1 candies short.");
            box->close();
        }
        // The popup closes before its toy leaves the registry, because closing still sends the
        // pending presses of that toy, as in the applied row.
        popup->close();
        step(1);
        ToyMgr::instance()->removeToy(shown);
    }
}

// The burst is a layer of its own over the popup: it plays "run", then "feeding", then leaves.
TEST_F(ToyDetailFeedingTest, EachPressPlaysTheFeedingBurstWhichLeavesAfterItsTwoTimelines) {
    ToyBuildingToyPopup* popup = feeding(3, 200);
    ASSERT_NE(popup, nullptr);
    // The layout has a SingleEffect of its own among the popup's children, so it is left out of
    // the count. The list is gathered anew on each call, since a finished burst removes itself and
    // an older pointer to it must not be read.
    const auto bursts = [popup] {
        std::vector<SingleEffect*> found;
        for (SingleEffect* effect : testkit::childrenOf<SingleEffect>(popup))
            if (effect != popup->getHeldMember("ccb_eff_candy_feeding")) found.push_back(effect);
        return found;
    };
    popup->doAddCandy();
    ASSERT_EQ(bursts().size(), 1u);
    SingleEffect* burst = bursts()[0];
    EXPECT_EQ(running(burst), "run");
    // The two waits place the checks at 0.4 and 0.8 seconds after the press: the first falls
    // inside the second timeline, the other after its end.
    stepSeconds(0.4);
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(running(burst), "feeding");
    stepSeconds(0.4);
    EXPECT_TRUE(bursts().empty());
    // This handler plays on the effect built into the layout, unlike a press, which adds a layer.
    popup->onAddCandyEffect();
    auto* marker = dynamic_cast<SingleEffect*>(popup->getHeldMember("ccb_eff_candy_feeding"));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(running(marker), "feeding");
}

TEST_F(ToyDetailFeedingTest, TheShortagesOkOpensTheCandyShopAndItsCancelLeadsToTheCandyFactory) {
    // The table lists the showcase beside the candy factory, because feeding() still places a
    // showcase in both rows.
    DataMgr::instance()->setTbObject(testkit::json(R"([{"object_id": 11, "object_type": "SHOWCASE", "object_resource_code": "test_showcase"},
        {"object_id": 21, "object_type": "CANDY_FACTORY", "object_resource_code": "test_candy"}])"));
    struct Case {
        const char* name;
        int button;  // 0 OK, 1 cancel
        bool shop;
    };
    for (const Case& c : {Case{"OK", 0, true}, Case{"cancel", 1, false}}) {
        SCOPED_TRACE(c.name);
        ToyBuildingToyPopup* popup = feeding(3, 200);
        ASSERT_NE(popup, nullptr);
        setCandy(0);
        popup->doAddCandy();
        step(1);
        MsgBox* box = topBox();
        ASSERT_NE(box, nullptr);
        testkit::tap(testkit::messageBoxButton(box, c.button));
        step(3);
        // The popup is looked up by its tag and no longer through the local pointer, which may be
        // dangling once an answer has closed it.
        EXPECT_EQ(stage->getChildByTag(StageTag::kToyBuildingToy), nullptr) << "either answer closes the popup";
        CurrencyShopUI* shop = stage->getCurrencyShopUI();
        EXPECT_EQ(shop != nullptr, c.shop);
        if (shop) {
            EXPECT_EQ(shop->getSelectTab(), CURRENCY_CANDY);
            // The shop and the wait layer it raised are taken down by hand, or they would still
            // cover the stage in the cancel row.
            stage->closeCurrencyShopUI();
            stage->hidePacketLoading();  // its list was asked of no server
        }
        ToyMgr::instance()->removeToy(shown);
    }
}

TEST_F(ToyDetailFeedingTest, AtTheMaximumLevelAPressDoesNothing) {
    // Level 10 is both TOY_MAX_LEVEL and the last row of the level table, so there is no next row
    // to take a price from. Its threshold is 100 * 9 = 900.
    ToyBuildingToyPopup* popup = feeding(10, 900);
    ASSERT_NE(popup, nullptr);
    popup->doAddCandy();
    EXPECT_EQ(candy(), 1000);
    EXPECT_EQ(popup->getFeedCount(), 0);
    EXPECT_EQ(fed(), 0);
    EXPECT_TRUE(testkit::shown(popup, "btn_candy_max"));
}

// The timer ticks each second; the batch leaves at the first tick two seconds after the last press.
TEST_F(ToyDetailFeedingTest, PressesInsideASecondLeaveAsOneBatchOneToTwoSecondsAfterTheLast) {
    ToyBuildingToyPopup* popup = feeding(3, 200);
    ASSERT_NE(popup, nullptr);
    // Six steps of 0.05 follow each press, so the presses are 0.3 seconds apart and the loop ends
    // 0.3 seconds after the last one. The checks below then fall at about 0.3, 1.3 and 2.3 seconds
    // after that press.
    for (int press = 0; press < 3; ++press) {
        popup->doAddCandy();
        step(6, 0.05f);
    }
    EXPECT_TRUE(batches().empty());
    stepSeconds(1.0);
    EXPECT_TRUE(batches().empty()) << "a second after the last press the batch still waits";
    stepSeconds(1.0);
    EXPECT_EQ(batches(), (std::vector<int>{3}));
    EXPECT_EQ(popup->getFeedCount(), 0);
    // The timer goes on ticking after the batch has left; a count of zero must not produce an
    // empty request.
    stepSeconds(3.0);
    EXPECT_EQ(batches().size(), 1u) << "nothing pending, nothing sent";
}

TEST_F(ToyDetailFeedingTest, ClosingSendsWhatIsPendingAndNothingWithoutPresses) {
    ToyBuildingToyPopup* popup = feeding(3, 200);
    ASSERT_NE(popup, nullptr);
    popup->close();
    step(1);
    EXPECT_TRUE(batches().empty());
    popup = feeding(3, 200);
    ASSERT_NE(popup, nullptr);
    popup->doAddCandy();
    popup->doAddCandy();
    popup->close();
    // Read without a step in between: the batch has to be queued by close() itself, since the
    // popup's timer will not tick again for it.
    EXPECT_EQ(batches(), (std::vector<int>{2}));
}

TEST_F(ToyDetailFeedingTest, ALevelWithCollectionPointsSendsThePressesAtOnceAndAddsThePoints) {
    // Level 5 starts at 400. The first press brings 380 to 390 and stays at level 4, the second
    // reaches 400, and grade A earns its 50 points there.
    ToyBuildingToyPopup* popup = feeding(4, 380);
    ASSERT_NE(popup, nullptr);
    EnvMgr::instance()->setToyCollectionPoint(100);
    popup->doAddCandy();
    EXPECT_EQ(shown->getLevel(), 4);
    popup->doAddCandy();
    ASSERT_EQ(shown->getLevel(), 5);
    // No time has passed since the presses, so it was the points and not the timer that sent the
    // batch.
    EXPECT_EQ(batches(), (std::vector<int>{2})) << "the press that reached the points included";
    EXPECT_EQ(EnvMgr::instance()->getToyCollectionPoint(), 150);
    // The mission receives the new total of 150, not the 50 just gained.
    EXPECT_EQ(testkit::missionProgress(MissionInfo::ACHIEVE_TOY_POINT), 150);
    EXPECT_TRUE(testkit::shown(popup, "ccb_point_effect"));
    EXPECT_EQ(testkit::labelText(popup, "label"), "+50");
    EXPECT_TRUE(testkit::shown(popup, "new_mark"));
    EXPECT_EQ(testkit::labelText(popup, "lbl_level"), "Lv.5");
    popup->doAddCandy();
    EXPECT_EQ(popup->getFeedCount(), 1) << "the next presses start a new batch";
}

TEST_F(ToyDetailFeedingTest, ALevelAlreadyCountedForTheToyIdEarnsNoPoints) {
    // The record is kept by toy id, not by single toy: once level 5 is noted for this kind,
    // another toy of the same kind reaching it earns nothing, and its press waits for the timer
    // like an ordinary one.
    ToyMgr::instance()->updateEarnedCollectedPointLevel(kSellable, 5);
    ToyBuildingToyPopup* popup = feeding(4, 390);
    ASSERT_NE(popup, nullptr);
    EnvMgr::instance()->setToyCollectionPoint(100);
    popup->doAddCandy();
    ASSERT_EQ(shown->getLevel(), 5);
    EXPECT_TRUE(batches().empty());
    EXPECT_EQ(EnvMgr::instance()->getToyCollectionPoint(), 100);
    EXPECT_FALSE(testkit::shown(popup, "ccb_point_effect"));
}

TEST_F(ToyDetailFeedingTest, ANewAppearanceStepPlaysTheStyleUpSceneUnderTheWaitLayerAndOtherLevelsDoNot) {
    struct Case {
        const char* name;
        int level;
        bool scene;
    };
    for (const Case& c : {Case{"3 to 4", 3, true}, Case{"9 to 10", 9, true}, Case{"4 to 5", 4, false}}) {
        SCOPED_TRACE(c.name);
        ToyMgr::instance()->updateEarnedCollectedPointLevel(kSellable, 10);  // no points in the way
        // The toy starts one press short of the next level: 290, 890 or 390, and 10 more gives
        // 300, 900 or 400.
        ToyBuildingToyPopup* popup = feeding(c.level, 100 * c.level - 10);
        ASSERT_NE(popup, nullptr);
        popup->doAddCandy();
        ASSERT_EQ(shown->getLevel(), c.level + 1);
        // The layer goes up with the press itself, before the scene exists, so that no touch gets
        // through while the level-up timeline plays.
        EXPECT_EQ(stage->isPacketLoadingVisible(), c.scene);
        EXPECT_EQ(cutScene(popup), nullptr) << "the scene waits for the level-up timeline";
        stepSeconds(0.6);
        ToyBuildingToyStyleUpCutScene* scene = cutScene(popup);
        EXPECT_EQ(scene != nullptr, c.scene);
        if (scene) {
            // The scene shows two figures of its own: shown has already reached the new level, yet
            // the first figure still has the old one.
            auto* before = dynamic_cast<Toy*>(scene->getHeldMember("node_before_toy")->getChildByTag(ToyBuildingToyStyleUpCutScene::kBeforeToyTag));
            auto* after = dynamic_cast<Toy*>(scene->getHeldMember("node_after_toy")->getChildByTag(ToyBuildingToyStyleUpCutScene::kAfterToyTag));
            ASSERT_NE(before, nullptr);
            ASSERT_NE(after, nullptr);
            EXPECT_EQ(before->getLevel(), c.level);
            EXPECT_EQ(after->getLevel(), c.level + 1);
            EXPECT_TRUE(stage->isPacketLoadingVisible());
            stepSeconds(2.6);  // its opening, then "ing"
            EXPECT_FALSE(scene->isOpen());
        }
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        popup->close();
        step(1);
        ToyMgr::instance()->removeToy(shown);
    }
}

TEST_F(ToyDetailFeedingTest, TheWaitLayerComesDownWhenThePopupClosesBeforeOrDuringTheScene) {
    struct Case {
        const char* name;
        double after;  // seconds between the press and the close
    };
    // The scene appears within 0.6 seconds of the press, so a close at 0.1 comes before it and a
    // close at 1.0 while it plays. Both must lower the layer, for no later timeline is left to do
    // it.
    for (const Case& c : {Case{"during the level-up", 0.1}, Case{"during the scene", 1.0}}) {
        SCOPED_TRACE(c.name);
        ToyMgr::instance()->updateEarnedCollectedPointLevel(kSellable, 10);
        ToyBuildingToyPopup* popup = feeding(3, 290);
        ASSERT_NE(popup, nullptr);
        popup->doAddCandy();
        ASSERT_TRUE(stage->isPacketLoadingVisible());
        stepSeconds(c.after);
        popup->close();
        step(2);
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        ToyMgr::instance()->removeToy(shown);
    }
}

TEST_F(ToyDetailFeedingTest, WithoutItsSceneLayoutTheWaitLayerComesDownWhenTheLevelUpEnds) {
    // An empty layout keeps the scene from being built. The press has raised the layer by then, so
    // the end of the level-up has to lower it even though no scene will.
    testkit::addLayoutFile(ToyBuildingToyStyleUpCutScene::kLayoutFile, "{}");
    ToyMgr::instance()->updateEarnedCollectedPointLevel(kSellable, 10);
    ToyBuildingToyPopup* popup = feeding(3, 290);
    ASSERT_NE(popup, nullptr);
    popup->doAddCandy();
    ASSERT_TRUE(stage->isPacketLoadingVisible());
    stepSeconds(0.6);
    EXPECT_EQ(cutScene(popup), nullptr);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
}

TEST_F(ToyDetailFeedingTest, ALevelUpRollsTheCoinRateAndCallsTheOpener) {
    ToyBuildingToyPopup* popup = feeding(4, 390);
    ASSERT_NE(popup, nullptr);
    ToyMgr::instance()->updateEarnedCollectedPointLevel(kSellable, 10);
    int levelUps = 0;
    popup->setLevelupCallFunc([&levelUps] { ++levelUps; });
    // The rate is cut to whole coins, as the label shows it, and the assertion that it grew keeps
    // the last check from passing on a label that never changed.
    const int before = static_cast<int>(shown->calcAutogenCoinPerHour());
    popup->doAddCandy();
    const int after = static_cast<int>(shown->calcAutogenCoinPerHour());
    ASSERT_GT(after, before);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(testkit::labelText(popup, "lbl_level2"), "Lv.5");
    // The level label changes at once, but the coin label rolls up to its new figure and is read
    // after the roll has ended.
    stepSeconds(3.0);
    EXPECT_EQ(testkit::labelText(popup, "lbl_coin"), make_string::formatNumber(after));
}

}  // namespace
}  // namespace toy_detail_test
