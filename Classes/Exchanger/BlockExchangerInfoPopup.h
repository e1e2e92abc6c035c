#pragma once
// The block exchanger's help popup, read from "block_exchanger_popup_info.ccbi". For now it shows only its
// name; a background tap closes it. The caller adds it to the stage under StageTag::kBlockExchangerInfo and
// opens it.
#include "UI/LayoutScreen.h"

class BlockExchangerInfoPopup : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "block_exchanger_popup_info.ccbi";
    static constexpr const char* kClassName = "BlockExchangerInfoPopup";

    ENGINE_CREATE_FUNC(BlockExchangerInfoPopup)
    // Neither added nor open; null, with a failed check, when the layout yields no such popup.
    static BlockExchangerInfoPopup* createByCCB() { return LayoutScreen::read<BlockExchangerInfoPopup>(); }

protected:
    BlockExchangerInfoPopup() = default;
};

// Makes the layout class "BlockExchangerInfoPopup".
using BlockExchangerInfoPopupLoader = LayoutLoader<BlockExchangerInfoPopup, UILayerLoader>;
