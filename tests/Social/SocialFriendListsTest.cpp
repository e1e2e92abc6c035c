// The friend side of the social store: the five lists read from answer elements, the guide town first,
// the unseen counts and the new flag, the lookups, the removals and the friend-request changes of the
// lists; and the requests each sent with the wait layer and answered for the pending user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Frame/EnvMgr.h"
#include "Social/SocialListPopupUI.h"
#include "Social/SocialMgr.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

using testkit::json;

// {"result": true, "list": [users of the ids]} with the extra members given.
Json::Value element(const std::vector<int64_t>& ids, const std::string& extra = "") {
    // The extra text is raw JSON members without a comma at either end. For the id 2001 and the
    // extra "new_wait_count": 2 the result is {"result": true, "new_wait_count": 2, "list":
    // [{"user_id": 2001, "nickname": "user0", "status": "FRIEND"}]}. Nicknames follow the
    // position, not the id, and the status is FRIEND for everyone, so a test that needs another
    // status writes its own JSON.
    std::string text = R"({"result": true)" + (extra.empty() ? "" : ", " + extra) + R"(, "list": [)";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i) text += ", ";
        text += R"({"user_id": )" + std::to_string(ids[i]) + R"(, "nickname": "user)" + std::to_string(i) +
                R"(", "status": "FRIEND"})";
    }
    return json(text + "]}");
}

// Keeps order and duplicates, so a comparison with its result checks both.
std::vector<int64_t> idsOf(const std::vector<FriendInfo>& list) {
    std::vector<int64_t> ids;
    for (const FriendInfo& info : list) ids.push_back(info.userId);
    return ids;
}

// These tests drive the store directly: answer elements go in through the setters and the lists
// are read back, with no server, popup or town involved.
class SocialFriendLists : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        social = SocialMgr::instance();
    }

    SocialMgr* social = nullptr;
};

// Only the first entry of the guide town is moved. In the case "twice", 2001, 100, 2003, 100
// becomes 100, 2001, 2003, 100: the second 100 keeps its place among the others, and nobody is
// dropped as a duplicate.
TEST_F(SocialFriendLists, TheFirstGuideTownMovesToTheFrontAndTheRestKeepTheirOrder) {
    const struct {
        const char* label;
        std::vector<int64_t> sent, shown;
    } cases[] = {
        {"third", {2001, 2002, 100, 2004, 2005}, {100, 2001, 2002, 2004, 2005}},
        {"last", {2001, 2002, 100}, {100, 2001, 2002}},
        {"first already", {100, 2001, 2002}, {100, 2001, 2002}},
        {"twice", {2001, 100, 2003, 100}, {100, 2001, 2003, 100}},
        {"none", {2001, 2002}, {2001, 2002}},
        {"alone", {100}, {100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one store, so the size check also shows that each call replaces the list
        // left by the case before.
        social->setFriendList(element(c.sent));
        EXPECT_EQ(idsOf(social->getFriendList()), c.shown);
        EXPECT_EQ(social->getFriendListSize(), c.shown.size());
    }
    // The list of the last case, the guide town alone, is still in the store here.
    ASSERT_NE(social->getFriendInfoAtIndex(0), nullptr);
    EXPECT_TRUE(social->getFriendInfoAtIndex(0)->isGuideTown());
}

TEST_F(SocialFriendLists, TheFriendListBringsTheUnseenCountsAndAnEmptyElementKeepsThem) {
    const struct {
        // Raw members for the element. A count that is not a number reads as 0, while -1 is stored
        // as it came; neither raises the flag, which needs a count above zero.
        const char* counts;
        int requests, visitors;
        bool flag;
    } cases[] = {
        {R"("new_wait_count": 2, "new_visitor_count": 0)", 2, 0, true},
        {R"("new_wait_count": 0, "new_visitor_count": 3)", 0, 3, true},
        {R"("new_wait_count": 0, "new_visitor_count": 0)", 0, 0, false},
        {R"("new_wait_count": "x", "new_visitor_count": -1)", 0, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counts);
        // The flag starts at the opposite of the expected value, so the setter has to write it in
        // both directions and cannot pass by leaving it alone.
        social->setNewFlag(!c.flag);
        social->setFriendList(element({2001}, c.counts));
        EXPECT_EQ(social->getNewSuggestedCount(), c.requests);
        EXPECT_EQ(social->getNewVisitorCount(), c.visitors);
        EXPECT_EQ(social->getNewFlag(), c.flag);
    }

    // Known counts of 2 and 1 with a raised flag, so that the empty answers below have something
    // to keep.
    social->setFriendList(element({2001, 2002}, R"("new_wait_count": 2, "new_visitor_count": 1)"));
    // An empty object and a null are treated alike: the users go, but the counts and the flag stay
    // as the last real answer left them.
    for (const char* empty : {"{}", "null"}) {
        SCOPED_TRACE(empty);
        social->setFriendList(json(empty));
        EXPECT_EQ(social->getFriendListSize(), 0u);
        EXPECT_EQ(social->getNewSuggestedCount(), 2);
        EXPECT_EQ(social->getNewVisitorCount(), 1);
        EXPECT_TRUE(social->getNewFlag());
    }
    EXPECT_TRUE(engineLogContains("FriendList data is Empty..."));
}

TEST_F(SocialFriendLists, FetchingTheRequestsOrTheVisitorsMarksThemSeen) {
    // With 2 requests and 1 visitor unseen, each fetch clears its own count only. The flag follows
    // both: it stays up at 0 and 1 and falls at 0 and 0.
    social->setFriendList(element({2001}, R"("new_wait_count": 2, "new_visitor_count": 1)"));
    social->setSuggestedFriendList(element({2007, 2008}));
    EXPECT_EQ(social->getNewSuggestedCount(), 0);
    EXPECT_TRUE(social->getNewFlag()) << "a visitor still waits";
    social->setVisitorList(element({2001}));
    EXPECT_EQ(social->getNewVisitorCount(), 0);
    EXPECT_FALSE(social->getNewFlag());

    // The counts are brought back to 2 and 1, since the fetches above cleared them and an empty
    // answer could not be told from a real one at 0.
    social->setFriendList(element({2001}, R"("new_wait_count": 2, "new_visitor_count": 1)"));
    social->setSuggestedFriendList(json("{}"));
    social->setVisitorList(json("null"));
    EXPECT_EQ(social->getSuggestedFriendListSize(), 0u);
    EXPECT_EQ(social->getVisitorListSize(), 0u);
    EXPECT_EQ(social->getNewSuggestedCount(), 2) << "an empty answer marks nothing seen";
    EXPECT_EQ(social->getNewVisitorCount(), 1);
    EXPECT_TRUE(engineLogContains("WaitFriendList data is Empty..."));
    EXPECT_TRUE(engineLogContains("VisitorList data is Empty..."));
}

TEST_F(SocialFriendLists, EachListIsReplacedWholeAndMalformedUsersReadAsDefaults) {
    social->setRecommendFriendList(element({2004, 2005}));
    // The second call leaves 2006 alone in the list: a set replaces the users and does not append
    // to them.
    social->setRecommendFriendList(element({2006}));
    EXPECT_EQ(idsOf(social->getRecommendFriendList()), std::vector<int64_t>{2006});
    // The first user has an id that is text and a level that is an array; the second is a bare
    // number, not an object. Both still take a place in the list with 0 in the unreadable fields,
    // so the size is 2 and later entries would keep their index.
    social->setRecommendFriendSearchList(json(R"({"result": true, "list": [{"user_id": "abc", "level": []}, 7]})"));
    ASSERT_EQ(social->getRecommendFriendSearchListSize(), 2u);
    EXPECT_EQ(social->getRecommendFriendSearchInfoAtIndex(0)->userId, 0);
    EXPECT_EQ(social->getRecommendFriendSearchInfoAtIndex(1)->level, 0);
    // Here the element is not empty but its list is a text, which reads as no users and still
    // replaces the two from before.
    social->setRecommendFriendSearchList(json(R"({"result": true, "list": "none"})"));
    EXPECT_EQ(social->getRecommendFriendSearchListSize(), 0u);
    social->setRecommendFriendList(json("{}"));
    EXPECT_EQ(social->getRecommendFriendListSize(), 0u);
    EXPECT_TRUE(engineLogContains("RecommendFriendList data is Empty..."));
}

TEST_F(SocialFriendLists, LookupsByIndexStopAtTheEndAndByUserIdFollowTheListOrder) {
    // The lists overlap on purpose: 2009 is both recommended and a search result, 2004 both
    // recommended and a visitor. The other ids stand in one list each.
    social->setFriendList(element({2001}));
    social->setRecommendFriendList(element({2004, 2009}));
    social->setRecommendFriendSearchList(element({2006, 2009}));
    social->setSuggestedFriendList(element({2007}));
    social->setVisitorList(element({2004, 2010}));

    // Each index equals the size of its list, the first one past the end, so an off-by-one in the
    // bound would show here.
    EXPECT_EQ(social->getFriendInfoAtIndex(1), nullptr);
    EXPECT_EQ(social->getRecommendFriendInfoAtIndex(2), nullptr);
    EXPECT_EQ(social->getRecommendFriendSearchInfoAtIndex(2), nullptr);
    EXPECT_EQ(social->getSuggestedFriendInfoAtIndex(1), nullptr);
    EXPECT_EQ(social->getVisitorInfoAtIndex(2), nullptr);
    EXPECT_EQ(social->getVisitorInfoAtIndex(1)->userId, 2010);

    const struct {
        int64_t id;
        // Points into the store's own lists, so the comparison tells which list answered and not
        // merely which id. The pointers hold only as long as no list is set again, which is why
        // the table is built after the last setter.
        const FriendInfo* expected;
    } cases[] = {
        {2001, social->getFriendInfoAtIndex(0)},
        {2004, social->getRecommendFriendInfoAtIndex(0)},  // a visitor too
        {2009, social->getRecommendFriendInfoAtIndex(1)},  // a search result too
        {2006, social->getRecommendFriendSearchInfoAtIndex(0)},
        {2007, social->getSuggestedFriendInfoAtIndex(0)},
        {2010, social->getVisitorInfoAtIndex(1)},
        {3000, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(social->getFriendInfoAtUserId(c.id), c.expected);
    }
}

TEST_F(SocialFriendLists, RemovingARequestLowersTheUnseenCountOnceAndNeverBelowZero) {
    // Two unseen requests and no visitors, so the flag depends on the requests alone throughout
    // this test.
    social->setFriendList(element({2001}, R"("new_wait_count": 2, "new_visitor_count": 0)"));
    // The requests as the friend list's counts describe them, not yet fetched.
    social->setSuggestedFriendList(element({2007, 2008, 2007}));
    // Storing the requests marked them seen and cleared the count. Another friend list brings it
    // back to 2 while the requests stay listed, the state in which a removal has something to
    // lower.
    social->setFriendList(element({2001}, R"("new_wait_count": 2, "new_visitor_count": 0)"));

    // User 2007 is listed twice. Both entries go, yet the count falls by one, from 2 to 1, because
    // it is lowered per call that removed somebody and not per entry.
    social->removeSuggestedFriendInfoAtUserId(2007);
    EXPECT_EQ(idsOf(social->getSuggestedFriendList()), std::vector<int64_t>{2008});
    EXPECT_EQ(social->getNewSuggestedCount(), 1);
    EXPECT_TRUE(social->getNewFlag());

    // An id that is not listed must not touch the count, or repeated removals would hide requests
    // the player has not seen.
    social->removeSuggestedFriendInfoAtUserId(3000);
    EXPECT_EQ(social->getNewSuggestedCount(), 1) << "nobody removed";
    EXPECT_TRUE(social->getNewFlag());

    // The last unseen request takes the count from 1 to 0, and with no visitor waiting the flag
    // falls with it.
    social->removeSuggestedFriendInfoAtUserId(2008);
    EXPECT_EQ(social->getNewSuggestedCount(), 0);
    EXPECT_FALSE(social->getNewFlag());

    // Fetched requests are seen: removing one keeps the count at 0.
    social->setSuggestedFriendList(element({2007}));
    // The count is already 0 when the request is removed, and it stops there instead of going to
    // -1.
    social->removeSuggestedFriendInfoAtUserId(2007);
    EXPECT_EQ(social->getNewSuggestedCount(), 0);

    // The friend list follows the same rule for duplicates: both entries of 2001 go in one call
    // and 2002 stays.
    social->setFriendList(element({2001, 2002, 2001}));
    social->removeFriendInfoAtUserId(2001);
    EXPECT_EQ(idsOf(social->getFriendList()), std::vector<int64_t>{2002});
}

TEST_F(SocialFriendLists, AcceptingRejectingAndBookmarkingChangeTheUserInEveryList) {
    social->setFriendList(element({2001, 2007}, R"("new_wait_count": 1, "new_visitor_count": 0)"));
    // Replaces the list just set, so that 2007 is no friend when the acceptance comes and has to
    // be added by it.
    social->setFriendList(element({2001}, R"("new_wait_count": 1, "new_visitor_count": 0)"));
    social->setRecommendFriendList(element({2007}));
    social->setVisitorList(element({2007, 2001}));
    // The same user waits twice, and with status WAIT, unlike the users made by element(). The
    // element has no "result" member, which the setter does not need.
    const Json::Value requests = json(R"({"list": [{"user_id": 2007, "status": "WAIT"}, {"user_id": 2007, "status": "WAIT"}]})");
    social->setSuggestedFriendList(requests);
    // Sets the unseen count to 1 again after the requests were stored, so the acceptance has a
    // count to lower.
    social->setFriendList(element({2001}, R"("new_wait_count": 1, "new_visitor_count": 0)"));

    // Both requests of 2007 go, but only one friend is added, at the end of the list. The new
    // entry's FRIEND status shows that the WAIT of the request was not carried over.
    social->acceptFriend(2007);
    EXPECT_EQ(idsOf(social->getFriendList()), (std::vector<int64_t>{2001, 2007}));
    EXPECT_EQ(social->getFriendList().back().status, FriendInfo::FRIEND);
    EXPECT_EQ(social->getSuggestedFriendListSize(), 0u);
    EXPECT_EQ(social->getNewSuggestedCount(), 0);
    EXPECT_EQ(social->getRecommendFriendInfoAtIndex(0)->status, FriendInfo::FRIEND);
    EXPECT_EQ(social->getVisitorInfoAtIndex(0)->status, FriendInfo::FRIEND);

    // The new friend is taken from an entry already in a list, so an id found in none adds
    // nothing, not even an entry with defaults.
    social->acceptFriend(3000);
    EXPECT_EQ(social->getFriendListSize(), 2u) << "nobody listed, nobody added";

    // The mark goes to every entry of 2007, among the friends and among the visitors alike; the
    // visitor 2001 at index 1 shows that other users are left out.
    social->changeFriendBookmark(2007, true);
    EXPECT_TRUE(social->getFriendList().back().bookmarked);
    EXPECT_TRUE(social->getVisitorInfoAtIndex(0)->bookmarked);
    EXPECT_FALSE(social->getVisitorInfoAtIndex(1)->bookmarked);

    // Despite its name this adds no entry: it sets the status of the listed user to APPLY, and the
    // status text received from the server is not rewritten.
    social->addFriend(2001);
    EXPECT_EQ(social->getFriendInfoAtIndex(0)->status, FriendInfo::APPLY);
    EXPECT_EQ(social->getFriendInfoAtIndex(0)->statusText, "FRIEND") << "the text stays as sent";

    // A rejection takes the user out of the friends but leaves the recommended and visitor entries
    // in place with status NONE, so those lists keep their length and order.
    social->rejectFriend(2007);
    EXPECT_EQ(idsOf(social->getFriendList()), std::vector<int64_t>{2001});
    EXPECT_EQ(social->getRecommendFriendInfoAtIndex(0)->status, FriendInfo::NONE);
    EXPECT_EQ(social->getVisitorInfoAtIndex(0)->status, FriendInfo::NONE);
}

TEST_F(SocialFriendLists, ClearingEmptiesTheListsAndCountsButKeepsTheFlag) {
    // Storing the visitors below clears their count, so it is the 2 unseen requests that keep the
    // flag up until the lists are cleared.
    social->setFriendList(element({2001}, R"("new_wait_count": 2, "new_visitor_count": 1)"));
    social->setRecommendFriendList(element({2004}));
    social->setRecommendFriendSearchList(element({2006}));
    social->setVisitorList(element({2001}));
    social->clearSocialList();
    for (std::size_t size : {social->getFriendListSize(), social->getRecommendFriendListSize(),
                             social->getRecommendFriendSearchListSize(), social->getSuggestedFriendListSize(),
                             social->getVisitorListSize()})
        EXPECT_EQ(size, 0u);
    EXPECT_EQ(social->getNewSuggestedCount(), 0);
    EXPECT_EQ(social->getNewVisitorCount(), 0);
    // After a clear the flag can be up with both counts at 0. It stays so until a later call, such
    // as the next friend list, sets it from its counts.
    EXPECT_TRUE(social->getNewFlag());
}

TEST_F(SocialFriendLists, TheOwnIdentityIsTheLoginsAtEachCall) {
    // The login id and the user id differ on purpose: the own identity has to follow the first.
    // The second call shows that the id is read again each time and not kept from the first.
    EnvMgr::instance()->setLoginId(1001);
    EnvMgr::instance()->setUserId(2001);
    const Person& me = social->getMyUserInfo();
    EXPECT_EQ(me.userId, 1001);
    EnvMgr::instance()->setLoginId(1003);
    EXPECT_EQ(social->getMyUserInfo().userId, 1003);
    // Only the id is filled in; nickname and level stay at their defaults.
    EXPECT_EQ(me.nickname, "");
    EXPECT_EQ(me.level, 0);
}

// With a town on screen: the answers of the requests, the friends popup open or not.
class SocialFriendRequests : public town_test::StageFixture {
protected:
    // The requests put their wait layer on the town, so a stage has to exist before the first of
    // them.
    void SetUp() override {
        StageFixture::SetUp();
        stage = townStage(true);
        social = SocialMgr::instance();
    }

    // Open on its friends tab; the list it asks for stays unanswered here.
    void openPopup() {
        // Because the list request stays unanswered, no answer replaces the lists that a test sets
        // after opening.
        popup = SocialListPopupUI::createByCCB();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(stage->addScreen(popup, ZLayer::kPopup, StageTag::kSocialList));
        popup->open();
    }

    SocialMgr* social = nullptr;
    StageTown* stage = nullptr;
    SocialListPopupUI* popup = nullptr;
};

TEST_F(SocialFriendRequests, ARequestRemembersTheUserAndShowsTheWaitLayer) {
    const struct {
        const char* label;
        // The five requests share one signature, which lets a single loop call them through a
        // member pointer.
        void (SocialMgr::*request)(int64_t);
    } cases[] = {{"apply", &SocialMgr::reqFriendApply},
                 {"accept", &SocialMgr::reqFriendAccept},
                 {"reject", &SocialMgr::reqFriendReject},
                 {"bookmark", &SocialMgr::reqFriendBookmarkAdd},
                 {"bookmark removed", &SocialMgr::reqFriendBookmarkRemove}};
    // Raised before each call, so the requests run from 2002 to 2006. With a new id each time, a
    // pending user left by the request before cannot satisfy the check.
    int64_t user = 2001;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Hidden first, so that every request has to show the layer itself.
        stage->hidePacketLoading();
        (social->*c.request)(++user);
        EXPECT_EQ(social->getPendingUserId(), user);
        EXPECT_TRUE(stage->isPacketLoadingVisible());
    }
}

TEST_F(SocialFriendRequests, WithThePopupClosedTheAnswersLeaveTheListsAndClearThePendingUser) {
    social->setFriendList(element({2001}));
    // The answer takes no argument and works on the pending user, so each request here is followed
    // by its own answer before the next one starts; a second request in between would replace the
    // user the first answer is meant for.
    social->reqFriendBookmarkAdd(2001);
    social->resFriendBookmarkAdd();
    EXPECT_FALSE(social->getFriendInfoAtIndex(0)->bookmarked);
    EXPECT_EQ(social->getPendingUserId(), 0);
    // User 2001 is a friend, so with the popup open this answer would remove the entry. The size
    // of 1 shows that only the pending user was cleared.
    social->reqFriendReject(2001);
    social->resFriendReject();
    EXPECT_EQ(social->getFriendListSize(), 1u);
    EXPECT_EQ(social->getPendingUserId(), 0);
}

TEST_F(SocialFriendRequests, WithThePopupOpenEachAnswerChangesThePendingUsersEntries) {
    openPopup();
    // The lists are set after the popup was opened, and each of the three holds a user for one
    // kind of answer: 2002 to bookmark, 2007 to accept and 2004 to apply to.
    social->setFriendList(element({2001, 2002}));
    social->setSuggestedFriendList(json(R"({"list": [{"user_id": 2007, "status": "WAIT"}]})"));
    social->setRecommendFriendList(json(R"({"list": [{"user_id": 2004, "status": ""}]})"));

    social->reqFriendBookmarkAdd(2002);
    social->resFriendBookmarkAdd();
    EXPECT_TRUE(social->getFriendInfoAtIndex(1)->bookmarked);
    social->reqFriendBookmarkRemove(2002);
    social->resFriendBookmarkRemove();
    EXPECT_FALSE(social->getFriendInfoAtIndex(1)->bookmarked);

    // The recommended user starts with an empty status, so APPLY can only come from the answer.
    social->reqFriendApply(2004);
    social->resFriendApply();
    EXPECT_EQ(social->getRecommendFriendInfoAtIndex(0)->status, FriendInfo::APPLY);

    social->reqFriendAccept(2007);
    social->resFriendAccept();
    // The accepted user joins at the end of the friends and leaves the requests, without any list
    // being fetched again.
    EXPECT_EQ(idsOf(social->getFriendList()), (std::vector<int64_t>{2001, 2002, 2007}));
    EXPECT_EQ(social->getSuggestedFriendListSize(), 0u);

    // The rejection also serves to delete a friend: it works on the friend list just as it does on
    // a waiting request.
    social->reqFriendReject(2001);  // a friend deleted
    social->resFriendReject();
    EXPECT_EQ(idsOf(social->getFriendList()), (std::vector<int64_t>{2002, 2007}));
    EXPECT_EQ(social->getPendingUserId(), 0);
}

}  // namespace
