// The town's edit flow in the built host program, fast and headless: the new player's script reaches
// the home, drags the lamp two tiles and confirms, moves, flips and confirms a flower bed, stores the
// other and sells a block through their message boxes, then drags the lamp again and cancels. The
// development server's recording holds the map-object actions in that order, the cancelled move none; a
// refused move restarts the game before anything else is sent.
#include <stdlib.h>

#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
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
constexpr Json::Int64 kLamp = 200206;

// The map-object actions the game posted, in order.
std::vector<Json::Value> mapObjectActions(const devserver::DevServer& server) {
    std::vector<Json::Value> actions;
    for (const devserver::RecordedRequest& request : server.requestsTo("/api/actions")) {
        Json::Value body;
        std::istringstream text(request.body);
        std::string errors;
        if (!Json::parseFromStream(Json::CharReaderBuilder(), text, &body, &errors)) continue;
        for (const Json::Value& action : body["actions"]) {
            if (action["name"].asString().rfind("tb_deco_object_", 0) == 0) actions.push_back(action);
        }
    }
    return actions;
}

std::vector<std::string> namesOf(const std::vector<Json::Value>& actions) {
    std::vector<std::string> names;
    for (const Json::Value& action : actions) names.push_back(action["name"].asString());
    return names;
}

const Json::Value& firstRecord(const Json::Value& action) { return action["data"]["object_list"][0]; }

class TownEditProgram : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellmoor-edit-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        devserver::DevServerOptions options;
        options.fixtures = kContent + "server/";
        ASSERT_TRUE(server.start(options));
    }
    void TearDown() override {
        server.stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    HostRun play() {
        return runHost({"--fast", "--writable", folder + "/writable", "--server", server.baseUrl(), "--script",
                        kNewPlayerScript});
    }
    std::string folder;
    devserver::DevServer server;
};

TEST_F(TownEditProgram, EachEditReachesTheServerAsItsActionInOrder) {
    const HostRun run = play();
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<Json::Value> actions = mapObjectActions(server);
    ASSERT_EQ(namesOf(actions), (std::vector<std::string>{"tb_deco_object_move", "tb_deco_object_move",
                                                          "tb_deco_object_keep", "tb_deco_object_sell"}))
        << run.output;
    const Json::Value& lamp = firstRecord(actions[0]);
    EXPECT_EQ(lamp["client_action_id"].asInt64(), kLamp);
    EXPECT_EQ(lamp["pos_x"].asInt(), 9) << "two tiles to the right of column 7";
    EXPECT_EQ(lamp["pos_y"].asInt(), 80);
    EXPECT_FALSE(lamp["is_flip"].asBool());
    EXPECT_TRUE(firstRecord(actions[1])["is_flip"].asBool());
    EXPECT_NE(firstRecord(actions[2])["client_action_id"], firstRecord(actions[3])["client_action_id"]);
    for (const char* answer : {"processTbObjectDecoMove", "processTbObjectDecoKeep", "processTbObjectDecoSell"}) {
        EXPECT_NE(run.output.find(answer), std::string::npos) << answer;
    }
    // The last drag took the lamp to column 10; its cancel sent nothing.
    EXPECT_NE(run.output.find("TILE POS : 10.000000, 80.000000"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
}

TEST_F(TownEditProgram, ARefusedMoveRestartsTheGameAndNothingFollowsIt) {
    server.scriptAction("tb_deco_object_move", devserver::ScriptedReply::refusal("not there"));
    const HostRun run = play();
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(namesOf(mapObjectActions(server)), std::vector<std::string>{"tb_deco_object_move"}) << run.output;
    EXPECT_NE(run.output.find("restartWithMsg replaceScene."), std::string::npos) << run.output;
}

}  // namespace
}  // namespace host_test
