// A new player's opening in the built host program, fast and headless, through the real devserver: the main
// job's script up to the end of the guide that follows the opening. The opening saves its progress before it
// completes ("my_tutorial_set" before "initial_tutorial_complete").
#include <stdlib.h>

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "devserver/DevServer.h"
#include "tests/host/HostProgramRun.h"

namespace host_test {
namespace {

const std::string kContent = PELLMOOR_CONTENT_ROOT_DEFAULT;
const std::string kNewPlayerScript = kContent + "host/new_player.script";
const std::string kGuideEnd = "tutorial end. id : 10003";

// The names of the tutorial's own actions the game posted, in order.
std::vector<std::string> tutorialActions(const devserver::DevServer& server) {
    std::vector<std::string> names;
    for (const devserver::RecordedRequest& request : server.requestsTo("/api/actions")) {
        Json::Value body;
        std::istringstream text(request.body);
        std::string errors;
        if (!Json::parseFromStream(Json::CharReaderBuilder(), text, &body, &errors)) continue;
        for (const Json::Value& action : body["actions"]) {
            const std::string name = action["name"].asString();
            if (name == "my_tutorial_set" || name == "initial_tutorial_complete") names.push_back(name);
        }
    }
    return names;
}

class OpeningProgram : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellmoor-opening-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        devserver::DevServerOptions options;
        options.fixtures = kContent + "server/";
        options.newPlayer = true;
        ASSERT_TRUE(server.start(options));
    }
    void TearDown() override {
        server.stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // The main job's script up to its first step after the guide, which ends the run instead.
    HostRun playOpening() {
        std::ostringstream text;
        text << std::ifstream(kNewPlayerScript).rdbuf();
        std::string script = text.str();
        const std::size_t after = script.find("when \"" + kGuideEnd + "\"");
        EXPECT_NE(after, std::string::npos);
        script.erase(after);
        script += "when \"" + kGuideEnd + "\" +1 end\n";
        const std::string file = folder + "/opening.script";
        std::ofstream(file) << script;
        return runHost({"--fast", "--seed", "7", "--writable", folder + "/writable", "--server", server.baseUrl(),
                        "--script", file});
    }
    std::string folder;
    devserver::DevServer server;
};

TEST_F(OpeningProgram, TheOpeningPlaysSavesItsProgressAndThenCompletes) {
    const HostRun run = playOpening();
    ASSERT_EQ(run.status, 0) << run.output;
    // The opening's last save goes in the batch of its completion, just before it.
    const std::vector<std::string> names = tutorialActions(server);
    const auto completion = std::find(names.begin(), names.end(), "initial_tutorial_complete");
    ASSERT_NE(completion, names.end()) << run.output;
    EXPECT_EQ(std::count(names.begin(), names.end(), "initial_tutorial_complete"), 1);
    ASSERT_NE(completion, names.begin());
    EXPECT_EQ(*(completion - 1), "my_tutorial_set");
    expectInOrder(run.output,
                  {"tutorial begin. id : 7", "tutorial step show. type : CUTSCENE", "tutorial step show. type : ARROW",
                   "tutorial StoryEventSeq begin. id : 1", "tutorial StoryEventSeq end. id : 1",
                   "tutorial GenericEventSeq begin. id : 3", "NickNameUIContract onEnter",
                   "tutorial GenericEventSeq end. id : 3", "tutorial end. id : 7", "processInitTutorialComplete",
                   "tutorial begin. id : 10003", kGuideEnd, "the script ended the run"});
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace host_test
