#pragma once
// A fresh engine and game (the managers made anew on next use, the string tables empty) with the locale
// English and the voice options cleared.
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "PortraitMgr.h"
#include "tests/support/GameTest.h"

namespace frametest {

class FrameTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        resetServices();
    }
    void TearDown() override {
        resetServices();
        testkit::GameTest::TearDown();
    }

private:
    static void resetServices() {
        STR::g_locale = "en";
        SoundMgr::g_voice = "en";
        SoundMgr::g_voiceJPdownloaded = false;
        SoundMgr::g_voiceENdownloaded = false;
    }
};

}  // namespace frametest
