// Candy production through the real dispatcher and the development server, on the stepped clock: buying,
// finishing at once, collecting and the production list, and the restart of every refused candy answer.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "Data/MissionInfo.h"
#include "Data/TbTownRecords.h"
#include "Title/Start.h"
#include "devserver/ScriptedReply.h"
#include "engine/core/Director.h"
#include "tests/CandyFactory/CandyServerFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MapObjects.h"
#include "tests/support/MissionProgress.h"
#include "tests/support/NodeReads.h"

namespace comm_test {
namespace {

// An object id, unlike the int64 ids below: a request carries it as object_id, while the id of the
// one factory goes out as client_action_id.
constexpr int kFactoryObject = 4001;
constexpr int64_t kFactory = 200011;  // done in the server's production list
constexpr int64_t kWorking = 200012;  // producing in it
// Not part of that production list, so it stays INITIAL after loadProductions() and a test can buy
// in it.
constexpr int64_t kIdle = 200013;
constexpr int kSmall = 301;   // 60 s
constexpr int kMedium = 302;  // 300 s, 3 gems to finish

using Manager = CandyFactoryDataManager;

// The tests reach the factories in two ways: through the manager's req calls, which keep their own
// state and charge gems, or through Comm directly, which sends the action without the manager's
// checks.
class CommCandyFactoryThread : public candy_test::CandyServerFixture {
protected:
    // Static, so that the captureless lambdas given to tickUntil() can call it.
    static Manager* manager() { return Manager::instance(); }

    // The cast gives null for an id that is absent or is no factory. Callers dereference the
    // result at once, so they pass ids that are still on the map.
    CandyFactory* factory(int64_t id) const {
        return dynamic_cast<CandyFactory*>(stage->getTownMapLayer()->getMapObject(id));
    }

    // The server's production list from its fixture: the first factory done, the second producing.
    void loadProductions() {
        // init() sends the request. The wait ends on the production of kWorking, which only the
        // answer can bring. A failed ASSERT in a helper leaves the helper alone: the calling test
        // runs on.
        manager()->init();
        ASSERT_TRUE(tickUntil([] { return manager()->getProduceState(kWorking) != nullptr; }));
    }

    // A purchase of that product in the current factory, answered.
    void buy(int64_t id, int productId, Manager::UIType type, int factoryCount) {
        // Counted before the purchase, so that requests already sent by the test cannot satisfy
        // the wait below.
        const std::size_t before = server.requestsTo("/api/actions").size();
        // reqCandyProduce() takes neither the factory nor the type, so both have to be current in
        // the manager first. SINGLE is sent as tb_candy_make, BATCH as tb_candy_make_batch.
        manager()->setCurMapObject(factory(id));
        manager()->setCurUIType(type);
        manager()->reqCandyProduce(productId, factoryCount,
                                   DataMgr::instance()->getTbCandyProductList(productId)->getMakeTime());
        // Read with no tick in between: the wait layer goes up with the request itself, which
        // makes its disappearance a sign that the answer was handled.
        EXPECT_TRUE(stage->isPacketLoadingVisible());
        ASSERT_TRUE(tickUntil([&] {
            return server.requestsTo("/api/actions").size() > before && !stage->isPacketLoadingVisible();
        }));
    }

    // A restart is recognised by a Start node under the running scene. Static for the same reason
    // as manager().
    static bool atTitle() {
        return testkit::firstChildOf<Start>(engine::Director::getInstance()->getRunningScene()) != nullptr;
    }
};

// Both rows run on the same stage and both buy in kIdle, so each pass has to collect what it
// produced before the next one begins.
TEST_F(CommCandyFactoryThread, ABuyStartsEveryReturnedFactoryAndReportsOneMissionStepPerFactory) {
    const Json::Value batch = allStarted();
    const struct {
        const char* action;
        Manager::UIType type;
        int factoryCount;
        std::vector<int64_t> started;
    } cases[] = {
        {"tb_candy_make", Manager::SINGLE, 1, {kIdle}},
        {"tb_candy_make_batch", Manager::BATCH, 3, {kFactory, kWorking, kIdle}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        server.clearScripts();
        // Only the batch row is scripted, with an answer that starts all three factories. The
        // single purchase gets the server's own answer.
        if (c.started.size() > 1) server.scriptAction(c.action, devserver::ScriptedReply::answer(batch));
        // Watched anew in each pass: the second row expects a progress of 3, not 1 + 3 = 4.
        testkit::watchMission(MissionInfo::MAKE_CANDY_FACTORY_COUNT);
        // Taken before buy(), whose waiting moves the clock. The posted start_time may differ from
        // it by one second.
        const int64_t sentAt = EnvMgr::instance()->getCurrentTime();
        buy(kIdle, kSmall, c.type, c.factoryCount);

        const std::vector<Json::Value> posted = postedActions(c.action);
        ASSERT_EQ(posted.size(), 1u);
        const Json::Value& body = posted[0]["data"]["candy_produce_list"][0];
        EXPECT_EQ(SafeJson::getInt64(body, "client_action_id"), kIdle);
        EXPECT_EQ(SafeJson::getInt(body, "object_id"), kFactoryObject);
        EXPECT_EQ(SafeJson::getInt(body, "product_id"), kSmall);
        EXPECT_EQ(SafeJson::getInt(body, "factory_count"), c.factoryCount);
        EXPECT_NEAR(static_cast<double>(SafeJson::getInt64(body, "start_time")), static_cast<double>(sentAt), 1.0);
        EXPECT_FALSE(body.isMember("tutorial_id"));

        // The progress counts the factories that the answer started, not the requests: one batch
        // request gives 3.
        EXPECT_EQ(testkit::missionProgress(MissionInfo::MAKE_CANDY_FACTORY_COUNT),
                  static_cast<int>(c.started.size()));
        for (int64_t id : c.started) {
            const Manager::ProduceState* state = manager()->getProduceState(id);
            ASSERT_NE(state, nullptr) << id;
            EXPECT_EQ(state->clientActionId, id);
            EXPECT_EQ(state->productId, kSmall);
            // Both times come from the production itself, so their distance is the 60 s of kSmall
            // whatever the clock shows.
            EXPECT_EQ(state->completeTime - state->startTime, 60);
        }
        // The state of a factory on the map follows its production only when update() runs, hence
        // the call before each look at getState().
        manager()->update();
        for (int64_t id : c.started) EXPECT_EQ(factory(id)->getState(), Manager::PRODUCING) << id;
        // The make time passes on the stepped clock: done in the first step that reaches it.
        step(1, 60.0);
        manager()->update();
        for (int64_t id : c.started) EXPECT_EQ(factory(id)->getState(), Manager::DONE) << id;
        // Collecting empties the factories again. kIdle is in both rows and is where the next pass
        // buys, so the pass ends only when its collect is answered.
        for (int64_t id : c.started) {
            manager()->reqCandyReceive(id);
        }
        ASSERT_TRUE(tickUntil([] { return !manager()->hasReceivedClientActionID(kIdle); }));
    }
}

TEST_F(CommCandyFactoryThread, TheProductionListSetsEachFactoryAndAVisitAsksForTheShownTown) {
    loadProductions();
    const std::vector<Json::Value> asked = postedActions("tb_candy_produce_get");
    ASSERT_EQ(asked.size(), 1u);
    const Json::Value& body = asked[0]["data"]["candy_produce_list"][0];
    // A zero names no single factory: the one request brings the productions of both kFactory and
    // kWorking.
    EXPECT_EQ(SafeJson::getInt64(body, "client_action_id"), 0);
    EXPECT_EQ(SafeJson::getInt64(body, "target_user_id"), 1001);
    EXPECT_EQ(factory(kFactory)->getState(), Manager::DONE);
    EXPECT_EQ(factory(kWorking)->getState(), Manager::PRODUCING);
    // INITIAL is the state of a factory for which no production ever arrived. One that has been
    // collected becomes IDLE instead.
    EXPECT_EQ(factory(kIdle)->getState(), Manager::INITIAL);
    // The own town's product lists are built locally: every product of the table, in id order, counted
    // again when a factory is touched.
    EXPECT_EQ(manager()->getProductInfos(kIdle)[0]->factoryCount, 3);
    // Making a factory current counts as the touch. The count falls from 3 to 1 because kFactory
    // is done and kWorking is producing.
    manager()->setCurMapObject(factory(kIdle));
    const std::vector<const Manager::BaseInfo*> products = manager()->getProductInfos(kIdle);
    ASSERT_EQ(products.size(), 6u);
    EXPECT_EQ(products[0]->productId, kSmall);
    EXPECT_EQ(products[0]->price.name, "COIN");
    EXPECT_EQ(products[0]->price.value, 20);
    EXPECT_EQ(products[0]->factoryCount, 1);  // only the idle factory may start it
    // A batch needs more than the single factory that is free here.
    EXPECT_FALSE(products[0]->batchPossible);
    EXPECT_EQ(manager()->getProductInfos(kIdle, 2).size(), 2u);
}

// The flag of reqProductInfo() chooses the action: true is sent as tb_candy_product_get, false as
// tb_candy_product_batch_get. The two asks would therefore leave different names behind.
TEST_F(CommCandyFactoryThread, AnIdleFactoryAsksForItsProductsAndAProducingOneDoesNot) {
    loadProductions();
    manager()->setCurMapObject(factory(kWorking));
    manager()->reqProductInfo(true);
    manager()->setCurMapObject(factory(kIdle));
    manager()->reqProductInfo(false);
    ASSERT_TRUE(tickUntil([this] { return !postedActions("tb_candy_product_batch_get").empty(); }));
    // Checked after the later ask has been posted. Earlier, the absence of the first one would
    // prove nothing, since it might still be waiting to go out.
    EXPECT_TRUE(postedActions("tb_candy_product_get").empty());
    const Json::Value body = postedActions("tb_candy_product_batch_get")[0]["data"]["candy_product_list"][0];
    EXPECT_EQ(SafeJson::getInt64(body, "client_action_id"), kIdle);
    EXPECT_EQ(SafeJson::getInt(body, "object_id"), kFactoryObject);
    // The server's list replaces the local one.
    ASSERT_TRUE(tickUntil([] {
        const std::vector<const Manager::BaseInfo*> products = manager()->getProductInfos(kIdle);
        return !products.empty() && products[0]->makeable && products[0]->factoryCount == 1 &&
               manager()->getProductInfos(kFactory).size() == 6u;
    }));
    EXPECT_EQ(manager()->getProductInfos(kIdle).size(), 6u);
    EXPECT_TRUE(manager()->getProductInfo(kIdle, 306) != nullptr);
}

// Follows one finish-now from its price to its answer, then asks for three factories that have
// nothing running.
TEST_F(CommCandyFactoryThread, FinishNowIsPricedByTheElapsedShareAndRefusedWithoutARunningProduction) {
    loadProductions();
    buy(kIdle, kMedium, Manager::SINGLE, 1);
    step(1, 100.0);  // a third of 300 s: 3 - 3 x 100 / 300
    // Set to a round amount after the purchase, so that the charge reads as 10 - 2 = 8.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 10, 0);
    EXPECT_EQ(manager()->calFlashGemPrice(kIdle), 2);
    manager()->reqCandyFlashComplete(kIdle);
    // Read before any tick: the gems go with the request, not with the answer.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 8);
    ASSERT_TRUE(tickUntil([this] { return factory(kIdle)->getState() == Manager::DONE; }));
    const std::vector<Json::Value> sent = postedActions("tb_candy_flash_complete");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(SafeJson::getInt(sent[0]["data"]["candy_produce_list"][0], "flash_complete_gem"), 2);
    // The production is not removed by finishing. Its completion time is moved to the present or
    // earlier, and it still waits to be collected.
    EXPECT_LE(manager()->getProduceState(kIdle)->completeTime, EnvMgr::instance()->getCurrentTime());

    // The server still runs a production that the table's make time has already ended: clamped at 0.
    EXPECT_EQ(manager()->calFlashGemPrice(kWorking), 0);

    // The price of -1 means that there is no offer, which differs from the 0 above for a
    // production whose time is up but whose state still runs.
    const struct {
        const char* label;
        int64_t id;
    } refused[] = {{"finished at once", kIdle}, {"done by its time", kFactory}, {"no production", 999}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(manager()->calFlashGemPrice(c.id), -1);
        manager()->reqCandyFlashComplete(c.id);
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 8);
    }
    // A request wrongly made by the loop would need some ticks to go out, so they pass before the
    // count. The one request found is that of the accepted finish.
    tick(3);
    EXPECT_EQ(postedActions("tb_candy_flash_complete").size(), 1u);
}

// The gauge's and the popup's offers stay on show until the answer: a second ask is not charged again.
TEST_F(CommCandyFactoryThread, AFinishNowAskedTwiceBeforeItsAnswerIsChargedAndSentOnce) {
    loadProductions();
    buy(kIdle, kMedium, Manager::SINGLE, 1);
    step(1, 100.0);
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 10, 0);
    // No tick runs between this ask and the next, so the first is surely unanswered when the
    // second comes.
    manager()->reqCandyFlashComplete(kIdle);
    EXPECT_TRUE(manager()->isFinishing(kIdle));
    EXPECT_EQ(manager()->calFlashGemPrice(kIdle), -1) << "nothing left to offer";
    manager()->reqCandyFlashComplete(kIdle);
    // One charge of 2 leaves 8. A second at the same price would leave 6.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 8);
    ASSERT_TRUE(tickUntil([this] { return factory(kIdle)->getState() == Manager::DONE; }));
    tick(3);
    // The answer has to clear the mark. One that stayed set would keep a later production in this
    // factory from being finished.
    EXPECT_FALSE(manager()->isFinishing(kIdle));
    EXPECT_EQ(postedActions("tb_candy_flash_complete").size(), 1u);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 8);
    EXPECT_FALSE(atTitle());
}

// The collect of one factory: an answer that also names a factory still producing leaves its production.
TEST_F(CommCandyFactoryThread, ACollectAnswerEmptiesOnlyTheFactoriesItsRequestCollected) {
    loadProductions();
    // Names both the collected factory and kWorking, for which no collect was asked.
    server.scriptAction("tb_candy_receive", devserver::ScriptedReply::answer(json(
        R"({"result_list": [{"result": true, "client_action_id_list": [200011, 200012]}]})")));
    manager()->reqCandyReceive(kFactory);
    // The collect of kFactory ends normally although the same id list holds a stranger.
    ASSERT_TRUE(tickUntil([] { return !manager()->hasReceivedClientActionID(kFactory); }));
    ASSERT_NE(manager()->getProduceState(kWorking), nullptr);
    manager()->update();
    EXPECT_EQ(factory(kWorking)->getState(), Manager::PRODUCING);
    EXPECT_EQ(factory(kFactory)->getState(), Manager::IDLE);
    EXPECT_TRUE(logged("resCandyReceive: no collect of 200012 is under way; ignored."));
}

// The manager removes the production when it sends the collect, so the second call finds nothing
// left to collect.
TEST_F(CommCandyFactoryThread, ADoneFactoryCollectedTwiceSendsOneCollect) {
    loadProductions();
    manager()->reqCandyReceive(kFactory);
    manager()->reqCandyReceive(kFactory);
    manager()->reqCandyReceive(kWorking);  // still producing
    EXPECT_EQ(manager()->getProduceState(kFactory), nullptr);
    EXPECT_EQ(factory(kFactory)->getState(), Manager::IDLE);
    // True while a collect is under way: set by the request and cleared by its answer. It outlives
    // the production, which is already gone here, and lets the answer be matched to its request.
    EXPECT_TRUE(manager()->hasReceivedClientActionID(kFactory));
    ASSERT_TRUE(tickUntil([] { return !manager()->hasReceivedClientActionID(kFactory); }));
    const std::vector<Json::Value> sent = postedActions("tb_candy_receive");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(SafeJson::getInt64(sent[0]["data"]["candy_receive_list"][0], "client_action_id"), kFactory);
    EXPECT_NE(manager()->getProduceState(kWorking), nullptr);
}

TEST_F(CommCandyFactoryThread, AKeptOrSoldFactoryIsForgottenAndTheCurrentOneIsFoundByItsId) {
    loadProductions();
    manager()->setCurMapObject(factory(kWorking));
    EXPECT_EQ(manager()->getCurMapObject(), factory(kWorking));
    // The manager forgets the production and the product lists first, while the object is still on
    // the map.
    manager()->removeFactory(kWorking);
    EXPECT_EQ(manager()->getProduceState(kWorking), nullptr);
    EXPECT_TRUE(manager()->getProductInfos(kWorking).empty());
    stage->getTownMapLayer()->removeMapObject(factory(kWorking));
    // The current factory is looked up again on the map at each call, so a removed one yields null
    // and not a pointer to a destroyed object.
    EXPECT_EQ(manager()->getCurMapObject(), nullptr);
    manager()->update();  // the other productions go on
    EXPECT_EQ(factory(kFactory)->getState(), Manager::DONE);
}

// One server action and the call that sends it. The call is a plain function pointer, so its
// lambda captures nothing and reaches constants and singletons only. It runs inside the test,
// after the fixture is set up.
struct Refused {
    const char* action;
    void (*send)();
};
// The calls go to Comm and skip the manager, so no row needs a production, a current factory or
// gems. The last argument of the product and make calls chooses between the single and the batch
// action.
const Refused kRefused[] = {
    {"tb_candy_product_get", [] { Comm::instance()->tbCandyFactoryProductGet(kIdle, kFactoryObject, true); }},
    {"tb_candy_product_batch_get", [] { Comm::instance()->tbCandyFactoryProductGet(kIdle, kFactoryObject, false); }},
    {"tb_candy_product_batch_all_factory_get",
     [] {
         Comm::instance()->tbCandyFactoryAllFactoryGet();
         Comm::instance()->tbCandyFactoryProduceGet(0);  // it waits for the next waking action
     }},
    {"tb_candy_make", [] { Comm::instance()->tbCandyFactoryMake(kIdle, kFactoryObject, kSmall, 1, true); }},
    {"tb_candy_make_batch", [] { Comm::instance()->tbCandyFactoryMake(kIdle, kFactoryObject, kSmall, 2, false); }},
    {"tb_candy_flash_complete", [] { Comm::instance()->tbCandyFlashComplete(kWorking, 2); }},
    {"tb_candy_receive", [] { Comm::instance()->tbCandyFactoryReceive(kFactory); }},
    {"tb_candy_produce_get", [] { Comm::instance()->tbCandyFactoryProduceGet(0); }},
};

class CommCandyRefusalThread : public CommCandyFactoryThread, public ::testing::WithParamInterface<Refused> {};

TEST_P(CommCandyRefusalThread, ARefusedCandyAnswerEndsAtTheTitle) {
    server.scriptAction(GetParam().action, devserver::ScriptedReply::refusal("refused"));
    // Makes sure that the title seen below was reached through this refusal.
    ASSERT_FALSE(atTitle());
    GetParam().send();
    ASSERT_TRUE(tickUntil([] { return atTitle(); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:refused"));
}

// Test names may hold letters and digits but should have no underscore, so tb_candy_make becomes
// tbcandymake. The shortened names must stay distinct, or the suite cannot be registered.
INSTANTIATE_TEST_SUITE_P(EveryCandyAction, CommCandyRefusalThread, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<Refused>& info) {
                             std::string name;
                             for (const char* c = info.param.action; *c; ++c) {
                                 if (*c != '_') name += *c;
                             }
                             return name;
                         });

// An empty list is no refusal: a purchase simply ends, whereas the same answer to a finish-now
// restarts, because gems have been paid by then.
TEST_F(CommCandyFactoryThread, AnEmptyAnswerHidesTheWaitLayerAndAppliesNothing) {
    // The handler is called directly here, so no request has put the wait layer up.
    stage->showPacketLoading(true, true);
    Json::Value empty = json(R"({"result_list": []})");
    Comm::instance()->processTbCandyFactoryMake(empty);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_EQ(manager()->getProduceState(kIdle), nullptr);
    EXPECT_FALSE(logged("ERRMSG"));
}

// A production of that factory, as an answered purchase leaves it.
void produceIn(int64_t id) {
    Manager::instance()->insertProduceState(id, 60, kSmall);
    Manager::instance()->resCandyProduce({id}, true);
}

// The last member tells whether the accepted entry took effect. It is read after the restart has
// begun, so it asks the manager and not the stage.
struct RefusedCopy {
    const char* action;
    int64_t factory;  // the id the accepted entry names
    void (*send)();
    bool (*applied)();
};
// Each row prepares the state that its accepted entry would change. A purchase would show its
// noted production, a finish would pull completeTime from 60 s ahead back to the present, and a
// collect would remove the production. The collect goes through Comm because the manager's own
// call removes the production on sending.
const RefusedCopy kRefusedCopies[] = {
    {"tb_candy_make", kIdle,
     [] {
         Manager::instance()->insertProduceState(kIdle, 60, kSmall);
         Comm::instance()->tbCandyFactoryMake(kIdle, kFactoryObject, kSmall, 1, true);
     },
     [] { return Manager::instance()->getProduceState(kIdle) != nullptr; }},
    {"tb_candy_flash_complete", kWorking,
     [] {
         produceIn(kWorking);
         Comm::instance()->tbCandyFlashComplete(kWorking, 2);
     },
     [] { return Manager::instance()->getProduceState(kWorking)->completeTime <= EnvMgr::instance()->getCurrentTime(); }},
    {"tb_candy_receive", kFactory,
     [] {
         produceIn(kFactory);
         Comm::instance()->tbCandyFactoryReceive(kFactory);
     },
     [] { return Manager::instance()->getProduceState(kFactory) == nullptr; }},
};

class CommCandyRefusedCopyThread : public CommCandyFactoryThread, public ::testing::WithParamInterface<RefusedCopy> {};

// Each entry answers one server action: the server refused the copy, so the answer as a whole is refused.
TEST_P(CommCandyRefusedCopyThread, ARefusedCopyAfterTheAcceptedEntryEndsAtTheTitleWithNothingApplied) {
    // The accepted entry stands first, so a handler that applied entries while walking the list
    // would have changed the state before it met the refusal.
    Json::Value answer = json(R"({"result_list": [{"result": true}, {"result": false, "message": "refused copy"}]})");
    answer["result_list"][0]["client_action_id_list"].append(static_cast<Json::Int64>(GetParam().factory));
    server.scriptAction(GetParam().action, devserver::ScriptedReply::answer(answer));
    GetParam().send();
    ASSERT_TRUE(tickUntil([] { return atTitle(); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:refused copy"));
    EXPECT_FALSE(GetParam().applied());
}

INSTANTIATE_TEST_SUITE_P(EveryFactoryAnswer, CommCandyRefusedCopyThread, ::testing::ValuesIn(kRefusedCopies),
                         [](const ::testing::TestParamInfo<RefusedCopy>& info) {
                             std::string name;
                             for (const char* c = info.param.action; *c; ++c) {
                                 if (*c != '_') name += *c;
                             }
                             return name;
                         });

// A dropped duplicate never reaches its handler, so nothing but the time limit on the answer can
// end the wait.
TEST_F(CommCandyFactoryThread, APurchaseWhoseAnswerIsADroppedDuplicateRestartsOnceTheAnswerBoundHasPassed) {
    Comm::Settings settings = Comm::getSettings();
    settings.answerBound = std::chrono::milliseconds(2000);
    Comm::setSettings(settings);
    buy(kIdle, kSmall, Manager::SINGLE, 1);
    // These ticks outlast the 2 s bound, as the loop at the end shows. A wait left running by the
    // answered purchase would be reported here.
    tick(25);
    EXPECT_FALSE(logged("No usable answer")) << "an answered purchase ends its wait";

    server.scriptAction("tb_candy_make", devserver::ScriptedReply::elementError(Comm::kDuplicatedSerialCode));
    // kIdle is occupied by the first purchase. The type is still SINGLE from buy(), so this one
    // goes out as tb_candy_make too, the action that is scripted.
    manager()->setCurMapObject(factory(kWorking));
    manager()->reqCandyProduce(kSmall, 1, 60);
    ASSERT_TRUE(handleUntil([this] { return logged("DUPLICATED_ACTION_SERIAL_IGNORED in tb_candy_make."); }));
    // Dropping the answer ends nothing by itself: the layer stays up and the home stays on show
    // until the bound passes.
    EXPECT_TRUE(stage->isPacketLoadingVisible());
    EXPECT_FALSE(atTitle());
    for (int frame = 0; frame < 25 && !atTitle(); ++frame) tick();
    EXPECT_TRUE(atTitle());
    EXPECT_TRUE(logged("No usable answer to the candy production within 2 s."));
    EXPECT_TRUE(logged("ERRMSG CLIENT:tb_candy_make failure."));
}

// A finish-now whose gems went and whose answer cannot be applied, or never comes, ends in the restart, so
// that the next home shows the server's gems and production.
struct UnappliedFinish {
    const char* label;
    const char* answer;  // null: the answer is dropped as a duplicated serial
};
// The third row is well formed but names kFactory while kIdle was asked for. Only the last row has
// to run into the time limit.
const UnappliedFinish kUnappliedFinishes[] = {
    {"empty", R"({"result_list": []})"},
    {"without ids", R"({"result_list": [{"result": true}]})"},
    {"naming another factory", R"({"result_list": [{"result": true, "client_action_id_list": [200011]}]})"},
    {"missing", nullptr},
};

class CommCandyUnappliedFinishThread : public CommCandyFactoryThread,
                                       public ::testing::WithParamInterface<UnappliedFinish> {};

TEST_P(CommCandyUnappliedFinishThread, EndsInTheRestartWithTheGemsTakenOnce) {
    Comm::Settings settings = Comm::getSettings();
    settings.answerBound = std::chrono::milliseconds(2000);
    Comm::setSettings(settings);
    loadProductions();
    buy(kIdle, kMedium, Manager::SINGLE, 1);
    // After 100 of 300 s the price is 2, so the 10 gems set below become 8.
    step(1, 100.0);
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 10, 0);
    if (GetParam().answer) {
        server.scriptAction("tb_candy_flash_complete", devserver::ScriptedReply::answer(json(GetParam().answer)));
    } else {
        server.scriptAction("tb_candy_flash_complete", devserver::ScriptedReply::elementError(Comm::kDuplicatedSerialCode));
    }
    manager()->reqCandyFlashComplete(kIdle);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 8);
    // The loop stops at the title. Its 40 ticks leave room for the 2 s bound, which only the
    // missing answer uses up.
    for (int frame = 0; frame < 40 && !atTitle(); ++frame) tick();
    ASSERT_TRUE(atTitle());
    // All four cases end with the same client line; the time limit adds its own line just for the
    // missing answer.
    EXPECT_TRUE(logged("ERRMSG CLIENT:processTbCandyFlashComplete failure."));
    if (!GetParam().answer) EXPECT_TRUE(logged("No usable answer to the candy finish-now within 2 s."));
}

INSTANTIATE_TEST_SUITE_P(EveryUnappliedAnswer, CommCandyUnappliedFinishThread, ::testing::ValuesIn(kUnappliedFinishes),
                         [](const ::testing::TestParamInfo<UnappliedFinish>& info) {
                             std::string name;
                             for (const char* c = info.param.label; *c; ++c) {
                                 if (*c != ' ') name += *c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace comm_test
