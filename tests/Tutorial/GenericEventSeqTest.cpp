// The generic event sequence on a real town stage: dialogue that runs on or waits, blurred backgrounds, the
// hooks (the town-name prompt of event 3, the information popups, the hand-backs) with the end they may reach
// from inside their own step, what is saved, and starts that are refused without touching what runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Frame/SafeJson.h"
#include "NickName/NickNameUIContract.h"
#include "Town/StageTown.h"
#include "Tutorial/CustomShader/CustomShader_Blur.h"
#include "Tutorial/GenericEventSeq.h"
#include "Tutorial/StoryEventUI.h"
#include "Tutorial/TutorialLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/CommonGuidePopup.h"
#include "UI/LayersAndTags.h"
#include "engine/actions/ActionInstant.h"
#include "engine/platform/FileUtils.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/CommFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using testkit::json;

constexpr char kSentence[] = R"({"display": "NONE", "char_pos": "LEFT_1_IN", "talk_text": "EVENT_3_01"})";
constexpr char kSaveSentence[] = R"({"display": "NONE", "talk_text": "EVENT_3_02", "save": true})";

std::string popupStep(const std::string& hook) {
    return R"({"display": "POPUP", "char_pos": "NONE", "display_icon": ")" + hook + R"("})";
}
std::string commStep(const std::string& hook) {
    return R"({"display": "COMM", "char_pos": "NONE", "display_icon": ")" + hook + R"("})";
}
std::string backgroundStep(const std::string& picture) { return R"({"background": ")" + picture + R"("})"; }

// One event of the steps (JSON texts), save type 2 unless given.
Json::Value event(int id, const std::vector<std::string>& steps, int saveType = 2) {
    Json::Value definition = json(R"({"sound": "", "story_type": ""})");
    definition["event_id"] = id;
    definition["save_type"] = saveType;
    definition["list"] = Json::Value(Json::arrayValue);
    for (const std::string& step : steps) definition["list"].append(json(step));
    return definition;
}

class GenericEventSeqTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage = townStage(false);
        // The opening is under way: the town-name prompt hands its close to the event.
        manager()->setOpeningCompleted(false);
        platform::analyticsRecorder().reset();
    }
    void TearDown() override {
        TutorialMgr::g_mapEventSeq.clear();
        StageFixture::TearDown();
    }

    static TutorialMgr* manager() { return TutorialMgr::instance(); }
    static GenericEventSeq* seq() { return manager()->getEventSeq<GenericEventSeq>(TutorialMgr::TUTORIAL_STORY_EVENT); }
    static void define(const std::vector<Json::Value>& events) {
        Json::Value list(Json::arrayValue);
        for (const Json::Value& definition : events) list.append(definition);
        ASSERT_TRUE(manager()->setData(TutorialMgr::TUTORIAL_STORY_EVENT, list));
    }
    static void progress(const std::string& text) {
        manager()->setEventRecord(TutorialMgr::TUTORIAL_STORY_EVENT, json(R"({"data": ")" + text + R"("})"));
    }
    // Started through the manager with an end action that counts its runs.
    bool start(int id) { return manager()->excuteEvent(id, endAction()); }
    engine::CallFunc* endAction() {
        return engine::CallFunc::create([this] { ++ended; });
    }
    static void tap() { manager()->actionEventClick(); }
    // Taps on the dialogue screen, as the player does, until the event moves past the step it shows.
    void tapThrough() {
        const int shown = seq()->getCurIdx();
        for (int tries = 0; tries < 20 && seq()->isPlay() && seq()->getCurIdx() == shown; ++tries) {
            stepSeconds(0.3);
            testkit::tapAt(engine::Vec2(284.f, 200.f));
        }
    }

    // The progress texts queued with "my_story_event_set", oldest first.
    static std::vector<std::string> saves() {
        std::vector<std::string> texts;
        for (const _INPUT_DATA& request : Comm::viewQueues().requests)
            if (SafeJson::getString(request.action, "name") == "my_story_event_set")
                texts.push_back(SafeJson::getString(SafeJson::member(request.action, "data"), "data"));
        return texts;
    }
    static size_t analytics(const char* name) { return platform::analyticsRecorder().eventsNamed(name).size(); }

    TutorialLayer* overlay() const { return stage->getTutorialLayer(); }
    // The step the story screen shows; null without the overlay or the screen.
    const sStoryEventProgress* shownStep() const {
        StoryEventUI* screen = overlay() ? overlay()->getStoryEventUI() : nullptr;
        return screen ? screen->getEventData() : nullptr;
    }
    std::string shownText() const {
        const sStoryEventProgress* step = shownStep();
        return step ? step->talk_text : "";
    }
    CustomShader_Blur* blur() const { return dynamic_cast<CustomShader_Blur*>(stage->getChildByTag(StageTag::kBlur)); }
    NickNameUIContract* townNamePrompt() const {
        return dynamic_cast<NickNameUIContract*>(stage->getChildByTag(StageTag::kNickNameContract));
    }
    std::vector<CommonGuidePopup*> guidePopups() const { return testkit::childrenOf<CommonGuidePopup>(stage); }
    // The event has ended: idle, nothing playing, no overlay and no blur left.
    void expectEnded(int endActions) const {
        EXPECT_FALSE(seq()->isPlay());
        EXPECT_FALSE(manager()->isPlay());
        EXPECT_EQ(seq()->getId(), 0);
        EXPECT_EQ(overlay(), nullptr);
        EXPECT_EQ(blur(), nullptr);
        EXPECT_EQ(ended, endActions);
    }

    StageTown* stage = nullptr;
    int ended = 0;
};

TEST(GenericEventSeqSteps, CluesBackgroundsAndSilentCharacterMovesRunOnWhileSentencesAndFadesWait) {
    const struct {
        const char* step;
        bool runsOn;
    } cases[] = {
        {R"({"display": "CLUE_IN", "talk_text": "T"})", true},
        {R"({"display": "ITEM_OUT"})", true},
        {R"({"display": "POPUP", "char_pos": "NONE"})", false},
        {R"({"display": "NONE", "char_pos": "LEFT_1_IN"})", true},
        {R"({"char_pos": "RIGHT_2_CHANGE"})", true},
        {R"({"char_pos": "LEFT_1_OUT", "talk_text": "T"})", false},
        {R"({"background": "story_bg_town.png", "talk_text": "T"})", true},
        {R"({"transition": "FADE_IN"})", false},
        {R"({})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GenericEventSeq::isSameStep(sStoryEventProgress::fromJson(json(c.step))), c.runsOn) << c.step;
    }
}

TEST_F(GenericEventSeqTest, TheTownNameEventWaitsOnThePromptAndSavesItsCheckpointAndEnd) {
    define({event(3, {kSentence, popupStep("TOWN_NAME"), kSaveSentence})});

    ASSERT_TRUE(start(3));
    EXPECT_EQ(analytics("te_nickname_start"), 1u);
    EXPECT_EQ(manager()->getCurTutorialType(), TutorialMgr::TUTORIAL_STORY_EVENT);
    EXPECT_TRUE(manager()->isPlay());
    EXPECT_EQ(shownText(), "EVENT_3_01");

    tap();
    ASSERT_NE(townNamePrompt(), nullptr) << "the hook step opens the prompt";
    EXPECT_EQ(shownStep(), nullptr) << "the dialogue closes under the prompt";
    EXPECT_EQ(seq()->getCurIdx(), 2);
    EXPECT_EQ(ended, 0);

    townNamePrompt()->callbackClose();
    EXPECT_EQ(shownText(), "EVENT_3_02");
    EXPECT_EQ(saves(), std::vector<std::string>{"3:2:F,"}) << "the checkpoint on the third step";
    EXPECT_EQ(analytics("te_nickname_end"), 0u);

    tap();
    expectEnded(1);
    EXPECT_EQ(saves(), (std::vector<std::string>{"3:2:F,", "3:3:T,"}));
    EXPECT_EQ(analytics("te_nickname_end"), 1u);
    EXPECT_TRUE(manager()->isClear(3));

    EXPECT_FALSE(start(3)) << "each event runs once";
    EXPECT_EQ(analytics("te_nickname_start"), 2u) << "sent even when it does not start";
    EXPECT_EQ(analytics("te_nickname_end"), 1u);
    EXPECT_EQ(ended, 1) << "a refused start never runs its end action";
}

// Without the prompt nothing would ever move the event on under an overlay that takes every touch.
TEST_F(GenericEventSeqTest, ATownNamePromptThatCannotOpenLetsTheEventGoOn) {
    testkit::addLayoutFile("ccbi/town_name_input_popup.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}})");
    engine::FileUtils::getInstance()->purgeCachedEntries();
    define({event(3, {kSentence, popupStep("TOWN_NAME"), kSaveSentence})});
    ASSERT_TRUE(start(3));
    tap();
    EXPECT_EQ(townNamePrompt(), nullptr);
    EXPECT_TRUE(engineLogContains("tutorial GenericEventSeq: no town-name prompt. id : 3"));
    EXPECT_EQ(shownText(), "EVENT_3_02");
    tap();
    expectEnded(1);
}

// The tap that ends the event removes the screen it came from.
TEST_F(GenericEventSeqTest, TapsOnTheDialogueScreenPlayTheEventToItsEnd) {
    define({event(3, {kSentence, popupStep("TOWN_NAME"), kSaveSentence})});
    ASSERT_TRUE(start(3));
    tapThrough();
    ASSERT_NE(townNamePrompt(), nullptr);
    townNamePrompt()->callbackClose();
    EXPECT_EQ(shownText(), "EVENT_3_02");
    tapThrough();
    expectEnded(1);
}

// A guide-popup hook as the last step advances first: the event ends inside its own hook (overlay and blur
// gone, end action run once) and the popup then opens on the town.
TEST_F(GenericEventSeqTest, AnInformationHookOnTheLastStepEndsTheEventAndThenOpensItsPopup) {
    struct Case {
        int id;
        std::string hook;
        bool popup;  // the layout is packaged
    };
    const Case cases[] = {
        {10002, "ANY", true},
        {20000, "TOYBOX_GUIDE_POPUP", true},
        {10005, "TOYBOX_GUIDE_POPUP", true},
        {10003, "ANY", true},
        {10004, "ANY", true},
    };
    std::vector<Json::Value> events;
    for (const Case& c : cases)
        events.push_back(event(c.id, {backgroundStep("story_bg_town.png"), kSentence, popupStep(c.hook)}));
    define(events);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ended = 0;
        ASSERT_TRUE(start(c.id));
        ASSERT_NE(blur(), nullptr);
        EXPECT_EQ(shownText(), "EVENT_3_01") << "the background runs on to the sentence";
        tap();
        expectEnded(1);
        EXPECT_TRUE(manager()->isClear(c.id));
        const std::vector<CommonGuidePopup*> popups = guidePopups();
        ASSERT_EQ(popups.size(), c.popup ? 1u : 0u);
        if (c.popup) {
            EXPECT_EQ(popups.front()->getLocalZOrder(), ZLayer::kPopup);
            popups.front()->removeFromParent();
        }
    }
}

// The end action resumes the tutorial that asked for the event; what it starts must survive the end.
TEST_F(GenericEventSeqTest, AnEndActionThatStartsTheNextEventLeavesItRunning) {
    define({event(10002, {popupStep("TOYBOX_GUIDE_POPUP")}), event(11, {kSentence})});
    bool next = false;
    ASSERT_TRUE(manager()->excuteEvent(
        10002, engine::CallFunc::create([&next] { next = TutorialMgr::instance()->excuteEvent(11, nullptr); })));
    ASSERT_TRUE(next);
    EXPECT_TRUE(seq()->isPlay());
    EXPECT_EQ(seq()->getId(), 11);
    EXPECT_NE(overlay(), nullptr);
    EXPECT_EQ(shownText(), "EVENT_3_01");
    EXPECT_TRUE(manager()->isClear(10002));
}

TEST_F(GenericEventSeqTest, HandBackHooksAdvanceOnlyForEventFourOrTheOpeningsName) {
    struct Case {
        int id;
        std::string hook;
        bool advances;
    };
    const Case cases[] = {{4, "ANY", true}, {12, "TOWN_OPENNING", true}, {13, "ANY", false}};
    std::vector<Json::Value> events;
    for (const Case& c : cases) events.push_back(event(c.id, {commStep(c.hook), kSaveSentence}));
    define(events);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(start(c.id));
        EXPECT_EQ(shownText(), c.advances ? "EVENT_3_02" : "");
        if (!c.advances) {
            manager()->actionNextEvent(0);  // the game action the step hands back for
            EXPECT_EQ(shownText(), "EVENT_3_02");
        }
        tap();
        EXPECT_FALSE(seq()->isPlay());
    }
}

// A hook that advances stops the run that showed it, even a hook step that would run on (its character leaves
// without a sentence): the step the advance showed is not run over. 10005 advances by its id, then follows
// the hook's name, whose own advance no longer reaches anything once the first has ended the event.
TEST_F(GenericEventSeqTest, AHookThatAdvancesStopsTheRunThatShowedIt) {
    define({event(4, {R"({"display": "COMM", "char_pos": "LEFT_1_OUT", "display_icon": "ANY"})", kSentence,
                      kSaveSentence}),
            event(10005, {popupStep("ANY"), kSentence, kSaveSentence}),
            event(10006, {popupStep("TOYBOX_GUIDE_POPUP"), kSentence, kSaveSentence})});
    for (int id : {4, 10005, 10006}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(start(id));
        EXPECT_EQ(shownText(), "EVENT_3_01");
        EXPECT_EQ(seq()->getCurIdx(), 2);
        tap();
        tap();
        EXPECT_FALSE(seq()->isPlay());
    }
    for (CommonGuidePopup* popup : guidePopups()) popup->removeFromParent();
}

// 10005 advances by its id and then by the hook's name: once the first advance has ended it, the second must
// not move on what its end action started.
TEST_F(GenericEventSeqTest, ASecondAdvanceOfAHookDoesNotReachWhatTheEndStarted) {
    define({event(10005, {popupStep("TOYBOX_GUIDE_POPUP")}), event(11, {kSentence, kSaveSentence})});
    ASSERT_TRUE(manager()->excuteEvent(
        10005, engine::CallFunc::create([] { TutorialMgr::instance()->excuteEvent(11, nullptr); })));
    EXPECT_EQ(seq()->getId(), 11);
    EXPECT_EQ(shownText(), "EVENT_3_01");
    EXPECT_EQ(guidePopups().size(), 1u);
}

TEST_F(GenericEventSeqTest, ALaterBackgroundReplacesTheBlurredPictureAndTheEndRemovesIt) {
    define({event(
        5, {backgroundStep("story_bg_town.png"), kSentence, backgroundStep("story_bg_night.png"), kSaveSentence})});
    ASSERT_TRUE(start(5));
    CustomShader_Blur* first = blur();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), GenericEventSeq::kBackgroundZ);
    EXPECT_EQ(shownText(), "EVENT_3_01");

    const engine::RefPtr<CustomShader_Blur> held(first);
    tap();
    ASSERT_NE(blur(), nullptr);
    EXPECT_NE(blur(), first) << "a new blur for the new picture";
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(shownText(), "EVENT_3_02");

    tap();
    expectEnded(1);
}

TEST_F(GenericEventSeqTest, FadesHoldTheEventUntilTheirEnd) {
    define({event(6, {R"({"transition": "FADE_IN"})", kSentence, R"({"transition": "FADE_OUT"})"})});
    ASSERT_TRUE(start(6));
    ASSERT_NE(overlay()->getFadeEffect(), nullptr);
    EXPECT_EQ(seq()->getCurIdx(), 1);

    // The fade's end comes back through the overlay; the last one ends the event and takes the overlay away.
    stepSeconds(0.6);
    EXPECT_EQ(shownText(), "EVENT_3_01");
    tap();
    EXPECT_EQ(seq()->getCurIdx(), 3);
    stepSeconds(0.6);
    expectEnded(1);
}

// Save type 1 is finished and sent as it starts, and still takes the taps and actions that lead to its end.
TEST_F(GenericEventSeqTest, ASaveTypeOneEventIsSentFinishedAtItsStartAndStillEnds) {
    define({event(8, {kSentence, popupStep("TOWN_NAME"), kSentence}, 1)});
    ASSERT_TRUE(start(8));
    EXPECT_EQ(saves(), std::vector<std::string>{"8:3:T,"});
    EXPECT_TRUE(seq()->isComplete());
    tap();
    ASSERT_NE(townNamePrompt(), nullptr);
    townNamePrompt()->callbackClose();
    tap();
    expectEnded(1);
    EXPECT_EQ(saves().size(), 1u) << "nothing more is sent";
}

TEST_F(GenericEventSeqTest, ResumesAtTheSavedStepAndRefusesStartsWithoutTouchingWhatRuns) {
    define({event(3, {kSentence, popupStep("TOWN_NAME"), kSaveSentence}), event(9, {kSentence}), event(14, {kSentence}),
            event(15, {kSentence})});
    progress("3:2:F,14:1:F,9:-2:F,");
    ASSERT_TRUE(start(3));
    EXPECT_EQ(shownText(), "EVENT_3_02") << "the steps before the checkpoint are not shown";

    manager()->setCurTutorialType(TutorialMgr::TUTORIAL_STORY_EVENT);
    for (int refused : {3, 9, 14, 99}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(seq()->excute(refused, endAction()));
        EXPECT_EQ(seq()->getId(), 3);
        EXPECT_TRUE(seq()->isPlay());
    }
    tap();
    expectEnded(1);
    EXPECT_FALSE(seq()->excute(14, endAction())) << "a saved step at the end of the list";
    EXPECT_FALSE(seq()->excute(9, endAction())) << "a saved step below the list";

    // Without a stage nothing starts, and the tutorial's kind stays current.
    manager()->setCurTutorialType(TutorialMgr::TUTORIAL_TUTORIAL);
    stage->removeFromParent();
    StageInterface::setInterface(nullptr);
    EXPECT_FALSE(seq()->excute(15, endAction()));
    EXPECT_EQ(manager()->getCurTutorialType(), TutorialMgr::TUTORIAL_TUTORIAL);
    EXPECT_FALSE(manager()->isPlay());
    EXPECT_EQ(ended, 1);
}

TEST_F(GenericEventSeqTest, EachHomeAnswerClearsTheFinishedFlagsButKeepsTheSteps) {
    define({event(3, {kSentence, kSentence, kSentence}), event(9, {kSentence}), event(1, {kSentence})});
    EXPECT_TRUE(seq()->isFirstPlay());
    progress("3:2:T,9:1:F,1:1:T,");
    EXPECT_FALSE(seq()->isFirstPlay());
    EXPECT_TRUE(manager()->isClear(3));
    EXPECT_FALSE(manager()->isClear(9));
    EXPECT_TRUE(manager()->isClear(77)) << "an id without an event";

    progress("9:1:F,");
    EXPECT_FALSE(manager()->isClear(3));
    ASSERT_TRUE(start(3));
    EXPECT_EQ(seq()->getCurIdx(), 3) << "resumes at the first answer's step";
}

TEST_F(GenericEventSeqTest, AnAdvanceWithoutAnEventIsAFailedCheckAndNothingElse) {
    define({event(9, {kSentence})});
    seq()->nextEvent();
    EXPECT_TRUE(engineLogContains("Assert failed: Invalid StoryEventData"));
    EXPECT_FALSE(manager()->isPlay());
    EXPECT_EQ(overlay(), nullptr);
}

class GenericEventSeqThread : public comm_test::CommFixture {
protected:
    void TearDown() override {
        TutorialMgr::g_mapEventSeq.clear();
        CommFixture::TearDown();
    }
};

// The packaged town-name event against the development server: its checkpoint and its end are sent as
// "my_story_event_set" and both answers are taken through the dispatcher without a restart.
TEST_F(GenericEventSeqThread, ThePackagedTownNameEventSendsItsCheckpointAndItsEnd) {
    comm_test::CountingStage* stage = logInAtHome();
    TutorialMgr* manager = TutorialMgr::instance();
    ASSERT_TRUE(manager->setData(TutorialMgr::TUTORIAL_STORY_EVENT, packagedContent()["story_event_list"]));
    manager->setOpeningCompleted(false);

    ASSERT_TRUE(manager->excuteEvent(GenericEventSeq::kTownNameEvent, nullptr));
    manager->actionEventClick();
    auto* prompt = dynamic_cast<NickNameUIContract*>(stage->getChildByTag(StageTag::kNickNameContract));
    ASSERT_NE(prompt, nullptr);
    prompt->callbackClose();
    manager->actionEventClick();
    EXPECT_FALSE(manager->isPlay());

    ASSERT_TRUE(handleUntil([] { return loggedCount("processMyEventSet : ") >= 2; }));
    const std::vector<Json::Value> sent = postedActions("my_story_event_set");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["data"], json(R"({"data": "3:2:F,"})"));
    EXPECT_EQ(sent[1]["data"], json(R"({"data": "3:3:T,"})"));
    EXPECT_FALSE(logged("processMyEventSet failure."));
}

}  // namespace
