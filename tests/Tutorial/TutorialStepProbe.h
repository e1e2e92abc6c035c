#pragma once
// A tutorial sequence stand-in registered as the running tutorial: it counts the notices (the scripted steps'
// completions) and the fade completions the manager and the overlay hand it.
#include <string>

#include <json/value.h>

#include "Tutorial/TutorialMgr.h"
#include "Tutorial/TutorialSeq.h"
#include "engine/base/RefPtr.h"

namespace tutorial_test {

class ProbeSeq : public TutorialSeq {
public:
    ENGINE_CREATE_FUNC(ProbeSeq)
    void setData(const Json::Value&) override {}
    void loadData(const Json::Value&) override {}
    void saveData() override {}
    void saveData(const std::string&) override {}
    void action_event_click() override { ++clicks; }
    void action_next_event(long) override { ++notices; }
    void action_event_arrow() override { ++arrowTaps; }
    void callbackEvent_completeFadeIn() override { ++fadesIn; }
    void callbackEvent_completeFadeOut() override { ++fadesOut; }

    // The manager hands taps and notices only to a playing sequence.
    void setPlaying(bool playing) { _play = playing; }

    int clicks = 0;
    int notices = 0;
    int arrowTaps = 0;
    int fadesIn = 0;
    int fadesOut = 0;

protected:
    ProbeSeq() = default;
};

// Registers the stand-in under the tutorial kind and makes that kind the current one; uninstall before the
// engine goes.
class TutorialStepProbe {
public:
    void install() {
        _seq = ProbeSeq::create();
        _seq->setTutorialType(TutorialMgr::TUTORIAL_TUTORIAL);
        _seq->setPlaying(true);
        TutorialMgr::g_mapEventSeq[TutorialMgr::TUTORIAL_TUTORIAL] = _seq.get();
        TutorialMgr::instance()->setCurTutorialType(TutorialMgr::TUTORIAL_TUTORIAL);
    }
    void uninstall() {
        TutorialMgr::g_mapEventSeq.erase(TutorialMgr::TUTORIAL_TUTORIAL);
        _seq.reset();
    }
    ProbeSeq* seq() const { return _seq.get(); }
    int completions() const { return _seq->notices; }
    void reset() { _seq->notices = 0; }

private:
    engine::RefPtr<ProbeSeq> _seq;
};

}  // namespace tutorial_test
