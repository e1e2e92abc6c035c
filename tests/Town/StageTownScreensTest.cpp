// The town stage as a screen host: its one current-screen slot, the HUD groups and the panels placed
// over the map.
#include <gtest/gtest.h>

#include <string>

#include "CurrencyShop/CurrencyShopUI.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameServices.h"
#include "Gacha/GachaShop.h"
#include "Hud/StageTownHud.h"
#include "Hud/StageTownMoneyHud.h"
#include "Shop/ShopUI.h"
#include "StorageBox/StorageBoxUI.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LayersAndTags.h"
#include "UI/UILayerModal.h"
#include "UI/UILayerModaless.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/menu/MenuItem.h"
#include "tests/Town/HudLayouts.h"
#include "tests/Town/StageFixture.h"

namespace {

class MailBox : public UILayerModal {
public:
    ENGINE_CREATE_FUNC(MailBox)
};
class TestShop : public ShopUI {
public:
    ENGINE_CREATE_FUNC(TestShop)
};
class TestStorageBox : public StorageBoxUI {
public:
    ENGINE_CREATE_FUNC(TestStorageBox)
};
class TestGachaShop : public GachaShop {
public:
    ENGINE_CREATE_FUNC(TestGachaShop)
};
class Panel : public UILayerModaless {
public:
    ENGINE_CREATE_FUNC(Panel)
    void setContents(const engine::Rect& rect) { setContentsRect(rect); }
    // Counts the calls, so a test can tell that a replaced panel was told once, and when.
    int reverted = 0;
    void revertSelectedIcon() override { ++reverted; }
};

const char* const kBottomButtons[] = {"shopBtn", "storageBtn", "gachaBtn", "btn_profile", "btn_profile_other", "mail_btn"};
const char* const kMoneyButtons[] = {"coin_btn", "gem_btn", "candy_btn", "option_btn"};

// The members are public because the table lambdas reach them through a reference, and the layout
// test further down borrows the static helpers.
class StageTownScreensTest : public town_test::StageFixture {
public:
    void SetUp() override {
        StageFixture::SetUp();
        town_test::addHudLayouts();
        stage = townStage(true);
    }

    // Every listed button of the node in that state; a missing button fails.
    static bool buttonsEnabled(engine::Node* hud, const char* const* names, std::size_t count, bool enabled) {
        for (std::size_t i = 0; i < count; ++i) {
            // The button is found by the name the layout gave it. A missing one makes the result
            // false for either state, so "not all enabled" doesn't mean "all disabled"; tests
            // therefore ask for the state they expect.
            auto* button = dynamic_cast<engine::MenuItem*>(hud->getHeldMember(names[i]));
            if (!button || button->isEnabled() != enabled) return false;
        }
        return true;
    }
    bool bottomMenus(bool enabled) const {
        return buttonsEnabled(stage->getHud(), kBottomButtons, std::size(kBottomButtons), enabled);
    }
    bool moneyMenus(bool enabled) const {
        return buttonsEnabled(stage->getMoneyHud(), kMoneyButtons, std::size(kMoneyButtons), enabled);
    }
    static std::string running(LayoutAnimated* hud) {
        // The name can be null when no timeline is running, and building a string from null is
        // undefined, so it becomes an empty text.
        const char* name = hud->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }

    // A screen already a child of the stage, as the openers add it.
    template <class Screen>
    Screen* added(int zOrder = ZLayer::kPopup) {
        Screen* screen = Screen::create();
        // The stage holds the screen from here on. A test that looks at a screen after it has
        // closed must keep its own reference.
        stage->addChild(screen, zOrder);
        return screen;
    }

    StageTown* stage = nullptr;
};

// What goes on the stage stands at its layer under its stage tag; untagged, it keeps the tag it came with.
TEST_F(StageTownScreensTest, AScreenGoesOverTheTownAtItsLayerUnderItsTagOrNone) {
    struct Case {
        const char* what;
        // The stage's tag wins over the screen's own: 99 becomes the profile tag. Only when the
        // stage tag is kNone does the 99 survive.
        int ownTag, zLayer, stageTag, expectedTag;
    };
    for (const Case& c : {Case{"single-instance screen", StageTag::kNone, ZLayer::kPopup, StageTag::kMail, StageTag::kMail},
                          Case{"a tag of its own goes", 99, ZLayer::kInfoPopup, StageTag::kProfile, StageTag::kProfile},
                          Case{"message box", StageTag::kNone, ZLayer::kTop, StageTag::kNone, StageTag::kNone},
                          Case{"untagged keeps its own", 99, ZLayer::kHud, StageTag::kNone, 99}}) {
        SCOPED_TRACE(c.what);
        MailBox* screen = MailBox::create();
        screen->setTag(c.ownTag);
        ASSERT_TRUE(stage->addScreen(screen, c.zLayer, c.stageTag));
        EXPECT_EQ(screen->getParent(), stage);
        EXPECT_EQ(screen->getLocalZOrder(), c.zLayer);
        EXPECT_EQ(screen->getTag(), c.expectedTag);
        EXPECT_FALSE(screen->isOpen()) << "the caller opens it";
        screen->removeFromParentAndCleanup(true);
    }
    const std::size_t children = stage->getChildren().size();
    // A null screen is refused, and the child count shows that nothing was added.
    EXPECT_FALSE(stage->addScreen(nullptr, ZLayer::kPopup, StageTag::kMail));
    EXPECT_EQ(stage->getChildren().size(), children);

    EXPECT_TRUE(GameServices::addOverTown(MailBox::create(), ZLayer::kButtonEffect));
    EXPECT_EQ(stage->getChildren().size(), children + 1);
    stage->removeFromParentAndCleanup(true);
    // The frame lets the removed stage be freed, after which instance() is null. `stage` must not
    // be used beyond this point.
    step();
    ASSERT_EQ(StageTown::instance(), nullptr);
    // No parent will take this screen, so the reference is all that keeps it alive for the check
    // on its parent.
    engine::RefPtr<MailBox> outside(MailBox::create());
    EXPECT_FALSE(GameServices::addOverTown(outside.get(), ZLayer::kButtonEffect)) << "no town, nothing added";
    EXPECT_EQ(outside->getParent(), nullptr);
}

TEST_F(StageTownScreensTest, ShopOverTheMailBoxClosesItAFrameLaterAndItsCloseLeavesTheShop) {
    engine::RefPtr<MailBox> mail = added<MailBox>();  // held: a closed popup leaves its parent
    stage->openUI(mail.get());
    EXPECT_EQ(stage->getCurUI(), mail.get());
    EXPECT_TRUE(bottomMenus(true));

    TestShop* shop = added<TestShop>(ZLayer::kShopScreen);
    stage->openUI(shop);
    EXPECT_EQ(stage->getCurUI(), shop);
    EXPECT_TRUE(shop->isOpen());
    EXPECT_TRUE(bottomMenus(false));
    EXPECT_TRUE(mail->isOpen()) << "the replaced screen closes in the next frame, not at once";
    // The mail box closes in this frame, when the slot already belongs to the shop. Its close must
    // neither empty the slot nor switch the menus back on, as the checks below confirm.
    step();
    EXPECT_FALSE(mail->isOpen());
    EXPECT_EQ(mail->getParent(), nullptr);
    EXPECT_EQ(stage->getCurUI(), shop);
    EXPECT_TRUE(bottomMenus(false));

    // A popup opened without the slot changes neither the slot nor the menus.
    MailBox* popup = added<MailBox>();
    // This popup is opened directly and never enters the slot, so its close must not be taken for
    // that of the current screen.
    popup->open();
    popup->close();
    EXPECT_EQ(stage->getCurUI(), shop);
    EXPECT_TRUE(bottomMenus(false));

    // The shop is the current screen, so its own close empties the slot and gives the bottom menus
    // back, at once and without a frame.
    shop->close();
    EXPECT_EQ(stage->getCurUI(), nullptr);
    EXPECT_TRUE(bottomMenus(true));
}

TEST_F(StageTownScreensTest, WhatTheNewCurrentScreenDoesToTheBottomMenus) {
    struct Case {
        const char* label;
        UILayer* (*make)(StageTownScreensTest&);
        // Two results are needed because some screens set the menus and others leave them. 1, 1
        // switches them on, 0, 0 switches them off, and 0, 1 keeps whatever was there.
        int afterOff;  // menus after opening it with them off: 1 on, 0 off
        int afterOn;
    };
    const Case cases[] = {
        {"other modal screen", [](StageTownScreensTest& t) -> UILayer* { return t.added<MailBox>(); }, 1, 1},
        {"shop", [](StageTownScreensTest& t) -> UILayer* { return t.added<TestShop>(); }, 0, 0},
        {"storage box", [](StageTownScreensTest& t) -> UILayer* { return t.added<TestStorageBox>(); }, 0, 0},
        {"gacha shop", [](StageTownScreensTest& t) -> UILayer* { return t.added<TestGachaShop>(); }, 0, 0},
        {"modeless panel", [](StageTownScreensTest& t) -> UILayer* { return t.added<Panel>(); }, 0, 1},
        {"currency shop",
         [](StageTownScreensTest& t) -> UILayer* {
             CurrencyShopUI* shop = CurrencyShopUI::createByCCB();
             t.stage->addChild(shop, ZLayer::kCurrencyShop);
             return shop;
         },
         0, 1},
    };
    for (const Case& c : cases) {
        // Running each screen from both states is what separates "switches the menus on" from
        // "doesn't touch them".
        for (bool before : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (before ? ", menus on" : ", menus off"));
            stage->setEnableMenu(StageTown::HUD_ALL, before);
            UILayer* screen = c.make(*this);
            ASSERT_NE(screen, nullptr);
            stage->openUI(screen);
            EXPECT_EQ(stage->getCurUI(), screen);
            EXPECT_TRUE(bottomMenus((before ? c.afterOn : c.afterOff) == 1));
            stage->closeCurUI();
            EXPECT_EQ(stage->getCurUI(), screen) << "closeCurUI closes in the next frame";
            // The close waits for this frame. It also empties the slot, so the next round doesn't
            // start by replacing a screen.
            step();
            EXPECT_EQ(stage->getCurUI(), nullptr);
        }
    }
}

TEST_F(StageTownScreensTest, NullScreenModelessCloseAndReopeningTheCurrentScreen) {
    engine::RefPtr<MailBox> mail = added<MailBox>();  // held: a closed popup leaves its parent
    stage->openUI(mail.get());
    // The null is logged and otherwise ignored; the mail box keeps its place in the slot.
    stage->openUI(nullptr);
    EXPECT_TRUE(engineLogContains("Openning UI is NULL."));
    EXPECT_EQ(stage->getCurUI(), mail.get());

    stage->closeModaless();
    EXPECT_EQ(stage->getCurUI(), mail.get()) << "a modal current screen stays";
    // Were this handled as a replacement, the mail box would be set to close in the next frame,
    // which is why a frame is stepped before the check.
    stage->openUI(mail.get());
    step();
    EXPECT_TRUE(mail->isOpen()) << "opening the current screen again does not close it";

    Panel* panel = added<Panel>();
    stage->openUI(panel);
    step();
    EXPECT_EQ(mail->getParent(), nullptr);
    Panel* next = added<Panel>();
    stage->openUI(next);
    // The panel is told at the moment it is replaced, before any frame is stepped, although it
    // closes only in the next one.
    EXPECT_EQ(panel->reverted, 1) << "a replaced panel puts its icon back";
    step();
    EXPECT_FALSE(panel->isOpen());
    // Unlike closeCurUI(), this closes without waiting for a frame, and it acts only when the
    // current screen is a modeless one.
    stage->closeModaless();
    EXPECT_FALSE(next->isOpen()) << "a modeless current screen closes at once";
    EXPECT_EQ(stage->getCurUI(), nullptr);
}

TEST_F(StageTownScreensTest, HudTypesHideAndShowTheirGroups) {
    struct Case {
        StageTown::HudType type;
        const char* bottomHidden;  // the bottom HUD's timeline after hiding ("" for the one it had)
        bool bottomOff;
        bool moneyHidden;
    };
    // HUD_ALL and HUD_BUTTONS both touch the bottom HUD alone and differ in the timeline played;
    // HUD_MONEY touches the money HUD alone, and HUD_BOTH touches the two.
    const Case cases[] = {
        {StageTown::HUD_ALL, "button_all_out", true, false},
        {StageTown::HUD_BUTTONS, "button_out", true, false},
        {StageTown::HUD_MONEY, "home", false, true},
        {StageTown::HUD_BOTH, "button_all_out", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        stage->showHud(StageTown::HUD_BOTH);
        // Both HUDs are brought back to their "home" timelines, so each round starts alike and a
        // HUD that was not asked to hide can be recognised by that name.
        stage->getHud()->refresh();
        stage->getMoneyHud()->showView(StageTownMoneyHud::HOME);

        stage->hideHud(c.type);
        EXPECT_EQ(running(stage->getHud()), c.bottomHidden);
        EXPECT_TRUE(bottomMenus(!c.bottomOff));
        EXPECT_EQ(running(stage->getMoneyHud()), c.moneyHidden ? "home_out" : "home");
        EXPECT_TRUE(moneyMenus(!c.moneyHidden));

        stage->hideHud(StageTown::HUD_BOTH);
        // The view is changed to the inventory and hidden again, so that showing the HUD has to
        // bring back "inventory" and cannot pass by falling back to "home".
        stage->getMoneyHud()->showView(StageTownMoneyHud::INVENTORY);
        stage->hideHud(StageTown::HUD_MONEY);
        stage->showHud(c.type);
        const bool bottomShown = c.type != StageTown::HUD_MONEY;
        // When only the money HUD is shown, the bottom one must stay as hideHud(HUD_BOTH) left it,
        // at "button_all_out".
        EXPECT_EQ(running(stage->getHud()), bottomShown ? "button_in" : "button_all_out");
        EXPECT_TRUE(bottomMenus(bottomShown));
        // Showing the money HUD plays the view it already has.
        EXPECT_EQ(running(stage->getMoneyHud()), c.moneyHidden ? "inventory" : "home_out");
        // The moneyHidden column also says whether the type covers the money HUD, so it serves
        // here for showing as it did above for hiding.
        EXPECT_TRUE(moneyMenus(c.moneyHidden));
    }

    stage->showHud(StageTown::HUD_BOTH);
    // The value 4 is none of the types the switch knows. Hiding and showing must log it and leave
    // the timelines and menus alone.
    stage->hideHud(static_cast<StageTown::HudType>(4));
    stage->showHud(static_cast<StageTown::HudType>(4));
    EXPECT_TRUE(engineLogContains("Unknown HudType"));
    EXPECT_EQ(running(stage->getHud()), "button_in");
    EXPECT_TRUE(bottomMenus(true));
}

TEST_F(StageTownScreensTest, HomeHudShowsTheHomeOrTheVisitedTown) {
    // The money HUD is hidden first, so that "home" and the enabled menus can only come from
    // showHomeHUD().
    stage->hideHud(StageTown::HUD_MONEY);
    stage->showHomeHUD();
    EXPECT_EQ(running(stage->getMoneyHud()), "home");
    EXPECT_TRUE(moneyMenus(true));
    // With another user's town shown, the same call has to choose the visiting view.
    EnvMgr::instance()->setUserId(2002);
    stage->showHomeHUD();
    EXPECT_EQ(running(stage->getMoneyHud()), "other_town_visit");
}

TEST_F(StageTownScreensTest, MenusNeedBothHuds) {
    StageTown* bare = StageTown::create();
    scene()->addChild(bare);
    // The unreadable layout leaves this stage with a bottom HUD but no money HUD.
    testkit::addLayoutFile("hud.ccbi", "{}");  // the money HUD cannot be read
    bare->initUI();
    ASSERT_NE(bare->getHud(), nullptr);
    ASSERT_EQ(bare->getMoneyHud(), nullptr);
    bare->getHud()->setEnableMenu(false);
    // HUD_BUTTONS concerns the bottom HUD alone, yet a missing money HUD stops the whole call: the
    // menus switched off just before stay off.
    bare->setEnableMenu(StageTown::HUD_BUTTONS, true);
    EXPECT_TRUE(engineLogContains("m_moneyHud is nullptr."));
    EXPECT_TRUE(buttonsEnabled(bare->getHud(), kBottomButtons, std::size(kBottomButtons), false));
}

// The game's own HUD layouts, not the test's stand-ins.
class StageHudLayoutsTest : public town_test::StageFixture {};

TEST_F(StageHudLayoutsTest, HudsFromTheGamesLayoutsSwitchTheirMenus) {
    TutorialMgr::instance()->setOpeningCompleted(true);
    StageTown* town = StageTown::create();
    scene()->addChild(town);
    town->initUI();
    ASSERT_NE(town->getHud(), nullptr);
    ASSERT_NE(town->getMoneyHud(), nullptr);
    town->setEnableMenu(StageTown::HUD_BOTH, false);
    // Only three of the bottom buttons are checked against these layouts, because a name that is
    // not found would fail the check.
    const char* const bottom[] = {"gachaBtn", "mail_btn", "btn_profile"};
    using Screens = StageTownScreensTest;
    EXPECT_TRUE(Screens::buttonsEnabled(town->getHud(), bottom, std::size(bottom), false));
    EXPECT_TRUE(Screens::buttonsEnabled(town->getMoneyHud(), kMoneyButtons, std::size(kMoneyButtons), false));
    town->showHud(StageTown::HUD_BOTH);
    EXPECT_TRUE(Screens::buttonsEnabled(town->getHud(), bottom, std::size(bottom), true));
    EXPECT_EQ(Screens::running(town->getMoneyHud()), "home");
}

TEST_F(StageTownScreensTest, PanelStaysOnScreenAndTheMapScrollsByItsShift) {
    // The limits follow from the contents' rectangle. Left: 0 - 10 = -10. Right: 568 - 100 - 10 =
    // 458. Bottom: 0 - 20 = -20. Top: 320 - 50 - 50 - 20 = 200, where one 50 is the margin and the
    // other the height.
    struct Case {
        const char* label;
        engine::Vec2 wanted;
        engine::Vec2 placed;
    };
    // Contents from (10, 20), 100 by 50, on the 568 by 320 design; 50 points stay free at the top.
    const Case cases[] = {
        {"inside", {200.f, 100.f}, {200.f, 100.f}},
        {"past the left edge", {-100.f, 100.f}, {-10.f, 100.f}},
        {"past the right edge", {500.f, 100.f}, {458.f, 100.f}},
        {"below the screen", {200.f, -80.f}, {200.f, -20.f}},
        {"into the top margin", {200.f, 300.f}, {200.f, 200.f}},
    };
    Panel* panel = added<Panel>();
    panel->setContents(engine::Rect(10.f, 20.f, 100.f, 50.f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const engine::Vec2 shift = stage->adjustUIAndMapPos(panel, c.wanted, nullptr);
        EXPECT_EQ(panel->getPosition(), c.placed);
        // The shift is the correction made to the wanted place. Past the left edge it is -10 -
        // (-100) = 90 points to the right.
        EXPECT_EQ(shift, c.placed - c.wanted);
    }
    // A panel asked to stay where it stands (its own position passed) still moves the map as far as it moves.
    panel->setPosition(engine::Vec2(500.f, 100.f));
    // The argument may refer to the very position the call changes, so the shift must be taken
    // from the old value: 458 - 500 = -42. Reading it after the move would give 0.
    EXPECT_EQ(stage->adjustUIAndMapPos(panel, panel->getPosition(), nullptr), engine::Vec2(-42.f, 0.f));

    // Without a map the panel is still placed; the object form places nothing.
    StageTown* bare = StageTown::create();
    scene()->addChild(bare);
    // The shift is worked out and the panel moved even though there is no map to scroll; the lack
    // of a map is only logged.
    EXPECT_EQ(bare->adjustUIAndMapPos(panel, engine::Vec2(-100.f, 100.f), nullptr), engine::Vec2(90.f, 0.f));
    EXPECT_TRUE(engineLogContains("m_mapLayer is nullptr."));
    // The cast chooses the overload that takes a map object. It returns a zero shift, and the
    // panel stays at (-10, 100), where the call before put it.
    EXPECT_EQ(bare->adjustUIAndMapPos(panel, static_cast<MapObject*>(nullptr), nullptr), engine::Vec2());
    EXPECT_EQ(panel->getPosition(), engine::Vec2(-10.f, 100.f));
}

TEST_F(StageTownScreensTest, MapScrollsUnderAPlacedPanelByItsShiftAndThenCallsBack) {
    Panel* panel = added<Panel>();
    panel->setContents(engine::Rect(10.f, 20.f, 100.f, 50.f));
    TownMapLayer* map = stage->getTownMapLayer();
    const engine::Vec2 before = map->getMapPosition();
    int done = 0;
    // The callback is handed to the map's scroll and is not called by the placing itself: the
    // panel stands at once, while the map still has to move.
    const engine::Vec2 shift =
        stage->adjustUIAndMapPos(panel, engine::Vec2(-100.f, 100.f), engine::CallFunc::create([&done] { ++done; }));
    ASSERT_EQ(shift, engine::Vec2(90.f, 0.f));
    EXPECT_EQ(done, 0) << "the map eases there first";
    // Two seconds are more than the scroll needs. The callback has then run exactly once, and the
    // map has moved by the panel's own shift, 90 points in x and none in y.
    stepSeconds(2.0);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(map->getMapPosition().x, before.x + 90.f, 0.01f);
    EXPECT_NEAR(map->getMapPosition().y, before.y, 0.01f);
}

}  // namespace
