/*
 * Drives the tutorial manager as the game would: JSON definitions register an event sequence for a
 * kind, progress text such as "3:4:F," is read into it, and taps or notices move the running
 * tutorial on until its end callback. Progress is mostly observed by saving it to a local file and
 * reading that back. Definitions have to be loaded before progress, because records naming an
 * undefined id are dropped. Starting a TOWN tutorial also depends on the opening flag and the
 * player's level, so the tests that run one set both first; GUIDE_POPUP tutorials depend on
 * neither.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Frame/FileMgr.h"
#include "Tutorial/GenericEventSeq.h"
#include "Tutorial/StoryEventSeq.h"
#include "Tutorial/TutorialEventSeq.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Node.h"
#include "engine/platform/FileUtils.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

using testkit::json;

class TutorialMgrTest : public testkit::GameTest {
protected:
    static TutorialMgr* manager() { return TutorialMgr::instance(); }
    static TutorialEventSeq* tutorials() {
        return manager()->getEventSeq<TutorialEventSeq>(TutorialMgr::TUTORIAL_TUTORIAL);
    }
    // Tutorials 3 ("TOWN", 3 steps, the second a story, save type 2), 7 ("TOWN", 3 dialogues, the third a
    // checkpoint, save type 2), 10003 ("GUIDE_POPUP", 1 step, save type 1).
    static void loadTutorials() {
        // A failed assertion here returns from this helper only, so the calling test would go on
        // without definitions. The three tutorials cover both save types, and they leave ids such
        // as 1, 4 and 10001 undefined for the tests that need an absent one.
        ASSERT_TRUE(manager()->setData(TutorialMgr::TUTORIAL_TUTORIAL, json(R"([
            {"tutorial_id": 3, "category": "TOWN", "save_type": 2,
             "list": [{"type": "GUIDE"}, {"type": "STORY", "target_id": 10012}, {"type": "CUTSCENE"}]},
            {"tutorial_id": 7, "category": "TOWN", "save_type": 2,
             "list": [{"type": "GUIDE"}, {"type": "GUIDE"}, {"type": "guide", "save": true}]},
            {"tutorial_id": 10003, "category": "GUIDE_POPUP", "save_type": 1, "list": [{"type": "GUIDE"}]}])")));
    }
    static void progress(const std::string& text) {
        // The text is pasted into the JSON without escaping, so it must not contain quotes or
        // backslashes.
        manager()->setEventRecord(TutorialMgr::TUTORIAL_TUTORIAL, json(R"({"data": ")" + text + R"("})"));
    }
    // The tutorial progress as written to a local file.
    static std::string savedProgress() {
        std::string text;
        // These are EXPECT checks because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(manager()->saveFile(TutorialMgr::TUTORIAL_TUTORIAL, "progress.json"));
        EXPECT_TRUE(FileMgr::loadFile("progress.json", text));
        return json(text)["data"].asString();
    }
    // A player below the level past which the opening flow is not offered.
    static void belowSkipLevel() {
        // The level must be strictly below the limit: 4 against 5 lets TOWN tutorials start, while
        // 5 against 5 refuses them.
        InventoryMgr::instance()->setLevel(4);
        DataMgr::instance()->getTbFactor()->tutorialSkipLevel = 5;
    }
    static size_t tutorialStarts() { return platform::analyticsRecorder().eventsNamed("te_tutorial_start").size(); }
};

// Each row feeds one text to fresh definitions and checks both the parsed state and the text
// written back. A record is id, step and flag, and only the flag "T" means finished. Output is
// sorted by id and leaves out tutorials still at step 0 and unfinished, so "3:0:F,7:1:F," comes
// back as "7:1:F,". Steps are not limited to the length of the list: 12 is kept for tutorial 7,
// which has three.
TEST_F(TutorialMgrTest, ProgressStringSetsTheNamedDefinitionsAndIsWrittenBackInIdOrder) {
    struct Case {
        const char* name;
        const char* text;
        int step3;
        bool finished3;
        int step7;
        bool finished7;
        const char* written;
    };
    // In "3:1:2:T," the text between the outer colons is "1:2", which is no number, so the record
    // has no effect. In the malformed row the first five records fail one by one and reading still
    // goes on to "3:2:T,", which alone counts.
    const Case cases[] = {
        {"two records", "3:4:F,7:12:T,", 4, false, 12, true, "3:4:F,7:12:T,"},
        {"records out of order", "7:12:T,3:4:F,", 4, false, 12, true, "3:4:F,7:12:T,"},
        {"unknown ids ignored", "9:1:T,3:2:F,10004:3:T,", 2, false, 0, false, "3:2:F,"},
        {"step 0 finished is still written", "3:0:T,", 0, true, 0, false, "3:0:T,"},
        {"step 0 unfinished is left out", "3:0:F,7:1:F,", 0, false, 1, false, "7:1:F,"},
        {"a remainder without a comma", "3:2:F,7:5:T", 2, false, 5, true, "3:2:F,7:5:T,"},
        {"id and step between the first and last colon", "3:1:2:T,", 0, false, 0, false, ""},
        {"malformed records skipped", "x:1:T,3:a:T,:2:T,3:1,7,3:2:T,", 2, true, 0, false, "3:2:T,"},
        {"any other flag is unfinished", "3:2:t,7:1:X,", 2, false, 1, false, "3:2:F,7:1:F,"},
        {"empty", "", 0, false, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing has to come first: a second setData keeps the sequence already registered, and
        // progress that a text does not name is kept too. Without it the empty row would still
        // show the state of the row before.
        manager()->clear();
        loadTutorials();
        progress(c.text);
        const sTutorialEventData* three = tutorials()->getData(3);
        const sTutorialEventData* seven = tutorials()->getData(7);
        EXPECT_EQ(three->step, c.step3);
        EXPECT_EQ(three->finished, c.finished3);
        EXPECT_EQ(seven->step, c.step7);
        EXPECT_EQ(seven->finished, c.finished7);
        EXPECT_EQ(savedProgress(), c.written);
    }
}

// Reading progress merges and does not replace. After "3:2:T,7:1:F," the text "7:2:F," changes
// tutorial 7 alone, and an empty text changes nothing.
TEST_F(TutorialMgrTest, ProgressKeepsWhatARecordDoesNotName) {
    loadTutorials();
    progress("3:2:T,7:1:F,");
    progress("7:2:F,");
    progress("");
    EXPECT_EQ(savedProgress(), "3:2:T,7:2:F,");
    // A number under "data" and a null value with no "data" at all are both taken as empty text,
    // so the stored progress must survive them.
    manager()->setEventRecord(TutorialMgr::TUTORIAL_TUTORIAL, json(R"({"data": 7})"));
    manager()->setEventRecord(TutorialMgr::TUTORIAL_TUTORIAL, Json::Value());
    EXPECT_EQ(savedProgress(), "3:2:T,7:2:F,") << "no text under \"data\" reads as empty";
}

// Three things make a tutorial clear: its own finished flag, a completed opening if it is in TOWN,
// or having no definition in a loaded sequence. With no sequence loaded, a GUIDE_POPUP tutorial is
// not clear, while TOWN still follows the opening flag.
TEST_F(TutorialMgrTest, TownTutorialsCountAsFinishedOnceTheOpeningIsCompleteAndAbsentOnesAlways) {
    EXPECT_TRUE(manager()->isOpeningCompleted()) << "before any home answer";
    EXPECT_TRUE(manager()->isClear("TOWN", 3));
    EXPECT_FALSE(manager()->isClear("GUIDE_POPUP", 10003)) << "no tutorial sequence";
    loadTutorials();
    progress("7:3:T,");
    struct Case {
        const char* category;
        int id;
        bool openingCompleted;
        bool clear;
    };
    // TOWN 3 is unfinished, so its answer follows the opening flag. TOWN 7 was finished by
    // "7:3:T," and stays clear with the flag down. GUIDE_POPUP 10003 shows that the flag does not
    // reach other categories.
    const Case cases[] = {
        {"TOWN", 3, true, true},  {"TOWN", 3, false, false},           {"TOWN", 7, false, true},
        {"TOWN", 1, false, true}, {"GUIDE_POPUP", 10003, true, false}, {"GUIDE_POPUP", 10001, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + std::to_string(c.id));
        manager()->setOpeningCompleted(c.openingCompleted);
        EXPECT_EQ(manager()->isClear(c.category, c.id), c.clear);
    }
}

// Events and stories treat absence in opposite ways. A missing event, or a missing event sequence,
// counts as clear, so nothing waits for it; a missing story counts as not clear and cannot be
// started either.
TEST_F(TutorialMgrTest, GenericEventsAndStoriesAnswerTheirFinishedFlags) {
    // Both checks have to run before the setData calls below, which register the sequences.
    EXPECT_TRUE(manager()->isClear(3)) << "no event sequence";
    EXPECT_FALSE(manager()->isClearStory(10012)) << "no story sequence";
    manager()->setData(TutorialMgr::TUTORIAL_STORY_EVENT, json(R"([{"event_id": 3}, {"event_id": 10002}])"));
    manager()->setData(TutorialMgr::TUTORIAL_STORY, json(R"([{"story_id": 10001}, {"story_id": 10012}])"));
    manager()->setEventRecord(TutorialMgr::TUTORIAL_STORY_EVENT, json(R"({"data": "3:2:T,"})"));
    manager()->setEventRecord(TutorialMgr::TUTORIAL_STORY, json(R"({"data": "10012:4:T,"})"));
    EXPECT_TRUE(manager()->isClear(3));
    EXPECT_FALSE(manager()->isClear(10002));
    EXPECT_TRUE(manager()->isClear(99)) << "an event that does not exist";
    EXPECT_TRUE(manager()->isClearStory(10012));
    EXPECT_FALSE(manager()->isClearStory(10001));
    EXPECT_FALSE(manager()->isClearStory(99)) << "a story that does not exist never counts as finished";
    EXPECT_FALSE(manager()->excuteStory(99, nullptr)) << "nor starts";
}

// An empty array and a lone object are both refused and register nothing. A true result does not
// prove that the definitions were taken: kind 4 answers true without a sequence, and a second load
// for a registered kind answers true while its definitions are ignored. Use existData or getData
// to find out.
TEST_F(TutorialMgrTest, SetDataRegistersOneSequencePerKindAndOnlyForDefinitions) {
    EXPECT_FALSE(manager()->setData(TutorialMgr::TUTORIAL_TUTORIAL, json("[]")));
    EXPECT_FALSE(manager()->setData(TutorialMgr::TUTORIAL_TUTORIAL, json(R"({"tutorial_id": 3})")));
    EXPECT_FALSE(manager()->existData(TutorialMgr::TUTORIAL_TUTORIAL));
    EXPECT_TRUE(manager()->setData(static_cast<TutorialMgr::eTutorialType>(4), json(R"([{"tutorial_id": 3}])")));
    EXPECT_FALSE(manager()->existData(static_cast<TutorialMgr::eTutorialType>(4)));

    loadTutorials();
    TutorialEventSeq* first = tutorials();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTutorialType(), TutorialMgr::TUTORIAL_TUTORIAL);
    EXPECT_TRUE(manager()->setData(TutorialMgr::TUTORIAL_TUTORIAL, json(R"([{"tutorial_id": 4}])")));
    EXPECT_EQ(tutorials(), first) << "the first sequence stays";
    EXPECT_EQ(first->getData(4), nullptr);
    // The lookup checks the class as well as the kind, so asking for the wrong sequence type gives
    // null and not a miscast pointer.
    EXPECT_EQ(manager()->getEventSeq<StoryEventSeq>(TutorialMgr::TUTORIAL_TUTORIAL), nullptr) << "another class";

    belowSkipLevel();
    // The tutorial is left running on purpose, so that clear has to drop the playing state
    // together with the sequence. After that, loading, saving and tapping all answer false.
    ASSERT_TRUE(manager()->excuteTutorial("GUIDE_POPUP", 10003, nullptr));
    manager()->clear();
    EXPECT_FALSE(manager()->existData(TutorialMgr::TUTORIAL_TUTORIAL));
    EXPECT_FALSE(manager()->isPlay()) << "the dropped tutorial plays no more";
    EXPECT_FALSE(manager()->actionEventClick());
    EXPECT_FALSE(manager()->loadData(TutorialMgr::TUTORIAL_TUTORIAL, json(R"({"data": "3:1:T,"})")));
    EXPECT_FALSE(manager()->saveData(TutorialMgr::TUTORIAL_TUTORIAL));
    EXPECT_FALSE(manager()->saveFile(TutorialMgr::TUTORIAL_TUTORIAL, "progress.json"));
}

// At level 5 with a limit of 5, both TOWN starts are refused before anything is recorded, while
// the popup starts normally. Below the limit, tutorial 1 gets past the level check and its start
// event is recorded, and only then does the missing definition refuse it.
TEST_F(TutorialMgrTest, TheSkipLevelRefusesTownTutorialsOnlyAndTheFirstTutorialIsTrackedBeforeItsCheck) {
    loadTutorials();
    const size_t startsBefore = tutorialStarts();
    // A completed opening would make tutorial 3 count as clear, so the flag is lowered to keep it
    // unfinished while the level is tested.
    manager()->setOpeningCompleted(false);
    InventoryMgr::instance()->setLevel(5);
    DataMgr::instance()->getTbFactor()->tutorialSkipLevel = 5;
    EXPECT_FALSE(manager()->excuteTutorial("TOWN", 1, nullptr));
    EXPECT_FALSE(manager()->excuteTutorial("TOWN", 3, nullptr));
    EXPECT_EQ(tutorialStarts(), startsBefore) << "refused before the start event";
    EXPECT_FALSE(manager()->isPlay());
    EXPECT_TRUE(manager()->excuteTutorial("GUIDE_POPUP", 10003, nullptr));
    EXPECT_TRUE(manager()->isPlay());
    // This tap ends the one-step popup, so that it is no longer running when tutorial 1 is tried
    // below.
    EXPECT_TRUE(manager()->actionEventClick());

    belowSkipLevel();
    EXPECT_FALSE(manager()->excuteTutorial("TOWN", 1, nullptr)) << "tutorial 1 does not exist";
    // The increase is measured over the whole test, so it also shows that the popup's start adds
    // no event of this name.
    EXPECT_EQ(tutorialStarts(), startsBefore + 1);
}

TEST_F(TutorialMgrTest, ARunningTutorialIsTheCurrentOneOfItsCategoryOnly) {
    loadTutorials();
    progress("3:2:F,");
    manager()->setOpeningCompleted(false);
    belowSkipLevel();
    ASSERT_TRUE(manager()->excuteTutorial("GUIDE_POPUP", 10003, nullptr));
    // The value -1 is neither an id nor a step used here, so it reveals whether a failed query
    // writes to its output arguments. It must leave them alone.
    int id = -1;
    int step = -1;
    EXPECT_FALSE(TutorialMgr::isCurFlag("TOWN"));
    EXPECT_FALSE(manager()->getCurTutorialEvent("TOWN", id, step));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(step, -1);
    EXPECT_TRUE(manager()->getCurTutorialEvent("GUIDE_POPUP", id, step));
    EXPECT_EQ(id, 10003);

    // The popup has a single step, so one tap ends it. It has to end first, because a start is
    // refused while another tutorial runs.
    manager()->actionEventClick();
    ASSERT_FALSE(manager()->isPlay());
    ASSERT_TRUE(manager()->excuteTutorial("TOWN", 3, nullptr));
    EXPECT_TRUE(TutorialMgr::isCurFlag("TOWN"));
    EXPECT_TRUE(manager()->getCurTutorialEvent("TOWN", id, step));
    EXPECT_EQ(id, 3);
    // Steps count from 0, so the stored step 2 is the third entry of the list, the cutscene; the
    // guide and the story before it are not repeated.
    EXPECT_EQ(step, 2) << "resumes at its checkpoint";
    EXPECT_EQ(manager()->getCurTutorialType(), TutorialMgr::TUTORIAL_TUTORIAL);
}

// Traces tutorial 7 through its three steps. The tap moves it from step 0 to 1 and the notice from
// 1 to 2; step 2 carries the save mark, so reaching it stores "7:2:F,". The last tap passes the
// end, stores "7:3:T,", runs the callback and completes the opening.
TEST_F(TutorialMgrTest, TapsAndNoticesMoveTheRunningTutorialToItsEndWhichRunsTheCallbackOnce) {
    loadTutorials();
    manager()->setOpeningCompleted(false);
    belowSkipLevel();
    EXPECT_FALSE(manager()->actionEventClick()) << "nothing runs";
    EXPECT_FALSE(manager()->actionNextEvent(0));
    int ends = 0;
    ASSERT_TRUE(manager()->excuteTutorial("TOWN", 7, [&ends] { ++ends; }));
    EXPECT_TRUE(manager()->actionEventClick());
    EXPECT_TRUE(manager()->actionNextEvent(0));
    EXPECT_EQ(savedProgress(), "7:2:F,") << "the checkpoint reached";
    EXPECT_FALSE(manager()->isOpeningCompleted());
    EXPECT_TRUE(manager()->actionEventClick());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(manager()->isPlay());
    EXPECT_TRUE(manager()->isOpeningCompleted()) << "the opening's end";
    EXPECT_EQ(savedProgress(), "7:3:T,");
    EXPECT_FALSE(manager()->actionEventClick());
    EXPECT_FALSE(manager()->excuteTutorial("TOWN", 7, nullptr)) << "finished";
    EXPECT_EQ(ends, 1);
}

// Neither a defined nor an undefined tutorial can displace the running one, and the callbacks
// passed with refused starts are dropped. Tutorial 3 stays at step 0 and its own callback is the
// only one that runs.
TEST_F(TutorialMgrTest, ARefusedStartLeavesTheRunningTutorialAndItsCallback) {
    loadTutorials();
    manager()->setOpeningCompleted(false);
    belowSkipLevel();
    std::vector<int> ends;
    ASSERT_TRUE(manager()->excuteTutorial("TOWN", 3, [&ends] { ends.push_back(3); }));
    EXPECT_FALSE(manager()->excuteTutorial("GUIDE_POPUP", 10003, [&ends] { ends.push_back(10003); }));
    EXPECT_FALSE(manager()->excuteTutorial("GUIDE_POPUP", 10001, [&ends] { ends.push_back(10001); }));
    int id = 0;
    int step = -1;
    ASSERT_TRUE(manager()->getCurTutorialEvent("TOWN", id, step));
    EXPECT_EQ(id, 3);
    EXPECT_EQ(step, 0);
    // A tap answers false once nothing runs, so the loop plays the tutorial to its end without
    // relying on its number of steps.
    while (manager()->actionEventClick()) {
    }
    EXPECT_EQ(ends, std::vector<int>{3});
    // Tutorial 10003 has save type 1, which marks it finished at its start, so an unfinished flag
    // proves that it never began.
    EXPECT_FALSE(manager()->isClear("GUIDE_POPUP", 10003)) << "the refused one did not start";
}

// With save type 1 the record "10003:1:T," is already stored while the only step is still showing.
// Finished and running are therefore separate states, and code that needs to know whether a
// tutorial is on screen must ask isPlay.
TEST_F(TutorialMgrTest, ASaveTypeOneTutorialIsFinishedAsItStarts) {
    loadTutorials();
    ASSERT_TRUE(manager()->excuteTutorial("GUIDE_POPUP", 10003, nullptr));
    EXPECT_EQ(savedProgress(), "10003:1:T,");
    EXPECT_TRUE(manager()->isClear("GUIDE_POPUP", 10003));
    EXPECT_TRUE(manager()->actionEventClick()) << "taps go by the running flag, not the finished one";
    EXPECT_FALSE(manager()->isPlay());
}

// The expected x values fit a reference width of 568. Mode 1 shifts by half the extra width, 10 +
// (640 - 568) / 2 = 46; mode 2 stretches, 10 * 640 / 568 = 11.27 or so; mode 0 leaves x alone. At
// this height y stays 20 in all three.
TEST_F(TutorialMgrTest, ResolutionPositionsAndBackgroundScaleFollowTheDesignSize) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    view->setDesignResolutionSize(640.f, 320.f, engine::ResolutionPolicy::NO_BORDER);
    const engine::Vec2 centred = TutorialMgr::getResolutionPos(10, 20, 1);
    EXPECT_FLOAT_EQ(centred.x, 46.f);
    EXPECT_FLOAT_EQ(centred.y, 20.f);
    const engine::Vec2 scaled = TutorialMgr::getResolutionPos(10, 20, 2);
    EXPECT_NEAR(scaled.x, 11.27f, 0.01f);
    EXPECT_FLOAT_EQ(scaled.y, 20.f);
    const engine::Vec2 kept = TutorialMgr::getResolutionPos(10, 20, 0);
    EXPECT_FLOAT_EQ(kept.x, 10.f);
    EXPECT_FLOAT_EQ(kept.y, 20.f);

    // No expectation follows because returning normally from a null node is the whole check.
    TutorialMgr::setBackgroundScale(nullptr);
    engine::Node* background = engine::Node::create();
    background->setContentSize(engine::Size(320.f, 160.f));
    TutorialMgr::setBackgroundScale(background);
    // A background of 320 by 160 in a design size of 640 by 320 needs a factor of 2 on both axes.
    // A node without a size has no such ratio and keeps its scale of 1.
    EXPECT_FLOAT_EQ(background->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(background->getScaleY(), 2.f);
    engine::Node* empty = engine::Node::create();
    TutorialMgr::setBackgroundScale(empty);
    EXPECT_FLOAT_EQ(empty->getScaleX(), 1.f) << "nothing to stretch";
}

// First gives the path overload a null, an empty path, an empty file, a missing file and broken
// JSON, none of which may register a sequence. Then setData without arguments picks up the sample
// definitions and the saved progress by file name.
TEST_F(TutorialMgrTest, LocalFilesLoadDefinitionsAndProgressAndBadOnesChangeNothing) {
    const auto write = [](const char* name, const std::string& text) {
        ASSERT_TRUE(FileMgr::saveFile(name, text.data(), text.size()));
    };
    const std::string folder = FileMgr::writablePath();
    write("defs_bad.json", "[{\"tutorial_id\": 3,");
    write("defs_empty.json", "");
    write("Tutorial_Sample.json", R"([{"tutorial_id": 3, "category": "TOWN", "save_type": 2}])");
    write("tutorial_save_data.json", R"({"data": "3:1:T,"})");
    write("story_save_data.json", "{");

    // The cast names the overload that takes a file path, since setData also accepts a parsed JSON
    // value.
    EXPECT_FALSE(manager()->setData(TutorialMgr::TUTORIAL_TUTORIAL, static_cast<const char*>(nullptr)));
    EXPECT_FALSE(manager()->setData(TutorialMgr::TUTORIAL_TUTORIAL, ""));
    EXPECT_FALSE(manager()->setData(TutorialMgr::TUTORIAL_TUTORIAL, (folder + "defs_empty.json").c_str()));
    EXPECT_TRUE(engineLogContains("empty file : " + folder + "defs_empty.json,"));
    EXPECT_FALSE(manager()->setData(TutorialMgr::TUTORIAL_TUTORIAL, (folder + "missing.json").c_str()));
    EXPECT_FALSE(manager()->setData(TutorialMgr::TUTORIAL_TUTORIAL, (folder + "defs_bad.json").c_str()));
    EXPECT_TRUE(engineLogContains("Local data is incorrect."));
    EXPECT_FALSE(manager()->existData(TutorialMgr::TUTORIAL_TUTORIAL));

    // The folder has to be on the search paths before the next call, which is given no path of its
    // own.
    engine::FileUtils::getInstance()->addSearchPath(folder, true);
    manager()->setData();
    ASSERT_TRUE(manager()->existData(TutorialMgr::TUTORIAL_TUTORIAL));
    EXPECT_FALSE(manager()->existData(TutorialMgr::TUTORIAL_STORY)) << "no story sample";
    EXPECT_TRUE(tutorials()->getData(3)->finished) << "the local progress";

    TutorialMgr::resetTutorial();
    EXPECT_FALSE(FileMgr::isExist("", "tutorial_save_data.json", false));
    // The progress file is already gone here, so this second call checks that a reset with nothing
    // to delete is harmless.
    TutorialMgr::resetTutorial();
}

}  // namespace
