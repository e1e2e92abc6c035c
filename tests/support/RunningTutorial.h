#pragma once
// A tutorial of a category running at a step, for tests of what the game does while one runs (make requests,
// tutorial times). It defines the tutorial when no tutorial definitions are loaded yet, starts it past the
// manager's level and switch checks, and ends it by tapping through its steps.
#include <string>

#include "Tutorial/TutorialEventSeq.h"
#include "Tutorial/TutorialMgr.h"
#include "tests/support/JsonText.h"

namespace testkit {

// False when the tutorial does not start (another definition of that id is finished).
inline bool startTutorial(const std::string& category, int id, int step) {
    TutorialMgr* tutorial = TutorialMgr::instance();
    Json::Value steps(Json::arrayValue);
    for (int i = 0; i <= step; ++i) steps.append(json(R"({"type": "GUIDE"})"));
    Json::Value definition = json(R"({"save_type": 0})");
    definition["tutorial_id"] = id;
    definition["category"] = category;
    definition["list"] = steps;
    Json::Value definitions(Json::arrayValue);
    definitions.append(definition);
    tutorial->setData(TutorialMgr::TUTORIAL_TUTORIAL, definitions);
    tutorial->setEventRecord(TutorialMgr::TUTORIAL_TUTORIAL,
                             json(R"({"data": ")" + std::to_string(id) + ":" + std::to_string(step) + R"(:F,"})"));
    TutorialEventSeq* seq = tutorial->getEventSeq<TutorialEventSeq>(TutorialMgr::TUTORIAL_TUTORIAL);
    return seq && seq->excute(category, id);
}

// Taps the running tutorial through to its end.
inline void endTutorial() {
    TutorialEventSeq* seq = TutorialMgr::instance()->getEventSeq<TutorialEventSeq>(TutorialMgr::TUTORIAL_TUTORIAL);
    while (seq && seq->isPlay()) seq->action_event_click();
}

}  // namespace testkit
