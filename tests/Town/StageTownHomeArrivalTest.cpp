// The town stage once the home has arrived: the loading screen's last steps, the first town tutorial or
// the notice screen after it, the home's follow-up requests, the bars and the HUDs' shine timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlockGame/BlockGameMgr.h"
#include "CandyFactory/CandyFactoryEditUI.h"
#include "Showcase/ShowcaseEditUI.h"
#include "TownHall/TownHallEditUI.h"
#include "ToyBox/ToyBoxEditUI.h"
#include "ToyLab/ToyLabEditUI.h"
#include "ToyTower/ToyTowerEditUI.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "Comm/Comm.h"
#include "CurrencyShop/CurrencyShopMgr.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Ddr/DdrMgr.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Loading/LoadingLayer.h"
#include "MapEdit/MapObjectDeleteUI.h"
#include "MapEdit/MapObjectEditUI.h"
#include "WelcomeMission/WelcomeMissionMgr.h"
#include "LoginStamp/LoginStampUI.h"
#include "Notice/NoticeUI.h"
#include "Profile/PortraitEditUI.h"
#include "Shop/ShopUI.h"
#include "StorageBox/StorageBoxUI.h"
#include "Toy/ToyMgr.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LayersAndTags.h"
#include "Town/TownMapLayer.h"
#include "TownObject/Train.h"
#include "Util/SimpleTimer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"
#include "tests/support/RunningTutorial.h"

namespace {

// Frames of 1/60 s: 20 frames pass 0.33 s, 140 frames pass 2.33 s.
constexpr int kFramesBeforeFull = 19;
// Each constant stops one frame short of its wait: 19 frames pass 0.317 s and 139 pass 2.317 s. A
// test can check the old state there and then step over the edge.
constexpr int kFramesBeforeHide = 139;

class StageTownHomeArrivalTest : public town_test::StageFixture {
protected:
    // A stage in the running scene with its loading screen up part way.
    StageTown* loadingStage() {
        // The stage is created bare here, without a map or HUDs; a test that needs the map calls
        // initMap() itself before the home arrives.
        StageTown* stage = StageTown::create();
        scene()->addChild(stage);
        stage->showLoading(false);
        // Any value below 100 would do. 40 lets a test tell a screen left as it was from one the
        // arrival has filled.
        stage->setLoadingPercent(40);
        return stage;
    }
};

TEST_F(StageTownHomeArrivalTest, LoadingFillsAfterAThirdOfASecondAndGoesAfterTwoAndAThird) {
    StageTown* stage = loadingStage();
    LoadingLayer* loading = stage->getLoadingLayer();
    ASSERT_NE(loading, nullptr);
    stage->onGetUserHome();
    EXPECT_EQ(stage->getHomeArrivals(), 1);

    step(kFramesBeforeFull);
    EXPECT_EQ(loading->getPercent(), 40);
    // Two frames instead of one keep the check off the exact edge: 21 frames have passed 0.35 s,
    // clearly more than the third of a second.
    step(2);
    EXPECT_EQ(loading->getPercent(), 100);
    EXPECT_EQ(stage->getDownloadLayer()->getPercent(), 100);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_TRUE(stage->isAllTouchLocked());

    // 139 - 19 - 2 = 118 frames bring the total to 139, or 2.317 s, so the full loading screen
    // must still be the same object. The two frames after that make 141, or 2.35 s, and it is
    // gone.
    step(kFramesBeforeHide - kFramesBeforeFull - 2);
    EXPECT_EQ(stage->getLoadingLayer(), loading);
    step(2);
    // From here `loading` may point to a freed layer, so the checks ask the stage again and leave
    // the old pointer alone.
    EXPECT_EQ(stage->getLoadingLayer(), nullptr);
    EXPECT_EQ(stage->getDownloadLayer(), nullptr);
    EXPECT_FALSE(stage->isLoading());
    EXPECT_FALSE(stage->isAllTouchLocked());
}

TEST_F(StageTownHomeArrivalTest, StageClearingItsOwnActionsKeepsTheWaitsOfTheScene) {
    StageTown* stage = loadingStage();
    stage->onGetUserHome();
    // Had the waits been actions of the stage itself, this call would end them and the loading
    // screen would never fill or go.
    stage->clear();
    step(kFramesBeforeHide + 2);
    EXPECT_EQ(stage->getLoadingLayer(), nullptr);
}

TEST_F(StageTownHomeArrivalTest, StageThatLeavesTheSceneLivesUntilTheWaitsHaveCalledIt) {
    StageTown* stage = loadingStage();
    stage->onGetUserHome();
    stage->removeFromParent();
    // 138 frames lie between the two waits: the first has filled the screen to 100, the second has
    // still to remove it. The stage has no parent any more, so it is the pending wait that keeps
    // it alive.
    step(kFramesBeforeHide - 1);
    EXPECT_EQ(StageTown::instance(), stage);
    EXPECT_EQ(stage->getLoadingLayer()->getPercent(), 100);
    // 141 frames in all let the second wait run and drop the last hold on the stage. After this
    // `stage` dangles, so only the static instance() may be looked at.
    step(3);
    EXPECT_EQ(StageTown::instance(), nullptr);
}

using testkit::json;

int loggedCount(const std::string& text) {
    int count = 0;
    // The comparison adds 0 or 1, so a line counts once even if it holds the text twice. The log
    // is read whole every time: counts add up over a test, and callers compare running totals.
    for (const std::string& line : engine::engineLog().texts()) count += line.find(text) != std::string::npos;
    return count;
}

// The queued server action of that name, or null.
const Json::Value* queuedAction(const std::string& name) {
    // The result points into this one static copy, which the next successful call overwrites.
    // Finish reading one action, and any reference into it, before looking up another.
    static Json::Value found;
    for (const _INPUT_DATA& request : Comm::viewQueues().requests) {
        // The first request in queue order wins. The assignment copies the action out, so the
        // result doesn't depend on the queue staying as it is.
        if (SafeJson::getString(request.action, "name") == name) return &(found = request.action);
    }
    return nullptr;
}

std::size_t childrenAt(const StageTown* stage, int zOrder) {
    std::size_t count = 0;
    // Only direct children are counted, hidden ones included, which is how bars that are built but
    // not yet shown can be seen.
    for (const engine::Node* child : stage->getChildren()) count += child->getLocalZOrder() == zOrder;
    return count;
}

// The home's frame is the game's heaviest: the HUDs stand at once, what nobody sees yet follows a frame
// each behind the loading screen (the shop, the storage box, the seven edit bars, the removal bar).
TEST_F(StageTownHomeArrivalTest, HomesFrameBuildsTheHudsAndTheHiddenScreensFollowAFrameEach) {
    StageTown* stage = loadingStage();
    stage->initMap();
    stage->onGetUserHome();
    EXPECT_NE(stage->getChildByTag(StageTag::kHud), nullptr);
    EXPECT_NE(stage->getChildByTag(StageTag::kMoneyHud), nullptr);
    // The home's own frame must not contain the shop's layout load; the zero is taken before any
    // frame is stepped.
    EXPECT_EQ(loggedCount("ShopUI::onNodeLoaded"), 0);
    EXPECT_EQ(childrenAt(stage, ZLayer::kEditBar), 0u);
    struct Built {
        int shops;
        int storageBoxes;
        std::size_t bars;
    };
    // Each row holds the totals after one more frame: the shop, then the storage box, then the
    // seven edit bars together, then the removal bar as the eighth. The fifth row repeats the
    // fourth to show that nothing is built after that.
    const Built expected[] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 7}, {1, 1, 8}, {1, 1, 8}};
    for (std::size_t frame = 0; frame < std::size(expected); ++frame) {
        SCOPED_TRACE(frame);
        step();
        EXPECT_EQ(loggedCount("ShopUI::onNodeLoaded"), expected[frame].shops);
        EXPECT_EQ(loggedCount("StorageBoxUI::onNodeLoaded"), expected[frame].storageBoxes);
        EXPECT_EQ(childrenAt(stage, ZLayer::kEditBar), expected[frame].bars);
    }
    // Five frames are about 0.08 s, far inside the 2.33 s of the loading screen, so all of this
    // building happened behind it.
    EXPECT_TRUE(stage->isLoading());
}

// A tap may ask for a bar before its frame: it is built then, and not again.
TEST_F(StageTownHomeArrivalTest, ScreenAskedForBeforeItsFrameIsBuiltThenAndOnce) {
    StageTown* stage = loadingStage();
    stage->initMap();
    stage->onGetUserHome();
    // No frame has passed since the home arrived, so the bar cannot come from the frame-by-frame
    // building; the getter has to build it.
    MapObjectDeleteUI* removal = stage->getMapObjectDeleteUI();
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->getParent(), stage);
    EXPECT_NE(stage->getShopUI(), nullptr);
    // Only the removal bar and the shop were asked for, yet all eight bars stand already, still
    // without a frame having passed.
    EXPECT_EQ(childrenAt(stage, ZLayer::kEditBar), 8u);
    // Four frames give each postponed step its turn. It must find its screen present and leave it:
    // the bar count, the removal bar's address and the single shop load all stay the same.
    step(4);
    EXPECT_EQ(childrenAt(stage, ZLayer::kEditBar), 8u);
    EXPECT_EQ(stage->getMapObjectDeleteUI(), removal);
    EXPECT_EQ(loggedCount("ShopUI::onNodeLoaded"), 1);
}

class StageTownArrivalTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage = townStage(true);
    }

    // Looked up afresh on each call, because the notice screen comes and goes during a test. The
    // result is null when no child carries the tag or when the child is of another class.
    NoticeUI* notice() const { return dynamic_cast<NoticeUI*>(stage->getChildByTag(StageTag::kNotice)); }

    // The seven town tutorials alone, those listed finished.
    static void townTutorials(const char* progress) {
        // Clearing first keeps definitions and progress of an earlier call out, which matters
        // where a test calls this in a loop.
        TutorialMgr::instance()->clear();
        Json::Value list(Json::arrayValue);
        for (int id = 1; id <= 7; ++id) {
            Json::Value definition;
            definition["tutorial_id"] = id;
            definition["category"] = "TOWN";
            // A tutorial without steps would start without playing.
            definition["list"].append(testkit::json(R"({"type": "GUIDE"})"));
            list.append(definition);
        }
        TutorialMgr::instance()->setData(TutorialMgr::TUTORIAL_TUTORIAL, list);
        Json::Value record;
        // The progress is one string of records, id:number:flag, separated by commas.
        // "1:3:T,2:5:T,4:1:T," marks 1, 2 and 4 as finished, which leaves 3 as the lowest open id.
        record["data"] = progress;
        TutorialMgr::instance()->setEventRecord(TutorialMgr::TUTORIAL_TUTORIAL, record);
    }

    StageTown* stage = nullptr;
};

TEST_F(StageTownArrivalTest, FirstUnfinishedTownTutorialStartsAndHoldsTheNoticesBack) {
    townTutorials("1:3:T,2:5:T,4:1:T,");
    // A completed opening counts the town tutorials as finished, whatever their records say, and
    // none would start.
    TutorialMgr::instance()->setOpeningCompleted(false);
    InventoryMgr::instance()->setLevel(4);
    // Level 4 lies just below this limit of 5, so the town tutorials may still start.
    DataMgr::instance()->getTbFactor()->tutorialSkipLevel = 5;
    stage->hideLoading(true);
    int id = 0;
    int stepIndex = -1;
    ASSERT_TRUE(TutorialMgr::instance()->getCurTutorialEvent("TOWN", id, stepIndex));
    EXPECT_EQ(id, 3) << "the first one not finished, not the first one after a finished one";
    EXPECT_TRUE(TutorialMgr::instance()->isPlay());
    // The notices come one second after the loading screen, so two seconds are enough to show that
    // they were held back and not merely late.
    stepSeconds(2.0);
    EXPECT_EQ(notice(), nullptr) << "no notices over a tutorial";
    EXPECT_FALSE(EnvMgr::instance()->isNoticeOpen());

    // Past the opening flow's level no town tutorial starts, and the notices follow.
    testkit::endTutorial();
    // The level now equals the limit, 5 against 5, and that already counts as past it.
    InventoryMgr::instance()->setLevel(5);
    stage->hideLoading(true);
    EXPECT_FALSE(TutorialMgr::instance()->getCurTutorialEvent("TOWN", id, stepIndex));
    stepSeconds(1.1);
    EXPECT_NE(notice(), nullptr);
}

TEST_F(StageTownArrivalTest, TownTutorialProgressReadsTheLastWellFormedRecordOfItsId) {
    struct Case {
        const char* progress;
        bool clear;
    };
    // Tutorial 3 is asked for in each case. The record "13:1:T" contains the text "3:1:T", so a
    // plain text search would wrongly find it; the id has to be compared as a whole.
    const Case cases[] = {
        {"3:1:T,", true},
        {"3:1:F,", false},
        {",,3:2:T", true},                 // empty records, no closing comma
        {"3:1:T,3:2:F,", false},           // the last record of the id decides
        {"x3:1:T,3:2:T", true},            // an id that is not a number is skipped
        {"13:1:T,:3:T,3,3T,", false},      // another id, a missing id, records without a colon
        {"", false},
    };
    // With the opening completed each case would read as finished and the table would test
    // nothing.
    TutorialMgr::instance()->setOpeningCompleted(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        townTutorials(c.progress);
        EXPECT_EQ(TutorialMgr::instance()->isClear("TOWN", 3), c.clear);
    }
}

TEST_F(StageTownArrivalTest, NoticesFollowTheLoadingScreenASecondLaterOncePerRun) {
    townTutorials("");  // finished by the completed opening
    stage->hideLoading(true);
    EXPECT_FALSE(TutorialMgr::instance()->isPlay());
    // 55 frames pass 0.92 s and the ten after them make 1.08 s, so the two checks stand on either
    // side of the one-second delay.
    step(55);
    EXPECT_EQ(notice(), nullptr);
    step(10);
    ASSERT_NE(notice(), nullptr);
    EXPECT_TRUE(notice()->isOpen());
    EXPECT_EQ(notice()->getTab(), NoticeUI::NOTICE_TAB) << "no banner to show";
    EXPECT_TRUE(EnvMgr::instance()->isNoticeOpen());

    // Closing the screen leaves the run's notice flag set, and that flag is what stops the next
    // hideLoading() from opening the notices again.
    notice()->close();
    stage->hideLoading(true);
    stepSeconds(2.0);
    EXPECT_EQ(notice(), nullptr) << "once per run";

    // A login stamp to claim comes first: its board greets, and the notices wait for its close.
    EnvMgr::instance()->setIsNoticeOpen(false);
    // The event's window is built around the game's current time, from a minute ago to an hour
    // ahead, so it is running whenever the test is run.
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    EventMgr::instance()->initInfo(json(R"({"eventinfo": {"USER_CURRENCY_LOGIN": [{"event_id": 1,
        "event_type": "USER_CURRENCY_LOGIN", "device_type": ["android"], "start_time": )" + std::to_string(now - 60) +
        R"(, "end_time": )" + std::to_string(now + 3600) + R"(, "event_detail": [{"condition": {"level": 0, "login_cnt": 7}}]}]}})"));
    auto* stamp = dynamic_cast<LoginStampEvent*>(EventMgr::instance()->getEventById(1));
    ASSERT_NE(stamp, nullptr);
    // Set by hand in place of a server answer. The assertion below makes sure the event really is
    // the one on offer before the stage is asked to react to it.
    stamp->claimable = true;
    ASSERT_EQ(EventMgr::instance()->getValidLoginStampEvent(), stamp);
    // The notice flag has been reset, so if no notice screen appears now, the stamp is holding it
    // back and not the once-per-run rule.
    stage->hideLoading(true);
    stepSeconds(2.0);
    EXPECT_EQ(notice(), nullptr);
    // The board is looked for as the stage's last child; the cast gives null if anything else
    // stands there.
    EXPECT_NE(dynamic_cast<LoginStampUI*>(stage->getChildren().back()), nullptr);
    stamp->claimable = false;
    EXPECT_EQ(EventMgr::instance()->getValidLoginStampEvent(), nullptr) << "no day left to claim";
}

TEST_F(StageTownArrivalTest, VisitOpensNoNoticesAndTheGuideTownPlaysItsStoryOnce) {
    Json::Value stories = json(R"([{"story_id": 10008, "list": [{"talk_text": "STORY"}]}])");
    TutorialMgr::instance()->setData(TutorialMgr::TUTORIAL_STORY, stories);
    // The player is user 1001 in these tests, so showing the town of 2002 makes this a visit.
    EnvMgr::instance()->setUserId(2002);
    stage->hideLoading(true);
    stepSeconds(2.0);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_FALSE(TutorialMgr::instance()->isPlay()) << "another town has no story";

    EnvMgr::instance()->setUserId(EnvMgr::kGuideTownUserId);
    TutorialMgr::instance()->setOpeningCompleted(false);
    stage->hideLoading(true);
    EXPECT_FALSE(TutorialMgr::instance()->isPlay()) << "not before the opening is done";
    TutorialMgr::instance()->setOpeningCompleted(true);
    stage->hideLoading(true);
    EXPECT_TRUE(TutorialMgr::instance()->isPlay());

    // The play state is switched off by hand, so that a later true could only come from the next
    // hideLoading().
    TutorialMgr::instance()->setPlay(false);
    // A story's record has the same form as a tutorial's: id 10008 with the flag T means finished.
    TutorialMgr::instance()->setEventRecord(TutorialMgr::TUTORIAL_STORY, json(R"({"data": "10008:4:T,"})"));
    stage->hideLoading(true);
    EXPECT_FALSE(TutorialMgr::instance()->isPlay()) << "a finished story is not played again";
    stepSeconds(2.0);
    EXPECT_EQ(notice(), nullptr);
}

TEST_F(StageTownArrivalTest, HomeAsksForTheShownTownsCandyProductionsAndToyBooks) {
    struct Case {
        const char* label;
        long shownUser;
        std::vector<const char*> books;
    };
    const Case cases[] = {
        {"at home", 1001, {"TOY_BOOK", "SET_BOOK"}},
        {"visiting", 2002, {"TOY_BOOK"}},
    };
    // The arrival asks for candy productions and toy books only while these managers exist, so the
    // test creates both and destroys them again before its last part.
    Singleton<CandyFactoryDataManager>::construct<CandyFactoryDataManager>();
    Singleton<ToyCollectionDataManager>::construct<ToyCollectionDataManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this the lookup by name would return the request left from the case before,
        // since the first match wins.
        Comm::cleanQ();
        EnvMgr::instance()->setUserId(c.shownUser);
        stage->onGetUserHome();
        const Json::Value* candy = queuedAction("tb_candy_produce_get");
        ASSERT_NE(candy, nullptr);
        const Json::Value& produce = (*candy)["data"]["candy_produce_list"][0];
        EXPECT_EQ(produce["client_action_id"].asInt64(), 0);
        EXPECT_EQ(produce["target_user_id"].asInt64(), c.shownUser);
        const Json::Value* books = queuedAction("tb_toy_collection_get");
        ASSERT_NE(books, nullptr);
        const Json::Value& list = (*books)["data"]["collection_list"];
        // This has to stop the test on a mismatch, because the loop below uses the list's index to
        // read the expected books.
        ASSERT_EQ(list.size(), c.books.size());
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i]["collection_type"].asString(), c.books[i]);
            // The asking user stays the player on a visit too; only the target changes to the town
            // being shown. The set book is asked for at home alone.
            EXPECT_EQ(list[i]["user_id"].asInt64(), 1001);
            EXPECT_EQ(list[i]["target_id"].asInt64(), c.shownUser);
        }
    }
    EXPECT_EQ(testkit::childrenOf<Train>(stage->getTownMapLayer()->getMapNode()).size(), 2u)
        << "each arrival puts the railway's train on the map";

    // Without the two managers neither is asked for.
    Singleton<CandyFactoryDataManager>::destruct();
    Singleton<ToyCollectionDataManager>::destruct();
    Comm::cleanQ();
    // The same call with neither manager alive must still run through and simply leave both
    // requests out.
    stage->onGetUserHome();
    EXPECT_EQ(queuedAction("tb_candy_produce_get"), nullptr);
    EXPECT_EQ(queuedAction("tb_toy_collection_get"), nullptr);
    Comm::cleanQ();
}

TEST_F(StageTownArrivalTest, EveryHomeKeepsTheBarsItBuiltFirst) {
    // Asking for each bar also makes sure it exists, so the child count taken further down cannot
    // grow just because a bar was built late.
    const engine::Node* bars[] = {stage->getShowcaseEditUI(),    stage->getToyLabEditUI(),  stage->getMapObjectEditUI(),
                                     stage->getCandyFactoryEditUI(), stage->getToyBoxEditUI(), stage->getTownHallEditUI(),
                                     stage->getToyTowerEditUI()};
    MapObjectDeleteUI* removal = stage->getMapObjectDeleteUI();
    ASSERT_NE(removal, nullptr);
    for (const engine::Node* bar : bars) {
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getParent(), stage);
        EXPECT_EQ(bar->getLocalZOrder(), ZLayer::kEditBar);
        EXPECT_FALSE(bar->isVisible());
    }
    EXPECT_FALSE(removal->isVisible());
    const std::size_t children = stage->getChildrenCount();
    stage->initUI();
    EXPECT_EQ(stage->getChildrenCount(), children) << "the HUDs are replaced, nothing is added";
    const engine::Node* again[] = {stage->getShowcaseEditUI(),    stage->getToyLabEditUI(),  stage->getMapObjectEditUI(),
                                      stage->getCandyFactoryEditUI(), stage->getToyBoxEditUI(), stage->getTownHallEditUI(),
                                      stage->getToyTowerEditUI()};
    for (std::size_t i = 0; i < std::size(bars); ++i) EXPECT_EQ(again[i], bars[i]) << i;
    EXPECT_EQ(stage->getMapObjectDeleteUI(), removal);
}

TEST_F(StageTownArrivalTest, IconShinesRepeatOnTheStagesHudsUntilTheTownIsLeft) {
    // Moves the game clock and then runs one frame of zero length. Timers that follow the clock
    // fall due, while actions driven by frame time do not advance.
    auto later = [this](int seconds) {
        EnvMgr::instance()->setCurrentTime(EnvMgr::instance()->getCurrentTime() + seconds);
        step(1, 0.f);
    };
    // One line for each HUD comes from the set-up. The numbers below are totals that include it.
    EXPECT_EQ(loggedCount("TownHUD_Timer_Icon"), 1);
    EXPECT_EQ(loggedCount("MoneyHUD_Timer_Icon"), 1);
    // A second home replaces both HUDs; the chains go on with the new ones. Each HUD that left took its
    // pending shine along, so the new ones arm afresh.
    stage->initUI();
    EXPECT_EQ(loggedCount("TownHUD_Timer_Icon"), 2);
    EXPECT_EQ(loggedCount("MoneyHUD_Timer_Icon"), 2);
    // The money HUD's wait lies between 8 and 10 s, so ten seconds are sure to cover it, whatever
    // length was drawn. The bottom HUD needs 20 s and fires only after the second ten.
    later(10);
    EXPECT_EQ(loggedCount("MoneyHUD_Timer_Icon"), 3) << "8 to 10 s";
    later(10);
    EXPECT_EQ(loggedCount("TownHUD_Timer_Icon"), 3) << "20 s";
    EXPECT_EQ(loggedCount("MoneyHUD_Timer_Icon"), 4);

    // The bottom HUD's own shine takes the idle one's place.
    stage->getHud()->expIconEffect(true);
    // A full idle interval passes without a new line, which shows that the idle chain is stopped
    // while the HUD's own shine runs.
    later(20);
    EXPECT_EQ(loggedCount("TownHUD_Timer_Icon"), 3);
    // Switching the own shine off arms the idle one again at once, with no time passing: the total
    // goes from 3 to 4.
    stage->getHud()->expIconEffect(false);
    EXPECT_EQ(loggedCount("TownHUD_Timer_Icon"), 4);

    const int money = loggedCount("MoneyHUD_Timer_Icon");
    stage->clear();
    // Thirty seconds exceed both intervals, so a chain that had outlived clear() would show up as
    // another line.
    later(30);
    EXPECT_EQ(loggedCount("TownHUD_Timer_Icon"), 4);
    EXPECT_EQ(loggedCount("MoneyHUD_Timer_Icon"), money);
}

TEST_F(StageTownArrivalTest, LeavingTheTownForgetsThePurchaseTheMiniGameAndTheWelcomeMissionTimer) {
    CurrencyShopMgr::instance()->getPurchaseInfo()->active = true;
    BlockGameMgr::instance()->setGameId(77);
    int refreshed = 0;
    // The timer is put in by hand under the manager's own key. Its callback writes to a local
    // variable, so it must not be left pending when the test ends.
    SimpleTimer::instance()->addTimer(5.f, engine::CallFunc::create([&refreshed] { ++refreshed; }),
                                      WelcomeMissionMgr::kRefreshTimer);
    WelcomeMissionMgr::instance()->clear();
    EnvMgr::instance()->setCurrentTime(EnvMgr::instance()->getCurrentTime() + 10);
    // The clock stands 10 s on and the timer was due after 5, so it would have fired in this frame
    // had clear() not removed it.
    step(1, 0.f);
    EXPECT_EQ(refreshed, 0);

    stage->clear();
    EXPECT_FALSE(CurrencyShopMgr::instance()->getPurchaseInfo()->active);
    EXPECT_EQ(BlockGameMgr::instance()->getGameId(), 0);
}

// The shop and the storage box stay with the stage for the next town, the portrait editor goes: none of them
// stays open over the town that follows.
TEST_F(StageTownArrivalTest, LeavingTheTownClosesTheShopTheStorageBoxAndThePortraitEditor) {
    struct Case {
        const char* name;
        // The lambdas capture nothing and so convert to plain function pointers; the stage is
        // handed in as an argument instead.
        void (*open)(StageTown* stage);
        bool (*shown)(StageTown* stage);
    };
    const Case cases[] = {
        {"shop", [](StageTown* s) { s->openShopUI(0, COLOR_ALL); },
         [](StageTown* s) { return s->getShopUI()->isOpen() || s->getShopUI()->getParent() == s; }},
        {"storage box", [](StageTown* s) { s->openStorageBoxUI(); },
         [](StageTown* s) { return s->getStorageBoxUI()->isOpen() || s->getStorageBoxUI()->getParent() == s; }},
        {"portrait editor", [](StageTown* s) { s->openPortraitEditUI(); },
         [](StageTown* s) { return !testkit::childrenOf<PortraitEditUI>(s).empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round ended with clear(), so each round builds the stage's screens again
        // before opening one.
        stage->initUI();
        c.open(stage);
        step(2);
        // Without this the check after clear() would also pass for a screen that had never opened.
        ASSERT_TRUE(c.shown(stage));
        stage->clear();
        // Screens may close a frame after they are told to, so the result is read only once two
        // frames have run.
        step(2);
        EXPECT_FALSE(c.shown(stage));
        EXPECT_EQ(stage->getCurUI(), nullptr);
    }
}

}  // namespace
