// The town's bottom HUD over a real stage and its content layout: the home and visitor layouts, badges,
// event slots, friend buttons, the buttons' screens, the camera view and the experience shine's timer.
#include "Hud/StageTownHud.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Gacha/GachaDataManager.h"
#include "Gacha/GachaShop.h"
#include "Hud/HudEventIcon.h"
#include "Hud/StageTownMoneyHud.h"
#include "Mail/MailMgr.h"
#include "Mail/MailUI.h"
#include "Mission/MissionUI.h"
#include "Notice/NoticeUI.h"
#include "Ranking/RankingUI.h"
#include "Shop/ShopUI.h"
#include "Social/FriendInfo.h"
#include "Social/SocialGiftUI.h"
#include "Social/SocialListPopupUI.h"
#include "Social/SocialMgr.h"
#include "StorageBox/StorageBoxUI.h"
#include "ToyAdmin/ToyAdminUI.h"
#include "ToyCollection/ToyCollectionUI.h"
#include "ToyLab/ToyLabMgr.h"
#include "Town/TiledMap.h"
#include "Town/TownMapLayer.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "UI/NewMarkLabel.h"
#include "UI/NewMarkLabelRepeat.h"
#include "UI/UILayer.h"
#include "Util/CommonUtil.h"
#include "Util/SimpleTimer.h"
#include "engine/base/Log.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/platform/UserDefault.h"
#include "engine/sprites/Scale9Sprite.h"
#include "platform/PlatformReset.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/Hud/DrawnNode.h"
#include "tests/Hud/HudTest.h"
#include "tests/Hud/LevelTable.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// The id given to buildTown decides the layout: 1001 runs the "home" timeline, 2002 "other" and
// 100 "master".
constexpr long kPlayer = 1001;
constexpr long kNeighbour = 2002;
constexpr long kGuideTown = 100;

// Builds a whole stage for each test and reads its HUD by node name. Tests that show a second town
// remove the first stage before building the next, because the helpers reach the HUD through the
// one current stage. Data the HUD reads while it is built, such as levels, names and events, has
// to be set before buildTown; later changes need the matching refresh call.
class StageTownHudTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        platform::resetPlatform();
        // Runs after the platform reset, so the level table, the maximum and the player's level
        // are in place whatever the reset touched.
        prepareGame();
    }
    void prepareGame() override {
        StageFixture::prepareGame();
        hud_test::loadLevels(10);
        Json::Value factor;
        // Matches the ten rows loaded above, so the highest level is also the last one in the
        // table.
        factor["USER_MAX_LEVEL"] = 10;
        DataMgr::instance()->getTbFactor()->loadFactor(factor);
        // In this table level 2 runs from 150 to 300 experience, the range the gauge test relies
        // on.
        InventoryMgr::instance()->setLevel(2);
    }

    // The stage of the shown town, its HUDs built and their entry timelines run.
    StageTown* buildTown(long shownUser) {
        // The shown user comes first because the HUD picks its layout and texts while the stage is
        // being built.
        EnvMgr::instance()->setUserId(shownUser);
        StageTown* stage = townStage(true);
        step(2);
        return stage;
    }

    // Looked up afresh on each call, since a stage can replace its HUD. It needs a current stage,
    // so it must not be called after the stage was removed.
    StageTownHud* hud() const { return StageTown::instance()->getHud(); }

    template <class T = engine::Node>
    T* node(const char* name) const {
        return CommonUtil::getChildByName<T>(hud(), name);
    }
    // Asks whether the node is really drawn under the HUD. Tests that care about a node's own flag
    // read isVisible instead.
    bool shown(const char* name) const { return hud_test::drawnUnder(hud(), name); }
    // A tap; the buttons call back on the frame after the release.
    void press(const char* name) {
        engine::Node* button = node(name);
        // A failed assertion leaves this helper only, not the test that called it, so the caller's
        // next expectations still run.
        ASSERT_NE(button, nullptr) << name;
        testkit::tap(button);
        step(2);
    }
    std::string text(const char* name) const {
        const auto* label = node<engine::Label>(name);
        // A missing label gives a readable mismatch instead of a null dereference.
        return label ? label->getString() : "<missing>";
    }
    std::string runningTimeline() const { return hud_test::runningTimeline(hud()->getAnimationManager()); }

    // Counts log lines, not occurrences: a line that holds the text twice adds one.
    static int loggedCount(const std::string& text) {
        int count = 0;
        for (const std::string& line : engine::engineLog().texts()) count += line.find(text) != std::string::npos;
        return count;
    }
    static int tracked(const char* event) {
        return static_cast<int>(platform::analyticsRecorder().eventsNamed(event).size());
    }
};

TEST_F(StageTownHudTest, HomeAndVisitorLayoutsShowTheirOwnersLevelAndPoints) {
    EnvMgr::instance()->setToyCollectionPoint(12345);
    buildTown(kPlayer);
    EXPECT_EQ(runningTimeline(), "home");
    EXPECT_EQ(text("lbl_level"), "2");
    EXPECT_EQ(text("lbl_collection_point"), "12,345");
    EXPECT_TRUE(shown("btn_profile"));
    EXPECT_FALSE(shown("btn_mytown"));

    // The player's stage has to go first, so that the current stage, and with it hud(), is the
    // neighbour's.
    StageTown::instance()->removeFromParentAndCleanup(true);
    // The neighbour's level and town name are set before the build, as no refresh follows that
    // would bring them in later.
    InventoryMgr::instance()->setNeighborLevel(17);
    EnvMgr::instance()->setTownName("Neighbour Town");
    buildTown(kNeighbour);
    EXPECT_EQ(runningTimeline(), "other");
    EXPECT_EQ(text("lbl_level_other"), "Lv.17");
    EXPECT_EQ(text("other_name"), "Neighbour Town");
    EXPECT_TRUE(shown("btn_mytown"));
    EXPECT_FALSE(shown("shopBtn"));
    // Neither group of friend buttons shows yet, because refreshFriendStatus, which chooses
    // between them, has not been called.
    EXPECT_FALSE(shown("node_other_friend")) << "until the friend status answers";
    EXPECT_FALSE(shown("node_other_request"));

    StageTown::instance()->removeFromParentAndCleanup(true);
    buildTown(kGuideTown);
    EXPECT_EQ(runningTimeline(), "master");
}

TEST_F(StageTownHudTest, ThePortraitComesBackWithTheButtonsAfterTheWholeHudWent) {
    StageTown* stage = buildTown(kPlayer);
    stage->hideHud(StageTown::HUD_BOTH);  // an edit bar's
    EXPECT_FALSE(shown("btn_profile"));
    // Bringing the HUD back must also restore the portrait, not just the row of buttons.
    stage->showHud(StageTown::HUD_BOTH);
    EXPECT_TRUE(shown("btn_profile"));
}

TEST_F(StageTownHudTest, MailCountBadgeStopsAt99Plus) {
    buildTown(kPlayer);
    struct Case {
        int count;
        const char* text;  // null: hidden
    };
    // 99 is the last count shown as it is; from 100 on the text stays "99+", however many mails
    // there are.
    for (const Case& c : {Case{0, nullptr}, Case{1, "1"}, Case{99, "99"}, Case{100, "99+"}, Case{2500, "99+"}}) {
        SCOPED_TRACE(c.count);
        // A fill forgets the announced mails; the badge counts the ones announced since.
        MailMgr::instance()->setMailInfo(testkit::json(R"({"mail_list": []})"));
        for (int i = 0; i < c.count; ++i) MailMgr::instance()->addUnknownMail();
        hud()->showMailNewMark(false);
        auto* badge = node<NewMarkLabel>("mail_new_count");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->isVisible(), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(badge->getRepeat()->getCountLabel()->getString(), c.text);
        }
    }
}

TEST_F(StageTownHudTest, MailWarningAndForcedNewMailbox) {
    EnvMgr::instance()->setCurrentTime(1700000000);
    buildTown(kPlayer);
    MailMgr* mail = MailMgr::instance();
    // Replaces the mailbox with one mail for each end time, numbered from 1. An empty list empties
    // the mailbox.
    const auto fill = [mail](std::initializer_list<int64_t> endTimes) {
        Json::Value list(Json::arrayValue);
        int64_t id = 1;
        for (int64_t end : endTimes) {
            Json::Value entry;
            entry["mail_id"] = Json::Int64(id++);
            entry["is_deletable"] = true;
            entry["send_time"] = Json::Int64(1700000000);
            entry["end_time"] = Json::Int64(end);
            list.append(entry);
        }
        Json::Value element;
        element["mail_list"] = list;
        mail->setMailInfo(element);
    };
    // The mail ends exactly 86400 s from now, which is not yet within the day, so the warning
    // stays off.
    fill({1700000000 + 86400});
    hud()->showMailNewMark(false);
    EXPECT_FALSE(shown("mail_new"));
    // The first mail has 90000 s left and the second 86399 s. One mail inside the limit is enough,
    // and it need not be the first in the list.
    fill({1700000000 + 90000, 1700000000 + 86400 - 1});
    hud()->showMailNewMark(false);
    EXPECT_TRUE(shown("mail_new")) << "one mail ends within the day";

    fill({});
    ASSERT_FALSE(mail->isMailNew());
    // With an empty mailbox the argument alone has to set the flag that MailMgr keeps.
    hud()->showMailNewMark(true);
    EXPECT_TRUE(mail->isMailNew());
}

TEST_F(StageTownHudTest, VisitorCountersCapAtTheirLimits) {
    struct Case {
        int64_t total;
        int today;
        const char* totalText;
        const char* todayText;
    };
    // The limits are 999,999 in total and 9,999 today. A count equal to its limit is shown
    // plainly; one more, 1000000 or 10000, keeps the limit's digits and gains a "+".
    for (const Case& c : {Case{999999, 9999, "999,999", "9,999"}, Case{1000000, 10000, "999,999+", "9,999+"},
                          Case{1000, 1000, "1,000", "1,000"}}) {
        SCOPED_TRACE(c.total);
        Json::Value profile;
        profile["visitor_count_total"] = static_cast<Json::Int64>(c.total);
        profile["visitor_count_cur"] = c.today;
        EnvMgr::instance()->setUserProfile(profile);
        // The counters are filled in while the HUD is created, so a new one is made for each
        // profile and no stage is needed.
        StageTownHud* fresh = StageTownHud::createByCCB();
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(CommonUtil::getChildByName<engine::Label>(fresh, "lbl_visitor_total")->getString(), c.totalText);
        EXPECT_EQ(CommonUtil::getChildByName<engine::Label>(fresh, "lbl_visitor_today")->getString(), c.todayText);
    }
}

TEST_F(StageTownHudTest, ExperienceGaugeKeepsItsCapsAndFillsToItsLoadedWidth) {
    buildTown(kPlayer);
    auto* gauge = node<engine::Scale9Sprite>("exp_gauge");
    ASSERT_NE(gauge, nullptr);
    const float loaded = 80.f;  // the layout's width
    const float height = gauge->getPreferredSize().height;
    // Level 2 runs from 150 to 300 experience.
    for (const auto& [exp, width] : {std::pair<int64_t, float>{150, 11.f}, {225, 45.5f}, {300, loaded}}) {
        SCOPED_TRACE(exp);
        InventoryMgr::instance()->setExp(exp);
        hud()->refreshLevel();
        EXPECT_FLOAT_EQ(gauge->getPreferredSize().width, width);
        EXPECT_FLOAT_EQ(gauge->getPreferredSize().height, height);
    }
}

TEST_F(StageTownHudTest, LevelPopupOpensBelowTheMaximumOnly) {
    buildTown(kPlayer);
    // The popup is added under this node, so its child count tells whether one opened.
    engine::Node* infoPos = node("exp_info_pos");

    // Level 10 equals USER_MAX_LEVEL, so there is no next level to tell about and the tap must
    // open nothing.
    InventoryMgr::instance()->setLevel(10);
    hud()->refreshLevel();
    EXPECT_TRUE(shown("node_max_level"));
    press("btn_exp");
    EXPECT_EQ(infoPos->getChildrenCount(), 0u) << "nothing at the maximum level";

    InventoryMgr::instance()->setLevel(9);
    hud()->refreshLevel();
    press("btn_exp");
    EXPECT_EQ(infoPos->getChildrenCount(), 1u);
}

TEST_F(StageTownHudTest, FriendButtonsFollowTheRelation) {
    struct Case {
        long town;
        int status;
        bool friendGroup, addEnabled, addIcon, sentIcon, pointsShown;
    };
    // NONE and WAIT look the same to the player: the add button works and shows its icon. APPLY
    // turns the button off and swaps in the other icon. In the guide town a friend gets the friend
    // group, but no collection points.
    const Case cases[] = {
        {kNeighbour, FriendInfo::NONE, false, true, true, false, false},
        {kNeighbour, FriendInfo::FRIEND, true, true, false, false, true},
        {kNeighbour, FriendInfo::APPLY, false, false, false, true, false},
        {kNeighbour, FriendInfo::WAIT, false, true, true, false, false},
        {kGuideTown, FriendInfo::FRIEND, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.town) + " status " + std::to_string(c.status));
        if (StageTown::instance()) StageTown::instance()->removeFromParentAndCleanup(true);
        buildTown(c.town);
        hud()->refreshFriendStatus(c.status);
        EXPECT_EQ(shown("node_other_friend"), c.friendGroup);
        EXPECT_EQ(shown("node_other_request"), !c.friendGroup);
        EXPECT_EQ(node<engine::MenuItem>("btn_add_friend")->isEnabled(), c.addEnabled);
        EXPECT_EQ(shown("sp_add_friend_icon"), c.addIcon);
        EXPECT_EQ(shown("sp_complete_friend_icon"), c.sentIcon);
        EXPECT_EQ(shown("lbl_collection_point_other"), c.pointsShown);
        EXPECT_EQ(shown("icon_collection_point_other"), c.pointsShown);
    }
}

TEST_F(StageTownHudTest, BookmarksOnlyForAFriendAndNeverInTheGuideTown) {
    buildTown(kNeighbour);
    // The status has to be set before the bookmark, because refreshFriendBookmark acts only when
    // the relation on record is a friend's.
    hud()->refreshFriendStatus(FriendInfo::WAIT);
    hud()->refreshFriendBookmark(true);
    EXPECT_TRUE(node("btn_bookmark")->isVisible()) << "not a friend: the layout's state stays";
    hud()->refreshFriendStatus(FriendInfo::FRIEND);
    hud()->refreshFriendBookmark(true);
    EXPECT_FALSE(shown("btn_bookmark"));
    EXPECT_TRUE(shown("btn_bookmark_cancel"));
    SocialMgr* social = SocialMgr::instance();
    // The tap only sends the request and notes whose it is. The two buttons change places when the
    // reply below has been processed.
    press("btn_bookmark_cancel");
    EXPECT_EQ(social->getPendingUserId(), kNeighbour);
    Json::Value accepted = testkit::json(R"({"result_list": [{"result": true}]})");
    // The reply is handed to Comm directly, so the test decides when the server has answered.
    Comm::instance()->processFriendBookmarkRemove(accepted);
    EXPECT_TRUE(shown("btn_bookmark"));
    EXPECT_FALSE(shown("btn_bookmark_cancel"));
    press("btn_bookmark");
    EXPECT_EQ(social->getPendingUserId(), kNeighbour);
    accepted = testkit::json(R"({"result_list": [{"result": true}]})");
    Comm::instance()->processFriendBookmarkAdd(accepted);
    EXPECT_FALSE(shown("btn_bookmark"));
    EXPECT_TRUE(shown("btn_bookmark_cancel"));
    // An accepted reply also clears the pending id, so it no longer names the neighbour.
    EXPECT_EQ(social->getPendingUserId(), 0);

    StageTown::instance()->removeFromParentAndCleanup(true);
    buildTown(kGuideTown);
    hud()->refreshFriendStatus(FriendInfo::FRIEND);
    hud()->refreshFriendBookmark(true);
    // Even as a friend's town with a bookmark reported, the guide town keeps its buttons as the
    // layout has them.
    EXPECT_TRUE(node("btn_bookmark")->isVisible());
    EXPECT_FALSE(node("btn_bookmark_cancel")->isVisible());
    // The handlers are called directly, which checks their own refusal and does not depend on
    // whether a button can be tapped.
    hud()->onBookmark(nullptr);
    hud()->onBookmarkCancel(nullptr);
    EXPECT_EQ(social->getPendingUserId(), 0) << "no request for the guide town";
}

TEST_F(StageTownHudTest, AddFriendAppliesOrAcceptsByTheRelation) {
    struct Case {
        int status;
        int applied, accepted;
    };
    // NONE sends an application. WAIT counts as both an application and an acceptance, while
    // FRIEND and APPLY ask for nothing.
    for (const Case& c : {Case{FriendInfo::FRIEND, 0, 0}, Case{FriendInfo::APPLY, 0, 0}, Case{FriendInfo::NONE, 1, 0},
                          Case{FriendInfo::WAIT, 1, 1}}) {
        SCOPED_TRACE(c.status);
        if (StageTown* last = StageTown::instance()) last->removeFromParent();
        // The expected counts are for one case, not running totals: NONE and WAIT each expect one
        // application. The relaunch between them therefore has to leave the recorder empty.
        relaunch();
        buildTown(kNeighbour);
        hud()->refreshFriendStatus(c.status);
        hud()->onAddFriend(nullptr);
        EXPECT_EQ(tracked("te_apply_friend"), c.applied);
        EXPECT_EQ(tracked("te_add_friend"), c.accepted);
        const bool asks = c.status == FriendInfo::NONE || c.status == FriendInfo::WAIT;
        // Just the two relations that send a request leave the neighbour's id pending; for the
        // others it stays 0.
        EXPECT_EQ(SocialMgr::instance()->getPendingUserId(), asks ? kNeighbour : 0);
    }
}

// Finds a screen by its tag on the stage. A missing child, one of another class and one that is
// not open all give false.
template <class Screen>
bool openUnder(StageTown* stage, int tag) {
    auto* screen = dynamic_cast<Screen*>(stage->getChildByTag(tag));
    return screen && screen->isOpen();
}
// The same check for screens that the stage holds as its current UI, which are not looked up by a
// tag.
template <class Screen>
bool openAsCurrent(StageTown* stage) {
    auto* screen = dynamic_cast<Screen*>(stage->getCurUI());
    return screen && screen->isOpen();
}

TEST_F(StageTownHudTest, EachButtonOpensItsScreen) {
    struct Case {
        long town;
        const char* button;
        // The lambdas capture nothing, so they convert to plain function pointers and each row can
        // carry its own check.
        bool (*opened)(StageTown*);
    };
    const Case cases[] = {
        {kPlayer, "shopBtn", [](StageTown* s) { return openAsCurrent<ShopUI>(s); }},
        {kPlayer, "storageBtn", [](StageTown* s) { return openAsCurrent<StorageBoxUI>(s); }},
        {kPlayer, "gachaBtn", [](StageTown* s) { return openUnder<GachaShop>(s, StageTag::kGachaShop); }},
        {kPlayer, "mail_btn", [](StageTown* s) { return openUnder<MailUI>(s, StageTag::kMail); }},
        {kPlayer, "btn_quest", [](StageTown* s) { return openUnder<MissionUI>(s, StageTag::kMission); }},
        {kPlayer, "btn_social", [](StageTown* s) { return openUnder<SocialListPopupUI>(s, StageTag::kSocialList); }},
        {kPlayer, "btn_rank", [](StageTown* s) { return openUnder<RankingUI>(s, StageTag::kRanking); }},
        // The profile waits for its answer.
        {kPlayer, "btn_profile", [](StageTown* s) { return s->isPacketLoadingVisible(); }},
        {kNeighbour, "btn_profile_other", [](StageTown* s) { return s->isPacketLoadingVisible(); }},
        {kNeighbour, "btn_stamp", [](StageTown* s) { return openUnder<SocialGiftUI>(s, StageTag::kSocialGift); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        if (StageTown::instance()) StageTown::instance()->removeFromParentAndCleanup(true);
        StageTown* stage = buildTown(c.town);
        // Stops here if the layout does not draw the button, so a later failure is about the
        // screen and not about the tap.
        ASSERT_TRUE(shown(c.button));
        press(c.button);
        EXPECT_TRUE(c.opened(stage));
    }
    // The stage was rebuilt for every row, yet the recorder kept its events. Just one row taps the
    // shop button, hence one event.
    EXPECT_EQ(tracked("open_shop"), 1);
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("open_shop")[0]["properties"]["inflow_path"].asString(),
              "TownHud");
}

TEST_F(StageTownHudTest, NoticeCollectionAndToyAdminOpenOnTheStage) {
    struct Case {
        const char* button;
        int tag, z;
        bool (*ofItsClass)(engine::Node*);
    };
    // The notice opens in the popup layer, the other two in the layer of the shop screens. The
    // order is checked because it decides what covers what.
    for (const Case& c : {Case{"btn_notice", StageTag::kNotice, ZLayer::kPopup,
                               [](engine::Node* n) { return dynamic_cast<NoticeUI*>(n) != nullptr; }},
                          Case{"collectionBtn", StageTag::kToyCollection, ZLayer::kShopScreen,
                               [](engine::Node* n) { return dynamic_cast<ToyCollectionUI*>(n) != nullptr; }},
                          Case{"btn_mytoy", StageTag::kToyAdmin, ZLayer::kShopScreen,
                               [](engine::Node* n) { return dynamic_cast<ToyAdminUI*>(n) != nullptr; }}}) {
        SCOPED_TRACE(c.button);
        if (StageTown::instance()) StageTown::instance()->removeFromParentAndCleanup(true);
        StageTown* stage = buildTown(kPlayer);
        press(c.button);
        // The cast to the shared base gives access to isOpen; the row's own check then confirms
        // the exact class.
        auto* screen = dynamic_cast<UILayer*>(stage->getChildByTag(c.tag));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getLocalZOrder(), c.z);
        EXPECT_TRUE(screen->isOpen());
        EXPECT_TRUE(c.ofItsClass(screen));
    }
}

TEST_F(StageTownHudTest, GiftButtonExplainsARefusalAndMarksAGiftSent) {
    buildTown(kNeighbour);
    auto* gift = node<engine::MenuItemImage>("btn_gift");
    ASSERT_NE(gift, nullptr);
    // Looking disabled is not being disabled: the button still takes the tap, since it has to
    // explain why no gift can be sent.
    EXPECT_EQ(gift->getNormalImage()->getLocalZOrder(), -1) << "no representative toy: it looks disabled";
    press("btn_gift");
    MsgBox* box = testkit::lastChildOf<MsgBox>(StageTown::instance());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(CommonUtil::getChildByName<engine::Label>(box, "text")->getString(),
              "Choose a representative toy to carry your gift.");
    // The refusal must replace the gift screen, not open on top of it.
    EXPECT_EQ(StageTown::instance()->getChildByTag(StageTag::kSocialGift), nullptr);

    Json::Value sent(Json::arrayValue);
    Json::Value record;
    // The cast picks the 64-bit constructor of Json::Value; a plain long can be ambiguous between
    // its integer overloads.
    record["receiver_id"] = static_cast<Json::Int64>(kNeighbour);
    record["status"] = 1;
    sent.append(record);
    SocialMgr::instance()->setUserSendGiftList(sent);
    // The HUD does not watch the list of sent gifts here, so the test asks it to read the list
    // again.
    hud()->refreshGiftBtn();
    EXPECT_TRUE(shown("sp_gift_complete"));
}

TEST_F(StageTownHudTest, CrossEventTakesTheFirstSlotWithoutAnEventBox) {
    Json::Value events;
    ASSERT_TRUE(SafeJson::parse(R"({"toy": [{"event_id": 77, "event_toy_id": 21, "toy_id1": 11, "toy_id2": 12}]})", events));
    // Set before the town is built, because the HUD fills its event slots during the build. With
    // no other event the cross event moves up to slot 1, and slot 2 stays hidden.
    ToyLabMgr::instance()->setCrossEventInfo(events);
    buildTown(kPlayer);
    auto* icon = node<HudEventIcon>("ccb_event_1");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(shown("node_event_1"));
    EXPECT_EQ(icon->getIconType(), HudEventIcon::CROSS_EVENT);
    EXPECT_TRUE(shown("ccb_event_new_1"));
    EXPECT_FALSE(shown("node_event_2"));

    // This is the event_id given above. Entering it marks it as seen, and the refresh then takes
    // the slot's badge away.
    EventMgr::instance()->enterEvent(77);
    hud()->refreshEventNew();
    EXPECT_FALSE(shown("ccb_event_new_1"));
}

// The event box drops down at its own size beside its slot: the middle of the screen stays the map's.
TEST_F(StageTownHudTest, AnOpenEventBoxLeavesTheMiddleOfTheScreenToTheMap) {
    Json::Value events;
    // The window from 0 to 4000000000 takes in the clock values this suite uses, so the event
    // counts as running.
    ASSERT_TRUE(SafeJson::parse(R"({"eventinfo": {"FRIEND_INVITE": [{"event_id": 2, "event_type": "FRIEND_INVITE",
        "device_type": ["android"], "start_time": 0, "end_time": 4000000000, "event_detail": [{"condition": {}}]}]}})",
                                events));
    EventMgr::instance()->initInfo(events);
    buildTown(kPlayer);
    auto* icon = node<HudEventIcon>("ccb_event_1");
    ASSERT_NE(icon, nullptr);
    // The rest makes sense only for an event box, so another icon type ends the test here.
    ASSERT_EQ(icon->getIconType(), HudEventIcon::EVENT_BOX);
    icon->showBox();
    stepSeconds(1.0);
    ASSERT_TRUE(icon->isShowBox());
    engine::Node* map = StageTown::instance()->getTownMapLayer()->getMapNode();
    const engine::Vec2 before = map->getPosition();
    // The drag runs 80 units to the right through the middle of the screen. If the open box
    // covered that area it would take the touch, and the map's x would not grow.
    testkit::drag(engine::Vec2(284.f, 160.f), engine::Vec2(364.f, 160.f));
    step(2);
    EXPECT_GT(map->getPosition().x, before.x) << "the drag moved the map";
}

TEST_F(StageTownHudTest, StorageMarkSurvivesARestartAndTheStorageClearsIt) {
    buildTown(kPlayer);
    hud()->showStorageNewMark(true);
    // A second HUD stands in for the one after a restart: it knows of the mark only through what
    // the first one stored.
    StageTownHud* again = StageTownHud::createByCCB();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(CommonUtil::getChildByName<engine::Node>(again, "ccb_storage_new")->isVisible());
    // The fallback is false, so a true result must have been stored. The check at the end uses
    // true as its fallback for the same reason, so a missing key cannot pass for a cleared mark.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(StageTownHud::kStorageNewMarkKey, false));

    // Without a stage the mark still goes: the player has looked.
    StageTown::instance()->removeFromParentAndCleanup(true);
    ASSERT_EQ(StageTown::instance(), nullptr);
    // No stage exists to open the storage on, yet the handler must still hide the mark and store
    // that it is gone.
    again->onStorage(nullptr);
    EXPECT_FALSE(CommonUtil::getChildByName<engine::Node>(again, "ccb_storage_new")->isVisible());
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(StageTownHud::kStorageNewMarkKey, true));
}

TEST_F(StageTownHudTest, GachaBadgeShowsUnseenBoxGachasUntilTheShopMarksThemSeen) {
    // This singleton is built by hand for this test, before the HUD that asks it about unseen
    // gachas.
    Singleton<GachaDataManager>::construct<GachaDataManager>();
    // The local object's destructor takes the singleton down however the test ends, including an
    // early return from a failed assertion.
    struct Destruct {
        ~Destruct() { Singleton<GachaDataManager>::destruct(); }
    } destruct;
    buildTown(kPlayer);
    EXPECT_FALSE(shown("gachaNew"));
    DataMgr::instance()->setGachaList(testkit::json(R"([{"gacha_id": 101, "gacha_type": "BOX"}])"));
    // No refresh was called in between: setting the list is enough to bring the badge up.
    EXPECT_TRUE(shown("gachaNew")) << "no gacha_flags yet";
    hud()->refreshNewBtn();
    EXPECT_TRUE(shown("gachaNew"));

    GachaDataManager::instance()->updateGachaSeenStatus();
    // Marking the gachas as seen updates the badge by itself, and the refresh that follows must
    // not bring it back.
    EXPECT_FALSE(shown("gachaNew"));
    hud()->refreshNewBtn();
    EXPECT_FALSE(shown("gachaNew")) << "seen";
}

TEST_F(StageTownHudTest, VisitingHidesOnlyTheCollectionBadge) {
    buildTown(kNeighbour);
    // Both marks are switched on in a visited town. After the refresh the notice badge stays,
    // while the collection badge is held back.
    hud()->setVisibleNoticeNew(true);
    hud()->showCollectionNewMark(true);
    hud()->refreshNewBtn();
    EXPECT_TRUE(shown("notice_new"));
    EXPECT_FALSE(shown("collect_new"));
}

TEST_F(StageTownHudTest, CameraButtonTogglesTheViewAndBack) {
    StageTown* stage = buildTown(kPlayer);
    press("btn_camera");
    EXPECT_EQ(runningTimeline(), "fix_camera_btn_all_out");
    EXPECT_EQ(hud_test::runningTimeline(stage->getMoneyHud()->getAnimationManager()), "home_out");
    EXPECT_FALSE(shown("shopBtn"));
    // Half a second is enough for the way-out timeline to end and hand over to the one that runs
    // while the view is open.
    stepSeconds(0.5);
    EXPECT_EQ(runningTimeline(), "fix_camera_ing");

    press("btn_camera");
    EXPECT_EQ(runningTimeline(), "fix_camera_btn_all_in");
    EXPECT_EQ(hud_test::runningTimeline(stage->getMoneyHud()->getAnimationManager()), "home_in") << "view 2";
    // The buttons are checked after the way-in timeline has had time to finish, not when it
    // starts.
    stepSeconds(0.5);
    EXPECT_TRUE(shown("shopBtn"));
}

TEST_F(StageTownHudTest, FlyInTargetsInWorldSpace) {
    buildTown(kPlayer);
    // A node's position is relative to its parent, so the parent does the conversion to world
    // space.
    EXPECT_EQ(hud()->getExpIconWorldPos(), node("exp_pos")->getParent()->convertToWorldSpace(node("exp_pos")->getPosition()));
    EXPECT_EQ(hud()->getStorageWorldPos(), engine::Vec2(500, 30));
    EXPECT_EQ(hud()->getShopBtnPos(), engine::Vec2(540, 30));
    // Kept as a copy, since the stage it was measured on is removed before the comparison.
    const engine::Vec2 home = hud()->getMyTownBtnPos();

    StageTown::instance()->removeFromParentAndCleanup(true);
    buildTown(kNeighbour);
    EXPECT_EQ(hud()->getExpIconWorldPos(), home) << "visiting, experience flies to the way home";
}

// A HUD that leaves the stage takes its pending shine with it; the HUD that replaced it arms its own.
TEST_F(StageTownHudTest, ShineTimerNeverReachesAHudThatLeft) {
    // Moves the game clock by whole seconds and then runs one frame of zero length. Timers that
    // follow the clock come due, while running animations do not advance.
    auto later = [this](int seconds) {
        EnvMgr::instance()->setCurrentTime(EnvMgr::instance()->getCurrentTime() + seconds);
        step(1, 0.f);
    };
    StageTown* stage = buildTown(kPlayer);
    // Each call builds a new HUD in place of the last, so with the first one three timers have
    // been armed.
    stage->initUI();
    stage->initUI();
    EXPECT_EQ(loggedCount("TownHUD_Timer_Icon"), 3) << "each HUD armed a timer of its own";
    stepSeconds(2.0);
    auto* effect = CommonUtil::getChildByName<LayoutAnimated>(hud(), "exp_effect");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(hud_test::runningTimeline(effect->getAnimationManager()), "") << "the first shine ended";
    // After 21 s the pending timer is due. The current HUD shines and arms its next timer, which
    // takes the log from 3 to 4; timers left over from the two replaced HUDs would have raised it
    // further.
    later(21);
    EXPECT_EQ(hud_test::runningTimeline(effect->getAnimationManager()), "idle_eff") << "the current HUD shines";
    EXPECT_EQ(loggedCount("TownHUD_Timer_Icon"), 4);

    // Removing the stage takes the last HUD and its pending timer away, so another 21 s add no
    // line to the log.
    stage->removeFromParentAndCleanup(true);
    later(21);
    EXPECT_EQ(loggedCount("TownHUD_Timer_Icon"), 4) << "the town left with its HUD's timer";
}

}  // namespace
