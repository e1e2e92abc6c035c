// The friends popup over the town stage, through real taps, the server client and the development server:
// each tab asks for its list only while it is empty, rows pair users by tab, entries show their user's
// relation and refuse what the guide town or the friend limit refuses, the search field cleans and counts
// its text, and a deletion is told once its answer removed the friend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Frame/EnvMgr.h"
#include "Social/SocialListCell.h"
#include "Social/SocialListItem.h"
#include "Social/SocialListPopupUI.h"
#include "Social/SocialListTable.h"
#include "Social/SocialListTableView.h"
#include "Social/SocialMgr.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/extensions/EditBox.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/events/Touch.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// The tests' clock: SetUp makes it the game's current time and userRecord() counts last logins
// back from it, so a user's age is the same on each run.
constexpr int64_t kNow = 1800000000;
// SetUp writes this into the factor table as maxFriends. The first test spells it out as "/ 50" in
// the count row, so the two change together.
constexpr int kFriendLimit = 50;

// One user as a test writes it. The tests fill it by position, so the order of the fields matters.
// Whatever is left out gives an accepted friend, not bookmarked, seen ten minutes ago.
struct User {
    int64_t id;
    const char* nickname;
    const char* status = "FRIEND";
    bool bookmarked = false;
    int64_t seenAgo = 600;  // seconds before kNow
};

// Turns a User into the server's form of it. The key follows from the id (2001 gives "key-2001"),
// while level and picture are the same for all users because no test here compares them.
Json::Value userRecord(const User& user) {
    Json::Value record(Json::objectValue);
    record["user_id"] = static_cast<Json::Int64>(user.id);
    record["user_key"] = "key-" + std::to_string(user.id);
    record["nickname"] = user.nickname;
    record["level"] = 7;
    record["img_url"] = "3";
    record["status"] = user.status;
    record["is_bookmark"] = user.bookmarked;
    // Counted back from the fixed clock: the default 600 gives 1799999400, and 90000 gives
    // 1799910000.
    record["last_login_time"] = static_cast<Json::Int64>(kNow - user.seenAgo);
    return record;
}

// An accepted list answer; extra keys go into its element.
devserver::ScriptedReply listAnswer(const std::vector<User>& users, const Json::Value& extra = Json::Value()) {
    Json::Value element(Json::objectValue);
    element["result"] = true;
    element["list"] = Json::Value(Json::arrayValue);
    for (const User& user : users) element["list"].append(userRecord(user));
    // The default argument is a JSON null, not an object, so a plain list answer skips the copy.
    // The extras go in after "result" and "list", so an extra key of either name would replace the
    // value set above.
    if (extra.isObject()) {
        for (const std::string& key : extra.getMemberNames()) element[key] = extra[key];
    }
    Json::Value answer(Json::objectValue);
    // Appending to the missing key makes it an array, which here holds one element.
    answer["result_list"].append(element);
    return devserver::ScriptedReply::answer(answer);
}

// An acceptance without a list, for actions such as a deletion or a bookmark where the answer
// needs to say no more than yes.
devserver::ScriptedReply accepted() { return devserver::ScriptedReply::answer(testkit::json(R"({"result_list": [{"result": true}]})")); }

// Ids run on from 2001 while the names start again after seven: index 0 is 2001 "Ann", index 1 is
// 2002 "Ben", and index 7 would be 2008 "Ann" again. Tests find users by id for that reason.
std::vector<User> numberedFriends(int count) {
    static const char* const kNames[] = {"Ann", "Ben", "Cat", "Dan", "Eve", "Fay", "Gus"};
    std::vector<User> users;
    for (int i = 0; i < count; ++i) users.push_back({2001 + i, kNames[i % 7]});
    return users;
}

// Logs in over the town stage before each test and offers the steps the tests share: open the
// popup with a scripted friend list, wait for an answer, tap a button, and read what the rows and
// boxes show.
class SocialListPopupTest : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        // A test that needs another limit overwrites this before it opens the popup, as the friend
        // limit test does with 2.
        DataMgr::instance()->getTbFactor()->maxFriends = kFriendLimit;
        stage = logInAsDeveloper();
        EnvMgr::instance()->setCurrentTime(kNow);
    }

    // Looked up afresh on each call instead of being kept, so it turns null once the popup has
    // left the stage. The tests use that to check that closing worked, and helpers that go through
    // popup() need it open.
    SocialListPopupUI* popup() const {
        return dynamic_cast<SocialListPopupUI*>(stage->getChildByTag(StageTag::kSocialList));
    }
    // Opened from the stage with that friend list answered and shown.
    SocialListPopupUI* openWithFriends(const std::vector<User>& friends, const Json::Value& extra = Json::Value()) {
        // The reply is scripted first because opening the popup sends the request at once.
        server.scriptAction("friend_list_get", listAnswer(friends, extra));
        stage->openSocialListUI();
        awaitAnswer();
        return popup();
    }
    // Until the wait layer the request showed is gone, then a frame for the redraw's timelines.
    void awaitAnswer() {
        // The condition already holds when no request went out, so a test may also wait after
        // tapping a tab whose list is held. A wait that runs out is recorded as a failure, but the
        // test goes on.
        EXPECT_TRUE(handleUntil([this] { return !stage->isPacketLoadingVisible(); }));
        step(1);
    }
    // A bound member, or a button the layout only names.
    void tapMember(engine::Node* owner, const char* member) {
        // Bound members are tried first and the search by name is the fallback. A null owner
        // passes through both lines and ends at the assertion below.
        engine::Node* node = owner ? owner->getHeldMember(member) : nullptr;
        if (!node && owner) node = CommonUtil::getChildByName<engine::Node>(owner, member);
        // A fatal assertion leaves this helper alone, not the test that called it, so the test's
        // later lines still run after a missing button.
        ASSERT_NE(node, nullptr) << member;
        testkit::tap(node);
        step(1);
    }
    std::size_t posted(const std::string& name) const { return postedActions(name).size(); }

    // The entries in use, row by row, left before right, visible only.
    std::vector<SocialListItem*> entries() const {
        std::vector<SocialListItem*> shown;
        // Walks the rows the table has in use, so a user whose row is scrolled out of view may
        // have no entry here.
        for (engine::TableViewCell* row : popup()->getTable()->getTableView()->getUsedCell()) {
            auto* cell = dynamic_cast<SocialListCell*>(row->getChildByTag(SocialListTable::kCellTag));
            if (!cell) continue;
            // A row with a single user has a hidden or absent right item, and both are passed
            // over. Five friends therefore fill three rows but give five entries.
            for (SocialListItem* item : {cell->getLeftItem(), cell->getRightItem()}) {
                if (item && item->isVisible()) shown.push_back(item);
            }
        }
        return shown;
    }
    // Null means that no visible entry holds the id. Tests read this both ways: as proof that a
    // user arrived and as proof that one is gone.
    SocialListItem* entryOf(int64_t userId) const {
        for (SocialListItem* item : entries()) {
            if (item->getUserId() == userId) return item;
        }
        return nullptr;
    }
    // A member the owner does not hold reads as hidden, so false does not tell a missing node from
    // an invisible one.
    static bool shows(engine::Node* owner, const char* member) {
        engine::Node* node = owner->getHeldMember(member);
        return node && node->isVisible();
    }
    static std::string text(engine::Node* owner, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(owner->getHeldMember(member));
        return label ? label->getString() : "<none>";
    }
    // Boxes are children of the stage and the last one is the newest. The result is null when none
    // is open, which newestMessage() turns into "<no box>".
    MsgBox* newestBox() const { return testkit::lastChildOf<MsgBox>(stage); }
    std::string newestMessage() const {
        MsgBox* box = newestBox();
        return box ? text(box, "text") : "<no box>";
    }

    comm_test::CountingStage* stage = nullptr;
};

TEST_F(SocialListPopupTest, OpeningAsksForTheFriendsAndShowsThemWithTheCountRowOnceTheyArrive) {
    // openWithFriends() would already wait for the answer. The steps are written out here because
    // the popup has to be looked at between the request and its reply.
    server.scriptAction("friend_list_get", listAnswer(numberedFriends(3)));
    stage->openSocialListUI();
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(stage->isPacketLoadingVisible());
    EXPECT_FALSE(popup()->getTable()->isVisible()) << "the list shows with the answer";
    awaitAnswer();
    EXPECT_EQ(posted("friend_list_get"), 1u);
    EXPECT_TRUE(popup()->getTable()->isVisible());
    EXPECT_FALSE(shows(popup(), "node_no_list"));
    EXPECT_EQ(text(popup(), "lbl_friend_cnt"), "3");
    EXPECT_EQ(text(popup(), "lbl_friend_cnt_max"), "/ 50");
    EXPECT_EQ(entries().size(), 3u);
}

TEST_F(SocialListPopupTest, ATabAsksTheServerOnlyWhileItsListIsEmptyAndEachOpeningAsksAgain) {
    struct Case {
        const char* what;
        std::vector<User> recommended;
        std::size_t asked;  // after selecting the tab twice
        bool emptyShown;
    };
    // One user fills the list with the first answer, so the second selection sends nothing and the
    // count stays 1. An empty answer leaves the list empty, so the second selection asks again and
    // the count is 2.
    const Case cases[] = {
        {"users came", {{3001, "Mira", "", false}}, 1, false},
        {"none came", {}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Requests of the case before are dropped, so the counts below belong to this opening.
        server.clearRequests();
        openWithFriends(numberedFriends(1));
        server.scriptAction("friend_recommend_list_get", listAnswer(c.recommended));
        for (int selection = 0; selection < 2; ++selection) {
            // Going back to the friends first makes the next tap a real change of tab. It also
            // selects the friends tab again while its list is held, which the count of
            // friend_list_get below relies on.
            tapMember(popup(), "btn_friend");
            tapMember(popup(), "btn_recommended");
            awaitAnswer();
        }
        EXPECT_EQ(popup()->getTabType(), FRIEND_LIST_TAB_TYPE::TAB_RECOMMENDED);
        EXPECT_EQ(posted("friend_recommend_list_get"), c.asked);
        EXPECT_EQ(shows(popup(), "node_no_list"), c.emptyShown);
        if (c.emptyShown) {
            EXPECT_EQ(text(popup(), "lbl_no_message"), STR::getUIText("SOCIAL_FRIEND_RECOMMENDATION_EMPTY"));
        }
        EXPECT_EQ(posted("friend_list_get"), 1u) << "the friends were held";
        tapMember(popup(), "btn_close");
        EXPECT_EQ(popup(), nullptr);
        // This emptying is what makes the next opening fetch the friends anew instead of showing
        // old ones.
        EXPECT_TRUE(SocialMgr::instance()->getFriendList().empty()) << "a closed popup empties the lists";
    }
    // Unlike the posted requests, the log is not cleared between the cases, so it counts both
    // openings together.
    EXPECT_EQ(loggedCount("processFriendListGet : "), 2) << "the second opening asked again";
}

TEST_F(SocialListPopupTest, RowsPairUsersOnTheFriendTabsAndHoldOneOnTheRequestAndVisitorTabs) {
    struct Case {
        const char* tab;
        const char* action;
        int users;
        int rows;
    };
    // Two users share a row on the recommended tab, so five need three rows, the last one half
    // full. On the other two tabs each user has a row, so three users need three.
    const Case cases[] = {
        {"btn_recommended", "friend_recommend_list_get", 5, 3},
        {"btn_suggested", "friend_wait_list_get", 3, 3},
        {"btn_visitors", "visitor_list_get", 3, 3},
    };
    openWithFriends(numberedFriends(5));
    // The same view serves each tab, so the pointer taken here stays good through the tab changes
    // below.
    SocialListTableView* view = popup()->getTable()->getTableView();
    ASSERT_EQ(view->getUsedCell().size(), 3u);
    const auto* lastRow = dynamic_cast<SocialListCell*>(view->getUsedCell()[2]->getChildByTag(SocialListTable::kCellTag));
    ASSERT_NE(lastRow, nullptr);
    // Five friends are laid out as 2001 and 2002, 2003 and 2004, then 2005 alone, so the third row
    // has its left side filled and its right side hidden.
    EXPECT_EQ(lastRow->getLeftItem()->getUserId(), 2005);
    EXPECT_FALSE(lastRow->getRightItem()->isVisible());
    const float rowHeight = popup()->getTable()->tableCellSizeForIndex(view, 1).height;
    // The first row is 9 units taller than the others, so row heights cannot be taken as equal
    // when working out positions.
    EXPECT_FLOAT_EQ(popup()->getTable()->tableCellSizeForIndex(view, 0).height, rowHeight + 9.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        server.scriptAction(c.action, listAnswer(numberedFriends(c.users)));
        tapMember(popup(), c.tab);
        awaitAnswer();
        EXPECT_EQ(popup()->getTable()->numberOfCellsInTableView(view), c.rows);
        EXPECT_EQ(entries().size(), static_cast<std::size_t>(c.users));
    }
}

TEST_F(SocialListPopupTest, TheGuideTownComesFirstWithItsOwnFaceAndRefusesBookmarksAndDeletion) {
    // The guide town is sent second, so finding it first shows that the client moved it there. Its
    // nickname is the key of a text, and the label has to show the text that the key stands for.
    openWithFriends({{2001, "Ann"}, {100, "GUIDE_TOWN_NAME"}});
    std::vector<SocialListItem*> shown = entries();
    ASSERT_EQ(shown.size(), 2u);
    SocialListItem* guide = shown[0];
    EXPECT_EQ(guide->getUserId(), 100);
    EXPECT_STREQ(guide->getAnimationManager()->getRunningSequenceName(), "tab1_master");
    EXPECT_STREQ(shown[1]->getAnimationManager()->getRunningSequenceName(), "tab1_normal");
    EXPECT_EQ(text(guide, "lbl_name"), STR::getUIText("GUIDE_TOWN_NAME"));
    // The record does carry a last login time, 600 seconds back, yet the guide town shows no date.
    EXPECT_EQ(text(guide, "lbl_date"), "");
    EXPECT_TRUE(shows(guide, "sp_profile_guide_town"));
    EXPECT_FALSE(shows(guide, "sp_profile"));
    EXPECT_FALSE(shows(guide, "btn_bookmark"));
    EXPECT_FALSE(shows(guide, "btn_bookmark_cancel"));
    EXPECT_TRUE(shows(shown[1], "btn_bookmark"));
    // A confirmation box would be added to the stage as a child, so an unchanged count shows that
    // none was opened.
    const std::size_t boxes = stage->getChildren().size();
    // The handlers are called directly because the guide town's bookmark buttons are hidden and
    // cannot be tapped. The refusal therefore has to sit in the handlers too, not just in what is
    // drawn.
    guide->onBookmark(nullptr);
    guide->onDelete(nullptr);
    EXPECT_EQ(stage->getChildren().size(), boxes) << "no confirmation for the guide town";
    EXPECT_FALSE(stage->isPacketLoadingVisible()) << "nothing sent";
}

TEST_F(SocialListPopupTest, AnEntryShowsTheFriendButtonOfItsRelation) {
    struct Case {
        const char* status;
        bool add, apply, accept;
    };
    // An empty status means no relation yet and offers to send a request. APPLY and WAIT each have
    // a button of their own, and an accepted friend shows none of the three.
    const Case cases[] = {
        {"", true, false, false},
        {"APPLY", false, true, false},
        {"WAIT", false, false, true},
        {"FRIEND", false, false, false},
    };
    openWithFriends(numberedFriends(1));
    std::vector<User> recommended;
    // The size is read before the user is added, so the ids come out as 3001 to 3004 in the order
    // of the cases. The loop below depends on this, using one index for both lists.
    for (const Case& c : cases) recommended.push_back({3001 + static_cast<int64_t>(recommended.size()), "Other", c.status});
    server.scriptAction("friend_recommend_list_get", listAnswer(recommended));
    tapMember(popup(), "btn_recommended");
    awaitAnswer();
    for (std::size_t i = 0; i < recommended.size(); ++i) {
        SCOPED_TRACE(cases[i].status);
        SocialListItem* item = entryOf(recommended[i].id);
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->getAnimationManager()->getRunningSequenceName(), "tab2");
        EXPECT_EQ(shows(item, "btn_friend_add"), cases[i].add);
        EXPECT_EQ(shows(item, "btn_friend_apply"), cases[i].apply);
        EXPECT_EQ(shows(item, "btn_friend_accept"), cases[i].accept);
    }
}

// A visitor who left a gift in the player's town shows its box's picture; a box whose picture name is
// not bare shows none.
TEST_F(SocialListPopupTest, AVisitorsEntryShowsTheBoxOfTheGiftTheyLeft) {
    // Box 2 has a bare picture name and box 7 one with a path in it, so the same setup covers a
    // picture that loads and one that is refused.
    DataMgr::instance()->setSocialGiftInfo(json(R"([
        {"gift_box_id": 2, "gift_box_img": "gift_box_coin", "order_seq": 1},
        {"gift_box_id": 7, "gift_box_img": "../gift_box_coin", "order_seq": 2}])"));
    // Makes the current user the one who logged in, so the town is the player's own and the gifts
    // are those left for them.
    EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
    // An entry reaches its picture in two steps: the visitor's id matches a gift's sender_id, and
    // that gift's gift_box_id names the box. So 2001 leads to box 2, 2002 to box 7, and 2003 has
    // sent nothing.
    SocialMgr::instance()->setReceiveGiftList(json(R"([
        {"gift_id": 1, "gift_box_id": 2, "sender_id": 2001, "status": 2},
        {"gift_id": 2, "gift_box_id": 7, "sender_id": 2002, "status": 2}])"));
    openWithFriends(numberedFriends(1));
    server.scriptAction("visitor_list_get", listAnswer({{2001, "Ann"}, {2002, "Ben"}, {2003, "Cat"}}));
    tapMember(popup(), "btn_visitors");
    awaitAnswer();

    // Pictures are compared by texture pointer below, which relies on the cache handing out the
    // same object whenever this file is asked for.
    engine::Texture2D* coinBox = engine::Director::getInstance()->getTextureCache()->addImage("gift_box_coin.png");
    ASSERT_NE(coinBox, nullptr);
    struct Case {
        int64_t visitor;
        bool mark;
        engine::Texture2D* picture;
    };
    const Case cases[] = {
        {2001, true, coinBox},
        {2002, true, nullptr},  // "../gift_box_coin" reaches no file
        {2003, false, nullptr},  // no gift left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visitor);
        SocialListItem* item = entryOf(c.visitor);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(shows(item, "sp_gift_bg"), c.mark);
        // Without a mark there is no gift, so the picture is left unchecked.
        if (!c.mark) continue;
        auto* picture = dynamic_cast<engine::Sprite*>(item->getHeldMember("sp_gift"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getTexture(), c.picture);
    }
    EXPECT_TRUE(logged("Gift box 7 has no plain picture name."));
}

TEST_F(SocialListPopupTest, AtTheFriendLimitSendingAndAcceptingARequestAreRefusedWithAMessage) {
    struct Case {
        const char* what;
        void (SocialListItem::*press)(engine::Ref*);
        const char* action;
    };
    // Both handlers are called on one entry through member pointers. Its status is WAIT, which
    // shows the accept button but not the add button, so sending could not be reached by a tap.
    const Case cases[] = {{"send", &SocialListItem::onAdd, "friend_apply"},
                          {"accept", &SocialListItem::onAccept, "friend_accept"}};
    // Replaces the fixture's 50 so that two friends already fill the list. It must come before the
    // opening.
    DataMgr::instance()->getTbFactor()->maxFriends = 2;
    openWithFriends(numberedFriends(2));
    server.scriptAction("friend_wait_list_get", listAnswer({{3001, "Mira", "WAIT"}}));
    tapMember(popup(), "btn_suggested");
    awaitAnswer();
    SocialListItem* request = entryOf(3001);
    ASSERT_NE(request, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (request->*c.press)(nullptr);
        step(1);
        EXPECT_EQ(newestMessage(), STR::getUIText("CANNOT_ACCEPT_FRIEND_POPUP_TEXT"));
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        // A pending user id is held while a request for that user is under way, so 0 shows that
        // the refusal came before anything was sent.
        EXPECT_EQ(SocialMgr::instance()->getPendingUserId(), 0) << c.action << " not sent";
    }
}

TEST_F(SocialListPopupTest, NicknamesAreCutToOneLineOnTheFriendsTabAndWholeOnTheRequestsTab) {
    const char* kLong = "Bartholomew-Maximilian-Longname";
    // The name is too long for one line on the friends tab, and 90000 seconds is 25 hours, an age
    // different from the default ten minutes.
    openWithFriends({{2001, kLong, "FRIEND", false, 90000}});
    SocialListItem* onFriends = entryOf(2001);
    ASSERT_NE(onFriends, nullptr);
    const std::string cut = text(onFriends, "lbl_name");
    EXPECT_NE(cut, kLong);
    EXPECT_NE(cut.find("\xe2\x80\xa6"), std::string::npos) << cut;  // an ellipsis
    // The expected text is built from the bare age, so it matches when the entry subtracts the
    // last login from the game's clock, which the fixture holds at kNow.
    EXPECT_EQ(text(onFriends, "lbl_date"), TimeUtil::toBeforeString(90000));
    server.scriptAction("friend_wait_list_get", listAnswer({{3001, kLong, "WAIT"}}));
    tapMember(popup(), "btn_suggested");
    awaitAnswer();
    SocialListItem* onRequests = entryOf(3001);
    ASSERT_NE(onRequests, nullptr);
    // The same name as on the friends tab, now uncut: the shortening depends on the tab, not on
    // the nickname.
    EXPECT_EQ(text(onRequests, "lbl_name"), kLong);
    EXPECT_STREQ(onRequests->getAnimationManager()->getRunningSequenceName(), "tab3");
}

TEST_F(SocialListPopupTest, SearchStripsBlanksAndSendsOnlyTwoCodePointsOrMore) {
    struct Case {
        const char* typed;
        const char* kept;
        bool sent;
    };
    // The length is counted after the blanks are gone. "a b" is three characters typed but two
    // kept, so it is sent, while a blank and a tab leave nothing. The two syllables are six bytes
    // of UTF-8 but count as two code points.
    const Case cases[] = {
        {"a", "a", false},
        {"a b", "ab", true},
        {" \t", "", false},
        {"\xea\xb0\x80\xeb\x82\x98", "\xea\xb0\x80\xeb\x82\x98", true},  // two Hangul syllables
    };
    openWithFriends(numberedFriends(1));
    server.scriptAction("friend_recommend_list_get", listAnswer({{3001, "Mira", ""}}));
    tapMember(popup(), "btn_recommended");
    awaitAnswer();
    // Scripted once before the loop, it answers both cases that send a search.
    server.scriptAction("friend_search", listAnswer({{3002, "Abby", ""}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        server.clearRequests();
        // The search button does two jobs: on another tab it enters the search mode, and within
        // that mode it sends the text. Once a case has left the popup in search mode, a tap here
        // would send too early, so it is skipped.
        if (popup()->getTabType() != FRIEND_LIST_TAB_TYPE::TAB_SEARCH) {
            tapMember(popup(), "btn_search");  // the search mode, its keyboard open
            step(10);                          // its timeline completes
        }
        engine::EditBox* field = popup()->getSearchEdit()->getEditBox();
        ASSERT_NE(field, nullptr);
        // The case before may have left text in the field and a closed keyboard, so each case
        // starts from an empty field that can be typed into.
        field->setText("");
        if (!field->isKeyboardOpen()) field->openKeyboard();
        field->typeText(c.typed);
        EXPECT_EQ(field->getText(), c.kept);
        // The first character of the kept text decides: a text stripped to nothing begins with its
        // terminator, so the delete button is expected to stay hidden.
        EXPECT_EQ(shows(popup(), "btn_delete_text"), *c.kept != '\0');
        // Counted before the tap, so that the growth checked below shows a message that is new.
        const std::size_t boxes = stage->getChildren().size();
        tapMember(popup(), "btn_search");
        if (c.sent) {
            awaitAnswer();
            ASSERT_EQ(posted("friend_search"), 1u);
            // What is posted is the cleaned text: typing "a b" sends "ab".
            EXPECT_EQ(postedActions("friend_search")[0]["data"]["data"].asString(), c.kept);
            EXPECT_EQ(popup()->getTabType(), FRIEND_LIST_TAB_TYPE::TAB_SEARCH);
            EXPECT_NE(entryOf(3002), nullptr);
        } else {
            EXPECT_EQ(posted("friend_search"), 0u);
            EXPECT_GT(stage->getChildren().size(), boxes);
            EXPECT_EQ(newestMessage(), STR::getUIText("SEARCH_2_CHARACTER_NEEDED"));
            // The message is closed before the next case, which has to tap the popup beneath it.
            testkit::tap(testkit::messageBoxButton(newestBox(), 0));
            step(1);
        }
    }
    // The last case left its two syllables in the field, so the delete button is there to be
    // tapped.
    tapMember(popup(), "btn_delete_text");
    EXPECT_EQ(popup()->getSearchEdit()->getText(), "");
    EXPECT_FALSE(shows(popup(), "btn_delete_text"));
}

TEST_F(SocialListPopupTest, ASearchThatFindsNobodySaysSoAndClosingItReturnsToTheRecommended) {
    openWithFriends(numberedFriends(1));
    server.scriptAction("friend_recommend_list_get", listAnswer({{3001, "Mira", ""}}));
    tapMember(popup(), "btn_recommended");
    awaitAnswer();
    server.scriptAction("friend_search", listAnswer({}));
    tapMember(popup(), "btn_search");
    step(10);
    // The pointer is kept because the keyboard is checked again after the search has been closed.
    engine::EditBox* field = popup()->getSearchEdit()->getEditBox();
    ASSERT_TRUE(field && field->isKeyboardOpen());
    field->typeText("zz");
    tapMember(popup(), "btn_search");
    awaitAnswer();
    EXPECT_TRUE(shows(popup(), "node_no_list"));
    EXPECT_EQ(text(popup(), "lbl_no_message"), STR::getUIText("SEARCH_RESULT_EMPTY"));
    tapMember(popup(), "btn_search_close");
    EXPECT_EQ(popup()->getTabType(), FRIEND_LIST_TAB_TYPE::TAB_RECOMMENDED);
    EXPECT_FALSE(shows(popup(), "node_no_list"));
    // The user fetched before the search is shown again, so a search without results does not cost
    // the recommended list.
    EXPECT_NE(entryOf(3001), nullptr);
    EXPECT_FALSE(field->isKeyboardOpen()) << "leaving the search closes its keyboard";
}

TEST_F(SocialListPopupTest, TheRequestBadgeShowsItsCountUntilTheRequestsAreFetched) {
    // The badge counts travel in the same element as the friend list. A count of 3 shows its badge
    // and a count of 0 hides it.
    openWithFriends(numberedFriends(1), testkit::json(R"({"new_wait_count": 3, "new_visitor_count": 0})"));
    auto* requests = popup()->getHeldMember("new_cnt_suggested");
    auto* visitors = popup()->getHeldMember("new_cnt_visitors");
    ASSERT_TRUE(requests && visitors);
    EXPECT_TRUE(requests->isVisible());
    EXPECT_FALSE(visitors->isVisible());
    server.scriptAction("friend_wait_list_get", listAnswer({{3001, "Mira", "WAIT"}}));
    tapMember(popup(), "btn_suggested");
    awaitAnswer();
    EXPECT_FALSE(requests->isVisible());
}

TEST_F(SocialListPopupTest, ADeletionIsToldOnlyOnceItsAnswerHasRemovedTheFriend) {
    openWithFriends(numberedFriends(2));
    // The delete button belongs to the setting mode of the friends tab, so that mode has to be
    // entered first.
    tapMember(popup(), "btn_setting");
    EXPECT_EQ(popup()->getTabType(), FRIEND_LIST_TAB_TYPE::TAB_FRIENDS_SETTING);
    SocialListItem* ben = entryOf(2002);
    ASSERT_NE(ben, nullptr);
    EXPECT_STREQ(ben->getAnimationManager()->getRunningSequenceName(), "tab1_setting_mode");
    server.scriptAction("friend_reject", accepted());
    tapMember(ben, "btn_delete");
    ASSERT_EQ(newestMessage(), STR::getUIText("DELETE_FRIEND_POPUP_TEXT"));
    testkit::tap(testkit::messageBoxButton(newestBox(), 0));
    step(1);
    // No box at all means two things here: the confirmation has closed, and the completion message
    // has not been shown while the reply is still on its way.
    EXPECT_EQ(newestBox(), nullptr) << "nothing told before the answer";
    awaitAnswer();
    ASSERT_EQ(posted("friend_reject"), 1u);
    ASSERT_NE(newestBox(), nullptr);
    EXPECT_EQ(newestMessage(), STR::getUIText("DELETE_COMPLETE_POPUP_TEXT"));
    EXPECT_EQ(newestBox()->getLocalZOrder(), ZLayer::kPopup);
    // The entry and the count row both follow from the removal: of Ann and Ben one is left, so the
    // count reads 1.
    EXPECT_EQ(entryOf(2002), nullptr);
    EXPECT_EQ(text(popup(), "lbl_friend_cnt"), "1");
}

TEST_F(SocialListPopupTest, ABookmarkAnswerRedrawsThatUsersEntryInPlace) {
    // Seven friends make four rows, enough for the list to be scrolled.
    openWithFriends(numberedFriends(7));
    SocialListTableView* view = popup()->getTable()->getTableView();
    // Moves the list 30 units away from its minimum offset. A redraw that put the list back to
    // that end would then differ from the offset saved below.
    view->setContentOffset(engine::Vec2(0.f, view->minContainerOffset().y + 30.f), false);
    const engine::Vec2 scrolled = view->getContentOffset();
    SocialListItem* ann = entryOf(2001);
    ASSERT_NE(ann, nullptr);
    server.scriptAction("friend_bookmark_add", accepted());
    tapMember(ann, "btn_bookmark");
    awaitAnswer();
    EXPECT_EQ(posted("friend_bookmark_add"), 1u);
    // The entry was looked up before the request and is read again after the answer, so the change
    // has to appear in that same item.
    EXPECT_FALSE(shows(ann, "btn_bookmark"));
    EXPECT_TRUE(shows(ann, "btn_bookmark_cancel"));
    EXPECT_EQ(view->getContentOffset(), scrolled);
}

TEST_F(SocialListPopupTest, WhileATutorialShowsADragDoesNotScrollTheList) {
    openWithFriends(numberedFriends(7));
    SocialListTableView* view = popup()->getTable()->getTableView();
    // The second round is the control: the same drag without a tutorial has to scroll, which
    // proves that the gesture is large enough to count.
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        if (tutorial) ASSERT_NE(stage->createTutorialLayer(), nullptr);
        else stage->removeTutorialLayer();
        const engine::Vec2 before = view->getContentOffset();
        const engine::Vec2 inside = view->convertToWorldSpace(engine::Vec2(100.f, 40.f));
        engine::Touch* touch = engine::Touch::create();
        touch->setTouchInfo(0, inside, inside);
        // The touch is taken in both rounds. With a tutorial showing, it is the movement that has
        // no effect, not the touch that is turned away.
        EXPECT_TRUE(view->onTouchBegan(touch, nullptr));
        const engine::Vec2 above(inside.x, inside.y + 80.f);
        touch->setTouchInfo(0, above, above);
        view->onTouchMoved(touch, nullptr);
        view->onTouchEnded(touch, nullptr);
        // The offset is expected to be unchanged exactly when the tutorial is showing.
        EXPECT_EQ(view->getContentOffset() == before, tutorial);
    }
}

// Entries keep user ids: one whose user left the lists under it acts on nobody.
TEST_F(SocialListPopupTest, AnEntryWhoseUserLeftTheListsDoesNothing) {
    openWithFriends(numberedFriends(2));
    SocialListItem* ann = entryOf(2001);
    ASSERT_NE(ann, nullptr);
    // Empties the lists while the popup is still open, so the entry lives on with an id that no
    // longer leads to a user.
    SocialMgr::instance()->clearSocialList();
    EXPECT_EQ(ann->getFriendInfo(), nullptr);
    const std::size_t children = stage->getChildren().size();
    // The handlers are called one after another without a tap. Each has to cope with
    // getFriendInfo() being null, and so does refresh() after them.
    for (void (SocialListItem::*press)(engine::Ref*) : {&SocialListItem::onBookmark, &SocialListItem::onAdd,
                                                       &SocialListItem::onDelete, &SocialListItem::onVisit}) {
        (ann->*press)(nullptr);
    }
    ann->refresh();
    // No new child means no message box, and no pending user below means no request.
    EXPECT_EQ(stage->getChildren().size(), children);
    EXPECT_EQ(SocialMgr::instance()->getPendingUserId(), 0);
}

}  // namespace
