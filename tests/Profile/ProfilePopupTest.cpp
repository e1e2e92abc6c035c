// The profile card on a town stage: its four modes with their timelines, titles and friend buttons, the level
// gauge, the collection and visitor figures, the representative toy, the friend and bookmark buttons and
// what the friend answers change while it is open, the deletion confirmed only by its answer, the nickname
// editor's hooks and the invitation popup copying to the paste board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Frame/SafeJson.h"
#include "NickName/NickNameUI.h"
#include "Profile/ProfileInvitationPopup.h"
#include "Profile/ProfilePopup.h"
#include "Social/RepresentToySelectPopup.h"
#include "UI/CommonToyballInfoPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/make_string.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "platform/activity/FakeActivity.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/Toy/ToyTestFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using testkit::json;
using testkit::labelText;
using testkit::shown;

// The player's own id: a card for this user counts as the own card.
constexpr int64_t kMe = 1001;
constexpr int64_t kMira = 2001;
constexpr int64_t kGuideTown = 100;
constexpr float kFullGauge = 150.f;  // the layout's gauge width

// One "user_profile_get" element: the user, the relation text and the level part; more keys over it.
Json::Value profileOf(int64_t userId, const char* relation, const Json::Value& more = Json::Value()) {
    Json::Value profile = json(R"({"nickname": "Mira", "img_url": "3", "is_bookmark": false,
        "status": {"level": 5, "level_percent": 40, "exp": 25}})");
    profile["friend_status"] = relation;
    // The user id lies inside "status", not at the top level, and is set before the overrides so
    // that a test could replace it as well.
    profile["status"]["user_id"] = Json::Int64(userId);
    // A null value has no member names, so the default argument changes nothing.
    for (const std::string& key : more.getMemberNames()) {
        // "status" is merged key by key and other keys are replaced whole. Giving only level 3
        // therefore keeps the user id, the 40 percent and the 25 exp; replacing the object would
        // lose the id that decides the card's mode.
        if (key == "status") {
            for (const std::string& inner : more[key].getMemberNames()) profile[key][inner] = more[key][inner];
        } else {
            profile[key] = more[key];
        }
    }
    return profile;
}

// Puts cards on a real town stage. The tables are loaded before the stage is made, and tests then
// open a card with a profile and drive it through its buttons, its handlers or the refresh calls
// that stand for server answers.
class ProfilePopupTest : public toy_test::ToyFixture {
protected:
    void SetUp() override {
        ToyFixture::SetUp();
        activity = std::make_unique<platform::FakeActivity>();
        activity->setSynchronousAnswers(true);
        DataMgr* data = DataMgr::instance();
        // The user limit of 20 is what the gauge test's rows for levels 20 and 21 run into.
        data->getTbFactor()->loadFactor(json(R"({"USER_MAX_LEVEL": 20, "TOY_MAX_LEVEL": 10})"));
        // Level n is reached at 100 * n(n-1)/2 exp: 0, 100, 300, 600, ...
        data->setLevels(json(R"([{"total_exp": 100}, {"total_exp": 300}, {"total_exp": 600}, {"total_exp": 1000}])"));
        stage = townStage(false);
    }
    void TearDown() override {
        // The base fixture is torn down first, so the activity is still there while it cleans up.
        ToyFixture::TearDown();
        activity.reset();
    }

    // Opens the card by the stage's own route, runs one frame and finds it again by its tag. The
    // result is null if no card was added, so tests assert it before use.
    ProfilePopup* open(const Json::Value& profile) {
        stage->showProfilePopup(profile);
        step();
        return card();
    }
    ProfilePopup* card() const { return dynamic_cast<ProfilePopup*>(stage->getChildByTag(StageTag::kProfile)); }
    // With no timeline running the name is null. It becomes "" because a std::string must not be
    // built from a null pointer.
    static std::string runningTimeline(ProfilePopup* popup) {
        const char* name = popup->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }
    // A button that is not found reads as disabled.
    static bool enabled(ProfilePopup* popup, const std::string& button) {
        auto* item = CommonUtil::getChildByName<engine::MenuItem>(popup, button);
        return item && item->isEnabled();
    }
    // The button's action runs in the frame after the tap.
    void press(engine::Node* root, const std::string& button) {
        engine::Node* node = CommonUtil::getChildByName<engine::Node>(root, button);
        // The assertion leaves only this helper, not the test that called it: the failure is
        // recorded and the test goes on.
        ASSERT_NE(node, nullptr) << button;
        testkit::tap(node);
        step();
    }
    // Lists what waits in the request queue, in sending order. Earlier requests stay in it, so
    // tests that open several cards clear it for each case.
    std::vector<std::string> queuedActions() const {
        std::vector<std::string> names;
        for (const _INPUT_DATA& request : Comm::viewQueues().requests)
            names.push_back(SafeJson::getString(request.action, "name"));
        return names;
    }
    std::vector<MsgBox*> messageBoxes() const { return testkit::childrenOf<MsgBox>(stage); }
    static std::string ui(const char* key) { return STR::getUIText(key); }
    // Compares texture pointers, not pixels. This relies on the cache handing out the same texture
    // for a file that the card has already loaded.
    static bool pictures(engine::Node* root, const char* name, const std::string& file) {
        auto* sprite = CommonUtil::getChildByName<engine::Sprite>(root, name);
        engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(file);
        return sprite && texture && sprite->getTexture() == texture;
    }
    static ProfileInvitationPopup* invitationOn(ProfilePopup* popup) {
        return testkit::firstChildOf<ProfileInvitationPopup>(popup);
    }

    // The fixture does not delete the stage itself, whereas it owns the activity below.
    StageTown* stage = nullptr;
    std::unique_ptr<platform::FakeActivity> activity;
};

TEST_F(ProfilePopupTest, EachModeRunsItsTimelineTitlesTheCardAndSetsItsFriendButtons) {
    struct Case {
        const char* name;
        int64_t user;
        const char* relation;
        int64_t townOnScreen;
        const char* timeline;
        const char* title;
        bool addEnabled;
        const char* addText;  // null: the layout's
        bool visitEnabled;
        bool deleteEnabled;
    };
    // The guide town uses its own timeline whatever the relation is, and its card cannot delete.
    // Elsewhere the relation text must match exactly: "friend" in lower case counts as no relation
    // and offers a request.
    const Case cases[] = {
        {"the own card", kMe, "", kMe, "open_my", "MY_PROFILE", true, nullptr, true, true},
        {"the guide town, a friend", kGuideTown, "FRIEND", kMe, "open_master", "PROFILE", true, nullptr, true, false},
        {"the guide town, no relation", kGuideTown, "", kMe, "open_master", "PROFILE", true, "FRIEND_REQUEST", true,
         false},
        {"a friend", kMira, "FRIEND", kMe, "open_friend", "PROFILE", true, nullptr, true, true},
        {"a friend whose town is on screen", kMira, "FRIEND", kMira, "open_friend", "PROFILE", true, nullptr, false,
         true},
        {"no relation, lower-case text", kMira, "friend", kMe, "open_other", "PROFILE", true, "FRIEND_REQUEST", true,
         true},
        {"the viewer asked", kMira, "APPLY", kMe, "open_other", "PROFILE", false, "FRIEND_REQUESTING", true, true},
        {"the other asked", kMira, "WAIT", kMe, "open_other", "PROFILE", true, "FRIEND_REQUEST", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This sets the town on screen, not the viewer. With Mira's id here her card is still a
        // friend's card, and only the visit button is disabled, since her town is already shown.
        EnvMgr::instance()->setUserId(c.townOnScreen);
        ProfilePopup* popup = open(profileOf(c.user, c.relation));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kPopup);
        EXPECT_EQ(popup->getUserId(), c.user);
        EXPECT_EQ(runningTimeline(popup), c.timeline);
        EXPECT_EQ(labelText(popup, "lbl_title"), ui(c.title));
        EXPECT_EQ(enabled(popup, "btn_add"), c.addEnabled);
        // The layout's own text is empty, so a null in the table means that the card must leave
        // the label alone.
        EXPECT_EQ(labelText(popup, "lbl_friend_add"), c.addText ? ui(c.addText) : "");
        EXPECT_EQ(enabled(popup, "btn_visit"), c.visitEnabled);
        EXPECT_EQ(enabled(popup, "btn_delete"), c.deleteEnabled);
        // Each case must leave the stage without a card, because the next one is looked up by the
        // same tag.
        popup->close();
        step();
    }
}

TEST_F(ProfilePopupTest, TheNameIsTheGuideTownsTextKeyAndTheFriendsBookmarkShowsItsState) {
    struct Case {
        const char* name;
        Json::Value profile;
        std::string shownName;
        bool bookmark;        // "btn_bookmark" visible
        bool bookmarkCancel;  // "btn_bookmark_cancel" visible
    };
    // The guide town's nickname is a text key: "PROFILE" appears as the text stored under it.
    // Other nicknames are shown as they come. A friend's card shows one of the two bookmark
    // buttons, the guide town's neither, even with the flag set.
    const Case cases[] = {
        {"a bookmarked friend", profileOf(kMira, "FRIEND", json(R"({"is_bookmark": true})")), "Mira", false, true},
        {"a friend", profileOf(kMira, "FRIEND"), "Mira", true, false},
        // by the layout's timeline only
        {"the guide town", profileOf(kGuideTown, "FRIEND", json(R"({"nickname": "PROFILE", "is_bookmark": true})")),
         ui("PROFILE"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfilePopup* popup = open(c.profile);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(labelText(popup, "lbl_name"), c.shownName);
        EXPECT_EQ(labelText(popup, "lbl_level"), "Lv.5");
        EXPECT_EQ(shown(popup, "btn_bookmark"), c.bookmark);
        EXPECT_EQ(shown(popup, "btn_bookmark_cancel"), c.bookmarkCancel);
        popup->close();
        step();
    }
}

TEST_F(ProfilePopupTest, TheGaugeFollowsTheLevelPercentAndTheOwnCardShowsTheSpanOfThePlayersLevel) {
    struct Case {
        const char* name;
        int64_t user;
        int level;
        int percent;
        int playerLevel;
        float width;      // 0: the gauge hidden
        const char* exp;  // "": the layout's
    };
    // The width is the percentage of 150, so 50 gives 75, but no progress still gives 11 rather
    // than 0. On the own card the second figure is the span of one level: level 1 runs from 0 to
    // 100, and level 3 from 300 to 600, hence "25 / 300".
    const Case cases[] = {
        {"no progress", kMira, 5, 0, 3, 11.f, ""},
        {"full", kMira, 5, 100, 3, kFullGauge, ""},
        {"half", kMira, 5, 50, 3, kFullGauge / 2, ""},
        {"own card at level 1", kMe, 1, 50, 1, kFullGauge / 2, "25 / 100"},
        {"own card at level 3", kMe, 3, 50, 3, kFullGauge / 2, "25 / 300"},
        {"the highest level", kMira, 20, 50, 3, 0.f, ""},
        {"above the highest level", kMe, 21, 50, 3, 0.f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player's level is kept apart from the level in the profile. The two agree in the
        // own-card rows that expect an exp text.
        InventoryMgr::instance()->setLevel(c.playerLevel);
        Json::Value more;
        // Only two status keys are given; the 25 exp in the expected texts comes from profileOf().
        more["status"]["level"] = c.level;
        more["status"]["level_percent"] = c.percent;
        ProfilePopup* popup = open(profileOf(c.user, "FRIEND", more));
        ASSERT_NE(popup, nullptr);
        stepSeconds(0.5);  // past the open timeline, whose end sets the gauge again
        auto* gauge = CommonUtil::getChildByName<engine::Scale9Sprite>(popup, "sp_exp_gauge");
        ASSERT_NE(gauge, nullptr);
        // The one width drives all three checks: above 0 the gauge and the exp text show, at 0
        // only the highest-level label does.
        EXPECT_EQ(gauge->isVisible(), c.width > 0.f);
        EXPECT_EQ(shown(popup, "lbl_exp"), c.width > 0.f);
        EXPECT_EQ(shown(popup, "lbl_lv_max"), c.width == 0.f);
        if (c.width > 0.f) {
            EXPECT_FLOAT_EQ(gauge->getPreferredSize().width, c.width);
        }
        // Checked for the hidden gauge too: resizing changes the width and never the height.
        EXPECT_FLOAT_EQ(gauge->getPreferredSize().height, 12.f);
        EXPECT_EQ(labelText(popup, "lbl_exp"), c.exp);
        popup->close();
        step();
    }
}

TEST_F(ProfilePopupTest, VisitorCountsAreCappedAndCollectionFiguresSeparatedInThousands) {
    struct Case {
        const char* name;
        const char* figures;
        const char* total;
        const char* today;
    };
    // The cap itself is shown plainly and one more gets the plus: 9999 is "9,999" and 10000 is
    // "9,999+". The total of 3000000000 is above 2147483647, so a signed 32-bit read would turn it
    // negative and miss the cap.
    const Case cases[] = {
        {"below both caps", R"({"visitor_count_cur": 9999, "visitor_count_total": 999999})", "999,999", "9,999"},
        {"at both caps", R"({"visitor_count_cur": 10000, "visitor_count_total": 1000000})", "999,999+", "9,999+"},
        {"past 32 bits", R"({"visitor_count_cur": 0, "visitor_count_total": 3000000000})", "999,999+", "0"},
        {"no visitor object", "null", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value more = json(R"({"toy_collection_count": 1234, "toy_collection_point": 56789,
                                    "toy_collection_point_rank": 1000000})");
        // Replaces the whole "user_profile" value, so the "null" row leaves no visitor figures and
        // both counts must read as 0.
        more["user_profile"] = json(c.figures);
        ProfilePopup* popup = open(profileOf(kMira, "", more));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(labelText(popup, "lbl_visitor_total"), c.total);
        EXPECT_EQ(labelText(popup, "lbl_visitor_today"), make_string::format(ui("TODAY_COUNT").c_str(), std::string(c.today)));
        EXPECT_EQ(labelText(popup, "lbl_collection_cnt"), "1,234");
        EXPECT_EQ(labelText(popup, "lbl_collection_cnt_total"), "/ 0");
        EXPECT_EQ(labelText(popup, "lbl_collection_point"), "56,789");
        EXPECT_EQ(labelText(popup, "lbl_collection_rank"), "1,000,000");
        popup->close();
        step();
    }
}

TEST_F(ProfilePopupTest, TheRepresentativeToyShowsItsNameGradeColoursFigureAndBackdrop) {
    struct Case {
        const char* name;
        int toyId;
        bool info;          // "node_toy_info" shown, "node_toy_no" not
        bool figure;        // a figure stands in "node_toy"
        int colours;        // colour marks shown, from the first
        const char* level;  // "" the layout's
        bool changeToy;     // "btn_change_toy" enabled
    };
    // Only the id decides whether a toy is shown and can be changed. Id 999 has no record, so its
    // info node is visible and its button enabled, but there is no figure or colour, and the level
    // label keeps the layout's empty text despite the level 4 sent.
    const Case cases[] = {
        {"the bear, red and blue", toy_test::kBear, true, true, 2, "Lv.4", true},
        {"the cat, blue", toy_test::kCat, true, true, 1, "Lv.4", true},
        {"no toy", 0, false, false, 0, "", false},
        {"a toy without a record", 999, true, false, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value more;
        more["represent_toy"]["toy_id"] = c.toyId;
        more["represent_toy"]["toy_level"] = 4;
        ProfilePopup* popup = open(profileOf(kMe, "", more));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(shown(popup, "node_toy_info"), c.info);
        EXPECT_EQ(shown(popup, "node_toy_no"), !c.info);
        EXPECT_EQ(enabled(popup, "btn_change_toy"), c.changeToy);
        engine::Node* holder = CommonUtil::getChildByName<engine::Node>(popup, "node_toy");
        ASSERT_NE(holder, nullptr);
        // The figure is the holder's child with tag 1; other children of the holder do not count.
        EXPECT_EQ(holder->getChildByTag(1) != nullptr, c.figure);
        // The marks fill from the first: with two colours, marks 1 and 2 show and mark 3 is
        // hidden.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(popup, "sp_toyColor_" + std::to_string(i + 1)), i < c.colours) << i;
        EXPECT_EQ(labelText(popup, "lbl_toy_level"), c.level);
        // Runs for the bear and the cat only, as ids 0 and 999 have no record to compare with.
        if (const TbToy* record = DataMgr::instance()->getTbToy(c.toyId)) {
            EXPECT_EQ(labelText(popup, "lbl_toy_name"), record->getName());
            EXPECT_TRUE(pictures(popup, "sp_color_bg", ProfilePopup::getColorAttributeBGFromType(record->getMainColor())));
        }
        popup->close();
        step();
    }
}

TEST_F(ProfilePopupTest, TheToyChosenInTheChooserBecomesTheCardsToy) {
    ProfilePopup* popup = open(profileOf(kMe, ""));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown(popup, "node_toy_info"));
    // A null toy must leave the card as it was, here without a toy.
    popup->refreshRepresentToyUI(nullptr);
    EXPECT_FALSE(shown(popup, "node_toy_info"));
    Toy* cat = add(5001, toy_test::kCat, 3);
    popup->refreshRepresentToyUI(cat);
    EXPECT_TRUE(shown(popup, "node_toy_info"));
    EXPECT_EQ(labelText(popup, "lbl_toy_level"), "Lv.3");
    // The card takes over the owned toy's own id, 5001, and not just its kind. The stored copy is
    // also marked as the representative one.
    EXPECT_EQ(popup->getProfileInfo().representToy.client_action_id, 5001);
    EXPECT_TRUE(popup->getProfileInfo().representToy.is_represent);
}

TEST_F(ProfilePopupTest, TheToyButtonOpensOneChooserOverTheCardWhoseChoiceTheCardShows) {
    Toy* cat = add(5001, toy_test::kCat, 3);
    Json::Value more;
    more["represent_toy"]["toy_id"] = toy_test::kBear;
    more["represent_toy"]["toy_level"] = 4;
    ProfilePopup* popup = open(profileOf(kMe, "", more));
    ASSERT_NE(popup, nullptr);
    press(popup, "btn_change_toy");
    auto* chooser = dynamic_cast<RepresentToySelectPopup*>(stage->getChildByTag(StageTag::kRepresentToySelect));
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isOpen());
    EXPECT_EQ(chooser->getLocalZOrder(), ZLayer::kInfoPopup);
    // Calls the handler a second time while the chooser is open; it must not put another one on
    // the stage.
    popup->onChangeToy(nullptr);
    EXPECT_EQ(testkit::childrenOf<RepresentToySelectPopup>(stage).size(), 1u);

    // One choice does two things: it removes the chooser and passes the toy to the card, which
    // changes from the bear at level 4 to the cat at level 3.
    chooser->onSelect(cat);
    step();
    EXPECT_EQ(stage->getChildByTag(StageTag::kRepresentToySelect), nullptr);
    EXPECT_EQ(labelText(popup, "lbl_toy_level"), "Lv.3");
    EXPECT_EQ(labelText(popup, "lbl_toy_name"), DataMgr::instance()->getTbToy(toy_test::kCat)->getName());
    EXPECT_EQ(popup->getProfileInfo().representToy.client_action_id, 5001);
}

TEST_F(ProfilePopupTest, TheToyInfoButtonShowsTheToysBallOnlyWhenBothRecordsExist) {
    DataMgr* data = DataMgr::instance();
    // Each toy breaks the chain from toy to ball at another point: 16 links to item 501, which
    // exists, 17 links to 599, which has no record, and 11 has no link at all.
    data->setTbToy(json(R"([{"toy_id": 11, "toy_resource_code": "bear", "grade": "A", "color_1": "RED"},
                            {"toy_id": 16, "toy_resource_code": "bear", "grade": "B", "link_item_id": 501},
                            {"toy_id": 17, "toy_resource_code": "bear", "grade": "B", "link_item_id": 599}])"));
    data->setTbItem(json(R"([{"item_id": 501, "type": "TOY_BALL"}])"));
    struct Case {
        int toyId;
        bool shown;
    };
    for (const Case& c : {Case{16, true}, Case{17, false}, Case{11, false}, Case{0, false}}) {
        SCOPED_TRACE(c.toyId);
        Json::Value more;
        more["represent_toy"]["toy_id"] = c.toyId;
        ProfilePopup* popup = open(profileOf(kMira, "FRIEND", more));
        ASSERT_NE(popup, nullptr);
        // Calls the handler directly, so the case does not depend on whether the button can be
        // tapped for this toy.
        popup->onToyInfo(nullptr);
        auto* info = dynamic_cast<CommonToyballInfoPopup*>(stage->getChildByTag(StageTag::kInfoPopup));
        EXPECT_EQ(info != nullptr, c.shown);
        // The ball's popup hangs on the stage and not on the card, so closing the card alone would
        // leave it for the next case to find.
        if (info) info->close();
        popup->close();
        step();
    }
}

TEST_F(ProfilePopupTest, AddSendsARequestOrAcceptsAWaitingOneByTheRelation) {
    struct Case {
        const char* name;
        const char* relation;
        std::vector<std::string> sent;
        const char* event;  // null: none
    };
    // The same button sends a new request or accepts a waiting one, each with its own analytics
    // event. With a request already sent, or between friends, it must do nothing.
    const Case cases[] = {
        {"no relation", "", {"friend_apply"}, "te_apply_friend"},
        {"their request waits", "WAIT", {"friend_accept"}, "te_add_friend"},
        {"the viewer asked", "APPLY", {}, nullptr},
        {"friends", "FRIEND", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Comm::cleanQ();
        platform::analyticsRecorder().reset();
        ProfilePopup* popup = open(profileOf(kMira, c.relation));
        ASSERT_NE(popup, nullptr);
        // Bypasses the button, which is disabled after the viewer has asked, and so shows that the
        // handler itself checks the relation.
        popup->onAdd(nullptr);
        EXPECT_EQ(queuedActions(), c.sent);
        // Both events are checked in every case, so an event sent twice or in place of the other
        // is caught as well.
        for (const char* event : {"te_apply_friend", "te_add_friend"}) {
            const bool expected = c.event && std::string(c.event) == event;
            EXPECT_EQ(platform::analyticsRecorder().eventsNamed(event).size(), expected ? 1u : 0u) << event;
        }
        popup->close();
        step();
    }
}

TEST_F(ProfilePopupTest, BookmarkButtonsAskTheServerExceptInTheGuideTown) {
    struct Case {
        int64_t user;
        std::vector<std::string> sent;
    };
    for (const Case& c : {Case{kMira, {"friend_bookmark_add", "friend_bookmark_remove"}}, Case{kGuideTown, {}}}) {
        SCOPED_TRACE(c.user);
        Comm::cleanQ();
        ProfilePopup* popup = open(profileOf(c.user, "FRIEND"));
        ASSERT_NE(popup, nullptr);
        // Both handlers are called whatever the bookmark state is, and the order of the calls is
        // the order expected in the queue. In the guide town each has to refuse by itself.
        popup->onBookmark(nullptr);
        popup->onBookmarkCancel(nullptr);
        EXPECT_EQ(queuedActions(), c.sent);
        popup->close();
        step();
    }
}

TEST_F(ProfilePopupTest, ADeletionAsksFirstAndIsConfirmedOnlyOnceTheAnswerEndsTheFriendship) {
    platform::analyticsRecorder().reset();
    ProfilePopup* popup = open(profileOf(kMira, "FRIEND"));
    ASSERT_NE(popup, nullptr);
    press(popup, "btn_delete");
    std::vector<MsgBox*> boxes = messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getMessage(), ui("DELETE_FRIEND_POPUP_TEXT"));
    EXPECT_EQ(boxes[0]->getLocalZOrder(), ZLayer::kMessage);
    // The tap on the button only asks; no request may leave before the question is answered.
    EXPECT_TRUE(queuedActions().empty());

    // Button 0 of the box confirms and button 1, used in the next test, cancels.
    testkit::tap(testkit::messageBoxButton(boxes[0], 0));
    step();
    EXPECT_EQ(queuedActions(), std::vector<std::string>{"friend_reject"});
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_delete_friend").size(), 1u);
    EXPECT_TRUE(messageBoxes().empty());  // nothing is confirmed before the answer

    // Stands for the server's answer. The card remembers that it asked for a deletion, and only
    // then does losing the friendship bring up the confirmation.
    popup->refreshFriendStatus(FriendInfo::NONE);  // the reject answer
    boxes = messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getMessage(), ui("DELETE_COMPLETE_POPUP_TEXT"));
    // The question lay on the message layer, while this confirmation lies on the popup layer.
    EXPECT_EQ(boxes[0]->getLocalZOrder(), ZLayer::kPopup);
    // Changes on an open card run "other", "friend" or "master"; the names with "open_" belong to
    // the opening alone.
    EXPECT_EQ(runningTimeline(popup), "other");
    EXPECT_TRUE(enabled(popup, "btn_add"));
    EXPECT_EQ(labelText(popup, "lbl_friend_add"), ui("FRIEND_REQUEST"));
    boxes[0]->close();

    // A later relation change says nothing of a deletion.
    popup->refreshFriendStatus(FriendInfo::NONE);
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(ProfilePopupTest, CancellingOrARelationChangeFromElsewhereShowsNoDeletion) {
    ProfilePopup* popup = open(profileOf(kMira, "FRIEND"));
    ASSERT_NE(popup, nullptr);
    press(popup, "btn_delete");
    ASSERT_EQ(messageBoxes().size(), 1u);
    testkit::tap(testkit::messageBoxButton(messageBoxes()[0], 1));
    step();
    EXPECT_TRUE(messageBoxes().empty());
    EXPECT_TRUE(queuedActions().empty());
    // The friendship ends here too, but after a cancelled question. If cancelling left the
    // deletion remembered, this would wrongly announce one.
    popup->refreshFriendStatus(FriendInfo::NONE);  // a reject sent by the friends list
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(ProfilePopupTest, TheGuideTownCannotBeDeleted) {
    ProfilePopup* popup = open(profileOf(kGuideTown, "FRIEND"));
    ASSERT_NE(popup, nullptr);
    // Calls the handler directly because the button is disabled on the guide town's card; not even
    // the question may appear.
    popup->onDelete(nullptr);
    EXPECT_TRUE(messageBoxes().empty());
    EXPECT_TRUE(queuedActions().empty());
}

TEST_F(ProfilePopupTest, RelationAndBookmarkChangesWhileOpenRunTheirTimelinesAndButtons) {
    struct Case {
        const char* name;
        int64_t user;
        const char* relation;
        FriendInfo::FriendStatus now;
        const char* timeline;
        bool bookmarkFollows;  // refreshFriendBookmark(true) swaps the bookmark buttons
    };
    // The bookmark buttons follow only for a friend who is not the guide town. Befriending the
    // guide town runs "friend" like any other town, yet its bookmark buttons stay as they were.
    const Case cases[] = {
        {"a request accepted", kMira, "WAIT", FriendInfo::FRIEND, "friend", true},
        {"a request sent", kMira, "", FriendInfo::APPLY, "other", false},
        {"the guide town left", kGuideTown, "FRIEND", FriendInfo::NONE, "master", false},
        {"the guide town befriended", kGuideTown, "", FriendInfo::FRIEND, "friend", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfilePopup* popup = open(profileOf(c.user, c.relation));
        ASSERT_NE(popup, nullptr);
        popup->refreshFriendStatus(c.now);
        EXPECT_EQ(popup->getProfileInfo().friendStatus, c.now);
        EXPECT_EQ(runningTimeline(popup), c.timeline);
        if (c.now == FriendInfo::APPLY) {
            EXPECT_FALSE(enabled(popup, "btn_add"));
            EXPECT_EQ(labelText(popup, "lbl_friend_add"), ui("FRIEND_REQUESTING"));
        }
        // Read after the relation change, so that the comparison below shows the effect of
        // refreshFriendBookmark() alone.
        const bool bookmarkBefore = shown(popup, "btn_bookmark");
        const bool cancelBefore = shown(popup, "btn_bookmark_cancel");
        popup->refreshFriendBookmark(true);
        EXPECT_EQ(shown(popup, "btn_bookmark"), c.bookmarkFollows ? false : bookmarkBefore);
        EXPECT_EQ(shown(popup, "btn_bookmark_cancel"), c.bookmarkFollows ? true : cancelBefore);
        EXPECT_FALSE(popup->getProfileInfo().bookmarked);  // the stored flag stays
        popup->close();
        step();
    }
}

TEST_F(ProfilePopupTest, TheNicknameEditorTakesTheCardsPriceAndKeepsTheCardOpenUntilItCloses) {
    EnvMgr::instance()->setLoginName("Dev");
    // The profile sets a price of 50, which the call below replaces before the editor opens. An
    // editor showing 50 would have read the profile's old price.
    ProfilePopup* popup = open(profileOf(kMe, "", json(R"({"nickname": "Dev", "nickname_change_currency_type_id": 3,
                                                           "nickname_change_currency_value": 50})")));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isCloseOnBackground());
    popup->refreshNickNameChangeCurrencyInfo(CURRENCY_GEM, 80);  // a later answer's price
    popup->onEditNickname(nullptr);
    auto* editor = dynamic_cast<NickNameUI*>(stage->getChildByTag(StageTag::kNickName));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getLocalZOrder(), ZLayer::kInfoPopup);
    EXPECT_EQ(editor->getCurrency(), CURRENCY_GEM);
    EXPECT_EQ(editor->getPrice(), 80);
    // While the editor is open, a tap beside the card must not close the card underneath it;
    // closing the editor allows that again.
    EXPECT_FALSE(popup->isCloseOnBackground());

    editor->getNickNameEdit()->setNickName("Pellmoorshire");
    // The stage takes the name from the open editor, so the text has to be set before this call
    // and the editor must still be there.
    stage->saveNickName();  // the server took it: the card shows it and the editor closes
    EXPECT_EQ(labelText(popup, "lbl_name"), "Pellmoorshire");
    EXPECT_EQ(stage->getChildByTag(StageTag::kNickName), nullptr);
    EXPECT_TRUE(popup->isCloseOnBackground());
    EXPECT_EQ(card(), popup);
    EnvMgr::instance()->setLoginName("A name longer than the name label is wide");
    popup->refreshNickName();
    EXPECT_EQ(labelText(popup, "lbl_name"), "A name longer than the name label is wide");  // not truncated
}

TEST_F(ProfilePopupTest, ATapBesideTheBoardClosesTheCardOnlyWhileItsTouchIsEnabled) {
    ProfilePopup* popup = open(profileOf(kMira, ""));
    ASSERT_NE(popup, nullptr);
    popup->setTouchEnable(false);
    testkit::tapAt(engine::Vec2(5.f, 5.f));
    step();
    // A fatal check, since the popup is used again below and the pointer would be stale if the
    // first tap had closed the card.
    ASSERT_EQ(card(), popup);
    popup->setTouchEnable(true);
    testkit::tapAt(engine::Vec2(5.f, 5.f));
    step();
    EXPECT_EQ(card(), nullptr);
}

TEST_F(ProfilePopupTest, ThePortraitIsTheProfilesAndAfterTheChooserThePlayersOwn) {
    ProfilePopup* popup = open(profileOf(kMe, "", json(R"({"img_url": "0"})")));
    ASSERT_NE(popup, nullptr);
    // The portrait text is resolved as an icon number, so "0" gives profile_0000_icon.png and the
    // later "1" gives profile_0001_icon.png.
    EXPECT_TRUE(pictures(popup, "sp_portrait", "profile_0000_icon.png"));
    EnvMgr::instance()->setLoginPictureUrl("1");
    // Copies the player's current picture into the card's stored profile as well as the sprite,
    // replacing the value the server sent.
    popup->refreshPortrait();
    EXPECT_EQ(popup->getProfileInfo().imageUrl, "1");
    EXPECT_TRUE(pictures(popup, "sp_portrait", "profile_0001_icon.png"));
}

TEST_F(ProfilePopupTest, TheInvitationShowsTheCurrentCodeAndCopiesTheCodeOrTheAddress) {
    EnvMgr::instance()->setFriendCode("DEV1001");
    EnvMgr::instance()->setInviteFriendURL("https://invite.example/DEV1001");
    ProfilePopup* popup = open(profileOf(kMe, ""));
    ASSERT_NE(popup, nullptr);
    press(popup, "btn_invitation");
    ProfileInvitationPopup* invitation = invitationOn(popup);
    ASSERT_NE(invitation, nullptr);
    EXPECT_TRUE(invitation->isOpen());
    EXPECT_EQ(labelText(invitation, "lbl_code"), "DEV1001");

    invitation->onCopyCode(nullptr);
    // A second copy is not suppressed: each call writes to the paste board again and opens its own
    // box, so three calls leave three entries and three boxes.
    invitation->onCopyCode(nullptr);
    invitation->onCopyURL(nullptr);
    std::vector<std::string> copied;
    for (const auto& call : activity->calls().callsNamed("sendToPastBoard")) copied.push_back(call.arguments.at(0));
    EXPECT_EQ(copied, (std::vector<std::string>{"DEV1001", "DEV1001", "https://invite.example/DEV1001"}));
    std::vector<std::string> confirmations;
    for (MsgBox* box : messageBoxes()) {
        confirmations.push_back(box->getMessage());
        EXPECT_EQ(box->getLocalZOrder(), ZLayer::kMessage);
    }
    // Copying the code and copying the address confirm with different texts; the code's text is
    // the one whose key speaks of the URL.
    EXPECT_EQ(confirmations, (std::vector<std::string>{ui("COPY_INVITATION_URL_TEXT"), ui("COPY_INVITATION_URL_TEXT"),
                                                       ui("INVITE_URL_COPYED_TEXT")}));
    // The loop runs over the vector returned once by messageBoxes(), so boxes leaving the stage do
    // not disturb it.
    for (MsgBox* box : messageBoxes()) box->close();
    invitation->close();

    // A code from a later home answer shows on the next open.
    EnvMgr::instance()->setFriendCode("");
    press(popup, "btn_invitation");
    ProfileInvitationPopup* again = invitationOn(popup);
    ASSERT_NE(again, nullptr);
    // The code is read anew at each opening: the earlier "DEV1001" must not linger, and an empty
    // code shows as an empty label.
    EXPECT_EQ(labelText(again, "lbl_code"), "");
}

}  // namespace
