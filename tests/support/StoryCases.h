#pragma once
// The three states a screen's first-opening story meets: the opening tutorial not done, the story not yet
// cleared (it plays), the story cleared. Header only, as the test kit does not link the game.
#include <string>
#include <vector>

#include "Tutorial/TutorialMgr.h"
#include "tests/support/JsonText.h"

namespace testkit {

struct StoryCase {
    const char* name;
    bool openingDone;
    bool cleared;
    bool plays;
};

inline std::vector<StoryCase> storyCases() {
    return {{"opening not done", false, false, false}, {"not yet cleared", true, false, true}, {"cleared", true, true, false}};
}

// The story's definition known, and the tutorial manager put in the case's state, not playing.
inline void applyStoryCase(int storyId, const StoryCase& c) {
    TutorialMgr* tutorial = TutorialMgr::instance();
    tutorial->setData(TutorialMgr::TUTORIAL_STORY, json("[{\"story_id\": " + std::to_string(storyId) + "}]"));
    tutorial->setOpeningCompleted(c.openingDone);
    tutorial->setEventRecord(TutorialMgr::TUTORIAL_STORY,
                             c.cleared ? json("{\"data\": \"" + std::to_string(storyId) + ":1:T,\"}") : Json::Value());
    tutorial->setPlay(false);
}

}  // namespace testkit
