#include "Tutorial/TutorialMgr.h"

#include "Frame/FileMgr.h"

bool TutorialMgr::setData(eTutorialType type, const Json::Value& list) {
    if (!list.isArray() || list.empty()) return false;
    _definitions[type] = list;
    return true;
}

void TutorialMgr::clear() {
    _definitions.clear();
    _records.clear();
    setCurTutorialEvent("", 0, 0);
}

void TutorialMgr::resetTutorial() { FileMgr::removeFile("tutorial_save_data.json"); }

bool TutorialMgr::isCurFlag(const std::string& category) {
    const TutorialMgr* manager = instance();
    return manager->hasData(TUTORIAL_TUTORIAL) && manager->isPlaying(category);
}

bool TutorialMgr::isPlaying(const std::string& category) const {
    return !_runningCategory.empty() && _runningCategory == category;
}

bool TutorialMgr::getCurTutorialEvent(const std::string& category, int& tutorialId, int& orderIndex) const {
    if (!isPlaying(category)) return false;
    tutorialId = _tutorialId;
    orderIndex = _orderIndex;
    return true;
}

void TutorialMgr::setCurTutorialEvent(const std::string& category, int tutorialId, int orderIndex) {
    _runningCategory = category;
    _tutorialId = tutorialId;
    _orderIndex = orderIndex;
}

void TutorialMgr::setEventRecord(eTutorialType type, const Json::Value& record) { _records[type] = record; }

const Json::Value& TutorialMgr::getEventRecord(eTutorialType type) const {
    static const Json::Value none;
    const auto found = _records.find(type);
    return found == _records.end() ? none : found->second;
}
