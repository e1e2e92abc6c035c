#pragma once
// A fresh engine plus the frame's process-wide services back at their start: the managers made anew on
// next use, the string tables empty, the locale English, the voice options cleared.
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "PortraitMgr.h"
#include "tests/support/EngineTest.h"

namespace frametest {

class FrameTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        testkit::EngineTest::SetUp();
        resetServices();
    }
    void TearDown() override {
        resetServices();
        testkit::EngineTest::TearDown();
    }

private:
    static void resetServices() {
        EnvMgr::destroyInstance();
        SoundMgr::destroyInstance();
        DataMgr::destroyInstance();
        InventoryMgr::destroyInstance();
        PortraitMgr::destroyInstance();
        STR::reset();
        STR::g_locale = "en";
        SoundMgr::g_voice = "en";
        SoundMgr::g_voiceJPdownloaded = false;
        SoundMgr::g_voiceENdownloaded = false;
    }
};

}  // namespace frametest
