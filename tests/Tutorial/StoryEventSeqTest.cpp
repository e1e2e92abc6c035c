// The story sequence on a real town stage and overlay: which steps show together and which wait, the fades'
// callbacks, what each save type sends, where a saved story resumes, refused starts, the end (overlay and
// curtain gone, town music, the end action once) and a replay over its blurred stage picture; and the toy
// box's packaged story saved through the real client and development server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Frame/SafeJson.h"
#include "Frame/SoundMgr.h"
#include "Tutorial/StoryEventFadeAction.h"
#include "Tutorial/StoryEventSeq.h"
#include "Tutorial/StoryEventUI.h"
#include "Tutorial/TutorialLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LayersAndTags.h"
#include "UI/ScreenLockCutton.h"
#include "engine/actions/ActionInstant.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/CommFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"
#include "tests/support/RunningTutorial.h"
#include "tests/support/TouchInjector.h"

namespace {

using testkit::json;

// The fade layer's timelines take 0.5 s; the overlay hands their end on at the next action step.
constexpr double kFadeSeconds = 0.6;
// The dialogue refuses touches for 0.5 s after each step it shows.
constexpr double kTouchLockSeconds = 0.6;

// Tests feed definitions and saved progress to the shared manager, drive a story by manager taps,
// screen taps or stepped time, and read the result from the overlay, the request queue and the
// audio call log.
class StoryEventSeqTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("sound");
        stage = townStage(false);
        // Forgets calls made while the stage was set up, so that musicStarts counts from zero in
        // each test.
        engine::SimpleAudioEngine::getInstance()->clearCallLog();
    }

    static TutorialMgr* manager() { return TutorialMgr::instance(); }
    static StoryEventSeq* stories() { return manager()->getEventSeq<StoryEventSeq>(TutorialMgr::TUTORIAL_STORY); }
    // The assertion returns from this helper alone; a test goes on after a failed define, though
    // it is already marked as failed.
    static void define(const std::string& definitions) {
        ASSERT_TRUE(manager()->setData(TutorialMgr::TUTORIAL_STORY, json(definitions)));
    }
    // The text is a run of "id:step:flag," entries: "10003:2:F," means story 10003 resumes at step
    // index 2 and is unfinished. It is pasted into JSON unescaped, so it must hold no quotes.
    static void progress(const std::string& text) {
        manager()->setEventRecord(TutorialMgr::TUTORIAL_STORY, json(R"({"data": ")" + text + R"("})"));
    }
    // The "data" of every queued "my_story_set", oldest first.
    static std::vector<std::string> sent() {
        std::vector<std::string> texts;
        // Reads the queue without taking anything out, so the result grows over a test until
        // Comm::cleanQ() is called.
        for (const _INPUT_DATA& request : Comm::viewQueues().requests)
            if (SafeJson::getString(request.action, "name") == "my_story_set")
                texts.push_back(SafeJson::getString(request.action["data"], "data"));
        return texts;
    }
    // Points into the manager's own list. Tests compare it with shownStep() by address, which
    // tells apart two steps of equal content; a new define may leave the pointer stale.
    static const sStoryEventProgress* stepOf(int storyId, int index) {
        return &stories()->getData(storyId, false)->list.at(static_cast<std::size_t>(index));
    }
    // An end action counting its runs.
    static engine::CallFunc* counting(int& runs) {
        // The counter is captured by reference, so it must outlive the story that holds the
        // action.
        return engine::CallFunc::create([&runs] { ++runs; });
    }

    TutorialLayer* overlay() const { return stage->getTutorialLayer(); }
    // Null without an overlay or a dialogue on it, so a comparison with stepOf() fails cleanly
    // instead of crashing.
    const sStoryEventProgress* shownStep() const {
        StoryEventUI* screen = overlay() ? overlay()->getStoryEventUI() : nullptr;
        return screen ? screen->getEventData() : nullptr;
    }
    int curtains() const { return static_cast<int>(testkit::childrenOf<ScreenLockCutton>(stage).size()); }
    // Counts calls by how their log entry begins, so whatever follows the file name, such as a
    // loop flag, does not matter.
    static int musicStarts(const std::string& file) {
        int count = 0;
        for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog())
            count += call.rfind("playBackgroundMusic(" + file, 0) == 0 ? 1 : 0;
        return count;
    }
    // Taps the running story through to its end; false when a tap is refused first.
    static bool tapToEnd() {
        // The limit of 100 taps keeps a story that does not end from hanging the test; the result
        // is then false. No time is stepped between taps, so this suits stories without fades.
        for (int taps = 0; taps < 100 && stories()->isPlay(); ++taps)
            if (!manager()->actionEventClick()) return false;
        return !stories()->isPlay();
    }

    StageTown* stage = nullptr;
};

// Asks the rule directly, with no story running. Neighbouring rows differ in one point: a
// character coming in runs on without text but waits with it, while a clue or a background runs on
// even with text.
TEST_F(StoryEventSeqTest, StepsRunOnWithoutATouchOnlyWhenTheyShowNothingToRead) {
    struct Case {
        const char* name;
        const char* step;
        bool runsOn;
    };
    const Case cases[] = {
        {"a clue coming in, with text", R"({"display": "CLUE_IN", "talk_text": "T"})", true},
        {"a clue going out", R"({"display": "CLUE_OUT"})", true},
        {"a clue command of one word", R"({"display": "IN", "talk_text": "T"})", true},
        {"a clue command naming no action", R"({"display": "CLUE_SHOW", "talk_text": "T"})", false},
        {"a display of NONE", R"({"display": "NONE", "char_pos": "LEFT_1_IN", "talk_text": "T"})", false},
        {"a background", R"({"background": "bg.png", "talk_text": "T"})", true},
        {"a character coming in without text", R"({"char_pos": "LEFT_1_IN"})", true},
        {"a character changing without text", R"({"char_pos": "RIGHT_2_CHANGE"})", true},
        {"a character leaving without text", R"({"char_pos": "LEFT_2_OUT"})", true},
        {"a character coming in with text", R"({"char_pos": "LEFT_1_IN", "talk_text": "T"})", false},
        {"a character slot of NONE", R"({"char_pos": "NONE"})", false},
        {"a fade", R"({"transition": "FADE_IN"})", false},
        {"a sentence", R"({"talk_text": "T"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoryEventSeq::isSameStep(sStoryEventProgress::fromJson(json(c.step))), c.runsOn);
    }
}

// A clue with text and a sentence show together; a touch starts the fade in, whose end shows the next
// sentence; a touch starts the fade out, whose end ends the story.
TEST_F(StoryEventSeqTest, FiveStepsShowTogetherWaitOnTouchesAndFadesAndEndTheStory) {
    // Step indexes for the checks below: 0 the clue, 1 STORY_B, 2 the fade in, 3 STORY_C, 4 the
    // fade out.
    define(R"([{"story_id": 20, "save_type": 0, "list": [
        {"display": "CLUE_IN", "display_icon": "tutorial_clue_key.png", "talk_text": "STORY_A"},
        {"talk_text": "STORY_B"}, {"transition": "FADE_IN"}, {"talk_text": "STORY_C"}, {"transition": "FADE_OUT"}]}])");
    int ends = 0;
    ASSERT_TRUE(manager()->excuteStory(20, counting(ends)));
    EXPECT_TRUE(manager()->isPlay());
    EXPECT_EQ(manager()->getCurTutorialType(), TutorialMgr::TUTORIAL_STORY);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(curtains(), 1);
    EXPECT_EQ(shownStep(), stepOf(20, 1)) << "the clue step ran on to the sentence";
    // The index names the step that comes next: 0 and 1 have been shown, so it stands at 2.
    EXPECT_EQ(stories()->getCurIdx(), 2);

    // Waits as long as a fade would take, to prove that time alone does not move a sentence on.
    stepSeconds(kFadeSeconds);
    EXPECT_EQ(shownStep(), stepOf(20, 1)) << "the sentence waits for a touch";
    ASSERT_TRUE(manager()->actionEventClick());
    ASSERT_NE(overlay()->getFadeEffect(), nullptr) << "the fade in";
    // A fade step leaves the dialogue as it was; STORY_B stays until the fade's end brings the
    // next sentence.
    EXPECT_EQ(shownStep(), stepOf(20, 1));
    stepSeconds(kFadeSeconds);
    EXPECT_EQ(shownStep(), stepOf(20, 3)) << "the fade's end showed the next sentence";
    EXPECT_NE(overlay()->getFadeEffect(), nullptr) << "black until the fade out";

    ASSERT_TRUE(manager()->actionEventClick());
    // All five steps have been started by now, yet the end must wait for the fade's callback.
    // Ending on the tap would take the overlay away in the middle of the fade.
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(stories()->isPlay()) << "the fade out plays";
    stepSeconds(kFadeSeconds);
    EXPECT_FALSE(stories()->isPlay());
    EXPECT_FALSE(manager()->isPlay());
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(curtains(), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(manager()->actionEventClick()) << "nothing plays any more";
    // Gives a late or repeated callback time to arrive; it would raise the count to 2.
    stepSeconds(kFadeSeconds);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(engineLogContains("tutorial StoryEventSeq end. id : 20"));
}

// The number in a saved entry is the index to resume at. The checkpoint on the fourth step
// therefore sends 30:3:F, and the end after five steps sends 30:5:T. Story 31's entry travels
// along unchanged, because a request carries the progress of both stories.
TEST_F(StoryEventSeqTest, EachSaveTypeSendsTheWholeProgressAtItsMoments) {
    struct Case {
        const char* name;
        int saveType;
        std::vector<std::string> atStart;
        std::vector<std::string> atEnd;
        bool finished;
    };
    // Story 30 has five sentences, the fourth a checkpoint; story 31 was finished before.
    const Case cases[] = {
        {"type 1: finished as it starts", 1, {"30:5:T,31:2:T,"}, {"30:5:T,31:2:T,"}, true},
        {"type 2: the checkpoint and the end", 2, {}, {"30:3:F,31:2:T,", "30:5:T,31:2:T,"}, true},
        {"any other type: nothing", 0, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager and the queue are shared by the cases. Without both resets a case would find
        // story 30 already finished, or count the requests of the case before.
        manager()->clear();
        Comm::cleanQ();
        Json::Value definitions = json(R"([{"story_id": 31, "save_type": 2, "list": [{"talk_text": "T"}]},
            {"story_id": 30, "list": [{"talk_text": "A"}, {"talk_text": "B"}, {"talk_text": "C"},
                                      {"talk_text": "D", "save": true}, {"talk_text": "E"}]}])");
        // Element 1 is story 30, the one played; story 31 keeps save type 2.
        definitions[1]["save_type"] = c.saveType;
        ASSERT_TRUE(manager()->setData(TutorialMgr::TUTORIAL_STORY, definitions));
        progress("31:2:T,");
        ASSERT_TRUE(manager()->excuteStory(30, nullptr));
        EXPECT_EQ(sent(), c.atStart);
        EXPECT_TRUE(tapToEnd()) << "the taps go by the running flag, not the finished one";
        // The list is cumulative. For type 1 it equals the list at the start, which means the end
        // added no request.
        EXPECT_EQ(sent(), c.atEnd);
        // With save type 0 the story plays to its end and still does not count as finished, so the
        // manager has no record of it either.
        EXPECT_EQ(manager()->isClearStory(30), c.finished);
        EXPECT_EQ(overlay(), nullptr);
    }
}

TEST_F(StoryEventSeqTest, ASavedStoryResumesAtItsStepAndAFinishedOneDoesNotStart) {
    define(R"([{"story_id": 10003, "save_type": 2, "list": [
        {"talk_text": "A"}, {"talk_text": "B"}, {"talk_text": "C"}, {"talk_text": "D"}]}])");
    progress("10003:2:F,");
    ASSERT_TRUE(manager()->excuteStory(10003, nullptr));
    // The saved 2 is a zero-based index: A and B are skipped and C is shown, which leaves the next
    // index at 3.
    EXPECT_EQ(shownStep(), stepOf(10003, 2)) << "the third step first";
    EXPECT_EQ(stories()->getCurIdx(), 3);
    ASSERT_TRUE(tapToEnd());
    EXPECT_TRUE(manager()->isClearStory(10003));
    // Reaching the end marked the story as finished in memory, so this start is refused without
    // any answer from a server.
    EXPECT_FALSE(manager()->excuteStory(10003, nullptr));
    EXPECT_EQ(overlay(), nullptr) << "a refused start shows nothing";
}

TEST_F(StoryEventSeqTest, ARefusedStartChangesNothingOfTheRunningStory) {
    define(R"([{"story_id": 40, "save_type": 2, "list": [{"talk_text": "A"}, {"talk_text": "B"}]},
               {"story_id": 41, "save_type": 2, "list": [{"talk_text": "A"}]},
               {"story_id": 42, "save_type": 2, "list": [{"talk_text": "A"}, {"talk_text": "B"}]},
               {"story_id": 43, "save_type": 2},
               {"story_id": 44, "save_type": 2, "list": [{"talk_text": "A"}]}])");
    // Story 42 has steps 0 and 1, so a saved index of 2 points past its list although its flag
    // says unfinished.
    progress("41:1:T,42:2:F,");
    int ends = 0;
    int refusedEnds = 0;
    ASSERT_TRUE(manager()->excuteStory(40, counting(ends)));
    const struct {
        const char* name;
        int id;
    } refusals[] = {{"no such story", 99},
                    {"finished", 41},
                    {"saved past its steps", 42},
                    {"no steps", 43},
                    {"another story plays", 44}};
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // Goes to the sequence itself rather than through the manager. Each attempt brings its own
        // end action, which must neither replace that of story 40 nor run.
        EXPECT_FALSE(stories()->excute(refusal.id, false, false, counting(refusedEnds)));
        EXPECT_EQ(stories()->getId(), 40);
        // Story 40 shows step 0, so its next index must still be 1 after the refusal.
        EXPECT_EQ(stories()->getCurIdx(), 1);
        EXPECT_EQ(shownStep(), stepOf(40, 0));
    }
    ASSERT_TRUE(tapToEnd());
    EXPECT_EQ(ends, 1) << "the running story kept its end action";
    EXPECT_EQ(refusedEnds, 0);
    EXPECT_TRUE(manager()->isClearStory(40));
    EXPECT_FALSE(manager()->isClearStory(44));
}

// Story 50 has save type 1, which is finished and sent at its start. A start that recorded this
// before finding out that it has no stage would leave a request in the queue.
TEST_F(StoryEventSeqTest, ARefusedStartOfAnIdleSequenceLeavesTheCurrentKindAndTheStage) {
    define(R"([{"story_id": 50, "save_type": 1, "list": [{"talk_text": "A"}]}])");
    progress("");
    // A kind other than the story's, so that a refused start that switched it would be noticed.
    manager()->setCurTutorialType(TutorialMgr::TUTORIAL_TUTORIAL);
    EXPECT_FALSE(stories()->excute(99, false, false, nullptr));
    // Empties the global lookup while the stage itself lives on. It is put back before the checks,
    // which search that same stage for leftovers.
    StageInterface::setInterface(nullptr);
    EXPECT_FALSE(stories()->excute(50, false, false, nullptr)) << "no stage";
    StageInterface::setInterface(stage);
    EXPECT_EQ(manager()->getCurTutorialType(), TutorialMgr::TUTORIAL_TUTORIAL);
    EXPECT_FALSE(manager()->isPlay());
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(curtains(), 0);
    EXPECT_TRUE(sent().empty()) << "a save-type-1 story that did not start is not finished";
    EXPECT_FALSE(manager()->isClearStory(50));

    // Advancing with no story loaded must come back with a logged failed check instead of reading
    // a missing list.
    stories()->nextEvent();
    EXPECT_TRUE(engineLogContains("Assert failed: Invalid StoryEventData"));
}

// Save type 1 makes a partial start visible: it would send a request or set the finished flag even
// if the story did not go on to play.
TEST_F(StoryEventSeqTest, NoFeatureStoryStartsWhileATutorialPlays) {
    define(R"([{"story_id": 10001, "save_type": 1, "list": [{"talk_text": "A"}]}])");
    ASSERT_TRUE(testkit::startTutorial("GUIDE_POPUP", 10003, 0));
    EXPECT_FALSE(manager()->excuteStory(10001, nullptr));
    EXPECT_FALSE(stories()->isPlay());
    EXPECT_EQ(manager()->getCurTutorialType(), TutorialMgr::TUTORIAL_TUTORIAL);
    EXPECT_FALSE(manager()->isClearStory(10001));
    EXPECT_TRUE(sent().empty());
    // The manager is shared, so the tutorial is ended here instead of being left running after the
    // test.
    testkit::endTutorial();
}

// Another sequence's end removed the overlay and a new one came: the story shows on that one. Without one
// it still ends, so that its end action runs and the shared play flag clears.
TEST_F(StoryEventSeqTest, TheStoryFindsTheStagesOverlayEachTimeAndEndsWithoutOne) {
    define(R"([{"story_id": 60, "save_type": 2, "list": [{"talk_text": "A"}, {"talk_text": "B"},
        {"talk_text": "C"}]}])");
    int ends = 0;
    ASSERT_TRUE(manager()->excuteStory(60, counting(ends)));
    // Swaps the overlay under the running story. A sequence that kept a pointer from its start
    // would now use a removed layer.
    stage->removeTutorialLayer();
    TutorialLayer* remade = stage->createTutorialLayer();
    ASSERT_NE(remade, nullptr);
    ASSERT_TRUE(manager()->actionEventClick());
    ASSERT_NE(remade->getStoryEventUI(), nullptr);
    EXPECT_EQ(remade->getStoryEventUI()->getEventData(), stepOf(60, 1));
    stage->removeTutorialLayer();
    // With the overlay gone this tap still moves from B to C, though nothing can show it. The next
    // tap finds no further step and ends the story.
    ASSERT_TRUE(manager()->actionEventClick());
    EXPECT_EQ(overlay(), nullptr) << "nothing made a new one";
    ASSERT_TRUE(manager()->actionEventClick());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(manager()->isPlay());
    EXPECT_TRUE(manager()->isClearStory(60));
    EXPECT_EQ(curtains(), 0);
}

// A transition word that names no fade would start no animation and bring no callback: the step shows in
// the dialogue, and a touch on it moves the story on.
TEST_F(StoryEventSeqTest, ATransitionThatNamesNoFadeWaitsForATouchOnTheDialogue) {
    define(R"([{"story_id": 70, "save_type": 2, "list": [
        {"talk_text": "A"}, {"transition": "WIPE", "talk_text": "B"}, {"talk_text": "C"}]}])");
    ASSERT_TRUE(manager()->excuteStory(70, nullptr));
    // A tap sooner than this would be swallowed by the dialogue's touch lock and leave the story
    // on its step.
    stepSeconds(kTouchLockSeconds);
    // A touch on the screen instead of a call to the manager, so the dialogue's own handling is
    // tested as well.
    testkit::tapAt(engine::Vec2(100.f, 100.f));
    EXPECT_EQ(shownStep(), stepOf(70, 1));
    EXPECT_EQ(overlay()->getFadeEffect(), nullptr);
    stepSeconds(kTouchLockSeconds);
    testkit::tapAt(engine::Vec2(100.f, 100.f));
    EXPECT_EQ(shownStep(), stepOf(70, 2));
    stepSeconds(kTouchLockSeconds);
    testkit::tapAt(engine::Vec2(100.f, 100.f));
    // This tap removes the overlay, and with it the dialogue that is still handling the touch.
    EXPECT_FALSE(stories()->isPlay()) << "the last tap on the dialogue ended the story";
    EXPECT_EQ(overlay(), nullptr);
}

// A tutorial's next step may be another story, started from the first one's end action.
TEST_F(StoryEventSeqTest, TheEndActionMayStartTheNextStory) {
    // One step each, so a single tap ends story 80 and a second one ends story 81.
    define(R"([{"story_id": 80, "save_type": 2, "list": [{"talk_text": "A"}]},
               {"story_id": 81, "save_type": 2, "list": [{"talk_text": "B"}]}])");
    bool nextStarted = false;
    auto* startNext =
        engine::CallFunc::create([&nextStarted] { nextStarted = TutorialMgr::instance()->excuteStory(81, nullptr); });
    ASSERT_TRUE(manager()->excuteStory(80, startNext));
    ASSERT_TRUE(manager()->actionEventClick());
    // Story 81 starts inside the end of story 80. The first story must therefore have finished its
    // own clean-up before it runs the action; clearing the flag, the id or the overlay afterwards
    // would wipe out the story just started.
    EXPECT_TRUE(nextStarted);
    EXPECT_TRUE(stories()->isPlay());
    EXPECT_EQ(stories()->getId(), 81);
    EXPECT_TRUE(manager()->isPlay());
    EXPECT_EQ(shownStep(), stepOf(81, 0));
    ASSERT_TRUE(manager()->actionEventClick());
    EXPECT_TRUE(manager()->isClearStory(80));
    EXPECT_TRUE(manager()->isClearStory(81));
}

TEST_F(StoryEventSeqTest, StoryMusicPlaysAndTheEndAsksForTheTownMusicWithoutRestartingIt) {
    define(R"([{"story_id": 90, "save_type": 0, "sound": "candy_factory_normal", "list": [{"talk_text": "A"}]},
               {"story_id": 91, "save_type": 0, "list": [{"talk_text": "A"}]}])");
    ASSERT_TRUE(manager()->excuteStory(90, nullptr));
    // The definition gives the name without an extension; the audio engine is asked for the .mp3
    // file.
    EXPECT_EQ(musicStarts("candy_factory_normal.mp3"), 1);
    ASSERT_TRUE(tapToEnd());
    // The call log is not cleared within this test, so the counts add up over both stories.
    EXPECT_EQ(musicStarts(SoundMgr::kMainMusic), 1) << "the town music back";

    ASSERT_TRUE(manager()->excuteStory(91, nullptr));
    ASSERT_TRUE(tapToEnd());
    // Story 91 has no sound of its own, so the town music is still playing when it ends. Asking
    // for the track that already plays must not begin it again, and the count stays at 1.
    EXPECT_EQ(musicStarts(SoundMgr::kMainMusic), 1) << "the town music went on";
}

// A replay plays a finished story again over its stage picture, blurred, records neither its start nor its
// end, and leaves the picture up.
TEST_F(StoryEventSeqTest, AReplayPlaysAFinishedStoryOverItsBlurredStagePicture) {
    define(R"([{"story_id": 7, "save_type": 2, "list": [{"talk_text": "A"}, {"background": "x.png"},
        {"talk_text": "B"}]}])");
    progress("7:3:T,");
    // The story id is padded to three digits: 7 gives 007.
    EXPECT_EQ(StoryEventSeq::getBackgroundName(7), "stage_007.png");
    int ends = 0;
    // The second argument asks for a replay. Story 7 is saved as finished, and an ordinary start
    // would be refused.
    ASSERT_TRUE(stories()->excute(7, true, false, counting(ends)));
    EXPECT_FALSE(stories()->isComplete()) << "no completion test while replaying";
    EXPECT_EQ(shownStep(), stepOf(7, 0));
    engine::Node* blur = stage->getChildByTag(StageTag::kBlur);
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->getLocalZOrder(), 255);
    ASSERT_TRUE(manager()->actionEventClick());
    // One tap passes two steps: the background at index 1 shows nothing to read, so B at index 2
    // follows at once.
    EXPECT_EQ(shownStep(), stepOf(7, 2)) << "the background step ran on";
    // The same node as before, so the step's x.png did not replace the stage picture during the
    // replay.
    EXPECT_EQ(stage->getChildByTag(StageTag::kBlur), blur) << "one blurred picture";
    ASSERT_TRUE(manager()->actionEventClick());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_NE(stage->getChildByTag(StageTag::kBlur), nullptr);
    // Save type 2 sends its end in normal play; in a replay the queue stays empty.
    EXPECT_TRUE(sent().empty());
    // Still finished from the saved text above, so replaying did not reset the flag.
    EXPECT_TRUE(manager()->isClearStory(7));
}

TEST_F(StoryEventSeqTest, ABackgroundStepOutsideAReplayShowsNoPictureAndTheEndRemovesOneLeftUp) {
    define(R"([{"story_id": 8, "save_type": 2, "list": [{"background": "x.png"}, {"talk_text": "B"}]}])");
    ASSERT_TRUE(manager()->excuteStory(8, nullptr));
    EXPECT_EQ(shownStep(), stepOf(8, 1)) << "the background step ran on";
    EXPECT_EQ(stage->getChildByTag(StageTag::kBlur), nullptr);
    // Puts up a blurred picture by hand, since the story made none, to give the end something to
    // remove.
    stage->createBlurShader("x.png", 255);
    ASSERT_TRUE(manager()->actionEventClick());
    EXPECT_EQ(stage->getChildByTag(StageTag::kBlur), nullptr);
}

// The toy box's story as packaged, on a logged-in home: its end reaches the server as the whole progress,
// and the accepted answer restarts nothing.
class StoryEventSeqServerTest : public comm_test::CommFixture {};

// Covers the whole way from the tap to the answer: the end queues a request, the client sends it,
// and the dispatcher handles what the server returns.
TEST_F(StoryEventSeqServerTest, ThePackagedToyBoxStorysEndIsSavedAndAccepted) {
    StageTown* stage = logInAtHome();
    const Json::Value baseInfo = packagedContent();
    TutorialMgr* manager = TutorialMgr::instance();
    // Drops the story data and progress the manager held after the login, so that the text set
    // below is the whole earlier progress.
    manager->clear();
    ASSERT_TRUE(manager->setData(TutorialMgr::TUTORIAL_STORY, baseInfo["story_list"]));
    manager->setEventRecord(TutorialMgr::TUTORIAL_STORY, json(R"({"data": "1:6:T,"})"));
    ASSERT_TRUE(manager->excuteStory(10012, nullptr));
    // The results of the taps are ignored because the play flag decides; the limit of 10 stops a
    // story that does not end.
    for (int taps = 0; taps < 10 && manager->isPlay(); ++taps) manager->actionEventClick();
    EXPECT_FALSE(manager->isPlay());
    EXPECT_EQ(stage->getTutorialLayer(), nullptr);
    Comm::instance()->flush();
    // The answer arrives asynchronously, so messages are handled until its log line appears;
    // checking straight after the flush could come too early.
    ASSERT_TRUE(handleUntil([this] { return logged("processMyStorySet : "); }));
    const std::vector<Json::Value> saves = postedActions("my_story_set");
    ASSERT_EQ(saves.size(), 1u);
    // The earlier entry for story 1 goes out again with the new one. Sending 10012:2:T alone would
    // not be the whole progress.
    EXPECT_EQ(saves[0]["data"], json(R"({"data": "1:6:T,10012:2:T,"})"));
    EXPECT_FALSE(logged("processMyStorySet failure."));
    EXPECT_TRUE(manager->isClearStory(10012));
}

}  // namespace
