#pragma once
// The quit confirmation of a running block game: OK abandons the game (nothing sent) and goes back to the
// lobby; cancel or a tap beside the box resumes play. A child of the game layer, not on the modal stack.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class BlockGameLayer;

class BlockGameConfirmMsgBox : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_game_popup_confirm.ccbi";
    static constexpr const char* kClassName = "BlockGameConfirmMsgBox";

    ENGINE_CREATE_FUNC(BlockGameConfirmMsgBox)
    // Not yet opened; null (a failed check) when the layout yields no BlockGameConfirmMsgBox.
    static BlockGameConfirmMsgBox* createByCCB();

    // The plain layer open, then "open".
    bool open() override;
    // The game layer removes the box and resumes play; false without a parent game layer.
    bool close() override;

    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    BlockGameConfirmMsgBox() = default;

private:
    BlockGameLayer* gameLayer() const;
};

// Makes the layout class "BlockGameConfirmMsgBox".
using BlockGameConfirmMsgBoxLoader = LayoutLoader<BlockGameConfirmMsgBox, UILayerLoader>;
