// A showcase on the map: its spots, the toys it takes, the signs of toys in the toy lab, its coin count and
// balloon, its per-second step and its gem finishes.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "Building/ShowcaseConstruction.h"
#include "Util/GameRandom.h"
#include "engine/actions/ActionTween.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/Showcase/ShowcaseFixture.h"

namespace showcase_test {
namespace {

// A place under the showcase's place node, counted in half tiles: {0, -2} lies one whole tile
// height from the centre.
struct Spot {
    int x;
    int y;
};

// Adds the geometry of the spots and the gem balance to what ShowcaseFixture offers. Most tests
// set the clock with setNow and then call update or a getter directly, so the results depend on
// the times they choose and not on how long a test runs.
class ShowcaseTest : public ShowcaseFixture {
protected:
    // A spot of the table in half tiles, as a point under the place node.
    engine::Vec2 spot(int x, int y) const {
        const engine::Size tile = stage->getTownMapLayer()->aTileSize();
        // Dividing by the content scale factor gives the units nodes are placed in. With a tile 80
        // wide and a factor of 2, x = 1 comes to 80 * 0.5 / 2 = 20.
        const float scale = engine::Director::getInstance()->getContentScaleFactor();
        return engine::Vec2(x * tile.width * 0.5f / scale, y * tile.height * 0.5f / scale);
    }
    static void setGems(int gems) { InventoryMgr::instance()->setCurrency(CURRENCY_GEM, gems, 0); }
    static int gems() { return InventoryMgr::instance()->getCurrency(CURRENCY_GEM); }
};

TEST_F(ShowcaseTest, TheLayoutBindsThePlaceNodeTheHiddenSignsAndTheScaffold) {
    Showcase* showcase = this->showcase();
    ASSERT_NE(showcase, nullptr);
    ASSERT_NE(showcase->getPlaceNode(), nullptr);
    // The signs are bound from the start but stay hidden until a toy goes into the toy lab.
    for (int i = 0; i < Showcase::kSigns; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(showcase->getSign(i), nullptr);
        EXPECT_FALSE(showcase->getSign(i)->isVisible());
    }
    ASSERT_NE(showcase->getConstruction(), nullptr);
    EXPECT_EQ(showcase->getConstruction()->getParent(), showcase);
}

TEST_F(ShowcaseTest, APlacedToyStandsOnThePlacementSpotItDrew) {
    Showcase* showcase = this->showcase();
    // The index is the toy's building position, so the order has to match the showcase's own
    // placement table and the list needs kPlacementSpots entries.
    const Spot spots[] = {{-1, 0}, {0, 0}, {0, -1}, {1, 0}, {0, 1}};
    // Every spot of the table is drawn sooner or later; each lands where the table says.
    bool seen[Showcase::kPlacementSpots] = {};
    Toy* toy = this->toy(5001);
    ASSERT_NE(toy, nullptr);
    // With an even draw over five spots, the chance that 200 draws miss one of them is about 2 in
    // 10^19.
    for (int draw = 0; draw < 200; ++draw) {
        // The call gives back the point and also writes the drawn index into the toy, which is how
        // the test knows which entry to compare.
        const engine::Vec2 point = showcase->getPollPos(toy);
        const int k = toy->getBuildingPos();
        // Both bounds are fatal because k indexes the two arrays below.
        ASSERT_GE(k, 0);
        ASSERT_LT(k, Showcase::kPlacementSpots);
        SCOPED_TRACE(k);
        EXPECT_EQ(point, spot(spots[k].x, spots[k].y));
        seen[k] = true;
    }
    for (int k = 0; k < Showcase::kPlacementSpots; ++k) EXPECT_TRUE(seen[k]) << k;

    // Adding the toy draws once more, so its index is read again instead of taking the last one
    // from the loop.
    ASSERT_TRUE(showcase->addToy(toy, true));
    EXPECT_EQ(toy->getParent(), showcase->getPlaceNode());
    const int k = toy->getBuildingPos();
    EXPECT_EQ(toy->getPosition(), spot(spots[k].x, spots[k].y));
    EXPECT_EQ(toy->getAutogenStartTime(), kNow) << "a toy placed now earns from now";
}

// A toy in a showcase stands at the depth of its height, and so does its figure, however it is moved.
TEST_F(ShowcaseTest, AToysDepthFollowsItHoweverItMoves) {
    Showcase* showcase = this->showcase();
    Toy* toy = this->toy(5001);
    ASSERT_NE(toy, nullptr);
    ASSERT_TRUE(showcase->addToy(toy, true));
    // A toy just placed may already be on its way somewhere. Its path and actions are cleared so
    // that only the case's own move changes its height.
    toy->removeAllPath();
    toy->stopAllActions();
    const struct {
        const char* how;
        // The cases run in order on one toy. "Across only" therefore keeps the height of -12.5
        // from the case before it, and its depth must stay as it was.
        std::function<void()> move;
    } moves[] = {
        {"to a point", [toy] { toy->setPosition(engine::Vec2(10.f, -30.f)); }},
        {"to x and y", [toy] { toy->setPosition(4.f, 25.f); }},
        {"its height only", [toy] { toy->setPositionY(-12.5f); }},
        {"across only", [toy] { toy->setPositionX(40.f); }},
        {"by an action", [toy] { toy->runAction(engine::MoveTo::create(0.f, engine::Vec2(-8.f, 17.f))); }},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.how);
        move.move();
        // The move by an action needs frames to take effect; the direct ones are given the same
        // two.
        step(2);
        // The cast cuts toward zero before the sign turns: a height of -12.5 gives depth 12, and
        // 25 gives -25. A toy lower on the screen is drawn in front.
        const int depth = -static_cast<int>(toy->getPositionY());
        EXPECT_EQ(toy->getLocalZOrder(), depth);
        ASSERT_NE(toy->getSkeleton(), nullptr);
        // The skeleton has to carry the same depth as the toy, whichever way the toy was moved.
        EXPECT_EQ(toy->getSkeleton()->getLocalZOrder(), depth);
    }
}

TEST_F(ShowcaseTest, AWalkGoesToAFreeWalkSpotAndTheToyStaysPutWhenAllNineAreTaken) {
    // The walk table is not the placement table: index 1 is {-1, 0} here and {0, 0} among the
    // placement spots. A building position only means a point together with the table it was drawn
    // from.
    const Spot walks[] = {{-1, 1}, {-1, 0}, {-1, -1}, {0, 0}, {0, -1}, {0, -2}, {1, -1}, {1, 0}, {0, 1}};
    struct Case {
        const char* what;
        int toys;              // held, standing on spots 0, 1, ...
        int expectedSpot;      // -1: none free
        bool indexFullLogged;
    };
    const Case cases[] = {
        {"eight held: the ninth spot", 8, 8, false},
        {"nine held: none free", 9, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Showcase* showcase = this->showcase(800 + c.toys, 0, kShowcaseId, 9);
        for (int i = 0; i < c.toys; ++i) {
            // The ids are 6080 to 6087 in the first case and 6090 to 6098 in the second, so no toy
            // is shared between the cases.
            Toy* held = toy(6000 + c.toys * 10 + i);
            ASSERT_TRUE(showcase->addToy(held, false));
            // Sets the spots by hand, one toy on each, so that exactly the spots from c.toys on
            // are free.
            held->setBuildingPos(i);
        }
        // The last toy asks. With eight held it stands on spot 7 itself, and its own spot counts
        // as taken, so spot 8 is the only answer and the random draw is settled.
        Toy* asking = showcase->getToy(c.toys - 1);
        asking->setPosition(spot(walks[c.toys - 1].x, walks[c.toys - 1].y));
        const engine::Vec2 point = showcase->getRandomPos(asking);
        // The case with a free spot runs first, before anything has caused this line to be logged.
        EXPECT_EQ(engineLogContains("index is full."), c.indexFullLogged);
        if (c.expectedSpot < 0) {
            // With no spot free the answer is the toy's own position. A zero point would send it
            // to the origin of the place node.
            EXPECT_EQ(point, asking->getPosition()) << "the toy stays where it stands";
            EXPECT_EQ(asking->getBuildingPos(), c.toys - 1);
            EXPECT_TRUE(failedCheck("all tile is occupied."));
        } else {
            EXPECT_EQ(asking->getBuildingPos(), c.expectedSpot);
            EXPECT_EQ(point, spot(walks[c.expectedSpot].x, walks[c.expectedSpot].y));
        }
    }
}

TEST_F(ShowcaseTest, AToyOfAFullShowcaseNeverSetsOffForTheZeroPoint) {
    Showcase* showcase = this->showcase(820, 0, kShowcaseId, 9);
    for (int i = 0; i < Showcase::kWalkSpots; ++i) {
        Toy* held = toy(6200 + i);
        ASSERT_TRUE(showcase->addToy(held, true));
        // Placing the toys drew spots at random. This overrides them so that all nine walk spots
        // are taken.
        held->setBuildingPos(i);
    }
    Toy* walker = showcase->getToy(0);
    walker->setVisible(true);  // past its greeting
    // Two walks in ten ask the showcase for a spot; thirty walks ask it several times.
    for (int walk = 0; walk < 30; ++walk) {
        SCOPED_TRACE(walk);
        // Most walks do not ask the showcase at all; of thirty, about six are expected to.
        walker->moveToRandomPos();
        // No path may be laid, whether the showcase was asked or not.
        EXPECT_TRUE(walker->getPath().empty());
    }
    // Shows that the loop did reach the case of a full showcase. Without this the empty paths
    // could all come from walks that never asked.
    EXPECT_TRUE(failedCheck("all tile is occupied.")) << "the showcase was asked";
}

TEST_F(ShowcaseTest, TwoToysOnOneDrawnSpotTakeItOnce) {
    Showcase* showcase = this->showcase(700, 0, kShowcaseId, 4);
    Toy* first = toy(5001);
    Toy* second = toy(5002);
    ASSERT_TRUE(showcase->addToy(first, false));
    ASSERT_TRUE(showcase->addToy(second, false));
    // Two toys share one index, so the taken spots must be worked out by spot and not by the
    // number of toys.
    first->setBuildingPos(3);
    second->setBuildingPos(3);
    // Eight walk spots stay free: every draw avoids spot 3 only.
    for (int draw = 0; draw < 50; ++draw) {
        // getRandomPos moves the toy to the spot it drew, so it is put back on spot 3 before every
        // draw to keep the starting state the same.
        second->setBuildingPos(3);
        showcase->getRandomPos(second);
        EXPECT_NE(second->getBuildingPos(), 3);
    }
}

TEST_F(ShowcaseTest, TheAllowListDecidesWhichToysItTakes) {
    // A row without a grade or a colour leaves that limit at -1, which means no limit. A showcase
    // with no row at all is the opposite and takes nothing.
    struct Case {
        const char* what;
        int objectId;
        const char* row;  // the allow list, or "" for none
        int toyId;
        bool taken;
    };
    const Case cases[] = {
        {"red A in a red A showcase", kShowcaseId, R"([{"object_id": 10, "grade": "A", "color": "RED"}])", kRedBear, true},
        {"a lower grade", kShowcaseId, R"([{"object_id": 10, "grade": "A", "color": "RED"}])", kRedFox, true},
        {"a higher grade", kShowcaseId, R"([{"object_id": 10, "grade": "A", "color": "RED"}])", kRedDragon, false},
        {"another colour", kShowcaseId, R"([{"object_id": 10, "grade": "A", "color": "RED"}])", kBlueCat, false},
        {"colour -1 takes every colour", kShowcaseId, R"([{"object_id": 10, "grade": "A"}])", kBlueCat, true},
        {"grade -1 sets no limit", kShowcaseId, R"([{"object_id": 10, "color": "RED"}])", kRedDragon, true},
        {"no allow-list row", kUncappedShowcaseId, R"([{"object_id": 10, "grade": "A", "color": "RED"}])", kRedBear, false},
        {"no toy record", kShowcaseId, R"([{"object_id": 10, "grade": "A", "color": "RED"}])", 99, false},
    };
    long id = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the whole list, so a row from the case before cannot let a toy in.
        DataMgr::instance()->setTbShowcase(testkit::json(c.row));
        // The last but one pairing uses an object id that the list has no row for; the row given
        // belongs to the other showcase.
        Showcase* showcase = this->showcase(id++, 0, c.objectId);
        EXPECT_EQ(showcase->isValidToy(c.toyId), c.taken);
    }
}

TEST_F(ShowcaseTest, AToyInTheToyLabHidesBehindItsSignOnlyAmongTheFirstFour) {
    // Five slots against four signs, so the last toy has nothing to hide behind.
    Showcase* showcase = this->showcase(700, 0, kShowcaseId, 5);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(showcase->addToy(toy(5001 + i), true));
    struct Case {
        const char* what;
        int position;
        // The underscore is there because signed is a keyword.
        bool signed_;
    };
    for (const Case& c : {Case{"first", 0, true}, Case{"fourth", 3, true}, Case{"fifth", 4, false}}) {
        SCOPED_TRACE(c.what);
        Toy* toy = showcase->getToy(c.position);
        // Shown first, so that a toy found hidden afterwards was hidden by the cross and not by
        // its arrival.
        toy->setVisible(true);
        showcase->setToyCross(toy, true, kNow);
        EXPECT_TRUE(toy->isInToyLab());
        // A start of 0 marks a toy that is not earning. This holds for the fifth toy too, though
        // it stays in sight.
        EXPECT_EQ(toy->getAutogenStartTime(), 0);
        EXPECT_EQ(toy->isVisible(), !c.signed_);
        // The fifth position may have no sign at all, so the pointer is tested before it is read.
        engine::Layer* sign = showcase->getSign(c.position);
        EXPECT_EQ(sign && sign->isVisible(), c.signed_);
        showcase->setToyCross(toy, false, kNow + 5);
        EXPECT_TRUE(toy->isVisible());
        // Earning starts from the time handed in and not from the old start, so the time in the
        // lab brings no coins.
        EXPECT_EQ(toy->getAutogenStartTime(), kNow + 5);
        EXPECT_FALSE(sign && sign->isVisible());
    }
}

// A showcase off the screen is not drawn and its toys wait whole; back in view they walk on from where they
// stood, and a toy taken out meanwhile goes on at once where it is put.
TEST_F(ShowcaseTest, ToysOfAShowcaseOffTheScreenWaitAndGoOnOnceItIsBackOrTheyAreTakenOut) {
    Showcase* showcase = this->showcase(830, 0, kShowcaseId, 9);
    Toy* toy = this->toy(6100);
    ASSERT_TRUE(showcase->addToy(toy, false));
    // Clears the toy's own walk, so the distances below come from the test's action.
    toy->removeAllPath();
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 middle(origin.x + visible.width / 2.f, origin.y + visible.height / 2.f);
    // Just past the right edge: window-sized sign layers made the showcase a screenful drawn from there.
    const engine::Vec2 pastTheEdge(origin.x + visible.width + 300.f, middle.y);
    // The points are on the screen, while a node's position is relative to its parent, so they are
    // converted through the showcase's parent.
    const auto standAt = [showcase](const engine::Vec2& world) {
        showcase->setPosition(showcase->getParent()->convertToNodeSpace(world));
    };
    // 60 units in one second is about one unit per frame at 1/60, so after 15 frames the walk is
    // still far from its end.
    const auto walk = [toy] { toy->runAction(engine::MoveBy::create(1.f, engine::Vec2(60.f, 0.f))); };
    // Runs the director's whole loop, drawing included, because it is the drawing that notices
    // whether the showcase is in view.
    const auto frames = [director](int count) {
        for (int i = 0; i < count; ++i) director->mainLoop(1.f / 60.f);
    };
    standAt(middle);
    const float start = toy->getPositionX();
    walk();
    frames(15);
    ASSERT_GT(toy->getPositionX(), start);
    // The frame's steps come before its drawing, which finds the showcase away.
    standAt(pastTheEdge);
    frames(1);
    // Taken after the first frame away, since the toy still moves in that frame before the drawing
    // makes it wait.
    const float before = toy->getPositionX();
    // Half a second, in which a toy that was not waiting would go about 30 units further.
    frames(30);
    EXPECT_TRUE(toy->isPaused());
    if (toy->getSkeleton()) {
        EXPECT_TRUE(toy->getSkeleton()->isPaused());
    }
    EXPECT_EQ(toy->getPositionX(), before) << "it waits out of view";
    standAt(middle);
    // About 44 units of the walk are left at this point, so there is still something to see after
    // the return.
    frames(15);
    EXPECT_FALSE(toy->isPaused());
    if (toy->getSkeleton()) {
        EXPECT_FALSE(toy->getSkeleton()->isPaused());
    }
    EXPECT_GT(toy->getPositionX(), before) << "it walks on from where it stood";

    standAt(pastTheEdge);
    frames(2);
    // The toy has to be waiting when it is taken out, or the check on its going on would prove
    // nothing.
    ASSERT_TRUE(toy->isPaused());
    showcase->removeToy(toy);
    engine::Node* map = stage->getTownMapLayer()->getMapNode();
    map->addChild(toy);
    const float taken = toy->getPositionX();
    // A new walk under its new parent. It can only run if the pause was lifted as the toy left,
    // since the showcase is still off the screen.
    walk();
    frames(15);
    EXPECT_FALSE(toy->isPaused());
    EXPECT_GT(toy->getPositionX(), taken) << "taken out, it goes on at once";
    // Coming back into view must leave alone a toy that the showcase no longer holds.
    standAt(middle);
    frames(1);
    EXPECT_EQ(toy->getParent(), map);
    EXPECT_FALSE(toy->isPaused());
}

TEST_F(ShowcaseTest, TheStepRunsWhileAToyEarnsAndStopsWhenNoneDoes) {
    Showcase* showcase = this->showcase();
    Toy* toy = this->toy(5001);
    ASSERT_TRUE(showcase->addToy(toy, true));
    EXPECT_TRUE(stepScheduled(showcase));
    showcase->setToyCross(toy, true, kNow);
    // The step exists to count earnings, so it stops with the last earning toy even though that
    // toy is still held.
    EXPECT_FALSE(stepScheduled(showcase)) << "the only toy went into the lab";
    showcase->setToyCross(toy, false, kNow);
    EXPECT_TRUE(stepScheduled(showcase));
    showcase->removeToy(toy);
    EXPECT_FALSE(stepScheduled(showcase)) << "no toy left";
    EXPECT_EQ(toy->getParent(), nullptr);
    // Removal clears the toy's link to the building as well as its parent.
    EXPECT_EQ(toy->getBuilding(), nullptr);
}

// One toy's share is truncated on its own; the sum is capped by the balance row.
TEST_F(ShowcaseTest, CoinCountsTruncateEachToyAndStopAtTheCapacity) {
    // Red bear earns 100 an hour, so 35 s give 0.97, cut to 0, and 36 s give 1. Red fox earns 0.9
    // a second: two of them after one second count 0 + 0, where cutting the sum of 1.8 would give
    // 1. Over a year one red fox brings about 28 million, far more than the 10 left below INT_MAX,
    // so the total has to stop there instead of wrapping.
    struct Case {
        const char* what;
        int objectId;
        int stored;
        std::vector<int> toys;  // toy ids, each earning from kNow
        int64_t after;          // seconds
        int expected;
    };
    const Case cases[] = {
        {"100 an hour for 35 s", kShowcaseId, 0, {kRedBear}, 35, 0},
        {"100 an hour for 36 s", kShowcaseId, 0, {kRedBear}, 36, 1},
        {"two toys at 0.9 each", kShowcaseId, 0, {kRedFox, kRedFox}, 1, 0},
        {"stored coins and a toy", kShowcaseId, 40, {kRedBear}, 36 * 10, 50},
        {"capped at 500", kShowcaseId, 490, {kRedFox}, 100, 500},
        {"stored over the capacity", kShowcaseId, 800, {}, 0, 500},
        {"no balance row: no cap", kUncappedShowcaseId, 800, {kRedFox}, 10, 809},
        {"a year of four toys passes no int", kUncappedShowcaseId, INT_MAX - 10, {kRedFox, kRedFox}, 3600 * 24 * 365,
         INT_MAX},
    };
    long id = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both showcases get a row without limits, so every toy is taken. What sets the uncapped
        // one apart is its lack of a balance row.
        DataMgr::instance()->setTbShowcase(testkit::json(R"([{"object_id": 10}, {"object_id": 12}])"));
        // Toys added below start earning at the clock's time, so it is set before they go in.
        setNow(kNow);
        Showcase* showcase = this->showcase(id++, c.stored, c.objectId, 9);
        // The counter times ten gives each toy an id of its own across all cases.
        for (int toyId : c.toys) ASSERT_TRUE(showcase->addToy(toy(id++ * 10, toyId), true));
        // The time is passed in, so the clock does not have to move for the count.
        EXPECT_EQ(showcase->getAutogenCoin(static_cast<long>(kNow + c.after), false), c.expected);
    }
}

TEST_F(ShowcaseTest, AToyThatHasNotStartedEarningEarnsNothing) {
    Showcase* showcase = this->showcase(700, 0, kUncappedShowcaseId);
    Toy* idle = toy(5001, kRedFox, 0);
    // The allow list needs a row for this showcase before addToy, which would otherwise turn the
    // toy away.
    DataMgr::instance()->setTbShowcase(testkit::json(R"([{"object_id": 12}])"));
    ASSERT_TRUE(showcase->addToy(idle, false));
    EXPECT_EQ(idle->getAutogenStartTime(), 0);
    // Were the start of 0 taken as a time, the toy would have earned since 1970, which at 0.9 a
    // second is about 1.5 billion coins.
    EXPECT_EQ(showcase->getAutogenCoin(static_cast<long>(kNow), false), 0);
}

TEST_F(ShowcaseTest, ARemovedToyLeavesItsCoinsUnlessItIsInTheLab) {
    Showcase* showcase = this->showcase(700, 5);
    Toy* earning = toy(5001, kRedFox);
    Toy* crossing = toy(5002, kRedFox);
    ASSERT_TRUE(showcase->addToy(earning, true));
    ASSERT_TRUE(showcase->addToy(crossing, true));
    // Crossed at the same moment it was placed, so it has nothing earned from before the lab.
    showcase->setToyCross(crossing, true, kNow);
    setNow(kNow + 10);
    showcase->removeToy(crossing);
    EXPECT_EQ(showcase->getFixedAutogenCoin(), 5) << "a toy in the lab earned nothing";
    showcase->removeToy(earning);
    // The ten seconds at 0.9 a second move into the stored coins, 5 + 9 = 14, as the toy itself
    // can no longer carry them.
    EXPECT_EQ(showcase->getFixedAutogenCoin(), 5 + 9);
    // Set back to 0, or the coins just stored could be counted again wherever the toy goes next.
    EXPECT_EQ(earning->getAutogenStartTime(), 0);
}

TEST_F(ShowcaseTest, TheBalloonRisesAtHalfTheCapacityAndTurnsFullAtIt) {
    Showcase* showcase = this->showcase(700, 0);
    ASSERT_TRUE(showcase->addToy(toy(5001, kRedFox), true));
    // 0.9 a second: 249 coins after 277 s, 250 after 278 s, 500 after 556 s.
    setNow(kNow + 277);
    showcase->update(1.f);
    // Below half of the 500 capacity the balloon may be missing or hidden; either is right, since
    // it need not exist before it is first shown.
    EXPECT_TRUE(!showcase->getCoinBalloon() || !showcase->getCoinBalloon()->isVisible());
    setNow(kNow + 278);
    showcase->update(1.f);
    ObjectBalloon* balloon = showcase->getCoinBalloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->getParent(), showcase->getUiPosNode());
    EXPECT_EQ(running(balloon, balloon->getAniMgr()), "open");
    // Between half and full the toy still earns, so the step has to go on to find the moment the
    // showcase is full.
    EXPECT_TRUE(stepScheduled(showcase));
    setNow(kNow + 556);
    showcase->update(1.f);
    EXPECT_EQ(running(balloon, balloon->getAniMgr()), "coin_max");
    EXPECT_FALSE(stepScheduled(showcase)) << "nothing more accrues";
}

// A cap of 0 is reached at once: a balloon then would stand for good with nothing for its tap to gather.
TEST_F(ShowcaseTest, NothingToGatherRaisesNoBalloonEvenAtACapOfZero) {
    // Set before the showcase is built, because loading already decides about the balloon. With a
    // cap of 0, half the cap is 0 as well, and a plain comparison would be met by no coins at all.
    DataMgr::instance()->setTbObjectBalance(
        testkit::json(R"([{"object_id": 10, "object_level": 1, "slot_count": 4, "coin_capacity": 0}])"));
    Showcase* showcase = this->showcase(700, 0);
    EXPECT_TRUE(!showcase->getCoinBalloon() || !showcase->getCoinBalloon()->isVisible()) << "at loading";
    ASSERT_TRUE(showcase->addToy(toy(5001, kRedFox, 0), true)) << "a toy not earning yet";
    setNow(kNow + 600);
    showcase->update(1.f);
    EXPECT_TRUE(!showcase->getCoinBalloon() || !showcase->getCoinBalloon()->isVisible()) << "by the step";
    EXPECT_FALSE(showcase->gatherAutogenCoin());
}

TEST_F(ShowcaseTest, AHomeWithStoredCoinsAtTheCapacityShowsTheFullBalloonAndDoesNotStep) {
    Showcase* showcase = this->showcase(700, 500);
    // Raised by loading alone: no toy is held and no step has run.
    ASSERT_NE(showcase->getCoinBalloon(), nullptr);
    EXPECT_TRUE(showcase->getCoinBalloon()->isVisible());
    // Goes straight to the full state, as the 500 stored coins are the whole capacity.
    EXPECT_EQ(running(showcase->getCoinBalloon(), showcase->getCoinBalloon()->getAniMgr()), "coin_max");
    EXPECT_FALSE(stepScheduled(showcase));
}

TEST_F(ShowcaseTest, WhileTheUpgradeRewardShowsTheCoinBalloonStaysDown) {
    Showcase* showcase = this->showcase(700, 300);
    ASSERT_TRUE(showcase->getCoinBalloon() && showcase->getCoinBalloon()->isVisible());
    Json::Value record = testkit::placedAt(showcase->getClientActionId(), kColumn, kRow);
    record["object_level"] = 1;
    // Repeats the 300 stored coins, so the balloon goes down because of the reward and not because
    // reading the record left too few coins.
    record["coin_capacity"] = 300;
    record["is_upgrade"] = true;
    // One second in the past while is_upgrade is still set: the upgrade is over and its reward
    // waits to be taken.
    record["upgradable_time"] = static_cast<Json::Int64>(kNow - 1);
    showcase->deserialize(record);
    ASSERT_TRUE(showcase->getRewardBalloon() && showcase->getRewardBalloon()->isVisible());
    EXPECT_FALSE(showcase->getCoinBalloon()->isVisible()) << "the upgrade's end hid it";
    // The step sees 300 coins, still over half the capacity, and must not raise the balloon again
    // over the reward.
    showcase->update(1.f);
    EXPECT_FALSE(showcase->getCoinBalloon()->isVisible());
}

TEST_F(ShowcaseTest, AGatheringWithNowhereToFlyNeitherResetsNorSends) {
    Showcase* showcase = this->showcase(700, 40);
    Toy* toy = this->toy(5001, kRedFox);
    ASSERT_TRUE(showcase->addToy(toy, true));
    setNow(kNow + 10);
    // Off the map there is no place for the coins to fly from, and gathering has to notice this
    // before it changes anything.
    showcase->removeFromParentAndCleanup(false);
    const engine::RefPtr<Showcase> keep(showcase);
    const std::size_t sent = Comm::viewQueues().requests.size();
    EXPECT_FALSE(showcase->gatherAutogenCoin());
    EXPECT_EQ(showcase->getFixedAutogenCoin(), 40);
    // The start is untouched, so the 9 coins earned in these ten seconds are still there for a
    // later gathering.
    EXPECT_EQ(toy->getAutogenStartTime(), kNow);
    // Nothing was queued either: a request without the local reset would have the coins counted
    // twice.
    EXPECT_EQ(Comm::viewQueues().requests.size(), sent);
}

TEST_F(ShowcaseTest, AGatheringCreditsTheCoinsRestartsTheCountAndPicksItsAction) {
    // steps tells whether the per-second step goes on after the gathering: yes with an earning
    // toy, no with stored coins only.
    struct Case {
        const char* what;
        bool toyInLab;
        const char* action;
        bool steps;
    };
    for (const Case& c : {Case{"an earning toy", false, "tb_toy_map_object_coin_autogen", true},
                          Case{"stored coins only", true, "tb_map_object_get_coin_capacity", false}}) {
        SCOPED_TRACE(c.what);
        setNow(kNow);
        // Each case has a showcase and a toy of its own, so nothing gathered in the first is seen
        // in the second.
        Showcase* showcase = this->showcase(c.toyInLab ? 701 : 700, 40);
        Toy* toy = this->toy(c.toyInLab ? 5002 : 5001, kRedFox);
        ASSERT_TRUE(showcase->addToy(toy, true));
        if (c.toyInLab) showcase->setToyCross(toy, true, kNow);
        EXPECT_EQ(stepScheduled(showcase), !c.toyInLab);
        setNow(kNow + 10);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 0, 0);
        ASSERT_TRUE(showcase->gatherAutogenCoin());
        // The toy's ten seconds at 0.9 add 9 to the 40 stored coins; the toy in the lab adds
        // nothing.
        const int expected = c.toyInLab ? 40 : 49;
        const std::vector<Json::Value> sent = queued(c.action);
        ASSERT_EQ(sent.size(), 1u);
        const Json::Value& data = sent[0]["data"];
        // The two actions have records of different shapes: the capacity action names only the
        // showcase, the other also lists the toys and their starts.
        if (c.toyInLab) {
            EXPECT_EQ(data["object_list"][0]["client_action_id"].asInt64(), 701);
            EXPECT_EQ(data["object_list"][0]["get_coin_capacity"].asInt(), expected);
        } else {
            const Json::Value& record = data["map_object_toy_list"][0];
            EXPECT_EQ(record["toy_client_action_id_list"][0].asInt64(), 5001);
            EXPECT_EQ(record["log_toy_autogen_start_time_list"][0].asInt64(), kNow) << "the start before the gathering";
            EXPECT_EQ(record["total_autogen_coin"].asInt(), expected);
            EXPECT_EQ(record["get_coin_time"].asInt64(), kNow + 10);
        }
        EXPECT_EQ(stepScheduled(showcase), c.steps);
        EXPECT_EQ(showcase->getFixedAutogenCoin(), 0);
        // Asked for the very second of the gathering, so a toy whose start was not moved would
        // still show its 9 coins.
        EXPECT_EQ(showcase->getAutogenCoin(static_cast<long>(kNow + 10), false), 0);
        EXPECT_FALSE(showcase->gatherAutogenCoin()) << "nothing left to gather";
        // The refused second call must not queue another request.
        EXPECT_EQ(queued(c.action).size(), 1u);
    }
}

TEST_F(ShowcaseTest, TheImageFollowsTheUpgradeState) {
    // The state comes from is_upgrade together with the end time: while the end lies ahead the
    // work timeline runs, and once it has passed the done timeline does, though is_upgrade is
    // still true.
    struct Case {
        const char* what;
        bool upgrading;
        int64_t endsIn;
        bool flipped;
        const char* timeline;
    };
    const Case cases[] = {
        {"idle", false, 0, false, "step_01"},
        {"idle and flipped", false, 0, true, "step_01_r"},
        {"upgrading", true, 60, false, "step_01_upgrade_work"},
        {"upgrading and flipped: no _r form", true, 60, true, "step_01_upgrade_work"},
        {"upgrade time over", true, -1, false, "step_01_upgrade_done"},
    };
    long id = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Showcase* showcase = this->showcase(id++);
        Json::Value record = testkit::placedAt(showcase->getClientActionId(), kColumn, kRow);
        record["object_level"] = 1;
        record["is_upgrade"] = c.upgrading;
        record["upgradable_time"] = static_cast<Json::Int64>(kNow + c.endsIn);
        showcase->deserialize(record);
        // Flipped after the record is read, so that reading it cannot undo the flip.
        if (c.flipped) showcase->setFlip(true);
        // Chooses the timeline for the current state and flip. Only the idle form has a mirrored
        // "_r" timeline.
        showcase->doNextAni();
        EXPECT_EQ(running(showcase, showcase->getAnimationManager()), c.timeline);
    }
}

TEST_F(ShowcaseTest, TheUpgradeFinishCostsBetweenOneAndTheFullPriceAndNothingWithoutItsRow) {
    // The price is the full price times the share of time left, and at least 1: 50 of 100 seconds
    // cost 5, and 1 of 100 would be 0.1 but costs 1. An upgrade time of 0 has no share to work out
    // and costs the full 10.
    struct Case {
        const char* what;
        int64_t endsIn;
        int upgradeTime;  // of the next level's row; -1: no such row
        int price;        // -1: refused
    };
    const Case cases[] = {
        {"just started: the full 10", 100, 100, 10},
        {"half way: 5", 50, 100, 5},
        {"one second left: still 1", 1, 100, 1},
        {"an upgrade of no time: the full 10", 50, 0, 10},
        {"no upgrade row", 50, -1, -1},
    };
    long id = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The array is left open here, so that the row for level 2 can be added or left out before
        // the closing bracket goes on.
        std::string rows = R"([{"object_id": 10, "object_level": 1, "object_image_step": 1})";
        if (c.upgradeTime >= 0)
            rows += R"(, {"object_id": 10, "object_level": 2, "upgrade_time": )" + std::to_string(c.upgradeTime) +
                    R"(, "flash_currency_type_id": 1, "flash_currency_value": 10})";
        DataMgr::instance()->setTbObjectUpgrade(testkit::json(rows + "]"));
        Showcase* showcase = this->showcase(id++);
        Json::Value record = testkit::placedAt(showcase->getClientActionId(), kColumn, kRow);
        record["object_level"] = 1;
        record["is_upgrade"] = true;
        record["upgradable_time"] = static_cast<Json::Int64>(kNow + c.endsIn);
        showcase->deserialize(record);
        setGems(100);
        // The queue is not emptied between cases, so each one compares with the count it found.
        const std::size_t sent = queued("tb_object_upgrade_cost").size();
        int price = 0;
        // The return value says whether there is a price at all; the amount comes back through the
        // argument and counts only when this is true.
        EXPECT_EQ(showcase->getUpgradeFinishPrice(price), c.price >= 0);
        showcase->upgradeFinishCost();
        // Without the next level's row the finish must change nothing: no gems taken, no request,
        // and the upgrade still running.
        if (c.price < 0) {
            EXPECT_EQ(gems(), 100);
            EXPECT_TRUE(showcase->getUpgradableTime() > kNow) << "the upgrade runs on";
            EXPECT_EQ(queued("tb_object_upgrade_cost").size(), sent);
            continue;
        }
        EXPECT_EQ(price, c.price);
        EXPECT_EQ(gems(), 100 - c.price);
        // A paid finish completes the upgrade at once, without waiting for its end time.
        EXPECT_TRUE(showcase->isUpgradeComplete());
        EXPECT_EQ(queued("tb_object_upgrade_cost").size(), sent + 1);
    }
}

TEST_F(ShowcaseTest, AConstructionFinishShortOfGemsKeepsTheStepRunning) {
    Showcase* showcase = this->showcase();
    Json::Value record = testkit::placedAt(showcase->getClientActionId(), kColumn, kRow);
    record["is_open"] = false;
    record["openable_time"] = static_cast<Json::Int64>(kNow + 60);
    showcase->deserialize(record);
    // Here the step runs for the construction, with no toy in the showcase.
    ASSERT_TRUE(stepScheduled(showcase));
    // One gem short of the price of 3. The refusal has to come before the step is stopped, or the
    // construction would never notice its own end.
    setGems(2);
    showcase->openFinishCost(3);
    EXPECT_TRUE(stepScheduled(showcase)) << "unpaid, the construction still ends on its own time";
    EXPECT_EQ(gems(), 2);
    // Exactly the price is enough, and it leaves 0.
    setGems(3);
    showcase->openFinishCost(3);
    EXPECT_FALSE(stepScheduled(showcase));
    EXPECT_EQ(gems(), 0);
    // Finished: a second call takes nothing and sends nothing more.
    const std::size_t sent = queued("tb_object_unlock_build_time_cost").size();
    // Enough gems for another payment, so it is the finished state that stops the second call and
    // not an empty purse.
    setGems(3);
    showcase->openFinishCost(3);
    EXPECT_EQ(gems(), 3);
    EXPECT_EQ(queued("tb_object_unlock_build_time_cost").size(), sent);
}

TEST_F(ShowcaseTest, TheTouchSoundFollowsTheAllowListColour) {
    struct Case {
        const char* what;
        const char* row;
        const char* sound;  // "" for none
    };
    const Case cases[] = {
        {"red", R"([{"object_id": 10, "color": "RED"}])", "showcase_red_touch.mp3"},
        {"violet", R"([{"object_id": 10, "color": "VIOLET"}])", "showcase_violet_touch.mp3"},
        {"every colour", R"([{"object_id": 10}])", "showcase_red_touch.mp3"},
        {"no row", R"([])", ""},
    };
    // One showcase serves all cases, which works because the allow list is looked up at each
    // touch.
    Showcase* showcase = this->showcase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataMgr::instance()->setTbShowcase(testkit::json(c.row));
        // Cleared for each case, so the log holds the sounds of this touch only.
        engine::SimpleAudioEngine::getInstance()->clearCallLog();
        showcase->playTouchSound();
        const std::vector<std::string> sounds = engine::SimpleAudioEngine::getInstance()->getCallLog();
        // With no allow-list row there is no colour to choose by, and nothing is played.
        if (!*c.sound) {
            EXPECT_TRUE(sounds.empty());
            continue;
        }
        ASSERT_EQ(sounds.size(), 1u);
        // rfind with position 0 can only match at the start, so this checks how the entry begins
        // and lets anything follow.
        EXPECT_EQ(sounds[0].rfind(std::string("playEffect(") + c.sound + ")", 0), 0u) << sounds[0];
    }
}

}  // namespace
}  // namespace showcase_test
