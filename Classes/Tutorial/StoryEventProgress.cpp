/*
 * Reads story steps from JSON into plain values and derives from their words how a step behaves.
 * listFromJson converts an array through fromJson; getFadeType and runsOn then interpret the
 * stored text on each call, keeping no state.
 */
#include "Tutorial/StoryEventProgress.h"

#include "Frame/SafeJson.h"

eStoryFadeType sStoryEventProgress::getFadeType() const {
    if (transition == "FADE_IN") return STORY_FADE_IN;
    if (transition == "FADE_OUT") return STORY_FADE_OUT;
    return STORY_FADE_NONE;
}

bool sStoryEventProgress::runsOn() const {
    if (!display.empty() && display != "NONE") {
        // The command is the part after the last underscore: "CLUE_IN" gives "IN" and runs on.
        // "POPUP" has no underscore, is compared whole, matches neither word and falls through to
        // the tests below.
        const std::string::size_type underscore = display.rfind('_');
        const std::string command = underscore == std::string::npos ? display : display.substr(underscore + 1);
        if (command == "IN" || command == "OUT") return true;
    }
    if (!background.empty()) return true;
    // Tested before the character's move: "LEFT_1_IN" with a sentence waits for the reader,
    // without one it runs on.
    if (!talk_text.empty()) return false;
    for (const char* move : {"IN", "CHANGE", "OUT"})
        if (char_pos.find(move) != std::string::npos) return true;
    return false;
}

sStoryEventProgress sStoryEventProgress::fromJson(const Json::Value& step) {
    sStoryEventProgress progress;
    progress.display_icon = SafeJson::getString(step, "display_icon");
    progress.display = SafeJson::getString(step, "display");
    progress.char_img = SafeJson::getString(step, "char_img");
    progress.char_ani = SafeJson::getString(step, "char_ani");
    progress.is_flip = SafeJson::getBool(step, "is_flip");
    progress.char_pos = SafeJson::getString(step, "char_pos");
    progress.name = SafeJson::getString(step, "name");
    progress.name_pos = SafeJson::getString(step, "name_pos");
    progress.talk_dialog = SafeJson::getString(step, "talk_dialog");
    progress.talk_text = SafeJson::getString(step, "talk_text");
    progress.background = SafeJson::getString(step, "background");
    progress.transition = SafeJson::getString(step, "transition");
    progress.save = SafeJson::getBool(step, "save");
    return progress;
}

std::vector<sStoryEventProgress> sStoryEventProgress::listFromJson(const Json::Value& steps) {
    std::vector<sStoryEventProgress> list;
    if (!steps.isArray()) return list;
    list.reserve(steps.size());
    // Order is kept, so an index in the list is the step's number.
    for (const Json::Value& step : steps) list.push_back(fromJson(step));
    return list;
}
