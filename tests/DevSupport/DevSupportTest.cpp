// The developer server selection: the url split, the list fetched from the development server on the
// screen's worker (the default entry, disabled entries, urls without "//", a list that cannot be fetched or
// read, a list without servers), the country cycle, the cell taps and the close that starts the chain again
// from the splash against the chosen server; without the developer screens, the restart with the
// server-unavailable text.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "AppDelegate.h"
#include "Comm/zeloDefaults.h"
#include "DevSupport/DevSupport.h"
#include "DevSupport/ServerListSettings.h"
#include "Frame/EnvMgr.h"
#include "Intro/Splash.h"
#include "Title/Start.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/WorkerThread.h"
#include "devserver/Fault.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

#ifdef PELLMOOR_DEVELOPER_SCREENS
constexpr const char* kListPath = "/dev/server_list.json";

TEST(DevSupportUrlTest, AUrlSplitsIntoSchemeHostAndThePortBeforeThePath) {
    struct Case {
        const char* url;
        const char* scheme;
        const char* host;
        const char* port;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", "http://", "127.0.0.1", ":8080"},
        {"https://dev.pellmoor.local", "https://", "dev.pellmoor.local", ""},
        {"http://dev.pellmoor.local:81/api", "http://", "dev.pellmoor.local", ":81"},
        // A colon in the path is no port.
        {"http://dev.pellmoor.local/a:b", "http://", "dev.pellmoor.local", ""},
        {"http://[::1]:9000", "http://", "[::1]", ":9000"},
        {"http://[::1]", "http://", "[::1]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        DevSupport::ServerUrl url;
        ASSERT_TRUE(DevSupport::splitUrl(c.url, url));
        EXPECT_EQ(url.scheme, c.scheme);
        EXPECT_EQ(url.host, c.host);
        EXPECT_EQ(url.port, c.port);
    }
    DevSupport::ServerUrl url;
    EXPECT_FALSE(DevSupport::splitUrl("dev.pellmoor.local:8080", url));
}

class DevSupportThreadTest : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        setenv(kServerListUrlVariable, (server.baseUrl() + kListPath).c_str(), 1);
    }
    void TearDown() override {
        unsetenv(kServerListUrlVariable);
        CommFixture::TearDown();
    }

    // As the delegate opens it, the list fetched and shown.
    DevSupport* openScreen() {
        app->selectServer();
        step();
        DevSupport* screen = runningScreen();
        if (!screen) return nullptr;
        for (int frame = 0; frame < 100 && !screen->isListShown(); ++frame) {
            WorkerThread::waitUntilIdle(std::chrono::milliseconds(100));
            step();
        }
        EXPECT_TRUE(screen->isListShown());
        return screen;
    }

    static DevSupport* runningScreen() {
        return testkit::firstChildOf<DevSupport>(engine::Director::getInstance()->getRunningScene());
    }

    static std::vector<std::string> cellNames(const DevSupport* screen) {
        std::vector<std::string> names;
        for (const serverListCell* cell : screen->getCells()) names.push_back(cell->getName());
        return names;
    }

    static serverListCell* cellNamed(const DevSupport* screen, const std::string& name) {
        for (serverListCell* cell : screen->getCells())
            if (cell->getName() == name) return cell;
        return nullptr;
    }

    // A tap inside the cell's row, as a finger picks a server.
    static void tapCell(serverListCell* cell) { testkit::tapAt(cell->convertToWorldSpace(engine::Vec2(20.f, 15.f))); }

    Json::Value entry(const char* name, const std::string& url, bool enabled) const {
        Json::Value value(Json::objectValue);
        value["server_name"] = name;
        value["url"] = url;
        value["enable"] = enabled;
        return value;
    }

    static std::string shownAddress(const DevSupport* screen) { return screen->getAddressLabel()->getString(); }
};

TEST_F(DevSupportThreadTest, TheDevelopmentServersListOffersItsEnabledServersAndSelectsDevKr) {
    DevSupport* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(server.requestsTo(kListPath).size(), 1u);
    EXPECT_EQ(cellNames(screen), (std::vector<std::string>{"dev_KR", "dev_JP"}));
    EXPECT_EQ(shownAddress(screen), "dev_KR");
    EXPECT_EQ(EnvMgr::instance()->getGameServerDomain(), server.baseUrl());
    EXPECT_EQ(zeloDefaults::ZELOCURL_BASE_URL(), server.baseUrl());
    EXPECT_TRUE(logged("dev_KR : 127.0.0.1"));
    EXPECT_NE(CommonUtil::findNodeByNameRecursive(screen, "table_layer"), nullptr);

    // A server without a port gives the domain of its url unchanged.
    serverListCell* devJp = cellNamed(screen, "dev_JP");
    ASSERT_NE(devJp, nullptr);
    EXPECT_EQ(devJp->getPort(), "");
    EXPECT_EQ(devJp->getLabel()->getString(), "dev_JP : http://dev.pellmoor.local");
    tapCell(devJp);
    EXPECT_EQ(shownAddress(screen), "dev_JP");
    EXPECT_EQ(EnvMgr::instance()->getGameServerDomain(), "http://dev.pellmoor.local");
}

TEST_F(DevSupportThreadTest, EachListGivesItsServersAndTheOneSelectedFirst) {
    const std::string base = server.baseUrl();
    struct Case {
        const char* name;
        Json::Value list;
        std::vector<std::string> cells;
        const char* selected;
        const char* logLine;
    };
    Json::Value devKrAfterDisabled(Json::arrayValue);
    devKrAfterDisabled.append(entry("dev_JP", "http://dev.pellmoor.local", true));
    devKrAfterDisabled.append(entry("alpha_KR", "https://alpha.pellmoor.local", false));
    devKrAfterDisabled.append(entry("dev_KR", base, true));
    Json::Value noSlashes(Json::arrayValue);
    noSlashes.append(entry("dev_TW", "dev.pellmoor.local:8080", true));
    noSlashes.append(entry("dev_JP", "http://dev.pellmoor.local", true));
    Json::Value notAList(Json::objectValue);
    notAList["server_name"] = "dev_KR";
    const Case cases[] = {
        {"dev_KR after a disabled entry", devKrAfterDisabled, {"dev_JP", "dev_KR"}, "dev_KR", "dev_KR : 127.0.0.1"},
        {"a url without //", noSlashes, {"dev_JP"}, "dev_JP", "Assert failed: Invalid url. no //"},
        {"no list", notAList, {"alpha_JP"}, "alpha_JP", "Assert failed: server list is invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::engineLog().clear();
        server.scriptPath(kListPath, devserver::ScriptedReply::answer(c.list));
        DevSupport* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(cellNames(screen), c.cells);
        EXPECT_EQ(shownAddress(screen), c.selected);
        EXPECT_TRUE(logged(c.logLine));
    }
}

TEST_F(DevSupportThreadTest, AListThatCannotBeFetchedOrReadOffersTheStagingServer) {
    struct Case {
        const char* name;
        devserver::Fault fault;
        const char* logLine;
    };
    const Case cases[] = {
        {"unparsable", devserver::Fault::malformedBody(), "Assert failed: server list is invalid"},
        {"refused", devserver::Fault::httpStatus(500), "server_list download failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::engineLog().clear();
        server.injectFault(kListPath, c.fault);
        DevSupport* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(logged(c.logLine));
        EXPECT_FALSE(engine::Director::getInstance()->isEnded());
        ASSERT_EQ(cellNames(screen), std::vector<std::string>{"alpha_JP"});
        const serverListCell* staging = screen->getCells().at(0);
        EXPECT_EQ(staging->getScheme(), "https://");
        EXPECT_EQ(staging->getHost(), std::string(zeloDefaults::stagingHost()));
        EXPECT_EQ(staging->getPort(), "");
        EXPECT_EQ(EnvMgr::instance()->getGameServerDomain(), "https://" + std::string(zeloDefaults::stagingHost()));
    }
}

TEST_F(DevSupportThreadTest, AListWithoutServersAsksToRetryAndItsOkEndsTheEngine) {
    Json::Value allDisabled(Json::arrayValue);
    allDisabled.append(entry("dev_KR", server.baseUrl(), false));
    server.scriptPath(kListPath, devserver::ScriptedReply::answer(allDisabled));
    const std::string domainBefore = EnvMgr::instance()->getGameServerDomain();
    DevSupport* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getCells().empty());
    EXPECT_EQ(EnvMgr::instance()->getGameServerDomain(), domainBefore);
    MsgBox* box = testkit::lastChildOf<MsgBox>(screen);
    ASSERT_NE(box, nullptr);
    testkit::tap(testkit::messageBoxButton(box, 0));
    step(2);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(DevSupportThreadTest, TheCountryButtonCyclesTheTenCodesFromKr) {
    DevSupport* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCountryLabel()->getString(), "CountryCode : KR");
    EXPECT_EQ(EnvMgr::instance()->getCountryCode(), "KR");
    engine::Node* button = CommonUtil::findNodeByNameRecursive(screen, "btn_country_code");
    ASSERT_NE(button, nullptr);
    std::vector<std::string> codes;
    for (int press = 0; press < DevSupport::kCountryCount; ++press) {
        testkit::tap(button);
        codes.push_back(EnvMgr::instance()->getCountryCode());
        EXPECT_EQ(screen->getCountryLabel()->getString(), "CountryCode : " + codes.back());
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"JP", "TW", "TH", "HK", "ID", "US", "MY", "SG", "UNK", "KR"}));
}

// Headless, through the real development server: the list, the pick, the close and the splash.
TEST_F(DevSupportThreadTest, SelectServerPicksDevKrAndTheCloseRestartsFromTheSplashAgainstIt) {
    DevSupport* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    tapCell(cellNamed(screen, "dev_JP"));
    ASSERT_EQ(shownAddress(screen), "dev_JP");
    serverListCell* devKr = cellNamed(screen, "dev_KR");
    ASSERT_NE(devKr, nullptr);
    tapCell(devKr);
    EXPECT_EQ(shownAddress(screen), "dev_KR");

    testkit::tap(CommonUtil::findNodeByNameRecursive(screen, "btn_close"));
    EXPECT_TRUE(screen->isClosing());
    // Once closing, neither a pick nor a second close changes anything.
    tapCell(cellNamed(screen, "dev_JP"));
    EXPECT_EQ(shownAddress(screen), "dev_KR");
    testkit::tap(CommonUtil::findNodeByNameRecursive(screen, "btn_close"));
    step(2);
    EXPECT_EQ(runningScreen(), nullptr);
    ASSERT_NE(Splash::g_splash, nullptr);
    EXPECT_EQ(Splash::g_splash->getScene(), engine::Director::getInstance()->getRunningScene());
    EXPECT_EQ(loggedCount("showSplash"), 1);
    EXPECT_EQ(zeloDefaults::ZELOCURL_BASE_URL(), server.baseUrl());
    EXPECT_EQ(EnvMgr::instance()->getCountryCode(), "KR");
}

TEST_F(DevSupportThreadTest, WithoutItsLayoutSelectServerRestartsWithTheServerUnavailableText) {
    std::vector<std::string> paths;
    for (const std::string& path : engine::FileUtils::getInstance()->getSearchPaths())
        if (path.find("ccbi") == std::string::npos) paths.push_back(path);
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    app->selectServer();
    step(2);
    EXPECT_EQ(runningScreen(), nullptr);
    EXPECT_TRUE(logged("DevSupport loading failed."));
    EXPECT_TRUE(logged("restartWithMsg"));
    EXPECT_TRUE(server.requestsTo(kListPath).empty());
}

#else
class DevSupportThreadTest : public comm_test::CommFixture {};

TEST_F(DevSupportThreadTest, WithoutTheDeveloperScreensSelectServerRestartsWithTheServerUnavailableText) {
    packagedContent();
    app->selectServer();
    step(2);
    EXPECT_TRUE(logged("restartWithMsg"));
    EXPECT_TRUE(server.requests().empty());
}
#endif

}  // namespace
