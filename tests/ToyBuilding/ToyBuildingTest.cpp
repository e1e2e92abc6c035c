// The toy-holding building base on a real town map: its toy list and sort order, the in-lab state, moves
// between buildings with their server action, the guide-arrow taps, the placement effect, the touch sound,
// its hit test and what it ignores in a friend's town.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Frame/EnvMgr.h"
#include "ToyFactory/ToyFactory.h"
#include "UI/GuideArrow.h"
#include "UI/SingleEffect.h"
#include "engine/actions/ActionInstant.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/ToyBuilding/ToyBuildingFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace toy_building_test {
namespace {

// These tests call a toy building's methods directly on a town map and read back its toy list, its
// guide arrow and what it sends out. A move runs through several of them: a toy enters its source
// with addToy(), showGuideArrow() stores that source and the toy's id in the target building, and
// a tap on the target carries out the move, which queues a server action. Outside effects are read
// from the queued actions, the analytics recorder and the audio log. The recorder and the audio
// log are cleared just before they are counted. Buildings in one test are told apart by client
// action ids such as 900 and 901.
class ToyBuildingTest : public ToyBuildingFixture {
protected:
    // Gives the ids in list order, so one comparison checks both which toys are held and how they
    // are sorted.
    static std::vector<long> idsOf(const ToyBuilding* building) {
        std::vector<long> ids;
        for (Toy* held : building->getToys()) ids.push_back(static_cast<long>(held->getClientActionId()));
        return ids;
    }
    // Null when no child carries the tag, which is the state before the first arrow is shown.
    static GuideArrow* arrowOf(ToyBuilding* building) {
        return dynamic_cast<GuideArrow*>(building->getChildByTag(StageTown::kGuideArrowTag));
    }
    static std::vector<std::string> sounds() { return engine::SimpleAudioEngine::getInstance()->getCallLog(); }
};

TEST_F(ToyBuildingTest, AToyJoinsOnceWhileThereIsRoomAndNamesItsBuilding) {
    TestShowcase* building = showcase(2, 900);
    Toy* first = toy(5001);
    Toy* second = toy(5002);
    Toy* third = toy(5003);
    ASSERT_NE(third, nullptr);

    // Emptied first, so the failed check looked for below has to come from adding null.
    engine::engineLog().clear();
    EXPECT_FALSE(building->addToy(nullptr, true));
    EXPECT_TRUE(failedCheck("toy is NULL."));
    EXPECT_TRUE(building->isEmpty());

    EXPECT_TRUE(building->addToy(first, true));
    EXPECT_EQ(first->getBuilding(), building);
    // One of the two slots is still free here, so the refusal comes from the toy being listed
    // already and not from a lack of room.
    EXPECT_FALSE(building->addToy(first, true)) << "held already";
    EXPECT_EQ(idsOf(building), (std::vector<long>{5001}));
    EXPECT_TRUE(building->addToy(second, false));
    EXPECT_TRUE(building->isFull());
    EXPECT_FALSE(building->addToy(third, true)) << "full";
    // A refused toy must not point at a building that does not hold it.
    EXPECT_EQ(third->getBuilding(), nullptr);
    EXPECT_EQ(idsOf(building), (std::vector<long>{5001, 5002}));

    EXPECT_EQ(building->getToy(0), first);
    EXPECT_EQ(building->getToy(1), second);
    // Valid indexes are 0 and 1 here; one below and one past the end both give null.
    EXPECT_EQ(building->getToy(-1), nullptr);
    EXPECT_EQ(building->getToy(2), nullptr);

    TestShowcase* none = showcase(0, 901, kColumn + 4, kRow);
    EXPECT_TRUE(none->isFull()) << "no slots: always full";
    EXPECT_FALSE(none->addToy(third, true));
}

TEST_F(ToyBuildingTest, TheListKeepsArrivalOrderUntilASortTypeIsSetThenSortsEachArrival) {
    TestShowcase* building = showcase(5, 900);
    // The levels arrive as 2, 7, 4, which differs from the sorted order 7, 4, 2, so the two orders
    // cannot be mistaken for each other.
    for (const auto& [id, level] : std::vector<std::pair<long, int>>{{5001, 2}, {5002, 7}, {5003, 4}})
        ASSERT_TRUE(building->addToy(toy(id, level), true));
    EXPECT_EQ(building->getSortType(), ToyBuilding::kUnsorted);
    EXPECT_EQ(idsOf(building), (std::vector<long>{5001, 5002, 5003})) << "unsorted: order of arrival";

    building->setSortType(ToyMgr::TOY_SORT_LEVEL);
    EXPECT_EQ(idsOf(building), (std::vector<long>{5002, 5003, 5001})) << "higher levels first";
    // Level 5 belongs between 7 and 4, so the new toy lands second and not at the end.
    ASSERT_TRUE(building->addToy(toy(5004, 5), true));
    EXPECT_EQ(idsOf(building), (std::vector<long>{5002, 5004, 5003, 5001})) << "a new toy takes its level's place";

    // Setting the current type again does not sort: a level changed meanwhile keeps its place.
    building->getToy(3)->setLevel(9);
    // Index 3 was toy 5001, now at level 9. A sort would bring it to the front, so the unchanged
    // order shows that none ran.
    building->setSortType(ToyMgr::TOY_SORT_LEVEL);
    EXPECT_EQ(idsOf(building), (std::vector<long>{5002, 5004, 5003, 5001}));
}

TEST_F(ToyBuildingTest, TheSortButtonGoesPlaceLevelGradeAndRoundAndItsLabelNamesTheOrder) {
    TestShowcase* building = showcase(5, 900);
    struct Case {
        ToyMgr::TOY_SORT_TYPE from;
        ToyMgr::TOY_SORT_TYPE next;
        const char* label;  // of `from`
    };
    // Three types form the round: ascending poll, level, grade, then ascending poll again.
    // Descending poll and unsorted lie outside it, and nextSortType() leaves them as they are.
    for (const Case& c : {Case{ToyMgr::TOY_SORT_POLL_ASC, ToyMgr::TOY_SORT_LEVEL, "PLACE"},
                          Case{ToyMgr::TOY_SORT_LEVEL, ToyMgr::TOY_SORT_GRADE, "LEVEL"},
                          Case{ToyMgr::TOY_SORT_GRADE, ToyMgr::TOY_SORT_POLL_ASC, "RANK"},
                          Case{ToyMgr::TOY_SORT_POLL_DES, ToyMgr::TOY_SORT_POLL_DES, "PLACE"},
                          Case{ToyBuilding::kUnsorted, ToyBuilding::kUnsorted, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.from));
        building->setSortType(c.from);
        building->nextSortType();
        EXPECT_EQ(building->getSortType(), c.next);
        const char* label = ToyBuilding::sortTypeTextKey(c.from);
        // The unsorted type has a null key. Both sides swap null for "(none)", since a std::string
        // cannot be built from a null pointer.
        EXPECT_EQ(std::string(label ? label : "(none)"), std::string(c.label ? c.label : "(none)"));
    }
}

TEST_F(ToyBuildingTest, RemovingStopsTheToysEarningListedOrNotAndAnUnknownIdDoesNothing) {
    TestShowcase* building = showcase(3, 900);
    Toy* held = toy(5001);
    Toy* elsewhere = toy(5002);
    ASSERT_TRUE(building->addToy(held, true));
    held->setAutogenStartTime(1700000000);
    elsewhere->setAutogenStartTime(1700000000);

    // The overload that takes a toy zeroes the start time of whatever toy it is given. The one
    // that takes an id can only reach toys in the list, so 5999 below changes nothing.
    building->removeToy(elsewhere);
    EXPECT_EQ(elsewhere->getAutogenStartTime(), 0) << "not listed, still zeroed";
    EXPECT_EQ(idsOf(building), (std::vector<long>{5001}));

    building->removeToy(5999L);
    EXPECT_EQ(idsOf(building), (std::vector<long>{5001}));
    EXPECT_EQ(held->getAutogenStartTime(), 1700000000);

    building->removeToy(5001L);
    EXPECT_TRUE(building->isEmpty());
    EXPECT_EQ(held->getAutogenStartTime(), 0);
    // A null toy is accepted; the call only has to return.
    building->removeToy(static_cast<Toy*>(nullptr));
}

TEST_F(ToyBuildingTest, TheLabStateChangesOnlyWhenItDiffers) {
    TestShowcase* building = showcase(2, 900);
    Toy* held = toy(5001);
    ASSERT_TRUE(building->addToy(held, true));
    struct Case {
        const char* what;
        bool inLabBefore;
        bool inLab;
        int64_t earningBefore;
        int64_t earningAfter;
    };
    // The earning start follows a real change only. Going in sets it to 0, coming back sets it to
    // the time passed in, 2000, and when the state is already the one asked for, the 1000 stays.
    const Case cases[] = {
        {"into the lab", false, true, 1000, 0},
        {"already in the lab", true, true, 1000, 1000},
        {"back from the lab", true, false, 0, 2000},
        {"never in the lab", false, false, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both values are set directly, so a round does not depend on what the one before left
        // behind.
        held->setInToyLab(c.inLabBefore);
        held->setAutogenStartTime(c.earningBefore);
        building->setToyCross(5001L, c.inLab, 2000);
        EXPECT_EQ(held->isInToyLab(), c.inLab);
        EXPECT_EQ(held->getAutogenStartTime(), c.earningAfter);
    }
    held->setInToyLab(false);
    // The building holds only 5001, so an unknown id must not fall on that toy instead.
    building->setToyCross(5999L, true, 2000);
    EXPECT_FALSE(held->isInToyLab()) << "an id it does not hold";
}

TEST_F(ToyBuildingTest, AMoveGoesOnlyToATargetThatTakesTheToyThenIsSentAndTracked) {
    TestShowcase* from = showcase(3, 900);
    // A single slot: the first move that succeeds fills this building, and the last part of the
    // test relies on that.
    TestShowcase* to = showcase(1, 901, kColumn + 3, kRow + 3);
    Toy* moving = toy(5001, 3);
    ASSERT_TRUE(from->addToy(moving, false));
    moving->setAutogenStartTime(1700000000);
    // Cleared before the moves, so the placement events found later come from them.
    platform::analyticsRecorder().reset();

    // An id the building does not hold ends the move quietly, with neither a server action nor a
    // message, although the target has room.
    from->moveToy(to, 5999);
    EXPECT_TRUE(queued("tb_toy_map_object_move").empty()) << "a toy it does not hold";
    EXPECT_EQ(messageBox(), nullptr);

    // A target of its own kind that refuses: the toy stays, earning as before, and nothing goes out.
    to->refuses = true;
    from->moveToy(to, 5001);
    EXPECT_EQ(idsOf(from), (std::vector<long>{5001}));
    EXPECT_EQ(moving->getBuilding(), from);
    // Removing a toy zeroes its earning start, so the old value shows that the refused toy was not
    // taken out on the way.
    EXPECT_EQ(moving->getAutogenStartTime(), 1700000000);
    EXPECT_TRUE(queued("tb_toy_map_object_move").empty());
    EXPECT_TRUE(platform::analyticsRecorder().eventsNamed("te_toy_place").empty());
    to->refuses = false;

    from->moveToy(to, 5001);
    EXPECT_TRUE(from->isEmpty());
    EXPECT_EQ(idsOf(to), (std::vector<long>{5001}));
    EXPECT_EQ(moving->getBuilding(), to);
    const std::vector<Json::Value> moves = queued("tb_toy_map_object_move");
    ASSERT_EQ(moves.size(), 1u);
    // The server action names the toy and both buildings by client action id, here 5001, 900 and
    // 901.
    const Json::Value& move = moves[0]["data"]["map_object_toy_list"][0];
    EXPECT_EQ(SafeJson::getInt64(move, "toy_client_action_id"), 5001);
    EXPECT_EQ(SafeJson::getInt64(move, "from_map_object_client_action_id"), 900);
    EXPECT_EQ(SafeJson::getInt64(move, "to_map_object_client_action_id"), 901);
    EXPECT_EQ(SafeJson::getInt64(move, "reg_time"), EnvMgr::instance()->getCurrentTime());
    const std::vector<Json::Value> placed = platform::analyticsRecorder().eventsNamed("te_toy_place");
    ASSERT_EQ(placed.size(), 1u);
    const Json::Value& properties = placed[0]["properties"];
    // The analytics event uses the ids of the records instead, kShowcaseId and kToyId, and adds
    // the toy's level.
    EXPECT_EQ(properties["build_id"].asInt(), kShowcaseId);
    EXPECT_EQ(properties["build_place_info"]["toy_id"].asInt(), kToyId);
    EXPECT_EQ(properties["build_place_info"]["toy_level"].asInt(), 3);

    // Now full, and a null target: the message, nothing moves.
    ASSERT_TRUE(from->addToy(toy(5002), false));
    for (ToyBuilding* target : {static_cast<ToyBuilding*>(to), static_cast<ToyBuilding*>(nullptr)}) {
        from->moveToy(target, 5002);
        ASSERT_NE(messageBox(), nullptr);
        EXPECT_EQ(messageBox()->getMessage(), "That building is full");
        // The box is taken away so that the next round has to bring up one of its own.
        messageBox()->removeFromParent();
        EXPECT_EQ(idsOf(from), (std::vector<long>{5002}));
    }
    // The queue was not emptied in between: this is still the one action of the successful move.
    EXPECT_EQ(queued("tb_toy_map_object_move").size(), 1u);
}

TEST_F(ToyBuildingTest, TheArrowIsMadeOnceWithoutAClickOfItsOwnAndHidingForgetsTheTarget) {
    TestShowcase* from = showcase(2, 900);
    TestShowcase* building = showcase(2, 901, kColumn + 3, kRow + 3);
    building->hideGuideArrow();
    EXPECT_EQ(arrowOf(building), nullptr) << "none made to hide";

    building->showGuideArrow(ToyBuildingGuideArrowData(from, 5001));
    GuideArrow* arrow = arrowOf(building);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    // The arrow takes no click itself; the tap goes to the building, whose onTouched() serves the
    // arrow's action.
    EXPECT_FALSE(arrow->isEnabledClick());
    EXPECT_EQ(building->getGuideArrowTarget().building, from);
    EXPECT_EQ(building->getGuideArrowTarget().toyClientActionId, 5001);
    // A target built from a building and a toy id leaves the factory part unset, which is a null
    // factory and slot -1.
    EXPECT_EQ(building->getGuideArrowTarget().factory, nullptr);
    EXPECT_EQ(building->getGuideArrowTarget().slot, -1);

    // Gives hiding something to drop. An action left behind would take the first tap of the next
    // showing, ahead of the move.
    arrow->setSelector(engine::CallFunc::create([] {}));
    building->hideGuideArrow();
    EXPECT_EQ(arrowOf(building), arrow) << "kept for the next time";
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(arrow->getSelector(), nullptr);
    EXPECT_EQ(building->getGuideArrowTarget().building, nullptr);
    EXPECT_EQ(building->getGuideArrowTarget().toyClientActionId, 0);

    building->showGuideArrow(ToyBuildingGuideArrowData(from, 5002));
    EXPECT_EQ(arrowOf(building), arrow);
    EXPECT_TRUE(arrow->isVisible());
    // The second showing reused the hidden arrow and added no other.
    EXPECT_EQ(testkit::childrenOf<GuideArrow>(building).size(), 1u);
}

TEST_F(ToyBuildingTest, ATapServesTheArrowsActionFirstThenTheMoveAndOnlyThenTheBuilding) {
    TestShowcase* from = showcase(2, 900);
    TestShowcase* to = showcase(2, 901, kColumn + 3, kRow + 3);
    ASSERT_TRUE(from->addToy(toy(5001), false));

    // The arrow's own action takes the first tap, once.
    to->showGuideArrow(ToyBuildingGuideArrowData(from, 5001));
    int runs = 0;
    arrowOf(to)->setSelector(engine::CallFunc::create([&runs] { ++runs; }));
    // One tap serves one thing: the arrow's action is used up here, and the stored move is left
    // for the tap after it.
    to->onTouched(nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(from->isEmpty()) << "the move waits for the next tap";
    EXPECT_FALSE(to->inMovable());

    to->onTouched(nullptr);
    EXPECT_TRUE(from->isEmpty());
    EXPECT_EQ(idsOf(to), (std::vector<long>{5001}));
    EXPECT_EQ(to->getGuideArrowTarget().building, nullptr) << "consumed";
    EXPECT_TRUE(arrowOf(to)->isVisible()) << "the arrow stays until the stage hides the arrows";
    EXPECT_FALSE(to->inMovable());

    // With the action and the target both used up, none of the three checks finds anything to
    // serve.
    EXPECT_FALSE(to->checkGuideArrow());
    EXPECT_FALSE(to->checkToyLocate());
    EXPECT_FALSE(to->checkToyMove());
}

TEST_F(ToyBuildingTest, ATargetNamingAFactoryAndABuildingOnlyPlacesTheFactorysToy) {
    TestShowcase* from = showcase(2, 900);
    TestShowcase* to = showcase(2, 901, kColumn + 3, kRow + 3);
    ToyFactory* factory = placed<ToyFactory>(kShowcaseId, 1, 906, kColumn - 3, kRow - 3);
    ASSERT_TRUE(from->addToy(toy(5001), false));
    // The constructor fills only the building part, so the factory and its slot are set by hand to
    // get a target that names both.
    ToyBuildingGuideArrowData both(from, 5001);
    both.factory = factory;
    both.slot = 0;
    to->showGuideArrow(both);

    to->onTouched(nullptr);
    // The factory part goes first and takes the tap for itself. Only that part is reset, to null
    // and -1, while the building part stays stored.
    EXPECT_EQ(to->getGuideArrowTarget().factory, nullptr);
    EXPECT_EQ(to->getGuideArrowTarget().slot, -1);
    EXPECT_EQ(idsOf(from), (std::vector<long>{5001})) << "no move on the same tap";
    EXPECT_TRUE(queued("tb_toy_map_object_move").empty());
    EXPECT_EQ(to->getGuideArrowTarget().building, from) << "the move part waits";
}

TEST_F(ToyBuildingTest, InAFriendsTownAToyBuildingTakesNoTouch) {
    TestShowcase* building = showcase(2, 900);
    step();
    // The position is in the parent's space, so the parent has to convert it to the world point
    // the touch carries.
    const engine::Vec2 onIt = building->getParent()->convertToWorldSpace(building->getPosition());
    struct Case {
        const char* what;
        long userId;
        bool taken;
    };
    EnvMgr* env = EnvMgr::instance();
    const long own = env->getLoginId();
    // A town counts as one's own when the user id equals the login id; own + 1 stands for some
    // other player.
    for (const Case& c : {Case{"at home", own, true}, Case{"visiting", own + 1, false}}) {
        SCOPED_TRACE(c.what);
        env->setUserId(c.userId);
        engine::RefPtr<engine::Touch> touch(engine::Touch::create());
        touch->setTouchInfo(0, onIt, onIt);
        EXPECT_EQ(building->quonTouchBegan(touch.get()), c.taken);
        // Ends the touch that was taken, so the building is not left in the middle of one when the
        // visiting round begins.
        if (c.taken) building->quonTouchCancelled(touch.get());
    }
    // EnvMgr is a singleton, so the user id is put back after the visit.
    env->setUserId(own);
}

TEST_F(ToyBuildingTest, TheTouchSoundFollowsWhetherItHoldsToysAndStopsTheOneBefore) {
    // The base's sound (a showcase's follows its colour, the town hall and the toy box have their own).
    ToyBuilding* building = placed<ToyBuilding>(kTownHallId, 2, 900);
    engine::SimpleAudioEngine::getInstance()->clearCallLog();
    building->playTouchSound();
    ASSERT_EQ(sounds().size(), 1u);
    EXPECT_EQ(sounds()[0].rfind("playEffect(test_hall_touch.mp3) -> ", 0), 0u) << sounds()[0];
    // Takes what follows "-> " in the log line; a line ending in "-> 7" would give "7". The later
    // stop call has to name this same effect.
    const std::string first = sounds()[0].substr(sounds()[0].find("-> ") + 3);

    // Holding a toy switches the sound file from test_hall_touch to test_hall_work.
    ASSERT_TRUE(building->addToy(toy(5001), true));
    building->playTouchSound();
    // The first play, the stop of that effect, and the second play.
    ASSERT_EQ(sounds().size(), 3u);
    EXPECT_EQ(sounds()[1], "stopEffect(" + first + ")");
    EXPECT_EQ(sounds()[2].rfind("playEffect(test_hall_work.mp3) -> ", 0), 0u) << sounds()[2];

    // A resource code that is not a plain name names no sound file (the base's rule: the toy box has a
    // sound of its own).
    ToyBuilding* box = placed<ToyBuilding>(kToyBoxId, 2, 902, kColumn - 3, kRow + 3);
    engine::SimpleAudioEngine::getInstance()->clearCallLog();
    box->playTouchSound();
    // Called twice because a stop could only be logged by a second call, once the first had
    // started an effect.
    box->playTouchSound();
    EXPECT_TRUE(sounds().empty());
}

TEST_F(ToyBuildingTest, ThePlacementEffectIsMadeOncePlaysByKindAndReportsItsEnd) {
    struct Case {
        const char* what;
        bool townHall;
        const char* timeline;
    };
    for (const Case& c : {Case{"a showcase", false, "place"}, Case{"a town hall", true, "place_townhall"}}) {
        SCOPED_TRACE(c.what);
        ToyBuilding* building = c.townHall ? static_cast<ToyBuilding*>(placed<TestTownHall>(kTownHallId, 2, 903))
                                           : static_cast<ToyBuilding*>(showcase(2, 904));
        // Refers to the list inside the test subclass, so it stays valid only while the building
        // exists.
        auto& ended = c.townHall ? static_cast<TestTownHall*>(building)->pollEffectsEnded
                                 : static_cast<TestShowcase*>(building)->pollEffectsEnded;
        Toy* placed = toy(5001);
        building->showPollEffect(placed);
        // The second call restarts the effect already there: one child is found below, and the toy
        // is reported once and not twice.
        building->showPollEffect(placed);
        const std::vector<SingleEffect*> effects = testkit::childrenOf<SingleEffect>(building);
        ASSERT_EQ(effects.size(), 1u);
        SingleEffect* effect = effects.back();
        const char* running = effect->getAnimationManager()->getRunningSequenceName();
        EXPECT_STREQ(running ? running : "", c.timeline);
        EXPECT_TRUE(ended.empty());
        // Long enough for the timeline to reach its end; the list of ended effects was still empty
        // just before.
        stepSeconds(1.0);
        EXPECT_EQ(ended, std::vector<Toy*>{placed}) << "the restarted run ends once";
        EXPECT_EQ(effect->getParent(), building) << "it stays for the next placement";
        // Comes last, since `ended` and `effect` both belong to the building.
        building->removeFromParent();
    }
}

TEST_F(ToyBuildingTest, ATapOnTheFootprintSelectsItAndThePlacedCellsLeaveOutItsOwnTile) {
    testkit::addMapObjectLayout("test_wide", "test_building", 2, 2);
    Showcase* building = MapObject::load<Showcase>("test_building", "test_wide.ccbi");
    ASSERT_NE(building, nullptr);
    TownMapLayer* map = stage->getTownMapLayer();
    building->setObject(DataMgr::instance()->getTbObject(kShowcaseId));
    building->setSlotCount(2);
    testkit::putOnMap(map, building);
    building->setTilePos(kColumn, kRow);
    EXPECT_FALSE(building->isFlippable());
    EXPECT_TRUE(building->isTouchable());

    // Called after setTilePos(), because the cells read next have to match the footprint at that
    // tile.
    building->onPlaced();
    const std::vector<MapObject::Cell> cells = building->getCells();
    const TownMapLayer::Cells footprint = map->tileArrayAt(building->getTilePos(), building->getTileSize());
    // begin() + 1 below needs at least one tile. The first tile is the building's own and is left
    // out, so a footprint of four tiles gives three cells.
    ASSERT_FALSE(footprint.empty());
    EXPECT_EQ(cells, std::vector<MapObject::Cell>(footprint.begin() + 1, footprint.end()));

    // The tile under the point shifted half a tile back is the one tested: a finger on the centre of the
    // building's own tile finds it.
    const engine::Vec2& at = building->getTilePos();
    EXPECT_TRUE(building->isSelected(testkit::screenOfTile(map, static_cast<int>(at.x), static_cast<int>(at.y))));
    // Twelve tiles further on both axes lies outside the footprint, so the hit test must say no.
    EXPECT_FALSE(building->isSelected(testkit::screenOfTile(map, static_cast<int>(at.x) + 12, static_cast<int>(at.y) + 12)));

    // No parent holds this second building, so the RefPtr does. It gets the same tile and the same
    // finger point as the hit above, yet without a map it must answer false.
    engine::RefPtr<Showcase> loose(MapObject::load<Showcase>("test_building", "test_wide.ccbi"));
    loose->setTilePos(building->getTilePos().x, building->getTilePos().y);
    EXPECT_FALSE(loose->isSelected(testkit::screenOfTile(map, static_cast<int>(at.x), static_cast<int>(at.y))))
        << "on no map";
}

}  // namespace
}  // namespace toy_building_test
