// The tutorial sequence on a logged-in town, through the real client and development server: what each save
// type sends and when, the opening's end, checkpoints and the resume after a restart, the story and event
// steps, and the steps that cannot go on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Frame/SafeJson.h"
#include "Tutorial/TutorialEventSeq.h"
#include "Tutorial/TutorialEventUI.h"
#include "Tutorial/TutorialGuideArrow.h"
#include "Tutorial/TutorialLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/support/CommFixture.h"

namespace {

// Dialogue steps, the checkpoints at the given indexes.
Json::Value dialogues(int count, std::vector<int> checkpoints = {}) {
    Json::Value steps(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        Json::Value step = testkit::json(R"({"type": "GUIDE"})");
        step["comment"] = "STEP_" + std::to_string(i);
        // The loop keeps a mark once it is set, so a later index in the list cannot clear it: with
        // {0, 2}, steps 0 and 2 get true, steps 1 and 3 false. With an empty list the key is not
        // written.
        for (int checkpoint : checkpoints) step["save"] = step["save"].asBool() || checkpoint == i;
        steps.append(step);
    }
    return steps;
}

// Wraps the steps in one entry of the definitions list that define() hands to the manager. The
// save type decides when progress is sent.
Json::Value definition(int id, const char* category, int saveType, const Json::Value& steps) {
    Json::Value tutorial(Json::objectValue);
    tutorial["tutorial_id"] = id;
    tutorial["category"] = category;
    tutorial["save_type"] = saveType;
    tutorial["list"] = steps;
    return tutorial;
}

// Runs tutorials on a logged-in home and reads their effects from three places: the manager's and
// sequence's state, the actions posted to the server, and the overlay on the stage. The lists and
// counts of posted actions cover the whole test, so a test with several cases takes a count first
// and compares what came after it.
class TutorialEventSeqTest : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        stage = logInAtHome();
        // Level 1 keeps the player under the skip level of 5 set in the next line.
        InventoryMgr::instance()->setLevel(1);
        DataMgr::instance()->getTbFactor()->tutorialSkipLevel = 5;
        TutorialMgr::instance()->setOpeningCompleted(false);
    }

    static TutorialMgr* manager() { return TutorialMgr::instance(); }
    static TutorialEventSeq* tutorials() {
        return manager()->getEventSeq<TutorialEventSeq>(TutorialMgr::TUTORIAL_TUTORIAL);
    }
    // The assertion leaves just this function when it fails, not the test that called it; the test
    // then goes on and fails at its start call.
    static void define(std::initializer_list<Json::Value> tutorials) {
        Json::Value list(Json::arrayValue);
        for (const Json::Value& tutorial : tutorials) list.append(tutorial);
        ASSERT_TRUE(manager()->setData(TutorialMgr::TUTORIAL_TUTORIAL, list));
    }
    // Taps until the tutorial ends, at most `limit` times.
    static void tapThrough(int limit = 20) {
        while (tutorials()->isPlay() && limit-- > 0) manager()->actionEventClick();
    }

    // Everything queued so far has reached the server: a marker action goes last and is waited for.
    void everythingSent() {
        // The count is taken first, so a marker sent by an earlier call cannot be mistaken for the
        // one waited for.
        const std::size_t markers = postedActions("user_push_get").size();
        Comm::instance()->getUserPush();
        Comm::instance()->flush();
        if (!handleUntil([&] { return postedActions("user_push_get").size() > markers; }))
            ADD_FAILURE() << "the marker was not sent";
    }
    // The progress strings posted under "my_tutorial_set", in order.
    std::vector<std::string> sentProgress() {
        // Waits for the queue to drain before it reads, so an empty result means that nothing was
        // sent, not that it is still on its way.
        everythingSent();
        std::vector<std::string> sent;
        for (const Json::Value& action : postedActions("my_tutorial_set"))
            sent.push_back(SafeJson::getString(action["data"], "data"));
        return sent;
    }
    // The tutorial and opening actions posted, by name, in order.
    std::vector<std::string> sentNames() {
        everythingSent();
        std::vector<std::string> names;
        // Goes through the request bodies itself, because looking up one action name at a time
        // would lose the order between the two names. One body can hold several actions.
        for (const Json::Value& body : bodiesTo("/api/actions")) {
            for (const Json::Value& action : body["actions"]) {
                const std::string name = SafeJson::getString(action, "name");
                if (name == "my_tutorial_set" || name == "initial_tutorial_complete") names.push_back(name);
            }
        }
        return names;
    }
    // The attribution game event the stage's opening handler sends.
    static std::size_t openingHandled() {
        // A running total, like ends() below: callers compare it with an earlier value.
        return platform::attributionRecorder().eventsWithToken(AdjustCaller::instance()->gameEventToken(0)).size();
    }
    static std::size_t ends() { return platform::analyticsRecorder().eventsNamed("te_tutorial_complete").size(); }
    bool dialogueShown() const {
        // The overlay may be missing altogether, as after a tutorial's end, and that counts as no
        // dialogue.
        TutorialLayer* overlay = stage->getTutorialLayer();
        return overlay && overlay->getTutorialEventUI();
    }

    StageTown* stage = nullptr;
};

TEST_F(TutorialEventSeqTest, EachSaveTypeSendsItsProgressAtItsOwnMoments) {
    // Each list holds what has been sent since the case began, so atEnd repeats the entries of
    // atCheckpoint.
    struct Case {
        int saveType;
        std::vector<std::string> atStart;
        std::vector<std::string> atCheckpoint;
        std::vector<std::string> atEnd;
        bool finished;
    };
    // An entry reads id, step and finished flag. Type 1 reports the tutorial as finished right at
    // its start, with step 4 for its four steps, and sends nothing more. Type 2 sends the
    // checkpoint at step 2 and then the end. Type 0 sends nothing and leaves the tutorial
    // unfinished even after its last step.
    const Case cases[] = {
        {1, {"3:4:T,"}, {"3:4:T,"}, {"3:4:T,"}, true},
        {2, {}, {"3:2:F,"}, {"3:2:F,", "3:4:T,"}, true},
        {0, {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("save type " + std::to_string(c.saveType));
        // The cases share tutorial id 3, so the finished mark of one case must be dropped before
        // the next can start it.
        manager()->clear();
        define({definition(3, "GUIDE_POPUP", c.saveType, dialogues(4, {0, 2}))});
        // Posted actions pile up over the cases. The lambda below cuts off this many from the
        // front, leaving those of the current case.
        const std::vector<std::string> before = sentProgress();
        auto since = [&before](std::vector<std::string> all) {
            all.erase(all.begin(), all.begin() + static_cast<long>(before.size()));
            return all;
        };
        const std::size_t endsBefore = ends();

        ASSERT_TRUE(manager()->excuteTutorial("GUIDE_POPUP", 3, nullptr));
        EXPECT_EQ(since(sentProgress()), c.atStart) << "a checkpoint on the first step records nothing";
        EXPECT_TRUE(dialogueShown());
        // Two taps lead from step 0 to step 2, the second checkpoint. The first one, on step 0,
        // was passed at the start and left no entry.
        manager()->actionEventClick();
        manager()->actionEventClick();
        EXPECT_EQ(tutorials()->getData(3)->step, 2) << "the checkpoint, kept locally";
        EXPECT_EQ(since(sentProgress()), c.atCheckpoint);
        tapThrough();
        EXPECT_FALSE(tutorials()->isPlay());
        EXPECT_EQ(since(sentProgress()), c.atEnd);
        EXPECT_EQ(tutorials()->getData(3)->finished, c.finished);
        EXPECT_EQ(ends(), endsBefore + 1) << "the analytics end, whatever the save type";
        EXPECT_EQ(stage->getTutorialLayer(), nullptr) << "the overlay goes at the end";
    }
}

TEST_F(TutorialEventSeqTest, TheOpeningsEndSendsItsProgressFirstAndCompletesItWhateverItsSaveType) {
    struct Case {
        int saveType;
        std::vector<std::string> sent;
    };
    // Progress goes out before the completion for the types that save at all. With type 0 there is
    // no progress to send, yet the opening is still completed.
    const Case cases[] = {
        {2, {"my_tutorial_set", "initial_tutorial_complete"}},
        {1, {"my_tutorial_set", "initial_tutorial_complete"}},
        {0, {"initial_tutorial_complete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("save type " + std::to_string(c.saveType));
        manager()->clear();
        manager()->setOpeningCompleted(false);
        define({definition(TutorialEventSeq::kOpeningTutorialId, "TOWN", c.saveType, dialogues(2))});
        const std::size_t before = sentNames().size();
        // Starts id 7, which has to equal kOpeningTutorialId used in the definition above; a
        // change of that constant needs this line changed too.
        ASSERT_TRUE(manager()->excuteTutorial("TOWN", 7, nullptr));
        EXPECT_FALSE(manager()->isOpeningCompleted());
        tapThrough();
        EXPECT_TRUE(manager()->isOpeningCompleted()) << "before the stage's opening handler runs";
        const std::size_t handled = openingHandled();
        // The flag is set while the last tap is handled, but the stage's handler waits for an
        // action step. A step of zero length runs it without letting time pass.
        step(1, 0.0f);
        EXPECT_EQ(openingHandled(), handled + 1) << "the stage's opening handler, at the next action step";
        std::vector<std::string> sent = sentNames();
        sent.erase(sent.begin(), sent.begin() + static_cast<long>(before));
        EXPECT_EQ(sent, c.sent);
        EXPECT_TRUE(manager()->isClear("TOWN", 7));
    }
}

TEST_F(TutorialEventSeqTest, ATownTutorialOtherThanTheOpeningLeavesTheOpeningIncomplete) {
    // Shares the opening's category but not its id, so this shows that the id decides whether the
    // opening is completed.
    define({definition(3, "TOWN", 2, dialogues(1))});
    ASSERT_TRUE(manager()->excuteTutorial("TOWN", 3, nullptr));
    tapThrough();
    EXPECT_FALSE(manager()->isOpeningCompleted());
    EXPECT_EQ(sentNames(), std::vector<std::string>{"my_tutorial_set"});
}

TEST_F(TutorialEventSeqTest, ARestartResumesAtTheLastCheckpointWithoutRecordingItAgain) {
    define({definition(3, "GUIDE_POPUP", 2, dialogues(5, {2}))});
    ASSERT_TRUE(manager()->excuteTutorial("GUIDE_POPUP", 3, nullptr));
    // Three taps lead to step 3, one past the checkpoint at 2. Step 3 is not saved, so the player
    // falls back to step 2 after the restart.
    manager()->actionEventClick();
    manager()->actionEventClick();
    manager()->actionEventClick();
    EXPECT_EQ(sentProgress(), std::vector<std::string>{"3:2:F,"});

    // The restart: definitions read anew, the home's progress, the stage's start.
    manager()->clear();
    stage->removeTutorialLayer();
    define({definition(3, "GUIDE_POPUP", 2, dialogues(5, {2}))});
    manager()->setEventRecord(TutorialMgr::TUTORIAL_TUTORIAL, testkit::json(R"({"data": "3:2:F,"})"));
    ASSERT_TRUE(manager()->excuteTutorial("GUIDE_POPUP", 3, nullptr));
    int id = 0;
    int index = 0;
    ASSERT_TRUE(manager()->getCurTutorialEvent("GUIDE_POPUP", id, index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(dialogueShown()) << "the checkpoint step shows again";
    EXPECT_EQ(sentProgress(), std::vector<std::string>{"3:2:F,"}) << "and is not sent again";
    tapThrough();
    // The end is sent with step 5, the number of steps, and the earlier checkpoint stays the only
    // other entry.
    EXPECT_EQ(sentProgress(), (std::vector<std::string>{"3:2:F,", "3:5:T,"}));
}

TEST_F(TutorialEventSeqTest, ASavedStepAtTheEndStartsWithoutPlayingAndAFinishedOrUnknownOneDoesNotStart) {
    // With two steps the valid indexes are 0 and 1, so a saved step 2 lies past the end: excute()
    // accepts the tutorial but has nothing to play. Tutorial 4 is refused because of its T flag,
    // although its saved step 1 would still be playable.
    define({definition(3, "GUIDE_POPUP", 0, dialogues(2)), definition(4, "GUIDE_POPUP", 2, dialogues(2))});
    manager()->setEventRecord(TutorialMgr::TUTORIAL_TUTORIAL, testkit::json(R"({"data": "3:2:F,4:1:T,"})"));
    EXPECT_TRUE(tutorials()->excute("GUIDE_POPUP", 3));
    EXPECT_FALSE(tutorials()->isPlay());
    EXPECT_FALSE(manager()->isPlay());
    EXPECT_EQ(stage->getTutorialLayer(), nullptr) << "nothing shown";
    EXPECT_FALSE(tutorials()->excute("GUIDE_POPUP", 4)) << "finished";
    EXPECT_FALSE(tutorials()->excute("GUIDE_POPUP", 5)) << "no definition";
    manager()->setEventRecord(TutorialMgr::TUTORIAL_TUTORIAL, testkit::json(R"({"data": "3:-2:F,"})"));
    EXPECT_TRUE(tutorials()->excute("GUIDE_POPUP", 3));
    EXPECT_EQ(tutorials()->getCurIdx(), 0) << "a step below 0 starts afresh";
    EXPECT_TRUE(dialogueShown());
    tapThrough();
    // Tutorial 3 has save type 0, so playing it to its end sends nothing.
    EXPECT_EQ(sentProgress(), std::vector<std::string>{});
}

TEST_F(TutorialEventSeqTest, StoryAndEventStepsHandBackWithThePlayFlagAndOnesThatDoNotStartAreSkipped) {
    // A story or event of no steps never starts: one sentence each.
    manager()->setData(TutorialMgr::TUTORIAL_STORY,
                       testkit::json(R"([{"story_id": 10012, "save_type": 2, "list": [{"talk_text": "S"}]}])"));
    manager()->setData(TutorialMgr::TUTORIAL_STORY_EVENT,
                       testkit::json(R"([{"event_id": 3, "save_type": 2, "list": [{"talk_text": "E"}]}])"));
    // The indexes matter below: 0 dialogue, 1 a story that is not defined, 2 a real story, 3 an
    // event, 4 and 5 dialogues. One tap leaves step 0, passes over step 1 and stops in the story
    // of step 2.
    define({definition(3, "GUIDE_POPUP", 2, testkit::json(R"([{"type": "GUIDE"},
        {"type": "STORY", "target_id": 999}, {"type": "STORY", "target_id": 10012},
        {"type": "EVENT", "target_id": 3}, {"type": "GUIDE"}, {"type": "GUIDE"}])")),
            definition(4, "GUIDE_POPUP", 2, dialogues(1))});
    ASSERT_TRUE(manager()->excuteTutorial("GUIDE_POPUP", 3, nullptr));
    manager()->actionEventClick();
    EXPECT_TRUE(logged("tutorial STORY 999 did not start")) << "the missing story is skipped";
    EXPECT_EQ(tutorials()->getCurIdx(), 2);
    EXPECT_EQ(manager()->getCurTutorialType(), TutorialMgr::TUTORIAL_STORY);

    // Away in the story: a refused start changes nothing, and the story takes the overlay with it.
    EXPECT_FALSE(manager()->excuteTutorial("GUIDE_POPUP", 4, nullptr));
    EXPECT_FALSE(tutorials()->excute("GUIDE_POPUP", 4));
    EXPECT_EQ(tutorials()->getId(), 3);
    EXPECT_EQ(tutorials()->getCurIdx(), 2);
    EXPECT_EQ(manager()->getCurTutorialType(), TutorialMgr::TUTORIAL_STORY);
    stage->removeTutorialLayer();

    // The limit of 20 taps turns a story that does not hand back into a failed check instead of an
    // endless loop.
    for (int taps = 0; manager()->getCurTutorialType() == TutorialMgr::TUTORIAL_STORY && taps < 20; ++taps)
        manager()->actionEventClick();
    EXPECT_EQ(manager()->getCurTutorialType(), TutorialMgr::TUTORIAL_STORY_EVENT) << "on to the event step";
    for (int taps = 0; manager()->getCurTutorialType() == TutorialMgr::TUTORIAL_STORY_EVENT && taps < 20; ++taps)
        manager()->actionEventClick();
    EXPECT_EQ(manager()->getCurTutorialType(), TutorialMgr::TUTORIAL_TUTORIAL);
    EXPECT_EQ(tutorials()->getCurIdx(), 4);
    EXPECT_TRUE(manager()->isPlay()) << "set again on the way back";
    EXPECT_TRUE(dialogueShown()) << "on an overlay made anew";

    // The notice moves the tutorial from step 4 to step 5 although no dialogue was tapped.
    EXPECT_TRUE(manager()->actionNextEvent(0)) << "a construction's notice still reaches the tutorial";
    EXPECT_EQ(tutorials()->getCurIdx(), 5);
    tapThrough();
    EXPECT_TRUE(tutorials()->getData(3)->finished);
    // Once the tutorial is over there is nothing to go back to, so the call reports false and
    // leaves the play flag off.
    EXPECT_FALSE(tutorials()->resume_tutorial()) << "a late end action";
    EXPECT_FALSE(manager()->isPlay());
}

TEST_F(TutorialEventSeqTest, ScriptedStepsThatCannotRunAreLoggedAndSkippedAndOnesEndingAtOnceGoOn) {
    // A single tap has to lead from step 0 to step 5. Step 1 has a type without a scripted step,
    // step 2 names an object that is not there, and steps 3 and 4 finish during their own start,
    // so the sequence moves on again before that start has returned.
    define({definition(3, "GUIDE_POPUP", 2, testkit::json(R"([{"type": "GUIDE"},
        {"type": "NOPE_STEP"}, {"type": "STEP_SHOWCASE_SHOWTOYPIC", "target_type": "OBJECT", "target_id": 12345},
        {"type": "STEP_BGM", "target_type": "NONE"}, {"type": "STEP_BGM", "target_type": "NONE"},
        {"type": "GUIDE"}])"))});
    ASSERT_TRUE(manager()->excuteTutorial("GUIDE_POPUP", 3, nullptr));
    manager()->actionEventClick();
    EXPECT_TRUE(logged("tutorial step skipped, no scripted step of its type. id : 3, step : 1"));
    EXPECT_TRUE(logged("tutorial step skipped, its scripted step gave up. id : 3, step : 2"));
    EXPECT_EQ(tutorials()->getCurIdx(), 5) << "the music steps ended inside their own start";
    EXPECT_TRUE(dialogueShown());
    TutorialLayer* overlay = stage->getTutorialLayer();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getChildrenCount(), 2u) << "the dialogue and the last music step, idle";
    tapThrough();
    EXPECT_FALSE(manager()->isPlay());
}

TEST_F(TutorialEventSeqTest, ANoticeDuringADialogueMovesOnWithoutClosingItAndTheNextDialogueReplacesIt) {
    define({definition(3, "GUIDE_POPUP", 2, dialogues(3))});
    ASSERT_TRUE(manager()->excuteTutorial("GUIDE_POPUP", 3, nullptr));
    TutorialLayer* overlay = stage->getTutorialLayer();
    ASSERT_NE(overlay, nullptr);
    // The reference keeps the first dialogue alive after it is replaced. Its parent can then still
    // be read, and a new dialogue cannot turn up at the same address and spoil the pointer
    // comparison.
    const engine::RefPtr<TutorialEventUI> first(overlay->getTutorialEventUI());
    ASSERT_TRUE(first);
    EXPECT_TRUE(manager()->actionNextEvent(0));
    EXPECT_NE(overlay->getTutorialEventUI(), first.get()) << "replaced by the next step's";
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(tutorials()->getCurIdx(), 1);
}

TEST_F(TutorialEventSeqTest, AnArrowWithoutItsTargetIsSkippedAndATapActsOnce) {
    // The first arrow points at something that does not exist and is passed over; the second
    // brings its own position, which is what the arrow is checked against.
    define({definition(3, "GUIDE_POPUP", 2, testkit::json(R"([
        {"type": "ARROW", "target_type": "OPEN_TOYBALL", "target_id": 999},
        {"type": "ARROW", "target_type": "ITEM", "pos_x": 100, "pos_y": 50},
        {"type": "GUIDE"}, {"type": "GUIDE"}])"))});
    ASSERT_TRUE(manager()->excuteTutorial("GUIDE_POPUP", 3, nullptr));
    EXPECT_TRUE(logged("tutorial step skipped, its arrow has no target. id : 3, step : 0"));
    EXPECT_EQ(tutorials()->getCurIdx(), 1);
    TutorialLayer* overlay = stage->getTutorialLayer();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->getGuideArrow(), nullptr);
    EXPECT_EQ(overlay->getGuideArrow()->getPosition(), engine::Vec2(100.f, 50.f));

    // Both calls come without a frame between them. The first moves from step 1 to step 2, a
    // dialogue; if the second counted as well, the index would be 3.
    tutorials()->action_event_arrow();
    tutorials()->action_event_arrow();
    EXPECT_EQ(tutorials()->getCurIdx(), 2) << "the second tap found the arrow's step gone";
    EXPECT_EQ(overlay->getGuideArrow(), nullptr);
    EXPECT_TRUE(dialogueShown());
}

}  // namespace
