// The town hall on a real town map: home toys walk at once, a toy put in steps out after the placement
// effect with the camera, its own effect and its collection points; the toy lab's cross takes a toy off the
// map and back only on a change; the touch sound; the gem finish of the construction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/CurrencyType.h"
#include "Data/InventoryMgr.h"
#include "Toy/ToyMgr.h"
#include "UI/SingleEffectLabel.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/label/Label.h"
#include "tests/TownHall/TownHallFixture.h"

namespace town_hall_test {
namespace {

class TownHallTest : public TownHallFixture {
protected:
    // A toy can belong to the hall without being shown. Only its parent tells whether it walks on
    // the map.
    bool onMap(Toy* toy) const { return toy->getParent() == map->getMapNode(); }
    // Counts entries in the child list, because a parent check would look the same for a toy added
    // twice.
    int timesOnMap(Toy* toy) const {
        int count = 0;
        for (engine::Node* child : map->getMapNode()->getChildren()) count += child == toy;
        return count;
    }
    // Matches any part of a log entry, so the file name is enough and the sound id does not
    // matter.
    static bool played(const std::string& file) {
        for (const std::string& call : sounds())
            if (call.find(file) != std::string::npos) return true;
        return false;
    }
    // Returns a copy, which stays as it is when the engine's log is cleared later.
    static std::vector<std::string> sounds() { return engine::SimpleAudioEngine::getInstance()->getCallLog(); }
};

TEST_F(TownHallTest, AHomeToyWalksAtOnceEarningAsTheServerSaid) {
    Toy* toy = add(5001);
    // A start time 500 seconds back differs from the current time, so the check below can tell a
    // kept value from one set anew.
    toy->setAutogenStartTime(kNow - 500);
    ASSERT_TRUE(hall->addToy(toy, false));
    EXPECT_TRUE(onMap(toy)) << "no placement effect to wait for";
    EXPECT_EQ(toy->getAutogenStartTime(), kNow - 500);
    EXPECT_EQ(toy->getBuilding(), hall);
    // Gives a late point effect time to appear before its absence is checked.
    step(60);
    EXPECT_EQ(toy->getCollectPointEffect(), nullptr);
}

TEST_F(TownHallTest, AFullTownHallRefusesAndShowsNothing) {
    // The bear fills the only slot, so the second toy has to be refused even though it asks for
    // the placement effect.
    hall->setSlotCount(1);
    homeToys({{5001, toy_test::kBear}});
    Toy* more = add(5002);
    EXPECT_FALSE(hall->addToy(more, true));
    EXPECT_FALSE(onMap(more));
    EXPECT_EQ(more->getBuilding(), nullptr);
    EXPECT_EQ(more->getAutogenStartTime(), kNow) << "still as it was";
}

// The bear's level 3 earns 30 points the first time; a level already counted earns none.
TEST_F(TownHallTest, APlacedToyStepsOutAfterTheEffectWithItsBurstAndItsPoints) {
    struct Case {
        const char* name;
        int level;
        bool counted;
        const char* points;  // the label over the toy, or null for no point effect
    };
    // The uncounted case has to come first, because both cases share ToyMgr and the second one
    // marks level 3 as counted.
    const Case cases[] = {{"new points", 3, false, "30"}, {"already counted", 3, true, nullptr}};
    int64_t id = 5001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the burst sound of the case before, which would otherwise satisfy the last check
        // of this one.
        engine::SimpleAudioEngine::getInstance()->clearCallLog();
        if (c.counted) ToyMgr::instance()->checkGetCollectionPoint(toy_test::kBear, c.level, true);
        // The id is raised before use, so the cases place toys 5002 and 5003.
        Toy* toy = add(++id, toy_test::kBear, c.level);
        // The clock moves on by 40 seconds, so that earning from now can be told from the start
        // time the toy was made with, kNow.
        EnvMgr::instance()->setCurrentTime(kNow + 40);
        ASSERT_TRUE(hall->addToy(toy, true));
        EXPECT_EQ(toy->getAutogenStartTime(), kNow + 40) << "earns from now";
        EXPECT_FALSE(onMap(toy)) << "waits for the effect";
        stepSeconds(0.85);  // "place_townhall" runs 0.8 s
        ASSERT_TRUE(onMap(toy));
        EXPECT_FALSE(played("toy_map_place.mp3"));
        EXPECT_EQ(toy->getCollectPointEffect(), nullptr) << "not before the toy's own burst";
        // Now 1.2 seconds after the placement: the toy came out at 0.8 and its own burst has had
        // about 0.4 seconds to start.
        stepSeconds(0.35);
        if (c.points) {
            ASSERT_NE(toy->getCollectPointEffect(), nullptr);
            EXPECT_EQ(toy->getCollectPointEffect()->getLabel()->getString(), c.points);
        } else {
            EXPECT_EQ(toy->getCollectPointEffect(), nullptr);
        }
        EXPECT_TRUE(played("toy_map_place.mp3")) << "the toy's own burst";
    }
}

TEST_F(TownHallTest, WithoutTheEffectLayoutAPlacedToyStepsOutAtOnceAndStaysAlive) {
    Toy* toy = add(5001);
    // Layouts are switched off only after the toy has been made, so it is the placement effect
    // that is missing and not the toy.
    useLayouts(false);
    // Taken before the placement and compared at the end. A lower count would mean that the path
    // without an effect released the toy once too often.
    const int held = toy->getReferenceCount();
    ASSERT_TRUE(hall->addToy(toy, true));
    EXPECT_TRUE(onMap(toy)) << "nothing would end a missing effect";
    stepSeconds(0.5);
    EXPECT_TRUE(onMap(toy));
    EXPECT_GE(toy->getReferenceCount(), held);
}

TEST_F(TownHallTest, TheToyLabTakesAToyOffTheMapAndBackOnlyOnAChange) {
    Toy* toy = homeToys({{5001, toy_test::kBear}})[0];
    ASSERT_TRUE(onMap(toy));
    // The check for failed asserts further down should cover only the switches made from here on.
    engine::engineLog().clear();

    hall->setToyCross(toy, true, 0);
    EXPECT_FALSE(onMap(toy));
    EXPECT_TRUE(toy->isInToyLab());
    EXPECT_EQ(toy->getAutogenStartTime(), 0);
    // The toy is already in the lab, so repeating the call must leave it off the map.
    hall->setToyCross(toy, true, 0);
    EXPECT_FALSE(onMap(toy));

    hall->setToyCross(toy, false, kNow + 9);
    EXPECT_EQ(timesOnMap(toy), 1);
    EXPECT_EQ(toy->getAutogenStartTime(), kNow + 9);
    // The toy is already out, so the later time kNow + 20 is ignored and the start time stays at
    // kNow + 9.
    hall->setToyCross(toy, false, kNow + 20);
    EXPECT_EQ(timesOnMap(toy), 1) << "added once";
    EXPECT_EQ(toy->getAutogenStartTime(), kNow + 9) << "unchanged";
    EXPECT_FALSE(engineLogContains("Assert failed"));

    // A null toy is ignored and the toy on the map stays there. The cast gives the null its
    // pointer type.
    hall->setToyCross(static_cast<Toy*>(nullptr), true, 0);
    EXPECT_TRUE(onMap(toy));
}

TEST_F(TownHallTest, RemovingAToyTakesItOffTheMapAndOutOfTheList) {
    std::vector<Toy*> toys = homeToys({{5001, toy_test::kBear}, {5002, toy_test::kCat}});
    hall->removeToy(toys[0]);
    EXPECT_FALSE(onMap(toys[0]));
    EXPECT_EQ(toys[0]->getAutogenStartTime(), 0);
    ASSERT_EQ(hall->getToys().size(), 1u);
    EXPECT_EQ(hall->getToys()[0], toys[1]);
    // Removal works by id as well as by pointer. The second toy goes this way and leaves the list
    // empty.
    hall->removeToy(5002L);
    EXPECT_TRUE(hall->isEmpty());
}

TEST_F(TownHallTest, EmptyOrNotItSoundsTheSame) {
    for (bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "filled" : "empty");
        if (filled) homeToys({{5001, toy_test::kBear}});
        // Cleared after the toys are in, so that exactly one entry can be expected from the touch.
        engine::SimpleAudioEngine::getInstance()->clearCallLog();
        hall->playTouchSound();
        ASSERT_EQ(sounds().size(), 1u);
        // Searching backwards from position 0 can match only at the very start, so this tests a
        // prefix and leaves the rest of the entry open.
        EXPECT_EQ(sounds()[0].rfind("playEffect(town_hall_touch.mp3", 0), 0u) << sounds()[0];
    }
}

TEST_F(TownHallTest, TheGemFinishPaysExactlyWhatIsHeldAndRefusesBelowOneOrShort) {
    struct Case {
        const char* name;
        int held;
        int price;
        int gemsAfter;
        bool paid;
        const char* message;  // the shortage box, or null
    };
    // 12 held at a price of 12 leaves 0 and finishes. 11 held falls 12 - 11 = 1 short and opens
    // the box. Prices of 0 and -5 are turned down before any payment, without a box.
    const Case cases[] = {{"exactly held", 12, 12, 0, true, nullptr},
                          {"one short", 11, 12, 11, false, "1 gems short."},
                          {"zero", 12, 0, 12, false, nullptr},
                          {"negative", 12, -5, 12, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own building, because a paid finish ends the construction for good.
        TownHall* building = testkit::makeKind<TownHall>(DataMgr::instance()->getTbObject(toy_test::kHallObject));
        Json::Value record = testkit::placedAt(701, 10, 90);
        record["is_open"] = false;
        // The opening lies an hour ahead, so the building is under construction and time alone
        // cannot finish it during the test.
        record["openable_time"] = static_cast<Json::Int64>(kNow + 3600);
        record["opened_time"] = 0;
        building->deserialize(record);
        testkit::putOnMap(map, building);
        building->setTilePos(10, 90);
        ASSERT_FALSE(building->isConstructionDone());
        setGems(c.held);
        engine::engineLog().clear();
        building->openFinishCost(c.price);
        EXPECT_EQ(gems(), c.gemsAfter);
        EXPECT_EQ(building->isConstructionDone(), c.paid);
        MsgBox* box = messageBox();
        EXPECT_EQ(box != nullptr, c.message != nullptr);
        if (box && c.message) {
            EXPECT_EQ(box->getMessage(), c.message);
        }
        // A box left open would be found by the next case, which may expect none.
        if (box) box->removeFromParent();
        // The failed check is logged for prices below 1 and for no others. Being short of gems is
        // an ordinary outcome and logs nothing here.
        EXPECT_EQ(failedCheck("gem is invalid"), c.price < 1);
        // Frees tile (10, 90) for the next case's building.
        building->removeFromParent();
    }
}

}  // namespace
}  // namespace town_hall_test
