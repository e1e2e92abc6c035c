#include "Tutorial/GenericEventSeq.h"

#include "Frame/GameLog.h"

void GenericEventSeq::initialize() {
    TutorialSeq::initialize();
    _onEnd = nullptr;
}

void GenericEventSeq::setData(const Json::Value& definitions) {
    if (!definitions.isArray()) return;
    for (const Json::Value& element : definitions) {
        sGenericEventData data = sGenericEventData::fromJson(element);
        _definitions.emplace(data.event_id, std::move(data));
    }
}

void GenericEventSeq::loadData(const Json::Value& progress) { applyProgress(_definitions, progressText(progress)); }

// The server's save action is not there yet: the progress stays local until it is.
void GenericEventSeq::saveData() {}

void GenericEventSeq::saveData(const std::string& fileName) { saveProgressFile(fileName, progressOf(_definitions)); }

bool GenericEventSeq::excute(int eventId, engine::CallFunc* onEnd) {
    const auto found = _definitions.find(eventId);
    if (found == _definitions.end() || found->second.finished) return false;
    _onEnd = onEnd;
    TutorialMgr::instance()->setCurTutorialType(TutorialMgr::TUTORIAL_STORY_EVENT);
    _id = eventId;
    _curIdx = found->second.step;
    _stepCount = static_cast<int>(found->second.list.size());
    TutorialMgr::instance()->setPlay(true);
    _play = true;
    return true;
}

void GenericEventSeq::action_event_click() {
    engine::RefPtr<engine::CallFunc> onEnd = _onEnd;
    TutorialMgr::instance()->setPlay(false);
    GameLog::info("tutorial GenericEventSeq end. id : %d", _id);
    initialize();
    if (onEnd) onEnd->execute();
}

bool GenericEventSeq::isClearEvent(int eventId) const {
    const auto found = _definitions.find(eventId);
    return found == _definitions.end() || found->second.finished;
}
