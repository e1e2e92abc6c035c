#pragma once
// A fresh engine, a loopback development server and a server client pointed at it, with short retry
// pauses and time-outs. Handlers run as the game runs them: one per 0.1 s tick of the client's node.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <json/json.h>

#include "Comm/Comm.h"
#include "Data/DataMgrComm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Mail/MailMgr.h"
#include "Social/SocialMgr.h"
#include "Toy/ToyMgr.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "Util/GameReset.h"
#include "devserver/DevServer.h"
#include "devserver/ServerLog.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "platform/PlatformReset.h"
#include "platform/activity/FakeActivity.h"
#include "tests/support/GameTest.h"
#include "tests/support/GameThreads.h"
#include "tests/support/JsonText.h"
#include "tests/support/MapObjects.h"
#include "tests/support/ScopedAppDelegate.h"

namespace comm_test {

constexpr std::chrono::milliseconds kWait{5000};

// The town stage with a counter of its login hook.
class CountingStage : public StageTown {
public:
    ENGINE_CREATE_FUNC(CountingStage)
    bool onUserLoggedIn() override {
        ++loggedIn;
        ++s_loggedInAll;
        return true;
    }
    int loggedIn = 0;
    // Over every stage of the test, since a restart replaces the stage.
    static inline int s_loggedInAll = 0;
};

class CommFixture : public testkit::GameTest {
protected:
    testkit::ScopedAppDelegate app;  // restarts and re-logins go to it

    void SetUp() override {
        GameTest::SetUp();
        platform::resetPlatform();
        CountingStage::s_loggedInAll = 0;
        activity = std::make_unique<platform::FakeActivity>();
        activity->setSynchronousAnswers(true);
        devserver::serverLog().setEcho(false);
        ASSERT_TRUE(server.start());
        prepareGame();
    }
    void prepareGame() override {
        EnvMgr::instance()->setGameServerDomain(server.baseUrl().c_str());
        Comm::Settings settings;
        settings.retryPause = std::chrono::milliseconds(5);
        settings.timeOuts.connectBaseMs = 1000;
        settings.timeOuts.connectStepMs = 1000;
        settings.timeOuts.totalMs = 1500;
        Comm::setSettings(settings);
        STR::g_locale = "en";
        STR::setLocalLangInfo();
    }

    void TearDown() override {
        EXPECT_TRUE(testkit::endGameThreads());
        // The reset ends the client and joins its worker before the server it talks to stops.
        GameReset::run();
        server.stop();
        GameTest::TearDown();
        activity.reset();
        platform::resetPlatform();
    }

    // The stage on the running scene, with its map; the client's node moves under it.
    template <class Stage = CountingStage>
    Stage* makeStage() {
        Stage* stage = Stage::create();
        scene()->addChild(stage);
        stage->initTownMap();
        return stage;
    }

    // One frame of 0.1 s runs exactly one tick of the client.
    void tick(int count = 1) { step(count, Comm::kTickInterval); }

    // Waits for the worker to queue `count` responses (or a shutdown), then runs `count` ticks.
    void answerAndTick(std::size_t count = 1) {
        ASSERT_TRUE(Comm::waitForResponses(count, kWait));
        tick(static_cast<int>(count));
    }

    // Ticks, each after a short wait for an answer, until done() holds (at most about kWait); for answers
    // that other ticks of the test may already have handled. True when it held.
    template <class Done>
    bool tickUntil(Done done) {
        constexpr std::chrono::milliseconds kSlice{100};
        for (int slice = 0; slice < kWait / kSlice && !done(); ++slice) {
            Comm::waitForResponses(1, kSlice);
            tick();
        }
        return done();
    }

    // Handles answers as they come, a tick for each arrival, until done() holds (at most about kWait); no
    // frame passes while none waits, so a bound counted in frames never runs out on a slow server. True when
    // it held.
    template <class Done>
    bool handleUntil(Done done) {
        constexpr std::chrono::milliseconds kSlice{100};
        for (int slice = 0; slice < kWait / kSlice && !done(); ++slice) {
            if (Comm::waitForResponses(1, kSlice)) tick();
        }
        return done();
    }

    // The posts to a path, parsed, in arrival order.
    std::vector<Json::Value> bodiesTo(const std::string& path) const {
        std::vector<Json::Value> bodies;
        for (const auto& request : server.requestsTo(path)) {
            Json::Value body;
            SafeJson::parse(request.body, body);
            bodies.push_back(body);
        }
        return bodies;
    }

    // The posted actions of that name to the action path, in order.
    std::vector<Json::Value> postedActions(const std::string& name) const {
        std::vector<Json::Value> actions;
        for (const Json::Value& body : bodiesTo("/api/actions")) {
            for (const Json::Value& action : body["actions"]) {
                if (SafeJson::getString(action, "name") == name) actions.push_back(action);
            }
        }
        return actions;
    }

    bool waitForPosts(const std::string& path, std::size_t count) const {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        for (;;) {
            // The total is read first: a request arriving after it ends the wait below at once.
            const std::size_t total = server.requests().size();
            if (server.requestsTo(path).size() >= count) return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !server.waitForRequests(total + 1, left)) return false;
        }
    }

    // Until what reached the action path makes `holds()` true, looking again at each post that arrives: a
    // post still in flight when the caller counted the posts cannot stand for the one it waits for.
    template <class Holds>
    bool waitForPosted(Holds holds) const {
        for (std::size_t posts = server.requestsTo("/api/actions").size();; ++posts) {
            if (holds()) return true;
            if (!waitForPosts("/api/actions", posts + 1)) return false;
        }
    }
    // Until `count` actions of that name have been posted.
    bool waitForAction(const std::string& name, std::size_t count = 1) const {
        return waitForPosted([&] { return postedActions(name).size() >= count; });
    }

    bool logged(const std::string& text) const { return engineLogContains(text); }
    // Engine log lines holding the text.
    static int loggedCount(const std::string& text) {
        int count = 0;
        for (const std::string& line : engine::engineLog().texts()) count += line.find(text) != std::string::npos;
        return count;
    }
    // The packaged layouts on the search path and the opening tutorial done; the development server's
    // base info, for the tables a test takes from it.
    static Json::Value packagedContent() {
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        TutorialMgr::instance()->setOpeningCompleted(true);
        Json::Value baseInfo;
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"), baseInfo);
        return baseInfo;
    }
    static constexpr auto json = &testkit::json;

    // A stage, then the developer login answered and handled: the client holds the server's session.
    CountingStage* logInAsDeveloper(long userId = 1001) {
        CountingStage* stage = makeStage();
        std::string ticket = "ticket-1";
        Comm::instance()->login(userId, ticket);
        if (!Comm::waitForResponses(1, kWait)) ADD_FAILURE() << "no login answer";
        tick();
        return stage;
    }

    // The developer logged in at home on the packaged layouts, the HUD up and the login's first answers handled.
    CountingStage* logInAtHome() {
        packagedContent();
        CountingStage* stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        stage->initUI();
        if (!handleUntil([this] { return logged("processToyCompositeEventGet : "); })) ADD_FAILURE() << "no first answers";
        return stage;
    }

    // As logInAtHome, with the base data's items, objects and toys in the tables.
    CountingStage* logInWithHud() {
        CountingStage* stage = logInAtHome();
        const Json::Value base = packagedContent();
        DataMgr* data = DataMgr::instance();
        data->setTbItem(base["tb_base_item"]);
        data->setTbObject(base["tb_object"]);
        data->setTbToy(base["toy_list"]);
        return stage;
    }

    // As logInWithHud, with the packaged event data applied at the server time `now`.
    CountingStage* logInToEvents(int64_t now) {
        CountingStage* stage = logInWithHud();
        EnvMgr::instance()->setCurrentTime(now);
        Json::Value events;
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/event_info.json"), events);
        EventMgr::instance()->initInfo(events);
        return stage;
    }

    // The developer logged in on the packaged base data at `now` (server seconds), with the object table
    // `objects` and the stage's edit bars.
    CountingStage* logInToEdit(const char* objects, int64_t now) {
        packagedContent();
        CountingStage* stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        EnvMgr::instance()->setCurrentTime(now);
        DataMgr::instance()->setTbObject(json(objects));
        stage->createMapObjectEditUI();
        return stage;
    }

    // An object of the record placed and opened at (10, 10) under the client action id, its edit bar shown;
    // null when the map does not take it.
    static MapObject* placeForEditing(StageTown* stage, int objectId, int64_t clientActionId) {
        MapObject* object = stage->getTownMapLayer()->addMapObject(DataMgr::instance()->getTbObject(objectId), 1);
        if (!object) return nullptr;
        object->deserialize(testkit::placedAt(clientActionId, 10, 10));
        stage->showMapObjectEditUI(object);
        return object;
    }

    // {"name": name, "data": {"object_list": [{"client_action_id": id}]}}.
    static Json::Value action(const std::string& name, int64_t clientActionId) {
        Json::Value record(Json::objectValue);
        record["client_action_id"] = static_cast<Json::Int64>(clientActionId);
        Json::Value value(Json::objectValue);
        value["name"] = name;
        value["data"]["object_list"].append(record);
        return value;
    }

    // The posted action whose first record has that client action id; null when none was posted.
    Json::Value postedActionWithClientId(int64_t clientActionId) const {
        for (const Json::Value& body : bodiesTo("/api/actions")) {
            for (const Json::Value& posted : body["actions"]) {
                const Json::Value& id = posted["data"]["object_list"][0]["client_action_id"];
                if (id.isIntegral() && id.asInt64() == clientActionId) return posted;
            }
        }
        return Json::Value();
    }

    bool waitForActionWithClientId(int64_t clientActionId) const {
        return waitForPosted([&] { return !postedActionWithClientId(clientActionId).isNull(); });
    }

    void queue(const std::string& path, Json::Value value, bool flush) {
        Comm::instance()->request(server.baseUrl() + path, value, flush);
    }

    // A queued response's data, without running its handler.
    static Json::Value responseData(std::size_t index) {
        const Comm::QueueView view = Comm::viewQueues();
        return index < view.responses.size() ? view.responses[index].data : Json::Value();
    }

    devserver::DevServer server;
    std::unique_ptr<platform::FakeActivity> activity;
};

}  // namespace comm_test
