#pragma once
// One played crane block game: a plain layer on the town stage (tag kBlockGame) that owns the game's
// screens as children and opens and closes them in the game's order: the loading, the clapper board, the
// game screen, the quit and continue boxes and the result screen. Each open first removes a screen of
// the same kind; each close removes the screen and answers whether there was one. Main thread.
#include "engine/core/Layer.h"

class BlockGameClapperBoard;
class BlockGameConfirmMsgBox;
class BlockGameContinueMsgBox;
class BlockGameLoading;
class BlockGameResultUI;
class BlockGameUI;

class BlockGameLayer : public engine::Layer {
public:
    // Child z-orders.
    static constexpr int kGameUIZ = 0;
    static constexpr int kClapperBoardZ = 1;
    static constexpr int kLoadingZ = 2;
    static constexpr int kResultZ = 3;
    static constexpr int kMsgBoxZ = 4;

    ENGINE_CREATE_FUNC(BlockGameLayer)
    ~BlockGameLayer() override;

    // --- loading ---------------------------------------------------------------------------------------------
    // A new game: the continue unused, a new loading screen walking its steps.
    void openGameLoading();
    bool closeGameLoading();
    // A loading answer arrived: the loading's next step; nothing without a loading screen.
    void loadingNextProcess();
    BlockGameLoading* getGameLoading() const { return _loading; }
    // The loading cannot start (no block machine row, too little energy): a message, nothing spent or
    // sent, and back to the lobby.
    void refuseGameStart(const char* reasonKey);

    // --- clapper board ----------------------------------------------------------------------------------------
    // The start board (true) or the end board (false).
    void openClapperBoard(bool start);
    bool closeClapperBoard();
    BlockGameClapperBoard* getClapperBoard() const { return _clapperBoard; }

    // --- game screen ------------------------------------------------------------------------------------------
    void openGameUI();
    bool closeGameUI();
    BlockGameUI* getGameUI() const { return _gameUI; }
    // Play starts; nothing without a game screen.
    void startGameUI();
    // The game clock stops or goes on; nothing without a game screen.
    void setGamePause(bool pause);

    // --- quit and continue --------------------------------------------------------------------------------------
    // Pauses the game, then the quit box.
    void openConfirmMsgBox();
    // Resumes the game (when there is one) and removes the box.
    bool closeConfirmMsgBox();
    BlockGameConfirmMsgBox* getConfirmMsgBox() const { return _confirmMsgBox; }
    void openContinueMsgBox();
    bool closeContinueMsgBox();
    BlockGameContinueMsgBox* getContinueMsgBox() const { return _continueMsgBox; }
    bool getUseContinue() const { return _useContinue; }
    // The continue box has taken the gems: the continue is used, "tb_crane_game_restart" sent with the
    // block machine's retry cost, the box removed and play goes on. Without the block machine row nothing
    // is sent (the box's OK is disabled then).
    void continueGame();

    // --- result -------------------------------------------------------------------------------------------------
    // The game screen saves its record, "tb_crane_game_end" is sent and the result screen waits, unopened,
    // for the answer.
    void createResultUI();
    // The end answer arrived: the waiting result screen opens; nothing without one.
    void openResultUI();
    bool closeResultUI();
    BlockGameResultUI* getResultUI() const { return _resultUI; }

    // --- leaving ------------------------------------------------------------------------------------------------
    // The game's screens go, the lobby refreshes with a new automatic team, and the layer leaves the stage
    // (the manager forgets it).
    void backToLobby();
    // The same, then the lobby closes.
    void backToMain();

protected:
    BlockGameLayer() = default;

private:
    void closeGameScreens();
    // Off the stage, forgotten by the manager; the layer is gone once this returns.
    void leaveStage();

    BlockGameLoading* _loading = nullptr;
    BlockGameClapperBoard* _clapperBoard = nullptr;
    BlockGameUI* _gameUI = nullptr;
    BlockGameConfirmMsgBox* _confirmMsgBox = nullptr;
    BlockGameContinueMsgBox* _continueMsgBox = nullptr;
    BlockGameResultUI* _resultUI = nullptr;
    bool _useContinue = false;
};
