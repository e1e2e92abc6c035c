/*
 * Gives each download test a private server and a manager that talks to it. SetUp starts the
 * server on a temporary folder and then calls prepareGame, which points the game at that server
 * and shortens the manager's limits. Tests write archives and a resource list into the folder,
 * then poll the manager until a phase reports that it is done. TearDown runs the other way round,
 * ending the game before the server.
 */
#include "tests/Ddr/DdrFixture.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include <json/json.h>

#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Frame/ScreenLog.h"
#include "UI/MsgBox.h"
#include "devserver/ServerLog.h"
#include "engine/actions/ActionInstant.h"
#include "engine/platform/FileUtils.h"
#include "platform/PlatformReset.h"
#include "tests/support/NodeReads.h"

namespace ddr_test {

void DdrFixture::SetUp() {
    GameTest::SetUp();
    platform::resetPlatform();
    devserver::serverLog().setEcho(false);
    // The layouts are looked up where the game keeps them.
    engine::FileUtils::getInstance()->addSearchPath("ccbi/");
    ASSERT_FALSE(fixtures.path().empty());
    // Created before any test calls addArchive, which writes straight into it. The path is joined
    // without a separator, so fixtures.path() must end with one.
    mkdir((fixtures.path() + "cdn").c_str(), 0755);
    devserver::DevServerOptions options;
    options.fixtures = fixtures.path();
    ASSERT_TRUE(server.start(options));
    prepareGame();
}

void DdrFixture::prepareGame() {
    EnvMgr::instance()->setGameServerDomain(server.baseUrl().c_str());
    // A relative archive address is appended to this one as it stands, so the closing slash is
    // what separates the two.
    EnvMgr::instance()->setCdnServerAddress((server.baseUrl() + "/cdn/").c_str());
    STR::g_locale = "en";
    STR::setLocalLangInfo();
    // The game's log exists before any thread writes to it, as in the game.
    ScreenLog::instance();
    // Fetched again on every call. After DdrMgr::destroyInstance() the old pointer must not be
    // used until this has run again.
    mgr = DdrMgr::instance();
    // Starts from the defaults, so limits not set here keep the values the game uses.
    DdrMgr::Settings settings;
    settings.listConnectMs = 1000;
    settings.listTotalMs = 2000;
    settings.archiveConnectMs = 1000;
    settings.archiveLowSpeedBytesPerSecond = 1;
    settings.archiveLowSpeedSeconds = 1;
    settings.threadEndPauseMs = 0;
    mgr->setSettings(settings);
}

void DdrFixture::TearDown() {
    // Its threads end before the server they talk to.
    resetGame();
    server.stop();
    GameTest::TearDown();
    platform::resetPlatform();
}

int64_t DdrFixture::addArchive(const std::string& fileName, const std::vector<ZipEntry>& entries) {
    const std::string path = fixtures.path() + "cdn/" + fileName;
    // A non-fatal check, because googletest's fatal ones cannot be used in a function that returns
    // a value. A file that cannot be read gives size 0.
    EXPECT_TRUE(writeZip(path, entries));
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? static_cast<int64_t>(status.st_size) : 0;
}

void DdrFixture::serveList(const std::vector<ListedArchive>& archives) {
    Json::Value list;
    list["result"] = "true";
    list["ddrinfo"] = Json::Value(Json::arrayValue);
    for (const ListedArchive& archive : archives) {
        Json::Value entry;
        entry["key"] = archive.key;
        entry["cdn_url"] = archive.cdnUrl;
        // The cast selects the 64-bit constructor, so sizes above 2147483647 are written whole.
        entry["file_size"] = static_cast<Json::Int64>(archive.fileSize);
        list["ddrinfo"].append(entry);
    }
    writeFile(fixtures.path() + "ddr_info.json", Json::FastWriter().write(list));
}

// Key "pack" becomes cdn/pack.zip, holding res/pack.txt with the text "resource pack". The real
// size goes into the list because a download of any other size is not kept.
void DdrFixture::serveArchives(const std::vector<std::string>& keys) {
    std::vector<ListedArchive> listed;
    for (const std::string& key : keys) {
        const int64_t size = addArchive(key + ".zip", {{"res/" + key + ".txt", "resource " + key}});
        listed.push_back({key, "${BASE_URL}/cdn/" + key + ".zip", size});
    }
    serveList(listed);
}

// The default of 12 polls exceeds the four tries an archive gets, so polling continues after the
// manager has given up. That lets tests check that its message is shown just once.
bool DdrFixture::pollUntilDone(const std::function<bool()>& poll, int maxPolls) {
    for (int i = 0; i < maxPolls; ++i) {
        if (poll()) return true;
        mgr->waitForThreads();
    }
    return false;
}

// Never waits for a thread, so it also works when threads pause for ten minutes at their end. The
// steady clock keeps the bound independent of changes to the system time.
bool DdrFixture::pollAtPace(const std::function<bool()>& poll) {
    const auto bound = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < bound) {
        if (poll()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Edits a copy of the current settings, so values the callback leaves alone survive.
void DdrFixture::changeSettings(const std::function<void(DdrMgr::Settings&)>& change) {
    DdrMgr::Settings settings = mgr->getSettings();
    change(settings);
    mgr->setSettings(settings);
}

int DdrFixture::unavailableMessages() const {
    int count = 0;
    for (MsgBox* box : testkit::childrenOf<MsgBox>(scene())) {
        // Compares against the localized text, which prepareGame must have loaded first.
        if (box->getMessage() == STR::get("CDN_UNAVAILABLE")) ++count;
    }
    return count;
}

}  // namespace ddr_test
