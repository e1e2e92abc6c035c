// Answers to paid actions that cannot be applied after the price went, through their builders, the
// development server and the real dispatcher: each ends as a refused paid action does, in the restart
// with its failure text, so that the next home shows what the server holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Comm/CommResponse.h"
#include "devserver/ScriptedReply.h"
#include "tests/support/CommFixture.h"

namespace comm_test {
namespace {

struct Unapplied {
    const char* label;
    const char* action;
    std::function<void(Comm* client)> send;
    devserver::ScriptedReply reply;
    const char* failure;
    const char* detail;
};

const Unapplied kUnapplied[] = {
    {"ABallOtherThanTheOneBought", "item_make_cost", [](Comm* client) { client->itemMakeCost(503, 1, 0); },
     devserver::ScriptedReply::answer(testkit::json(R"({"result_list": [{"result": true, "item_id": 999}]})")),
     "processItemMakeCost failure.", "no item of the purchase to grant"},
    {"ABallUnknownHere", "item_make_cost", [](Comm* client) { client->itemMakeCost(999, 1, 0); },
     devserver::ScriptedReply::answer(testkit::json(R"({"result_list": [{"result": true, "item_id": 999}]})")),
     "processItemMakeCost failure.", "no item of the purchase to grant"},
    {"NoBallAtAll", "item_make_cost", [](Comm* client) { client->itemMakeCost(503, 1, 0); },
     devserver::ScriptedReply::answer(testkit::json(R"({"result_list": []})")), "processItemMakeCost failure.",
     "no item of the purchase to grant"},
    {"ARefusedSkip", "toy_composite_complete_cost",
     [](Comm* client) { client->toyCompositeCompleteCost(200030, 1700000000, 5); },
     devserver::ScriptedReply::refusal("NOT_ENOUGH_GEM"), "ToyCompositeCompleteCost failure.", "NOT_ENOUGH_GEM"},
    {"ARefusedReceive", "toy_composite_receive_locate",
     [](Comm* client) {
         client->toyCompositeReceive(200030, 0, 1700000000);
         client->flush();
     },
     devserver::ScriptedReply::refusal("NOT_COMPLETE"), "ToyCompositeReceive failure.", "NOT_COMPLETE"},
};

class CommUnappliedAnswersThread : public CommFixture, public ::testing::WithParamInterface<Unapplied> {};

TEST_P(CommUnappliedAnswersThread, EndsInTheRestartWithTheFailureText) {
    const Unapplied& c = GetParam();
    logInWithHud();
    const int storedBalls = InventoryMgr::instance()->getItemCount(503);
    server.scriptAction(c.action, c.reply);
    c.send(Comm::instance());
    const std::string restarted = std::string("ERRMSG CLIENT:") + c.failure;
    ASSERT_TRUE(handleUntil([this, &restarted] { return logged(restarted); }));
    EXPECT_TRUE(logged(std::string("ERRMSG SERVER:") + c.detail));
    EXPECT_EQ(InventoryMgr::instance()->getItemCount(503), storedBalls) << "nothing granted on the device";
}

INSTANTIATE_TEST_SUITE_P(EveryUnappliedAnswer, CommUnappliedAnswersThread, ::testing::ValuesIn(kUnapplied),
                         [](const ::testing::TestParamInfo<Unapplied>& info) { return std::string(info.param.label); });

// The skip's and the receive's answers pass on an object whose "result" is true or that says nothing of
// itself, and fail on one that tests false, a "result" of null and any entry that is no object.
class CommTruthyUnlessRefused : public testkit::GameTest {};

TEST_F(CommTruthyUnlessRefused, ARefusalSaysSoItselfOrTestsFalse) {
    struct Case {
        const char* entry;
        bool accepted;
    };
    const Case cases[] = {
        {R"({"result": true})", true},     {R"({"client_action_id": 200030})", true},
        {R"({"result": false})", false},   {R"({"result": 0, "message": "NO"})", false},
        {R"({})", false},                  {R"(0)", false},
        {R"(null)", false},                {R"({"result": null})", false},
        {R"({"result": null, "client_action_id": 200030})", false},
        {R"(1)", false},                   {R"("done")", false},
        {R"([{"result": true}])", false},  {R"(true)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Json::Value data(Json::objectValue);
        data["result_list"].append(testkit::json(c.entry));
        int stepped = 0;
        const bool walked = CommResponse::walk(CommResponse::Shape::TRUTHY_UNLESS_REFUSED, "probe failure.", data,
                                               [&stepped](Json::Value&) { ++stepped; });
        EXPECT_EQ(walked, c.accepted);
        EXPECT_EQ(stepped, c.accepted ? 1 : 0);
    }
}

}  // namespace
}  // namespace comm_test
