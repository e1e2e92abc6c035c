#pragma once
// One step of a story ("story_list") or of a generic event ("story_event_list"). A plain value: screens hold
// a pointer into the sequence's definitions, never their own copy.
#include <string>
#include <vector>

#include <json/value.h>

enum eStoryFadeType { STORY_FADE_NONE = 0, STORY_FADE_IN = 1, STORY_FADE_OUT = 2 };

struct sStoryEventProgress {
    std::string display_icon;  // the clue picture; a generic event's hook name
    std::string display;       // clue command ("…_IN", "…_OUT"); generic events also
                               // "POPUP", "COMM"
    std::string char_img;
    std::string char_ani;
    bool is_flip = false;
    std::string char_pos;  // "LEFT_1" … "RIGHT_2", an underscore, "IN", "OUT" or "CHANGE"
    std::string name;
    std::string name_pos;
    std::string talk_dialog;  // "EXPLANATION": the narration box
    std::string talk_text;
    std::string background;
    std::string transition;  // "FADE_IN", "FADE_OUT", empty or "NONE"
    bool save = false;       // a checkpoint

    // The fade "transition" selects; any other word is none.
    eStoryFadeType getFadeType() const;
    // The scene goes straight on to the next step: a clue coming in or going, a background, or a character
    // entering, changing or leaving without a sentence. A sentence or a fade waits.
    bool runsOn() const;
    // A missing or mistyped key reads as the empty text or false.
    static sStoryEventProgress fromJson(const Json::Value& step);
    // Every element of a "list"; nothing for a value that is no array.
    static std::vector<sStoryEventProgress> listFromJson(const Json::Value& steps);
};
