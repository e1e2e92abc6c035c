#pragma once
// The film slate of a block game: the start board ("ready_to_start") starts play at a touch; the end board
// ("closed") closes 3.0 s after its timeline ends or at an earlier touch, and then leads to the continue box
// or, the continue used, to the result.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class BlockGameLayer;

class BlockGameClapperBoard : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_game_start_board_popup.ccbi";
    static constexpr const char* kClassName = "BlockGameClapperBoard";
    static constexpr float kEndBoardDelay = 3.0f;
    enum State { NONE = 0, START_BOARD = 1, END_BOARD = 2 };

    ENGINE_CREATE_FUNC(BlockGameClapperBoard)
    // Not yet opened; null (a failed check) when the layout yields no BlockGameClapperBoard.
    static BlockGameClapperBoard* createByCCB();

    void setState(bool start) { _state = start ? START_BOARD : END_BOARD; }
    int getState() const { return _state; }

    // --- open and close -----------------------------------------------------------------------------------
    bool open() override;
    // Start board: play starts; end board: the continue box or the result. Then the layer removes the
    // board. False without a parent game layer.
    bool close() override;

    // --- handlers -------------------------------------------------------------------------------------------
    void callback_complete_anim();
    void onCallback(float dt);
    void onTouch(engine::Ref* sender);
    void onBg() override;

    // --- layout ---------------------------------------------------------------------------------------------
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BlockGameClapperBoard() = default;

private:
    BlockGameLayer* gameLayer() const;

    int _state = NONE;
};

// Makes the layout class "BlockGameClapperBoard".
using BlockGameClapperBoardLoader = LayoutLoader<BlockGameClapperBoard, UILayerLoader>;
