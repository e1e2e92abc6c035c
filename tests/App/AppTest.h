#pragma once
// A fresh engine, the platform stand-ins and an application delegate per test; the activity answers at
// once on the calling thread, through the exported natives, which re-post to the engine thread.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppDelegate.h"
#include "Comm/Comm.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "platform/PlatformReset.h"
#include "platform/activity/FakeActivity.h"
#include "tests/support/GameTest.h"
#include "tests/support/GameThreads.h"
#include "tests/support/NodeReads.h"
#include "tests/support/ScopedAppDelegate.h"

void appCallbackNativesLinked();

namespace app_test {

class AppTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::resetPlatform();
        appCallbackNativesLinked();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        STR::g_locale = "en";
        STR::setLocalLangInfo();
        activity = std::make_unique<platform::FakeActivity>();
        activity->setSynchronousAnswers(true);
        app = std::make_unique<testkit::ScopedAppDelegate>();
    }

    void TearDown() override {
        EXPECT_TRUE(testkit::endGameThreads());
        activity.reset();
        // The SDK stand-ins' threads stop before the engine that they post to.
        platform::resetPlatform();
        GameTest::TearDown();
        app.reset();
        platform::resetPlatform();
    }

    AppDelegate& delegate() { return **app; }

    // Engine log lines holding the text.
    static int loggedCount(const std::string& text) {
        int count = 0;
        for (const std::string& line : engine::engineLog().texts()) count += line.find(text) != std::string::npos;
        return count;
    }

    // The direct children of the running scene of that class.
    template <class Type>
    static int childrenOfType() {
        return static_cast<int>(testkit::childrenOf<Type>(engine::Director::getInstance()->getRunningScene()).size());
    }

    std::unique_ptr<platform::FakeActivity> activity;
    std::unique_ptr<testkit::ScopedAppDelegate> app;
};

}  // namespace app_test
