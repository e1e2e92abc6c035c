#pragma once
// The screen the crane block game is played on, as far as its game layer drives it.
#include "UI/LayoutScreen.h"

class BGBoard;

class BlockGameUI : public UILayerModal {
public:
    static constexpr const char* kLayoutFile = "block_game_ingame_board.ccbi";
    static constexpr const char* kClassName = "BlockGameUI";

    ENGINE_CREATE_FUNC(BlockGameUI)
    // Not yet opened; null (a failed check) when the layout yields no BlockGameUI.
    static BlockGameUI* createByCCB() { return LayoutScreen::read<BlockGameUI>(); }

    void newGame() {}
    void continueGame() {}
    void setTimePause(bool) {}
    void saveRecord() {}
    BGBoard* getGameBoard() const { return nullptr; }

protected:
    BlockGameUI() = default;
};
