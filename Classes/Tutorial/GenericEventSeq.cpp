#include "Tutorial/GenericEventSeq.h"

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialLayer.h"
#include "UI/CommonGuidePopup.h"
#include "UI/LayersAndTags.h"

namespace {

constexpr char kPopupStep[] = "POPUP";
constexpr char kCommStep[] = "COMM";
constexpr char kToyBoxInfo[] = "toy_box_popup_info.ccbi";
constexpr int kFirstEvent = 1;
constexpr int kHandBackEvent = 4;
constexpr char kTownOpeningHook[] = "TOWN_OPENNING";

enum class HookKind { TownName, Test, GuidePopup, Advance };

// A "POPUP" hook: chosen by the event's id first, then by the hook name (for ids without a row, and after the
// advance of 10005).
struct EventHook {
    int eventId;
    const char* name;  // null: reached by the id alone
    HookKind kind;
    const char* layout;  // the information popup
};

constexpr EventHook kHooks[] = {
    {GenericEventSeq::kTownNameEvent, "TOWN_NAME", HookKind::TownName, nullptr},
    {10001, "TEST", HookKind::Test, nullptr},
    {10002, "TOYBOX_GUIDE_POPUP", HookKind::GuidePopup, kToyBoxInfo},
    {10003, nullptr, HookKind::GuidePopup, "tutorial_expand_info_popup.ccbi"},
    {10004, nullptr, HookKind::GuidePopup, "tutorial_obstacle_info_popup.ccbi"},
    {10005, nullptr, HookKind::Advance, nullptr},
};

const EventHook* hookOfEvent(int eventId) {
    for (const EventHook& hook : kHooks)
        if (hook.eventId == eventId) return &hook;
    return nullptr;
}

const EventHook* hookNamed(const std::string& name) {
    for (const EventHook& hook : kHooks)
        if (hook.name && name == hook.name) return &hook;
    return nullptr;
}

TutorialMgr* manager() { return TutorialMgr::instance(); }

}  // namespace

void GenericEventSeq::initialize() {
    TutorialSeq::initialize();
    _current = nullptr;
    _onEnd = nullptr;
}

void GenericEventSeq::setData(const Json::Value& definitions) {
    if (!definitions.isArray()) return;
    for (const Json::Value& element : definitions) {
        sGenericEventData data = sGenericEventData::fromJson(element);
        _definitions.emplace(data.event_id, std::move(data));
    }
}

void GenericEventSeq::loadData(const Json::Value& progress) {
    GameLog::info("my_event : %s", progress.toStyledString().c_str());
    for (auto& [id, event] : _definitions) event.finished = false;
    applyProgress(_definitions, progressText(progress));
}

void GenericEventSeq::saveData() { Comm::instance()->reqMyEventSet(progressObject(progressOf(_definitions))); }

void GenericEventSeq::saveData(const std::string& fileName) { saveProgressFile(fileName, progressOf(_definitions)); }

sGenericEventData* GenericEventSeq::getData(int eventId) {
    const auto found = _definitions.find(eventId);
    return found == _definitions.end() || found->second.finished ? nullptr : &found->second;
}

bool GenericEventSeq::isClearEvent(int eventId) const {
    const auto found = _definitions.find(eventId);
    return found == _definitions.end() || found->second.finished;
}

bool GenericEventSeq::isFirstPlay() { return getData(kFirstEvent) != nullptr; }

bool GenericEventSeq::isComplete() { return _current && _current->finished; }

// Every check comes before any state changes: a refused start must leave a running tutorial's kind, and a
// running event's id and end action, as they were.
bool GenericEventSeq::excute(int eventId, engine::CallFunc* onEnd) {
    if (eventId == kTownNameEvent) TDManager::instance()->trackNickNameStart();
    GameLog::info("tutorial GenericEventSeq excute. id : %d", eventId);
    if (_play) {
        GameLog::error("tutorial GenericEventSeq excute refused: event %d plays. id : %d", _id, eventId);
        return false;
    }
    sGenericEventData* event = getData(eventId);
    if (!event) return false;
    GameLog::info("tutorial GenericEventSeq excute - 1. id : %d", eventId);
    const int stepCount = static_cast<int>(event->list.size());
    if (event->step < 0 || event->step >= stepCount) return false;
    GameLog::info("tutorial GenericEventSeq excute - 2. id : %d", eventId);
    StageInterface* stage = StageInterface::instance();
    if (!stage) return false;
    GameLog::info("tutorial GenericEventSeq excute - 3. id : %d", eventId);
    if (!stage->createTutorialLayer()) return false;

    manager()->setCurTutorialType(TutorialMgr::TUTORIAL_STORY_EVENT);
    ++_starts;
    _id = eventId;
    _current = event;
    _curIdx = event->step;
    _stepCount = stepCount;
    setSelector(onEnd);
    setPlayBGM(event->sound);
    manager()->setPlay(true);
    _play = true;
    if (_curIdx == 0 && event->save_type == 1) {
        finish(*event);
        manager()->saveData(TutorialMgr::TUTORIAL_STORY_EVENT);
    }
    runSteps();
    GameLog::info("tutorial GenericEventSeq begin. id : %d", eventId);
    return true;
}

void GenericEventSeq::nextEvent() {
    ++_advances;
    GameLog::info("tutorial GenericEventSeq nextEvent. step : %d", _curIdx);
    if (!_current) {
        GAME_FAILED_CHECK("Invalid StoryEventData");
        return;
    }
    if (_curIdx >= _stepCount) {
        endEvent();
        return;
    }
    if (_current->list[_curIdx].save) {
        _current->step = _curIdx;
        if (_current->save_type == 2) manager()->saveData(TutorialMgr::TUTORIAL_STORY_EVENT);
    }
    runSteps();
}

void GenericEventSeq::runSteps() {
    const unsigned advances = _advances;
    while (_current && _curIdx < _stepCount) {
        const sStoryEventProgress& step = _current->list[_curIdx++];
        runStep(step);
        if (_advances != advances || !isSameStep(step)) return;
    }
}

void GenericEventSeq::runStep(const sStoryEventProgress& step) {
    if (!step.transition.empty() && step.transition != "NONE")
        showFadeEffect(step.getFadeType());
    else if (!step.background.empty())
        setBackground(step.background);
    else
        openStoryPopup(step);
}

void GenericEventSeq::openStoryPopup(const sStoryEventProgress& step) {
    if (step.display == kPopupStep) {
        closeStoryPopup();
        openEventPopup(step.display_icon);
    } else if (step.display == kCommStep) {
        closeStoryPopup();
        runEventComm(step.display_icon);
    } else if (TutorialLayer* layer = stageOverlay()) {
        layer->openStoryEventUI(&step);
    }
}

void GenericEventSeq::openEventPopup(const std::string& hook) {
    const unsigned start = _starts;
    const EventHook* found = hookOfEvent(_id);
    if (found && found->kind == HookKind::Advance) {
        advance(start);
        found = nullptr;
    }
    if (!found) found = hookNamed(hook);
    if (!found) return;
    StageTown* town = StageTown::instance();
    switch (found->kind) {
        case HookKind::TownName:
            if (town) town->openNickNameUI(true, CURRENCY_NONE, 0);
            // Only the prompt's close moves the event on; without it the overlay would hold every touch.
            if (!town || !town->getChildByTag(StageTag::kNickNameContract)) {
                GameLog::error("tutorial GenericEventSeq: no town-name prompt. id : %d", _id);
                advance(start);
            }
            return;
        case HookKind::Test:
            if (town) town->excuteTutorialGenericEventTest();
            return;
        case HookKind::GuidePopup:
            // The advance may end the event and take the overlay away; the popup then opens on the town.
            advance(start);
            CommonGuidePopup::openOverTown(found->layout, ZLayer::kPopup);
            return;
        case HookKind::Advance:  // reached by the id only
            return;
    }
}

void GenericEventSeq::runEventComm(const std::string& hook) {
    if (_id == kHandBackEvent || hook == kTownOpeningHook) advance(_starts);
}

// Only while the event that ran the hook plays: once a first advance has ended it, a second one would move on
// whatever its end action started.
void GenericEventSeq::advance(unsigned start) {
    if (start == _starts && _play && manager()->isPlay()) manager()->actionNextEvent(0);
}

// The sequence is idle before the end action runs: the tutorial it resumes may start the next event at once.
void GenericEventSeq::endEvent() {
    if (_current->save_type == 2) {
        finish(*_current);
        manager()->saveData(TutorialMgr::TUTORIAL_STORY_EVENT);
    }
    manager()->setPlay(false);
    _play = false;
    SoundMgr::instance()->playMainBGM(false);
    closeStoryPopup();
    if (StageInterface* stage = StageInterface::instance()) {
        stage->removeBlurShader();
        stage->removeTutorialLayer();
    }
    const engine::RefPtr<engine::CallFunc> onEnd = _onEnd;
    const int id = _id;
    initialize();
    if (onEnd) onEnd->execute();
    if (id == kTownNameEvent) TDManager::instance()->trackNickNameEnd();
    GameLog::info("tutorial GenericEventSeq end. id : %d", id);
}

void GenericEventSeq::action_event_click() {
    GameLog::info("tutorial GenericEventSeq CallbackEvent Click");
    nextEvent();
}

// Gated on the running flag, not the finished one: an event finished as it starts (save type 1) must still
// take the game actions that lead to its end.
void GenericEventSeq::action_next_event(long /*value*/) {
    if (_play) nextEvent();
}

void GenericEventSeq::callbackEvent_completeFadeIn() {
    closeStoryPopup();
    nextEvent();
}

void GenericEventSeq::callbackEvent_completeFadeOut() {
    if (TutorialLayer* layer = stageOverlay()) layer->removeFadeEffect();
    nextEvent();
}

void GenericEventSeq::closeStoryPopup() {
    if (TutorialLayer* layer = stageOverlay()) layer->closeStoryEventUI(false);
}

// Each background replaces the one before: the blur is made for one picture.
void GenericEventSeq::setBackground(const std::string& imageFile) {
    StageInterface* stage = StageInterface::instance();
    if (!stage || !stage->getTutorialLayer()) return;
    stage->removeBlurShader();
    stage->createBlurShader(imageFile, kBackgroundZ);
}

void GenericEventSeq::setPlayBGM(const std::string& music) {
    if (!music.empty()) SoundMgr::instance()->playStoryBgm(music.c_str());
}

void GenericEventSeq::showFadeEffect(eStoryFadeType type) {
    if (TutorialLayer* layer = stageOverlay()) layer->showFadeEffect(type);
}

void GenericEventSeq::finish(sGenericEventData& event) {
    event.finished = true;
    event.step = static_cast<int>(event.list.size());
}
