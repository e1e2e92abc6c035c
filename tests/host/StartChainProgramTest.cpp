// The start-up chain in the built host program, fast and headless: a new player's script from the
// title to the home, a later run on the same writable folder that logs in by itself from cached static
// data and installed resources, and servers that refuse the login, fail the download or send a
// malformed home, each ending on the screen with its message. Every run ends on a log line, as the
// script says; a frame limit would make a loaded machine's slow threads look like a stalled chain.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "devserver/DevServer.h"
#include "host/ScratchFolder.h"
#include "tests/host/HostProgramRun.h"

namespace host_test {
namespace {

const std::string kContent = PELLMOOR_CONTENT_ROOT_DEFAULT;
const std::string kNewPlayerScript = kContent + "host/new_player.script";
const char* const kRestartTitle = "Start onEnter \"The server cannot be reached. The game restarts.\"";
const char* const kRestarted = "restartWithMsg replaceScene.";

bool says(const HostRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

// The seed the host handed to the game, as its log gives it; empty when it says none.
std::string seedOf(const HostRun& run) {
    const std::string said = "PellmoorHost: seed: ";
    const std::size_t at = run.output.find(said);
    if (at == std::string::npos) return "";
    const std::size_t from = at + said.size();
    return run.output.substr(from, run.output.find_first_not_of("0123456789", from) - from);
}

class StartChainProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.create("pellmoor-chain-test-"));
        folder = scratch.path();
    }
    // The new player's script on the writable folder of the test. It ends itself after the opening's run; for
    // a chain that cannot reach the home, or a home without the opening, `endsAfter` names the log line a
    // second after which it ends.
    HostRun play(const std::vector<std::string>& more = {}, const std::string& endsAfter = "") {
        std::vector<std::string> arguments = {"--fast", "--writable", writable(), "--script",
                                              endsAfter.empty() ? kNewPlayerScript : scriptEndingAfter(endsAfter)};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return runHost(arguments);
    }
    std::string scriptEndingAfter(const std::string& line) const {
        const std::string path = folder + "/ending.script";
        std::ostringstream script;
        script << std::ifstream(kNewPlayerScript).rdbuf() << "when \"" << line << "\" +1 end\n";
        std::ofstream(path) << script.str();
        return path;
    }
    std::string writable() const { return folder + "/writable"; }
    host::ScratchFolder scratch;  // gone with all it holds once the test ends
    std::string folder;
};

TEST_F(StartChainProgram, NewPlayerGoesFromSplashToHomeAndTheNextRunLogsInByItself) {
    const HostRun first = play();
    ASSERT_EQ(first.status, 0) << first.output;
    expectInOrder(first.output, {"showSplash", "playIntro", "IntroLayer::videoEnd()", "showTitle",
                                 "AppDelegate::initialize", "Start onEnter \"\"", "LoginPopup onEnter",
                                 "GamePotManager::receiveLogin()", "AppDelegate::loggedIn called.",
                                 "AppDelegate::launch called.", "/api/login_gamepot", "StageInterface::onUserLoggedIn",
                                 "baseinfo url", "StageInterface::showDownloadSize", "downloadDdr thread creating...",
                                 "extractDdr thread creating...", "processGetUserHome", "StageTown::onGetUserHome",
                                 "the script ended the run"});
    EXPECT_TRUE(std::filesystem::exists(writable() + "/ddr/ddr_common_01")) << "no installed-archive marker";
    const std::string seed = seedOf(first);
    ASSERT_FALSE(seed.empty()) << first.output;
    EXPECT_TRUE(says(first, "seed: " + seed + " (from the clock; --seed replays it)"));
    EXPECT_TRUE(says(first, "GameRandom seed " + seed + "\n")) << "the game draws from the host's seed";

    // The second run replays the first one's draws. Its home has the opening done, so the script's steps,
    // which follow the opening, find nothing: it ends after the home.
    const HostRun second = play({"--seed", seed}, "StageTown::onGetUserHome");
    ASSERT_EQ(second.status, 0) << second.output;
    expectInOrder(second.output, {"stored login: type 1", "showTitle", "GamePotManager::receiveLogin()",
                                  "AppDelegate::launch called.", "StageInterface::onUserLoggedIn",
                                  "StageTown::onGetUserHome", "the script ended the run"});
    EXPECT_EQ(seedOf(second), seed);
    EXPECT_TRUE(says(second, "GameRandom seed " + seed + "\n")) << second.output;
    EXPECT_FALSE(says(second, "LoginPopup onEnter")) << "the stored login was not used";
    EXPECT_FALSE(says(second, "baseinfo url")) << "static data was fetched again";
    EXPECT_FALSE(says(second, "StageInterface::showDownloadSize")) << "installed resources were offered again";
}

// Each server fault ends the chain on the screen its failure leads to, saying why.
TEST_F(StartChainProgram, ServerFaultsEndTheChainWithTheirMessageThread) {
    struct Case {
        const char* name;
        void (*spoil)(devserver::DevServer&);
        std::vector<std::string> ending;
        const char* endsAfter;
    };
    const Case cases[] = {
        {"login refused",
         [](devserver::DevServer& server) {
             server.scriptAction("login_gamepot", devserver::ScriptedReply::refusal("banned"));
         },
         {"ERRMSG CLIENT:Pennant Login Failure", kRestarted, kRestartTitle},
         kRestarted},
        {"download failing",
         [](devserver::DevServer& server) { server.injectFault("/cdn/", devserver::Fault::httpStatus(500), 100); },
         {"downloadDdr thread creating...", "ddr download error."},
         "ddr download error."},
        {"malformed home",
         [](devserver::DevServer& server) {
             Json::Value home(Json::objectValue);
             home["user_home_list"] = "not a list";
             server.scriptAction("user_home_get", devserver::ScriptedReply::answer(home));
         },
         {"processGetUserHome", "ERRMSG CLIENT:GetUserHome failure.", kRestarted, kRestartTitle},
         kRestarted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        std::filesystem::remove_all(writable(), ignored);
        devserver::DevServer server;
        devserver::DevServerOptions options;
        options.fixtures = kContent + "server/";
        ASSERT_TRUE(server.start(options));
        c.spoil(server);
        const HostRun run = play({"--server", server.baseUrl()}, c.endsAfter);
        // A broken download is tried a bounded number of times, never for ever.
        EXPECT_LE(server.requestsTo("/cdn/ddr_common_01.zip").size(), 4u);
        server.stop();
        EXPECT_EQ(run.status, 0) << run.output;
        expectInOrder(run.output, c.ending);
        EXPECT_TRUE(says(run, "the script ended the run")) << run.output;
        EXPECT_FALSE(says(run, "StageTown::onGetUserHome")) << run.output;
    }
}

}  // namespace
}  // namespace host_test
