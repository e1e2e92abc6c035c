#pragma once
// The tutorial screens' tests: the packaged layouts and sounds on the search paths, a tutorial sequence of the test's
// own registered for the tutorial kind and made the current one, and the step records the screens are given. The
// sequence counts what reaches it and may do what the overlay does (remove the screen) when it hears a click.
#include <functional>
#include <string>
#include <vector>

#include <json/value.h>

#include "Frame/STR.h"
#include "Tutorial/TutorialMgr.h"
#include "Tutorial/TutorialSeq.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"

namespace tutorial_test {

class CountingSeq : public TutorialSeq {
public:
    ENGINE_CREATE_FUNC(CountingSeq)
    void setData(const Json::Value&) override {}
    void loadData(const Json::Value&) override {}
    void saveData() override {}
    void saveData(const std::string&) override {}
    void action_event_click() override {
        ++clicks;
        if (onClick) onClick();
    }
    void action_event_arrow() override {
        ++arrows;
        if (onArrow) onArrow();
    }

    // The manager hands taps only to a playing sequence.
    void play() { _play = true; }

    int clicks = 0;
    int arrows = 0;
    std::function<void()> onClick;
    std::function<void()> onArrow;

protected:
    CountingSeq() = default;
};

class TutorialScreenFixture : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        engine::FileUtils::getInstance()->addSearchPath("sound");
        engine::SimpleAudioEngine::getInstance()->clearCallLog();
    }
    void TearDown() override {
        TutorialMgr::g_mapEventSeq.clear();
        testkit::GameTest::TearDown();
    }

    // A playing tutorial sequence registered for the tutorial kind, which receives the taps.
    CountingSeq* registerSequence() {
        CountingSeq* sequence = CountingSeq::create();
        sequence->setTutorialType(TutorialMgr::TUTORIAL_TUTORIAL);
        sequence->play();
        TutorialMgr::g_mapEventSeq[TutorialMgr::TUTORIAL_TUTORIAL] = sequence;
        TutorialMgr::instance()->setCurTutorialType(TutorialMgr::TUTORIAL_TUTORIAL);
        return sequence;
    }
    struct Text {
        const char* key;
        const char* text;
        const char* table;  // "TUTORIAL_CONVERSATION", "TUTORIAL_CHARACTER", …
    };
    // The texts as the language data brings them (replacing any loaded before).
    static void setTexts(const std::vector<Text>& texts) {
        Json::Value langInfo;
        for (const Text& text : texts) {
            Json::Value entry;
            entry["id"] = text.key;
            entry["name"] = text.text;
            entry["type"] = text.table;
            langInfo["langinfo"].append(entry);
        }
        STR::setLangInfo(langInfo);
    }
    static int soundsPlayed(const std::string& file) {
        int count = 0;
        for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog())
            count += call.rfind("playEffect(" + file, 0) == 0 ? 1 : 0;
        return count;
    }
};

}  // namespace tutorial_test
