// The block game centre's menu over the town: each button opens its screen above the menu and leaves the
// menu open, a tap beside the board changes nothing, and closing it gives the town its own HUDs back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BlockGame/BlockGameLobbyUI.h"
#include "BlockGame/GameCycleLobby.h"
#include "Exchanger/BlockExchangerUI.h"
#include "Exchanger/ToyExchangerUI.h"
#include "Gacha/BlockGachaShop.h"
#include "Hud/StageTownMoneyHud.h"
#include "Ranking/RankingUI.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// Opens the block game centre's menu on a town stage, taps its buttons by node name and checks the
// screens that appear, their height over the menu, the sounds and the money HUD's view. The menu
// is looked up on the stage by its tag at each use, so a closed menu reads as null and the helpers
// that tap or compare heights need it open. The sound log is cleared before each tap, so a count
// covers the latest tap and the frame after it.
class GameCycleLobbyTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage = townStage(true);
        ASSERT_NE(stage->getMoneyHud(), nullptr);
    }
    void TearDown() override {
        // The stage and its screens leave the scene while the base fixture's set-up still stands;
        // there may be no running scene left to empty.
        if (engine::Scene* running = scene()) running->removeAllChildren();
        StageFixture::TearDown();
    }
    GameCycleLobby* menu() const {
        return dynamic_cast<GameCycleLobby*>(stage->getChildByTag(StageTag::kGameCycleLobby));
    }
    GameCycleLobby* openMenu() {
        stage->openGameCycleLobby();
        step();
        return menu();
    }
    void tapButton(const std::string& name) {
        engine::Node* button = CommonUtil::getChildByName<engine::Node>(menu(), name);
        // A failed assertion leaves this helper but not the calling test, so the checks after the
        // call still run.
        ASSERT_NE(button, nullptr) << name;
        engine::SimpleAudioEngine::getInstance()->clearCallLog();
        testkit::tap(button);
        step();
    }
    static int played(const std::string& sound) {
        int count = 0;
        for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog())
            count += call.rfind("playEffect(" + sound, 0) == 0 ? 1 : 0;
        return count;
    }
    // The stage's child of that class, when it stands above the menu.
    template <class Screen>
    Screen* above() const {
        // A screen at the menu's own height does not count as above it. The menu must be open, as
        // its order is read for each candidate.
        for (Screen* screen : testkit::childrenOf<Screen>(stage)) {
            if (screen->getLocalZOrder() > menu()->getLocalZOrder()) return screen;
        }
        return nullptr;
    }
    StageTown* stage = nullptr;
};

TEST_F(GameCycleLobbyTest, EachButtonOpensItsScreenAboveTheMenuAndLeavesTheMenuOpen) {
    struct Case {
        const char* button;
        const char* sound;
        // A function and not a pointer, because the screen does not exist until the button has
        // been tapped; it also brings the five screen classes to one type.
        std::function<UILayer*()> opened;
        const char* name;  // the node name it stands under, or null
    };
    const Case cases[] = {
        {"btn_1", "object_touch.mp3", [this] { return above<BlockGameLobbyUI>(); }, nullptr},
        {"btn_2", "object_touch.mp3", [this] { return above<BlockExchangerUI>(); },
         BlockExchangerUI::NAME},
        {"btn_3", "object_touch.mp3", [this] { return above<ToyExchangerUI>(); },
         ToyExchangerUI::NAME},
        {"btn_4", "object_touch.mp3", [this] { return above<BlockGachaShop>(); },
         BlockGachaShop::NAME},
        {"btn_ranking", "ui_button.mp3", [this] { return above<RankingUI>(); }, nullptr},
    };
    ASSERT_NE(openMenu(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tapButton(c.button);
        EXPECT_EQ(played(c.sound), 1);
        UILayer* screen = c.opened();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isOpen());
        if (c.name) {
            EXPECT_EQ(screen->getName(), c.name);
        }
        ASSERT_NE(menu(), nullptr);
        EXPECT_TRUE(menu()->isOpen());
        // The screen is closed and a frame run before the next button, so each case starts with
        // the menu on top again.
        screen->close();
        step();
    }
}

TEST_F(GameCycleLobbyTest, TheRankingButtonOpensTheBlockGameBoard) {
    ASSERT_NE(openMenu(), nullptr);
    tapButton("btn_ranking");
    RankingUI* board = stage->getRankingUI();
    ASSERT_NE(board, nullptr);
    // Which ranking is shown is kept in a global and not in the board, so the two are checked
    // apart.
    EXPECT_EQ(g_uiType, RANKING_BLOCK_GAME);
    EXPECT_EQ(board->getSubType(), 0);
}

TEST_F(GameCycleLobbyTest, ATapBesideTheBoardLeavesTheMenuOpenAndAnOpenMenuIsNotOpenedTwice) {
    GameCycleLobby* shown = openMenu();
    ASSERT_NE(shown, nullptr);
    // The point lies near the screen's corner, beside the menu's board. Comparing the pointer
    // afterwards shows that the menu was neither closed nor built anew.
    testkit::tapAt(engine::Vec2(6, 6));
    step(2);
    ASSERT_EQ(menu(), shown);
    EXPECT_TRUE(shown->isOpen());
    stage->openGameCycleLobby();
    EXPECT_EQ(menu(), shown);
    EXPECT_EQ(testkit::childrenOf<GameCycleLobby>(stage).size(), 1u);
}

TEST_F(GameCycleLobbyTest, ASideScreenWhoseLayoutCannotBeReadPlaysTheSoundAndOpensNothing) {
    ASSERT_NE(openMenu(), nullptr);
    // The layout is spoiled after the menu has opened, so the failure falls on the exchanger
    // alone.
    testkit::addLayoutFile(BlockExchangerUI::kLayoutFile, "not a layout");
    stage->finishHiddenScreens();  // the home's hidden screens, built over the next frames, are no opened screen
    const std::size_t children = stage->getChildrenCount();
    tapButton("btn_2");
    EXPECT_EQ(played("object_touch.mp3"), 1);
    EXPECT_EQ(above<BlockExchangerUI>(), nullptr);
    // The child count also catches a half-built screen of another class or one below the menu,
    // which the lookup above would miss.
    EXPECT_EQ(stage->getChildrenCount(), children);
    EXPECT_TRUE(menu()->isOpen());
}

TEST_F(GameCycleLobbyTest, ClosingGivesTheTownItsHudsWhateverViewASideScreenChose) {
    ASSERT_NE(openMenu(), nullptr);
    tapButton("btn_2");
    EXPECT_EQ(stage->getMoneyHud()->getViewType(), StageTownMoneyHud::BLOCK_EXCHANGER);
    // The HUDs are hidden by hand while the exchanger is open, so the last check proves that
    // closing brings the money HUD back and does not merely find it still visible.
    stage->hideHud(StageTown::HUD_BOTH);
    ASSERT_NE(above<BlockExchangerUI>(), nullptr);
    above<BlockExchangerUI>()->close();
    step();
    // Closing the side screen returns to the menu's own view, not yet to the town's; HOME comes
    // when the menu itself closes.
    EXPECT_EQ(stage->getMoneyHud()->getViewType(), StageTownMoneyHud::BLOCK_MAIN);

    tapButton("btn_close");
    EXPECT_EQ(played(""), 0) << "the close makes no sound";
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(stage->getMoneyHud()->getViewType(), StageTownMoneyHud::HOME);
    EXPECT_TRUE(stage->getMoneyHud()->isVisible());
}

}  // namespace
