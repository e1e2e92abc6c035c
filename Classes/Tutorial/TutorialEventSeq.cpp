#include "Tutorial/TutorialEventSeq.h"

#include <algorithm>

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Frame/GameLog.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialArrowTarget.h"
#include "Tutorial/TutorialLayer.h"
#include "Tutorial/TutorialStep.h"
#include "engine/actions/ActionInstant.h"

namespace {

constexpr char kInvalidEventType[] = "Invalid Tutorial Event Type";

}  // namespace

void TutorialEventSeq::initialize() {
    TutorialSeq::initialize();
    _onDone = nullptr;
    _curEventType = TUTORIAL_EVENT_NONE;
    _curStep = nullptr;
    _away = false;
    _stepNode = nullptr;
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

void TutorialEventSeq::saveData() { Comm::instance()->reqMyTutorialSet(progressObject(progressOf(_definitions))); }

void TutorialEventSeq::saveData(const std::string& fileName) { saveProgressFile(fileName, progressOf(_definitions)); }

void TutorialEventSeq::action_event_click() {
    GameLog::info("tutorial callbackEvent Click");
    closePopup(_curEventType);
    nextEvent();
}

void TutorialEventSeq::action_next_event(long /*value*/) {
    GameLog::info("action_next_event");
    nextEvent();
}

// Only the arrow's own step acts, once: a tap that arrives after the step moved on does nothing.
void TutorialEventSeq::action_event_arrow() {
    if (!_curStep || _curEventType != TUTORIAL_EVENT_ARROW) return;
    GameLog::info("action_event_arrow");
    if (!TutorialArrowTarget::act(*_curStep)) return;
    action_event_click();
}

bool TutorialEventSeq::isFirstPlay() {
    const sTutorialEventData* first = getData(1);
    return first && !first->finished;
}

bool TutorialEventSeq::excute(const std::string& /*category*/, int tutorialId) {
    GameLog::info("tutorial excute. id : %d", tutorialId);
    sTutorialEventData* data = findData(tutorialId);
    // A start over a running tutorial would take its place.
    if (!data || data->finished || _play) return false;
    TutorialMgr* manager = TutorialMgr::instance();
    manager->setCurTutorialType(TutorialMgr::TUTORIAL_TUTORIAL);
    // A step below 0 in the server's progress starts afresh instead of reading before the steps.
    _curIdx = std::max(data->step, 0);
    const int stepCount = static_cast<int>(data->list.size());
    if (_curIdx == 0 && data->save_type == sTutorialEventData::SAVE_AT_START) {
        data->finished = true;
        data->step = stepCount;
        sendProgress();
    }
    if (_curIdx >= stepCount) return true;
    GameLog::info("tutorial begin. id : %d", tutorialId);
    _category = data->category;
    _id = tutorialId;
    _stepCount = stepCount;
    _curStep = &data->list[static_cast<std::size_t>(_curIdx)];
    _curEventType = _curStep->eventType;
    _away = false;
    makeOverlay();
    // Playing before the first step shows: a step that ends at once advances a running tutorial.
    manager->setPlay(true);
    if (_category == "TOWN") manager->setOpeningCompleted(false);
    _play = true;
    showPopup(_curEventType, _curStep);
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

eTutorialEventType TutorialEventSeq::getCurEventType() const { return _play ? _curEventType : TUTORIAL_EVENT_NONE; }

sTutorialEventData* TutorialEventSeq::findData(int tutorialId) {
    const auto found = _definitions.find(tutorialId);
    return found == _definitions.end() ? nullptr : &found->second;
}

TutorialLayer* TutorialEventSeq::overlay() const {
    return _away ? nullptr : stageOverlay();
}

TutorialLayer* TutorialEventSeq::makeOverlay() {
    StageInterface* stage = StageInterface::instance();
    return stage ? stage->createTutorialLayer() : nullptr;
}

void TutorialEventSeq::showPopup(eTutorialEventType type, const sTutorialEventProgress* step) {
    if (!step) return;
    GameLog::info("tutorial step show. type : %s, targettype : %s", step->type.c_str(), step->target_type.c_str());
    switch (type) {
        case TUTORIAL_EVENT_GUIDE:
            return showGuide(step);
        case TUTORIAL_EVENT_ARROW:
            return showArrow(step);
        case TUTORIAL_EVENT_CUTSCENE:
            return showCutscene(step);
        case TUTORIAL_EVENT_STORY:
            return showStory(step);
        case TUTORIAL_EVENT_EVENT:
            return showEvent(step);
        case TUTORIAL_EVENT_STEP:
            return showStep(step);
        default:
            GAME_FAILED_CHECK(kInvalidEventType);
    }
}

void TutorialEventSeq::closePopup(eTutorialEventType type) {
    // A scripted step is this sequence's own node, with or without an overlay.
    TutorialLayer* layer = type == TUTORIAL_EVENT_STEP ? nullptr : overlay();
    if (!layer && type != TUTORIAL_EVENT_STEP) return;
    switch (type) {
        case TUTORIAL_EVENT_GUIDE:
            layer->closeTutorialEventUI();
            break;
        case TUTORIAL_EVENT_ARROW:
            layer->closeGuideArrow();
            break;
        case TUTORIAL_EVENT_CUTSCENE:
            layer->closeTutorialCutscene();
            break;
        case TUTORIAL_EVENT_STEP:
            closeStep();
            break;
        default:
            GAME_FAILED_CHECK(kInvalidEventType);
            return;
    }
    if (_curStep)
        GameLog::info("tutorial step close. type : %s, targettype : %s", _curStep->type.c_str(),
                      _curStep->target_type.c_str());
}

void TutorialEventSeq::showGuide(const sTutorialEventProgress* step) {
    if (TutorialLayer* layer = overlay()) layer->openTutorialEventUI(_curEventType, step);
}

void TutorialEventSeq::showArrow(const sTutorialEventProgress* step) {
    TutorialLayer* layer = overlay();
    if (!layer) return;
    engine::Vec2 point;
    // Without its target no arrow shows, and under the curtain nothing else could move the tutorial on.
    if (!TutorialArrowTarget::findPoint(*step, point)) return skipStep("its arrow has no target");
    layer->showGuideArrow(point.x, point.y, static_cast<int>(step->target_id));
}

void TutorialEventSeq::showCutscene(const sTutorialEventProgress* step) {
    if (TutorialLayer* layer = overlay()) layer->openTutorialCutscene(_curEventType, step);
}

void TutorialEventSeq::showStory(const sTutorialEventProgress* step) {
    _away = true;
    engine::RefPtr<TutorialEventSeq> self(this);
    auto* onEnd = engine::CallFunc::create([self] { self->resume_tutorial(); });
    awayIn(TutorialMgr::instance()->excuteStory(static_cast<int>(step->target_id), onEnd), step);
}

void TutorialEventSeq::showEvent(const sTutorialEventProgress* step) {
    _away = true;
    engine::RefPtr<TutorialEventSeq> self(this);
    auto* onEnd = engine::CallFunc::create([self] { self->resume_tutorial(); });
    awayIn(TutorialMgr::instance()->excuteEvent(static_cast<int>(step->target_id), onEnd), step);
}

// No end action comes for a story or event that did not start: the tutorial stays with its overlay and
// goes on, or it would wait under the curtain for ever.
void TutorialEventSeq::awayIn(bool started, const sTutorialEventProgress* step) {
    if (started) return;
    _away = false;
    GameLog::error("tutorial %s %lld did not start", step->type.c_str(), static_cast<long long>(step->target_id));
    skipStep("its story or event did not start");
}

void TutorialEventSeq::showStep(const sTutorialEventProgress* step) {
    if (_stepNode) closePopup(_curEventType);
    // Kept here as well: a step that completes inside execute can be closed by the next one meanwhile.
    const engine::RefPtr<TutorialStep> node(TutorialStep::createByType(step->type));
    if (!node) return skipStep("no scripted step of its type");
    _stepNode = node;
    if (TutorialLayer* layer = overlay()) layer->addChild(node.get());
    if (node->execute(step)) return;
    if (_stepNode == node.get()) closeStep();
    skipStep("its scripted step gave up");
}

void TutorialEventSeq::closeStep() {
    if (!_stepNode) return;
    const engine::RefPtr<TutorialStep> node = std::move(_stepNode);
    node->stopAllActions();
    node->unscheduleAllCallbacks();
    node->removeFromParent();
}

void TutorialEventSeq::skipStep(const char* why) {
    if (_curStep)
        GameLog::error("tutorial step skipped, %s. id : %d, step : %d, type : %s", why, _id, _curIdx,
                       _curStep->type.c_str());
    nextEvent();
}

void TutorialEventSeq::nextEvent() {
    sTutorialEventData* data = findData(_id);
    if (!data) {
        GAME_FAILED_CHECK("couldn't find TutorialEventData");
        return;
    }
    ++_curIdx;
    if (_away) return;
    if (_curIdx >= _stepCount) return endTutorial(*data);
    _curStep = &data->list[static_cast<std::size_t>(_curIdx)];
    _curEventType = _curStep->eventType;
    if (_curStep->save) {
        data->step = _curIdx;
        if (data->save_type == sTutorialEventData::SAVE_AT_CHECKPOINTS) sendProgress();
    }
    showPopup(_curEventType, _curStep);
}

bool TutorialEventSeq::resume_tutorial() {
    // Only a tutorial away in its story or event comes back; a late end action must not set the flags.
    if (!_play || !_away) return false;
    _away = false;
    makeOverlay();
    TutorialMgr* manager = TutorialMgr::instance();
    manager->setCurTutorialType(TutorialMgr::TUTORIAL_TUTORIAL);
    // The story's or event's end cleared the shared flag; the tutorial still plays.
    manager->setPlay(true);
    return manager->actionNextEvent(0);
}

void TutorialEventSeq::sendProgress() { TutorialMgr::instance()->saveData(TutorialMgr::TUTORIAL_TUTORIAL); }

void TutorialEventSeq::endTutorial(sTutorialEventData& data) {
    TutorialMgr* manager = TutorialMgr::instance();
    _play = false;
    manager->setPlay(false);
    if (data.save_type == sTutorialEventData::SAVE_AT_CHECKPOINTS) {
        data.finished = true;
        data.step = _stepCount;
        sendProgress();
    }
    // The opening completes whatever the save type: else the HUD and the map would stay reduced.
    if (data.tutorial_id == kOpeningTutorialId) completeOpening();
    const int tutorialId = _id;
    std::function<void()> onDone = std::move(_onDone);
    initialize();
    if (StageInterface* stage = StageInterface::instance()) stage->removeTutorialLayer();
    if (onDone) onDone();
    TDManager::instance()->trackTutorialComplete(tutorialId);
    GameLog::info("tutorial end. id : %d", tutorialId);
}

void TutorialEventSeq::completeOpening() {
    Comm::instance()->initTutorialComplete();
    TutorialMgr::instance()->setOpeningCompleted(true);
    StageTown* town = StageTown::instance();
    // The action runs on the stage itself, so the stage is there when it runs.
    if (town) town->runAction(engine::CallFunc::create([town] { town->onCompleteOpeningTutorial(); }));
}
