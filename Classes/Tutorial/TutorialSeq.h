#pragma once
// The base of the three sequence kinds the tutorial manager registers (stories, tutorials, generic events),
// and the one progress format they exchange with the server: "%d:%d:%c," records of definition id, step and T
// (finished) or F, in ascending id order. Main thread.
#include <string>

#include <json/value.h>

#include "Tutorial/TutorialMgr.h"
#include "engine/core/Node.h"

class TutorialLayer;

class TutorialSeq : public engine::Node {
public:
    // Back to idle: not playing, id 0, index 0, no steps.
    virtual void initialize();
    virtual void setData(const Json::Value& definitions) = 0;
    // The home answer's progress object: its "data" is a progress string.
    virtual void loadData(const Json::Value& progress) = 0;
    // Sends the progress to the server.
    virtual void saveData() = 0;
    // Writes the progress object to the file in the writable folder.
    virtual void saveData(const std::string& fileName) = 0;
    virtual void action_event_click() {}
    virtual void action_next_event(long /*value*/) {}
    virtual void action_event_arrow() {}
    virtual void callbackEvent_completeFadeIn() {}
    virtual void callbackEvent_completeFadeOut() {}
    virtual bool isFirstPlay() { return false; }
    // The running definition is finished (the manager gates taps on isPlay instead).
    virtual bool isComplete() { return false; }

    void setTutorialType(TutorialMgr::eTutorialType type) { _tutorialType = type; }
    TutorialMgr::eTutorialType getTutorialType() const { return _tutorialType; }
    bool isPlay() const { return _play; }
    int getId() const { return _id; }
    int getCurIdx() const { return _curIdx; }
    int getStepCount() const { return _stepCount; }
    // The stage's tutorial overlay, looked up each time (another sequence may have removed or remade it); null
    // without a stage or an overlay.
    static TutorialLayer* stageOverlay();

    // Calls apply(id, step, finished) for each record of the text; a record whose id or step is not a decimal
    // number is skipped, a remainder without a closing comma is read as the last record.
    template <class Apply>
    static void readProgress(const std::string& text, Apply&& apply);
    // Appends one record; an unfinished definition at step 0 is not written. A finished one is written
    // whatever its step, so the server learns of it.
    static void appendProgress(std::string& out, int id, int step, bool finished);
    // The "data" text of a progress object; empty for anything else.
    static std::string progressText(const Json::Value& progress);
    // {"data": text}: what the save actions send and the progress files hold.
    static Json::Value progressObject(const std::string& text);
    // Writes a progress object, styled, to the file in the writable folder.
    static bool saveProgressFile(const std::string& fileName, const std::string& text);

    // The progress of an ordered map from id to a definition with `step` and `finished`; records for ids the
    // map lacks are ignored, definitions not named keep what they had.
    template <class Definitions>
    static void applyProgress(Definitions& definitions, const std::string& text);
    template <class Definitions>
    static std::string progressOf(const Definitions& definitions);

protected:
    TutorialSeq();

    TutorialMgr::eTutorialType _tutorialType = TutorialMgr::TUTORIAL_NONE;
    bool _play = false;
    int _id = 0;
    int _curIdx = 0;
    int _stepCount = 0;

private:
    struct ProgressRecord {
        int id = 0;
        int step = 0;
        bool finished = false;
    };
    static bool parseRecord(const char* begin, const char* end, ProgressRecord& record);
};

template <class Apply>
void TutorialSeq::readProgress(const std::string& text, Apply&& apply) {
    const char* cursor = text.data();
    const char* const end = cursor + text.size();
    while (end - cursor >= 2) {
        const char* comma = cursor;
        while (comma != end && *comma != ',') ++comma;
        ProgressRecord record;
        if (parseRecord(cursor, comma, record)) apply(record.id, record.step, record.finished);
        if (comma == end) return;
        cursor = comma + 1;
    }
}

template <class Definitions>
void TutorialSeq::applyProgress(Definitions& definitions, const std::string& text) {
    readProgress(text, [&definitions](int id, int step, bool finished) {
        const auto found = definitions.find(id);
        if (found == definitions.end()) return;
        found->second.step = step;
        found->second.finished = finished;
    });
}

template <class Definitions>
std::string TutorialSeq::progressOf(const Definitions& definitions) {
    std::string text;
    for (const auto& [id, definition] : definitions) appendProgress(text, id, definition.step, definition.finished);
    return text;
}
