#pragma once
// The lobby's toy choice, as far as the town switches its OK button.
#include "UI/LayoutScreen.h"

class BlockGameLobbySelectToyUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "block_game_lobby_select_toy.ccbi";
    static constexpr const char* kClassName = "BlockGameLobbySelectToyUI";

    ENGINE_CREATE_FUNC(BlockGameLobbySelectToyUI)
    // Not yet opened; null (a failed check) when the layout yields no BlockGameLobbySelectToyUI.
    static BlockGameLobbySelectToyUI* createByCCB() { return LayoutScreen::read<BlockGameLobbySelectToyUI>(); }
    void enableOkBtn(bool enable) { _okEnabled = enable; }
    bool isOkBtnEnabled() const { return _okEnabled; }

protected:
    BlockGameLobbySelectToyUI() = default;

private:
    bool _okEnabled = false;
};

// Makes the layout class "BlockGameLobbySelectToyUI".
using BlockGameLobbySelectToyUILoader = LayoutLoader<BlockGameLobbySelectToyUI, UILayerLoader>;
