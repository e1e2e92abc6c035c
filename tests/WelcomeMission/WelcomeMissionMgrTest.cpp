// The welcome programme's manager on an event of the test's own: progress from the reports, the toast
// of each mission reached, collecting, the programme's queries, and the character it keeps on the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Data/TbToy.h"
#include "Toy/Toy.h"
#include "Tutorial/TutorialMgr.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "engine/core/Director.h"
#include "tests/WelcomeMission/WelcomeProgrammeFixture.h"

namespace welcome_test {
namespace {

// Drives the welcome programme's manager through fixture events holding missions 701 to 705, and
// checks missions, toasts and the character on the town map. A test usually builds a town, starts
// the event and loads the player's data, in that order, because loading the data is what brings
// the character out. Most tests are tables whose rows hold lambdas or JSON that a loop runs and
// compares. In some tables the rows share one event, so each row builds on the last; in others
// each row gets a fresh town. The user id, clock, random generator and tutorial state are shared
// by the process, so rows that change them set them again or clear them.
class WelcomeMissionMgrTest : public WelcomeProgrammeTest {
protected:
    // "value" of missions 701 to 705, "!" once announced, "r" once collected.
    static std::string progress() {
        std::string text;
        for (int id = 701; id <= 705; ++id) {
            // The pointer is used unchecked, so all five missions must be found on the event
            // before this is called.
            const WelcomeMission* each = event()->getMission(id);
            if (!text.empty()) text += " ";
            text += std::to_string(each->value) + (each->notified ? "!" : "") + (each->is_reward ? "r" : "");
        }
        return text;
    }
    // Builds the table row a collect report takes, by way of the same JSON fields that data is
    // loaded from. An empty second colour describes a toy of one colour.
    static TbToy toyOf(const char* grade, const char* color1, const char* color2) {
        TbToy toy;
        toy.deserialize(testkit::json(std::string(R"({"toy_id": 1, "grade": ")") + grade + R"(", "color_1": ")" +
                                      color1 + R"(", "color_2": ")" + color2 + R"("})"));
        return toy;
    }
    // Reports a toy by the level it has reached. This is a separate path from onToyCollect, so the
    // grade and colour missions stay where they are.
    static void collectToyOfLevel(int level) {
        Toy* toy = Toy::create();
        toy->setLevel(level);
        manager()->onToyLevelCollect(toy);
    }
};

// The rows run in order on one event and one stage, so each expected text includes everything
// reported before it. The goals are 2, 1, 2, 2 and 1. Mission 701 goes from 1 to 2 on a report of
// five, not to 6, because a counted report stops at the goal. Moving or removing a row changes
// what all later rows must expect.
TEST_F(WelcomeMissionMgrTest, EachReportMovesOnlyTheMissionsItMatchesUpToTheGoalAndAnnouncesEachOnce) {
    StageTown* stage = townStage(false);
    startEvent();
    playerData("{}");
    // Declared before the table because the lambdas hold these toys by reference and the manager
    // takes their addresses.
    const TbToy gradeBRedTwice = toyOf("B", "RED", "RED");
    const TbToy gradeARed = toyOf("A", "RED", "");
    // The report is a function so that it runs in the loop, after the values from before it have
    // been noted, and not while the table is being built. The toasts are the whole list on the
    // stage so far, in the order they were announced, which is why 703 comes last in the final
    // row.
    struct Step {
        const char* label;
        std::function<void()> report;
        const char* progress;
        std::vector<int> toasts;
    };
    const Step steps[] = {
        {"a removal", [] { manager()->onUpdateMission(MissionInfo::REMOVE_OBSTACLE_COUNT, 1, 0, false); },
         "1 0 0 0 0", {}},
        {"five more stop at the goal", [] { manager()->onUpdateMission(MissionInfo::REMOVE_OBSTACLE_COUNT, 5, 0, false); },
         "2! 0 0 0 0", {701}},
        {"reported again, announced once", [] { manager()->onUpdateMission(MissionInfo::REMOVE_OBSTACLE_COUNT, 1, 0, false); },
         "2! 0 0 0 0", {701}},
        {"another object", [] { manager()->onUpdateMission(MissionInfo::BUY_SHOP_OBJECT_ID, 1, 2002, false); },
         "2! 0 0 0 0", {701}},
        {"object 2001 against \" 2001\"", [] { manager()->onUpdateMission(MissionInfo::BUY_SHOP_OBJECT_ID, 1, 2001, false); },
         "2! 1! 0 0 0", {701, 702}},
        {"a grade B toy red twice counts once for red", [&] { manager()->onToyCollect(&gradeBRedTwice); },
         "2! 1! 1 1 0", {701, 702}},
        {"a grade A red toy", [&] { manager()->onToyCollect(&gradeARed); }, "2! 1! 1 2! 0", {701, 702, 704}},
        {"a toy reaching level 4", [] { collectToyOfLevel(4); }, "2! 1! 1 2! 0", {701, 702, 704}},
        {"a toy reaching level 3", [] { collectToyOfLevel(3); }, "2! 1! 1 2! 1!", {701, 702, 704, 705}},
        {"no toy", [] { manager()->onToyCollect(nullptr); manager()->onToyLevelCollect(nullptr); },
         "2! 1! 1 2! 1!", {701, 702, 704, 705}},
        {"an absolute report sets the value", [] { manager()->onUpdateMission(MissionInfo::REMOVE_OBSTACLE_COUNT, 1, 0, true); },
         "1! 1! 1 2! 1!", {701, 702, 704, 705}},
        // The server's data may hold a mission at its goal that was never announced.
        {"at the goal unannounced, any report of its kind announces it",
         [] {
             // The value is written directly, past the manager, so reaching the goal announces
             // nothing by itself. The report that follows adds 0: the value stays 2, and only the
             // check for an unannounced goal has work to do.
             mission(703)->value = 2;
             manager()->onUpdateMission(MissionInfo::COLLECT_TOY_GRADE_COUNT, 0, 0, false);
         },
         "1! 1! 2! 2! 1!", {701, 702, 704, 705, 703}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        // The flag is cleared for each row so that a true afterwards can come only from this row's
        // report.
        event()->needs_reorder = false;
        const std::size_t toastsBefore = toastsOn(stage).size();
        s.report();
        EXPECT_EQ(progress(), s.progress);
        EXPECT_EQ(toastsOn(stage), s.toasts);
        // Reordering must go with a new toast and with nothing else. The first removal changes a
        // value from 0 to 1 but leaves the order alone, while the second one announces 701 and
        // asks for it.
        EXPECT_EQ(event()->needs_reorder, toastsOn(stage).size() > toastsBefore) << "reordered after an announcement";
    }
    // Announced missions sort before the others, collected ones after.
    EXPECT_EQ(mission(703)->sort_key, 3 - 100000);
}

// The event is running but the player belongs to no group, so the manager has no valid event to
// work on. Each query then gives its empty answer: false, null or 0.
TEST_F(WelcomeMissionMgrTest, WithoutAValidEventNothingChangesNorIsTaken) {
    StageTown* stage = townStage(false);
    startEvent();  // no player data yet: the player is in no group
    ASSERT_EQ(EventMgr::instance()->getValidWelcomeMissionEvent(), nullptr);
    WelcomeMission& first = event()->missions[WelcomeMission::NEW][0];
    // The mission is put at its goal so that a low value cannot be the reason it is neither
    // announced nor collected.
    first.value = first.mission_count;
    manager()->onUpdateMission(MissionInfo::BUY_SHOP_OBJECT_ID, 1, 0, false);
    manager()->refreshNPC();
    // True does not mean collected: a mission that is given but not collected also returns true,
    // and only a null mission returns false. Whether it was collected is read from is_reward.
    EXPECT_TRUE(manager()->takeReward(&first));
    EXPECT_FALSE(first.is_reward) << "nothing could be sent for it";
    EXPECT_FALSE(first.notified);
    EXPECT_EQ(event()->missions[WelcomeMission::NEW][1].value, 0);
    EXPECT_FALSE(manager()->isAllMissionComplete());
    EXPECT_FALSE(manager()->existRewardable());
    EXPECT_EQ(manager()->getMission(701), nullptr);
    EXPECT_EQ(manager()->getFirstMissionId(), 0);
    EXPECT_TRUE(toastsOn(stage).empty());
    EXPECT_TRUE(charactersOn(stage).empty());
    EXPECT_FALSE(manager()->takeReward(nullptr));
}

// Uses one event for all rows, so the third row asks again for what the second has collected. 701
// is loaded at its goal and already shows as announced in the first row, before anything is taken.
TEST_F(WelcomeMissionMgrTest, OnlyAReachedMissionNotYetCollectedIsTaken) {
    townStage(false);
    startEvent();
    playerData(R"({"701": 2, "702": 0})");
    struct Case {
        const char* label;
        int missionId;
        const char* progress;
    };
    const Case cases[] = {
        {"below its goal", 702, "2! 0 0 0 0"},
        {"at its goal", 701, "2!r 0 0 0 0"},
        {"collected already", 701, "2!r 0 0 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        event()->needs_reorder = false;
        // Read before the call because taking the reward changes the same mission object. In the
        // third row it is already true, so no reorder is expected although is_reward is true
        // afterwards.
        const bool wasCollected = mission(c.missionId)->is_reward;
        EXPECT_TRUE(manager()->takeReward(mission(c.missionId)));
        EXPECT_EQ(progress(), c.progress);
        EXPECT_EQ(event()->needs_reorder, mission(c.missionId)->is_reward && !wasCollected);
    }
    // 701 was announced before it was collected, yet its key is 100001 and not 1: the collected
    // offset takes the place of the announced one and is not added to it.
    EXPECT_EQ(mission(701)->sort_key, 1 + 100000);
}

// Something is rewardable when a reached mission is uncollected, or when all missions are complete
// and the bonus is not yet taken. A group without missions counts as complete, so its bonus is
// waiting at once.
TEST_F(WelcomeMissionMgrTest, TheProgrammesQueriesFollowWhatIsReachedAndCollected) {
    startEvent();
    struct Case {
        const char* label;
        const char* target;
        const char* progress;
        const char* collected;
        bool bonusTaken;
        bool allComplete;
        bool rewardable;
        // A position in the group's list counted from zero, not an id such as 702. With 702 and
        // 704 reached it is 1, and collecting them does not change it. 0 is the answer both when
        // 701 is reached and when nothing is.
        int firstReached;
    };
    const Case cases[] = {
        {"nothing reached", "NEW", "{}", "{}", false, false, false, 0},
        {"the second and fourth reached", "NEW", R"({"702": 1, "704": 2})", "{}", false, false, true, 1},
        {"and both collected", "NEW", R"({"702": 1, "704": 2})", R"({"702": true, "704": true})", false, false, false, 1},
        {"all reached and collected, the bonus waiting", "NEW", R"({"701": 2, "702": 1, "703": 2, "704": 2, "705": 1})",
         R"({"701": true, "702": true, "703": true, "704": true, "705": true})", false, true, true, 0},
        {"and the bonus taken", "NEW", R"({"701": 2, "702": 1, "703": 2, "704": 2, "705": 1})",
         R"({"701": true, "702": true, "703": true, "704": true, "705": true})", true, true, false, 0},
        {"a group without missions", "COME_BACK", "{}", "{}", false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        startEvent();
        // The row's fragments are pasted in as raw JSON, so each must be a complete object. The
        // data goes straight into the event because the rows also vary the group and the bonus.
        event()->setData(testkit::json(std::string(R"({"target_type": ")") + c.target + R"(", "mission": )" +
                                       c.progress + R"(, "mission_reward": )" + c.collected +
                                       R"(, "complete_reward": )" + (c.bonusTaken ? "true" : "false") + "}"));
        EXPECT_EQ(manager()->isAllMissionComplete(), c.allComplete);
        EXPECT_EQ(manager()->existRewardable(), c.rewardable);
        EXPECT_EQ(manager()->getFirstMissionId(), c.firstReached);
    }
    // The last row left the player in the group without missions, so the event is started afresh
    // before looking missions up.
    startEvent();
    playerData("{}");
    ASSERT_NE(manager()->getMission(702), nullptr);
    EXPECT_EQ(manager()->getMission(702)->mission_id, 702);
    EXPECT_EQ(manager()->getMission(801), nullptr);
}

// --- the character ----------------------------------------------------------------------------------------------

TEST_F(WelcomeMissionMgrTest, TheCharacterStandsOnTheMapsPointAndTellsWhatTheProgrammeWaitsFor) {
    GameRandom::seed(7);
    struct Case {
        const char* label;
        std::function<void()> before;  // what stands first
        std::function<void()> then;
        bool kept;                // the manager holds a character
        // Compared as a prefix: "idle_0" accepts both idle_01 and idle_02, since the idle is drawn
        // at random.
        const char* timeline;     // its timeline, when one stands
        std::size_t standingAfter;  // characters on the map a second later
    };
    const auto standing = [] { playerData("{}"); };
    const Case cases[] = {
        {"a new player's programme", [] {}, [] { playerData("{}"); }, true, "open", 1},
        {"a mission to collect", [] {}, [] { playerData(R"({"702": 1})"); }, true, "gift", 1},
        {"everything collected but the bonus", [] {}, [] { everythingCollected(false); }, true, "gift", 1},
        {"everything collected, the bonus too", [] {}, [] { everythingCollected(true); }, false, "", 0},
        {"standing when everything is collected", standing, [] { everythingCollected(true); }, true, "bye", 1},
        {"standing with nothing new", standing, [] { manager()->refreshNPC(); }, true, "idle_0", 1},
        {"in a friend's town", standing,
         [] {
             // Another user's id stands for a friend's town. The change that brings "bye" at home
             // then has no effect, so the timeline is still the greeting's.
             EnvMgr::instance()->setUserId(2002);
             everythingCollected(true);
         },
         true, "open", 1},
        {"the event over", standing,
         [] {
             EnvMgr::instance()->setCurrentTime(kNow + 3600);
             manager()->refreshNPC();
         },
         false, "bye", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Earlier rows leave a friend's id or a clock past the event's end behind, so both are put
        // back before the town and the event are made.
        EnvMgr::instance()->setUserId(1001);
        EnvMgr::instance()->setCurrentTime(kNow);
        StageTown* stage = townStage(false);
        startEvent();
        c.before();
        stepSeconds(1.0);  // a greeting played out
        c.then();
        EXPECT_EQ(npc() != nullptr, c.kept);
        const std::vector<WelcomeMissionNPC*> onMap = charactersOn(stage);
        // Asserted, not just expected, because the next line looks only at the first character
        // found.
        ASSERT_LE(onMap.size(), 1u);
        // rfind with position 0 matches only at the start of the text, so 0 means the timeline
        // begins with the expected name.
        if (!onMap.empty()) { EXPECT_EQ(timelineOf(onMap[0]).rfind(c.timeline, 0), 0u) << timelineOf(onMap[0]); }
        stepSeconds(1.0);
        EXPECT_EQ(charactersOn(stage).size(), c.standingAfter);
        stage->clear();
        stage->removeFromParent();
    }
}

TEST_F(WelcomeMissionMgrTest, TheCharacterIsPlacedOnTheTileOfTheMapsNamedPoint) {
    StageTown* stage = townStage(false);
    startEvent();
    playerData("{}");
    ASSERT_NE(npc(), nullptr);
    TownMapLayer* map = stage->getTownMapLayer();
    // The expected tile is worked out from the map's named point, so the test holds wherever the
    // map puts that point.
    const engine::Vec2 tile = map->tileAt(map->getMoveBuiltinObjectPos("welcome_mission_npc"));
    EXPECT_EQ(npc()->getTilePos(), tile);
    EXPECT_EQ(npc()->getMapLayer(), map);
    EXPECT_TRUE(engineLogContains("WelcomeMissionNPC placed at (" + std::to_string(static_cast<int>(tile.x)) + ", " +
                                  std::to_string(static_cast<int>(tile.y)) + ")"));
    // Announcing and collecting refresh it: one character, whatever the number of refreshes.
    manager()->onUpdateMission(MissionInfo::BUY_SHOP_OBJECT_ID, 1, 2001, false);
    // The report above brought 702 to its goal of 1, so this really collects it and causes another
    // refresh.
    manager()->takeReward(mission(702));
    EXPECT_EQ(charactersOn(stage).size(), 1u);
}

// The event lasts 5 seconds and the timer is set for 6, one second past the end, so that the event
// is already over when the refresh runs. After 4 seconds the character must still stand; after 8
// the timer has fired and the farewell has had time to play.
TEST_F(WelcomeMissionMgrTest, TheRefreshTimerWaitsForTheEventsEndAndThenTakesTheCharacterAway) {
    StageTown* stage = townStage(false);
    startEvent(5);
    playerData("{}");
    ASSERT_EQ(charactersOn(stage).size(), 1u);
    EXPECT_TRUE(engineLogContains(" + 6.00 = " + std::to_string(kNow + 6) + ", refreshWelcomeMissionEventNPC"));
    stepSeconds(4.0);
    EXPECT_EQ(charactersOn(stage).size(), 1u);
    stepSeconds(4.0);
    EXPECT_EQ(npc(), nullptr);
    EXPECT_TRUE(charactersOn(stage).empty());
}

// One draw in ten gives about 100 of 1000 with a standard deviation near 9.5, so the limits of 60
// and 140 lie about four deviations away. The fixed seed makes the count the same on each run.
TEST_F(WelcomeMissionMgrTest, TheIdleIsIdle02AboutOneTimeInTenAndReplaysFromItsSeed) {
    townStage(false);
    startEvent();
    playerData("{}");
    ASSERT_NE(npc(), nullptr);
    const auto idles = [] {
        std::string drawn;
        for (int i = 0; i < 1000; ++i) {
            npc()->idle();
            drawn += timelineOf(npc()) == "idle_02" ? '2' : '1';
        }
        return drawn;
    };
    GameRandom::seed(2024);
    const std::string first = idles();
    // Seeding again with the same number must bring back the same 1000 draws in the same order,
    // which holds only if idle takes its chance from GameRandom alone.
    GameRandom::seed(2024);
    EXPECT_EQ(idles(), first);
    const auto seconds = std::count(first.begin(), first.end(), '2');
    EXPECT_GT(seconds, 60);
    EXPECT_LT(seconds, 140);
}

// The map owns the character: whatever takes it away, the manager never holds a dead one.
TEST_F(WelcomeMissionMgrTest, TheCharacterIsForgottenWhenItsMapGoesAndNoneIsMadeWithoutAMap) {
    struct Case {
        const char* label;
        std::function<void(StageTown*)> takeAway;
    };
    const Case cases[] = {
        {"the map replaced", [](StageTown* stage) { stage->initMap(); }},
        {"the town cleared", [](StageTown* stage) { stage->clear(); }},
        {"the character taken off the map", [](StageTown*) { npc()->removeFromParent(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StageTown* stage = townStage(false);
        startEvent();
        playerData("{}");
        ASSERT_NE(npc(), nullptr);
        c.takeAway(stage);
        // Gives the removal two frames to finish before the manager is asked for its character.
        step(2);
        EXPECT_EQ(npc(), nullptr);
        manager()->cameraMoveNPC();  // nothing to scroll to
        manager()->refreshNPC();
        ASSERT_NE(npc(), nullptr) << "the next refresh stands a new one";
        // Matters most when the map was replaced: the new character has to stand on the layer the
        // stage has now, not on the one that went away.
        EXPECT_EQ(npc()->getMapLayer(), stage->getTownMapLayer());
        EXPECT_EQ(charactersOn(stage).size(), 1u);
        stage->clear();
        stage->removeFromParent();
        step();
    }
}

// Goes through three states in turn: no stage, a stage without the layout, and both present. A
// failed attempt leaves neither a held character nor one on the map, and it does not stop a later
// refresh from succeeding, which then begins with the greeting.
TEST_F(WelcomeMissionMgrTest, WithoutAStageOrTheLayoutNoCharacterIsKept) {
    startEvent();
    playerData("{}");
    EXPECT_EQ(npc(), nullptr);
    EXPECT_FALSE(engineLogContains("WelcomeMissionNPC placed"));

    useLayouts(false);
    StageTown* stage = townStage(false);
    manager()->refreshNPC();
    EXPECT_EQ(npc(), nullptr);
    EXPECT_TRUE(engineLogContains("Failed to load mapObject from obj_welcome_mission.ccbi"));
    EXPECT_TRUE(charactersOn(stage).empty());

    useLayouts(true);
    manager()->refreshNPC();
    ASSERT_NE(npc(), nullptr);
    EXPECT_EQ(timelineOf(npc()), "open");
}

// Checks the scroll first and then the guide, which is due 1.3 seconds after the camera call. The
// looks at 1.2 and 1.4 seconds lie on either side of that moment, so changing the delay or the
// scroll time means changing these steps too.
TEST_F(WelcomeMissionMgrTest, TheCameraFindsTheCharacterAndTheGuideFollowsOnlyAfterTheOpening) {
    struct Case {
        const char* label;
        bool openingCompleted;
        const char* guideProgress;
        bool guideStarts;
    };
    const Case cases[] = {
        {"the opening done, the guide not yet", true, "", true},
        {"the guide done already", true, "10003:1:T,", false},
        {"the opening still running", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StageTown* stage = townStage(false);
        TutorialMgr* tutorial = TutorialMgr::instance();
        tutorial->setOpeningCompleted(c.openingCompleted);
        tutorial->setData(TutorialMgr::TUTORIAL_TUTORIAL,
                          testkit::json(R"([{"tutorial_id": 10003, "category": "GUIDE_POPUP",
                                          "list": [{"type": "GUIDE"}]}])"));
        Json::Value record(Json::objectValue);
        // The entry for tutorial 10003 marks the guide as done; an empty text means that nothing
        // is recorded yet.
        record["data"] = c.guideProgress;
        tutorial->setEventRecord(TutorialMgr::TUTORIAL_TUTORIAL, record);
        startEvent();
        playerData("{}");
        ASSERT_NE(npc(), nullptr);
        // The character comes 60 points below the screen's centre, as far as the map's edges let it.
        TownMapLayer* map = stage->getTownMapLayer();
        const engine::Vec2 onScreen = npc()->getParent()->convertToWorldSpace(npc()->getPosition());
        const engine::Vec2 before = map->getMapPosition();
        // The map moves by the gap between where the character is and where it should be. A
        // character 100 points right of the centre and level with it gives a move of (-100, -60),
        // which is then cut to the map's limits.
        const engine::Vec2 target = map->getLimitedPos(before + CommonUtil::getDesignCenter() +
                                                       engine::Vec2(0.f, -60.f) - onScreen);
        manager()->cameraMoveNPC();
        stepSeconds(1.2);
        EXPECT_NEAR(map->getMapPosition().x, target.x, 1.f);
        EXPECT_NEAR(map->getMapPosition().y, target.y, 1.f);
        // Without this the two checks above would also pass if the map's limits left no room to
        // move and nothing scrolled.
        EXPECT_NE(map->getMapPosition(), before);
        int id = 0, order = 0;
        EXPECT_FALSE(tutorial->getCurTutorialEvent("GUIDE_POPUP", id, order)) << "not before 1.3 s";
        stepSeconds(0.2);
        EXPECT_EQ(tutorial->getCurTutorialEvent("GUIDE_POPUP", id, order), c.guideStarts);
        if (c.guideStarts) { EXPECT_EQ(id, 10003); }
        // The tutorial manager outlives the row, so a guide started here would otherwise still be
        // current in the next one.
        tutorial->clear();
        stage->clear();
        stage->removeFromParent();
        step();
    }
}

}  // namespace
}  // namespace welcome_test
