#include "Tutorial/TutorialMgr.h"

#include <cstdlib>

#include "Adjust/TDManager.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/SafeJson.h"
#include "Tutorial/TutorialSeq.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "Util/make_string.h"

namespace {

constexpr char kTownCategory[] = "TOWN";

// The finished flag of one id in a progress string of "id:step:T," records; false when it is not named.
// A record whose id is not a number is skipped.
bool finishedInProgress(const std::string& progress, int id) {
    bool finished = false;
    for (const std::string& record : make_string::split(progress, ',')) {
        const std::size_t colon = record.find(':');
        if (colon == std::string::npos || colon == 0) continue;
        char* end = nullptr;
        const long recordId = std::strtol(record.c_str(), &end, 10);
        if (end != record.c_str() + colon) continue;
        if (recordId == id) finished = record.back() == 'T';
    }
    return finished;
}

}  // namespace

bool TutorialMgr::setData(eTutorialType type, const Json::Value& list) {
    if (!list.isArray() || list.empty()) return false;
    _definitions[type] = list;
    return true;
}

void TutorialMgr::clear() {
    _definitions.clear();
    _records.clear();
    setCurTutorialEvent("", 0, 0);
    _play = false;
    _onTutorialDone = nullptr;
    _onStoryEnd = nullptr;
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

bool TutorialMgr::findDefinition(eTutorialType type, const char* idKey, int id, bool& finished) const {
    const auto definitions = _definitions.find(type);
    if (definitions == _definitions.end()) return false;
    for (const Json::Value& definition : definitions->second) {
        if (SafeJson::getInt(definition, idKey) != id) continue;
        finished = finishedInProgress(SafeJson::getString(getEventRecord(type), "data"), id);
        return true;
    }
    return false;
}

bool TutorialMgr::isClear(const std::string& category, int tutorialId) const {
    if (category == kTownCategory && _openingCompleted) return true;
    if (!hasData(TUTORIAL_TUTORIAL)) return false;
    bool finished = false;
    // A tutorial the definitions lack counts as finished.
    return !findDefinition(TUTORIAL_TUTORIAL, "tutorial_id", tutorialId, finished) || finished;
}

bool TutorialMgr::excuteTutorial(const std::string& category, int tutorialId, std::function<void()> onDone) {
    if (!EnvMgr::instance()->getTutorialOn()) return false;
    if (category == kTownCategory) {
        const TbFactor* factor = DataMgr::instance()->getTbFactor();
        const int skipLevel = factor ? factor->tutorialSkipLevel : 0;
        if (InventoryMgr::instance()->getLevel() >= skipLevel) return false;
    }
    if (!hasData(TUTORIAL_TUTORIAL)) return false;
    _onTutorialDone = std::move(onDone);
    if (tutorialId == 1) TDManager::instance()->trackTutorialStart();
    bool finished = false;
    if (!findDefinition(TUTORIAL_TUTORIAL, "tutorial_id", tutorialId, finished) || finished) return false;
    setCurTutorialEvent(category, tutorialId, 0);
    _play = true;
    return true;
}

bool TutorialMgr::actionNextEvent(int64_t) { return false; }

bool TutorialMgr::isClearStory(int storyId) const {
    bool finished = false;
    return findDefinition(TUTORIAL_STORY, "story_id", storyId, finished) && finished;
}

bool TutorialMgr::excuteStory(int storyId, engine::CallFunc* onEnd) {
    bool finished = false;
    if (!findDefinition(TUTORIAL_STORY, "story_id", storyId, finished) || finished) return false;
    _onStoryEnd = onEnd;
    _play = true;
    return true;
}

void TutorialMgr::endStory() {
    engine::RefPtr<engine::CallFunc> onEnd = std::move(_onStoryEnd);
    _play = false;
    if (onEnd) onEnd->execute();
}

std::map<TutorialMgr::eTutorialType, engine::RefPtr<TutorialSeq>> TutorialMgr::g_mapEventSeq;

bool TutorialMgr::actionEventClick() {
    auto* sequence = getEventSeq<TutorialSeq>(_curTutorialType);
    if (!sequence || sequence->isComplete()) return false;
    sequence->action_event_click();
    return true;
}

void TutorialMgr::setBackgroundScale(engine::Node* node) {
    if (!node) return;
    const engine::Size design = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
    const engine::Size size = node->getContentSize();
    if (size.width > 0.f) node->setScaleX(design.width / size.width);
    if (size.height > 0.f) node->setScaleY(design.height / size.height);
}

engine::Vec2 TutorialMgr::getResolutionPos(int x, int y, int mode) {
    const engine::Size design = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    if (mode == 1) return engine::Vec2(fx + (design.width - 568.f) / 2.f, fy + (design.height - 320.f) / 2.f);
    if (mode == 2) return engine::Vec2(fx * design.width / 568.f, fy * design.height / 320.f);
    return engine::Vec2(fx, fy);
}
