// The user-data and user-status answers through the real dispatcher and the development server: one
// profile popup per user-data answer, however many of its entries were accepted; refusals restart; the
// status answer reads only its own list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MigrationPopup/MigrationLoginProfle.h"
#include "MigrationPopup/MigrationLoginProfleInfo.h"
#include "devserver/ScriptedReply.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"

namespace comm_test {
namespace {

// Checks how Comm turns user-data and user-status answers into a popup, a restart or nothing. Some
// tests go the whole way, with a request posted to the development server and its answer handled
// by answerAndTick; others pass JSON straight to Comm's process functions to run through many
// shapes quickly. Results are read from the stage's children and, where a restart may have cleared
// the stage, from the engine log.
class MigrationProfileAnswerThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        // The login comes last, after the base set-up and the packaged content, and provides the
        // stage on which the popups appear.
        stage = logInAsDeveloper();
    }
    std::vector<MigrationLoginProfle*> popups() const { return testkit::childrenOf<MigrationLoginProfle>(stage); }
    // Sent for that platform key and its answer handled.
    void askFor(const std::string& userKey) {
        // The wait layer is raised before the request so that a test can see the answer take it
        // down.
        stage->showPacketLoading(false, true);
        // A failed ASSERT returns only from this helper, not from the calling test, whose own
        // checks then still run.
        ASSERT_TRUE(Comm::instance()->getUserInfo(userKey));
        answerAndTick();
    }

    // Not owned here, and not to be relied on after a refusal, since the restart clears the stage.
    CountingStage* stage = nullptr;
};

TEST_F(MigrationProfileAnswerThread, TheServersProfileOpensOnePopupAndTheWaitLayerGoes) {
    askFor("zelo-user-77");
    const std::vector<Json::Value> sent = postedActions("user_data_get");
    ASSERT_EQ(sent.size(), 1u);
    // Compares the whole data object, so an extra field in the request fails as well as a missing
    // one.
    EXPECT_EQ(sent[0]["data"], json(R"({"userdata_list": [{"user_key": "zelo-user-77"}]})"));
    ASSERT_EQ(popups().size(), 1u);
    MigrationLoginProfle* popup = popups().front();
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(testkit::labelText(popup->getUserInfo(), "name"), "Linden Hollow");
    EXPECT_EQ(testkit::labelText(popup->getUserInfo(), "coin"), "1,500,000");
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_TRUE(logged("processGetUserInfo : "));
}

TEST_F(MigrationProfileAnswerThread, TwoAcceptedEntriesStillOpenOnePopupShowingTheSecond) {
    // Replaces the server's usual profile for this action. Both entries are accepted, so opening
    // one popup per entry would give two and fail the size check; the one popup must show the
    // later entry, with 2500 as "2,500".
    server.scriptAction("user_data_get", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": true, "town_name": "Old Town", "coin": 5},
        {"result": true, "town_name": "New Town", "coin": 2500}]})")));
    askFor("zelo-user-77");
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(testkit::labelText(popups().front()->getUserInfo(), "name"), "New Town");
    EXPECT_EQ(testkit::labelText(popups().front()->getUserInfo(), "coin"), "2,500");
}

// A refusal restarts: the cases that restart come last, the stage being cleared by the restart.
TEST_F(MigrationProfileAnswerThread, AnAnswerWithoutAcceptedEntriesOpensNothing) {
    struct Case {
        const char* name;
        const char* answer;
        bool restarts;
    };
    // One refused entry is enough to restart: in the last row the accepted "Old Town" before it
    // leaves no popup either. An empty list is no refusal and passes quietly.
    const std::vector<Case> cases{
        {"an empty list", R"({"result_list": []})", false},
        {"refused", R"({"result_list": [{"result": false, "message": "NO_ACCOUNT"}]})", true},
        {"accepted, then refused", R"({"result_list": [{"result": true, "town_name": "Old Town"},
            {"result": false, "message": "NO_ACCOUNT"}]})",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, because the checks below also expect messages to be absent and
        // would otherwise find those of an earlier row.
        engine::engineLog().clear();
        Json::Value answer = json(c.answer);
        Comm::instance()->processGetUserInfo(answer);
        EXPECT_TRUE(popups().empty());
        // Comparing with the flag checks both directions: the server's message must be logged when
        // the row restarts and must be missing when it does not.
        EXPECT_EQ(logged("ERRMSG SERVER:NO_ACCOUNT"), c.restarts);
        EXPECT_EQ(logged("ERRMSG CLIENT:processGetUserInfo failure."), c.restarts);
    }
}

TEST_F(MigrationProfileAnswerThread, ARefusalFromTheServerRestartsWithItsMessage) {
    server.scriptAction("user_data_get", devserver::ScriptedReply::refusal("NO_ACCOUNT"));
    askFor("zelo-user-77");  // the restart takes the stage with it
    // Asked of the log instead of popups(), because after the restart there is no stage left to
    // search.
    EXPECT_FALSE(logged("MigrationLoginProfle onEnter"));
    EXPECT_TRUE(logged("ERRMSG CLIENT:processGetUserInfo failure."));
    EXPECT_TRUE(logged("ERRMSG SERVER:NO_ACCOUNT"));
}

TEST_F(MigrationProfileAnswerThread, TheStatusAnswerReadsOnlyItsOwnList) {
    struct Case {
        const char* name;
        const char* answer;
        bool restarts;
    };
    // Only elements of a user_status_list array are judged. A refusal under result_list is
    // ignored, and so is one in a user_status_list that is an object; in a real list, a single
    // refused element after an accepted one restarts.
    const std::vector<Case> cases{
        {"accepted statuses", R"({"user_status_list": [{"result": true}, {"result": true}]})", false},
        {"no status list, a refused result", R"({"result_list": [{"result": false, "message": "GONE"}]})", false},
        {"a status list that is no list", R"({"user_status_list": {"result": false, "message": "GONE"}})", false},
        {"a refused status", R"({"user_status_list": [{"result": true}, {"result": false, "message": "GONE"}]})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::engineLog().clear();
        Json::Value answer = json(c.answer);
        Comm::instance()->processGetUserStatus(answer);
        // Expected in every row, so a row without errors is known to have been handled, not
        // skipped.
        EXPECT_TRUE(logged("processGetUserStatus : "));
        EXPECT_EQ(logged("ERRMSG CLIENT:user_status_get failure."), c.restarts);
        EXPECT_EQ(logged("ERRMSG SERVER:GONE"), c.restarts);
    }
}

TEST_F(MigrationProfileAnswerThread, TheServersStatusAnswerIsAcknowledged) {
    ASSERT_TRUE(Comm::instance()->getUserStatus(2001));
    answerAndTick();
    EXPECT_TRUE(logged("processGetUserStatus : "));
    // Looks for the common start of the error lines, which covers the client's and the server's
    // messages alike.
    EXPECT_FALSE(logged("ERRMSG"));
    // The id travels as a number inside a list, even for one user. If nothing was posted, at(0)
    // throws and the test fails instead of reading past the end.
    EXPECT_EQ(postedActions("user_status_get").at(0)["data"], json(R"({"user_list": [2001]})"));
}

}  // namespace
}  // namespace comm_test
