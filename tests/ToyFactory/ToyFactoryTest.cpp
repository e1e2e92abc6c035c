// The toy factory on a town on the stepped clock, read from its packaged layout: its slots as the home
// gives them, the finish-now price and payment, the placement a building may refuse, the timelines, the
// delayed toy-ball steps after the factory left the map, the slot picture and the sale.
#include <gtest/gtest.h>

#include <string>

#include "Data/TbToy.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyFactory/ToyFactoryToyPicture.h"
#include "TownObject/MapObjectToyball.h"
#include "UI/CommonFinishPopup.h"
#include "UI/MsgBox.h"
#include "engine/sprites/Scale9Sprite.h"
#include "tests/ToyFactory/ToyFactoryFixture.h"
#include "tests/support/MissionProgress.h"
#include "tests/support/NodeReads.h"

namespace toyfactory_test {
namespace {

// Reads through two possible nulls, a missing manager and a manager with nothing running, and
// turns both into an empty string. Building a std::string straight from a null char pointer would
// be undefined behaviour.
std::string runningOf(engine::AnimationManager* manager) {
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
}

// Slots count from 0 and the layout's member names from 1, so slot 0 reads "toy_ball_01" and slot
// 3 "toy_ball_04". The manager is taken from the ball node's user object. A member that is absent
// or of another class ends in null, which callers have to check.
engine::AnimationManager* toyballManager(ToyFactory* factory, int slot) {
    const std::string member = "toy_ball_0" + std::to_string(slot + 1);
    auto* node = dynamic_cast<MapObjectToyball*>(factory->getHeldMember(member));
    return node ? dynamic_cast<engine::AnimationManager*>(node->getUserObject()) : nullptr;
}

// Adds nothing to the fixture; it gives the tests below their own suite name. GoogleTest builds a
// new instance for each test, so no member state carries over from one to the next.
class ToyFactoryTest : public ToyFactoryFixture {};

// Walks all kSlots balls although the factory holds no toy, so the nodes and their five timelines
// have to come from the layout and not from making a toy.
TEST_F(ToyFactoryTest, ThePackagedLayoutBindsFourToyBallsWithTheirTimelines) {
    ToyFactory* factory = place();
    ASSERT_NE(factory, nullptr);
    for (int slot = 0; slot < ToyFactory::kSlots; ++slot) {
        SCOPED_TRACE(slot);
        engine::AnimationManager* manager = toyballManager(factory, slot);
        ASSERT_NE(manager, nullptr);
        for (const char* name : {"start", "work", "done_change", "done", "new_slot"})
            EXPECT_GT(manager->getSequenceDuration(name), 0.0) << name;
    }
    // With no toy the factory's own timeline is the step name without a suffix; the tests further
    // down see "_work" and "_done " added to it.
    EXPECT_EQ(runningOf(factory->getAnimationManager()), "step_01") << "an empty factory keeps the bare name";
}

// The price is the full 100 gems scaled by the share of the 600 s still to run, rounded up: after
// 150 s 450/600 gives 75, and after 599 s 1/600 gives 0.17, charged as 1. Time before the start is
// held at the full price and time past the end at 0, so the result stays between 0 and 100.
TEST_F(ToyFactoryTest, TheFinishPriceFallsWithTheShareOfTheMakeTimePassed) {
    const struct {
        const char* name;
        int64_t elapsed;
        int cost;
    } cases[] = {
        {"right at the start", 0, 100}, {"a quarter in", 150, 75},      {"one second left", 599, 1},
        {"a clock behind the start", -50, 100}, {"past the end", 700, 0},
    };
    // No factory is needed here: the price depends on the toy's item, its start time and the
    // moment passed in, so the cases move that moment and leave the game clock alone.
    MapToy toy;
    toy.setItemId(kBearBall);
    toy.setStartTime(kNow);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToyFactory::toyFinishCost(toy, kNow + c.elapsed), c.cost);
    }
}

TEST_F(ToyFactoryTest, FinishingAtOnceTakesExactlyThePriceAndOneGemShortChangesNothing) {
    // The toy began 150 s ago, which leaves 450 of its 600 s and makes the price 75 gems.
    ToyFactory* factory = place(list({slot(0, "REGISTERED", 41, 150)}));
    ASSERT_NE(factory, nullptr);
    MapToy* toy = factory->getMakingToy(0);
    const int64_t endTime = toy->getEndTime();

    // 74 gems are one short. The balance has to be checked before anything is written, since
    // status, end time, gems and request queue are all expected to be as they were.
    setGems(74);
    factory->doToyComplete(0);
    EXPECT_EQ(toy->getEndTime(), endTime) << "an unpaid finish leaves the end time";
    EXPECT_EQ(toy->getStatus(), ObjectItem::REGISTERED);
    EXPECT_EQ(gems(), 74);
    EXPECT_TRUE(sentToys("tb_map_toy_finish_cost").empty());

    // The exact price is enough and leaves 0. Paying also pulls the end time from 450 s ahead back
    // to the present, so that status and end time agree that the toy is done.
    setGems(75);
    factory->doToyComplete(0);
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(toy->getStatus(), ObjectItem::FINISHED);
    EXPECT_EQ(toy->getEndTime(), kNow);
    const std::vector<Json::Value> sent = sentToys("tb_map_toy_finish_cost");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["finish_gem"].asInt(), 75);
    // Two ids travel in the request: 41 names the toy in the slot, kFactoryId the building that
    // holds it.
    EXPECT_EQ(sent[0]["map_toy_client_action_id"].asInt64(), 41);
    EXPECT_EQ(sent[0]["map_object_client_action_id"].asInt64(), kFactoryId);
    factory->doToyComplete(0);
    EXPECT_EQ(sentToys("tb_map_toy_finish_cost").size(), 1u) << "a done slot is not paid twice";
}

TEST_F(ToyFactoryTest, SlotsReadFromTheHomeShowTheirBalloonsAndAnUnknownStatusStillEnds) {
    // The third slot carries a status the code does not know and a start 700 s ago, 100 s past the
    // 600 s make time, so its end can be judged by time alone.
    ToyFactory* factory = place(list({slot(0, "FINISHED", 41), slot(1, "OPENED", 42), slot(2, "LOST", 43, 700)}), 3);
    ASSERT_NE(factory, nullptr);
    EXPECT_NE(factory->getOpenBalloonPos(0), engine::Vec2::ZERO) << "a finished slot has its balloon";
    EXPECT_EQ(factory->getOpenBalloonPos(1), engine::Vec2::ZERO) << "an opened one has none";
    MapToy* lost = factory->getMakingToy(2);
    EXPECT_TRUE(lost->isCompleted()) << "an unknown status with a toy ends at its end time";
    EXPECT_EQ(lost->getStatus(), ObjectItem::FINISHED);
    // Finished, opened and timed-out slots all count as completed here, so one finished toy among
    // them does not hold the factory back.
    EXPECT_TRUE(factory->isAllItemsCompleted());
    EXPECT_TRUE(factory->existFinished());

    // The ids 4 and -1 lie just outside each end of the range. Both entries are finished toys, so
    // the factory would not be empty if either had been taken in.
    Json::Value skipped = list({slot(4, "FINISHED", 44), slot(-1, "FINISHED", 45)});
    ToyFactory* other = place(skipped);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isEmpty()) << "slot ids outside 0 to 3 are skipped";
}

TEST_F(ToyFactoryTest, ATimelinePerStateAndAnAllDoneFactoryStopsItsStep) {
    ToyFactory* factory = place();
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(factory->makeToy(bearBall(), true));
    // The factory and the ball run separate timelines: the factory goes straight to its working
    // one, while the ball first plays "start" and has moved on to "work" a second later.
    EXPECT_EQ(runningOf(factory->getAnimationManager()), "step_01_work");
    EXPECT_EQ(runningOf(toyballManager(factory, 0)), "start");
    EXPECT_EQ(factory->getMakingToy(0)->getStatus(), ObjectItem::REGISTERED) << "start moves it on at once";
    stepSeconds(1.0);
    EXPECT_EQ(runningOf(toyballManager(factory, 0)), "work");
    // The manager is tested first, so the held member is dereferenced only where the ball's node
    // was found.
    EXPECT_FALSE(toyballManager(factory, 1) && factory->getHeldMember("toy_ball_02")->isVisible())
        << "an empty slot's ball is hidden";

    // Moving the game clock to the end time does not change the slot by itself; frames have to run
    // before the factory notices, so the clock is set first and then stepped.
    EnvMgr::instance()->setCurrentTime(kNow + 600);
    stepSeconds(1.1);
    EXPECT_EQ(factory->getMakingToy(0)->getStatus(), ObjectItem::FINISHED);
    // Timeline names are compared exactly, so the trailing blank is part of the name. Trimming it
    // in code or layout alone would break the match.
    EXPECT_EQ(runningOf(factory->getAnimationManager()), "step_01_done ") << "the name ends with one blank";
    // By this frame the ball may still be in its changeover or already past it, so both names are
    // accepted; one more second has to settle it on "done".
    EXPECT_TRUE(runningOf(toyballManager(factory, 0)) == "done_change" || runningOf(toyballManager(factory, 0)) == "done");
    stepSeconds(1.0);
    EXPECT_EQ(runningOf(toyballManager(factory, 0)), "done");
}

TEST_F(ToyFactoryTest, AJustStartedSlotWithoutItsToyBallNodeStillMakes) {
    // Built directly from its table row and not through place(), this factory has no ball nodes.
    // The move from just started to REGISTERED must therefore not hang on a ball's timeline, or
    // the toy would stay unfinished for good.
    auto* bare = testkit::makeKind<ToyFactory>(DataMgr::instance()->getTbObject(kFactoryObject));
    ASSERT_NE(bare, nullptr);
    testkit::putOnMap(_stage->getTownMapLayer(), bare);
    bare->setSlotCount(1);
    ASSERT_TRUE(bare->makeToy(bearBall(), true));
    MapToy* toy = bare->getMakingToy(0);
    EXPECT_EQ(toy->getStatus(), ObjectItem::REGISTERED);
    EnvMgr::instance()->setCurrentTime(kNow + 600);
    EXPECT_TRUE(toy->isCompleted());
}

TEST_F(ToyFactoryTest, DelayedToyBallStepsFindTheFactoryGoneAndDoNothing) {
    ToyFactory* factory = place();
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(factory->makeToy(bearBall(), true));
    // The factory leaves the map while the ball's "start" is still running, so the step that would
    // switch it to "work" is pending. From here on the pointer is not used again; the last check
    // looks the factory up by id.
    factory->removeFromMap();
    // The switch to "work" comes within one second in the timeline test, so 1.5 s runs past the
    // moment when the delayed step fires.
    stepSeconds(1.5);
    EXPECT_EQ(_stage->getTownMapLayer()->getMapObject(kFactoryId), nullptr);
}

TEST_F(ToyFactoryTest, AFullFactoryRefusesAThirdToyAndTheMakeCarriesItsBody) {
    ToyFactory* factory = place();
    ASSERT_NE(factory, nullptr);
    // A null item is turned down before a slot is taken: the two makes that follow still find both
    // slots free, and the queue later holds two requests, not three.
    EXPECT_FALSE(factory->makeToy(nullptr, true));
    EXPECT_TRUE(engineLogContains("item is NULL!"));
    ASSERT_TRUE(factory->makeToy(bearBall(), true));
    ASSERT_TRUE(factory->makeToy(bearBall(), true));
    EXPECT_TRUE(factory->isFull());
    EXPECT_FALSE(factory->makeToy(bearBall(), true));
    const std::vector<Json::Value> sent = sentToys("tb_map_toy_make");
    ASSERT_EQ(sent.size(), 2u);
    // The second request is the one read, because its slot id of 1 shows that the next free slot
    // was used; a field left at 0 would go unnoticed in the first.
    EXPECT_EQ(sent[1]["slot_id"].asInt(), 1);
    EXPECT_EQ(sent[1]["toy_id"].asInt(), kBear);
    // The id sent must be the one the slot keeps, since later requests name the toy by it.
    EXPECT_EQ(sent[1]["client_action_id"].asInt64(), factory->getMakingToy(1)->getClientActionId());
    EXPECT_EQ(sent[1]["map_object_client_action_id"].asInt64(), kFactoryId);
    EXPECT_EQ(sent[1]["start_time"].asInt64(), kNow);
    EXPECT_EQ(factory->getMakingToy(1)->getEndTime(), kNow + 600);
}

TEST_F(ToyFactoryTest, APlacementTheBuildingRefusesKeepsTheSlotAndSendsNothing) {
    ToyFactory* factory = place(list({slot(0, "OPENED", 41)}));
    Showcase* full = showcase(0, 700);
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(full, nullptr);
    // This counter holds the next id to be handed out. A refused placement must not use one up, so
    // it is compared after the refusal and again after the success.
    const long counter = EnvMgr::instance()->getClientActionId();
    // The showcase has room for 0 toys. Its answer has to come before the slot is emptied, an id
    // drawn or a request queued; otherwise the toy would be gone from the slot without standing
    // anywhere.
    EXPECT_FALSE(factory->sendToyGather(0, full));
    EXPECT_TRUE(factory->getMakingToy(0)->holdsToy());
    EXPECT_EQ(EnvMgr::instance()->getClientActionId(), counter);
    EXPECT_TRUE(sentToys("tb_map_toy_gather").empty());
    EXPECT_TRUE(full->getToys().empty());

    // With room for 2 the same toy goes through: the slot is cleared, the placed toy takes the id
    // the counter held, and the counter moves on by one.
    Showcase* room = showcase(2, 701);
    ASSERT_TRUE(factory->gatherToy(0, room));
    EXPECT_FALSE(factory->getMakingToy(0)->holdsToy());
    ASSERT_EQ(room->getToys().size(), 1u);
    EXPECT_EQ(room->getToys()[0]->getClientActionId(), counter);
    EXPECT_EQ(EnvMgr::instance()->getClientActionId(), counter + 1);
    const std::vector<Json::Value> sent = sentToys("tb_map_toy_gather");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["map_toy_client_action_id"].asInt64(), 41);
    EXPECT_EQ(sent[0]["to_map_object_client_action_id"].asInt64(), 701);
    // The body names the slot's toy, 41, while the attachment carries the id of the newly placed
    // one. Reading back() relies on the gather being the last request queued.
    EXPECT_EQ(Comm::viewQueues().requests.back().action["attachment"]["attachToyClientActionId"].asInt64(), counter);

    EXPECT_FALSE(factory->gatherToy(0, nullptr));
}

TEST_F(ToyFactoryTest, TheToyRoadFromBallToShowcaseSendsEachStepInOrder) {
    ToyFactory* factory = place();
    Showcase* target = showcase(2, 701);
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(target, nullptr);
    // No time has passed since the make, so finishing costs the full 100 gems and the balance
    // drops to 0.
    setGems(100);
    ASSERT_TRUE(factory->makeToy(bearBall(), true));
    const int64_t slotToy = factory->getMakingToy(0)->getClientActionId();
    factory->doToyComplete(0);
    EXPECT_EQ(gems(), 0);
    ASSERT_TRUE(factory->openToy(0));
    // Read after opening and before gathering, this is the id the placed toy will receive; read
    // any later it would already have moved on.
    const long newToy = EnvMgr::instance()->getClientActionId();
    const TbToy* bear = DataMgr::instance()->getTbToy(kBear);
    ASSERT_NE(bear, nullptr);
    // The mission is watched before its progress is first read, and the gather is judged by the
    // difference, so progress from earlier does not matter.
    testkit::watchMission(MissionInfo::COLLECT_TOY_GRADE_COUNT, bear->getGradeName());
    const auto gradeMissions = [bear] {
        return testkit::missionProgress(MissionInfo::COLLECT_TOY_GRADE_COUNT, bear->getGradeName());
    };
    const int gradeBefore = gradeMissions();
    ASSERT_TRUE(factory->gatherToy(0, target));
    EXPECT_TRUE(factory->isEmpty());
    EXPECT_EQ(gradeMissions(), gradeBefore + 1) << "the collected toy reaches the grade missions";

    std::vector<std::string> names;
    // The queue also holds requests of other kinds, so names are filtered by the "tb_map_toy_"
    // prefix and compared as one ordered list at the end. That list also proves that the branches
    // in the loop were reached.
    for (const _INPUT_DATA& entry : Comm::viewQueues().requests) {
        const std::string name = entry.action["name"].asString();
        if (name.rfind("tb_map_toy_", 0) == 0) names.push_back(name);
        // The entry is const, so looking up a missing key yields a null value and adds nothing.
        // Requests without a toy list pass through harmlessly.
        const Json::Value& record = entry.action["data"]["map_toy_list"][0];
        if (name == "tb_map_toy_make") {
            EXPECT_EQ(record["client_action_id"].asInt64(), slotToy);
        }
        if (name == "tb_map_toy_finish_cost" || name == "tb_map_toy_gather") {
            EXPECT_EQ(record["map_toy_client_action_id"].asInt64(), slotToy);
        }
        if (name == "tb_map_toy_open") {
            EXPECT_EQ(entry.action["attachment"]["attachClientActionId"].asInt64(), kFactoryId);
        }
        if (name == "tb_map_toy_gather") {
            EXPECT_EQ(entry.action["attachment"]["attachToyClientActionId"].asInt64(), newToy);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"tb_map_toy_make", "tb_map_toy_finish_cost", "tb_map_toy_open",
                                               "tb_map_toy_gather"}));
    ASSERT_EQ(target->getToys().size(), 1u);
    EXPECT_EQ(target->getToys()[0]->getId(), kBear);
}

TEST_F(ToyFactoryTest, OpeningAndSellingFollowTheSlotsState) {
    ToyFactory* factory = place(list({slot(0, "REGISTERED", 41), slot(1, "FINISHED", 42)}));
    ASSERT_NE(factory, nullptr);
    EXPECT_FALSE(factory->openToy(0)) << "a making toy is not opened";
    EXPECT_TRUE(sentToys("tb_map_toy_open").empty());
    ASSERT_TRUE(factory->openToy(1));
    EXPECT_TRUE(factory->getMakingToy(1)->isOpened());
    const std::vector<Json::Value> opened = sentToys("tb_map_toy_open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["map_toy_client_action_id"].asInt64(), 42);
    // The answer to the open request is matched by the toy's client action id, 42, not by slot
    // number, and sets the "new" mark on that toy.
    factory->setToyOpenData(42, true);
    EXPECT_TRUE(factory->getMakingToy(1)->isNewToy());

    factory->doToySell(1);
    EXPECT_FALSE(factory->getMakingToy(1)->holdsToy());
    EXPECT_EQ(sentToys("tb_map_toy_sell").size(), 1u);

    DataMgr::instance()->setTbToy(testkit::json(R"([{"toy_id": 11, "toy_resource_code": "bear",
        "link_item_id": 501, "is_sellable": false}])"));
    factory->doToySell(0);
    EXPECT_TRUE(factory->getMakingToy(0)->holdsToy()) << "a toy that may not be sold stays";
    EXPECT_EQ(sentToys("tb_map_toy_sell").size(), 1u);
}

TEST_F(ToyFactoryTest, ASlotTapOpensWhatTheSlotsStateCallsForAndNothingAway) {
    // One slot for each state a tap can meet. The making and opened slots are tapped first, as
    // both merely show a popup; the finished one comes last because its tap changes the slot's
    // state.
    ToyFactory* factory = place(list({slot(0, "REGISTERED", 41), slot(1, "FINISHED", 42), slot(2, "OPENED", 43)}), 3);
    ASSERT_NE(factory, nullptr);
    factory->onToyPicture(0);
    EXPECT_NE(dynamic_cast<CommonFinishPopup*>(_stage->getChildByTag(StageTag::kCommonFinish)), nullptr)
        << "a making slot offers to finish now";
    factory->onToyPicture(2);
    EXPECT_NE(_stage->getChildByTag(29), nullptr) << "an opened toy shows its result popup";
    factory->onToyPicture(1);
    EXPECT_TRUE(factory->getMakingToy(1)->isOpened());
    EXPECT_EQ(sentToys("tb_map_toy_open").size(), 1u);

    ToyFactory* visited = place(list({slot(0, "FINISHED", 44)}));
    ASSERT_NE(visited, nullptr);
    // A user id that differs from the login id makes this somebody else's town. It is changed
    // after the factory is placed, so the tap is the first thing to see the difference.
    EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId() + 1);
    visited->onToyPicture(0);
    EXPECT_FALSE(visited->getMakingToy(0)->isOpened()) << "a tap in another town does nothing";
    factory->onToyPicture(-1);
    factory->onToyPicture(4);
}

TEST_F(ToyFactoryTest, ThePictureShowsTheOccupiedSlotsInOrderOverTheFactoryAndAGaugeOfNoTimeIsFull) {
    // Slots 0 and 2 stay empty so that slot number and icon position differ: position 0 gives slot
    // 1, position 1 gives slot 3, and position 2 finds nothing and gives -1.
    ToyFactory* factory = place(list({slot(1, "REGISTERED", 41, 570), slot(3, "FINISHED", 42)}), 4);
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->getSlotByIdx(0), 1);
    EXPECT_EQ(factory->getSlotByIdx(1), 3) << "icon 2 acts on the second occupied slot";
    EXPECT_EQ(factory->getSlotByIdx(2), -1);
    factory->showToyPicture();
    ToyFactoryToyPicture* picture = testkit::lastChildOf<ToyFactoryToyPicture>(_stage);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    auto* gauge = dynamic_cast<engine::Scale9Sprite*>(picture->getHeldMember("time_gauge1"));
    ASSERT_NE(gauge, nullptr);
    const float full = 40.f;
    // The two insets are the narrowest the gauge gets, so progress fills only the width above
    // them. At 570 of 600 s the share is 0.95 of the span between that minimum and 40.
    const float minimum = gauge->getInsetLeft() + gauge->getInsetRight();
    EXPECT_NEAR(gauge->getContentSize().width, minimum + (full - minimum) * 0.95f, 0.5f) << "30 s of 600 s left";
    EXPECT_FALSE(picture->getHeldMember("node_time2")->isVisible());
    EXPECT_TRUE(picture->getHeldMember("node_arrow2")->isVisible());
    EXPECT_TRUE(picture->getHeldMember("node_openeff2")->isVisible());

    // Shown again after the map moved, it stands over the factory before any frame has run.
    TownMapLayer* map = _stage->getTownMapLayer();
    ASSERT_NE(factory->getUiPosNode(), nullptr);
    // Worked out anew at each call, because the map is moved between the two comparisons; a stored
    // position would be out of date.
    const auto over = [&] { return map->convertMapPosToLayerPos(factory->getPosition() + factory->getUiPosNode()->getPosition()); };
    EXPECT_EQ(picture->getPosition(), over());
    factory->hideToyPicture();
    map->getMapNode()->setPosition(map->getMapNode()->getPosition() + engine::Vec2(120.f, -80.f));
    factory->showToyPicture();
    EXPECT_EQ(picture->getPosition(), over());

    // A make time of 0 would make the share passed a division by zero. refreshTime() reads the
    // replaced row, and the gauge has to end at its full width.
    DataMgr::instance()->setTbItem(testkit::json(R"([{"item_id": 501, "make_time": 0, "make_flash_gem": 100}])"));
    picture->refreshTime();
    EXPECT_NEAR(gauge->getContentSize().width, full, 0.5f) << "a toy of no make time shows a full gauge";
    EXPECT_FALSE(picture->isSelected(engine::Vec2(-5000.f, -5000.f)));
    EXPECT_EQ(picture->getSelectedIcon(), 0);
}

TEST_F(ToyFactoryTest, AResourceCodeBeyondLettersDigitsAndUnderscoreNamesNoPicture) {
    // The code becomes part of a picture's file name, so anything that could change the path or
    // act as a format is refused: dots and slash, a hyphen, a percent sign and the empty code all
    // give an empty name.
    const struct {
        const char* code;
        bool names;
    } cases[] = {{"bear", true}, {"bear_02", true}, {"../bear", false}, {"bear-x", false}, {"%s", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The code is pasted into the JSON text unescaped, so a new case must not contain a quote
        // or a backslash.
        DataMgr::instance()->setTbToy(
            testkit::json((std::string(R"([{"toy_id": 11, "toy_resource_code": ")") + c.code + "\"}]").c_str()));
        EXPECT_EQ(!ToyFactory::toyballIcon(DataMgr::instance()->getTbToy(kBear)).empty(), c.names);
    }
}

TEST_F(ToyFactoryTest, TheUpgradeCompletesAtOnceWithBothRequests) {
    // Level 2 lists an upgrade time of 3600 s and a price of 100, exactly the coins given below.
    // The time is not waited for: level 2 is reached in the same call, which queues both the start
    // and the finish request and leaves no coins.
    DataMgr::instance()->setTbObjectUpgrade(testkit::json(R"([
        {"object_id": 2001, "object_level": 1, "object_image_step": 1},
        {"object_id": 2001, "object_level": 2, "object_image_step": 2, "upgrade_time": 3600,
         "currency_type_id": 2, "currency_value": 100, "unlock_level": 1}])"));
    InventoryMgr::instance()->setLevel(10);
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 100, 0);
    ToyFactory* factory = place();
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(factory->upgrade(false));
    EXPECT_EQ(factory->getLevel(), 2);
    EXPECT_FALSE(factory->isUpgrading());
    EXPECT_EQ(queued("tb_object_upgrade").size(), 1u);
    EXPECT_EQ(queued("tb_object_upgrade_finish").size(), 1u);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 0);
}

}  // namespace
}  // namespace toyfactory_test
