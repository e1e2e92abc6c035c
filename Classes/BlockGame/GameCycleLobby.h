#pragma once
// The block game centre's menu, read from "block_main.ccbi": one button each for the crane game's lobby,
// the block combine screen, the toy-ball exchanger, the block gacha shop and the block game's ranking
// board. Each opens its screen over the town and leaves the menu open; only its close button closes it
// (every touch counts as one on its board). Opening it loads the blocks held, which its side screens show.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class GameCycleLobby : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_main.ccbi";
    static constexpr const char* kClassName = "GameCycleLobby";

    ENGINE_CREATE_FUNC(GameCycleLobby)
    // Neither added nor open; null (a failed check) when its layout yields no such menu.
    static GameCycleLobby* createByCCB();

    // --- open and close -----------------------------------------------------------------------------------
    // Asks the server for the blocks held.
    bool open() override;
    // Both HUDs come back in the town's own view.
    bool close() override;
    bool isBoardTouched(engine::Touch*) override { return true; }

    // --- handlers -------------------------------------------------------------------------------------------
    void onBtn1(engine::Ref* sender);
    void onBtn2(engine::Ref* sender);
    void onBtn3(engine::Ref* sender);
    void onBtn4(engine::Ref* sender);
    void onRanking(engine::Ref* sender);
    void onClose(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    GameCycleLobby() = default;
};

// Makes the layout class "GameCycleLobby".
using GameCycleLobbyLoader = LayoutLoader<GameCycleLobby, UILayerLoader>;
