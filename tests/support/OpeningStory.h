#pragma once
// A screen's first-opening story in the three states it meets: the opening tutorial not done, the story
// not yet cleared (it plays), cleared. A case sets the tutorial up; the test then opens its screen and,
// where the story plays, ends it and reads what its end opened.
#include <string>
#include <vector>

#include <json/value.h>

#include "Tutorial/TutorialMgr.h"
#include "tests/support/JsonText.h"

namespace testkit {

struct OpeningStoryCase {
    const char* name;
    bool openingDone;
    bool cleared;
    bool plays;
};

inline const std::vector<OpeningStoryCase>& openingStoryCases() {
    static const std::vector<OpeningStoryCase> cases = {{"opening not done", false, false, false},
                                                        {"not yet cleared", true, false, true},
                                                        {"cleared", true, true, false}};
    return cases;
}

// The story defined with one sentence (its one tap ends it), the case's opening and clearance set, nothing
// playing.
inline void prepareOpeningStory(int storyId, const OpeningStoryCase& c) {
    TutorialMgr* tutorial = TutorialMgr::instance();
    const std::string id = std::to_string(storyId);
    tutorial->setData(TutorialMgr::TUTORIAL_STORY,
                      json("[{\"story_id\": " + id + ", \"list\": [{\"talk_text\": \"STORY\"}]}]"));
    tutorial->setOpeningCompleted(c.openingDone);
    tutorial->setEventRecord(TutorialMgr::TUTORIAL_STORY,
                             c.cleared ? json("{\"data\": \"" + id + ":1:T,\"}") : Json::Value());
    tutorial->setPlay(false);
}

}  // namespace testkit
