/*
 * Checks the way of one answer element from its arrival to its effect. makeOutput() matches the
 * element's name to a handler, drops a duplicated serial, moves an attachment into the data and
 * queues the result. The handler then walks result_list and either applies the entries or restarts
 * with the server's message. The tests feed elements and data in directly, without a scripted
 * server reply. Queue and log are shared between the cases of a loop, so the loops clear what they
 * read, and the tests of a restart need a stage first.
 */
#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "Comm/CommResponse.h"
#include "Comm/CommResultTable.h"
#include "tests/support/CommFixture.h"

namespace comm_test {
namespace {

class CommDispatchThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        // Called for its effect alone: the singleton exists before the static queue functions are
        // used.
        Comm::instance();
    }
    // Null stands both for an empty queue and for a front entry without a handler, so the test of
    // unmatched names looks at the log as well.
    static _OUTPUT_DATA::Handler frontHandler() {
        const Comm::QueueView view = Comm::viewQueues();
        return view.responses.empty() ? nullptr : view.responses.front().handler;
    }
    // A minimal accepted answer with error code 0 and one true result. Tests overwrite the one
    // field they are about.
    static Json::Value element(const std::string& name) {
        Json::Value value(Json::objectValue);
        value["name"] = name;
        value["error_code"] = 0;
        value["data"]["result_list"].append(json(R"({"result": true})"));
        return value;
    }
};

struct NameCase {
    const char* name;
    _OUTPUT_DATA::Handler handler;  // null: logged as unmatched
};

// Two names may share a handler, as both home requests do. A capital letter or a trailing space is
// enough to miss.
TEST_F(CommDispatchThread, ElementNameChoosesTheHandlerByExactText) {
    const NameCase cases[] = {
        {"login", &Comm::processLogin},
        {"login_gamepot_guest", &Comm::processLoginGuest},
        {"user_home_get", &Comm::processGetUserHome},
        {"user_home_first_get", &Comm::processGetUserHome},
        {"tb_deco_object_move", &Comm::processTbObjectDecoMove},
        {"tb_tutorial_object_make", &Comm::processTbTutorialObjectMake},
        {"verify_auth", &Comm::processPennantVerifyAuth},
        {"Tb_object_move", nullptr},
        {"tb_object_move ", nullptr},
        {"", nullptr},
    };
    for (const NameCase& c : cases) {
        // frontHandler() reads the front of the queue, so the entry of the previous name has to go
        // first.
        Comm::cleanQ();
        Comm::makeOutput(element(c.name));
        EXPECT_TRUE(frontHandler() == c.handler) << "'" << c.name << "'";
        if (!c.handler) {
            // The quotes in the logged text make the trailing space and the empty name visible.
            EXPECT_TRUE(logged(std::string("Unknown packet delivered - '") + c.name + "'.")) << c.name;
        }
    }
}

// The code is JSON text, so that a row can choose the type as well as the value.
struct ElementCodeCase {
    const char* code;
    bool queued;
};

TEST_F(CommDispatchThread, OnlyTheIntegerDuplicatedSerialCodeDropsAnElement) {
    // Only the first row is dropped. The same digits as a string and a fraction that would
    // truncate to the same integer both pass.
    const ElementCodeCase cases[] = {
        {"150001", false}, {"\"150001\"", true}, {"150001.5", true}, {"0", true}, {"null", true},
    };
    for (const ElementCodeCase& c : cases) {
        SCOPED_TRACE(c.code);
        engine::engineLog().clear();
        Comm::cleanQ();
        Json::Value value = element("tb_object_move");
        // Wrapped into an object for parsing and taken out again, which keeps the type: "150001"
        // in quotes stays a string.
        value["error_code"] = json((std::string(R"({"code": )") + c.code + "}").c_str())["code"];
        EXPECT_EQ(Comm::makeOutput(value), c.queued);
        EXPECT_EQ(Comm::getResponseQueueSize(), c.queued ? 1u : 0u);
        EXPECT_EQ(logged("DUPLICATED_ACTION_SERIAL_IGNORED in tb_object_move."), !c.queued);
    }
}

TEST_F(CommDispatchThread, OnlyANonEmptyAttachmentReachesTheData) {
    const char* empties[] = {"null", "[]", "{}"};
    for (const char* empty : empties) {
        Json::Value value = element("tb_object_move");
        value["attachment"] = json(empty);
        Comm::makeOutput(value);
        EXPECT_FALSE(responseData(0).isMember("attachment")) << empty;
        Comm::cleanQ();
    }
    Json::Value value = element("tb_object_move");
    // Without any data of its own the element still delivers its attachment, since the data is
    // made for it.
    value.removeMember("data");
    value["attachment"] = json(R"([{"attachClientActionId": 5}])");
    Comm::makeOutput(value);
    EXPECT_EQ(CommResponse::attachedValue(responseData(0), "attachClientActionId"), 5);
    // Null data gives 0, so callers need no check before they ask for an attached value.
    EXPECT_EQ(CommResponse::attachedValue(Json::Value(), "attachClientActionId"), 0);
}

// The stage and the two ticks give a queued handler its chance to run; its own log line would show
// that it did.
TEST_F(CommDispatchThread, CleanQueueRunsNoHandlerQueuedBefore) {
    makeStage();
    Comm::makeOutput(element("tb_object_open"));
    Comm::cleanQ();
    tick(2);
    EXPECT_FALSE(logged("processTbObjectOpen : "));
}

// Adds nothing to the fixture; it gives the tests of the handlers a suite name of their own.
class CommResponseThread : public CommDispatchThread {};

TEST_F(CommResponseThread, RefusalStopsTheWalkAndRestartsWithItsMessage) {
    makeStage();
    Json::Value data = json(R"({"result_list": [{"result": true}, {"result": false, "message": "no such object"},
                                                 {"result": true}]})");
    Comm::instance()->processTbObjectOpen(data);
    // One success line for two accepted entries: the third entry was not visited after the refusal
    // of the second.
    EXPECT_EQ(loggedCount("TbObjectOpen success."), 1);
    EXPECT_TRUE(logged("ERRMSG CLIENT:TbObjectOpen failure."));
    EXPECT_TRUE(logged("ERRMSG SERVER:no such object"));
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), 1);
}

// The server text is compared only in rows that restart.
struct WalkCase {
    const char* data;
    bool restarts;
    const char* serverText;
};

TEST_F(CommResponseThread, WhatCountsAsARefusal) {
    // A result that is absent, false or null refuses, and so does a result_list that is missing or
    // no array. An empty list passes, as do 1, a string and a filled array in place of true.
    const WalkCase cases[] = {
        {R"({"result_list": [{"message": "x"}]})", true, "ERRMSG SERVER:x"},
        {R"({"result_list": [{"result": false}]})", true, "ERRMSG SERVER:"},
        {R"({"result_list": [{"result": null}]})", true, "ERRMSG SERVER:"},
        {R"({"other": 1})", true, "ERRMSG SERVER:result_list missing"},
        {R"({"result_list": {"result": true}})", true, "ERRMSG SERVER:result_list missing"},
        {"null", true, "ERRMSG SERVER:result_list missing"},
        {R"({"result_list": []})", false, ""},
        {R"({"result_list": [{"result": 1}, {"result": "yes"}, {"result": [0]}]})", false, ""},
    };
    for (const WalkCase& c : cases) {
        engine::engineLog().clear();
        // A restart uses up the stage, so each row gets its own, and the steps at the end let a
        // restart run its course first.
        makeStage();
        Json::Value data = json(c.data);
        Comm::instance()->processTbObjectMove(data);
        EXPECT_EQ(logged("ERRMSG CLIENT:TbObjectMove failure."), c.restarts) << c.data;
        if (c.restarts) {
            EXPECT_TRUE(logged(c.serverText)) << c.data;
        }
        step(2);
    }
}

TEST_F(CommResponseThread, RefusalWithoutAStageIsLoggedAndChangesNothing) {
    Json::Value data = json(R"({"result_list": [{"result": false, "message": "m"}]})");
    // The 7 is a marker that has to survive: with no stage to restart, the login must stay as it
    // is.
    EnvMgr::instance()->setLoginId(7);
    Comm::instance()->processTbObjectSell(data);
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
    EXPECT_TRUE(logged("TbObjectSell failure. (m) with no stage to restart"));
    EXPECT_EQ(EnvMgr::instance()->getLoginId(), 7);
}

// Here steps counts the calls for single entries, and closing tells whether the final callback
// ran.
struct ShapeCase {
    CommResponse::Shape shape;
    const char* list;
    int steps;
    bool closing;
    bool restarts;
};

TEST_F(CommResponseThread, WalkShapesVisitCloseAndRefuseAsTheirShapeSays) {
    using Shape = CommResponse::Shape;
    // STANDARD closes even an empty list, while FIRST_ONLY and LAST_RESULT do not. FIRST_ONLY
    // ignores the refusal in its second entry but restarts on one in its first. TOLERANT logs a
    // refused entry, skips it and goes on, which gives 1 step for two entries. UNCHECKED steps on
    // both, even on an entry without a result.
    const ShapeCase cases[] = {
        {Shape::STANDARD, "[]", 0, true, false},
        {Shape::STANDARD, R"([{"result": true}, {"result": true}])", 2, true, false},
        {Shape::FIRST_ONLY, R"([{"result": true}, {"result": false}])", 1, true, false},
        {Shape::FIRST_ONLY, "[]", 0, false, false},
        {Shape::FIRST_ONLY, R"([{"result": false}])", 0, false, true},
        {Shape::LAST_RESULT, "[]", 0, false, false},
        {Shape::LAST_RESULT, R"([{"result": true}])", 1, true, false},
        {Shape::TOLERANT, R"([{"result": false}, {"result": true}])", 1, true, false},
        {Shape::UNCHECKED, R"([{"result": false}, {}])", 2, true, false},
    };
    for (const ShapeCase& c : cases) {
        engine::engineLog().clear();
        makeStage();
        Json::Value data(Json::objectValue);
        data["result_list"] = json(c.list);
        int steps = 0;
        bool closed = false;
        CommResponse::walk(c.shape, "shape failure.", data, [&steps](Json::Value&) { ++steps; },
                           [&closed] { closed = true; }, "tolerated refusal.");
        EXPECT_EQ(steps, c.steps) << c.list;
        EXPECT_EQ(closed, c.closing) << c.list;
        EXPECT_EQ(logged("ERRMSG CLIENT:shape failure."), c.restarts) << c.list;
        if (c.shape == Shape::TOLERANT) {
            EXPECT_TRUE(logged("Assert failed: tolerated refusal."));
        }
        step(2);
    }
}

// Every row takes its answers, and a name belongs to one place only: one row, or one feature's list of
// names sent without a handler yet.
TEST(CommResultTable, EveryRowHasAHandlerAndEveryNameOnePlace) {
    // Keyed by std::string, so equal names from different tables meet in one entry; char pointers
    // would be compared by address.
    std::map<std::string, int> places;
    for (const CommFeatureTable* feature : CommResultTable::features()) {
        for (const CommResultRow& row : feature->rows) {
            SCOPED_TRACE(row.name);
            EXPECT_NE(row.handler, nullptr);
            // Looks the name up again: if two rows shared a name with different handlers, one of
            // them would fail here already.
            EXPECT_TRUE(CommResultTable::handlerFor(row.name) == row.handler);
            ++places[row.name];
        }
        for (const char* name : feature->unanswered) {
            EXPECT_EQ(CommResultTable::handlerFor(name), nullptr) << name;
            ++places[name];
        }
    }
    for (const auto& [name, count] : places) EXPECT_EQ(count, 1) << name;
}

}  // namespace
}  // namespace comm_test
