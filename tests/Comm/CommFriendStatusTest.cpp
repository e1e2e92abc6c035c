// The friend state of a visited town: the HUD asks the development server when it builds, and the answer
// sets the friend and bookmark buttons through the real dispatcher.
#include <gtest/gtest.h>

#include "Hud/StageTownHud.h"
#include "Util/CommonUtil.h"
#include "devserver/ScriptedReply.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/Hud/DrawnNode.h"

namespace {

// Each test builds the HUD of a town whose owner is not the logged-in player, lets the development
// server answer the friend_status_get that the build posts, and reads which nodes are drawn. The
// fixture logs in first and then switches the user id to this neighbour. A test scripts its answer
// before initUI and looks at the buttons after answerAndTick.
constexpr long kNeighbour = 2002;

class CommFriendStatusThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        TutorialMgr::instance()->setOpeningCompleted(true);
        stage = logInAsDeveloper();
        // The login id stays the developer's, so the two ids differ and the town counts as
        // visited; setting them equal again, as a test below does, is being at home.
        EnvMgr::instance()->setUserId(kNeighbour);
    }

    bool shown(const char* name) const { return hud_test::drawnUnder(stage->getHud(), name); }

    static Json::Value status(long friendId, const char* relation, bool bookmark) {
        Json::Value element;
        element["result"] = true;
        element["friend_id"] = static_cast<Json::Int64>(friendId);
        element["status"] = relation;
        element["is_bookmark"] = bookmark;
        Json::Value data;
        data["result_list"].append(element);
        return data;
    }

    comm_test::CountingStage* stage = nullptr;
};

TEST_F(CommFriendStatusThread, TheVisitedOwnersRelationSetsTheFriendButtons) {
    struct Case {
        const char* relation;
        bool bookmark;
        bool friendGroup, bookmarkCancel, addEnabled, sentIcon;
    };
    // FRIEND shows the friend group, where the bookmark flag picks one of two buttons. The other
    // relations show the request group, where only APPLY disables the add button and shows the
    // icon. The columns of the group that stays hidden are not compared.
    for (const Case& c : {Case{"FRIEND", true, true, true, true, false}, Case{"FRIEND", false, true, false, true, false},
                          Case{"APPLY", false, false, false, false, true}, Case{"WAIT", false, false, false, true, false},
                          Case{"STRANGER", false, false, false, true, false}}) {
        SCOPED_TRACE(std::string(c.relation) + (c.bookmark ? " bookmarked" : ""));
        // Without this, at(0) below would still find the first round's request.
        server.clearRequests();
        server.scriptAction("friend_status_get", devserver::ScriptedReply::answer(status(kNeighbour, c.relation, c.bookmark)));
        stage->initUI();
        answerAndTick();
        const Json::Value posted = bodiesTo("/api/actions").at(0)["actions"][0];
        EXPECT_EQ(posted["name"].asString(), "friend_status_get");
        EXPECT_EQ(posted["data"]["list"][0].asInt64(), kNeighbour);

        EXPECT_EQ(shown("node_other_friend"), c.friendGroup);
        EXPECT_EQ(shown("node_other_request"), !c.friendGroup);
        if (c.friendGroup) {
            EXPECT_EQ(shown("btn_bookmark_cancel"), c.bookmarkCancel);
            EXPECT_EQ(shown("btn_bookmark"), !c.bookmarkCancel);
        } else {
            auto* add = dynamic_cast<engine::MenuItem*>(CommonUtil::findNodeByNameRecursive(stage->getHud(), "btn_add_friend"));
            ASSERT_NE(add, nullptr);
            EXPECT_EQ(add->isEnabled(), c.addEnabled);
            EXPECT_EQ(shown("sp_complete_friend_icon"), c.sentIcon);
        }
    }
}

TEST_F(CommFriendStatusThread, AnAnswerAboutAnotherTownOrAtHomeChangesNothing) {
    // The answer names 3003 while 2002 is being visited, so neither group may appear.
    server.scriptAction("friend_status_get", devserver::ScriptedReply::answer(status(3003, "FRIEND", true)));
    stage->initUI();
    answerAndTick();
    EXPECT_FALSE(shown("node_other_friend"));
    EXPECT_FALSE(shown("node_other_request"));

    server.scriptAction("friend_status_get", devserver::ScriptedReply::answer(status(kNeighbour, "FRIEND", true)));
    stage->initUI();
    // The player goes home between the request and its answer: the answer's id matched when asked
    // for, but no longer does on arrival.
    EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
    answerAndTick();
    EXPECT_FALSE(shown("node_other_friend"));
    EXPECT_FALSE(shown("node_other_request"));
}

TEST_F(CommFriendStatusThread, ARefusalRestartsWithItsReason) {
    server.scriptAction("friend_status_get", devserver::ScriptedReply::refusal("no such user"));
    stage->initUI();
    answerAndTick();
    EXPECT_TRUE(logged("friend_status_get failure."));
    EXPECT_TRUE(logged("no such user"));
}

}  // namespace
