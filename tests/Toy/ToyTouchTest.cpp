// Taps on the toys of a headless town stage through the real dispatcher: what a touch selects, the hour's
// coins and then the count-down at home, a friend's toys only reacting, the talk box standing for the
// voice, and the dormant train play (join, cut, dismiss).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Data/InventoryMgr.h"
#include "engine/base/Log.h"
#include "Showcase/Showcase.h"
#include "Data/CurrencyType.h"
#include "Town/ObjectTalkbox.h"
#include "Toy/ToyAutogenProgress.h"
#include "Util/GameReset.h"
#include "Util/NodeUtil.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/Toy/ToyTestFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;
using toy_test::bodyOf;
using toy_test::kBear;

// A toy with something to say, so that its talk box shows.
class TalkingToy : public Toy {
public:
    ENGINE_CREATE_FUNC(TalkingToy)
    std::string getCurrentTalk() override { return "hello"; }
};

// Taps here go through the stage's dispatcher, which first notes the touched tile and then asks
// the toys. A toy's selection therefore depends on that tile as well as on the point. The
// count-down and the trains outlast a single toy, so TearDown clears both.
class ToyTouchTest : public toy_test::ToyFixture {
protected:
    void SetUp() override {
        ToyFixture::SetUp();
        map = mapWithStart(true, 22, 72);
        // Read after mapWithStart, which is what makes the stage.
        stage = StageTown::instance();
    }
    void TearDown() override {
        // Linked toys hold each other.
        Toy::dismissTrainPlay();
        Toy::releaseProgress();
        ToyFixture::TearDown();
    }

    // A registered toy walking from the tile, its hour started `ago` seconds before now.
    Toy* walking(int64_t clientActionId, int column, int row, int64_t ago = 0) {
        // A toy that cannot be made passes through as null. With ago at 0 the hour has just begun,
        // while 3700 puts it past its end and brings up the balloon.
        return walkOnMap(add(clientActionId), column, row, ago);
    }
    // Registered toys walking from every `spacing`-th column of the row, from column 12 (all on tiles toys
    // may take); fewer when one cannot be made.
    std::vector<Toy*> inARow(int count, int spacing, int row) {
        // A count of 4 with a spacing of 5 gives the columns 12, 17, 22 and 27. Toys that could
        // not be made are left out, so callers check the size before they index.
        std::vector<Toy*> toys;
        for (int i = 0; i < count; ++i) {
            if (Toy* toy = walking(i + 1, 12 + i * spacing, row)) toys.push_back(toy);
        }
        return toys;
    }
    // One that talks, outside the registry.
    TalkingToy* talking(int column, int row) {
        // Loaded from the skeleton files and not through the registry, so its id and level have to
        // be set by hand.
        TalkingToy* toy = Actor::loadSpine<TalkingToy>("bear.json", "bear.atlas");
        if (!toy) return nullptr;
        toy->setId(kBear);
        toy->setLevel(1);
        return walkOnMap(toy, column, row, 0);
    }

    // Where a touch lands on that tile, in the world.
    Vec2 onTile(int column, int row) const {
        // The tile size is divided by the content scale to bring it into the units of positionAt.
        // Half of that is added to aim at the tile's middle, away from its edges.
        const engine::Size tile = map->aTileSize();
        const float scale = engine::Director::getInstance()->getContentScaleFactor();
        const Vec2 centre = map->positionAt(static_cast<float>(column), static_cast<float>(row)) +
                            Vec2(tile.width * 0.5f / scale, tile.height * 0.5f / scale);
        return map->getMapNode()->convertToWorldSpace(centre);
    }
    static std::string current(Toy* toy) {
        const engine::TrackEntry* entry = toy->getSkeleton()->getCurrent(0);
        // An empty track gives an empty string, so a wait for "no longer grade1_click" also ends
        // when nothing plays.
        return entry ? entry->animationName : std::string();
    }
    // Counts only the common touch sound, since the last time the call log was cleared.
    static int voices() {
        int count = 0;
        for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog()) {
            count += call.rfind("playEffect", 0) == 0 && call.find("character_touch.mp3") != std::string::npos;
        }
        return count;
    }
    static long coins() { return InventoryMgr::instance()->getCurrency(CURRENCY_COIN); }
    template <class Done>
    void stepUntil(Done done, int frames = 600) {
        // Tests the condition before each frame, so nothing runs if it already holds. It gives up
        // silently after the given frames, which is why callers check the condition again.
        for (int frame = 0; frame < frames && !done(); ++frame) step();
    }
    // A walk of the toy's own: from where it stands, to a neighbouring tile first.
    static void expectOwnWalk(Toy* toy) {
        // front() of an empty path is undefined, so the check has to stop the helper here.
        ASSERT_FALSE(toy->getPath().empty());
        const std::pair<float, float> here = toy->getTilePosition();
        const std::pair<int, int> first = toy->getPath().front();
        // A path taken over from another toy could begin far off, while a walk of the toy's own
        // begins within a reach of 2.
        EXPECT_LE(IsometricMapUtil::getTouchReach(Vec2(static_cast<float>(first.first), static_cast<float>(first.second)),
                                                  Vec2(here.first, here.second)),
                  2.f);
    }
    // A point of the toy's box that no other toy's box holds, so a tap there means that toy alone: the
    // nearest to the box's centre, where the toy's own tile is in reach; none while the others cover it.
    static std::optional<Vec2> pointOnlyOn(Toy* toy, const std::vector<Toy*>& others) {
        // Tries the 7 by 7 inner points of an 8-step grid, nearest to the middle first, and
        // returns the first one that lies in no other toy's box. The points are sorted in the
        // box's own space and tested in the world, where the boxes can be compared.
        engine::Node* bound = toy->getBoundNode();
        const engine::Size size = bound->getContentSize();
        constexpr int kSteps = 8;
        std::vector<Vec2> points;
        for (int x = 1; x < kSteps; ++x) {
            // Both counters run from 1 to 7, so points on the box's edge are left out. With 4 and
            // 4 the point is the exact middle.
            for (int y = 1; y < kSteps; ++y) points.emplace_back(size.width * x / kSteps, size.height * y / kSteps);
        }
        const Vec2 centre(size.width / 2.f, size.height / 2.f);
        std::sort(points.begin(), points.end(),
                  [&](const Vec2& a, const Vec2& b) { return a.distance(centre) < b.distance(centre); });
        for (const Vec2& local : points) {
            const Vec2 point = bound->convertToWorldSpace(local);
            const bool covered = std::any_of(others.begin(), others.end(), [&](Toy* other) {
                // The list may hold the toy itself, which must not count as covering its own box.
                return other != toy && NodeUtil::boxHolds(other->getBoundNode(), point);
            });
            if (!covered) return point;
        }
        return std::nullopt;
    }
    // Train play on, as the registry's check turns it on after 16 ticks of 1 s.
    void trainPlayOn() {
        ToyMgr* toys = ToyMgr::instance();
        toys->enableTrainPlayCheck(true);
        toys->startTrainPlayCheck();
        // 1200 frames are 20 s at 60 frames a second, which leaves room beyond the 16 ticks.
        stepUntil([toys] { return toys->isTrainPlayMode(); }, 20 * 60);
        // The mode stays on after this. Stopping the check only keeps it from ticking on during
        // the test.
        toys->stopTrainPlayCheck();
    }

    TownMapLayer* map = nullptr;
    StageTown* stage = nullptr;
};

TEST_F(ToyTouchTest, TheTouchedTileDecidesFirstThenTheBalloonThenTheBox) {
    Toy* toy = walking(1, 30, 80, 3700);
    ASSERT_NE(toy, nullptr);
    // The toy may walk while the frames run, so it is stopped afterwards and its tile is asserted
    // before the reaches are measured from it.
    stepUntil([toy] { return toy->getCoinBalloon() && toy->getCoinBalloon()->isVisible(); });
    ASSERT_NE(toy->getCoinBalloon(), nullptr);
    toy->stopMoving();
    step(60);  // the balloon's opening ends
    const std::pair<float, float> tile = toy->getTilePosition();
    ASSERT_EQ(tile, (std::pair<float, float>(30.f, 80.f)));

    // The rows fit a limit of 20 on twice |dx| plus |dy|: (6, 8) gives 20 and is selected, (10, 1)
    // gives 21 and is not. The far points are just over the limit, so a limit moved by one shows.
    const struct {
        int dx, dy;
        bool selects;
    } reaches[] = {
        {0, 0, true},    {10, 0, true},   {-10, 0, true}, {6, 8, true},   {0, 20, true},
        {11, 0, false},  {10, 1, false},  {-9, 3, false}, {0, 21, false}, {5, 11, false},
    };
    for (const auto& r : reaches) {
        SCOPED_TRACE(testing::Message() << "dx " << r.dx << " dy " << r.dy);
        // The tile is set without a tap while the tested point stays on the body, so the tile
        // alone changes the answer.
        stage->refreshTouchedTilePos(onTile(30 + r.dx, 80 + r.dy));
        // Makes sure that onTile hit the tile it was asked for, or the row would test a different
        // distance.
        ASSERT_EQ(stage->getTouchedTilePos(), Vec2(30.f + r.dx, 80.f + r.dy));
        EXPECT_EQ(toy->isSelected(bodyOf(toy)), r.selects) << "on its box";
    }

    // The last row left the touched tile out of reach, and the tile is judged first. It has to go
    // back onto the toy before the balloon can be tested.
    stage->refreshTouchedTilePos(onTile(30, 80));
    // Just inside the icon: its upper right corner for a centred anchor, else its middle.
    const Vec2 balloon = toy->getCoinBalloon()->getIconPos() - Vec2(2.f, 2.f);
    // As the point lies outside the body's box, a hit on the next line can come only from the
    // balloon.
    ASSERT_FALSE(NodeUtil::boxHolds(toy->getBoundNode(), balloon)) << "the balloon stands out of the box";
    EXPECT_TRUE(toy->isSelected(balloon));
    toy->hideAutogenCoinBalloon();
    EXPECT_FALSE(toy->isSelected(balloon)) << "a hidden balloon is not hit";
    EXPECT_FALSE(toy->isSelected(bodyOf(toy) + Vec2(200.f, 0.f))) << "beside the toy";
}

TEST_F(ToyTouchTest, AToyInAShowcaseIsNeverSelected) {
    DataMgr::instance()->setTbObject(toy_test::json(R"([{"object_id": 10, "object_type": "SHOWCASE"}])"));
    Toy* toy = walking(1, 30, 80);
    ASSERT_NE(toy, nullptr);
    stage->refreshTouchedTilePos(onTile(30, 80));
    // Selected before it gets the showcase, with the same tile and point, so the building alone
    // makes the difference below.
    ASSERT_TRUE(toy->isSelected(bodyOf(toy)));
    Showcase* showcase = testkit::makeKind<Showcase>(DataMgr::instance()->getTbObject(10));
    toy->setBuilding(showcase);
    EXPECT_FALSE(toy->isSelected(bodyOf(toy)));
    // Unlinks the toy from the showcase again before the test ends.
    toy->setBuilding(nullptr);
}

TEST_F(ToyTouchTest, ATapAtHomeGivesTheHourThenOpensTheCountDownAndAnyTouchClosesIt) {
    Toy* toy = walking(1, 30, 80, 3700);
    ASSERT_NE(toy, nullptr);
    stepUntil([toy] { return toy->getCoinBalloon() && toy->getCoinBalloon()->isVisible(); });
    ASSERT_TRUE(toy->getCoinBalloon() && toy->getCoinBalloon()->isVisible());
    const long before = coins();
    const int hour = static_cast<int>(toy->calcAutogenCoinPerHour());
    ASSERT_GT(hour, 0);

    testkit::tapAt(bodyOf(toy));
    // 3700 s have passed, yet exactly one hour is paid.
    EXPECT_EQ(coins(), before + hour) << "one hour of coins";
    EXPECT_EQ(toy->getAutogenStartTime(), now()) << "the next hour starts";
    EXPECT_EQ(Toy::ms_progress, nullptr) << "no count-down with the balloon up";
    step(2);
    EXPECT_EQ(current(toy), "grade1_click");
    // The click plays out before the toy rests. Either idle will do, as the test does not fix
    // which one follows.
    stepUntil([toy] { return current(toy) != "grade1_click"; });
    EXPECT_TRUE(current(toy) == "grade1_idle1" || current(toy) == "grade1_idle2") << current(toy);
    stepUntil([toy] { return !toy->getPath().empty(); });
    EXPECT_FALSE(toy->getPath().empty()) << "then it walks";

    // The balloon stays up for a while after the coins are given. A tap that opens the count-down
    // has to come after it has closed.
    stepUntil([toy] { return !toy->getCoinBalloon()->isVisible(); });
    ASSERT_FALSE(toy->getCoinBalloon()->isVisible()) << "the balloon closed";
    testkit::tapAt(bodyOf(toy));
    ASSERT_NE(Toy::ms_progress, nullptr);
    EXPECT_EQ(Toy::ms_progress->getToy(), toy);
    stepUntil([] { return Toy::ms_progress->isOpen(); });
    EXPECT_TRUE(Toy::ms_progress->isOpen()) << "shown once the map has moved";
    EXPECT_EQ(Toy::ms_progress->getParent(), stage);
    EXPECT_EQ(coins(), before + hour) << "no coins the second time";

    // Only the finger going down is sent here, 300 units beside the toy: the count-down closes at
    // once and does not wait for the release.
    testkit::touchDown(0, bodyOf(toy) + Vec2(300.f, 0.f));
    EXPECT_FALSE(Toy::ms_progress->isOpen()) << "any touch the stage takes closes it";
    // Ends this touch before the next tap starts one with the same finger.
    testkit::touchUp(0);
    ToyAutogenProgress* popup = Toy::ms_progress;
    testkit::tapAt(bodyOf(toy));
    // The same pointer shows that the closed count-down was used again and not replaced by a
    // second one.
    EXPECT_EQ(Toy::ms_progress, popup) << "one count-down for the town, opened again";
    EXPECT_EQ(popup->getToy(), toy);
    stepUntil([popup] { return popup->isOpen(); });
    EXPECT_TRUE(popup->isOpen());

    // The stage still stands here, so the pointer can only have been cleared by the reset itself.
    GameReset::run();
    EXPECT_EQ(Toy::ms_progress, nullptr) << "the game's reset forgets it, the stage uncleared";
}

TEST_F(ToyTouchTest, AFriendsToyShowsNoBalloonAndOnlyReacts) {
    EnvMgr::instance()->setUserId(2002);
    // Two hours have gone by, so at home a balloon would be due. Its absence comes from the
    // visited town.
    Toy* toy = walking(1, 30, 80, 7200);
    ASSERT_NE(toy, nullptr);
    step(30);
    // A balloon that was never made and one that is hidden are both right.
    EXPECT_TRUE(!toy->getCoinBalloon() || !toy->getCoinBalloon()->isVisible());
    const long before = coins();
    testkit::tapAt(bodyOf(toy));
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(Toy::ms_progress, nullptr);
    EXPECT_EQ(toy->getAutogenStartTime(), now() - 7200) << "the hour is not touched";
    step(2);
    EXPECT_EQ(current(toy), "grade1_click");
    // This text would mean that the tap had entered the path meant for the player's own town.
    EXPECT_FALSE(engineLogContains("Assert failed: processing the other's home from here"));
}

TEST_F(ToyTouchTest, ATalkBoxShownByTheLastTouchStandsForTheVoice) {
    // With this sound entry the taps are heard as character_touch.mp3, the file that voices()
    // counts.
    DataMgr::instance()->setTbToy(toy_test::json(R"([{"toy_id": 11, "toy_resource_code": "bear", "sound": "none"}])"));
    // In a visited town a tap brings neither coins nor a count-down, which leaves the toy's
    // reaction alone to be tested.
    EnvMgr::instance()->setUserId(2002);
    TalkingToy* talker = talking(30, 80);
    Toy* quiet = walking(2, 20, 90);
    ASSERT_NE(talker, nullptr);
    ASSERT_NE(quiet, nullptr);
    engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
    // The order of the rows matters: the second needs the talk box that the first one left on
    // screen.
    const struct {
        const char* label;
        Toy* toy;
        int voices;
        bool talkShown;
    } taps[] = {
        {"first tap: the voice, then the talk box", talker, 1, true},
        {"the box shown: no voice, the box again", talker, 0, true},
        {"a toy without text: always the voice", quiet, 1, false},
        {"and again", quiet, 1, false},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.label);
        audio->stopAllEffects();
        // Cleared each round, so that voices() counts one tap and not the sum of them.
        audio->clearCallLog();
        testkit::tapAt(bodyOf(t.toy));
        EXPECT_EQ(voices(), t.voices);
        ObjectTalkbox* box = t.toy->getTalkbox();
        // The quiet toy may have no talk box at all, so null counts as not shown.
        EXPECT_EQ(box && box->isVisible(), t.talkShown);
    }
}

TEST_F(ToyTouchTest, AFifthToyJoinsATrainOfFourASixthDoesNot) {
    const std::vector<Toy*> toys = inARow(6, 2, 80);
    ASSERT_EQ(toys.size(), 6u);
    // Tried before the mode is on: this join would be allowed later, so only the mode can refuse
    // it.
    toys[1]->joinTrainPlay(toys[0]);
    EXPECT_EQ(toys[1]->getTrainLeader(), nullptr) << "train play is off";
    trainPlayOn();
    // Linked from the head backwards, each toy to the one before it, which makes a train of five.
    for (int i = 1; i < 5; ++i) toys[i]->joinTrainPlay(toys[i - 1]);
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(toys[i]->getTrainLeader(), toys[i - 1]);
        EXPECT_EQ(toys[i - 1]->getTrainFollower(), toys[i]);
    }
    toys[5]->joinTrainPlay(toys[4]);
    EXPECT_EQ(toys[5]->getTrainLeader(), nullptr) << "a train has at most five toys";
    // A refusal must leave both ends untouched, so the toy ahead may not keep a follower that
    // never joined.
    EXPECT_EQ(toys[4]->getTrainFollower(), nullptr);

    step(2);
    ASSERT_FALSE(toys[0]->getPath().empty()) << "the head walks anew";
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Toy::TilePath& path = toys[i]->getPath();
        // A follower's path must be longer than the head's, because it first walks up to the
        // train. The length is asserted before the tail is cut, as a shorter path would put the
        // iterator before its beginning.
        ASSERT_GT(path.size(), toys[0]->getPath().size());
        // If the head's path had 6 tiles, this would be the follower's last 6. The cast makes the
        // size signed for the iterator arithmetic.
        const Toy::TilePath tail(path.end() - static_cast<std::ptrdiff_t>(toys[0]->getPath().size()), path.end());
        EXPECT_EQ(tail, toys[0]->getPath()) << "every follower walks the head's path";
    }
}

TEST_F(ToyTouchTest, JoiningFailsOnAnyUnmetConditionAndChangesNothing) {
    const std::vector<Toy*> toys = inARow(4, 2, 80);
    ASSERT_EQ(toys.size(), 4u);
    TalkingToy* talker = talking(28, 90);
    trainPlayOn();
    // Forms the one train that the refusals are measured against: toy 0 ahead of toy 1, with toy 2
    // and the talker free.
    toys[1]->joinTrainPlay(toys[0]);
    // Being able to talk does not block a join, a visible talk box does. It is shown and checked
    // before the rows rely on it.
    talker->showTalkbox();
    ASSERT_TRUE(talker->getTalkbox()->isVisible());
    // The last row would close a ring: toy 1 already follows toy 0, so toy 0 may not get behind
    // it.
    const struct {
        const char* label;
        Toy* joining;
        Toy* ahead;
    } refusals[] = {
        {"ahead already has a follower", toys[2], toys[0]},
        {"no toy ahead", toys[2], nullptr},
        {"ahead is talking", toys[2], talker},
        {"the joining toy is talking", talker, toys[2]},
        {"itself", toys[2], toys[2]},
        {"behind itself: a ring", toys[0], toys[1]},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.label);
        r.joining->joinTrainPlay(r.ahead);
        // The links are checked again after every row, so a join that is only half refused shows
        // up under its own label.
        EXPECT_EQ(toys[0]->getTrainLeader(), nullptr);
        EXPECT_EQ(toys[0]->getTrainFollower(), toys[1]);
        EXPECT_EQ(toys[1]->getTrainFollower(), nullptr);
        EXPECT_EQ(toys[2]->getTrainLeader(), nullptr);
        EXPECT_EQ(talker->getTrainLeader(), nullptr);
        EXPECT_EQ(talker->getTrainFollower(), nullptr);
    }
}

TEST_F(ToyTouchTest, TouchingTheSecondOfFourLeavesTheHeadAloneAndSendsTheRestOnTheirOwn) {
    // Five columns apart, not two as in the other trains, which gives the second toy more room to
    // show a part of its own.
    const std::vector<Toy*> toys = inARow(4, 5, 80);
    ASSERT_EQ(toys.size(), 4u);
    trainPlayOn();
    for (int i = 1; i < 4; ++i) toys[i]->joinTrainPlay(toys[i - 1]);
    // The train walks bunched up: wait until the second toy shows a part of its own.
    std::optional<Vec2> touch;
    step();
    // Looks for a free point after every frame and keeps the one it finds, so the point is still
    // valid when the tap follows with no frame between.
    stepUntil([&] { return (touch = pointOnlyOn(toys[1], toys)).has_value(); });
    ASSERT_TRUE(touch.has_value());
    // A copy taken before the tap, to compare with after the train has broken up.
    const Toy::TilePath headPath = toys[0]->getPath();
    ASSERT_FALSE(headPath.empty());

    testkit::tapAt(*touch);
    // The cut reaches the whole train: the third and fourth toy are parted too, although neither
    // of them was touched.
    for (Toy* toy : toys) {
        EXPECT_EQ(toy->getTrainLeader(), nullptr);
        EXPECT_EQ(toy->getTrainFollower(), nullptr);
    }
    step();
    EXPECT_EQ(toys[0]->getPath(), headPath) << "the head keeps its walk";
    // Starts at the third toy, because the touched second one plays its click before it walks.
    for (int i = 2; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(toys[i]->getPath(), headPath) << "a walk of its own";
        expectOwnWalk(toys[i]);
    }
    step();
    EXPECT_EQ(current(toys[1]), "grade1_click") << "the touched toy reacts first";
}

TEST_F(ToyTouchTest, DismissingBreaksEveryTrain) {
    const std::vector<Toy*> toys = inARow(5, 2, 84);
    ASSERT_EQ(toys.size(), 5u);
    trainPlayOn();
    // Two trains, 0-1 and 2-3-4, so that a dismissal which stops after the first one is noticed.
    toys[1]->joinTrainPlay(toys[0]);
    toys[3]->joinTrainPlay(toys[2]);
    toys[4]->joinTrainPlay(toys[3]);
    step();
    Toy::dismissTrainPlay();
    for (Toy* toy : toys) {
        EXPECT_EQ(toy->getTrainLeader(), nullptr);
        EXPECT_EQ(toy->getTrainFollower(), nullptr);
    }
    step();
    // These are the followers. The heads, 0 and 2, led the way and had no leader's path to give
    // up.
    for (int i : {1, 3, 4}) {
        SCOPED_TRACE(i);
        expectOwnWalk(toys[i]);
    }
}

// Linked toys hold each other both ways: clearing the registry breaks the trains, so a train of three
// that nothing else holds goes with it.
TEST_F(ToyTouchTest, ClearingTheRegistryReleasesAFormedTrain) {
    const std::vector<Toy*> toys = inARow(3, 2, 84);
    ASSERT_EQ(toys.size(), 3u);
    trainPlayOn();
    toys[1]->joinTrainPlay(toys[0]);
    toys[2]->joinTrainPlay(toys[1]);
    ASSERT_EQ(toys[2]->getTrainLeader(), toys[1]);
    for (Toy* toy : toys) {
        // Retained before it is taken off the map, so that the toy can still be read after the
        // registry has let go of it.
        toy->retain();
        toy->removeFromParent();
    }
    ToyMgr::instance()->clearAll();
    // Clearing the registry ends train play as well, so a later join would need the mode turned on
    // again.
    EXPECT_FALSE(ToyMgr::instance()->isTrainPlayMode());
    for (Toy* toy : toys) {
        EXPECT_EQ(toy->getTrainLeader(), nullptr);
        EXPECT_EQ(toy->getTrainFollower(), nullptr);
        // A link left over on either side would still hold the toy and show here as a count above
        // 1.
        EXPECT_EQ(toy->getReferenceCount(), 1u) << "only this test still holds the toy";
    }
    // Gives back the retain from above. The checks before it are EXPECTs, so a failure among them
    // does not skip it.
    for (Toy* toy : toys) toy->release();
}

}  // namespace
