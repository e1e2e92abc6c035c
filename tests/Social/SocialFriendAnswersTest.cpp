// The friends popup's lists and the friend requests through the real dispatcher and the development
// server: the fixtures' lists read with the guide town first, and the refusals of a request or an
// acceptance told to the player or restarting once, recording nothing either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Social/SocialListPopupUI.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "devserver/ScriptedReply.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"

namespace {

// Each test starts logged in with packaged content, and the two pointers belong to that run of the
// game: after a relaunch they have to be fetched again before any further use, which
// freshStageAndStore does.
class SocialFriendAnswersThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        stage = logInAsDeveloper();
        social = SocialMgr::instance();
    }

    // The friends popup open on its friends tab, whose list it asks for.
    void openPopup() {
        // A failed assertion here leaves only this helper, not the calling test. The final check
        // on the size proves that the popup's own request for the friends was answered, so a
        // caller starts with the four fixture users already in the store.
        SocialListPopupUI* popup = SocialListPopupUI::createByCCB();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(stage->addScreen(popup, ZLayer::kPopup, StageTag::kSocialList));
        popup->open();
        answerAndTick();
        ASSERT_EQ(SocialMgr::instance()->getFriendListSize(), 4u);
    }

    // The game after the restart, logged in again, before the next case.
    void freshStageAndStore() {
        // The order matters: the relaunch comes first, then the content, then the login that
        // yields the new stage, and only then the store. A case that ends here leaves neither its
        // message box nor its pending user to the next one.
        relaunch();
        packagedContent();
        stage = logInAsDeveloper();
        social = SocialMgr::instance();
    }

    // The texts of the message boxes over the stage.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (MsgBox* box : testkit::childrenOf<MsgBox>(StageTown::instance())) texts.push_back(box->getMessage());
        return texts;
    }

    comm_test::CountingStage* stage = nullptr;
    SocialMgr* social = nullptr;
};

// The lists are requested straight through Comm, one kind after the other, and the unseen counts
// are followed on the way: 2 requests after the friend list, 0 after the wait list, and the flag
// down only when the visitors have been fetched as well.
TEST_F(SocialFriendAnswersThread, TheServersListsFillTheStoreWithTheGuideTownFirst) {
    // The wait layer is put up by hand, so that finding it gone after the answer shows that the
    // answer itself took it down.
    stage->showPacketLoading(false, true);
    ASSERT_TRUE(Comm::instance()->friendListGet());
    answerAndTick();
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    std::vector<int64_t> ids;
    for (const FriendInfo& info : social->getFriendList()) ids.push_back(info.userId);
    // The comparison covers order as well as content: user 100, the guide town, has to stand
    // before the three friends.
    EXPECT_EQ(ids, (std::vector<int64_t>{100, 2001, 2002, 2003}));
    EXPECT_EQ(social->getNewSuggestedCount(), 2);
    EXPECT_TRUE(social->getNewFlag());
    const FriendInfo* mira = social->getFriendInfoAtUserId(2001);
    ASSERT_NE(mira, nullptr);
    EXPECT_EQ(mira->nickname, "Mira");
    // The stored portrait address is absolute, with the server's base in front of the path.
    EXPECT_EQ(mira->imageUrl, server.baseUrl() + "/cdn/portrait_2001.png");
    EXPECT_TRUE(mira->bookmarked);
    EXPECT_EQ(mira->status, FriendInfo::FRIEND);
    EXPECT_GT(mira->lastLoginTime, 0);
    EXPECT_TRUE(logged("processFriendListGet : "));
    EXPECT_FALSE(logged("key-2001")) << "other users' keys stay out of the logs";

    ASSERT_TRUE(Comm::instance()->friendWaitListGet());
    answerAndTick();
    EXPECT_EQ(social->getSuggestedFriendListSize(), 2u);
    EXPECT_EQ(social->getSuggestedFriendInfoAtIndex(0)->status, FriendInfo::WAIT);
    // Fetching the wait list counts as seeing the requests, so the 2 brought by the friend list
    // drops to 0.
    EXPECT_EQ(social->getNewSuggestedCount(), 0);
    ASSERT_TRUE(Comm::instance()->friendSearch("ab"));
    answerAndTick();
    ASSERT_EQ(social->getRecommendFriendSearchListSize(), 1u);
    EXPECT_EQ(social->getRecommendFriendSearchInfoAtIndex(0)->nickname, "Abby");
    ASSERT_TRUE(Comm::instance()->friendRecommendListGet());
    ASSERT_TRUE(Comm::instance()->visitorListGet());
    answerAndTick(2);
    EXPECT_EQ(social->getRecommendFriendListSize(), 2u);
    EXPECT_EQ(social->getVisitorListSize(), 2u);
    EXPECT_FALSE(social->getNewFlag()) << "the requests and the visitor seen";
    // User 2004 is in both the recommended list and the visitor list. Comparing the pointers, not
    // the ids, shows which of the two entries the lookup returns.
    EXPECT_EQ(social->getFriendInfoAtUserId(2004), social->getRecommendFriendInfoAtIndex(0))
        << "a visitor listed as recommended first";
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

TEST_F(SocialFriendAnswersThread, AnAcceptedRequestMarksThePendingUser) {
    // The popup has to be open, because the answer to a request changes the list entries only
    // while it is on the stage; with it closed only the pending user would be cleared.
    openPopup();
    // The search puts user 2006 at index 0 of the search results, which is the entry whose status
    // is read after the request.
    ASSERT_TRUE(Comm::instance()->friendSearch("ab"));
    answerAndTick();
    social->reqFriendApply(2006);
    EXPECT_TRUE(stage->isPacketLoadingVisible());
    answerAndTick();
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_EQ(social->getRecommendFriendSearchInfoAtIndex(0)->status, FriendInfo::APPLY);
    // The answer names no user to the store: it works on the pending one and then resets it to 0.
    EXPECT_EQ(social->getPendingUserId(), 0);
    const std::vector<Json::Value> posted = postedActions("friend_apply");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]["data"]["list"][0].asInt64(), 2006);
}

TEST_F(SocialFriendAnswersThread, ARefusedRequestOrAcceptanceRecordsNothingAndRestartsOnlyForAnUnknownCode) {
    // The same code means different things for the two actions. 72004 is told to the player for a
    // request but restarts for an acceptance, 72005 does the reverse, 72003 is told for both and
    // 70001 restarts for both.
    const struct {
        const char* action;
        int code;
        const char* toldKey;  // null: one restart
    } cases[] = {
        {"friend_apply", 72003, "CANNOT_ACCEPT_FRIEND_POPUP_TEXT"},
        {"friend_apply", 72004, "CANNOT_SEND_FRIEND_REQUEST_POPUP_TEXT"},
        {"friend_apply", 72005, nullptr},
        {"friend_apply", 70001, nullptr},
        {"friend_accept", 72003, "CANNOT_ACCEPT_FRIEND_POPUP_TEXT"},
        {"friend_accept", 72005, "CANNOT_ACCEPT_FRIEND_POPUP_TEXT_02"},
        {"friend_accept", 72004, nullptr},
        {"friend_accept", 70001, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.code));
        const bool apply = std::string(c.action) == "friend_apply";
        const std::string restart = std::string("ERRMSG CLIENT:") + c.action + " failure.";
        // The restart line names the action but not the code, so 72005 and 70001 of friend_apply
        // write the same text. Taking the difference counts the restart of this case alone.
        const int restartsBefore = loggedCount(restart);
        // A refusal first, then an acceptance the walk must not reach.
        server.scriptAction(c.action, devserver::ScriptedReply::answer(json(
            R"({"result_list": [{"result": false, "error_code": )" + std::to_string(c.code) +
            R"(, "message": "refused"}, {"result": true}]})")));
        // No list is loaded and no popup is open here, so the pending user is the only trace the
        // request leaves in the store, and it is what the check below reads.
        if (apply) {
            social->reqFriendApply(2006);
        } else {
            social->reqFriendAccept(2007);
        }
        answerAndTick();
        // The answer operation clears the pending user: it kept it, so nothing was recorded.
        EXPECT_EQ(social->getPendingUserId(), apply ? 2006 : 2007);
        EXPECT_EQ(loggedCount(restart) - restartsBefore, c.toldKey ? 0 : 1);
        if (c.toldKey) {
            // Comparing whole vectors demands exactly one box with exactly this text; a second box
            // over the stage would fail the case too.
            const std::vector<std::string> shown = messages();
            EXPECT_EQ(shown, std::vector<std::string>{STR::getUIText(c.toldKey)});
        }
        freshStageAndStore();
    }
}

// These eight actions have no refusal of their own to tell the player, so one scripted answer
// serves them all. Its three elements catch a walk that goes on: the second refusal would log a
// second restart, and the accepted third would store user 2001.
TEST_F(SocialFriendAnswersThread, AnyOtherRefusalRestartsOnceAndTheWalkEnds) {
    for (const char* action : {"friend_list_get", "friend_wait_list_get", "friend_recommend_list_get", "visitor_list_get",
                               "friend_search", "friend_reject", "friend_bookmark_add", "friend_bookmark_remove"}) {
        SCOPED_TRACE(action);
        // Each action occurs once in the loop and its name is part of the text, so the plain count
        // can be compared with 1 and needs no earlier reading.
        const std::string restart = std::string("ERRMSG CLIENT:") + action + " failure.";
        server.scriptAction(action, devserver::ScriptedReply::answer(json(
            R"({"result_list": [{"result": false, "message": "refused"}, {"result": false, "message": "again"},
                                {"result": true, "list": [{"user_id": 2001}]}]})")));
        const std::string name = action;
        Comm* client = Comm::instance();
        // The fetches and the search go straight to Comm, while the rejection and the two bookmark
        // changes go through the store, which also has to remember the pending user for them.
        if (name == "friend_list_get") client->friendListGet();
        if (name == "friend_wait_list_get") client->friendWaitListGet();
        if (name == "friend_recommend_list_get") client->friendRecommendListGet();
        if (name == "visitor_list_get") client->visitorListGet();
        if (name == "friend_search") client->friendSearch("ab");
        if (name == "friend_reject") social->reqFriendReject(2001);
        if (name == "friend_bookmark_add") social->reqFriendBookmarkAdd(2001);
        if (name == "friend_bookmark_remove") social->reqFriendBookmarkRemove(2001);
        answerAndTick();
        EXPECT_EQ(loggedCount(restart), 1);
        EXPECT_TRUE(logged("ERRMSG SERVER:refused"));
        // The lookup covers all the lists, so one null answer is enough whichever list the action
        // would have filled.
        EXPECT_EQ(social->getFriendInfoAtUserId(2001), nullptr) << "nothing after the refusal is read";
        freshStageAndStore();
    }
}

}  // namespace
