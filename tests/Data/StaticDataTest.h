#pragma once
// A fresh engine and static-data manager, with a loopback development server answering the static paths
// from the repository's fixtures and short transfer time-outs.
#include <string>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "devserver/DevServer.h"
#include "devserver/ServerLog.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScopedAppDelegate.h"

namespace data_test {

constexpr std::chrono::milliseconds kWait{5000};

class StaticDataTest : public testkit::GameTest {
protected:
    testkit::ScopedAppDelegate app;  // a failed download restarts through it

    void SetUp() override {
        GameTest::SetUp();
        devserver::serverLog().setEcho(false);
        ASSERT_TRUE(server.start());
        StaticDataTransfer::TimeOuts timeOuts;
        timeOuts.connectMs = 1000;
        timeOuts.totalMs = 1000;
        DataMgr::setTransferTimeOuts(timeOuts);
        prepareGame();
    }

    void TearDown() override {
        EXPECT_TRUE(DataMgr::waitForTransfers(kWait));
        server.stop();
        DataMgr::setTransferTimeOuts(StaticDataTransfer::TimeOuts());
        GameTest::TearDown();
    }

    void prepareGame() override {
        EnvMgr::instance()->setGameServerDomain(server.baseUrl().c_str());
        EnvMgr::instance()->setCountryCode("KR");
        STR::g_locale = "ko";
        STR::setLocalLangInfo();
    }

    // Polls as the stage does, letting every started transfer end between two polls.
    bool pollUntilReady(int maxPolls = 60) {
        for (int poll = 0; poll < maxPolls; ++poll) {
            if (DataMgr::instance()->initialize()) return true;
            if (!DataMgr::waitForTransfers(kWait)) return false;
        }
        return false;
    }

    std::size_t gets(const std::string& path) const { return server.requestsTo(path).size(); }

    static Json::Value json(const char* text) {
        Json::Value value;
        EXPECT_TRUE(SafeJson::parse(text, value)) << text;
        return value;
    }

    devserver::DevServer server;
};

}  // namespace data_test
