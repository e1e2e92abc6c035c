/*
 * Checks the plain records beneath the tutorial screens: JSON becomes tutorial definitions and
 * story steps, and progress is written to and read from its compact text. Only static functions
 * and values are used, with no manager and no running sequence. Missing or mistyped values must
 * give empty fields and damaged progress records must be skipped, so bad data never stops a load.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tutorial/StoryEventProgress.h"
#include "Tutorial/TutorialEventData.h"
#include "Tutorial/TutorialEventProgress.h"
#include "Tutorial/TutorialSeq.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

using testkit::json;

class TutorialRecordTest : public testkit::GameTest {};

// The type word is compared without regard to case. GUIDE, ARROW, CUTSCENE, STORY and EVENT must
// match as whole words, which is why "STORY_EVENT" gives no kind, while STEP is recognised at the
// start or the end of a longer word.
TEST_F(TutorialRecordTest, StepKindsComeFromTheTypeWordInCapitals) {
    const struct {
        const char* type;
        eTutorialEventType kind;
    } cases[] = {
        {"GUIDE", TUTORIAL_EVENT_GUIDE},    {"arrow", TUTORIAL_EVENT_ARROW},    {"CutScene", TUTORIAL_EVENT_CUTSCENE},
        {"STORY", TUTORIAL_EVENT_STORY},    {"event", TUTORIAL_EVENT_EVENT},    {"CAMERA_STEP", TUTORIAL_EVENT_STEP},
        {"STEP_WAIT", TUTORIAL_EVENT_STEP}, {"zoom_step", TUTORIAL_EVENT_STEP}, {"STORY_EVENT", TUTORIAL_EVENT_NONE},
        {"", TUTORIAL_EVENT_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(sTutorialEventProgress::eventTypeOf(c.type), c.kind);
    }
    // An unmatched word logs an assertion message and still returns TUTORIAL_EVENT_NONE, so the
    // caller carries on with a step of no kind.
    EXPECT_TRUE(engineLogContains("Assert failed: TutorialEventType was null"));
}

// The first two steps between them fill the fields and the third holds values of the wrong type.
// The step reached and the finished flag are not part of a definition: they start at 0 and false
// and are set from progress records.
TEST_F(TutorialRecordTest, ADefinitionReadsEveryFieldAndMissingKeysReadEmpty) {
    const sTutorialEventData data = sTutorialEventData::fromJson(json(R"({
        "category": "TOWN", "tutorial_id": 7, "save_type": 2, "list": [
        {"type": "GUIDE", "ccb_name": "npc_mayor", "animation_name": "talk", "is_flip": true, "comment": "T_7_1",
         "target_type": "NPC_MAYOR", "bottom_highlight": true, "pos_x": 120.5, "pos_y": -4, "save": true,
         "custom_valf": 1.5},
        {"type": "ARROW", "target_type": "FACTORY", "target_id": 4294967296, "custom_valn": 3,
         "custom_vals": "TILE", "custom_flag": 2},
        {"type": "NO_SUCH_KIND", "pos_x": "12", "target_id": "x", "is_flip": "yes"}]})"));
    EXPECT_EQ(data.category, "TOWN");
    EXPECT_EQ(data.tutorial_id, 7);
    EXPECT_EQ(data.save_type, 2);
    EXPECT_FALSE(data.finished);
    EXPECT_EQ(data.step, 0);
    ASSERT_EQ(data.list.size(), 3u);
    const sTutorialEventProgress& guide = data.list[0];
    EXPECT_EQ(guide.eventType, TUTORIAL_EVENT_GUIDE);
    EXPECT_EQ(guide.ccb_name, "npc_mayor");
    EXPECT_EQ(guide.animation_name, "talk");
    EXPECT_TRUE(guide.is_flip);
    EXPECT_EQ(guide.comment, "T_7_1");
    EXPECT_EQ(guide.target_type, "NPC_MAYOR");
    EXPECT_TRUE(guide.bottom_highlight);
    EXPECT_FLOAT_EQ(guide.pos_x, 120.5f);
    EXPECT_FLOAT_EQ(guide.pos_y, -4.f);
    EXPECT_TRUE(guide.save);
    EXPECT_FLOAT_EQ(guide.custom_valf, 1.5f);
    const sTutorialEventProgress& arrow = data.list[1];
    // The id is 2 to the power of 32, one more than 32 unsigned bits can hold, so this fails if
    // target_id is ever narrowed.
    EXPECT_EQ(arrow.target_id, 4294967296LL);
    EXPECT_EQ(arrow.custom_valn, 3);
    EXPECT_EQ(arrow.custom_vals, "TILE");
    EXPECT_EQ(arrow.custom_flag, 2);
    EXPECT_FALSE(arrow.save) << "no checkpoint without \"save\"";
    const sTutorialEventProgress& odd = data.list[2];
    EXPECT_EQ(odd.eventType, TUTORIAL_EVENT_NONE);
    EXPECT_FLOAT_EQ(odd.pos_x, 0.f) << "mistyped values read as empty";
    // Text is not converted to a number or a flag: "12" and "x" both read as 0, and "yes" reads as
    // false.
    EXPECT_EQ(odd.target_id, 0);
    EXPECT_FALSE(odd.is_flip);

    // A "list" that is not an array gives no steps. The missing save type reads as 0 and so
    // replaces the 2 that a default-built record starts with.
    const sTutorialEventData bare = sTutorialEventData::fromJson(json(R"({"tutorial_id": 3, "list": 5})"));
    EXPECT_EQ(bare.save_type, 0) << "never saved";
    EXPECT_TRUE(bare.list.empty());
    EXPECT_EQ(sTutorialEventData().save_type, 2) << "a record built empty";
}

TEST_F(TutorialRecordTest, AStoryStepReadsEveryFieldAndItsFade) {
    const sStoryEventProgress step = sStoryEventProgress::fromJson(json(R"({
        "display_icon": "clue_key.png", "display": "CLUE_IN", "char_img": "char_mayor", "char_ani": "smile",
        "is_flip": true, "char_pos": "LEFT_1_IN", "name": "N_MAYOR", "name_pos": "LEFT_1",
        "talk_dialog": "EXPLANATION", "talk_text": "S_1", "background": "stage_007.png",
        "transition": "FADE_IN", "save": true})"));
    EXPECT_EQ(step.display_icon, "clue_key.png");
    EXPECT_EQ(step.display, "CLUE_IN");
    EXPECT_EQ(step.char_img, "char_mayor");
    EXPECT_EQ(step.char_ani, "smile");
    EXPECT_TRUE(step.is_flip);
    EXPECT_EQ(step.char_pos, "LEFT_1_IN");
    EXPECT_EQ(step.name, "N_MAYOR");
    EXPECT_EQ(step.name_pos, "LEFT_1");
    EXPECT_EQ(step.talk_dialog, "EXPLANATION");
    EXPECT_EQ(step.talk_text, "S_1");
    EXPECT_EQ(step.background, "stage_007.png");
    EXPECT_TRUE(step.save);
    EXPECT_EQ(step.getFadeType(), STORY_FADE_IN);

    const sStoryEventProgress bare = sStoryEventProgress::fromJson(json(R"({"talk_text": 4})"));
    EXPECT_TRUE(bare.talk_text.empty());
    EXPECT_FALSE(bare.save) << "no checkpoint";
    EXPECT_EQ(bare.getFadeType(), STORY_FADE_NONE);
    // Fade words must match exactly, unlike the step type words above: "fade_in" in small letters
    // gives no fade.
    const struct {
        const char* transition;
        eStoryFadeType fade;
    } fades[] = {{"FADE_OUT", STORY_FADE_OUT}, {"NONE", STORY_FADE_NONE}, {"fade_in", STORY_FADE_NONE}};
    for (const auto& f : fades) {
        sStoryEventProgress faded;
        faded.transition = f.transition;
        EXPECT_EQ(faded.getFadeType(), f.fade) << f.transition;
    }
    // A single object is not taken as a list of one step; only an array yields steps.
    EXPECT_EQ(sStoryEventProgress::listFromJson(json(R"({"talk_text": "S_1"})")).size(), 0u);
}

// Writing leaves out step 0 unfinished, here id 5, because it equals having no record; id 7 at
// step 0 is kept as it is finished. The largest 32-bit id and a negative step are written
// unchanged.
TEST_F(TutorialRecordTest, ProgressRecordsAreWrittenInTheOneFormat) {
    std::string text;
    TutorialSeq::appendProgress(text, 3, 4, false);
    TutorialSeq::appendProgress(text, 5, 0, false);
    TutorialSeq::appendProgress(text, 7, 0, true);
    TutorialSeq::appendProgress(text, 2147483647, -1, true);
    EXPECT_EQ(text, "3:4:F,7:0:T,2147483647:-1:T,");
    int records = 0;
    // The middle id exceeds 2147483647 and its record is dropped without a callback, neither
    // wrapped nor cut to fit. The last record lacks its comma and is still delivered, which gives
    // two calls.
    TutorialSeq::readProgress("3:4:F,99999999999:1:T,4:1:T", [&records](int id, int step, bool finished) {
        ++records;
        EXPECT_TRUE((id == 3 && step == 4 && !finished) || (id == 4 && step == 1 && finished)) << id;
    });
    EXPECT_EQ(records, 2) << "an id out of range is skipped";
    // The counter carries over from the call above, so staying at 2 means that this text delivered
    // nothing.
    TutorialSeq::readProgress("T", [&records](int, int, bool) { ++records; });
    EXPECT_EQ(records, 2) << "fewer than 2 characters end the reading";
}

}  // namespace
