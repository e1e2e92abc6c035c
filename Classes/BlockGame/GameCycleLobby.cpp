/*
 * Turns each button of the menu into a sound and a new screen on the town stage. The crane game's
 * lobby, the combine screen and the ranking are opened by the stage itself, while the other two
 * screens are created here and handed to it by openSideScreen. Without a stage a tap only makes
 * its sound. The handlers are found by name through the selector table at the end.
 */
#include "BlockGame/GameCycleLobby.h"

#include "Exchanger/ExchangerDataManager.h"
#include "Exchanger/ToyExchangerUI.h"
#include "Frame/SoundMgr.h"
#include "Gacha/BlockGachaShop.h"
#include "Ranking/RankingUI.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutScreen.h"

namespace {

constexpr const char* kSideScreenSound = "object_touch.mp3";

// A side screen over the town, under its name (and tag, when the stage finds it again).
template <class Screen>
void openSideScreen(int tag) {
    SoundMgr::instance()->playEff(kSideScreenSound, false);
    Screen* screen = Screen::createByCCB();
    StageTown* stage = StageTown::instance();
    // Either one missing ends the tap quietly, before anything is added to the stage.
    if (!screen || !stage) return;
    // The screen joins the stage before it is opened, and its class supplies the name set next.
    stage->addScreen(screen, ZLayer::kShopScreen, tag);
    screen->setName(Screen::NAME);
    screen->open();
}

}  // namespace

GameCycleLobby* GameCycleLobby::createByCCB() {
    return LayoutScreen::read<GameCycleLobby, GameCycleLobbyLoader>();
}

bool GameCycleLobby::open() {
    // A refused open sends no request for the blocks.
    if (!UILayerModal::open()) return false;
    // The server keeps the blocks; the combine and exchange screens show what it answers.
    if (ExchangerDataManager::checkInstance()) ExchangerDataManager::instance()->reqBlockInventoryGet();
    return true;
}

bool GameCycleLobby::close() {
    // The HUDs are touched only after a successful close, so a refused one leaves the town's view
    // alone.
    if (!UILayerModal::close()) return false;
    if (StageTown* stage = StageTown::instance()) {
        stage->showHomeHUD();
        stage->showHud(StageTown::HUD_BOTH);
    }
    return true;
}

void GameCycleLobby::onBtn1(engine::Ref*) {
    SoundMgr::instance()->playEff(kSideScreenSound, false);
    if (StageTown* stage = StageTown::instance()) stage->openBlockGameLobbyUI();
}

void GameCycleLobby::onBtn2(engine::Ref*) {
    SoundMgr::instance()->playEff(kSideScreenSound, false);
    if (StageTown* stage = StageTown::instance()) stage->openBlockExchangerUI(0);
}

void GameCycleLobby::onBtn3(engine::Ref*) { openSideScreen<ToyExchangerUI>(StageTag::kToyExchanger); }

// Opened without a tag of its own, unlike the exchanger above.
void GameCycleLobby::onBtn4(engine::Ref*) { openSideScreen<BlockGachaShop>(StageTag::kNone); }

void GameCycleLobby::onRanking(engine::Ref*) {
    SoundMgr::instance()->playEff("ui_button.mp3", false);
    if (StageTown* stage = StageTown::instance()) stage->openRankingUI(RANKING_BLOCK_GAME, 0);
}

void GameCycleLobby::onClose(engine::Ref*) { close(); }

// The strings must match the selector names in the layout exactly, or the button finds no handler
// here.
engine::SEL_MenuHandler GameCycleLobby::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onBtn1", menu_selector(GameCycleLobby::onBtn1)},
                                   {"onBtn2", menu_selector(GameCycleLobby::onBtn2)},
                                   {"onBtn3", menu_selector(GameCycleLobby::onBtn3)},
                                   {"onBtn4", menu_selector(GameCycleLobby::onBtn4)},
                                   {"onRanking", menu_selector(GameCycleLobby::onRanking)},
                                   {"onClose", menu_selector(GameCycleLobby::onClose)}});
}
