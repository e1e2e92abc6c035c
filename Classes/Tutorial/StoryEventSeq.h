#pragma once
// The story sequence: every "story_list" story with the player's progress in it. Its steps do not show yet: a
// start marks the story playing, and the first tap ends it and runs its end action.
#include <map>
#include <string>

#include "Tutorial/StoryEventData.h"
#include "Tutorial/TutorialSeq.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"

class StoryEventSeq : public TutorialSeq {
public:
    ENGINE_CREATE_FUNC(StoryEventSeq)

    void initialize() override;
    void setData(const Json::Value& definitions) override;
    void loadData(const Json::Value& progress) override;
    void saveData() override;
    void saveData(const std::string& fileName) override;
    void action_event_click() override;

    // False for a finished story or an id without one; a running story is replaced with its action.
    bool excute(int storyId, bool replay, bool second, engine::CallFunc* onEnd);
    // False for an id without a story.
    bool isClearEvent(int storyId) const;
    // Holds the end action, releasing the one held before.
    void setSelector(engine::CallFunc* onEnd) { _onEnd = onEnd; }

protected:
    StoryEventSeq() = default;

private:
    std::map<int, sStoryEventData> _definitions;
    engine::RefPtr<engine::CallFunc> _onEnd;
};
