/*
 * Turns one JSON step into a plain value and sorts its type word into the kind that the tutorial
 * sequence switches on. A step of unknown kind is still returned, so the steps after it keep their
 * index.
 */
#include "Tutorial/TutorialEventProgress.h"

#include <algorithm>
#include <cctype>

#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

namespace {

// The lambda takes unsigned char because std::toupper is undefined for the negative values a plain
// char can hold.
std::string toUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

eTutorialEventType sTutorialEventProgress::eventTypeOf(const std::string& type) {
    static const struct {
        const char* word;
        eTutorialEventType kind;
    } kinds[] = {{"GUIDE", TUTORIAL_EVENT_GUIDE},
                 {"ARROW", TUTORIAL_EVENT_ARROW},
                 {"CUTSCENE", TUTORIAL_EVENT_CUTSCENE},
                 {"STORY", TUTORIAL_EVENT_STORY},
                 {"EVENT", TUTORIAL_EVENT_EVENT}};
    const std::string word = toUpper(type);
    for (const auto& kind : kinds)
        if (word == kind.word) return kind.kind;
    // Part of the word is enough here, as the full word also picks the scripted step's class:
    // "MyStepOne" becomes "MYSTEPONE" and gives STEP, while "GUIDE2" matches nothing and ends as
    // NONE.
    if (word.find("STEP") != std::string::npos) return TUTORIAL_EVENT_STEP;
    GAME_FAILED_CHECK("TutorialEventType was null");
    return TUTORIAL_EVENT_NONE;
}

sTutorialEventProgress sTutorialEventProgress::fromJson(const Json::Value& step) {
    sTutorialEventProgress progress;
    progress.type = SafeJson::getString(step, "type");
    // Only the copy inside eventTypeOf is capitalised; type keeps its spelling for creating the
    // scripted step.
    progress.eventType = eventTypeOf(progress.type);
    progress.ccb_name = SafeJson::getString(step, "ccb_name");
    progress.animation_name = SafeJson::getString(step, "animation_name");
    progress.is_flip = SafeJson::getBool(step, "is_flip");
    progress.comment = SafeJson::getString(step, "comment");
    progress.target_type = SafeJson::getString(step, "target_type");
    progress.target_id = SafeJson::getInt64(step, "target_id");
    progress.bottom_highlight = SafeJson::getBool(step, "bottom_highlight");
    progress.pos_x = static_cast<float>(SafeJson::getDouble(step, "pos_x"));
    progress.pos_y = static_cast<float>(SafeJson::getDouble(step, "pos_y"));
    progress.save = SafeJson::getBool(step, "save");
    progress.custom_valf = static_cast<float>(SafeJson::getDouble(step, "custom_valf"));
    progress.custom_valn = SafeJson::getInt(step, "custom_valn");
    progress.custom_vals = SafeJson::getString(step, "custom_vals");
    progress.custom_flag = SafeJson::getInt(step, "custom_flag");
    return progress;
}
