#include "Tutorial/TutorialEventSeq.h"

#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

namespace {

constexpr int kOpeningTutorialId = 7;

}  // namespace

void TutorialEventSeq::initialize() {
    TutorialSeq::initialize();
    _onDone = nullptr;
}

void TutorialEventSeq::setData(const Json::Value& definitions) {
    GameLog::info("tutorial_list : %s", definitions.toStyledString().c_str());
    if (!definitions.isArray()) return;
    for (const Json::Value& element : definitions) {
        sTutorialEventData data = sTutorialEventData::fromJson(element);
        _definitions.emplace(data.tutorial_id, std::move(data));
    }
}

void TutorialEventSeq::loadData(const Json::Value& progress) {
    GameLog::info("my_tutorial : %s", progress.toStyledString().c_str());
    applyProgress(_definitions, progressText(progress));
}

// The server's save action is not there yet: the progress stays local until it is.
void TutorialEventSeq::saveData() {}

void TutorialEventSeq::saveData(const std::string& fileName) { saveProgressFile(fileName, progressOf(_definitions)); }

bool TutorialEventSeq::isFirstPlay() {
    const sTutorialEventData* first = getData(1);
    return first && !first->finished;
}

bool TutorialEventSeq::excute(const std::string& /*category*/, int tutorialId) {
    GameLog::info("tutorial excute. id : %d", tutorialId);
    sTutorialEventData* data = findData(tutorialId);
    if (!data || data->finished) return false;
    TutorialMgr::instance()->setCurTutorialType(TutorialMgr::TUTORIAL_TUTORIAL);
    _stepCount = static_cast<int>(data->list.size());
    if (data->step == 0 && data->save_type == sTutorialEventData::SAVE_AT_START) {
        data->finished = true;
        data->step = _stepCount;
    }
    GameLog::info("tutorial begin. id : %d", tutorialId);
    _category = data->category;
    _id = tutorialId;
    _curIdx = data->step;
    TutorialMgr::instance()->setPlay(true);
    _play = true;
    return true;
}

bool TutorialEventSeq::isClearEvent(const std::string& /*category*/, int tutorialId) const {
    const sTutorialEventData* data = getData(tutorialId);
    return !data || data->finished;
}

const sTutorialEventData* TutorialEventSeq::getData(int tutorialId) const {
    const auto found = _definitions.find(tutorialId);
    return found == _definitions.end() ? nullptr : &found->second;
}

eTutorialEventType TutorialEventSeq::getCurEventType() const {
    const sTutorialEventData* data = getData(_id);
    if (!data || _curIdx < 0 || _curIdx >= static_cast<int>(data->list.size())) return TUTORIAL_EVENT_NONE;
    return data->list[static_cast<std::size_t>(_curIdx)].eventType;
}

sTutorialEventData* TutorialEventSeq::findData(int tutorialId) {
    const auto found = _definitions.find(tutorialId);
    return found == _definitions.end() ? nullptr : &found->second;
}

void TutorialEventSeq::nextEvent() {
    sTutorialEventData* data = findData(_id);
    if (!data) {
        GAME_FAILED_CHECK("couldn't find TutorialEventData");
        return;
    }
    ++_curIdx;
    if (_curIdx >= _stepCount) {
        endTutorial(*data);
        return;
    }
    if (data->list[static_cast<std::size_t>(_curIdx)].save) data->step = _curIdx;
}

void TutorialEventSeq::endTutorial(sTutorialEventData& data) {
    TutorialMgr* manager = TutorialMgr::instance();
    _play = false;
    manager->setPlay(false);
    if (data.save_type == sTutorialEventData::SAVE_AT_CHECKPOINTS) {
        data.finished = true;
        data.step = _stepCount;
    }
    if (data.tutorial_id == kOpeningTutorialId) manager->setOpeningCompleted(true);
    const int tutorialId = _id;
    std::function<void()> onDone = std::move(_onDone);
    initialize();
    if (onDone) onDone();
    GameLog::info("tutorial end. id : %d", tutorialId);
}
