#pragma once
// The continue offer once a block game is over: OK pays the block machine's retry cost in gems for its
// retry bonus of drops and play goes on (too few gems: the gem shortage message only); cancel or a tap beside
// the box ends the game and leads to the result. Without the block machine row OK is disabled. A child of
// the game layer, not on the modal stack.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItem;
}
class BlockGameLayer;

class BlockGameContinueMsgBox : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_game_popup_continue.ccbi";
    static constexpr const char* kClassName = "BlockGameContinueMsgBox";

    ENGINE_CREATE_FUNC(BlockGameContinueMsgBox)
    // Not yet opened; null (a failed check) when the layout yields no BlockGameContinueMsgBox.
    static BlockGameContinueMsgBox* createByCCB();

    // The plain layer open, then "gem+noti tx".
    bool open() override;
    // Ends the game: the result is asked for, then the layer removes the box. False without a game layer.
    bool close() override;

    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);
    // The gems of one continue, fixed when the layout loaded; 0 without the block machine row.
    int getPrice() const { return _price; }
    bool isOkEnabled() const { return _okEnabled; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    // Fills the bonus and the price from the block machine row.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BlockGameContinueMsgBox() = default;

private:
    BlockGameLayer* gameLayer() const;

    int _price = 0;
    bool _okEnabled = false;
    engine::Label* _lblBonus = nullptr;
    engine::Label* _lblPrice = nullptr;
    engine::MenuItem* _okBtn = nullptr;
};

// Makes the layout class "BlockGameContinueMsgBox".
using BlockGameContinueMsgBoxLoader = LayoutLoader<BlockGameContinueMsgBox, UILayerLoader>;
