/*
 * Keeps one sequence per tutorial kind in a shared map, loads its definitions and progress, and
 * routes starts, clicks and queries to it. Definitions have to come before progress and starts,
 * which are refused for a kind that has no sequence. Starts pass the checks here before the
 * sequence's excute() is called, and clicks go to the sequence of _curTutorialType while it plays.
 * clear() drops all sequences, after which setData() has to load them again. Two helpers at the
 * end fit nodes and authored points to the design size.
 */
#include "Tutorial/TutorialMgr.h"

#include "Adjust/TDManager.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Tutorial/GenericEventSeq.h"
#include "Tutorial/StoryEventSeq.h"
#include "Tutorial/TutorialEventSeq.h"
#include "Util/CommonUtil.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr char kTownCategory[] = "TOWN";
constexpr int kFirstTutorialId = 1;
constexpr char kTutorialSaveFile[] = "tutorial_save_data.json";
constexpr char kLocalDataIncorrect[] = "Local data is incorrect.";
// The layout size the tutorial screens' positions are authored on.
constexpr float kAuthoredWidth = 568.0f;
constexpr float kAuthoredHeight = 320.0f;

TutorialSeq* createSeq(TutorialMgr::eTutorialType type) {
    switch (type) {
        case TutorialMgr::TUTORIAL_STORY:
            return StoryEventSeq::create();
        case TutorialMgr::TUTORIAL_TUTORIAL:
            return TutorialEventSeq::create();
        case TutorialMgr::TUTORIAL_STORY_EVENT:
            return GenericEventSeq::create();
        // A kind without a sequence class ends here, and setData() then adds nothing to the map.
        default:
            return nullptr;
    }
}

// At a skip level of 5, player level 4 is not past it and level 5 is. Without the factor table the
// limit is 0, which any level from 0 up meets.
bool pastSkipLevel() {
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    const int skipLevel = factor ? factor->tutorialSkipLevel : 0;
    return InventoryMgr::instance()->getLevel() >= skipLevel;
}

}  // namespace

// Pointers from findSeq() are borrowed from these entries, so a caller that needs a sequence
// beyond a possible clear() has to hold its own RefPtr.
std::map<TutorialMgr::eTutorialType, engine::RefPtr<TutorialSeq>> TutorialMgr::g_mapEventSeq;

TutorialMgr::~TutorialMgr() { clear(); }

TutorialSeq* TutorialMgr::findSeq(eTutorialType type) const {
    const auto found = g_mapEventSeq.find(type);
    return found == g_mapEventSeq.end() ? nullptr : found->second.get();
}

bool TutorialMgr::setData(eTutorialType type, const Json::Value& definitions) {
    if (!definitions.isArray() || definitions.empty()) return false;
    // The first definitions of a kind win: a second load returns true and changes nothing, so new
    // ones need clear() first.
    if (existData(type)) return true;
    TutorialSeq* seq = createSeq(type);
    if (!seq) return true;
    seq->setTutorialType(type);
    seq->setData(definitions);
    g_mapEventSeq.emplace(type, seq);
    return true;
}

void TutorialMgr::setEventRecord(eTutorialType type, const Json::Value& progress) { loadData(type, progress); }

bool TutorialMgr::loadData(eTutorialType type, const Json::Value& progress) {
    TutorialSeq* seq = findSeq(type);
    if (!seq) return false;
    seq->loadData(progress);
    return true;
}

bool TutorialMgr::saveData(eTutorialType type) {
    TutorialSeq* seq = findSeq(type);
    if (!seq) return false;
    seq->saveData();
    return true;
}

// True tells that the file's text parsed, not that a sequence was made from it.
bool TutorialMgr::setData(eTutorialType type, const char* fileName) {
    if (!fileName || !*fileName) return false;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fileName);
    const std::string text = files->getStringFromFile(path);
    if (text.empty()) {
        GameLog::error("empty file : %s,", path.c_str());
        return false;
    }
    Json::Value definitions;
    if (!SafeJson::parse(text, definitions)) {
        GameLog::error("%s", kLocalDataIncorrect);
        return false;
    }
    setData(type, definitions);
    return true;
}

void TutorialMgr::loadFile(eTutorialType type, const char* fileName) {
    std::string text;
    // When FileMgr cannot load the file, the call ends without a log; only text that fails to
    // parse is reported.
    if (!fileName || !FileMgr::loadFile(fileName, text)) return;
    Json::Value progress;
    if (!SafeJson::parse(text, progress)) {
        GameLog::error("%s", kLocalDataIncorrect);
        return;
    }
    loadData(type, progress);
}

bool TutorialMgr::saveFile(eTutorialType type, const char* fileName) {
    TutorialSeq* seq = findSeq(type);
    if (!seq || !fileName) return false;
    seq->saveData(std::string(fileName));
    return true;
}

// Definitions come first because loadData() finds only sequences already made; progress read
// earlier would be dropped.
void TutorialMgr::setData() {
    setData(TUTORIAL_STORY, "Story_Sample.json");
    setData(TUTORIAL_TUTORIAL, "Tutorial_Sample.json");
    setData(TUTORIAL_STORY_EVENT, "Event_Sample.json");
    loadFile(TUTORIAL_STORY, "story_save_data.json");
    loadFile(TUTORIAL_TUTORIAL, kTutorialSaveFile);
    loadFile(TUTORIAL_STORY_EVENT, "event_save_data.json");
}

// Only the file goes; a sequence in memory keeps its progress until clear() and a new load.
void TutorialMgr::resetTutorial() { FileMgr::removeFile(kTutorialSaveFile); }

// A sequence dropped while it plays never ends: its play flag and kind go with it.
void TutorialMgr::clear() {
    g_mapEventSeq.clear();
    _play = false;
    _curTutorialType = TUTORIAL_NONE;
}

void TutorialMgr::refresh() { clear(); }

bool TutorialMgr::existData(eTutorialType type) const { return findSeq(type) != nullptr; }

bool TutorialMgr::excuteTutorial(const std::string& category, int tutorialId, std::function<void()> onDone) {
    if (!EnvMgr::instance()->getTutorialOn()) return false;
    // Only town tutorials are tied to the player's level; other categories pass this test at any
    // level.
    if (category == kTownCategory && pastSkipLevel()) return false;
    TutorialEventSeq* seq = getEventSeq<TutorialEventSeq>(TUTORIAL_TUTORIAL);
    // A start over a running tutorial would take its place and its callback.
    if (!seq || seq->isPlay()) return false;
    if (tutorialId == kFirstTutorialId) TDManager::instance()->trackTutorialStart();
    // onDone is stored only after the start was accepted, so a refused start leaves it uncalled
    // and the caller has to go on by itself when false comes back.
    if (!seq->excute(category, tutorialId)) return false;
    seq->setCallback(std::move(onDone));
    return true;
}

bool TutorialMgr::excuteStory(int storyId, engine::CallFunc* onEnd) {
    StoryEventSeq* seq = getEventSeq<StoryEventSeq>(TUTORIAL_STORY);
    return seq && !tutorialHolds(TUTORIAL_EVENT_STORY) && seq->excute(storyId, false, false, onEnd);
}

bool TutorialMgr::excuteEvent(int eventId, engine::CallFunc* onEnd) {
    GenericEventSeq* seq = getEventSeq<GenericEventSeq>(TUTORIAL_STORY_EVENT);
    return seq && !tutorialHolds(TUTORIAL_EVENT_EVENT) && seq->excute(eventId, onEnd);
}

// Only the running tutorial's own story or event step starts one: a feature screen's story would take its
// taps and its overlay.
bool TutorialMgr::tutorialHolds(eTutorialEventType stepKind) const {
    // During an ARROW step both excuteStory() and excuteEvent() are refused; during a step of type
    // TUTORIAL_EVENT_STORY a story may start and an event may not. With no tutorial playing,
    // nothing is held back.
    const TutorialEventSeq* seq = getEventSeq<TutorialEventSeq>(TUTORIAL_TUTORIAL);
    return seq && seq->isPlay() && seq->getCurEventType() != stepKind;
}

// Refused by the running flag, not by the stored finished flag: a sequence finished as it starts (save type
// 1) must still take the taps that lead to its end.
bool TutorialMgr::actionEventClick() {
    // clear() sets the kind to TUTORIAL_NONE, for which no sequence is made, so a tap that arrives
    // later returns false here.
    TutorialSeq* seq = findSeq(_curTutorialType);
    if (!seq || !seq->isPlay()) return false;
    seq->action_event_click();
    return true;
}

bool TutorialMgr::actionNextEvent(long value) {
    TutorialSeq* seq = findSeq(_curTutorialType);
    if (!seq || !seq->isPlay()) return false;
    seq->action_next_event(value);
    return true;
}

bool TutorialMgr::isClear(const std::string& category, int tutorialId) const {
    // Once the opening is completed every town tutorial counts as clear, whatever its own record
    // says.
    if (category == kTownCategory && _openingCompleted) return true;
    const TutorialEventSeq* seq = getEventSeq<TutorialEventSeq>(TUTORIAL_TUTORIAL);
    return seq && seq->isClearEvent(category, tutorialId);
}

// Without its sequence an event counts as clear, whereas a story without one counts as not clear.
bool TutorialMgr::isClear(int eventId) const {
    const GenericEventSeq* seq = getEventSeq<GenericEventSeq>(TUTORIAL_STORY_EVENT);
    return !seq || seq->isClearEvent(eventId);
}

bool TutorialMgr::isClearStory(int storyId) const {
    const StoryEventSeq* seq = getEventSeq<StoryEventSeq>(TUTORIAL_STORY);
    return seq && seq->isClearEvent(storyId);
}

// True only while a tutorial of that category plays, not while one is merely loaded.
bool TutorialMgr::isCurFlag(const std::string& category) {
    const TutorialEventSeq* seq = instance()->getEventSeq<TutorialEventSeq>(TUTORIAL_TUTORIAL);
    return seq && seq->isPlay() && seq->getCategory() == category;
}

bool TutorialMgr::getCurTutorialEvent(const std::string& category, int& tutorialId, int& orderIndex) const {
    // On false both outputs keep the caller's values. Past this test the sequence is known to
    // exist, so seq needs no null check.
    if (!isCurFlag(category)) return false;
    const TutorialEventSeq* seq = getEventSeq<TutorialEventSeq>(TUTORIAL_TUTORIAL);
    tutorialId = seq->getId();
    orderIndex = seq->getCurIdx();
    return true;
}

void TutorialMgr::setBackgroundScale(engine::Node* node) {
    if (!node) return;
    const engine::Size design = CommonUtil::getDesignSize();
    const engine::Size& content = node->getContentSize();
    // A node without a size has nothing to stretch.
    if (content.width <= 0.0f || content.height <= 0.0f) return;
    // Each axis is scaled alone, so the node fills the design size and may lose its proportions:
    // 500 x 300 content on a 1000 x 450 design gets 2 and 1.5.
    node->setScaleX(design.width / content.width);
    node->setScaleY(design.height / content.height);
}

engine::Vec2 TutorialMgr::getResolutionPos(int x, int y, int mode) {
    const engine::Size design = CommonUtil::getDesignSize();
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // For (100, 100) on a 710 x 400 design, mode 1 keeps the distance to the centre and gives
    // (171, 140), mode 2 stretches by 1.25 and gives (125, 125), and any other mode returns the
    // point unchanged.
    if (mode == 1) return {fx + (design.width - kAuthoredWidth) / 2.0f, fy + (design.height - kAuthoredHeight) / 2.0f};
    if (mode == 2) return {fx * design.width / kAuthoredWidth, fy * design.height / kAuthoredHeight};
    return {fx, fy};
}
