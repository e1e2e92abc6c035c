// The toy registry: adding, placing and keeping, lookups, orders, maximum levels, collection points and
// the train-play switch.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "tests/Toy/ToyTestFixture.h"

namespace {

using toy_test::json;
using toy_test::kBear;
using toy_test::kCat;
using toy_test::kPlain;

// Drives the registry through the fixture's add, which registers a toy, and through pollToy and
// keepToy, which move it between the placed and the undisposed toys. The tests then check the
// counts, the toy's parent, its slot and its flags after each move. Tests that place a toy build a
// map first, while lookups, orders, levels and points are tested without one.
class ToyMgrTest : public toy_test::ToyFixture {
protected:
    void SetUp() override {
        ToyFixture::SetUp();
        toys = ToyMgr::instance();
    }
    ToyMgr* toys = nullptr;

    // The tile comes back as two floats; cutting them to whole numbers lets a tile be compared
    // exactly and looked up in a set.
    std::pair<int, int> tileOf(Toy* toy) const {
        const std::pair<float, float> tile = toy->getTilePosition();
        return {static_cast<int>(tile.first), static_cast<int>(tile.second)};
    }
};

TEST_F(ToyMgrTest, AddingTheSameToyTwiceUpdatesItWhereItStands) {
    mapWithStart(true);
    Toy* toy = add(5, kBear, 2);
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toys->getUndisposedCount(), 1);
    toys->pollToy(toy, false);
    // The client action id 5 identifies the toy, so the second call returns the same object with
    // level 4 instead of making another. Because the toy was placed in between, the counts below
    // also show that the update does not move it back to the undisposed toys.
    EXPECT_EQ(add(5, kBear, 4), toy);
    EXPECT_EQ(toy->getLevel(), 4);
    EXPECT_EQ(toy->getSlot(), -1) << "the server path marks it as in no slot";
    EXPECT_EQ(toys->getToyCount(), 1);
    EXPECT_EQ(toys->getDisposeToyCount(), 1) << "a placed toy stays placed";
    EXPECT_EQ(toys->getUndisposedCount(), 0);
    EXPECT_FLOAT_EQ(toy->getScale(), 1.1f);
    EXPECT_TRUE(engineLogContains("addToy : autogenStartTime("));
}

TEST_F(ToyMgrTest, RecordsWithoutAToyOrAPlainSkeletonNameMakeNoToy) {
    // Ids of zero or less are refused as bad data, while a positive id that yields no usable toy
    // fails at loading. Either way the result is null and nothing is registered.
    const struct {
        int toyId;
        const char* log;
    } cases[] = {{0, "Toy data fault."}, {-3, "Toy data fault."}, {99, "Toy load failure."},
                 {14, "Toy load failure."}, {15, "Toy load failure."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toyId);
        EXPECT_EQ(toys->addToy(1, c.toyId, 0, 1, -1, 0, -1, -1, 0, 0, 0), nullptr);
        EXPECT_TRUE(engineLogContains(c.log));
    }
    EXPECT_EQ(toys->getToyCount(), 0);
}

TEST_F(ToyMgrTest, PlacedToysStandAroundTheStartObjectAndWalk) {
    TownMapLayer* map = mapWithStart(true, 22, 72);
    // Relative to the start object at (22, 72) these are the offsets (-1, -1), (0, 1), (-1, -2)
    // and (1, 2). Eight toys share the four tiles, so the test asks only that each stands on one
    // of them, not which.
    const std::set<std::pair<int, int>> around{{21, 71}, {22, 73}, {21, 70}, {23, 74}};
    for (int64_t id = 1; id <= 8; ++id) {
        Toy* toy = add(id);
        ASSERT_NE(toy, nullptr);
        // Without this the toy would greet on being placed, and a greeting toy starts out hidden.
        toy->setWaitHello(false);
        // The reserved slot is taken up by the next pollToy, so it has to be set before each
        // placing; the toys get the slots 11 to 18.
        toys->setReserveSlot(static_cast<int>(id) + 10);
        toys->pollToy(toy, false);
        SCOPED_TRACE(id);
        EXPECT_EQ(around.count(tileOf(toy)), 1u);
        EXPECT_EQ(toy->getParent(), map->getMapNode());
        EXPECT_EQ(toy->getSlot(), static_cast<int>(id) + 10);
    }
    EXPECT_EQ(toys->getDisposeToyCount(), 8);
    Toy* first = toys->getToyFromIndex(0);
    const engine::Vec2 where = first->getPosition();
    const float facing = first->getTopNode()->getScaleX();
    // Position and facing are compared with no step in between, so a change could only come from
    // this second call and not from walking.
    toys->pollToy(first, false);
    EXPECT_EQ(first->getPosition(), where) << "placing a placed toy changes nothing";
    EXPECT_EQ(first->getTopNode()->getScaleX(), facing);
    stepSeconds(3.0);
    EXPECT_NE(first->getPosition(), where) << "it walks";
}

TEST_F(ToyMgrTest, WithoutAStartObjectToysAppearOnTileZero) {
    mapWithStart(false);
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    toys->pollToy(toy, true);
    // With no start object there is no tile to stand around, so the toy falls back to (0, 0)
    // instead of staying off the map.
    EXPECT_EQ(tileOf(toy), (std::pair<int, int>{0, 0}));
    EXPECT_FALSE(toy->isWaitHello()) << "it greeted";
}

TEST_F(ToyMgrTest, AKeptToyLeavesTheMapAndGreetsWhenPlacedAgain) {
    TownMapLayer* map = mapWithStart(true);
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    // The greeting is switched off first, so that finding it switched on after keepToy proves that
    // keeping the toy armed it again.
    toy->setWaitHello(false);
    toys->pollToy(toy, false);
    EXPECT_FALSE(toy->isWaitHello());
    // Keeping undoes the placing: the toy leaves its parent, goes back to the undisposed toys, and
    // loses its slot and its coin start time. It stays registered, which is why the same pointer
    // can be placed again below.
    toys->keepToy(toy);
    EXPECT_EQ(toy->getParent(), nullptr);
    EXPECT_EQ(toys->getDisposeToyCount(), 0);
    EXPECT_EQ(toys->getUndisposedCount(), 1);
    EXPECT_EQ(toy->getSlot(), -1);
    EXPECT_EQ(toy->getAutogenStartTime(), 0);
    EXPECT_TRUE(toy->isWaitHello());
    toys->pollToy(toy, false);
    EXPECT_EQ(toy->getParent(), map->getMapNode());
    EXPECT_FALSE(toy->isVisible()) << "greeting: hidden until its poll step";
    EXPECT_FALSE(toy->isWaitHello());
    stepSeconds(1.0);
    EXPECT_TRUE(toy->isVisible());
}

TEST_F(ToyMgrTest, PlacingOrKeepingAToyOutsideTheExpectedListIsLoggedAndChangesNothing) {
    mapWithStart(true);
    Toy* kept = add(1);
    ASSERT_NE(kept, nullptr);
    // A newly added toy is already among the undisposed ones, so there is nothing to take off the
    // map.
    toys->keepToy(kept);
    EXPECT_TRUE(engineLogContains("Assert failed: keepToy failure."));
    // This toy is loaded directly and never registered. No parent and no registry holds it, so the
    // RefPtr keeps it alive for the test.
    const engine::RefPtr<Toy> stranger(Actor::loadSpine<Toy>("bear.json", "bear.atlas"));
    ASSERT_TRUE(stranger);
    toys->pollToy(stranger.get(), false);
    EXPECT_TRUE(engineLogContains("Assert failed: pollToy failure."));
    EXPECT_EQ(stranger->getParent(), nullptr);
    toys->keepToy(stranger.get());
    EXPECT_EQ(toys->getDisposeToyCount(), 0);
    EXPECT_EQ(toys->getUndisposedCount(), 1);
    EXPECT_EQ(toys->getToyCount(), 1);
}

TEST_F(ToyMgrTest, RemovingForgetsTheToyEverywhere) {
    mapWithStart(true);
    Toy* placed = add(1);
    Toy* kept = add(2);
    // One toy is placed and the other is not, so the removals cover both groups; a null toy is
    // accepted and ignored.
    toys->pollToy(placed, false);
    toys->removeToy(placed);
    toys->removeToy(kept);
    toys->removeToy(nullptr);
    EXPECT_EQ(toys->getToyCount(), 0);
    EXPECT_EQ(toys->getDisposeToyCount(), 0);
    EXPECT_EQ(toys->getUndisposedCount(), 0);
}

TEST_F(ToyMgrTest, LookupsAndCounts) {
    Toy* a = add(1, kBear, 5);
    Toy* b = add(2, kBear, 2);
    Toy* c = add(3, kCat, 7);
    ASSERT_TRUE(a && b && c);
    b->setSlot(4);
    // Two toys are bears, and the lookup by toy id returns the one added first, which here also
    // has the higher level.
    EXPECT_EQ(toys->getToyFromId(kBear), a);
    EXPECT_EQ(toys->getToyFromSlot(4), b);
    EXPECT_EQ(toys->getToyFromIndex(2), c);
    EXPECT_EQ(toys->getToyFromIndex(3), nullptr);
    EXPECT_EQ(toys->getToyFromIndex(-1), nullptr);
    EXPECT_EQ(toys->getUndisposedFromIndex(3), nullptr);
    // The first argument is a minimum level: of the levels 5, 2 and 7 two reach 5. With a colour,
    // both conditions must hold: for red from level 3 only the first bear counts, as the second is
    // at level 2 and the cat is not red. Unique counting goes by toy id, so the two bears are one.
    EXPECT_EQ(toys->getToyCount(5), 2);
    EXPECT_EQ(toys->getToyCount(1, COLOR_BLUE), 3);
    EXPECT_EQ(toys->getToyCount(3, COLOR_RED), 1);
    EXPECT_EQ(toys->getToyCountUnique(), 2);
    EXPECT_FALSE(toys->existNewToy());
    c->setNew(true);
    EXPECT_TRUE(toys->existNewToy());
    toys->cleanNewFlag();
    EXPECT_FALSE(toys->existNewToy());
}

TEST_F(ToyMgrTest, TheTopToyTakesTheHighestLevelThenGradeThenTheEarlierRegistration) {
    EXPECT_EQ(toys->getTopLevelToy(), nullptr);
    // This bear has the earliest registration of the three but only level 5, so it never wins:
    // level comes first.
    add(1, kBear, 5, 100);
    Toy* laterBear = add(2, kBear, 7, 300);  // grade A
    Toy* earlierCat = add(3, kCat, 7, 200);  // grade B
    EXPECT_EQ(toys->getTopLevelToy(), earlierCat) << "an earlier registration beats a higher grade";
    // Now the bear at level 7 is registered at 100, before the cat's 200, and takes the top place.
    laterBear->setRegTime(100);
    EXPECT_EQ(toys->getTopLevelToy(), laterBear);
}

TEST_F(ToyMgrTest, OrdersAreTotalWithToysWithoutARecordLast) {
    Toy* a = add(1, kBear, 3, 300);
    Toy* b = add(2, kCat, 9, 100);
    Toy* c = add(3, kPlain, 3, 200);
    Toy* d = add(4, kBear, 1, 100);
    ASSERT_TRUE(a && b && c && d);
    c->setId(77);  // its record is gone
    const struct {
        int type;
        // Toys with equal keys still have a fixed order. In both orders by registration b comes
        // before d, although both are registered at 100, so the descending order is not simply the
        // ascending one reversed. Null goes last in every known order, and the unknown type 5
        // leaves the list as it was.
        std::vector<Toy*> order;
    } cases[] = {
        {ToyMgr::TOY_SORT_POLL_ASC, {b, d, c, a, nullptr}},
        {ToyMgr::TOY_SORT_POLL_DES, {a, c, b, d, nullptr}},
        {ToyMgr::TOY_SORT_LEVEL, {b, a, c, d, nullptr}},
        {ToyMgr::TOY_SORT_GRADE, {a, d, b, c, nullptr}},
        {ToyMgr::TOY_SORT_ID, {a, d, b, c, nullptr}},
        {5, {nullptr, d, c, b, a}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        // The list starts with the null and runs backwards, so a sort that did nothing would not
        // match the first five cases.
        std::vector<Toy*> list{nullptr, d, c, b, a};
        ToyMgr::setSortToys(list, k.type);
        EXPECT_EQ(list, k.order);
    }
    // std::sort needs a comparator that never puts an element before itself. For two different
    // toys exactly one direction may be true; if both were false the two would tie, and their
    // order would depend on the sort.
    for (auto compare : {&ToyMgr::compare_toy_poll_asc_order, &ToyMgr::compare_toy_poll_des_order,
                         &ToyMgr::compare_toy_level_order, &ToyMgr::compare_toy_grade_order, &ToyMgr::compare_toy_id_order}) {
        for (Toy* x : {a, b, c, d, static_cast<Toy*>(nullptr)}) {
            EXPECT_FALSE(compare(x, x)) << "irreflexive";
            for (Toy* y : {a, b, c, d, static_cast<Toy*>(nullptr)})
                if (x != y) {
                    EXPECT_NE(compare(x, y), compare(y, x)) << "every two toys in one order";
                }
        }
    }
}

// The sort takes each toy's key once: over many ties and gaps it must still give each comparator's order.
TEST_F(ToyMgrTest, EachSortGivesItsComparatorsOrderOverManyTies) {
    std::vector<Toy*> list;
    const int kinds[] = {kBear, kCat, kPlain};
    for (int i = 0; i < 60; ++i) {
        // Since 37 and 60 share no factor, the ids 100 to 159 each come up once in scrambled
        // order: 100, 137, 114 and so on. Kind, level and registration repeat every 3, 4 and 5
        // toys, so each single key ties often while no two toys are added with the same three.
        Toy* toy = add(100 + (i * 37) % 60, kinds[i % 3], 1 + i % 4, 100 * (i % 5));
        ASSERT_NE(toy, nullptr);
        if (i % 11 == 0) toy->setId(77);  // its record is gone
        list.push_back(toy);
        if (i % 13 == 0) list.push_back(nullptr);
    }
    const struct {
        int type;
        bool (*compare)(const Toy*, const Toy*);
    } cases[] = {
        {ToyMgr::TOY_SORT_POLL_ASC, &ToyMgr::compare_toy_poll_asc_order},
        {ToyMgr::TOY_SORT_POLL_DES, &ToyMgr::compare_toy_poll_des_order},
        {ToyMgr::TOY_SORT_LEVEL, &ToyMgr::compare_toy_level_order},
        {ToyMgr::TOY_SORT_GRADE, &ToyMgr::compare_toy_grade_order},
        {ToyMgr::TOY_SORT_ID, &ToyMgr::compare_toy_id_order},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        std::vector<Toy*> expected = list;
        // std::sort does not keep the order of equal elements, so the two lists can be compared
        // exactly only because the comparators leave no two toys tied. The nulls are
        // interchangeable.
        std::sort(expected.begin(), expected.end(), k.compare);
        std::vector<Toy*> sorted = list;
        ToyMgr::setSortToys(sorted, k.type);
        EXPECT_EQ(sorted, expected);
    }
}

TEST_F(ToyMgrTest, MaximumLevelsAreReadByColourName) {
    Toy* bear = add(1, kBear, 10);  // main colour red
    ASSERT_NE(bear, nullptr);
    toys->deserializeMaxLevel(json(R"([{"toy_color": "BLUE", "max_level": 20}, {"toy_color": 0, "max_level": 5},
                                       {"toy_color": "RED", "max_level": 12}, {"toy_color": "RED", "max_level": 3}])"));
    // An entry whose colour is not a string is stored under COLOR_ALL, the second RED entry is
    // ignored, and a colour without an entry gives 0.
    EXPECT_EQ(toys->getMaxLevelFromTowerMainColor(COLOR_BLUE), 20);
    EXPECT_EQ(toys->getMaxLevelFromTowerMainColor(COLOR_RED), 12) << "the first entry of a colour";
    EXPECT_EQ(toys->getMaxLevelFromTowerMainColor(COLOR_ALL), 5) << "a number is no colour name";
    EXPECT_EQ(toys->getMaxLevelFromTowerMainColor(COLOR_GREEN), 0);
    EXPECT_FALSE(toys->isMaxLevel(1));
    bear->setLevel(12);
    EXPECT_TRUE(toys->isMaxLevel(1));
    bear->setLevel(13);
    EXPECT_FALSE(toys->isMaxLevel(1)) << "above the maximum is not at it";
    EXPECT_FALSE(toys->isMaxLevel(99));
    // An empty list removes the limits by colour, and the general limit of 10 takes over.
    toys->deserializeMaxLevel(Json::Value());
    bear->setLevel(10);
    EXPECT_TRUE(toys->isMaxLevel(1)) << "\"TOY_MAX_LEVEL\" without an entry";
}

TEST_F(ToyMgrTest, CollectionPointsAreEarnedOnceAndNeverLowered) {
    // The call returns the points of the asked level alone, 30 for level 3. The total of 40 read
    // below also includes the 10 of level 1.
    EXPECT_EQ(toys->checkGetCollectionPoint(kBear, 3, true), 30);
    EXPECT_EQ(toys->checkGetCollectionPoint(kBear, 3, true), 0);
    EXPECT_EQ(toys->getEarnedCollectedPointLevel(kBear), 3);
    EXPECT_EQ(toys->getEarnedCollectedPoint(kBear), 40);
    EXPECT_EQ(toys->checkGetCollectionPoint(kBear, 5, false), 50);
    EXPECT_EQ(toys->getEarnedCollectedPointLevel(kBear), 3) << "asked, not recorded";
    EXPECT_EQ(toys->checkGetCollectionPoint(kBear, 2, true), 0) << "no points at level 2";
    // The update only raises the level: 5 is stored, and the later 1 is ignored.
    toys->updateEarnedCollectedPointLevel(kBear, 5);
    toys->updateEarnedCollectedPointLevel(kBear, 1);
    EXPECT_EQ(toys->getEarnedCollectedPointLevel(kBear), 5);
    EXPECT_EQ(toys->checkGetCollectionPoint(99, 1, true), 0);

    // Unlike the update, this replaces what was recorded: the bear drops from 5 to 1. An id
    // without a toy record stays at 0. Of the total of 10, all comes from the bear's level 1, as
    // the cat's level 2 adds nothing.
    toys->setEarnedCollectedPointLevel(json(R"([{"toy_id": 11, "toy_level": 1}, {"toy_id": 11, "toy_level": 5},
                                                {"toy_id": 99, "toy_level": 5}, {"toy_id": 12, "toy_level": 2}])"));
    EXPECT_EQ(toys->getEarnedCollectedPointLevel(kBear), 1) << "the first element of an id";
    EXPECT_EQ(toys->getEarnedCollectedPointLevel(99), 0);
    EXPECT_EQ(toys->getEarnedCollectedPointLevel(kCat), 2);
    EXPECT_EQ(toys->getTotalEarnedCollectedPoint(), 10);

    add(1, kBear, 3);
    // The levels are rebuilt from the toys owned now. Only a bear at level 3 is registered, so the
    // cat goes back to 0 and the total is 10 + 30 = 40.
    toys->initEarnedCollectedPointLevel();
    EXPECT_EQ(toys->getEarnedCollectedPointLevel(kCat), 0);
    EXPECT_EQ(toys->getTotalEarnedCollectedPoint(), 40);
}

TEST_F(ToyMgrTest, ClearingKeepsTheOwnTownCopy) {
    add(1);
    add(2);
    toys->copyMyTownToy();
    // With another user's id set, the later copy is refused, so the two toys copied before
    // clearAll remain.
    EnvMgr::instance()->setUserId(2002);  // visiting
    toys->clearAll();
    add(3);
    toys->copyMyTownToy();
    EXPECT_EQ(toys->getToyCount(), 1);
    EXPECT_EQ(toys->getMyTownToyCount(), 2) << "no copy while visiting";
    EXPECT_NE(toys->getMyTownToyFromClientActionId(2), nullptr);
    EXPECT_EQ(toys->getMyTownToyFromIndex(2), nullptr);
    EXPECT_TRUE(engineLogContains("TRAINPLAY OFF"));
}

TEST_F(ToyMgrTest, TrainPlayTurnsOnAtThe16thTickAndOff121TicksLater) {
    toys->startTrainPlayCheck();
    stepSeconds(20.0);
    EXPECT_FALSE(toys->isTrainPlayMode()) << "the check is not enabled";
    toys->enableTrainPlayCheck(true);
    // The check ticks once a second, and the extra half second keeps each reading clear of a tick.
    // After 15.5 seconds 15 ticks have passed and the 16th turns the mode on; at 136.5 seconds it
    // still holds, and the 137th tick turns it off.
    stepSeconds(15.5);
    EXPECT_FALSE(toys->isTrainPlayMode());
    stepSeconds(1.0);
    EXPECT_TRUE(toys->isTrainPlayMode());
    EXPECT_TRUE(engineLogContains("TRAINPLAY ON"));
    stepSeconds(120.0);
    EXPECT_TRUE(toys->isTrainPlayMode());
    stepSeconds(1.0);
    EXPECT_FALSE(toys->isTrainPlayMode());
    // The registry is a shared instance, so the test stops the check it started.
    toys->stopTrainPlayCheck();
}

}  // namespace
