/*
 * Runs one game from loading to result by swapping child screens. Each screen kind has a raw
 * pointer that is null while no such screen exists; the child list keeps the screen alive, so
 * pointer and child are set and removed together through the two helpers. The screens call back
 * into this layer to move on: the loading opens the game screen and start board, the boxes
 * continue or end play. Leaving closes the screens, updates the lobby and takes the layer off the
 * stage.
 */
#include "BlockGame/BlockGameLayer.h"

#include "BlockGame/BlockGameClapperBoard.h"
#include "BlockGame/BlockGameConfirmMsgBox.h"
#include "BlockGame/BlockGameContinueMsgBox.h"
#include "BlockGame/BlockGameLoading.h"
#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameResultUI.h"
#include "BlockGame/BlockGameUI.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/GameCycleLobbyInfo.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "engine/base/RefPtr.h"

namespace {

// The screen of a kind goes with its clean-up; the field is cleared. Whether there was one.
template <class Screen>
bool removeScreen(Screen*& field) {
    if (!field) return false;
    Screen* screen = field;
    // The field is cleared before the removal, so code that runs during the clean-up already finds
    // no screen of this kind.
    field = nullptr;
    screen->removeFromParentAndCleanup(true);
    return true;
}

// A new screen of the kind replaces the old one: made, opened and added at its z-order.
template <class Screen>
void replaceScreen(engine::Node* layer, Screen*& field, int z) {
    removeScreen(field);
    Screen* screen = Screen::createByCCB();
    // When the layout yields nothing the old screen is gone and the field stays null, which the
    // other methods take as no such screen.
    if (!screen) return;
    field = screen;
    // open runs before addChild, so a screen has no parent during its open and cannot reach this
    // layer through getParent there.
    screen->open();
    layer->addChild(screen, z);
}

}  // namespace

BlockGameLayer::~BlockGameLayer() {
    // The layer may also be destroyed without leaveStage, for example together with its parent;
    // the manager must not keep pointing to it.
    if (BlockGameMgr::hasInstance()) BlockGameMgr::instance()->forgetIngameLayer(this);
}

// --- loading -------------------------------------------------------------------------------------------------

void BlockGameLayer::openGameLoading() {
    _useContinue = false;
    replaceScreen(this, _loading, kLoadingZ);
}

bool BlockGameLayer::closeGameLoading() { return removeScreen(_loading); }

void BlockGameLayer::loadingNextProcess() {
    if (_loading) _loading->nextLoadingProcess();
}

void BlockGameLayer::refuseGameStart(const char* reasonKey) {
    if (StageInterface* stage = StageInterface::instance()) stage->showMessage(STR::getUIText(reasonKey), 0, "", 0);
    backToLobby();
}

// --- clapper board -------------------------------------------------------------------------------------------

void BlockGameLayer::openClapperBoard(bool start) {
    removeScreen(_clapperBoard);
    BlockGameClapperBoard* board = BlockGameClapperBoard::createByCCB();
    if (!board) return;
    _clapperBoard = board;
    // The state has to be set before open, a step replaceScreen has no place for, so the same
    // sequence is written out here.
    board->setState(start);
    board->open();
    addChild(board, kClapperBoardZ);
}

bool BlockGameLayer::closeClapperBoard() { return removeScreen(_clapperBoard); }

// --- game screen ---------------------------------------------------------------------------------------------

void BlockGameLayer::openGameUI() { replaceScreen(this, _gameUI, kGameUIZ); }

bool BlockGameLayer::closeGameUI() { return removeScreen(_gameUI); }

void BlockGameLayer::startGameUI() {
    if (_gameUI) _gameUI->newGame();
}

void BlockGameLayer::setGamePause(bool pause) {
    if (_gameUI) _gameUI->setTimePause(pause);
}

// --- quit and continue ---------------------------------------------------------------------------------------

void BlockGameLayer::openConfirmMsgBox() {
    setGamePause(true);
    replaceScreen(this, _confirmMsgBox, kMsgBoxZ);
}

bool BlockGameLayer::closeConfirmMsgBox() {
    // Tested before the clock is touched: a call without a box must not resume a game that was
    // paused for another reason.
    if (!_confirmMsgBox) return false;
    setGamePause(false);
    return removeScreen(_confirmMsgBox);
}

void BlockGameLayer::openContinueMsgBox() { replaceScreen(this, _continueMsgBox, kMsgBoxZ); }

bool BlockGameLayer::closeContinueMsgBox() { return removeScreen(_continueMsgBox); }

void BlockGameLayer::continueGame() {
    _useContinue = true;
    const GameCycleLobbyInfo* machine = DataMgr::instance()->getGameCycleLobbyInfoByType(GameCycleLobbyInfo::GC_BLOCK_MACHINE);
    if (!machine) return;
    Comm::instance()->tbCraneGameContinue(BlockGameMgr::instance()->getGameId(), machine->gameRetryCost);
    // The box that called this method goes here, so its handler must not use the box's place in
    // the layer afterwards.
    closeContinueMsgBox();
    if (_gameUI) _gameUI->continueGame();
}

// --- result --------------------------------------------------------------------------------------------------

void BlockGameLayer::createResultUI() {
    // The record is saved before the end request goes out. The request is sent even if the result
    // layout then fails to load; in that case openResultUI finds no screen and does nothing.
    if (_gameUI) _gameUI->saveRecord();
    BlockGameMgr::instance()->requestGameEndPacket();
    removeScreen(_resultUI);
    BlockGameResultUI* result = BlockGameResultUI::createByCCB();
    if (!result) return;
    _resultUI = result;
    result->setVisible(false);
    addChild(result, kResultZ);
}

void BlockGameLayer::openResultUI() {
    if (_resultUI) _resultUI->open();
}

bool BlockGameLayer::closeResultUI() { return removeScreen(_resultUI); }

// --- leaving -------------------------------------------------------------------------------------------------

void BlockGameLayer::closeGameScreens() {
    // The game screen goes first: closeConfirmMsgBox resumes the clock, and with _gameUI already
    // null that reaches nothing, so an abandoned game does not run on. Screens not closed here
    // leave with the layer as its children.
    closeGameUI();
    closeConfirmMsgBox();
    closeResultUI();
}

void BlockGameLayer::backToLobby() {
    // leaveStage may drop the last other reference to the layer; this one keeps it alive until the
    // method returns.
    engine::RefPtr<BlockGameLayer> keep(this);
    closeGameScreens();
    if (StageTown* stage = StageTown::instance()) stage->refreshBlockGameLobbyUI(true);
    leaveStage();
}

void BlockGameLayer::backToMain() {
    engine::RefPtr<BlockGameLayer> keep(this);
    closeGameScreens();
    if (StageTown* stage = StageTown::instance()) stage->closeBlockGameLobbyUI();
    leaveStage();
}

void BlockGameLayer::leaveStage() {
    BlockGameMgr::instance()->forgetIngameLayer(this);
    removeFromParentAndCleanup(true);
}
