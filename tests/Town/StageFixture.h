#pragma once
// A fresh engine with the layouts on the search paths, the local strings and a logged-in player, for
// tests that build a town stage; the managers a stage reaches go with the test.
#include <chrono>
#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Ddr/DdrMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Toy/ToyMgr.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "Util/SimpleTimer.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"

namespace town_test {

class StageFixture : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _contentPaths = engine::FileUtils::getInstance()->getSearchPaths();
        useLayouts(true);
        StageFixture::prepareGame();  // its own part: a fixture on it starts the rest after its own set-up
        // No server answers here: a request the stage sends (the home HUD's event query) waits in its
        // first retry pause instead of failing its tries on the wall clock and restarting a slow test.
        _commSettings = Comm::getSettings();
        Comm::Settings waiting = _commSettings;
        waiting.retryPause = std::chrono::hours(1);
        Comm::setSettings(waiting);
    }

    void TearDown() override {
        GameTest::TearDown();
        Comm::setSettings(_commSettings);
    }
    void prepareGame() override {
        STR::g_locale = "en";
        STR::setLocalLangInfo();
        EnvMgr::instance()->setLoginId(1001);
        EnvMgr::instance()->setUserId(1001);
    }

    // A town stage in the running scene past the opening tutorial, with its map and, when asked, the user
    // interface a home builds.
    StageTown* townStage(bool withUi) {
        TutorialMgr::instance()->setOpeningCompleted(true);
        StageTown* stage = StageTown::create();
        scene()->addChild(stage);
        stage->initMap();
        if (withUi) stage->initUI();
        return stage;
    }

    // With or without the layout folder on the search paths.
    void useLayouts(bool on) {
        std::vector<std::string> paths = _contentPaths;
        if (on) paths.push_back("ccbi/");
        engine::FileUtils::getInstance()->setSearchPaths(paths);
    }

private:
    std::vector<std::string> _contentPaths;
    Comm::Settings _commSettings;
};

}  // namespace town_test
