#pragma once
// One step of a tutorial definition ("list" of an element of "tutorial_list"). A plain value: screens and
// steps hold a reference into the tutorial sequence's definition, never their own copy.
#include <cstdint>
#include <string>

#include <json/value.h>

// The kind of a step, from its "type" word in capital letters. NONE, after a failed check, for a word that
// names no kind: no show or close branch handles it, so such a step shows nothing.
enum eTutorialEventType {
    TUTORIAL_EVENT_NONE = 0,
    TUTORIAL_EVENT_GUIDE = 1,
    TUTORIAL_EVENT_ARROW = 2,
    TUTORIAL_EVENT_CUTSCENE = 3,
    TUTORIAL_EVENT_STORY = 4,
    TUTORIAL_EVENT_EVENT = 5,
    TUTORIAL_EVENT_STEP = 6,
};

struct sTutorialEventProgress {
    std::string type;  // also the scripted step's class for STEP kinds
    eTutorialEventType eventType = TUTORIAL_EVENT_NONE;
    std::string ccb_name;
    std::string animation_name;
    bool is_flip = false;
    std::string comment;
    std::string target_type;
    int64_t target_id = 0;
    bool bottom_highlight = false;
    float pos_x = 0.0f;
    float pos_y = 0.0f;
    bool save = false;  // a checkpoint
    float custom_valf = 0.0f;
    int custom_valn = 0;
    std::string custom_vals;
    int custom_flag = 0;

    // "GUIDE", "ARROW", "CUTSCENE", "STORY", "EVENT" in any case, or any word containing "STEP".
    static eTutorialEventType eventTypeOf(const std::string& type);
    // A missing or mistyped key reads as 0, 0.0, false or the empty text.
    static sTutorialEventProgress fromJson(const Json::Value& step);
};
