// The town's edit flow, its HUDs and its toys in the built host program, fast and headless: the new
// player's script reaches the home, drags the lamp two tiles and confirms, moves, flips and confirms a
// flower bed, stores the other and sells a block through their message boxes, then drags the lamp again
// and cancels; it scrolls to the train and back, removes a stone and opens the plot below it; it lets the
// map zoom out to the whole town, opens the shop from the bottom HUD and closes it, opens and closes the
// toy admin screen and the collection book, taps the coin toy where its balloon stands, and ends while
// the ticker shows a global message. The development server's recording holds the map-object actions in
// that order, the cancelled move none, the energy request, the global-message poll and the coin toy's
// hour; the final frame shows bare ground where the stone and the plot stood, the plot's own obstacles,
// both HUDs and the ticker; a refused move restarts the game before anything else is sent. After the
// candy steps the script walks the toy road in the home's toy factory: a stored toy ball made in its free
// slot, the finished slot opened and its toy placed into a showcase, the opened slot sold. Then a
// showcase's coins are gathered from its balloon, a toy is fed from its detail popup and the town hall's
// screen, opened from its edit bar, buys a slot. Then the block game centre plays a crane game; the toy
// gacha shop draws its coin machine once; the centre's menu combines blocks, trades an offer at its exchanger
// and its block gacha draws with the gold ticket the game paid. Back in the town the friends popup
// searches for a typed text and sends a friend request.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevServer.h"
#include "engine/image/Image.h"
#include "host/ScratchFolder.h"
#include "tests/host/HostProgramRun.h"
#include "tests/host/NewPlayerRun.h"
#include "tests/support/JsonText.h"

namespace host_test {
namespace {

const std::string kContent = PELLMOOR_CONTENT_ROOT_DEFAULT;
const std::string kNewPlayerScript = kContent + "host/new_player.script";
constexpr Json::Int64 kLamp = 200206;
constexpr Json::Int64 kStone = 200103;
constexpr Json::Int64 kPlot = 200106;
constexpr Json::Int64 kCoinToy = 300001;  // the toy past its hour
constexpr Json::Int64 kTownHall = 200004;
constexpr Json::Int64 kToyTower = 200031;
constexpr int kBearBall = 501;
constexpr long long kLoginServerTime = 1700000000;  // the login fixture's "server_time"
constexpr Json::Int64 kDoneCandyFactory = 200011;
constexpr int kFirstCandy = 301;
constexpr int kFirstCandyFlashGem = 1;  // its finish-now while its 60 s run
constexpr Json::Int64 kBuiltShowcase = 200013;  // its construction ends 5 s after the home
constexpr Json::Int64 kToyFactory = 200003;
constexpr int kFreeSlot = 3;
constexpr Json::Int64 kFinishedSlotToy = 200401;
constexpr Json::Int64 kOpenedSlotToy = 200402;  // finished in the new player's first slot: the opening opens it
constexpr int kStoredBallToy = 12;             // the toy of the first stored toy ball
constexpr Json::Int64 kLoginActionId = 400001;  // the login fixture's "client_action_id"
constexpr Json::Int64 kNearestShowcase = 200001;  // the arrowed showcase nearest to the factory
constexpr Json::Int64 kRedShowcase = 200015;      // stored coins and three toys: its coin balloon
constexpr int kRedShowcaseCap = 900;              // its level's coin capacity
constexpr Json::Int64 kUpgradedShowcaseToy = 300006;  // the toy of the showcase whose upgrade ends at the home
constexpr Json::Int64 kToyLab = 200030;  // crossing two bears into ball 501 from the home on
constexpr int kCrossFlashGem = 10;       // ball 501's price of a whole cross
constexpr int kBear = 11;                // ball 501's toy
constexpr int kStoneRoad = 3201;         // the decoration tab's fourth card, 10 coins
constexpr int kEnergyFill = 1;            // the energy shop's fill: 10 gems
constexpr Json::Int64 kMira = 2001;        // the ticker's first player, whose town has a fixture of its own
constexpr Json::Int64 kCoinGift = 2;       // 200 coins

// The actions after the opening's completion ("initial_tutorial_complete"), and those before it.
std::vector<Json::Value> afterOpening(const std::vector<Json::Value>& actions, bool after = true) {
    const auto completion = std::find_if(actions.begin(), actions.end(), [](const Json::Value& action) {
        return action["name"].asString() == "initial_tutorial_complete";
    });
    return after ? std::vector<Json::Value>(completion, actions.end()) : std::vector<Json::Value>(actions.begin(), completion);
}

// The map-object actions among them.
std::vector<Json::Value> mapObjectActions(const std::vector<devserver::RecordedRequest>& requests) {
    std::vector<Json::Value> actions;
    for (const Json::Value& action : postedActions(requests)) {
        const std::string name = action["name"].asString();
        if (name.rfind("tb_deco_object_", 0) == 0 || name.rfind("tb_object_delete", 0) == 0) actions.push_back(action);
    }
    return actions;
}

std::vector<std::string> namesOf(const std::vector<Json::Value>& actions) {
    std::vector<std::string> names;
    for (const Json::Value& action : actions) names.push_back(action["name"].asString());
    return names;
}

const Json::Value& firstRecord(const Json::Value& action) { return action["data"]["object_list"][0]; }

// The answer a handler logged ("processX : {...}"), as the game read it with its attachment; null when
// the log has none.
Json::Value loggedAnswer(const std::string& output, const std::string& handler) {
    const std::size_t at = output.find(handler + " : {");
    if (at == std::string::npos) return Json::Value();
    const std::size_t open = output.find('{', at);
    const std::size_t close = output.find("\n}", open);
    if (close == std::string::npos) return Json::Value();
    Json::Value answer;
    std::istringstream text(output.substr(open, close + 2 - open));
    std::string errors;
    if (!Json::parseFromStream(Json::CharReaderBuilder(), text, &answer, &errors)) return Json::Value();
    return answer;
}

using Rgb = std::array<int, 3>;

// The colour at a frame pixel (origin top-left), as a screenshot holds it.
Rgb colourAt(const engine::Image& image, int x, int y) {
    const unsigned char* p = image.getData() + (static_cast<std::size_t>(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2]};
}

class TownEditProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.create("pellmoor-edit-test-"));
        folder = scratch.path();
    }
    // A town without toys, the friend's gift toy neither: walking toys would wander into the pixels the edits
    // are read off, and into the places the script taps.
    void withoutToys() {
        toyless = true;
        Json::Value noToys;
        noToys["result_list"][0]["result"] = true;
        noToys["result_list"][0]["toy_list"] = Json::Value(Json::arrayValue);
        server.scriptAction("tb_toy_all_get", devserver::ScriptedReply::answer(noToys));
        server.scriptAction("user_home_get", devserver::ScriptedReply::answer(homeWithoutGifts()));
    }
    // This server hears of no store purchase: the energy shop's fill needs the gem pack the embedded one counts;
    // unlike a scripted home the fixtures' copy leaves a friend's town her own.
    void withStoreGems() { ASSERT_TRUE(startNewPlayerServer(server, ServerFixtures::WithStoreGems, folder)); }
    // The new player's home fixture without its received gifts (a scripted home stays the new player's: these
    // runs end before any later home); its server-clock marks read at the login's server time, as a scripted
    // answer is not filled in.
    static Json::Value homeWithoutGifts() {
        Json::Value home = homeAsAnswered();
        for (Json::Value& element : home["user_home_list"]) element["user_receive_gift_list"] = Json::arrayValue;
        return home;
    }
    static Json::Value homeAsAnswered() {
        std::ostringstream file;
        file << std::ifstream(kContent + "server/actions/user_home_get_new_player.json").rdbuf();
        std::string text = file.str();
        const std::regex mark(R"("\$\{NOW([+-][0-9]+)?\}")");
        std::string filled;
        auto at = text.cbegin();
        for (std::sregex_iterator it(text.begin(), text.end(), mark), end; it != end; ++it) {
            filled.append(at, (*it)[0].first);
            filled += std::to_string(kLoginServerTime + ((*it)[1].matched ? std::stoll((*it)[1].str()) : 0));
            at = (*it)[0].second;
        }
        filled.append(at, text.cend());
        return testkit::json(filled);
    }
    void TearDown() override {
        server.stop();
    }
    // The new player's script; without toys it has no coin toy to tap and ends once the toy admin screen has
    // closed, the ticker still on its message (the collection book's first open would play its story).
    HostRun play(std::vector<std::string> more = {}) {
        std::string script = ownScript.empty() ? kNewPlayerScript : ownScript;
        if (toyless) {
            script = folder + "/toyless.script";
            std::ostringstream text;
            text << std::ifstream(kNewPlayerScript).rdbuf() << "when \"ToyAdminUI onExit\" +0.2 end\n";
            std::ofstream(script) << text.str();
        }
        // The server scripts a test gave stay with it; the content's fixtures unless the test chose others.
        if (!server.isRunning() && !startNewPlayerServer(server, ServerFixtures::AsInContent, folder)) return {};
        std::vector<std::string> arguments{"--fast",   "--seed",        kNewPlayerSeed, "--writable",
                                           folder + "/writable", "--server", server.baseUrl(), "--script", script};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const HostRun run = runHost(arguments);
        requests = server.requests();
        return run;
    }
    // The new player's script as it stands, in the run the tests with the same fixtures share.
    HostRun playShared(ServerFixtures fixtures) {
        PlayedRun played = newPlayerRun(fixtures, folder + "/run");
        requests = std::move(played.requests);
        return played.run;
    }
    std::vector<devserver::RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<devserver::RecordedRequest> found;
        std::copy_if(requests.begin(), requests.end(), std::back_inserter(found),
                     [&path](const devserver::RecordedRequest& request) { return request.path == path; });
        return found;
    }
    host::ScratchFolder scratch;  // gone with all it holds once the test ends
    std::string folder;
    devserver::DevServer server;
    std::vector<devserver::RecordedRequest> requests;  // what the run's server recorded
    bool toyless = false;
    std::string ownScript;  // a script of the test's own in place of the new player's
};

TEST_F(TownEditProgram, EachEditReachesTheServerInOrderAndTheRunEndsOnBothHudsAndTheTicker) {
    withoutToys();
    const std::string screenshot = folder + "/town.png";
    const HostRun run = play({"--screenshot", screenshot});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<Json::Value> actions = mapObjectActions(requests);
    ASSERT_EQ(namesOf(actions),
              (std::vector<std::string>{"tb_deco_object_move", "tb_deco_object_move", "tb_deco_object_keep",
                                        "tb_deco_object_sell", "tb_object_delete", "tb_object_delete"}))
        << run.output;
    const Json::Value& lamp = firstRecord(actions[0]);
    EXPECT_EQ(lamp["client_action_id"].asInt64(), kLamp);
    EXPECT_EQ(lamp["pos_x"].asInt(), 9) << "two tiles to the right of column 7";
    EXPECT_EQ(lamp["pos_y"].asInt(), 80);
    EXPECT_FALSE(lamp["is_flip"].asBool());
    EXPECT_TRUE(firstRecord(actions[1])["is_flip"].asBool());
    EXPECT_NE(firstRecord(actions[2])["client_action_id"], firstRecord(actions[3])["client_action_id"]);
    EXPECT_EQ(firstRecord(actions[4])["client_action_id"].asInt64(), kStone);
    EXPECT_EQ(firstRecord(actions[5])["client_action_id"].asInt64(), kPlot);
    for (const char* line : {"processTbObjectDecoMove", "processTbObjectDecoKeep", "processTbObjectDecoSell",
                             "processTbObjectDelete", "StageTown::addMoveObject : train"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line;
    }
    // The last drag took the lamp to column 10; its cancel sent nothing.
    EXPECT_NE(run.output.find("TILE POS : 10.000000, 80.000000"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
    const std::string townSteps = run.output.substr(0, run.output.find("ToyAdminUI onEnter"));
    EXPECT_EQ(townSteps.find("Assert failed"), std::string::npos) << run.output;

    // The HUDs': one energy request at the home and the point it makes due, the poll on its own path, the
    // ticker's messages around the shop's opening and closing.
    const std::vector<std::string> names = namesOf(postedActions(requests));
    EXPECT_EQ(std::count(names.begin(), names.end(), "tb_energy_get"), 1) << run.output;
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const devserver::RecordedRequest& request) {
        return request.path.rfind("/api/globalmessage/", 0) == 0;
    }));
    expectInOrder(run.output, {"processTbEnergyGet", "energy charged +1 : 13 / 20", "processGetGlobalMessage",
                               "HudGlobalMessage::showMsg : Mira", "ShopUI onEnter", "ShopUI onExit", "HudGlobalMessage::showMsg : Tobin",
                               "the script ended the run"});

    // The final frame, the whole town at the map's least scale: frame pixels read off it.
    engine::Image town;
    ASSERT_TRUE(town.initWithImageFile(screenshot));
    const Rgb ground = colourAt(town, 700, 300);
    EXPECT_EQ(colourAt(town, 338, 494), ground) << "the stone's tile";
    EXPECT_EQ(colourAt(town, 306, 582), ground) << "the plot's left corner";
    EXPECT_NE(colourAt(town, 338, 570), ground) << "the stone under the plot";
    EXPECT_NE(colourAt(town, 352, 583), ground) << "the stump under the plot";
    EXPECT_NE(colourAt(town, 420, 40), ground) << "the money HUD's coin icon";
    EXPECT_NE(colourAt(town, 760, 580), ground) << "the bottom HUD's toy admin button";
    EXPECT_NE(colourAt(town, 440, 132), ground) << "the ticker's band over the ground";
    EXPECT_EQ(colourAt(town, 440, 150), ground) << "the ground below the ticker";
}

// The home's nine toys (two of the town hall, three of the toy box, one of the showcase 200014, three of the
// showcase 200015) are added and the town hall's step out and walk; once the ticker shows its second message the toy admin screen
// opens from the bottom HUD and closes, the coin toy (the one past its hour) is tapped where its coin balloon
// stands and its hour of coins reaches the server for its town hall, and the collection book opens and
// closes; then the candy factory's steps and the built showcase's opening follow.
TEST_F(TownEditProgram, TheCoinToyIsTappedWhereItWalksAndBothToyScreensOpenAndClose) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    // The toy road after these steps adds a toy of its own.
    const std::string home = run.output.substr(0, run.output.find("StorageBoxUI onEnter"));
    std::size_t toys = 0;
    for (std::size_t at = home.find("addToy :"); at != std::string::npos; at = home.find("addToy :", at + 1)) ++toys;
    EXPECT_EQ(toys, 11u) << run.output;
    expectInOrder(run.output, {"addToy :", "HudGlobalMessage::showMsg : Tobin", "ToyAdminUI onEnter", "ToyAdminUI onExit",
                               "ToyCollectionUI onEnter", "ToyCollectionUI onExit", "the script ended the run"});
    // The coin toy walks where the script taps the map; the taps there wait until no toy stands where they go.
    std::vector<Json::Value> coins;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() == "tb_toy_town_hall_coin_autogen") coins.push_back(action);
    }
    ASSERT_EQ(coins.size(), 1u) << run.output;
    const Json::Value& record = coins[0]["data"]["map_object_toy_list"][0];
    EXPECT_EQ(record["toy_client_action_id"].asInt64(), kCoinToy);
    EXPECT_EQ(record["town_hall_client_action_id"].asInt64(), kTownHall);
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;

    // Then the done candy factory's candy, a candy bought in it from its edit bar's candy screen and finished
    // at once from the gauge's offer, and the showcase whose construction ended meanwhile, opened.
    std::vector<Json::Value> served;
    for (const Json::Value& action : postedActions(requests)) {
        const std::string name = action["name"].asString();
        if (name == "tb_candy_receive" || name == "tb_candy_make" || name == "tb_candy_flash_complete" ||
            name == "tb_object_open")
            served.push_back(action);
    }
    ASSERT_EQ(namesOf(served), (std::vector<std::string>{"tb_candy_receive", "tb_candy_make", "tb_candy_flash_complete",
                                                         "tb_object_open"}))
        << run.output;
    EXPECT_EQ(served[0]["data"]["candy_receive_list"][0]["client_action_id"].asInt64(), kDoneCandyFactory)
        << served[0].toStyledString();
    const Json::Value& made = served[1]["data"]["candy_produce_list"][0];
    EXPECT_EQ(made["client_action_id"].asInt64(), kDoneCandyFactory) << served[1].toStyledString();
    EXPECT_EQ(made["product_id"].asInt(), kFirstCandy);
    const Json::Value& finished = served[2]["data"]["candy_produce_list"][0];
    EXPECT_EQ(finished["client_action_id"].asInt64(), kDoneCandyFactory) << served[2].toStyledString();
    EXPECT_EQ(finished["flash_complete_gem"].asInt(), kFirstCandyFlashGem);
    EXPECT_EQ(firstRecord(served[3])["client_action_id"].asInt64(), kBuiltShowcase) << served[3].toStyledString();
    expectInOrder(run.output, {"ToyCollectionUI onExit", "processTbCandyFactoryReceive", "CandyFactoryUI onEnter",
                               "processTbCandyFactoryMake", "CandyFactoryUI onExit", "CommonFinishPopup onEnter",
                               "processTbCandyFlashComplete", "processTbObjectOpen", "the script ended the run"});
}

// The home's toys turn to face the way they walk (their art faces left: a walk to the right turns one), and
// the coin toy, tapped where its balloon stands, speaks its own voice.
TEST_F(TownEditProgram, TheWalkingToysTurnToFaceTheirWayAndTheTappedCoinToySpeaks) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string walks = run.output.substr(0, run.output.find("ToyAdminUI onEnter"));
    EXPECT_NE(walks.find(" faces right"), std::string::npos) << run.output;
    expectInOrder(run.output, {"tap on ObjectBalloon in Toy id 300001 at", "toy 300001 says bear_voice.mp3",
                               "the script ended the run"});
}

// The toy road after the candy steps, each step waiting for the answer before it: the four toy actions
// go out in order with the bodies and attachments of the home's slots, the gather's new toy takes the id
// after the make's, and nothing restarts the game. The opening's finger opened the first slot before: the
// toy the road sells.
TEST_F(TownEditProgram, TheToyRoadMakesOpensPlacesAndSellsInTheHomesToyFactory) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    const auto toyActions = [](const std::vector<Json::Value>& actions) {
        std::vector<Json::Value> found;
        for (const Json::Value& action : actions)
            if (action["name"].asString().rfind("tb_map_toy_", 0) == 0) found.push_back(action);
        return found;
    };
    const std::vector<Json::Value> opening = toyActions(afterOpening(postedActions(requests), false));
    ASSERT_EQ(namesOf(opening), std::vector<std::string>{"tb_map_toy_open"}) << run.output;
    EXPECT_EQ(opening[0]["data"]["map_toy_list"][0]["map_toy_client_action_id"].asInt64(), kOpenedSlotToy);
    const std::vector<Json::Value> toys = toyActions(afterOpening(postedActions(requests)));
    // The last makes are the toy lab's ball and the lucky-cross ball, later in the run.
    ASSERT_EQ(namesOf(toys), (std::vector<std::string>{"tb_map_toy_make", "tb_map_toy_open", "tb_map_toy_gather",
                                                       "tb_map_toy_sell", "tb_map_toy_make", "tb_map_toy_make"}))
        << run.output;
    for (const Json::Value& action : toys) EXPECT_EQ(action["data"]["map_toy_list"].size(), 1u) << action.toStyledString();

    const Json::Value& made = toys[0]["data"]["map_toy_list"][0];
    EXPECT_EQ(made["client_action_id"].asInt64(), kLoginActionId) << "the first id since the login";
    EXPECT_EQ(made["map_object_client_action_id"].asInt64(), kToyFactory);
    EXPECT_EQ(made["slot_id"].asInt(), kFreeSlot);
    EXPECT_EQ(made["toy_id"].asInt(), kStoredBallToy);
    EXPECT_EQ(made["start_time"], made["reg_time"]);
    EXPECT_GE(made["start_time"].asInt64(), kLoginServerTime) << "on the server's clock";
    // Attachments stay with the game; each comes back with its answer.
    for (const Json::Value& action : toys) EXPECT_FALSE(action.isMember("attachment")) << action.toStyledString();

    const Json::Value& opened = toys[1]["data"]["map_toy_list"][0];
    EXPECT_EQ(opened["map_toy_client_action_id"].asInt64(), kFinishedSlotToy);
    EXPECT_EQ(opened["from_map_object_client_action_id"].asInt64(), kToyFactory);
    EXPECT_GE(opened["open_time"].asInt64(), made["start_time"].asInt64());
    const std::string road = run.output.substr(run.output.find("StorageBoxUI onEnter"));
    const Json::Value openAnswer = loggedAnswer(road, "processTbMapToyOpen");
    EXPECT_EQ(openAnswer["attachment"][0]["attachClientActionId"].asInt64(), kToyFactory) << openAnswer.toStyledString();
    EXPECT_EQ(openAnswer["result_list"][0]["toy_client_action_id"].asInt64(), kFinishedSlotToy);

    const Json::Value& placed = toys[2]["data"]["map_toy_list"][0];
    EXPECT_EQ(placed["map_toy_client_action_id"].asInt64(), kFinishedSlotToy) << "the toy just opened";
    EXPECT_EQ(placed["from_map_object_client_action_id"].asInt64(), kToyFactory);
    EXPECT_EQ(placed["to_map_object_client_action_id"].asInt64(), kNearestShowcase);
    EXPECT_GE(placed["gather_time"].asInt64(), opened["open_time"].asInt64());
    // The new toy took the game's next id, one above the make's; the body does not carry it, only the
    // attachment, and the server names the same one: one above the highest id since the login.
    EXPECT_FALSE(placed.isMember("toy_client_action_id"));
    const Json::Value gatherAnswer = loggedAnswer(run.output, "processTbMapToyGather");
    EXPECT_EQ(gatherAnswer["attachment"][0]["attachToyClientActionId"].asInt64(), kLoginActionId + 1)
        << gatherAnswer.toStyledString();
    EXPECT_EQ(gatherAnswer["result_list"][0]["toy_client_action_id"].asInt64(), kLoginActionId + 1);

    const Json::Value& sold = toys[3]["data"]["map_toy_list"][0];
    EXPECT_EQ(sold["map_toy_client_action_id"].asInt64(), kOpenedSlotToy) << "the slot the opening opened";
    EXPECT_EQ(sold["map_object_client_action_id"].asInt64(), kToyFactory);
    EXPECT_GE(sold["sell_time"].asInt64(), placed["gather_time"].asInt64());

    expectInOrder(run.output, {"CandyFactoryUI onExit", "StorageBoxUI onEnter", "processTbMapToyMake", "ToyFactoryOpenPopup onEnter",
                               "processTbMapToyOpen", "ToyFactoryToyPopup onEnter", "processTbMapToyGather",
                               "ToyBuildingSalePopup onEnter", "processTbMapToySell", "the script ended the run"});
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// After the toy road, at the map's least scale: the red showcase's coin balloon is tapped and its three
// toys' coins (past its cap) go out; the upgraded showcase's toy picture opens a toy's detail popup,
// whose candy button feeds it once; the town hall's edit bar opens its screen, where the slot to buy is
// bought. Each step waits for the answer before it, and the screen closes once the slot is bought.
TEST_F(TownEditProgram, TheShowcaseCoinsAFeedAndATownHallSlotBoughtOnTheTownHallScreen) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    std::map<std::string, std::vector<Json::Value>> sent;
    for (const Json::Value& action : postedActions(requests)) sent[action["name"].asString()].push_back(action);

    ASSERT_EQ(sent["tb_toy_map_object_coin_autogen"].size(), 1u) << run.output;
    EXPECT_TRUE(sent["tb_map_object_get_coin_capacity"].empty()) << "the showcase has earning toys";
    const Json::Value& coins = sent["tb_toy_map_object_coin_autogen"][0]["data"]["map_object_toy_list"];
    ASSERT_EQ(coins.size(), 1u) << coins.toStyledString();
    EXPECT_EQ(coins[0]["map_object_client_action_id"].asInt64(), kRedShowcase);
    EXPECT_EQ(coins[0]["toy_client_action_id_list"], testkit::json("[300007, 300008, 300009]"));
    EXPECT_EQ(coins[0]["log_toy_autogen_start_time_list"], testkit::json("[1699900000, 1699900000, 1699900000]"));
    EXPECT_EQ(coins[0]["total_autogen_coin"].asInt(), kRedShowcaseCap) << "earned past its cap: the cap";
    EXPECT_GE(coins[0]["get_coin_time"].asInt64(), kLoginServerTime);

    // One tap on the candy button: one batch of one feed, of the upgraded showcase's toy.
    const std::vector<Json::Value>& batches = sent["tb_toy_feed_batch"];
    ASSERT_EQ(batches.size() + sent["tb_toy_feed"].size(), 1u) << run.output;
    ASSERT_EQ(batches.size(), 1u) << run.output;
    const Json::Value& fed = batches[0]["data"]["toy_client_action_id_list"];
    ASSERT_EQ(fed.size(), 1u) << fed.toStyledString();
    EXPECT_EQ(fed[0]["toy_client_action_id"].asInt64(), kUpgradedShowcaseToy);
    EXPECT_EQ(fed[0]["toy_id"].asInt(), 11);
    EXPECT_EQ(fed[0]["feed_count"].asInt(), 1);
    EXPECT_GE(fed[0]["request_time"].asInt64(), kLoginServerTime);

    // The town hall's three slots become four.
    ASSERT_EQ(sent["tb_object_slot_extend"].size(), 1u) << run.output;
    const Json::Value& slot = firstRecord(sent["tb_object_slot_extend"][0]);
    EXPECT_EQ(slot["client_action_id"].asInt64(), kTownHall) << slot.toStyledString();
    EXPECT_EQ(slot["object_id"].asInt(), 6001);
    EXPECT_EQ(slot["slot_number"].asInt(), 4);

    expectInOrder(run.output, {"processTbMapToySell", "tap on ObjectBalloon in Showcase id 200015 at", "processTbToyMapObjectCoinAutogen",
                               "processTbObjectUpgradeFinish", "ToyBuildingToyPopup onEnter", "processTbToyFeed",
                               "ToyBuildingToyPopup onExit", "TownHallUI onEnter", "TownHallSlotExpandPopup onEnter",
                               "processTbObjectSlotExtend", "TownHallUI onExit"});
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// After the town hall: the toy lab crossing the two bears of the first showcase shows its balloon; the
// skip popup it offers is bought from the gems left, at the price it showed, and a tap on the finished lab
// sends its ball to the toy factory, in a slot the toy road freed, where the bear's toy starts.
TEST_F(TownEditProgram, TheToyLabsSkipIsPaidFromTheGemsLeftAndItsBallGoesToTheSlotTheToyRoadFreed) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    std::map<std::string, std::vector<Json::Value>> sent;
    for (const Json::Value& action : postedActions(requests)) sent[action["name"].asString()].push_back(action);

    ASSERT_EQ(sent["toy_composite_complete_cost"].size(), 1u) << run.output;
    const Json::Value& skip = sent["toy_composite_complete_cost"][0]["data"]["list"][0];
    EXPECT_EQ(skip["client_action_id"].asInt64(), kToyLab) << skip.toStyledString();
    EXPECT_GE(skip["complete_gem"].asInt(), 1);
    EXPECT_LE(skip["complete_gem"].asInt(), kCrossFlashGem) << "never more than the whole cross";
    EXPECT_GE(skip["complete_time"].asInt64(), kLoginServerTime);

    ASSERT_EQ(sent["toy_composite_receive_locate"].size(), 1u) << run.output;
    const Json::Value& receive = sent["toy_composite_receive_locate"][0]["data"]["list"][0];
    EXPECT_EQ(receive["client_action_id"].asInt64(), kToyLab) << receive.toStyledString();
    EXPECT_EQ(receive["target_client_action_id"].asInt64(), kToyFactory);
    EXPECT_GE(receive["received_time"].asInt64(), skip["complete_time"].asInt64());

    // The third make is the lucky-cross ball's, later in the run.
    const std::vector<Json::Value>& makes = sent["tb_map_toy_make"];
    ASSERT_EQ(makes.size(), 3u) << run.output;
    const Json::Value& made = makes[1]["data"]["map_toy_list"][0];
    EXPECT_EQ(made["map_object_client_action_id"].asInt64(), kToyFactory) << made.toStyledString();
    EXPECT_NE(made["slot_id"].asInt(), kFreeSlot) << "the home's free slot took the stored ball";
    EXPECT_EQ(made["toy_id"].asInt(), kBear);

    expectInOrder(run.output, {"processTbObjectSlotExtend", "TownHallUI onExit", "tap on ObjectBalloon in ToyLab at",
                               "ToyLabCrossSkipConfirmPopup onEnter", "processToyCompositeCompleteCost",
                               "tap on ToyLab at", "processToyCompositeReceive", "processTbMapToyMake",
                               "the script ended the run"});
}

// After the town hall the block game centre: its lobby's Play takes the automatic team and the block
// machine's energy, the loading asks for the start, the rules and the support toys in that order, taps on the
// game screen and the clock play the game out with the team's colour, the continue is declined and the record
// goes out; the result leads back to the town.
TEST_F(TownEditProgram, ACraneGameFromTheCentrePlaysOutAndReturnsToTheTown) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<Json::Value> crane;
    for (const Json::Value& action : postedActions(requests)) {
        const std::string name = action["name"].asString();
        if (name.rfind("tb_crane_game", 0) == 0) crane.push_back(action);
    }
    ASSERT_EQ(namesOf(crane), (std::vector<std::string>{"tb_crane_game_start", "tb_crane_game_info", "tb_crane_game_end"}))
        << run.output;
    const Json::Value& start = crane[0]["data"]["mini_game_data"];
    EXPECT_EQ(start["use_energy"].asInt(), 5);
    ASSERT_EQ(start["toy_client_action_id_list"].size(), 3u) << start.toStyledString();
    for (const Json::Value& id : start["toy_client_action_id_list"]) EXPECT_GE(id.asInt64(), 300001) << "an owned toy";

    const Json::Value& end = crane[2]["data"]["mini_game_data"];
    EXPECT_EQ(end["game_id"].asInt64(), 5000000001) << "the start answer's id, above 2^32";
    const Json::Value& detail = end["game_detail"];
    const int drops = detail["total_crane_count"].asInt();
    EXPECT_GE(drops, 12) << "the rules' 12 drops at least, the crane levels' bonus drops besides";
    ASSERT_EQ(detail["score_list"].size(), static_cast<Json::ArrayIndex>(drops)) << detail.toStyledString();
    Json::Int64 previous = 0;
    for (const Json::Value& score : detail["score_list"]) {
        EXPECT_GT(score["touch_interval"].asInt64(), previous) << "each drop after the one before";
        previous = score["touch_interval"].asInt64();
    }
    EXPECT_GE(detail["total_play_time"].asInt64(), previous);
    EXPECT_TRUE(detail["total_score"].isIntegral());
    const std::string craneType = detail["crane_type"].asString();
    EXPECT_TRUE(craneType == "NORMAL" || craneType == "BRONZE" || craneType == "SILVER" || craneType == "GOLD") << craneType;
    // The team's support toys are the three red bears: the blocks the capsules won are red.
    EXPECT_EQ(run.output.find("m_colorBlockTypes is empty."), std::string::npos) << "a game without its support toys";
    ASSERT_FALSE(detail["block_list"].empty()) << detail.toStyledString();
    for (const Json::Value& won : detail["block_list"]) EXPECT_EQ(won["block_type"].asString(), "RED") << won.toStyledString();

    expectInOrder(run.output, {"TownHallUI onExit", "tap on BlockFactory at", "GameCycleLobby onEnter",
                               "named \"btn_1\" in GameCycleLobby at", "BlockGameLobbyUI onEnter",
                               "BlockGameLoading onEnter", "processTbCraneGameStart", "processTbCraneGameInfo",
                               "processTbMiniGameToyInfo", "block game seed:", "BlockGameClapperBoard onEnter",
                               "BlockGameLoading onExit", "BlockGameClapperBoard onExit", "BlockGameContinueMsgBox onEnter",
                               "processTbCraneGameEnd", "BlockGameRewardUI onEnter", "BlockGameResultUI onExit",
                               "BlockGameLobbyUI onExit", "GameCycleLobby onExit", "the script ended the run"});
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// After the combine: the centre menu's exchanger trades the bear's offer, whose small red block the combine
// made, and the completion popup shows what the answer gave.
TEST_F(TownEditProgram, TheCentresExchangerTradesAnOfferAndShowsWhatItGave) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<Json::Value> exchanges;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() == "tb_block_exchange") exchanges.push_back(action);
    }
    ASSERT_EQ(exchanges.size(), 1u) << run.output;
    const Json::Value& offer = exchanges[0]["data"]["block_exchange_list"];
    ASSERT_EQ(offer.size(), 1u) << exchanges[0].toStyledString();
    EXPECT_EQ(offer[0]["item_id"].asInt(), 501) << "the bear's offer, the only one whose blocks are all held";
    EXPECT_EQ(loggedAnswer(run.output, "processTbBlockExchange")["result_list"][0]["item_id"].asInt(), 501);
    expectInOrder(run.output, {"processTbBlockCombine", "BlockExchangerUI onExit",
                               "tap on engine::MenuItemImage named \"btn_3\" in GameCycleLobby at",
                               "ToyExchangerUI onEnter", "ToyballExchangerPopup onEnter", "ToyballExchangerPopup onExit",
                               "processTbBlockExchange", "ExchangerCompletePopup onEnter", "ExchangerCompletePopup onExit",
                               "ToyExchangerUI onExit", "the script ended the run"});
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// After the exchange the centre's menu opens the block gacha shop, whose buy button draws for the gold
// ticket the crane game paid: one "tb_gacha_pick" of the block machine, its answer on the block opening, which a
// tap skips, and the reward screen; the screens close back to the menu.
TEST_F(TownEditProgram, TheMenusBlockGachaDrawsWithTheGoldTicketTheGameEarned) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<Json::Value> draws;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() == "tb_gacha_pick") draws.push_back(action);
    }
    ASSERT_EQ(draws.size(), 2u) << "the toy gacha's coin draw, then this one: " << run.output;
    EXPECT_EQ(draws[1]["data"], testkit::json(R"({"gacha_id_list": [201]})"));
    const std::size_t shop = run.output.find("BlockGachaShop onEnter");
    ASSERT_NE(shop, std::string::npos) << run.output;
    EXPECT_EQ(loggedAnswer(run.output.substr(shop), "processGachaPick")["result_list"][0]["gacha_id"].asInt(), 201);

    expectInOrder(run.output, {"processTbCraneGameEnd", "processTbBlockExchange", "ToyExchangerUI onExit",
                               "tap on engine::MenuItemImage named \"btn_4\" in GameCycleLobby at", "BlockGachaShop onEnter",
                               "tap on JellButton named \"btn_buy\" in BlockGachaShop at", "processGachaPick",
                               "BlockGachaRewardUI onEnter", "BlockGachaProgress onEnter", "BlockGachaProgress onExit",
                               "BlockGachaRewardUI onExit", "BlockGachaShop onExit", "the script ended the run"});
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// After the receive: the emptied lab's bar opens the crossing screen, where the same two bears, free again,
// are previewed (the pair by toy id) and crossed (the pair by client action id, the level-7 bear on the left).
TEST_F(TownEditProgram, TheEmptiedLabsBarCrossesTheSameTwoBearsAfterAPreview) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    std::map<std::string, std::vector<Json::Value>> sent;
    for (const Json::Value& action : postedActions(requests)) sent[action["name"].asString()].push_back(action);

    ASSERT_EQ(sent["toy_composite_combination_get"].size(), 1u) << run.output;
    const Json::Value& pair = sent["toy_composite_combination_get"][0]["data"]["list"][0];
    EXPECT_EQ(pair["toy_id1"].asInt(), kBear) << pair.toStyledString();
    EXPECT_EQ(pair["toy_id2"].asInt(), kBear);

    ASSERT_EQ(sent["toy_composite"].size(), 1u) << run.output;
    const Json::Value& cross = sent["toy_composite"][0]["data"]["list"][0];
    EXPECT_EQ(cross["client_action_id"].asInt64(), kToyLab) << cross.toStyledString();
    EXPECT_EQ(cross["object_id"].asInt(), 9201);
    EXPECT_EQ(cross["toy_client_action_id1"].asInt64(), 300011);
    EXPECT_EQ(cross["toy_client_action_id2"].asInt64(), 300010);

    expectInOrder(run.output, {"processToyCompositeReceive", "ToyLabCrossUI onEnter", "ToyLabCrossPreviewPopup onEnter",
                               "processToyCompositeCombination", "ToyLabCrossPreviewPopup onExit", "processtoyComposite",
                               "ToyLabCrossUI onExit", "the script ended the run"});
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// The team the lobby chose by itself: the home's best three by grade and level (all grade A, red) that neither
// rest from an earlier game (300003) nor stay in the toy box (300005, level 10), in that order: the lab's two
// bears (levels 7 and 6; a toy in a cross may play), then the best of the rest.
TEST_F(TownEditProgram, TheLobbysOwnTeamIsTheBestThreeToysThatMayPlay) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    Json::Value start;
    for (const Json::Value& action : postedActions(requests))
        if (action["name"].asString() == "tb_crane_game_start" && start.isNull()) start = action;
    EXPECT_EQ(start["data"]["mini_game_data"]["toy_client_action_id_list"], testkit::json("[300011, 300010, 300008]"))
        << start.toStyledString();
    EXPECT_EQ(run.output.find("BlockGameLobbySelectToyUI onEnter"), std::string::npos) << "no card was tapped";
}

// After the cross: the HUD's lucky-cross icon, the bear's ball bought from its card, the tower upgraded at
// once from its bar and collected.
TEST_F(TownEditProgram, ALuckyCrossBallIsBoughtAndTheTowerUpgradedAtOnceAndCollected) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    std::map<std::string, std::vector<Json::Value>> sent;
    for (const Json::Value& action : postedActions(requests)) sent[action["name"].asString()].push_back(action);

    // The lucky cross's ball first; the shop's follows after the crane game.
    ASSERT_EQ(sent["item_make_cost"].size(), 2u) << run.output;
    EXPECT_TRUE(sent["item_discount_make_cost"].empty());
    const Json::Value& ball = sent["item_make_cost"][0]["data"]["item_list"][0];
    EXPECT_EQ(ball["item_id"].asInt(), kBearBall) << ball.toStyledString();
    EXPECT_EQ(ball["item_count"].asInt(), 1);
    // The toy factory keeps a free slot after the lab's ball: the bought ball's toy starts there.
    ASSERT_EQ(sent["tb_map_toy_make"].size(), 3u) << run.output;
    const Json::Value& made = sent["tb_map_toy_make"][2]["data"]["map_toy_list"][0];
    EXPECT_EQ(made["map_object_client_action_id"].asInt64(), kToyFactory) << made.toStyledString();
    EXPECT_EQ(made["toy_id"].asInt(), 11);

    ASSERT_EQ(sent["tb_object_upgrade_cost"].size(), 1u) << run.output;
    const Json::Value& upgrade = firstRecord(sent["tb_object_upgrade_cost"][0]);
    EXPECT_EQ(upgrade["client_action_id"].asInt64(), kToyTower) << upgrade.toStyledString();
    EXPECT_EQ(upgrade["upgrade_level"].asInt(), 2);
    EXPECT_TRUE(upgrade["is_flash_upgrade"].asBool());
    bool finished = false;
    for (const Json::Value& action : sent["tb_object_upgrade_finish"])
        finished = finished || firstRecord(action)["client_action_id"].asInt64() == kToyTower;
    EXPECT_TRUE(finished) << run.output;
    ASSERT_FALSE(sent["tb_toy_max_level_list_get"].empty()) << run.output;

    expectInOrder(run.output, {"processtoyComposite", "ToyLabCrossEventPopup onEnter", "ShopPurchasePopup onEnter",
                               "processItemMakeCost", "ToyLabCrossEventPopup onExit", "tap on ToyTower id 200031 at",
                               "ToyTowerUpgradePopup onEnter", "processTbObjectUpgradeCost", "processTbObjectUpgradeFinish",
                               "processTbToyMaxLevelListGet", "the script ended the run"});
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// After the block game, back in the town: the HUD's gacha button opens the toy gacha shop (every box machine now
// seen), the coin machine's row its purchase popup, which draws once for its 100 coins; a tap skips the
// opening, the reward screen shows the three prizes and closes.
TEST_F(TownEditProgram, TheHudsGachaShopDrawsTheCoinMachineOnceAndItsRewardScreenCloses) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    std::map<std::string, std::vector<Json::Value>> sent;
    for (const Json::Value& action : postedActions(requests)) sent[action["name"].asString()].push_back(action);
    ASSERT_EQ(sent["tb_gacha_pick"].size(), 2u) << "this one, then the block gacha's: " << run.output;
    EXPECT_EQ(sent["tb_gacha_pick"][0]["data"]["gacha_id_list"], testkit::json("[102]")) << "the coin machine";
    EXPECT_TRUE(sent["tb_gacha_pick_cost"].empty());
    const Json::Value answer = loggedAnswer(run.output, "processGachaPick");
    EXPECT_EQ(answer["result_list"][0]["reward_list"].size(), 3u) << answer.toStyledString();

    expectInOrder(run.output, {"BlockGameResultUI onExit", "tap on JellButton named \"gachaBtn\" in StageTownHud",
                               "GachaShop onEnter", "gacha_flags", "GachaPopup onEnter", "GachaListUI onEnter",
                               "GachaListUI onExit", "GachaPopup onExit",
                               "processGachaPick", "GachaProgress onEnter", "tap on GachaProgress", "GachaProgress onExit",
                               "GachaRewardUI onExit", "the script ended the run"});
    const std::string gachaSteps = run.output.substr(run.output.find("GachaShop onEnter"));
    EXPECT_EQ(gachaSteps.find("GachaPopup onEnter", gachaSteps.find("GachaPopup onExit")), std::string::npos)
        << "no second popup: " << gachaSteps;
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// After the crane game: the centre's menu again, which loads the blocks held, and its combine screen makes
// three small red blocks of the nine tiny ones for 100 coins each.
TEST_F(TownEditProgram, TheCentresMenuCombinesThreeBlocksForThreeHundredCoins) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    std::map<std::string, std::vector<Json::Value>> sent;
    for (const Json::Value& action : postedActions(requests)) sent[action["name"].asString()].push_back(action);

    ASSERT_FALSE(sent["tb_block_inventory_get"].empty()) << run.output;
    ASSERT_EQ(sent["tb_block_combine"].size(), 1u) << run.output;
    EXPECT_EQ(sent["tb_block_combine"][0]["data"],
              testkit::json(R"({"block_assembly_list": [{"block_id": 702, "combine_count": 3}]})"));

    expectInOrder(run.output, {"BlockGameResultUI onExit", "GameCycleLobby onExit", "tap on BlockFactory at",
                               "GameCycleLobby onEnter", "processTbBlockInventoryGet",
                               "named \"btn_2\" in GameCycleLobby at", "BlockExchangerUI onEnter",
                               "BlockExchangerConfirmPopup onEnter",
                               "BlockExchangerConfirmPopup: 3 of block 702 paid with 300 of currency 2",
                               "processTbBlockCombine", "BlockExchangerProgress onEnter", "BlockExchangerProgress onExit",
                               "BlockExchangerUI onExit", "the script ended the run"});
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

TEST_F(TownEditProgram, TheShopsToyBallIsStoredWithItsMessageAndARoadFromItsDecorationTabIsPlaced) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    std::map<std::string, std::vector<Json::Value>> sent;
    for (const Json::Value& action : postedActions(requests)) sent[action["name"].asString()].push_back(action);

    ASSERT_EQ(sent["item_make_cost"].size(), 2u) << run.output;
    const Json::Value& bought = sent["item_make_cost"][1];
    EXPECT_EQ(bought["data"]["item_list"][0]["item_id"].asInt(), kBearBall) << bought.toStyledString();
    EXPECT_EQ(bought["data"]["item_list"][0]["item_count"].asInt(), 1);
    ASSERT_EQ(sent["tb_deco_object_make"].size(), 1u) << run.output;
    const Json::Value& road = firstRecord(sent["tb_deco_object_make"][0]);
    EXPECT_EQ(road["object_id"].asInt(), kStoneRoad) << road.toStyledString();

    expectInOrder(run.output, {"BlockGameResultUI onExit", "ShopUI onEnter",
                               "tap on JellButton named \"btn_buyToyball\" in ShopTableItem at", "ShopPurchasePopup onEnter",
                               "processItemMakeCost", "MsgBox onEnter", "ShopUI onExit", "MsgBox onExit", "ShopUI onEnter",
                               "ShopTableItem::onSelect", "ShopUI onExit", "processTbObjectDecoMake", "the script ended the run"});
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

TEST_F(TownEditProgram, ARefusedMoveRestartsTheGameAndNothingFollowsIt) {
    withoutToys();
    server.scriptAction("tb_deco_object_move", devserver::ScriptedReply::refusal("not there"));
    const HostRun run = play();
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(namesOf(mapObjectActions(requests)), std::vector<std::string>{"tb_deco_object_move"}) << run.output;
    EXPECT_NE(run.output.find("restartWithMsg replaceScene."), std::string::npos) << run.output;
}

// After the block game: the money HUD's gem button opens the currency shop on its gem tab, whose first gem
// pack goes through the store ("getPurchase") and has the gem list asked again; the store's back end told
// this server nothing of it, so nothing is credited. The package tab, which the shop's categories open,
// sells the starter package the same way, uncounted as well. The coin tab then sells 100 coins for 1 gem.
TEST_F(TownEditProgram, AGemPackAndAPackageTheServerDidNotCountAreNotCreditedAndCoinsAreBoughtForGems) {
    const HostRun run = playShared(ServerFixtures::AsInContent);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> shop;
    Json::Value coinPurchase;
    for (const Json::Value& action : postedActions(requests, "/api/shop_actions")) {
        const std::string name = action["name"].asString();
        if (name == "tb_active_shop_category_get") continue;
        shop.push_back(name);
        if (name == "tb_coinshop_buy_cost") coinPurchase = action;
    }
    EXPECT_EQ(shop, (std::vector<std::string>{"tb_gemshop_get", "tb_user_event_shop_get", "tb_gemshop_get",
                                              "tb_user_event_shop_get", "tb_gemshop_get", "tb_user_event_shop_get",
                                              "tb_coinshop_get", "tb_coinshop_buy_cost"}))
        << run.output;
    EXPECT_EQ(coinPurchase["data"]["shop_list"][0].asInt(), 101) << coinPurchase.toStyledString();
    expectInOrder(run.output, {"BlockGameResultUI onExit", "CurrencyShopUI onEnter", "store details of",
                               "getPurchase: gem_100, order ", "store purchase of gem_100 not counted by the server",
                               "tap on JellButton named \"btn_tabPackage\" in CurrencyShopUI at",
                               "getPurchase: package_starter, order ",
                               "store purchase of package_starter not counted by the server", "processCoinShopGet", "processCoinShopBuyCost", "CurrencyShopUI onExit",
                               "the script ended the run"});
    EXPECT_EQ(run.output.find("counted by the server: "), std::string::npos) << "nothing credited";
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// After the road: the money HUD's energy button opens the energy shop, and only its fill's buy button and
// the confirmation's OK buy the fill, once, for 10 gems; the shop then closes and the run ends.
TEST_F(TownEditProgram, TheEnergyShopFromTheMoneyHudSellsTheFillOnceForTenGemsAndCloses) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<Json::Value> fills;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() == "tb_energy_shop_buy_cost") fills.push_back(action);
    }
    ASSERT_EQ(fills.size(), 1u) << run.output;
    EXPECT_EQ(fills[0]["data"]["shop_id"].asInt(), kEnergyFill) << fills[0].toStyledString();

    expectInOrder(run.output, {"processTbObjectDecoMake", "EnergyShopUI onEnter",
                               "tap on JellButton named \"btn_buy\" in EnergyShopTableItem at", "MsgBox onEnter",
                               "MsgBox onExit", "processTbEnergyShopBuyCost",
                               "tap on JellButton named \"btn_close\" in EnergyShopUI at", "EnergyShopUI onExit",
                               "the script ended the run"});
    const std::string energySteps = run.output.substr(run.output.find("EnergyShopUI onEnter"));
    EXPECT_EQ(energySteps.find("MsgBox onEnter"), energySteps.find("MsgBox onEnter", energySteps.find("in EnergyShopTableItem at")))
        << "no box before the buy button's tap: " << energySteps;
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// After the energy shop: the bottom HUD's portrait asks for the player's own profile, whose answer opens the
// own card; the run ends on it.
TEST_F(TownEditProgram, TheHudsPortraitOpensThePlayersOwnProfileCard) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<Json::Value> asked;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() == "user_profile_get") asked.push_back(action["data"]);
    }
    ASSERT_FALSE(asked.empty()) << run.output;
    EXPECT_EQ(asked.back(), testkit::json(R"({"data": 1001})"));
    expectInOrder(run.output, {"EnergyShopUI onExit", "tap on engine::MenuItemImage named \"btn_profile\" in StageTownHud at",
                               "processGetUserProfile", "ProfilePopup of user 1001: open_my", "ProfilePopup onEnter",
                               "the script ended the run"});
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// From the own profile card: its portrait button opens the portrait chooser, whose second portrait, confirmed
// through its box, is saved as number 2 with the next batch; the run ends back on the card.
TEST_F(TownEditProgram, TheOwnCardsPortraitButtonChoosesPortraitTwo) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<Json::Value> chosen;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() == "choice_my_profile_image") chosen.push_back(action["data"]);
    }
    ASSERT_EQ(chosen.size(), 1u) << run.output;
    EXPECT_EQ(chosen[0], testkit::json(R"({"choice_img_id": 2})"));
    expectInOrder(run.output, {"ProfilePopup onEnter", "tap on JellButton named \"btn_change_portrait\" in ProfilePopup at",
                               "PortraitEditUI onEnter", "tap on JellButton named \"btn_ok\" in PortraitEditUI at",
                               "MsgBox onEnter", "PortraitEditUI onExit", "MsgBox onExit", "processProfileImgChoice",
                               "the script ended the run"});
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// On the own profile card: its toy button opens the representative-toy chooser, whose first card is confirmed
// in its box; one "tb_toy_represent" names that toy, the chooser closes and the run ends on the answer.
TEST_F(TownEditProgram, TheProfileCardsToyButtonMakesTheFirstToyTheRepresentative) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<Json::Value> chosen;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() == "tb_toy_represent") chosen.push_back(action["data"]["toy_client_action_id_list"]);
    }
    ASSERT_EQ(chosen.size(), 1u) << run.output;
    ASSERT_EQ(chosen[0].size(), 1u) << chosen[0].toStyledString();
    EXPECT_GT(chosen[0][0]["toy_client_action_id"].asInt64(), 0) << chosen[0].toStyledString();
    EXPECT_GT(chosen[0][0]["toy_id"].asInt(), 0) << chosen[0].toStyledString();
    expectInOrder(run.output, {"ProfilePopup onEnter", "tap on JellButton named \"btn_change_toy\" in ProfilePopup at",
                               "RepresentToySelectPopup onEnter",
                               "tap on engine::MenuItemImage named \"btn_select\" in RepresentToySelectItem at",
                               "MsgBox onEnter", "RepresentToySelectPopup onExit", "MsgBox onExit", "processToyRepresent",
                               "the script ended the run"});
    EXPECT_EQ(run.output.find("tb_toy_represent failure."), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// Back in the town: the bottom HUD's social button opens the friends popup, its recommended tab lists the
// recommended users, "ab" typed into the search field is searched and the user found gets a friend request.
TEST_F(TownEditProgram, TheFriendsPopupSearchesTheTypedTextAndSendsARequestToTheUserFound) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<Json::Value> friendActions;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString().rfind("friend_", 0) == 0) friendActions.push_back(action);
    }
    std::vector<std::string> names;
    for (const Json::Value& action : friendActions) names.push_back(action["name"].asString());
    // The last is the visit to Mira's town later on, asking how she stands to the player.
    ASSERT_EQ(names, (std::vector<std::string>{"friend_list_get", "friend_recommend_list_get", "friend_search",
                                               "friend_apply", "friend_status_get"}))
        << run.output;
    EXPECT_EQ(friendActions[2]["data"]["data"].asString(), "ab") << friendActions[2].toStyledString();
    EXPECT_EQ(friendActions[3]["data"]["list"][0].asInt64(), 2006) << friendActions[3].toStyledString();
    expectInOrder(run.output, {"EnergyShopUI onExit", "SocialListPopupUI onEnter", "processFriendListGet",
                               "processFriendRecommendListGet", "type \"ab\", then Done", "processFriendSearch",
                               "tap on engine::MenuItemImage named \"btn_friend_add\" in SocialListItem at",
                               "processFriendApply", "SocialListPopupUI onExit"});
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
}

// Home from Mira's town, once the login stamp board has closed: the HUD's mail button opens the mailbox, which
// asks for its mail; the experience mail's letter takes its 400 experience alone, whose fly-in raises the town
// to level 4: the notice, the unlock popup and the reward popup are tapped through, the reward's 1,500 coins
// and three red blocks granted in the inventory. Take-all then takes the other three in the list's order, and
// the mailbox closes.
TEST_F(TownEditProgram, TheMailboxsExperienceMailRaisesTheLevelThroughItsPopupsThenTakeAllTakesTheRest) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::vector<int64_t>> takes;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() != "tb_mail_take_attach") continue;
        std::vector<int64_t> ids;
        for (const Json::Value& id : action["data"]["mail_id_list"]) ids.push_back(id.asInt64());
        takes.push_back(ids);
    }
    EXPECT_EQ(takes, (std::vector<std::vector<int64_t>>{{9004}, {9001, 9002, 9003}})) << run.output;
    expectInOrder(run.output, {"LoginStampUI onExit", "MailUI onEnter", "processMailGet : ", "MailDetailUI onEnter",
                               "MailDetailUI onExit", "LevelUpNotice onEnter", "LevelUpNotice onExit",
                               "LevelUpUnlockPopup onEnter", "LevelUpUnlockPopup onExit", "LevelUpRewardPopup onEnter",
                               "LevelUpRewardPopup onExit", "processMailTakeAttach : ", "MailUI onExit",
                               "the script ended the run"});
    EXPECT_EQ(run.output.find("LevelUpNotice onEnter"), run.output.rfind("LevelUpNotice onEnter")) << "one level-up";
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// Then the ticker's visit button, once it shows Mira, visits her town ("user_home_get" for her), whose HUD's gift
// button opens the gift screen; the coin gift's row and the confirmation's OK send it ("send_gift_box" with the
// next batch, carried by the representative toy), the stamp tab stamps the card and the screen closes by itself;
// the HUD's stamp button then shows the card, and the run ends on it once the batch has gone.
TEST_F(TownEditProgram, TheTickersVisitSendsMiraACoinGiftAndTheCardShowsItsStamp) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<Json::Value> visits;
    std::vector<Json::Value> gifts;
    Json::Int64 representative = 0;
    for (const Json::Value& action : postedActions(requests)) {
        const std::string name = action["name"].asString();
        if (name == "user_home_get" && action["data"]["user_list"][0]["target_id"].asInt64() == kMira) visits.push_back(action);
        if (name == "send_gift_box") gifts.push_back(action);
        if (name == "tb_toy_represent") {
            representative = action["data"]["toy_client_action_id_list"][0]["toy_client_action_id"].asInt64();
        }
    }
    EXPECT_EQ(visits.size(), 1u) << run.output;
    ASSERT_EQ(gifts.size(), 1u) << run.output;
    const Json::Value& gift = gifts[0]["data"]["gift_send"][0];
    EXPECT_EQ(gift["receiver_id"].asInt64(), kMira) << gift.toStyledString();
    EXPECT_EQ(gift["gift_box_id"].asInt64(), kCoinGift) << gift.toStyledString();
    EXPECT_EQ(gift["toy_client_action_id"].asInt64(), representative) << "the toy the profile card made the representative";

    expectInOrder(run.output, {"EnergyShopUI onExit", "HudGlobalMessage::showMsg : Mira",
                               "tap on engine::MenuItemImage named \"btn_visit\" in HudGlobalMessage id 2001 at",
                               "\"target_id\" : 2001", "StageTown::onGetUserHome",
                               "tap on JellButton named \"btn_gift\" in StageTownHud at", "SocialGiftUI onEnter",
                               "MsgBox onEnter", "MsgBox onExit", "SocialGiftUI onExit",
                               "tap on JellButton named \"btn_stamp\" in StageTownHud at", "SocialGiftUI onEnter",
                               "the script ended the run"});
    // The gift rides whichever batch comes first after the send: before the run's end either way.
    expectInOrder(run.output, {"MsgBox onExit", "processSendSocialGift", "the script ended the run"});
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// Then the visitor HUD's home button brings the player home, where the login stamp board greets: its event starts
// after the run's earlier homes, so only this return meets it. A tap stamps day 1 ("tb_user_event_reward_check_by_id"
// for the event) and the board closes by itself, and the run ends on the home.
TEST_F(TownEditProgram, TheHomeButtonBringsThePlayerHomeWhereTheLoginStampBoardStampsItsDay) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    // The invitation's step, claimed later on, sends the same action for its own event.
    std::vector<Json::Value> claims;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() != "tb_user_event_reward_check_by_id") continue;
        if (action["data"]["event_id_list"] == testkit::json("[5001]")) claims.push_back(action["data"]);
    }
    EXPECT_EQ(claims.size(), 1u) << run.output;
    expectInOrder(run.output, {"SocialGiftUI onExit", "tap on JellButton named \"btn_mytown\" in StageTownHud at",
                               "StageTown::onGetUserHome", "LoginStampUI onEnter", "processTbUserEventRewardCheckById : ",
                               "LoginStampUI onExit", "the script ended the run"});
    const std::size_t greeting = run.output.find("LoginStampUI onEnter");
    EXPECT_EQ(run.output.find("LoginStampUI onEnter", greeting + 1), std::string::npos) << "one greeting";
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// Then at home the HUD's event box opens the friend invitation, which asks for its counts: 4 friends invited and
// step 1 received, so a tap on step 2 claims it ("tb_user_event_reward_check_by_id" for the invitation) and its
// reward flies to the mail button; the popup closes and the run ends on the home.
TEST_F(TownEditProgram, AtHomeTheEventBoxOpensTheInvitationAndItsReachedStepIsClaimed) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<Json::Value> claims;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() != "tb_user_event_reward_check_by_id") continue;
        if (action["data"]["event_id_list"] == testkit::json("[9101]")) claims.push_back(action);
    }
    EXPECT_EQ(claims.size(), 1u) << run.output;
    expectInOrder(run.output, {"tap on HudEventIconBoxTableItem at", "InviteFriendEventUI onEnter",
                               "processTbUserEventGet : ", "tap on InviteFriendEventRewardItem named \"reward2\" at",
                               "\"name\" : \"tb_user_event_reward_check_by_id\"", "InviteFriendEventUI onExit",
                               "the script ended the run"});
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// Then the card closed, the visiting HUD's home button brings the player home, where the own card's edit button
// opens the nickname editor on the own name; "Pell2" typed after it is sent free, and its answer names the
// player and the town.
TEST_F(TownEditProgram, BackHomeTheOwnCardsEditButtonRenamesThePlayerForFree) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    // The opening's town-name prompt saved a name before.
    std::vector<Json::Value> saves;
    for (const Json::Value& action : afterOpening(postedActions(requests))) {
        if (action["name"].asString() == "tb_user_nickname_save") saves.push_back(action["data"]);
    }
    ASSERT_EQ(saves.size(), 1u) << run.output;
    EXPECT_EQ(saves[0], testkit::json(R"({"nickname_list": [{"nickname": "DevPell2", "request_price": 0}]})"))
        << saves[0].toStyledString();
    expectInOrder(run.output, {"SocialGiftUI onExit", "tap on JellButton named \"btn_mytown\" in StageTownHud at",
                               "StageTown::onGetUserHome", "ProfilePopup of user 1001",
                               "tap on JellButton named \"btn_edit_nickname\" in ProfilePopup at", "NickNameUI onEnter",
                               "type \"Pell2\", then Done", "tap on JellButton named \"ok_btn\" in NickNameUI at",
                               "processUserNicknameSave : ", "NickNameUI onExit", "the script ended the run"});
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
}

// Last, back home, the HUD's rank button opens board 1, which asks for its top 100; the player ranks 57th, so
// its near tab shows the top's rows scrolled to the player's own, without asking again.
TEST_F(TownEditProgram, TheRankButtonOpensBoardOneAndItsNearTabShowsThePlayersOwnRow) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<Json::Value> tops;
    int nears = 0;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() == "tb_ranking_top_range_get") tops.push_back(action["data"]);
        nears += action["name"].asString() == "tb_ranking_mynear_get";
    }
    ASSERT_EQ(tops.size(), 1u) << run.output;
    EXPECT_EQ(tops[0], testkit::json(R"({"leaderboard_get_data": {"leaderboard_id": "lb_toy_collection", "start": 0,
                                        "count": 100}})"));
    EXPECT_EQ(nears, 0) << "the near list of a player in the top 100 is the top's";
    expectInOrder(run.output, {"tap on JellButton named \"btn_rank\" in StageTownHud at", "RankingUI onEnter",
                               "processRankingTopRangeGet : ", "tap on JellButton named \"btn_sort\" in RankingUI at",
                               "the script ended the run"});
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// A row of the board visits that player: the first row, Mira's, loads her town ("user_home_get" for her).
TEST_F(TownEditProgram, ARankingRowVisitsThatPlayersTown) {
    withStoreGems();
    std::ostringstream text;
    text << std::ifstream(kNewPlayerScript).rdbuf();
    std::string script = text.str();
    const std::size_t sortStep = script.find("when \"processRankingTopRangeGet\" +1.5 tap on JellButton named \"btn_sort\"");
    ASSERT_NE(sortStep, std::string::npos);
    script.erase(sortStep);
    script += "when \"processRankingTopRangeGet\" +1.5 tap on JellButton named \"btn_visit\" in RankingItem\n"
              "when \"in RankingItem at\" +8 end\n";
    ownScript = folder + "/ranking_visit.script";
    std::ofstream(ownScript) << script;
    const HostRun run = play();
    ASSERT_EQ(run.status, 0) << run.output;
    int miraVisits = 0;
    for (const Json::Value& action : postedActions(requests)) {
        miraVisits += action["name"].asString() == "user_home_get" &&
                      action["data"]["user_list"][0]["target_id"].asInt64() == kMira;
    }
    EXPECT_EQ(miraVisits, 2) << "the ticker's visit, then the row's";
    expectInOrder(run.output, {"processRankingTopRangeGet : ", "tap on JellButton named \"btn_visit\" in RankingItem at",
                               "\"target_id\" : 2001", "StageTown::onGetUserHome", "the script ended the run"});
    EXPECT_EQ(run.output.find("ERRMSG"), std::string::npos) << run.output;
}

// After the board the welcome character, standing at the map's "welcome_mission_npc" since the home, opens its
// screen, whose complete row pays; the quest button's mission screen collects its complete daily mission; then
// a tree stump is removed and the obstacle mission, back at 1 of 2 since the level-up's list, shows its toast.
TEST_F(TownEditProgram, TheWelcomeCharacterPaysItsCompleteRowTheDailyRowIsCollectedAndAnObstacleShowsItsToast) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<Json::Value> welcome, daily;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() == "welcome_mission_reward") welcome.push_back(action["data"]);
        if (action["name"].asString() == "tb_daily_mission_reward") daily.push_back(action["data"]);
    }
    ASSERT_EQ(welcome.size(), 1u) << run.output;
    EXPECT_EQ(welcome[0], testkit::json(R"({"event_id_list": [{"event_id": 9501, "mission_id": 8001}]})"));
    ASSERT_EQ(daily.size(), 1u) << run.output;
    EXPECT_EQ(daily[0], testkit::json(R"({"mission_list": [{"slot": 1, "server_action_id": 7001}]})"));
    expectInOrder(run.output, {"setData WelcomeMissionEvent : ", "WelcomeMissionNPC placed at (25, 87)",
                               "tap on JellButton named \"btn_close\" in RankingUI at", "tap on WelcomeMissionNPC at",
                               "WelcomeMissionUI onEnter", "tap on JellButton named \"btn_reward\" in WelcomeMissionCell at",
                               "processWelcomeMissionReward : ", "WelcomeMissionUI onExit", "MissionUI onEnter",
                               "processTbDailyMissionRewardGet : ", "MissionUI onExit", "tap on Obstacle id 200105 at",
                               "MissionNotice run 106", "the script ended the run"});
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
}

// Then the event box's settlement popup claims its waiting tier and its toy-set screen the set whose toys are all
// got: each a reward check of its own event.
TEST_F(TownEditProgram, TheEventBoxClaimsTheSettlementsWaitingTierAndTheCompleteToySet) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<Json::Value> checks;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() == "tb_user_event_reward_check_by_id") checks.push_back(action["data"]);
    }
    ASSERT_GE(checks.size(), 2u) << run.output;
    EXPECT_EQ(checks[checks.size() - 2], testkit::json(R"({"event_id_list": [9651]})"));
    EXPECT_EQ(checks.back(), testkit::json(R"({"event_id_list": [9601]})"));
    expectInOrder(run.output, {"MissionNotice run 106", "SettlementEventUI onEnter", "SettlementEventUI onExit",
                               "ToySetEventUI onEnter", "ToySetEventUI onExit", "the script ended the run"});
    EXPECT_EQ(run.output.find("restartWithMsg"), std::string::npos) << run.output;
}

// From the start the notice store asks the help-desk service, here the development server, for its stories with
// the project's id and key, the answer's type and the player's language; at the end the notice button's screen
// shows the first banner, whose picture came from the CDN, opens its detail page and then a story in place.
TEST_F(TownEditProgram, TheStoriesAreAskedForWithTheHelpDesksFourHeadersAndTheNoticeScreenShowsThem) {
    const HostRun run = playShared(ServerFixtures::WithStoreGems);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<devserver::RecordedRequest> asks = requestsTo("/v2/stories/cs_notice");
    ASSERT_FALSE(asks.empty()) << run.output;
    std::map<std::string, std::string> headers;
    for (const auto& [name, value] : asks.front().headers) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        headers[lower] = value;
    }
    for (const char* name : {"x-project-id", "x-api-key", "accept", "accept-language"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(headers[name].empty());
    }
    EXPECT_EQ(headers["accept"], "application/json");
    expectInOrder(run.output, {"downloadGamePotNotice thread creating...", "StageTown::onGetUserHome"});
    EXPECT_FALSE(requestsTo("/cdn/images/notice_banner_101_big.png").empty());
    expectInOrder(run.output, {"ToySetEventUI onExit", "tap on JellButton named \"btn_notice\" in StageTownHud at",
                               "NoticeUI onEnter", "tap on JellButton named \"btn_go_date\" in NoticeUI at",
                               "NoticePopup onEnter", "NoticePopup onExit",
                               "tap on engine::MenuItemImage named \"btn_item\" in NoticeTableItem at",
                               "the script ended the run"});
}

}  // namespace
}  // namespace host_test
