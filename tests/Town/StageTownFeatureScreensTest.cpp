// The feature screens the town stage opens: each under its tag and z-order, one at a time where the stage
// says so, the retained ones left alone while they are open and current, and the stage's follow-ups.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "BlockGame/BlockGameLobbySelectToyUI.h"
#include "BlockGame/BlockGameLobbyUI.h"
#include "BlockGame/BlockGameMgr.h"
#include "CandyFactory/CandyFactoryUI.h"
#include "EnergyShop/EnergyShopUI.h"
#include "Data/InventoryMgr.h"
#include "Event/EventMgr.h"
#include "InviteFriendEvent/InviteFriendEventUI.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Gacha/BlockGachaProgress.h"
#include "Gacha/BlockGachaRewardUI.h"
#include "Gacha/GachaProgress.h"
#include "Gacha/GachaRewardUI.h"
#include "Gacha/GachaShop.h"
#include "Hud/StageTownMoneyHud.h"
#include "Mail/MailMgr.h"
#include "Mail/MailTableView.h"
#include "Mail/MailUI.h"
#include "Mission/MissionMgr.h"
#include "Mission/MissionNotice.h"
#include "Mission/MissionUI.h"
#include "WelcomeMission/WelcomeMissionNotice.h"
#include "WelcomeMission/WelcomeMissionUI.h"
#include "NickName/NickNameUI.h"
#include "NickName/NickNameUIContract.h"
#include "UI/MsgBox.h"
#include "Frame/STR.h"
#include "Notice/NoticeMgr.h"
#include "Notice/NoticeUI.h"
#include "PortraitMgr.h"
#include "Profile/PortraitEditTableCell.h"
#include "Profile/PortraitEditTableItem.h"
#include "Profile/PortraitEditTableLayer.h"
#include "Profile/PortraitEditTableView.h"
#include "Profile/PortraitEditUI.h"
#include "Profile/ProfilePopup.h"
#include "Ranking/RankingLegendsHallUI.h"
#include "Ranking/RankingUI.h"
#include "MigrationPopup/MigrationLoginProfle.h"
#include "Shop/ShopUI.h"
#include "Social/SocialGiftUI.h"
#include "Social/SocialListPopupUI.h"
#include "StorageBox/StorageBoxUI.h"
#include "Town/StageTown.h"
#include "Util/CommonUtil.h"
#include "engine/menu/MenuItem.h"
#include "TownHall/TownHall.h"
#include "TownHall/TownHallTable.h"
#include "TownHall/TownHallTableView.h"
#include "TownHall/TownHallUI.h"
#include "ToyBox/ToyBoxUI.h"
#include "UI/CommonFacilityInfoPopup.h"
#include "UI/CommonItemInfoPopup.h"
#include "UI/CommonToySelectPopup.h"
#include "UI/CommonToyballInfoPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/ShopShowcaseInfoPopup.h"
#include "UI/UILayerModal.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItem.h"
#include "tests/Town/HudLayouts.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/MissionProgress.h"
#include "tests/support/NodeReads.h"

namespace {

using Open = std::function<void(StageTown*)>;

// Base fixture for the tests below. The lookups read `stage` at the moment they are called, so a
// loop may swap in a new stage and the same lookups then search that one. They match by dynamic
// type, so asking for a base class also finds screens of its subclasses, as the ranking and gacha
// tests rely on.
class StageTownFeatureScreensTest : public town_test::StageFixture {
public:
    // The order matters: the base set-up runs first, then the HUD layouts are added, and the stage
    // is made last, so that it can already find them.
    void SetUp() override {
        StageFixture::SetUp();
        town_test::addHudLayouts();
        stage = townStage(true);
    }

    // The stage's children of that class, in child order.
    template <class Screen>
    std::vector<Screen*> childrenOf() const { return testkit::childrenOf<Screen>(stage); }
    // Gives null both when there is no such child and when there are several. A non-null result
    // therefore also proves that no second copy is on the stage.
    template <class Screen>
    Screen* only() const { return testkit::onlyChildOf<Screen>(stage); }
    // The class the layout names: a popup's class id, else the class the reader made.
    static std::string classLabel(engine::Node* screen) {
        // Popups are told apart by their class id because that is the name their layout carries.
        // For other screens the name comes from the object's own class.
        auto* popup = dynamic_cast<UILayerModal*>(screen);
        return popup ? popup->getClassId() : engine::debug::classNameOf(*screen);
    }

    // Points to the stage under test and is replaced by the table-driven tests for each row. Once
    // a loop has removed its stage with cleanup, nothing may read this pointer until the next
    // `townStage(true)` has filled it.
    StageTown* stage = nullptr;
};

// One row of the opener table: how to open a screen and what the stage must look like afterwards.
struct OpenerCase {
    const char* name;
    // Takes the stage as an argument instead of capturing one, since the table is built before the
    // rows' stages exist.
    Open open;
    // The one child of the screen's class, or null.
    std::function<engine::Node*(StageTownFeatureScreensTest&)> screen;
    // Compared with `classLabel`, so for a popup this is its class id and not necessarily its C++
    // class name.
    const char* className;
    // `INVALID_TAG` for a screen that the stage adds without a tag. Such a screen can be found by
    // its class but not by its tag.
    int tag;
    int zOrder;
    bool current;  // becomes the stage's current screen
};

// Wraps `only<Screen>()` in a plain function type, so that rows for different screen classes fit
// in one array. The lambda captures nothing and is handed the fixture, so it searches whichever
// stage is set when the row runs.
template <class Screen>
std::function<engine::Node*(StageTownFeatureScreensTest&)> one() {
    return [](StageTownFeatureScreensTest& test) -> engine::Node* { return test.only<Screen>(); };
}

// Runs each opener on a stage of its own. Several screens share a tag, and some openers close an
// earlier screen, so a stage reused between rows would let one row change the outcome of the next.
TEST_F(StageTownFeatureScreensTest, EachOpenerPutsItsScreenUnderItsTagAndZOrderAndOpensIt) {
    constexpr int kNone = engine::Node::INVALID_TAG;
    // The tags and z-orders are written as plain numbers instead of the `StageTag` and `ZLayer`
    // constants, so that changing a constant fails here. The four info popups share tag 10 and
    // z-order 8, the two ranking boards share tag 40, and the first nickname screen sits at 259,
    // far above the ordinary popups at 7 and 8.
    const OpenerCase cases[] = {
        {"shop", [](StageTown* s) { s->openShopUI(0, COLOR_ALL); }, one<ShopUI>(), "DecoShop", kNone, 2, true},
        {"gacha shop", [](StageTown* s) { s->openGachaShop(); }, one<GachaShop>(), "GachaShop", 12, 2, true},
        {"storage box", [](StageTown* s) { s->openStorageBoxUI(); }, one<StorageBoxUI>(), "StorageBoxUI", kNone, 3, true},
        {"candy factory", [](StageTown* s) { s->openCandyFactoryUI(); }, one<CandyFactoryUI>(), "CandyFactoryUI", 22, 2,
         true},
        {"mail", [](StageTown* s) { s->openMailUI(); }, one<MailUI>(), "MailUI", 17, 7, true},
        {"gift", [](StageTown* s) { s->openSocialGiftUI(true); }, one<SocialGiftUI>(), "SocialGiftUI", 20, 1, true},
        {"friends", [](StageTown* s) { s->openSocialListUI(); }, one<SocialListPopupUI>(), "SocialListPopupUI", 19, 7,
         false},
        {"item info", [](StageTown* s) { s->openCommonItemInfoPopup(nullptr); }, one<CommonItemInfoPopup>(),
         "CommonItemInfoPopup", 10, 8, false},
        {"toy ball info", [](StageTown* s) { s->openCommonToyballInfoPopup(nullptr, CommonToyballInfoPopup::STORAGE); },
         one<CommonToyballInfoPopup>(), "CommonToyballInfoPopup", 10, 8, false},
        {"showcase info", [](StageTown* s) { s->openShopShowcaseInfoPopup(nullptr, 2, 3); }, one<ShopShowcaseInfoPopup>(),
         "ShopShowcaseInfoPopup", 10, 8, false},
        {"facility info", [](StageTown* s) { s->openCommonFacilityInfoPopup(nullptr, 2); },
         one<CommonFacilityInfoPopup>(), "CommonFacilityInfoPopup", 10, 8, false},
        {"portrait editor", [](StageTown* s) { s->openPortraitEditUI(); }, one<PortraitEditUI>(), "PortraitEditUI", kNone,
         7, false},
        {"profile", [](StageTown* s) { s->showProfilePopup(Json::Value()); }, one<ProfilePopup>(), "ProfilePopup", 16, 7,
         false},
        {"migration card", [](StageTown* s) { s->openMigrationProfilePopup(Json::Value()); }, one<MigrationLoginProfle>(),
         "MigrationLoginProfle", kNone, 7, false},
        {"energy shop", [](StageTown* s) { s->openEnergyShop(); }, one<EnergyShopUI>(), "EnergyShopUI", 32, 7, false},
        {"mini-game lobby", [](StageTown* s) { s->openBlockGameLobbyUI(); }, one<BlockGameLobbyUI>(), "BlockGameLobbyUI",
         33, 7, false},
        {"notices", [](StageTown* s) { s->openNoticeUI(false); }, one<NoticeUI>(), "NoticeUI", 37, 7, false},
        {"missions", [](StageTown* s) { s->openMissionUI(); }, one<MissionUI>(), "MissionUI", 39, 7, false},
        {"mission toast", [](StageTown* s) { s->showMissionNotice(nullptr); }, one<MissionNotice>(), "MissionNotice",
         kNone, 7, false},
        {"ranking", [](StageTown* s) { s->openRankingUI(RANKING_BLOCK_GAME, 5); }, one<RankingUI>(), "RankingUI", 40, 7,
         false},
        {"hall of fame", [](StageTown* s) { s->openRankingUI(RANKING_SETTLEMENT_HALL_OF_FAME, 5); },
         one<RankingLegendsHallUI>(), "RankingLegendsHallUI", 40, 7, false},
        {"welcome missions", [](StageTown* s) { s->openWelcomeMissionUI(); }, one<WelcomeMissionUI>(), "WelcomeMissionUI",
         41, 7, false},
        {"welcome toast", [](StageTown* s) { s->showWelcomeMissionNotice(nullptr); }, one<WelcomeMissionNotice>(),
         "WelcomeMissionNotice", kNone, 7, false},
        {"nickname", [](StageTown* s) { s->openNickNameUI(false, CURRENCY_GEM, 100); }, one<NickNameUI>(), "NickNameUI",
         42, 8, false},
        {"first nickname, above the popups", [](StageTown* s) { s->openNickNameUI(true, CURRENCY_NONE, 0); },
         one<NickNameUIContract>(), "NickNameUIContract", 43, 259, false},
    };
    for (const OpenerCase& c : cases) {
        // The rows share the same expectations, so the row's name in the trace is what tells which
        // screen failed.
        SCOPED_TRACE(c.name);
        stage = townStage(true);
        c.open(stage);
        engine::Node* screen = c.screen(*this);
        // Must stop the test, because the following lines dereference the screen. It also fails
        // when the opener has added two screens of the class.
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getTag(), c.tag);
        EXPECT_EQ(screen->getLocalZOrder(), c.zOrder);
        // A screen that is not a `UILayer` has no open state to ask for, so this check is skipped
        // for it and the rest still apply.
        if (auto* layer = dynamic_cast<UILayer*>(screen)) {
            EXPECT_TRUE(layer->isOpen());
        }
        // Checks both directions: a row with `current` false fails if its screen does become the
        // stage's current one. The friends list, for example, must open without taking that place.
        EXPECT_EQ(stage->getCurUI() == screen, c.current);
        EXPECT_EQ(classLabel(screen), c.className);
        // Takes the finished stage and its screens away before the next row builds its own.
        stage->removeFromParentAndCleanup(true);
    }
}

TEST_F(StageTownFeatureScreensTest, AToastWaitsHiddenForItsTurnAndOneWithoutAMissionGoesAgain) {
    // A null mission gives the toast nothing to show. It is still added to the stage at once, and
    // it decides to leave later, during the steps.
    stage->showMissionNotice(nullptr);
    MissionNotice* toast = only<MissionNotice>();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->isVisible());
    // The delay is a static of `MissionToast`, so it is shared by the toasts and outlives this
    // one. It stands at `DELAY` while the toast waits and has to be back at 0 once the toast has
    // gone, or the wait would carry over to a later toast.
    EXPECT_FLOAT_EQ(MissionToast::ms_delay, MissionToast::DELAY);
    step(3);
    EXPECT_EQ(only<MissionNotice>(), nullptr) << "nothing to show: it removed itself";
    EXPECT_FLOAT_EQ(MissionToast::ms_delay, 0.f);
}

// One row of the repeat table. The same opener is run twice, and `sameScreen` tells the two
// accepted outcomes apart: the first screen is kept, or it is replaced by a new one.
struct RepeatCase {
    const char* name;
    Open open;
    std::function<engine::Node*(StageTownFeatureScreensTest&)> screen;
    bool sameScreen;  // the second call keeps the first screen
};

// Either way exactly one screen may remain. Mail keeps its first screen, while the other rows put
// a new one in its place.
TEST_F(StageTownFeatureScreensTest, OpeningTwiceLeavesOneScreen) {
    const RepeatCase cases[] = {
        {"mail: the second call does nothing", [](StageTown* s) { s->openMailUI(); }, one<MailUI>(), true},
        {"friends: the first closes", [](StageTown* s) { s->openSocialListUI(); }, one<SocialListPopupUI>(), false},
        {"energy shop: the first closes", [](StageTown* s) { s->openEnergyShop(); }, one<EnergyShopUI>(), false},
        {"item info: the first closes", [](StageTown* s) { s->openCommonItemInfoPopup(nullptr); },
         one<CommonItemInfoPopup>(), false},
        {"ranking: the first goes", [](StageTown* s) { s->openRankingUI(RANKING_TOY_COLLECTION_POINT, 0); },
         one<RankingUI>(), false},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        stage = townStage(true);
        c.open(stage);
        // Holds a reference so that the first screen stays allocated after the stage lets it go.
        // Without it the second screen could be created at the same address, and the pointer
        // comparison below would take the replacement for the original.
        engine::RefPtr<engine::Node> first = c.screen(*this);
        ASSERT_TRUE(first);
        c.open(stage);
        // Gives a closing screen a step to leave the stage before the count.
        step();
        // Looks the screen up afresh. If the first were still a child next to the second, the
        // lookup would give null and the assertion after it would fail.
        engine::Node* now = c.screen(*this);
        ASSERT_NE(now, nullptr) << "exactly one";
        EXPECT_EQ(now == first.get(), c.sameScreen);
        stage->removeFromParentAndCleanup(true);
    }
}

// The info popups share one tag, so a lookup by tag alone could hit a popup of another class.
// Opening an item popup must close an earlier item popup, as the repeat table shows, but has to
// leave the toy ball popup on the stage and open.
TEST_F(StageTownFeatureScreensTest, AnInfoPopupOfAnotherClassStaysOpen) {
    stage->openCommonToyballInfoPopup(nullptr, CommonToyballInfoPopup::SHOP);
    CommonToyballInfoPopup* toyBall = only<CommonToyballInfoPopup>();
    ASSERT_NE(toyBall, nullptr);
    stage->openCommonItemInfoPopup(nullptr);
    EXPECT_EQ(only<CommonToyballInfoPopup>(), toyBall);
    EXPECT_TRUE(toyBall->isOpen());
    ASSERT_NE(only<CommonItemInfoPopup>(), nullptr);
    // Both popups now sit under the same tag, so `getChildByTag` with it cannot be relied on to
    // give a particular one of them.
    EXPECT_EQ(only<CommonItemInfoPopup>()->getTag(), StageTag::kInfoPopup);
}

TEST_F(StageTownFeatureScreensTest, TheHallOfFameReplacesARankingBoard) {
    // The second argument comes back as the board's sub type, here 9, and the ranking type is
    // stored in the global `g_uiType`, which the second opening must overwrite.
    stage->openRankingUI(RANKING_SETTLEMENT_EVENT, 9);
    ASSERT_NE(stage->getRankingUI(), nullptr);
    EXPECT_EQ(g_uiType, RANKING_SETTLEMENT_EVENT);
    EXPECT_EQ(stage->getRankingUI()->getSubType(), 9);
    stage->openRankingUI(RANKING_SETTLEMENT_HALL_OF_FAME, 9);
    // The hall is itself a `RankingUI`, so this count includes it. One therefore means that the
    // event board has left; two would mean that the hall was added beside it.
    EXPECT_EQ(childrenOf<RankingUI>().size(), 1u);
    ASSERT_NE(only<RankingLegendsHallUI>(), nullptr);
    EXPECT_EQ(stage->getRankingUI(), only<RankingLegendsHallUI>()) << "the hall is a ranking board";
    EXPECT_EQ(g_uiType, RANKING_SETTLEMENT_HALL_OF_FAME);
}

// One row for a screen that the stage keeps after it closes and shows again on the next opening.
struct RetainedCase {
    const char* name;
    Open open;
    // Returns the common base `UILayer`, so that the same checks serve all four classes. The gacha
    // shop is looked up by its tag, the others through the stage's getters.
    std::function<UILayer*(StageTown*)> screen;
};

// A second opening would add the screen a second time or take it off the stage while it shows.
TEST_F(StageTownFeatureScreensTest, OpeningARetainedScreenThatIsOpenAndCurrentDoesNothingMore) {
    const RetainedCase cases[] = {
        {"shop", [](StageTown* s) { s->openShopUI(0, COLOR_ALL); }, [](StageTown* s) -> UILayer* { return s->getShopUI(); }},
        {"storage box", [](StageTown* s) { s->openStorageBoxUI(); },
         [](StageTown* s) -> UILayer* { return s->getStorageBoxUI(); }},
        {"gacha shop", [](StageTown* s) { s->openGachaShop(); },
         [](StageTown* s) -> UILayer* { return dynamic_cast<UILayer*>(s->getChildByTag(StageTag::kGachaShop)); }},
        {"candy factory", [](StageTown* s) { s->openCandyFactoryUI(); },
         [](StageTown* s) -> UILayer* { return s->getCandyFactoryUI(); }},
    };
    for (const RetainedCase& c : cases) {
        SCOPED_TRACE(c.name);
        stage = townStage(true);
        c.open(stage);
        step();
        UILayer* screen = c.screen(stage);
        ASSERT_NE(screen, nullptr);
        // Refreshes are counted by `PlainScreen`. For a screen of another kind the count is
        // skipped, and the parent, the open state and the HUD view still have to hold.
        auto* plain = dynamic_cast<PlainScreen*>(screen);
        // Read after the first opening, whose own refresh is therefore part of the baseline. The
        // second opening must add nothing to it.
        const int refreshes = plain ? plain->getRefreshCount() : 0;
        // Works as a probe. Opening a screen can change the HUD's view, as the shop does with
        // `DECO_SHOP`, so the view is set to `HOME` by hand. If the second call ran the opening
        // again, the view would no longer be `HOME` at the check below.
        stage->getMoneyHud()->showView(StageTownMoneyHud::HOME);

        c.open(stage);
        step();
        // A screen added and then taken off by the second call could still count as open, so its
        // parent is checked separately.
        EXPECT_EQ(screen->getParent(), stage);
        EXPECT_TRUE(screen->isOpen());
        EXPECT_EQ(stage->getCurUI(), screen);
        if (plain) {
            EXPECT_EQ(plain->getRefreshCount(), refreshes);
        }
        EXPECT_EQ(stage->getMoneyHud()->getViewType(), StageTownMoneyHud::HOME);

        // Closed, it opens again as the first time.
        screen->close();
        c.open(stage);
        // Asks the same object as before the close: the stage has kept the screen and opened it
        // again, and has not replaced it with a new one.
        EXPECT_TRUE(screen->isOpen());
        EXPECT_EQ(stage->getCurUI(), screen);
        stage->removeFromParentAndCleanup(true);
    }
}

// `COLOR_ALL` stands for no particular colour. The first opening passes it and the second passes
// yellow, both on the same shop object, so the second half also shows that the new map object, 7,
// replaces the old 42.
TEST_F(StageTownFeatureScreensTest, TheShopSelectsAToyBallColourOnlyWhenGivenOne) {
    // The shop is there before anything has opened it, and the pointer stays usable after the
    // close below because the stage keeps the screen.
    ShopUI* shop = stage->getShopUI();
    ASSERT_NE(shop, nullptr);
    stage->openShopUI(42, COLOR_ALL);
    EXPECT_EQ(shop->getCalledMapObject(), 42);
    EXPECT_EQ(shop->getSelectColorType(), COLOR_ALL);
    EXPECT_EQ(shop->getSelectColorType(), COLOR_ALL);
    // Opening the shop also switches the money HUD to the shop's view, which the test of repeated
    // openings depends on.
    EXPECT_EQ(stage->getMoneyHud()->getViewType(), StageTownMoneyHud::DECO_SHOP);
    shop->close();

    stage->openShopUI(7, COLOR_YELLOW);
    EXPECT_EQ(shop->getCalledMapObject(), 7);
    EXPECT_EQ(shop->getSelectColorType(), COLOR_YELLOW);
    EXPECT_EQ(shop->getSelectColorType(), COLOR_YELLOW);
}

// The flag picks the tab: true for gifts, false for stamps. With the screen already open, the
// stage has to change the tab on that same screen, which the pointer comparisons check.
TEST_F(StageTownFeatureScreensTest, TheGiftScreenSwitchesToTheStampTabWithoutReopening) {
    stage->openSocialGiftUI(true);
    SocialGiftUI* gift = only<SocialGiftUI>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getOpenType(), SocialGiftUI::GIFT);
    // A tab's button is disabled while its tab shows: what the last refresh drew.
    const auto stampTabShown = [gift] {
        // Reads the buttons on screen and not `getOpenType()`, because the type can change without
        // a redraw. A missing button gives false, so the later expectations of true also prove
        // that both buttons were found.
        auto* giftTab = CommonUtil::getChildByName<engine::MenuItem>(gift, "btn_gift_tab");
        auto* stampTab = CommonUtil::getChildByName<engine::MenuItem>(gift, "btn_stamp_tab");
        return giftTab && stampTab && giftTab->isEnabled() && !stampTab->isEnabled();
    };
    EXPECT_FALSE(stampTabShown());

    stage->openSocialGiftUI(false);
    EXPECT_EQ(only<SocialGiftUI>(), gift);
    EXPECT_EQ(gift->getOpenType(), SocialGiftUI::STAMP);
    EXPECT_TRUE(stampTabShown()) << "the open screen refreshes for the stamp tab";

    // Here the two readings part: the open type goes back to `GIFT`, while the buttons stay as the
    // last refresh drew them.
    stage->openSocialGiftUI(true);
    EXPECT_EQ(only<SocialGiftUI>(), gift);
    EXPECT_EQ(gift->getOpenType(), SocialGiftUI::GIFT);
    EXPECT_TRUE(stampTabShown()) << "the gift tab is drawn by the screen's own tab button, not by the stage";
    EXPECT_EQ(stage->getCurUI(), gift);
}

// One row for a call that acts on a screen found on the stage. The loop runs `call`, then `add`,
// then `call` again, so `call` has to cope with the screen being absent and with being run twice.
struct FoundCase {
    const char* name;
    Open add;  // the screen the call finds, added as its owner adds it
    Open call;
    // Runs while the stage still exists, because most of these checks look into the screen. It is
    // also the last chance for a row to undo global state, as the town hall row does.
    std::function<bool(StageTownFeatureScreensTest&)> done;
};

// Puts a screen on the stage directly, without the stage's own opener, so a row depends on nothing
// but the tag. The tag is captured by value because the returned function outlives this call. The
// screen is opened once it is a child of the stage.
template <class Screen>
Open addUnder(int tag) {
    return [tag](StageTown* s) {
        Screen* screen = Screen::createByCCB();
        s->addChild(screen, ZLayer::kPopup, tag);
        screen->open();
    };
}

template <class Screen>
int refreshesOf(StageTownFeatureScreensTest& test) {
    Screen* screen = test.only<Screen>();
    return screen ? screen->getRefreshCount() : -1;
}

// False when the mail screen or its list holder is missing, as well as when the list is hidden.
// The row that expects a hidden list therefore also checks the number of rows, which fails without
// a screen.
bool mailListShown(StageTownFeatureScreensTest& test) {
    MailUI* mail = test.only<MailUI>();
    auto* holder = mail ? CommonUtil::getChildByName<engine::Node>(mail, "table_layer") : nullptr;
    return holder && holder->isVisible();
}

// A mail that never expires: a row would take an expired one out of the list.
MailInfo keptMail() {
    MailInfo mail;
    mail.deletable = false;
    return mail;
}

// Gives -1 when there is no mail screen or no table, so that this cannot be confused with a table
// that shows 0 rows.
int mailRows(StageTownFeatureScreensTest& test) {
    MailUI* mail = test.only<MailUI>();
    return mail && mail->getTableView() ? static_cast<int>(mail->getTableView()->getUsedCell().size()) : -1;
}

// Opening counts as the first refresh.
TEST_F(StageTownFeatureScreensTest, RefreshersAndClosersReachTheScreenUnderTheirTag) {
    // Each row has to leave its screen in a state where its check would fail, so that the call
    // alone can make it pass.
    const FoundCase cases[] = {
        // The open list waits hidden for its answer: only the full refresh shows it; both reload the rows.
        {"mail, full", addUnder<MailUI>(StageTag::kMail),
         [](StageTown* s) {
             // The loop runs this call before and after the screen is added, so an identical mail
             // is inserted twice. The list is still expected to show one row.
             MailMgr::instance()->insertMailInfo(keptMail());
             s->refreshMailUI(true);
         },
         [](auto& t) { return mailListShown(t) && mailRows(t) == 1; }},
        {"mail, keeping the scroll", addUnder<MailUI>(StageTag::kMail),
         [](StageTown* s) {
             MailMgr::instance()->insertMailInfo(keptMail());
             s->refreshMailUI(false);
         },
         [](auto& t) { return !mailListShown(t) && mailRows(t) == 1; }},
        // The toy box's refresh under its tag, with a box to show, is tests/ToyBox's.
        {"toy box closes", addUnder<ToyBoxUI>(StageTag::kToyBox), [](StageTown* s) { s->closeToyBoxUI(); },
         [](auto& t) { return t.template childrenOf<ToyBoxUI>().empty(); }},
        {"town hall, to the end",
         [](StageTown* s) {
             // A town hall of two slots, without a record: two empty slots and none to buy.
             TownHall* hall = TownHall::create();
             // Starts with two slots so that the call can raise the count to three, which makes
             // the slot at index 2 the new one.
             hall->setSlotCount(2);
             s->addChild(hall);
             TownHallUI* screen = TownHallUI::createByCCB();
             s->addChild(screen, ZLayer::kBuildingScreen, StageTag::kTownHall);
             // The hall is set before the screen opens, so that opening has a hall to draw.
             screen->setTownHall(hall);
             screen->open();
         },
         [](StageTown* s) {
             // The hall is held in a static of `TownHallUI` and can be null when the call runs
             // before the screen exists, hence the test.
             if (TownHall* hall = TownHallUI::getTownHall()) hall->setSlotCount(3);
             s->refreshTownHallUI(true);
         },
         [](auto& t) {
             TownHallUI* screen = t.template only<TownHallUI>();
             // The count is now 3, so index 2 is the last slot. Finding its cell in use shows that
             // the table moved to its end.
             engine::TableViewCell* last = screen->getTable()->getTableView()->cellAtIndex(2);
             auto* slot = last ? dynamic_cast<engine::Node*>(last->getChildByTag(TownHallTable::kItemTag)) : nullptr;
             auto* manager = slot ? dynamic_cast<engine::AnimationManager*>(slot->getUserObject()) : nullptr;
             // The name can be null when no sequence is running. It is tested before it is turned
             // into a `std::string`, since building one from null is undefined.
             const char* running = manager ? manager->getRunningSequenceName() : nullptr;
             const bool shown = CommonUtil::getChildByName<engine::Label>(screen, "lbl_total_count")->getString() == "3" &&
                                running && std::string(running) == "open";
             // The hall is a child of this stage and goes with it, so the static pointer is
             // cleared before the loop removes the stage. The result is worked out first because
             // the check needs the screen as it was drawn.
             TownHallUI::setTownHall(nullptr);
             return shown;
         }},
        {"town hall closes", addUnder<TownHallUI>(StageTag::kTownHall), [](StageTown* s) { s->closeTownHallUI(); },
         [](auto& t) { return t.template childrenOf<TownHallUI>().empty(); }},
        // The lobby and the picker themselves are tests/BlockGame's.
        {"lobby, choosing the team anew", addUnder<BlockGameLobbyUI>(StageTag::kBlockGameLobby),
         [](StageTown* s) {
             // Action 501 is put into slot 0 just before the refresh. With true the refresh must
             // empty the slot to 0; the next row passes false and must find 501 still there.
             BlockGameMgr::instance()->setLobbySlotToyActionId(0, 501);
             s->refreshBlockGameLobbyUI(true);
         },
         [](auto&) { return BlockGameMgr::instance()->getLobbySlotToyActionId(0) == 0; }},
        {"lobby, redrawn as chosen", addUnder<BlockGameLobbyUI>(StageTag::kBlockGameLobby),
         [](StageTown* s) {
             BlockGameMgr::instance()->setLobbySlotToyActionId(0, 501);
             s->refreshBlockGameLobbyUI(false);
         },
         [](auto&) { return BlockGameMgr::instance()->getLobbySlotToyActionId(0) == 501; }},
        {"lobby's toy choice", addUnder<BlockGameLobbySelectToyUI>(StageTag::kBlockGameLobbySelectToy),
         [](StageTown* s) { s->enableOkBtnBlockGameLobbySelectToyUI(true); },
         [](auto& t) {
             auto* ok = CommonUtil::getChildByName<engine::MenuItem>(t.template only<BlockGameLobbySelectToyUI>(), "btn_ok");
             return ok && ok->isEnabled();
         }},
        {"invitation reward",
         [](StageTown* s) {
             // The five steps ask for 1 to 5 invitations and the user has 2. That reaches the
             // steps at index 0 and 1, so claiming the reward has to leave `rewarded_index` at 1.
             // The start at 0 and the far end time keep the event valid whenever the test runs.
             EventMgr::instance()->initInfo(testkit::json(R"({"eventinfo": {"FRIEND_INVITE": [{"event_id": 7,
                 "event_type": "FRIEND_INVITE", "device_type": ["android"], "start_time": 0, "end_time": 4000000000,
                 "event_detail": [{"condition": {"count": 1}}, {"condition": {"count": 2}}, {"condition": {"count": 3}},
                                  {"condition": {"count": 4}}, {"condition": {"count": 5}}]}]}})"));
             EventMgr::instance()->getValidInviteFriendEvent()->setUserData(testkit::json(R"({"count": 2})"));
             // `addUnder` returns a function, which is called at once. The event and the user's
             // count are already in place when the screen opens.
             addUnder<InviteFriendEventUI>(StageTag::kInviteFriendEvent)(s);
         },
         [](StageTown* s) { s->getRewardInviteFriendEvent(); },
         [](auto&) { return EventMgr::instance()->getValidInviteFriendEvent()->rewarded_index == 1; }},
        {"notices, new marks",
         [](StageTown* s) {
             s->openNoticeUI(false);
             // Unread behind the screen's back: only the marks' refresh can tell.
             NoticeMgr::instance()->initInfo(testkit::json(
                 R"({"noticeinfo_version": 1, "noticeinfo": [{"notice_id": 8, "notice_type": "NOTICE", "order_seq": 1}]})"));
         },
         [](StageTown* s) { s->refreshNoticeUI(true); },
         [](auto& t) {
             auto* mark = CommonUtil::getChildByName<engine::Node>(t.template only<NoticeUI>(), "icon_new_notice");
             return mark && mark->isVisible();
         }},
        {"missions, new marks",
         [](StageTown* s) {
             // The mission is set up before the screen opens, so that the screen starts with one
             // that is not yet ready.
             testkit::watchMission(MissionInfo::FEED_TOY_COUNT);
             s->openMissionUI();
             // Ready behind the screen's back: only the marks' refresh can tell.
             MissionData* mission = MissionMgr::instance()->getMissionDataByIndex(MissionInfo::DAILY, 0);
             // Bringing the value up to the goal makes the mission ready. Writing the field
             // directly tells the screen nothing, so its mark stays out of date until the refresh.
             mission->value = mission->goal;
         },
         [](StageTown* s) { s->refreshMissionUI(true); },
         [](auto& t) {
             auto* mark = CommonUtil::getChildByName<engine::Node>(t.template only<MissionUI>(), "icon_new1");
             return mark && mark->isVisible();
         }},
        {"welcome missions close", [](StageTown* s) { s->openWelcomeMissionUI(); },
         [](StageTown* s) { s->closeWelcomeMissionUI(); },
         [](auto& t) { return t.template childrenOf<WelcomeMissionUI>().empty(); }},
        {"toy choice closes", addUnder<CommonToySelectPopup>(StageTag::kCommonToySelect),
         [](StageTown* s) { s->closeCommonToySelectPopup(); },
         [](auto& t) { return t.template childrenOf<CommonToySelectPopup>().empty(); }},
        {"portrait editor, the selection redrawn",
         [](StageTown* s) {
             PortraitMgr::instance()->setProfileImageList(testkit::json("[1, 2]"));
             s->openPortraitEditUI();
             // Selected after the editor has opened, so the editor has not yet drawn the mark on
             // portrait 2. The refresh must move it there.
             PortraitMgr::instance()->setSelectID(2);
         },
         [](StageTown* s) { s->refreshPortraitEditUI(); },
         [](auto& t) {
             PortraitEditUI* editor = t.template only<PortraitEditUI>();
             // Each link in this chain can be null: the editor, the row, the item and the mark. A
             // missing one makes the check fail instead of crashing the test.
             auto* row = dynamic_cast<PortraitEditTableCell*>(
                 editor ? editor->getTableLayer()->getTableView()->cellAtIndex(0) : nullptr);
             PortraitEditTableItem* item = row ? row->getItem(2) : nullptr;
             engine::Node* mark = item ? CommonUtil::getChildByName<engine::Node>(item, "mark") : nullptr;
             return mark && mark->isVisible();
         }},
        {"nickname saved, the editor closed", [](StageTown* s) { s->openNickNameUI(false, CURRENCY_NONE, 0); },
         [](StageTown* s) { s->saveNickName(); },
         [](auto& t) { return t.template childrenOf<NickNameUI>().empty(); }},
        {"town name unavailable, told by a box", [](StageTown* s) { s->openNickNameUI(true, CURRENCY_NONE, 0); },
         [](StageTown* s) { s->showNickNameUnavilable(); },
         [](auto& t) {
             // The call has run twice by now, once without the editor. Exactly one box therefore
             // also proves that the first call showed none; otherwise there would be two.
             const std::vector<MsgBox*> boxes = t.template childrenOf<MsgBox>();
             return boxes.size() == 1 && boxes[0]->getMessage() == STR::getUIText("PROFLIE_NAME_PROHIBIT");
         }},
    };
    for (const FoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        stage = townStage(true);
        // Without the screen the call does nothing.
        c.call(stage);
        // Comes after a first call on the bare stage, so a row also fails if that call left
        // something behind that spoils the second.
        c.add(stage);
        c.call(stage);
        EXPECT_TRUE(c.done(*this));
        stage->removeFromParentAndCleanup(true);
    }
}

TEST_F(StageTownFeatureScreensTest, TheClosedPortraitEditorIsForgotten) {
    stage->openPortraitEditUI();
    PortraitEditUI* editor = only<PortraitEditUI>();
    ASSERT_NE(editor, nullptr);
    // Closing takes the editor off the stage, and the local pointer is not used again. The refresh
    // that follows must find no editor, and must not bring one back either.
    editor->close();
    // A refresh would reach a destroyed editor.
    stage->refreshPortraitEditUI();
    EXPECT_TRUE(childrenOf<PortraitEditUI>().empty());
}

// One row for a draw. The classes are stored as `std::type_index` because, unlike
// `std::type_info`, it can be copied into a table and compared by value.
struct GachaCase {
    const char* name;
    int gachaId;
    std::type_index reward;
    std::type_index progress;
};

// A draw adds two screens together: the reward, which stays closed, and the opening that plays in
// front of it. The gacha's type, looked up by its id, decides the pair of classes.
TEST_F(StageTownFeatureScreensTest, ADrawShowsTheRewardScreenOfItsGachaTypeUnderItsOpening) {
    Json::Value gachas;
    ASSERT_TRUE(SafeJson::parse(R"([
        {"gacha_id": 1, "name": "Toy box", "gacha_type": "BOX"},
        {"gacha_id": 2, "name": "Block centre", "gacha_type": "BLOCK_GAME_CENTER"},
        {"gacha_id": 3, "name": "Other", "gacha_type": "EVENT"}])", gachas));
    DataMgr::instance()->setGachaList(gachas);
    const std::vector<Reward> rewards(2);
    const GachaCase cases[] = {
        {"box", 1, typeid(GachaRewardUI), typeid(GachaProgress)},
        {"block game centre", 2, typeid(BlockGachaRewardUI), typeid(BlockGachaProgress)},
    };
    for (const GachaCase& c : cases) {
        SCOPED_TRACE(c.name);
        stage = townStage(true);
        stage->openBoxGachaDetailUI(rewards, c.gachaId, "A");
        auto* result = dynamic_cast<GachaRewardScreen*>(stage->getChildByTag(StageTag::kGachaReward));
        ASSERT_NE(result, nullptr);
        // `typeid` on the dereferenced pointer gives the object's real class. The cast above
        // accepts any reward screen, so this is the check that tells a box reward from a block
        // game one.
        EXPECT_EQ(std::type_index(typeid(*result)), c.reward);
        EXPECT_EQ(result->getLocalZOrder(), ZLayer::kShopScreen);
        EXPECT_FALSE(result->isOpen()) << "the opening reveals it";
        EXPECT_EQ(result->getGachaId(), c.gachaId);
        EXPECT_EQ(result->getRewards().size(), 2u);
        // The opening has no tag, so it is searched for by its base class. That also makes sure
        // that one opening was added and not one of each kind.
        std::vector<GachaProgressScreen*> openings = childrenOf<GachaProgressScreen>();
        ASSERT_EQ(openings.size(), 1u);
        EXPECT_EQ(std::type_index(typeid(*openings[0])), c.progress);
        EXPECT_EQ(openings[0]->getLocalZOrder(), ZLayer::kMoneyHud);
        EXPECT_EQ(openings[0]->getTag(), engine::Node::INVALID_TAG);
        EXPECT_TRUE(openings[0]->isOpen());
        EXPECT_EQ(openings[0]->getRank(), "A");
        EXPECT_EQ(openings[0]->getGachaName(), result->getGachaName());
        stage->removeFromParentAndCleanup(true);
    }
    // Both ids can share this stage because neither may add anything. Id 3 is in the list but its
    // type, `EVENT`, has no reward screen; id 99 is not in the list at all.
    stage = townStage(true);
    for (int gachaId : {3, 99}) {
        SCOPED_TRACE(gachaId);
        stage->openBoxGachaDetailUI(rewards, gachaId, "A");
        EXPECT_TRUE(childrenOf<GachaRewardScreen>().empty());
        EXPECT_TRUE(childrenOf<GachaProgressScreen>().empty());
    }
}

TEST_F(StageTownFeatureScreensTest, ClosingTheLevelUpAtLevelThreeOpensTheNotices) {
    // Level 4 shows that the notices belong to level 3 itself and do not open at the level after
    // it.
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        stage = townStage(true);
        InventoryMgr::instance()->setLevel(level);
        stage->onCloseLevelUpUI();
        EXPECT_EQ(childrenOf<NoticeUI>().size(), level == 3 ? 1u : 0u);
        stage->removeFromParentAndCleanup(true);
    }
}

struct LoginStampCase {
    const char* name;
    bool tutorialPlays;
    bool noticesShown;  // earlier in this run
    // The number of notice screens after both calls, so 1 means that the second call added none.
    std::size_t notices;
};

TEST_F(StageTownFeatureScreensTest, TheNoticesFollowTheLoginStampOncePerRunAndNeverOverATutorial) {
    const LoginStampCase cases[] = {
        {"first time", false, false, 1},
        {"during a tutorial", true, false, 0},
        {"already shown", false, true, 0},
    };
    for (const LoginStampCase& c : cases) {
        SCOPED_TRACE(c.name);
        stage = townStage(true);
        // Both flags live in singletons that outlast a stage, so each row sets both of them and
        // does not rely on what the previous row left.
        TutorialMgr::instance()->setPlay(c.tutorialPlays);
        EnvMgr::instance()->setIsNoticeOpen(c.noticesShown);
        stage->afterCloseLoginStampUI();
        // In the first row the first call opens the notices and records it, so this second one
        // must find the record and add nothing.
        stage->afterCloseLoginStampUI();
        EXPECT_EQ(childrenOf<NoticeUI>().size(), c.notices);
        // The flag ends up set if it was set before or if the notices opened now. During a
        // tutorial neither holds, so it stays false and the notices are not used up for this run.
        EXPECT_EQ(EnvMgr::instance()->isNoticeOpen(), c.noticesShown || c.notices == 1);
        // Switched off before the next row creates its stage, and so that no later test starts in
        // the middle of a tutorial.
        TutorialMgr::instance()->setPlay(false);
        stage->removeFromParentAndCleanup(true);
    }
}

TEST_F(StageTownFeatureScreensTest, AScreenWhoseLayoutIsMissingOpensNothing) {
    // Switched off after the set-up has built the stage, so the stage itself is complete and just
    // the screens opened from here on lack a layout.
    useLayouts(false);
    stage->openMailUI();
    stage->openRankingUI(RANKING_BLOCK_GAME, 0);
    stage->openCommonItemInfoPopup(nullptr);
    EXPECT_TRUE(childrenOf<PlainScreen>().empty());
    // Mail normally becomes the current screen, so null here shows that the failed opening did not
    // leave the stage pointing at a screen that was never added.
    EXPECT_EQ(stage->getCurUI(), nullptr);
    // The failed assertion is written to the engine log and the program goes on, which is why
    // three failures can be collected in one test.
    EXPECT_TRUE(engineLogContains("Assert failed: MailUI loading failed."));
    EXPECT_TRUE(engineLogContains("Assert failed: RankingUI loading failed."));
    EXPECT_TRUE(engineLogContains("Assert failed: CommonItemInfoPopup loading failed."));
}

// One integer property handed to a loader, with the size the screen must have afterwards.
struct LoaderCase {
    const char* property;
    int value;
    engine::Size size;
};

// Starting from 568 by 320, a width of 300 gives 300 by 320 and a height of 200 gives 568 by 200,
// so one side must not disturb the other. The unknown property `depth` changes neither.
TEST_F(StageTownFeatureScreensTest, TheShopAndStorageLoadersTakeWidthAndHeight) {
    const LoaderCase cases[] = {
        {"width", 300, engine::Size(300, 320)},
        {"height", 200, engine::Size(568, 200)},
        {"depth", 9, engine::Size(568, 320)},
    };
    for (const LoaderCase& c : cases) {
        SCOPED_TRACE(c.property);
        // These screens are never added to a parent, so the `RefPtr` is what keeps them alive
        // during the checks.
        engine::RefPtr<ShopUI> shop = ShopUI::create();
        // The size is set anew for each row, so that a change made by one property cannot be
        // carried into the next.
        shop->setContentSize(engine::Size(568, 320));
        ShopUILoader::loader()->onHandlePropTypeInteger(shop.get(), nullptr, c.property, c.value, nullptr);
        EXPECT_EQ(shop->getContentSize().width, c.size.width);
        EXPECT_EQ(shop->getContentSize().height, c.size.height);
        engine::RefPtr<StorageBoxUI> box = StorageBoxUI::create();
        box->setContentSize(engine::Size(568, 320));
        StorageBoxUILoader::loader()->onHandlePropTypeInteger(box.get(), nullptr, c.property, c.value, nullptr);
        EXPECT_EQ(box->getContentSize().width, c.size.width);
        EXPECT_EQ(box->getContentSize().height, c.size.height);
    }
    // A null property name has to be caught before it is compared with the known names. It is
    // reported in the log and the call returns.
    engine::RefPtr<ShopUI> shop = ShopUI::create();
    ShopUILoader::loader()->onHandlePropTypeInteger(shop.get(), nullptr, nullptr, 1, nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: pPropertyName is NULL."));
}

}  // namespace
