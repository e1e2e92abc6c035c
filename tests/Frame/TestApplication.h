#pragma once
// An application for tests that need the device language: the engine answers it through the one
// application instance.
#include "engine/app/Application.h"

namespace frametest {

class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

}  // namespace frametest
