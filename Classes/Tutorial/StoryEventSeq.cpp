#include "Tutorial/StoryEventSeq.h"

#include <cstdio>

#include "Comm/Comm.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Town/StageInterface.h"
#include "Tutorial/TutorialLayer.h"

namespace {

constexpr int kSaveOnStart = 1;
constexpr int kSaveAtCheckpoints = 2;
// Under the overlay (257), over the town.
constexpr int kBlurZ = 255;

}  // namespace

void StoryEventSeq::initialize() {
    TutorialSeq::initialize();
    _current = nullptr;
    _replay = false;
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

void StoryEventSeq::saveData() { Comm::instance()->reqMyStorySet(progressObject(progressOf(_definitions))); }

void StoryEventSeq::saveData(const std::string& fileName) { saveProgressFile(fileName, progressOf(_definitions)); }

// --- starting ------------------------------------------------------------------------------------------------

bool StoryEventSeq::excute(int storyId, bool replay, bool /*second*/, engine::CallFunc* onEnd) {
    GameLog::info("tutorial StoryEventSeq excute. id : %d", storyId);
    // A second story would take the first one's taps and drop its end action, which may resume a tutorial.
    if (_play) return false;
    sStoryEventData* story = getData(storyId, !replay);
    if (!story) return false;
    // A finished story rests past its last step: a replay plays it from its first.
    const int firstStep = replay ? 0 : story->step;
    if (firstStep < 0 || firstStep >= static_cast<int>(story->list.size())) return false;
    StageInterface* stage = StageInterface::instance();
    if (!stage || !stage->createTutorialLayer()) return false;

    _id = storyId;
    _replay = replay;
    setSelector(onEnd);
    TutorialMgr* manager = TutorialMgr::instance();
    manager->setCurTutorialType(TutorialMgr::TUTORIAL_STORY);
    _current = story;
    _curIdx = firstStep;
    setBackground();
    setPlayBGM(story->sound);
    manager->setPlay(true);
    _play = true;
    _stepCount = static_cast<int>(story->list.size());
    if (_curIdx == 0 && !_replay && story->save_type == kSaveOnStart) {
        markFinished();
        manager->saveData(TutorialMgr::TUTORIAL_STORY);
    }
    runSteps();
    GameLog::info("tutorial StoryEventSeq begin. id : %d", storyId);
    return true;
}

sStoryEventData* StoryEventSeq::getData(int storyId, bool skipCompleted) {
    const auto found = _definitions.find(storyId);
    if (found == _definitions.end() || (skipCompleted && found->second.finished)) return nullptr;
    return &found->second;
}

// --- running -------------------------------------------------------------------------------------------------

bool StoryEventSeq::isSameStep(const sStoryEventProgress& step) { return step.runsOn(); }

void StoryEventSeq::runSteps() {
    const int count = static_cast<int>(_current->list.size());
    while (_curIdx < count) {
        const sStoryEventProgress& step = _current->list[static_cast<std::size_t>(_curIdx++)];
        runStep(step);
        if (!isSameStep(step)) return;
    }
}

// A transition word that names no fade is no fade: a fade that never plays would never call back, and the
// dialogue, locked since the touch that led here, would take no touch either.
void StoryEventSeq::runStep(const sStoryEventProgress& step) {
    const eStoryFadeType fade = step.getFadeType();
    if (fade != STORY_FADE_NONE)
        showFadeEffect(fade);
    else if (!step.background.empty())
        setBackground();
    else
        showDialog(step);
}

void StoryEventSeq::nextEvent() {
    GameLog::info("tutorial StoryEventSeq nextEvent. step : %d", _curIdx);
    if (!_current) {
        GAME_FAILED_CHECK("Invalid StoryEventData");
        return;
    }
    if (_curIdx < static_cast<int>(_current->list.size())) {
        if (_current->list[static_cast<std::size_t>(_curIdx)].save) {
            _current->step = _curIdx;
            if (_current->save_type == kSaveAtCheckpoints)
                TutorialMgr::instance()->saveData(TutorialMgr::TUTORIAL_STORY);
        }
        runSteps();
        return;
    }
    endStory();
}

// Also when another sequence's end took the overlay away: a story left playing would hold the shared play
// flag and never run its end action, which may be what resumes a tutorial. The end action runs last, on an
// idle sequence: it may start the next story (a tutorial's next step).
void StoryEventSeq::endStory() {
    TutorialMgr* manager = TutorialMgr::instance();
    if (!_replay && _current->save_type == kSaveAtCheckpoints) {
        markFinished();
        manager->saveData(TutorialMgr::TUTORIAL_STORY);
    }
    manager->setPlay(false);
    StageInterface* stage = StageInterface::instance();
    // A replay leaves its blurred picture to whoever asked for it.
    if (stage && !_replay) stage->removeBlurShader();
    if (TutorialLayer* layer = stageOverlay()) layer->closeStoryEventUI(false);
    SoundMgr::instance()->playMainBGM(false);
    if (stage) stage->removeTutorialLayer();
    const engine::RefPtr<engine::CallFunc> onEnd = _onEnd;
    GameLog::info("tutorial StoryEventSeq end. id : %d", _id);
    initialize();
    if (onEnd) onEnd->execute();
}

void StoryEventSeq::markFinished() {
    _current->finished = true;
    _current->step = static_cast<int>(_current->list.size());
}

// --- taps and fades ------------------------------------------------------------------------------------------

void StoryEventSeq::action_event_click() {
    if (_curIdx == 0) closeCluePopup();
    nextEvent();
}

void StoryEventSeq::callbackEvent_completeFadeIn() { nextEvent(); }

void StoryEventSeq::callbackEvent_completeFadeOut() {
    if (TutorialLayer* layer = stageOverlay()) layer->removeFadeEffect();
    nextEvent();
}

bool StoryEventSeq::isComplete() { return !_replay && _current && _current->finished; }

bool StoryEventSeq::isClearEvent(int storyId) const {
    const auto found = _definitions.find(storyId);
    return found != _definitions.end() && found->second.finished;
}

// --- what a step shows ---------------------------------------------------------------------------------------

std::string StoryEventSeq::getBackgroundName(int storyId) {
    char name[32];
    std::snprintf(name, sizeof name, "stage_%03d.png", storyId);
    return name;
}

// Only a replay shows a background: the story's own stage picture, whatever the step names.
void StoryEventSeq::setBackground() {
    if (!_replay) return;
    if (StageInterface* stage = StageInterface::instance()) stage->createBlurShader(getBackgroundName(_id), kBlurZ);
}

void StoryEventSeq::setPlayBGM(const std::string& music) {
    if (!music.empty()) SoundMgr::instance()->playStoryBgm(music.c_str());
}

void StoryEventSeq::showFadeEffect(eStoryFadeType type) {
    if (TutorialLayer* layer = stageOverlay()) layer->showFadeEffect(type);
}

void StoryEventSeq::showDialog(const sStoryEventProgress& step) {
    if (TutorialLayer* layer = stageOverlay()) layer->openStoryEventUI(&step);
}

void StoryEventSeq::closeCluePopup() {
    if (TutorialLayer* layer = stageOverlay()) layer->closeClueFoundPopup();
}
