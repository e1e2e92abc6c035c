#pragma once
// The mini-game lobby, as far as the town opens, refreshes and closes it.
#include "UI/LayoutScreen.h"

class BlockGameLobbyUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "block_game_lobby.ccbi";
    static constexpr const char* kClassName = "BlockGameLobbyUI";

    ENGINE_CREATE_FUNC(BlockGameLobbyUI)
    // Not yet opened; null (a failed check) when the layout yields no BlockGameLobbyUI.
    static BlockGameLobbyUI* createByCCB() { return LayoutScreen::read<BlockGameLobbyUI>(); }
    void autoSelectTeam() { ++_autoSelects; }
    int getAutoSelectCount() const { return _autoSelects; }

protected:
    BlockGameLobbyUI() = default;

private:
    int _autoSelects = 0;
};

// Makes the layout class "BlockGameLobbyUI".
using BlockGameLobbyUILoader = LayoutLoader<BlockGameLobbyUI, UILayerLoader>;
