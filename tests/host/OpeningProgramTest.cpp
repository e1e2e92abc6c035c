// A new player's opening in the built host program, fast and headless, through the real devserver: the main
// job's script up to the end of the guide that follows the opening. The opening saves its progress before it
// completes ("my_tutorial_set" before "initial_tutorial_complete"); a refused save restarts the game once and
// the opening then plays from its start; a home holding the checkpoint resumes there.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devserver/DevServer.h"
#include "host/ScratchFolder.h"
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
        ASSERT_TRUE(scratch.create("pellmoor-opening-test-"));
        folder = scratch.path();
        startServer(kContent + "server/");
    }
    void startServer(const std::string& fixtures) {
        devserver::DevServerOptions options;
        options.fixtures = fixtures;
        options.newPlayer = true;
        ASSERT_TRUE(server.start(options));
    }
    // A copy of the fixtures whose new player's home has each text replaced.
    using Replacements = std::vector<std::pair<std::string, std::string>>;
    void withNewPlayerHome(const Replacements& replacements) {
        server.stop();
        const std::filesystem::path fixtures = std::filesystem::path(folder) / "server";
        std::filesystem::copy(kContent + "server", fixtures, std::filesystem::copy_options::recursive);
        const std::filesystem::path homeFile = fixtures / "actions" / "user_home_get_new_player.json";
        std::ostringstream text;
        text << std::ifstream(homeFile).rdbuf();
        std::string home = text.str();
        for (const auto& [from, to] : replacements) {
            ASSERT_NE(home.find(from), std::string::npos) << from;
            home.replace(home.find(from), from.size(), to);
        }
        std::ofstream(homeFile) << home;
        startServer(fixtures.string() + "/");
    }
    void TearDown() override {
        server.stop();
    }
    // The main job's script up to its first step after the guide, which ends the run instead; `more` lines
    // go after the opening's.
    static std::string openingScript() {
        std::ostringstream text;
        text << std::ifstream(kNewPlayerScript).rdbuf();
        std::string script = text.str();
        const std::size_t after = script.find("when \"" + kGuideEnd + "\"");
        EXPECT_NE(after, std::string::npos);
        script.erase(after);
        return script;
    }
    HostRun playOpening(const std::string& script = openingScript()) {
        const std::string ended = script + "when \"" + kGuideEnd + "\" +1 end\n";
        const std::string file = folder + "/opening.script";
        std::ofstream(file) << ended;
        // Should a step find nothing to tap, the run still ends (the opening takes about 70 s of frame time).
        return runHost({"--fast", "--seed", "7", "--seconds", "400", "--writable", folder + "/writable", "--server",
                        server.baseUrl(), "--script", file});
    }
    host::ScratchFolder scratch;  // gone with all it holds once the test ends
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

// The first save, at the checkpoint, is refused: the game restarts once and, the server's progress still empty,
// the opening plays again from its start (the title's start button, then each step's screen, as before; each of
// these taps waits for the one before it and for its screen) and completes.
TEST_F(OpeningProgram, ARefusedProgressSaveRestartsOnceAndTheOpeningThenPlaysToItsEnd) {
    // No gifts' message: the second home would show it over the opening's first words, with no line of its own
    // to tap it on (the first home's tap then comes before the dialogue takes one).
    withNewPlayerHome({{R"("user_gift_badge_list": [
        {"badge_type": 1, "badge_count": 1}
      ],)",
                        R"("user_gift_badge_list": [],)"}});
    server.scriptAction("my_tutorial_set", devserver::ScriptedReply::refusal("refused once"));
    // The refusal stands until the restarted game logs in again, which it does only after the answer.
    std::atomic<bool> done{false};
    std::thread clearer([this, &done] {
        while (!done) {
            bool refused = false;
            for (const devserver::RecordedRequest& request : server.requests()) {
                refused = refused || request.body.find("my_tutorial_set") != std::string::npos;
                if (refused && request.path.rfind("/api/login", 0) == 0) {
                    server.clearScripts();
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::string script = openingScript();
    int lines = static_cast<int>(std::count(script.begin(), script.end(), '\n'));
    // Appends a step and gives the text its tap logs.
    const auto step = [&script, &lines](const std::string& when, const std::string& action) {
        script += "when \"" + when + "\" " + action + "\n";
        return "script line " + std::to_string(++lines) + ": tap";
    };
    const std::string dialogue = "tap on engine::MenuItemImage named \"button_bg\" in TutorialEventUI";
    const std::string story = "tap on engine::MenuItemImage named \"bg\" in StoryEventUI";
    const std::string restarted = "restartWithMsg replaceScene.";
    step(restarted, "+1 tap 728 460");                            // the restart's message: OK logs in again
    step(restarted, "+3 tap 568 320");                            // Google, should the login popup show again
    const std::string shown = step(restarted, "+3 " + dialogue);  // at once: before its least time, it waits on
    const std::string welcome = step(shown, "+3 " + dialogue);
    const std::string cutscene = step(welcome, "+4 tap on JellButton named \"btn_ok\" in TutorialCutscene");
    const std::string factory = step(cutscene, "+5.5 " + dialogue);
    const std::string finger = step(factory, "+1 tap on engine::MenuItemImage named \"spot\" in TutorialGuideArrow");
    const std::string key = step(finger, "+4.5 " + story);
    const std::string answer = step(key, "+3.5 " + story);
    const std::string night = step(answer, "+4.5 " + story);  // after the fade to the night and back
    const std::string last = step(night, "+3.5 " + story);
    step(last, "+3.5 " + dialogue);
    const HostRun run = playOpening(script);
    done = true;
    clearer.join();
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> names = tutorialActions(server);
    EXPECT_EQ(std::count(names.begin(), names.end(), "initial_tutorial_complete"), 1) << run.output;
    const std::size_t restart = run.output.find(restarted);
    ASSERT_NE(restart, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(restarted, restart + 1), std::string::npos) << "one restart";
    expectInOrder(run.output,
                  {"tutorial begin. id : 7", "processMyTutorialSet", restarted, "tutorial begin. id : 7",
                   "tutorial StoryEventSeq end. id : 1", "tutorial GenericEventSeq begin. id : 3",
                   "tutorial end. id : 7", "processInitTutorialComplete", kGuideEnd, "the script ended the run"});
}

// A home whose progress holds the checkpoint (the tutorial at its eighth step, the story finished) resumes there:
// no cut scene, finger or story again; the first dialogue is the checkpoint's, then the event and the end.
TEST_F(OpeningProgram, AHomeHoldingTheCheckpointResumesThere) {
    // The tutorial at its eighth step, its story finished.
    withNewPlayerHome({{"\"my_tutorial\": [],", "\"my_tutorial\": {\"data\": \"7:7:F,\"},"},
                       {"\"my_story\": [],", "\"my_story\": {\"data\": \"1:10:T,\"},"}});
    const HostRun run = playOpening();
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* skipped : {"type : CUTSCENE", "type : ARROW", "StoryEventSeq begin. id : 1"}) {
        EXPECT_EQ(run.output.find(skipped), std::string::npos) << skipped;
    }
    expectInOrder(run.output, {"tutorial begin. id : 7", "tutorial step show. type : GUIDE",
                               "tutorial GenericEventSeq begin. id : 3", "tutorial end. id : 7",
                               "processInitTutorialComplete", kGuideEnd, "the script ended the run"});
    const std::vector<std::string> names = tutorialActions(server);
    EXPECT_EQ(std::count(names.begin(), names.end(), "initial_tutorial_complete"), 1) << run.output;
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace host_test
