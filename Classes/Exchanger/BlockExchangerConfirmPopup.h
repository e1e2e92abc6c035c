#pragma once
// The block combine's confirmation, read from "block_exchanger_popup_confirm.ccbi": the source block, the
// count and the total price. OK pays, reports the spend and the combine mission and sends the combine; a
// spend the inventory cannot pay stops there. Cancel or a background tap sends nothing.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

struct BlockAssemblyInfo;

class BlockExchangerConfirmPopup : public UILayerModal,
                                   public LayoutSelectorResolver,
                                   public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_exchanger_popup_confirm.ccbi";
    static constexpr const char* kClassName = "BlockExchangerConfirmPopup";

    ENGINE_CREATE_FUNC(BlockExchangerConfirmPopup)
    // Neither added nor open; null (a failed check) when its layout yields no such popup.
    static BlockExchangerConfirmPopup* createByCCB();

    // Plays "open".
    bool open() override;
    // Shows the combine of `count` target blocks from source blocks; both rows are the static tables'.
    void setBlockInfo(const BlockAssemblyInfo* source, const BlockAssemblyInfo* target, int count);

    // --- handlers -------------------------------------------------------------------------------------------
    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BlockExchangerConfirmPopup() = default;

private:
    // Pays, reports and sends; nothing is reported or sent when the inventory cannot pay.
    void combine();

    engine::Sprite* _icon = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _desc = nullptr;
    engine::Sprite* _currencyIcon = nullptr;
    engine::Label* _currencyValue = nullptr;
    engine::Label* _formula = nullptr;

    int _count = 0;
    const BlockAssemblyInfo* _target = nullptr;
};

// Makes the layout class "BlockExchangerConfirmPopup".
using BlockExchangerConfirmPopupLoader = LayoutLoader<BlockExchangerConfirmPopup, UILayerLoader>;
