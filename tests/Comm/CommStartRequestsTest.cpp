// What the stage asks the server on its way into the town, and the answers of the push switches, the
// selectable portraits and the home's toys.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "PortraitMgr.h"
#include "Toy/ToyMgr.h"
#include "devserver/ScriptedReply.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/CommFixture.h"

namespace comm_test {
namespace {

// Static data always ready; the resource chain stops at its first step.
class StartStage : public StageTown {
public:
    ENGINE_CREATE_FUNC(StartStage)
    bool onInitializeDdr() override { return false; }

protected:
    bool isStaticDataReady() override { return true; }
};

// Object 10 and toy 5 of the tables set here are the ids that homeWithObjects and toyAnswer put
// into their answers, so the two must change together. The reading helpers look at bodies already
// posted to /api/actions, so a test has to wait for an action before it reads names, order or
// counts.
class CommStartRequestsThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        DataMgr::instance()->setTbObject(json(R"([{"object_id": 10, "object_type": "SHOWCASE"}])"));
        engine::FileUtils::getInstance()->addSearchPath("ccbi");  // the toys' skeletons
        DataMgr::instance()->setTbToy(json(R"([{"toy_id": 5, "toy_resource_code": "bear"}])"));
    }
    // The names of every action posted so far, in order.
    std::vector<std::string> postedNames() const {
        // One body can carry several actions. Flattening body by body, and within each body in
        // list order, gives a single sequence in which positions can be compared across batches.
        std::vector<std::string> names;
        for (const Json::Value& body : bodiesTo("/api/actions")) {
            for (const Json::Value& action : body["actions"]) names.push_back(action["name"].asString());
        }
        return names;
    }
    // Returns the first action of that name; later ones with the same name are not seen. A null
    // value comes back when there is none, and isMember on null is false, so a check that a member
    // is absent means something only after the action is known to have been posted.
    Json::Value postedAction(const std::string& name) const {
        for (const Json::Value& body : bodiesTo("/api/actions")) {
            for (const Json::Value& action : body["actions"]) {
                if (action["name"].asString() == name) return action;
            }
        }
        return Json::Value();
    }
    // Counts from the start of the test, not from the last check. Tests with several rounds
    // therefore take a count beforehand and compare the difference.
    std::size_t countOf(const std::string& name) const {
        const std::vector<std::string> names = postedNames();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    // A missing name yields names.size(), which is past every real position. EXPECT_LT(indexOf(a),
    // indexOf(b)) thus fails when a is missing but would pass when only b is, so both names are
    // waited for first.
    static std::size_t indexOf(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    }
    static std::vector<Json::Value> analytics(const char* call) {
        return platform::analyticsRecorder().callsNamed(call);
    }
    // Builds one result element holding a toy for each id, all of toy 5 at level 2, so the client
    // action id alone tells them apart. toyAnswer({1, 2}) gives one entry with two toys.
    static Json::Value toyAnswer(std::initializer_list<int64_t> clientActionIds) {
        Json::Value element(Json::objectValue);
        element["result"] = true;
        element["toy_list"] = Json::Value(Json::arrayValue);
        for (int64_t id : clientActionIds) {
            Json::Value toy(Json::objectValue);
            toy["client_action_id"] = static_cast<Json::Int64>(id);
            toy["toy_id"] = 5;
            toy["toy_level"] = 2;
            element["toy_list"].append(toy);
        }
        Json::Value data(Json::objectValue);
        data["result_list"].append(element);
        return data;
    }
    // The home belongs to user 1001, the id the tests ask for. Its objects are numbered from 101,
    // so a count of 3 gives client action ids 101, 102 and 103, all of object 10.
    static Json::Value homeWithObjects(int count) {
        Json::Value record(Json::objectValue);
        record["result"] = true;
        record["user_info"]["user_id"] = 1001;
        record["tb_map_object_list"] = Json::Value(Json::arrayValue);
        for (int i = 1; i <= count; ++i) {
            Json::Value object(Json::objectValue);
            object["object_id"] = 10;
            object["client_action_id"] = 100 + i;
            record["tb_map_object_list"].append(object);
        }
        Json::Value data(Json::objectValue);
        data["user_home_list"].append(record);
        return data;
    }
};

TEST_F(CommStartRequestsThread, LoggedInStageAsksForAdConfigAndPushSwitches) {
    logInAsDeveloper();
    // Both advertising ids are in place before onUserLoggedIn runs, so neither is still unset when
    // the ad configuration is asked for.
    activity->setGaid("gaid-1");
    platform::attributionRecorder().setAdid("adid-1");
    StartStage* stage = StartStage::create();
    scene()->addChild(stage);
    ASSERT_TRUE(stage->onUserLoggedIn());
    ASSERT_TRUE(waitForAction("user_push_get"));
    ASSERT_TRUE(waitForAction("user_ad_config_set"));
    const std::vector<std::string> names = postedNames();
    // Both names are known to be present after the two waits, so this compares real positions.
    EXPECT_LT(indexOf(names, "user_ad_config_set"), indexOf(names, "user_push_get"));
    // The request for the switches carries no data member at all, not even an empty one.
    EXPECT_FALSE(postedAction("user_push_get").isMember("data"));
}

TEST_F(CommStartRequestsThread, TownAsksForThePortraitListWithItsHome) {
    // This stage comes from the fixture's login and getTown is called on it directly. Only the
    // posting is checked here, so no answer is scripted.
    CountingStage* stage = logInAsDeveloper();
    stage->getTown();
    ASSERT_TRUE(waitForAction("user_home_get"));
    ASSERT_TRUE(waitForAction("profile_image_list_get")) << "it leaves with the home's batch";
    const std::vector<std::string> names = postedNames();
    // Being earlier in the flattened sequence means the list was queued ahead of the home.
    EXPECT_LT(indexOf(names, "profile_image_list_get"), indexOf(names, "user_home_get"));
}

TEST_F(CommStartRequestsThread, PortraitListReplacesTheChoicesAndARefusalRestarts) {
    logInAsDeveloper();
    server.scriptAction("profile_image_list_get",
                        devserver::ScriptedReply::answer(json(R"({"result_list": [{"result": true, "img_list": [3, 1, 3]}]})")));
    Comm::instance()->profileImageList();
    // Sends the queued request now, so that the scripted answer is there for answerAndTick to
    // deliver.
    Comm::instance()->flush();
    answerAndTick();
    const std::vector<PortraitItem> list = PortraitMgr::instance()->getPortraitList();
    // The answer's order and its repeated 3 survive: [3, 1, 3] gives three portraits, neither
    // sorted nor made unique.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, 3);
    EXPECT_EQ(list[1].id, 1);
    EXPECT_EQ(list[2].id, 3);

    // The refusal stands first and a good list second. If processing went on past the refused
    // entry, the choices would shrink to the single portrait 9; the size of 3 below shows that the
    // earlier list is kept.
    Json::Value refused = json(R"({"result_list": [{"result": false, "message": "NO_IMAGES"}, {"result": true, "img_list": [9]}]})");
    Comm::instance()->processProfileImageList(refused);
    EXPECT_TRUE(logged("ERRMSG CLIENT:processProfileImageList failure."));
    EXPECT_TRUE(logged("ERRMSG SERVER:NO_IMAGES"));
    EXPECT_EQ(PortraitMgr::instance()->getPortraitList().size(), 3u);
}

// One round: what the server answers, what the SDK account holds, whether the switches go back to
// the server, and what the environment must hold at the end.
struct PushCase {
    const char* name;
    const char* country;
    bool serverPush;
    bool serverNight;
    bool sdkPush;
    bool sdkNight;
    bool sentBack;
    bool push;  // in the environment afterwards
    bool night;
};

TEST_F(CommStartRequestsThread, PushSwitchesFollowTheSdkWhenTheyDisagree) {
    // When push differs, the SDK's value wins and is sent back. Night follows the SDK in Korea
    // only: with the server on and the SDK off, KR ends with night false but JP keeps the server's
    // true. Night is compared only while push is on, so the third row sends nothing and keeps
    // night true although the SDK says false, while the fourth takes the SDK's true and sends it.
    const PushCase cases[] = {
        {"server on, sdk off, Korea", "KR", true, true, false, false, true, false, false},
        {"server on, sdk off, elsewhere", "JP", true, true, false, false, true, false, true},
        {"night differs while push is off", "KR", false, true, false, false, false, false, true},
        {"night differs while push is on", "KR", true, false, true, true, true, true, true},
        {"agreeing", "KR", true, true, true, true, false, true, true},
    };
    logInAsDeveloper();
    std::size_t markers = 0;
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh account each round, so no switch carries over from the row before.
        platform::GamePotAccount account;
        account.pushEnabled = c.sdkPush;
        account.nightPushEnabled = c.sdkNight;
        activity->setAccount(account);
        EnvMgr::instance()->setCountryCode(c.country);
        Json::Value element(Json::objectValue);
        element["result"] = true;
        element["activate"] = c.serverPush;
        element["activate_night"] = c.serverNight;
        // These three switches have no counterpart in the SDK account set above. They are given
        // mixed values so that a mix-up between them would show, and they must reach the
        // environment unchanged.
        element["combi_complete"] = true;
        element["toy_factory_complete"] = false;
        element["global_message"] = true;
        Json::Value data(Json::objectValue);
        data["result_list"].append(element);
        const std::size_t sentBefore = countOf("user_push_config_set");
        Comm::instance()->processGetUserPush(data);
        EnvMgr* env = EnvMgr::instance();
        EXPECT_EQ(env->getPushActivate(), c.push);
        EXPECT_EQ(env->getPushNightActivate(), c.night);
        EXPECT_TRUE(env->getPushCombiComplete());
        EXPECT_FALSE(env->getPushToyFactoryComplete());
        EXPECT_TRUE(env->getPushGlobalMessage());
        // Whatever was sent leaves before the marker that follows it.
        Comm::instance()->getUserPush();
        // The wait needs the total so far, because earlier rounds' markers still count. Without
        // the marker, a count of zero could just mean that the request had not left yet.
        ++markers;
        ASSERT_TRUE(waitForAction("user_push_get", markers));
        EXPECT_EQ(countOf("user_push_config_set") - sentBefore, c.sentBack ? 1u : 0u);
    }
    // This is the first set request, so it comes from the first row: push and night are the SDK's
    // false values, and the other three are those of the server's answer. The whole set is sent,
    // not only the switches that changed.
    const Json::Value sent = postedAction("user_push_config_set")["data"]["list"][0];
    EXPECT_FALSE(sent["activate"].asBool());
    EXPECT_FALSE(sent["activate_night"].asBool());
    EXPECT_TRUE(sent["combi_complete"].asBool());
    EXPECT_FALSE(sent["toy_factory_complete"].asBool());
    EXPECT_TRUE(sent["global_message"].asBool());
}

TEST_F(CommStartRequestsThread, StoredSwitchesReachTheSdkWithNightOnlyInKorea) {
    // Both rounds store night as true. JP still hands the SDK false, so the country decides at the
    // moment of the call and not when the switch is stored.
    const struct {
        const char* country;
        const char* night;
    } cases[] = {{"KR", "true"}, {"JP", "false"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        // Drops the previous round's SDK calls, so that exactly one call is expected each time.
        activity->clearCalls();
        EnvMgr::instance()->setCountryCode(c.country);
        EnvMgr::instance()->setPushActivate(true);
        EnvMgr::instance()->setPushNightActivate(true);
        // The answer carries no switches, so the values handed to the SDK can only come from the
        // environment.
        Json::Value data = json(R"({"result_list": [{"result": true}]})");
        Comm::instance()->processSetUserPushConfig(data);
        const auto calls = activity->calls().callsNamed("setGamePotPushEnable");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"true", c.night}));
    }
}

TEST_F(CommStartRequestsThread, RefusedPushAnswersAreFailedChecksWithoutARestart) {
    makeStage();
    EnvMgr::instance()->setPushActivate(true);
    // The second entry would switch push off if it were reached. Push staying true shows that the
    // refusal in the first entry ends the processing.
    Json::Value refused = json(R"({"result_list": [{"result": false, "message": "NO"}, {"result": true, "activate": false}]})");
    Comm::instance()->processGetUserPush(refused);
    EXPECT_TRUE(logged("Assert failed: processGetUserPush failure."));
    EXPECT_TRUE(EnvMgr::instance()->getPushActivate());
    // An answer with no result_list counts as a failure too, and the SDK must not be called for
    // it.
    Json::Value missing = json(R"({})");
    Comm::instance()->processSetUserPushConfig(missing);
    EXPECT_TRUE(logged("Assert failed: processSetUserPushConfig failure."));
    EXPECT_TRUE(activity->calls().callsNamed("setGamePotPushEnable").empty());
    // The refusals of the portrait and toy lists log this prefix. Its absence is what tells a
    // failed check apart from a restart.
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

TEST_F(CommStartRequestsThread, AHostilePushListIsActedOnOnceAndTheHomeStillArrives) {
    CountingStage* stage = logInAsDeveloper();
    platform::GamePotAccount account;
    account.pushEnabled = false;
    activity->setAccount(account);
    EnvMgr::instance()->setCountryCode("KR");
    Json::Value switches(Json::objectValue);
    switches["result_list"] = Json::Value(Json::arrayValue);
    constexpr int kEntries = 10000;
    // Entry 0 says on while the SDK account says off, so it alone is enough for one set request.
    // Acting on every entry that disagrees would send 5000 of them.
    for (int i = 0; i < kEntries; ++i) {
        Json::Value entry(Json::objectValue);
        entry["result"] = true;
        entry["activate"] = i % 2 == 0;  // every other entry disagrees with the SDK
        switches["result_list"].append(entry);
    }
    server.scriptAction("user_push_get", devserver::ScriptedReply::answer(switches));
    // The same long list answers the set request as well, so processSetUserPushConfig has to keep
    // to its first entry too and call the SDK once.
    server.scriptAction("user_push_config_set", devserver::ScriptedReply::answer(switches));
    server.scriptAction("user_home_get", devserver::ScriptedReply::answer(homeWithObjects(1)));
    Comm::instance()->getUserPush();
    // The home is asked for right behind the switches, so its arrival shows that the long answer
    // did not hold up the one after it.
    Comm::instance()->getUserHome(1001, false);
    answerAndTick(2);
    step(3);
    EXPECT_EQ(stage->getHomeArrivals(), 1) << "the home's answer came right after the push answer";
    EXPECT_TRUE(logged("processGetUserPush: 9999 of its 10000 entries dropped."));
    ASSERT_TRUE(waitForAction("user_push_config_set"));
    // The set request must go out and its answer be handled before the SDK is called, so the test
    // ticks until the call appears rather than for a fixed number of frames.
    ASSERT_TRUE(tickUntil([this] { return !activity->calls().callsNamed("setGamePotPushEnable").empty(); }));
    EXPECT_EQ(activity->calls().callsNamed("setGamePotPushEnable").size(), 1u);
    EXPECT_TRUE(logged("processSetUserPushConfig: 9999 of its 10000 entries dropped."));
    Comm::instance()->getUserPush();  // a marker: whatever was sent before it leaves first
    // Two, because the request at the start of the test was the first.
    ASSERT_TRUE(waitForAction("user_push_get", 2));
    EXPECT_EQ(countOf("user_push_config_set"), 1u);
}

TEST_F(CommStartRequestsThread, EntriesAndToysPastTheBoundsAreDroppedAndTheAnswerLoadsOnce) {
    Comm::Settings settings = Comm::getSettings();
    // With 5 entries of two toys each, the element bound keeps 2 entries and drops 3. The 4 toys
    // left are then cut to 3 by the list bound, which therefore counts toys over the whole answer
    // and not per entry.
    settings.maxAnswerElements = 2;
    settings.maxListEntries = 3;
    Comm::setSettings(settings);
    logInAsDeveloper();
    EnvMgr::instance()->setFirstGettingHome(false);
    Json::Value toys = json(R"({"result_list": []})");
    // Appends only the inner element of each answer, giving entries with ids {1, 2}, {3, 4}, {5,
    // 6}, {7, 8} and {9, 10}.
    for (int64_t first : {1, 3, 5, 7, 9}) toys["result_list"].append(toyAnswer({first, first + 1})["result_list"][0]);
    Comm::instance()->processTbToyAllGet(toys);
    // The load spreads over frames, so this steps until the properties are set, for at most 20
    // frames. The three steps after it leave room for a second load to show up if there were one.
    for (int frame = 0; frame < 20 && analytics("setSuperProperties").empty(); ++frame) step();
    step(3);
    EXPECT_TRUE(logged("processTbToyAllGet: 3 of its 5 entries dropped."));
    EXPECT_TRUE(logged("processTbToyAllGet: 1 of its 4 toys dropped."));
    for (int64_t id : {1, 2, 3}) EXPECT_NE(ToyMgr::instance()->getToyFromClientActionId(id), nullptr) << id;
    // Id 4 falls to the list bound and id 5 to the element bound, so each limit is checked at its
    // edge.
    for (int64_t id : {4, 5}) EXPECT_EQ(ToyMgr::instance()->getToyFromClientActionId(id), nullptr) << id;
    EXPECT_EQ(analytics("setSuperProperties").size(), 1u) << "one load for the whole answer";
    Comm::instance()->getUserPush();  // a marker: whatever was sent before it leaves first
    ASSERT_TRUE(waitForAction("user_push_get"));
    EXPECT_EQ(countOf("tb_tcp_all_max_level_get"), 1u);
}

TEST_F(CommStartRequestsThread, FirstFullToyListSendsTheTownSnapshotOnce) {
    CountingStage* stage = logInAsDeveloper();
    // The flag must be set before the toys finish loading: it decides whether the snapshot is
    // sent.
    EnvMgr::instance()->setFirstGettingHome(true);
    server.scriptAction("user_home_get", devserver::ScriptedReply::answer(homeWithObjects(3)));
    server.scriptAction("tb_toy_all_get", devserver::ScriptedReply::answer(toyAnswer({1, 2})));
    // The home's toys come with the home, as an element of their own.
    Comm::instance()->getUserHome(1001, false);
    // Another answer of the login may come first: tick until the home's own has been handled.
    EXPECT_TRUE(tickUntil([this] { return logged("processTbToyAllGet : waiting mapobject completion..."); }));
    EXPECT_EQ(ToyMgr::instance()->getToys().size(), 0u) << "no toy before every map object stands";
    // Gives the three map objects time to be built and the waiting toy list time to load after
    // them.
    tick(8);
    EXPECT_EQ(stage->getHomeArrivals(), 1);
    EXPECT_EQ(ToyMgr::instance()->getToys().size(), 2u);
    EXPECT_FALSE(logged("Assert failed: processTbToyAllGet m_buildMapIndex != 0"));
    ASSERT_EQ(analytics("setSuperProperties").size(), 1u);
    EXPECT_TRUE(analytics("setSuperProperties")[0]["properties"].isMember("tmp_build_num")) << "mask 255";
    const auto userSets = analytics("userSet");
    ASSERT_EQ(userSets.size(), 2u) << "the properties of mask 255, then the snapshot";
    EXPECT_TRUE(userSets[0]["properties"].isMember("current_toy"));
    // The library returns member names in sorted order, so the expected names are alphabetical.
    // Comparing the whole list also rules out any extra property.
    EXPECT_EQ(userSets[1]["properties"].getMemberNames(),
              (std::vector<std::string>{"build_info", "storage_info", "toy_place_info"}));
    // Finishing the first load clears the flag, and this is what keeps the second list below from
    // sending another snapshot.
    EXPECT_FALSE(EnvMgr::instance()->isFirstGettingHome());
    ASSERT_TRUE(waitForAction("tb_tcp_all_max_level_get"));

    // A later toy list refreshes the properties but sends no second snapshot.
    Json::Value again = toyAnswer({3});
    Comm::instance()->processTbToyAllGet(again);
    step(3);
    EXPECT_EQ(analytics("setSuperProperties").size(), 2u);
    // Two from the first load and one from this one; a repeated snapshot would make it four.
    EXPECT_EQ(analytics("userSet").size(), 3u);
    ASSERT_TRUE(waitForAction("tb_tcp_all_max_level_get", 2));
}

TEST_F(CommStartRequestsThread, EmptyToyListStillFinishesTheLoadAndARefusalRestarts) {
    makeStage();
    EnvMgr::instance()->setFirstGettingHome(false);
    // The entry has no toy_list at all. The load must still run to its end, or the properties
    // would never be set for a player without toys.
    Json::Value empty = json(R"({"result_list": [{"result": true}]})");
    Comm::instance()->processTbToyAllGet(empty);
    step(1);
    EXPECT_EQ(analytics("setSuperProperties").size(), 1u);
    EXPECT_EQ(analytics("userSet").size(), 1u) << "no snapshot when this is not the first home";
    Json::Value refused = json(R"({"result_list": [{"result": false, "message": "BAD_TOYS"}]})");
    Comm::instance()->processTbToyAllGet(refused);
    EXPECT_TRUE(logged("ERRMSG CLIENT:processTbToyAllGet failure."));
    step(2);
    // Still one after two more frames, so the refused answer started no load.
    EXPECT_EQ(analytics("setSuperProperties").size(), 1u);
}

TEST_F(CommStartRequestsThread, ArrivedHomeAsksForItsFollowUpsAndTheFirstHomeForMore) {
    struct Case {
        const char* label;
        int64_t shownUser;
        bool firstHome;
        std::vector<const char*> sent;
        std::vector<const char*> notSent;
    };
    // Sent for each arrival of the player's own home; the next list is added only for the first
    // one after the login. A visited town sends none of either.
    const std::vector<const char*> always = {"tb_mail_get", "tb_energy_get", "tb_mini_game_toy_info",
                                             "tb_user_event_all_get"};
    const std::vector<const char*> first = {"tb_achieve_mission_get", "tb_daily_mission_get"};
    std::vector<const char*> everything = always;
    everything.insert(everything.end(), first.begin(), first.end());
    const Case cases[] = {
        {"first home after the login", 1001, true, everything, {}},
        {"a later home", 1001, false, always, first},
        {"a visited town", 2002, true, {}, everything},
    };
    CountingStage* stage = logInAsDeveloper();
    int markers = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Changes only whose town is shown. The login stays that of user 1001, so 2002 makes the
        // stage a visitor's view.
        EnvMgr::instance()->setUserId(c.shownUser);
        EnvMgr::instance()->setFirstGettingHome(c.firstHome);
        std::map<std::string, std::size_t> before;
        // Counts are taken for all the names, including those that must not be sent, so each round
        // is judged by its own difference.
        for (const char* name : everything) before[name] = countOf(name);
        const std::size_t shopBefore = server.requestsTo("/api/shop_actions").size();
        stage->onGetUserHome();
        Comm::instance()->getUserPush();  // a marker: whatever was sent before it leaves first
        ASSERT_TRUE(waitForAction("user_push_get", static_cast<std::size_t>(++markers)));
        for (const char* name : c.sent) EXPECT_EQ(countOf(name), before[name] + 1) << name;
        for (const char* name : c.notSent) EXPECT_EQ(countOf(name), before[name]) << name;
        const bool shop = c.firstHome && c.shownUser == 1001;
        if (shop) {
            // The shop request goes to another path, which the marker on /api/actions says nothing
            // about, so it gets a wait of its own. The exact count below then catches an extra
            // one.
            EXPECT_TRUE(waitForPosts("/api/shop_actions", shopBefore + 1));
        }
        EXPECT_EQ(server.requestsTo("/api/shop_actions").size(), shopBefore + (shop ? 1u : 0u));
    }
    // The player's own events, even while another town is shown.
    EXPECT_EQ(postedAction("tb_user_event_all_get")["data"]["user_list"][0].asInt64(), 1001);
}

TEST_F(CommStartRequestsThread, GlobalMessagesArePolledAtTheConfiguredIntervalAfterOneSkippedRound) {
    struct Case {
        int interval;
        std::vector<int> requestsAt;  // the number of polls sent by 29, 30, 59 and 60 seconds
    };
    // Zero and negative intervals send nothing. With 30, the direct call below sends nothing by
    // itself: the count is 0 at 29 seconds, 1 at 30, still 1 at 59 and 2 at 60.
    const Case cases[] = {
        {0, {0, 0, 0, 0}},
        {-30, {0, 0, 0, 0}},
        {30, {0, 1, 1, 2}},
    };
    CountingStage* stage = logInAsDeveloper();
    EnvMgr::instance()->setCountryCode("KR");
    // The path is made of the country code set above and the id of the logged-in user.
    const std::string path = "/api/globalmessage/KR/1001";
    int markers = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        stage->unscheduleAllCallbacks();  // the previous case's poll
        const std::size_t before = server.requestsTo(path).size();
        DataMgr::instance()->getTbFactor()->globalMessageCallInterval = c.interval;
        stage->resetGlobalMessage();
        stage->getGlobalMessage(0.f);
        // Steps of one second each that add up to 29, 30, 59 and 60, one second before and exactly
        // on each due time.
        const float marks[] = {29.f, 1.f, 29.f, 1.f};
        for (int mark = 0; mark < 4; ++mark) {
            step(static_cast<int>(marks[mark]), 1.f);
            Comm::instance()->getUserPush();
            ASSERT_TRUE(waitForAction("user_push_get", static_cast<std::size_t>(++markers)));
            EXPECT_EQ(server.requestsTo(path).size(), before + c.requestsAt[mark]) << "mark " << mark;
        }
    }
    const std::vector<Json::Value> polls = bodiesTo(path);
    ASSERT_FALSE(polls.empty());
    EXPECT_FALSE(polls[0].isMember("login_id"));
}

}  // namespace
}  // namespace comm_test
