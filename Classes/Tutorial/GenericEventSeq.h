#pragma once
// The generic event sequence: every "story_event_list" event with the player's progress in it. Its steps do
// not show yet: a start marks the event playing, and the first tap ends it and runs its end action.
#include <map>
#include <string>

#include "Tutorial/GenericEventData.h"
#include "Tutorial/TutorialSeq.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"

class GenericEventSeq : public TutorialSeq {
public:
    ENGINE_CREATE_FUNC(GenericEventSeq)

    void initialize() override;
    void setData(const Json::Value& definitions) override;
    void loadData(const Json::Value& progress) override;
    void saveData() override;
    void saveData(const std::string& fileName) override;
    void action_event_click() override;

    // False for a finished event or an id without one.
    bool excute(int eventId, engine::CallFunc* onEnd);
    // True for an id without an event.
    bool isClearEvent(int eventId) const;

protected:
    GenericEventSeq() = default;

private:
    std::map<int, sGenericEventData> _definitions;
    engine::RefPtr<engine::CallFunc> _onEnd;
};
