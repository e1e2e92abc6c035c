#pragma once
// The HUD suites' engine: English texts, the layout folder on the search paths, and the running timeline
// of a layout as a player would see it play.
#include <string>

#include "Frame/STR.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"

namespace hud_test {

class HudTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        STR::g_locale = "en";
        STR::setLocalLangInfo();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
    }
};

// Empty while none runs or without a manager.
inline std::string runningTimeline(const engine::AnimationManager* manager) {
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
}

}  // namespace hud_test
