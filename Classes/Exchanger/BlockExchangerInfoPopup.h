#pragma once
// The block combine help ("block_exchanger_popup_info.ccbi"), opened by the money HUD's help button under
// StageTag::kBlockExchangerInfo: a title and a line on how blocks combine; OK or a background tap closes it.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}  // namespace engine

class BlockExchangerInfoPopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "block_exchanger_popup_info.ccbi";
    static constexpr const char* kClassName = "BlockExchangerInfoPopup";
    // The name the stage knows the popup by.
    static constexpr const char* NAME = "BlockExchangerInfoPopup";

    ENGINE_CREATE_FUNC(BlockExchangerInfoPopup)
    // Neither added nor open; null, with a failed check, when the layout yields no such popup.
    static BlockExchangerInfoPopup* createByCCB();

    // Plays "open" after the modal open.
    bool open() override;

    // --- handlers ------------------------------------------------------------------------------------------
    void onOk(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    BlockExchangerInfoPopup() = default;

private:
    engine::Label* _lblName = nullptr;
    engine::Label* _title = nullptr;
};

// Makes the layout class "BlockExchangerInfoPopup".
using BlockExchangerInfoPopupLoader = LayoutLoader<BlockExchangerInfoPopup, UILayerLoader>;
