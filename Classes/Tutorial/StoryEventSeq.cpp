#include "Tutorial/StoryEventSeq.h"

#include "Frame/GameLog.h"

void StoryEventSeq::initialize() {
    TutorialSeq::initialize();
    _onEnd = nullptr;
}

void StoryEventSeq::setData(const Json::Value& definitions) {
    if (!definitions.isArray()) return;
    for (const Json::Value& element : definitions) {
        sStoryEventData data = sStoryEventData::fromJson(element);
        _definitions.emplace(data.story_id, std::move(data));
    }
}

void StoryEventSeq::loadData(const Json::Value& progress) { applyProgress(_definitions, progressText(progress)); }

// The server's save action is not there yet: the progress stays local until it is.
void StoryEventSeq::saveData() {}

void StoryEventSeq::saveData(const std::string& fileName) { saveProgressFile(fileName, progressOf(_definitions)); }

bool StoryEventSeq::excute(int storyId, bool /*replay*/, bool /*second*/, engine::CallFunc* onEnd) {
    const auto found = _definitions.find(storyId);
    if (found == _definitions.end() || found->second.finished) return false;
    setSelector(onEnd);
    TutorialMgr::instance()->setCurTutorialType(TutorialMgr::TUTORIAL_STORY);
    _id = storyId;
    _curIdx = found->second.step;
    _stepCount = static_cast<int>(found->second.list.size());
    TutorialMgr::instance()->setPlay(true);
    _play = true;
    return true;
}

void StoryEventSeq::action_event_click() {
    engine::RefPtr<engine::CallFunc> onEnd = _onEnd;
    TutorialMgr::instance()->setPlay(false);
    GameLog::info("tutorial StoryEventSeq end. id : %d", _id);
    initialize();
    if (onEnd) onEnd->execute();
}

bool StoryEventSeq::isClearEvent(int storyId) const {
    const auto found = _definitions.find(storyId);
    return found != _definitions.end() && found->second.finished;
}
